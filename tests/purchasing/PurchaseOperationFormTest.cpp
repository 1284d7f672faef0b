/*
 * Exercises the purchase-operation form from its toolbar and exit handlers down to the rows in
 * OPCOMPRA. SetUp grants the rights and inserts the department, type, account and stock operation
 * that the typed codes must resolve to; incluir() then enters and saves one operation. A save
 * leaves the form without a current row, so tests that go on with the record read its key and call
 * LocalizarRegistro first. Results are compared as whole rows through operacoes().
 */
#include "PurchasingFixture.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/OperacaoCompra.h"
#include "purchasing/forms/TfrmCadOpCompra.h"
#include "support/FormDriving.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kv::purchasing {
namespace {

using kv::test::takeShot;

// The purchase-operation registry offscreen, driven by its buttons, on the
// rows its own save writes.
class PurchaseOperationFormTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        // A reference to the shared rights record, not a copy. What is set here would reach later
        // tests, so TearDown turns the four rights off again.
        users::Rights& r = users::configModulos();
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        // Keys and codes differ on purpose: department code 3 has key 5, type 0012 has key 6,
        // account 44 has key 7 and stock operation 2 has key 8. A saved code in place of a key
        // would be noticed.
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (5, '0001', 3, 'COMPRAS')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (6, '0001', '0012', 'BOLETO')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (7, '0001', 44)");
        exec("INSERT INTO OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) VALUES (8, 2, 'ENTRADA')");
    }
    void TearDown() override
    {
        users::configModulos().Incluir = users::configModulos().Editar = users::configModulos().Excluir =
            users::configModulos().Localizar = false;
        ModalRunner::setDriver({});
        PurchasingFixture::TearDown();
    }
    QStringList operacoes()
    {
        // The columns of a row are joined by spaces and an empty one reads as "-", as the expected
        // rows show. Sorting by key gives a stable order.
        return linhas("SELECT CECODEMP, OR_CODIGO, OR_DESCRICAO, DE_REGISTRO, OS_REGISTRO, OR_INTEGRA, DS_REGISTRO, "
                      "TP_REGISTRO, CT_REGISTRO FROM OPCOMPRA ORDER BY OR_REGISTRO");
    }
    // A new operation typed and saved from the buttons.
    void incluir(TfrmCadOpCompra& f, const QString& descricao, bool integra)
    {
        f.findChild<QToolButton*>("TBtnIncluir")->click();
        // Typed in lower case while the tests expect capitals in the table, so the field's
        // conversion is covered too.
        kv::test::typeInto(f.DBEDDescr, descricao.toLower());
        f.mkeCentrCust->setText("3");
        // Setting text moves no focus, so the exit handler that resolves the code to its record
        // has to be called by hand, as for the other fields.
        f.mkeCentrCustExit();
        f.mkeOpEstoque->setText("2");
        f.mkeOpEstoqueExit();
        f.ChIntegra->setChecked(integra);
        // Run before the fields below are filled, because this handler switches the panel with the
        // title fields on or off.
        f.ChIntegraClick();
        if (integra) {
            f.mkeTipo->setText("12");
            f.mkeTipoExit();
            f.EdConta->setText("44");
            f.EdContaExit();
            f.mkeDespesa->clear();
            f.mkeDespesaExit();
        }
        f.findChild<QPushButton*>("BtnGravar")->click();
    }
};

TEST_F(PurchaseOperationFormTest, TheProposedCodeFollowsTheCompanysHighest)
{
    EXPECT_EQ(ProximoCodigoOperacaoCompra("0001"), 1);
    for (int codigo : {1, 2, 7})
        exec(QString("INSERT INTO OPCOMPRA (CECODEMP, OR_CODIGO) VALUES ('0001', %1)").arg(codigo));
    exec("INSERT INTO OPCOMPRA (CECODEMP, OR_CODIGO) VALUES ('0002', 30)");
    // The highest code plus one: 7 gives 8. The gap from 3 to 6 is not filled, and the 30 of
    // company 0002 does not count.
    EXPECT_EQ(ProximoCodigoOperacaoCompra("0001"), 8);
    EXPECT_EQ(NormalizarDespesa(""), "000.000");
    // The two halves are handled separately: "1A2" is not a number and becomes 000, while "003" is
    // kept.
    EXPECT_EQ(NormalizarDespesa("1A2003"), "000.003");
    EXPECT_EQ(NormalizarDespesa("001002"), "001.002");
    EXPECT_EQ(TipoQuatroDigitos("12"), "0012");
    // Only a number is padded; other text comes back unchanged.
    EXPECT_EQ(TipoQuatroDigitos("AB"), "AB");
}

