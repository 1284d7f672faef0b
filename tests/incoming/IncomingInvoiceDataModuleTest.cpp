// The incoming invoice's data module on the real engine: item numbering, the
// goods and services views, the calculated totals and the month's PIS/COFINS.

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "incoming/TDmNotaEntrada.h"
#include "support/DecimalText.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QDateTime>

namespace kv::test {
namespace {

using incoming::TDmNotaEntrada;

// Drives the invoice module through its shared instance: each test opens an invoice with `Abrir`
// (0 for a new one), adds items with `item`, saves with `gravar`, then checks either the module's
// memory or the rows read back by SQL. The module and the company setting outlive a single call,
// so whatever a helper changes in them is seen by the next one.
class IncomingInvoiceDataModuleTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0002', 'FILIAL')");
        // Product 1 is goods (`P`) and product 2 a service (`S`); `item` relies on this pairing
        // when it fills `PR_TIPO`.
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DESCRICAO, PR_TIPO) values (1, '000001', "
             "'PARAFUSO', 'P')");
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DESCRICAO, PR_TIPO) values (2, '000002', "
             "'MONTAGEM', 'S')");
    }
    void TearDown() override
    {
        // The instance is shared between tests, so it is let go here, before the base class takes
        // down the environment it was used in. Otherwise open data sets and the running item count
        // could reach the next test.
        TDmNotaEntrada::liberar();
        DatabaseTest::TearDown();
    }
    TDmNotaEntrada& dm() { return TDmNotaEntrada::instancia(); }

    // Adds and posts one item to the open invoice in memory; nothing is stored until `gravar`. The
    // item number is not set here, so it comes from the module. Subtotal and total are separate
    // arguments so that a test can tell which of them a sum uses.
    void item(int produto, const char* subtotal, const char* total)
    {
        dm().NovoItem();
        db::DataSet& it = dm().cdsItenNota;
        it.setValue(QStringLiteral("PR_REGISTRO"), produto);
        it.setValue(QStringLiteral("PR_TIPO"), produto == 2 ? QStringLiteral("S") : QStringLiteral("P"));
        it.setValue(QStringLiteral("IT_VLRSUBTOTAL"), dec(subtotal));
        it.setValue(QStringLiteral("IT_VLRTOTAL"), dec(total));
        it.post();
    }
    // Applies the open invoice in one unit of work and returns its key. The key has to be read
    // after the apply, because a new invoice starts under a placeholder and has its own key only
    // once saved.
    int gravar()
    {
        db::UnitOfWork work;
        dm().AplicarNota(work);
        work.commit();
        return dm().registroNota();
    }
    // A new invoice of one goods item, stored through the module.
    int notaGravada(const char* empresa, int fornecedor, const char* emissao, const QVariant& cancelada,
                    const char* subtotal, const char* pis, const char* cofins)
    {
        configuracaoEmpresa().CECODEMP = QLatin1String(empresa);
        dm().Abrir(0);
        db::DataSet& n = dm().cdsNotaEntrada;
        n.setValue(QStringLiteral("CFCODIGO"), fornecedor);
        n.setValue(QStringLiteral("NF_DTAEMISSAO"), QDateTime::fromString(QLatin1String(emissao), Qt::ISODate));
        n.setValue(QStringLiteral("NF_CANCELADA"), cancelada);
        n.setValue(QStringLiteral("NF_VLRSUBTOTAL"), dec(subtotal));
        n.setValue(QStringLiteral("NF_VLRPIS"), dec(pis));
        n.setValue(QStringLiteral("NF_VLRCOFINS"), dec(cofins));
        item(1, subtotal, subtotal);
        const int chave = gravar();
        // The company setting is global. Without putting 0001 back, an invoice stored for 0002
        // would leave the rest of the test working as that company.
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        return chave;
    }
    Decimal totalServicosGravado(int nota)
    {
        const QVariant v =
            scalar(QStringLiteral("select NF_VLRTOTALSERV from NOTAENTRADA where NF_REGISTRO = %1").arg(nota));
        // A null fails here, so an invoice without services must store a real zero. `EXPECT` is
        // used because the fatal `ASSERT` macros cannot be used in a function that returns a
        // value.
        EXPECT_FALSE(v.isNull());
        return Decimal::fromString(v.toString());
    }
    // Reads the stored item numbers in ascending order, so the result shows what was saved and not
    // what the module holds in memory.
    QList<int> numeros(int nota)
    {
        QList<int> n;
        db::DataSet q(QStringLiteral("select IT_NUMERO from NOTAENTRADAITENS where NF_REGISTRO = :n order by 1"));
        q.setParam(QStringLiteral("n"), nota);
        q.open();
        for (q.first(); !q.eof(); q.next())
            n << int(q.field(0).asInteger());
        return n;
    }
};

