/*
 * Drives the requisition portfolio form through its own buttons and exit handlers, then reads the
 * grids, message boxes and database rows back. A decision button opens a modal dialog, so a test
 * installs a ModalRunner driver before the click, and the driver fills in and closes the dialog
 * while the click is still running. Warnings collect in boxes_, which is cleared before a step
 * whose messages are compared. The form acts on what its last search listed, so LocalizarClick
 * comes before the decisions and again after rows are changed behind the form.
 */
#include "PurchasingFixture.h"
#include "../incoming/NotaEntradaFixture.h"
#include "common/SpreadsheetExport.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/TDmPedidoCompra.h"
#include "purchasing/TDmRequisicao.h"
#include "purchasing/forms/TfrmCadReqMaterial.h"
#include "purchasing/forms/TfrmConsultaRequisicao.h"
#include "purchasing/forms/TfrmItensAprovados.h"
#include "purchasing/forms/TfrmLegendaRequisicao.h"
#include "stock/TdmEstoque.h"
#include "support/FormDriving.h"

#include <QApplication>
#include <QFileInfo>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kv::purchasing {
namespace {

using kv::test::takeShot;

// The portfolio offscreen on one requisition (item 1: product 91, 10
// requested; 8 in stock), every right given.
class RequisitionPortfolioFormTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        dadosDeRequisicao();
        requisicaoGravada({{91, 10}});
        // The stock of 8 stays under the 10 requested, so buying or serving 4 leaves the item
        // partly resolved, and serving 4 takes the stock from 8 to 4.
        entradaEstoque(91, 8);
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = r.VisualizaLog = true;
        // Kept as the full set: a test that withholds a right copies it and clears one flag, which
        // leaves the other rights out of the question.
        todos_ = r;
    }
    void TearDown() override
    {
        // The driver is static and outlives the test that set it, while some drivers capture
        // locals of their test by reference. Clearing it here also covers a test that an ASSERT
        // ends early.
        ModalRunner::setDriver({});
        PurchasingFixture::TearDown();
    }
    // The decisions dialog: the first row marked with `quantidade`, saved.
    static ModalRunner::Driver decidir(const char* quantidade, const char* operacao = "")
    {
        // The capture copies the two pointers, not their text, so the arguments must outlive the
        // driver; string literals do. The cast to a reference throws std::bad_cast if some other
        // dialog opens while this driver is installed.
        return [=](QDialog& d) {
            auto& dialogo = dynamic_cast<TfrmItensAprovados&>(d);
            dialogo.AlternarMarca(0);
            dialogo.EdQuantidade->setText(quantidade);
            dialogo.EdOperacao->setText(operacao);
            dialogo.BtnGravar->click();
            // Read after the click, so the caller gets whatever result the save left on the
            // dialog.
            return dialogo.result();
        };
    }
    // The messages shown since the last clear, in order. Comparing the whole list checks the text
    // and also that no further box appeared.
    QStringList textos()
    {
        QStringList t;
        for (const MessageRequest& m : boxes_->shown())
            t << m.text;
        return t;
    }
    users::Rights todos_;
};

