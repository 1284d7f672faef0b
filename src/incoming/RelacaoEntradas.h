#pragma once

#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// "Relação de Entradas": the supplier invoices received in a period, one
// line per invoice with its values ("Resumido").
namespace kv::incoming {

struct FiltroRelacaoEntradas {
    QString dataInicial, dataFinal;  // dd/MM/yyyy as typed
    bool porEmissao = false;         // the issue date in place of the entry date
    enum class Ordem { NotaFiscal, Alfabetica, AbcValor, PorData } ordem = Ordem::NotaFiscal;
    QStringList empresas;      // empty: the user's companies
    QList<int> fornecedores;   // CFCODIGO; empty: any
    QStringList operacoes;     // OE_CODIGO; empty: any
    QList<int> produtos;       // PR_REGISTRO, or GR_REGISTRO with porGrupo; empty: any
    bool porGrupo = false;
};

struct RecusaRelacaoEntradas {
    QString texto;
    QString foco;  // "MaDataI" or "MaDataF"
};

struct LinhaRelacaoEntradas {
    int nf_registro = 0;
    QDate data;  // the chosen date
    int nf_numero = 0;
    QString fo_razao;
    Decimal VlrMercadoria, VlrIpi, vlricms;  // sums over the items
    Decimal nf_vlrtotalnf, nf_vlrseguro, nf_vlrfrete, nf_vlroutrasdesp, nf_desconto, nf_icmsretido;
};

class RelacaoEntradas {
public:
    static std::optional<RecusaRelacaoEntradas> verificar(const FiltroRelacaoEntradas& f);
    // The keys (GR_REGISTRO) of the product groups with those codes, for
    // the filter by group; {-1} when none is found, so unknown groups list
    // nothing rather than everything.
    static QList<int> gruposPorCodigo(const QStringList& codigos);
    // One line per invoice (however many of its items match the product
    // filter), in the ascending order chosen; equal keys newest first.
    static QList<LinhaRelacaoEntradas> linhas(const FiltroRelacaoEntradas& f);
    // "Notas de  Entradas", A4 landscape, with the sums of every money column.
    static ui::BandedReport relatorio(const FiltroRelacaoEntradas& f, const QList<LinhaRelacaoEntradas>& linhas,
                                      const QString& empresa, const QString& usuario);
};

}  // namespace kv::incoming
