/*
 * Answers the address edits from CODMUN and TABELA_PAISES, binding the typed values as parameters.
 * Both municipality look-ups take the state from the code through users::estadoDoMunicipio, not
 * from a column.
 */
#include "registries/PartyAddressLookups.h"

#include "registries/BoundStatement.h"
#include "db/Statement.h"
#include "users/MunicipioEstado.h"

#include <QSqlQuery>

namespace kv::registries {

std::optional<PartyAddressLookups::Municipio> PartyAddressLookups::daCidade(const QString& cidade)
{
    const QString nome = cidade.trimmed().toUpper();
    if (nome.isEmpty())
        return std::nullopt;
    // Codes up to 100 are left out of the search by name, though doCodigo still finds them.
    QSqlQuery q =
        executarComValores(QStringLiteral("select MU_CODIGOMUNICIPIO, MU_DESCRICAO from CODMUN "
                                          "where MU_CODIGOMUNICIPIO > 100 and upper(MU_DESCRICAO) = :D"),
                           {{QStringLiteral("D"), nome}});
    if (!db::nextRow(q))
        return std::nullopt;
    // Built before the next fetch, which moves the query off this row. With two rows named BOM
    // JESUS, the second fetch succeeds and the answer is nullopt.
    Municipio m{q.value(0).toInt(), q.value(1).toString(), users::estadoDoMunicipio(q.value(0).toLongLong())};
    if (db::nextRow(q))
        return std::nullopt;  // the name alone does not tell which
    return m;
}

std::optional<PartyAddressLookups::Municipio> PartyAddressLookups::doCodigo(int codigo)
{
    QSqlQuery q = executarComValores(
        QStringLiteral("select MU_CODIGOMUNICIPIO, MU_DESCRICAO from CODMUN where MU_CODIGOMUNICIPIO = :C"),
        {{QStringLiteral("C"), codigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Municipio{q.value(0).toInt(), q.value(1).toString(), users::estadoDoMunicipio(codigo)};
}

bool PartyAddressLookups::paisExiste(const QString& sigla)
{
    QSqlQuery q =
        executarComValores(QStringLiteral("select count(*) from TABELA_PAISES where upper(SIGLA) = :S"),
                           {{QStringLiteral("S"), sigla.trimmed().toUpper()}});
    // A count returns a row even when nothing matches, so its value decides, not the row's
    // presence.
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

QString PartyAddressLookups::pesquisaPaisesSql()
{
    return QStringLiteral("Select * from TABELA_PAISES");
}

}  // namespace kv::registries
