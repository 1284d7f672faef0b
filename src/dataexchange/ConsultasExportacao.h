#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kv::dataexchange {

// The look-ups of the export window: a company by its code (four digits),
// a bank account by its code; none when not found.
std::optional<QString> NomeDaEmpresaExportacao(const QString& codigo);
std::optional<QString> IdentificacaoDaConta(const QString& codigo);
// Whether the logged user may use the company; the user's companies, or
// every one (todas) when he is not limited.
bool EmpresaDoUsuarioExportacao(const QString& codigo);
QStringList EmpresasDoUsuarioExportacao(bool& todas);

}  // namespace kv::dataexchange
