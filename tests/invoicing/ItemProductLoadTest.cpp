#include "ItemFixture.h"

namespace kv::test {
namespace {

class ItemProductLoadTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        exec("insert into CLASSIFICACAO_FISCAL (CF_REGISTRO, CF_CODIGO, CF_SAI_CEST) values (1, '7318.15.00', "
             "'0100100')");
    }
    void porEstado(const char* uf, const char* aliquota, const char* interna, const char* consumo,
                   const char* revenda)
    {
        insert("insert into CLASSIFICACAO_FISCAL_UF (CFU_REGISTRO, CF_REGISTRO, UF_DESTINO, CF_CODIGO, "
               "CF_SAI_ALIQUOTA_ICMS, CF_ICMSINTERNO_ALQ, CF_ICMSINTERNO_CONSUMO, CF_ICMSINTERNO_REVENDA) "
               "values (1, 1, ?, '7318.15.00', ?, ?, ?, ?)",
               {QString::fromLatin1(uf), dec(aliquota).toDouble(), dec(interna).toDouble(),
                QString::fromLatin1(consumo), QString::fromLatin1(revenda)});
    }
};

// Each row changes one input; the last writer of the rate wins.
TEST_F(ItemProductLoadTest, IcmsRatePrecedence)
{
    struct Caso {
        const char* nome;
        const char* situacao;     // the product's ICMS situation
        const char* produto;      // PR_ALQICMS
        bool porEstado;           // a classification row for RJ at 15 %
        const char* interna;      // its internal rate
        const char* consumo;
        const char* revenda;
        const char* classe;       // CF_SAI_ALIQUOTA_ICMS
        const char* cfop;         // the CFOP edit before the load
        const char* contribuinte;
        bool simples;
        const char* esperado;
    };
    const Caso casos[] = {
        {"interstate", "000", "0", false, "0", "N", "N", "0", "6102", "", false, "12"},
        {"exempt", "040", "0", false, "0", "N", "N", "0", "6102", "", false, "0"},
        {"per state", "000", "0", true, "0", "N", "N", "0", "6102", "", false, "15"},
        {"product", "000", "17", true, "0", "N", "N", "0", "6102", "", false, "17"},
        {"consumer", "000", "17", true, "0", "N", "N", "0", "6108", "", false, "18"},
        {"non-taxpayer", "000", "17", true, "0", "N", "N", "0", "6102", "NAO", false, "18"},
        {"internal for consumption", "000", "17", true, "19", "S", "N", "0", "6108", "", false, "19"},
        {"internal for resale", "000", "17", true, "19", "N", "S", "0", "6102", "", false, "19"},
        {"internal not for this use", "000", "17", true, "19", "S", "N", "0", "6102", "", false, "17"},
        {"classification when none", "040", "0", false, "0", "N", "N", "7", "6102", "", false, "7"},
        {"classification not over a rate", "000", "0", false, "0", "N", "N", "7", "6102", "", false, "12"},
        {"simples", "000", "17", true, "19", "N", "S", "0", "6102", "", true, "2.5"},
    };
    dm->formulario.ufParceiro = QStringLiteral("RJ");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("delete from CLASSIFICACAO_FISCAL_UF");
        if (c.porEstado)
            porEstado("RJ", "15", c.interna, c.consumo, c.revenda);
        insert("update CLASSIFICACAO_FISCAL set CF_SAI_ALIQUOTA_ICMS = ? where CF_REGISTRO = 1",
               {dec(c.classe).toDouble()});
        insert("update PRODUTOS set RTC_CODIGO = ?, PR_ALQICMS = ? where PR_REGISTRO = 1",
               {QString::fromLatin1(c.situacao), dec(c.produto).toDouble()});
        dm->formulario.contribuinteIcms = QString::fromLatin1(c.contribuinte);
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_EPPME"), c.simples ? "S" : "N");
        dm->formulario.aliquotaIcmsSimples = dec("2.5");
        dm->formulario.paginaItem = 0;
        item->Criar();
        item->Mostrar();
        item->tela.cfop = QString::fromLatin1(c.cfop);
        ASSERT_TRUE(item->ConsistirItem(1, "100"));
        EXPECT_EQ(v("IT_ALQICMS"), dec(c.esperado));
        it().cancel();
    }
}

TEST_F(ItemProductLoadTest, CfopByStateAndSubstitution)
{
    struct Caso {
        const char* uf;
        const char* situacao;
        const char* registroSt;  // the same-state ST register
        const char* cfop;
        int natureza;
    };
    const Caso casos[] = {
        {"SP", "000", "3", "5102", 1},
        {"RJ", "000", "3", "6102", 2},
        {"SP", "010", "3", "5405", 3},
        {"RJ", "010", "3", "6404", 4},
        // No register: the CFOP shown when the form opened, and its nature.
        {"SP", "010", "", "5102", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + c.situacao + c.registroSt);
        dm->formulario.ufParceiro = QString::fromLatin1(c.uf);
        dm->formulario.NaturezasOperacao[2] = QString::fromLatin1(c.registroSt);
        insert("update PRODUTOS set RTC_CODIGO = ? where PR_REGISTRO = 1", {QString::fromLatin1(c.situacao)});
        novoItem();
        EXPECT_EQ(item->tela.cfop, c.cfop);
        EXPECT_EQ(it().field("NO_REGISTRO").asInteger(), c.natureza);
        EXPECT_EQ(item->TemSubstituicao, QString::fromLatin1(c.situacao) == "010");
        EXPECT_EQ(item->tela.stHabilitado, item->TemSubstituicao);
        it().cancel();
    }
}

