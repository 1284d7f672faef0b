/*
 * Keeps a process-wide map from upper-cased alias names to folders, filled by
 * ConfigurarAliasParadox and read by the two lookups.
 */
#include "common/ParadoxAliases.h"

#include <QDir>
#include <QHash>
#include <QStringList>

#include <stdexcept>

namespace kv {

namespace {

// Returned by reference so that an insert reaches the one shared map, which is created at the
// first call.
QHash<QString, QString>& folders()
{
    static QHash<QString, QString> table;
    return table;
}

const QStringList& knownNames()
{
    static const QStringList names{
        QStringLiteral("BASE"),
        QStringLiteral("BASEFATIVO"),
        QStringLiteral("BASEATIVOANO"),
        QStringLiteral("BASEFISCAL"),
        QStringLiteral("BASEFISCALANO"),
        QStringLiteral("BASEFCONTABIL"),
        QStringLiteral("BASECONTABILANO"),
        QStringLiteral("BASEDORVEL"),
        QStringLiteral("BASEDORVELANO"),
    };
    return names;
}

}  // namespace

void ConfigurarAliasParadox(const QString& alias, const QString& caminho)
{
    // The folder is checked before the name: an unknown alias with a missing folder still throws,
    // but with an existing folder it is silently ignored.
    if (!QDir(caminho).exists())
        throw std::runtime_error(QStringLiteral("Invalid path: %1").arg(caminho).toStdString());
    const QString name = alias.toUpper();
    if (knownNames().contains(name))
        folders().insert(name, caminho);
}

QString CaminhoAlias(const QString& alias)
{
    const QString name = alias.toUpper();
    if (name == QLatin1String("BASE") || name == QLatin1String("BASEFISCAL") ||
        name == QLatin1String("BASEFISCALANO") || name == QLatin1String("BASEDORVEL"))
        return folders().value(name);
    return alias;
}

// For BASEFATIVO this gives the configured folder, where CaminhoAlias would give back the text
// "BASEFATIVO".
QString PastaAlias(const QString& alias)
{
    return folders().value(alias.toUpper());
}

}  // namespace kv
