#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kv::nfe::test {

// The bytes of a file as they were written; empty when it cannot be read.
inline QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace kv::nfe::test
