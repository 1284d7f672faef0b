#include "NotaSaidaFixture.h"

#include "invoicing/NotaSaidaTotais.h"

namespace kv::test {
namespace {

using TaxSummaryTest = NotaSaidaTest;
using invoicing::LinhaTributacao;

TEST_F(TaxSummaryTest, TwoRatesOfOneCfopFillBothBandsOfOneRow)
{
    novaNota();
    adicionarItem({.aliquota = "18", .base = "100", .icms = "18"});
    adicionarItem({.aliquota = "12", .base = "200", .icms = "24"});
    ASSERT_EQ(dm->cdsTributacaoTemp.quantidade(), 1);
    const LinhaTributacao& l = dm->cdsTributacaoTemp.linhas().front();
    EXPECT_EQ(l.NO_CODIGO, "5102");
    EXPECT_EQ(l.TRIBUTACAO_BASE18, dec("100"));
    EXPECT_EQ(l.TRIBUTACAO_VLR18, dec("18"));
    EXPECT_EQ(l.TRIBUTACAO_BASE12, dec("200"));
    EXPECT_EQ(l.TRIBUTACAO_VLR12, dec("24"));
    EXPECT_EQ(l.TRIBUTACAO_BASETOTAL, dec("300"));
    EXPECT_EQ(l.TRIBUTACAO_VLRTOTAL, dec("42"));
    // The header follows the items.
    EXPECT_EQ(cab("NF_VLRBASEICMS"), dec("300"));
    EXPECT_EQ(cab("NF_VLRICMS"), dec("42"));
    EXPECT_EQ(cab("NF_VLRSUBTOTAL"), dec("200"));
}

TEST_F(TaxSummaryTest, ARateOutsideTheBandsReachesOnlyTheTotalsAndSt)
{
    novaNota();
    adicionarItem({.aliquota = "17", .base = "100", .icms = "17", .rtIcms = "010"}, [](db::DataSet& it) {
        it.setValue("IT_VLRBASESUBS", dec("140"));
        it.setValue("IT_VLRICMSSUBS", dec("25.2"));
        it.setValue("IT_VLRRETIDA", dec("8.2"));
    });
    const LinhaTributacao& l = dm->cdsTributacaoTemp.linhas().front();
    for (const Decimal& banda : {l.TRIBUTACAO_BASE25, l.TRIBUTACAO_BASE18, l.TRIBUTACAO_BASE12, l.TRIBUTACAO_BASE07,
                                 l.TRIBUTACAO_BASEISENTAS, l.TRIBUTACAO_BASEOUTRAS, l.TRIBUTACAO_VLR18})
        EXPECT_TRUE(banda.isZero());
    EXPECT_EQ(l.TRIBUTACAO_BASETOTAL, dec("100"));
    EXPECT_EQ(l.TRIBUTACAO_VLRTOTAL, dec("17"));
    EXPECT_EQ(l.TRIBUTACAO_BASESUBS, dec("140"));
    EXPECT_EQ(l.TRIBUTACAO_VLRSUBS, dec("25.2"));
    EXPECT_EQ(l.TRIBUTACAO_VLRRETIDA, dec("8.2"));
}

TEST_F(TaxSummaryTest, AnExemptItemTakesItsSubtotalByThePostAndByItsKindInARebuild)
{
    novaNota();
    adicionarItem({.aliquota = "0", .base = "0", .icms = "0", .subtotal = "90", .total = "100", .rtIcms = "040", .tipo = 2});
    EXPECT_EQ(dm->cdsTributacaoTemp.linhas().front().TRIBUTACAO_BASEISENTAS, dec("90"));
    dm->atualiza_tributacao2(1);
    EXPECT_EQ(dm->cdsTributacaoTemp.linhas().front().TRIBUTACAO_BASEISENTAS, dec("90"));
    alterarItem(1, [](db::DataSet& it) { it.setValue("IT_RTICMSTIPO", "2"); }, 2);
    dm->atualiza_tributacao2(1);
    EXPECT_EQ(dm->cdsTributacaoTemp.linhas().front().TRIBUTACAO_BASEISENTAS, dec("100"));
    EXPECT_EQ(dm->cdsTributacaoTemp.linhas().front().TRIBUTACAO_BASETOTAL, dec("100"));
    EXPECT_EQ(dm->TipoTributacaoItem, 2);
    // The single-row rebuild puts every item into the given CFOP.
    dm->atualiza_tributacao(2, QStringLiteral("6102"));
    ASSERT_EQ(dm->cdsTributacaoTemp.quantidade(), 1);
    EXPECT_EQ(dm->cdsTributacaoTemp.linhas().front().NO_CODIGO, "6102");
    EXPECT_EQ(dm->cdsTributacaoTemp.linhas().front().TRIBUTACAO_BASEISENTAS, dec("100"));
}

TEST_F(TaxSummaryTest, DeletingTheLastTaxedItemRemovesItsRow)
{
    novaNota();
    adicionarItem({});
    adicionarItem({.cfop = 2, .cfopCodigo = "6102"});
    ASSERT_EQ(dm->cdsTributacaoTemp.quantidade(), 2);
    excluirItem(2);
    ASSERT_EQ(dm->cdsTributacaoTemp.quantidade(), 1);
    EXPECT_EQ(dm->cdsTributacaoTemp.linhas().front().NO_REGISTRO, 1);
    EXPECT_EQ(cab("NF_VLRICMS"), dec("18"));
    EXPECT_EQ(cab("NF_VLRSUBTOTAL"), dec("100"));
    excluirItem(1);
    EXPECT_TRUE(dm->cdsTributacaoTemp.vazio());
    EXPECT_EQ(cab("NF_VLRBASEICMS"), dec("0"));
}

TEST_F(TaxSummaryTest, ARateChangeMovesTheItemToTheOtherBand)
{
    novaNota();
    adicionarItem({});
    alterarItem(1, [](db::DataSet& it) {
        it.setValue("IT_ALQICMS", dec("12"));
        it.setValue("IT_VLRICMS", dec("12"));
    });
    const LinhaTributacao& l = dm->cdsTributacaoTemp.linhas().front();
    EXPECT_TRUE(l.TRIBUTACAO_BASE18.isZero());
    EXPECT_TRUE(l.TRIBUTACAO_VLR18.isZero());
    EXPECT_EQ(l.TRIBUTACAO_BASE12, dec("100"));
    EXPECT_EQ(l.TRIBUTACAO_VLR12, dec("12"));
    EXPECT_EQ(l.TRIBUTACAO_VLRTOTAL, dec("12"));
    EXPECT_EQ(cab("NF_VLRICMS"), dec("12"));
}

TEST_F(TaxSummaryTest, ImportInvoicesAndBulkOperationChangesKeepTheHeader)
{
    novaNota("I");
    adicionarItem({});
    EXPECT_EQ(cab("NF_VLRICMS"), dec("0"));
    EXPECT_EQ(dm->cdsTributacaoTemp.quantidade(), 1);

    novaNota();
    dm->formulario.operacaoAlterada = true;
    adicionarItem({});
    EXPECT_TRUE(dm->cdsTributacaoTemp.vazio());
    EXPECT_EQ(cab("NF_VLRICMS"), dec("0"));
}

TEST_F(TaxSummaryTest, TheLoadedTotalRoundsEachRowFirst)
{
    exec("insert into NOTASAIDA_TRIBUTACAO (NT_REGISTRO, NF_REGISTRO, NO_REGISTRO, NO_CODIGO, TRIBUTACAO_VLRTOTAL, "
         "TRIBUTACAO_VLRISENTA) values (1, 9, 1, '5102', 10.004, 1.5)");
    exec("insert into NOTASAIDA_TRIBUTACAO (NT_REGISTRO, NF_REGISTRO, NO_REGISTRO, NO_CODIGO, TRIBUTACAO_VLRTOTAL) "
         "values (2, 9, 2, '6102', 5.004)");
    dm->CarregarTributacao(9);
    EXPECT_EQ(dm->TotalIcmsResumo, dec("15.00"));
    ASSERT_EQ(dm->cdsTributacaoTemp.quantidade(), 2);
    EXPECT_EQ(dm->cdsTributacaoTemp.linhas().front().TRIBUTACAO_VLRISENTAS, dec("1.5"));
}

TEST_F(TaxSummaryTest, AWriteStoresExactlyTheRowsSentAndAnEmptyOneRemovesThem)
{
    novaNota();
    adicionarItem({.base = "100.004", .icms = "18.005"});
    adicionarItem({.aliquota = "7", .base = "50", .icms = "3.5", .cfop = 2, .cfopCodigo = "6102"});
    const int nota = dm->registroNota();
    gravar();
    const QString contar = "select count(*) from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = " + QString::number(nota);
    EXPECT_EQ(scalar(contar).toInt(), 2);
    EXPECT_EQ(Decimal::fromString(scalar("select TRIBUTACAO_VLR18 from NOTASAIDA_TRIBUTACAO where NO_REGISTRO = 1")
                                      .toString()),
              dec("18.01"));
    EXPECT_EQ(Decimal::fromString(
                  scalar("select TRIBUTACAO_BASE07 from NOTASAIDA_TRIBUTACAO where NO_REGISTRO = 2").toString()),
              dec("50"));

    // A second write replaces the rows; the reloaded summary is the one sent.
    dm->LocalizarRegistro(nota);
    h().edit();
    excluirItem(2);
    dm->atualiza_tributacao2(1);
    gravar();
    EXPECT_EQ(scalar(contar).toInt(), 1);
    dm->LocalizarRegistro(nota);
    ASSERT_EQ(dm->cdsTributacaoTemp.quantidade(), 1);
    EXPECT_EQ(dm->cdsTributacaoTemp.linhas().front().TRIBUTACAO_BASE18, dec("100"));

    // The last item gone, nothing of the earlier rows stays.
    h().edit();
    excluirItem(1);
    dm->atualiza_tributacao2(1);
    gravar();
    EXPECT_EQ(scalar(contar).toInt(), 0);
}

}  // namespace
}  // namespace kv::test
