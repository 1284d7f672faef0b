/*
 * Recomputes stock and invoice figures from their detail rows and compares them with the totals
 * stored beside them. The stock check is a single ordered pass that carries a running balance and
 * average cost from row to row, so its result depends on the query's sort order. The invoice check
 * compares amounts as text, outgoing invoices first and incoming ones after. Both only read the
 * database, and mismatches are non-fatal expectations, so one run can report several broken rows.
 */
#include "MonthInvariants.h"

#include "ScenarioCompany.h"

#include "db/Connection.h"
#include "platform/Decimal.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv::scenario {

namespace {

// Amounts arrive as text because the query casts them to varchar, so they reach Decimal without
// passing through a floating-point value. A null column gives a default Decimal, which the walk
// uses as zero.
Decimal numero(const QVariant& v)
{
    return v.isNull() ? Decimal() : Decimal::fromString(v.toString());
}

}  // namespace

void stockEqualsItsMovements()
{
    QSqlQuery q(db::connection(db::kMainConnection));
    // Company, DV_REGISTRO and product lead the sort so that each key's rows are contiguous; EM_ID
    // settles the order of movements with the same date. The left join keeps movements that have
    // no origin. The last column is the origin's total less quantity times unit price, its
    // additional cost: a total of 105 for 10 units at 10 leaves 5.
    ASSERT_TRUE(q.exec(QStringLiteral(
        "select M.CECODEMP, M.DV_REGISTRO, M.PR_REGISTRO, T.EMT_TIPO, coalesce(T.EMT_MOVIMENTA_ESTOQUE, "
        "'S'), "
        "coalesce(M.EM_ALTERA_CUSTO, 'N'), cast(M.EM_QTDE as varchar(24)), cast(M.EM_CUSTO as varchar(24)), "
        "cast(M.EM_CUSTO_TOTAL as varchar(24)), cast(M.EM_SALDO as varchar(24)), "
        "cast(M.EM_CUSTO_MEDIO as varchar(24)), M.EM_ID, cast(O.EM_CUSTO_MEDIO as varchar(24)), "
        "cast(O.EM_CUSTO_TOTAL - cast(O.EM_QTDE * coalesce(O.EM_UNITARIO, 0) as numeric(18,4)) as "
        "varchar(24)) "
        "from ESTOQUE_MOVIMENTO_DETALHE M "
        "join ESTOQUE_MOVIMENTO_TIPO T on T.EMT_REGISTRO = M.EMT_REGISTRO "
        "left join ESTOQUE_MOVIMENTO_DETALHE O on O.EM_ID = M.EM_ID_ORIGEM "
        "order by M.CECODEMP, M.DV_REGISTRO, M.PR_REGISTRO, M.EM_DATA, M.EM_ID")));
    QString chave;
    Decimal saldo, medio;
    int movimentos = 0;
    while (q.next()) {
        const QString desta = QStringLiteral("%1/%2/%3")
                                  .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        // A new key starts again from zero; without the reset, one product's balance would run
        // into the next.
        if (desta != chave) {
            chave = desta;
            saldo = medio = Decimal();
        }
        const QString tipo = q.value(3).toString().trimmed();
        // A type that does not move stock skips the arithmetic, yet its row must still store the
        // unchanged balance and average.
        const bool movimenta = q.value(4).toString().trimmed() == QLatin1String("S");
        bool alteraCusto = q.value(5).toString().trimmed() == QLatin1String("S");
        const Decimal qtde = numero(q.value(6));
        const Decimal custo = numero(q.value(7));
        const Decimal total = numero(q.value(8));
        if (movimenta) {
            if (tipo == QLatin1String("I")) {
                saldo = qtde;
                medio = custo;
            } else if (tipo == QLatin1String("E") || tipo == QLatin1String("D")) {
                // A transfer's destination leg enters at the origin's
                // average at the transfer plus the line's additional cost.
                if (!q.value(12).isNull() && numero(q.value(12)) > Decimal()) {
                    // A negative difference counts as no additional cost. With 10 units, an origin
                    // average of 8 and 5 additional, the entry must total 85.
                    Decimal adicional = numero(q.value(13));
                    if (adicional < Decimal())
                        adicional = Decimal();
                    EXPECT_EQ(total, (qtde * numero(q.value(12))).rounded(4) + adicional)
                        << "cost of transfer entry " << q.value(11).toInt() << " of " << desta.toStdString();
                    // The entry total now carries the origin's cost, so it goes into the average
                    // even when EM_ALTERA_CUSTO is 'N'.
                    alteraCusto = true;
                }
                const Decimal novo = saldo + qtde;
                if (alteraCusto) {
                    // With 10 units at 4 in stock, an entry of 5 totalling 35 gives (40 + 35) / 15
                    // = 5. A negative balance has no usable cost to blend: from -4, an entry of 10
                    // totalling 50 takes its own 50 / 10 = 5. If the new balance is not positive,
                    // the previous average stays.
                    if (novo > Decimal() && saldo >= Decimal())
                        medio = ((saldo * medio).rounded(4) + total).divided(novo, 4);
                    else if (novo > Decimal() && qtde > Decimal())
                        medio = total.divided(qtde, 4);
                }
                saldo = novo;
            } else if (tipo == QLatin1String("S") || tipo == QLatin1String("R") ||
                       tipo == QLatin1String("T")) {
                // Exits leave the average alone; only type S also has its costs checked.
                saldo = saldo - qtde;
                // What the goods sold cost: the average in force when they left.
                if (tipo == QLatin1String("S")) {
                    EXPECT_EQ(custo, medio)
                        << "unit cost of exit " << q.value(11).toInt() << " of " << desta.toStdString();
                    EXPECT_EQ(total, (qtde * medio).rounded(4))
                        << "total cost of exit " << q.value(11).toInt() << " of " << desta.toStdString();
                }
            } else if (tipo == QLatin1String("A")) {
                // The quantity is added with its own sign, and the average does not change.
                saldo = saldo + qtde;
            }
        }
        // The walk continues from its own figures, never from the stored ones, so one wrong row
        // can make later rows of the same key fail too. Start from the first failure reported.
        EXPECT_EQ(numero(q.value(9)), saldo)
            << "balance of " << desta.toStdString() << " at movement " << q.value(11).toInt();
        EXPECT_EQ(numero(q.value(10)), medio)
            << "average cost of " << desta.toStdString() << " at movement " << q.value(11).toInt();
        ++movimentos;
    }
    // An empty table would otherwise pass without comparing anything.
    EXPECT_GT(movimentos, 0) << "no stock movement at all";
}

