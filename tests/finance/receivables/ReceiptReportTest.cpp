/*
 * Runs the receipt report and its print dialog against a test database, then checks page text,
 * widgets, message boxes and SQL counts. The fixtures stack: each SetUp calls its parent first, so
 * the titles exist before the dialog is built, and teardown runs in the opposite order. In the
 * dialog tests a callback stands in for showing the receipt and records only page and copy counts,
 * while a scripted answerer takes the message boxes. The search tests also install a modal driver
 * that picks rows in the search window. Text helpers that need no database have a plain test of
 * their own.
 */
#include "finance/receivables/ReceiptReport.h"
#include "db/DataSet.h"
#include "finance/receivables/TitlesFixture.h"
#include "finance/receivables/forms/TFrmRecibosCReceber.h"

#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"
#include "support/TitleSettlements.h"
#include "ui/forms/TfgpPesqQ.h"
#include <QApplication>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>

#include <QProcess>

namespace kv::finance::receivables {
namespace {

using test::dec;
namespace RR = ReceiptReport;

// Titles 61 (100,00) and 63 (5,00) print under client 1, and title 62 (250,50) under client 12.
// Asking for all three therefore gives two receipts.
class ReceiptReportTest : public test::TitlesTest {
protected:
    void SetUp() override
    {
        // Must come first: the updates below change rows that have to exist already, and an UPDATE
        // that matches no row raises no error.
        TitlesTest::SetUp();
        exec("UPDATE EMPRESAS SET EM_CNPJ = '11222333000181', EM_CIDADE = 'CAMPINAS', EM_CEP = '13010000', "
             "EM_INSCESTADUAL = '123456789012' WHERE CECODEMP = '0001'");
        // Client 1 has type 1 with a CNPJ and client 12 has type 2 with a CPF, so one report shows
        // both document formats.
        exec("UPDATE CLIENTES SET CL_TIPO = '1', CL_CNPJ = '12345678000195' WHERE CFCODIGO = 1");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_RAZAO, CL_TIPO, CL_CPF) "
             "VALUES (12, '0009', '00012', 'DOZE', 'JOSE DOZE', '2', '12345678909')");
        titulo(61, "100");
        titulo(62, "250.50", {}, "0001", 12);
        titulo(63, "5");
    }
    // Title `registro` received on 10/03/2026 into account 70 under type
    // 0002, as the settlement form sends it.
    void recebido(int registro, const char* valorTitulo, const char* recebido, const char* juros = "0")
    {
        // The helper returns the refusal text, or nothing when the settlement was accepted. Since
        // `juros` defaults to zero, an amount paid above the title's value does not count as
        // interest unless the caller says so.
        const std::optional<QString> recusa = kv::test::receberTitulo(
            registro, QStringLiteral("0001"), QDate(2026, 3, 10), dec(valorTitulo), dec(recebido),
            {7, QStringLiteral("70"), 12, QStringLiteral("0002")}, dec(juros));
        // A fatal assertion here leaves only this helper. The calling test records the failure and
        // carries on, so mismatches further down may stem from a refusal reported here.
        ASSERT_FALSE(recusa) << recusa->toStdString();
    }
};

