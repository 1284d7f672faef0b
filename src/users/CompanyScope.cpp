/*
 * Builds an SQL condition for the user's companies and adds its bound values to the caller's map.
 */
#include "users/CompanyScope.h"

#include "users/LoggedUser.h"

#include <QStringList>

namespace kv::users {

QString companyScopeCondition(const QString& coluna, const QString& digitada, QVariantMap& valores,
                              const QString& prefixo)
{
    const LoggedUser::Empresas e = loggedUser().empresas();
    const QString empresa = digitada.trimmed();
    QStringList codigos = e.codigos;
    if (!empresa.isEmpty()) {
        if (!e.todas && !codigos.contains(empresa))
            return QStringLiteral("1 = 0");
        codigos = {empresa};
    } else if (e.todas) {
        return {};
    }
    // An empty "in ()" is not valid SQL, so no companies becomes a false condition.
    if (codigos.isEmpty())
        return QStringLiteral("1 = 0");
    QStringList marcas;
    for (const QString& codigo : codigos) {
        // Codes 0001 and 0002 give ":USEMP0, :USEMP1"; two conditions sharing one map need
        // different prefixes.
        const QString nome = prefixo + QString::number(marcas.size());
        marcas << QLatin1Char(':') + nome;
        valores.insert(nome, codigo);
    }
    return coluna + QStringLiteral(" in (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace kv::users
