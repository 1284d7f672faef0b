/*
 * Answers small questions for the export window, either with one read-only query or from the
 * logged user's companies. An empty optional means that no row was found; a row whose name is null
 * gives an empty string instead.
 */
#include "dataexchange/ConsultasExportacao.h"

#include "db/ReadOnlyQuery.h"
#include "users/LoggedUser.h"

namespace kv::dataexchange {

std::optional<QString> NomeDaEmpresaExportacao(const QString& codigo)
{
    db::ReadOnlyQuery q("select EM_RAZAO from EMPRESAS where CECODEMP = :CODIGO", {{"CODIGO", codigo}});
    q.open();
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

std::optional<QString> IdentificacaoDaConta(const QString& codigo)
{
    bool numero = false;
    // The account code is bound as a number, so text that is not one, blank included, counts as
    // not found without a query.
    const int n = codigo.trimmed().toInt(&numero);
    if (!numero)
        return std::nullopt;
    db::ReadOnlyQuery q("select CT_APELIDO_AGENCIA from CONTAS where CT_CODIGO = :CODIGO", {{"CODIGO", n}});
    q.open();
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

bool EmpresaDoUsuarioExportacao(const QString& codigo)
{
    const auto e = users::loggedUser().empresas();
    return e.todas || e.codigos.contains(codigo);
}

QStringList EmpresasDoUsuarioExportacao(bool& todas)
{
    const auto e = users::loggedUser().empresas();
    todas = e.todas;
    return e.codigos;
}

}  // namespace kv::dataexchange
