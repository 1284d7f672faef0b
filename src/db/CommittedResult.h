#pragma once

#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <QString>
#include <QVariant>

#include "db/FieldDef.h"

#include <ibase.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kv::db {

using Descriptor = std::unique_ptr<XSQLDA, decltype(&std::free)>;

// A descriptor for `count` columns or parameters (at least one).
Descriptor newDescriptor(short count);

// One connection's attachment as the kept selects see it: its read
// transaction, shared by every kept statement on it.
struct ReadAttachment {
    isc_db_handle db = 0;
    isc_tr_handle transaction = 0;
};

// A select prepared once on an attachment and run again with new values:
// its descriptions, the buffers of its columns, and whether a result is
// reading its rows now (a second reader of the same text gets a statement
// of its own).
struct KeptStatement {
    ~KeptStatement();
    isc_stmt_handle handle = 0;
    Descriptor inputs{nullptr, &std::free};
    Descriptor outputs{nullptr, &std::free};
    QByteArray columnBuffer;
    std::vector<short> indicators;
    bool busy = false;
    bool hasRecord = false;
    QSqlRecord record;  // as the driver would give it, read once
    std::optional<std::vector<FieldDef>> fieldDefs;  // the record's, made at its first reader's open
    quint64 lastUse = 0;
};

// Whether the driver's conversions of these column types are the ones
// CommittedResult makes (text, integers, scaled numbers, floating numbers,
// dates, times, timestamps); laid out for fetching when so.
bool layOutColumns(KeptStatement& statement);

// What the catalogue says of a table's column: its digits and places (of a
// scaled number) and whether it is NOT NULL.
struct CatalogueColumn {
    int digits = 0;
    int places = 0;
    bool notNull = false;
};
using CatalogueLookup = std::function<std::optional<CatalogueColumn>(const QString& table, const QString& column)>;

// The record of a prepared select's columns as the driver describes it:
// names, types, the table, lengths and places, NOT NULL. For a scaled
// column of a table the driver reads its digits, places and NOT NULL from
// the catalogue, which `catalogue` answers.
QSqlRecord describedRecord(const XSQLDA& outputs, const CatalogueLookup& catalogue);

// A column's value as the driver gives it (see CommittedResult).
QVariant driverValue(const XSQLVAR& column, QSql::NumericalPrecisionPolicy precision);

// The error of a failed call as the driver reports it: the engine's lines
// joined by " - " as its database text, the SQL code as the native code.
QSqlError engineError(const ISC_STATUS* status, const QString& what);

// The values bound to the statement's parameters as the driver binds them,
// each converted to the type the engine describes; false when a parameter is
// of a type this path does not bind (a blob, an array, a boolean) or the
// values do not match the parameters.
class BoundParameters {
public:
    bool bind(XSQLDA* inputs, const QVariantList& values);

private:
    std::vector<QByteArray> buffers_;
    std::vector<short> nulls_;
};

// The rows of a kept select as a QSqlQuery reads them, forward only, with
// the driver's values (CHAR padding kept, scaled numbers as the driver's
// text under HighPrecision, typed nulls). The statement goes back to its
// connection when the rows are over, the query is finished or destroyed.
class CommittedResult : public QSqlResult {
public:
    CommittedResult(const QSqlDriver* driver, std::shared_ptr<ReadAttachment> attachment,
                    std::shared_ptr<KeptStatement> statement, QSql::NumericalPrecisionPolicy precision);
    ~CommittedResult() override;

    // Fetches the first row: false with `status` filled when the engine
    // fails it (the caller then runs the statement the usual way).
    bool fetchFirstRow(ISC_STATUS* status);

    // Whether `result` is one of these.
    static bool isCommitted(const QSqlResult* result);

    // The columns of the kept statement as a data set defines them, made
    // once for as long as it is kept; nullptr when `result` is not one.
    static const std::vector<FieldDef>* keptFieldDefs(const QSqlResult* result);

    QVariant handle() const override;

protected:
    QVariant data(int index) override;
    bool isNull(int index) override;
    bool reset(const QString& query) override;
    bool prepare(const QString& query) override;
    bool exec() override;
    bool fetch(int index) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    bool fetchNext() override;
    bool fetchPrevious() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    void detachFromResultSet() override;

private:
    bool readRow(ISC_STATUS* status);
    void release();

    std::shared_ptr<ReadAttachment> attachment_;
    std::shared_ptr<KeptStatement> statement_;
    QVariantList row_;
    QVariantList firstRow_;
    bool firstRowWaiting_ = false;
    bool open_ = false;
};

}  // namespace kv::db
