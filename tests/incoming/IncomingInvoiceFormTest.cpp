// The incoming invoice form offscreen: the header fields as a user leaves
// them, the order link by the configuration, the items' delete on the
// selected row, the blocks by settled titles and the save.

#include "finance/receivables/forms/ReceivablesForms.h"
#include "finance/receivables/forms/TfrmGerarTitulo.h"
#include "platform/gui/ModalRunner.h"
#include "NotaEntradaFixture.h"

#include "db/DataSet.h"
#include "incoming/forms/TfrmImportaPedido.h"
#include "incoming/forms/TfrmItensNotaEntrada.h"
#include "incoming/forms/TfrmNotaEntradaCompra.h"
#include "support/FormDriving.h"
#include "support/FormPictures.h"
#include "support/QStringPrinting.h"
#include "support/ScriptedAnswerer.h"
#include "ui/forms/TKvDBGrid.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QRadioButton>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <memory>

namespace kv::test {
namespace {

using incoming::TfrmImportaPedido;
using incoming::TfrmItensNotaEntrada;
using incoming::TfrmNotaEntradaCompra;

// Gathers the texts of the boxes the answerer has recorded, in the order it lists them, so that a
// failed count can print which boxes came up.
QStringList textos(const ScriptedAnswerer& a)
{
    QStringList t;
    for (const MessageRequest& r : a.shown())
        t << r.text;
    return t;
}

// Common ground for the form tests: the database fixture beneath, a scripted answerer in place of
// the user at the message boxes, and helpers that type and click as a user would. The item order
// tests further down derive from it as well.
class IncomingInvoiceFormTest : public NotaEntradaTest {
protected:
    // The base fixture goes first; the user and the configuration are then set before a test
    // builds its form, because the form decides by them already at construction, as the order link
    // test shows.
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        users::configModulos().Usuario = users::kSuperUsuario;
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_1PEDPORNOTA"), QStringLiteral("S"));
        respostas = std::make_unique<ScriptedAnswerer>();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the answerer goes before the base fixture
        // does.
        respostas.reset();
        NotaEntradaTest::TearDown();
    }
    // Sets the text in one go and then leaves the field, which is what runs the form's checks and
    // lookups. setText bypasses the keyboard and validators, so tests about what a field accepts
    // key by key use typeInto instead.
    static void digitar(QLineEdit* e, const QString& texto)
    {
        e->setText(texto);
        leaveEdit(e);
    }
    // A new invoice typed through the header, on the operation that does not
    // integrate (no instalment dialog in this program).
    void cabecalho(TfrmNotaEntradaCompra& f)
    {
        // The insert comes before any typing, as the form starts outside editing. The payment term
        // is typed before the supplier, whose lookup leaves the term alone when the supplier has
        // none of its own.
        f.TBtnIncluir->click();
        digitar(f.dbeNro, "45");
        digitar(f.dtEntrada, "10/03/2024");
        digitar(f.dbeCodCompra, "2");
        digitar(f.dbeCodFormaPagto, "1");
        digitar(f.dbeCodFornecedor, "3");
    }
    // The order typed in the one-order field; the import's dialog comes up
    // with its rows marked and imports them.
    void importarPedido(TfrmNotaEntradaCompra& f)
    {
        // The timer has to be armed before the order number is typed: leaving that field brings up
        // the dialog and holds this method until it closes, so the answer must already be waiting
        // in the event queue. The search takes a visible TfrmImportaPedido among the top-level
        // windows.
        QTimer::singleShot(0, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TfrmImportaPedido*>(w); d && d->isVisible()) {
                    // The mark of the first row is copied out before the import button closes the
                    // dialog. If no dialog is found the member stays empty, and the test comparing
                    // it with "X" fails.
                    marcasNoDialogo = d->grdItens->model()->index(0, 0).data().toString();
                    fotografar(*d, "nota-entrada-importacao");
                    d->btnImportar->click();
                }
        });
        digitar(f.dbePedido, "12");
    }
    // A click of the left button as the user gives it, press and release.
    static void pressMouse(QWidget* w, const QPoint& ponto)
    {
        // The buttons argument is the state after the event, so the left button is held in the
        // press and no longer in the release, as Qt reports a real click.
        for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The point is in the coordinates of the widget itself. For a grid that means passing
            // its viewport, since visualRect answers in viewport coordinates.
            QMouseEvent e(tipo, QPointF(ponto), QPointF(w->mapToGlobal(ponto)), Qt::LeftButton,
                          tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
    // Records the boxes shown and gives the prepared replies. Tests clear it before a step whose
    // boxes they want to count alone.
    std::unique_ptr<ScriptedAnswerer> respostas;
    // What the import dialog showed in the first cell of its first row, kept here because the
    // dialog is gone when the test looks at it.
    QString marcasNoDialogo;
};

// With "S" the form offers the one-order field, with "N" the import label, and the two are not
// offered together.
TEST_F(IncomingInvoiceFormTest, TheOrderLinkFollowsTheConfiguration)
{
    {
        TfrmNotaEntradaCompra f;
        // isHidden is asked rather than isVisible because this form is not shown: isVisible would
        // be false for both widgets, while isHidden tells which one the form itself has hidden.
        EXPECT_FALSE(f.pnlPedido->isHidden());
        EXPECT_TRUE(f.lblImportarPedido->isHidden());
    }
    // The setting is changed after the first form has gone out of scope, and a new form is built
    // to pick it up.
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_1PEDPORNOTA"), QStringLiteral("N"));
    TfrmNotaEntradaCompra f;
    EXPECT_TRUE(f.pnlPedido->isHidden());
    EXPECT_FALSE(f.lblImportarPedido->isHidden());
    // Without a supplier the import label does nothing.
    f.TBtnIncluir->click();
    // The signal is emitted directly, as a click on the link would do. The new invoice has no
    // supplier yet, so no item may arrive.
    emit f.lblImportarPedido->linkActivated(QStringLiteral("#"));
    EXPECT_EQ(dm().cdsItenNota.recordCount(), 0);
}

// Walks through the header in one editing session. Later steps build on the values left by the
// earlier ones, so their order matters.
TEST_F(IncomingInvoiceFormTest, HeaderFieldsCheckAndFillAsTheyAreLeft)
{
    TfrmNotaEntradaCompra f;
    EXPECT_FALSE(f.BtnGravar->isEnabled());
    f.TBtnIncluir->click();
    EXPECT_TRUE(f.BtnGravar->isEnabled());
    EXPECT_FALSE(f.TBtnIncluir->isEnabled());
    EXPECT_EQ(f.cbEpescie->currentText(), "1 - Nota Fiscal");

    digitar(f.dbeNro, "45");
    EXPECT_EQ(f.dbeNro->text(), "000045");
    // Emptied first, so that the date expected below can come from nothing but leaving the entry
    // date.
    f.dtEmissao->clear();
    digitar(f.dtEntrada, "10/03/2024");
    EXPECT_EQ(f.dtEmissao->text(), "10/03/2024") << "an empty emission takes the entry date";
    // Clearing here makes the count of one below speak for the issue date alone. 11/03 is one day
    // after the entry date of 10/03 and is refused.
    respostas->clear();
    digitar(f.dtEmissao, "11/03/2024");
    ASSERT_EQ(respostas->count(), 1);
    EXPECT_EQ(respostas->last().text, QString::fromUtf8("A Data de emissão não pode ser maior que a data de entrada !"));

    // An unknown operation first, then a known one: the good code must fill the description and
    // the nature even after a refusal.
    digitar(f.dbeCodCompra, "77");
    EXPECT_EQ(respostas->last().text, QString::fromUtf8("A Operação informada é inválida!!!"));
    EXPECT_EQ(respostas->last().caption, "AVISO");
    digitar(f.dbeCodCompra, "1");
    EXPECT_EQ(f.edtDescOperacao->text(), "COMPRA");
    EXPECT_EQ(f.dbeCodNat->text(), "1102") << "the operation's nature";
    EXPECT_EQ(f.edtDescNatureza->text(), "COMPRA");

    // A supplier without a default term keeps the term typed before.
    digitar(f.dbeCodFormaPagto, "1");
    EXPECT_EQ(f.edtDescFormaPagto->text(), "30/60/90");
    digitar(f.dbeCodFornecedor, "3");
    EXPECT_EQ(f.dbeCodFornecedor->text(), "00003");
    EXPECT_EQ(f.edtFantasia->text(), "ACME");
    EXPECT_EQ(f.dbeCodFormaPagto->text(), "1");
    // The supplier's document has no check on screen here, so it is read from the form's state,
    // where the lookup has put it.
    EXPECT_EQ(f.estado().cabecalho.documentoFornecedor, "11222333000144");

    respostas->clear();
    // The letter is dropped and the remaining "2" is padded to four digits. The padded text stays
    // in the field although the branch is refused.
    digitar(f.dbeCodFilial, "2a");
    EXPECT_EQ(f.dbeCodFilial->text(), "0002") << "only digits, padded";
    EXPECT_EQ(respostas->last().text, QString::fromUtf8("A Filial informada é invalida!!!"));
    // The number is padded to six digits before the refusal, and the unknown order leaves the
    // items empty.
    digitar(f.dbePedido, "99");
    EXPECT_EQ(f.dbePedido->text(), "000099");
    EXPECT_EQ(respostas->last().text, QString::fromUtf8("O pedido de compra informado é inválido!!!\n"
                                                        "Ele não existe ou não pertence à empresa logada."));
    EXPECT_EQ(dm().cdsItenNota.recordCount(), 0);

    // Closing while editing is refused.
    EXPECT_FALSE(f.close());
    // close() returns false when the window turns the close event down. The form is still in
    // editing afterwards, so the cancel button is what ends it.
    EXPECT_EQ(respostas->last().text, QString::fromUtf8("Para sair, salve ou cancele a operação"));
    f.BtnCancelar->click();
    EXPECT_FALSE(f.editando());
}

// Follows one invoice from the order import through the deletion of a row to the stored records,
// including the status of the order's line.
TEST_F(IncomingInvoiceFormTest, ItemsComeFromTheOrderAndTheDeleteTakesTheSelectedRow)
{
    TfrmNotaEntradaCompra f;
    f.resize(1100, 720);
    cabecalho(f);
    // Operation 1 replaces the 2 typed by the header helper. Since the order carries operation 2,
    // finding 2 again after the import shows that it came from the order.
    digitar(f.dbeCodCompra, "1");
    importarPedido(f);
    EXPECT_EQ(marcasNoDialogo, "X") << "the order's rows come marked";
    // The order's header came first: its operation, term, supplier, company
    // and freight.
    EXPECT_EQ(f.dbeCodCompra->text(), "2");
    EXPECT_EQ(f.edtDescOperacao->text(), "BONIFICACAO");
    EXPECT_EQ(f.dbeCodFormaPagto->text(), "1");
    EXPECT_EQ(f.dbeCodFornecedor->text(), "00003");
    EXPECT_EQ(f.dbeCodFilial->text(), "0001");
    EXPECT_EQ(f.edtFrete->text(), "7,50");
    ASSERT_EQ(dm().cdsItenNota.recordCount(), 1);
    // A second row of the same product.
    dm().NovoItem();
    // This row is written straight into the data set instead of through the item editor, so the
    // test fills the fields itself, posts them and then calls InsereProduto.
    dm().cdsItenNota.setValue(QStringLiteral("PR_REGISTRO"), 1);
    dm().cdsItenNota.setValue(QStringLiteral("IT_QUANTIDADE"), Decimal(2));
    dm().cdsItenNota.post();
    dm().InsereProduto();
    ASSERT_EQ(dm().cdsItenNota.recordCount(), 2);

    // Before any grid was clicked or keyed the delete takes nothing.
    respostas->reply(MessageButton::Yes);
    // The prepared Yes means the deletion is agreed to. That both rows are still there is
    // therefore due to the missing selection and not to a refusal.
    f.BitBtn3->click();
    EXPECT_EQ(dm().cdsItenNota.recordCount(), 2);

    f.paginas->setCurrentIndex(0);
    // The window is shown and its events are run so that the grid is laid out; the cell's
    // rectangle used for the click depends on that.
    f.show();
    QApplication::processEvents();
    fotografar(f, "nota-entrada-itens");
    // The second row clicked: it goes, the first stays.
    EXPECT_EQ(respostas->count(), 1) << "only the delete's question";
    // Model rows count from zero, so row 1 is the second item.
    const QRect celula = f.dbgProduto->visualRect(f.dbgProduto->model()->index(1, 1));
    pressMouse(f.dbgProduto->viewport(), celula.center());
    respostas->reply(MessageButton::Yes);
    f.BitBtn3->click();
    ASSERT_EQ(dm().cdsItenNota.recordCount(), 1);
    dm().cdsItenNota.first();
    // The item left is number 1, which shows that the clicked row went and not merely the first or
    // the current one.
    EXPECT_EQ(dm().cdsItenNota.field(QStringLiteral("IT_NUMERO")).asInteger(), 1);
    // Enter in the grid goes to "Inc&luir".
    f.dbgProduto->setFocus();
    // The key goes directly to the grid, without passing through the window system.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.dbgProduto, &enter);
    EXPECT_TRUE(f.btnIncluirItens->hasFocus());

    f.paginas->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(f.resumo.value("NF_VLRTOTALNF")->text(), "107,50") << "ten screws at 10.00 and the freight";
    fotografar(f, "nota-entrada-resumo");
    f.paginas->setCurrentIndex(0);

    // Cleared so that the message printed by a failed save is one the save itself raised.
    respostas->clear();
    f.BtnGravar->click();
    EXPECT_FALSE(f.editando()) << (respostas->count() ? respostas->last().text.toStdString() : std::string());
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 1);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADAITENS"), 1);
    // Saving the invoice takes the order's line to status 6. Deleting such an invoice brings it
    // back to 5, which the settled titles test checks.
    EXPECT_EQ(scalar("select IA_STATUS from ITENSAPROVADOS_REQ where IA_REGISTRO = 70").toInt(), 6);
    // The column holds the short code "NF", not the "1 - Nota Fiscal" that the combo box displays.
    EXPECT_EQ(scalar("select NF_ESPECIE from NOTAENTRADA").toString(), "NF");
}

