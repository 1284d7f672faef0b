#pragma once

#include <QString>
#include <QStringList>

namespace kv {

namespace db {
class DataSet;
}

// Departments (cost centres) of a company, read through the company's
// configurator when the name says so. Values are bound; database errors
// reach the caller.

// The description of the configurator company's department with that code;
// empty when none.
QString DescricaoDepartamentoConfigurador(const QString& codigo, const QString& empresa);
// Its register; 0 when none.
int RegistroDepartamentoConfigurador(const QString& codigo, const QString& empresa);
// Whether the configurator company has a department with that code.
bool ExisteDepartamentoConfigurador(const QString& codigo, const QString& empresa);
// The description of the department of a purchase-order item, among the
// departments of company `empresa`; empty when none.
QString DescricaoDepartamentoItemPedido(int empresa, int pedido, int item);
// The registers of the departments whose cost-centre company (CECODEMP_CC) is
// one of `empresas` (quoted codes separated by commas, as ListaCodigosEmpresas
// gives them), joined by ","; "0" when none, so that an IN filter built from
// it matches no department.
QString DepartamentosDoCentroCusto(const QString& empresas);
// The company codes (the first four characters of each entry of a company
// list), each quoted, joined by ",".
QString ListaCodigosEmpresas(const QStringList& itens);
// The department (DE_REGISTRO) of the item numbered `item` (IT_NUMERO) of an
// open items data set, which is left on that item; 0 when none or closed.
int DepartamentoDoItem(db::DataSet& itens, int item);

}  // namespace kv
