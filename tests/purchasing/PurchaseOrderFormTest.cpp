#include "PurchasingFixture.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/forms/PurchasingForms.h"
#include "purchasing/forms/TfrmConsProdForn.h"
#include "purchasing/forms/TfrmItensPedidoCompra.h"
#include "purchasing/forms/TfrmPedidoCompra.h"
#include "support/FormDriving.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTableWidget>

namespace kv::purchasing {
namespace {

using kv::test::control;
using kv::test::takeShot;

// The purchase-order form and its dialogs offscreen, driven by their buttons.
class PurchaseOrderFormTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        users::configModulos().Usuario = users::kSuperUsuario;
        configuracaoEmpresa().casasEntrada = QStringLiteral("00");
        installPurchasingForms();
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        PurchasingFixture::TearDown();
    }
    void nota(int nf, int item, int produto, int fornecedor = 31)
    {
        exec(QString("UPDATE OR INSERT INTO NOTAENTRADA (NF_REGISTRO, CECODEMP, CFCODIGO, NF_DTAENTRADA) "
                     "VALUES (%1, '0001', %2, '2026-05-01') MATCHING (NF_REGISTRO)")
                 .arg(nf)
                 .arg(fornecedor));
        exec(QString("INSERT INTO NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_VLRUNITARIO) "
                     "VALUES (%1, %2, %3, 10)")
                 .arg(nf)
                 .arg(item)
                 .arg(produto));
    }
    QStringList textos()
    {
        QStringList l;
        for (const MessageRequest& m : boxes_->shown())
            l << m.text;
        return l;
    }
    // Fills the header of the form in insert with a valid order.
    static void preencher(TfrmPedidoCompra& f)
    {
        f.EdFornecedor->setText("7");
        f.EdComprador->setText("3");
        f.EdFormaPagto->setText("00001");
        f.EdValorFrete->setText("10,00");
        f.EdOutrasDesp->setText("5,00");
        f.EdValorDesc->setText("3,00");
    }
    // The item dialog, filled with one product and saved.
    static ModalRunner::Driver item(const char* quantidade, const char* unitario, const char* ipi)
    {
        return [=](QDialog& d) {
            auto& dialogo = dynamic_cast<TfrmItensPedidoCompra&>(d);
            dialogo.ChSomenteFornecedor->setChecked(false);
            dialogo.EdProduto->setText("000100");
            dialogo.ProdutoExit();
            dialogo.EdQuantidade->setText(quantidade);
            dialogo.EdUnitario->setText(unitario);
            dialogo.EdAliqIpi->setText(ipi);
            dialogo.EdValorIpi->clear();
            dialogo.AliqIpiExit();
            dialogo.BtnGravar->click();
            return dialogo.result();
        };
    }
};

TEST_F(PurchaseOrderFormTest, AnOrderIsEnteredWithItsItemAndSavedFromTheButtons)
{
    TfrmPedidoCompra form;
    EXPECT_FALSE(form.BtnGravar->isEnabled());
    EXPECT_TRUE(form.BtnIncluir->isEnabled()) << "the super user has every right";
    form.BtnIncluir->click();
    EXPECT_TRUE(form.editando());
    EXPECT_EQ(form.EdNumero->text(), "000000");
    EXPECT_EQ(form.EdDescFilial->text(), "MATRIZ");
    preencher(form);
    ModalRunner::setDriver(item("3", "10,00", "5"));
    form.BtnIncluirItem->click();
    ASSERT_EQ(form.GridProduto->rowCount(), 1);
    EXPECT_EQ(form.GridProduto->item(0, 4)->text(), "1,50");
    EXPECT_EQ(form.GridProduto->item(0, 5)->text(), "31,50");
    EXPECT_EQ(form.EdSubTotal->text(), "31,50");
    takeShot(form, "purchase_order_form");
    form.BtnGravar->click();
    EXPECT_FALSE(form.editando()) << textos().join(" | ").toStdString();
    EXPECT_EQ(linhas("SELECT OC_CODIGO, CFCODIGO, FO_REGISTRO, CO_REGISTRO, OC_STATUS, "
                     "CAST(CAST(OC_VLRTOTAL AS NUMERIC(18,2)) AS VARCHAR(20)) FROM ORDCOMPRA"),
              QStringList{"1 31 51 41 0 43.50"})
        << "the supplier's payment form; 31.50 + 10.00 + 5.00 - 3.00";
    EXPECT_EQ(linhas("SELECT IT_CODIGO, IT_PRODUTO, OC_TIPO, OC_UNIDADE, CAST(CAST(IT_ALIQIPI AS NUMERIC(9,2)) AS "
                     "VARCHAR(20)), CAST(CAST(IT_VLRTOTAL AS NUMERIC(18,2)) AS VARCHAR(20)) FROM ORDCITENS"),
              QStringList{"1 000100 P UN 5.00 31.50"});
    EXPECT_EQ(form.EdNumero->text(), "000001");
    EXPECT_EQ(form.LbSituacao->text(), "Pedido Em Aprovação");
}

