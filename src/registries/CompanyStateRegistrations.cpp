/*
 * Opens one company's state registrations as a cached data set and later writes the edits back.
 * Edits stay in memory between criarLista and gravar.
 */
#include "registries/CompanyStateRegistrations.h"

#include "db/Abort.h"
#include "db/DataSet.h"
#include "db/Transaction.h"

namespace kv::registries {

db::DataSet* CompanyStateRegistrations::criarLista(QObject* parent, const QString& empresa)
{
    auto* lista = new db::DataSet(parent);
    lista->setObjectName(QStringLiteral("cdsInscricoes"));
    lista->setSql(QStringLiteral("select * from EMPRESA_INSCRICAO_ESTADUAL where CECODEMP = :Empresa "
                                 "order by EM_UF"));
    lista->setCachedUpdates(true);
    // The row is located by its OLD_ key values, and the registration is the only column written.
    lista->setModifySql(QStringLiteral("update EMPRESA_INSCRICAO_ESTADUAL set EM_INSCRICAO_ESTADUAL = "
                                       ":EM_INSCRICAO_ESTADUAL where CECODEMP = :OLD_CECODEMP and "
                                       "EM_UF = :OLD_EM_UF"));
    // The list is the database's: a row is never added from here.
    lista->beforeInsert = [](db::DataSet&) { throw db::Abort(); };
    lista->setParam(QStringLiteral("Empresa"), empresa);
    lista->open();
    return lista;
}

void CompanyStateRegistrations::gravar(db::DataSet& lista)
{
    // An edit still open is settled first so that it joins the updates. The cache is cleared only
    // after the commit: an exception earlier skips commitUpdates and keeps the changes pending.
    lista.checkBrowseMode();
    db::Transaction t;
    lista.applyUpdates(t);
    t.commit();
    lista.commitUpdates();
}

}  // namespace kv::registries