TEST_F(IncomingInvoiceDataModuleTest, ItemsAreNumberedFromTheStoredItemsThenCountedOnInMemory)
{
    dm().Abrir(0);
    EXPECT_TRUE(dm().novaNota());
    for (int i = 0; i < 7; ++i)
        item(1, "1.00", "1.00");
    const int nota = gravar();
    EXPECT_FALSE(dm().novaNota());
    EXPECT_NE(nota, 99999);
    EXPECT_EQ(numeros(nota), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(dm().ProximoItem, 0) << "a post makes the next item ask the database again";

    // Item 7 deleted in memory frees no number.
    dm().Abrir(nota);
    dm().cdsItenNota.last();
    dm().cdsItenNota.deleteRecord();
    // The deletion is not saved yet, so the highest stored number is still 7 and this item gets 8.
    // The next one gets 9 although 8 is not stored either, which is the count going on in memory.
    item(1, "1.00", "1.00");
    EXPECT_EQ(dm().cdsItenNota.field(QStringLiteral("IT_NUMERO")).asInteger(), 8);
    item(1, "1.00", "1.00");
    EXPECT_EQ(dm().cdsItenNota.field(QStringLiteral("IT_NUMERO")).asInteger(), 9);
    gravar();
    EXPECT_EQ(numeros(nota), (QList<int>{1, 2, 3, 4, 5, 6, 8, 9}));
    item(1, "1.00", "1.00");
    EXPECT_EQ(dm().cdsItenNota.field(QStringLiteral("IT_NUMERO")).asInteger(), 10);

    // An edit left without a post carries no count into the next invoice.
    dm().Abrir(nota);
    item(1, "1.00", "1.00");
    dm().Abrir(0);
    item(1, "1.00", "1.00");
    EXPECT_EQ(dm().cdsItenNota.field(QStringLiteral("IT_NUMERO")).asInteger(), 1);
}

TEST_F(IncomingInvoiceDataModuleTest, ANewInvoiceUnderThePlaceholderKeyStillNumbersFromOne)
{
    exec("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP) values (99999, '0001')");
    // Plants a stored item 4 under the placeholder key. If a new invoice looked up its numbers by
    // that key, its first item would get 5 and not 1.
    exec("insert into NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO) values (99999, 4, 1)");
    dm().Abrir(0);
    item(1, "1.00", "1.00");
    EXPECT_EQ(dm().cdsItenNota.field(QStringLiteral("IT_NUMERO")).asInteger(), 1);
    const int nota = gravar();
    EXPECT_NE(nota, 99999);
    EXPECT_EQ(numeros(99999), QList<int>{4});
    EXPECT_EQ(numeros(nota), QList<int>{1});
}

TEST_F(IncomingInvoiceDataModuleTest, ServicesTotalIsStoredAndTheViewsSplitTheItems)
{
    dm().Abrir(0);
    item(1, "10.00", "10.00");
    int nota = gravar();
    EXPECT_EQ(totalServicosGravado(nota), dec("0"));

    dm().Abrir(0);
    // The totals add up to 100.0100, stored as 100.01. Rounding each item first would give 100.00
    // (ties to even) or 100.02 (ties up), and summing the subtotals would give 100.00.
    item(2, "40.00", "40.0050");
    item(1, "10.00", "10.00");
    item(2, "60.00", "60.0050");
    dm().InsereProduto();
    dm().InsereServico();
    EXPECT_EQ(dm().cdsItensProduto, (std::vector<int>{2}));
    EXPECT_EQ(dm().cdsItensServico, (std::vector<int>{1, 3}));
    nota = gravar();
    EXPECT_EQ(totalServicosGravado(nota), dec("100.01"));
    // The product's own columns are shown, never written into the items.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from NOTAENTRADAITENS where NF_REGISTRO = %1").arg(nota)).toInt(),
              3);
}

TEST_F(IncomingInvoiceDataModuleTest, TotalsAreSummedAtFourPlacesAndRoundedToTheEvenCent)
{
    dm().Abrir(0);
    db::DataSet& n = dm().cdsNotaEntrada;
    n.setValue(QStringLiteral("NF_VLRBASEIPI"), dec("100.00"));
    n.setValue(QStringLiteral("NF_VLRIPI"), dec("10.05"));
    n.setValue(QStringLiteral("NF_PERCDESCONTO"), dec("10"));
    EXPECT_FALSE(dm().TotalDesc().has_value()) << "no discount is worked out without items";

    item(1, "0.0025", "0.0025");
    item(1, "10.0000", "10.0000");
    // Clears the 10.05 set above so that it cannot enter the totals below. The base of 100.00 and
    // the 10 percent stay on the invoice, and the expected values show that `Total` uses neither.
    n.setValue(QStringLiteral("NF_VLRIPI"), dec("0"));
    n.setValue(QStringLiteral("NF_VLRFRETE"), dec("0.0100"));
    // 10.0025 + 0.01 = 10.0125 → 10.01 (tie to the even cent); with 0.0050 more, 10.02.
    EXPECT_EQ(dm().Total(), dec("10.01"));
    n.setValue(QStringLiteral("NF_VLRSEGURO"), dec("0.0050"));
    // The exact sum is 10.0175. Rounding each amount to the cent before adding would turn 0.0025
    // and 0.0050 into 0.00 and give 10.01.
    EXPECT_EQ(dm().Total(), dec("10.02"));
    n.setValue(QStringLiteral("NF_DESCONTO"), dec("5.00"));
    EXPECT_EQ(dm().Total(), dec("5.02"));

    // (100.00 + 0.25) × 10 % = 10.025 → 10.02.
    n.setValue(QStringLiteral("NF_VLRIPI"), dec("0.25"));
    // Fatal on purpose: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(dm().TotalDesc().has_value());
    EXPECT_EQ(*dm().TotalDesc(), dec("10.02"));
}

