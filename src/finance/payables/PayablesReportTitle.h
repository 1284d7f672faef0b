#pragma once

#include "platform/Decimal.h"

#include <QList>
#include <QVariantMap>

namespace kv::finance::payables {

// The rows of one title of the launcher's titles query, gathered: the first
// row (the lowest row register) and the others, the title's total, and how
// the total splits into paid, overdue and open amounts.
struct PayablesReportTitle {
    QVariantMap primeira;
    QList<QVariantMap> demais;
    Decimal total;
    Decimal pago, acrescimos, descontos, atraso, aberto;

    int registro() const { return primeira.value(QStringLiteral("TI_REGISTRO")).toInt(); }
    QList<QVariantMap> todas() const { return QList<QVariantMap>{primeira} + demais; }

    // Gathers adjacent rows with the same TI_REGISTRO, each title's rows in
    // the order of their register (`IT_REGISTRO`).
    static QList<PayablesReportTitle> agrupar(const QList<QVariantMap>& linhas);
};

}  // namespace kv::finance::payables
