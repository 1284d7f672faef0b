/*
 * Checks what leaving the operation and nature edits does to a new invoice. SairOperacao pads the
 * typed code, finds the operation in the outgoing or incoming table according to the kind of
 * party, and fills the form state, the header's division and the nature. ValidarNatureza then
 * judges the CFOP against the party's kind and state, and sets what the screen shows for it. The
 * helpers sair and natureza write the inputs into tela() and the form state before calling the
 * rule, so a test has to open its invoice with novaNota first.
 */
#include "CabecalhoFixture.h"

#include "common/ConfiguracaoGlobal.h"
#include "invoicing/OperacaoNatureza.h"

namespace kv::test {
namespace {

using invoicing::SairOperacao;
using invoicing::ValidarNatureza;

// Outgoing operation 0012 (natures 5102 within the state, 6102 outside,
// division 3, stock operation 100, integrating, title type and account),
// export operation 7101, and the natures the CFOP checks need.
class HeaderOperationTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        // The stock codes 100, 99 and 200 sit on and just outside the range 100 to 199. Operations
        // refer to them by OS_REGISTRO, so an estoque of 1, 2 or 13 selects code 100, 99 or 200.
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO) values (1, 100)");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO) values (2, 99)");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO) values (13, 200)");
        exec("insert into TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO) values (4, '0001', 'DM')");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) values (5, '0001', 341)");
        operacao(1, "0012", 1, 3, "S");
        operacao(2, "7101", 2, 0, "N");
        exec("update OPSAIDA set TP_REGISTRO = 4, CT_REGISTRO = 5, RTC_CODIGO = '040', RTI_CODIGO = '50', "
             "OD_USO_CONSUMO = 'S' where OD_REGISTRO = 1");
        exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, NO_REGISTRO, DV_REGISTRO, "
             "OE_INTEGRA) values (7, '0001', '0020', 'DEVOLUCAO', 3, 4, 'S')");
        for (auto [r, c] : {std::pair{3, "1102"}, {4, "2102"}, {5, "5220"}, {6, "3101"}})
            insert("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (?, ?, ?)",
                   {r, QString::fromLatin1(c), QStringLiteral("NATUREZA %1").arg(QLatin1String(c))});
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_FLG_DEVOLUCAO) values (8, '1202', 'S')");
        // The division used when an operation cannot be found; it differs from the 3 and 4 of the
        // known operations so that the tests can tell them apart.
        configuracaoGlobal().divisao = QStringLiteral("1");
    }
    // Every operation made here gets nature record 1 for parties within the state and 2 for those
    // outside; only the division, stock operation and integration vary.
    void operacao(int registro, const char* codigo, int estoque, int divisao, const char* integra)
    {
        insert("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO, NO_REGISTRO1, "
               "DV_REGISTRO, OS_REGISTRO, OD_INTEGRA) values (?, '0001', ?, ?, 1, 2, ?, ?, ?)",
               {registro, QString::fromLatin1(codigo), QStringLiteral("OPERACAO %1").arg(QLatin1String(codigo)),
                divisao, estoque, QString::fromLatin1(integra)});
    }
    invoicing::CabecalhoTela& tela() { return dm->formulario.tela; }
    invoicing::SaidaOperacao sair(const char* codigo)
    {
        tela().codigoOperacao = QString::fromLatin1(codigo);
        return SairOperacao(*dm);
    }
    // Sets kind, state and code together, so that no case inherits a value from the one before.
    bool natureza(int tipoParceiro, const char* uf, const char* codigo)
    {
        tela().tipoParceiro = tipoParceiro;
        dm->formulario.ufParceiro = QString::fromLatin1(uf);
        tela().codigoNatureza = QString::fromLatin1(codigo);
        return ValidarNatureza(*dm);
    }
};

TEST_F(HeaderOperationTest, TheTypedCodeIsPaddedAndTheOperationLoadsItsValues)
{
    novaNota();
    // The party's state has to be known before the operation is left, because it decides which of
    // the two natures is taken.
    dm->formulario.ufParceiro = QStringLiteral("RJ");
    const invoicing::SaidaOperacao s = sair("12");
    EXPECT_TRUE(s.carregada);
    EXPECT_EQ(tela().codigoOperacao, QStringLiteral("0012"));
    EXPECT_EQ(tela().descricaoOperacao, QStringLiteral("OPERACAO 0012"));
    const invoicing::NotaSaidaFormState& f = dm->formulario;
    EXPECT_TRUE(f.OperacaoIntegra);
    EXPECT_EQ(f.IntegraFinanceiroTitulos, QStringLiteral("S"));
    EXPECT_EQ(f.CstIcmsOperacao, QStringLiteral("040"));
    EXPECT_EQ(f.TipoCstOperacao, QStringLiteral("2"));
    EXPECT_EQ(f.TipoTituloOperacao, QStringLiteral("DM"));
    EXPECT_EQ(f.ContaOperacao, QStringLiteral("341"));
    EXPECT_TRUE(f.usoConsumo);
    EXPECT_EQ(f.NaturezasOperacao[1], QStringLiteral("2"));
    EXPECT_EQ(h().field("OD_REGISTRO").asInteger(), 1);
    EXPECT_EQ(h().field("DV_REGISTRO").asInteger(), 3);
    EXPECT_EQ(h().field("NF_USO_CONSUMO").asString(), QStringLiteral("S"));
    // A party outside the company's state takes the nature for other states.
    EXPECT_EQ(h().field("NO_REGISTRO").asInteger(), 2);
    EXPECT_EQ(tela().codigoNatureza, QStringLiteral("6102"));
    EXPECT_FALSE(tela().mostrarLocalEmbarque);
    EXPECT_EQ(caixas().count(), 0);
}

