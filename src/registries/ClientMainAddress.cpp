#include "registries/ClientMainAddress.h"

#include "common/TaxArithmetic.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/SqlQuote.h"
#include "db/Statement.h"
#include "registries/RegistryQueries.h"
#include "users/MunicipioEstado.h"

#include <QSqlQuery>

namespace kv::registries {

namespace {

QSqlQuery executar(const QString& sql, const QVariant& valor)
{
    return db::executeStatement(db::connection(), sql,
                                [valor](const QString&) -> std::optional<QVariant> { return valor; });
}

ClientMainAddress::Municipio daLinha(const QSqlQuery& q)
{
    ClientMainAddress::Municipio m;
    m.codigo = q.value(0).toInt();
    m.descricao = q.value(1).toString();
    m.estado = users::estadoDoMunicipio(m.codigo);
    return m;
}

}  // namespace

std::optional<ClientMainAddress::Municipio> ClientMainAddress::municipio(int codigo)
{
    QSqlQuery q = executar(
        QStringLiteral("select MU_CODIGOMUNICIPIO, MU_DESCRICAO from CODMUN where MU_CODIGOMUNICIPIO = :C"),
        codigo);
    if (!q.next())
        return std::nullopt;
    return daLinha(q);
}

std::optional<ClientMainAddress::Municipio> ClientMainAddress::municipioDaCidade(const QString& cidade)
{
    const QString nome = cidade.trimmed().toUpper();
    if (nome.isEmpty())
        return std::nullopt;
    QSqlQuery q = executar(QStringLiteral("select first 2 MU_CODIGOMUNICIPIO, MU_DESCRICAO from CODMUN "
                                          "where MU_CODIGOMUNICIPIO > 100 and upper(MU_DESCRICAO) = :C"),
                           nome);
    if (!q.next())
        return std::nullopt;
    const Municipio m = daLinha(q);
    if (q.next())
        return std::nullopt;  // two of the same name: the user chooses
    return m;
}

QString ClientMainAddress::pesquisaMunicipioSql(const QString& cidade)
{
    return pesquisaCodMunSql() + QStringLiteral(" and mu_descricao like ") +
           db::quoteLiteral(QLatin1Char('%') + cidade.trimmed().toUpper() + QLatin1Char('%'));
}

QString ClientMainAddress::pesquisaPaisesSql()
{
    return QStringLiteral("Select * from TABELA_PAISES");
}

const QStringList& ClientMainAddress::colunasTelefone()
{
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

bool ClientMainAddress::paisExiste(const QString& sigla)
{
    QSqlQuery q = executar(QStringLiteral("select count(*) from TABELA_PAISES where upper(SIGLA) = :S"),
                           sigla.trimmed().toUpper());
    return q.next() && q.value(0).toInt() > 0;
}

}  // namespace kv::registries
