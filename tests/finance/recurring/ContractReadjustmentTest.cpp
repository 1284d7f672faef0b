/*
 * Runs the readjustment of recurring contract items against the test database and checks both what
 * it reports and what it leaves in the tables. Fixture helpers create the clients, indices and
 * entries; a request then goes to calcular, which computes without writing, or to processar, which
 * also stores the new item value and a row in FIXOS_REAJUSTES. A percentage in the request applies
 * to the items taken; without one, an item follows its own index. The company comes from the
 * shared configuracaoEmpresa(), so a test that switches it must put it back before the run.
 */
#include "finance/recurring/ContractReadjustment.h"
#include "RecurringFixture.h"

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

// Starting data for the tests: a client, a product and one index of either kind, with values
// picked so that March 2024 gives round results. The expected amounts in several tests follow from
// these values, so changing one here means recalculating them.
class ContractReadjustmentTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        cliente(1, "00010", "PADARIA");
        produto(7, "000012", "MANUTENCAO");
        fator_ = indice(1, "IGPM", EconomicIndices::kFator);
        moeda_ = indice(2, "DOLAR", EconomicIndices::kMoeda);
        // A factor is a percentage kept on the first day of its month: 5.0 on 01/03/2024 turns
        // 1000.00 into 1050.00. The item's start date plays no part, so one value is enough.
        EconomicIndices::gravarValor(fator_, 2, std::nullopt, QDate(2024, 3, 1), dec("5.0"), false);
        // A currency needs two values, one on the item's start day and one on the first day of the
        // readjusted month. The new amount is the old one times their ratio: 1000.00 * 2.5 / 2.0 =
        // 1250.00.
        EconomicIndices::gravarValor(moeda_, 1, std::nullopt, QDate(2023, 3, 10), dec("2.0"), false);
        EconomicIndices::gravarValor(moeda_, 1, std::nullopt, QDate(2024, 3, 1), dec("2.5"), false);
    }
    // With percentual unset and the client range blank, this request readjusts by index and takes
    // every client of the company. Each call returns a fresh copy, so a test can change its own
    // freely.
    ContractReadjustment::Pedido marco2024() const
    {
        ContractReadjustment::Pedido p;
        p.mes = 3;
        p.ano = 2024;
        return p;
    }
    int fator_ = 0;
    int moeda_ = 0;
};

