/*
 * Types quotations through the real forms and checks what the widgets show and what the database
 * keeps. ModalRunner hands each modal dialog to a driver lambda, which fills the fields, presses a
 * button and returns the dialog's result, so a test installs its driver before the click that
 * opens the dialog. Messages collect in boxes_, and a test clears them before the step whose
 * messages it compares. The checks made when a field is left depend on focus changes, so those
 * tests also show and activate the window first.
 */
#include "PurchasingFixture.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/TDmCotacao.h"
#include "purchasing/forms/TfrmCotacao.h"
#include "purchasing/forms/TfrmImpRequisicao.h"
#include "purchasing/forms/TfrmItensCotacao.h"
#include "purchasing/forms/TfrmParticipantesCotacao.h"
#include "support/FormDriving.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kv::purchasing {
namespace {

using kv::test::takeShot;

// The quotation form offscreen, its participant, item and import dialogs
// driven by their buttons, every right given; one requisition with 4 of
// product 91 bought.
class QuotationFormTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        dadosDeRequisicao();
        configuracaoEmpresa().codigos.insert("CO_PARTCOTACAO", 3);
        rq_ = requisicaoGravada({{91, 10}});
        LinhaDecisao l;
        l.IT_ITEM = 1;
        l.PR_REGISTRO = 91;
        // Ten are requested and open but 4 are approved, so a form that took the requested
        // quantity by mistake would show 10 where the tests expect 4.
        l.QtdeRequisitada = l.QtdeAprovar = 10;
        l.QtdeAprovada = 4;
        l.DataAprovada = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
        l.marcada = true;
        GravarDecisoes(rq_, ModoDecisao::Comprar, {l}, 7);
        todos_.Incluir = todos_.Editar = todos_.Excluir = todos_.Localizar = true;
    }
    void TearDown() override
    {
        // Drivers capture locals of their test by reference, and the driver is set on ModalRunner
        // itself, not on a form. One left installed would reach dead variables when a later test
        // opens a dialog.
        ModalRunner::setDriver({});
        PurchasingFixture::TearDown();
    }
    QStringList textos()
    {
        QStringList t;
        for (const MessageRequest& m : boxes_->shown())
            t << m.text;
        return t;
    }
    int rq_ = 0;
    users::Rights todos_;
};

TEST_F(QuotationFormTest, AQuotationIsTypedWithAParticipantItsImportAndAnItem)
{
    TfrmCotacao form;
    form.setDireitos(todos_);
    form.BtnIncluir->click();
    ASSERT_TRUE(form.editando());
    form.EdComprador->setText("3");
    bool importou = false;
    // One driver serves three kinds of dialog and is re-entered: ImportarClick and BtnIncluirItem,
    // called in the participant branch at the end, open dialogs of their own while that outer call
    // is still running. The pointer casts yield null for another type and fall through; the final
    // reference cast throws std::bad_cast if an unexpected dialog appears.
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* imp = dynamic_cast<TfrmImpRequisicao*>(&d)) {
            imp->LocalizarClick();
            EXPECT_EQ(imp->grid->rowCount(), 1);
            imp->AlternarMarca(0);
            EXPECT_EQ(imp->grid->item(0, 0)->text(), "X");
            takeShot(*imp, "quotation_import");
            importou = true;
            imp->BtnImportar->click();
            return imp->result();
        }
        if (auto* item = dynamic_cast<TfrmItensCotacao*>(&d)) {
            item->EdProduto->setText("000200");
            item->ProdutoExit();
            item->EdQtde->setText("3");
            item->EdUnitario->setText("10,00");
            item->EdDesconto->setText("10");
            item->EdAliqIpi->setText("5");
            // setText does not emit editingFinished, so the signal that brings the total up to
            // date is emitted by hand. 3 x 10,00 = 30,00, less 10% is 27,00, plus 5% IPI of that
            // (1,35) gives 28,35.
            item->EdAliqIpi->editingFinished();
            EXPECT_EQ(item->EdTotal->text(), "28,35");
            takeShot(*item, "quotation_item");
            item->BtnGravar->click();
            return item->result();
        }
        auto& p = dynamic_cast<TfrmParticipantesCotacao&>(d);
        p.EdFornecedor->setText("7");
        EXPECT_TRUE(p.FornecedorExit());
        EXPECT_EQ(p.EdDescFornecedor->text(), "ACO FORTE");
        EXPECT_EQ(p.EdFormaPagto->text(), "00030") << "the supplier's payment term";
        p.ImportarClick();
        p.BtnIncluirItem->click();
        // The imported approval and the typed item. The imported one has no price yet and adds
        // nothing, so the total is the typed item's 28,35.
        EXPECT_EQ(p.GridItens->rowCount(), 2);
        EXPECT_EQ(p.LbTotal->text(), "Total: 28,35");
        takeShot(p, "quotation_participant");
        p.BtnGravar->click();
        return p.result();
    });
    form.BtnIncluirParticipante->click();
    // Shows that the import branch ran; had the dialog not opened, its expectations would have
    // been skipped unnoticed.
    EXPECT_TRUE(importou);
    ASSERT_EQ(form.GridParticipantes->rowCount(), 1);
    EXPECT_EQ(form.GridParticipantes->item(0, 4)->text(), "28,35");
    takeShot(form, "quotation_form");
    form.BtnGravar->click();
    EXPECT_FALSE(form.editando()) << textos().join(" | ").toStdString();
    EXPECT_EQ(form.EdNumero->text(), "000001");
    EXPECT_EQ(linhas("SELECT CO_ITEM, PR_REGISTRO, IT_QTDE, IT_TOTALITEM FROM ITENSCOTACAO ORDER BY CO_ITEM"),
              (QStringList{"1 91 4 0", "2 92 3 28.35"}));
    EXPECT_EQ(
        scalar(QString("SELECT IA_STATUS FROM ITENSAPROVADOS_REQ WHERE RQ_REGISTRO = %1").arg(rq_)).toInt(),
        3);

    // An order of the company keeps it from being changed.
    exec(QString("INSERT INTO ORDCOMPRA (OC_REGISTRO, CECODEMP, CO_COTACAO) VALUES (7, '0001', %1)")
             .arg(form.dm().cotacao.CO_REGISTRO));
    boxes_->clear();
    form.BtnEditar->click();
    EXPECT_EQ(textos(), QStringList{"A cotação foi usada no pedido: 000007.\nNão pode ser alterada."});
    EXPECT_FALSE(form.editando());
}

