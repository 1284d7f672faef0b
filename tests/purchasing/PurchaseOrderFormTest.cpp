/*
 * Drives the purchase-order form and its dialogs as a clerk would, then compares widgets, the
 * order in the form's data module and the database rows. A modal dialog would wait for a user, so
 * a test first gives ModalRunner a driver that works on the dialog and returns its result code.
 * Message boxes are recorded and answered through boxes_, or through an answerer set by the test.
 * Driver and answerer are shared state: they must be in place before the click that needs them and
 * be removed before the locals they capture are gone. Setting an edit's text does not run its exit
 * check, so tests call leaveEdit or the exit method, or leave the checking to the save.
 */
#include "PurchasingFixture.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/ValidacaoPedidoCompra.h"
#include "purchasing/forms/PurchasingForms.h"
#include "purchasing/forms/TfrmConsProdForn.h"
#include "purchasing/forms/TfrmImpRequisicao.h"
#include "purchasing/forms/TfrmItensPedidoCompra.h"
#include "purchasing/forms/TfrmPedidoCompra.h"
#include "purchasing/forms/TfrmRelPedCompra.h"
#include "support/FormDriving.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TfgpPesqQ.h"
#include "ui/forms/TfrmAnaliseLog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace kv::purchasing {
namespace {

using kv::test::control;
using kv::test::leaveEdit;
using kv::test::takeShot;

// The purchase-order form and its dialogs offscreen, driven by their buttons.
class PurchaseOrderFormTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so that the user and the settings below are changed on top
        // of what it prepares.
        PurchasingFixture::SetUp();
        users::configModulos().Usuario = users::kSuperUsuario;
        configuracaoEmpresa().casasEntrada = QStringLiteral("00");
        // Registers the forms, which lets openForm find a dialog by its class name.
        installPurchasingForms();
    }
    void TearDown() override
    {
        // A driver may hold references to locals of the test that set it, so it is dropped before
        // the next test can open a dialog.
        ModalRunner::setDriver({});
        PurchasingFixture::TearDown();
    }
    // Stores one received item at unit price 10 for a supplier, which makes the product part of
    // that supplier's list and gives it a last purchase price.
    void nota(int nf, int item, int produto, int fornecedor = 31)
    {
        // The header is updated or inserted by NF_REGISTRO, so several calls with the same nf
        // collect their items under one receipt, as the three items of receipt 300 do.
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
    // Texts of the boxes recorded since the last clear, in the order shown. Tests clear boxes_
    // before the step whose messages they compare.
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
        // Codes are typed in short form and completed by the save's checks. The charges add 12,00
        // to the items: 10,00 + 5,00 - 3,00.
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
        // Captures by value, because the driver runs after this function has returned, when the
        // button opens the dialog.
        return [=](QDialog& d) {
            // The cast to a reference throws if another kind of dialog was opened, so a wrong
            // dialog cannot be driven by mistake.
            auto& dialogo = dynamic_cast<TfrmItensPedidoCompra&>(d);
            // The tests using this driver store no receipts, so the product could not come from
            // the supplier's own list.
            dialogo.ChSomenteFornecedor->setChecked(false);
            dialogo.EdProduto->setText("000100");
            // Looks the product up at once; it comes before the amounts so that what the lookup
            // fills in cannot overwrite the typed rate and price.
            dialogo.ProdutoExit();
            dialogo.EdQuantidade->setText(quantidade);
            dialogo.EdUnitario->setText(unitario);
            dialogo.EdAliqIpi->setText(ipi);
            // Emptied so that the rate's exit calculates the value: 5% of 3 x 10,00 gives 1,50.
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
    // A new order shows zeros until the save draws its number, here 1.
    EXPECT_EQ(form.EdNumero->text(), "000000");
    EXPECT_EQ(form.EdDescFilial->text(), "MATRIZ");
    preencher(form);
    // Must be set before the click, which opens the item dialog and returns only when the driver
    // has finished with it.
    ModalRunner::setDriver(item("3", "10,00", "5"));
    form.BtnIncluirItem->click();
    ASSERT_EQ(form.GridProduto->rowCount(), 1);
    // Columns 4 and 5 hold the IPI value and the item total: 3 x 10,00 = 30,00, plus 1,50 of IPI,
    // is 31,50.
    EXPECT_EQ(form.GridProduto->item(0, 4)->text(), "1,50");
    EXPECT_EQ(form.GridProduto->item(0, 5)->text(), "31,50");
    EXPECT_EQ(form.EdSubTotal->text(), "31,50");
    takeShot(form, "purchase_order_form");
    form.BtnGravar->click();
    EXPECT_FALSE(form.editando()) << textos().join(" | ").toStdString();
    // The inner cast fixes two decimals and the outer one turns the amount into text, so the
    // comparison does not depend on the column's own scale.
    EXPECT_EQ(linhas("SELECT OC_CODIGO, CFCODIGO, FO_REGISTRO, CO_REGISTRO, OC_STATUS, "
                     "CAST(CAST(OC_VLRTOTAL AS NUMERIC(18,2)) AS VARCHAR(20)) FROM ORDCOMPRA"),
              QStringList{"1 31 51 41 0 43.50"})
        << "the supplier's payment form; 31.50 + 10.00 + 5.00 - 3.00";
    EXPECT_EQ(
        linhas("SELECT IT_CODIGO, IT_PRODUTO, OC_TIPO, OC_UNIDADE, CAST(CAST(IT_ALIQIPI AS NUMERIC(9,2)) AS "
               "VARCHAR(20)), CAST(CAST(IT_VLRTOTAL AS NUMERIC(18,2)) AS VARCHAR(20)) FROM ORDCITENS"),
        QStringList{"1 000100 P UN 5.00 31.50"});
    EXPECT_EQ(form.EdNumero->text(), "000001");
    EXPECT_EQ(form.LbSituacao->text(), "Pedido Em Aprovação");
}

TEST_F(PurchaseOrderFormTest, BadInputIsRefusedNamingTheFieldAndNothingIsWritten)
{
    TfrmPedidoCompra form;
    // Pointers to members let one loop type into a different edit of the form on each round.
    const std::pair<QLineEdit * TfrmPedidoCompra::*, const char*> casos[] = {
        {&TfrmPedidoCompra::EdNumero, "12A"},
        {&TfrmPedidoCompra::EdEmissao, "31/02/2026"},
        {&TfrmPedidoCompra::EdNumero, "1234567890"},
        {&TfrmPedidoCompra::EdValorFrete, "10,0x"},
    };
    // Runs parallel to casos and is indexed by i, so a case added above needs its label at the
    // same position here.
    const char* campos[] = {"Número", "Emissão", "Número", "Valor do Frete"};
    int i = 0;
    for (const auto& [campo, texto] : casos) {
        // Each round starts a new order and ends with a cancel, so one case's bad text cannot
        // cause the next one's message.
        form.BtnIncluir->click();
        preencher(form);
        (form.*campo)->setText(texto);
        boxes_->clear();
        form.BtnGravar->click();
        // Exactly one box: the save stops at the first field it cannot read. The loop body then
        // relies on last(), hence the assertion.
        ASSERT_EQ(boxes_->count(), 1) << texto;
        EXPECT_TRUE(boxes_->last().text.contains(QString::fromUtf8(campos[i])))
            << boxes_->last().text.toStdString();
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
    // A failed check leaves the order in edit, so correcting the buyer and clicking save again is
    // enough; nothing else is retyped.
    EXPECT_EQ(textos(), QStringList{"O Comprador informado é inválido!!!"});
    EXPECT_TRUE(form.editando());
    form.EdComprador->setText("3");
    form.BtnGravar->click();
    ASSERT_FALSE(form.editando());

    boxes_->clear();
    // The answer is queued before the click because the question is answered while the click is
    // still being handled. No must leave the row in place.
    boxes_->reply(MessageButton::No);
    form.BtnExcluir->click();
    EXPECT_EQ(boxes_->last().text, "Deseja excluir o pedido selecionado?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCOMPRA").toInt(), 1);
    boxes_->reply(MessageButton::Yes);
    form.BtnExcluir->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCOMPRA").toInt(), 0);
    // After the delete the form shows no order at all, not even a number of zeros.
    EXPECT_EQ(form.EdNumero->text(), "");
}

TEST_F(PurchaseOrderFormTest, PrintOpensTheOrderPrintOnTheOrderAndTheImportAddsTheBoughtItems)
{
    dadosDeRequisicao();
    // One requisition line: product 91, quantity 10.
    const int rq = requisicaoGravada({{91, 10}});
    LinhaDecisao compra;
    compra.IT_ITEM = 1;
    compra.PR_REGISTRO = 91;
    compra.QtdeRequisitada = compra.QtdeAprovar = 10;
    // Less than the 10 requested, so the import can be told apart: it must bring the approved 4,
    // not the requested quantity.
    compra.QtdeAprovada = 4;
    compra.DataAprovada = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
    compra.marcada = true;
    GravarDecisoes(rq, ModoDecisao::Comprar, {compra}, 7);
    TfrmPedidoCompra form;
    form.BtnIncluir->click();
    preencher(form);
    // The order is saved without items, so whatever the import adds later is its only item and
    // gets number 1.
    form.BtnGravar->click();
    boxes_->clear();
    // Filled inside the driver, since the print dialog may be gone once the click returns.
    // Rejecting it there ends the dialog without printing.
    QString inicial, final;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& impressao = dynamic_cast<TfrmRelPedCompra&>(d);
        inicial = impressao.EdtInicial->text();
        final = impressao.edtFinal->text();
        return int(QDialog::Rejected);
    });
    form.BtnImprimir->click();
    ModalRunner::setDriver({});
    // Checked first because two empty texts would also compare equal below.
    EXPECT_FALSE(inicial.isEmpty());
    EXPECT_EQ(inicial, form.EdNumero->text());
    EXPECT_EQ(final, form.EdNumero->text());
    EXPECT_TRUE(textos().isEmpty());
    // The import adds to an order being edited, and the save above has ended the first edit.
    form.BtnEditar->click();
    boxes_->clear();
    QString chamador;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& dialogo = dynamic_cast<TfrmImpRequisicao&>(d);
        chamador = dialogo.Chamador;
        // The search has to come before the tick, which needs listed rows to mark.
        dialogo.LocalizarClick();
        dialogo.CkTodos->setChecked(true);
        dialogo.BtnImportar->click();
        return dialogo.result();
    });
    form.ImportarRequisicaoClick();
    ModalRunner::setDriver({});
    EXPECT_EQ(chamador, "Pedido");
    ASSERT_EQ(form.dm().pedido.itens.size(), 1u);
    EXPECT_EQ(form.dm().pedido.itens[0].IT_CODIGO, 1);
    EXPECT_EQ(form.dm().pedido.itens[0].IT_QUANTIDADE, Decimal(4));
    // The item keeps the key of the requisition it came from.
    EXPECT_EQ(form.dm().pedido.itens[0].RQ_REGISTRO, rq);
    EXPECT_EQ(form.GridProduto->rowCount(), 1) << "shown among the products";
    boxes_->clear();
    // Closing is refused while the order is in edit: the form asks for a save or a cancel, and the
    // cancel below ends the edit.
    form.close();
    EXPECT_EQ(textos(), QStringList{"Para sair, salve ou cancele a operação"});
    form.BtnCancelar->click();
}

