/*
 * Drives the sale invoice form and its print dialog through their own widgets, then checks the
 * result in the datasets, the database and the messages shown. A typical test gives the form its
 * rights, starts or locates an invoice through the data module `dm`, clicks a button and compares.
 * Rights come before clicks because the toolbar stays disabled without them. Modal dialogs and
 * questions open inside a click, so the driver or the reply that answers them is set beforehand.
 * The form registry, the recorded print requests and the chosen printer outlive a single form, so
 * tests that change them put them back.
 */
#include "InvoiceFormFixture.h"

#include "common/IniRoutines.h"
#include "invoicing/BarraNota.h"
#include "invoicing/ImpressaoNota.h"
#include "invoicing/NotaSaidaTotais.h"
#include "invoicing/forms/InvoiceHeaderPanel.h"
#include "invoicing/forms/InvoiceItemsPanel.h"
#include "invoicing/forms/InvoicingForms.h"
#include "invoicing/forms/TFrmPrint.h"
#include "invoicing/forms/TfmNotaSaida.h"
#include "platform/PrinterQueues.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace kv::test {
namespace {

using invoicing::ImpressaoNotaRequest;
using invoicing::ImpressaoNotaResult;
using invoicing::installInvoicingForms;
using invoicing::InvoiceItemsPanel;
using invoicing::TdmNotaSaida;
using invoicing::TfmNotaSaida;
using invoicing::TFrmPrint;
using invoicing::TipoNotaModulo;

// The print form of the printing subsystem, as a stand-in that records what
// it was handed.
struct ImpressoesPedidas {
    // The dialog is made by a registered factory and the test never holds it, so the requests are
    // kept outside it. The list lasts as long as the process, which is why TearDown empties it.
    static inline QList<ImpressaoNotaRequest> pedidos;
};
// Carries the Request and Result types, applyRequest and handBack so that it can be registered
// with addEntryPoint. It prints nothing and hands back a result built from true, so each print
// seems to succeed.
class PrintNfSaidaDeTeste : public QDialog {
public:
    using Request = ImpressaoNotaRequest;
    using Result = ImpressaoNotaResult;
    void applyRequest(const Request& r) { ImpressoesPedidas::pedidos << r; }
    Result handBack() const { return {true}; }
};

class InvoiceFormTest : public InvoiceFormFixture {
protected:
    // Runs after each test, including those that registered nothing. A print form left in the
    // registry would break the test that starts by asserting that none is found.
    void TearDown() override
    {
        ui::RegisterForms::remove("frmPrintNfSaida");
        ImpressoesPedidas::pedidos.clear();
        InvoiceFormFixture::TearDown();
    }
    // A new invoice begun on the shown form: client 1, series 1, operation
    // 1, under the nature and for the state given.
    void incluir(TfmNotaSaida& form, const char* natureza, const char* uf)
    {
        // The rights come first, since TBtnIncluir is disabled until they are set and a click on a
        // disabled button does nothing. The header values follow the click because it is the click
        // that opens the insert they are written to.
        form.setDireitos(todos);
        form.show();
        form.TBtnIncluir->click();
        h().setValue("CFCODIGO", 1);
        h().setValue("NF_SERIE", "1");
        h().setValue("OD_REGISTRO", 1);
        // Nature and state go into the form state and not into the header dataset. Callers pass
        // matching pairs, 5102 with SP and 6102 with RJ.
        dm->formulario.tela.codigoNatureza = QString::fromLatin1(natureza);
        dm->formulario.ufParceiro = QString::fromLatin1(uf);
    }
};

TEST_F(InvoiceFormTest, TheEmptyFormShowsOnlyTheHeaderPageAndTheRightsDecideTheToolbar)
{
    TfmNotaSaida form(*dm);
    EXPECT_EQ(dm->registroNota(), 0);
    // Starts at 1 because page 0, the header page, stays visible without an invoice.
    for (int i = 1; i < form.PaCoPadrao->count(); ++i)
        EXPECT_FALSE(form.PaCoPadrao->isTabVisible(i)) << i;
    EXPECT_EQ(form.PaCoPadrao->tabText(0), " Nota Fiscal ");
    EXPECT_FALSE(form.TBtnIncluir->isEnabled());
    form.setDireitos(todos);
    EXPECT_TRUE(form.TBtnIncluir->isEnabled());
    EXPECT_FALSE(form.BitBtnGravar->isEnabled());
    EXPECT_FALSE(form.btnNFe->isEnabled());
    // Two stamps offered by the configuration.
    EXPECT_TRUE(form.cabecalho()->DBEdCR_CARIMBO[1]->isEnabledTo(form.cabecalho()));
    // isEnabledTo looks at the box and its parents below the header panel, so the answer holds
    // even if the panel itself is disabled. With two stamps on offer, indexes 0 and 1 are usable
    // and 2 and 3 are not.
    EXPECT_FALSE(form.cabecalho()->DBEdCR_CARIMBO[2]->isEnabledTo(form.cabecalho()));
    EXPECT_FALSE(form.cabecalho()->DBEdCR_CARIMBO[3]->isEnabledTo(form.cabecalho()));
}

TEST_F(InvoiceFormTest, AStoredInvoiceShowsItsStatusColourAndAllPages)
{
    // The colours are green, red and dark red. `estados` is the expectation for both the state and
    // the municipal button: status 4 turns the two off, while btnNFe stays enabled in all three
    // cases.
    const struct {
        const char* status;
        const char* cor;
        bool estados;
    } casos[] = {{"1", "#008000", true}, {"2", "#ff0000", true}, {"4", "#800000", false}};
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    for (const auto& c : casos) {
        const int id = notaGravada(c.status);
        // The same form goes from one invoice to the next, so each pass also shows that colour and
        // buttons left by the previous status are replaced.
        form.LocalizarRegistro(id);
        EXPECT_EQ(form.ShapeStatus->property("cor").toString(), QString::fromLatin1(c.cor)) << c.status;
        EXPECT_EQ(form.btnNFeEstadual->isEnabled(), c.estados);
        EXPECT_EQ(form.btnNFeMunicipal->isEnabled(), c.estados);
        EXPECT_TRUE(form.btnNFe->isEnabled());
        for (int i = 1; i < form.PaCoPadrao->count(); ++i)
            EXPECT_TRUE(form.PaCoPadrao->isTabVisible(i)) << i;
        EXPECT_EQ(form.lbTotalProdutos->text(), "100,00");
    }
}

TEST_F(InvoiceFormTest, IncluirEditsANewInvoiceAndTheTotalsAreComputedOnceItHasItems)
{
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    form.show();
    form.TBtnIncluir->click();
    ASSERT_EQ(h().state(), db::DataSet::State::Insert);
    EXPECT_TRUE(form.BitBtnGravar->isEnabled());
    EXPECT_FALSE(form.TBtnIncluir->isEnabled());
    EXPECT_FALSE(form.cabecalho()->findChild<QLineEdit*>("DBEdNF_NUMERO")->isEnabled());  // no number right
    EXPECT_EQ(form.PaCoPadrao->currentIndex(), 0);
    // Without items there is nothing to compute from, so the totals can still be typed.
    for (QLineEdit* e : form.totaisCalculados)
        EXPECT_FALSE(e->isReadOnly()) << qPrintable(e->objectName());

    h().setValue("CFCODIGO", 1);
    h().setValue("NF_SERIE", "1");
    adicionarItem({});
    // Checked before the loops below are relied on: a loop over an empty list would pass without
    // testing anything. A total added to or taken from the computed ones changes this number.
    ASSERT_EQ(form.totaisCalculados.size(), 14u);
    for (QLineEdit* e : form.totaisCalculados)
        EXPECT_TRUE(e->isReadOnly()) << qPrintable(e->objectName());
    form.ckCupom->click();
    EXPECT_EQ(form.tsReferencias->currentWidget(), form.tsCupons);
    // Unticks the coupon box again before the return box is ticked, so the page shown next comes
    // from the return box alone.
    form.ckCupom->click();
    form.ckDevolucao->click();
    EXPECT_EQ(form.tsReferencias->currentWidget(), form.tsComplementar);
    // Consignment unlocks the totals although the invoice has an item. The rule in full: typed
    // with no items, computed with items, typed again on consignment.
    form.ckConsignada->click();
    EXPECT_EQ(h().field("NF_CONSIGNACAO").asString(), "S");
    for (QLineEdit* e : form.totaisCalculados)
        EXPECT_FALSE(e->isReadOnly()) << qPrintable(e->objectName());
    takeShot(form, "TfmNotaSaida-new");

    // Gravar writes the invoice and shows it again; the save checks the
    // operation and the nature first.
    h().setValue("OD_REGISTRO", 1);
    dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
    dm->formulario.ufParceiro = QStringLiteral("RJ");
    form.BitBtnGravar->click();
    // When the save is refused the header stays in edit, and the messages printed here tell which
    // check stopped it.
    EXPECT_FALSE(h().isEditing()) << textos().join(" | ").toStdString();
    // Header and item are counted separately to show that one click on Gravar wrote both tables.
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from NOTASAIDAITENS").toInt(), 1);
    EXPECT_TRUE(form.TBtnEditar->isEnabled());
}

// Goods of 1.900,00 at 18 % and a service of 300,00 typed on the services
// page with a rate of its own: the ICMS base is the goods' alone, 1.900,00,
// on the summary page as in the saved invoice; the total bills both,
// 1.900,00 + 300,00 = 2.200,00.
TEST_F(InvoiceFormTest, TheSummaryShowsTheGoodsAloneAsTheIcmsBaseOfACombinedInvoice)
{
    TfmNotaSaida form(*dm);
    incluir(form, "5102", "SP");
    // The goods line is consistent in itself: 1900 at 18 % gives the ICMS of 342.
    adicionarItem({.base = "1900", .icms = "342", .subtotal = "1900", .total = "1900"});
    db::DataSet& s = dm->cdsNfItensServ;
    // Clears the earlier item values kept in the data module before the append, so the service
    // line does not start with those of the goods line.
    dm->valoresAnteriores = invoicing::ValoresAnterioresItem{};
    s.append();
    s.setValue("NO_REGISTRO", 1);
    s.setValue("IT_PRODUTO", "000900");
    s.setValue("IT_QUANTIDADE", 2.0);
    // 2 x 150 = 300, the subtotal and total given below. The line has a rate but no base; if its
    // 300,00 were counted, the base would read 2.200,00, the same as the invoice total.
    s.setValue("IT_VLRUNITARIO", dec("150"));
    s.setValue("IT_VLRSUBTOTAL", dec("300"));
    s.setValue("IT_VLRTOTAL", dec("300"));
    s.setValue("IT_ALQICMS", dec("18"));
    s.post();
    invoicing::RecalcularTotalNota(*dm);  // as the item form does when it closes
    form.BitBtnGravar->click();
    ASSERT_FALSE(h().isEditing()) << textos().join(" | ").toStdString();
    // Both amounts are cast to two decimals and joined into one text, so a single comparison
    // covers them with a decimal point, whatever format the screen uses.
    EXPECT_EQ(scalar("select cast(NF_VLRBASEICMS as numeric(18,2)) || ' ' || "
                     "cast(NF_VLRTOTALNF as numeric(18,2)) from NOTASAIDA")
                  .toString(),
              "1900.00 2200.00");
    // The base is shown in two fields, the plain one and the computed one, and they have to agree.
    // The null check stops the test before a field that was not found is used.
    for (const char* nome : {"DBEdNF_VLRBASEICMS", "DBEdNF_VLRBASEICMS_CALC"}) {
        auto* e = form.findChild<QLineEdit*>(QLatin1String(nome));
        ASSERT_NE(e, nullptr) << nome;
        EXPECT_EQ(e->text(), "1.900,00") << nome;
    }
    EXPECT_EQ(form.findChild<QLineEdit*>("DBEdNF_VLRTOTALNF")->text(), "2.200,00");
    form.PaCoPadrao->setCurrentWidget(form.TaShResumo);
    takeShot(form, "TfmNotaSaida-resumo-combinada");
}

TEST_F(InvoiceFormTest, ACertificateRowDisablesTheInvoiceFreightAndShowsTheCertificate)
{
    // Inserted before the form is built, so that the form finds the certificate when it loads.
    insert("insert into CERTIFICADOS_NFE (ID, CECODEMP, CERTIFICADO) values (1, '0001', ?)",
           {QStringLiteral("CERTIFICADO DE ORIGEM")});
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    EXPECT_EQ(form.edCertificado1->text(), "CERTIFICADO DE ORIGEM");
    form.TBtnIncluirClick();
    EXPECT_FALSE(form.DBEdNF_VLRFRETE->isEnabled());
    EXPECT_FALSE(form.DBEdNF_VLRSEGURO->isEnabled());
    // The contrast case: freight and insurance are closed by the certificate, other expenses are
    // not.
    EXPECT_TRUE(form.DBEdNF_VLROUTRASDESP->isEnabled());
}

TEST_F(InvoiceFormTest, TheItemsPageHoldsTheItemGridsItIsGiven)
{
    TfmNotaSaida form(*dm);
    auto* grades = new QLabel(QStringLiteral("grades"));
    grades->setObjectName(QStringLiteral("gradesDeTeste"));
    // The label is created without a parent. setItemGrids puts it under pnGradesItens, and from
    // then on Qt deletes it together with the form, so the test must not.
    form.setItemGrids(grades);
    EXPECT_EQ(grades->parentWidget(), form.pnGradesItens);
    EXPECT_EQ(form.pnGradesItens->findChild<QLabel*>("gradesDeTeste"), grades);
    auto* outras = new QLabel(QStringLiteral("outras"));
    // A second call gives the page another widget. The first label is not touched after this, so
    // the test does not depend on whether it still exists.
    form.setItemGrids(outras);
    EXPECT_EQ(outras->parentWidget(), form.pnGradesItens);
}

// The page's own row of item buttons does what the grids' buttons do.
TEST_F(InvoiceFormTest, TheItemsPagesButtonsAddChangeAndDeleteItems)
{
    TfmNotaSaida form(*dm);
    auto* grades = new InvoiceItemsPanel(*dm);
    form.setItemGrids(grades);
    form.setDireitos(todos);
    form.show();
    form.TBtnIncluir->click();
    ASSERT_TRUE(h().isEditing());
    QStringList abertos;
    // Notes which dialog was opened and closes it as a cancel. Without a driver to answer, the
    // click would have no user to end the modal dialog.
    ModalRunner::setDriver([&](QDialog& d) {
        abertos << d.objectName();
        d.reject();
        return int(QDialog::Rejected);
    });
    form.PaCoPadrao->setCurrentWidget(form.TaShItens);
    ASSERT_TRUE(form.btnIncluirItem->isEnabled());
    form.btnIncluirItem->click();
    ASSERT_EQ(abertos.size(), 1);
    // Closing the item form (Esc, the window's close) leaves no half-made item.
    EXPECT_EQ(itens().recordCount(), 0);
    EXPECT_FALSE(itens().isEditing());
    // The driver rejects each dialog, so the button cannot produce an item here. This one is added
    // directly to give the change and delete buttons something to act on.
    adicionarItem({});
    form.btnAlterarItem->click();
    EXPECT_EQ(abertos.size(), 2);
    // Equal object names show that changing an item opens the same form as adding one.
    EXPECT_EQ(abertos.value(1), abertos.value(0));
    const int antes = itens().recordCount();
    // Queued before the click because the question is asked, and has to be answered, while the
    // click is still running.
    caixas().reply(MessageButton::Yes);
    form.btnExcluirItem->click();
    EXPECT_TRUE(textos().contains("Deseja realmente excluir este PRODUTO?")) << textos().join(" | ").toStdString();
    EXPECT_EQ(itens().recordCount(), antes - 1);
}

TEST_F(InvoiceFormTest, ExcluirAndCancelarFromTheToolbar)
{
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    const int id = notaGravada();
    form.LocalizarRegistro(id);
    caixas().reply(MessageButton::Yes);
    form.TBtnExcluir->click();
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA").toInt(), 0);
    // After the deletion the form is back on no invoice, the same key 0 that an empty form has.
    EXPECT_EQ(dm->registroNota(), 0);

    form.TBtnIncluir->click();
    ASSERT_TRUE(h().isEditing());
    form.BtnCancelar->click();
    EXPECT_FALSE(h().isEditing());
    // The cancelled insert leaves no row behind; the table was already empty after the deletion
    // above.
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA").toInt(), 0);
}

TEST_F(InvoiceFormTest, ThePrintDialogHandsTheInvoiceToThePrintForm)
{
    // Registered before the first click, since the print button looks the form up by name. The
    // factory ignores the menu rights it is given.
    ui::RegisterForms::addEntryPoint<PrintNfSaidaDeTeste>(
        "frmPrintNfSaida", [](const ui::MenuRights&) { return new PrintNfSaidaDeTeste; });
    TFrmPrint dialogo;
    EXPECT_EQ(dialogo.windowTitle(), "Impressão de Nota Fiscal");
    EXPECT_TRUE(dialogo.ChBoVisualiza->isChecked());
    dialogo.Registro = 77;
    dialogo.Numero = 1234;
    dialogo.Tipo = "SERVICO";
    dialogo.BtnImprimir->click();
    // The preview box decides the mode: ticked, as it starts, the first request carries 2;
    // unticked, the second carries 1.
    dialogo.ChBoVisualiza->setChecked(false);
    dialogo.Tipo = "M";
    dialogo.BtnImprimir->click();
    ASSERT_EQ(ImpressoesPedidas::pedidos.size(), 2);
    const ImpressaoNotaRequest& a = ImpressoesPedidas::pedidos[0];
    EXPECT_EQ(a.registro, 77);
    // The dialog knows one number and uses it as both ends of the range, so exactly invoice 1234
    // is asked for.
    EXPECT_EQ(a.numeroInicial, 1234);
    EXPECT_EQ(a.numeroFinal, 1234);
    EXPECT_EQ(a.modo, 2);
    EXPECT_EQ(a.tipo, "SERVICO");
    EXPECT_EQ(ImpressoesPedidas::pedidos[1].modo, 1);
    // Follows the latest print and is reduced to one letter: "M" after the second click, "S" after
    // a third with "SERVICO". The request itself keeps the whole word.
    EXPECT_EQ(TipoNotaModulo(), "M");
    dialogo.Tipo = "SERVICO";
    dialogo.BtnImprimir->click();
    EXPECT_EQ(TipoNotaModulo(), "S");
    takeShot(dialogo, "TFrmPrint");
}

// Until the pre-printed print form is built, "&Imprimir" says so, from the
// print button and from the print the save starts on its own.
TEST_F(InvoiceFormTest, PrintingWithoutThePrintFormSaysItIsNotAvailableYet)
{
    const QString aviso =
        QString::fromUtf8("O formulário TfrmPrintNfSaida ainda não está disponível neste programa.");
    // The precondition of the whole test: with a print form registered the notice would not
    // appear.
    ASSERT_EQ(ui::RegisterForms::find("TfrmPrintNfSaida"), nullptr);
    TFrmPrint dialogo;
    dialogo.Registro = 77;
    dialogo.Numero = 1234;
    dialogo.Tipo = "M";
    dialogo.BtnImprimir->click();
    // value() returns an empty text when the index is out of range, so with no message at all this
    // fails as a comparison and does not crash.
    EXPECT_EQ(textos().value(textos().size() - 1), aviso) << textos().join(" | ").toStdString();

    // A company without NF-e certificate prints as the save ends.
    exec("update CODIGOS set CO_CODIGO_LAYOUT_NF = 1");
    int impressoes = 0;
    // Plays two parts: in the print dialog it presses Imprimir and then closes it, and it accepts
    // other dialogs so that the save can go on. The counter shows how often the save opened the
    // print dialog.
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* p = qobject_cast<TFrmPrint*>(&d)) {
            ++impressoes;
            p->BtnImprimir->click();
            return int(QDialog::Rejected);
        }
        d.accept();
        return int(QDialog::Accepted);
    });
    // The first half of the test already produced the same notice. Only messages after this mark
    // count for the print started by the save.
    const int antes = textos().size();
    TfmNotaSaida form(*dm);
    incluir(form, "6102", "RJ");
    adicionarItem({});
    form.BitBtnGravar->click();
    ASSERT_FALSE(h().isEditing()) << textos().join(" | ").toStdString();
    EXPECT_EQ(impressoes, 1);
    EXPECT_TRUE(textos().mid(antes).contains(aviso)) << textos().mid(antes).join(" | ").toStdString();
}

