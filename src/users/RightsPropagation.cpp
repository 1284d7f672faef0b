/*
 * Copies one item's seven flags onto other rows of the same group in up to two steps. The first
 * reaches the items below it in the menu, but only when the item is hidden or disabled. The second
 * reaches the items with the same form name, whether the flags grant or withhold. Both share the
 * statement head from setRights() and the values from flagValues().
 */
#include "users/RightsPropagation.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "users/UsersSql.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <vector>

namespace kv::users {

namespace {

QString setRights()
{
    // The text ends after "where", so each caller must add a condition.
    return QStringLiteral("update GrupoUsuariosItens\n"
                          "set\n"
                          "GI_ENABLE = :GI_ENABLE,\n"
                          "GI_VISIBLE = :GI_VISIBLE,\n"
                          "GI_INCLUIR = :GI_INCLUIR,\n"
                          "GI_EDITAR = :GI_EDITAR,\n"
                          "GI_EXCLUIR = :GI_EXCLUIR,\n"
                          "GI_LOCALIZAR = :GI_LOCALIZAR,\n"
                          "GI_VISUALIZALOG = :GI_VISUALIZALOG\n"
                          "where\n");
}

SqlValues flagValues(const PropagatedItem& item)
{
    SqlValues values;
    // forEach supplies the column names, which must agree with the placeholder names in
    // setRights().
    item.flags.forEach(
        [&](const QString& column, const QString& flag) { values.emplace_back(column, flag); });
    values.emplace_back(QStringLiteral("GU_REGISTRO"), item.guRegistro);
    return values;
}

int firstEmptyLevel(const std::array<QString, 6>& niveis)
{
    for (int level = 2; level <= 5; ++level) {
        if (niveis[level - 1] == QLatin1String("000"))
            return level;
    }
    return 0;
}

}  // namespace

QString descendantsCondition(const std::array<QString, 6>& niveis)
{
    const int empty = firstEmptyLevel(niveis);
    if (empty == 0)
        return {};
    // For levels 001, 002, 000, 000, 000, 000 the first empty level is 3: me_nivel1 and me_nivel2
    // must equal the item's own and me_nivel3 must be above 0. The item itself has 0 there and is
    // left out.
    QString condition;
    for (int level = 1; level < empty; ++level)
        condition += QStringLiteral(" and me_nivel%1 = :ME_NIVEL%1").arg(level);
    condition += QStringLiteral(" and CAST(me_nivel%1 AS INTEGER)>0").arg(empty);
    return condition;
}

void propagateRights(const PropagatedItem& item)
{
    const QSqlDatabase db = db::connection();
    const bool shown = item.flags.Visible == QLatin1String("S") && item.flags.Enable == QLatin1String("S");
    const QString condition = descendantsCondition(item.niveis);

    // An empty condition must stop here: without it the query would select all the group's rows in
    // the module.
    if (!shown && !condition.isEmpty()) {
        SqlValues filter{{QStringLiteral("ME_SISTEMA"), item.sistema},
                         {QStringLiteral("GU_REGISTRO"), item.guRegistro}};
        for (int level = 1; level <= 6; ++level)
            filter.emplace_back(QStringLiteral("ME_NIVEL%1").arg(level), item.niveis[level - 1]);
        QSqlQuery descendants =
            runSql(db,
                   "select a.ME_REGISTRO from GrupoUsuariosItens a "
                   "left join menus b on a.me_registro = b.me_registro "
                   "where me_sistema = :ME_SISTEMA and gu_registro = :GU_REGISTRO" +
                       condition + " order by me_nivel1,me_nivel2,me_nivel3,me_nivel4,me_nivel5,me_nivel6",
                   filter);
        // The keys are read out and the query finished before the updates change the table it
        // reads.
        std::vector<int> keys;
        while (kv::db::nextRow(descendants))
            keys.push_back(descendants.value(0).toInt());
        descendants.finish();

        for (int key : keys) {
            SqlValues values = flagValues(item);
            values.emplace_back(QStringLiteral("ME_REGISTRO"), key);
            runSql(db, setRights() + "GU_REGISTRO = :GU_REGISTRO and\nME_REGISTRO = :ME_REGISTRO", values);
        }
    }

    // A blank name is skipped, as it could otherwise match unrelated items whose form name is
    // blank too.
    if (!item.nomeForm.trimmed().isEmpty()) {
        SqlValues values = flagValues(item);
        values.emplace_back(QStringLiteral("ME_NOME_FORM"), item.nomeForm.toUpper());
        runSql(db,
               setRights() +
                   "GU_REGISTRO = :GU_REGISTRO and\n"
                   "ME_REGISTRO in (select ME_REGISTRO from menus where Upper(ME_NOME_FORM) = :ME_NOME_FORM)",
               values);
    }
}

}  // namespace kv::users
