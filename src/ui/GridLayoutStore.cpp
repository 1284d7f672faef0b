#include "ui/GridLayoutStore.h"

#include "db/DataSet.h"
#include "db/Statement.h"

#include <QSqlDatabase>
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

void GridLayoutStore::save(int codUsu, int codGrid, const GridColumnLayout& column, bool stored) const
{
    const QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const QString sql =
        stored ? QStringLiteral("update gridperfusu set pos = :pos, width = :width, visible = :visible"
                                " where codusu = :codusu and codgrid = :codgrid and nomcamp = :nomcamp")
               : QStringLiteral(
                     "insert into gridperfusu values (:codgrid, :nomcamp, :codusu, :pos, :width, :visible)");
    const QVariantMap values{
        {QStringLiteral("POS"), column.pos},
        {QStringLiteral("WIDTH"), column.width},
        {QStringLiteral("VISIBLE"), column.visible ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("CODUSU"), codUsu},
        {QStringLiteral("CODGRID"), codGrid},
        {QStringLiteral("NOMCAMP"), column.name}};
    db::executeStatement(db, sql, [&](const QString& param) -> std::optional<QVariant> {
        const auto it = values.constFind(param.toUpper());
        return it == values.cend() ? std::nullopt : std::optional<QVariant>(*it);
    });
}

}  // namespace kv::ui