TEST_F(ReceiptReportTest, OneReceiptPerClientOnItsOwnPageWithItsTotalInWords)
{
    recebido(61, "100", "102", "2");  // 100,00 + 2,00 interest = 102,00
    ReceiptReportInput e;
    e.empresaCabecalho = QStringLiteral("0001");
    // The order is deliberately mixed: 61 and 63 must still meet on one page, and that page comes
    // before the one for 62, although 62 is asked for first.
    e.titulos = {62, 61, 63};
    e.observacao =
        QStringLiteral("referente à liquidação dos débitos acima relacionados. <<NOME DO CLIENTE>> "
                       "<<REFERENCIA>>fim");
    e.dataImpressao = QDate(2026, 3, 10);
    e.localidade = QStringLiteral("CAMPINAS");
    const ui::ReportDocument doc = RR::recibos(e);
    // Fatal, because the text of both pages is read next.
    ASSERT_EQ(doc.pageCount(), 2);
    // The receipt text runs over several lines.
    const QString p1 = doc.pageText(0).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Line breaks become spaces so that the expected phrases match wherever the text happens to
    // wrap.
    const QString p2 = doc.pageText(1).replace(QLatin1Char('\n'), QLatin1Char(' '));
    SCOPED_TRACE(p1.toStdString());
    for (const char* t : {"EMPRESA UM", "CNPJ: 11.222.333/0001-81   IE: 123.456.789.012", "Recibo",
                          "Valor R$ 107,00", "PADARIA PAO BOM LTDA, CNPJ 12.345.678/0001-95",
                          "(CENTO E SETE REAIS)", "CAMPINAS, 10 de MARÇO de 2026"})
        EXPECT_TRUE(p1.contains(QString::fromUtf8(t))) << t;
    // The line shows the title's value before the interest and what was paid:
    // 102,00 received, 102,00 + 5,00 of the open title 63 = 107,00.
    EXPECT_TRUE(p1.contains(QStringLiteral("100,00 2,00 0,00 0,00 102,00"))) << p1.toStdString();
    // Title 63 has not been received, so its total is simply its value, with nothing under
    // interest, fine or discount.
    EXPECT_TRUE(p1.contains(QStringLiteral("5,00 0,00 0,00 0,00 5,00"))) << p1.toStdString();
    // Placeholders are replaced once: the typed name stays, the reference goes.
    EXPECT_TRUE(p1.contains(QStringLiteral("<<NOME DO CLIENTE>> fim")));
    EXPECT_FALSE(p1.contains(QStringLiteral("JOSE DOZE")));
    for (const char* t : {"Valor R$ 250,50", "JOSE DOZE, CPF 123.456.789-09",
                          "(DUZENTOS E CINQUENTA REAIS E CINQUENTA CENTAVOS)"})
        EXPECT_TRUE(p2.contains(QString::fromUtf8(t))) << t << p2.toStdString();
    // Together with the check for JOSE DOZE on the first page, this shows that neither client's
    // name leaks onto the other's receipt.
    EXPECT_FALSE(p2.contains(QStringLiteral("PADARIA")));

    // The saved file is checked too, through the external `pdftotext`, which must be installed: if
    // it cannot start, the wait returns false and the test stops there. It ends each page with a
    // form feed, so splitting on that character gives the pages, and skipping empty parts drops
    // the piece after the last one.
    const QString pdf = home() + QStringLiteral("/recibos.pdf");
    doc.savePdf(pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList paginas =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 2);
    EXPECT_TRUE(paginas.at(0).simplified().contains(QStringLiteral("CENTO E SETE REAIS")));
    EXPECT_TRUE(paginas.at(1).contains(QStringLiteral("JOSE DOZE")));
}

TEST_F(ReceiptReportTest, TitlesReceivedWithAFineOrADiscountPrintTheirValueBeforeItAndWhatWasPaid)
{
    recebido(61, "100", "103");  // 3,00 above the value, no interest typed: a fine
    recebido(63, "5", "4.50");   // 0,50 short: a discount
    ReceiptReportInput e;
    e.empresaCabecalho = QStringLiteral("0001");
    // Both titles belong to client 1, so they share one page. The remark and the place are left
    // unset, and the receipt has to come out without them.
    e.titulos = {61, 63};
    e.dataImpressao = QDate(2026, 3, 10);
    const ui::ReportDocument doc = RR::recibos(e);
    ASSERT_EQ(doc.pageCount(), 1);
    const QString p1 = doc.pageText(0).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Value, interest, fine, discount, total: 100,00 + 3,00 = 103,00 and
    // 5,00 - 0,50 = 4,50; the receipt 103,00 + 4,50 = 107,50.
    EXPECT_TRUE(p1.contains(QStringLiteral("100,00 0,00 3,00 0,00 103,00"))) << p1.toStdString();
    EXPECT_TRUE(p1.contains(QStringLiteral("5,00 0,00 0,00 0,50 4,50"))) << p1.toStdString();
    EXPECT_TRUE(p1.contains(QStringLiteral("Valor R$ 107,50"))) << p1.toStdString();
    EXPECT_TRUE(p1.contains(QStringLiteral("(CENTO E SETE REAIS E CINQUENTA CENTAVOS)"))) << p1.toStdString();
}