// Saves the same invoice twice, first with the instalment dialog cancelled and then with it
// confirmed, and checks that the second save completes the first one instead of adding another
// invoice.
TEST_F(IncomingInvoiceFormTest, AnIntegratingSaveWritesTheTitlesTheDialogConfirms)
{
    // Needed before the save: it makes the instalment dialog available, which the driver below
    // expects to receive.
    finance::receivables::installReceivablesForms();
    TfrmNotaEntradaCompra f;
    cabecalho(f);
    // Operation 1 integrates with the payables.
    digitar(f.dbeCodCompra, "1");
    dm().NovoItem();
    db::DataSet& it = dm().cdsItenNota;
    it.setValue(QStringLiteral("PR_REGISTRO"), 1);
    it.setValue(QStringLiteral("PR_TIPO"), QStringLiteral("P"));
    it.setValue(QStringLiteral("IT_QUANTIDADE"), Decimal(3));
    it.setValue(QStringLiteral("IT_VLRUNITARIO"), Decimal(10));
    // Three units at 10 make 30. The amounts are given by hand because the row does not pass
    // through the item editor.
    for (const char* c : {"IT_VLRSUBTOTAL", "IT_VLRTOTAL", "IT_VLRBASEICMS"})
        it.setValue(QLatin1String(c), Decimal(30));
    it.post();
    dm().InsereProduto();
    // Minus one cannot be a row count, so it would show that the dialog was not reached.
    int linhas = -1;
    // Installs a driver that answers the dialog by its save or its cancel button. The driver runs
    // after this lambda has returned, so the choice is captured by value, while the row count is
    // written to the test's own variable.
    const auto responder = [&](bool gravar) {
        ModalRunner::setDriver([&, gravar](QDialog& d) {
            // The cast is to a reference, so any other dialog arriving here throws std::bad_cast
            // instead of being answered by mistake.
            auto& dialogo = dynamic_cast<finance::receivables::TfrmGerarTitulo&>(d);
            linhas = dialogo.findChild<QTableWidget*>(QStringLiteral("DG_Dados"))->rowCount();
            dialogo.findChild<QPushButton*>(gravar ? QStringLiteral("BT_Gravar") : QStringLiteral("BtnCancelar"))
                ->click();
            return dialogo.result();
        });
    };
    // Left unconfirmed: the invoice is stored without titles and goes back
    // into edit.
    responder(false);
    f.BtnGravar->click();
    // The term is "30/60/90", hence three rows in the dialog.
    EXPECT_EQ(linhas, 3);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 1);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    EXPECT_TRUE(f.editando());
    responder(true);
    f.BtnGravar->click();
    // The driver refers to variables of this test and is held by the runner beyond it, so it is
    // removed before they go away.
    ModalRunner::setDriver({});
    EXPECT_FALSE(f.editando()) << (respostas->count() ? respostas->last().text.toStdString() : std::string());
    // Still one invoice: the second save wrote to the record stored by the first.
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 1);
    EXPECT_EQ(contar("select count(*) from FORTITULOS where NF_REGISTRO = (select NF_REGISTRO from NOTAENTRADA)"),
              3);
    // The three titles together must give the invoice total, so a remainder from dividing it may
    // not get lost.
    EXPECT_EQ(soma("select sum(TI_VLRTITULO) from FORTITULOS"), soma("select NF_VLRTOTALNF from NOTAENTRADA"));
}

