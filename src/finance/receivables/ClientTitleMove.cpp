/*
 * Moves a client's titles to another client of the same registry, limited to a list of companies.
 * The new client can be picked from clientesNovos and the titles previewed with titulos; mover
 * then checks the pair again through recusa before it updates. The listing and the update share
 * one company filter, so given the same list they select by the same rule. Nothing is cached, so
 * titles added between the preview and the move are moved too.
 */
#include "finance/receivables/ClientTitleMove.h"

#include "finance/receivables/TitleStatements.h"
#include "db/Statement.h"
#include "users/LoggedUser.h"

#include <QSqlQuery>

#include <stdexcept>

namespace kv::finance::receivables {

namespace {

// "CECODEMP in (:E0, :E1, ...)" with its values; no company matches nothing.
QString filtroEmpresas(const QStringList& empresas, QVariantMap& valores)
{
    // SQL does not accept an empty "in ()", and dropping the condition would select the titles of
    // every company.
    if (empresas.isEmpty())
        return QStringLiteral("1 = 0");
    QStringList marcas;
    for (int i = 0; i < empresas.size(); ++i) {
        const QString nome = QStringLiteral("E%1").arg(i);
        marcas << QLatin1Char(':') + nome;
        // The values join those the caller has already put in the map, so the caller's own
        // parameters must not be named E0, E1 and so on.
        valores.insert(nome, empresas.at(i));
    }
    return QStringLiteral("CECODEMP in (%1)").arg(marcas.join(QStringLiteral(", ")));
}

}  // namespace

QString ClientTitleMove::empresaCadastro(int cliente)
{
    // An unknown client gives an empty string.
    return primeiroValor(QStringLiteral("select CECODEMP from CLIENTES where CFCODIGO = :C"),
                         {{QStringLiteral("C"), cliente}})
        .toString()
        .trimmed();
}

QList<ClientTitleMove::Cliente> ClientTitleMove::clientesNovos(int antigo)
{
    // The old client's row supplies the company to compare. "is not distinct from" treats two
    // nulls as equal, so clients without a company are offered to one another; a plain "=" would
    // find none.
    QSqlQuery q = executarTitulos(
        QStringLiteral("select N.CFCODIGO, N.CL_REDUZIDO, N.CL_FANTASIA from CLIENTES N "
                       "join CLIENTES A on A.CECODEMP is not distinct from N.CECODEMP "
                       "where A.CFCODIGO = :Antigo and N.CFCODIGO <> A.CFCODIGO "
                       "order by N.CL_FANTASIA, N.CL_REDUZIDO"),
        {{QStringLiteral("Antigo"), antigo}});
    QList<Cliente> clientes;
    while (db::nextRow(q))
        clientes << Cliente{q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()};
    return clientes;
}

QList<QVariantMap> ClientTitleMove::titulos(int cliente, const QStringList& empresas)
{
    QVariantMap v{{QStringLiteral("C"), cliente}};
    // Has to run before the query, as it adds the company values to the map.
    const QString filtro = filtroEmpresas(empresas, v);
    QSqlQuery q = executarTitulos(QStringLiteral("select TI_REGISTRO, TI_DTAEMISSAO, TI_DUPLICATA, TI_VLRTITULO, "
                                                 "TI_DTAVENCIMENTO, TI_DTABAIXA, CECODEMP from CLITITULOS "
                                                 "where CFCODIGO = :C and %1 order by TI_DTAVENCIMENTO, TI_REGISTRO")
                                      .arg(filtro),
                                  v);
    // The names follow the order of the select list, since values are read by position; a change
    // to one needs the same change in the other and in the loop's bound of 7.
    static const char* const colunas[] = {"TI_REGISTRO",      "TI_DTAEMISSAO", "TI_DUPLICATA", "TI_VLRTITULO",
                                          "TI_DTAVENCIMENTO", "TI_DTABAIXA",   "CECODEMP"};
    QList<QVariantMap> linhas;
    while (db::nextRow(q)) {
        QVariantMap l;
        for (int i = 0; i < 7; ++i)
            l.insert(QString::fromLatin1(colunas[i]), q.value(i));
        linhas << l;
    }
    return linhas;
}

QStringList ClientTitleMove::empresasDoUsuario()
{
    const auto empresas = users::loggedUser().empresas();
    // A restricted user's list is returned as it is. If it is empty, the filter matches no title.
    if (!empresas.todas)
        return empresas.codigos;
    QStringList todas;
    QSqlQuery q = executarTitulos(QStringLiteral("select CECODEMP from EMPRESAS order by CECODEMP"));
    while (db::nextRow(q))
        todas << q.value(0).toString().trimmed();
    return todas;
}

QString ClientTitleMove::recusa(int antigo, int novo)
{
    if (novo == 0)
        return QString::fromUtf8("É necessário informar o novo cliente.");
    if (novo == antigo)
        return QString::fromUtf8("Você está tentando transferir os Títulos para o mesmo cliente");
    // The join needs both rows, so this also refuses an old or new client that does not exist,
    // besides one from another registry.
    const QVariant mesmoCadastro = primeiroValor(
        QStringLiteral("select 1 from CLIENTES N join CLIENTES A on A.CECODEMP is not distinct from N.CECODEMP "
                       "where A.CFCODIGO = :A and N.CFCODIGO = :N"),
        {{QStringLiteral("A"), antigo}, {QStringLiteral("N"), novo}});
    if (!mesmoCadastro.isValid())
        return QString::fromUtf8("O novo cliente não pertence ao cadastro de clientes do cliente antigo.");
    return {};
}

int ClientTitleMove::mover(int antigo, int novo, const QStringList& empresas)
{
    // The check is repeated here for callers that skipped it, and it throws before the transaction
    // starts, so a refused move changes nothing.
    const QString r = recusa(antigo, novo);
    if (!r.isEmpty())
        throw std::invalid_argument(r.toStdString());
    QVariantMap v{{QStringLiteral("ClienteNovo"), novo}, {QStringLiteral("ClienteAntigo"), antigo}};
    const QString filtro = filtroEmpresas(empresas, v);
    int movidos = 0;
    naTransacao([&] {
        QSqlQuery q = executarTitulos(QStringLiteral("update CLITITULOS set CFCODIGO = :ClienteNovo "
                                                     "where CFCODIGO = :ClienteAntigo and %1")
                                          .arg(filtro),
                                      v);
        // Counts the titles moved; zero is a normal result when the old client has none in these
        // companies.
        movidos = q.numRowsAffected();
    });
    return movidos;
}

}  // namespace kv::finance::receivables
