/*
 * Reads and writes the rows that hold a user's column layout for one grid, over a named
 * connection. load and save agree on the upper-cased field name: load keys its map by it, and save
 * compares with upper() on both sides, so a row read under one spelling is updated under another
 * instead of being doubled. No transaction is started here, so saving several columns as one unit
 * is up to the caller.
 */
#include "ui/GridLayoutStore.h"

#include "db/DataSet.h"
#include "db/Statement.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantMap>

#include <optional>

namespace kv::ui {

GridLayoutStore::GridLayoutStore(QString connectionName) : connectionName_(std::move(connectionName)) {}

QMap<QString, GridColumnLayout> GridLayoutStore::load(int codUsu, int codGrid) const
{
    QMap<QString, GridColumnLayout> columns;
    db::DataSet query(
        QStringLiteral("select * from gridperfusu where codusu = :codusu and codgrid = :codgrid"));
    query.setConnectionName(connectionName_);
    query.setParam(QStringLiteral("codusu"), codUsu);
    query.setParam(QStringLiteral("codgrid"), codGrid);
    query.open();
    for (query.first(); !query.eof(); query.next()) {
        const QString name = query.field(QStringLiteral("NOMCAMP")).asString();
        // "Nome" and "NOME" share the key "NOME", and QMap::insert would replace the first with
        // the second. The query has no order by, so the database decides which row comes first.
        if (columns.contains(name.toUpper()))
            continue;
        columns.insert(
            name.toUpper(),
            GridColumnLayout{name, int(query.field(QStringLiteral("POS")).asInteger()),
                             int(query.field(QStringLiteral("WIDTH")).asInteger()),
                             query.field(QStringLiteral("VISIBLE")).asString() == QLatin1String("S")});
    }
    return columns;
}

void GridLayoutStore::save(int codUsu, int codGrid, const GridColumnLayout& column) const
{
    // The false keeps Qt from opening a closed connection at this point.
    const QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const QVariantMap values{
        {QStringLiteral("POS"), column.pos},
        {QStringLiteral("WIDTH"), column.width},
        {QStringLiteral("VISIBLE"), column.visible ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("CODUSU"), codUsu},
        {QStringLiteral("CODGRID"), codGrid},
        {QStringLiteral("NOMCAMP"), column.name}};
    // The statements write their parameters in lower case while the map keys are upper case, so
    // the name is raised before the search. One map serves both statements; a name it lacks gives
    // nullopt.
    const auto lookup = [&](const QString& param) -> std::optional<QVariant> {
        const auto it = values.constFind(param.toUpper());
        return it == values.cend() ? std::nullopt : std::optional<QVariant>(*it);
    };
    // The row is found by its key, not by what the caller read: another grid
    // of the same number, or this grid's own earlier save, may have written
    // it since, and inserting it again would be refused. The name is matched
    // as the layout is read, whatever its case.
    const QSqlQuery updated = db::executeStatement(
        db,
        QStringLiteral("update gridperfusu set pos = :pos, width = :width, visible = :visible"
                       " where codusu = :codusu and codgrid = :codgrid and upper(nomcamp) = upper(:nomcamp)"),
        lookup);
    // Names stored twice in different case are all updated, so the test is for more than zero
    // rows, not for exactly one.
    if (updated.numRowsAffected() > 0)
        return;
    db::executeStatement(
        db,
        QStringLiteral("insert into gridperfusu (codgrid, nomcamp, codusu, pos, width, visible)"
                       " values (:codgrid, :nomcamp, :codusu, :pos, :width, :visible)"),
        lookup);
}

}  // namespace kv::ui
