#pragma once

#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariantList>

// The stock query of the older stock model: each product's balance at a
// date in a company, with its sale price and, for the users allowed to see
// it, its purchase price.
namespace kv::stock {

struct LinhaConsultaEstoque {
    int PR_REGISTRO = 0;
    int GR_REGISTRO = 0;
    QString CODIGO;  // the product's code in the purchases code column
    QString PR_DESCRICAO;
    Decimal PR_VLRCOMPRA;
    Decimal PR_VLRVENDA;
    QString CECODEMP;
    Decimal QTDE;
};

struct FiltroConsultaEstoque {
    QDate data;
    QString produto;  // blank: every product
    QString empresa;
    QString coluna;  // the purchases code column
};

// The balances in the order of the code, every value bound.
QList<LinhaConsultaEstoque> consultarEstoque(const FiltroConsultaEstoque& f);

// The grid's rows for a workbook: the titles, then one row a product with
// its amounts as numbers; the purchase price only when `verCompra`.
QList<QVariantList> planilhaConsultaEstoque(const QList<LinhaConsultaEstoque>& linhas, bool verCompra);

// "ConsSaldoEstoque" (A4 portrait): the logo, the user, the date and one line
// per product; the purchase price only when `verCompra`.
ui::BandedReport relatorioConsultaEstoque(const QList<LinhaConsultaEstoque>& linhas, const FiltroConsultaEstoque& f,
                                          bool verCompra, const QString& usuario, const QImage& logotipo);

}  // namespace kv::stock
