#include "reportgen/LayoutDeArquivo.h"
#include "reportgen/forms/TFRMCadLayOut.h"
#include "reportgen/forms/TFrmLayOutItens.h"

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
    exec("insert into LAYOUT_TEXTO (LT_CODIGO, LT_DESCRICAO, LT_PROGRAMA) values (7, 'FOLHA', 'KVFOLHA')");
    TFRMCadLayOut f;
    EXPECT_EQ(f.lbCodigo->text(), "");
    EXPECT_FALSE(f.btnEditar->isEnabled());
    f.Incluir();
    EXPECT_EQ(f.lbCodigo->text(), "8");
    EXPECT_TRUE(f.btnGravar->isEnabled());
    EXPECT_FALSE(f.btnSair->isEnabled());
    f.edDescricao->setText("Pagamentos CNAB 240");
    ASSERT_TRUE(f.Gravar());
    EXPECT_EQ(f.lbCodigo->text(), "");
    EXPECT_EQ(f.edDescricao->text(), "");
    f.carregar(8);
    EXPECT_EQ(f.edDescricao->text(), "Pagamentos CNAB 240");
    f.Editar();
    f.edDescricao->setText("Pagamentos");
    ASSERT_TRUE(f.Gravar());
    EXPECT_EQ(scalar("select LT_DESCRICAO from LAYOUT_TEXTO where LT_CODIGO = 8").toString(), "Pagamentos");
    f.carregar(7);  // another module's
    EXPECT_EQ(f.codigo(), 0);
    f.carregar(8);
    boxes_->reply(MessageButton::No);
    f.Excluir();
    EXPECT_EQ(boxes_->last().text, "Deseja realmente excluir este registro?");
    EXPECT_EQ(f.codigo(), 8);
    boxes_->reply(MessageButton::Yes);
    f.Excluir();
    EXPECT_EQ(f.codigo(), 0);
    EXPECT_EQ(scalar("select count(*) from LAYOUT_TEXTO").toInt(), 1);
}

// Items placed one after another by record type, the value inputs by
// origin, the grid's descriptions, a deleted item leaving the others.
TEST_F(LayoutFormsTest, ItemsFollowEachOtherAndShowTheirOriginsInputs)
{
    exec("insert into AATABELAS (T_REGISTRO, T_ARQUIVO) values (50, 'PAGTITULOS')");
    exec("insert into AATABELASFIELD (TF_REGISTRO, T_REGISTRO, TF_CAMPO) values (501, 50, 'PT_VALOR')");
    const int lt = CadastroDeLayouts().gravarLayout({0, "Remessa", "KVMARLO"});
    TFrmLayOutItens f(lt);
    EXPECT_EQ(f.grdItens->rowCount(), 0);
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
    EXPECT_EQ(f.seInicio->value(), 1);
    f.seQuantidade->setValue(3);
    f.cbOrigem->setCurrentIndex(6);  // Data da geração: the mask alone
    EXPECT_TRUE(f.cbMascara->isVisibleTo(&f));
    EXPECT_FALSE(f.cbTabela->isVisibleTo(&f));
    EXPECT_FALSE(f.edFixo->isVisibleTo(&f));
    f.cbMascara->setCurrentIndex(1);
    ASSERT_TRUE(f.Gravar());

    ASSERT_EQ(f.grdItens->rowCount(), 3);
    const auto celula = [&](int r, int c) { return f.grdItens->item(r, c)->text(); };
    EXPECT_EQ(celula(0, 7), QString::fromUtf8("Data da geração"));
    EXPECT_EQ(celula(0, 8), "Data em DDMMAAAA");
    EXPECT_EQ(celula(1, 8), "341");
    EXPECT_EQ(celula(1, 6), "Zeros a esquerda");
    EXPECT_EQ(celula(2, 1) + "-" + celula(2, 2), "11-15");
    EXPECT_EQ(celula(2, 9), "PAGTITULOS");
    EXPECT_EQ(celula(2, 10), "PT_VALOR");

    // The joins offer the tables the items use.
    TFrmLayOut_Ligacoes ligacoes(lt);
    ASSERT_EQ(ligacoes.cbTabela1->count(), 1);
    EXPECT_EQ(ligacoes.cbTabela1->itemText(0), "PAGTITULOS");
    EXPECT_EQ(ligacoes.cbCampo2->itemText(0), "PT_VALOR");

    f.grdItens->selectRow(1);
    boxes_->reply(MessageButton::Yes);
    f.Excluir();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Ao excluir está linha, irá alterar o lay-out do "
                                                     "arquivo.\rDeseja continuar?"));
    ASSERT_EQ(f.grdItens->rowCount(), 2);
    EXPECT_EQ(celula(1, 10), "PT_VALOR");
}

}  // namespace
}  // namespace kv::reportgen