TEST_F(PurchaseOrderFormTest, BadInputIsRefusedNamingTheFieldAndNothingIsWritten)
{
    TfrmPedidoCompra form;
    const std::pair<QLineEdit* TfrmPedidoCompra::*, const char*> casos[] = {
        {&TfrmPedidoCompra::EdNumero, "12A"},
        {&TfrmPedidoCompra::EdEmissao, "31/02/2026"},
        {&TfrmPedidoCompra::EdNumero, "1234567890"},
        {&TfrmPedidoCompra::EdValorFrete, "10,0x"},
    };
    const char* campos[] = {"Número", "Emissão", "Número", "Valor do Frete"};
    int i = 0;
    for (const auto& [campo, texto] : casos) {
        form.BtnIncluir->click();
        preencher(form);
        (form.*campo)->setText(texto);
        boxes_->clear();
        form.BtnGravar->click();
        ASSERT_EQ(boxes_->count(), 1) << texto;
        EXPECT_TRUE(boxes_->last().text.contains(QString::fromUtf8(campos[i]))) << boxes_->last().text.toStdString();
        EXPECT_TRUE(form.editando()) << "the edit is kept";
        form.BtnCancelar->click();
        ++i;
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCOMPRA").toInt(), 0);
}

TEST_F(PurchaseOrderFormTest, AFailedCheckShowsItsTextAndTheDeleteAsksAndGivesBack)
{
    TfrmPedidoCompra form;
    form.BtnIncluir->click();
    preencher(form);
    form.EdComprador->setText("9");
    form.BtnGravar->click();
    EXPECT_EQ(textos(), QStringList{"O Comprador informado é inválido!!!"});
    EXPECT_TRUE(form.editando());
    form.EdComprador->setText("3");
    form.BtnGravar->click();
    ASSERT_FALSE(form.editando());

    boxes_->clear();
    boxes_->reply(MessageButton::No);
    form.BtnExcluir->click();
    EXPECT_EQ(boxes_->last().text, "Deseja excluir o pedido selecionado?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCOMPRA").toInt(), 1);
    boxes_->reply(MessageButton::Yes);
    form.BtnExcluir->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCOMPRA").toInt(), 0);
    EXPECT_EQ(form.EdNumero->text(), "");
}

TEST_F(PurchaseOrderFormTest, PrintAndTheRequisitionImportSayTheyAreNotThereYet)
{
    TfrmPedidoCompra form;
    form.BtnIncluir->click();
    preencher(form);
    form.BtnGravar->click();
    boxes_->clear();
    form.BtnImprimir->click();
    EXPECT_EQ(textos(), QStringList{"A impressão do pedido de compra ainda não está disponível nesta versão."});
    form.BtnEditar->click();
    boxes_->clear();
    form.ImportarRequisicaoClick();
    EXPECT_EQ(textos(), QStringList{"A importação de requisições ainda não está disponível nesta versão."});
    boxes_->clear();
    form.close();
    EXPECT_EQ(textos(), QStringList{"Para sair, salve ou cancele a operação"});
    form.BtnCancelar->click();
}

