#pragma once

#include "platform/Decimal.h"
#include "sales/OrderRow.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace kv::ui {
class ReportDocument;
}

namespace kv::sales {

struct SalesByPeriodSettings {
    QDate inicio;
    QDate fim;
    bool converter = false;  // "Valor de compra em outra moeda"
    QString moeda;           // the index's description
    QDate emissao;           // the date the index value is taken at
    bool porDescricao = false;
};

// One printed line: per-unit figures from the invoices, totals from stock.
struct SalesByPeriodLine {
    QString codigo;
    QString descricao;
    qint64 quantidade = 0;
    Decimal custoUnitario, margemUnitaria, vendaUnitaria;
    Decimal custo, margem, venda;
};

struct SalesByPeriodResult {
    QList<SalesByPeriodLine> linhas;
    Decimal totalCusto, totalVenda, totalMargem;
    Decimal totalCustoUnitario, totalVendaUnitaria, totalMargemUnitaria;
    Decimal indice;  // 0 without conversion
};

// "Relação de vendas por período": what each product sold, its cost and
// margin. Cancelled invoices are no sale and are left out, as its heading says.
class SalesByPeriodReport {
public:
    static std::optional<QString> verificar(const SalesByPeriodSettings& s);  // "Selecione uma moeda."
    static QStringList moedas();
    // The index's value at the date, or its last row's when none is dated then.
    static Decimal valorDoIndice(const QString& descricao, const QDate& data);
    static SalesByPeriodResult calcular(const SalesByPeriodSettings& s);
    static QString legendaMoeda(const SalesByPeriodSettings& s);
    static ui::ReportDocument relatorio(const SalesByPeriodSettings& s, const SalesByPeriodResult& r,
                                        const QString& usuario);
};

}  // namespace kv::sales