TEST_F(ContractReadjustmentTest, NewValuesByIndexAndByFixedPercentage)
{
    struct Caso {
        const char* nome;
        const char* valor;
        int indice;  // 0: the fixed percentage
        const char* percentual;
        bool arredondar;
        const char* esperado;
    };
    // The flag arredondar rounds the new value to one decimal place, to the nearest: 103.33
    // becomes 103.30 and 103.37 becomes 103.40. Without it the value still has to fit the four
    // places of the column, so 103.33333 is stored as 103.3333.
    const Caso casos[] = {{"factor", "1000.00", 1, nullptr, false, "1050.0000"},
                          {"currency", "1000.00", 2, nullptr, false, "1250.0000"},
                          {"percent", "100.00", 0, "3.33", false, "103.3300"},
                          {"percent rounded", "100.00", 0, "3.33", true, "103.3000"},
                          {"percent rounded up", "100.00", 0, "3.37", true, "103.4000"},
                          {"to the column's places", "100.00", 0, "3.33333", false, "103.3333"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case must start without the items of the one before. They are all March items, so
        // leftovers would be readjusted again and the list would hold more than one.
        exec(QStringLiteral("delete from FIXOS_REAJUSTES"));
        exec(QStringLiteral("delete from FIXOS_RECEITAS_ITENS"));
        exec(QStringLiteral("delete from FIXOS_RECEITAS"));
        // The 1 and 2 of the table only choose between the fixture's indices; the keys themselves
        // are known once SetUp has run. The percentage cases give the item no index at all.
        const int ie = c.indice == 1 ? fator_ : (c.indice == 2 ? moeda_ : 0);
        const int fr = lancamento(1, {item(c.valor, 3, ie, QDate(2023, 3, 10), true, 7)});
        ContractReadjustment::Pedido p = marco2024();
        // Leaving percentual unset is what selects the readjustment by index, so a null must not
        // become a percentage of zero.
        if (c.percentual)
            p.percentual = dec(c.percentual);
        p.arredondar = c.arredondar;
        const auto itens = ContractReadjustment::processar(p, 5);
        ASSERT_EQ(itens.size(), 1);
        EXPECT_EQ(itens[0].status, QStringLiteral("Reajuste OK."));
        EXPECT_EQ(itens[0].razao, QStringLiteral("PADARIA"));
        EXPECT_EQ(itens[0].produto, QStringLiteral("MANUTENCAO"));
        EXPECT_EQ(valorDoItem(fr, 1), QString::fromLatin1(c.esperado));
        // The history row keeps month, year, old value, new value and the user passed to
        // processar. For the factor case the text is "3/2024 1000.0000 1050.0000 5"; section()
        // cuts "1000.00" at the point so that the four places of the column can be added.
        EXPECT_EQ(scalar(QStringLiteral(
                             "select RJ_MES || '/' || RJ_ANO || ' ' || cast(RJ_VALOR_ANTERIOR as "
                             "varchar(30)) || ' ' || cast(RJ_VALOR_NOVO as varchar(30)) || ' ' || "
                             "US_REGISTRO from FIXOS_REAJUSTES where FR_REGISTRO = %1 and IT_REGISTRO = 1")
                             .arg(fr))
                      .toString(),
                  QStringLiteral("3/2024 %1.0000 %2 5")
                      .arg(QString::fromLatin1(c.valor).section('.', 0, 0), QString::fromLatin1(c.esperado)));
    }
}

TEST_F(ContractReadjustmentTest, MissingIndexValuesKeepTheValueAndSayWhy)
{
    const int vazio = indice(3, "SEM VALORES", EconomicIndices::kMoeda);
    const int zero = indice(4, "ZERADA", EconomicIndices::kMoeda);
    // A zero on the start day would be the divisor of the currency ratio, so it has its own
    // message. The valid value in March 2024 makes sure that the zero is the sole reason for
    // refusal.
    EconomicIndices::gravarValor(zero, 1, std::nullopt, QDate(2023, 3, 10), dec("0"), false);
    EconomicIndices::gravarValor(zero, 1, std::nullopt, QDate(2024, 3, 1), dec("3"), false);
    const int semMes = indice(5, "FATOR SEM MARCO", EconomicIndices::kFator);
    // One item per reason, in the order of the statuses below: a currency without values, no index
    // at all, a currency at zero, a factor without its March value, and a start day one day after
    // the stored value. The last shows that the start day must match exactly; the value of
    // 10/03/2023 is not carried to 11/03/2023.
    const int fr = lancamento(1, {item("100.00", 3, vazio), item("200.00", 3, 0), item("300.00", 3, zero),
                                  item("400.00", 3, semMes), item("500.00", 3, moeda_, QDate(2023, 3, 11))});
    const auto itens = ContractReadjustment::processar(marco2024(), 1);
    ASSERT_EQ(itens.size(), 5);
    EXPECT_EQ(itens[0].status, QStringLiteral("Não foi encontrado na moeda o dia do inicio: 10/03/2023"));
    // An item without an index is reported in the same words as a currency that lacks its start
    // day.
    EXPECT_EQ(itens[1].status, QStringLiteral("Não foi encontrado na moeda o dia do inicio: 10/03/2023"));
    EXPECT_EQ(itens[2].status, QStringLiteral("Valor da moeda igual a zero no dia do inicio: 10/03/2023"));
    EXPECT_EQ(itens[3].status, QStringLiteral("Não foi encontrado o índice no dia 01/03/2024"));
    EXPECT_EQ(itens[4].status, QStringLiteral("Não foi encontrado na moeda o dia do inicio: 11/03/2023"));
    const char* antes[] = {"100.0000", "200.0000", "300.0000", "400.0000", "500.0000"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(valorDoItem(fr, i + 1), QString::fromLatin1(antes[i]));
    // An item that could not be computed leaves no history, so it does not count as readjusted.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from FIXOS_REAJUSTES")).toInt(), 0);
}

TEST_F(ContractReadjustmentTest, OnlyActiveItemsOfTheMonthOfActiveClientsOfThisCompanyInTheRange)
{
    cliente(2, "00020", "INATIVA", "I");
    cliente(3, "00030", "FORA DA FAIXA");
    cliente(4, "00040", "OUTRA EMPRESA");
    // Only the first item qualifies: the second is inactive and the third belongs to April.
    const int fr =
        lancamento(1, {item("100.00", 3, fator_), item("100.00", 3, fator_, QDate(2023, 3, 10), false),
                       item("100.00", 4, fator_)});
    const int inativa = lancamento(2, {item("100.00", 3, fator_)});
    const int fora = lancamento(3, {item("100.00", 3, fator_)});
    // The entry for client 4 is made while the configuration names company 0002. Company 0001 must
    // be back before processar, or the run would look at the wrong company.
    configuracaoEmpresa().CECODEMP = QStringLiteral("0002");
    const int outra = lancamento(4, {item("100.00", 3, fator_)});
    configuracaoEmpresa().CECODEMP = QStringLiteral("0001");

    ContractReadjustment::Pedido p = marco2024();
    // The bounds become 00001 and 00029, which leaves out client 00030. Client 00020 lies inside
    // them and is left out for being inactive.
    p.clienteInicial = ContractReadjustment::codigoInicial(QStringLiteral("1"));
    p.clienteFinal = ContractReadjustment::codigoFinal(QStringLiteral("29"));
    const auto itens = ContractReadjustment::processar(p, 1);
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(itens[0].fixo, fr);
    EXPECT_EQ(valorDoItem(fr, 1), QStringLiteral("105.0000"));
    EXPECT_EQ(valorDoItem(fr, 2), QStringLiteral("100.0000"));
    EXPECT_EQ(valorDoItem(fr, 3), QStringLiteral("100.0000"));
    EXPECT_EQ(valorDoItem(inativa, 1), QStringLiteral("100.0000"));
    EXPECT_EQ(valorDoItem(fora, 1), QStringLiteral("100.0000"));
    EXPECT_EQ(valorDoItem(outra, 1), QStringLiteral("100.0000"));

    // Blank fields take every client of the company's register.
    const auto todos = ContractReadjustment::calcular(marco2024());
    // Without a range, client 00040 can be left out only because of its company. Client 00010 is
    // listed although it was readjusted above: calcular does not skip items already done.
    EXPECT_EQ(todos.size(), 2);  // clients 00010 and 00030
}

TEST_F(ContractReadjustmentTest, ReducedCodesAsTheRunTakesThem)
{
    struct Caso {
        const char* digitado;
        const char* inicial;
        const char* final_;
    };
    // A blank stays blank and sets no bound. A number is trimmed and padded to five digits, so " 7
    // " gives 00007. Text that is not a number, or a negative one, opens the range to its widest,
    // 00001 to 99999.
    const Caso casos[] = {{"", "", ""},
                          {"12", "00012", "00012"},
                          {"ABC", "00001", "99999"},
                          {" 7 ", "00007", "00007"},
                          {"-3", "00001", "99999"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(ContractReadjustment::codigoInicial(QString::fromLatin1(c.digitado)),
                  QString::fromLatin1(c.inicial))
            << c.digitado;
        EXPECT_EQ(ContractReadjustment::codigoFinal(QString::fromLatin1(c.digitado)),
                  QString::fromLatin1(c.final_))
            << c.digitado;
    }
}

TEST_F(ContractReadjustmentTest, ASecondRunOfTheMonthIsKnownBeforeItWrites)
{
    const int fr = lancamento(1, {item("1000.00", 3, fator_)});
    EXPECT_FALSE(ContractReadjustment::existemReajustados(marco2024()));
    ContractReadjustment::processar(marco2024(), 1);
    EXPECT_TRUE(ContractReadjustment::existemReajustados(marco2024()));
    ContractReadjustment::Pedido abril = marco2024();
    // Still March, but of the next year: the check goes by month and year together, so last year's
    // run does not raise the question.
    abril.ano = 2025;
    EXPECT_FALSE(ContractReadjustment::existemReajustados(abril));
    EXPECT_EQ(ContractReadjustment::perguntaJaReajustados(3, 2024),
              QStringLiteral("Existem itens já reajustados em 03/2024. Reajustar novamente?"));
    // Asked and answered yes: it readjusts again, and records it again.
    ContractReadjustment::processar(marco2024(), 1);
    // The second run starts from the value already raised, so the increases compound: 1000 * 1.05
    // = 1050, then 1050 * 1.05 = 1102.50.
    EXPECT_EQ(valorDoItem(fr, 1), QStringLiteral("1102.5000"));
    EXPECT_EQ(scalar(QStringLiteral("select list(cast(RJ_VALOR_NOVO as varchar(30)), ' ') from (select "
                                    "RJ_VALOR_NOVO from FIXOS_REAJUSTES order by RJ_REGISTRO)"))
                  .toString(),
              QStringLiteral("1050.0000 1102.5000"));
}

TEST_F(ContractReadjustmentTest, AFailingItemIsRolledBackAndLoggedAndTheRunGoesOn)
{
    cliente(2, "00020", "SEGUNDO");
    const int um = lancamento(1, {item("1000.00", 3, fator_)});
    const int dois = lancamento(2, {item("1000.00", 3, fator_)});
    exec(QStringLiteral("CREATE EXCEPTION E_TESTE_REAJUSTE 'reajuste recusado'"));
    // The trigger refuses the history row of the first entry alone. Its item must then keep
    // 1000.00, which shows that the new value and its history row stand or fall together, while
    // the second entry is still readjusted.
    exec(QStringLiteral("CREATE TRIGGER T_TESTE_REAJUSTE FOR FIXOS_REAJUSTES BEFORE INSERT AS BEGIN IF "
                        "(NEW.FR_REGISTRO = %1) THEN EXCEPTION E_TESTE_REAJUSTE; END")
             .arg(um));
    const auto itens = ContractReadjustment::processar(marco2024(), 1);
    ASSERT_EQ(itens.size(), 2);
    EXPECT_TRUE(itens[0].status.contains(QStringLiteral("reajuste recusado")))
        << itens[0].status.toStdString();
    EXPECT_EQ(itens[1].status, QStringLiteral("Reajuste OK."));
    EXPECT_EQ(valorDoItem(um, 1), QStringLiteral("1000.0000"));
    EXPECT_EQ(valorDoItem(dois, 1), QStringLiteral("1050.0000"));
}

}  // namespace
}  // namespace kv::finance::recurring

namespace kv::finance::recurring {
namespace {

TEST_F(ContractReadjustmentTest, SimulationListsInactiveItemsAndTotalsWhatItCouldCompute)
{
    cliente(2, "00020", "SEGUNDO");
    const int vazio = indice(3, "SEM VALORES", EconomicIndices::kMoeda);
    lancamento(1, {item("100.00", 3), item("250.00", 3, 0, QDate(2023, 3, 10), false)});
    lancamento(2, {item("80.00", 3, vazio), item("40.00", 3)});
    ContractReadjustment::Pedido p = marco2024();
    p.incluirInativos = true;
    // The percentage replaces the indices, so even the item whose currency has no values can be
    // computed. Client 1 goes from 100 + 250 = 350 to 385.
    p.percentual = dec("10");
    auto itens = ContractReadjustment::calcular(p);
    ASSERT_EQ(itens.size(), 4);
    EXPECT_EQ(itens[1].valorNovo, dec("275.00"));  // inactive, listed and computed
    ContractReadjustment::Total geral;
    auto totais = ContractReadjustment::totaisPorCliente(itens, &geral);
    ASSERT_EQ(totais.size(), 2);
    EXPECT_EQ(totais[0].atual, dec("350.00"));
    EXPECT_EQ(totais[0].corrigido, dec("385.00"));

    // By index: the item without a currency value is listed, not counted.
    p.percentual.reset();
    itens = ContractReadjustment::calcular(p);
    totais = ContractReadjustment::totaisPorCliente(itens, &geral);
    // The count of items includes those without a result, while the amounts leave them out. None
    // of the four items has a usable index here, so the general total is zero too; geral is
    // reused, so it must not keep the sums of the first call.
    EXPECT_EQ(totais[1].itens, 2);
    EXPECT_TRUE(totais[1].atual.isZero());
    EXPECT_TRUE(geral.atual.isZero());
    // Nothing was written by the simulation.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from FIXOS_REAJUSTES")).toInt(), 0);
    // 100 + 250 + 80 + 40, the values as they were entered.
    EXPECT_EQ(scalar(QStringLiteral("select cast(sum(IT_VALOR) as varchar(20)) from FIXOS_RECEITAS_ITENS"))
                  .toString(),
              QStringLiteral("470.0000"));
    // No item of the month: nothing to list.
    p.mes = 5;
    EXPECT_TRUE(ContractReadjustment::calcular(p).isEmpty());
}

}  // namespace
}  // namespace kv::finance::recurring