TEST_F(IncomingInvoiceDataModuleTest, MonthlyAccumulationCountsOnlyTheSupplierMonthAndCompany)
{
    const QVariant nao(QStringLiteral("N"));
    notaGravada("0001", 5, "2024-03-05T10:00:00", nao, "100.00", "1.00", "3.00");     // in
    // In SQL a comparison with null is neither true nor false, so a plain test on the cancelled
    // flag would drop this invoice and leave the base at 100.00.
    notaGravada("0001", 5, "2024-03-28T10:00:00", QVariant(), "50.00", "0.50", "1.50");  // null: in
    struct Fora {
        const char* porque;
        const char* empresa;
        int fornecedor;
        const char* emissao;
        QVariant cancelada;
    };
    // Each row misses exactly one condition, so a lost filter shows up as 1000.00 too much in the
    // base. The April row is the first instant after March, which checks that the end of the month
    // is exclusive; the 2023 row checks that the month number alone is not enough.
    const Fora fora[] = {
        {"cancelled", "0001", 5, "2024-03-10T10:00:00", QStringLiteral("S")},
        {"other supplier", "0001", 6, "2024-03-10T10:00:00", nao},
        {"other month", "0001", 5, "2024-04-01T00:00:00", nao},
        {"other year", "0001", 5, "2023-03-10T10:00:00", nao},
        {"other company", "0002", 5, "2024-03-10T10:00:00", nao},
    };
    for (const Fora& f : fora) {
        SCOPED_TRACE(f.porque);
        notaGravada(f.empresa, f.fornecedor, f.emissao, f.cancelada, "1000.00", "10.00", "30.00");
    }
    // The invoice being edited leaves itself out.
    const int propria = notaGravada("0001", 5, "2024-03-15T10:00:00", nao, "7.00", "0.07", "0.21");
    dm().Abrir(propria);
    const incoming::AcumuladoPisCofins a = dm().AcumuladoPisCofinsMes();
    EXPECT_EQ(a.base, dec("150.00"));
    EXPECT_EQ(a.pis, dec("1.50"));
    EXPECT_EQ(a.cofins, dec("4.50"));

    // A new invoice counts every stored one of its month; without an issue date, zeros.
    dm().Abrir(0);
    dm().cdsNotaEntrada.setValue(QStringLiteral("CFCODIGO"), 5);
    EXPECT_EQ(dm().AcumuladoPisCofinsMes().base, dec("0"));
    dm().cdsNotaEntrada.setValue(QStringLiteral("NF_DTAEMISSAO"),
                                 QDateTime::fromString(QStringLiteral("2024-03-20T00:00:00"), Qt::ISODate));
    // 100.00 + 50.00 + 7.00: the invoice left out above while it was open is now counted like the
    // others.
    EXPECT_EQ(dm().AcumuladoPisCofinsMes().base, dec("157.00"));
}

TEST_F(IncomingInvoiceDataModuleTest, ItemsFollowTheInvoicesNatureAndDivision)
{
    dm().Abrir(0);
    db::DataSet& n = dm().cdsNotaEntrada;
    n.setValue(QStringLiteral("NO_REGISTRO"), 11);
    n.setValue(QStringLiteral("DV_REGISTRO"), 1);
    item(1, "1.00", "1.00");
    item(2, "1.00", "1.00");
    n.setValue(QStringLiteral("NO_REGISTRO"), 12);
    n.setValue(QStringLiteral("DV_REGISTRO"), 3);
    // Both items were added under nature 11 and division 1. This call comes after the new values
    // are on the invoice and before the save, and the count of 2 shows that the goods and the
    // service item both follow.
    dm().NaturezaAlterada();
    const int nota = gravar();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from NOTAENTRADAITENS where NF_REGISTRO = %1 and "
                                    "NO_REGISTRO = 12 and DV_REGISTRO = 3")
                         .arg(nota))
                  .toInt(),
              2);
}

// Six digits is a minimum width: a longer number is kept whole, and a null number gives an empty
// text and not a row of zeros.
TEST_F(IncomingInvoiceDataModuleTest, InvoiceNumberIsShownZeroPadded)
{
    EXPECT_EQ(TDmNotaEntrada::numeroMostrado(123), QStringLiteral("000123"));
    EXPECT_EQ(TDmNotaEntrada::numeroMostrado(1234567), QStringLiteral("1234567"));
    EXPECT_EQ(TDmNotaEntrada::numeroMostrado(QVariant()), QString());
}

}  // namespace
}  // namespace kv::test