TEST_F(PurchaseOrderFormTest, TheItemDialogStoresTheSupplierChoiceAndUsesTheSupplierList)
{
    // Puts product 91 on supplier 31's list and sets the price of 10,00 expected further down.
    nota(300, 1, 91);
    TDmPedidoCompra dm;
    novoPedido(dm, 0);
    // The supplier list is drawn for the order's supplier, so its key must be set before the
    // dialog opens the search.
    dm.pedido.CFCODIGO = 31;
    {
        // This dialog ends with its block, so the next one can know the supplier choice only from
        // what was stored.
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
        // A click emits the clicked signal as the mouse would, which setChecked does not do; the
        // stored "N" is checked right after.
        dialogo.ChSomenteFornecedor->click();
    }
    EXPECT_EQ(scalar("SELECT CO_PRODFORN FROM CODIGOS WHERE CECODEMP = '0001'").toString(), "N");
    TfrmItensPedidoCompra seguinte(dm, 0);
    EXPECT_FALSE(seguinte.ChSomenteFornecedor->isChecked()) << "the next item of the company";
    boxes_->clear();
    // The item is still being entered, so leaving the dialog is refused with the same text the
    // order form uses.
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
    // Bought from supplier 32, so product 92 must stay out of supplier 31's three rows.
    nota(301, 1, 92, 32);
    // Accepting at once is enough here, as this part only proves that openForm finds the class and
    // gets a typed result back.
    ModalRunner::setDriver([](QDialog& d) {
        d.accept();
        return int(QDialog::Accepted);
    });
    const auto r = ui::openForm<ConsProdFornRequest, ConsProdFornResult>(nullptr, kClasseConsProdForn, {31});
    EXPECT_TRUE(r.has_value()) << "registered with its typed request";

    TfrmConsProdForn c;
    c.applyRequest({31});
    ASSERT_EQ(c.grid->rowCount(), 3);
    // Rows are ordered by description, so ARRUELA leads although its code 000300 comes after
    // 000100.
    EXPECT_EQ(c.grid->item(0, 0)->text(), "ARRUELA");
    // On the first row the two backward buttons are off, and on the last row the two forward ones;
    // the moves below switch them.
    EXPECT_FALSE(c.BtnPrimeiro->isEnabled());
    EXPECT_FALSE(c.BtnAnterior->isEnabled());
    EXPECT_TRUE(c.BtnProximo->isEnabled());
    EXPECT_FALSE(c.BtnCadastro->isEnabled());
    c.BtnUltimo->click();
    EXPECT_TRUE(c.BtnPrimeiro->isEnabled());
    EXPECT_FALSE(c.BtnProximo->isEnabled());
    EXPECT_FALSE(c.BtnUltimo->isEnabled());
    // handBack reads the current row, so it shows where each button moved: the last row first,
    // then the middle one.
    EXPECT_EQ(c.handBack().PR_CODIGO, "000400");
    c.BtnAnterior->click();
    EXPECT_TRUE(c.BtnProximo->isEnabled());
    EXPECT_EQ(c.handBack().PR_CODIGO, "000100");
    takeShot(c, "supplier_products_dialog");

    // Matches descriptions starting with P, which leaves ARRUELA out.
    c.EdPesquisa->setText("P");
    c.BtnPesquisar->click();
    EXPECT_EQ(c.grid->rowCount(), 2) << "by the beginning";
    c.EdPesquisa->setText("PARAFUSO");
    // The content search also finds PORCA DE PARAFUSO, where the word is not at the beginning.
    c.RbConteudo->setChecked(true);
    c.BtnPesquisar->click();
    EXPECT_EQ(c.grid->rowCount(), 2) << "by the content";
    // The bold header marks one column at a time, so marking column 1 must return column 0 to
    // normal.
    c.marcarColuna(1);
    EXPECT_TRUE(c.grid->horizontalHeaderItem(1)->font().bold());
    EXPECT_FALSE(c.grid->horizontalHeaderItem(0)->font().bold());
}

