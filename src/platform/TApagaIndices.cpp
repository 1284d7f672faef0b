#include "platform/TApagaIndices.h"

#include "platform/ParadoxFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace kv::paradox {

bool TApagaIndices::Apagar()
{
    Arquivos.clear();
    const QString base = tableBaseName(Tabela.trimmed());
    const QStringList extensions{".px", ".xg?", ".yg?", ".Val"};
    Arquivos.append(filesOfTable(Pasta, base, extensions));
    QDirIterator folders(Pasta, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (folders.hasNext())
        Arquivos.append(filesOfTable(folders.next(), base, extensions));
    QStringList left;
    for (const QString& file : Arquivos)
        if (!QFile::remove(file))
            left.append(file);
    Arquivos = left;
    return true;
}

}  // namespace kv::paradox