// One item is bought, reversed, served, reversed and served again on the same form. Each step
// starts from the state the step before it left, so the steps can't be reordered or taken out
// singly.
TEST_F(RequisitionPortfolioFormTest, ABuyAServiceAndTheirReversalsFromTheButtons)
{
    TfrmConsultaRequisicao form;
    form.setDireitos(todos_);
    boxes_->clear();
    // No search has run yet, so there is no requisition to act on and the click must end in a
    // warning. No driver is installed at this point either.
    form.BtnComprar->click();
    EXPECT_EQ(textos(), QStringList{"Nenhuma requisição selecionada"});
    form.CbSituacao->setCurrentIndex(9);  // "Todas": the requisition stays listed as it moves on
    form.LocalizarClick();
    EXPECT_EQ(form.LbTotal->text(), " Total de Requisição: 1");
    ASSERT_EQ(form.GridItens->rowCount(), 1);
    EXPECT_EQ(form.GridItens->item(0, 4)->text(), "8,00") << "the branch's stock";
    EXPECT_EQ(form.GridItens->item(0, 0)->background().color(), QColor(205, 255, 155))
        << "nothing to serve yet: the stock covers it";

    // A driver stays installed until another replaces it, so it must be set before the click that
    // opens the dialog.
    ModalRunner::setDriver(decidir("4"));
    form.BtnComprar->click();
    EXPECT_EQ(form.GridItens->item(0, 6)->text(), "4,00") << "being bought";
    // 4 of the 10 requested are being bought, which makes the requisition partly bought.
    EXPECT_EQ(form.GridRequisicao->item(0, 5)->text(), "Comprando Parcialmente");
    ASSERT_EQ(form.GridHistorico->rowCount(), 1);
    EXPECT_EQ(form.GridHistorico->item(0, 3)->text(), "Comprando");
    // The caption of the reversal follows the status of the history row: a purchase here, a
    // serving further down.
    EXPECT_EQ(form.AcEstornar->text(), "Estornar Compra");
    takeShot(form, "requisition_portfolio");

    form.AcEstornar->trigger();
    // The purchase of 4 was the one decision taken, so reversing it puts the requisition back to
    // its undecided status.
    EXPECT_EQ(form.GridRequisicao->item(0, 5)->text(), "Stand By");
    EXPECT_EQ(form.GridHistorico->item(0, 3)->text(), "Est Compra");
    // QAction::isVisible reads the action's own flag, so the check works without the form being on
    // screen.
    EXPECT_FALSE(form.AcEstornar->isVisible()) << "a reversed row has no reversal";

    // Serving 4: the stock goes down; its reversal brings it back.
    ModalRunner::setDriver(decidir("4", "0020"));
    // Serving goes out under operation 0020, whereas the purchase above was saved with an empty
    // operation.
    form.BtnAtender->click();
    EXPECT_EQ(form.GridItens->item(0, 4)->text(), "4,00");
    EXPECT_EQ(form.GridRequisicao->item(0, 5)->text(), "Atendida Parcialmente");
    EXPECT_EQ(form.AcEstornar->text(), "Estornar Atendimento");
    form.AcEstornar->trigger();
    EXPECT_EQ(form.GridItens->item(0, 4)->text(), "8,00");

    // Without the rights the reversals are not offered.
    users::Rights sem = todos_;
    // This right alone is withdrawn, so the vanishing reversal can be put down to it.
    sem.VisualizaLog = false;
    ModalRunner::setDriver(decidir("2", "0020"));
    form.BtnAtender->click();
    // The rights change after the serving is stored and no search follows, so setDireitos itself
    // has to update the action.
    form.setDireitos(sem);
    EXPECT_FALSE(form.AcEstornar->isVisible());
}

