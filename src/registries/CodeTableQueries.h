#pragma once

#include <QObject>

namespace kv::db {
class DataSet;
}

// The main queries of the revenue, cost-centre, withheld-tax, ICMS and
// operation-nature registries, each owned by `parent`.
namespace kv::registries {

db::DataSet* criarQuReceitas(QObject* parent);
db::DataSet* criarQuDepartamentos(QObject* parent);
db::DataSet* criarQuImpostos(QObject* parent);
db::DataSet* criarQuFatorICMS(QObject* parent);
db::DataSet* criarQuIcmsTrib(QObject* parent);
db::DataSet* criarQuAliquotas(QObject* parent);
db::DataSet* criarQuPlanilhaSimples(QObject* parent);
db::DataSet* criarQuNatureza(QObject* parent);

}  // namespace kv::registries
