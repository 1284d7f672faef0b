#include "ItemFixture.h"

namespace kv::test {
namespace {

using invoicing::ItemNotaSaida;

class ItemCalculationTest : public ItemTest {
protected:
    // The goods item of the figures: 10 x 10.00, 10 % discount, IPI "050" at
    // 10 %, ICMS 18 %, ST situation "010" at 18 %.
    void itemMercadoria()
    {
        novoItem();
        it().setValue("IT_QUANTIDADE", 10.0);
        set("IT_VLRUNITARIO", "10");
        set("IT_ALQDESCONTO", "10");
        setText("IT_RTIPI", "050");
        set("IT_ALQIPI", "10");
        setText("IT_RTICMS", "010");
        set("IT_ALQICMS", "18");
        set("IT_ALQSUBSICMS", "18");
        setText("IT_RETIDANF", "N");
    }
};

TEST_F(ItemCalculationTest, GoodsItemFigures)
{
    struct Caso {
        const char* tipoIcms;
        const char* aliquota;
        const char* iva;
        const char* baseStDigitada;
        const char* retido;
        const char* baseIcms;
        const char* icms;
        const char* baseSt;
        const char* st;
        const char* retida;
        const char* total;
    };
    const Caso casos[] = {
        {"2", "18", "40", nullptr, "N", "99.00", "17.82", "138.60", "24.95", "7.13", "99.00"},
        {"2", "18", "40", nullptr, "S", "99.00", "17.82", "138.60", "24.95", "7.13", "106.13"},
        {"1", "18", "40", nullptr, "N", "90.00", "16.20", "138.60", "24.95", "8.75", "99.00"},
        // A zero ICMS rate empties the ICMS base, not the ST base.
        {"2", "0", "40", nullptr, "N", "0", "0", "138.60", "24.95", "24.95", "99.00"},
        // Without a margin a typed ST base stands.
        {"2", "18", "0", "150", "N", "99.00", "17.82", "150", "27.00", "9.18", "99.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipoIcms) + " " + c.aliquota + " " + c.iva + " " + c.retido);
        itemMercadoria();
        setText("IT_RTICMSTIPO", c.tipoIcms);
        set("IT_ALQICMS", c.aliquota);
        set("IT_ALQIVA", c.iva);
        if (c.baseStDigitada)
            set("IT_VLRBASESUBS", c.baseStDigitada);
        setText("IT_RETIDANF", c.retido);
        item->CalcularItem();
        EXPECT_EQ(v("IT_VLRDESCONTO"), dec("10"));
        EXPECT_EQ(v("IT_VLRSUBTOTAL"), dec("90"));
        EXPECT_EQ(v("IT_VLRIPI"), dec("9"));
        EXPECT_EQ(v("IT_VLRBASEICMS"), dec(c.baseIcms));
        EXPECT_EQ(v("IT_VLRICMS"), dec(c.icms));
        EXPECT_EQ(v("IT_VLRBASESUBS"), dec(c.baseSt));
        EXPECT_EQ(v("IT_VLRICMSSUBS"), dec(c.st));
        EXPECT_EQ(v("IT_VLRRETIDA"), dec(c.retida));
        EXPECT_EQ(v("IT_VLRTOTAL"), dec(c.total));
        it().cancel();
    }
}

TEST_F(ItemCalculationTest, ExpensesReductionAndTheRetainedAmountWithoutSt)
{
    itemMercadoria();
    setText("IT_RTICMSTIPO", "1");
    set("IT_ALQIVA", "0");
    set("IT_ALQREDICMS", "10");
    set("IT_VLRFRETE", "10.004");
    set("IT_VLRSEGURO", "5");
    set("IT_VLROUTRASDESP", "2");
    setText("IT_SOMAFRETE", "S");
    setText("IT_SOMASEGURO", "N");
    item->CalcularItem();
    // Base 90 + 10.00 + 2 = 102, less 10 %: 91.80; ICMS 16.524 -> 16.52.
    EXPECT_EQ(v("IT_VLRBASEICMS"), dec("91.80"));
    EXPECT_EQ(v("IT_VLRICMS"), dec("16.52"));
    EXPECT_EQ(v("IT_VLRTOTAL"), dec("111.00"));  // 90 + 9 + 10 + 2
    // No ST base: an ST value left from an earlier situation is gone.
    set("IT_VLRBASESUBS", "0");
    set("IT_VLRICMSSUBS", "30");
    set("IT_VLRRETIDA", "13");
    setText("IT_RETIDANF", "S");
    item->CalcularItem();
    EXPECT_EQ(v("IT_VLRICMSSUBS"), dec("0"));
    EXPECT_EQ(v("IT_VLRRETIDA"), dec("0"));
    EXPECT_EQ(v("IT_VLRTOTAL"), dec("111.00"));
}

TEST_F(ItemCalculationTest, NothingIsComputedOnComplementaryAdjustmentOrImportInvoices)
{
    for (auto [campo, valorCampo] : {std::pair{"NF_COMPLEMENTAR", "S"}, {"NF_AJUSTE", "S"}, {"NF_TIPO", "I"}}) {
        SCOPED_TRACE(campo);
        itemMercadoria();
        set("IT_VLRTOTAL", "7");
        h().setValue(QString::fromLatin1(campo), QString::fromLatin1(valorCampo));
        item->CalcularItem();
        EXPECT_EQ(v("IT_VLRTOTAL"), dec("7"));
        h().setValue("NF_COMPLEMENTAR", "N");
        h().setValue("NF_AJUSTE", "N");
        h().setValue("NF_TIPO", "M");
        it().cancel();
    }
}

TEST_F(ItemCalculationTest, IpiBySituation)
{
    struct Caso {
        const char* situacao;
        const char* aliquota;
        const char* base, *ipi, *isentas, *outras;
    };
    const Caso casos[] = {
        {"050", "10", "90", "9", "0", "0"},
        {"000", "0", "90", "0", "0", "0"},  // taxed at 0: the base is the subtotal
        {"099", "10", "0", "0", "0", "90"},  // a typed rate stays, no IPI
        {"051", "0", "0", "0", "0", "90"},
        {"052", "0", "0", "0", "90", "0"},
        {"", "0", "0", "0", "0", "90"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        itemMercadoria();
        setText("IT_RTIPI", c.situacao);
        set("IT_ALQIPI", c.aliquota);
        item->CalcularItem();
        EXPECT_EQ(v("IT_ALQIPI"), dec(c.aliquota));
        EXPECT_EQ(v("IT_VLRBASEIPI"), dec(c.base));
        EXPECT_EQ(v("IT_VLRIPI"), dec(c.ipi));
        EXPECT_EQ(v("IT_VLRISENTASIPI"), dec(c.isentas));
        EXPECT_EQ(v("IT_VLROUTRASIPI"), dec(c.outras));
        it().cancel();
    }
}

TEST_F(ItemCalculationTest, LeavingTheIpiSituation)
{
    itemMercadoria();
    EXPECT_TRUE(item->SairSituacaoIpi("50"));
    EXPECT_EQ(t("IT_RTIPI"), "050");
    EXPECT_EQ(item->tela.descricaoIpi, "IPI 050");
    EXPECT_TRUE(item->tela.aliquotaIpiHabilitada);
    EXPECT_TRUE(item->SairSituacaoIpi("099"));
    EXPECT_EQ(v("IT_ALQIPI"), dec("10"));
    EXPECT_TRUE(item->SairSituacaoIpi("51"));
    EXPECT_EQ(v("IT_ALQIPI"), dec("0"));
    EXPECT_FALSE(item->tela.aliquotaIpiHabilitada);
    EXPECT_TRUE(item->tela.rotuloIpiHabilitado);
    EXPECT_TRUE(item->SairSituacaoIpi("052"));
    EXPECT_FALSE(item->tela.rotuloIpiHabilitado);
    EXPECT_FALSE(item->SairSituacaoIpi("  "));
    EXPECT_EQ(caixas().last().text, "Informe uma Situação Tributária de IPI!!! ");
    item->SairSituacaoIpi("77");
    EXPECT_EQ(caixas().last().text, "Situação Tributária de IPI não cadastrada!");
}

TEST_F(ItemCalculationTest, PisCofinsBySituation)
{
    itemMercadoria();
    item->CalcularItem();
    // "01" from the product: base is the subtotal, 1.65 % and 7.6 %.
    EXPECT_EQ(v("IT_BASEPIS"), dec("90"));
    EXPECT_EQ(v("IT_VLRPIS"), dec("1.49"));
    EXPECT_EQ(v("IT_VLRCOFINS"), dec("6.84"));

    // "03": no base, "$ PIS", the rate starts at 0, the value is quantity x amount.
    EXPECT_TRUE(item->SairSituacaoPisCofins(QLatin1Char('P'), "3"));
    EXPECT_EQ(t("RTP_CODIGO_PIS"), "03");
    EXPECT_EQ(item->tela.rotuloPis, "$ PIS");
    EXPECT_FALSE(item->tela.basePisHabilitada);
    EXPECT_TRUE(item->tela.aliquotaPisHabilitada);
    EXPECT_EQ(v("IT_BASEPIS"), dec("0"));
    EXPECT_EQ(v("IR_ALQPIS"), dec("0"));
    set("IR_ALQPIS", "0.25");
    item->CalcularItem();
    EXPECT_EQ(v("IT_VLRPIS"), dec("2.50"));

    for (const char* s : {"04", "07", "49"}) {
        SCOPED_TRACE(s);
        item->SairSituacaoPisCofins(QLatin1Char('C'), QString::fromLatin1(s));
        EXPECT_EQ(v("IT_BASECOFINS"), dec("0"));
        EXPECT_EQ(v("IT_ALQCOFINS"), dec("0"));
        EXPECT_EQ(v("IT_VLRCOFINS"), dec("0"));
        EXPECT_FALSE(item->tela.aliquotaCofinsHabilitada);
    }
    EXPECT_FALSE(item->SairSituacaoPisCofins(QLatin1Char('C'), ""));
    EXPECT_EQ(caixas().last().text, "Informe um código válido!");
    // A code without a row stays in the item after the error box.
    EXPECT_FALSE(item->SairSituacaoPisCofins(QLatin1Char('C'), "5"));
    EXPECT_EQ(caixas().last().caption, "Supervisor");
    EXPECT_EQ(t("RTP_CODIGO_COFINS"), "05");
}

TEST_F(ItemCalculationTest, PisCofinsBaseExpensesAndATypedBaseReducedOnce)
{
    exec("insert into CLASSIFICACAO_FISCAL (CF_REGISTRO, CF_CODIGO, CF_ALQ_REDUCAO_PISCOFINS) "
         "values (1, '7318.15.00', 10)");
    itemMercadoria();
    set("IT_VLRFRETE", "10");
    set("IT_VLRSEGURO", "5");
    set("IT_VLROUTRASDESP", "2");
    setText("IT_SOMAFRETE", "N");
    setText("IT_SOMASEGURO", "S");
    item->CalcularItem();
    // 90 + 5 (insurance added) + 2, less 10 %: 87.30.
    EXPECT_EQ(v("IT_BASEPIS"), dec("87.30"));
    EXPECT_EQ(v("IT_VLRPIS"), dec("1.44"));
    item->BasePisDigitada = dec("200");
    for (int vez = 0; vez < 2; ++vez) {
        item->CalcularItem();
        EXPECT_EQ(v("IT_BASEPIS"), dec("180"));
        EXPECT_EQ(v("IT_VLRPIS"), dec("2.97"));
    }
    EXPECT_EQ(v("IT_BASECOFINS"), dec("87.30"));
}

TEST_F(ItemCalculationTest, ServiceItemWithIssAndWithholdings)
{
    novoItem(1, "900");
    EXPECT_EQ(item->TipoItem, QLatin1Char('S'));
    EXPECT_EQ(t("IT_DESCRICAO"), "MONTAGEM");
    it().setValue("IT_QUANTIDADE", 2.0);
    set("IT_VLRUNITARIO", "100");
    set("IT_ALQDESCONTO", "10");
    set("IT_ALQREDISS", "5");
    set("IT_ALQICMS", "18");
    item->CalcularItem();
    EXPECT_EQ(v("IT_VLRBASEICMS"), dec("170"));
    EXPECT_EQ(v("IT_VLRISS"), dec("8.50"));
    EXPECT_EQ(v("IT_VLRIRRF"), dec("2.55"));
    EXPECT_EQ(v("IT_VLRINSS"), dec("18.70"));
    EXPECT_EQ(v("IT_VLRSUBTOTAL"), dec("180"));
    EXPECT_EQ(v("IT_VLRTOTAL"), dec("180"));
    EXPECT_EQ(v("IT_ALQICMS"), dec("0"));
}

TEST_F(ItemCalculationTest, OtherItemTakesTheSalePriceAndNoTax)
{
    novoItem(2, "100");
    EXPECT_EQ(item->TipoItem, QLatin1Char('R'));
    EXPECT_EQ(v("IT_VLRUNITARIO"), dec("10"));
    set("IT_VLRUNITARIO", "12");
    item->ProdutoAlterado = true;
    ASSERT_TRUE(item->ConsistirItem(1, "100"));
    EXPECT_EQ(v("IT_VLRUNITARIO"), dec("10"));
    it().setValue("IT_QUANTIDADE", 3.0);
    set("IT_ALQICMS", "18");
    set("IR_ALQPIS", "1.65");
    set("IT_VLRPIS", "4");
    item->CalcularItem();
    EXPECT_EQ(v("IT_VLRTOTAL"), dec("30"));
    EXPECT_EQ(v("IT_ALQICMS"), dec("0"));
    EXPECT_EQ(v("IR_ALQPIS"), dec("0"));
    EXPECT_EQ(v("IT_VLRPIS"), dec("0"));
}

TEST_F(ItemCalculationTest, InterstateDifferenceBySharingYear)
{
    exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, MG_) values (3, 'MG', 12, 18)");
    exec("insert into CLIENTES (CFCODIGO, CL_RAZAO, CL_EST) values (2, 'CONSUMIDOR MG', 'MG')");
    h().setValue("CFCODIGO", 2);
    struct Caso {
        int ano;
        const char* destino, *origem;
    };
    for (const Caso& c : {Caso{2017, "36.00", "24.00"}, Caso{2018, "48.00", "12.00"}, Caso{2019, "60.00", "0.00"},
                          Caso{2024, "60.00", "0.00"}}) {
        SCOPED_TRACE(c.ano);
        hoje = QDate(c.ano, 3, 1);
        novoItem();
        set("IT_VLRBASEICMS", "1000");
        set("ALQ_FUNDO_POBREZA", "2");
        item->CalcularDifal();
        EXPECT_EQ(v("ALQ_ICMS_DIF"), dec("18"));
        EXPECT_EQ(v("ALQ_ICMS_INTER"), dec("12"));
        EXPECT_EQ(v("VLR_ICMS_DIF"), dec("180"));
        EXPECT_EQ(v("VLR_ICMS_INTER"), dec("120"));
        EXPECT_EQ(item->ValorDifal, dec("60"));
        EXPECT_EQ(v("VLR_DIFAL_DEST"), dec(c.destino));
        EXPECT_EQ(v("VLR_DIFAL"), dec(c.origem));
        EXPECT_EQ(v("VLR_FUNDO_POBREZA"), dec("20"));
        EXPECT_FALSE(item->MostrarDifal);
        it().cancel();
    }
    // Before the sharing the destination's share keeps what it had.
    hoje = QDate(2016, 5, 1);
    novoItem();
    set("IT_VLRBASEICMS", "1000");
    set("ALQ_RECOLHIMENTO_DIFAL_DEST", "40");
    item->CalcularDifal();
    EXPECT_EQ(v("VLR_DIFAL_DEST"), dec("24"));
    EXPECT_EQ(v("ALQ_RECOLHIMENTO_DIFAL"), dec("60"));
    // The poverty fund is a tax value in cents: 2 % of 999.99 is 20.00.
    set("IT_VLRBASEICMS", "999.99");
    set("ALQ_FUNDO_POBREZA", "2");
    item->CalcularDifal();
    EXPECT_EQ(v("VLR_FUNDO_POBREZA"), dec("20.00"));
    set("ALQ_FUNDO_POBREZA", "1.5");
    item->SairFundoPobreza();
    EXPECT_EQ(v("VLR_FUNDO_POBREZA"), dec("15.00"));
}

TEST_F(ItemCalculationTest, TheInterstateTabShowsForAFinalConsumerInAnotherState)
{
    struct Caso {
        const char* uf;
        const char* cfop;
        int pagina;
        bool visivel;
    };
    for (const Caso& c : {Caso{"RJ", "6108", 0, true}, Caso{"SP", "6108", 0, false}, Caso{"RJ", "6102", 0, false},
                          Caso{"RJ", "6108", 2, false}}) {
        SCOPED_TRACE(std::string(c.uf) + c.cfop);
        dm->formulario.ufParceiro = QString::fromLatin1(c.uf);
        novoItem(c.pagina);
        EXPECT_TRUE(item->SairCfop(QString::fromLatin1(c.cfop)));
        EXPECT_EQ(item->tela.abaDifalVisivel, c.visivel);
        it().cancel();
    }
}

TEST_F(ItemCalculationTest, ApproximateTaxByOriginWithTheClassificationWithoutDots)
{
    exec("insert into CLASSIFICACAO_FISCAL_TRIBUTACAO (CF_CODIGO, CT_ALIQ_NAC, CT_ALIQ_IMP) "
         "values ('73181500', 13.45, 20)");
    itemMercadoria();
    set("IT_VLRTOTAL", "99.99");
    for (auto [situacao, esperado] : {std::pair{"000", "13.45"}, {"200", "20.00"}, {"100", "20.00"},
                                      {"500", "13.45"}, {"", "13.45"}}) {
        SCOPED_TRACE(situacao);
        setText("IT_RTICMS", situacao);
        // 99.99 x 13.45 % = 13.448655 -> 13.45; x 20 % = 19.998 -> 20.00
        EXPECT_EQ(item->CalcularTotalTributos(), dec(esperado));
    }
    item->RegistroProduto = 0;
    it().setValue("PR_REGISTRO", 2);  // the service product has no classification
    EXPECT_EQ(item->CalcularTotalTributos(), dec("0"));
}

}  // namespace
}  // namespace kv::test
