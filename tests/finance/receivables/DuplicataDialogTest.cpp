/*
 * Drives the duplicata and fatura print dialogs by filling fields and calling their handlers
 * directly. A print ends in one of three places the tests can look at: the message recorded by the
 * scripted answerer, the pages caught by the destino hook that abrir() installs, or a file under
 * home(). The fixture seeds three titles issued on 01/03/2026, and since the dialogs start with
 * today's date, the tests type that date before they expect pages.
 */
#include "finance/receivables/DuplicataFixture.h"

#include "common/TConfigurarImpressora.h"
#include "ui/forms/ReportPrinterBox.h"
#include "finance/receivables/forms/TFrmImprimeDuplicata.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QPushButton>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

namespace kv::finance::receivables::test {
namespace {

class DuplicataDialogTest : public DuplicataTest {
protected:
    void SetUp() override
    {
        DuplicataTest::SetUp();
        respostas = std::make_unique<kv::test::ScriptedAnswerer>();
        // Title 1 hangs on invoice 900, title 2 has no invoice and title 3 belongs to client 2, so
        // each takes a different way through the selections.
        duplicata(1, 1, "000123", "1234.56", "1234.56", 900, "2026-03-01");
        duplicata(2, 1, "000124", "10", "10", 0, "2026-03-01");
        duplicata(3, 2, "000125", "20", "20", 0, "2026-03-01");
    }
    void TearDown() override
    {
        // Released before the base teardown, the reverse of the order in SetUp.
        respostas.reset();
        DuplicataTest::TearDown();
    }
    // The dialog with its pages caught.
    template <typename T> std::unique_ptr<T> abrir()
    {
        auto d = std::make_unique<T>();
        // Takes the place of preview and printer. It keeps the page count and the text of the
        // first page, and it writes into the fixture, so the dialog must not outlive the test.
        d->impressora->destino = [this](const ui::ReportDocument& doc, bool, int) {
            paginas = doc.pageCount();
            texto = doc.pageCount() ? doc.pageText(0) : QString();
        };
        d->show();
        return d;
    }
    // An empty answer means no message was shown; the count is checked first because last() needs
    // an entry.
    QString ultima() const { return respostas->count() ? respostas->last().text : QString(); }
    std::unique_ptr<kv::test::ScriptedAnswerer> respostas;
    // -1 means destino was never called, which differs from a document of 0 pages.
    int paginas = -1;
    QString texto;
};

TEST_F(DuplicataDialogTest, TheClassOpenedSetsTheModeAndItsFields)
{
    auto d = abrir<TFmImprimeDuplicata>();
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Impressão de Duplicata"));
    EXPECT_TRUE(d->ModoDuplicata);
    EXPECT_FALSE(d->maReferencia->isVisible());
    EXPECT_FALSE(d->cbContrato->isVisible());
    EXPECT_FALSE(d->cbContrato->isChecked());
    EXPECT_EQ(d->MaskEdit1->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(d->MaEdEmpresa->text(), "0001");
    EXPECT_EQ(d->StCecodEmp->text(), "EMPRESA UM");
    EXPECT_EQ(d->stEmpCab->text(), "EMPRESA UM");
    EXPECT_TRUE(d->rbGrafico->isChecked());

    auto f = abrir<TFmImprimeFatura>();
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Impressão de Fatura"));
    EXPECT_FALSE(f->ModoDuplicata);
    EXPECT_TRUE(f->maReferencia->isVisible());
    EXPECT_TRUE(f->cbContrato->isChecked());
    EXPECT_EQ(f->lbDupliIni->text(), "Doc. Inicial");

    // This class has the duplicata title but leaves ModoDuplicata false, so the window title does
    // not tell the mode.
    auto b = abrir<TFrmImprimeDuplicata>();
    EXPECT_EQ(b->windowTitle(), QString::fromUtf8("Impressão de Duplicata"));
    EXPECT_FALSE(b->ModoDuplicata);
}

TEST_F(DuplicataDialogTest, FieldExitsAndTheirRefusals)
{
    auto d = abrir<TFmImprimeDuplicata>();
    // A numeric document is filled with zeros to six digits, "123" to "000123", and copied to the
    // final field. "A1" below is not a number and stays as typed.
    d->MaskEdit_Dupli_ini->setText("123");
    d->DupliIniExit();
    EXPECT_EQ(d->MaskEdit_Dupli_ini->text(), "000123");
    EXPECT_EQ(d->MaskEdit_dupli_fim->text(), "000123");
    d->MaskEdit_dupli_fim->setText("A1");
    d->DupliFimExit();
    EXPECT_EQ(d->MaskEdit_dupli_fim->text(), "A1");

    d->maCliente->setText("1");
    d->maClienteExit();
    EXPECT_EQ(d->maCliente->text(), "00001");
    EXPECT_EQ(d->stCliente->text(), "PADARIA");
    EXPECT_EQ(d->CodigoCliente, 1);
    // An unknown client clears the field and the code without a message, unlike the company and
    // account fields further down, which do warn.
    d->maCliente->setText("777");
    d->maClienteExit();
    EXPECT_EQ(d->maCliente->text(), "");
    EXPECT_EQ(d->CodigoCliente, 0);
    EXPECT_EQ(respostas->count(), 0);

    d->MaEdEmpresa->setText("9");
    d->EmpresaExit(d->MaEdEmpresa);
    EXPECT_EQ(ultima(), QString::fromUtf8("Empresa não Encontrada."));
    EXPECT_EQ(d->MaEdEmpresa->text(), "");
    // The same handler serves both company fields, but this one's text has no final full stop, so
    // the two literals are not interchangeable.
    d->maEmpCab->setText("8");
    d->EmpresaExit(d->maEmpCab);
    EXPECT_EQ(ultima(), QString::fromUtf8("Empresa não Encontrada"));

    d->maCT_Codigo->setText("99");
    d->maCT_CodigoExit();
    EXPECT_EQ(ultima(), QString::fromUtf8("Conta não encontrada."));
    EXPECT_EQ(d->RegistroConta, "0");
}

TEST_F(DuplicataDialogTest, PrintChecksThenHandsOverThePages)
{
    auto d = abrir<TFmImprimeDuplicata>();
    // Opening and printing at once: the mode's warning (no client, no range).
    d->BitBtnImprimirClick();
    EXPECT_EQ(ultima(), "Favor informar Cliente, Duplicata Inicial ou Final.");
    EXPECT_EQ(paginas, -1);

    // Only titles issued on the typed date; client 2 has no contact.
    d->MaskEdit1->setText("01/03/2026");
    d->MaskEdit_Dupli_ini->setText("000123");
    d->MaskEdit_dupli_fim->setText("000125");
    d->BitBtnImprimirClick();
    // The range covers three titles, but 000125 is dropped because client 2 has no contact. The
    // remaining two fit on one page, as duplicatas go two to a page.
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(texto.contains("000123"));
    EXPECT_TRUE(texto.contains("000124"));
    EXPECT_TRUE(texto.contains("DUPLICATA DE VENDA MERCANTIL"));

    d->MaskEdit1->setText("02/03/2026");
    // Cleared so that the message read next can come from this click alone.
    respostas->clear();
    d->BitBtnImprimirClick();
    EXPECT_EQ(ultima(), "Nenhum registro encontrado.");

    auto f = abrir<TFmImprimeFatura>();
    f->BitBtnImprimirClick();
    EXPECT_EQ(ultima(), QString::fromUtf8("Favor informar Cliente, Mês/Ano, Doc. Inicial ou Final."));
    // The reference is the month of the due date: the titles fall due on 10/04/2026, so 04/2026
    // finds them although they were issued in March.
    f->maReferencia->setText("04/2026");
    f->MaskEdit1->setText("01/03/2026");
    // The duplicata print above left 1 here, and without the reset the check below could pass on
    // that old count.
    paginas = -1;
    f->BitBtnImprimirClick();
    // With contract: the open invoice's title alone, a page, with its lines' heading.
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(texto.contains("FATURA DE PRESTAÇÂO DE SERVIÇOS"));
    EXPECT_TRUE(texto.contains("Total Geral"));
}

// Printing straight to the printer goes page by page: a key pressed in the
// window stops it with "Impressão Cancelada"; "Propriedades" opens the
// printer's own dialog.
TEST_F(DuplicataDialogTest, APrintStopsAtAKeyAndThePrinterShowsItsProperties)
{
    auto d = abrir<TFmImprimeDuplicata>();
    // Removes the hook installed by abrir(); with the preview unchecked as well, the pages go to
    // the printer itself.
    d->impressora->destino = {};
    d->impressora->CBPreview->setChecked(false);
    const QString pdf = home() + QStringLiteral("/duplicatas.pdf");
    // Turns the printer into a PDF file under home(), so the run needs no real device. The path is
    // captured by value because the dialog keeps the hook.
    d->impressora->prepararImpressora = [pdf](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    };
    d->MaskEdit1->setText("01/03/2026");
    d->MaskEdit_Dupli_ini->setText("000123");
    d->MaskEdit_dupli_fim->setText("000125");
    d->BitBtnImprimirClick();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    f.close();
    // The first run has no key waiting and must finish without the cancel message, otherwise the
    // second run would prove nothing.
    EXPECT_NE(ultima(), QString::fromUtf8("Impressão Cancelada"));

    QFile::remove(pdf);
    // Posted, not sent: the key waits in the queue until the print run processes events, which is
    // where it stops the job. Qt owns the event once it is posted, so it is not deleted here.
    QCoreApplication::postEvent(d.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    d->BitBtnImprimirClick();
    EXPECT_EQ(ultima(), QString::fromUtf8("Impressão Cancelada"));
    EXPECT_EQ(respostas->last().kind, MessageKind::Information);
    EXPECT_TRUE(d->isVisible());

    ASSERT_NE(d->impressora->BitBtnSetup, nullptr);
    EXPECT_EQ(d->impressora->BitBtnSetup->text(), QStringLiteral("Propriedades"));
    QString aberto;
    // The driver stands in for the modal loop: it notes the class of the dialog and rejects it, so
    // the test does not block.
    ModalRunner::setDriver([&aberto](QDialog& x) {
        aberto = QString::fromLatin1(x.metaObject()->className());
        return int(QDialog::Rejected);
    });
    d->impressora->BitBtnSetup->click();
    // The driver is set through a static call and holds a reference to the local string, so it has
    // to be removed before the test ends.
    ModalRunner::setDriver({});
    EXPECT_EQ(aberto, QStringLiteral("QPrintDialog"));
}

TEST_F(DuplicataDialogTest, TheTextModelGoesToTheTextPrinter)
{
    TConfigurarImpressora c;
    c.Tipo = "1";
    c.Linhas = 66;
    c.Porta = "1";
    c.PathImpressora = home() + "/porta.prn";
    // Saved before the print so that the text route finds porta.prn as its target.
    c.Gravar();
    auto d = abrir<TFmImprimeDuplicata>();
    d->rbMatricial->setChecked(true);
    d->impressora->CBPreview->setChecked(false);
    d->MaskEdit1->setText("01/03/2026");
    // Client 2 has no contact, yet its title prints here: the text selection does not ask for one.
    d->maCliente->setText("2");
    d->maClienteExit();
    d->BitBtnImprimirClick();
    QFile saida(home() + "/porta.prn");
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    // The start code and one 36-line block of the client's one title.
    EXPECT_EQ(saida.readAll().count("\r\n"), 36);

    d->maCliente->clear();
    // Higher than the seeded documents, so nothing is found. The text model has its own message
    // for this, different from the one of the graphic model.
    d->MaskEdit_Dupli_ini->setText("999999");
    d->MaskEdit_dupli_fim->setText("999999");
    d->BitBtnImprimirClick();
    EXPECT_EQ(ultima(), QString::fromUtf8("Fatura não encontrada."));
}

TEST_F(DuplicataDialogTest, Screenshots)
{
    auto d = abrir<TFmImprimeDuplicata>();
    if (!kv::test::takeShot(*d, "TFmImprimeDuplicata"))
        GTEST_SKIP() << "KV_SHOTS not set";
    auto f = abrir<TFmImprimeFatura>();
    kv::test::takeShot(*f, "TFmImprimeFatura");
}

}  // namespace
}  // namespace kv::finance::receivables::test
