#include "NotaSaidaFixture.h"

#include "db/DatabaseError.h"

namespace kv::test {
namespace {

using ItemSetsTest = NotaSaidaTest;

TEST_F(ItemSetsTest, EachKindIsNumberedFromItsOwnStart)
{
    novaNota();
    itens().append();
    EXPECT_EQ(itens().field("IT_NUMERO").asInteger(), 1);
    itens().cancel();
    dm->DevolverNumeroItem(QLatin1Char('P'));
    dm->cdsNfItensServ.append();
    EXPECT_EQ(dm->cdsNfItensServ.field("IT_NUMERO").asInteger(), 10001);
    dm->cdsNfItensRemessa.append();
    EXPECT_EQ(dm->cdsNfItensRemessa.field("IT_NUMERO").asInteger(), 20001);
    // The number of a cancelled new item is given again.
    itens().append();
    EXPECT_EQ(itens().field("IT_NUMERO").asInteger(), 1);
    itens().post();
    itens().append();
    EXPECT_EQ(itens().field("IT_NUMERO").asInteger(), 2);
}

TEST_F(ItemSetsTest, NumbersGoOnFromTheHighestStored)
{
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_TIPO) values (7, '0001', 'M')");
    exec("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_TIPOPRODUTO) values (7, 3, 'P')");
    exec("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_TIPOPRODUTO) values (7, 10004, 'S')");
    dm->LocalizarRegistro(7);
    ASSERT_EQ(itens().recordCount(), 1);
    ASSERT_EQ(dm->cdsNfItensServ.recordCount(), 1);
    dm->cdsNfItens.append();
    EXPECT_EQ(itens().field("IT_NUMERO").asInteger(), 4);
    dm->cdsNfItensServ.append();
    EXPECT_EQ(dm->cdsNfItensServ.field("IT_NUMERO").asInteger(), 10005);
    dm->cdsNfItensRemessa.append();
    EXPECT_EQ(dm->cdsNfItensRemessa.field("IT_NUMERO").asInteger(), 20001);
}

TEST_F(ItemSetsTest, TheCounterOnlyRisesWhileTheInvoiceStaysOpen)
{
    novaNota();
    for (int n = 0; n < 3; ++n)
        adicionarItem({});
    excluirItem(2);
    itens().append();
    EXPECT_EQ(itens().field("IT_NUMERO").asInteger(), 4);
    itens().cancel();
    dm->LimparEstado();
    // Cleared, the counter starts again from the stored items (none yet).
    itens().append();
    EXPECT_EQ(itens().field("IT_NUMERO").asInteger(), 1);
}

TEST_F(ItemSetsTest, NewItemsTakeTheirKindsDefaults)
{
    novaNota();
    itens().append();
    EXPECT_EQ(itens().field("NF_REGISTRO").asInteger(), dm->registroNota());
    EXPECT_EQ(itens().field("IT_TIPOPRODUTO").asString(), "P");
    EXPECT_EQ(itens().field("IT_QUANTIDADE").asDouble(), 1.0);
    EXPECT_EQ(itens().field("IT_ESTOQUE").asString(), "S");
    EXPECT_EQ(itens().field("IT_SOMAFRETE").asString(), "S");
    EXPECT_EQ(itens().field("IT_SOMASEGURO").asString(), "S");
    dm->cdsNfItensRemessa.append();
    EXPECT_EQ(dm->cdsNfItensRemessa.field("IT_ESTOQUE").asString(), "N");
    EXPECT_EQ(dm->cdsNfItensRemessa.field("IT_TIPOPRODUTO").asString(), "R");
}

TEST_F(ItemSetsTest, TheApproximateTaxFollowsTheGoodsOrigin)
{
    // The regime code is the origin digit and the situation: 2101 is imported goods.
    exec("update ICMSTRIB set RTC_CODIGO_CRT = '2101' where RTC_CODIGO = '000'");
    exec("update ICMSTRIB set RTC_CODIGO_CRT = '101' where RTC_CODIGO = '040'");  // padded: 0101
    exec("insert into CLASSIFICACAO_FISCAL (CF_REGISTRO, CF_CODIGO, CF_FATOR_CARGA_TRIB, CF_FATOR_CARGA_TRIB_IMP) "
         "values (1, '8471', 10, 20)");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CHAVE01, PR_CLASSFISCAL) values (5, '0001', 'A', '8471')");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CHAVE01) values (6, '0001', 'B')");
    novaNota();
    const struct {
        const char* rtIcms;
        int produto;
        const char* esperado;
    } casos[] = {
        {"000", 5, "40.00"},  // origin 2: the imported factor, 20 %
        {"040", 5, "20.00"},  // origin 0: the national factor, 10 %
        {"999", 5, "20.00"},  // no situation: national
        {"000", 6, "0"},      // no fiscal classification
    };
    for (const auto& c : casos) {
        adicionarItem({.subtotal = "200", .total = "200", .rtIcms = c.rtIcms},
                      [&](db::DataSet& it) { it.setValue("PR_REGISTRO", c.produto); });
        EXPECT_EQ(item("IT_VTOT_TRIB"), dec(c.esperado)) << c.rtIcms << " " << c.produto;
    }
    EXPECT_EQ(cab("NF_VTOT_TRIB"), dec("80.00"));

    // An origin that is no digit refuses the post.
    exec("update ICMSTRIB set RTC_CODIGO_CRT = 'X101' where RTC_CODIGO = '000'");
    EXPECT_THROW(adicionarItem({}), db::DatabaseError);
    EXPECT_TRUE(itens().isEditing());
}