TEST_F(RequisitionPortfolioFormTest, TheBuyDialogShowsTheRequisitionAndLooksTheOperationUp)
{
    // An incoming operation of the other company is found too: the look-up
    // has no company limit.
    exec("INSERT INTO OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO) VALUES (62, '0002', '0030', "
         "'COMPRA FILIAL')");
    // With no WHERE the update reaches the fixture's single requisition. The values differ from
    // their displayed form: 17 shows as 000017 and 2026-05-04 as 04/05/2026.
    exec("UPDATE REQUISICAO SET RQ_NUMERO = 17, RQ_DTSOLITICAO = '2026-05-04', RQ_DTENTREGA = '2026-05-20'");
    TfrmConsultaRequisicao form;
    form.setDireitos(todos_);
    form.CbSituacao->setCurrentIndex(9);
    form.LocalizarClick();
    // An empty mensagem stands for an accepted code: no box may appear and the focus may move on.
    struct Caso {
        const char* digitado;
        const char* mensagem;
        const char* codigo;
        const char* descricao;
    };
    // An accepted code is rewritten as stored, so 10 becomes 0010, while a refused one stays as
    // typed, so 9 remains 9. The refused 0020 exists, as the serving test shows, but does not fit
    // a purchase.
    const Caso casos[] = {
        {"9", "A Operação informada é inválida!", "9", ""},
        {"10", "", "0010", "COMPRA"},
        {"30", "", "0030", "COMPRA FILIAL"},
        {"0020", "A Operação informada é inválida!", "0020", ""},  // an outgoing one, when buying
    };
    QStringList vistos;
    // The checks sit inside the driver because the dialog can be reached only while it is modal.
    // Captures are by reference, so the driver must not run after this test's locals are gone.
    ModalRunner::setDriver([&](QDialog& d) {
        auto& dialogo = dynamic_cast<TfrmItensAprovados&>(d);
        dialogo.show();
        // hasFocus is true only in the active window, so the focus checks below need the dialog
        // shown and activated first.
        QApplication::setActiveWindow(&dialogo);
        EXPECT_EQ(dialogo.EdRequisicao->text(), "000017");
        EXPECT_EQ(dialogo.EdDataSolicitada->text(), "04/05/2026");
        EXPECT_EQ(dialogo.EdDataEntrega->text(), "20/05/2026");
        EXPECT_EQ(dialogo.EdProduto->text(), "PARAFUSO");
        for (QLineEdit* e :
             {dialogo.EdRequisicao, dialogo.EdDataSolicitada, dialogo.EdDataEntrega, dialogo.EdProduto})
            EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
        dialogo.AlternarMarca(0);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.digitado);
            boxes_->clear();
            dialogo.EdOperacao->setFocus();
            // setText does not count as user editing and emits no editingFinished. The look-up is
            // provoked by the focus leaving the field on the next line.
            dialogo.EdOperacao->setText(c.digitado);
            dialogo.EdQuantidade->setFocus();  // a later field
            EXPECT_EQ(textos(), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
            EXPECT_EQ(dialogo.EdOperacao->text(), c.codigo);
            EXPECT_EQ(dialogo.EdDescOperacao->text(), QString::fromUtf8(c.descricao));
            EXPECT_EQ(dialogo.EdOperacao->hasFocus(), *c.mensagem != 0) << "a refused code keeps the focus";
        }
        // The last case leaves a refused code in the field, so a valid one is entered before
        // saving and the earlier warnings are dropped.
        boxes_->clear();
        dialogo.EdOperacao->setText("10");
        dialogo.EdQuantidade->setFocus();
        EXPECT_EQ(dialogo.EdDescOperacao->text(), "COMPRA");
        dialogo.EdQuantidade->setText("4");
        takeShot(dialogo, "requisition_buy_dialog");
        dialogo.BtnGravar->click();
        // Carried out of the driver so that the messages of the save can be checked once the click
        // has returned; on failure they become the test's output.
        vistos = textos();
        return dialogo.result();
    });
    form.BtnComprar->click();
    ModalRunner::setDriver({});
    EXPECT_TRUE(vistos.isEmpty()) << vistos.join(" | ").toStdString();
    // Status 2 is a purchase under way, 4 is the quantity typed, and 61 is the record of operation
    // 0010 that the typed 10 was resolved to.
    EXPECT_EQ(linhas("SELECT IA_STATUS, IA_QUANTIDADE, OE_REGISTRO FROM ITENSAPROVADOS_REQ"),
              QStringList{"2 4 61"});
}

TEST_F(RequisitionPortfolioFormTest, TheHistoryShowsTheProductTheOrderAndItsInvoice)
{
    TfrmConsultaRequisicao form;
    form.setDireitos(todos_);
    form.CbSituacao->setCurrentIndex(9);
    form.LocalizarClick();
    ModalRunner::setDriver(decidir("4", "0010"));
    form.BtnComprar->click();
    ModalRunner::setDriver({});
    // No WHERE is needed in these two reads: the fixture has one requisition, and the purchase
    // above made its one approval.
    const int rq = scalar("SELECT RQ_REGISTRO FROM REQUISICAO").toInt();
    const int ia = scalar("SELECT IA_REGISTRO FROM ITENSAPROVADOS_REQ").toInt();
    // The approval is ordered on two orders; the second is received.
    for (int numero : {301, 302}) {
        TDmPedidoCompra dm;
        PedidoCompra& p = novoPedido(dm);
        p.OC_CODIGO = numero;
        p.itens.front().RQ_REGISTRO = rq;
        p.itens.front().IT_ITEM = 1;
        // Both orders point at the same approval, which is why one decision later fills two
        // history rows.
        p.itens.front().IA_REGISTRO = ia;
        dm.Gravar(true, 0, 7);
    }
    // The record number of order 302, not its code, links the invoice item to the order. Order 301
    // gets no invoice.
    const int oc = scalar("SELECT OC_REGISTRO FROM ORDCOMPRA WHERE OC_CODIGO = 302").toInt();
    // Received on invoice 5544, written by the incoming invoice's save.
    exec("INSERT INTO NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) VALUES (95, '1102', 'COMPRA')");
    const QDateTime recebida(QDate(2026, 1, 10), QTime(9, 0));
    kv::test::ItemDeNota item{91, "4", "50"};
    item.pedido = oc;
    ASSERT_GT(kv::test::notaEntradaGravada(5544, recebida, recebida, "00007", {item}, {}, {"0010", "1102", "00030"}), 0);
    incoming::TDmNotaEntrada::liberar();
    // The orders and the invoice were written behind the form's back, so the history shows them
    // after a new search.
    form.LocalizarClick();
    ASSERT_EQ(form.GridHistorico->columnCount(), 9);
    QStringList titulos;
    for (int c = 0; c < form.GridHistorico->columnCount(); ++c)
        titulos << form.GridHistorico->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titulos, (QStringList{"Item", "Descrição", "Qtde", "Status", "Autorizado por", "Data",
                                    "Cotação", "Pedido", "NF"}));
    // An ASSERT, because the loop below dereferences the cells of two rows and item() returns null
    // for a missing one.
    ASSERT_EQ(form.GridHistorico->rowCount(), 2) << "one row per order";
    QStringList vistos;
    for (int r = 0; r < 2; ++r)
        vistos << form.GridHistorico->item(r, 1)->text() + "|" + form.GridHistorico->item(r, 7)->text() +
                      "|" + form.GridHistorico->item(r, 8)->text();
    // Joined from description, order and invoice. Order 301 ends in an empty invoice column since
    // it was not received, and order codes are padded to six digits.
    EXPECT_EQ(vistos, (QStringList{"PARAFUSO|000301|", "PARAFUSO|000302|5544"}));
    takeShot(form, "requisition_portfolio_history");
}

