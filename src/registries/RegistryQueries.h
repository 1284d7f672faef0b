#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QStringList>

namespace kv::db {
class DataSet;
}

// The main queries of the registry forms: one row by key, cached updates,
// and update statements that write every column by name and modify or delete
// by the old key. Each is owned by `parent`.
namespace kv::registries {

// A cached-update query over `tabela`: `select` reads the row, the insert
// writes every column, the modify sets every column and both modify and
// delete match `chave` with its old value.
db::DataSet* criarConsultaCadastro(QObject* parent, const QString& select, const QString& tabela,
                                   const QStringList& colunas, const QString& chave);

db::DataSet* criarQuCodMun(QObject* parent);
// The statement the municipality search lists: the codes above 100 (those up
// to 100 are not municipalities).
QString pesquisaCodMunSql();
// The same, of the municipalities whose name holds the city: the statement
// with its parameter :Cidade, and the parameter's value for a typed city.
QString pesquisaCodMunCidadeSql();
QVariantMap pesquisaCodMunParametros(const QString& cidade);
db::DataSet* criarQuFoPagto(QObject* parent);
db::DataSet* criarQuTransp(QObject* parent);
db::DataSet* criarQuAtividades(QObject* parent);
db::DataSet* criarQuGrupoProduto(QObject* parent);
db::DataSet* criarQuCarimbos(QObject* parent);
db::DataSet* criarQuOBSPadrao(QObject* parent);
db::DataSet* criarQuOPestoque(QObject* parent);
db::DataSet* criarQuCompradores(QObject* parent);
db::DataSet* criarQuOpSaida(QObject* parent);
db::DataSet* criarQuOpEntrada(QObject* parent);

// The states' abbreviations (UF_UF) in order, after an empty first item;
// only the empty item when they cannot be read (the state is then typed).
QStringList siglasEstados();

// Columns of the payment-term row that its form writes (all but FP_TIPOTOTAL).
QStringList colunasFormaPagto();

}  // namespace kv::registries
