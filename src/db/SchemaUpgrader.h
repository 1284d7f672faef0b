#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

namespace kv::db {

struct SchemaScript {
    QString name;
    QString text;
};

// The ordered scripts of the suite's database, as built into the program.
QList<SchemaScript> bundledSchemaScripts();
// Sixteen hex digits that change whenever a script's name or text does: the
// key of database files kept ready-made for one schema (tests, benchmarks).
QString bundledSchemaDigest();

// Applies, in order, every script the database has not seen yet, and records
// each one once it has run. A second run on the same database applies nothing.
// Each statement is recorded as it commits, so a run interrupted in the middle
// of a script (killed, power lost) is finished by the next one.
class SchemaUpgrader {
public:
    explicit SchemaUpgrader(QSqlDatabase db, QList<SchemaScript> scripts = bundledSchemaScripts());

    // Throws DatabaseError when the ledger cannot be read.
    QStringList appliedScripts() const;
    // Called with each script's name as soon as it is applied and recorded.
    void onApplied(std::function<void(const QString& script)> report) { report_ = std::move(report); }
    // Returns false on the first failing statement; the statements before it stay applied.
    bool upgrade(QStringList* appliedNow = nullptr, QString* error = nullptr);
    // After a failed upgrade: whether the database holds what a run killed
    // while committing a table leaves behind (pages recorded for a table id
    // no table has). The engine then refuses the same statement on every
    // rerun; a backup restored into a new file drops those pages, and the
    // copy upgrades.
    bool leftoversOfAKilledRun() const { return leftovers_; }

private:
    bool ensureLedger(QString* error);
    // The scripts not yet applied, each reported to `failed` on its first
    // failure (whose answer it returns). Throws DatabaseError when a ledger
    // cannot be read.
    bool applyPending(QStringList* appliedNow, const std::function<bool(QString)>& failed);
    // For each script begun and not finished, the number of its leading
    // statements already run; throws DatabaseError when the ledger cannot be
    // read.
    QHash<QString, int> statementsDone() const;
    // The table ids that have pages but no table, as a list ("" when none).
    QString tableIdsWithoutTable() const;

    QSqlDatabase db_;
    QList<SchemaScript> scripts_;
    std::function<void(const QString&)> report_;
    bool leftovers_ = false;
};

}  // namespace kv::db
