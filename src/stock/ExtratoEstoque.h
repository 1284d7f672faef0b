#pragma once

#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The stock statement report of the older stock model: per product, its
// stock on the day before the period and every movement of the period.
namespace kv::stock {

struct FiltroExtratoEstoque {
    QString empresa;                 // blank: every company
    QString dataInicial, dataFinal;  // dd/MM/yyyy as typed
    QList<int> produtos;  // PR_REGISTRO; empty: every product of the company, of any type, and those it moved
    QString coluna;       // the purchases code column
    bool paisagem = true;
};

struct RecusaExtratoEstoque {
    QString texto;
    QString foco;  // "MaDataI" or "MaDataF"
    bool aviso = false;
};

struct ProdutoExtrato {
    int PR_REGISTRO = 0;
    QString CECODEMP;
    QString Codigo;
    QString PR_DESCRICAO;
    Decimal Qtde;   // the stock at the end of the day before the period
    Decimal valor;  // its value
};

struct MovimentoExtrato {
    QDateTime SE_DATA;
    int OS_CODIGO = 0;
    QString OS_DESCRICAO;
    QString ORIGEM;
    QString DOCUMENTO;
    Decimal SE_QTDE;
    Decimal se_qtde2;  // negative for exits of codes 200 to 299
    Decimal SE_VALOR;
};

class ExtratoEstoque {
public:
    // "Data inicial inválida.", "Data final inválida.", then a first date
    // after the last.
    static std::optional<RecusaExtratoEstoque> verificar(const FiltroExtratoEstoque& f);
    // The products listed, by company and code, each with its stock in the
    // company the row names on the day before the period. A company typed
    // lists its own products and those its movements name (a shared product
    // register); none lists each product under its own company and under
    // every company that moved it.
    static QList<ProdutoExtrato> produtos(const FiltroExtratoEstoque& f);
    // The movements of the product in its company over the whole days of
    // the period, by moment and operation.
    static QList<MovimentoExtrato> movimentos(const FiltroExtratoEstoque& f, const ProdutoExtrato& p);
    // A quantity with thousands separators and two decimals, its first "."
    // dropped unless it leads ("1234.567,50").
    static QString quantidadeTexto(const Decimal& q);
    // "Extrato de Estoque": A4, landscape or portrait by the filter.
    static ui::BandedReport relatorio(const FiltroExtratoEstoque& f, const QList<ProdutoExtrato>& produtos,
                                      const QString& usuario);
};

}  // namespace kv::stock