TEST_F(QuotationFormTest, TheHeaderChecksAndTheLimitWarnAndTheFormWillNotCloseWhileEditing)
{
    // Replaces SetUp's 3, so that the limit message can be reached with a single participant in
    // the grid.
    configuracaoEmpresa().codigos.insert("CO_PARTCOTACAO", 0);
    TfrmCotacao form;
    form.setDireitos(todos_);
    form.BtnIncluir->click();
    boxes_->clear();
    form.BtnIncluirParticipante->click();
    EXPECT_EQ(textos(), QStringList{"O Comprador deve ser informada!"});
    form.EdComprador->setText("3");
    ModalRunner::setDriver([](QDialog& d) {
        auto& p = dynamic_cast<TfrmParticipantesCotacao&>(d);
        p.EdFornecedor->setText("8");
        p.BtnGravar->click();
        return p.result();
    });
    form.BtnIncluirParticipante->click();
    ASSERT_EQ(form.GridParticipantes->rowCount(), 1);
    boxes_->clear();
    // The driver is still installed, so an opened dialog would store a second row; the count
    // staying at 1 shows that the limit stops the click before that.
    form.BtnIncluirParticipante->click();
    EXPECT_EQ(textos(), QStringList{"A Cotação só permite 0 participantes!!! "});
    EXPECT_EQ(form.GridParticipantes->rowCount(), 1);
    // A participant dialog cancelled takes its new row out again.
    ModalRunner::setDriver([](QDialog& d) {
        auto& p = dynamic_cast<TfrmParticipantesCotacao&>(d);
        p.BtnCancelar->click();
        return p.result();
    });
    // Without the higher limit the click would stop at the limit message and the cancel path would
    // not run.
    configuracaoEmpresa().codigos.insert("CO_PARTCOTACAO", 3);
    form.BtnIncluirParticipante->click();
    EXPECT_EQ(form.dm().cotacao.participantes.size(), 1u);
    boxes_->clear();
    form.close();
    EXPECT_EQ(textos(), QStringList{"Para sair, salve ou cancele a operação"});
    form.BtnCancelar->click();
    EXPECT_FALSE(form.editando());
}

