#include "ui/ReportDataSource.h"

#include "platform/ConversionError.h"
#include "db/DataSet.h"
#include "db/Field.h"
#include "db/RowCursor.h"

#include <QHash>

namespace kv::ui {

namespace {

Decimal decimalOf(const QVariant& value)
{
    if (value.isNull())
        return Decimal();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return Decimal(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::fromDouble(value.toDouble());
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    return text.isEmpty() ? Decimal() : Decimal::fromString(text);
}

// Whether every name of the row is in upper case already: the row is then
// read as it is, shared with the caller's list rather than copied.
bool namesInUpperCase(const QVariantMap& row)
{
    for (auto it = row.keyBegin(); it != row.keyEnd(); ++it)
        if (!it->isUpper() && *it != it->toUpper())
            return false;
    return true;
}

class RowsSource : public ReportDataSource {
public:
    // The rows keep their values under upper-case names; a row named
    // otherwise is copied so (of two names alike but for case, the later one
    // in the row's order holds).
    explicit RowsSource(const QList<QVariantMap>& rows) : rows_(rows)
    {
        for (qsizetype i = 0; i < rows_.size(); ++i) {
            if (namesInUpperCase(rows_.at(i)))
                continue;
            QVariantMap upper;
            const QVariantMap& row = rows_.at(i);
            for (auto it = row.cbegin(); it != row.cend(); ++it)
                upper.insert(it.key().toUpper(), it.value());
            rows_[i] = upper;
        }
    }
    int rowCount() const override { return int(rows_.size()); }
    void moveTo(int row) override { current_ = row; }
    QVariant value(const QString& field) const override
    {
        if (current_ < 0 || current_ >= rows_.size())
            return {};
        return rows_.at(current_).value(field.toUpper());
    }

private:
    QList<QVariantMap> rows_;
    int current_ = -1;
};

class DataSetSource : public ReportDataSource {
public:
    explicit DataSetSource(db::DataSet& ds) : ds_(ds) { ds_.fetchAll(); }
    int rowCount() const override { return ds_.recordCount(); }
    void moveTo(int row) override { ds_.setRecNo(row + 1); }
    QVariant value(const QString& field) const override { return ds_.value(field); }
    Decimal decimal(const QString& field) const override
    {
        const QString text = ds_.field(field).asDecimalText().trimmed();
        return text.isEmpty() ? Decimal() : Decimal::fromString(text);
    }

private:
    db::DataSet& ds_;
};

// Rows read one at a time, the one read last and the one before it kept, so
// that a group's footer still reads its group's last row once the next row is
// read.
template <typename Row>
class KeptRowsSource : public ReportDataSource {
public:
    int rowCount() const override { return read_; }
    bool fetch(int row) override
    {
        while (!ended_ && read_ <= row) {
            Row next;
            if (!readNext(next)) {
                ended_ = true;
                break;
            }
            previous_ = std::move(last_);
            last_ = std::move(next);
            ++read_;
        }
        return row < read_;
    }
    void moveTo(int row) override
    {
        if (row >= read_)
            fetch(row);
        current_ = row == read_ - 1 ? &last_ : row == read_ - 2 ? &previous_ : nullptr;
    }

protected:
    // The next row into `row`; false when there is none.
    virtual bool readNext(Row& row) = 0;
    const Row* current() const { return current_; }

private:
    Row last_, previous_;
    const Row* current_ = nullptr;
    int read_ = 0;
    bool ended_ = false;
};

class CursorSource : public KeptRowsSource<QVariantList> {
public:
    explicit CursorSource(std::shared_ptr<db::RowCursor> cursor) : cursor_(std::move(cursor))
    {
        if (!cursor_->isOpen())
            cursor_->open();
    }
    QVariant value(const QString& field) const override
    {
        if (!current())
            return {};
        const int i = cursor_->indexOf(field);
        // A null keeps no type, so that it prints blank, as the rows read
        // whole do.
        const QVariant v = i < 0 ? QVariant() : current()->value(i);
        return v.isNull() ? QVariant() : v;
    }

protected:
    bool readNext(QVariantList& row) override
    {
        if (!cursor_->next())
            return false;
        row = cursor_->row();
        return true;
    }

private:
    std::shared_ptr<db::RowCursor> cursor_;
};

// Rows from a routine, their names in upper case.
class ReaderSource : public KeptRowsSource<QHash<QString, QVariant>> {
public:
    explicit ReaderSource(RowReader next) : next_(std::move(next)) {}
    QVariant value(const QString& field) const override
    {
        return current() ? current()->value(field.toUpper()) : QVariant();
    }

protected:
    bool readNext(QHash<QString, QVariant>& row) override
    {
        std::optional<QVariantMap> r = next_();
        if (!r)
            return false;
        for (auto it = r->cbegin(); it != r->cend(); ++it)
            row.insert(it.key().toUpper(), it.value());
        return true;
    }

private:
    RowReader next_;
};

}  // namespace

Decimal ReportDataSource::decimal(const QString& field) const
{
    return decimalOf(value(field));
}

std::shared_ptr<ReportDataSource> ReportDataSource::fromRows(const QList<QVariantMap>& rows)
{
    return std::make_shared<RowsSource>(rows);
}

std::shared_ptr<ReportDataSource> ReportDataSource::fromDataSet(db::DataSet& dataSet)
{
    return std::make_shared<DataSetSource>(dataSet);
}

std::shared_ptr<ReportDataSource> ReportDataSource::fromCursor(std::shared_ptr<db::RowCursor> cursor)
{
    return std::make_shared<CursorSource>(std::move(cursor));
}

std::shared_ptr<ReportDataSource> ReportDataSource::fromReader(RowReader next)
{
    return std::make_shared<ReaderSource>(std::move(next));
}

std::shared_ptr<ReportDataSource> ReportDataSource::fromCursor(std::shared_ptr<db::RowCursor> cursor, RowMaker make)
{
    if (!cursor->isOpen())
        cursor->open();
    return fromReader([cursor = std::move(cursor), make = std::move(make)]() -> std::optional<QVariantMap> {
        if (!cursor->next())
            return std::nullopt;
        return make(*cursor);
    });
}

}  // namespace kv::ui