TEST_F(RequisitionPortfolioFormTest, AFullyBoughtItemAndTheLegend)
{
    TfrmConsultaRequisicao form;
    form.setDireitos(todos_);
    form.CbSituacao->setCurrentIndex(9);
    form.LocalizarClick();
    ModalRunner::setDriver(decidir("10"));
    form.BtnComprar->click();
    boxes_->clear();
    // Buying 10 of 10 left nothing open, so this second click has to stop at the message instead
    // of reaching the dialog. Rejecting below is refused on the same balance of 0.
    form.BtnComprar->click();
    EXPECT_EQ(textos(), QStringList{"Requisição 100% comprada"});
    boxes_->clear();
    form.BtnRejeitar->click();
    EXPECT_EQ(textos(), QStringList{"Não há quantidade a comprar para ser rejeitada."});

    QString titulo;
    // The driver from the purchase has to be replaced here: its cast to the decisions dialog would
    // throw on the legend.
    ModalRunner::setDriver([&](QDialog& d) {
        titulo = d.windowTitle();
        takeShot(d, "requisition_legend");
        return int(QDialog::Rejected);
    });
    form.LegendaClick();
    EXPECT_EQ(titulo, "Legenda");
    EXPECT_EQ(CorDaLinha(CorItemRequisicao::SemSaldo, true), QColor(255, 83, 83));
}

TEST_F(RequisitionPortfolioFormTest, TheFilterIsKeptPerCompanyAndItsCodesAreChecked)
{
    {
        // The block ends this form's life before the next one is built, so the second form can
        // show only what was stored.
        TfrmConsultaRequisicao form;
        // The rows run in order, a refused code before the accepted one for each field, so the
        // form is left with accepted codes to save. The label has to be empty after a refusal and
        // show the name after acceptance.
        const struct {
            QLineEdit* campo;
            const char* digitado;
            const char* aviso;  // null: accepted
            QLabel* nome;
            const char* mostrado;
        } casos[] = {
            {form.EdEmpresa, "9", "A Empresa informada é inválida!", form.LbEmpresa, ""},
            {form.EdEmpresa, "1", nullptr, form.LbEmpresa, "MATRIZ"},
            {form.EdSolicitante, "99", "O Solicitante informado é inválido!", form.LbSolicitante, ""},
            {form.EdSolicitante, "7", nullptr, form.LbSolicitante, "ANA"},
            {form.EdMotivo, "51", "O Motivo informado é inválido!", form.LbMotivo, ""},
            {form.EdMotivo, "50", nullptr, form.LbMotivo, "REPOSICAO"},
        };
        for (const auto& c : casos) {
            boxes_->clear();
            c.campo->setText(c.digitado);
            // The exit handlers are called directly, so this test needs neither an active window
            // nor real focus changes.
            if (c.campo == form.EdEmpresa)
                form.EmpresaExit();
            else if (c.campo == form.EdSolicitante)
                form.SolicitanteExit();
            else
                form.MotivoExit();
            EXPECT_EQ(textos(), c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList())
                << c.digitado;
            EXPECT_EQ(c.nome->text(), QString::fromUtf8(c.mostrado)) << c.digitado;
        }
        EXPECT_EQ(form.EdEmpresa->text(), "0001") << "the stored code";
        form.EdRequisicao->setText("12");
        form.RequisicaoExit();
        EXPECT_EQ(form.EdRequisicao->text(), "000012");
        form.EdSolicitadaInicio->setText("01/01/2026");
        form.SolicitadaInicioExit();
        // Leaving the start date copies it into the end date, making a one-day range until the end
        // is changed.
        EXPECT_EQ(form.EdSolicitadaFim->text(), "01/01/2026");
        form.EdEntregaFim->setText("05/01/2026");
        // The start of this range was not filled in, so copying it wipes the 05/01/2026 just typed
        // into the end.
        form.EntregaInicioExit();
        EXPECT_EQ(form.EdEntregaFim->text(), "") << "the first replenishment date is copied even empty";
        form.CbSituacao->setCurrentIndex(4);
        form.CbPrioridade->setCurrentIndex(1);
        form.close();
    }
    {
        TfrmConsultaRequisicao form;
        EXPECT_EQ(form.EdEmpresa->text(), "0001");
        EXPECT_EQ(form.LbSolicitante->text(), "ANA") << "the saved codes are checked at opening";
        EXPECT_EQ(form.EdRequisicao->text(), "000012");
        EXPECT_EQ(form.EdSolicitadaFim->text(), "01/01/2026");
        EXPECT_EQ(form.CbSituacao->currentIndex(), 4);
        EXPECT_EQ(form.CbPrioridade->currentIndex(), 1);
    }
    // The company is switched before the form is built, because the constructor is what loads the
    // filter.
    configuracaoEmpresa().CECODEMP = "0002";
    TfrmConsultaRequisicao outra;
    EXPECT_EQ(outra.EdEmpresa->text(), "") << "another company keeps its own filter";
    // With nothing stored for this company the form opens on its defaults, situation 0 and
    // priority 3, not on the 4 and 1 saved above.
    EXPECT_EQ(outra.CbSituacao->currentIndex(), 0);
    EXPECT_EQ(outra.CbPrioridade->currentIndex(), 3);
}