TEST_F(PurchaseOrderFormTest, EachHeaderCodeIsCheckedAsItIsLeft)
{
    // Takes number 42, which the last case types to get the duplicate warning and the proposal 43.
    exec("INSERT INTO ORDCOMPRA (OC_REGISTRO, OC_CODIGO, CECODEMP, CFCODIGO) VALUES (500, 42, '0001', 31)");
    struct Caso {
        QLineEdit* TfrmPedidoCompra::*campo;
        const char* digitado;
        const char* mensagem;  // empty: accepted
        // Edit whose text is compared after the exit; null where the message alone is checked.
        QLineEdit* TfrmPedidoCompra::*mostrado;
        const char* texto;
    };
    // The rows share one form and build on each other: contact 1, for example, is tried once
    // supplier 7 is in place, because the contacts belong to the order's supplier.
    const Caso casos[] = {
        {&TfrmPedidoCompra::EdOperacao, "0011", "A Operação informada é inválida!!!", nullptr, ""},
        {&TfrmPedidoCompra::EdOperacao, "0010", "", &TfrmPedidoCompra::EdDescOperacao, "COMPRA"},
        {&TfrmPedidoCompra::EdComprador, "9", "O Comprador informado é inválido!!!",
         &TfrmPedidoCompra::EdDescComprador, ""},
        {&TfrmPedidoCompra::EdComprador, "3", "", &TfrmPedidoCompra::EdComprador, "0003"},
        {&TfrmPedidoCompra::EdFornecedor, "8", "O Fornecedor informado é inválido!!!", nullptr, ""},
        // The supplier's own payment form replaces the one typed before.
        {&TfrmPedidoCompra::EdFornecedor, "7", "", &TfrmPedidoCompra::EdFormaPagto, "00030"},
        {&TfrmPedidoCompra::EdContato, "2", "O Contato informado é inválido!!!", nullptr, ""},
        {&TfrmPedidoCompra::EdContato, "1", "", &TfrmPedidoCompra::EdDescContato, "MARIA"},
        {&TfrmPedidoCompra::EdFormaPagto, "00009", "A  Forma de pagto informado é inválida!!!", nullptr, ""},
        {&TfrmPedidoCompra::EdEntregaLocal, "000009", "O Local de entrega informado é invalido!!!", nullptr,
         ""},
        {&TfrmPedidoCompra::EdEntregaLocal, "000001", "", &TfrmPedidoCompra::EdDescEntregaLocal, "DEPOSITO"},
        {&TfrmPedidoCompra::EdCobranca, "82", "O Endereço de cobrança informado é invalido!!!", nullptr, ""},
        {&TfrmPedidoCompra::EdCobranca, "81", "", &TfrmPedidoCompra::EdDescCobranca, "SEDE"},
        // The company is found by the integer value of its code.
        {&TfrmPedidoCompra::EdFilial, "2", "", &TfrmPedidoCompra::EdFilial, "0002"},
        {&TfrmPedidoCompra::EdFilial, "99", "A Empresa informada é inválida!",
         &TfrmPedidoCompra::EdDescFilial, ""},
        {&TfrmPedidoCompra::EdNumero, "42",
         "Pedido já existente com esse Número!!! O próximo numero sequencial será:000043",
         &TfrmPedidoCompra::EdNumero, "000043"},
    };
    TfrmPedidoCompra form;
    form.BtnIncluir->click();
    // Typed beforehand so that the supplier's row can show 00001 giving way to 00030.
    form.EdFormaPagto->setText("00001");
    for (const Caso& c : casos) {
        // Adds the typed text to any failure in this round, since all rows share the same
        // assertions.
        SCOPED_TRACE(c.digitado);
        boxes_->clear();
        (form.*c.campo)->setText(c.digitado);
        leaveEdit(form.*c.campo);
        // An accepted code must show no box at all, so the expected list is empty rather than
        // holding one empty text.
        EXPECT_EQ(textos(), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
        if (c.mostrado) {
            EXPECT_EQ((form.*c.mostrado)->text(), QString::fromUtf8(c.texto));
        }
    }
    // Still the outcome of the unknown company 99, as the case after it touches only the order
    // number.
    EXPECT_EQ(form.EdFilial->text(), "") << "an unknown company clears both fields";
    // A field left while browsing is not checked.
    form.BtnCancelar->click();
    boxes_->clear();
    form.EdComprador->setText("9");
    leaveEdit(form.EdComprador);
    EXPECT_TRUE(textos().isEmpty());
    // The one row is the order inserted at the start of the test.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCOMPRA").toInt(), 1) << "leaving a field writes nothing";
}

TEST_F(PurchaseOrderFormTest, TheNumberTheExitCheckProposesIsDrawnAtTheSave)
{
    exec("INSERT INTO ORDCOMPRA (OC_REGISTRO, OC_CODIGO, CECODEMP, CFCODIGO) VALUES (500, 42, '0001', 31)");
    TfrmPedidoCompra form;
    form.BtnIncluir->click();
    preencher(form);
    form.EdNumero->setText("42");
    leaveEdit(form.EdNumero);
    ASSERT_EQ(form.EdNumero->text(), "000043");
    // Another station takes 43 meanwhile: the proposal is drawn again.
    exec("INSERT INTO ORDCOMPRA (OC_REGISTRO, OC_CODIGO, CECODEMP, CFCODIGO) VALUES (501, 43, '0001', 31)");
    boxes_->clear();
    // 43 was proposed by the form, not typed, so the save may replace it without asking and takes
    // 44. A typed number is treated differently, as the next test shows.
    form.BtnGravar->click();
    EXPECT_FALSE(form.editando()) << textos().join(" | ").toStdString();
    EXPECT_EQ(linhas("SELECT OC_CODIGO FROM ORDCOMPRA ORDER BY OC_CODIGO"), (QStringList{"42", "43", "44"}));
}

// A typed number another order takes between its check and the save: the
// save asks; No keeps the order in edit for another number, Yes saves it
// under the number suggested.
TEST_F(PurchaseOrderFormTest, ANumberTakenAtTheSaveAsksForTheSuggestionOrAnotherNumber)
{
    // Another station saves the number the save has just checked, while its
    // "Pedido já existente" warning is on screen: the apply itself is refused.
    const auto outraToma = [this](int numero) {
        TDmPedidoCompra outra;
        novoPedido(outra);
        outra.pedido.OC_CODIGO = numero;
        QString aviso;
        // Run for what it fills in as well as for its verdict, so that the order written below has
        // the keys of its supplier and buyer.
        ASSERT_EQ(ValidarCabecalho(outra.pedido, true, aviso), 0) << aviso.toStdString();
        outra.Gravar(true, 0, 7);
    };
    TfrmPedidoCompra form;
    QStringList vistos;
    QList<MessageButton> respostas;
    MessageService::setAnswerer([&](const MessageRequest& m) {
        vistos << m.text;
        // Takes whatever number the form's order holds while the warning is up. That is the number
        // the save just proposed, so the write that follows meets a duplicate.
        if (m.text.startsWith("Pedido já existente"))
            outraToma(form.dm().pedido.OC_CODIGO);
        if (m.text.startsWith("Numero já cadastrado")) {
            EXPECT_EQ(m.kind, MessageKind::Warning);
            EXPECT_EQ(m.defaultButton, MessageButton::Yes);
            // Uses up one prepared answer per question, so respostas must be filled before each
            // save that will ask.
            return respostas.takeFirst();
        }
        return m.defaultButton;
    });
    form.show();
    // A widget has focus only inside the active window; without this the hasFocus check below
    // would fail.
    QApplication::setActiveWindow(&form);
    form.BtnIncluir->click();
    preencher(form);
    form.EdNumero->setText("50");
    leaveEdit(form.EdNumero);
    ASSERT_EQ(form.EdNumero->text(), "000050");
    // 50 was free when its field was left and is taken only now, so the save has to find the
    // duplicate itself.
    outraToma(50);

    respostas = {MessageButton::No};
    form.BtnGravar->click();
    // 50 is taken, so the check proposes 51; the other station saves 51 during that warning, the
    // write is refused and 52 is suggested. No then asks for another number.
    EXPECT_EQ(vistos,
              (QStringList{"Pedido já existente com esse Número!!! O próximo numero sequencial será:000051",
                           "Numero já cadastrado...Poderíamos sugerir o numero: 52",
                           "Favor escolher outro numero..."}));
    EXPECT_TRUE(form.editando());
    EXPECT_TRUE(form.EdNumero->hasFocus());
    EXPECT_EQ(form.EdNumero->text(), "000051") << "the number the save checked";
    // Both rows belong to the other station; the refused save left none of its own.
    EXPECT_EQ(linhas("SELECT OC_CODIGO FROM ORDCOMPRA ORDER BY OC_CODIGO"), (QStringList{"50", "51"}));

    vistos.clear();
    respostas = {MessageButton::Yes};
    form.BtnGravar->click();
    // The form still holds 51, so the check moves it to 52, the other station takes that as well,
    // and Yes saves the order under 53.
    EXPECT_EQ(vistos,
              (QStringList{"Pedido já existente com esse Número!!! O próximo numero sequencial será:000052",
                           "Numero já cadastrado...Poderíamos sugerir o numero: 53"}));
    EXPECT_FALSE(form.editando());
    EXPECT_EQ(form.EdNumero->text(), "000053");
    EXPECT_EQ(linhas("SELECT OC_CODIGO FROM ORDCOMPRA ORDER BY OC_CODIGO"),
              (QStringList{"50", "51", "52", "53"}));
    // The answerer refers to locals of this test, so it is removed before they go out of scope.
    MessageService::setAnswerer({});
}

TEST_F(PurchaseOrderFormTest, TheSearchButtonsWriteTheChosenCodeIntoTheirField)
{
    TfrmPedidoCompra form;
    QStringList titulos;
    // Each search is answered with its first row.
    ModalRunner::setDriver([&](QDialog& d) {
        auto& pesquisa = dynamic_cast<ui::TfgpPesqQ&>(d);
        titulos << pesquisa.windowTitle();
        pesquisa.show();
        pesquisa.SpBtPesquisaClick();
        db::DataSet* q = pesquisa.query();
        // A search without rows is rejected, which leaves the field empty and makes its text
        // comparison fail below.
        if (!q || !q->isOpen() || q->isEmpty())
            return int(QDialog::Rejected);
        q->first();
        // The double click on the grid takes the current row, so the query is moved to its first
        // row beforehand.
        pesquisa.DBGrid1DblClick();
        return pesquisa.result();
    });
    form.BtnIncluir->click();
    // The supplier goes first because the contact search lists the contacts of the supplier
    // already chosen.
    for (QLineEdit* e :
         {form.EdFornecedor, form.EdContato, form.EdComprador, form.EdOperacao, form.EdCobranca}) {
        e->clear();
        // The search button is an action inside the edit, named after it with Sb in place of the
        // leading two letters: EdFornecedor has SbFornecedor.
        QAction* botao = e->findChild<QAction*>(QStringLiteral("Sb") + e->objectName().mid(2));
        ASSERT_NE(botao, nullptr) << e->objectName().toStdString();
        botao->trigger();
    }
    ModalRunner::setDriver({});
    // One title per field shows that each button really opened a search.
    EXPECT_EQ(titulos.size(), 5) << titulos.join(" | ").toStdString();
    EXPECT_EQ(form.EdFornecedor->text(), "00007") << "the supplier's reduced code, not its key";
    EXPECT_EQ(form.dm().pedido.CFCODIGO, 31);
    EXPECT_EQ(form.EdContato->text(), "1") << "the contacts of the order's supplier";
    // Written as the search returns it; the padding to 0003 seen when the field is left has not
    // been applied here.
    EXPECT_EQ(form.EdComprador->text(), "3");
    EXPECT_EQ(form.EdOperacao->text(), "0010");
    EXPECT_EQ(form.EdCobranca->text(), "81");
    form.BtnCancelar->click();
}

TEST_F(PurchaseOrderFormTest, ADoubleClickShowsTheItemReadOnlyAndTheLogOpensOnTheOrder)
{
    TfrmPedidoCompra form;
    form.BtnIncluir->click();
    preencher(form);
    ModalRunner::setDriver(item("3", "10,00", "5"));
    form.BtnIncluirItem->click();
    ModalRunner::setDriver({});
    int vistos = 0;
    // Counts the dialogs opened, so that zero proves the double click was ignored during the edit.
    ModalRunner::setDriver([&](QDialog&) {
        ++vistos;
        return int(QDialog::Rejected);
    });
    form.GridProduto->cellDoubleClicked(0, 0);
    EXPECT_EQ(vistos, 0) << "not while the order is being edited";
    // Saving ends the edit, after which the same double click opens the item.
    form.BtnGravar->click();
    ASSERT_FALSE(form.editando());

    bool somenteLeitura = false;
    QString produto;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& dialogo = dynamic_cast<TfrmItensPedidoCompra&>(d);
        // Read-only means here that neither the product can be typed nor the item saved. Both are
        // read in the driver, while the dialog is open.
        somenteLeitura = !dialogo.EdProduto->isEnabled() && !dialogo.BtnGravar->isEnabled();
        produto = dialogo.EdProduto->text();
        dialogo.BtnSair->click();
        return dialogo.result();
    });
    form.GridProduto->cellDoubleClicked(0, 0);
    EXPECT_TRUE(somenteLeitura);
    EXPECT_EQ(produto, "000100");

    QList<ui::AuditLogRequest> logs;
    ModalRunner::setDriver([&](QDialog& d) {
        // Keeps a copy of the request, because the log dialog is rejected at once and may not
        // outlive the click.
        logs << dynamic_cast<ui::TfrmAnaliseLog&>(d).data().request();
        return int(QDialog::Rejected);
    });
    form.BtnVerLog->click();
    ModalRunner::setDriver({});
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs.first().table, "ORDCOMPRA");
    // The log is keyed by the row's internal OC_REGISTRO, not by the order number the clerk sees.
    EXPECT_EQ(logs.first().keyText,
              QString("OC_REGISTRO=%1").arg(scalar("SELECT OC_REGISTRO FROM ORDCOMPRA").toInt()));
}

