#pragma once

#include "platform/Decimal.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace kv::db {
class DataSet;
class RowCursor;
}

namespace kv::ui {

// The rows a banded report prints, one at a time: the report moves to a row,
// then its bands read that row's fields by name (without regard to case).
class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;
    // The rows there are; a source read as it prints: the rows read so far.
    virtual int rowCount() const = 0;
    // Whether row `row` exists. The report asks in order, each row once
    // past the last it asked for, so a source read as it prints reads its
    // next row here.
    virtual bool fetch(int row) { return row < rowCount(); }
    // Makes `row` the current one. A source read as it prints reaches the
    // row fetched last and the one before it (a group's footer shows the
    // group's last row after the next row was read).
    virtual void moveTo(int row) = 0;
    virtual QVariant value(const QString& field) const = 0;
    // The field as an exact number: blank or null is 0. Text is read with
    // '.' as the decimal point. Throws kv::ConversionError when it is not a
    // number.
    virtual Decimal decimal(const QString& field) const;

    // Rows held in memory, each a map of field names to values.
    static std::shared_ptr<ReportDataSource> fromRows(const QList<QVariantMap>& rows);
    // The rows of an open data set. The data set's current row follows the
    // row being printed, so band handlers may read it directly; it is left on
    // the last row printed. The data set must outlive the report's rendering.
    static std::shared_ptr<ReportDataSource> fromDataSet(db::DataSet& dataSet);
    // The rows of a select read as they print, one at a time: no more than
    // two of them are held. The cursor is opened here when it is not open
    // yet (throws db::DatabaseError); a read that fails half way throws from
    // the report's layout.
    static std::shared_ptr<ReportDataSource> fromCursor(std::shared_ptr<db::RowCursor> cursor);
    // Rows made as they print by `next`, which gives the next row (a map of
    // field names to values) or none once they are over: a report whose
    // rows are worked out from a cursor's (values computed, rows of several
    // statements one after the other) and still holds no more than two.
    // What `next` throws comes out of the report's layout.
    using RowReader = std::function<std::optional<QVariantMap>()>;
    static std::shared_ptr<ReportDataSource> fromReader(RowReader next);
    // The rows of a select, each made into the row printed by `make` from
    // the cursor's current row; opened here as fromCursor opens it.
    using RowMaker = std::function<QVariantMap(const db::RowCursor&)>;
    static std::shared_ptr<ReportDataSource> fromCursor(std::shared_ptr<db::RowCursor> cursor, RowMaker make);
};

}  // namespace kv::ui
