#pragma once

#include "db/FieldDef.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace kv::db {

class DataSet;

// A field of a data set's current row (the original's TField). A light handle:
// copy it freely, but it always reads the row that is current at the time of
// the call. Values keep the type the driver gives: NUMERIC/DECIMAL values are
// exact text ("1234567890123.45"), never a binary float, so amounts reach
// kv::Decimal through asDecimal() without loss.
class Field {
public:
    Field(const DataSet* dataSet, int index) : dataSet_(dataSet), index_(index) {}

    QString name() const;
    int index() const { return index_; }
    const FieldDef& def() const;

    QVariant value() const;
    // The value as fetched (or as last written to the database).
    QVariant oldValue() const;
    bool isNull() const;

    // Text: null gives ""; dates dd/MM/yyyy (with " hh:mm:ss" when there is a
    // time); numbers as the driver writes them (point as decimal separator).
    QString asString() const;
    // Whole number; a decimal value is cut toward zero; null gives 0.
    // Throws DatabaseError when the value is not a number.
    qint64 asInteger() const;
    // Exact decimal text ("-12.5", "3"); null gives "".
    QString asDecimalText() const;
    // The amount as stored, at the column's scale (NUMERIC(15,2) gives
    // "12.50"); exact while it has at most 15 significant digits, since the
    // driver reads scaled values through a double (docs/database.md). A
    // value written and not yet posted reads with all its places. Null
    // gives 0, as sums and balances want: ask isNull() where an empty amount
    // means something else. A DOUBLE PRECISION value is read with 15
    // significant digits (Decimal::fromDouble). Throws DatabaseError when the
    // value is not a number.
    Decimal asDecimal() const;
    double asDouble() const;
    QDate asDate() const;
    QDateTime asDateTime() const;

    // Writes into the current row; the data set must be in Insert or Edit.
    void setValue(const QVariant& value) const;
    // Kept as its exact text, as NUMERIC values are fetched; posted exactly.
    void setValue(const Decimal& value) const;
    void setNull() const { setValue(QVariant()); }

    // The text asString() gives for a value.
    static QString toText(const QVariant& value);
    // The Decimal asDecimal() gives for a value of the column `def` (a row
    // read by a cursor converts as a data set's field would); null is 0.
    static Decimal toDecimal(const QVariant& value, const FieldDef& def);

private:
    const DataSet* dataSet_;
    int index_;
};

}  // namespace kv::db
