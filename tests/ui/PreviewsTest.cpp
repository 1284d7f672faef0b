/*
 * Exercises the text previews (TfgaShowP and TFShowPrint), the PDF and HTML output of
 * ReportDocument, the tape calculator and the version-notes helpers. The preview tests either let
 * the print engine write a report file or write one byte by byte, load it into a form and read the
 * result back from its labels and view. PDF output is checked by turning it into text again with
 * an external tool. Message boxes are recorded in boxes_, whose count runs on within a test until
 * it is cleared.
 */
#include "common/ConfiguracaoGlobal.h"
#include "common/TConfigurarImpressora.h"
#include "platform/MessageService.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/CalculadoraFita.h"
#include "ui/NotasVersao.h"
#include "ui/ReportDocument.h"
#include "ui/TImprime.h"
#include "ui/forms/TextPreviewForm.h"
#include "ui/forms/TfgaShowP.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

namespace kv::ui {
namespace {

// Needs the pdftotext program on the path. The final "-" sends the text to standard output, and
// -layout keeps the placing of the columns. A timeout or a bad exit code marks the test as failed
// but does not stop it, so the caller still gets whatever text was read.
QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PreviewsTest : public kv::test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        configuracaoGlobal().dados = home();
        TConfigurarImpressora c;
        c.Tipo = QStringLiteral("1");
        c.Porta = QStringLiteral("1");
        c.PathImpressora = home() + QStringLiteral("/lpt.prn");
        c.Linhas = 20;
        c.Gravar();
    }
    void TearDown() override
    {
        // Removes the handler that threePages installs, which would otherwise stay set for the
        // next test.
        TImprime::setTextPreview({});
        IsolatedTest::TearDown();
    }
    // A three-page report written by the engine to a preview file.
    QString threePages()
    {
        QString file;
        // Takes the place of the preview window: the engine hands over the name of the file it
        // wrote, and the test opens that file in a form of its own.
        TImprime::setTextPreview([&](const QString& f, int) { file = f; });
        TImprime r;
        r.SaidaImpressao = TSaidaImpressao::siTela;
        r.Colunas = 80;
        r.Linhas = 20;
        r.ImprimeCabecalho = true;
        r.Empresa = QStringLiteral("Ferragens Silva");
        r.Sistema = QStringLiteral("KvMarlo");
        r.Descricao = QStringLiteral("Clientes");
        r.LinhaCabecalho1 = QStringLiteral("Codigo Nome");
        r.IniciarImpressao();
        // Rows run from 0000 to 0024. With the header taking part of the 20 lines of each page,
        // they spread over three pages. Other tests look for "0024", the last row, so changing the
        // count here affects them.
        for (int i = 0; i < 25; ++i)
            r.ImprimirLinha(QStringLiteral("%1 CLIENTE TOTAL").arg(i, 4, 10, QLatin1Char('0')));
        r.FinalizarImpressao();
        return file;
    }
};

