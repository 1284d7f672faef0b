#include "accounting/BaixasExportadas.h"

#include "db/Connection.h"
#include "support/TestEnvironment.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

class BaixasExportadasTest : public test::DatabaseTest {
protected:
    // Settlement k: a payable when k is even, a receivable when odd, title
    // 1000 + k, settled on day 1 + k % 28 of March 2025, its own line on
    // account 1.01.k and the bank's share on 1.1.1.01, both of (k + 1) +
    // 0,25 times `vezes`; with `soPropria` its own line alone.
    static QList<LinhaExportada> baixas(int de, int ate, int vezes, bool soPropria)
    {
        QList<LinhaExportada> out;
        for (int k = de; k <= ate; ++k) {
            LinhaExportada l;
            l.tipo = k % 2 == 0 ? QStringLiteral("D") : QStringLiteral("R");
            l.titulo = 1000 + k;
            l.baixa = QDate(2025, 3, 1 + k % 28);
            l.lote = QString::number(k / 3 + 1);
            l.documento = QString::number(1000 + k);
            l.contaDebito = QStringLiteral("1.01.%1").arg(k);
            l.valor = (Decimal(k + 1) + Decimal::fromString(QStringLiteral("0.25"))) * Decimal(vezes);
            out << l;
            if (soPropria)
                continue;
            LinhaExportada b = l;
            b.contaDebito.clear();
            b.contaCredito = QStringLiteral("1.1.1.01");
            out << b;
        }
        return out;
    }

    QStringList linhasDe(int k)
    {
        QSqlQuery q(db::connection());
        q.prepare(
            "select BE_LINHA, BE_DEBITO, BE_CREDITO, BE_VALOR from BAIXAS_EXPORTADAS where TI_REGISTRO = ? "
            "order by BE_LINHA");
        q.addBindValue(1000 + k);
        EXPECT_TRUE(q.exec());
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(q.value(0).toInt())
                       .arg(q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
        return out;
    }
};

// Seventy settlements of two lines each, more than one statement's worth of
// settlements and of lines: every line is kept once, numbered within its
// settlement; giving sixty of them out again replaces their lines and
// leaves the other ten as they were.
TEST_F(BaixasExportadasTest, EveryLineIsKeptOnceAndASettlementGivenOutAgainReplacesItsOwn)
{
    GuardarBaixasExportadas(baixas(0, 69, 1, false));
    EXPECT_EQ(scalar("select count(*) from BAIXAS_EXPORTADAS").toInt(), 140);
    // 2 x the sum of (k + 1) + 0,25 over k = 0..69: 2 x (2.485 + 17,50).
    EXPECT_DOUBLE_EQ(scalar("select sum(BE_VALOR) from BAIXAS_EXPORTADAS").toDouble(), 5005.00);
    EXPECT_EQ(linhasDe(45), (QStringList{"1 1.01.45  46.25", "2  1.1.1.01 46.25"}));
    EXPECT_EQ(scalar("select count(distinct BE_REGISTRO) from BAIXAS_EXPORTADAS").toInt(), 140);

    GuardarBaixasExportadas(baixas(0, 59, 3, true));
    // 60 single lines and 10 settlements of two.
    EXPECT_EQ(scalar("select count(*) from BAIXAS_EXPORTADAS").toInt(), 80);
    // 3 x (1.830 + 15,00) for k = 0..59, and 2 x (655 + 2,50) for k = 60..69.
    EXPECT_DOUBLE_EQ(scalar("select sum(BE_VALOR) from BAIXAS_EXPORTADAS").toDouble(), 6850.00);
    EXPECT_EQ(linhasDe(3), QStringList{"1 1.01.3  12.75"});
    EXPECT_EQ(linhasDe(55), QStringList{"1 1.01.55  168.75"});
    EXPECT_EQ(linhasDe(60), (QStringList{"1 1.01.60  61.25", "2  1.1.1.01 61.25"}));
    EXPECT_EQ(scalar("select count(*) from BAIXAS_EXPORTADAS where BE_TIPO = 'R' and TI_REGISTRO = 1065 and "
                     "BE_DTABAIXA = '2025-03-10'")
                  .toInt(),
              2);
}

// Eleven settlements of three lines each: the eleventh's lines are the 31st
// to the 33rd, so they go in two statements. Given out twice, each keeps its
// three lines numbered 1 to 3, and the second export replaces the first.
TEST_F(BaixasExportadasTest, ASettlementWhoseLinesGoInTwoStatementsKeepsThemOnceNumbered)
{
    QList<LinhaExportada> tres;
    for (const LinhaExportada& l : baixas(0, 10, 1, true)) {
        for (int parte = 1; parte <= 3; ++parte) {
            LinhaExportada p = l;
            p.contaDebito = QStringLiteral("1.01.%1.%2").arg(l.titulo).arg(parte);
            p.valor = Decimal(parte);
            tres << p;
        }
    }
    GuardarBaixasExportadas(tres);
    GuardarBaixasExportadas(tres);
    EXPECT_EQ(scalar("select count(*) from BAIXAS_EXPORTADAS").toInt(), 33);
    // Each settlement 1 + 2 + 3.
    EXPECT_DOUBLE_EQ(scalar("select sum(BE_VALOR) from BAIXAS_EXPORTADAS").toDouble(), 66.00);
    EXPECT_EQ(linhasDe(10),
              (QStringList{"1 1.01.1010.1  1", "2 1.01.1010.2  2", "3 1.01.1010.3  3"}));
}

}  // namespace
}  // namespace kv::accounting