TEST_F(ItemProductLoadTest, ProposalsOfTheGoodsLoad)
{
    exec("update PRODUTOS set RTC_CODIGO = '010', PR_ALQMARGEM = 40, PR_ALQICMSSUB = 18 where PR_REGISTRO = 1");
    novoItem();
    EXPECT_EQ(t("IT_PRODUTO"), "100");
    EXPECT_EQ(it().field("PR_REGISTRO").asInteger(), 1);
    EXPECT_EQ(t("IT_DESCRICAO"), "PARAFUSO");
    EXPECT_EQ(t("IT_UNIDADE"), "UN");
    EXPECT_EQ(t("IT_RTICMS"), "010");
    EXPECT_EQ(t("IT_RTIPI"), "050");
    EXPECT_EQ(t("IT_ENQUADRAMENTOIPI"), "999");
    EXPECT_EQ(v("IT_ALQIPI"), dec("10"));
    EXPECT_EQ(v("IT_VLRUNITARIO"), dec("10"));
    EXPECT_EQ(t("RTP_CODIGO_PIS"), "01");
    EXPECT_EQ(v("IR_ALQPIS"), dec("1.65"));
    EXPECT_EQ(v("IT_ALQCOFINS"), dec("7.6"));
    EXPECT_EQ(v("IT_ALQSUBSICMS"), dec("18"));
    EXPECT_EQ(v("IT_ALQIVA"), dec("40"));
    EXPECT_EQ(t("IT_RTICMSTIPO"), "1");
    // The ST situation without a product CEST takes the classification's.
    EXPECT_EQ(t("IT_CEST"), "0100100");
    // A rate does not go into the social-contribution value.
    EXPECT_TRUE(it().field("IT_VLRCONTSOCIAL").isNull());
    // A typed description survives a reload of the product.
    setText("IT_DESCRICAO", "PARAFUSO SEXTAVADO");
    ASSERT_TRUE(item->ConsistirItem(1, "100"));
    EXPECT_EQ(t("IT_DESCRICAO"), "PARAFUSO SEXTAVADO");
    EXPECT_EQ(item->DescricaoProduto, "PARAFUSO SEXTAVADO");
    // An unknown code fails the step; the code exit says so.
    item->ProdutoAlterado = true;
    EXPECT_FALSE(item->SairCodigo("777"));
    EXPECT_EQ(caixas().last().text, "Produto não localizado!!! ");
    EXPECT_FALSE(item->SairCodigo(" "));
    EXPECT_EQ(caixas().last().text, "É necessário especificar o código do Produto");
}

TEST_F(ItemProductLoadTest, SituationsComeFromTheNatureThenTheOperationThenTheProduct)
{
    dm->formulario.CstIcmsOperacao = QStringLiteral("040");
    dm->formulario.CstIpiOperacao = QStringLiteral("052");
    novoItem();
    EXPECT_EQ(t("IT_RTICMS"), "040");
    EXPECT_EQ(t("IT_RTIPI"), "052");
    EXPECT_EQ(v("IT_ALQIPI"), dec("0"));
    EXPECT_FALSE(item->tela.aliquotaIpiHabilitada);
    EXPECT_FALSE(item->tela.icmsHabilitado);
    it().cancel();
    exec("update NATUREZAOPE set RTC_CODIGO = '090', RTI_CODIGO = '099' where NO_REGISTRO = 1");
    novoItem();
    EXPECT_EQ(t("IT_RTICMS"), "090");
    EXPECT_EQ(t("IT_RTIPI"), "099");
    EXPECT_EQ(v("IT_ALQIPI"), dec("10"));
}