TEST_F(PreviewsTest, PagesZoomAndTheFileGoingAway)
{
    const QString file = threePages();
    ASSERT_TRUE(QFile::exists(file));
    {
        TfgaShowP form(file, 59);
        form.carregar();
        auto* page = kv::test::control<QLabel>(form, "lbPagina");
        EXPECT_EQ(page->text(), QStringLiteral("Página .: 001 de 003"));
        form.paginaPosterior();
        form.paginaPosterior();
        EXPECT_EQ(page->text(), QStringLiteral("Página .: 003 de 003"));
        // One step past the last page must leave the form on page 3, not wrap round or count on.
        form.paginaPosterior();
        EXPECT_EQ(form.paginaAtual(), 3);
        form.paginaAnterior();
        EXPECT_EQ(page->text(), QStringLiteral("Página .: 002 de 003"));
        EXPECT_EQ(form.paginaMaxima(), 3);

        // Zoom moves in steps of 25 from 25% to 100%: two steps give 75%, and the third gives 100%
        // and disables the button. The fourth call goes straight to the method, past the disabled
        // button, and the font size must stay at 14, its value at full zoom.
        auto* zoom = kv::test::control<QLabel>(form, "lbZoom");
        auto* in = kv::test::control<QToolButton>(form, "sbAmplia");
        EXPECT_EQ(zoom->text(), QStringLiteral("Zoom.: 25%"));
        form.ampliar();
        form.ampliar();
        EXPECT_EQ(zoom->text(), QStringLiteral("Zoom.: 75%"));
        form.ampliar();
        EXPECT_EQ(zoom->text(), QStringLiteral("Zoom.: 100%"));
        EXPECT_FALSE(in->isEnabled());
        form.ampliar();
        EXPECT_EQ(form.tamanhoFonte(), 14);
        form.reduzir();
        EXPECT_TRUE(in->isEnabled());

        const QString pdf = home() + QStringLiteral("/texto.pdf");
        form.salvarPdf(pdf);
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Ferragens Silva")));
        EXPECT_TRUE(text.contains(QStringLiteral("0024 CLIENTE TOTAL")));
        EXPECT_EQ(text.count(QChar(12)), 3);  // one form feed per PDF page
        form.close();
    }
    // The form has been closed and destroyed by now. The preview deletes the file it was given, so
    // a caller that still needs the file must keep a copy.
    EXPECT_FALSE(QFile::exists(file));
}

// The printer's codes are the printer's: both previews show the text
// without them while the file keeps them for printing, and a report of one
// page without a form feed counts one page.
TEST_F(PreviewsTest, PreviewsShowTheTextWithoutPrinterCodesAndCountTheirPages)
{
    // ASCII control characters: 15 starts compressed pitch, 18 ends it, 12 is the form feed that
    // ends a page and 27 opens an escape sequence.
    const QChar si(15), dc2(18), ff(12), esc(27);
    struct Caso {
        const char* nome;
        QStringList linhas;
        QString pagina;
        QStringList tela;  // the view's lines
    };
    // An escape sequence must go as a whole, whatever its length: ESC E is two characters, ESC W1
    // is three, and ESC (s0p16.67H runs up to its capital letter. In the third case the leading
    // form feed opens no empty page and the one at the end adds none, so two pages are counted,
    // though the last one leaves an empty line in the view. Splitting the text of an empty view
    // gives one empty string, hence {""} for the empty file.
    const QList<Caso> casos = {
        {"one page, compressed pitch at each line, no form feed",
         {si + QString("NOTA FISCAL 000123"), si + QString("CLIENTE ACME") + dc2},
         QStringLiteral("Página .: 001 de 001"),
         {"NOTA FISCAL 000123", "CLIENTE ACME"}},
        {"bold and laser escapes",
         {esc + QString("E") + "TOTAL" + esc + QString("F"), esc + QString("(s0p16.67H") + "ITEM 1",
          esc + QString("W1") + "LARGO" + esc + QString("W0")},
         QStringLiteral("Página .: 001 de 001"),
         {"TOTAL", "ITEM 1", "LARGO"}},
        {"a form feed before the first line and one alone at the end",
         {ff + QString("PAGINA 1"), "linha", ff + QString("PAGINA 2"), QString(ff)},
         QStringLiteral("Página .: 001 de 002"),
         {"PAGINA 1", "linha", "PAGINA 2", ""}},
        {"an empty file", {}, QStringLiteral("Página .: 001 de 000"), {""}},
    };
    for (const Caso& c : casos) {
        const QString arquivo = home() + QStringLiteral("/relatorio.txt");
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.linhas.join(QStringLiteral("\r\n")).toLatin1());
        }
        // Read before the form opens, so that the comparison after loading shows whether the
        // preview changed the file on disk.
        const QByteArray gravado = [&] {
            QFile f(arquivo);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        {
            TfgaShowP form(arquivo, 10);
            form.carregar();
            EXPECT_EQ(kv::test::control<QLabel>(form, "lbPagina")->text(), c.pagina) << c.nome;
            EXPECT_EQ(form.view()->toPlainText().split(u'\n'), c.tela) << c.nome;
            // The printed file is what the report wrote, codes included.
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.nome;
            EXPECT_EQ(f.readAll(), gravado) << c.nome;
        }
        QFile::remove(arquivo);
    }
    // The engine's screen output keeps its columns and drops the codes too.
    const QString arquivo = home() + QStringLiteral("/tela.txt");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((si + QString("  TOTAL") + dc2 + "\r\n" + ff + "FIM").toLatin1());
    }
    TFShowPrint form(arquivo, 2);
    form.carregar();
    // The view holds both pages at once. The code in front of TOTAL leaves a blank in its place,
    // so the two spaces of the file show as three, while the code after TOTAL leaves nothing. The
    // form feed adds no line of its own.
    EXPECT_EQ(form.view()->toPlainText(), QStringLiteral("   TOTAL\nFIM"));
    EXPECT_EQ(kv::test::control<QLabel>(form, "lbPagina")->text(), QStringLiteral("Página .: 001 de 002"));
    form.paginaPosterior();
    EXPECT_EQ(kv::test::control<QLabel>(form, "lbPagina")->text(), QStringLiteral("Página .: 002 de 002"));
    form.paginaPosterior();
    EXPECT_EQ(form.paginaAtual(), 2);
}

