/*
 * Looks up accounts, expense codes, title types and cost centres one record at a time, from a code
 * to a key or from a key to its code. Each method supplies its SQL and values, and
 * abrirDespesaFixa binds and opens the query. The lookups by code that also return a description
 * share registroDespesaFixa. Nothing is cached or written, and a record that is not found gives 0,
 * an empty text or nullopt.
 */
#include "finance/recurring/FixedExpenseLookups.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"

#include <QVariantMap>

namespace kv::finance::recurring {

namespace {

// The bound query, opened.
void abrirDespesaFixa(db::DataSet& q, const QVariantMap& parametros)
{
    // Each map key must be the parameter's name in the SQL, without the colon.
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
}

// The key and description of the first row (columns 0 and 1).
std::optional<FixedExpenseLookups::Registro> registroDespesaFixa(const QString& sql, const QVariantMap& parametros,
                                                                 const QString& codigo)
{
    db::DataSet q(sql);
    abrirDespesaFixa(q, parametros);
    if (q.isEmpty())
        return std::nullopt;
    // The code is the caller's own text, already in the form to be shown, so the SQL has to select
    // only the key and then the description, in that order.
    return FixedExpenseLookups::Registro{int(q.field(0).asInteger()), codigo, q.field(1).asString()};
}

}  // namespace

int FixedExpenseLookups::contaPorCodigo(int codigo)
{
    db::DataSet q(QStringLiteral("select CT_REGISTRO from CONTAS where CT_CODIGO = :C"));
    abrirDespesaFixa(q, {{QStringLiteral("C"), codigo}});
    // 0 stands for no account, so a caller must test for it before using the result as a key.
    return q.isEmpty() ? 0 : int(q.field(0).asInteger());
}

QString FixedExpenseLookups::codigoDaConta(int chave)
{
    db::DataSet q(QStringLiteral("select CT_CODIGO from CONTAS where CT_REGISTRO = :R"));
    abrirDespesaFixa(q, {{QStringLiteral("R"), chave}});
    return q.isEmpty() ? QString() : q.field(0).asString();
}

std::optional<FixedExpenseLookups::Registro> FixedExpenseLookups::despesa(int cod1, int cod2)
{
    // Expense codes are filed under the company in EM_RECDESPCOD, which is a separate setting from
    // CECODEMP. Both parts are padded to three digits: 1 and 2 come back as "001.002".
    return registroDespesaFixa(QStringLiteral("select DS_REGISTRO, DS_DESC1 from DESPESAS where CECODEMP = :E and "
                                              "DS_COD1 = :C1 and DS_COD2 = :C2"),
                               {{QStringLiteral("E"), configuracaoEmpresa().EM_RECDESPCOD},
                                {QStringLiteral("C1"), cod1},
                                {QStringLiteral("C2"), cod2}},
                               StrZero(cod1, 3) + QLatin1Char('.') + StrZero(cod2, 3));
}

std::optional<FixedExpenseLookups::Registro> FixedExpenseLookups::despesaPorChave(int chave)
{
    db::DataSet q(QStringLiteral("select DS_COD1, DS_COD2, DS_DESC1 from DESPESAS where DS_REGISTRO = :R"));
    abrirDespesaFixa(q, {{QStringLiteral("R"), chave}});
    if (q.isEmpty())
        return std::nullopt;
    // Builds the code in the same form as despesa(), so a record looks the same whether it was
    // found by code or by key.
    return Registro{chave, StrZero(q.field(0).asInteger(), 3) + QLatin1Char('.') + StrZero(q.field(1).asInteger(), 3),
                    q.field(2).asString()};
}

std::optional<FixedExpenseLookups::Registro> FixedExpenseLookups::tipo(const QString& codigo)
{
    return registroDespesaFixa(
        QStringLiteral("select TP_REGISTRO, TP_DESCRICAO from TIPOS where CECODEMP = :E and TP_CODIGO = :C"),
        {{QStringLiteral("E"), configuracaoEmpresa().CECODEMP}, {QStringLiteral("C"), codigo}}, codigo);
}

std::optional<FixedExpenseLookups::Registro> FixedExpenseLookups::centroCusto(int codigo)
{
    // Cost centres have their own company setting too, EM_DEPARTAMENTOCOD; using CECODEMP here
    // would search under a different setting.
    return registroDespesaFixa(QStringLiteral("select DE_REGISTRO, DE_DESCRICAO from DEPARTAMENTOS where CECODEMP = "
                                              ":E and DE_CODIGO = :C"),
                               {{QStringLiteral("E"), configuracaoEmpresa().EM_DEPARTAMENTOCOD},
                                {QStringLiteral("C"), codigo}},
                               QString::number(codigo));
}

}  // namespace kv::finance::recurring
