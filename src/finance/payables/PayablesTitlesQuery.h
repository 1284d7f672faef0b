#pragma once

#include "finance/payables/PayablesReportSql.h"

#include <QList>

namespace kv::finance::payables {

// The titles query of the payables report launcher, read by the simplified
// and the complete reports: one row per expense line of each selected title
// and, with the cost-centre relation, one more per apportionment row of a
// related cost centre, valued at the apportioned amount. The rows of a title
// are adjacent. Besides the title's columns each row carries its own
// register (`IT_REGISTRO`: the line's, or the apportionment's), its cost
// centre (`LINHA_DE_REGISTRO`) and `ORIGEM` (0 a line, 1 an apportionment).
namespace PayablesTitlesQuery {

// The launcher's where clause: company, filter, period, activity, and never
// a title that spends an advance balance.
QString condicao(const PayablesReportFilter& f, QVariantMap& params);

// The complete report's statement, ordered by ordemPorPosicao.
ReportStatement montarSqlTitulos(const PayablesReportFilter& f);
// The simplified report's, ordered by ordemSimplificado.
ReportStatement montarSqlTitulosSimplificado(const PayablesReportFilter& f);

// The position of a column among the first eleven of the select list, for
// the positional ORDER BY the union needs; 0 for any other name.
int campoToPosicao(const QString& nome);
// Companies (2), then supplier (7) or account (11), then the date, then the
// register (1): "2, 11, 8, 1" for companies, account and due date.
QList<int> ordemPorPosicao(const PayablesReportFilter& f);
// 2, supplier or account, the date, 3, 4.
QList<int> ordemSimplificado(const PayablesReportFilter& f);

// The rows, amounts as Decimals.
QList<QVariantMap> linhas(const ReportStatement& s);

}  // namespace PayablesTitlesQuery

}  // namespace kv::finance::payables
