/*
 * Drives the layout forms against a database by setting their widgets and calling their methods
 * directly, then checks both the widgets and the stored rows. The forms share a cycle: Incluir or
 * Editar opens the inputs, Gravar writes them and returns whether it did, and Cancelar drops them.
 * Excluir asks first, so its answer is queued in boxes_ before the call. Layouts and items that a
 * test needs beforehand are saved through CadastroDeLayouts or an earlier form, and the tables and
 * fields the combos offer are inserted by SQL.
 */
#include "finance/bank/BankAccountRules.h"
#include "reportgen/LayoutDeArquivo.h"
#include "reportgen/forms/TFRMCadLayOut.h"
#include "reportgen/forms/TFrmLayOutItens.h"

#include "support/FormDriving.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class LayoutFormsTest : public kv::test::DatabaseTest {};

// The registry shows nothing until a layout is loaded, proposes the code
// above every module's, and after a save shows nothing again.
TEST_F(LayoutFormsTest, TheRegistryAddsEditsAndDeletesALayout)
{
    // A layout of another program: it pushes the proposed code to 8, yet this registry must
    // neither load nor delete it.
    exec("insert into LAYOUT_TEXTO (LT_CODIGO, LT_DESCRICAO, LT_PROGRAMA) values (7, 'FOLHA', 'KVFOLHA')");
    TFRMCadLayOut f;
    EXPECT_EQ(f.lbCodigo->text(), "");
    EXPECT_FALSE(f.btnEditar->isEnabled());
    f.Incluir();
    EXPECT_EQ(f.lbCodigo->text(), "8");
    EXPECT_TRUE(f.btnGravar->isEnabled());
    // Leaving is closed while a layout is being written, so it has to be saved or cancelled first.
    EXPECT_FALSE(f.btnSair->isEnabled());
    f.edDescricao->setText("Pagamentos CNAB 240");
    ASSERT_TRUE(f.Gravar());
    EXPECT_EQ(f.lbCodigo->text(), "");
    EXPECT_EQ(f.edDescricao->text(), "");
    // The save emptied the form, so the layout has to be loaded again by its code before Editar
    // has anything to work on.
    f.carregar(8);
    EXPECT_EQ(f.edDescricao->text(), "Pagamentos CNAB 240");
    f.Editar();
    f.edDescricao->setText("Pagamentos");
    ASSERT_TRUE(f.Gravar());
    EXPECT_EQ(scalar("select LT_DESCRICAO from LAYOUT_TEXTO where LT_CODIGO = 8").toString(), "Pagamentos");
    f.carregar(7);  // another module's
    // codigo() is 0 when no layout is loaded, which is how a refused load and a finished deletion
    // both show.
    EXPECT_EQ(f.codigo(), 0);
    f.carregar(8);
    // The reply is queued first because Excluir asks its question inside the call. After No the
    // layout stays loaded, so the second Excluir can act on it without a new carregar.
    boxes_->reply(MessageButton::No);
    f.Excluir();
    EXPECT_EQ(boxes_->last().text, "Deseja realmente excluir este registro?");
    EXPECT_EQ(f.codigo(), 8);
    boxes_->reply(MessageButton::Yes);
    f.Excluir();
    EXPECT_EQ(f.codigo(), 0);
    // The row that remains is layout 7, the other program's.
    EXPECT_EQ(scalar("select count(*) from LAYOUT_TEXTO").toInt(), 1);
}

