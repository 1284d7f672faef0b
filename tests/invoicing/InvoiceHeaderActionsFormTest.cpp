/*
 * Drives the outgoing invoice form TfmNotaSaida through clicks, typed keys and emitted signals,
 * then checks the data set, the message boxes and the requests it passes to other forms. Those
 * other forms are replaced by small dialogs that append what they receive to the static lists in
 * Pedidos. Tests on a stored invoice save it with notaGravada and then locate it in the form;
 * tests on a new one start with TBtnIncluirClick, which puts the header data set in insert state.
 * Answers and modal drivers have to be in place before the click that opens a box or dialog,
 * because the click runs it to its end.
 */
#include "InvoiceFormFixture.h"

#include "invoicing/InvoicingFormCalls.h"
#include "invoicing/SituacaoNota.h"
#include "invoicing/forms/InvoiceHeaderPanel.h"
#include "invoicing/forms/TfmNotaSaida.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "ui/forms/RegisterForms.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace kv::test {
namespace {

using invoicing::CorSituacao;
using invoicing::InvoiceHeaderPanel;
using invoicing::TfmNotaSaida;

// The other subsystems' forms, as stand-ins that note what they were handed.
struct Pedidos {
    // The lists are static because the dialogs are created inside the registered factories, where
    // a test has no instance to ask. They are what remains of a request once its dialog is gone.
    static inline QList<nfe::GerarNfeRequest> nfe;
    static inline QList<finance::bank::PayableTitleShowRequest> pagar;
    static inline QList<finance::receivables::ReceivableTitleRequest> receber;
};
class GeraNfeDasAcoesDeTeste : public QDialog {
public:
    using Request = nfe::GerarNfeRequest;
    using Result = nfe::GerarNfeResult;
    void applyRequest(const Request& r) { Pedidos::nfe << r; }
    Result handBack() const { return {true, QStringLiteral("A")}; }
};
class PagarTitDeTeste : public QDialog {
public:
    using Request = finance::bank::PayableTitleShowRequest;
    using Result = finance::bank::PayableTitleShowResult;
    void applyRequest(const Request& r) { Pedidos::pagar << r; }
    Result handBack() const { return {}; }
};
class ReceberTitDeTeste : public QDialog {
public:
    using Request = finance::receivables::ReceivableTitleRequest;
    using Result = finance::receivables::ReceivableTitleResult;
    void applyRequest(const Request& r) { Pedidos::receber << r; }
    Result handBack() const { return {}; }
};

class InvoiceHeaderActionsFormTest : public InvoiceFormFixture {
protected:
    void SetUp() override
    {
        InvoiceFormFixture::SetUp();
        // Stamp 6 has two lines. The stamp test counts them, and the additional data test expects
        // them joined as SUSPENSOIPI.
        exec("insert into CARIMBOSNF (CR_REGISTRO, CR_TITULO, CR_LINHA1, CR_LINHA2) "
             "values (6, 'SUSPENSAO', 'SUSPENSO', 'IPI')");
        ui::RegisterForms::addEntryPoint<GeraNfeDasAcoesDeTeste>(
            "frmGeraNfe", [](const ui::MenuRights&) { return new GeraNfeDasAcoesDeTeste; });
        ui::RegisterForms::addEntryPoint<PagarTitDeTeste>(
            "frmPagarTit", [](const ui::MenuRights&) { return new PagarTitDeTeste; });
        ui::RegisterForms::addEntryPoint<ReceberTitDeTeste>(
            "frmReceberTit", [](const ui::MenuRights&) { return new ReceberTitDeTeste; });
    }
    void TearDown() override
    {
        // Registrations and lists are static and outlive the fixture object. A request left behind
        // would spoil the next test's size checks, which count from an empty list.
        for (const char* f : {"frmGeraNfe", "frmPagarTit", "frmReceberTit"})
            ui::RegisterForms::remove(f);
        Pedidos::nfe.clear();
        Pedidos::pagar.clear();
        Pedidos::receber.clear();
        InvoiceFormFixture::TearDown();
    }
};

TEST_F(InvoiceHeaderActionsFormTest, AStampTypedInItsSlotFillsItsMemoAndTheMemoStopsAtTheFifthLine)
{
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    form.show();
    form.TBtnIncluirClick();
    InvoiceHeaderPanel* c = form.cabecalho();
    QLineEdit* slot = c->DBEdCR_CARIMBO[0];
    ASSERT_EQ(h().state(), db::DataSet::State::Insert);
    typeInto(slot, QStringLiteral("6"));
    // The checks on the memo come after the field is left, so the whole entry, typing and exit,
    // has taken place. Slot 0 of the stamp fields pairs with memo 0.
    leaveEdit(slot);
    QPlainTextEdit* memo = c->mmCarimbo[0];
    EXPECT_TRUE(memo->isVisibleTo(&form));
    // The stamp's two lines are padded with three empty ones, giving five lines and therefore four
    // line breaks.
    EXPECT_EQ(memo->toPlainText(), "SUSPENSO\nIPI\n\n\n");
    EXPECT_EQ(h().field("NF_CARIMBO1LINHA2").asString(), "IPI");
    // Counts the lines the stamp really has, not the five of the padded memo.
    EXPECT_EQ(dm->formulario.LinhasCarimbos, 2);

    // The fifth line takes forty characters and no more; Enter there moves on.
    memo->setFocus();
    // Because the memo is padded, the end of its text is the empty fifth line. The 45 characters
    // typed there must leave 40, at index 4 of the split text.
    memo->moveCursor(QTextCursor::End);
    typeKeys(memo, QString(45, QLatin1Char('x')));
    EXPECT_EQ(memo->toPlainText().split('\n').at(4), QString(40, QLatin1Char('x')));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // Sent straight to the memo, Enter must neither add a sixth line nor leave the focus where it
    // was.
    QApplication::sendEvent(memo, &enter);
    EXPECT_EQ(memo->toPlainText().split('\n').size(), 5);
    // Pending events are run first so that a focus change still in the queue has happened before
    // hasFocus is asked.
    QApplication::processEvents();
    EXPECT_FALSE(memo->hasFocus());
    takeShot(form, "TfmNotaSaida-carimbos");
}

TEST_F(InvoiceHeaderActionsFormTest, TheReturnBoxOpensTheKeyAndTheKeyFillsTheReference)
{
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    form.show();
    form.TBtnIncluirClick();
    // A complementary invoice is referred to by series and number, so those fields open and their
    // page comes to the front.
    form.ckComplementar->click();
    EXPECT_FALSE(form.DBE_SERIE_REFERENCIA->isReadOnly());
    EXPECT_EQ(form.tsReferencias->currentWidget(), form.tsComplementar);
    // The two boxes exclude each other. Ticking the return unticks the complementary mark and
    // swaps the open fields: the key becomes editable, while the series goes back to read-only.
    form.ckDevolucao->click();
    EXPECT_FALSE(form.ckComplementar->isChecked());
    EXPECT_TRUE(form.DBE_SERIE_REFERENCIA->isReadOnly());
    EXPECT_FALSE(form.DBE_ID_NFE_REFERENCIA->isReadOnly());
    typeInto(form.DBE_ID_NFE_REFERENCIA, QStringLiteral("35240912345678000195550010000001231000012345"));
    leaveEdit(form.DBE_ID_NFE_REFERENCIA);
    // The three values are cut from the key: it starts with 35, and holds 001 for the series and
    // 000000123 for the number. Both lose their leading zeros, so the fields show 1 and 123.
    EXPECT_EQ(form.DBE_SERIE_REFERENCIA->text(), "1");
    EXPECT_EQ(form.DBE_NF_NUMERO_REFERENCIA->text(), "123");
    EXPECT_EQ(form.DBE_UF_REFERENCIA->text(), "35");
    takeShot(form, "TfmNotaSaida-referencias");

    // The coupons page: Tab on the model column opens the next row.
    form.ckCupom->click();
    EXPECT_EQ(form.tsReferencias->currentWidget(), form.tsCupons);
    form.dbgCupons->setFocus();
    // The grid has no rows yet, so this Tab creates the first one, with the model column already
    // filled.
    pressKey(form.dbgCupons, Qt::Key_Tab);
    ASSERT_EQ(form.dbgCupons->rowCount(), 1);
    EXPECT_EQ(form.dbgCupons->item(0, 3)->text(), "2D");
    // Text set in a cell has to reach the list in the form state, since that list and not the grid
    // is what gets stored.
    form.dbgCupons->item(0, 1)->setText(QStringLiteral("5"));
    form.dbgCupons->item(0, 2)->setText(QStringLiteral("1"));
    ASSERT_EQ(dm->formulario.cdsRefCupom.size(), 1);
    EXPECT_EQ(dm->formulario.cdsRefCupom[0].CUPOM, "5");
    takeShot(form, "TfmNotaSaida-cupons");
}

TEST_F(InvoiceHeaderActionsFormTest, TheNfeButtonHandsASavedInvoiceOnAndRefusesALetterSeries)
{
    const int id = notaGravada();
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    form.LocalizarRegistro(id);
    form.btnNFe->click();
    ASSERT_EQ(Pedidos::nfe.size(), 1);
    EXPECT_EQ(Pedidos::nfe[0].Registro, id);
    // An invoice of goods must not be sent on as a service one.
    EXPECT_FALSE(Pedidos::nfe[0].NFSe);
    EXPECT_EQ(dm->registroNota(), id);

    // The data module still stands on the first invoice, so it is moved to register 0 before the
    // second is saved. The lambda keeps both steps inside the initialiser of a constant.
    const int outra = [&] {
        dm->LocalizarRegistro(0);
        return notaGravada("1", "A1");
    }();
    form.LocalizarRegistro(outra);
    form.btnNFe->click();
    // The count stays at the one request from the first click: the series A1 is refused before the
    // generation form is opened.
    EXPECT_EQ(Pedidos::nfe.size(), 1);
    EXPECT_EQ(caixas().last().text,
              " Série inválida para emissão de Nota Fiscal Eletrônica... \r Informe somente número! ");
}

// With a certificate, a new invoice saved from the button asks for the NF-e;
// Yes opens the generation form by its class name with the saved invoice,
// No opens nothing.
TEST_F(InvoiceHeaderActionsFormTest, ANewInvoiceSavedWithACertificateOffersTheNfeAndYesOpensItsGeneration)
{
    // The question about the NF-e depends on the company having a certificate, so the row comes
    // before any saving.
    insert("insert into CERTIFICADOS_NFE (ID, CECODEMP, CERTIFICADO) values (1, '0001', ?)",
           {QStringLiteral("CERTIFICADO DE ORIGEM")});
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    form.show();
    // Both answers run on the same form, which also proves that a second invoice can be started
    // after the first was saved and offered.
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim);
        form.TBtnIncluirClick();
        ASSERT_EQ(h().state(), db::DataSet::State::Insert);
        h().setValue("CFCODIGO", 1);
        h().setValue("NF_SERIE", "1");
        // Each pass uses its own number, so the select further down finds the invoice saved in
        // that pass.
        h().setValue("NF_NUMERO", sim ? 1 : 2);
        h().setValue("OD_REGISTRO", 1);
        adicionarItem({});
        // These two values live in the form state, not in the data set, so setValue cannot supply
        // them.
        dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
        dm->formulario.ufParceiro = QStringLiteral("RJ");
        caixas().clear();
        // The answer is queued before the click because the question is asked while the click is
        // still being handled.
        caixas().reply(sim ? MessageButton::Yes : MessageButton::No);
        form.BitBtnGravar->click();
        const int id =
            scalar(QStringLiteral("select NF_REGISTRO from NOTASAIDA where NF_NUMERO = %1").arg(sim ? 1 : 2))
                .toInt();
        // If the save is refused no row is found and id is 0; the collected box texts then tell
        // why.
        ASSERT_GT(id, 0) << textos().join(" | ").toStdString();
        ASSERT_FALSE(textos().isEmpty());
        EXPECT_EQ(textos().last(), "Deseja gerar Nota Fiscal Eletrônica?");
        // One request is right in both passes: Yes adds it in the first, and No must leave the
        // list as it was in the second. That is why its Registro is compared in the Yes pass
        // alone.
        ASSERT_EQ(Pedidos::nfe.size(), 1);
        if (sim)
            EXPECT_EQ(Pedidos::nfe[0].Registro, id);
        EXPECT_EQ(dm->registroNota(), id);
        EXPECT_FALSE(h().isEditing());
    }
}

