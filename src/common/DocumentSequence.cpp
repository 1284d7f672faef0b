#include "common/DocumentSequence.h"

#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"

#include <QRegularExpression>

namespace kv {

namespace {

QVariant firstColumn(db::UnitOfWork& work, const QString& sql, const QVariantMap& values)
{
    QSqlQuery q =
        db::executeStatement(work.database(), sql, [&](const QString& name) -> std::optional<QVariant> {
            const auto it = values.constFind(name);
            if (it == values.constEnd())
                return std::nullopt;
            return *it;
        });
    if (!db::nextRow(q))
        return {};
    return q.value(0);
}

qint64 asNumber(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    bool ok = false;
    const qint64 n = value.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// A kind without series is kept under the blank series (a null would not
// match itself).
QString blankIfNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

void requireIdentifier(const QString& name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!identifier.match(name).hasMatch())
        throw db::DatabaseError(QStringLiteral("'%1' is not a table or column name").arg(name));
}

}  // namespace

DocumentSequence::DocumentSequence(QString kind, std::optional<DocumentNumberSource> source)
    : kind_(std::move(kind)), source_(std::move(source))
{
    if (source_) {
        requireIdentifier(source_->table);
        requireIdentifier(source_->numberColumn);
        if (!source_->companyColumn.isEmpty())
            requireIdentifier(source_->companyColumn);
        if (!source_->seriesColumn.isEmpty())
            requireIdentifier(source_->seriesColumn);
    }
}

qint64 DocumentSequence::last(db::UnitOfWork& work, const QString& empresa, const QString& serie) const
{
    return asNumber(firstColumn(work,
                                QStringLiteral("select first 1 NUMERO from KV_DOCUMENT_NUMBERS "
                                               "where CECODEMP = :E and SERIE = :S and KIND = :K "
                                               "order by CECODEMP desc, SERIE desc, KIND desc, NUMERO desc"),
                                {{QStringLiteral("E"), blankIfNull(empresa)},
                                 {QStringLiteral("S"), blankIfNull(serie)},
                                 {QStringLiteral("K"), kind_}}));
}

qint64 DocumentSequence::highestStored(db::UnitOfWork& work, const QString& empresa,
                                       const QString& serie) const
{
    if (!source_)
        return 0;
    QString sql =
        QStringLiteral("select max(%1) from %2 where 1 = 1").arg(source_->numberColumn, source_->table);
    QVariantMap values;
    if (!source_->companyColumn.isEmpty()) {
        sql += QStringLiteral(" and %1 = :E").arg(source_->companyColumn);
        values.insert(QStringLiteral("E"), empresa);
    }
    if (!source_->seriesColumn.isEmpty()) {
        sql += QStringLiteral(" and %1 = :S").arg(source_->seriesColumn);
        values.insert(QStringLiteral("S"), serie);
    }
    return asNumber(firstColumn(work, sql, values));
}

qint64 DocumentSequence::next(db::UnitOfWork& work, const QString& empresa, const QString& serie) const
{
    if (!work.isActive())
        throw db::DatabaseError(QStringLiteral("The unit of work is no longer open"));
    qint64 highest = last(work, empresa, serie);
    if (highest == 0)
        highest = highestStored(work, empresa, serie);
    // The procedure walks on from the candidate past numbers that others
    // have taken since this unit's snapshot was made.
    return asNumber(firstColumn(work,
                                QStringLiteral("execute procedure KV_DRAW_DOCUMENT_NUMBER :E, :S, :K, :N"),
                                {{QStringLiteral("E"), blankIfNull(empresa)},
                                 {QStringLiteral("S"), blankIfNull(serie)},
                                 {QStringLiteral("K"), kind_},
                                 {QStringLiteral("N"), highest + 1}}));
}

}  // namespace kv
