/*
 * Checks the rules for the layout of a text file, first through free functions and then against a
 * database. The first test walks a table of origin codes and compares the inputs each one shows
 * and enables. The second is one long scenario on a single CadastroDeLayouts: a layout is saved,
 * filled with items, a join and a filter, then deleted. Its steps build on the rows left by
 * earlier ones, so the codes, positions and list indexes it expects hold in this order alone.
 */
#include "reportgen/LayoutDeArquivo.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

TEST(LayoutDeArquivo, InputsShownByOriginAndTheGridsCaptions)
{
    // The rows below fill these members by position. The five flags are all bool, so swapping two
    // of them here would still compile and test the wrong thing.
    struct Case {
        std::optional<int> origem;
        bool mascara, mascaraHabilitada, tabela, tabelaHabilitada, fixo;
    };
    // Origins fall into four patterns: none, 0, the fixed-value group, and those with the mask
    // alone. The enabled flags are compared for hidden inputs too, which is why origin 1 has
    // mascara false but mascaraHabilitada true.
    const Case cases[] = {
        {std::nullopt, true, false, true, false, false},
        {0, true, true, true, true, false},
        {1, false, true, false, true, true},
        {10, false, true, false, true, true},
        {11, false, true, false, true, true},
        {12, false, true, false, true, true},
        {18, false, true, false, true, true},
        {2, true, true, false, true, false},
        {19, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message; -1 marks the missing origin because 0 is an origin
        // itself.
        SCOPED_TRACE(c.origem.value_or(-1));
        const EntradasDaOrigem e = entradasDaOrigem(c.origem);
        EXPECT_EQ(e.mascara, c.mascara);
        EXPECT_EQ(e.mascaraHabilitada, c.mascaraHabilitada);
        EXPECT_EQ(e.tabelaECampo, c.tabela);
        EXPECT_EQ(e.tabelaECampoHabilitados, c.tabelaHabilitada);
        EXPECT_EQ(e.fixo, c.fixo);
    }
    EXPECT_EQ(legendaDaOrigemDoLayout(11), QString::fromUtf8("Diminuar variável em"));
    EXPECT_EQ(legendaDaOrigemDoLayout(19), "Qtde. de registros no lote");
    // Origins and masks are numbered apart: 20 has no caption as an origin but is a known mask two
    // lines below.
    EXPECT_EQ(legendaDaOrigemDoLayout(20), "");
    EXPECT_EQ(legendaDaMascaraDoLayout(10), "CNPJ em 99.999.999/9999-99");
    EXPECT_EQ(legendaDaMascaraDoLayout(20), "CEP em 99999999");
    EXPECT_EQ(legendaDoCompletar(3), QString::fromUtf8("Espaços a direita"));
    EXPECT_EQ(condicoesDoFiltro().size(), 11);
}

// A fixture of its own name, as googletest does not let TEST and TEST_F share one suite name.
class LayoutDeArquivoBancoTest : public kv::test::DatabaseTest {};

// Codes above every module's, items placed one after another by record
// type and kept by their old key when edited, joins and filters over the
// items' tables, and a deleted layout taking all of them with it.
TEST_F(LayoutDeArquivoBancoTest, LayoutsItemsJoinsAndFilters)
{
    CadastroDeLayouts c;
    EXPECT_EQ(c.proximoCodigo(), 1) << "the first layout";
    exec("insert into LAYOUT_TEXTO (LT_CODIGO, LT_DESCRICAO, LT_PROGRAMA) values (7, 'FOLHA', 'KVFOLHA')");
    EXPECT_EQ(c.proximoCodigo(), 8) << "after every module's layouts";
    // Code 0 asks for a new layout; gravarLayout picks the next code, here 7 + 1 = 8, and returns
    // it.
    const int lt = c.gravarLayout({0, QString::fromUtf8("Remessa CNAB 240"), "KVMARLO"});
    EXPECT_EQ(lt, 8);
    EXPECT_EQ(c.proximoCodigo(), 9);
    EXPECT_EQ(c.layout(lt)->descricao, "Remessa CNAB 240");
    EXPECT_FALSE(c.layout(7).has_value());  // another module's
    EXPECT_EQ(c.tipos().size(), 5);
    EXPECT_EQ(c.tipos().value(2).second, "Detalhe");

    // The pair is order and first position, counted within one record type; without items both are
    // 1.
    EXPECT_EQ(c.proximaPosicao(lt, 3), std::make_pair(1, 1));
    ItemDoLayout banco;
    banco.layout = lt;
    banco.tipo = 3;
    banco.ordem = 1;
    banco.inicio = 1;
    banco.quantidade = 10;
    banco.fim = 10;
    banco.origem = 1;
    banco.fixo = "341";
    c.gravarItem(banco);
    // The first item covers positions 1 to 10, so the next is order 2 at position 11, while type 0
    // still starts at 1.
    EXPECT_EQ(c.proximaPosicao(lt, 3), std::make_pair(2, 11));
    EXPECT_EQ(c.proximaPosicao(lt, 0), std::make_pair(1, 1));
    // The copy keeps fim at 10. Saving works the end out again from start and quantity, 11 + 5 - 1
    // = 15, as checked below.
    ItemDoLayout lote = banco;
    lote.ordem = 2;
    lote.inicio = 11;
    lote.quantidade = 5;
    lote.origem = 3;
    lote.fixo.clear();
    c.gravarItem(lote);
    ItemDoLayout header = banco;
    header.tipo = 0;
    c.gravarItem(header);
    QList<ItemDoLayout> itens = c.itens(lt);
    ASSERT_EQ(itens.size(), 3);
    EXPECT_EQ(itens[2].inicio, 11);
    EXPECT_EQ(itens[2].fim, 15);

    // Edited by its old key: that row alone changes, also its order.
    ItemDoLayout editado = itens[1];
    editado.quantidade = 3;
    editado.ordem = 5;
    c.gravarItem(editado, itens[1]);
    itens = c.itens(lt);
    ASSERT_EQ(itens.size(), 3);
    EXPECT_EQ(itens[0], header);  // record type 0 first
    // The edited item now sorts behind this one, 5 after 2, and its end follows the new quantity:
    // 1 + 3 - 1 = 3.
    EXPECT_EQ(itens[1].ordem, 2);
    EXPECT_EQ(itens[2].ordem, 5);
    EXPECT_EQ(itens[2].fim, 3);
    ItemDoLayout vazio = banco;
    vazio.ordem = 9;
    vazio.quantidade = 0;
    // Caught by hand instead of with EXPECT_THROW because the message must name the field at
    // fault.
    try {
        c.gravarItem(vazio);
        ADD_FAILURE() << "no refusal";
    } catch (const RecusaDoLayout& e) {
        EXPECT_TRUE(e.mensagem().contains("Quantidade"));
    }
    c.excluirItem(lt, 3, 2);
    EXPECT_EQ(c.itens(lt).size(), 2);

    // Joins and filters over the tables the items use.
    exec("insert into AATABELAS (T_REGISTRO, T_ARQUIVO) values (50, 'PAGTITULOS')");
    exec("insert into AATABELAS (T_REGISTRO, T_ARQUIVO) values (51, 'FORNECEDORES')");
    exec("insert into AATABELAS (T_REGISTRO, T_ARQUIVO) values (52, 'CLIENTES')");
    editado = c.itens(lt).last();
    ItemDoLayout comTabela = editado;
    comTabela.origem = 0;
    comTabela.tabela = 50;
    c.gravarItem(comTabela, editado);
    ItemDoLayout outra = comTabela;
    outra.ordem = 6;
    outra.tabela = 51;
    c.gravarItem(outra);
    const auto tabelas = c.tabelasDosItens(lt);
    // CLIENTES is registered but no item uses it, so two tables remain. They do not follow the
    // items' order: FORNECEDORES comes first although the later item uses it.
    ASSERT_EQ(tabelas.size(), 2);
    EXPECT_EQ(tabelas[0].second, "FORNECEDORES");
    const int ligacao = c.gravarLigacao({0, lt, 50, 1, 51, 2});
    EXPECT_GT(ligacao, 0);
    const int filtro = c.gravarFiltro({0, lt, 50, 1, "BETWEEN", "Vencimento"});
    EXPECT_THROW(c.gravarFiltro({0, lt, 50, 1, "; drop", "x"}), RecusaDoLayout);
    EXPECT_EQ(c.filtros(lt).size(), 1);
    EXPECT_EQ(c.filtros(lt).first().registro, filtro);
    EXPECT_EQ(c.ligacoes(lt).size(), 1);

    // Deleted with everything it has: a new layout taking its code starts empty.
    c.excluirLayout(lt);
    EXPECT_FALSE(c.layout(lt).has_value());
    // With 8 gone the highest code is 7 again, so the new layout gets 8 and would inherit any row
    // left behind under it.
    const int novo = c.gravarLayout({0, "Outro", "KVMARLO"});
    EXPECT_EQ(novo, lt);
    EXPECT_TRUE(c.itens(novo).isEmpty());
    EXPECT_TRUE(c.ligacoes(novo).isEmpty());
    EXPECT_TRUE(c.filtros(novo).isEmpty());
    EXPECT_EQ(scalar("select count(*) from LAYOUT_TEXTO where LT_CODIGO = 7").toInt(), 1);
}

}  // namespace
}  // namespace kv::reportgen
