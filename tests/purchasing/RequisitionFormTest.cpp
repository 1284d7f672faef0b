/*
 * The requisition form is operated like a user would, by filling fields and clicking buttons, and
 * the rows it stores are compared with what the screen showed. Dialogs opened on the way never
 * wait for input: ModalRunner hands each one to the driver set at that moment, which fills it in
 * and returns its result. A driver must therefore be in place before the click that opens a
 * dialog. Messages go to boxes_, where tests clear old ones and queue a reply before a question.
 * Most tests start from digitar, which types a requisition and leaves it unsaved.
 */
#include "PurchasingFixture.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/TDmRequisicao.h"
#include "purchasing/forms/PurchasingForms.h"
#include "purchasing/forms/TFItensReq.h"
#include "purchasing/forms/TfrmCadReqMaterial.h"
#include "purchasing/forms/TfrmRelRequisicao.h"
#include "support/FormDriving.h"
#include "ui/forms/RegisterForms.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace kv::purchasing {
namespace {

using kv::test::leaveEdit;
using kv::test::takeShot;

// The requisition form and its item dialog offscreen, driven by their
// buttons, on the rows their own save writes.
class RequisitionFormTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        users::configModulos().Usuario = users::kSuperUsuario;
        dadosDeRequisicao();
        configuracaoEmpresa().casasEntrada = QStringLiteral("00");
    }
    void TearDown() override
    {
        // Some drivers hold references to local variables of a test, so none may remain once that
        // test has ended.
        ModalRunner::setDriver({});
        PurchasingFixture::TearDown();
    }
    QStringList textos()
    {
        QStringList l;
        for (const MessageRequest& m : boxes_->shown())
            l << m.text;
        return l;
    }
    // The item dialog, filled with product 000100 and saved.
    static ModalRunner::Driver item(const char* quantidade, const QString& nota = {})
    {
        // Everything is captured by value, because the driver runs after this function has
        // returned, and often more than once. For quantidade only the pointer is copied, so it
        // must point to text that lasts, such as a literal.
        return [=](QDialog& d) {
            // The cast to a reference throws when another kind of dialog opens, so a wrong dialog
            // fails the test at once.
            auto& dialogo = dynamic_cast<TFItensReq&>(d);
            dialogo.EdProduto->setText("000100");
            // Setting the text does not leave the field, so the product lookup is called here,
            // before the quantity is filled in.
            dialogo.ProdutoExit();
            dialogo.EdQuantidade->setText(quantidade);
            dialogo.MeObs->setPlainText(nota);
            dialogo.BtnGravar->click();
            // The result set by the Gravar button tells the form whether the item was accepted.
            return dialogo.result();
        };
    }
    // A new requisition typed with `itens` items.
    void digitar(TfrmCadReqMaterial& f, int itens)
    {
        // The same product is added each time, so from the second item on the form shows its
        // warning about a repeated product. Tests that look at messages clear boxes_ after this.
        f.BtnIncluir->click();
        f.EdSolicitante->setText("7");
        f.EdMotivo->setText("5");
        ModalRunner::setDriver(item("10"));
        for (int i = 0; i < itens; ++i)
            f.BtnIncluirItem->click();
        // Taken out so that a dialog opened later is not filled with an item by accident.
        ModalRunner::setDriver({});
    }
};

