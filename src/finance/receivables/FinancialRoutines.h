#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Routines over a selection of titles, the settlement date tied to a notice
// or cheque, and month counts for recurring items, shared by the receivable
// and payable forms, the cheques and the fixed revenues and expenses.
// Title lists hold one line per title whose first 10 characters carry the
// title key. Reads run on the main connection with every value bound;
// database errors reach the caller as db::DatabaseError.
namespace kv::finance::receivables {

// The key in a list line's first 10 characters, trimmed; 0 when not a number.
int chaveDaLinha(const QString& linha);

// The one company of the listed payable titles, or empty when they belong to
// two or more (lines whose title has no company are skipped). The forms
// clear and disable the account edit when it is empty.
QString VerificarEmpresaTitulos(const QStringList& linhas);

// The value of `coluna` shared by every title (CLITITULOS when `receber`,
// else FORTITULOS); empty as soon as two titles differ. Blank values are
// skipped. A column name that is not a plain identifier is refused with
// std::invalid_argument.
QString ValorComumTitulos(const QList<int>& titulos, const QString& coluna, bool receber);

// The next due date of a monthly item on `dia`: the first call (iniciado
// false) keeps the month, later ones step it, rolling December into January
// of the next year; a day beyond the month's end gives its last day.
QDate ProximaDataVencimento(bool& iniciado, int& mes, int& ano, int dia);

// Calendar months from the start date's month to the end date's, both
// counted; 0 when the start month is later.
int ContarMeses(const QDate& fim, const QDate& inicio);

// The settlement date of the settled titles of the account (`conta`,
// CT_REGISTRO) whose notice (receivables, TI_AVISO) or cheque (payables,
// TI_CHEQUE) is `documento`; an invalid date for a blank document or none.
QDate PegarDataBaixaDocumento(const QString& documento, int conta, bool receber);

// The title's settlement date; invalid when it has none.
QDate DataBaixaTitulo(int titulo, bool receber);

// The settlement date to propose for a list of titles: with exactly one
// line, that title's settlement date or today when it has none; with any
// other number of lines, `atual`.
QDate SugerirDataBaixa(const QStringList& linhas, const QDate& atual, bool receber);

}  // namespace kv::finance::receivables
