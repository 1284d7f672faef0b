#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kv::db {
class DataSet;
}

namespace kv::nfe {

// The invoice portfolio's filters, as its boxes hold them.
struct FiltroCarteiraNf {
    enum Situacao { Pendente = 0, Concluida = 1, Recusada = 2, Cancelada = 3 };
    enum Parceiro { Clientes = 0, Fornecedores = 1, Todos = 2 };
    QString serie;
    int situacao = Pendente;
    bool saidas = false, entradas = false, nfe = false, canceladas = false, agrupar = false;
    QDate inicial, final;
    QString empresa;        // blank: every company
    int parceiro = Todos;
    bool temParceiro = false;  // the party-code box is not blank
    int cfCodigo = 0;          // the key found for it (0 when none)
    QString cfop;              // blank: every CFOP

    // With none of the four "Exibir" boxes ticked, "NF-Eletrônica" and
    // "Saídas" are; true when it ticked them.
    bool completarExibir();
};

// The conditions on both views: those of the filters and, apart, the
// direction. Every typed value is bound (`valores`).
struct CondicoesCarteiraNf {
    QStringList condicoes;
    QString direcao;  // empty: both directions
    QVariantMap valores;
    // " where ..." of the conditions, with the direction when asked; empty
    // when there is nothing to say.
    QString where(bool comDirecao, const QString& extra = {}) const;
};
CondicoesCarteiraNf condicoesCarteira(const FiltroCarteiraNf& f);

// The NF-e status letter of a situation ('S', 'A', 'R', 'C').
QString statusDaSituacao(int situacao);
// A typed CFOP padded with leading zeros to at least 4 digits ("510" is "0510").
QString completarCfop(const QString& cfop);

// The six totals of the foot, 0 where none was read.
struct TotaisCarteiraNf {
    Decimal icmsEntrada, ipiEntrada, nfEntrada;
    Decimal icmsSaida, ipiSaida, nfSaida;
};

// The main list over VW_CARTEIRA_NF (the mark X first), on the second
// connection, ordered by direction, issue date and number.
void abrirCarteira(db::DataSet& lista, const CondicoesCarteiraNf& c);
// The totals of the main list: outgoing when "Saídas" or "NF-Eletrônica" is
// ticked, incoming when "Entradas" is.
TotaisCarteiraNf totaisCarteira(const FiltroCarteiraNf& f, const CondicoesCarteiraNf& c);
// The items by direction and CFOP over VW_NOTA_ENTRADA_SAIDA_ITENS.
void abrirAgrupado(db::DataSet& lista, const CondicoesCarteiraNf& c);
// The grouped page's totals: both directions whatever the boxes say.
TotaisCarteiraNf totaisAgrupados(const CondicoesCarteiraNf& c);

// Which buttons a query enables: "NF-e" for a pending or refused situation,
// the XML, DANFE and e-mail exports for a finished or cancelled one.
struct BotoesCarteiraNf {
    bool nfe = false;
    bool exportar = false;
};
BotoesCarteiraNf botoesCarteira(int situacao);

// The filters' look-ups: the company's name, the CFOP's description (the
// code padded as above) and the party's name by key; empty when not found.
QString razaoEmpresa(const QString& empresa);
QString descricaoCfop(const QString& cfop);
QString razaoParceiro(int parceiro, int cfCodigo);

// The company's DANFE model paths (portrait, landscape), trimmed.
QStringList modelosDanfeEmpresa(const QString& empresa);

}  // namespace kv::nfe
