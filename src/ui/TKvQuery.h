#pragma once

#include "db/DataSet.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kv::ui {

// The suite's audited query: a data set that records every insert, every edit
// that changes a value and every delete of a row in TABLOG (one row per
// change) and CAMPLOG (one row per changed field).
//
// The audit rows are written while the change itself is applied, on the same
// connection and in the same transaction: at post()/deleteRecord() for a live
// data set, at applyUpdates() for cached updates. So a change that fails or
// is never applied is never logged, and an audit row that cannot be written
// makes the save fail (and roll back) instead of vanishing silently.
//
// Values are the fields' plain texts (Field::toText), calculated fields
// included; binary values (pictures, files) are their bytes in hex. Texts
// longer than their audit column are cut to it.
class TKvQuery : public db::DataSet {
    Q_OBJECT
public:
    explicit TKvQuery(QObject* parent = nullptr);
    explicit TKvQuery(const QString& sql, QObject* parent = nullptr);

    bool Log = false;         // write audit entries
    int User = 0;             // TABLOG.COD_USUARIO
    QString Empresa;          // TABLOG.EMPRESA, and the company MaxLog counts
    int MaxLog = 0;           // TABLOG rows kept per company; 0 or less: no limit
    QStringList PrimaryKeys;  // fields that identify a row, in order
    QString Codigo;           // TABLOG.TB_CODIGO, as the form last set it
    QString Tipo;             // TABLOG.TB_TIPO, as the form last set it

    // The first table named after the first FROM of the SQL, as written there.
    QString TableName() const;

    // The key text of the current row ("PV_REGISTRO=120,IT_NUMERO=3"), as the
    // entries of that row carry it in CHAVE_PRIMARIA.
    QString currentKeyText() const;

    // The key text built from PrimaryKeys: for each entry naming a field
    // exactly (case-sensitive), entry=value, joined by ",". An entry that
    // names no field adds nothing.
    static QString keyText(const QStringList& primaryKeys, const QStringList& fieldNames,
                           const std::function<QString(int fieldIndex)>& valueOf);

    // The table name as an SQL text gives it (see TableName()).
    static QString tableNameOf(const QString& sql);

protected:
    void applyChange(const RowChange& change, db::Transaction& transaction) override;
    // Writes the audit rows of a change already applied, when Log is on. A
    // subclass that runs a change by statements of its own (an insert that
    // reads its key back) calls it in the same transaction.
    void logChange(const RowChange& change, db::Transaction& transaction);
    void beginApplying(int count, db::Transaction& transaction) override;
    void endApplying() override;

private:
    void writeEntry(const RowChange& change, db::Transaction& transaction);
    void trimCompanyLog(db::Transaction& transaction);
    qint64 nextRegistro(db::Transaction& transaction);

    // TABLOG keys taken at once for the changes of one applyUpdates().
    qint64 reservedNext_ = 0;
    int reservedLeft_ = 0;
};

}  // namespace kv::ui