TEST_F(ItemProductLoadTest, LeavingTheIcmsSituation)
{
    exec("update PRODUTOS set PR_ALQMARGEM = 40, PR_ALQICMSSUB = 18 where PR_REGISTRO = 1");
    novoItem();
    set("IT_VLRBASEICMS", "100");
    // Unchanged text: only the description.
    EXPECT_TRUE(item->SairSituacaoIcms("000"));
    EXPECT_EQ(v("IT_ALQICMS"), dec("18"));
    // "10" is zero-filled, which counts as a change: ST opens from the load's values.
    EXPECT_TRUE(item->SairSituacaoIcms("10"));
    EXPECT_EQ(t("IT_RTICMS"), "010");
    EXPECT_TRUE(item->TemSubstituicao);
    EXPECT_EQ(v("IT_ALQSUBSICMS"), dec("18"));
    EXPECT_EQ(v("IT_VLRBASESUBS"), dec("140"));
    EXPECT_EQ(dm->TipoTributacaoItem, 1);
    // Exempt: no ICMS rate or base, the ST values go.
    item->CstIcmsAlterado = true;
    EXPECT_TRUE(item->SairSituacaoIcms("040"));
    EXPECT_EQ(v("IT_ALQICMS"), dec("0"));
    EXPECT_EQ(v("IT_VLRBASEICMS"), dec("0"));
    EXPECT_FALSE(item->tela.icmsHabilitado);
    // Taxed again with rate 0: the interstate rate (here the internal one).
    item->CstIcmsAlterado = true;
    EXPECT_TRUE(item->SairSituacaoIcms("000"));
    EXPECT_EQ(v("IT_ALQICMS"), dec("18"));
    EXPECT_FALSE(item->tela.stHabilitado);
    EXPECT_EQ(v("IT_VLRBASESUBS"), dec("0"));
    // Unknown (typed, so changed), or text that is not a number, bound as a code.
    item->CstIcmsAlterado = true;
    EXPECT_FALSE(item->SairSituacaoIcms("777"));
    EXPECT_EQ(caixas().last().text, "Situação Tributária de ICMS não cadastrada!");
    EXPECT_EQ(v("IT_ALQICMS"), dec("0"));
    item->CstIcmsAlterado = true;
    EXPECT_TRUE(item->SairSituacaoIcms("0' or '1'='1"));
    EXPECT_EQ(t("IT_RTICMS"), "000");
}

TEST_F(ItemProductLoadTest, ASimplesCompanyTakesItsRateForIcmsButNotForSt)
{
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_EPPME"), "S");
    dm->formulario.aliquotaIcmsSimples = dec("2.5");
    exec("update PRODUTOS set PR_ALQMARGEM = 40, PR_ALQICMSSUB = 18 where PR_REGISTRO = 1");
    novoItem();
    EXPECT_EQ(v("IT_ALQICMS"), dec("2.5"));
    set("IT_ALQICMS", "0");
    EXPECT_TRUE(item->SairSituacaoIcms("10"));
    EXPECT_EQ(v("IT_ALQICMS"), dec("2.5"));
    EXPECT_EQ(v("IT_ALQSUBSICMS"), dec("18"));
}

TEST_F(ItemProductLoadTest, CestAtTheSave)
{
    exec("update PRODUTOS set RTC_CODIGO = '010', PR_CLASSFISCAL = '9999' where PR_REGISTRO = 1");
    novoItem();
    EXPECT_EQ(t("IT_CEST"), "");
    it().setValue("IT_QUANTIDADE", 1.0);
    EXPECT_FALSE(item->Gravar());
    EXPECT_EQ(caixas().last().text, "Produto com Situação Tributária precisa de um código CEST Válido!!! ");
    EXPECT_TRUE(it().isEditing());
    // A situation without substitution empties the goods item's CEST.
    setText("IT_CEST", "0100100");
    setText("IT_RTICMS", "000");
    item->HabilitarCampoCEST();
    EXPECT_FALSE(item->tela.cestHabilitado);
    EXPECT_EQ(t("IT_CEST"), "");
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

TEST_F(ItemProductLoadTest, TheSalesCodeSettingChoosesTheCodeColumn)
{
    ConfiguracaoEmpresa& c = configuracaoEmpresa();
    for (auto [tipo, coluna] : {std::pair{"0", "PR_CODIGO"}, {"1", "PR_CODIGO"}, {"2", "PR_CHAVE01"},
                                {"4", "PR_CHAVE03"}, {"5", "PR_BARRAS"}, {"9", ""}}) {
        SCOPED_TRACE(tipo);
        c.codigos.insert(QStringLiteral("CO_VENDASPRODUTO"), QString::fromLatin1(tipo));
        EXPECT_EQ(invoicing::ItemNotaSaida::NomeCampo(), coluna);
    }
    EXPECT_EQ(caixas().count(), 0);
    // By the key the product is found whatever column holds the code.
    exec("update PRODUTOS set PR_CHAVE01 = 'ABC' where PR_REGISTRO = 1");
    c.codigos.insert(QStringLiteral("CO_VENDASPRODUTO"), QStringLiteral("2"));
    novoItem(0, "ABC");
    EXPECT_EQ(it().field("PR_REGISTRO").asInteger(), 1);
    it().cancel();
    c.codigos.insert(QStringLiteral("CO_VENDASPRODUTO"), QString());
    EXPECT_EQ(invoicing::ItemNotaSaida::NomeCampo(), "");
    EXPECT_EQ(caixas().last().text, "Favor especificar qual campo será utilizado para a\n\r busca dos produtos na "
                                    "tela de configurações na guia produtos");
    item->Criar();
    EXPECT_FALSE(item->ConsistirItem(1, "100"));
}

}  // namespace
}  // namespace kv::test