// A file that exists but cannot be read: each preview's message, and with
// AbortOnError "True" the preview closes; the gauge ends full and hidden.
TEST_F(PreviewsTest, AFileThatFailsToLoadIsReportedAndAbortOnErrorCloses)
{
    // A folder serves as the unreadable file: the path exists, but opening it as a file fails.
    const QString pasta = home() + QStringLiteral("/nao_e_arquivo");
    ASSERT_TRUE(QDir().mkpath(pasta));
    configuracaoGlobal().abortOnError = QStringLiteral("False");
    {
        TFShowPrint form(pasta, 10);
        form.show();
        form.carregar();
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_EQ(boxes_->last().text,
                  QString::fromUtf8(
                      "Memória insuficiente. Existem muitos programas abertos ou residentes na memória."));
        // Closing may be queued rather than immediate, so pending events are handled before
        // visibility is judged, here and in the "True" case below.
        QCoreApplication::processEvents();
        EXPECT_TRUE(form.isVisible());
    }
    boxes_->clear();
    configuracaoGlobal().abortOnError = QStringLiteral("True");
    {
        TfgaShowP form(pasta, 10);
        form.show();
        form.carregar();
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_FALSE(boxes_->last().text.isEmpty());
        // TfgaShowP must report the failure in words of its own, not with the fixed sentence that
        // TFShowPrint shows.
        EXPECT_NE(boxes_->last().text,
                  QString::fromUtf8("Memória insuficiente. Existem muitos programas abertos ou "
                                    "residentes na memória."));
        QCoreApplication::processEvents();
        EXPECT_FALSE(form.isVisible());
    }
    configuracaoGlobal().abortOnError.clear();

    // The counterpart, a load that succeeds: no message, and the gauge still ends at 100 and out
    // of sight. isHidden is asked because this form is never shown, so isVisible would be false
    // for the gauge in any case.
    boxes_->clear();
    const QString file = threePages();
    TfgaShowP form(file, 59);
    form.carregar();
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(form.gauge()->value(), 100);
    EXPECT_TRUE(form.gauge()->isHidden());
}

