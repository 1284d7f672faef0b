#pragma once

#include "db/Connection.h"
#include "db/Field.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace kv::db {

class DataSet;

// An executable stored procedure: input parameters by name (without regard
// to case), execute() runs EXECUTE PROCEDURE with them in the procedure's own
// order (read from the catalogue once per connection, StatementShapes) and
// keeps its output values, which
// read like the fields of a data set (CHAR cut, NUMERIC exact text).
// A selectable procedure is read with a DataSet ("SELECT * FROM P(:a)").
// Throws DatabaseError; every input needs a value (null is a value).
class StoredProcedure {
public:
    explicit StoredProcedure(const QString& name = {}, const QString& connectionName = kMainConnection);
    ~StoredProcedure();

    void setName(const QString& name);
    QString name() const { return name_; }
    void setConnectionName(const QString& name) { connectionName_ = name; }
    QString connectionName() const { return connectionName_; }

    void setParam(const QString& name, const QVariant& value);
    // Bound as an exact NUMERIC (executeStatement).
    void setParam(const QString& name, const Decimal& value) { setParam(name, QVariant::fromValue(value)); }
    QVariant param(const QString& name) const;
    void clearParams() { params_.clear(); }
    // The procedure's input and output parameter names, in order.
    QStringList inputNames();
    QStringList outputNames();

    // Runs the procedure; returns its outputs by name (empty when it has none).
    QVariantMap execute();
    // An output of the last execute(); throws when there is no such output.
    Field output(const QString& name) const;

private:
    void readSignature();

    QString name_;
    QString connectionName_;
    QHash<QString, QVariant> params_;  // key: upper-case name
    bool signatureRead_ = false;
    QStringList inputs_;
    QStringList outputs_;
    std::unique_ptr<DataSet> result_;
};

}  // namespace kv::db
