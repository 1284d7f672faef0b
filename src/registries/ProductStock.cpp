/*
 * Computes the stock and cost figures of a product from stored procedures and entry invoices.
 * calcular runs the queries one after another and derives the available quantity and the total
 * value from their results. Quantities are doubles, while money is held as Decimal with four
 * places.
 */
#include "registries/ProductStock.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/Statement.h"
#include "registries/BoundStatement.h"

#include <QDateTime>
#include <QSqlQuery>

namespace kv::registries {

namespace {

double primeiro(const QString& sql, const QVariantMap& valores)
{
    // No row and a null value both count as zero.
    QSqlQuery q = executarComValores(sql, valores);
    return db::nextRow(q) ? q.value(0).toDouble() : 0.0;
}

// An amount to four places: the driver's text passed a double on its way
// (docs/database.md), and the amounts here have four places at most.
Decimal primeiroValor(const QString& sql, const QVariantMap& valores)
{
    QSqlQuery q = executarComValores(sql, valores);
    // Null and empty text are caught before the conversion, so a product without any cost gives
    // zero.
    if (!db::nextRow(q) || q.value(0).isNull() || q.value(0).toString().isEmpty())
        return Decimal::fromUnits(0, 4);
    return Decimal::fromString(q.value(0).toString()).rounded(4);
}

}  // namespace

Decimal ProductStock::ultimaCompra(int registro)
{
    // Takes the unit price from the latest entry date that has this product. If several items
    // share that date, the first row returned is used, as no order is set.
    return primeiroValor(
        QStringLiteral(
            "select b.it_vlrunitario from notaentrada a inner join notaentradaitens b on a.nf_registro = "
            "b.nf_registro where (a.nf_dtaentrada = (select max(nf_dtaentrada) from notaentrada c inner "
            "join notaentradaitens d on c.nf_registro = d.nf_registro where d.pr_registro = :R)) and "
            "(b.pr_registro = :R)"),
        {{QStringLiteral("R"), registro}});
}

ProductStock::Figuras ProductStock::calcular(const QString& empresa, int registro)
{
    Figuras f;
    // An unsaved product gets the default figures without a query.
    if (registro <= 0)
        return f;
    const QVariantMap chave{{QStringLiteral("E"), empresa}, {QStringLiteral("R"), registro}};
    f.atual = primeiro(QStringLiteral("select SALDO from ESTOQUE_OBTER_SALDO_EMPRESA(:E, :R)"), chave);
    // The reserve is asked for by product alone, while the balance is that of the company.
    f.reservado = primeiro(QStringLiteral("select QTDE from ESTOQUE_OBTER_RESERVA(:R)"),
                           {{QStringLiteral("R"), registro}});
    // A balance of 10 with 3 reserved leaves 7.
    f.disponivel = f.atual - f.reservado;
    // A blank or non-numeric division becomes 0.
    const int divisao = configuracaoGlobal().divisao.trimmed().toInt();
    f.custoMedio =
        primeiroValor(QStringLiteral("select ULTIMO_CUSTO from SP_ULTIMO_CUSTO_MEDIO(:E, :D, :R, 0, :B)"),
                 {{QStringLiteral("E"), empresa},
                  {QStringLiteral("D"), divisao},
                  {QStringLiteral("R"), registro},
                  {QStringLiteral("B"), QDateTime::currentDateTime()}});
    f.ultimaCompra = ultimaCompra(registro);
    // The quantity is made a Decimal so the product is computed in decimal: 10 units at 2.5 give
    // 25.
    f.valorTotal = (f.custoMedio * Decimal::fromDouble(f.atual)).rounded(4);
    return f;
}

}  // namespace kv::registries
