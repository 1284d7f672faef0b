/*
 * Walks the menu catalogue in key order and sees that one group has a rights row for each item.
 * For each item it looks up the group's row, then hides it, shows it again, leaves it alone or
 * inserts a new one. No transaction is opened here, but a run that stopped halfway can be
 * repeated, since rows already written are found by the lookup and not inserted twice.
 */
#include "users/MenuRightsSync.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "db/DataSet.h"
#include "users/UsersSql.h"

#include <QSqlQuery>

namespace kv::users {

namespace {

// The group with key 2 is never given the delete right of a data form here;
// an administrator grants it by hand.
QString excluirDefault(int grupo)
{
    return grupo == 2 ? QStringLiteral("N") : QStringLiteral("S");
}

}  // namespace

void atualizarMenus(int grupo)
{
    const QSqlDatabase db = db::connection();
    db::DataSet quMenusNovos;
    quMenusNovos.sql() = QStringList{"select * from menus", "order by ME_REGISTRO"};
    quMenusNovos.open();

    for (quMenusNovos.first(); !quMenusNovos.eof(); quMenusNovos.next()) {
        const int meRegistro = quMenusNovos.value(QStringLiteral("ME_REGISTRO")).toInt();
        const int meTipo = quMenusNovos.value(QStringLiteral("ME_TIPO")).toInt();
        const bool disponivel =
            quMenusNovos.value(QStringLiteral("ME_DISPONIVEL")).toString() == QLatin1String("S");

        QSqlQuery existing =
            runSql(db,
                   "select GI_REGISTRO, GI_ENABLE, GI_VISIBLE from GrupoUsuariosItens"
                   " where GU_REGISTRO = :GU_REGISTRO and ME_REGISTRO = :ME_REGISTRO",
                   {{QStringLiteral("GU_REGISTRO"), grupo}, {QStringLiteral("ME_REGISTRO"), meRegistro}});
        if (kv::db::nextRow(existing)) {
            const int registro = existing.value(0).toInt();
            // Both flags must be exactly "N". While the item is available, a row with "N" and "S",
            // or with a null flag, is not taken as switched off and is left as it is.
            const bool off = existing.value(1).toString() == QLatin1String("N") &&
                             existing.value(2).toString() == QLatin1String("N");
            // The values are copied out first, because finish() releases the result before the
            // same table is updated.
            existing.finish();
            if (!disponivel) {
                // Only these two flags change; the action flags keep their values while the item
                // is unavailable.
                runSql(db,
                       "Update GrupoUsuariosItens\nset\n  GI_ENABLE = 'N',\n  GI_VISIBLE = 'N'\n"
                       "where GI_REGISTRO = :Registro",
                       {{QStringLiteral("Registro"), registro}});
            } else if (off) {
                QString sql =
                    QStringLiteral("Update GrupoUsuariosItens\nset\n  GI_ENABLE = 'S',\n  GI_VISIBLE = 'S'");
                SqlValues values{{QStringLiteral("Registro"), registro}};
                if (meTipo == 1) {
                    sql +=
                        QStringLiteral(",\n  GI_INCLUIR = 'S',\n  GI_EDITAR = 'S',\n  GI_LOCALIZAR = 'S',\n"
                                       "  GI_VISUALIZALOG = 'S',\n  GI_EXCLUIR = :GI_EXCLUIR");
                    values.emplace_back(QStringLiteral("GI_EXCLUIR"), excluirDefault(grupo));
                }
                runSql(db, sql + QStringLiteral("\nwhere GI_REGISTRO = :Registro"), values);
            }
            continue;
        }
        existing.finish();

        // A row is inserted even for an unavailable item, hidden and disabled, so a later run
        // finds it off and can show it once the item becomes available.
        const QString shown = disponivel ? QStringLiteral("S") : QStringLiteral("N");
        SqlValues values{{QStringLiteral("GU_REGISTRO"), grupo},
                         {QStringLiteral("ME_REGISTRO"), meRegistro},
                         {QStringLiteral("GI_ENABLE"), shown},
                         {QStringLiteral("GI_VISIBLE"), shown}};
        if (meTipo == 1) {
            for (const char* column : {"GI_INCLUIR", "GI_EDITAR", "GI_LOCALIZAR", "GI_VISUALIZALOG"})
                values.emplace_back(QString::fromLatin1(column), QStringLiteral("S"));
            // A data form's row gets its action rights even when `shown` is "N"; hiding it rests
            // on GI_ENABLE and GI_VISIBLE alone.
            values.emplace_back(QStringLiteral("GI_EXCLUIR"), excluirDefault(grupo));
            runSql(db,
                   "insert into GrupoUsuariosItens\n"
                   "  (GU_REGISTRO, ME_REGISTRO, GI_ENABLE, GI_VISIBLE, GI_INCLUIR, GI_EDITAR, GI_EXCLUIR,"
                   " GI_LOCALIZAR, GI_VISUALIZALOG)\n"
                   "values\n"
                   "  (:GU_REGISTRO, :ME_REGISTRO, :GI_ENABLE, :GI_VISIBLE, :GI_INCLUIR, :GI_EDITAR, "
                   ":GI_EXCLUIR,"
                   " :GI_LOCALIZAR, :GI_VISUALIZALOG)",
                   values);
        } else {
            runSql(db,
                   "insert into GrupoUsuariosItens\n"
                   "  (GU_REGISTRO, ME_REGISTRO, GI_ENABLE, GI_VISIBLE)\n"
                   "values\n"
                   "  (:GU_REGISTRO, :ME_REGISTRO, :GI_ENABLE, :GI_VISIBLE)",
                   values);
        }
    }
    quMenusNovos.close();
}

}  // namespace kv::users
