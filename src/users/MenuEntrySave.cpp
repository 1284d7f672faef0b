/*
 * Writes one MENUS row through a data set whose edits are cached until applied. prepareMenuEntry
 * has to run first, because applyUpdates works from the statements it sets. Saving and deleting
 * then apply the change in the unit's transaction and leave commitUpdates to a hook that runs
 * after the commit.
 */
#include "users/MenuEntrySave.h"

#include "db/DataSet.h"
#include "db/UnitOfWork.h"

namespace kv::users {

void prepareMenuEntry(db::DataSet& row)
{
    row.setCachedUpdates(true);
    row.setInsertSql(QStringLiteral(
        "insert into MENUS (ME_REGISTRO, ME_CODIGO, ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_BOTAO, ME_TIPO, "
        "ME_NIVEL1, ME_NIVEL2, ME_NIVEL3, ME_NIVEL4, ME_NIVEL5, ME_NIVEL6, ME_DISPONIVEL, ME_NOME_FORM) "
        "values (:ME_REGISTRO, :ME_CODIGO, :ME_SISTEMA, :ME_DESCRICAO, :ME_NOME, :ME_BOTAO, :ME_TIPO, "
        ":ME_NIVEL1, :ME_NIVEL2, :ME_NIVEL3, :ME_NIVEL4, :ME_NIVEL5, :ME_NIVEL6, :ME_DISPONIVEL, "
        ":ME_NOME_FORM)"));
    // The where clause takes :OLD_ME_REGISTRO apart from the new :ME_REGISTRO, so a row whose key
    // was edited can still be found.
    row.setModifySql(QStringLiteral(
        "update MENUS set ME_REGISTRO = :ME_REGISTRO, ME_CODIGO = :ME_CODIGO, ME_SISTEMA = :ME_SISTEMA, "
        "ME_DESCRICAO = :ME_DESCRICAO, ME_NOME = :ME_NOME, ME_BOTAO = :ME_BOTAO, ME_TIPO = :ME_TIPO, "
        "ME_NIVEL1 = :ME_NIVEL1, ME_NIVEL2 = :ME_NIVEL2, ME_NIVEL3 = :ME_NIVEL3, ME_NIVEL4 = :ME_NIVEL4, "
        "ME_NIVEL5 = :ME_NIVEL5, ME_NIVEL6 = :ME_NIVEL6, ME_DISPONIVEL = :ME_DISPONIVEL, "
        "ME_NOME_FORM = :ME_NOME_FORM where ME_REGISTRO = :OLD_ME_REGISTRO"));
    row.setDeleteSql(QStringLiteral("delete from MENUS where ME_REGISTRO = :OLD_ME_REGISTRO"));
}

void saveMenuEntry(db::UnitOfWork& work, db::DataSet& row)
{
    row.post();
    row.applyUpdates(work.transaction());
    // The hook holds `row` by reference, so the data set must outlive the unit's commit.
    work.afterCommit([&row] { row.commitUpdates(); });
}

void deleteMenuEntry(db::UnitOfWork& work, db::DataSet& row)
{
    try {
        row.deleteRecord();
        row.applyUpdates(work.transaction());
    } catch (...) {
        row.cancelUpdates();
        throw;
    }
    work.afterCommit([&row] { row.commitUpdates(); });
}

}  // namespace kv::users
