#include "db/SchemaUpgrader.h"

#include "db/CommittedReads.h"
#include "db/CommittedResult.h"
#include "db/ConnectionHandle.h"
#include "db/DatabaseError.h"
#include "db/SqlScript.h"
#include "db/Statement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <map>
#include <memory>

namespace kv::db {

namespace {

constexpr const char* kLedger = "KV_SCHEMA_SCRIPTS";
// The statements of a script not yet finished: a run that was killed
// half-way resumes after the last one recorded.
constexpr const char* kStatementLedger = "KV_SCHEMA_STATEMENTS";

// A statement that only writes rows, which needs no commit before the
// next one may use what it did.
bool writesRows(const QString& statement)
{
    const QString head = statement.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    return head == QLatin1String("INSERT") || head == QLatin1String("UPDATE") ||
           head == QLatin1String("DELETE");
}

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The run's transactions, begun on the connection's attachment itself.
// Through the driver a prepared statement belongs to the transaction it was
// prepared in, so the ledger's writes would be prepared again in each of the
// run's thousand transactions (each prepare costs the engine about what the
// write does); here each is prepared once and run in every transaction.
class AttachmentRun {
public:
    explicit AttachmentRun(const QSqlDatabase& db) : db_(handleOf(db)) {}
    ~AttachmentRun() { rollback(); }
    AttachmentRun(const AttachmentRun&) = delete;
    AttachmentRun& operator=(const AttachmentRun&) = delete;

    bool begin(QString* error)
    {
        ISC_STATUS_ARRAY status;
        if (!db_)
            return fail(error, QStringLiteral("A conexão não tem um banco Firebird aberto."));
        if (isc_start_transaction(status, &transaction_, 1, &db_, 0, nullptr))
            return failed(status, "Could not start transaction", error);
        return true;
    }

    bool execute(const QString& statement, QString* error)
    {
        ISC_STATUS_ARRAY status;
        const QByteArray utf8 = statement.toUtf8();
        if (isc_dsql_execute_immediate(status, &db_, &transaction_, 0, utf8.constData(), SQL_DIALECT_V6,
                                       nullptr))
            return failed(status, "Unable to execute query", error);
        return true;
    }

    // `statement` with its ? markers taking `values`, prepared at its first run.
    bool execute(const QString& statement, const QVariantList& values, QString* error)
    {
        ISC_STATUS_ARRAY status;
        std::unique_ptr<KeptStatement>& kept = kept_[statement];
        if (!kept) {
            auto prepared = std::make_unique<KeptStatement>();
            const QByteArray utf8 = statement.toUtf8();
            prepared->inputs = newDescriptor(short(values.size()));
            if (isc_dsql_allocate_statement(status, &db_, &prepared->handle) ||
                isc_dsql_prepare(status, &transaction_, &prepared->handle, 0, utf8.constData(),
                                 SQL_DIALECT_V6, nullptr) ||
                isc_dsql_describe_bind(status, &prepared->handle, SQLDA_VERSION1, prepared->inputs.get())) {
                kept_.erase(statement);
                return failed(status, "Could not prepare statement", error);
            }
            kept = std::move(prepared);
        }
        BoundParameters bound;
        if (!bound.bind(kept->inputs.get(), values))
            return fail(error, QStringLiteral("Parâmetros que não cabem em: ") + statement);
        if (isc_dsql_execute(status, &transaction_, &kept->handle, SQLDA_VERSION1, kept->inputs.get()))
            return failed(status, "Unable to execute query", error);
        return true;
    }

    bool commit(QString* error)
    {
        ISC_STATUS_ARRAY status;
        if (isc_commit_transaction(status, &transaction_))
            return failed(status, "Unable to commit transaction", error);
        transaction_ = 0;
        return true;
    }

    // Ends the active transaction, if any, undoing it (a commit that failed
    // leaves its transaction active).
    void rollback()
    {
        ISC_STATUS_ARRAY status;
        if (transaction_)
            isc_rollback_transaction(status, &transaction_);
        transaction_ = 0;
    }

private:
    static bool failed(const ISC_STATUS* status, const char* what, QString* error)
    {
        return fail(error, engineError(status, QString::fromLatin1(what)).text());
    }