// Typed in the window and saved with "Gravar", the payable titles fall due
// from the issue date: the first FO_TTDIAS days on, each next one the
// term's interval later (issued 01/03/2024, worked out by hand).
TEST_F(IncomingInvoiceFormTest, TheSavedTitlesFallDueFromTheIssueDateByTheTermsDays)
{
    finance::receivables::installReceivablesForms();
    // ttDias is the distance from the issue date to the first title, intervalo the distance
    // between titles, and esperados the due dates in instalment order separated by blanks.
    const struct {
        int ttDias;
        int intervalo;
        const char* esperados;
    } casos[] = {
        // 01/03 + 0 = 01/03; + 30 = 31/03; + 30 = 30/04
        {0, 30, "01/03/2024 31/03/2024 30/04/2024"},
        // 01/03 + 30 = 31/03; + 30 = 30/04; + 30 = 30/05
        {30, 30, "31/03/2024 30/04/2024 30/05/2024"},
        // 01/03 + 10 = 11/03; + 15 = 26/03; + 15 = 10/04
        {10, 15, "11/03/2024 26/03/2024 10/04/2024"},
    };
    // One driver serves all the cases: it confirms the dialog as it stands and hands back its
    // result.
    ModalRunner::setDriver([](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("BT_Gravar"))->click();
        return d.result();
    });
    // Raised before use, so the invoices are 61, 62 and 63. The records of earlier cases stay in
    // the database, and the query below tells them apart by this number.
    int numero = 60;
    for (const auto& c : casos) {
        // The term is changed before the form is built and the term code typed, so that the form
        // meets the days of this case.
        exec(QStringLiteral("update FORMAPAGTO set FO_TTDIAS = %1, FO_INTERVALODIAS = %2 where FO_REGISTRO = 1")
                 .arg(c.ttDias)
                 .arg(c.intervalo));
        TfrmNotaEntradaCompra f;
        f.TBtnIncluir->click();
        digitar(f.dbeNro, QString::number(++numero));
        digitar(f.dtEntrada, "10/03/2024");
        // Nine days before the entry date on purpose. Counted from the entry, the first case would
        // begin on 10/03 instead of 01/03, so a mix-up of the two dates shows.
        digitar(f.dtEmissao, "01/03/2024");
        digitar(f.dbeCodCompra, "1");
        digitar(f.dbeCodFormaPagto, "1");
        digitar(f.dbeCodFornecedor, "3");
        dm().NovoItem();
        db::DataSet& it = dm().cdsItenNota;
        it.setValue(QStringLiteral("PR_REGISTRO"), 1);
        it.setValue(QStringLiteral("PR_TIPO"), QStringLiteral("P"));
        it.setValue(QStringLiteral("IT_QUANTIDADE"), Decimal(3));
        it.setValue(QStringLiteral("IT_VLRUNITARIO"), Decimal(10));
        for (const char* campo : {"IT_VLRSUBTOTAL", "IT_VLRTOTAL", "IT_VLRBASEICMS"})
            it.setValue(QLatin1String(campo), Decimal(30));
        it.post();
        dm().InsereProduto();
        f.BtnGravar->click();
        ASSERT_FALSE(f.editando()) << (respostas->count() ? respostas->last().text.toStdString() : std::string());
        // Builds the due dates as one text. The inner select sorts by instalment and pads day and
        // month to two digits, so 1 March reads 01/03/2024 and compares directly with the expected
        // list.
        const QString vencimentos =
            scalar(QStringLiteral("select list(V, ' ') from (select lpad(extract(day from T.TI_DTAVENCIMENTO), 2, "
                                  "'0') || '/' || lpad(extract(month from T.TI_DTAVENCIMENTO), 2, '0') || '/' || "
                                  "extract(year from T.TI_DTAVENCIMENTO) V from FORTITULOS T join NOTAENTRADA N "
                                  "on N.NF_REGISTRO = T.NF_REGISTRO where N.NF_NUMERO = %1 order by T.TI_PARCELA)")
                       .arg(numero))
                .toString();
        EXPECT_EQ(vencimentos, c.esperados) << "FO_TTDIAS " << c.ttDias << ", interval " << c.intervalo;
    }
    // The runner keeps its driver between tests, so it is taken out again for those that follow.
    ModalRunner::setDriver({});
}

