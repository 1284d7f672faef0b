#pragma once

#include <QString>

namespace kv::db {
class UnitOfWork;
}

namespace kv::sales {

// The number a new document will get, as the form shows it before the save:
// the highest PV_NUMERO + 1 among the company's documents with the suffix
// (all the company's documents when the suffix is blank), 1 when none.
// Nothing is reserved.
int numeroPrevistoPedido(const QString& empresa, const QString& sufixo);

// The number of a new document, drawn inside the save's unit of work: one
// above both the highest number stored for the company and suffix and the
// highest drawn before, recorded as taken, so two workstations saving at
// once never share a number (the second waits for the first's unit, then
// takes the next one); a unit rolled back gives its number back.
int sortearNumeroPedido(db::UnitOfWork& work, const QString& empresa, const QString& sufixo);

// The rental contract number proposed for a new document: the contract of
// the document with the highest key that has one (any company, any kind)
// plus 1, written without leading zeros; "1" when none or when that text is
// not a whole number ("0099" gives "100").
QString proximoContrato();

// The contract number of a new document, drawn inside the save's unit of
// work: at least `proposto` and above every contract drawn before, recorded
// as taken like the order numbers.
QString sortearContrato(db::UnitOfWork& work, const QString& proposto);

}  // namespace kv::sales
