#pragma once

#include <QObject>
#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The list of a company's state registrations (EMPRESA_INSCRICAO_ESTADUAL),
// one row per state, prepared by the database: only the registration of an
// existing row is changed here.
class CompanyStateRegistrations {
public:
    // The company's rows in state order, open, with cached updates; starting
    // a new row is refused silently.
    static db::DataSet* criarLista(QObject* parent, const QString& empresa);
    // Writes the list's changes in one transaction. On a failure nothing is
    // written, the changes stay pending and db::DatabaseError is thrown.
    static void gravar(db::DataSet& lista);
};

}  // namespace kv::registries