TEST_F(HeaderOperationTest, AnUnknownOperationIsRefusedCaptionedAttention)
{
    novaNota();
    const invoicing::SaidaOperacao s = sair("55");
    EXPECT_FALSE(s.carregada);
    // foco names the edit that should receive the focus next; it comes back empty when there is
    // nowhere special to go.
    EXPECT_EQ(s.foco, QStringLiteral("MaOd_Registro"));
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().caption, QStringLiteral("Atenção"));
    EXPECT_EQ(caixas().last().text, QStringLiteral("Operação não cadastrada !"));
    EXPECT_EQ(caixas().last().kind, MessageKind::Error);
}

TEST_F(HeaderOperationTest, AnExportOperationShowsThePlaceOfShipmentAndAnotherHidesIt)
{
    novaNota();
    EXPECT_EQ(sair("7101").foco, QStringLiteral("dbeLocEmbarque"));
    EXPECT_TRUE(tela().mostrarLocalEmbarque);
    // Runs a second operation on the same invoice, which shows that the flag for the place of
    // shipment is cleared again and not only set.
    EXPECT_TRUE(sair("12").foco.isEmpty());
    EXPECT_FALSE(tela().mostrarLocalEmbarque);
}

TEST_F(HeaderOperationTest, OnlyStockOperationsFromOneHundredToOneNinetyNineMoveStock)
{
    operacao(3, "0200", 13, 0, "N");
    novaNota();
    struct Caso {
        const char* codigo;
        bool movimenta;
    } casos[] = {{"0012", true}, {"7101", false}, {"0200", false}};
    // The three operations lead to the stock codes 100, 99 and 200, and only the first lies within
    // the range.
    for (const Caso& c : casos) {
        sair(c.codigo);
        EXPECT_EQ(dm->formulario.MovimentaEstoque, c.movimenta) << c.codigo;
    }
}

TEST_F(HeaderOperationTest, ChangingTheOperationOfANewInvoiceWritesItsDivisionIntoEveryGoodsItem)
{
    novaNota();
    for (int i = 0; i < 3; ++i)
        adicionarItem({});
    // The tax base is taken after the three items are in. Rewriting each item's division must not
    // add its values to the summary again, so the base has to be the same at the end.
    const Decimal base = cab("NF_VLRBASEICMS");
    itens().setRecNo(2);
    sair("12");
    EXPECT_TRUE(dm->formulario.operacaoAlterada);
    // Checked before the loop below, which moves the record pointer itself.
    EXPECT_EQ(itens().recNo(), 2);  // the current item is kept
    for (itens().first(); !itens().eof(); itens().next())
        EXPECT_EQ(itens().field("DV_REGISTRO").asInteger(), 3);
    EXPECT_EQ(cab("NF_VLRBASEICMS"), base);  // the summary is not counted twice
}

TEST_F(HeaderOperationTest, AnUnknownIncomingOperationClearsTheInvoicesOperationAndTakesTheProgramsDivision)
{
    novaNota();
    // Party kind 1 sends the lookup to OPENTRADA. There "20" becomes 0020 and gives record 7,
    // division 4 and nature record 3, which is 1102.
    tela().tipoParceiro = 1;
    EXPECT_TRUE(sair("20").carregada);
    EXPECT_EQ(h().field("OD_REGISTRO").asInteger(), 7);
    EXPECT_EQ(h().field("DV_REGISTRO").asInteger(), 4);
    EXPECT_EQ(tela().codigoNatureza, QStringLiteral("1102"));
    // The failed lookup must not leave the values of operation 0020 behind: the operation goes to
    // 0, the division to the program's 1, and the description is emptied.
    EXPECT_FALSE(sair("21").carregada);
    EXPECT_EQ(h().field("OD_REGISTRO").asInteger(), 0);
    EXPECT_EQ(h().field("DV_REGISTRO").asInteger(), 1);
    EXPECT_TRUE(tela().descricaoOperacao.isEmpty());
}

