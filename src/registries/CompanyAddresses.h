#pragma once

#include <QObject>
#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The company's delivery (EMP_EDENTREGA) and collection (EMP_COBRANCA)
// addresses: their queries, by company (:Data1) and code or key (:Data2),
// and the codes a new address gets.
class CompanyAddresses {
public:
    static db::DataSet* criarQuEntrega(QObject* parent);
    static db::DataSet* criarQuCobranca(QObject* parent);

    // The code after that of the most recent delivery address of the whole
    // table ("000000" for the first), six digits.
    static QString proximoCodigoEntrega();
    // The next code within the company, six digits.
    static QString proximoCodigoEntregaEmpresa(const QString& empresa);
    // The highest collection key of the whole table plus one (1 for the first).
    static int proximaChaveCobranca();
};

}  // namespace kv::registries