// The header's code fields are checked as the user leaves them for a later
// field; going back, or to "&Cancelar", checks nothing.
TEST_F(QuotationFormTest, HeaderFieldsAreCheckedWhenLeftTowardsALaterField)
{
    TfrmCotacao form;
    form.setDireitos(todos_);
    form.show();
    // Qt gives keyboard focus to widgets of the active window; without this the setFocus calls
    // below would cause no focus-out and no check would run.
    QApplication::setActiveWindow(&form);
    form.BtnIncluir->click();
    struct Caso {
        QLineEdit* campo;
        QLineEdit* descricao;
        QString digitado;
        QString aviso;     // empty: accepted
        QString mostrado;  // the field afterwards
        QString nome;      // the description afterwards
    };
    // An unknown code is not treated alike in all fields: the operation is padded to 0099 and
    // stays, the buyer stays as typed, the branch is emptied. An empty operation is accepted and
    // clears its description, while an empty buyer is refused.
    const std::vector<Caso> casos{
        {form.EdOperacao, form.EdDescOperacao, "10", "", "0010", "COMPRA"},
        {form.EdOperacao, form.EdDescOperacao, "99", "A operação informada é inválida!", "0099", ""},
        {form.EdOperacao, form.EdDescOperacao, "", "", "", ""},
        {form.EdComprador, form.EdDescComprador, "", "O Comprador deve ser informada!", "", ""},
        {form.EdComprador, form.EdDescComprador, "9", "O Comprador informado é inválida!", "9", ""},
        {form.EdComprador, form.EdDescComprador, "3", "", "0003", "JOSE"},
        {form.EdFilial, form.EdDescFilial, "2", "", "0002", "FILIAL"},
        {form.EdFilial, form.EdDescFilial, "77", "A Empresa informada é inválida!", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo->objectName().toStdString() + " " + c.digitado.toStdString());
        c.campo->setFocus();
        c.campo->setText(c.digitado);
        boxes_->clear();
        form.BtnCancelar->setFocus();  // no check towards the cancel button
        EXPECT_EQ(textos(), QStringList{});
        c.campo->setFocus();
        form.EdNumero->setFocus();  // nor backwards
        EXPECT_EQ(textos(), QStringList{});
        c.campo->setFocus();
        // MeObs stands after the tested fields, so this departure does run the check. A refusal
        // brings the focus back to the field.
        form.MeObs->setFocus();
        EXPECT_EQ(textos(), c.aviso.isEmpty() ? QStringList{} : QStringList{c.aviso});
        EXPECT_EQ(c.campo->text(), c.mostrado);
        EXPECT_EQ(c.descricao->text(), c.nome);
        // The cast gives the conditional a common type: QPlainTextEdit* and QLineEdit* do not
        // convert to each other.
        EXPECT_EQ(QApplication::focusWidget(), c.aviso.isEmpty() ? static_cast<QWidget*>(form.MeObs) : c.campo);
    }
    form.BtnCancelar->click();
    QApplication::setActiveWindow(nullptr);
}

// The participant's codes follow the same rule: a supplier left towards
// "&Cancelar" is not looked up, left forwards it is.
TEST_F(QuotationFormTest, TheParticipantsSupplierIsCheckedOnlyTowardsALaterField)
{
    TfrmCotacao form;
    form.setDireitos(todos_);
    form.BtnIncluir->click();
    form.EdComprador->setText("3");
    // Filled inside the driver and compared after the dialog has closed: messages on leaving
    // towards cancel, messages on leaving forwards, where the focus ended, messages for a good
    // code, and the supplier key stored.
    QStringList avisos;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& p = dynamic_cast<TfrmParticipantesCotacao&>(d);
        p.show();
        QApplication::setActiveWindow(&p);
        p.EdFornecedor->setFocus();
        p.EdFornecedor->setText("99");
        p.BtnCancelar->setFocus();
        avisos << textos().join("|");
        p.EdFornecedor->setFocus();
        p.EdContato->setFocus();
        // boxes_ has not been cleared since the first departure, so an empty first entry also
        // proves that this message comes from the forward one.
        avisos << textos().join("|");
        avisos << (QApplication::focusWidget() == p.EdFornecedor ? "back in the supplier" : "elsewhere");
        boxes_->clear();
        p.EdFornecedor->setText("8");
        p.EdContato->setFocus();
        // The dialog's participant is the last in the form's data module while the dialog is open;
        // reduced code 8 resolves to key 32.
        avisos << textos().join("|") << QString::number(form.dm().cotacao.participantes.back().CFCODIGO);
        p.BtnCancelar->click();
        QApplication::setActiveWindow(nullptr);
        return p.result();
    });
    boxes_->clear();
    form.BtnIncluirParticipante->click();
    EXPECT_EQ(avisos, (QStringList{"", "O Fornecedor informado é inválida!", "back in the supplier", "",
                                   "32"}));
    form.BtnCancelar->click();
}