TEST_F(InvoiceFormTest, ThePrintersChoiceIsTheProgramsAndCancellingKeepsIt)
{
    const QString antes = PrinterQueues::chosen();
    // No port is set in the test's settings: the dialog shows the queue, or
    // that there is nothing to print to.
    const QString mostrado = antes.isEmpty() ? QStringLiteral("Nenhuma impressora configurada") : antes;
    TFrmPrint dialogo;
    EXPECT_EQ(dialogo.lblImpressora->text(), mostrado);
    // Replaces the printer picker. An empty optional means the user cancelled, so the label must
    // keep its text; the second picker below returns a queue name, which is taken.
    dialogo.escolherImpressora = [](const QStringList&, const QString&) { return std::optional<QString>(); };
    dialogo.BtnConfigura->click();
    EXPECT_EQ(dialogo.lblImpressora->text(), mostrado);
    dialogo.escolherImpressora = [](const QStringList&, const QString&) {
        return std::optional<QString>(QStringLiteral("Etiquetas"));
    };
    dialogo.BtnConfigura->click();
    EXPECT_EQ(dialogo.lblImpressora->text(), "Etiquetas");
    // The choice reaches PrinterQueues and not just the label, so it holds for the whole program.
    EXPECT_EQ(PrinterQueues::chosen(), "Etiquetas");
    EXPECT_EQ(PrinterQueues::systemDefault().isEmpty() ? QString() : PrinterQueues::systemDefault(),
              PrinterQueues::systemDefault());
    // Clears the choice made above, which would otherwise outlive the dialog and reach later
    // tests.
    PrinterQueues::choose(QString());
}

