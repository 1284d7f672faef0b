/*
 * Supplies the statement and parameter of the municipality search, and the names and masks of the
 * client's phone columns.
 */
#include "registries/ClientMainAddress.h"

#include "common/TelephoneMasks.h"
#include "db/DataSet.h"
#include "registries/RegistryQueries.h"

namespace kv::registries {

QString ClientMainAddress::pesquisaMunicipioSql()
{
    return pesquisaCodMunCidadeSql();
}

QVariantMap ClientMainAddress::pesquisaMunicipioParametros(const QString& cidade)
{
    return pesquisaCodMunParametros(cidade);
}

const QStringList& ClientMainAddress::colunasTelefone()
{
    // The order matters: telefonesDigitados takes the first three, CL_TEL1, CL_TEL2 and CL_FAX, so
    // a new column belongs after them.
    static const QStringList c{QStringLiteral("CL_TEL1"),    QStringLiteral("CL_TEL2"),
                               QStringLiteral("CL_FAX"),     QStringLiteral("CL_TELRES1"),
                               QStringLiteral("CL_TELRES2"), QStringLiteral("CL_TELRES3")};
    return c;
}

const QStringList& ClientMainAddress::telefonesDigitados()
{
    static const QStringList c = colunasTelefone().mid(0, 3);
    return c;
}

void ClientMainAddress::definirMascarasTelefone(db::DataSet& clientes)
{
    for (const QString& c : colunasTelefone())
        DefinirMascaraTelefone(clientes, c, false, false);
}

}  // namespace kv::registries