TEST_F(InvoiceHeaderActionsFormTest, ATitleOfTheInvoiceOpensInThePartysTitleForm)
{
    const int id = notaGravada();
    // Both title tables get a row for the same invoice and the same party code, 1. The differing
    // registers (41 and 42) and instalments (2/3 and 1/1) show which table the grid was filled
    // from.
    exec(QStringLiteral("insert into CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, NF_REGISTRO, TI_PARCELA, "
                        "TI_PARCELATOTAL, TI_VLRTITULO) values (41, '0001', 1, %1, 2, 3, 50)")
             .arg(id));
    exec(QStringLiteral("insert into FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, NF_REGISTRO, TI_PARCELA, "
                        "TI_PARCELATOTAL, TI_VLRTITULO) values (42, '0001', 1, %1, 1, 1, 50)")
             .arg(id));
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    form.LocalizarRegistro(id);
    ASSERT_EQ(form.grdTitulos->rowCount(), 1);
    EXPECT_EQ(form.grdTitulos->item(0, 2)->text(), "2/3");
    // The signal is emitted directly, so the test needs neither a visible grid nor mouse
    // coordinates.
    emit form.grdTitulos->cellDoubleClicked(0, 0);
    ASSERT_EQ(Pedidos::receber.size(), 1);
    EXPECT_EQ(Pedidos::receber[0].registro, 41);
    EXPECT_EQ(Pedidos::receber[0].empresa, "0001");

    // A supplier invoice's title is a payable one.
    exec("insert into FORNECEDORES (CFCODIGO, FO_REDUZIDO, FO_RAZAO) values (1, '00001', 'FORNECEDOR')");
    // The party code stays 1, so the type alone moves the invoice from the client's titles to the
    // supplier's.
    exec(QStringLiteral("update NOTASAIDA set NF_TIPO_CLI_FOR = 'F' where NF_REGISTRO = %1").arg(id));
    // The type was changed by SQL behind the form's back, so the invoice has to be located again
    // before the grid shows it.
    form.LocalizarRegistro(id);
    ASSERT_EQ(form.grdTitulos->rowCount(), 1);
    EXPECT_EQ(form.grdTitulos->item(0, 2)->text(), "1/1");
    emit form.grdTitulos->cellDoubleClicked(0, 0);
    ASSERT_EQ(Pedidos::pagar.size(), 1);
    EXPECT_EQ(Pedidos::pagar[0].registro, 42);
    // The receivable form was not opened a second time.
    EXPECT_EQ(Pedidos::receber.size(), 1);
    form.PaCoPadrao->setCurrentWidget(form.TaShFinanceiro);
    takeShot(form, "TfmNotaSaida-titulos");
}

