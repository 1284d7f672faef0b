/*
 * Reads the carriers linked to a client within a company, finds a carrier by its typed code and
 * decides whether to offer adding or removing it. A typed code goes through porCodigo, and its
 * result goes to oferta together with the rows from carregar. Nothing here writes the links.
 */
#include "registries/ClientCarriers.h"

#include "registries/BoundStatement.h"
#include "db/Statement.h"

#include <QSqlQuery>

namespace kv::registries {

namespace {

// Reads by position: a select that feeds it must return key, code, CNPJ and name in that order.
ClientCarriers::Linha daLinha(const QSqlQuery& q)
{
    ClientCarriers::Linha l;
    l.registro = q.value(0).toInt();
    l.codigo = q.value(1).isNull() ? QString() : q.value(1).toString().trimmed();
    l.cnpj = q.value(2).toString().trimmed();
    l.nome = q.value(3).toString().trimmed();
    return l;
}

}  // namespace

QList<int> ClientCarriers::vinculadas(const QString& empresa, int cliente)
{
    QSqlQuery q = executarComValores(
        QStringLiteral("select TR_REGISTRO from CLIENTES_X_TRANSP where CECODEMP = :E and CFCODIGO = :C "
                       "order by TR_REGISTRO"),
        {{QStringLiteral("E"), empresa}, {QStringLiteral("C"), cliente}});
    QList<int> chaves;
    while (db::nextRow(q))
        chaves << q.value(0).toInt();
    return chaves;
}

QList<ClientCarriers::Linha> ClientCarriers::carregar(const QString& empresa, int cliente)
{
    // The inner join leaves out a link whose carrier row does not exist, while vinculadas still
    // returns its key.
    QSqlQuery q = executarComValores(
        QStringLiteral("select CT.TR_REGISTRO, TR.TR_CODIGO, TR.TR_CNPJ, TR.TR_NOME "
                       "from CLIENTES_X_TRANSP CT join TRANSPORTADORA TR on TR.TR_REGISTRO = CT.TR_REGISTRO "
                       "where CT.CECODEMP = :E and CT.CFCODIGO = :C order by CT.TR_REGISTRO"),
        {{QStringLiteral("E"), empresa}, {QStringLiteral("C"), cliente}});
    QList<Linha> linhas;
    while (db::nextRow(q))
        linhas << daLinha(q);
    return linhas;
}

std::optional<ClientCarriers::Linha> ClientCarriers::porCodigo(const QString& codigo)
{
    bool ok = false;
    // The code is compared as a number, so "007" finds carrier 7. Should several carriers share
    // it, the lowest key is taken.
    const int numero = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    QSqlQuery q = executarComValores(QStringLiteral("select first 1 TR_REGISTRO, TR_CODIGO, TR_CNPJ, TR_NOME "
                                                    "from TRANSPORTADORA where TR_CODIGO = :C "
                                                    "order by TR_REGISTRO"),
                                     {{QStringLiteral("C"), numero}});
    if (!db::nextRow(q))
        return std::nullopt;
    return daLinha(q);
}

ClientCarriers::Oferta ClientCarriers::oferta(const std::optional<Linha>& transportadora,
                                              const QList<Linha>& listadas)
{
    if (!transportadora)
        return Oferta::Inexistente;
    // Matches on the key, since the code is not what a link stores.
    for (const Linha& l : listadas)
        if (l.registro == transportadora->registro)
            return Oferta::Excluir;
    return Oferta::Incluir;
}

}  // namespace kv::registries