TEST(ReceiptTextTest, WordsAndLines)
{
    // 1.01 takes the singular for both real and centavo, where 250,50 above takes the plural. The
    // remark follows the amount after a comma, unchanged.
    EXPECT_EQ(
        RR::textoRecibo(QStringLiteral("ANA"), QStringLiteral("CPF 1"), dec("1.01"), QStringLiteral("ok.")),
        QStringLiteral("Recebemos de ANA, CPF 1, a importância supra de (UM REAL E UM CENTAVO), ok."));
    // The width is inclusive: "aa bb" is exactly 5 characters and fits, while adding " cc" would
    // make 8 and starts a new line.
    EXPECT_EQ(RR::quebrarLinhas(QStringLiteral("aa bb cc dd"), 5), (QStringList{"aa bb", "cc dd"}));
    // A word longer than the width is not cut. The 12 letters stay whole on their own line, so a
    // returned line can exceed the limit.
    EXPECT_EQ(RR::quebrarLinhas(QStringLiteral("palavralonga x"), 5), (QStringList{"palavralonga", "x"}));
    // The code "3" is neither of the two client types in the fixture, yet it still gives a CNPJ,
    // with the last argument empty.
    EXPECT_EQ(RR::documentoCliente(QStringLiteral("3"), QStringLiteral("12345678000195"), QString()),
              QStringLiteral("CNPJ 12.345.678/0001-95"));
}

// The receipt dialog: titles added once, settled in one go before the
// receipt; a failed settlement prints nothing.
class ReceiptDialogTest : public ReceiptReportTest {
protected:
    void SetUp() override
    {
        ReceiptReportTest::SetUp();
        // Created before the dialog and destroyed after it, so a box raised at any point in the
        // dialog's life finds an answerer.
        respostas = std::make_unique<kv::test::ScriptedAnswerer>();
        dialogo = std::make_unique<TFrmRecibosCReceber>();
        // Takes the place of displaying the document. The lambda writes to this fixture, so the
        // dialog must not outlive it.
        dialogo->mostrar = [this](const ui::ReportDocument& d, int vias) {
            paginas = d.pageCount();
            copias = vias;
        };
    }
    void TearDown() override
    {
        // The dialog goes first, while the answerer and the database fixture it works with are
        // still there.
        dialogo.reset();
        respostas.reset();
        ReceiptReportTest::TearDown();
    }
    // Gives an empty string when no box has appeared, so `last()` is not called on an empty list.
    QString ultima() const { return respostas->count() ? respostas->last().text : QString(); }
    std::unique_ptr<kv::test::ScriptedAnswerer> respostas;
    std::unique_ptr<TFrmRecibosCReceber> dialogo;
    // -1 means that the callback never ran, which the failure tests rely on to show that nothing
    // was printed.
    int paginas = -1, copias = 0;
};

TEST_F(ReceiptDialogTest, TitlesAreListedOnceAndSettledBeforeTheReceipt)
{
    ReceiptPrintRequest p;
    p.empresaCabecalho = QStringLiteral("0001");
    // The second 61 is refused with a message and the rest of the request still goes in, leaving
    // two rows that add up to 100,00 + 250,50 = 350,50.
    p.titulos = {61, 62, 61};
    p.conta = QStringLiteral("80");
    p.tipo = QStringLiteral("0002");
    dialogo->applyRequest(p);
    EXPECT_EQ(ultima(), QStringLiteral("Lançamento já foi anexado."));
    ASSERT_EQ(dialogo->LiBoLancamentos->count(), 2);
    EXPECT_EQ(dialogo->LiBoLancamentos->item(0)->text(), QStringLiteral("61                    100,00"));
    EXPECT_EQ(dialogo->lblTotal->text(), QStringLiteral("Total dos Lançamentos -> 350,50"));
    EXPECT_EQ(dialogo->stEmpCab->text(), QStringLiteral("EMPRESA UM"));

    // A failure on the second title: neither is settled, no receipt.
    exec("CREATE EXCEPTION E_TESTE_DIALOGO 'recusado'");
    // The trigger rejects title 62 alone, so title 61 would stay settled if each title were
    // committed by itself. The count of 0 below shows that they succeed or fail together.
    exec("CREATE TRIGGER T_TESTE_DIALOGO FOR CLITITULOS BEFORE UPDATE AS BEGIN "
         "IF (NEW.TI_REGISTRO = 62 AND NEW.TI_BAIXADO = 'S') THEN EXCEPTION E_TESTE_DIALOGO; END");
    dialogo->BtnImprimirClick();
    EXPECT_TRUE(ultima().startsWith(QStringLiteral("Problemas na baixa. Operação abortada.")))
        << ultima().toStdString();
    EXPECT_EQ(paginas, -1);
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_BAIXADO = 'S'"), 0);
    EXPECT_EQ(dialogo->LiBoLancamentos->count(), 2);
    // Has to go before the second attempt, or title 62 would be refused again.
    exec("DROP TRIGGER T_TESTE_DIALOGO");

    // Copies and pages are separate numbers that happen to agree here: 2 copies come from this
    // box, 2 pages from the two clients.
    dialogo->SpEdVias->setValue(2);
    dialogo->BtnImprimirClick();
    EXPECT_EQ(paginas, 2);
    EXPECT_EQ(copias, 2);
    // The settlement stores the account's record number, not its code: account 80 is record 8.
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_BAIXADO = 'S' and CT_REGISTRO = 8"), 2);
    EXPECT_EQ(dialogo->LiBoLancamentos->count(), 0);
    EXPECT_EQ(dialogo->lblTotal->text(), QStringLiteral("Total dos Lançamentos ->"));
    kv::test::takeShot(*dialogo, QStringLiteral("TFrmRecibosCReceber"));
}