// As a user types them: the number takes digits only and is padded on
// leaving, the series is upper case as it is typed, and the items' order
// number shows six digits as the orders do.
TEST_F(IncomingInvoiceFormTest, TheNumberTakesDigitsTheSeriesUpperCaseAndTheOrderSixDigits)
{
    TfrmNotaEntradaCompra f;
    f.TBtnIncluir->click();
    // Typed key by key, so the letter is refused at the keyboard. The remaining "45" gets its
    // zeros on leaving the field.
    typeInto(f.dbeNro, QStringLiteral("45a"));
    leaveEdit(f.dbeNro);
    EXPECT_EQ(f.dbeNro->text(), "000045");
    typeInto(f.DBEdit2, QStringLiteral("ab"));
    EXPECT_EQ(f.DBEdit2->text(), "AB");
    digitar(f.dtEntrada, "10/03/2024");
    digitar(f.dbeCodCompra, "2");
    digitar(f.dbeCodFormaPagto, "1");
    digitar(f.dbeCodFornecedor, "3");
    importarPedido(f);
    QAbstractItemModel* m = f.dbgProduto->model();
    ASSERT_GE(m->rowCount(), 1);
    QString pedido;
    // The column is found by its heading, so moving columns does not disturb the test. Without
    // such a heading the text stays empty and the comparison fails.
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("Pedido"))
            pedido = m->index(0, c).data().toString();
    EXPECT_EQ(pedido, "000012");
}

