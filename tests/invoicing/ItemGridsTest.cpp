#include "ItemFixture.h"

#include "invoicing/GradeItens.h"

namespace kv::test {
namespace {

using invoicing::ItemFormPreset;
using invoicing::OrcamentoLinhas;
using invoicing::ValoresAnterioresItem;

class ItemGridsTest : public ItemTest {
protected:
    void mercadoria(const char* total)
    {
        adicionarItem({"18", total, "1", total, total});
    }
    void servico(const char* total)
    {
        dm->valoresAnteriores = ValoresAnterioresItem{};
        db::DataSet& s = dm->cdsNfItensServ;
        s.append();
        s.setValue("IT_VLRTOTAL", dec(total));
        s.setValue("IT_VLRSUBTOTAL", dec(total));
        s.post();
    }
    QList<qint64> numeros(db::DataSet& ds)
    {
        QList<qint64> n;
        for (ds.first(); !ds.eof(); ds.next())
            n << ds.field("IT_NUMERO").asInteger();
        return n;
    }
};

TEST_F(ItemGridsTest, TheLineLimitAsksFromAnyPage)
{
    for (const char* t : {"10", "20", "30"})
        mercadoria(t);
    const OrcamentoLinhas orcamento{20, 3, true};
    int gravacoes = 0;
    ItemFormPreset preset;
    for (int pagina : {0, 1}) {
        SCOPED_TRACE(pagina);
        dm->formulario.paginaItem = pagina;
        caixas().reply(MessageButton::No);
        EXPECT_FALSE(PrepararInclusao(*dm, orcamento, [&] { ++gravacoes; }, preset));
        EXPECT_EQ(caixas().last().text,
                  "O configurador está limitado para um total de 20 itens.\r Não existem mais linhas para incluir "
                  "um novo ITEM na Nota Fiscal.\r Deseja Finalizar esta Nota Fiscal?");
        EXPECT_EQ(caixas().last().kind, MessageKind::Question);
    }
    EXPECT_EQ(gravacoes, 0);
    caixas().reply(MessageButton::Yes);
    EXPECT_FALSE(PrepararInclusao(*dm, orcamento, [&] { ++gravacoes; }, preset));
    EXPECT_EQ(gravacoes, 1);
    // Switch off, or no budget left: never refused.
    caixas().clear();
    EXPECT_TRUE(PrepararInclusao(*dm, {20, 3, false}, {}, preset));
    EXPECT_TRUE(PrepararInclusao(*dm, {20, 0, true}, {}, preset));
    EXPECT_TRUE(PrepararInclusao(*dm, {20, 4, true}, {}, preset));
    EXPECT_EQ(caixas().count(), 0);
}

TEST_F(ItemGridsTest, TheKindPresetOfAnAdd)
{
    ItemFormPreset preset;
    dm->formulario.paginaItem = 2;
    ASSERT_TRUE(PrepararInclusao(*dm, {}, {}, preset));
    EXPECT_EQ(preset.tipo, 2);
    dm->formulario.notaServico = true;
    ASSERT_TRUE(PrepararInclusao(*dm, {}, {}, preset));
    EXPECT_EQ(preset.tipo, 1);
    EXPECT_FALSE(preset.divisaoHabilitada);
    EXPECT_TRUE(preset.limparDivisao);
    // Series "RO" is a shipment even on a service invoice.
    h().setValue("NF_SERIE", "RO");
    ASSERT_TRUE(PrepararInclusao(*dm, {}, {}, preset));
    EXPECT_EQ(preset.tipo, 2);
    EXPECT_TRUE(preset.divisaoHabilitada);
}

TEST_F(ItemGridsTest, AFirstItemStartsFromZeroedTotals)
{
    ItemFormPreset preset;
    h().setValue("NF_VLRTOTALNF", dec("55"));
    servico("50");
    h().setValue("NF_VLRTOTALNF", dec("55"));
    ASSERT_TRUE(PrepararInclusao(*dm, {}, {}, preset));
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("55"));
    dm->cdsNfItensServ.first();
    dm->cdsNfItensServ.deleteRecord();
    ASSERT_TRUE(PrepararInclusao(*dm, {}, {}, preset));
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("0"));
    EXPECT_EQ(dm->formulario.ModoItem, 0);
}