// Keys as a clerk types them: Enter moves on to the next field, and in the
// title field adds the title; the settlement ends with its status line.
TEST_F(ReceiptDialogTest, EnterMovesOnAddsInTheTitleFieldAndTheSettlementSaysItsEnd)
{
    // Qt reports a focus widget only for an active window, so the dialog must be shown and
    // activated before the focus checks mean anything.
    dialogo->show();
    QApplication::setActiveWindow(dialogo.get());
    // A short code is enough: leaving the field with Enter pads "1" to "0001" and fills in the
    // company's name.
    kv::test::typeInto(dialogo->maEmpCab, QStringLiteral("1"));
    kv::test::pressKey(dialogo->maEmpCab, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialogo->EdNumLancamento);
    EXPECT_EQ(dialogo->maEmpCab->text(), QStringLiteral("0001"));
    EXPECT_EQ(dialogo->stEmpCab->text(), QStringLiteral("EMPRESA UM"));
    for (const char* titulo : {"61", "62"}) {
        kv::test::typeInto(dialogo->EdNumLancamento, QString::fromLatin1(titulo));
        kv::test::pressKey(dialogo->EdNumLancamento, Qt::Key_Return);
        // The focus stays here and the field is emptied, so the next number can be typed straight
        // away.
        EXPECT_EQ(QApplication::focusWidget(), dialogo->EdNumLancamento);
        EXPECT_TRUE(dialogo->EdNumLancamento->text().isEmpty());
    }
    EXPECT_EQ(dialogo->LiBoLancamentos->count(), 2);
    kv::test::typeInto(dialogo->EdTipo, QStringLiteral("0002"));
    kv::test::pressKey(dialogo->EdTipo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialogo->EdConta);
    kv::test::typeInto(dialogo->EdConta, QStringLiteral("80"));
    kv::test::pressKey(dialogo->EdConta, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialogo->EdAviso);
    // Goes through the button itself, so the link from button to handler is tested as well.
    dialogo->BtnImprimir->click();
    EXPECT_EQ(paginas, 2) << ultima().toStdString();
    EXPECT_EQ(dialogo->lblStatus->text(), QStringLiteral("Fim da Baixados Títulos"));
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_BAIXADO = 'S'"), 2);
}

// The searches list their rows in the real search window, which picks the
// row whose `coluna` holds `valor` (or none); the searches shown are counted.
class ReceiptSearchTest : public ReceiptDialogTest {
protected:
    void SetUp() override
    {
        ReceiptDialogTest::SetUp();
        openSecondConnection();
    }
    void TearDown() override
    {
        // The driver is set on the class and captures this fixture. Without clearing it, a later
        // modal dialog would call into a destroyed object.
        ModalRunner::setDriver({});
        ReceiptDialogTest::TearDown();
    }
    // Installs a driver that stays in force until the next one is set, so call it before the key
    // or click that opens the search. `coluna` is kept as a bare pointer and must outlive the
    // driver, as string literals do, while `valor` is copied.
    void escolher(const char* coluna, const QString& valor)
    {
        ModalRunner::setDriver([this, coluna, valor](QDialog& dialog) {
            ++buscas;
            // The cast is unchecked: a dialog opened while this driver is set has to be a search
            // window.
            auto& pesquisa = static_cast<ui::TfgpPesqQ&>(dialog);
            pesquisa.show();
            pesquisa.SpBtPesquisaClick();
            db::DataSet* q = pesquisa.query();
            if (!q || !q->isOpen())
                return int(QDialog::Rejected);
            // The loop stops with the query standing on the matching row, and the double click
            // then chooses that current row. Trimming lets a blank-padded column match.
            for (q->first(); !q->eof(); q->next())
                if (q->field(QString::fromLatin1(coluna)).asString().trimmed() == valor) {
                    pesquisa.DBGrid1DblClick();
                    return pesquisa.result();
                }
            // Cast to int because every return in the lambda must have the same type, and
            // `result()` gives an int.
            return int(QDialog::Rejected);
        });
    }
    // Counts windows opened, chosen from or not, and is never reset within a test.
    int buscas = 0;
};

