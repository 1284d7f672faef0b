/*
 * Builds column definitions from a driver record, then uses them to normalise the values read from
 * those columns. fetchedValue() depends on the size and scale that fieldDefOf() worked out, so a
 * value must be paired with the definition of its own column.
 */
#include "db/FetchedValues.h"

#include "platform/ConversionError.h"
#include "platform/Decimal.h"

#include <QSet>

namespace kv::db {

namespace {
// Firebird reports a text column's length in bytes of its character set.
constexpr int kFetchedBytesPerChar = 4;
}  // namespace

FieldDef fieldDefOf(const QSqlField& field, const QString& name)
{
    FieldDef def;
    def.name = name;
    def.type = field.metaType();
    // The lowest bit marks a nullable column: 453 becomes 452. This comes before the size, because
    // isText() reads sqlType.
    def.sqlType = field.typeID() & ~1;
    // A VARCHAR(20) reported as 80 bytes gets size 20.
    def.size = def.isText() ? field.length() / kFetchedBytesPerChar : field.length();
    if (def.type.id() == QMetaType::Double && def.sqlType != 480 && def.sqlType != 482)
        def.scale = field.precision();
    def.required = field.requiredStatus() == QSqlField::Required;
    return def;
}

std::vector<FieldDef> fieldDefsOf(const QSqlRecord& record)
{
    std::vector<FieldDef> defs;
    QSet<QString> used;
    for (int i = 0; i < record.count(); ++i) {
        QString name = record.fieldName(i);
        // Names are compared without case, and a suffix is tried until one is free: ID, ID_1, ID
        // gives ID, ID_1, ID_2.
        for (int k = 1; used.contains(name.toUpper()); ++k)
            name = record.fieldName(i) + '_' + QString::number(k);
        used.insert(name.toUpper());
        defs.push_back(fieldDefOf(record.field(i), name));
    }
    return defs;
}

QVariant fetchedValue(const QVariant& value, const FieldDef& def)
{
    if (value.isNull())
        return value;
    if (def.isChar())
        return value.toString().left(def.size);
    if (def.isExactNumeric() && value.typeId() == QMetaType::QString)
        return exactNumericText(value.toString(), def.scale);
    return value;
}

QString exactNumericText(const QString& text, int scale)
{
    const qsizetype dot = text.indexOf(u'.');
    const bool exponent = text.contains(u'e') || text.contains(u'E');
    // Text already within the column's places is returned untouched; an exponent always goes
    // through Decimal.
    if (!exponent && (dot < 0 || text.size() - dot - 1 <= scale))
        return text;
    try {
        QString exact = Decimal::fromString(text).rounded(scale).toString();
        // Zeros are cut only after a point, otherwise "100" would shrink to "1". "5.00" loses its
        // zeros, then its point, and becomes "5".
        if (exact.contains(u'.')) {
            while (exact.endsWith(u'0'))
                exact.chop(1);
            if (exact.endsWith(u'.'))
                exact.chop(1);
        }
        return exact;
    } catch (const ConversionError&) {
        // Text that Decimal cannot parse is passed on unchanged rather than failing the fetch.
        return text;
    }
}

}  // namespace kv::db
