/*
 * Calls the header's field rules directly, without any widget, on the data module that
 * CabecalhoTest prepares. Each test puts values in tela() or the database, runs one rule and
 * checks its return value, the changed screen or form state, and the message shown. A false result
 * generally means that the user has to stay where he is.
 */
#include "CabecalhoFixture.h"

#include "invoicing/CamposCabecalho.h"

namespace kv::test {
namespace {

class HeaderFieldEventsTest : public CabecalhoTest {
protected:
    invoicing::CabecalhoTela& tela() { return dm->formulario.tela; }
};

TEST_F(HeaderFieldEventsTest, TheBuyerIsFoundByItsNumberAndStoredAsTheInvoicesSeller)
{
    exec("insert into COMPRADORES (CO_REGISTRO, CECODEMP, CO_CODIGO, CO_DESCRICAO) values (31, '0001', 7, 'MARIA')");
    novaNota();
    // The code is compared as a number, so "007" finds CO_CODIGO 7. The buyer's CO_REGISTRO, 31,
    // is then stored in the header's VE_REGISTRO.
    tela().codigoComprador = QStringLiteral("007");
    EXPECT_TRUE(invoicing::CarregarComprador(*dm));
    EXPECT_EQ(tela().descricaoComprador, QStringLiteral("MARIA"));
    EXPECT_EQ(h().field("VE_REGISTRO").asInteger(), 31);
    // A code that is not a number finds no buyer. The table keeps its row and the screen keeps the
    // earlier name.
    tela().codigoComprador = QStringLiteral("x'; delete from COMPRADORES; --");
    EXPECT_FALSE(invoicing::CarregarComprador(*dm));
    EXPECT_EQ(scalar("select count(*) from COMPRADORES").toInt(), 1);
    EXPECT_EQ(tela().descricaoComprador, QStringLiteral("MARIA"));  // nothing changes
}

TEST_F(HeaderFieldEventsTest, TheStampFiveMemoKeepsFiveLinesOnceTheBlankOnesAreGone)
{
    // Seven lines, two of them blank, leave five, so the limit is applied after the blanks are
    // removed. The text is changed in place, and the Windows line break comes out as a plain one.
    QString texto = QStringLiteral("um\n\ndois\r\ntres\n   \nquatro\ncinco");
    EXPECT_TRUE(invoicing::SairCarimbo5(texto));
    EXPECT_EQ(texto, QStringLiteral("um\ndois\ntres\nquatro\ncinco"));
    EXPECT_EQ(caixas().count(), 0);

    QString seis = QStringLiteral("1\n2\n3\n4\n5\n6");
    EXPECT_FALSE(invoicing::SairCarimbo5(seis));
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().text, QStringLiteral("O limite máximo de 5 linhas para esse carimbo foi ultrapassado, "
                                                   "favor verificar..."));
    EXPECT_EQ(caixas().last().kind, MessageKind::Information);
    EXPECT_EQ(invoicing::SemLinhasEmBranco(QStringLiteral("\n \n")), QString());
}

TEST_F(HeaderFieldEventsTest, LeavingAStampEditSwitchesToTheItemsOnlyForwards)
{
    struct Caso {
        int carimbo;
        bool ignorar;
        bool carimbo4Habilitado;
        bool itensVisivel;
        // The switch needs the items page to be visible and the exit not to be ignored. Stamp 3
        // also waits until stamp 4 is disabled, since otherwise that is the next edit to fill.
        bool troca;
    } casos[] = {
        {4, false, true, true, true},  {4, true, true, true, false},  {4, false, true, false, false},
        {3, false, false, true, true}, {3, false, true, true, false}, {3, true, false, true, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(invoicing::TrocarParaItens(c.carimbo, c.ignorar, c.carimbo4Habilitado, c.itensVisivel), c.troca)
            << c.carimbo << c.ignorar << c.carimbo4Habilitado << c.itensVisivel;
}

TEST_F(HeaderFieldEventsTest, TheTabsNeedTheOperationAndThenTheClient)
{
    novaNota();
    EXPECT_FALSE(invoicing::TrocaDeAbaPermitida(*dm));
    EXPECT_EQ(caixas().last().text, QStringLiteral("Informe a operação!"));
    tela().codigoOperacao = QStringLiteral("0012");
    EXPECT_FALSE(invoicing::TrocaDeAbaPermitida(*dm));
    EXPECT_EQ(caixas().last().text, QStringLiteral("Informe o cliente!"));
    tela().codigoParceiro = QStringLiteral("00007");
    EXPECT_TRUE(invoicing::TrocaDeAbaPermitida(*dm));
    // The operation is asked for before the client, one message per refusal; the accepted third
    // call adds none.
    EXPECT_EQ(caixas().count(), 2);
}

TEST_F(HeaderFieldEventsTest, AnUnknownPaymentFormIsRefusedOnLeavingItsEdit)
{
    novaNota();
    EXPECT_TRUE(invoicing::SairFormaPagto(*dm, false));  // blank
    dm->formulario.tela.codigoFormaPagto = QStringLiteral("9");
    // With true as the second argument the unknown code 9 is let through unchecked; the same code
    // with false is refused with the message.
    EXPECT_TRUE(invoicing::SairFormaPagto(*dm, true));
    EXPECT_FALSE(invoicing::SairFormaPagto(*dm, false));
    EXPECT_EQ(caixas().last().text, QStringLiteral(" Forma de pagamento não localizada."));
}

TEST_F(HeaderFieldEventsTest, TheBodyLineBudgetComesFromTheConfiguration)
{
    exec("update CODIGOS set CO_NFSAIDAITENS = 30, CO_NFSAIDAITENS_LIMITE = 'N' where CO_REGISTRO = 1");
    invoicing::CarregarLinhasCorpo(*dm);
    EXPECT_EQ(dm->formulario.TotalLinhasCorpo, 30);
    EXPECT_FALSE(dm->formulario.LimitarLinhasCorpo);
    // Without a configuration row the budget falls back to 20 lines with the limit switched on,
    // replacing the 30 and the switched-off limit loaded just before.
    exec("delete from CODIGOS");
    invoicing::CarregarLinhasCorpo(*dm);
    EXPECT_EQ(dm->formulario.TotalLinhasCorpo, 20);
    EXPECT_TRUE(dm->formulario.LimitarLinhasCorpo);
}

}  // namespace
}  // namespace kv::test