TEST_F(ReceiptSearchTest, CompanyTypeAndAccountBySearchButtonOrF2)
{
    // A type of another company is not offered: the settlement takes the
    // current company's.
    exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (31, '0002', '0009', "
         "'OUTRA')");
    escolher("CECODEMP", QStringLiteral("0002"));
    kv::test::pressKey(dialogo->maEmpCab, Qt::Key_F2);
    EXPECT_EQ(dialogo->maEmpCab->text(), QStringLiteral("0002"));
    EXPECT_EQ(dialogo->stEmpCab->text(), QStringLiteral("EMPRESA DOIS"));
    escolher("CECODEMP", QStringLiteral("0001"));
    dialogo->spEmpCab->click();
    EXPECT_EQ(dialogo->stEmpCab->text(), QStringLiteral("EMPRESA UM"));

    escolher("TP_CODIGO", QStringLiteral("0003"));
    kv::test::pressKey(dialogo->EdTipo, Qt::Key_F2);
    EXPECT_EQ(dialogo->EdTipo->text(), QStringLiteral("0003"));
    // Type 0009 exists only for company 0002, so the driver finds no such row and rejects, and the
    // field keeps 0003.
    escolher("TP_CODIGO", QStringLiteral("0009"));
    dialogo->SpBtTipo->click();
    EXPECT_EQ(dialogo->EdTipo->text(), QStringLiteral("0003"));

    escolher("CT_CODIGO", QStringLiteral("80"));
    kv::test::pressKey(dialogo->EdConta, Qt::Key_F2);
    EXPECT_EQ(dialogo->EdConta->text(), QStringLiteral("80"));
    escolher("CT_CODIGO", QStringLiteral("70"));
    dialogo->SpBtConta->click();
    EXPECT_EQ(dialogo->EdConta->text(), QStringLiteral("70"));
    // Two searches each for company, type and account. The 0009 search counts although it chose
    // nothing.
    EXPECT_EQ(buscas, 6);

    // Closed without a choice: nothing changes; F2 elsewhere opens nothing.
    ModalRunner::setDriver([this](QDialog&) {
        ++buscas;
        return int(QDialog::Rejected);
    });
    dialogo->spEmpCab->click();
    dialogo->SpBtTipo->click();
    dialogo->SpBtConta->click();
    kv::test::pressKey(dialogo->EdAviso, Qt::Key_F2);
    // 6 + 3 = 9: the three buttons each opened a window, and F2 in the notice field added none.
    EXPECT_EQ(buscas, 9);
    EXPECT_EQ(dialogo->maEmpCab->text(), QStringLiteral("0001"));
    EXPECT_EQ(dialogo->EdTipo->text(), QStringLiteral("0003"));
    EXPECT_EQ(dialogo->EdConta->text(), QStringLiteral("70"));
    EXPECT_EQ(respostas->count(), 0) << ultima().toStdString();
    dialogo->show();
    kv::test::takeShot(*dialogo, QStringLiteral("TFrmRecibosCReceber-pesquisas"));
}

// The receipt cannot be made once the titles are settled: the box says why,
// and the list stays so that the receipt can be printed again without a
// second settlement.
TEST_F(ReceiptDialogTest, AReceiptThatCannotBeMadeAfterTheSettlementSaysWhy)
{
    ReceiptPrintRequest p;
    p.empresaCabecalho = QStringLiteral("0001");
    p.titulos = {61, 62};
    p.conta = QStringLiteral("80");
    p.tipo = QStringLiteral("0002");
    dialogo->applyRequest(p);
    exec("DROP VIEW VW_TITULOSCLIENTES2");  // the cash flow's view over it
    // The receipt needs this view and the settlement does not, so dropping it makes only the
    // printing step fail. The view built over it has to go first, as the database refuses to drop
    // an object that others depend on.
    exec("DROP VIEW VW_TITULOSCLIENTES");
    dialogo->BtnImprimirClick();
    ASSERT_GT(respostas->count(), 0);
    EXPECT_EQ(respostas->last().kind, MessageKind::Error);
    EXPECT_TRUE(ultima().startsWith(QStringLiteral("Ocorreu o seguinte erro.\n"))) << ultima().toStdString();
    EXPECT_TRUE(ultima().contains(QStringLiteral("VW_TITULOSCLIENTES"), Qt::CaseInsensitive))
        << ultima().toStdString();
    EXPECT_EQ(paginas, -1);
    // The settlement is already committed when the receipt fails and is not rolled back with it.
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_BAIXADO = 'S'"), 2);
    EXPECT_EQ(dialogo->LiBoLancamentos->count(), 2);
}