// A view filled by its caller is justified, whole, with word wrap on.
TEST_F(PreviewsTest, JustifiedTextOfTheCaller)
{
    TfgaShowP form(QString(), 0);
    form.carregar();
    form.view()->setPlainText(QStringLiteral("Primeiro paragrafo de texto.\nSegundo paragrafo."));
    // Works on the text already in the view, so it has to follow setPlainText. Every paragraph
    // must be justified, and no selection may be left for the user to see.
    form.JustificarTexto();
    for (QTextBlock b = form.view()->document()->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().alignment(), Qt::AlignJustify) << b.text().toStdString();
    EXPECT_FALSE(form.view()->textCursor().hasSelection());
    EXPECT_EQ(form.view()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// A rich-text file in the rich view keeps its layout; a file that is not
// rich text is reported and the plain view stays.
TEST_F(PreviewsTest, TheRichViewShowsARichTextFileAsLaidOut)
{
    const QString rtf = home() + "/texto.rtf";
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // RTF gives font sizes in half points, so fs32 becomes the 16 points expected below. The qc
    // mark centres the title, fi720 indents the first line of the body, and the \' pairs are
    // accented letters by their hexadecimal code.
    f.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs32\\qc\\b T\\'cdTULO\\b0\\par"
            "\\pard\\fi720\\fs20 Primeiro par\\'e1grafo com \\i it\\'e1lico\\i0  e \\ul sublinhado\\ulnone "
            ".\\par}");
    f.close();
    TfgaShowP form(QString(), 0);
    EXPECT_TRUE(form.RiEdShow()->isHidden()) << "hidden until a file is loaded";
    ASSERT_TRUE(form.carregarRtf(rtf));
    EXPECT_FALSE(form.RiEdShow()->isHidden());
    EXPECT_TRUE(form.view()->isHidden());
    const QTextDocument* doc = form.RiEdShow()->document();
    // The title and the body are separate blocks because each par mark ends a paragraph. Character
    // formats belong to the fragments inside a block, alignment and indent to the block itself.
    QTextBlock titulo = doc->begin();
    EXPECT_EQ(titulo.text(), QString::fromUtf8("TÍTULO"));
    EXPECT_EQ(titulo.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_GE(titulo.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(titulo.begin().fragment().charFormat().fontPointSize(), 16);
    QTextBlock corpo = titulo.next();
    EXPECT_EQ(corpo.text(), QString::fromUtf8("Primeiro parágrafo com itálico e sublinhado."));
    EXPECT_GT(corpo.blockFormat().textIndent(), 0) << "the first-line indent";
    bool italico = false, sublinhado = false;
    // A paragraph is cut into fragments wherever the format changes, and their number is not
    // fixed. The loop therefore asks whether some fragment holds the word together with its
    // format, instead of relying on a position.
    for (auto it = corpo.begin(); !it.atEnd(); ++it) {
        italico = italico || (it.fragment().text().contains(QString::fromUtf8("itálico")) &&
                              it.fragment().charFormat().fontItalic());
        sublinhado = sublinhado || (it.fragment().text().contains("sublinhado") &&
                                    it.fragment().charFormat().fontUnderline());
    }
    EXPECT_TRUE(italico);
    EXPECT_TRUE(sublinhado);
    EXPECT_EQ(form.RiEdShow()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // With a rich text loaded, justifying acts on the rich view, and the centred title loses its
    // alignment along with the rest.
    form.JustificarTexto();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().alignment(), Qt::AlignJustify) << b.text().toStdString();
    EXPECT_EQ(form.RiEdShow()->lineWrapMode(), QTextEdit::WidgetWidth);
    kv::test::takeShot(form, "TfgaShowP-RiEdShow");

    const QString texto = home() + "/simples.txt";
    QFile t(texto);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("apenas texto");
    t.close();
    TfgaShowP outro(QString(), 0);
    boxes_->clear();
    // Two ways to fail, a file that is not rich text and a file that does not exist. Each returns
    // false and adds one error box, which makes the two counted below, and the form stays on its
    // plain view.
    EXPECT_FALSE(outro.carregarRtf(texto));
    EXPECT_FALSE(outro.carregarRtf(home() + "/nenhum.rtf"));
    ASSERT_EQ(boxes_->count(), 2);
    for (const MessageRequest& r : boxes_->shown())
        EXPECT_EQ(r.kind, MessageKind::Error) << r.text.toStdString();
    EXPECT_TRUE(outro.RiEdShow()->isHidden());
    EXPECT_FALSE(outro.view()->isHidden());
}

TEST_F(PreviewsTest, SearchCountsHitsAndRestarts)
{
    TfgaShowP form(threePages(), 59);
    form.carregar();
    auto* box = kv::test::control<QComboBox>(form, "cbPesquisa");
    box->setEditText(QStringLiteral("inexistente"));
    form.pesquisar();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text,
              QStringLiteral("Não foi encontrada nenhuma ocorrência  com a palavra 'inexistente'"));
    box->setEditText(QStringLiteral("0024"));
    form.pesquisar();
    EXPECT_EQ(form.contagemPesquisa(), 1);
    // "0024" occurs once, so the first call counts it without a message and this second call finds
    // no more. It then reports the end of the search, the second box of this test, and sets the
    // count back to 0 so that the next search starts afresh.
    form.pesquisar();
    EXPECT_EQ(boxes_->count(), 2);
    EXPECT_TRUE(boxes_->last().text.endsWith(QStringLiteral(" concluiu a pesquisa no relatório")));
    EXPECT_EQ(form.contagemPesquisa(), 0);
}

TEST_F(PreviewsTest, ReportSavedAsPdfReadsBack)
{
    ReportDocument doc;
    doc.title = QStringLiteral("Relação de Clientes");
    for (int page = 1; page <= 2; ++page) {
        doc.newPage();
        doc.rect(QRectF(100, 100, 2000, 4), true);
        doc.text(QPointF(150, 300), QStringLiteral("Relação de Clientes - Página %1").arg(page),
                 QStringLiteral("Arial"), 14);
        // The characters &, < and > have meaning in HTML but not in the PDF: they must come back
        // unchanged from the PDF and escaped from the HTML file.
        doc.text(QPointF(150, 500), QStringLiteral("Ferragens & Filhos <Ltda>"), QStringLiteral("Arial"), 10);
    }
    const QString pdf = home() + QStringLiteral("/relatorio.pdf");
    doc.savePdf(pdf);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Relação de Clientes - Página 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Relação de Clientes - Página 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ferragens & Filhos <Ltda>")));

    const QString html = home() + QStringLiteral("/relatorio.Html");
    doc.saveHtml(html);
    QFile in(html);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_TRUE(in.readAll().contains("Ferragens &amp; Filhos &lt;Ltda&gt;"));
    // A folder that does not exist must raise an error, so that the caller does not take the
    // report as saved.
    EXPECT_THROW(doc.savePdf(home() + QStringLiteral("/no/folder/x.pdf")), std::runtime_error);
}

TEST(CalculadoraFitaTest, TapeExamples)
{
    // The tape works like an adding machine: the operator keyed after a number applies to that
    // number, and "=" applies the last operator again. So 5+3-2= is 5 - 3 - 2 = 0,00, not 6,00. A
    // percentage after + gives the share itself: 200+10% is 20,00, not 220,00. After / the
    // division is by the fraction: 200 / 0,10 = 2.000,00.
    struct Case {
        const char* keys;
        const char* entry;
        QStringList tape;
    } cases[] = {
        {"5+3=", "8,00", {"5,00  +", "3,00  +", "8,00  ="}},
        {"5+3-2=", "0,00", {"5,00  +", "3,00  -", "2,00  -", "0,00  ="}},
        {"2*3=", "6,00", {"2,00  *", "3,00  *", "6,00  ="}},
        {"200+10%=", "20,00", {"200,00  +", "10,00  %", "10,00   ", "20,00  ="}},
        {"200/10%=", "2.000,00", {"200,00  /", "10,00  %", "10,00   ", "2.000,00  ="}},
        {"1234,5+0,5=", "1.235,00", {"1.234,50  +", "0,50  +", "1.235,00  ="}},
    };
    for (const Case& c : cases) {
        CalculadoraFita calc;
        // Feeds the keys one by one to the method a button would call. Whatever is not a digit,
        // comma, % or = is passed on as an operator, so a mistyped key in the table above ends up
        // there.
        for (const char k : QByteArray(c.keys)) {
            const QChar key = QLatin1Char(k);
            if (key.isDigit() || key == u',')
                calc.digito(key);
            else if (key == u'%')
                calc.porcento();
            else if (key == u'=')
                calc.igual();
            else
                calc.operador(key);
        }
        EXPECT_EQ(calc.entrada(), QString::fromLatin1(c.entry)) << c.keys;
        QStringList tape;
        for (const auto& line : calc.fita())
            tape << line.texto;
        EXPECT_EQ(tape, c.tape) << c.keys;
    }
}

TEST(CalculadoraFitaTest, NegativeResultsRedAndLimits)
{
    CalculadoraFita calc;
    for (const QChar k : QStringLiteral("5+10-20"))
        k.isDigit() ? calc.digito(k) : calc.operador(k);
    // The minus is keyed after 10 and repeated by "=" for 20, so the sum is 5 - 10 - 20 = -25. Red
    // belongs to the single tape line: the negative total has it, the first line does not.
    calc.igual();
    ASSERT_FALSE(calc.fita().isEmpty());
    EXPECT_EQ(calc.fita().last().texto, QStringLiteral("-25,00  ="));
    EXPECT_TRUE(calc.fita().last().vermelho);
    EXPECT_FALSE(calc.fita().first().vermelho);

    CalculadoraFita longEntry;
    for (int i = 0; i < 27; ++i)
        longEntry.digito(u'9');
    // digito itself has to hold the entry to the limit, without an exception, however many digits
    // are keyed.
    EXPECT_EQ(longEntry.entrada().size(), CalculadoraFita::tamanhoMaximo);

    CalculadoraFita byZero;
    byZero.digito(u'8');
    byZero.operador(u'/');
    byZero.digito(u'0');
    // Taken after the operator has been keyed, so the comparison covers igual alone: a division by
    // zero must throw before it adds a line to the tape.
    const auto before = byZero.fita().size();
    EXPECT_THROW(byZero.igual(), std::domain_error);
    EXPECT_EQ(byZero.fita().size(), before);
}

TEST(NotasVersaoTest, VersionsAndTopics)
{
    EXPECT_EQ(FormatarVersaoBanco(QStringLiteral("6014")), QStringLiteral("6.0.1.4"));
    EXPECT_EQ(FormatarVersaoBanco(QStringLiteral("7")), QStringLiteral("7"));
    QStringList lines{QStringLiteral("Novidades"), QStringLiteral("#3#Cadastro de clientes "),
                      QStringLiteral("#12#Fora"), QStringLiteral("texto")};
    const auto topics = ExtrairTopicos(lines);
    ASSERT_EQ(topics.size(), 1);
    EXPECT_EQ(topics.first().numero, 3);
    EXPECT_EQ(topics.first().linha, 1);
    EXPECT_EQ(lines.at(1), QStringLiteral("Cadastro de clientes"));
    EXPECT_EQ(lines.at(2), QStringLiteral("#12#Fora"));
    // The font table yields no text and par becomes a line break. Topic marks pass through
    // untouched, so they can still be extracted from the plain text afterwards.
    EXPECT_EQ(TextoRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Vers\\'e3o\\par #1#Topo}"),
              QStringLiteral("Versão\n#1#Topo"));
}

// A picture of the text preview over a three-page report: KV_SHOTS names the folder.
TEST_F(PreviewsTest, Screenshot)
{
    if (qEnvironmentVariable("KV_SHOTS").isEmpty())
        GTEST_SKIP() << "set KV_SHOTS to a folder to take the picture";
    TfgaShowP form(threePages(), 59);
    kv::test::takeShot(form, "previa_texto", 1500);
}

}  // namespace
}  // namespace kv::ui
