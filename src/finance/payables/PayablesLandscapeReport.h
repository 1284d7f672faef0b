#pragma once

#include "finance/payables/PayablesReportFilter.h"
#include "finance/payables/PayablesReportTitle.h"
#include "ui/ReportDocument.h"

#include <QList>
#include <QString>

namespace kv::finance::payables {

// "Relatório de Títulos (Contas a Pagar)" in landscape, the complete report:
// one block per title with a framed text of its expense lines and total,
// optional totals per day, supplier or account, the paid, overdue and open
// amounts, and the payment authorisation line at the foot of every page.
class PayablesLandscapeReport {
public:
    // The titles of the launcher's titles query: paid ones (with interest,
    // fine and discount), open ones due today or earlier (overdue) and open
    // ones due later (open), by `hoje`.
    static QList<PayablesReportTitle> titulos(const PayablesReportFilter& f, const QDate& hoje);
    static void classificar(QList<PayablesReportTitle>& titulos, const QDate& hoje);

    // One line per row: a blank and the description, padded or cut so that
    // the value ends the line at 46 characters (a description too long is
    // cut to leave one blank before the value); then the total line.
    static QString textoDespesas(const PayablesReportTitle& titulo);

    static ui::ReportDocument relatorio(const QList<PayablesReportTitle>& titulos,
                                        const PayablesReportFilter& f, const PayablesReportHeader& cabecalho);
};

}  // namespace kv::finance::payables
