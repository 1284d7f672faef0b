#pragma once

#include <QString>
#include <QStringList>

namespace kv::paradox {

// Deletes the index and validity files of one Paradox table: in the folder
// and, recursively, in every folder below it, the files named the table's
// base name + ".px", ".xg?", ".yg?" or ".Val" (names compared without regard
// to case). A sub-folder holding a data file of the same name (another
// module's table) is skipped. A file that cannot be deleted stays in Arquivos.
class TApagaIndices {
public:
    QString Tabela;  // the table's base name
    QString Pasta;   // the folder searched
    QStringList Arquivos;

    // Always true; what could not be deleted is left in Arquivos.
    bool Apagar();
};

}  // namespace kv::paradox
