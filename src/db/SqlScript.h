#pragma once

#include <QString>
#include <QStringList>

namespace kv::db {

// Splits an SQL script the way isql reads it: statements end with the current
// terminator (";" until a "SET TERM x ;" changes it, so procedure bodies can
// hold semicolons); comments and quoted texts never end a statement.
QStringList splitSqlScript(const QString& script);

}  // namespace kv::db