TEST_F(InvoiceHeaderActionsFormTest, TheAdditionalDataTakesAStampAndTheDeliveryAddressesTheUserPicks)
{
    exec("insert into CLI_EDENTREGA (CG_REGISTRO, CFCODIGO, CG_CODIGO, CG_ENDERECO, CG_NUMERO, CG_CEP, "
         "CG_BAIRRO, "
         "CG_CIDADE, CG_ESTADO) values (1, 1, '01', 'RUA A', '10', '01001000', 'CENTRO', 'SAO PAULO', 'SP')");
    const int id = notaGravada();
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    form.LocalizarRegistro(id);
    QStringList pedidas;
    // Takes the place of the search screens: it notes which search was asked for and with what
    // number, then answers with stamp 6 or address 01.
    form.cabecalho()->setPesquisador([&](const QString& rotina, const ui::PresetArgs& a) {
        pedidas << rotina + QLatin1Char('/') + QString::number(a.numero);
        ui::PresetResults r;
        r.codigo = rotina == QLatin1String("PesquisaCarimbo") ? QStringLiteral("6") : QStringLiteral("01");
        return r;
    });
    // The buttons are tried in edit state, since they change the record.
    form.TBtnEditarClick();
    ASSERT_TRUE(form.spbEntrega->isEnabled());
    form.chkQuebraLinha->setChecked(true);
    form.spbEntrega->click();
    form.spbCarimbosDanfe->click();
    // The address search is narrowed to client 1, while the stamp search gets 0. The list also
    // fixes the order of the two clicks.
    EXPECT_EQ(pedidas, (QStringList{"PesquisaEnderecoEntregaCliente/1", "PesquisaCarimbo/0"}));
    // The stamp is appended after the address and does not replace it. Its two lines, SUSPENSO and
    // IPI, are joined with nothing between them.
    EXPECT_EQ(form.mmDadosAdicionais->toPlainText(),
              "Enderecos de entrega: |RUA A, 10  01001000 CENTRO SAO PAULO - SP\n|SUSPENSOIPI");
    // The memo and the field must hold the same text, or saving would store something other than
    // what is on the screen.
    EXPECT_EQ(h().field("NF_DADOSADICIONAIS").asString(), form.mmDadosAdicionais->toPlainText());
    form.PaCoPadrao->setCurrentWidget(form.TaShNFe);
    takeShot(form, "TfmNotaSaida-dadosadicionais");
}

