#pragma once

#include "finance/payables/PayablesReportSql.h"
#include "ui/ReportDocument.h"

#include <QDateTime>
#include <QList>

namespace kv::finance::payables {

// "Relatório de Títulos Compactado": one line per title with the sum of its
// items, days late, optional totals per supplier or account, company and
// day, and the paid, overdue and open amounts. With the cost-centre relation
// a title's related apportionment rows give a line of their own.
class PayablesCompactReport {
public:
    // Main block, the apportionment block with the relation, and with
    // overdue titles the same blocks for the open titles dated before the
    // period; ordered by position.
    static ReportStatement consulta(const PayablesReportFilter& f);
    static QString montarWhere(const PayablesReportFilter& f, QVariantMap& params, bool atrasado);
    // 3 when grouping by company, 15 (supplier) or 8 (account), the date
    // (4, 5, 6 or 13); without either, the date and then 1 for "Nenhuma seleção".
    static QList<int> montarOrderBy(const PayablesReportFilter& f);

    // The rows, each with PAGO, ACRESC, DESC, ATRASO and ABERTO (what it adds
    // to the totals block) and ATRASO_DIAS (the days-late text).
    static QList<QVariantMap> linhas(const PayablesReportFilter& f, const QDateTime& agora);
    static void classificar(QList<QVariantMap>& linhas, const PayablesReportFilter& f,
                            const QDateTime& agora);
    // Payment date less due date; unpaid and past due: now less due date;
    // else 0. Zero prints blank, any other difference its whole days.
    static QString diasAtraso(const QVariantMap& linha, const QDateTime& agora);
    // The server's time, which the days late compare with.
    static QDateTime horaDoServidor();

    static ui::ReportDocument relatorio(const QList<QVariantMap>& linhas, const PayablesReportFilter& f,
                                        const PayablesReportHeader& cabecalho);
};

}  // namespace kv::finance::payables
