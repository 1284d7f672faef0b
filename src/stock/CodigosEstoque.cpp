/*
 * Normalises the codes typed in the stock screens and finds the names and keys behind them. The
 * company and group normalisers only work on text, while the other functions query with the code
 * they are given. A missing row is not an error: it comes back as an empty string or as 0.
 */
#include "stock/CodigosEstoque.h"

#include "common/FieldLookups.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "stock/ColunasProduto.h"

namespace kv::stock {

QString CodigoEmpresaDigitado(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    bool numero = false;
    const int n = t.toInt(&numero);
    // "12" becomes "0012"; "abc" and "-3" both become "0000". A number of more than four digits is
    // kept whole.
    return numero && n >= 0 ? QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) : QStringLiteral("0000");
}

QString NomeEmpresa(const QString& codigo)
{
    return PegarCampoPorChave(QStringLiteral("EMPRESAS"), QStringLiteral("CECODEMP"),
                              QStringLiteral("EM_RAZAO"), codigo.trimmed());
}

QString NomeDivisao(const QString& empresa, const QString& codigo)
{
    // The company goes along as an extra argument, unlike in the company and product lookups
    // around it.
    return PegarCampoPorChave(QStringLiteral("DIVISAO"), QStringLiteral("DV_REGISTRO"),
                              QStringLiteral("DV_DESCRICAO"), codigo.trimmed(), empresa);
}

QString DescricaoProduto(const QString& coluna, const QString& codigo)
{
    return PegarCampoPorChave(QStringLiteral("PRODUTOS"), ColunaCodigoProduto(coluna),
                              QStringLiteral("PR_DESCRICAO"), codigo.trimmed());
}

int RegistroProduto(const QString& empresa, const QString& coluna, const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return 0;
    db::DataSet q(QStringLiteral("select first 1 PR_REGISTRO from PRODUTOS where CECODEMP = :E and %1 = :C")
                      .arg(ColunaCodigoProduto(coluna)));
    q.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    // The search uses the company that owns the product table, which may differ from the one
    // passed in.
    q.setParam(QStringLiteral("E"), EmpresaDosProdutos(empresa));
    q.setParam(QStringLiteral("C"), codigo.trimmed());
    q.open();
    return q.isEmpty() ? 0 : q.field(0).asInteger();
}

QString CodigoGrupoDigitado(const QString& texto)
{
    QString digitos;
    // Only the part before the first "-" is scanned and everything but digits is dropped, so "1.02
    // - X" gives "102" and "-5" gives an empty string.
    for (const QChar c : texto.section(QLatin1Char('-'), 0, 0))
        if (c.isDigit())
            digitos += c;
    return digitos;
}

QString DescricaoGrupo(const QString& codigo)
{
    if (codigo.isEmpty())
        return {};
    // Several groups can share a code, so the ordering makes "first 1" settle on the lowest
    // GR_REGISTRO each time.
    db::DataSet q(QStringLiteral("select first 1 GR_DESCRICAO from GRUPOPRODUTO where GR_CODIGO = :C "
                                 "order by GR_REGISTRO"));
    q.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    // The code is bound as a number, so leading zeros do not matter: "007" finds group 7.
    q.setParam(QStringLiteral("C"), codigo.toInt());
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

}  // namespace kv::stock
