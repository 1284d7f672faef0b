#pragma once

#include "finance/payables/PayablesReportFilter.h"
#include "platform/Decimal.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kv::finance::payables {

// A statement of the payables reports with its bound values. Nothing the
// user typed, and no date or company code, is written into the text.
struct ReportStatement {
    QString sql;
    QVariantMap params;
};

// The pieces the payables reports' statements share.
namespace PayablesReportSql {

// The picked companies as bound placeholders (":EMP0, :EMP1"), their values
// added to `params`.
QString empresasMarcadas(const PayablesReportFilter& f, QVariantMap& params);
// The condition on `coluna` that keeps a report to the picked companies, or,
// with none picked, to the companies the user may use ("not null" when he may
// use all); empty with the cost-centre relation active, which replaces it.
QString condicaoEmpresa(const PayablesReportFilter& f, const QString& coluna, QVariantMap& params);
// The cost centres related to the picked companies, as a subquery (the
// engine refuses IN lists of more than 1,500 values); with none picked it
// selects nothing.
QString centrosRelacionados(const PayablesReportFilter& f, QVariantMap& params);
// Titles that spend an advance balance are never listed; a flag never
// written counts as 'N'.
QString semUtilizacaoDeSaldo(const QString& alias);
// The period and status condition of the launcher on `coluna`: the period,
// open titles only unless paid ones are included, and with overdue titles
// the open ones dated on or before the start.
QString condicaoPeriodo(const PayablesReportFilter& f, const QString& coluna, const QString& baixado,
                        QVariantMap& params);
// The register range as bound numbers (a text that is no number selects nothing).
QString condicaoRegistros(const PayablesReportFilter& f, const QString& coluna, QVariantMap& params);

// The ordering's date column (or the register) with the table's alias.
QString colunaDaOrdem(const PayablesReportFilter& f, const QString& alias);
// The date part of the layouts' own queries: the registers in register
// mode; the period; or, for the overdue block, dates before the start.
QString condicaoData(const PayablesReportFilter& f, const QString& alias, bool atrasado, QVariantMap& params);

// Runs a statement on the main connection and gives its rows, names in upper
// case; the listed amount columns are read as exact Decimals. Throws
// db::DatabaseError.
QList<QVariantMap> linhas(const ReportStatement& s, const QStringList& valores);

Decimal valor(const QVariantMap& linha, const QString& campo);

}  // namespace PayablesReportSql

}  // namespace kv::finance::payables
