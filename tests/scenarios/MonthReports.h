#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The month's reports read as a user reads them: rendered to PDF and read
// back by pdftotext, their texts runs of blanks squeezed to one.
namespace kv::scenario {

// The billing detail report by invoice over [inicio, fim] of `empresa`.
QString billingDetailText(const QString& empresa, const QDate& inicio, const QDate& fim, const QString& pasta);

// The stock balance report of `empresa` at `data`, by code.
QString stockBalanceText(const QString& empresa, const QDate& data, const QString& pasta);

// The receivables portfolio printed (the simplified listing by due date
// over [inicio, fim], paid and overdue titles too) and the payables one (the
// simplified report by due date, open titles only).
QString receivablesPortfolioText(const QString& empresa, const QDate& inicio, const QDate& fim, const QString& pasta);
QString payablesPortfolioText(const QString& empresa, const QDate& inicio, const QDate& fim, const QString& pasta);

}  // namespace kv::scenario