TEST_F(ItemSetsTest, ServiceAndOtherItemsKeepTheirHeaderTotals)
{
    novaNota("S");
    db::DataSet& s = dm->cdsNfItensServ;
    dm->valoresAnteriores = {};
    s.append();
    s.setValue("IT_VLRTOTAL", dec("500"));
    s.setValue("IT_VLRISS", dec("25"));
    s.post();
    EXPECT_EQ(cab("NF_VLRTOTALSRV"), dec("500"));
    EXPECT_EQ(cab("NF_VLRISS"), dec("25"));
    dm->valoresAnteriores = invoicing::ValoresAnterioresItem::doItem(s);
    s.deleteRecord();
    EXPECT_EQ(cab("NF_VLRTOTALSRV"), dec("0"));
    EXPECT_EQ(cab("NF_VLRISS"), dec("0"));

    db::DataSet& r = dm->cdsNfItensRemessa;
    r.append();
    r.setValue("IT_VLRTOTAL", dec("30"));
    r.post();
    r.append();
    r.setValue("IT_VLRTOTAL", dec("12.5"));
    r.post();
    EXPECT_EQ(cab("NF_VLRSOPERACAO"), dec("42.5"));
    r.deleteRecord();
    r.deleteRecord();
    EXPECT_EQ(cab("NF_VLRSOPERACAO"), dec("0"));
}

TEST_F(ItemSetsTest, TheCalculatedFieldsShowTheDiscountAndTheSeries)
{
    novaNota();
    adicionarItem({}, [](db::DataSet& it) {
        it.setValue("IT_VLRDESCONTO", dec("1.005"));
        it.setValue("IT_VLRDESCRATEIO", dec("2.004"));
    });
    EXPECT_EQ(item("TOTAL_DESCONTO"), dec("3.01"));
    EXPECT_EQ(itens().field("calc_NF_Serie").asString(), "1");
}

TEST_F(ItemSetsTest, ASavedInvoiceOpensWithItsItemsSummaryAndParty)
{
    exec("update CLIENTES set CL_CONTRIBUINTEICMS = 'NAO' where CFCODIGO = 1");
    novaNota();
    adicionarItem({});
    dm->cdsNfItensServ.append();
    dm->cdsNfItensServ.setValue("IT_VLRSUBTOTAL", dec("70"));
    dm->cdsNfItensServ.post();
    const int registro = dm->registroNota();
    gravar();
    EXPECT_EQ(scalar("select count(*) from NOTASAIDAITENS where NF_REGISTRO = " + QString::number(registro)).toInt(), 2);

    dm->LocalizarRegistro(0);
    EXPECT_TRUE(h().isEmpty());
    EXPECT_TRUE(itens().isEmpty());

    dm->LocalizarRegistro(registro);
    ASSERT_EQ(itens().recordCount(), 1);
    EXPECT_EQ(dm->cdsNfItensServ.recordCount(), 1);
    ASSERT_EQ(dm->cdsTributacaoTemp.quantidade(), 1);
    EXPECT_EQ(dm->TotalIcmsResumo, dec("18"));
    EXPECT_EQ(dm->formulario.ufParceiro, "RJ");
    EXPECT_EQ(dm->formulario.contribuinteIcms, "NAO");
    EXPECT_EQ(cab("NF_VLRSUBTOTAL"), dec("100"));
    EXPECT_EQ(cab("NF_VLRTOTALSRV"), dec("70"));

    // Made out to the walk-in client, the invoice's own state counts.
    exec("update CODIGOS set CFCODIGO = 1 where CO_REGISTRO = 1");
    exec("update NOTASAIDA set NF_ESTADO = 'MG' where NF_REGISTRO = " + QString::number(registro));
    dm->LocalizarRegistro(registro);
    EXPECT_EQ(dm->formulario.ufParceiro, "MG");
}

}  // namespace
}  // namespace kv::test