// A refused issue date takes the focus back from the field the user moved
// on to: that field, only passed through, checks nothing, so the date's box
// is the one box shown.
TEST_F(IncomingInvoiceFormTest, ALateIssueDateShowsItsOwnBoxAlone)
{
    TfrmNotaEntradaCompra f;
    f.show();
    // Focus goes to widgets of the active window, and this test depends on real focus changes
    // rather than on leaveEdit.
    QApplication::setActiveWindow(&f);
    f.TBtnIncluir->click();
    typeInto(f.dbeNro, QStringLiteral("45"));
    typeInto(f.dtEntrada, QStringLiteral("10/03/2024"));
    typeInto(f.dtEmissao, QStringLiteral("11/03/2024"));
    // Typing has already moved through several fields; what counts is the box raised by the focus
    // change that follows.
    respostas->clear();
    // The focus moves as with the Tab key, so the issue date is left and the term entered in one
    // step. The events are then run before the boxes are counted, so that a queued move of the
    // focus is finished.
    f.dbeCodFormaPagto->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(respostas->count(), 1) << textos(*respostas).join(" | ").toStdString();
    EXPECT_EQ(respostas->last().text, QString::fromUtf8("A Data de emissão não pode ser maior que a data de entrada !"));
    EXPECT_EQ(QApplication::focusWidget(), f.dtEmissao);
}

// The operation typed by the header helper does not integrate, so the save brings no titles and
// the test inserts its own. Switching the settled flag of that one title then drives both the
// refusals and the permitted deletion.
TEST_F(IncomingInvoiceFormTest, SettledTitlesBlockEditAndDeleteOpenOnesDoNot)
{
    TfrmNotaEntradaCompra f;
    cabecalho(f);
    importarPedido(f);
    f.BtnGravar->click();
    ASSERT_FALSE(f.editando());
    // Kept now because the title has to point to this invoice and the form reopens it by the same
    // key after the cancel.
    const int nota = dm().registroNota();
    exec(QStringLiteral("insert into FORTITULOS (TI_REGISTRO, CECODEMP, NF_REGISTRO, TI_VLRTITULO, TI_BAIXADO) "
                        "values (900, '0001', %1, 50, 'N')")
             .arg(nota));
    f.TBtnEditar->click();
    EXPECT_TRUE(f.editando()) << "open titles allow the edit";
    f.BtnCancelar->click();
    f.AbrirNota(nota);
    EXPECT_EQ(f.dbeNro->text(), "000045");
    EXPECT_EQ(f.dbeCodFornecedor->text(), "00003");

    exec("update FORTITULOS set TI_BAIXADO = 'S'");
    // Cleared so that the refusal of the edit can be counted as exactly one box.
    respostas->clear();
    f.TBtnEditar->click();
    EXPECT_FALSE(f.editando());
    ASSERT_EQ(respostas->count(), 1);
    EXPECT_EQ(respostas->last().caption, "Aviso");
    EXPECT_EQ(respostas->last().text, QString::fromUtf8("Nota Fiscal com títulos baixados não pode ser alterada"));
    f.TBtnExcluir->click();
    EXPECT_EQ(respostas->last().text,
              QString::fromUtf8("Existem títulos baixados.\n"
                                "Para efetuar a exclusão dos títulos, será necessário excluir as baixas."));
    // The refused deletion has left the invoice in place.
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 1);

    exec("update FORTITULOS set TI_BAIXADO = 'N'");
    // With the title open again the form asks first, and the Yes lets the deletion go through. The
    // invoice, its title and the mark on the order's line are then checked together.
    respostas->reply(MessageButton::Yes);
    f.TBtnExcluir->click();
    EXPECT_EQ(respostas->last().text, QString::fromUtf8("Deseja excluir este lançamento de entrada?"));
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    EXPECT_EQ(scalar("select IA_STATUS from ITENSAPROVADOS_REQ where IA_REGISTRO = 70").toInt(), 5);
}