TEST_F(RequisitionFormTest, ARequisitionIsTypedWithItsItemsAndSaved)
{
    TfrmCadReqMaterial form;
    form.BtnIncluir->click();
    EXPECT_EQ(form.CbPrioridade->currentText(), "Alta");
    EXPECT_EQ(form.CbSituacao->currentText(), "Stand By");
    EXPECT_EQ(form.EdFilial->text(), "0001");
    const QDate hoje = form.dm().dataServidor.date();
    // From now to midnight 22 days ahead is more than 21 days whatever the
    // hour, so the rounded count is above 20 at any time of the day (21 days
    // ahead is 20.5 days at noon and rounds to 20 after it).
    form.EdDataEntrega->setText(hoje.addDays(22).toString("dd/MM/yyyy"));
    // Leaving the delivery date works the priority out again: the default "Alta" gives way to
    // "Baixa" for a distant date.
    leaveEdit(form.EdDataEntrega);
    EXPECT_EQ(form.CbPrioridade->currentText(), "Baixa") << "more than 21 days";
    form.EdMotivo->setText("6");
    // Motive 6 does not exist, so the field is emptied with a message; motive 5 does, and is
    // padded to four digits with its description beside it.
    leaveEdit(form.EdMotivo);
    EXPECT_EQ(textos(), QStringList{"O Motivo informado é inválido!"});
    EXPECT_EQ(form.EdMotivo->text(), "");
    form.EdMotivo->setText("5");
    leaveEdit(form.EdMotivo);
    EXPECT_EQ(form.EdMotivo->text(), "0005");
    EXPECT_EQ(form.EdDescMotivo->text(), "REPOSICAO");
    form.EdSolicitante->setText("7");

    ModalRunner::setDriver(item("10"));
    form.BtnIncluirItem->click();
    // Cleared between the two additions, so the warning read below can only come from the second
    // one. It does not stop the item: the grid ends with two rows.
    boxes_->clear();
    form.BtnIncluirItem->click();
    EXPECT_EQ(textos(), QStringList{"Produto já existente nessa requisição!!!"}) << "warned and added";
    ModalRunner::setDriver({});
    ASSERT_EQ(form.GridItens->rowCount(), 2);
    EXPECT_EQ(form.GridItens->item(1, 1)->text(), "2");
    EXPECT_EQ(form.GridItens->item(1, 4)->text(), "10,00");
    takeShot(form, "requisition_form");
    form.BtnGravar->click();
    EXPECT_FALSE(form.editando()) << textos().join(" | ").toStdString();
    EXPECT_EQ(form.EdNumero->text(), "000001");
    // The number 1 is shown as 000001 but stored plain. The last two columns hold the priority
    // "Baixa" and the situation "Stand By", each stored as 0.
    EXPECT_EQ(linhas("SELECT RQ_NUMERO, CECODEMP, US_REGISTRO, RQ_PRIORIDADE, RQ_SITUACAO FROM REQUISICAO"),
              QStringList{"1 0001 7 0 0"});
    EXPECT_EQ(linhas("SELECT IT_ITEM, PR_REGISTRO, IT_QTDREQUISITADA FROM REQUISICAO_ITENS ORDER BY IT_ITEM"),
              (QStringList{"1 91 10", "2 91 10"}));
    EXPECT_TRUE(form.BtnImprimir->isEnabled());
    // The print dialog opens on this requisition of its company.
    QStringList impressao;
    // Records what the print dialog was opened with and rejects it, so nothing is printed. Both
    // ends of the number range are expected to hold this one requisition.
    ModalRunner::setDriver([&](QDialog& d) {
        auto& dialogo = dynamic_cast<TfrmRelRequisicao&>(d);
        impressao << dialogo.windowTitle() << dialogo.EdInicial->text() << dialogo.EdFinal->text()
                  << QString::number(dialogo.Empresa);
        return int(QDialog::Rejected);
    });
    form.BtnImprimir->click();
    EXPECT_EQ(impressao, (QStringList{"Impressão de Requisição", "000001", "000001", "1"}));
}

TEST_F(RequisitionFormTest, TheThirtySecondItemIsRefusedAndTheNoteKeepsItsLimit)
{
    // Switches the length limit for item notes on before the form is created; the 44 characters
    // checked at the end depend on it.
    exec("UPDATE CODIGOS SET CO_LIMITAOBSITEMREQ = 'S' WHERE CO_REGISTRO = 1");
    TfrmCadReqMaterial form;
    digitar(form, 31);
    ASSERT_EQ(form.GridItens->rowCount(), 31);
    boxes_->clear();
    int abertos = 0;
    ModalRunner::setDriver([&](QDialog&) {
        // Counting the dialogs shows that the refusal comes before the item dialog opens, not
        // after the user has filled it in.
        ++abertos;
        return int(QDialog::Rejected);
    });
    form.BtnIncluirItem->click();
    EXPECT_EQ(abertos, 0);
    EXPECT_EQ(textos(), QStringList{"Só é permitido 31 itens para cada requisição!!!"});

    // Deleting item 2 numbers the rest from 1; a new item's note keeps 44 characters.
    boxes_->reply(MessageButton::Yes);
    // Row 1 of the grid is item 2. After the deletion 30 items are left, and the last of them, in
    // row 29, must carry number 30.
    form.GridItens->setCurrentCell(1, 0);
    form.BtnExcluirItem->click();
    EXPECT_EQ(form.GridItens->rowCount(), 30);
    EXPECT_EQ(form.GridItens->item(29, 1)->text(), "30");
    // With one place free again the 31st item is accepted, and its note of 50 characters is cut to
    // 44.
    ModalRunner::setDriver(item("1", QString(50, u'n')));
    boxes_->clear();
    form.BtnIncluirItem->click();
    ModalRunner::setDriver({});
    form.BtnGravar->click();
    ASSERT_FALSE(form.editando()) << textos().join(" | ").toStdString();
    EXPECT_EQ(scalar("SELECT CHAR_LENGTH(IT_OBS) FROM REQUISICAO_ITENS WHERE IT_ITEM = 31").toInt(), 44);
    // A highest number equal to the count shows that the numbering has no gap after the deletion.
    EXPECT_EQ(scalar("SELECT MAX(IT_ITEM) || '/' || COUNT(*) FROM REQUISICAO_ITENS").toString(), "31/31");
}

