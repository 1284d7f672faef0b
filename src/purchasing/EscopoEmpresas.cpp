/*
 * Builds the SQL condition that limits a query to the user's companies, crossing the codes typed
 * in a filter with those the user may use.
 */
#include "purchasing/EscopoEmpresas.h"

#include "db/ListaChaves.h"
#include "purchasing/LeituraCompras.h"
#include "users/LoggedUser.h"

namespace kv::purchasing {

QString condicaoEmpresasPermitidas(const QString& coluna, const QStringList& escolhidas, QVariantMap& params,
                                   const QString& prefixo)
{
    const users::LoggedUser::Empresas e = users::loggedUser().empresas();
    QStringList nomeadas;
    for (const QString& c : escolhidas)
        if (!c.trimmed().isEmpty())
            nomeadas << codigoQuatroDigitos(c.trimmed());
    if (nomeadas.isEmpty() && e.todas)
        return QStringLiteral("1 = 1");
    QVariantList codigos;
    // A user of 0001 and 0002 who names 2, 2 and 3 gets 0002 alone: 0003 is outside his list and
    // the repeat is dropped.
    for (const QString& c : nomeadas.isEmpty() ? e.codigos : nomeadas)
        if ((e.todas || e.codigos.contains(c)) && !codigos.contains(c))
            codigos << c;
    return db::CondicaoEmLista(coluna, codigos, prefixo, params);
}

}  // namespace kv::purchasing
