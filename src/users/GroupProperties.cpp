/*
 * Saves the changes to an existing user group: its own row, its members and its menu rights. The
 * three data sets cache edits, and save applies them in that order within the caller's
 * transaction. The rights item selected in the tree is then handed on to propagateRights. Caches
 * are marked as stored only after the commit, so a failed save leaves the group and rights edits
 * pending.
 */
#include "users/GroupProperties.h"

#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "users/GroupRightsFlags.h"
#include "users/Membership.h"
#include "users/RightsPropagation.h"

namespace kv::users {

GroupProperties::GroupProperties(QObject* owner)
    : QuGrupo(new db::DataSet(owner)), QuUsuariosGrupos(new db::DataSet(owner)),
      QuMenuAlteracao(new db::DataSet(owner))
{
    QuGrupo->sql() = QStringList{QStringLiteral("select * from GrupoUsuarios")};
    QuGrupo->setCachedUpdates(true);
    // The row is found by its old key, since GU_REGISTRO is itself among the columns written.
    QuGrupo->setModifySql(
        QStringLiteral("update GrupoUsuarios set GU_REGISTRO = :GU_REGISTRO, GU_NOME = :GU_NOME, "
                       "GU_PRIORIDADE = :GU_PRIORIDADE,"
                       " GU_DESCRICAO = :GU_DESCRICAO, GU_AUTORIZACLIENTE = :GU_AUTORIZACLIENTE,"
                       " GU_NAOEDITARNFNUMERO = :GU_NAOEDITARNFNUMERO where GU_REGISTRO = :OLD_GU_REGISTRO"));

    setUpMembershipRows(*QuUsuariosGrupos, QStringLiteral("GU_REGISTRO"), QStringLiteral("Grupo"));

    // Only this group's rows: the tree never shows another group's.
    QuMenuAlteracao->sql() = QStringList{QStringLiteral("select * from GrupoUsuariosItens a"),
                                         QStringLiteral("left join menus b on a.me_registro = b.me_registro"),
                                         QStringLiteral("where a.GU_REGISTRO = :Grupo")};
    QuMenuAlteracao->setCachedUpdates(true);
    // The query joins the menus, but only GI_ columns are written; the ME_ fields serve for
    // reading.
    QuMenuAlteracao->setModifySql(
        QStringLiteral("update GrupoUsuariosItens set GI_ENABLE = :GI_ENABLE, GI_VISIBLE = :GI_VISIBLE, "
                       "GI_INCLUIR = :GI_INCLUIR,"
                       " GI_EDITAR = :GI_EDITAR, GI_EXCLUIR = :GI_EXCLUIR, GI_LOCALIZAR = :GI_LOCALIZAR,"
                       " GI_VISUALIZALOG = :GI_VISUALIZALOG where GI_REGISTRO = :OLD_GI_REGISTRO"));
}

void GroupProperties::propagateSelected(int selectedRights)
{
    QuMenuAlteracao->checkBrowseMode();
    // Zero means no item is selected. Otherwise locate moves the cursor to the item, and the
    // values below are read from that row.
    if (selectedRights == 0 || !QuMenuAlteracao->locate(QStringLiteral("GI_REGISTRO"), selectedRights))
        return;
    PropagatedItem item;
    item.guRegistro = QuMenuAlteracao->value(QStringLiteral("GU_REGISTRO")).toInt();
    item.sistema = QuMenuAlteracao->value(QStringLiteral("ME_SISTEMA")).toString();
    // The columns count from 1: niveis[0] comes from ME_NIVEL1 and niveis[5] from ME_NIVEL6.
    for (int i = 0; i < 6; ++i)
        item.niveis[i] = QuMenuAlteracao->value(QStringLiteral("ME_NIVEL%1").arg(i + 1)).toString();
    item.nomeForm = QuMenuAlteracao->value(QStringLiteral("ME_NOME_FORM")).toString();
    item.flags = storedRightsOf(*QuMenuAlteracao);
    propagateRights(item);
}

void GroupProperties::save(db::UnitOfWork& work, int codGrupo, const QStringList& membros, int selectedRights)
{
    try {
        QuGrupo->checkBrowseMode();
        QuGrupo->applyUpdates(work.transaction());

        // Closed and reopened so the query runs for codGrupo and the wanted members are compared
        // with the rows stored now.
        QuUsuariosGrupos->close();
        QuUsuariosGrupos->setParam(QStringLiteral("Grupo"), codGrupo);
        QuUsuariosGrupos->open();
        applyMembership(*QuUsuariosGrupos, QStringLiteral("GU_REGISTRO"), codGrupo,
                        QStringLiteral("US_REGISTRO"), membros);
        QuUsuariosGrupos->applyUpdates(work.transaction());

        QuMenuAlteracao->checkBrowseMode();
        QuMenuAlteracao->applyUpdates(work.transaction());
        // Runs after the rights edits are applied, and takes its flags from the data set as
        // edited.
        propagateSelected(selectedRights);

        // The callback holds this object, so it must outlive the unit of work.
        work.afterCommit([this] {
            QuGrupo->commitUpdates();
            QuMenuAlteracao->commitUpdates();
            QuUsuariosGrupos->close();
        });
    } catch (...) {
        // Membership rows are rebuilt from the list on each save, so they can be dropped here; the
        // other two sets stay open.
        QuUsuariosGrupos->close();
        throw;
    }
}

}  // namespace kv::users