// Items placed one after another by record type, the value inputs by
// origin, the grid's descriptions, a deleted item leaving the others.
TEST_F(LayoutFormsTest, ItemsFollowEachOtherAndShowTheirOriginsInputs)
{
    // One table with one field is enough for the combos below, which are searched by these names.
    exec("insert into AATABELAS (T_REGISTRO, T_ARQUIVO) values (50, 'PAGTITULOS')");
    exec("insert into AATABELASFIELD (TF_REGISTRO, T_REGISTRO, TF_CAMPO) values (501, 50, 'PT_VALOR')");
    const int lt = CadastroDeLayouts().gravarLayout({0, "Remessa", "KVMARLO"});
    TFrmLayOutItens f(lt);
    EXPECT_EQ(f.grdItens->rowCount(), 0);
    // Picks a record type by its text and then calls the form's handler, which proposes the order
    // and the start. findText returns -1 for a text it does not find, and that would leave the
    // combo with no choice.
    const auto tipo = [&](const char* descricao) {
        f.cbTipo->setCurrentIndex(f.cbTipo->findText(descricao));
        f.tipoEscolhido();
    };
    f.Incluir();
    // No origin: mask, table and field shown but disabled, no fixed value.
    EXPECT_TRUE(f.cbMascara->isVisibleTo(&f));
    EXPECT_FALSE(f.cbMascara->isEnabled());
    EXPECT_FALSE(f.edFixo->isVisibleTo(&f));
    tipo("Detalhe");
    EXPECT_EQ(f.seOrdem->value(), 1);
    EXPECT_EQ(f.seInicio->value(), 1);
    f.seQuantidade->setValue(10);
    // The end is worked out from start and quantity when this handler runs: 1 + 10 - 1 = 10.
    f.quantidadeDigitada();
    EXPECT_EQ(f.seFinal->value(), 10);
    f.cbOrigem->setCurrentIndex(1);  // Valor fixo
    EXPECT_TRUE(f.edFixo->isVisibleTo(&f));
    EXPECT_FALSE(f.cbMascara->isVisibleTo(&f));
    EXPECT_FALSE(f.cbTabela->isVisibleTo(&f));
    f.edFixo->setText("341");
    ASSERT_TRUE(f.Gravar());

    f.Incluir();
    tipo("Detalhe");
    EXPECT_EQ(f.seOrdem->value(), 2);
    // The saved item ends at 10, so the next of the same type starts at 11 and, with 5 characters,
    // ends at 15.
    EXPECT_EQ(f.seInicio->value(), 11);
    f.seQuantidade->setValue(5);
    f.quantidadeDigitada();
    EXPECT_EQ(f.seFinal->value(), 15);
    f.cbOrigem->setCurrentIndex(0);  // Banco de dados
    EXPECT_TRUE(f.cbTabela->isVisibleTo(&f));
    EXPECT_TRUE(f.cbMascara->isEnabled());
    f.cbTabela->setCurrentIndex(f.cbTabela->findText("PAGTITULOS"));
    f.cbCampo->setCurrentIndex(f.cbCampo->findText("PT_VALOR"));
    ASSERT_TRUE(f.Gravar());
    f.Incluir();
    tipo("Header de arquivo");
    // Another record type counts from its own beginning, whatever the detail items already take.
    EXPECT_EQ(f.seInicio->value(), 1);
    f.seQuantidade->setValue(3);
    f.cbOrigem->setCurrentIndex(6);  // Data da geração: the mask alone
    EXPECT_TRUE(f.cbMascara->isVisibleTo(&f));
    EXPECT_FALSE(f.cbTabela->isVisibleTo(&f));
    EXPECT_FALSE(f.edFixo->isVisibleTo(&f));
    f.cbMascara->setCurrentIndex(1);
    ASSERT_TRUE(f.Gravar());

    // Rows are ordered by record type and then by order, so the header saved last is row 0 and the
    // two detail items are rows 1 and 2.
    ASSERT_EQ(f.grdItens->rowCount(), 3);
    // Reads the grid at the time of the call, so it also serves after the grid is filled again.
    // item() returns null for a cell that was never set, hence the row count is asserted before it
    // is used.
    const auto celula = [&](int r, int c) { return f.grdItens->item(r, c)->text(); };
    EXPECT_EQ(celula(0, 7), QString::fromUtf8("Data da geração"));
    // Column 8 has two uses: the mask's description for an item that has a mask, and the fixed
    // text itself for a fixed value, as in the next check.
    EXPECT_EQ(celula(0, 8), "Data em DDMMAAAA");
    EXPECT_EQ(celula(1, 8), "341");
    // The test never chose this filling, so the cell shows what a new item gets by default.
    EXPECT_EQ(celula(1, 6), "Zeros a esquerda");
    EXPECT_EQ(celula(2, 1) + "-" + celula(2, 2), "11-15");
    EXPECT_EQ(celula(2, 9), "PAGTITULOS");
    EXPECT_EQ(celula(2, 10), "PT_VALOR");

    // The joins offer the tables the items use.
    TFrmLayOut_Ligacoes ligacoes(lt);
    // Of the three items just one takes its value from a table, so one table is offered, and the
    // field combos are already filled with its fields.
    ASSERT_EQ(ligacoes.cbTabela1->count(), 1);
    EXPECT_EQ(ligacoes.cbTabela1->itemText(0), "PAGTITULOS");
    EXPECT_EQ(ligacoes.cbCampo2->itemText(0), "PT_VALOR");

    kv::test::takeShot(f, "h122-itens-do-layout");
    // Row 1 is the fixed value 341. Once it is gone the database item moves up from row 2 to row
    // 1, where its field is looked for below.
    f.grdItens->selectRow(1);
    boxes_->reply(MessageButton::Yes);
    f.Excluir();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Ao excluir está linha, irá alterar o lay-out do "
                                                     "arquivo.\rDeseja continuar?"));
    ASSERT_EQ(f.grdItens->rowCount(), 2);
    EXPECT_EQ(celula(1, 10), "PT_VALOR");
}