// An item of a requisition searches that requisition's approvals free to
// quote; choosing one takes its product and approved quantity. An item typed
// by hand searches the products and refuses an inactive one.
TEST_F(QuotationFormTest, TheItemSearchOffersTheRequisitionsApprovalsOrActiveProducts)
{
    // The procedure below filters by the requisition's number, not by its key rq_.
    const int numero = scalar(QString("SELECT RQ_NUMERO FROM REQUISICAO WHERE RQ_REGISTRO = %1").arg(rq_)).toInt();
    const int aprovacao =
        scalar(QString("SELECT IA_REGISTRO FROM ITENSAPROVADOS_REQ WHERE RQ_REGISTRO = %1").arg(rq_)).toInt();
    // Held by another quotation: not offered; by this one: offered.
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM SP_VW_ITENSCOTACAO(500, %1)").arg(numero)).toInt(), 1);
    // Status 3 with CO_REGISTRO 501 makes quotation 501 the holder, so 500 no longer finds the row
    // while 501 still does.
    exec(QString("UPDATE ITENSAPROVADOS_REQ SET IA_STATUS = 3, CO_REGISTRO = 501 WHERE IA_REGISTRO = %1")
             .arg(aprovacao));
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM SP_VW_ITENSCOTACAO(500, %1)").arg(numero)).toInt(), 0);
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM SP_VW_ITENSCOTACAO(501, %1)").arg(numero)).toInt(), 1);

    // -1 stands for a search whose query did not open, which keeps it apart from one that opened
    // and found 0 rows.
    int listadas = -1;
    bool inativar = false;  // the product goes inactive while the list is shown
    ModalRunner::setDriver([&](QDialog& d) {
        auto& pesquisa = static_cast<ui::TfgpPesqQ&>(d);
        pesquisa.show();
        pesquisa.SpBtPesquisaClick();
        db::DataSet* q = pesquisa.query();
        listadas = q && q->isOpen() ? q->recordCount() : -1;
        // The update comes after the list was opened, so the row can still be chosen and the
        // refusal has to come from a check made when it is taken, not from the list's own filter.
        if (inativar)
            exec("UPDATE PRODUTOS SET PR_SITUACAO = 'I' WHERE PR_REGISTRO = 91");
        if (listadas < 1)
            return int(QDialog::Rejected);
        q->first();
        pesquisa.DBGrid1DblClick();
        return pesquisa.result();
    });
    ItemCotacao item;
    // The requisition number sends PesquisarClick to the approvals; the second item below leaves
    // it unset and gets the product search.
    item.RQ_NUMERO = numero;
    item.CO_ITEM = 1;
    {
        // 501 is the quotation that holds the approval, so the dialog's search lists it. The
        // dialog writes to item itself, which is read after the dialog is gone.
        TfrmItensCotacao dialogo(item, 501, "0001");
        dialogo.PesquisarClick();
        EXPECT_EQ(listadas, 1);
        EXPECT_EQ(dialogo.EdProduto->text(), "000100");
        EXPECT_EQ(dialogo.EdDescProduto->text(), "PARAFUSO");
        EXPECT_EQ(dialogo.EdQtde->text(), "4,00");
        EXPECT_FALSE(dialogo.EdQtde->isEnabled()) << "the approved quantity";
        dialogo.EdUnitario->setText("2");
        dialogo.BtnGravar->click();
    }
    EXPECT_EQ(item.IA_REGISTRO, aprovacao);
    EXPECT_EQ(item.RQ_REGISTRO, rq_);
    EXPECT_EQ(item.PR_REGISTRO, 91);
    EXPECT_TRUE(item.IT_QTDE == Decimal(4));

    // By hand: the product search; an inactive product is not taken.
    inativar = true;
    ItemCotacao avulso;
    TfrmItensCotacao dialogo(avulso, 501, "0001");
    boxes_->clear();
    dialogo.PesquisarClick();
    EXPECT_GE(listadas, 1);
    EXPECT_EQ(textos(), QStringList{"Este Produto está inativo, para utilizá-lo\r\n é preciso mudar a Situação do "
                                    "produto para Ativo."});
    EXPECT_EQ(dialogo.EdProduto->text(), "");
}

}  // namespace
}  // namespace kv::purchasing
