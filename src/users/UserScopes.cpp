/*
 * Keeps one user's seller, company and approval-level lists in three DataSets that cache their
 * edits. open() must run first, because it records the user number that new rows receive and sets
 * the filter that hides other users' rows. The has and add methods read and extend the posted
 * rows, while a row still in Insert counts as pending and is dropped before anything is stored.
 * applyUpdates() writes inside the caller's transaction, and commitUpdates() follows once that has
 * committed. gravarNiveis() stores the level list alone and hooks that second step to its unit of
 * work.
 */
#include "users/UserScopes.h"

#include "db/DataSet.h"
#include "db/Transaction.h"
#include "db/UnitOfWork.h"

namespace kv::users {

namespace {

// Runs one query per call. A null code returns an empty name without touching the database, and a
// code with no EMPRESAS row also gives an empty name.
QString nomeEmpresa(const QVariant& cecodemp)
{
    if (cecodemp.isNull())
        return {};
    db::DataSet empresa;
    empresa.sql() =
        QStringList{QStringLiteral("select * from EMPRESAS"), QStringLiteral("where CECODEMP = :CECODEMP")};
    empresa.setParam(QStringLiteral("CECODEMP"), cecodemp.toString());
    empresa.open();
    return empresa.isEmpty() ? QString() : empresa.value(QStringLiteral("EM_FANTASIA")).toString();
}

}  // namespace

UserScopes::UserScopes(QObject* parent)
    : QObject(parent), vendedores_(new db::DataSet(this)), empresas_(new db::DataSet(this)),
      niveis_(new db::DataSet(this))
{
    // The query has no condition on the user; open() narrows the rows with a filter. Being an
    // inner join, it leaves out rows whose ve_registro has no match in vendedores.
    vendedores_->sql() = QStringList{QStringLiteral("select a.*,b.ve_descricao as VENDEDORNOME,b.ve_codigo "
                                                    "as VENDEDORCODIGO from USUARIOS_VEND a, vendedores b"),
                                     QStringLiteral("where a.ve_registro=b.ve_registro"),
                                     QStringLiteral("order by b.ve_descricao ")};
    vendedores_->setCachedUpdates(true);
    // Only the columns of USUARIOS_VEND are written. VENDEDORNOME and VENDEDORCODIGO come from the
    // join and serve display. No update statement is set for this list: the class only adds and
    // deletes sellers.
    vendedores_->setInsertSql(
        QStringLiteral("insert into USUARIOS_VEND (USU_VENDCOD, US_REGISTRO, VE_REGISTRO) values "
                       "(:USU_VENDCOD, :US_REGISTRO, :VE_REGISTRO)"));
    vendedores_->setDeleteSql(QStringLiteral(
        "delete from USUARIOS_VEND where USU_VENDCOD = :OLD_USU_VENDCOD and US_REGISTRO = :OLD_US_REGISTRO"
        " and VE_REGISTRO = :OLD_VE_REGISTRO"));

    empresas_->sql() = QStringList{QStringLiteral("select * from USUARIOS_EMP")};
    empresas_->setCachedUpdates(true);
    empresas_->setInsertSql(QStringLiteral("insert into USUARIOS_EMP (USU_EMPCOD, US_REGISTRO, CECODEMP) "
                                           "values (:USU_EMPCOD, :US_REGISTRO, :CECODEMP)"));
    empresas_->setModifySql(QStringLiteral("update USUARIOS_EMP set US_REGISTRO = :US_REGISTRO, CECODEMP = "
                                           ":CECODEMP where USU_EMPCOD = :OLD_USU_EMPCOD"));
    empresas_->setDeleteSql(QStringLiteral("delete from USUARIOS_EMP where USU_EMPCOD = :OLD_USU_EMPCOD"));
    // USUARIOS_EMP holds just the company code, so the name shown beside it is looked up for the
    // row.
    empresas_->addCalculatedField(QStringLiteral("EMPRESA"), [](const db::DataSet& row) -> QVariant {
        return nomeEmpresa(row.value(QStringLiteral("CECODEMP")));
    });

    niveis_->sql() = QStringList{QStringLiteral("select a.*, N.nv_nivel,N.nv_descricao"),
                                 QStringLiteral("from USUARIOS_NIVEL A, pedidovendas_nivel N"),
                                 QStringLiteral("WHERE N.nv_registro = A.nv_registro "),
                                 QStringLiteral("ORDER BY N.nv_nivel ")};
    niveis_->setCachedUpdates(true);
    niveis_->setInsertSql(
        QStringLiteral("insert into USUARIOS_NIVEL (US_ID, US_REGISTRO, NV_REGISTRO, US_APROVAR)"
                       " values (:US_ID, :US_REGISTRO, :NV_REGISTRO, :US_APROVAR)"));
    // The where clause compares all four columns, US_APROVAR included. A toggled row is therefore
    // found by its :OLD_ value, not by the new one being set.
    niveis_->setModifySql(QStringLiteral(
        "update USUARIOS_NIVEL set US_ID = :US_ID, US_REGISTRO = :US_REGISTRO, NV_REGISTRO = :NV_REGISTRO,"
        " US_APROVAR = :US_APROVAR where US_ID = :OLD_US_ID and US_REGISTRO = :OLD_US_REGISTRO"
        " and NV_REGISTRO = :OLD_NV_REGISTRO and US_APROVAR = :OLD_US_APROVAR"));
    niveis_->setDeleteSql(QStringLiteral(
        "delete from USUARIOS_NIVEL where US_ID = :OLD_US_ID and US_REGISTRO = :OLD_US_REGISTRO"
        " and NV_REGISTRO = :OLD_NV_REGISTRO and US_APROVAR = :OLD_US_APROVAR"));
}

UserScopes::~UserScopes() = default;

// Can be called again for another user: each list is closed, given the new filter and reopened.
void UserScopes::open(int usRegistro)
{
    usuario_ = usRegistro;
    // Captures the number by value, since the filter stays in use after this call returns.
    const auto mine = [usRegistro](const db::DataSet& row) {
        return row.value(QStringLiteral("US_REGISTRO")).toInt() == usRegistro;
    };
    for (db::DataSet* list : {vendedores_, empresas_, niveis_}) {
        list->close();
        list->setFilter(mine);
        list->open();
    }
}

// Compares as text, so the integer 12 matches a stored "12", but "01" and "1" count as different
// codes.
bool UserScopes::contains(const db::DataSet& list, const QString& field, const QVariant& value) const
{
    const int column = list.fieldIndex(field);
    // recNo() counts from 1 and the loop from 0: a pending row at recNo 3 is skipped as row 2.
    // With no pending row, -1 matches no index and every row is compared.
    const int pending = list.state() == db::DataSet::State::Insert ? list.recNo() - 1 : -1;
    for (int row = 0; row < list.recordCount(); ++row) {
        if (row != pending && list.value(row, column).toString() == value.toString())
            return true;
    }
    return false;
}

bool UserScopes::hasVendedor(int veRegistro) const
{
    return contains(*vendedores_, QStringLiteral("VE_REGISTRO"), veRegistro);
}

bool UserScopes::hasEmpresa(const QString& cecodemp) const
{
    return contains(*empresas_, QStringLiteral("CECODEMP"), cecodemp);
}

// Looks for the level number NV_NIVEL, not the key NV_REGISTRO that the stored row refers to.
bool UserScopes::hasNivel(int nvNivel) const
{
    return contains(*niveis_, QStringLiteral("NV_NIVEL"), nvNivel);
}

// A row in Edit is left alone; only an unposted new row is cancelled.
void UserScopes::dropPending(db::DataSet& list)
{
    if (list.state() == db::DataSet::State::Insert)
        list.cancel();
}

// Keeps a pending row that is already there, with whatever has been filled in, so repeated calls
// do not stack up rows.
void UserScopes::startPending(db::DataSet& list) const
{
    if (list.state() == db::DataSet::State::Insert)
        return;
    list.append();
    list.setValue(QStringLiteral("US_REGISTRO"), usuario_);
}

// A seller already listed returns false before the pending row is touched. Otherwise the pending
// row is discarded and a separate row is appended and posted.
bool UserScopes::addVendedor(int veRegistro, const QString& nome, const QVariant& codigo)
{
    if (hasVendedor(veRegistro))
        return false;
    dropPending(*vendedores_);
    vendedores_->append();
    vendedores_->setValue(QStringLiteral("US_REGISTRO"), usuario_);
    vendedores_->setValue(QStringLiteral("VE_REGISTRO"), veRegistro);
    // Name and code are set by hand because the join that normally supplies them is not run again
    // for a cached row.
    vendedores_->setValue(QStringLiteral("VENDEDORNOME"), nome);
    vendedores_->setValue(QStringLiteral("VENDEDORCODIGO"), codigo);
    vendedores_->post();
    return true;
}

// Duplicates are judged by nvNivel while nvRegistro is what gets stored, so a second record with
// the same level number is refused.
bool UserScopes::addNivel(int nvRegistro, const QVariant& nvNivel, const QString& descricao,
                          const QString& aprovar)
{
    if (hasNivel(nvNivel.toInt()))
        return false;
    dropPending(*niveis_);
    niveis_->append();
    niveis_->setValue(QStringLiteral("US_REGISTRO"), usuario_);
    niveis_->setValue(QStringLiteral("NV_REGISTRO"), nvRegistro);
    niveis_->setValue(QStringLiteral("NV_NIVEL"), nvNivel);
    niveis_->setValue(QStringLiteral("NV_DESCRICAO"), descricao);
    niveis_->setValue(QStringLiteral("US_APROVAR"), aprovar);
    niveis_->post();
    return true;
}

// Does nothing on a closed or empty list. Any value other than "S", an empty one included, becomes
// "S". The post only caches the change; it still needs applyUpdates() or gravarNiveis().
void UserScopes::toggleAprovar()
{
    if (!niveis_->isOpen() || niveis_->isEmpty())
        return;
    if (!niveis_->isEditing())
        niveis_->edit();
    const bool aprova = niveis_->value(QStringLiteral("US_APROVAR")).toString() == QLatin1String("S");
    niveis_->setValue(QStringLiteral("US_APROVAR"), aprova ? QStringLiteral("N") : QStringLiteral("S"));
    niveis_->post();
}

void UserScopes::applyUpdates(db::Transaction& transaction)
{
    // In each list the pending row goes first, so a half-filled row is never stored. If a list
    // throws, the cached changes stay, because clearing them is left to commitUpdates().
    for (db::DataSet* list : {vendedores_, empresas_, niveis_}) {
        dropPending(*list);
        list->checkBrowseMode();
        list->applyUpdates(transaction);
    }
}

void UserScopes::commitUpdates()
{
    for (db::DataSet* list : {vendedores_, empresas_, niveis_})
        list->commitUpdates();
}

void UserScopes::cancelUpdates()
{
    // The open row is cancelled before the cached changes, so no edit is still in progress when
    // the list is reverted.
    for (db::DataSet* list : {vendedores_, empresas_, niveis_}) {
        if (list->isEditing())
            list->cancel();
        list->cancelUpdates();
    }
}

bool UserScopes::updatesPending() const
{
    return vendedores_->updatesPending() || empresas_->updatesPending() || niveis_->updatesPending();
}

// The delete runs at once on the unit's connection instead of being cached, so cancelUpdates()
// cannot bring the rows back; only a rollback of the unit can.
void UserScopes::excluirTodosVendedores(db::UnitOfWork& work)
{
    db::DataSet statement;
    statement.sql() =
        QStringList{QStringLiteral("delete from USUARIOS_VEND where us_registro = :us_registro")};
    statement.setConnectionName(work.connectionName());
    statement.setParam(QStringLiteral("us_registro"), usuario_);
    statement.execSql();
    vendedores_->close();
    vendedores_->open();
}

void UserScopes::gravarNiveis(db::UnitOfWork& work)
{
    dropPending(*niveis_);
    niveis_->checkBrowseMode();
    niveis_->applyUpdates(work.transaction());
    // The callback holds `this`, so this object must outlive the unit's commit. Without a commit
    // the cached changes remain pending.
    work.afterCommit([this] {
        niveis_->commitUpdates();
        // Stored rows get their keys from the database; read them back so
        // that later edits find them.
        niveis_->refresh();
    });
}

}  // namespace kv::users