TEST_F(ItemGridsTest, DeletingRenumbersAndRecomputesWhateverTheAnswer)
{
    for (const char* t : {"10", "20", "30"})
        mercadoria(t);
    dm->formulario.paginaItem = 0;
    ASSERT_TRUE(itens().locate("IT_NUMERO", 2));
    caixas().reply(MessageButton::Yes);
    ExcluirItem(*dm);
    EXPECT_EQ(caixas().last().text, "Deseja realmente excluir este PRODUTO?");
    EXPECT_EQ(caixas().last().defaultButton, MessageButton::No);
    EXPECT_EQ(numeros(itens()), (QList<qint64>{1, 2}));
    EXPECT_EQ(cab("NF_VLRSUBTOTAL"), dec("40"));
    EXPECT_EQ(dm->formulario.ModoItem, 2);
    // The summary still holds the remaining goods, counted once.
    EXPECT_EQ(dm->cdsTributacaoTemp.linhas().size(), 1u);
}

TEST_F(ItemGridsTest, DeletingAServiceRenumbersFrom10001)
{
    for (const char* t : {"100", "200", "300"})
        servico(t);
    dm->formulario.paginaItem = 1;
    dm->cdsNfItensServ.first();
    caixas().reply(MessageButton::Yes);
    ExcluirItem(*dm);
    EXPECT_EQ(caixas().last().text, "Deseja realmente excluir este SERVIÇO? ");
    EXPECT_EQ(numeros(dm->cdsNfItensServ), (QList<qint64>{10001, 10002}));
    EXPECT_EQ(cab("NF_VLRTOTALSRV"), dec("500"));

    // No: nothing goes, the rows are still renumbered.
    dm->cdsNfItensServ.edit();
    dm->cdsNfItensServ.setValue("IT_NUMERO", 10009);
    dm->cdsNfItensServ.post();
    caixas().reply(MessageButton::No);
    ExcluirItem(*dm);
    EXPECT_EQ(numeros(dm->cdsNfItensServ), (QList<qint64>{10001, 10002}));
    EXPECT_EQ(cab("NF_VLRTOTALSRV"), dec("500"));

    // The shipments page asks the service question too; an empty page nothing.
    dm->formulario.paginaItem = 2;
    caixas().clear();
    ExcluirItem(*dm);
    EXPECT_EQ(caixas().count(), 0);
    dm->cdsNfItensRemessa.append();
    dm->cdsNfItensRemessa.post();
    ExcluirItem(*dm);
    EXPECT_EQ(caixas().last().text, "Deseja realmente excluir este SERVIÇO? ");
}

TEST_F(ItemGridsTest, AChangeHandsOverThePreviousValuesOfItsPage)
{
    mercadoria("100");
    servico("50");
    ItemFormPreset preset;
    dm->formulario.paginaItem = 0;
    ASSERT_TRUE(PrepararAlteracao(*dm, preset));
    EXPECT_EQ(dm->valoresAnteriores.total, dec("100"));
    EXPECT_EQ(dm->valoresAnteriores.icms, dec("1"));
    EXPECT_TRUE(preset.divisaoHabilitada);
    dm->formulario.paginaItem = 1;
    ASSERT_TRUE(PrepararAlteracao(*dm, preset));
    EXPECT_EQ(dm->valoresAnteriores.total, dec("50"));
    EXPECT_EQ(dm->valoresAnteriores.icms, dec("0"));
    EXPECT_EQ(preset.tipo, 1);
    EXPECT_FALSE(preset.divisaoHabilitada);
    ConcluirAlteracao(*dm, true);
    EXPECT_EQ(dm->valoresAnteriores.subtotal, dec("0"));
    EXPECT_EQ(dm->valoresAnteriores.total, dec("50"));
    dm->formulario.paginaItem = 2;
    EXPECT_FALSE(PrepararAlteracao(*dm, preset));
}

}  // namespace
}  // namespace kv::test
