/*
 * Opening balances are saved through stock::gravarSaldoInicial on a test database, and the tables
 * it touches are then read back and compared as text. SetUp leaves one product, key 10, with
 * prices 1 and 2, and gravar posts balances for that product. linhas and produto turn the stored
 * rows into strings, so a test can take a picture before a call and compare it after. Each save
 * commits its own unit of work before the rows are read.
 */
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "stock/SaldoInicial.h"
#include "support/DecimalText.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

using stock::RecusaSaldoInicial;
using stock::SaldoInicial;

class OpeningBalanceTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The database brings the opening-balance operation: key 3, code 301.
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, PR_VLRCOMPRA, "
             "PR_VLRVENDA) values (10, '0001', 'P', '000042', 'PARAFUSO', 1, 2)");
    }

    // Gives back the refusal itself, which tests as false when the balance was saved; hence the
    // ASSERT_FALSE around successful saves. The dollar values default to zero, which leaves the
    // prices to the ordinary rule.
    RecusaSaldoInicial gravar(const char* empresa, const char* momento, const char* qtde, const char* valor,
                              const char* compraDolar = "0", const char* vendaDolar = "0")
    {
        SaldoInicial s;
        s.CECODEMP = QString::fromLatin1(empresa);
        s.PR_REGISTRO = 10;
        s.momento = QDateTime::fromString(QLatin1String(momento), Qt::ISODate);
        s.quantidade = dec(qtde);
        s.valor = dec(valor);
        s.compraDolar = dec(compraDolar);
        s.vendaDolar = dec(vendaDolar);
        db::UnitOfWork work;
        const RecusaSaldoInicial r = stock::gravarSaldoInicial(work, s);
        // Commits after a refusal too, so that anything a refused save had already written would
        // show in the comparison that follows.
        work.commit();
        return r;
    }

    // Fields are joined by commas and rows by line breaks, with none at the end; a query without
    // rows gives an empty string.
    QString linhas(const QString& sql)
    {
        db::DataSet q(sql);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QStringList row;
            for (int i = 0; i < q.fieldCount(); ++i)
                row << q.field(q.fieldDef(i).name).asString();
            out << row.join(',');
        }
        return out.join('\n');
    }
    QString produto() { return linhas("select PR_VLRCOMPRA, PR_VLRVENDA, PR_DTAULTIMACOMPRA from PRODUTOS"); }
};

TEST_F(OpeningBalanceTest, SameProductAndDayKeepsTheLastOfItsCompany)
{
    // The company 0002 balance is posted first and on the same day, to show that the later saves
    // of 0001 leave it alone. Of the two saves of 0001, 16:40 replaces 10:15, so two rows remain
    // out of three saves.
    ASSERT_FALSE(gravar("0002", "2026-03-01T08:00:00", "7", "3"));
    ASSERT_FALSE(gravar("0001", "2026-03-01T10:15:00", "10", "5"));
    ASSERT_FALSE(gravar("0001", "2026-03-01T16:40:00", "12", "5.5"));
    EXPECT_EQ(
        linhas("select CECODEMP, SE_QTDE, SE_VALOR, OS_REGISTRO, TM_REGISTRO, SE_DATA from SALDOESTOQUE "
               "order by SE_REGISTRO")
            .toStdString(),
        "0002,7,3,3,0,01/03/2026 08:00:00\n0001,12,5.5,3,0,01/03/2026 16:40:00");
    // The balances count it once too.
    EXPECT_EQ(scalar("select QTDE from SP_SALDO_ESTOQUE('2026-03-31') where CECODEMP = '0001'").toDouble(),
              12);
    // One first cost row for the product, at its first posting's moment:
    // the opening balances of 0001 find it there and write none.
    EXPECT_EQ(linhas("select CECODEMP, CP_DATA from CUSTO_MEDIO_PRODUTO order by CP_REGISTRO").toStdString(),
              "0002,01/03/2026 08:00:00");
}

TEST_F(OpeningBalanceTest, RefusalsChangeNothing)
{
    ASSERT_FALSE(gravar("0001", "2026-03-01T10:15:00", "10", "5"));
    const QString antes = linhas("select SE_QTDE, SE_DATA from SALDOESTOQUE") + produto();
    // Closes March for stock while finance stays open: the stock flag is enough to refuse the
    // save.
    exec("insert into FECHAMENTO_MENSAL (MES, ANO, FINANCEIRO, ESTOQUE) values (3, 2026, 'N', 'S')");
    const RecusaSaldoInicial fechado = gravar("0001", "2026-03-01T11:00:00", "99", "9");
    EXPECT_EQ(fechado.tipo, RecusaSaldoInicial::Tipo::MesFechado);
    EXPECT_EQ(fechado.texto, "Não é possível efetuar está operação, mês já está fechado.");
    EXPECT_EQ(linhas("select SE_QTDE, SE_DATA from SALDOESTOQUE") + produto(), antes);

    // No operation has code 301 after this. The save below is dated April because March is closed
    // and could be refused for that instead.
    exec("update OPESTOQUE set OS_CODIGO = 300");
    EXPECT_EQ(gravar("0001", "2026-04-01T11:00:00", "1", "1").texto,
              "Codigo 301 Operação de Estoque não Cadastrado.");
    EXPECT_EQ(linhas("select SE_QTDE, SE_DATA from SALDOESTOQUE") + produto(), antes);
}

TEST_F(OpeningBalanceTest, DollarValuesAboveZeroReplaceThePrices)
{
    struct Caso {
        const char* compra;
        const char* venda;
        const char* esperado;
    };
    // The unit value is 5.5 throughout. With a purchase dollar value of 1.2345 the purchase price
    // becomes 1.2345 and the sale price stays 2; with zero it becomes 5.5.
    const Caso casos[] = {
        {"0", "0", "5.5,2,01/03/2026"},
        {"1.2345", "0", "1.2345,2,01/03/2026"},
        {"0", "3.5", "5.5,3.5,01/03/2026"},
    };
    for (const Caso& c : casos) {
        // A sale dollar value of zero leaves the sale price as it is, so it goes back to 2 before
        // each case and no case depends on the one before.
        exec("update PRODUTOS set PR_VLRVENDA = 2");
        ASSERT_FALSE(gravar("0001", "2026-03-01T10:15:00", "10", "5.5", c.compra, c.venda));
        EXPECT_EQ(produto().toStdString(), c.esperado) << c.compra << " " << c.venda;
    }
}

}  // namespace
}  // namespace kv::test
