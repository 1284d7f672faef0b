/*
 * Reduces typed or listed company text to the four-character key that both the name lookup and the
 * permission check search by, and filters the company list through that same check.
 */
#include "fiscal/EmpresasFiscais.h"

#include "common/Formatting.h"
#include "db/ReadOnlyQuery.h"
#include "users/LoggedUser.h"

namespace kv::fiscal {

QString CodigoDaEmpresa(const QString& texto)
{
    // A list item such as "0001-RAZAO" is cut to "0001"; shorter text is padded, so "7" gives
    // "0007" and the non-numeric "AB" gives "00AB".
    const QString t = texto.trimmed();
    if (t.size() >= 4)
        return t.left(4);
    bool numero = false;
    const int n = t.toInt(&numero);
    return numero ? StrZero(n, 4) : t.rightJustified(4, '0');
}

std::optional<QString> RazaoDaEmpresa(const QString& codigo)
{
    db::ReadOnlyQuery q("select CeCodEmp,Em_Razao from empresas where cecodemp = :cecodemp",
                        {{"cecodemp", CodigoDaEmpresa(codigo)}});
    q.open();
    if (!q.next())
        return std::nullopt;
    return q.value(1).toString();
}

bool UsuarioPodeUsarEmpresa(const QString& codigo)
{
    const auto empresas = users::loggedUser().empresas();
    return empresas.todas || empresas.codigos.contains(CodigoDaEmpresa(codigo));
}

QStringList EmpresasDoUsuario()
{
    db::ReadOnlyQuery q("select CECODEMP, EM_RAZAO from EMPRESAS order by CECODEMP");
    q.open();
    QStringList out;
    while (q.next())
        if (UsuarioPodeUsarEmpresa(q.value(0).toString()))
            out << q.value(0).toString() + "-" + q.value(1).toString();
    return out;
}

}  // namespace kv::fiscal