// Goods items saved through the item editor, each of one screw at its unit
// value, with the situations and division the editor asks for.
class IncomingInvoiceItemOrderTest : public IncomingInvoiceFormTest {
protected:
    // Adds the master records the item editor looks up: the codes '000' typed for both situations,
    // the division, and a product linked to them. They come after the parent's SetUp, which
    // prepares the database.
    void SetUp() override
    {
        IncomingInvoiceFormTest::SetUp();
        configuracaoEmpresa().campoCodigoCompras = QStringLiteral("PR_CODIGO");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO, RTI_TIPO) values (1, '000', "
             "'TRIBUTADO', '1')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO) values (1, '000', "
             "'TRIBUTADA', '1')");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 1, 'MATRIZ')");
        exec("update PRODUTOS set ICM_REGISTRO = 1, CECODEMP = '0001' where PR_REGISTRO = 1");
    }
    // Opens the item editor by the form's button, fills it through the form's hook and saves. It
    // fails the test if the editor is still open afterwards, so a refused item does not pass
    // unnoticed.
    static void incluirItem(TfrmNotaEntradaCompra& f, const QString& unitario)
    {
        // Stays false if the hook is not called at all, so an editor that does not open also fails
        // the check.
        bool gravado = false;
        // The hook must be in place before the button is clicked. It refers to local variables,
        // and each call sets its own hook before clicking.
        f.aoAbrirEditor = [&](TfrmItensNotaEntrada& e) {
            const std::pair<const char*, QString> campos[] = {
                {"IT_PRODUTO", QStringLiteral("000001")}, {"IT_QUANTIDADE", QStringLiteral("1")},
                {"IT_VLRUNITARIO", unitario},             {"RTI_CODIGO", QStringLiteral("000")},
                {"RTC_CODIGO", QStringLiteral("000")}};
            // Each field is left before the next one is filled, so that its lookup and calculation
            // run as they do for a user.
            for (const auto& [campo, texto] : campos) {
                e.campo(campo)->setText(texto);
                leaveEdit(e.campo(campo));
            }
            e.BtnGravar->click();
            gravado = !e.isVisible();
        };
        f.btnIncluirItens->click();
        EXPECT_TRUE(gravado) << unitario.toStdString();
    }
    // The goods grid's unit values from top to bottom as the user sees them.
    static QStringList unitariosNaGrade(const TfrmNotaEntradaCompra& f)
    {
        QStringList vistos;
        const QHeaderView* h = f.dbgProduto->verticalHeader();
        // Goes by position on the screen and asks the header which model row stands there. Reading
        // the model rows in sequence would miss the sorting, which moves the header's sections.
        // Hidden rows are passed over, as the user does not see them.
        for (int posicao = 0; posicao < h->count(); ++posicao) {
            const int linha = h->logicalIndex(posicao);
            if (!f.dbgProduto->isRowHidden(linha))
                vistos << f.dbgProduto->model()->index(linha, 4).data().toString();
        }
        return vistos;
    }
};

TEST_F(IncomingInvoiceItemOrderTest, AnItemSaveListsTheGoodsByUnitValueAndTheButtonsKeepTheRowShown)
{
    TfrmNotaEntradaCompra f;
    f.resize(1100, 720);
    cabecalho(f);
    // The items get the numbers 1 to 4 in this sequence, so item 1 costs 30, items 2 and 4 cost
    // 10, and item 3 costs 20.
    for (const char* unitario : {"30", "10", "20", "10"})
        incluirItem(f, QString::fromLatin1(unitario));
    ASSERT_EQ(dm().cdsItenNota.recordCount(), 4);
    EXPECT_EQ(unitariosNaGrade(f), (QStringList{"10,00", "10,00", "20,00", "30,00"}));
    // This list holds item numbers in display order: 2 and 4 at 10, then 3 at 20, then 1 at 30.
    EXPECT_EQ(dm().cdsItensProduto, (std::vector<int>{2, 4, 3, 1})) << "equal values keep their item order";

    // The row on top (the first 10,00, item 2) is the one the delete takes.
    f.show();
    QApplication::processEvents();
    const QModelIndex topo = f.dbgProduto->indexAt(QPoint(5, 5));
    ASSERT_TRUE(topo.isValid());
    // The topmost row is still model row 1, that is item 2. Sorting changes the display and not
    // the model, so a deletion by screen position would take item 1 instead.
    EXPECT_EQ(topo.row(), 1);
    pressMouse(f.dbgProduto->viewport(), f.dbgProduto->visualRect(topo).center());
    respostas->reply(MessageButton::Yes);
    f.BitBtn3->click();
    ASSERT_EQ(dm().cdsItenNota.recordCount(), 3);
    QList<int> numeros;
    dm().cdsItenNota.first();
    for (db::DataSet& it = dm().cdsItenNota; !it.eof(); it.next())
        numeros << it.field(QStringLiteral("IT_NUMERO")).asInteger();
    // Item 2 is gone and the others keep their numbers, without closing the gap.
    EXPECT_EQ(numeros, (QList<int>{1, 3, 4}));
    // A deletion lists the rest in item order again.
    EXPECT_EQ(unitariosNaGrade(f), (QStringList{"30,00", "20,00", "10,00"}));
}

