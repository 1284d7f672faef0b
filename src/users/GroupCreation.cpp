/*
 * Writes a new user group with its members and menu rights as one unit of work. prepare must run
 * first, as it gives the three cached data sets their statements. create then draws a key, writes
 * the group row, and writes the member and rights rows that carry that key. The rows go to the
 * database inside the caller's transaction, but the caches count them as stored only after the
 * commit. A failure on the way drops the child rows and keeps the group row for another try.
 */
#include "users/GroupCreation.h"

#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "users/MenuRightsDefaults.h"

namespace kv::users {

GroupCreation::GroupCreation(db::DataSet& grupo, db::DataSet& membros, db::DataSet& itens)
    : grupo_(grupo), membros_(membros), itens_(itens)
{
}

void GroupCreation::prepare()
{
    grupo_.setSql(QStringLiteral("select * from GrupoUsuarios"));
    grupo_.setCachedUpdates(true);
    grupo_.setInsertSql(QStringLiteral(
        "insert into GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE, GU_DESCRICAO, GU_AUTORIZACLIENTE, "
        "GU_NAOEDITARNFNUMERO) values (:GU_REGISTRO, :GU_NOME, :GU_PRIORIDADE, :GU_DESCRICAO, "
        ":GU_AUTORIZACLIENTE, :GU_NAOEDITARNFNUMERO)"));
    // Set on the new row itself, so the form shows these defaults and the user can still change
    // them.
    grupo_.onNewRecord = [](db::DataSet& ds) {
        ds.setValue(QStringLiteral("GU_PRIORIDADE"), 3);
        ds.setValue(QStringLiteral("GU_AUTORIZACLIENTE"), QStringLiteral("N"));
        ds.setValue(QStringLiteral("GU_NAOEDITARNFNUMERO"), QStringLiteral("N"));
    };

    // Only rows of the group being written are ever added: the queries fetch
    // no existing row.
    membros_.setSql(QStringLiteral("select * from UsuariosGrupos where GU_REGISTRO = :Grupo"));
    membros_.setCachedUpdates(true);
    membros_.setInsertSql(QStringLiteral("insert into USUARIOSGRUPOS (UG_REGISTRO, US_REGISTRO, GU_REGISTRO) "
                                         "values (:UG_REGISTRO, :US_REGISTRO, :GU_REGISTRO)"));
    itens_.setSql(QStringLiteral("select * from GrupoUsuariosItens where GU_REGISTRO = :Grupo"));
    itens_.setCachedUpdates(true);
    itens_.setInsertSql(QStringLiteral(
        "insert into GRUPOUSUARIOSITENS (GI_REGISTRO, GU_REGISTRO, ME_REGISTRO, GI_ENABLE, GI_VISIBLE, "
        "GI_INCLUIR, GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR) values (:GI_REGISTRO, :GU_REGISTRO, :ME_REGISTRO, "
        ":GI_ENABLE, :GI_VISIBLE, :GI_INCLUIR, :GI_EDITAR, :GI_EXCLUIR, :GI_LOCALIZAR)"));
}

int GroupCreation::create(db::UnitOfWork& work, const QString& nome, const QList<int>& membros,
                          db::DataSet& catalogoMenus, const std::function<void(int, int)>& progress)
{
    try {
        db::StoredProcedure generator(QStringLiteral("SP_GENERATOR_GRUPOUSUARIOS"), work.connectionName());
        generator.execute();
        // Takes the procedure's first output, whatever its name.
        const int registro = int(generator.output(generator.outputNames().value(0)).asInteger());
        writeGroup(work, nome, registro);
        writeMembers(work, registro, membros);
        writeRights(work, registro, catalogoMenus, progress);
        // Until the commit the database may still roll back, so the caches stay pending. The
        // callback holds this object, which must therefore live until the unit has ended.
        work.afterCommit([this] {
            grupo_.commitUpdates();
            membros_.commitUpdates();
            itens_.commitUpdates();
            membros_.close();
            itens_.close();
        });
        return registro;
    } catch (...) {
        // Covers failures up to the return only; a commit that fails later does not pass here, and
        // discardChildren can then be called from outside.
        discardChildren();
        throw;
    }
}

void GroupCreation::writeGroup(db::UnitOfWork& work, const QString& nome, int registro)
{
    // On a second try the row is no longer being edited, so it is reopened and given the newly
    // drawn key in place of the old one.
    if (!grupo_.isEditing())
        grupo_.edit();  // a row posted by an attempt that failed
    grupo_.setValue(QStringLiteral("GU_NOME"), nome);
    grupo_.setValue(QStringLiteral("GU_REGISTRO"), registro);
    grupo_.post();
    grupo_.applyUpdates(work.transaction());
}

void GroupCreation::writeMembers(db::UnitOfWork& work, int registro, const QList<int>& membros)
{
    // Reopened so that the query runs with the new key; being new, it finds no rows and the set
    // starts empty.
    membros_.close();
    membros_.setParam(QStringLiteral("Grupo"), registro);
    membros_.open();
    for (const int membro : membros) {
        membros_.append();
        membros_.setValue(QStringLiteral("US_REGISTRO"), membro);
        membros_.setValue(QStringLiteral("GU_REGISTRO"), registro);
        membros_.post();
    }
    membros_.applyUpdates(work.transaction());
}

void GroupCreation::writeRights(db::UnitOfWork& work, int registro, db::DataSet& catalogoMenus,
                                const std::function<void(int, int)>& progress)
{
    // The shared catalogue is left as it was found.
    struct Restore {
        // The open state is read before the catalogue is opened below, and the destructor also
        // runs when an exception leaves the function.
        db::DataSet& catalogue;
        bool close;
        ~Restore()
        {
            if (close)
                catalogue.close();
        }
    } restore{catalogoMenus, !catalogoMenus.isOpen()};

    catalogoMenus.open();
    itens_.close();
    itens_.setParam(QStringLiteral("Grupo"), registro);
    itens_.open();

    const int total = catalogoMenus.recordCount();
    int feitos = 0;
    // The bar can be set up before the first row: with 200 menus the calls run (0,200), (1,200) up
    // to (200,200); an empty catalogue gives only (0,0).
    if (progress)
        progress(0, total);
    // The walk moves the catalogue's own cursor, and its former position is not restored.
    for (catalogoMenus.first(); !catalogoMenus.eof(); catalogoMenus.next()) {
        const StoredRights flags =
            defaultMenuRights(catalogoMenus.field(QStringLiteral("ME_DISPONIVEL")).asString(),
                              int(catalogoMenus.field(QStringLiteral("ME_TIPO")).asInteger()),
                              catalogoMenus.field(QStringLiteral("ME_DESCRICAO")).asString());
        itens_.append();
        itens_.setValue(QStringLiteral("GU_REGISTRO"), registro);
        itens_.setValue(QStringLiteral("ME_REGISTRO"), catalogoMenus.value(QStringLiteral("ME_REGISTRO")));
        flags.forEach([this](const QString& column, const QString& flag) {
            // A right with no default leaves its column unset instead of storing an empty text.
            if (!flag.isEmpty())
                itens_.setValue(column, flag);
        });
        itens_.post();
        if (progress)
            progress(++feitos, total);
    }
    // Sent once after the loop, so "done" in the progress calls counts rows prepared in the cache,
    // not rows written.
    itens_.applyUpdates(work.transaction());
}

void GroupCreation::discardChildren()
{
    // The group set is left out on purpose of the retry: its row holds what the user typed. A set
    // that the failed attempt never opened is skipped.
    for (db::DataSet* ds : {&membros_, &itens_}) {
        if (ds->isOpen()) {
            // The row being edited is given up first, then the cached ones, and only then is the
            // set closed.
            ds->cancel();
            ds->cancelUpdates();
            ds->close();
        }
    }
}

}  // namespace kv::users
