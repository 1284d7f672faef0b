#pragma once

#include <QString>

namespace kv {

// Deployment secrets and connection settings, read at run time from the
// environment first and then from the settings file. None is ever a literal
// in the program and none is ever written to a log.
//
//   environment                 settings file ([section] key)
//   KORVANE_DB_USER             [database] user            (default NGKTEB)
//   KORVANE_DB_PASSWORD         [database] password
//   KORVANE_DB_ADMIN_PASSWORD   [database] adminPassword   (the server's stock administrator password)
//   KORVANE_SECOND_DATABASE     [second] database          (default: the main database)
//   KORVANE_SECOND_USER         [second] user              (default: the database user)
//   KORVANE_SECOND_PASSWORD     [second] password          (default: the database password)
//   KORVANE_FLEET_PASSWORD      [fleet] password           (the fleet data source FrotaDB)
//   KORVANE_SCRAMBLING_KEY      [security] scramblingKey   (0..255)
//
// The settings file is $KORVANE_SETTINGS, else korvane.conf in the home folder.
class Secrets {
public:
    static QString settingsFile();

    static QString databaseUser();
    static QString databasePassword();
    static QString serverAdminPassword();
    static QString secondDatabase();
    static QString secondUser();
    static QString secondPassword();
    static QString fleetPassword();
    static quint16 scramblingKey();
    // Empty when the scrambling key is a number from 0 to 255 (or is not set
    // at all); else the message naming where it is wrong. A wrong key would
    // decode every remembered and e-mail password wrongly, so the programs
    // refuse to start on it.
    static QString scramblingKeyProblem();

    // Creates the settings file, readable by its owner only (in a folder
    // made 0700), when it does not exist yet, with a scrambling key drawn at random for this installation
    // and empty passwords (the embedded engine checks none; a server
    // installation fills them in). An existing file that others can read is
    // reported once on stderr.
    static bool ensureSettingsFile(QString* error = nullptr);

private:
    static QString value(const char* envName, const QString& settingsKey, const QString& fallback = {});
};

}  // namespace kv