// Covers both ways of leaving the panel, by moving the focus away and by releasing its button, and
// the result each of them puts into the summary.
TEST_F(IncomingInvoiceFormTest, TheRateDifferencePanelComesInFrontAndLeavingItWorksTheDifferenceOut)
{
    TfrmNotaEntradaCompra f;
    f.resize(1100, 720);
    cabecalho(f);
    f.show();
    QApplication::setActiveWindow(&f);
    f.paginas->setCurrentIndex(1);
    QApplication::processEvents();

    f.btnDifal->click();
    ASSERT_TRUE(f.pnlDifal->isVisible());
    QWidget* pagina = f.pnlDifal->parentWidget();
    // childAt gives the topmost widget at that point, which may be a field inside the panel. So
    // either the panel or one of its descendants counts as being in front.
    QWidget* emCima = pagina->childAt(f.pnlDifal->geometry().center());
    EXPECT_TRUE(emCima == f.pnlDifal || f.pnlDifal->isAncestorOf(emCima)) << "the panel is in front";
    EXPECT_TRUE(f.edtDifalBase->hasFocus());
    fotografar(f, "nota-entrada-diferencial");
    for (auto [campo, texto] : {std::pair{f.edtDifalBase, "10000"}, std::pair{f.edtDifalOperacao, "12"},
                                std::pair{f.edtDifalInterno, "18"}})
        campo->setText(QLatin1String(texto));

    // The focus leaving the panel for another field of the page.
    f.resumo.value("NF_PESOLIQ1")->setFocus();
    // Runs the pending events, so that the panel has reacted to losing the focus before it is
    // checked.
    QApplication::processEvents();
    EXPECT_FALSE(f.btnDifal->isChecked());
    EXPECT_TRUE(f.pnlDifal->isHidden());
    // The base times the difference of the rates: 10000 at 18 less 12 percent, that is 6 percent,
    // gives 600,00.
    EXPECT_EQ(f.resumo.value("NFDIFALIQ")->text(), "600,00");

    // Shown again with an internal rate not above the operation's, released
    // by its button: no difference.
    f.btnDifal->click();
    ASSERT_TRUE(f.pnlDifal->isVisible());
    EXPECT_EQ(f.edtDifalBase->text(), "10000,00") << "the values kept by the form";
    f.edtDifalInterno->setText("12");
    f.btnDifal->click();
    EXPECT_TRUE(f.pnlDifal->isHidden());
    // Both rates are now 12, so the difference is nothing and the earlier 600,00 must be replaced,
    // not left standing.
    EXPECT_EQ(f.resumo.value("NFDIFALIQ")->text(), "0,00");
    f.BtnCancelar->click();
}

