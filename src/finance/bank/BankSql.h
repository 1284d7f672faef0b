#pragma once

#include "platform/Decimal.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace kv::db {
class UnitOfWork;
}

namespace kv::finance::bank {

// A NUMERIC read back: the driver hands it over through a double, so it is
// rounded to the column's scale (4 for the bank's amounts). Null is 0.
Decimal decimalLido(const QVariant& valor, int escala = 4);

// A payable title's amount: those columns are floating, so the value is read
// back rounded to the cent. Null is 0.
Decimal valorDeTitulo(const QVariant& valor);

// The next key a key procedure (SP_GENERATOR_...) hands out in REGISTRO.
int proximaChave(const QString& procedimento, const QString& conexao);

// Runs a statement of the bank root inside the unit of work, its :NAME
// parameters bound from the map by upper-case name. Throws db::DatabaseError.
QSqlQuery executarNaUnidade(db::UnitOfWork& work, const QString& sql, const QVariantMap& valores = {});
// The same for a read on the main connection, outside any unit of work.
QSqlQuery consultar(const QString& sql, const QVariantMap& valores = {});

// The same on a named connection (the main one inside a unit of work there
// reads in its transaction).
QSqlQuery consultarEm(const QString& conexao, const QString& sql, const QVariantMap& valores = {});

// The same on the second connection (read-committed), where the balance
// procedures and the balance query's list are read.
QSqlQuery consultarSegunda(const QString& sql, const QVariantMap& valores = {});

// The condition that keeps a query to the companies of the logged-in user,
// on `coluna`, each company a bound value added to `valores`; empty when he
// may use every company. Companies he may use come as they are stored.
QString condicaoEmpresasDoUsuario(const QString& coluna, QVariantMap& valores);
// Whether he may use the company (zero-padded to four digits).
bool empresaDoUsuario(const QString& empresa);

// Runs one posting in a unit of work on the connection and commits it. A
// posting to an account whose balances another transaction was rebuilding
// waits for it and then meets that transaction's rows as an update conflict:
// when this call owns the unit, the posting is rolled back and run again
// (its new transaction sees the other one's work); inside a caller's unit
// the error goes to the caller, whose transaction it is.
void lancarNaUnidade(const QString& conexao, const std::function<void(db::UnitOfWork&)>& lancamento);

}  // namespace kv::finance::bank
