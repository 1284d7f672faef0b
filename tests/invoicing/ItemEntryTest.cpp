#include "ItemFixture.h"

#include "db/Connection.h"
#include "support/StockPostings.h"

namespace kv::test {
namespace {

class ItemEntryTest : public ItemTest {
protected:
    // Five units of product 1 in stock; the operation moves stock.
    void estoque()
    {
        lancarEstoque(db(), "0001", 1, 1, 1, "E", "2024-01-01", 5);
        dm->formulario.TipoMovimentoEstoque = 1;
    }
};

TEST_F(ItemEntryTest, TheSaveChecksInOrder)
{
    novoItem();
    dm->formulario.CfopNota = QStringLiteral("6102");
    EXPECT_FALSE(item->Gravar());
    EXPECT_EQ(caixas().last().text, "Informe um CFOP Válido!!! ");
    dm->formulario.CfopNota.clear();
    it().setValue("IT_QUANTIDADE", 0.0);
    const struct {
        std::function<void()> conserto;
        const char* mensagem;
    } passos[] = {
        {[] {}, "A Quantidade deve ser informada !!!"},
        {[this] { it().setValue("IT_QUANTIDADE", 2.0); it().setValue("IT_VLRUNITARIO", QVariant()); },
         "O Valor unitário deve ser informado!!!"},
        {[this] { set("IT_VLRUNITARIO", "10"); setText("IT_PRODUTO", ""); }, "O Produto deve ser informado!!!"},
        {[this] { setText("IT_PRODUTO", "100"); setText("IT_OPERACAO", "2"); it().setValue("IT_PESO", 0.0); },
         "O Peso deve ser informado!!!"},
        {[this] { setText("IT_OPERACAO", "1"); it().setValue("DV_REGISTRO", QVariant()); },
         "A Divisão referente ao item deve ser informada!!!"},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.mensagem);
        p.conserto();
        caixas().clear();
        EXPECT_FALSE(item->Gravar());
        ASSERT_EQ(caixas().count(), 1);
        EXPECT_EQ(caixas().last().text, p.mensagem);
        EXPECT_EQ(caixas().last().caption, "AVISO");
        EXPECT_TRUE(it().isEditing());
    }
    it().setValue("DV_REGISTRO", 1);
    setText("IT_SOMAFRETE", "S");
    item->CalcularItem();
    caixas().clear();
    EXPECT_TRUE(item->Gravar());
    EXPECT_EQ(caixas().count(), 0);
    EXPECT_FALSE(it().isEditing());
    EXPECT_EQ(dm->CfopItem, "5102");
    EXPECT_EQ(it().field("IT_NUMERO").asInteger(), 1);
    EXPECT_EQ(h().field("NF_SOMAFRETE").asString(), "S");
    EXPECT_EQ(h().field("NF_VLRSUBTOTAL").asDecimal(), dec("20"));
}

TEST_F(ItemEntryTest, AComplementaryInvoiceTakesEmptyValues)
{
    h().setValue("NF_COMPLEMENTAR", "S");
    novoItem();
    it().setValue("IT_QUANTIDADE", 0.0);
    it().setValue("IT_VLRUNITARIO", QVariant());
    EXPECT_TRUE(item->ConsistirItem(2));
    EXPECT_TRUE(item->ConsistirItem(3));
}

TEST_F(ItemEntryTest, TheShortageWarningNeverBlocksTheSave)
{
    estoque();
    struct Caso {
        const char* nome;
        int tipoParceiro;
        const char* complementar;
        const char* produtoMove;
        int movimento;
        const char* negativo;
        bool aviso;
        bool volta;
    };
    const Caso casos[] = {
        {"goods moving stock", 0, "N", "S", 1, "N", true, true},
        {"negative stock allowed", 0, "N", "S", 1, "S", true, false},
        {"return to a supplier", 1, "N", "S", 1, "N", false, false},
        {"complementary invoice", 0, "S", "S", 1, "N", false, false},
        {"product without stock", 0, "N", "N", 1, "N", false, false},
        {"operation without stock", 0, "N", "S", 0, "N", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        insert("update PRODUTOS set PR_MOV_ESTOQUE = ? where PR_REGISTRO = 1", {QString::fromLatin1(c.produtoMove)});
        dm->formulario.tela.tipoParceiro = c.tipoParceiro;
        dm->formulario.TipoMovimentoEstoque = c.movimento;
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_PRODUTO_NEGATIVO"), QString::fromLatin1(c.negativo));
        h().setValue("NF_COMPLEMENTAR", QString::fromLatin1(c.complementar));
        novoItem();
        EXPECT_DOUBLE_EQ(item->SaldoEstoque, 5);
        it().setValue("IT_QUANTIDADE", 6.0);
        caixas().clear();
        EXPECT_EQ(item->SairQuantidade(), !c.volta);
        EXPECT_EQ(caixas().count(), c.aviso ? 1 : 0);
        if (c.aviso)
            EXPECT_EQ(caixas().last().text, "Produto com saldo insuficiente em estoque!!!");
        caixas().clear();
        EXPECT_TRUE(item->Gravar());
        EXPECT_EQ(caixas().count(), 0);
        it().first();
        it().deleteRecord();
    }
}

TEST_F(ItemEntryTest, TheBalanceIsTheCompanysUpToTheDay)
{
    estoque();
    lancarEstoque(db(), "0001", 1, 1, 1, "E", "2024-09-11", 3);
    lancarEstoque(db(), "0002", 1, 1, 1, "E", "2024-09-01", 7);
    novoItem();
    EXPECT_DOUBLE_EQ(item->LerSaldo(), 5);
    hoje = QDate(2024, 9, 11);
    EXPECT_DOUBLE_EQ(item->LerSaldo(), 8);
}

TEST_F(ItemEntryTest, SaleByWeight)
{
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_UNDMEDMULTIPLA"), "S");
    novoItem();
    EXPECT_DOUBLE_EQ(it().field("IT_QUANTIDADE").asDouble(), 0);
    EXPECT_EQ(t("IT_OPERACAO"), "2");
    // Unit weight 0.5: 3 kg give 6 units, and the value follows the weight.
    it().setValue("IT_PESO", 3.0);
    EXPECT_TRUE(item->SairPeso());
    EXPECT_DOUBLE_EQ(it().field("IT_QUANTIDADE").asDouble(), 6);
    EXPECT_EQ(v("IT_VLRSUBTOTAL"), dec("30"));
    // No unit weight: the quantity cannot be derived and stays 0.
    it().setValue("IT_QUANTIDADE", 0.0);
    item->PesoUnitario = 0;
    caixas().clear();
    EXPECT_TRUE(item->SairPeso());
    EXPECT_DOUBLE_EQ(it().field("IT_QUANTIDADE").asDouble(), 0);
    EXPECT_EQ(caixas().count(), 1);
    EXPECT_FALSE(item->SairOperacao("3"));
    EXPECT_EQ(caixas().last().text, "Informe \"1\" para Quantidade ou \"2\" para Peso...");
}

TEST_F(ItemEntryTest, DivisionAndCfopExits)
{
    novoItem();
    EXPECT_TRUE(item->SairDivisao("1"));
    EXPECT_EQ(item->tela.descricaoDivisao, "LOJA");
    EXPECT_FALSE(item->SairDivisao("9"));
    EXPECT_EQ(caixas().last().text, "Código não encontrado!");
    EXPECT_TRUE(it().field("DV_REGISTRO").isNull());
    EXPECT_FALSE(item->SairCfop(""));
    EXPECT_EQ(caixas().last().text, "Informe um CFOP Válido!!! ");
    // Another first digit replaces the invoice's CFOP.
    EXPECT_TRUE(item->SairCfop("6102"));
    EXPECT_EQ(dm->formulario.CfopNota, "6102");
    EXPECT_EQ(item->tela.descricaoCfop, "VENDA");
    EXPECT_EQ(it().field("NO_REGISTRO").asInteger(), 2);
}

TEST_F(ItemEntryTest, ANewOtherItemTakesTheThirdCfopRegister)
{
    dm->formulario.paginaItem = 2;
    item->Criar();
    item->Mostrar();
    EXPECT_EQ(item->tela.cfop, "5405");
    EXPECT_EQ(t("IT_TIPOPRODUTO"), "R");
    EXPECT_FALSE(dm->cdsNfItens.isEditing());
    item->Cancelar();
    dm->formulario.NaturezasOperacao[2].clear();
    item->Criar();
    item->Mostrar();
    EXPECT_EQ(item->tela.cfop, "");
    ASSERT_TRUE(item->ConsistirItem(1, "100"));
    EXPECT_FALSE(item->Gravar());
    EXPECT_EQ(caixas().last().text, "Informe um CFOP Válido!!! ");
    item->tela.cfop = QStringLiteral("5949");
    EXPECT_TRUE(item->Gravar());
    EXPECT_EQ(dm->cdsNfItensRemessa.field("IT_NUMERO").asInteger(), 20001);
}

TEST_F(ItemEntryTest, CancellingANewItemGivesItsNumberBack)
{
    novoItem();
    EXPECT_EQ(it().field("IT_NUMERO").asInteger(), 1);
    item->Cancelar();
    EXPECT_TRUE(dm->cdsNfItens.isEmpty());
    novoItem();
    EXPECT_EQ(it().field("IT_NUMERO").asInteger(), 1);
    // A service item: the goods row begun at creation is given back too.
    item->Cancelar();
    novoItem(1, "900");
    EXPECT_EQ(it().field("IT_NUMERO").asInteger(), 10001);
    item->Cancelar();
    novoItem();
    EXPECT_EQ(it().field("IT_NUMERO").asInteger(), 1);
}

TEST_F(ItemEntryTest, AnStItemWithoutAnyStRateIsRefusedNamingTheDestinationState)
{
    exec("delete from ALQICMS");
    novoItem();
    setText("IT_RTICMS", "010");
    setText("IT_CEST", "0100100");
    set("IT_ALQICMS", "12");
    set("IT_ALQSUBSICMS", "0");
    set("IT_ALQIVA", "40");
    item->CalcularItem();
    ASSERT_GT(v("IT_VLRICMS"), Decimal());
    caixas().clear();
    EXPECT_FALSE(item->Gravar());
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().text, "O produto 100 tem Substituição Tributária sem alíquota de ICMS ST.\r"
                                     "Cadastre a alíquota interna de ICMS do estado SP.");
    EXPECT_TRUE(it().isEditing());
    set("IT_ALQSUBSICMS", "20");
    item->CalcularItem();
    EXPECT_TRUE(item->Gravar()) << caixas().last().text.toStdString();
}

}  // namespace
}  // namespace kv::test
