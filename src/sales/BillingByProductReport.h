#pragma once

#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace kv::sales {

// "Faturamento por Produto": per product, the quantity and value the current
// company invoiced in a period (every invoice, whatever its kind or status),
// optionally between two products, with the average price.
struct BillingByProductFilter {
    QString dataInicial, dataFinal;  // dd/MM/yyyy
    // A bound applies whenever its edit is not blank; it is the product key
    // found last for that edit (0 before any product was found).
    bool comInicial = false, comFinal = false;
    int produtoInicial = 0, produtoFinal = 0;
};

struct BillingByProductLine {
    int produto = 0;
    QString codigo, descricao;
    Decimal quantidade, valor;
    QString precoMedio;  // "###,###,##0.00", empty unless the value is above 0
};

class BillingByProductReport {
public:
    // The first and last day of the month of `hoje` as the date edits show them.
    static std::pair<QString, QString> periodoPadrao(const QDate& hoje);
    // The lines of the period, by product key.
    static QList<BillingByProductLine> linhas(const BillingByProductFilter& f);
    // The layout (Letter portrait) over the lines.
    static ui::BandedReport relatorio(const BillingByProductFilter& f, const QList<BillingByProductLine>& linhas,
                                      const QString& usuario);
    static QString semRegistros() { return QStringLiteral("Não existe registros para esta seleção."); }
};

}  // namespace kv::sales