TEST_F(InvoiceFormTest, TheKindTextOfThePrint)
{
    // The service flag is tried first. With it off the answer is "M", until the company is marked
    // as consolidated, which turns the same invoice into "C".
    dm->formulario.notaServico = true;
    EXPECT_EQ(TipoImpressao(*dm), "SERVICO");
    dm->formulario.notaServico = false;
    EXPECT_EQ(TipoImpressao(*dm), "M");
    exec("update EMPRESAS set EM_NOTACONSOLIDADA = 'S'");
    EXPECT_EQ(TipoImpressao(*dm), "C");
}

TEST_F(InvoiceFormTest, ThePagesLookRight)
{
    // The seller has to exist before the invoice below is pointed at register 13.
    exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) values (13, '0001', 3, 'BRUNO')");
    const int id = notaGravada();
    exec(QStringLiteral("update NOTASAIDA set VE_REGISTRO = 13, NF_VLRTOTALNF = 100, NFE_ID = "
                        "'35240912345678000195550010000001231000001236' where NF_REGISTRO = %1")
             .arg(id));
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    form.resize(1000, 760);
    form.LocalizarRegistro(id);
    // Indexed by page number, in tab order. The loop runs to the page count of the form, so a page
    // added there needs a name here as well.
    const char* nomes[] = {"TfmNotaSaida-nota", "TfmNotaSaida-itens", "TfmNotaSaida-resumo",
                           "TfmNotaSaida-financeiro", "TfmNotaSaida-nfe"};
    for (int i = 0; i < form.PaCoPadrao->count(); ++i) {
        form.PaCoPadrao->setCurrentIndex(i);
        // GTEST_SKIP leaves the test at once, so without the screenshot setting the loop ends at
        // the first page.
        if (!takeShot(form, QString::fromLatin1(nomes[i])))
            GTEST_SKIP() << "KV_SHOTS not set";
    }
}

