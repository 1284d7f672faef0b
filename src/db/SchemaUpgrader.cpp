#include "db/SchemaUpgrader.h"

#include "db/SqlScript.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace kv::db {

namespace {
constexpr const char* kLedger = "KV_SCHEMA_SCRIPTS";
}

QList<SchemaScript> bundledSchemaScripts()
{
    // The folders come in the order the file "layers" gives (lower layers
    // first); within a folder, by name. The ledger keeps the file name alone.
    QList<SchemaScript> scripts;
    QFile layers(":/schema/layers");
    if (!layers.open(QIODevice::ReadOnly))
        return scripts;
    for (const QString& line : QString::fromUtf8(layers.readAll()).split('\n')) {
        const QString folder = line.trimmed();
        if (folder.isEmpty() || folder.startsWith('#'))
            continue;
        QDir dir(":/schema/" + folder);
        QStringList names = dir.entryList({"*.sql"}, QDir::Files, QDir::Name);
        std::sort(names.begin(), names.end());
        for (const QString& name : names) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            scripts.append({name, QString::fromUtf8(f.readAll())});
        }
    }
    return scripts;
}

SchemaUpgrader::SchemaUpgrader(QSqlDatabase db, QList<SchemaScript> scripts)
    : db_(std::move(db)), scripts_(std::move(scripts))
{
}

bool SchemaUpgrader::ensureLedger(QString* error)
{
    if (db_.tables().contains(kLedger, Qt::CaseInsensitive))
        return true;
    QSqlQuery q(db_);
    if (!q.exec(QString("CREATE TABLE %1 (NOME VARCHAR(100) NOT NULL PRIMARY KEY, "
                        "APLICADO TIMESTAMP DEFAULT CURRENT_TIMESTAMP)")
                    .arg(kLedger))) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    return true;
}

QStringList SchemaUpgrader::appliedScripts() const
{
    QStringList names;
    if (!db_.tables().contains(kLedger, Qt::CaseInsensitive))
        return names;
    QSqlQuery q(db_);
    if (q.exec(QString("SELECT NOME FROM %1 ORDER BY NOME").arg(kLedger))) {
        while (q.next())
            names << q.value(0).toString().trimmed();
    }
    return names;
}

bool SchemaUpgrader::upgrade(QStringList* appliedNow, QString* error)
{
    if (!ensureLedger(error))
        return false;
    const QStringList done = appliedScripts();
    for (const SchemaScript& script : scripts_) {
        if (done.contains(script.name))
            continue;
        // Each statement commits on its own: Firebird lets a table be used only
        // after the transaction that created it has committed.
        for (const QString& stmt : splitSqlScript(script.text)) {
            QSqlQuery q(db_);
            if (!q.exec(stmt)) {
                if (error)
                    *error = QString("%1: %2\n%3").arg(script.name, q.lastError().text(), stmt.left(400));
                return false;
            }
        }
        QSqlQuery record(db_);
        record.prepare(QString("INSERT INTO %1 (NOME) VALUES (:nome)").arg(kLedger));
        record.bindValue(":nome", script.name);
        if (!record.exec()) {
            if (error)
                *error = record.lastError().text();
            return false;
        }
        if (appliedNow)
            *appliedNow << script.name;
    }
    return true;
}

}  // namespace kv::db
