/*
 * Checks the rules behind the title type and expense registers: codes and proposals, flags that
 * depend on each other, counts of use, deletes, withheld-tax links and moving lines from one
 * expense to another. The pure rules are checked through tables of cases. The others write rows
 * with the fixture's helpers, call the rule and read the database back, so each also shows that
 * neighbouring rows are left alone.
 */
#include "PayablesFixture.h"
#include "db/DatabaseError.h"
#include "db/DataSet.h"
#include "finance/bank/RegistryUses.h"
#include "finance/payables/ExpenseCodeSwap.h"
#include "finance/payables/ExpenseRules.h"
#include "finance/payables/ExpenseWithheldTaxes.h"
#include "finance/payables/TitleTypeRules.h"

#include <QSqlQuery>

#include <stdexcept>

namespace kv::finance::payables {
namespace {

class PayablesRulesTest : public test::PayablesFixture {};

TEST_F(PayablesRulesTest, TypeCodesArePaddedAndProposedWithinTheCompany)
{
    // Blanks are trimmed and digits padded to four places. Text that is not a number, or is empty,
    // gives an empty code instead of 0000.
    const struct {
        const char* digitado;
        const char* codigo;
    } casos[] = {{"7", "0007"}, {" 12 ", "0012"}, {"0003", "0003"}, {"A1", ""}, {"", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(TitleTypeRules::codigo(c.digitado), c.codigo) << c.digitado;

    // A company without types starts at 1.
    EXPECT_EQ(TitleTypeRules::proximoCodigo("0001"), "0001");
    tipo(1, "0001", "0003");
    tipo(2, "0001", "0012");
    tipo(3, "0002", "0050");
    // One above the company's highest code, 12. The gap after 3 is not filled, and 0050 belongs to
    // another company.
    EXPECT_EQ(TitleTypeRules::proximoCodigo("0001"), "0013");
    EXPECT_TRUE(TitleTypeRules::codigoCadastrado("0001", "0012"));
    // The third argument is the register being edited; without it, saving a type under its own
    // unchanged code would count as a duplicate.
    EXPECT_FALSE(TitleTypeRules::codigoCadastrado("0001", "0012", 2));  // its own row
    EXPECT_FALSE(TitleTypeRules::codigoCadastrado("0001", "0050"));     // another company's
}

TEST_F(PayablesRulesTest, DependentFlagsFollowBankMovementAndPendingCredits)
{
    using H = TitleTypeRules::Habilitados;
    // Without bank movement all three flags are off, whatever the credits. With movement they are
    // all on, except that pending credits switch the dates off.
    const struct {
        bool movimento, creditos;
        H esperado;
    } casos[] = {{false, false, {false, false, false}},
                 {false, true, {false, false, false}},
                 {true, false, {true, true, true}},
                 {true, true, {true, true, false}}};
    for (const auto& c : casos) {
        const H h = TitleTypeRules::habilitados(c.movimento, c.creditos);
        EXPECT_EQ(h.debitosPendentes, c.esperado.debitosPendentes);
        EXPECT_EQ(h.creditosPendentes, c.esperado.creditosPendentes);
        EXPECT_EQ(h.informarDatas, c.esperado.informarDatas) << c.movimento << c.creditos;
    }
    EXPECT_EQ(TitleTypeRules::tiposPagamento().size() + TitleTypeRules::tributos().size(), 9);
    // Payment types and taxes share one numbering, so a tax is found at its number less the first
    // tax's number. The blank after GPS is part of the stored text.
    EXPECT_EQ(TitleTypeRules::tributos().at(5 - TitleTypeRules::primeiroTributo), "GPS ");
}

TEST_F(PayablesRulesTest, RangeValuesReadAndShowInBrazilianForm)
{
    // The dot groups thousands and the comma marks decimals. Display uses two decimals, so
    // 1.234.567,891 shows as 1.234.567,89. Unreadable input gives no value, which shows as empty
    // text and not as 0,00.
    const struct {
        const char* digitado;
        const char* mostrado;
    } casos[] = {{"1234,5", "1.234,50"}, {"1.234.567,891", "1.234.567,89"}, {"0,1", "0,10"},
                 {"12", "12,00"},        {"", ""},                         {"12,3,4", ""},
                 {"abc", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(TitleTypeRules::mostrarValor(TitleTypeRules::lerValor(c.digitado)), c.mostrado) << c.digitado;
    // Exact: no binary rounding on the way.
    EXPECT_EQ(TitleTypeRules::lerValor("0,10")->toString(2), "0.10");
}

TEST_F(PayablesRulesTest, UsesCountEveryTableThatRefersToTheRow)
{
    tipo(5, "0001", "0001");
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (8, '0001', 1)");
    despesa(20, "0009", 3, 1, "LUZ");
    // Nothing refers to either row yet, so the counts below come entirely from the rows added
    // next.
    EXPECT_EQ(TitleTypeRules::usos(5), 0);
    EXPECT_EQ(ExpenseRules::usos(20), 0);

    titulo(1, 5, 8);
    titulo(2, 5);
    linha(1, 1, 20);
    linha(2, 1, 20);
    exec("INSERT INTO BANCOMOV (MB_REGISTRO, CT_REGISTRO, TP_REGISTRO, DS_REGISTRO) VALUES (1, 8, 5, 20)");
    exec("INSERT INTO IMPOSTO_CPAGAR (IP_REGISTRO, DS_REGISTRO) VALUES (1, 20)");
    EXPECT_EQ(TitleTypeRules::usos(5), 3);   // two titles, one movement
    EXPECT_EQ(ExpenseRules::usos(20), 4);    // two lines, one movement, one tax
    // Account 8 is used by title 1 and by the bank movement; title 2 was written without it.
    EXPECT_EQ(bank::RegistryUses::contar("CONTAS", 8), 2);
    EXPECT_EQ(bank::RegistryUses::contar("contas ", 8), 2);  // as callers spell it
    EXPECT_EQ(bank::RegistryUses::contar("FORNECEDORES", 1), 0);
}

TEST_F(PayablesRulesTest, ATypeDeleteRemovesOnlyThatRow)
{
    tipo(1, "0001", "0001");
    tipo(2, "0002", "0001");  // the same code in another company
    TitleTypeRules::excluir(1);
    // LIST joins the remaining keys into one text, so a single comparison proves that row 1 is
    // gone and row 2 is still there.
    EXPECT_EQ(scalar("SELECT LIST(TP_REGISTRO) FROM TIPOS").toString(), "2");
}

TEST_F(PayablesRulesTest, ExpenseItemsAreProposedAndDuplicatesFoundPerCompany)
{
    despesa(1, "0009", 3, 0, "GRUPO");
    despesa(2, "0009", 3, 1, "LUZ");
    despesa(3, "0009", 3, 4, "AGUA");
    despesa(4, "0005", 3, 7, "DE OUTRA TABELA");
    // One above item 4, the highest of group 3 in table 0009. Item 7 is in table 0005 and does not
    // count.
    EXPECT_EQ(ExpenseRules::proximoItem("0009", 3), 5);
    EXPECT_EQ(ExpenseRules::proximoItem("0009", 9), 1);
    EXPECT_TRUE(ExpenseRules::codigoCadastrado("0009", 3, 4));
    EXPECT_FALSE(ExpenseRules::codigoCadastrado("0009", 3, 7));
    EXPECT_EQ(ExpenseRules::codigo("3", "4"), "003.004");
    // Each part is padded to three digits, and text that is not a number, or is empty, counts as
    // zero.
    EXPECT_EQ(ExpenseRules::codigo("x", ""), "000.000");
}

TEST_F(PayablesRulesTest, RoleFlagsExcludeEachOtherAndAReducerIsADiscount)
{
    using P = ExpenseRules::Papeis;
    using R = ExpenseRules::Papel;
    // The four flags stand in the order reducer, interest, fine, discount. Setting one clears the
    // others, except that setting the reducer also sets the discount, and clearing the reducer
    // clears that discount too.
    const struct {
        P antes;
        R papel;
        bool marcado;
        P depois;
    } casos[] = {
        {{false, true, false, false}, R::Multa, true, {false, false, true, false}},
        {{false, false, true, false}, R::Desconto, true, {false, false, false, true}},
        {{false, true, false, false}, R::Juros, false, {false, false, false, false}},
        {{false, true, false, false}, R::Redutor, true, {true, false, false, true}},
        {{true, false, false, true}, R::Redutor, false, {false, false, false, false}},
    };
    for (const auto& c : casos)
        EXPECT_TRUE(ExpenseRules::marcar(c.antes, c.papel, c.marcado) == c.depois) << int(c.papel);

    // When an edit starts.
    EXPECT_TRUE(ExpenseRules::normalizar({true, true, true, false}) == (P{true, false, false, true}));
    EXPECT_TRUE(ExpenseRules::normalizar({false, false, true, true}) == (P{false, false, true, false}));
    EXPECT_TRUE(ExpenseRules::normalizar({false, true, true, false}) == (P{false, true, false, false}));
}

TEST_F(PayablesRulesTest, TaxLinksAreListedAddedRemovedAndGoWithTheExpense)
{
    despesa(20, "0009", 3, 1, "SERVICOS PJ");
    despesa(21, "0009", 8, 1, "IRRF RETIDO");
    despesa(22, "0009", 8, 2, "DARF IRRF");
    exec("INSERT INTO IMPOSTO_CPAGAR (IP_REGISTRO, DS_REGISTRO, DS_NOVA_DESPESA, IP_COD_RECOLHIMENTO) "
         "VALUES (7, 21, 22, '1708')");
    // Links expense 20 to tax row 7. The tax row itself names expense 21 as the withholding and 22
    // as the payment, which is where the two descriptions below come from.
    ExpenseWithheldTaxes::incluir(20, 7, "0009");
    // Created without a parent, so the unique_ptr is its only owner and frees it. The parameter
    // must be set before the query is opened.
    std::unique_ptr<db::DataSet> q(ExpenseWithheldTaxes::criarQryRetencoes(nullptr));
    q->setParam("Despesa", 20);
    q->open();
    // Stops the test here if there is no row, since the values below are read from it.
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->value("IP_COD_RECOLHIMENTO").toString(), "1708");
    EXPECT_EQ(q->value("DES_RETENCAO").toString(), "IRRF RETIDO");
    EXPECT_EQ(q->value("DES_RECOLHIMENTO").toString(), "DARF IRRF");
    EXPECT_EQ(scalar("SELECT CECODEMP FROM TAB_IMPOSTORETIDOXDESPESA").toString(), "0009");
    const int link = q->value("IRD_REGISTRO").toInt();
    EXPECT_GT(link, 0);  // the database gave the key

    ExpenseWithheldTaxes::remover(0);  // no link chosen
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TAB_IMPOSTORETIDOXDESPESA").toInt(), 1);
    ExpenseWithheldTaxes::remover(link);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TAB_IMPOSTORETIDOXDESPESA").toInt(), 0);

    // The delete takes the expense's links with it, and no other expense's.
    ExpenseWithheldTaxes::incluir(20, 7, "0009");
    // Both expenses are linked to the same tax row, so a delete that went by tax instead of by
    // expense would remove this link as well.
    ExpenseWithheldTaxes::incluir(21, 7, "0009");
    ExpenseRules::excluir(20);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DESPESAS WHERE DS_REGISTRO = 20").toInt(), 0);
    EXPECT_EQ(scalar("SELECT LIST(ID_DESPESA) FROM TAB_IMPOSTORETIDOXDESPESA").toString(), "21");
}

TEST_F(PayablesRulesTest, SwapMovesEveryLineToAnExpenseOfTheSameTable)
{
    despesa(20, "0009", 3, 1, "LUZ");
    despesa(21, "0009", 3, 2, "ENERGIA ELETRICA");
    despesa(22, "0005", 4, 1, "DE OUTRA TABELA");
    // Four titles with three lines each put 12 lines on expense 20, the count that the swap
    // returns below.
    for (int t = 1; t <= 4; ++t) {
        titulo(t);
        for (int i = 1; i <= 3; ++i)
            linha(t, i, 20);
    }
    // This line is on another expense and must come through the swap unchanged.
    linha(4, 4, 22);
    std::unique_ptr<db::DataSet> novas(ExpenseCodeSwap::criarQryDespesasNovas(nullptr));
    novas->setParam("DespesaAntiga", 20);
    novas->open();
    // Of the three expenses only 21 is offered: 20 is the one being replaced and 22 belongs to
    // another table.
    ASSERT_EQ(novas->recordCount(), 1);
    EXPECT_EQ(novas->value("DESPESA").toString(), "003.002");

    EXPECT_THROW(ExpenseCodeSwap::trocar(20, 22), std::invalid_argument);  // another table's
    EXPECT_THROW(ExpenseCodeSwap::trocar(20, 20), std::invalid_argument);
    // All 12 lines are still there to move, so the two refused calls above changed none of them.
    EXPECT_EQ(ExpenseCodeSwap::trocar(20, 21), 12);
    // Each line takes the new expense's key, its code without the dot and its description, so no
    // old text stays on a moved line.
    EXPECT_EQ(linhas(1), "21/003002/ENERGIA ELETRICA 21/003002/ENERGIA ELETRICA 21/003002/ENERGIA ELETRICA");
    // The lines are joined by blanks, so the last piece is the line on expense 22, still with its
    // old code and description.
    EXPECT_EQ(linhas(4).split(' ').last(), "22/OLD/OLD");
    EXPECT_EQ(ExpenseRules::usos(20), 0);
}

}  // namespace
}  // namespace kv::finance::payables