    isc_db_handle db_;
    isc_tr_handle transaction_ = 0;
    std::map<QString, std::unique_ptr<KeptStatement>> kept_;
};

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
    const auto create = [&](const char* table, const QString& columns) {
        if (tables.contains(table, Qt::CaseInsensitive))
            return true;
        // In a transaction of its own: the engine reports a table it could
        // not make at the commit, which the driver's own commit after a
        // statement would keep to itself.
        if (!db_.transaction())
            return fail(error, db_.lastError().text());
        QSqlQuery q(db_);
        if (!q.exec(QString("CREATE TABLE %1 (%2)").arg(table, columns)) || !db_.commit()) {
            const QString text = q.lastError().text() + db_.lastError().text();
            db_.rollback();
            return fail(error, QString("%1: %2").arg(table, text));
        }
        return true;
    };
    return create(kLedger,
                  "NOME VARCHAR(100) NOT NULL PRIMARY KEY, APLICADO TIMESTAMP DEFAULT CURRENT_TIMESTAMP") &&
           create(kStatementLedger,
                  "NOME VARCHAR(100) NOT NULL, NUMERO INTEGER NOT NULL, PRIMARY KEY (NOME, NUMERO)");
}

QHash<QString, int> SchemaUpgrader::statementsDone() const
{
    QSqlQuery q(db_);
    // A ledger that cannot be read is no ledger with nothing done: the
    // statements would run a second time.
    if (!q.exec(QString("SELECT NOME, MAX(NUMERO) FROM %1 GROUP BY NOME").arg(kStatementLedger)))
        throw DatabaseError(serverMessage(q), q.lastQuery());
    QHash<QString, int> done;
    while (nextRow(q))
        done.insert(q.value(0).toString().trimmed(), q.value(1).toInt() + 1);
    return done;
}

QString SchemaUpgrader::tableIdsWithoutTable() const
{
    // The engine writes a table's page rows outside the transaction that
    // creates it, so a process killed while committing that transaction
    // leaves the rows and loses the table.
    QSqlQuery q(db_);
    if (!q.exec("SELECT DISTINCT P.RDB$RELATION_ID FROM RDB$PAGES P "
                "WHERE P.RDB$RELATION_ID IS NOT NULL AND NOT EXISTS "
                "(SELECT 1 FROM RDB$RELATIONS R WHERE R.RDB$RELATION_ID = P.RDB$RELATION_ID) "
                "ORDER BY 1"))
        return {};
    QStringList ids;
    try {
        while (nextRow(q))
            ids << q.value(0).toString();
    } catch (const DatabaseError&) {
        // Only a hint added to the error being reported.
    }
    return ids.join(", ");
}

QStringList SchemaUpgrader::appliedScripts() const
{
    QStringList names;
    if (!db_.tables().contains(kLedger, Qt::CaseInsensitive))
        return names;
    QSqlQuery q(db_);
    if (!q.exec(QString("SELECT NOME FROM %1 ORDER BY NOME").arg(kLedger)))
        throw DatabaseError(serverMessage(q), q.lastQuery());
    while (nextRow(q))
        names << q.value(0).toString().trimmed();
    return names;
}

bool SchemaUpgrader::upgrade(QStringList* appliedNow, QString* error)
{
    leftovers_ = false;
    // A kept select would hold the tables the scripts change in use.
    CommittedReads::forgetAll();
    // Every failure ends here: where the engine keeps pages of a table that
    // is not there, the failure is one a rerun on this file meets again.
    const auto failed = [&](QString text) {
        db_.rollback();
        const QString ids = tableIdsWithoutTable();
        leftovers_ = !ids.isEmpty();
        if (leftovers_)
            text += QString("\nUma atualização interrompida à força deixou no banco páginas de tabelas "
                            "que não existem (números %1); o mesmo erro voltará em toda nova tentativa "
                            "neste arquivo.")
                        .arg(ids);
        return fail(error, text);
    };
    if (!ensureLedger(error))
        return failed(error ? *error : QString());
    try {
        return applyPending(appliedNow, failed);
    } catch (const DatabaseError& e) {
        return failed(e.message());
    }
}

bool SchemaUpgrader::applyPending(QStringList* appliedNow, const std::function<bool(QString)>& failed)
{
    const QStringList done = appliedScripts();
    const QHash<QString, int> started = statementsDone();
    AttachmentRun run(db_);
    const QString recordStatements =
        QString("INSERT INTO %1 (NOME, NUMERO) VALUES (?, ?)").arg(kStatementLedger);
    const QString recordScript = QString("INSERT INTO %1 (NOME) VALUES (?)").arg(kLedger);
    const QString forgetStatements = QString("DELETE FROM %1 WHERE NOME = ?").arg(kStatementLedger);
    // Every failure ends the run's transaction before it is reported.
    const auto stop = [&](const QString& text) {
        run.rollback();
        return failed(text);
    };
    for (const SchemaScript& script : scripts_) {
        if (done.contains(script.name))
            continue;
        // A statement that defines something commits on its own, since
        // Firebird lets a table be used only after the transaction that
        // created it has committed; a run of rows written one after another
        // (seed rows) commits once. Either way in the same transaction as the
        // ledger's line saying how far the script has come, and the script's
        // last statements with the line saying it is done: a run stopped
        // anywhere leaves every statement either done and recorded or
        // neither, and the next run goes on from there.
        const QStringList statements = splitSqlScript(script.text);
        int i = started.value(script.name, 0);
        // Whether the statement ledger holds lines of this script, which its
        // last transaction removes.
        bool recorded = i > 0;
        do {
            int end = std::min(i + 1, int(statements.size()));
            if (i < statements.size() && writesRows(statements[i]))
                while (end < statements.size() && writesRows(statements[end]))
                    ++end;
            const bool last = end == statements.size();
            int current = i;
            const auto where = [&](const QString& engine) {
                if (current >= statements.size())
                    return QString("%1: %2").arg(script.name, engine);
                return QString("%1, comando %2: %3\n%4")
                    .arg(script.name)
                    .arg(current + 1)
                    .arg(engine, statements[current].left(400));
            };
            QString error;
            if (!run.begin(&error))
                return stop(where(error));
            for (; current < end; ++current)
                if (!run.execute(statements[current], &error))
                    return stop(where(error));
            // The ledger's line, and a table's statement at the commit (where
            // the engine makes the table), fail as the last statement.
            current = std::max(i, end - 1);
            if (!last && !run.execute(recordStatements, {script.name, end - 1}, &error))
                return stop(where(error));
            if (last && (!run.execute(recordScript, {script.name}, &error) ||
                         (recorded && !run.execute(forgetStatements, {script.name}, &error))))
                return stop(script.name + ": " + error);
            if (!run.commit(&error))
                return stop(where(error));
            recorded = true;
            i = end;
        } while (i < statements.size());
        if (appliedNow)
            *appliedNow << script.name;
        if (report_)
            report_(script.name);
    }
    return true;
}

}  // namespace kv::db