TEST_F(PurchaseOrderFormTest, TheItemDialogStoresTheSupplierChoiceAndUsesTheSupplierList)
{
    nota(300, 1, 91);
    TDmPedidoCompra dm;
    novoPedido(dm, 0);
    dm.pedido.CFCODIGO = 31;
    {
        TfrmItensPedidoCompra dialogo(dm, 0);
        EXPECT_TRUE(dialogo.ChSomenteFornecedor->isChecked());
        ModalRunner::setDriver([](QDialog& d) {
            auto& c = dynamic_cast<TfrmConsProdForn&>(d);
            EXPECT_EQ(c.grid->rowCount(), 1);
            c.BtnSair->click();
            return int(QDialog::Accepted);
        });
        dialogo.SbProdutoClick();
        EXPECT_EQ(dialogo.EdProduto->text(), "000100") << "\"&Sair\" takes the current row";
        EXPECT_EQ(dialogo.item.PR_REGISTRO, 91);
        EXPECT_EQ(dialogo.EdAliqIpi->text(), "12,00") << "the purchase IPI rate fills an empty rate";
        EXPECT_EQ(dialogo.EdUnitario->text(), "10,00") << "the last purchase price";
        takeShot(dialogo, "purchase_order_item_dialog");
        dialogo.ChSomenteFornecedor->click();
    }
    EXPECT_EQ(scalar("SELECT CO_PRODFORN FROM CODIGOS WHERE CECODEMP = '0001'").toString(), "N");
    TfrmItensPedidoCompra seguinte(dm, 0);
    EXPECT_FALSE(seguinte.ChSomenteFornecedor->isChecked()) << "the next item of the company";
    boxes_->clear();
    seguinte.reject();
    EXPECT_EQ(textos(), QStringList{"Para sair, salve ou cancele a operação"});
}

TEST_F(PurchaseOrderFormTest, TheSupplierProductsDialogSearchesAndMovesBetweenItsEnds)
{
    exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO) "
         "VALUES (93, '0001', '000300', 'ARRUELA', 'P')");
    exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO) "
         "VALUES (94, '0001', '000400', 'PORCA DE PARAFUSO', 'P')");
    nota(300, 1, 91);
    nota(300, 2, 93);
    nota(300, 3, 94);
    nota(301, 1, 92, 32);
    ModalRunner::setDriver([](QDialog& d) {
        d.accept();
        return int(QDialog::Accepted);
    });
    const auto r = ui::openForm<ConsProdFornRequest, ConsProdFornResult>(nullptr, kClasseConsProdForn, {31});
    EXPECT_TRUE(r.has_value()) << "registered with its typed request";

    TfrmConsProdForn c;
    c.applyRequest({31});
    ASSERT_EQ(c.grid->rowCount(), 3);
    EXPECT_EQ(c.grid->item(0, 0)->text(), "ARRUELA");
    EXPECT_FALSE(c.BtnPrimeiro->isEnabled());
    EXPECT_FALSE(c.BtnAnterior->isEnabled());
    EXPECT_TRUE(c.BtnProximo->isEnabled());
    EXPECT_FALSE(c.BtnCadastro->isEnabled());
    c.BtnUltimo->click();
    EXPECT_TRUE(c.BtnPrimeiro->isEnabled());
    EXPECT_FALSE(c.BtnProximo->isEnabled());
    EXPECT_FALSE(c.BtnUltimo->isEnabled());
    EXPECT_EQ(c.handBack().PR_CODIGO, "000400");
    c.BtnAnterior->click();
    EXPECT_TRUE(c.BtnProximo->isEnabled());
    EXPECT_EQ(c.handBack().PR_CODIGO, "000100");
    takeShot(c, "supplier_products_dialog");

    c.EdPesquisa->setText("P");
    c.BtnPesquisar->click();
    EXPECT_EQ(c.grid->rowCount(), 2) << "by the beginning";
    c.EdPesquisa->setText("PARAFUSO");
    c.RbConteudo->setChecked(true);
    c.BtnPesquisar->click();
    EXPECT_EQ(c.grid->rowCount(), 2) << "by the content";
    c.marcarColuna(1);
    EXPECT_TRUE(c.grid->horizontalHeaderItem(1)->font().bold());
    EXPECT_FALSE(c.grid->horizontalHeaderItem(0)->font().bold());
}

}  // namespace
}  // namespace kv::purchasing