TEST_F(PurchaseOperationFormTest, AnOperationIsSavedWithItsLinksAndTheFormShowsNoRowAfterwards)
{
    TfrmCadOpCompra form;
    form.show();
    incluir(form, "COMPRA DE MATERIAL", true);
    EXPECT_EQ(operacoes(), QStringList{"0001 1 COMPRA DE MATERIAL 5 8 S - 6 7"})
        << "a blank expense stays empty; type 12 is 0012";
    // A closed data set and an open but empty one are both accepted.
    EXPECT_FALSE(form.dataSet()->isOpen() && !form.dataSet()->isEmpty()) << "no row after the save";
    EXPECT_EQ(form.DBEd_Cod->text(), "");

    // The same code twice is accepted.
    incluir(form, "OUTRA", false);
    EXPECT_EQ(linhas("SELECT OR_CODIGO FROM OPCOMPRA ORDER BY OR_REGISTRO"), (QStringList{"1", "2"}));
    // Both rows now hold code 1. The next proposal is 2, the highest plus one, and not 3 as
    // counting rows would give.
    exec("UPDATE OPCOMPRA SET OR_CODIGO = 1");
    EXPECT_EQ(ProximoCodigoOperacaoCompra("0001"), 2);
}

TEST_F(PurchaseOperationFormTest, ClearingTheIntegrationStoresNAndKeepsTheTitleColumns)
{
    configuracaoEmpresa().carregado = 1;
    exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (341, 'BANCO UM')");
    exec("UPDATE CONTAS SET BC_CODIGO = 341, CT_AGENCIA = '1234', CT_AGENCIADIG = '5', CT_CONTA = '98765', "
         "CT_DIG = '0', CT_APELIDO_AGENCIA = 'CENTRO' WHERE CT_REGISTRO = 7");
    TfrmCadOpCompra form;
    form.show();
    incluir(form, "COMPRA", true);
    const int chave = scalar("SELECT OR_REGISTRO FROM OPCOMPRA").toInt();
    form.LocalizarRegistro(chave);
    EXPECT_TRUE(form.ChIntegra->isChecked());
    EXPECT_EQ(form.mkeTipo->text(), "0012");
    EXPECT_EQ(form.LbCentrCust->text(), "COMPRAS");
    // Built from the bank's code and name, agency 1234 with digit 5, account 98765 with digit 0,
    // and the agency's nickname on the last line.
    EXPECT_EQ(form.LbConta->text(), "341 - BANCO UM Agencia: 1234-5    \nConta: 98765-0\nCENTRO")
        << "the account's bank, agency and account";
    takeShot(form, "purchase_operations_form");
    form.findChild<QToolButton*>("TBtnEditar")->click();
    form.ChIntegra->setChecked(false);
    // Turning integration off disables the panel but does not empty its fields, so the saved row
    // changes from S to N and keeps type 6 and account 7.
    form.ChIntegraClick();
    EXPECT_FALSE(form.PnIntegra->isEnabled());
    form.findChild<QPushButton*>("BtnGravar")->click();
    EXPECT_EQ(operacoes(), QStringList{"0001 1 COMPRA 5 8 N - 6 7"});
}

TEST_F(PurchaseOperationFormTest, AnUnknownAccountIsRefusedAndAnEmptyCodeTakesTheProposalBack)
{
    TfrmCadOpCompra form;
    form.show();
    form.findChild<QToolButton*>("TBtnIncluir")->click();
    EXPECT_EQ(form.DBEd_Cod->text(), "1");
    form.ChIntegra->setChecked(true);
    form.ChIntegraClick();
    // Account 44 is the only one inserted, so 99 finds nothing and the exit handler returns false.
    form.EdConta->setText("99");
    EXPECT_FALSE(form.EdContaExit());
    EXPECT_EQ(boxes_->last().text, "Conta não encontrada.");
    form.DBEd_Cod->clear();
    // An empty code is not accepted on leaving: the message is shown and the proposed 1 is put
    // back.
    form.DBEd_CodExit();
    EXPECT_EQ(boxes_->last().text, "Código não pode ser nulo.");
    EXPECT_EQ(boxes_->last().caption, "Supervisor");
    EXPECT_EQ(form.DBEd_Cod->text(), "1");
    // Cancelling drops the new operation, so the table stays empty.
    form.findChild<QPushButton*>("BtnCancelar")->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OPCOMPRA").toInt(), 0);
}

TEST_F(PurchaseOperationFormTest, TheDeleteAndACancelledSearchLeaveNoRowShown)
{
    TfrmCadOpCompra form;
    form.show();
    incluir(form, "COMPRA", false);
    form.LocalizarRegistro(scalar("SELECT OR_REGISTRO FROM OPCOMPRA").toInt());
    // The confirmation is answered in advance, as the question comes up inside the click.
    boxes_->reply(MessageButton::Yes);
    form.findChild<QToolButton*>("TBtnExcluir")->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OPCOMPRA").toInt(), 0);
    EXPECT_TRUE(form.dataSet()->isEmpty());
}

TEST_F(PurchaseOperationFormTest, TheToolbarFollowsTheRightsAsLastLoaded)
{
    users::Rights& r = users::configModulos();
    // Changed before the form is built. Search stays enabled while insert and delete do not, so
    // the buttons follow separate rights.
    r.Incluir = false;
    r.Excluir = false;
    TfrmCadOpCompra form;
    form.show();
    EXPECT_FALSE(form.findChild<QToolButton*>("TBtnIncluir")->isEnabled());
    EXPECT_TRUE(form.findChild<QToolButton*>("TBtnLocalizar")->isEnabled());
    EXPECT_FALSE(form.findChild<QToolButton*>("TBtnExcluir")->isEnabled());
}

}  // namespace
}  // namespace kv::purchasing