TEST_F(ReceiptDialogTest, OnShowOneListedTitleProposesItsSettlementDateAsThePrintDate)
{
    receber(61, QDate(2026, 3, 5));
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // A single listed title overrides even a typed date: with 61, settled on 05/03/2026, the typed
    // 01/02/2026 gives way. With two titles or none, the typed date stands.
    const struct {
        QList<int> titulos;
        const char* digitada;  // the print date before showing; null: as opened
        QString esperada;
    } casos[] = {
        {{61}, nullptr, QStringLiteral("05/03/2026")},
        {{61}, "01/02/2026", QStringLiteral("05/03/2026")},
        {{62}, "01/02/2026", hoje},                              // open: today
        {{61, 62}, "01/02/2026", QStringLiteral("01/02/2026")},  // several: kept
        {{}, "01/02/2026", QStringLiteral("01/02/2026")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperada.toStdString());
        // A new dialog for each case, since the date is proposed only on a dialog's first showing.
        // The fixture's own dialog is not used here.
        TFrmRecibosCReceber d;
        ReceiptPrintRequest p;
        p.empresaCabecalho = QStringLiteral("0001");
        p.titulos = c.titulos;
        d.applyRequest(p);
        // Typed before `show()`, because the proposal is made on showing and must meet a date that
        // is already there.
        if (c.digitada)
            d.MaDataImpressao->setText(QString::fromLatin1(c.digitada));
        d.show();
        EXPECT_EQ(d.MaDataImpressao->text(), c.esperada);
        // Only the first showing proposes it.
        d.MaDataImpressao->setText(QStringLiteral("02/02/2026"));
        d.hide();
        d.show();
        EXPECT_EQ(d.MaDataImpressao->text(), QStringLiteral("02/02/2026"));
    }
    EXPECT_EQ(respostas->count(), 0) << ultima().toStdString();
}

TEST_F(ReceiptDialogTest, AReusedNoticeStopsThePrintOnceWithItsDate)
{
    // Notice 123 settled title 63 on account 80 on 10/03.
    receber(63, QDate(2026, 3, 10), QStringLiteral("123"), 8);
    ReceiptPrintRequest p;
    p.empresaCabecalho = QStringLiteral("0001");
    p.titulos = {61};
    p.conta = QStringLiteral("80");
    p.tipo = QStringLiteral("0002");
    p.aviso = QStringLiteral("123");
    dialogo->applyRequest(p);
    // One day later than the date on which notice 123 was already used, and this difference is
    // what stops the print.
    dialogo->MaEdDataBaixa->setText(QStringLiteral("11/03/2026"));
    dialogo->BtnImprimirClick();
    ASSERT_EQ(respostas->count(), 1);
    EXPECT_EQ(respostas->last().text, QString::fromUtf8("A DATA DE BAIXA para o aviso nº 123 é inválida."));
    EXPECT_EQ(respostas->last().kind, MessageKind::Information);
    // The refusal also corrects the field to the notice's date, which is why the next click can
    // succeed unaided.
    EXPECT_EQ(dialogo->MaEdDataBaixa->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(paginas, -1);
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_REGISTRO = 61 and TI_BAIXADO = 'S'"), 0);
    EXPECT_EQ(dialogo->LiBoLancamentos->count(), 1);

    // The second click goes on with the notice's date.
    dialogo->BtnImprimirClick();
    // Still the one box from the first click: the dates now agree, so no new message appears.
    EXPECT_EQ(respostas->count(), 1) << ultima().toStdString();
    EXPECT_EQ(paginas, 1);
    // The stored date is the notice's 10/03, not the 11/03 first typed. If title 61 were still
    // open, the query would find no row and the comparison would fail.
    EXPECT_EQ(
        scalar("select TI_DTABAIXA from CLITITULOS where TI_REGISTRO = 61 and TI_BAIXADO = 'S'").toDate(),
        QDate(2026, 3, 10));
}

}  // namespace
}  // namespace kv::finance::receivables