// The items page of an invoice with three items, as the clerk sees it: one
// row of item buttons.
TEST_F(InvoiceFormTest, TheItemsPageWithThreeItems)
{
    novaNota();
    h().setValue("OD_REGISTRO", 1);
    h().setValue("NF_STATUS", QStringLiteral("1"));
    h().setValue("NF_SERIE", QStringLiteral("1"));
    // 100 + 120,01 + 0 = 220,01, the total expected below. The item of value zero adds nothing to
    // it but still counts as a grid row, hence three rows.
    for (const char* valor : {"100", "120.01", "0"}) {
        Item i;
        i.subtotal = i.total = i.base = valor;
        adicionarItem(i);
    }
    gravar();
    // The form starts on no invoice: the saved one is looked up by its key.
    const int id = dm->registroNota();
    TfmNotaSaida form(*dm);
    auto* grades = new InvoiceItemsPanel(*dm);
    form.setItemGrids(grades);
    form.setDireitos(todos);
    form.resize(1000, 760);
    form.LocalizarRegistro(id);
    form.PaCoPadrao->setCurrentWidget(form.TaShItens);
    EXPECT_EQ(grades->dbgProduto->model()->rowCount(), 3);
    EXPECT_EQ(form.lbTotalProdutos->text(), "220,01");
    // One row of item buttons, the page's.
    int incluir = 0;
    // The form is never shown here, so isVisible() would be false for every button.
    // isVisibleTo(&form) tells whether a button would appear with the form. The caption holds the
    // & of the Qt shortcut and has to match exactly.
    for (QPushButton* b : form.TaShItens->findChildren<QPushButton*>())
        incluir += b->isVisibleTo(&form) && b->text() == QStringLiteral("Inc&luir");
    EXPECT_EQ(incluir, 1);
    if (!takeShot(form, QStringLiteral("TfmNotaSaida-tres-itens")))
        GTEST_SKIP() << "KV_SHOTS not set";
}

