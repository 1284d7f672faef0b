#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kv::fiscal {

// The companies a tax file is written for, as its windows list them:
// "0001-RAZAO".

// The company of that code (zero-filled to four digits): its name, or none.
std::optional<QString> RazaoDaEmpresa(const QString& codigo);
// Every company the logged user may use, in code order, as list items.
QStringList EmpresasDoUsuario();
// Whether the logged user may use the company.
bool UsuarioPodeUsarEmpresa(const QString& codigo);
// The code zero-filled to four digits; a blank one is "0000".
QString CodigoDaEmpresa(const QString& texto);

}  // namespace kv::fiscal