// The summary page as a user meets it: the totals the program works out
// look read-only (button face, passed by the focus) until "Editar
// Totalizadores da NF" opens them; the consignment choice and the fiscal
// observations go into the invoice with "Gravar" and come back with it.
TEST_F(IncomingInvoiceFormTest, TheSummaryPageShowsItsReadOnlyTotalsAndSavesConsignmentAndObservations)
{
    TfrmNotaEntradaCompra f;
    f.resize(1100, 720);
    cabecalho(f);
    importarPedido(f);
    f.paginas->setCurrentIndex(1);
    QApplication::processEvents();
    // The form's colours are compared with the application's palette and not with fixed values, so
    // the test does not depend on the style.
    const QColor botao = QApplication::palette().color(QPalette::Button);
    const QColor janela = QApplication::palette().color(QPalette::Base);
    // If the two colours were equal, the checks below could not tell a read-only field from an
    // open one.
    ASSERT_NE(botao, janela);
    // A read-only field has to meet three conditions: it refuses typing, takes no focus and has
    // the button colour. Missing one of them would still mislead the user.
    const auto somenteLeitura = [&](const char* campo) {
        const QLineEdit* e = f.resumo.value(QLatin1String(campo));
        return e->isReadOnly() && e->focusPolicy() == Qt::NoFocus && e->palette().color(QPalette::Base) == botao;
    };
    // The opposite case. The focus policy is a set of flags, so it is tested for the Tab bit
    // instead of for one exact value.
    const auto digitavel = [&](const char* campo) {
        const QLineEdit* e = f.resumo.value(QLatin1String(campo));
        return !e->isReadOnly() && (e->focusPolicy() & Qt::TabFocus) && e->palette().color(QPalette::Base) == janela;
    };
    for (const char* campo : {"NF_VLRBASEICMS", "NF_VLRICMS", "NF_VLRIPI", "NF_VLRPIS", "NF_VLRINSS", "SUBTOTAL",
                              "NF_VLRTOTALNF"})
        EXPECT_TRUE(somenteLeitura(campo)) << campo;
    for (const char* campo : {"NF_VLRFRETE", "NF_VLRSEGURO", "NF_PESOLIQ1", "NFDIFALIQ"})
        EXPECT_TRUE(digitavel(campo)) << campo;
    fotografar(f, "nota-entrada-resumo");
    f.chkEditarTotalizadores->click();
    for (const char* campo : {"NF_VLRBASEICMS", "NF_VLRICMS", "NF_VLRIPI", "NF_VLRPIS", "NF_VLRINSS"})
        EXPECT_TRUE(digitavel(campo)) << campo << " with the totals opened";
    EXPECT_TRUE(somenteLeitura("SUBTOTAL")) << "the products' total is always worked out";
    // Clicking again has to lock the fields once more, so the switch is tested in both directions.
    // The invoice total has a switch of its own.
    f.chkEditarTotalizadores->click();
    EXPECT_TRUE(somenteLeitura("NF_VLRICMS"));
    f.chkEditarTotal->click();
    EXPECT_TRUE(digitavel("NF_VLRTOTALNF"));
    f.chkEditarTotal->click();

    // A new invoice is not a consignment; the user makes it one.
    EXPECT_TRUE(f.rbConsignacaoNao->isChecked());
    f.rbConsignacaoSim->click();
    typeInto(f.edtObs1, QStringLiteral("icms diferido"));
    EXPECT_EQ(f.edtObs1->text(), "ICMS DIFERIDO");
    leaveEdit(f.edtObs1);
    typeInto(f.edtObs2, QStringLiteral("12,50"));
    leaveEdit(f.edtObs2);
    f.BtnGravar->click();
    ASSERT_FALSE(f.editando()) << (respostas->count() ? respostas->last().text.toStdString() : std::string());
    // Joined into one text, the three columns are checked at once. In SQL a null in such a chain
    // makes the whole result null, so a column left unwritten fails the comparison.
    EXPECT_EQ(scalar("select NF_CONSIGNACAO || '|' || NFOBS1 || '|' || NFOBS2 from NOTAENTRADA").toString(),
              QString::fromUtf8("S|ICMS DIFERIDO|12,50"));

    // The helper for counts serves here to read a single number. It works because the table holds
    // just this one invoice.
    const int registro = contar("select NF_REGISTRO from NOTAENTRADA");
    // A second form, so the values checked come from loading the invoice and not from widgets
    // still filled by the typing.
    TfrmNotaEntradaCompra outra;
    outra.AbrirNota(registro);
    EXPECT_TRUE(outra.rbConsignacaoSim->isChecked());
    EXPECT_EQ(outra.edtObs1->text(), "ICMS DIFERIDO");
    EXPECT_EQ(outra.edtObs2->text(), "12,50");
    // Edited back to a plain invoice, the choice is stored as "N".
    outra.TBtnEditar->click();
    outra.rbConsignacaoNao->click();
    outra.BtnGravar->click();
    ASSERT_FALSE(outra.editando()) << (respostas->count() ? respostas->last().text.toStdString() : std::string());
    EXPECT_EQ(scalar("select NF_CONSIGNACAO from NOTAENTRADA").toString(), "N");
}

// Leaving certain summary fields recalculates the invoice total even over an amount the user has
// typed, while leaving others does not. The table lists the first kind and the end of the test
// takes one of the second.
TEST_F(IncomingInvoiceFormTest, LeavingTheSummaryAmountsGivesBackTheCalculatedTotalEvenOverATypedOne)
{
    TfrmNotaEntradaCompra f;
    f.resize(1100, 720);
    cabecalho(f);
    importarPedido(f);
    f.paginas->setCurrentIndex(1);
    QApplication::processEvents();
    QLineEdit* total = f.resumo.value("NF_VLRTOTALNF");
    ASSERT_EQ(total->text(), "107,50") << "ten screws at 10.00 and the freight";
    // Opens the total for typing, without which 500 could not stand in for a user's own amount.
    f.chkEditarTotal->click();
    ASSERT_FALSE(total->isReadOnly());

    struct Caso {
        const char* campo;
        const char* digitado;  // nothing: the field is read-only or left as is
        const char* esperado;
    };
    // The goods are 100,00 and the amounts typed carry over from case to case: freight 7,50 gives
    // 107,50, freight 10 gives 110,00, and insurance 2,50 on top of that gives 112,50.
    const Caso casos[] = {
        {"SUBTOTAL", nullptr, "107,50"},
        {"NF_VLRIPI", nullptr, "107,50"},
        {"NF_VLRFRETE", "10", "110,00"},
        {"NF_VLRSEGURO", "2,5", "112,50"},
    };
    for (const Caso& c : casos) {
        // Each round starts from a typed 500, so the expected total can only come from the
        // recalculation and not from the round before.
        total->setText("500");
        leaveEdit(total);
        // Leaving the total itself must keep the typed amount; otherwise the check after the other
        // field would prove nothing.
        ASSERT_EQ(total->text(), "500,00") << c.campo;
        QLineEdit* e = f.resumo.value(c.campo);
        if (c.digitado)
            e->setText(QLatin1String(c.digitado));
        // Leaving is enough, even for a read-only field or one whose text has not changed.
        leaveEdit(e);
        EXPECT_EQ(total->text(), c.esperado) << c.campo;
    }
    // Another summary amount leaves a typed total alone.
    total->setText("500");
    leaveEdit(total);
    f.resumo.value("NF_VLROUTRASDESP")->setText("1");
    leaveEdit(f.resumo.value("NF_VLROUTRASDESP"));
    // The typed 500 outlasts the change of this amount, so the recalculation is tied to particular
    // fields and not to the whole page.
    EXPECT_EQ(total->text(), "500,00");
    f.BtnCancelar->click();
}

}  // namespace
}  // namespace kv::test