TEST_F(InvoiceHeaderActionsFormTest, PrintingGoesThroughTheDialogAndF4ShowsTheTaxUpdateOnce)
{
    exec("update CODIGOS set CO_CODIGO_LAYOUT_NF = '31'");
    const int id = notaGravada();
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    form.LocalizarRegistro(id);
    QStringList dialogos;
    // The driver notes the title and closes each dialog at once, so no modal loop waits for a
    // user.
    ModalRunner::setDriver([&](QDialog& d) {
        dialogos << d.windowTitle();
        d.reject();
        return int(QDialog::Rejected);
    });
    form.btnImprimir->click();
    EXPECT_EQ(dialogos, QStringList{"Impressão de Nota Fiscal"});
    // Printed: the shape is yellow until the invoice is shown again.
    EXPECT_EQ(form.ShapeStatus->property("cor").toString(), CorSituacao(QStringLiteral("3")).name());

    EXPECT_FALSE(form.Office97Button1->isVisibleTo(&form));
    QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    // The key goes to the form itself, so no child widget needs the focus for F4 to work.
    QApplication::sendEvent(&form, &f4);
    EXPECT_TRUE(form.Office97Button1->isVisibleTo(&form));
    // Using the button hides it again, so each showing serves for one click.
    form.Office97Button1->click();
    EXPECT_FALSE(form.Office97Button1->isVisibleTo(&form));
}

}  // namespace
}  // namespace kv::test
