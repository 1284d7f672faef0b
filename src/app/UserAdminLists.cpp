/*
 * Reads users and groups into plain row structs, so the lists can be filled after the query is
 * gone. Both functions open a local data set, walk it from first to eof and copy the fields; an
 * empty table gives an empty list. The data set is destroyed on leaving the function, also by an
 * exception.
 */
#include "app/UserAdminLists.h"

#include "db/DataSet.h"

namespace kv::app {

QList<UserListRow> readUserList(const QDate& today)
{
    db::DataSet quUsuario(QStringLiteral("SELECT * FROM USUARIOS ORDER BY US_NOME"));
    quUsuario.open();
    QList<UserListRow> rows;
    for (quUsuario.first(); !quUsuario.eof(); quUsuario.next()) {
        UserListRow row;
        row.usNome = quUsuario.field("US_NOME").asString();
        row.usNomeCompleto = quUsuario.field("US_NOMECOMPLETO").asString();
        row.usDescricao = quUsuario.field("US_DESCRICAO").asString();
        row.usRegistro = int(quUsuario.field("US_REGISTRO").asInteger());
        // The icon state is settled while reading, and the one `today` passed in applies to all
        // rows, even if midnight passes during the loop.
        row.state = accountState(quUsuario.field("US_DESATIVADA").asString(),
                                 quUsuario.field("US_DATAEXPIRAR").asString(), today);
        rows.append(row);
    }
    return rows;
}

QList<GroupListRow> readGroupList()
{
    db::DataSet quGrupo(QStringLiteral("SELECT * FROM GRUPOUSUARIOS ORDER BY GU_NOME"));
    quGrupo.open();
    QList<GroupListRow> rows;
    for (quGrupo.first(); !quGrupo.eof(); quGrupo.next()) {
        GroupListRow row;
        row.guNome = quGrupo.field("GU_NOME").asString();
        row.guDescricao = quGrupo.field("GU_DESCRICAO").asString();
        row.guRegistro = int(quGrupo.field("GU_REGISTRO").asInteger());
        rows.append(row);
    }
    return rows;
}

}  // namespace kv::app
