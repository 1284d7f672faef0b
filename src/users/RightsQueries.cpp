#include "users/RightsQueries.h"

#include "db/Connection.h"
#include "users/UsersSql.h"

#include <QSqlQuery>
#include <QVariant>

namespace kv::users {

namespace {

// ME_CODIGO and GU_PRIORIDADE are selected because a DISTINCT query may only
// be ordered by what it selects.
const QString kRightsColumns =
    QStringLiteral("GI.GI_VISIBLE, GI.GI_ENABLE, GI.GI_INCLUIR, GI.GI_EDITAR, GI.GI_EXCLUIR,\n"
                   "GI.GI_LOCALIZAR, GI.GI_VISUALIZALOG, M.ME_CODIGO, G.GU_PRIORIDADE,\n"
                   "M.ME_DESCRICAO, M.ME_NOME, M.ME_BOTAO, M.ME_TIPO\n");

const QString kRightsJoins =
    QStringLiteral("FROM USUARIOSGRUPOS UG\n"
                   "LEFT JOIN USUARIOS U ON U.US_REGISTRO = UG.US_REGISTRO\n"
                   "LEFT JOIN GRUPOUSUARIOS G ON G.GU_REGISTRO = UG.GU_REGISTRO\n"
                   "LEFT JOIN GRUPOUSUARIOSITENS GI ON GI.GU_REGISTRO = UG.GU_REGISTRO\n"
                   "LEFT JOIN MENUS M ON M.ME_REGISTRO = GI.ME_REGISTRO\n");

const QString kRightsOrder = QStringLiteral("ORDER BY M.ME_CODIGO, G.GU_PRIORIDADE DESC");

std::vector<RightsRow> run(const QString& sql, const QString& itemParameter, const QString& programa,
                           const QString& item, int usuario)
{
    QSqlQuery q = runSql(db::connection(), sql,
                         {{QStringLiteral("Programa"), programa},
                          {itemParameter, item},
                          {QStringLiteral("Usuario"), usuario}});
    std::vector<RightsRow> rows;
    while (q.next()) {
        RightsRow row;
        row.flags.forEach([&q](const QString& column, QString& flag) { flag = q.value(column).toString(); });
        row.meCodigo = q.value(7).toInt();
        row.guPrioridade = q.value(8).toInt();
        row.meDescricao = q.value(9).toString();
        row.meNome = q.value(10).toString();
        row.meBotao = q.value(11).toString();
        row.meTipo = q.value(12).toInt();
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

const QString kQuMenusPesq = QStringLiteral("SELECT\n") + kRightsColumns + kRightsJoins +
                             QStringLiteral("WHERE M.ME_SISTEMA = :Programa\n"
                                            "  AND UPPER(M.ME_NOME) = :Menu\n"
                                            "  AND UG.US_REGISTRO = :Usuario\n") +
                             kRightsOrder;

const QString kQuMenusPesqForm = QStringLiteral("SELECT DISTINCT\n") + kRightsColumns + kRightsJoins +
                                 QStringLiteral("WHERE M.ME_SISTEMA = :Programa\n"
                                                "  AND M.ME_NOME_FORM = :Form\n"
                                                "  AND UG.US_REGISTRO = :Usuario\n") +
                                 kRightsOrder;

std::vector<RightsRow> menuRights(const QString& programa, const QString& menu, int usuario)
{
    return run(kQuMenusPesq, QStringLiteral("Menu"), programa, menu, usuario);
}

std::vector<RightsRow> formRights(const QString& programa, const QString& form, int usuario)
{
    return run(kQuMenusPesqForm, QStringLiteral("Form"), programa, form, usuario);
}

}  // namespace kv::users