TEST_F(PurchaseOrderFormTest, TheSupplierProductsDialogKeepsTheUsersColumns)
{
    // The layout is stored per user, so a particular user is set before the dialog is built and
    // the same number selects the rows below.
    users::configModulos().Usuario = 7;
    nota(300, 1, 91);
    {
        TfrmConsProdForn c;
        c.applyRequest({31});
        // Moving a section changes its position but not its logical index, so index 0 in the next
        // line is still the description.
        c.grid->horizontalHeader()->moveSection(1, 0);  // the code first
        c.grid->setColumnWidth(0, 333);
        c.BtnSalvarGrid->click();
        EXPECT_EQ(c.result(), int(QDialog::Accepted)) << textos().join(" | ").toStdString();
    }
    // POS holds the position on screen, so the code's 0 and the description's 1 are the reverse of
    // their logical indexes.
    EXPECT_EQ(linhas("SELECT NOMCAMP, POS, VISIBLE FROM GRIDPERFUSU WHERE CODUSU = 7 AND "
                     "NOMCAMP IN ('PR_DESCRICAO', 'PR_CODIGO') ORDER BY POS"),
              (QStringList{"PR_CODIGO 0 S", "PR_DESCRICAO 1 S"}));
    EXPECT_EQ(scalar("SELECT WIDTH FROM GRIDPERFUSU WHERE CODUSU = 7 AND NOMCAMP = 'PR_DESCRICAO'").toInt(),
              333);
    // No request is applied to this one: the stored order and widths must already be there once it
    // is built.
    TfrmConsProdForn seguinte;
    EXPECT_EQ(seguinte.grid->horizontalHeader()->logicalIndex(0), 1) << "the code column comes first again";
    EXPECT_EQ(seguinte.grid->columnWidth(0), 333) << "the description's width";
    // Saving again changes the rows it stored.
    seguinte.grid->setColumnWidth(0, 250);
    seguinte.BtnSalvarGrid->click();
    // The count covers the columns stored for the user. A second save that inserted instead of
    // updating would raise it above 24.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GRIDPERFUSU WHERE CODUSU = 7").toInt(), 24);
    EXPECT_EQ(scalar("SELECT WIDTH FROM GRIDPERFUSU WHERE CODUSU = 7 AND NOMCAMP = 'PR_DESCRICAO'").toInt(),
              250);
}

}  // namespace
}  // namespace kv::purchasing

