#pragma once

#include "db/ConnectionSettings.h"
#include "db/SchemaUpgrader.h"

#include <QList>
#include <QString>

namespace kv {

// The postal-code database `DaCep`: a Firebird database of its own, on the
// connection named "CEP". Its path is the setting KORVANE_CEP_DATABASE (or
// [cep] database of the settings file), by default cep.fdb in the home folder,
// opened with the embedded engine; host:path reaches a server.
inline constexpr const char* kCepConnection = "CEP";

QString cepDatabaseName();
db::ConnectionSettings cepConnectionSettings(const QString& databaseName = cepDatabaseName());

// The scripts of the postal-code database, as built into the program.
QList<db::SchemaScript> cepSchemaScripts();

// Opens the connection "CEP"; false with error when it cannot.
bool ConectarCep(QString* error = nullptr, const QString& databaseName = cepDatabaseName());
bool CepConectado();

// Creates the postal-code database file and its tables.
bool CriarBancoCep(const QString& databaseName, QString* error = nullptr);

}  // namespace kv
