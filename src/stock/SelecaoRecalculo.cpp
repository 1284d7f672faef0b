/*
 * Finds the products to recalculate by one code, by group or all together, and gives each as its
 * key and a display line. The public queries pass the requested column through ColunaCodigoProduto
 * before it enters the SQL text, because a column name cannot be a bound parameter; typed codes
 * are bound. linhasSelecao then reads the rows in the order the query gives them.
 */
#include "stock/SelecaoRecalculo.h"

#include "db/DataSet.h"
#include "stock/ColunasProduto.h"

namespace kv::stock {

namespace {

// q must be open and hold PR_REGISTRO, PR_DESCRICAO and coluna; without rows the list is empty.
QList<ProdutoSelecionado> linhasSelecao(db::DataSet& q, const QString& coluna, const QString& separador)
{
    QList<ProdutoSelecionado> out;
    for (q.first(); !q.eof(); q.next())
        out.append({int(q.field(QStringLiteral("PR_REGISTRO")).asInteger()),
                    q.field(coluna).asString().trimmed() + separador +
                        q.field(QStringLiteral("PR_DESCRICAO")).asString().trimmed()});
    return out;
}

}  // namespace

QString codigoParaRecalculo(const QString& coluna, const QString& codigo)
{
    const QString c = codigo.trimmed();
    // "123" becomes "000123", while a code longer than six places is kept whole, as rightJustified
    // does not cut by default.
    return ColunaCodigoProduto(coluna) == QLatin1String("PR_CODIGO") ? c.rightJustified(6, QLatin1Char('0')) : c;
}

std::optional<ProdutoSelecionado> produtoParaRecalculo(const QString& coluna, const QString& codigo)
{
    const QString c = ColunaCodigoProduto(coluna);
    db::DataSet q(QStringLiteral("select first 1 PR_REGISTRO, PR_DESCRICAO, %1 from PRODUTOS where %1 = :CODIGO "
                                 "and PR_TIPO = 'P'")
                      .arg(c));
    q.setParam(QStringLiteral("CODIGO"), codigoParaRecalculo(c, codigo));
    q.open();
    const QList<ProdutoSelecionado> rows = linhasSelecao(q, c, QStringLiteral("  "));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QList<ProdutoSelecionado> produtosDoGrupoParaRecalculo(const QString& coluna, const QString& codigo)
{
    bool numero = false;
    const qlonglong grupo = codigo.trimmed().toLongLong(&numero);
    // An empty or non-numeric code ends here without a query. "007" and "7" both ask for group 7.
    if (!numero)
        return {};
    const QString c = ColunaCodigoProduto(coluna);
    db::DataSet q(QStringLiteral("select P.PR_REGISTRO, P.PR_DESCRICAO, P.%1 from PRODUTOS P where P.PR_TIPO = "
                                 "'P' and P.GR_REGISTRO in (select G.GR_REGISTRO from GRUPOPRODUTO G where "
                                 "G.GR_CODIGO = :GRUPO) order by P.PR_REGISTRO")
                      .arg(c));
    q.setParam(QStringLiteral("GRUPO"), grupo);
    q.open();
    return linhasSelecao(q, c, QStringLiteral("  "));
}

QList<ProdutoSelecionado> todosParaRecalculo(const QString& coluna, bool todos)
{
    const QString c = ColunaCodigoProduto(coluna);
    db::DataSet q(QStringLiteral("select PR_REGISTRO, PR_DESCRICAO, %1 from PRODUTOS %2 order by PR_DESCRICAO")
                      .arg(c, todos ? QString() : QStringLiteral("where PR_TIPO = 'P'")));
    q.open();
    return linhasSelecao(q, c, QStringLiteral(" "));
}

}  // namespace kv::stock
