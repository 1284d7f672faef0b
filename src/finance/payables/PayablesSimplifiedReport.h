#pragma once

#include "finance/payables/PayablesReportFilter.h"
#include "finance/payables/PayablesReportTitle.h"
#include "ui/ReportDocument.h"

#include <QList>

namespace kv::finance::payables {

// "Contas a Pagar", the simplified payables report: one line per title with
// its first expense line, the other lines under it in detailed mode, totals
// per title, day, supplier or account and company, and the company's paid,
// overdue and open amounts.
class PayablesSimplifiedReport {
public:
    // The titles of the launcher's simplified query, each classified by the
    // date column against the period: paid within it (with its interest, fine
    // and discount once), open before it (overdue) and open within it.
    static QList<PayablesReportTitle> titulos(const PayablesReportFilter& f);
    static void classificar(QList<PayablesReportTitle>& titulos, const PayablesReportFilter& f);

    static ui::ReportDocument relatorio(const QList<PayablesReportTitle>& titulos,
                                        const PayablesReportFilter& f, const PayablesReportHeader& cabecalho);
};

}  // namespace kv::finance::payables
