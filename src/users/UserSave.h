#pragma once

#include <QStringList>

namespace kv::db {
class DataSet;
}

namespace kv::users {

class UserScopes;

// The save of the user properties: in one transaction on the main connection,
// the user's posted (cached) row, his scopes when `scopes` is given, and his
// memberships `memberships` (USUARIOSGRUPOS, parameter Usuario) brought to
// `grupos` (the listed groups' GU_REGISTRO). On failure nothing is written,
// the edits stay pending and the error is thrown (db::DatabaseError, or
// db::Abort from an event handler).
void saveUser(db::DataSet& usuario, UserScopes* scopes, db::DataSet& memberships, int codUsuario,
              const QStringList& grupos);

}  // namespace kv::users
