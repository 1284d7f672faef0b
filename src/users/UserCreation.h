#pragma once

#include <QString>

namespace kv::db {
class DataSet;
class UnitOfWork;
}  // namespace kv::db

namespace kv::users {

// The writing of a new user from the "Novo usuário" form: its USUARIOS row,
// through a cached data set over "select * from Usuarios", and its password.

// Gives the data set its statement, its insert, modify and delete statements
// (US_SENHA is not part of the row: the password goes through UserPassword)
// and the new row its defaults (active, must change the password, no
// supplier account).
void prepareNewUser(db::DataSet& row);

// Writes the row being typed as user `nome` with a key drawn from
// GEN_USUARIOS (taken first, so that the password is stored for the new row
// in the same unit), the expiry typed (none when no digit was typed, as the
// mask alone leaves only its slashes) and the password exactly as typed,
// inside `work`; returns the key. The row is marked stored once the unit
// commits; on failure it stays pending with the typed values and the error
// is thrown.
int createUser(db::UnitOfWork& work, db::DataSet& row, const QString& nome, const QString& dataExpirar,
               const QString& senha);

}  // namespace kv::users
