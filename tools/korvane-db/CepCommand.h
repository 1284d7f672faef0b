#pragma once

#include <QString>

// korvane-db create-cep PATH: creates the postal-code database (embedded
// file or host:path) with its tables. 0 on success.
int createCepCommand(const QString& path);
