#pragma once

#include "platform/Decimal.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace kv::db {
class DataSet;
}

namespace kv::ui {

// The rows a banded report prints, one at a time: the report moves to a row,
// then its bands read that row's fields by name (without regard to case).
class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;
    virtual int rowCount() const = 0;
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
};

}  // namespace kv::ui