TEST_F(RequisitionFormTest, TheSituationGuardsEditAndDeleteAndAnItemShowsReadOnly)
{
    TfrmCadReqMaterial form;
    digitar(form, 1);
    form.BtnGravar->click();
    ASSERT_FALSE(form.editando()) << textos().join(" | ").toStdString();
    const int chave = form.dm().requisicao.RQ_REGISTRO;

    bool somenteLeitura = false;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& dialogo = dynamic_cast<TFItensReq&>(d);
        // Outside of editing, a double click opens the item for viewing only: neither the quantity
        // nor the save button may be usable.
        somenteLeitura = !dialogo.EdQuantidade->isEnabled() && !dialogo.BtnGravar->isEnabled();
        dialogo.BtnSair->click();
        return dialogo.result();
    });
    form.GridItens->cellDoubleClicked(0, 0);
    ModalRunner::setDriver({});
    EXPECT_TRUE(somenteLeitura);

    // Situations 1 and 2 block editing with a message of their own, situation 3 lets it open, and
    // all three block deletion.
    const struct {
        int situacao;
        const char* editar;  // empty: the edit opens
        const char* excluir;
    } casos[] = {
        {2, "Requisição já aprovada!!! Impossível editar!", "Requisição já Baixada!!! Impossível excluir.!"},
        {1, "Requisição aprovada parcialmente!!! Impossível editar!",
         "Requisição já Baixada!!! Impossível excluir.!"},
        {3, "", "Requisição já Baixada!!! Impossível excluir.!"},
    };
    for (const auto& c : casos) {
        exec(QString("UPDATE REQUISICAO SET RQ_SITUACAO = %1").arg(c.situacao));
        // The situation was changed behind the form's back, so the record is opened again to load
        // it before a button is tried.
        form.AbrirRegistro(chave);
        boxes_->clear();
        form.BtnEditar->click();
        EXPECT_EQ(textos(), *c.editar ? QStringList{QString::fromUtf8(c.editar)} : QStringList())
            << c.situacao;
        EXPECT_EQ(form.editando(), !*c.editar);
        // An edit that was opened is cancelled, so that the record can be loaded again for the
        // deletion check.
        if (form.editando())
            form.BtnCancelar->click();
        form.AbrirRegistro(chave);
        boxes_->clear();
        form.BtnExcluir->click();
        EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.excluir)});
    }
    // Situation 4 shows blank in the form and is kept by a save.
    exec("UPDATE REQUISICAO SET RQ_SITUACAO = 4");
    form.AbrirRegistro(chave);
    EXPECT_EQ(form.CbSituacao->currentText(), "");
    form.BtnEditar->click();
    // Only the note is changed; the save must write back 4 although the box for the situation has
    // no text for it.
    form.MeObs->setPlainText("revista");
    form.BtnGravar->click();
    EXPECT_EQ(linhas("SELECT RQ_SITUACAO, RQ_OBS FROM REQUISICAO"), QStringList{"4 revista"});

    exec("UPDATE REQUISICAO SET RQ_SITUACAO = 0");
    form.AbrirRegistro(chave);
    boxes_->clear();
    // The answer is queued before the click, since the question appears while the click is being
    // handled. Deleting the requisition has to take its items with it.
    boxes_->reply(MessageButton::Yes);
    form.BtnExcluir->click();
    EXPECT_EQ(textos(), QStringList{"Confirma a exclusão desta requisição ?"});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REQUISICAO").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REQUISICAO_ITENS").toInt(), 0);
}