namespace kv::purchasing {
namespace {

// The item dialog has no default button: left to Qt, Enter did nothing in
// it. Run through the modal runner it walks the item's fields as the clerk
// types them, each field's exit running on the way (the product's
// description, the total, the IPI), and Enter on "&Gravar" saves the item.
TEST_F(PurchaseOrderFormTest, TheItemDialogIsWalkedByEnterAndSavedWithIt)
{
    nota(300, 1, 91);
    TDmPedidoCompra dm;
    novoPedido(dm, 0);
    dm.pedido.CFCODIGO = 31;
    TfrmItensPedidoCompra dialogo(dm, 0);
    // Turned off before the walk, so that the product is typed as a plain code without the
    // supplier restriction.
    dialogo.ChSomenteFornecedor->setChecked(false);
    QStringList caminho;
    QString descricao, total, valorIpi;
    ModalRunner::setDriver([&](QDialog& d) {
        d.show();
        d.activateWindow();
        // Focus arrives through events, so they are processed after showing the dialog and after
        // each key; otherwise focusWidget could still be null or name the previous field.
        QApplication::processEvents();
        // Types into the focused edit, presses Enter and records where the focus went. A null
        // string means press only, leaving the field's content as the dialog filled it.
        const auto enter = [&](const QString& texto) {
            if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()); e && !texto.isNull())
                e->setText(texto);
            kv::test::pressKey(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            // The Enter that saves closes the dialog, and no next field is recorded for it.
            if (d.isVisible() && QApplication::focusWidget())
                caminho << QApplication::focusWidget()->objectName();
        };
        dialogo.EdProduto->setFocus();
        QApplication::processEvents();
        enter("000100");
        descricao = dialogo.EdDescricao->text();
        enter("3");
        enter("10,00");
        // Read before the rate is typed, so it shows the quantity times the price without IPI.
        total = dialogo.EdTotal->text();
        enter("5");
        valorIpi = dialogo.EdValorIpi->text();
        // Enter is repeated through the remaining fields up to the save button. The limit of six
        // ends the test with a failure, not an endless loop, if the focus gets stuck.
        for (int i = 0; i < 6 && d.isVisible(); ++i)
            enter(QString());
        return d.result();
    });
    EXPECT_EQ(ModalRunner::exec(dialogo), int(QDialog::Accepted));
    // Only the first four stops are compared; the fields between the IPI value and the save button
    // may change without affecting this test.
    EXPECT_EQ(caminho.mid(0, 4), (QStringList{"EdQuantidade", "EdUnitario", "EdAliqIpi", "EdValorIpi"}));
    EXPECT_FALSE(descricao.isEmpty()) << "the product's exit ran on Enter";
    EXPECT_EQ(total, "30,00") << "3 x 10,00";
    EXPECT_EQ(valorIpi, "1,50") << "5% of 30,00";
    // Stops here if nothing was saved, since front() on an empty list is undefined; the path
    // walked is printed to show where the Enter key led.
    ASSERT_EQ(dm.pedido.itens.size(), 1u) << caminho.join(' ').toStdString();
    EXPECT_EQ(dm.pedido.itens.front().PR_REGISTRO, 91);
}

}  // namespace
}  // namespace kv::purchasing
