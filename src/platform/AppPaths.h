#pragma once

#include <QString>

// Where the running program and its files live. The suite's programs find their
// INI files beside the executable (as on the workstations they come from) unless
// $KORVANE_HOME names another folder.
namespace kv {

// Absolute path of the running executable (or the one set for tests).
QString executablePath();

// Folder of the running executable, always ending with a separator ("/opt/korvane/").
QString executableFolder();

// Upper-cased file name of the executable without any extension: the program's
// module code ("usuarios" -> "USUARIOS", "KvMarlo.exe" -> "KVMARLO"), unless
// the program acts for another module (actForModule).
QString moduleCode();

// Makes moduleCode() answer `code` (upper-cased; empty: the executable's name
// again). A tool that opens a module's windows acts for that module, so that
// the rules keyed to the running module (e-mail offered, captions) see it.
void actForModule(const QString& code);

// Folder of the suite's INI files: $KORVANE_HOME when set, else the executable's
// folder. No trailing separator.
QString iniFolder();

// Path of an INI file of the suite in iniFolder() ("KVMARLO.INI" -> ".../KVMARLO.INI").
QString iniFilePath(const QString& fileName);

// The suite's per-user data folder: $KORVANE_HOME when set, else the user's
// application data folder (~/.local/share/korvane). No trailing separator.
QString homeFolder();

// Makes executablePath() answer `path` (empty restores the real one). The
// program's identity is decided on the executable's name, which tests need to vary.
void setExecutablePathForTesting(const QString& path);

}  // namespace kv
