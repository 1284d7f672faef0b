#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

namespace kv::test {

// With KV_SCREENSHOTS naming a folder, the forms' pictures are written there
// for a person to look at; the tests do not depend on them.
inline void fotografar(QWidget& w, const char* nome)
{
    const QString pasta = qEnvironmentVariable("KV_SCREENSHOTS");
    if (!pasta.isEmpty())
        w.grab().save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
}

}  // namespace kv::test