void invoicesEqualTheirPartsTitlesAndNfe()
{
    // A null status is read as '1'; a bare comparison with null would drop the invoice from the
    // check. Status '2' is left out.
    for (const QString& l :
         linhas(QStringLiteral(
                    "select N.NF_REGISTRO, %1, (select %2 from NOTASAIDAITENS I where I.NF_REGISTRO = "
                    "N.NF_REGISTRO), "
                    "(select %3 from CLITITULOS T where T.NF_REGISTRO = N.NF_REGISTRO) from NOTASAIDA N "
                    "where coalesce(N.NF_STATUS, '1') <> '2'")
                    .arg(dinheiro("N.NF_VLRTOTALNF"), dinheiro("sum(I.IT_VLRTOTAL)"),
                         dinheiro("sum(T.TI_VLRTITULO)")))) {
        // Fields are invoice number, invoice total, item sum and title sum. They are compared as
        // strings, so equal amounts must also be written with the same decimals.
        const QStringList c = l.split(u' ');
        EXPECT_EQ(c.value(2), c.value(1)) << "outgoing invoice " << c.value(0).toStdString() << ": items";
        EXPECT_EQ(c.value(3), c.value(1)) << "outgoing invoice " << c.value(0).toStdString() << ": titles";
        const QString xml =
            valor(QStringLiteral("select NFE_XMLASSINADO from NOTASAIDA where NF_REGISTRO = %1")
                      .arg(c.value(0)))
                .toString();
        if (!xml.isEmpty()) {
            // If the XML has no matching vNF element, the capture is empty and the comparison with
            // the total fails.
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("<vNF>([0-9.]+)</vNF>")).match(xml);
            EXPECT_EQ(m.captured(1), c.value(1))
                << "outgoing invoice " << c.value(0).toStdString() << ": vNF";
        }
    }
    // Incoming invoices are not filtered by status. Items of 100 plus 10 IPI, with freight 5 and
    // discount 3, must give 112. The item sum has no coalesce around it, so an invoice without
    // items makes the whole expression null.
    for (const QString& l :
         linhas(QStringLiteral(
                    "select N.NF_REGISTRO, %1, %2, (select count(*) from FORTITULOS T where T.NF_REGISTRO = "
                    "N.NF_REGISTRO), "
                    "(select %3 from FORTITULOS T where T.NF_REGISTRO = N.NF_REGISTRO) from NOTAENTRADA N")
                    .arg(dinheiro("N.NF_VLRTOTALNF"),
                         dinheiro("(select sum(coalesce(I.IT_VLRTOTAL, I.IT_VLRSUBTOTAL + "
                                  "coalesce(I.IT_VLRIPI, 0))) from "
                                  "NOTAENTRADAITENS I where "
                                  "I.NF_REGISTRO = N.NF_REGISTRO) + coalesce(N.NF_VLRFRETE, 0) + "
                                  "coalesce(N.NF_VLRSEGURO, 0) + coalesce(N.NF_VLROUTRASDESP, 0) - "
                                  "coalesce(N.NF_DESCONTO, 0)"),
                         dinheiro("sum(T.TI_VLRTITULO)")))) {
        const QStringList c = l.split(u' ');
        EXPECT_EQ(c.value(2), c.value(1)) << "incoming invoice " << c.value(0).toStdString() << ": items";
        // Field 3 is the title count, which tells an invoice with no payables, accepted here, from
        // one whose titles add up wrongly.
        if (c.value(3).toInt() > 0)
            EXPECT_EQ(c.value(4), c.value(1))
                << "incoming invoice " << c.value(0).toStdString() << ": titles";
    }
}

}  // namespace kv::scenario