// A layout saved through the registry is the one the bank-account registry
// finds by its code when the code is typed there.
TEST_F(LayoutFormsTest, TheBankAccountRegistryFindsALayoutSavedHere)
{
    TFRMCadLayOut f;
    f.Incluir();
    // Read before the save, because Gravar clears the label.
    const int codigo = f.lbCodigo->text().toInt();
    f.edDescricao->setText("Pagamentos CNAB 240");
    kv::test::takeShot(f, "h122-cadastro-de-layout");
    ASSERT_TRUE(f.Gravar());
    EXPECT_EQ(finance::bank::BankAccountRules::layout(codigo), QString("Pagamentos CNAB 240"));
    // A code nobody saved gives no value at all, which differs from a layout with an empty
    // description.
    EXPECT_EQ(finance::bank::BankAccountRules::layout(codigo + 1), std::nullopt);
}

// The joins and the filters add, edit and delete a row each: the inputs
// open only while a row is written; an edit rewrites that row alone; a
// cancel writes nothing.
TEST_F(LayoutFormsTest, JoinsAndFiltersEditTheirRows)
{
    exec("insert into AATABELAS (T_REGISTRO, T_ARQUIVO) values (50, 'PAGTITULOS')");
    exec("insert into AATABELAS (T_REGISTRO, T_ARQUIVO) values (60, 'FORNECEDORES')");
    exec("insert into AATABELASFIELD (TF_REGISTRO, T_REGISTRO, TF_CAMPO) values (501, 50, 'PT_VALOR')");
    // CFCODIGO exists in both tables, as 502 here and 601 in the other, so a stored key shows
    // whether the field was looked up in the right table.
    exec("insert into AATABELASFIELD (TF_REGISTRO, T_REGISTRO, TF_CAMPO) values (502, 50, 'CFCODIGO')");
    exec("insert into AATABELASFIELD (TF_REGISTRO, T_REGISTRO, TF_CAMPO) values (601, 60, 'CFCODIGO')");
    exec("insert into AATABELASFIELD (TF_REGISTRO, T_REGISTRO, TF_CAMPO) values (602, 60, 'FO_RAZAO')");
    CadastroDeLayouts c;
    const int lt = c.gravarLayout({0, "Remessa", "KVMARLO"});
    // One item for each table, since the forms offer just the tables that the items use; without
    // the second item FORNECEDORES could not be chosen.
    ItemDoLayout valor;
    valor.layout = lt;
    valor.tipo = 3;
    valor.ordem = 1;
    valor.origem = 0;
    valor.tabela = 50;
    valor.campo = 501;
    c.gravarItem(valor, std::nullopt);
    ItemDoLayout nome = valor;
    nome.ordem = 2;
    nome.tabela = 60;
    nome.campo = 602;
    c.gravarItem(nome, std::nullopt);

    // Opens with its inputs closed, and with no join stored yet there is no row to edit either.
    TFrmLayOut_Ligacoes l(lt);
    EXPECT_FALSE(l.cbTabela1->isEnabled());
    EXPECT_FALSE(l.btnGravar->isEnabled());
    EXPECT_FALSE(l.btnEditar->isEnabled());
    l.Incluir();
    EXPECT_TRUE(l.cbTabela1->isEnabled());
    EXPECT_FALSE(l.btnSair->isEnabled());
    // Choices are made by text. Each table is picked before its field, because a field name alone
    // does not say which key is meant.
    const auto escolher = [](QComboBox* cb, const char* texto) { cb->setCurrentIndex(cb->findText(texto)); };
    escolher(l.cbTabela1, "PAGTITULOS");
    escolher(l.cbCampo1, "PT_VALOR");
    escolher(l.cbTabela2, "FORNECEDORES");
    escolher(l.cbCampo2, "CFCODIGO");
    ASSERT_TRUE(l.Gravar());
    EXPECT_FALSE(l.cbTabela1->isEnabled());
    // No condition is needed while the table holds this one join; the key is kept to prove that
    // the edit below rewrites the same row.
    const int ll = scalar("select LL_REGISTRO from LAYOUT_TEXTO_LIGACOES").toInt();
    // Editing shows the row, then rewrites it under its key.
    l.grdLigacoes->selectRow(0);
    l.Editar();
    EXPECT_EQ(l.cbCampo1->currentText(), "PT_VALOR");
    escolher(l.cbCampo1, "CFCODIGO");
    ASSERT_TRUE(l.Gravar());
    EXPECT_EQ(scalar("select count(*) from LAYOUT_TEXTO_LIGACOES").toInt(), 1);
    // 502 is CFCODIGO of PAGTITULOS; 601 would mean the field of the other table was stored.
    EXPECT_EQ(scalar(QString("select LL_CAMPO1 from LAYOUT_TEXTO_LIGACOES where LL_REGISTRO = %1").arg(ll)).toInt(),
              502);
    EXPECT_EQ(l.grdLigacoes->item(0, 1)->text(), "CFCODIGO");
    kv::test::takeShot(l, "h122-ligacoes");
    l.Editar();
    escolher(l.cbTabela2, "PAGTITULOS");
    // The change to PAGTITULOS is dropped: the stored second table stays 60 instead of becoming
    // 50.
    l.Cancelar();
    EXPECT_FALSE(l.btnGravar->isEnabled());
    EXPECT_EQ(scalar("select LL_TABELA2 from LAYOUT_TEXTO_LIGACOES").toInt(), 60);

    TFRMLayOut_Filtros f(lt);
    f.Incluir();
    escolher(f.cbTabela, "PAGTITULOS");
    escolher(f.cbCampo, "PT_VALOR");
    // On a combo that is not editable, setCurrentText selects the matching entry and changes
    // nothing if there is none, so the text must match an offered condition exactly.
    f.cbCondicao->setCurrentText(">=");
    f.edLabel->setText("Valor minimo");
    ASSERT_TRUE(f.Gravar());
    f.Incluir();
    escolher(f.cbTabela, "FORNECEDORES");
    escolher(f.cbCampo, "FO_RAZAO");
    f.cbCondicao->setCurrentText("LIKE");
    f.edLabel->setText("Fornecedor");
    ASSERT_TRUE(f.Gravar());
    ASSERT_EQ(f.grdFiltros->rowCount(), 2);
    kv::test::takeShot(f, "h122-filtros");
    f.grdFiltros->selectRow(0);
    f.Editar();
    EXPECT_EQ(f.edLabel->text(), "Valor minimo");
    EXPECT_EQ(f.cbCondicao->currentText(), ">=");
    f.cbCondicao->setCurrentText("BETWEEN");
    f.edLabel->setText("Faixa de valor");
    ASSERT_TRUE(f.Gravar());
    // The inner query sorts by key before list joins the rows, so the text has a fixed order. It
    // proves both halves at once: the first filter was rewritten and the second left as it was.
    EXPECT_EQ(scalar("select list(LF_CONDICAO || ':' || LF_LABEL, '|') from (select LF_CONDICAO, LF_LABEL from "
                     "LAYOUT_FILTRO order by LF_REGISTRO)")
                  .toString(),
              "BETWEEN:Faixa de valor|LIKE:Fornecedor");
    f.grdFiltros->selectRow(1);
    boxes_->reply(MessageButton::Yes);
    f.Excluir();
    EXPECT_EQ(boxes_->last().text, "Deseja realmente excluir este filtro?");
    EXPECT_EQ(scalar("select count(*) from LAYOUT_FILTRO").toInt(), 1);
}

}  // namespace
}  // namespace kv::reportgen
