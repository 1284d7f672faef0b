/*
 * Lists the value kinds of an operation nature, reads a company's accounting flag and resolves
 * account codes against the chart. completarConta and descricaoConta both go through
 * ChartAccount::localizar with a reduced code, the first to expand what was typed and the second
 * to describe what the edit already holds.
 */
#include "registries/NatureRules.h"

#include "registries/BoundStatement.h"
#include "db/Statement.h"
#include "registries/ChartAccount.h"

#include <QSqlQuery>

namespace kv::registries {

const QList<NatureRules::Tipo>& NatureRules::tipos()
{
    // Built once, on first use; callers share the same list by reference. The caption and the
    // prefix can differ, as with "ICMS Retido" and ICMSRET.
    static const QList<Tipo> lista{
        {QString::fromUtf8("Valor da operação"), QStringLiteral("VLROPER")},
        {QStringLiteral("ICMS"), QStringLiteral("ICMS")},
        {QStringLiteral("IPI"), QStringLiteral("IPI")},
        {QStringLiteral("ICMS Retido"), QStringLiteral("ICMSRET")},
        {QStringLiteral("ISS"), QStringLiteral("ISS")},
        {QStringLiteral("PIS"), QStringLiteral("PIS")},
        {QStringLiteral("CONFINS"), QStringLiteral("COFINS")},
        {QStringLiteral("IRRF"), QStringLiteral("IRRF")},
        {QStringLiteral("Frete"), QStringLiteral("FRETE")},
        {QStringLiteral("Seguro"), QStringLiteral("SEGURO")},
        {QStringLiteral("Desconto"), QStringLiteral("DESCONTO")},
        {QStringLiteral("Outras Despesas"), QStringLiteral("OUTRASDESP")},
        {QStringLiteral("Valor S. Oper."), QStringLiteral("VALORSOPER")},
    };
    return lista;
}

bool NatureRules::integraContabilidade(const QString& empresa)
{
    QSqlQuery q =
        executarComValores(QStringLiteral("SELECT EM_CONTABIL FROM EMPRESAS WHERE CECODEMP = :CECODEMP"),
                           {{QStringLiteral("CECODEMP"), empresa}});
    return db::nextRow(q) && q.value(0).toString().trimmed() == QLatin1String("C");
}

std::optional<NatureRules::Completada> NatureRules::completarConta(const QString& digitado)
{
    const QString texto = digitado.trimmed();
    if (texto.size() != 5)
        return std::nullopt;
    Completada c;
    // With group "1", sub-group "02" and typed code "12345" the account becomes "10212345". When
    // the chart has no such account, both texts stay empty but a result is still returned.
    if (const auto conta = ChartAccount::localizar(texto)) {
        c.conta = conta->grupo + conta->subGrupo + texto;
        c.descricao = conta->descricao;
    }
    return c;
}

QString NatureRules::descricaoConta(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    // Works on a full account as well as a reduced code: "10212345" is looked up as "12345", and a
    // shorter text is used whole.
    const auto conta = ChartAccount::localizar(t.right(5));
    return conta ? conta->descricao : QString();
}

}  // namespace kv::registries