TEST_F(RequisitionPortfolioFormTest, AGridIsExportedAsItShows)
{
    TfrmConsultaRequisicao form;
    form.CbSituacao->setCurrentIndex(9);
    form.LocalizarClick();
    ASSERT_EQ(form.GridRequisicao->rowCount(), 1);
    const QString arquivo = home() + "/carteira.xls";
    ASSERT_TRUE(TfrmConsultaRequisicao::ExportarGrade(*form.GridItens, arquivo));
    // The size is read at the path ArquivoPlanilha returns for the requested name, which need not
    // be the name passed in.
    EXPECT_GT(QFileInfo(ArquivoPlanilha(arquivo)).size(), 0);
    const QStringList menu = [&] {
        QStringList t;
        for (QAction* a : form.GridHistorico->actions())
            t << a->text();
        return t;
    }();
    // Nothing has been decided here, so the reversal carries its general caption instead of one of
    // the two Estornar texts. actions() keeps the order of insertion, which is the order being
    // checked.
    EXPECT_EQ(menu, (QStringList{"Cancelar Itens Aprovados", "Exportar para Microsoft Excel..."}))
        << "the reversal comes first";
}

TEST_F(RequisitionPortfolioFormTest, ADoubleClickOpensTheRequisitionOnceAndSearchesAgainWhenItCloses)
{
    TfrmConsultaRequisicao form;
    form.CbSituacao->setCurrentIndex(9);
    form.LocalizarClick();
    // Counts visible windows of this type only, so one that is closed but not yet deleted does not
    // pass for open.
    const auto abertos = [] {
        QList<TfrmCadReqMaterial*> l;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TfrmCadReqMaterial*>(w); f && f->isVisible())
                l << f;
        return l;
    };
    // The signal is emitted directly, twice in a row, standing for a user who double-clicks again
    // while the requisition is already open.
    form.GridRequisicao->cellDoubleClicked(0, 0);
    form.GridRequisicao->cellDoubleClicked(0, 0);
    ASSERT_EQ(abertos().size(), 1) << "opened once";
    EXPECT_EQ(abertos().first()->EdNumero->text(), "000001");
    // Changed while the window is open, so the grid can show the new status only if closing the
    // window makes the form search again.
    exec("UPDATE REQUISICAO SET RQ_SITUACAO = 3");
    abertos().first()->close();
    // Deletions requested with deleteLater wait for an event loop, and none is running here, so
    // they are delivered by hand before the checks.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(abertos().isEmpty());
    EXPECT_EQ(form.GridRequisicao->item(0, 5)->text(), "Rejeitada") << "searched again";
}

}  // namespace
}  // namespace kv::purchasing