TEST_F(InvoiceFormTest, TheFormOpensByItsClassName)
{
    installInvoicingForms();
    // The test owns the created form through the pointer and can therefore destroy it at a chosen
    // moment below.
    std::unique_ptr<QWidget> form(ui::RegisterForms::create("TfmNotaSaida"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Nota Fiscal de Saida");
    EXPECT_TRUE(form->findChild<QTabWidget*>("PaCoPadrao"));
    // Its items page carries the item grids, which read the budget of the
    // invoice being edited.
    auto* grades = form->findChild<InvoiceItemsPanel*>();
    ASSERT_TRUE(grades);
    EXPECT_TRUE(grades->findChild<QPushButton*>("btnIncluirItens"));
    // The form goes first: the kind is expected to read "?" once it is closed, and liberar() then
    // runs with no form left from this test.
    form.reset();
    EXPECT_EQ(TipoNotaModulo(), "?");
    TdmNotaSaida::liberar();
    // Undoes installInvoicingForms by hand, because TearDown removes just the print form. The
    // names are given here without the leading T used to create the form.
    ui::RegisterForms::remove("fmNotaSaida");
    ui::RegisterForms::remove("InvoiceHeaderPanel");
    ui::RegisterForms::remove("InvoiceItemsPanel");
}

TEST_F(InvoiceFormTest, TheWorkstationsBoxesAreReadOnShowingAndWrittenOnClosing)
{
    const QString ini = QStringLiteral("KVMARLO.INI");
    // The keys end in 0001, the company code used in these tests, so the settings are kept per
    // company. The suffix is read from the section of the sales order form, not from that of the
    // invoice.
    GravarIni("TfmNotaSaida", "chkDtSaida0001", "N", ini);
    GravarIni("TfmNotaSaida", "chkQbLinha0001", "S", ini);
    GravarIni("TfmCadPedidoVendas", "edtSufixo0001", "B", ini);
    {
        // The inner block destroys the form before the file is read back, so the values checked
        // afterwards can only come from the file.
        TfmNotaSaida form(*dm);
        form.show();
        EXPECT_FALSE(form.cabecalho()->chkDtSaida->isChecked());
        EXPECT_FALSE(form.cabecalho()->DBEdNF_DTASAIDA->isEnabledTo(form.cabecalho()));
        EXPECT_TRUE(form.chkQuebraLinha->isChecked());
        EXPECT_EQ(form.cabecalho()->findChild<QLineEdit*>("edtSufixo")->text(), "B");
        // Both boxes are turned to the opposite of what was read, N to S and S to N. Values merely
        // left over from the start would not pass.
        form.cabecalho()->chkDtSaida->setChecked(true);
        form.chkQuebraLinha->setChecked(false);
        form.close();
    }
    EXPECT_EQ(LerIni("TfmNotaSaida", "chkDtSaida0001", "", ini), "S");
    EXPECT_EQ(LerIni("TfmNotaSaida", "chkQbLinha0001", "", ini), "N");
}

TEST_F(InvoiceFormTest, TheOrderFieldOfAnImportInvoiceHoldsTheDeclarationAndAnEditedInvoiceKeepsItsOrder)
{
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    auto* rotulo = form.cabecalho()->findChild<QLabel*>("lblPedido");
    auto* pedido = form.cabecalho()->findChild<QLineEdit*>("EvPedido");
    auto* sufixo = form.cabecalho()->findChild<QLineEdit*>("edtSufixo");
    novaNota("I");
    gravar();
    form.LocalizarRegistro(dm->registroNota());
    EXPECT_EQ(rotulo->text(), "Nº DI");
    EXPECT_FALSE(pedido->isEnabledTo(form.cabecalho()));
    EXPECT_FALSE(sufixo->isVisibleTo(form.cabecalho()));

    // The same form moves from the import invoice to a goods invoice, so label and suffix have to
    // be restored and not just set once.
    const int id = notaGravada();
    form.LocalizarRegistro(id);
    EXPECT_EQ(rotulo->text(), "Pedido");
    EXPECT_TRUE(sufixo->isVisibleTo(form.cabecalho()));
    form.TBtnEditar->click();
    ASSERT_TRUE(h().isEditing());
    // The order field is closed while a stored invoice is edited and open on a new one, as the
    // last line shows after the cancel and the new insert.
    EXPECT_FALSE(pedido->isEnabledTo(form.cabecalho()));
    form.BtnCancelar->click();
    form.TBtnIncluir->click();
    EXPECT_TRUE(pedido->isEnabledTo(form.cabecalho()));
}

}  // namespace
}  // namespace kv::test
