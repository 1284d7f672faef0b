#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kv::finance::payables {

// "Posição Contábil" of the payables: the titles of a period still owed at
// its end (or those paid late), each at the amount it stood for: its full
// value when it was settled inside the period, otherwise its principal (the
// sum of its expense lines without the interest, fine and discount lines).
class PayablesAccountingPosition {
public:
    enum class Data { Emissao, Vencimento };
    enum class Opcao { EmAberto, PagosEmAtraso };

    struct Filtro {
        QDate inicial;
        QDate final;
        Data data = Data::Emissao;
        Opcao opcao = Opcao::EmAberto;
        bool porFornecedor = false;  // "Fornecedor": grouped by supplier name
        QString fornecedor;          // FO_REDUZIDO; blank: every supplier
        QStringList empresas;        // CECODEMP; empty: every company
    };

    struct Linha {
        int registro = 0;
        QString duplicata;
        int fornecedor = 0;  // CFCODIGO
        QString empresa;
        QDate emissao;
        QDate vencimento;
        QDate baixa;  // as stored
        QDate pagto;  // the settlement date shown: none when after the period
        Decimal vlrTitulo;
        Decimal principal;
        Decimal valor;  // the position value
        QString conta;  // CT_CODIGO
        QString tipo;   // TP_CODIGO
        QString reduzido;
        QString fantasia;
        QString razao;
        QString razaoEmpresa;
        QString cheque;
    };

    // The rows of the filter, by due date (by supplier name first when
    // grouped), every typed value and company bound.
    static QList<Linha> linhas(const Filtro& filtro);

    // The position value of a settled/open title in the period.
    static Decimal valorDaPosicao(const QDate& baixa, const QDate& inicial, const QDate& final,
                                  const Decimal& vlrTitulo, const Decimal& principal);

    // "Data Emissão", "Fornecedor / Data Vencimento" ...
    static QString textoOrdem(const Filtro& filtro);

    // FO_RAZAO of the supplier with that reduced code; empty when none.
    static QString razaoPorReduzido(const QString& reduzido);
};

}  // namespace kv::finance::payables
