#include "users/RightsQueries.h"

#include "db/Connection.h"
#include "db/Statement.h"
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

// MENUS.ME_SISTEMA's width. A longer program name (a test program's, say)
// names no item, and binding it would make the engine refuse the comparison
// with a truncation error as soon as an item's row has to be compared.
constexpr qsizetype kLarguraSistema = 20;

bool programaCabe(const QString& programa)
{
    return programa.size() <= kLarguraSistema;
}

std::vector<RightsRow> run(const QString& sql, const SqlValues& values)
{
    // Asked each time a form or a button is shown: prepared once and read in
    // the connection's read-committed transaction (see CommittedReads). Each
    // row is taken straight into its RightsRow, not kept first as a list of
    // values (a whole module is tens of thousands of rows).
    const QSqlDatabase db = db::connection();
    QSqlQuery q = db::executeStatement(db, sql, [&values](const QString& name) {
        for (const auto& [key, value] : values)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return std::optional<QVariant>(value);
        return std::optional<QVariant>();
    });
    std::vector<RightsRow> rows;
    const QString connectionName = db.connectionName();
    while (db::nextRow(q, connectionName, sql)) {
        RightsRow row;
        int column = 0;
        row.flags.forEach([&q, &column](const QString&, QString& flag) { flag = q.value(column++).toString(); });
        row.meCodigo = q.value(7).toInt();
        row.guPrioridade = q.value(8).toInt();
        row.meDescricao = q.value(9).toString();
        row.meNome = q.value(10).toString();
        row.meBotao = q.value(11).toString();
        row.meTipo = q.value(12).toInt();
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// One item's rights start from the item (found through the index on its
// upper-cased name or form name), then its rights rows and the user's
// memberships among their groups: the outer joins are taken in the order
// written, so the work follows the item's few rows, not every right of the
// user's groups. The conditions on UG keep only the user's own rows.
const QString kItemJoins = QStringLiteral(
    "FROM MENUS M\n"
    "LEFT JOIN GRUPOUSUARIOSITENS GI ON GI.ME_REGISTRO = M.ME_REGISTRO\n"
    "LEFT JOIN USUARIOSGRUPOS UG ON UG.GU_REGISTRO = GI.GU_REGISTRO AND UG.US_REGISTRO = :Usuario\n"
    "LEFT JOIN GRUPOUSUARIOS G ON G.GU_REGISTRO = UG.GU_REGISTRO\n");

const QString kQuMenusPesq = QStringLiteral("SELECT\n") + kRightsColumns + kItemJoins +
                             QStringLiteral("WHERE M.ME_SISTEMA = :Programa\n"
                                            "  AND UPPER(M.ME_NOME) = :Menu\n"
                                            "  AND UG.US_REGISTRO = :Usuario\n") +
                             kRightsOrder;

// The form name is compared upper-cased on both sides: the menu catalogue
// keeps it as typed.
const QString kQuMenusPesqForm = QStringLiteral("SELECT DISTINCT\n") + kRightsColumns + kItemJoins +
                                 QStringLiteral("WHERE M.ME_SISTEMA = :Programa\n"
                                                "  AND UPPER(M.ME_NOME_FORM) = :Form\n"
                                                "  AND UG.US_REGISTRO = :Usuario\n") +
                                 kRightsOrder;

// A whole module starts from the user's memberships instead.
const QString kQuMenusPesqModulo = QStringLiteral("SELECT\n") + kRightsColumns + kRightsJoins +
                                   QStringLiteral("WHERE M.ME_SISTEMA = :Programa\n"
                                                  "  AND UG.US_REGISTRO = :Usuario\n") +
                                   kRightsOrder;

namespace {

RightsLookupObserver& lookupObserver()
{
    static RightsLookupObserver observer;
    return observer;
}

void tell(const RightsLookup& lookup)
{
    if (lookupObserver())
        lookupObserver()(lookup);
}

}  // namespace

RightsLookupObserver observeRightsLookups(RightsLookupObserver observer)
{
    return std::exchange(lookupObserver(), std::move(observer));
}

std::vector<RightsRow> menuRights(const QString& programa, const QString& menu, int usuario)
{
    if (!programaCabe(programa))
        return {};
    auto rows = run(kQuMenusPesq, {{QStringLiteral("Programa"), programa},
                                   {QStringLiteral("Menu"), menu},
                                   {QStringLiteral("Usuario"), usuario}});
    tell({RightsLookup::Kind::Menu, programa, menu, usuario, rows.size()});
    return rows;
}

std::vector<RightsRow> formRights(const QString& programa, const QString& form, int usuario)
{
    if (!programaCabe(programa))
        return {};
    auto rows = run(kQuMenusPesqForm, {{QStringLiteral("Programa"), programa},
                                       {QStringLiteral("Form"), form},
                                       {QStringLiteral("Usuario"), usuario}});
    tell({RightsLookup::Kind::Form, programa, form, usuario, rows.size()});
    return rows;
}

std::vector<RightsRow> moduleRights(const QString& programa, int usuario)
{
    if (!programaCabe(programa))
        return {};
    return run(kQuMenusPesqModulo,
               {{QStringLiteral("Programa"), programa}, {QStringLiteral("Usuario"), usuario}});
}

}  // namespace kv::users
