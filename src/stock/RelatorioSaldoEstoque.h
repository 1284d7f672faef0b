#pragma once

#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// "SALDO DE ESTOQUE": the older model's balance of the company's products at
// a date, with prices and totals, grouped by product group over a range of
// groups or as one list, optionally converted by an economic index.
namespace kv::stock {

struct FiltroSaldoEstoque {
    QDate data;
    QString grupoInicial, grupoFinal;      // group codes as typed
    QString produtoInicial, produtoFinal;  // codes of the purchases code kind
    bool maiorQueZero = false;             // "Saldo Maior que 0"
    bool porDescricao = false;             // "Por:" "Descrição"; else "Código"
    bool emReais = true;                   // "Valores em R$"
    // "Preços em outras moedas": the index's key and description.
    bool outraMoeda = false;
    int indice = 0;
    QString indiceDescricao;
    QString empresa;  // the company whose balance is read
    QString coluna = QStringLiteral("PR_CODIGO");
};

struct ProdutoSaldoEstoque {
    int GR_REGISTRO = 0;
    QString GR_DESCRICAO;
    QString codigo, PR_DESCRICAO;
    Decimal PR_ALQMARGEM, QTDE;
    // As printed: the plain columns (times the rate when converted) or
    // those ending in _REAL.
    Decimal compra, venda, totalCusto, totalVenda;
};

struct GrupoSaldoEstoque {
    int GR_REGISTRO = 0;
    QString GR_DESCRICAO;
};

// Grouped only when both group codes are typed.
bool saldoAgrupado(const FiltroSaldoEstoque& f);
// A typed product code of kind '0' or '1' as its number with six digits
// (12 gives 000012); others as typed.
QString codigoProdutoSaldo(const QString& tipo, const QString& digitado);

// The index's rate: its value of today, else of its latest date; 0 when it
// has none.
Decimal taxaDoIndice(int indice, const QDate& hoje = QDate::currentDate());
// The economic indices (key and description), by description.
QList<std::pair<int, QString>> indicesEconomicos();

// The groups with stock rows at the date within the range, by description.
QList<GrupoSaldoEstoque> gruposSaldoEstoque(const FiltroSaldoEstoque& f);
// The products of the report (of one group when grouped), their values as
// they print: `taxa` converts the plain columns when outraMoeda.
QList<ProdutoSaldoEstoque> produtosSaldoEstoque(const FiltroSaldoEstoque& f, const Decimal& taxa,
                                                std::optional<int> grupo = std::nullopt);
// The same products as the report prints them, read while it lays them
// out: grouped, every group of gruposSaldoEstoque with its products (a
// group without any gives one row that prints nothing).
std::shared_ptr<ui::ReportDataSource> fonteSaldoEstoqueAntigo(const FiltroSaldoEstoque& f, const Decimal& taxa);
// "Valores em <index>" or "Valores em reais".
QString rotuloMoeda(const FiltroSaldoEstoque& f);

// Letter portrait; the grouped layout prints every group of `grupos`, even
// one whose products are all left out, with its "TOTAIS".
ui::BandedReport relatorioSaldoEstoqueAntigo(const FiltroSaldoEstoque& f, const QList<GrupoSaldoEstoque>& grupos,
                                             const QList<ProdutoSaldoEstoque>& produtos, const QString& usuario,
                                             const QImage& logotipo);
// Over the rows of fonteSaldoEstoqueAntigo.
ui::BandedReport relatorioSaldoEstoqueAntigo(const FiltroSaldoEstoque& f, std::shared_ptr<ui::ReportDataSource> fonte,
                                             const QString& usuario, const QImage& logotipo);

}  // namespace kv::stock
