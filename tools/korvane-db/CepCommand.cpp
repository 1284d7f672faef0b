// korvane-db create-cep PATH: creates the postal-code database and its tables.

#include "CepCommand.h"

#include "common/CepDatabase.h"

#include <iostream>

int createCepCommand(const QString& path)
{
    QString error;
    if (!kv::CriarBancoCep(path, &error)) {
        std::cerr << "korvane-db: " << error.toStdString() << std::endl;
        return 1;
    }
    std::cout << "created the postal-code database " << path.toStdString() << std::endl;
    return 0;
}