TEST_F(HeaderOperationTest, TheCfopMustSuitThePartyKindAndThePartysState)
{
    novaNota();
    struct Caso {
        int tipo;
        const char* uf;
        const char* cfop;
        bool pergunta;  // the doubtful-CFOP question is asked (and answered No)
        bool recusada;  // refused outright
    } casos[] = {
        {0, "SP", "5102", false, false}, {0, "SP", "6102", true, false}, {0, "SP", "1102", false, true},
        {2, "SP", "6102", true, false},  {2, "RJ", "6102", false, false}, {1, "RJ", "2102", false, false},
        {1, "RJ", "1102", true, false},  {1, "RJ", "5102", false, true},  {1, "SP", "1102", false, false},
    };
    for (const Caso& c : casos) {
        // Messages are cleared for each case, so the counts below belong to that case alone.
        caixas().clear();
        const bool aceita = natureza(c.tipo, c.uf, c.cfop);
        const QString caso = QStringLiteral("%1 %2 %3").arg(c.tipo).arg(QLatin1String(c.uf), QLatin1String(c.cfop));
        EXPECT_EQ(aceita, !c.pergunta && !c.recusada) << qPrintable(caso);
        if (c.pergunta) {
            ASSERT_EQ(caixas().count(), 1) << qPrintable(caso);
            EXPECT_EQ(caixas().last().text, QStringLiteral("CFOP inválido para essa operação. Deseja continuar?"));
            EXPECT_EQ(caixas().last().defaultButton, MessageButton::No);
        } else if (c.recusada) {
            ASSERT_EQ(caixas().count(), 1) << qPrintable(caso);
            EXPECT_EQ(caixas().last().text, QStringLiteral("CFOP inválido para essa operação."));
            EXPECT_EQ(caixas().last().kind, MessageKind::Information);
        } else {
            EXPECT_EQ(caixas().count(), 0) << qPrintable(caso);
        }
    }
    // With Yes prepared, the CFOP that was turned down in the table is accepted, and its nature
    // record 2 is stored in the header.
    caixas().reply(MessageButton::Yes);
    EXPECT_TRUE(natureza(0, "SP", "6102"));
    EXPECT_EQ(h().field("NO_REGISTRO").asInteger(), 2);
}

TEST_F(HeaderOperationTest, TheNatureShowsTheDestinationCompanyTheIpiCaptionAndTheImportLock)
{
    novaNota();
    exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0002', 'FILIAL')");
    EXPECT_TRUE(natureza(0, "SP", "5220"));
    EXPECT_TRUE(tela().mostrarEmpresaDestino);
    // The typed "2" finds company 0002, so this code is padded as well; "9" matches no company and
    // returns false.
    h().setValue("NF_EMPRESADES", "2");
    EXPECT_TRUE(invoicing::MostrarEmpresaDestino(*dm));
    EXPECT_EQ(tela().descricaoEmpresaDestino, QStringLiteral("FILIAL"));
    h().setValue("NF_EMPRESADES", "9");
    EXPECT_FALSE(invoicing::MostrarEmpresaDestino(*dm));

    // Nature 1202 is the one flagged as a return in the fixture, and it renames the other expenses
    // edit. Going back to 5102 must restore the usual caption.
    natureza(1, "SP", "1202");
    EXPECT_FALSE(tela().mostrarEmpresaDestino);
    EXPECT_EQ(tela().rotuloOutrasDespesas, QStringLiteral("Valor do IPI"));
    natureza(0, "SP", "5102");
    EXPECT_EQ(tela().rotuloOutrasDespesas, QStringLiteral("Outras Despesas"));

    EXPECT_FALSE(invoicing::NaturezaImportacao(*dm));
    // NaturezaImportacao reads the code on the screen, so changing it is enough and no validation
    // has to run first.
    tela().codigoNatureza = QStringLiteral("3101");
    EXPECT_TRUE(invoicing::NaturezaImportacao(*dm));
}

TEST_F(HeaderOperationTest, AnUnknownOrRefusedNatureFailsTheNatureEdit)
{
    novaNota();
    tela().codigoNatureza = QStringLiteral("9999");
    EXPECT_FALSE(invoicing::SairNatureza(*dm, false));
    EXPECT_EQ(caixas().last().text, QStringLiteral("CFOP Inválido!!!"));
    EXPECT_TRUE(h().field("NO_REGISTRO").isNull());
    caixas().clear();
    // With true as the second argument the edit can be left even though 9999 is still in it, and
    // no message appears.
    EXPECT_TRUE(invoicing::SairNatureza(*dm, true));
    EXPECT_EQ(caixas().count(), 0);
}

}  // namespace
}  // namespace kv::test
