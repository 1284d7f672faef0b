#include "platform/TApagaIndices.h"

#include "platform/ParadoxFile.h"

#include <QDir>
#include <QFile>

namespace kv::paradox {

namespace {

// The files of the table in folder and below it. A sub-folder with a data
// file of that name holds another module's table of the same name, whose
// indexes are its own: it is left alone, with what lies below it.
void collect(const QString& folder, const QString& base, const QStringList& extensions, bool top,
             QStringList& found)
{
    if (!top && !filesOfTable(folder, base, {".db"}).isEmpty())
        return;
    found.append(filesOfTable(folder, base, extensions));
    for (const QString& sub : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        collect(QDir(folder).filePath(sub), base, extensions, false, found);
}

}  // namespace

bool TApagaIndices::Apagar()
{
    Arquivos.clear();
    const QString base = tableBaseName(Tabela.trimmed());
    collect(Pasta, base, {".px", ".xg?", ".yg?", ".Val"}, true, Arquivos);
    QStringList left;
    for (const QString& file : Arquivos)
        if (!QFile::remove(file))
            left.append(file);
    Arquivos = left;
    return true;
}

}  // namespace kv::paradox
