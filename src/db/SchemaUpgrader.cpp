#include "db/SchemaUpgrader.h"

#include "db/SqlScript.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace kv::db {

namespace {

constexpr const char* kLedger = "KV_SCHEMA_SCRIPTS";
// The statements of a script not yet finished: a run that was killed
// half-way resumes after the last one recorded.
constexpr const char* kStatementLedger = "KV_SCHEMA_STATEMENTS";

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

}  // namespace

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

QString bundledSchemaDigest()
{
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const auto& script : bundledSchemaScripts()) {
        digest.addData(script.name.toUtf8());
        digest.addData(script.text.toUtf8());
    }
    return QString::fromLatin1(digest.result().toHex().left(16));
}

SchemaUpgrader::SchemaUpgrader(QSqlDatabase db, QList<SchemaScript> scripts)
    : db_(std::move(db)), scripts_(std::move(scripts))
{
}

bool SchemaUpgrader::ensureLedger(QString* error)
{
    const QStringList tables = db_.tables();
    QSqlQuery q(db_);
    if (!tables.contains(kLedger, Qt::CaseInsensitive) &&
        !q.exec(QString("CREATE TABLE %1 (NOME VARCHAR(100) NOT NULL PRIMARY KEY, "
                        "APLICADO TIMESTAMP DEFAULT CURRENT_TIMESTAMP)")
                    .arg(kLedger)))
        return fail(error, q.lastError().text());
    if (!tables.contains(kStatementLedger, Qt::CaseInsensitive) &&
        !q.exec(QString("CREATE TABLE %1 (NOME VARCHAR(100) NOT NULL, NUMERO INTEGER NOT NULL, "
                        "PRIMARY KEY (NOME, NUMERO))")
                    .arg(kStatementLedger)))
        return fail(error, q.lastError().text());
    return true;
}

int SchemaUpgrader::statementsDone(const QString& script)
{
    QSqlQuery q(db_);
    q.prepare(QString("SELECT MAX(NUMERO) FROM %1 WHERE NOME = :nome").arg(kStatementLedger));
    q.bindValue(":nome", script);
    if (q.exec() && q.next() && !q.value(0).isNull())
        return q.value(0).toInt() + 1;
    return 0;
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
        // Each statement commits on its own, since Firebird lets a table be
        // used only after the transaction that created it has committed, and
        // in the same transaction as its line in the statement ledger: a run
        // stopped anywhere leaves every statement either done and recorded or
        // neither, and the next run goes on from there.
        const QStringList statements = splitSqlScript(script.text);
        for (int i = statementsDone(script.name); i < statements.size(); ++i) {
            if (!db_.transaction())
                return fail(error, db_.lastError().text());
            QSqlQuery q(db_);
            if (!q.exec(statements[i])) {
                const QString text =
                    QString("%1: %2\n%3").arg(script.name, q.lastError().text(), statements[i].left(400));
                db_.rollback();
                return fail(error, text);
            }
            QSqlQuery record(db_);
            record.prepare(
                QString("INSERT INTO %1 (NOME, NUMERO) VALUES (:nome, :numero)").arg(kStatementLedger));
            record.bindValue(":nome", script.name);
            record.bindValue(":numero", i);
            if (!record.exec() || !db_.commit()) {
                const QString text = record.lastError().text() + db_.lastError().text();
                db_.rollback();
                return fail(error, text);
            }
        }
        if (!db_.transaction())
            return fail(error, db_.lastError().text());
        QSqlQuery record(db_);
        record.prepare(QString("INSERT INTO %1 (NOME) VALUES (:nome)").arg(kLedger));
        record.bindValue(":nome", script.name);
        QSqlQuery forget(db_);
        forget.prepare(QString("DELETE FROM %1 WHERE NOME = :nome").arg(kStatementLedger));
        forget.bindValue(":nome", script.name);
        if (!record.exec() || !forget.exec() || !db_.commit()) {
            const QString text =
                record.lastError().text() + forget.lastError().text() + db_.lastError().text();
            db_.rollback();
            return fail(error, text);
        }
        if (appliedNow)
            *appliedNow << script.name;
        if (report_)
            report_(script.name);
    }
    return true;
}

}  // namespace kv::db
