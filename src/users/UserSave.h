#pragma once

#include <QStringList>

namespace kv::db {
class DataSet;
class UnitOfWork;
}  // namespace kv::db

namespace kv::users {

class UserScopes;

// The save of the user properties, inside `work`: the user's posted (cached)
// row, his scopes when `scopes` is given, and his
// memberships `memberships` (USUARIOSGRUPOS, parameter Usuario) brought to
// `grupos` (the listed groups' GU_REGISTRO). The rows are marked stored once
// the unit commits. On failure the edits stay pending and the error is thrown
// (db::DatabaseError, or db::Abort from an event handler).
void saveUser(db::UnitOfWork& work, db::DataSet& usuario, UserScopes* scopes, db::DataSet& memberships,
              int codUsuario, const QStringList& grupos);

}  // namespace kv::users