TEST_F(RequisitionFormTest, BadInputNamesTheFieldAndNothingIsWritten)
{
    TfrmCadReqMaterial form;
    digitar(form, 1);
    // Pointers to members, so that one loop can reach either field of the form; campos below holds
    // the field names expected in the messages, in the same order.
    const std::pair<QLineEdit * TfrmCadReqMaterial::*, const char*> casos[] = {
        {&TfrmCadReqMaterial::EdSolicitante, "7A"},
        {&TfrmCadReqMaterial::EdDataEntrega, "31/02/2026"},
    };
    const char* campos[] = {"Solicitante", "Data Limite de Reposição"};
    int i = 0;
    for (const auto& [campo, texto] : casos) {
        // The good text is put back after each round, so the next one has a single wrong field and
        // the message can name only that one.
        const QString antes = (form.*campo)->text();
        (form.*campo)->setText(texto);
        boxes_->clear();
        form.BtnGravar->click();
        ASSERT_EQ(boxes_->count(), 1) << texto;
        EXPECT_TRUE(boxes_->last().text.contains(QString::fromUtf8(campos[i])))
            << boxes_->last().text.toStdString();
        EXPECT_TRUE(form.editando());
        (form.*campo)->setText(antes);
        ++i;
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REQUISICAO").toInt(), 0);
    boxes_->clear();
    // Closing is refused while the requisition is being edited; cancelling then ends the edit
    // before the form is destroyed.
    form.close();
    EXPECT_EQ(textos(), QStringList{"Para sair, salve ou cancele a operação"});
    form.BtnCancelar->click();
}

TEST_F(RequisitionFormTest, ThePortfolioOpensTheFormOnARequisition)
{
    TDmRequisicao dm;
    {
        // The first form lives only in this block, so the second one has to read the requisition
        // from the database.
        TfrmCadReqMaterial primeiro;
        digitar(primeiro, 1);
        primeiro.BtnGravar->click();
    }
    const int chave = scalar("SELECT RQ_REGISTRO FROM REQUISICAO").toInt();
    installPurchasingForms();
    EXPECT_TRUE(ui::RegisterForms::contains("TfrmCadReqMaterial"));
    TfrmCadReqMaterial form;
    // Both members are set before show, because showing the form is what opens the requisition.
    form.AbrirRequisicao = 1;
    form.RegistroRequisicao = chave;
    form.show();
    EXPECT_EQ(form.EdNumero->text(), "000001");
    EXPECT_EQ(form.GridItens->rowCount(), 1);
}

TEST_F(RequisitionFormTest, ATitleClickOrdersTheItemsAndTabLeavesTheNoteForGravar)
{
    TfrmCadReqMaterial form;
    form.BtnIncluir->click();
    for (const char* q : {"10", "30", "20"}) {
        ModalRunner::setDriver(item(q));
        form.BtnIncluirItem->click();
    }
    // Reads a column from top to bottom at the time of the call, so it reflects the order after
    // each click.
    const auto coluna = [&](int c) {
        QStringList t;
        for (int r = 0; r < form.GridItens->rowCount(); ++r)
            t << form.GridItens->item(r, c)->text();
        return t;
    };
    ASSERT_EQ(coluna(4), (QStringList{"10,00", "30,00", "20,00"}));
    // The steps build on each other: a click on the column already sorted turns its direction,
    // while another column starts descending. Items 1, 2 and 3 hold 10, 30 and 20, so items 3, 2,
    // 1 give 20, 30, 10.
    const struct {
        int titulo;
        QStringList quantidades;
    } cliques[] = {
        {4, {"30,00", "20,00", "10,00"}},  // descending first
        {4, {"10,00", "20,00", "30,00"}},  // already descending: ascending
        {4, {"30,00", "20,00", "10,00"}},
        {1, {"20,00", "30,00", "10,00"}},  // by item, descending: 3, 2, 1
    };
    for (const auto& c : cliques) {
        // The last row is selected before each click, so the check that row 0 is current
        // afterwards means something.
        form.GridItens->setCurrentCell(2, 0);
        form.OrdenarItens(c.titulo);
        EXPECT_EQ(coluna(4), c.quantidades) << c.titulo;
        EXPECT_EQ(form.GridItens->currentRow(), 0);
    }

    QWidget* depoisDaNota = nullptr;
    QString nota;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& dialogo = dynamic_cast<TFItensReq&>(d);
        // The dialog is shown and activated first, since the note must have the focus for the keys
        // and the Tab to act as they would for a user.
        dialogo.show();
        dialogo.activateWindow();
        dialogo.MeObs->setFocus();
        QTest::keyClick(dialogo.MeObs, Qt::Key_A);
        QTest::keyClick(dialogo.MeObs, Qt::Key_Return);
        QTest::keyClick(dialogo.MeObs, Qt::Key_B);
        nota = dialogo.MeObs->toPlainText();
        QTest::keyClick(dialogo.MeObs, Qt::Key_Tab);
        // Read while the dialog is still open, directly after the Tab; the Sair button then leaves
        // it without saving an item.
        depoisDaNota = dialogo.focusWidget();
        dialogo.BtnSair->click();
        return dialogo.result();
    });
    form.BtnIncluirItem->click();
    EXPECT_EQ(nota, "a\nb") << "Enter stays in the note";
    // If the driver never ran, the pointer is null and an empty name is compared, which fails the
    // check without a crash.
    EXPECT_EQ(depoisDaNota ? depoisDaNota->objectName() : QString(), "BtnGravar");
}

}  // namespace
}  // namespace kv::purchasing
