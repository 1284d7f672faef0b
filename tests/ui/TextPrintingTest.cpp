/*
 * Checks text printing from the stored printer settings down to the exact bytes that reach a file,
 * a preview or a CUPS queue. The fixture gives a test an isolated home, saves settings that send
 * direct printing to one file there, and fills a report with fixed values so its output can be
 * compared byte for byte. A job runs as IniciarImpressao, then ImprimirLinha for the body, then
 * FinalizarImpressao, which completes the page. The destination is worked out from the saved
 * settings, so these must be written before a job starts. Failures are expected as exceptions with
 * an exact reason, with no file left behind.
 */
#include "common/ConfiguracaoGlobal.h"
#include "common/TConfigurarImpressora.h"
#include "common/TextPrinter.h"
#include "platform/PrinterQueues.h"
#include "platform/Registry.h"
#include "platform/TextPrintStream.h"
#include "support/CupsTestServer.h"
#include "support/TestEnvironment.h"
#include "ui/TImprime.h"
#include "ui/TextPrintFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kv::ui {
namespace {

// Reads without text translation, so the carriage returns that the tests compare survive. A file
// that cannot be opened fails the test but does not stop it, and the result is then empty.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

class TextPrintingTest : public kv::test::IsolatedTest {
protected:
    void SetUp() override
    {
        // Must run first, since the paths below are built from home().
        IsolatedTest::SetUp();
        configuracaoGlobal().dados = home() + QStringLiteral("/dados");
        out = home() + QStringLiteral("/impressora.prn");
        // The chosen queue outlives a test, so it is cleared here to keep PegarPortaImpressora
        // from answering with an earlier choice.
        PrinterQueues::choose(QString());
    }
    void TearDown() override
    {
        // The preview callback is static and may capture a test's local variables by reference;
        // left in place, a later screen job would write to variables that are gone.
        TImprime::setTextPreview({});
        configuracaoGlobal().dados.clear();
        IsolatedTest::TearDown();
    }
    // Printer settings whose direct printing goes to the file `out`.
    void settings(const QString& tipo, bool compactada = true, const QString& codigo = QString(),
                  int linhas = 60)
    {
        TConfigurarImpressora c;
        c.Tipo = tipo;
        c.Compactada = compactada;
        c.Codigo = codigo;
        c.Linhas = linhas;
        // The port has to be something other than "0", because with "0" the path below is ignored.
        c.Porta = QStringLiteral("1");
        c.PathImpressora = out;
        c.Gravar();
    }
    // Fills in a header that fits 80 columns. The issue date is fixed, so two jobs with the same
    // lines give the same bytes. Call it before changing single fields, as it overwrites them.
    void report(TImprime& r, TSaidaImpressao saida = TSaidaImpressao::siImpressora)
    {
        r.SaidaImpressao = saida;
        r.Colunas = 80;
        r.Linhas = 60;
        r.ImprimeCabecalho = true;
        r.Empresa = QStringLiteral("Ferragens Silva");
        r.CodEmpresa = QStringLiteral("0001");
        r.Sistema = QStringLiteral("KvMarlo");
        r.Cnpj = QStringLiteral("12345678000195");
        r.Descricao = QStringLiteral("Relatório de Clientes");
        r.Usuario = QStringLiteral("ADMIN");
        r.Emissao = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
        r.LinhaCabecalho1 = QStringLiteral("Codigo Nome");
    }
    QString out;
};

TEST_F(TextPrintingTest, FirstBytesFollowThePrinterKind)
{
    // Kind 4 takes its codes as groups of three decimal digits, one byte per group: "027015"
    // becomes bytes 27 and 15. This string is 72 digits long and gives 24 bytes of 27. A blank
    // group ends the list, so "   027" sends nothing.
    const QString twentyFour = QStringLiteral("027").repeated(24);
    struct Case {
        const char* name;
        QString tipo;
        bool compactada;
        QString codigo;
        int override;
        QByteArray expected;
    } cases[] = {
        {"matrix condensed", "1", true, {}, 1, QByteArray(1, 15)},
        {"matrix normal", "1", false, {}, 1, QByteArray(1, 18)},
        {"override never condensed", "1", true, {}, 99, QByteArray(1, 18)},
        {"deskjet", "2", true, {}, 1, "\r\n"},
        {"laserjet", "3", true, {}, 1, "\r\n"},
        {"codes 027015", "4", false, "027015" + QString(66, u' '), 1, QByteArray("\x1b\x0f")},
        {"blank first group", "4", false, "   027", 1, QByteArray()},
        {"24 groups", "4", false, twentyFour, 1, QByteArray(24, 27)},
        {"not a number counts as matrix", "x", true, {}, 1, QByteArray(1, 15)},
    };
    for (const Case& c : cases) {
        // The settings are saved anew for each case, because AbrirImpressora takes the printer
        // kind from what is stored and not from an argument.
        settings(c.tipo, c.compactada, c.codigo);
        TextPrintStream stream;
        QString destino;
        ASSERT_TRUE(AbrirImpressora(stream, destino, 1, c.override)) << c.name;
        // Closed before reading, so that nothing still held by the stream is missing from the
        // comparison.
        stream.close();
        EXPECT_EQ(destino, out) << c.name;
        EXPECT_EQ(readAll(out), c.expected) << c.name;
    }
    // Reads back the 60 lines that settings() stored by default.
    EXPECT_EQ(LinhasPorPagina(), 60);
}

TEST_F(TextPrintingTest, DirectPrintingDestination)
{
    // Points CUPS at a socket that does not exist, so queues installed on the machine running the
    // test cannot change the answer for port "0".
    qputenv("CUPS_SERVER", (home() + QStringLiteral("/no-such-server")).toUtf8());
    struct Case {
        QString porta, path, expected;
    } cases[] = {
        {"3", "", "lpt3"},
        {"10", "", "lpt10"},  // compared as text
        {"2", "   ", "lpt2"},
        {"2", "/srv/print/matricial", "/srv/print/matricial"},
        {"0", "/srv/ignored", "0"},  // no printer in the print system
        {"", "", ""},
    };
    // A path wins over the port number, but one made only of blanks counts as none, so port 2
    // falls back to lpt2. Port "0" ignores the path altogether.
    for (const Case& c : cases) {
        TConfigurarImpressora s;
        s.Tipo = QStringLiteral("1");
        s.Porta = c.porta;
        s.PathImpressora = c.path;
        s.Gravar();
        EXPECT_EQ(PegarPortaImpressora(), c.expected) << c.porta.toStdString();
    }
    qunsetenv("CUPS_SERVER");
    // Parallel ports count from 1 and the devices from 0, so LPT1 is /dev/lp0 and lpt9 is
    // /dev/lp8.
    EXPECT_EQ(TextPrintStream::pathOf(QStringLiteral("LPT1")), QStringLiteral("/dev/lp0"));
    EXPECT_EQ(TextPrintStream::queueOf(QStringLiteral("cups:Matricial")), QStringLiteral("Matricial"));
}

// A workstation whose printer was never configured has none: no kind, no
// port, nothing written back by reading.
TEST_F(TextPrintingTest, SettingsOfANewWorkstation)
{
    TConfigurarImpressora c;
    c.Carregar();
    EXPECT_TRUE(c.Tipo.isEmpty());
    EXPECT_TRUE(c.Porta.isEmpty());
    EXPECT_TRUE(c.PathImpressora.isEmpty());
    // The page length is the one setting here with a default of its own; kind, port and path stay
    // empty.
    EXPECT_EQ(c.Linhas, 55);
    EXPECT_TRUE(paraAImpressora(c));
    Registry registry;
    // Passes both when the key is absent and when it exists without a Tipo value; the value is
    // looked for only if the key opens.
    EXPECT_FALSE(registry.openKey(QLatin1Char('\\') + regkey::globalImpressora(), false) &&
                 registry.valueExists(QStringLiteral("Tipo")));
}

// A direct print with nowhere to go refuses in one sentence, and a port that
// is not there is refused rather than created: nothing lands under /dev.
TEST_F(TextPrintingTest, ADirectPrintWithNoPrinterOrNoPortIsRefused)
{
    qputenv("CUPS_SERVER", (home() + QStringLiteral("/no-such-server")).toUtf8());
    TextPrintStream saida;
    QString destino;
    try {
        // No settings were saved in this test, so there is neither a port nor a path to use.
        AbrirImpressora(saida, destino, 1, 1);
        FAIL() << destino.toStdString();
    } catch (const PrintError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), MensagemSemImpressora());
        EXPECT_TRUE(MensagemSemImpressora().startsWith(QStringLiteral("Nenhuma impressora configurada: ")));
    }
    TImprime r;
    report(r);
    r.SaidaImpressao = TSaidaImpressao::siImpressora;
    try {
        // The job meets the same refusal but reports it as ImpressaoError, with the sentence
        // unchanged.
        r.IniciarImpressao();
        FAIL();
    } catch (const ImpressaoError& e) {
        EXPECT_EQ(e.message(), MensagemSemImpressora());
    }
    // The last parallel port, which no machine here has.
    if (!QFile::exists(QStringLiteral("/dev/lp8"))) {
        // Saves a complete configuration first, then reloads it and swaps in port 9 without a
        // path, so the port alone decides the destination.
        settings(QStringLiteral("1"));
        TConfigurarImpressora c;
        c.Carregar();
        c.Porta = QStringLiteral("9");
        c.PathImpressora.clear();
        c.Gravar();
        EXPECT_THROW(AbrirImpressora(saida, destino, 1, 1), PrintError);
        // The destination is filled in even though opening it failed, so a caller can still name
        // it.
        EXPECT_EQ(destino, QStringLiteral("lpt9"));
        EXPECT_FALSE(QFile::exists(QStringLiteral("/dev/lp8")));
        EXPECT_THROW(saida.open(QStringLiteral("/dev/lp8")), PrintError);
        EXPECT_FALSE(QFile::exists(QStringLiteral("/dev/lp8")));
    }
    qunsetenv("CUPS_SERVER");
}

TEST_F(TextPrintingTest, PreviewFileNamesInTheDataFolder)
{
    const QString folder = configuracaoGlobal().dados;
    EXPECT_EQ(GerarArquivoVisualizacao(QTime(12, 30, 15)), QDir(folder).absoluteFilePath("TMP09400.PRN"));
    // Midnight has no quotient to divide by.
    EXPECT_EQ(GerarArquivoVisualizacao(QTime(0, 0, 0)), QDir(folder).absoluteFilePath("TMP00000.PRN"));
    // Occupies the name that 12:30:15 leads to. The same time must then give the next number,
    // 09401, instead of a name already in use.
    QFile taken(QDir(folder).filePath("TMP09400.PRN"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    EXPECT_EQ(GerarArquivoVisualizacao(QTime(12, 30, 15)), QDir(folder).absoluteFilePath("TMP09401.PRN"));
    // A preview file is created new, never over one that exists.
    TextPrintStream stream;
    EXPECT_THROW(stream.open(taken.fileName(), TextPrintStream::Mode::CreateNew), PrintError);
}

// A stream holding its writes gives the file nothing until a flush, and a
// close gives it what is still held: a run that flushes per invoice and
// then fails half way leaves every byte written so far.
TEST_F(TextPrintingTest, HeldWritesLeaveAtTheFlushAndAtTheClose)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString path = pasta.filePath("held.prn");
    TextPrintStream stream;
    // Holding is switched on before the file is opened, so the first write is already kept back.
    stream.holdUntilFlush(true);
    stream.open(path);
    stream.write("NOTA 1\r\n");
    // The file exists as soon as the stream opens it, but it is still empty.
    EXPECT_EQ(readAll(path), QByteArray());
    stream.flush();
    EXPECT_EQ(readAll(path), QByteArray("NOTA 1\r\n"));
    stream.write("NOTA 2 ");
    // The two writes are joined with nothing between them: a stream adds no line ends, which come
    // from the caller.
    stream.write("EM PARTE");
    stream.close();
    EXPECT_EQ(readAll(path), QByteArray("NOTA 1\r\nNOTA 2 EM PARTE"));
}

TEST_F(TextPrintingTest, LinesLoseAccentsAndEndWithCrLf)
{
    EXPECT_EQ(LinhaImpressa(QStringLiteral("Ação Ótima")), QByteArray("Acao Otima\r\n"));
    // The width cuts the text before the line end is added, so 5 keeps "Relat" and still ends in
    // CR LF. A width of 0 means no cut.
    EXPECT_EQ(LinhaImpressa(QStringLiteral("Relatório"), 5), QByteArray("Relat\r\n"));
    EXPECT_EQ(LinhaImpressa(QStringLiteral("Total"), 0), QByteArray("Total\r\n"));
}

TEST_F(TextPrintingTest, TextJobHeaderPagesAndPadding)
{
    settings(QStringLiteral("1"), true);
    TImprime r;
    report(r);
    r.IniciarImpressao();
    for (int i = 0; i < 20; ++i)
        r.ImprimirLinha(QStringLiteral("Linha %1 é").arg(i));
    // The counter names the next line to print: 9 header lines and 20 body lines are 29, so it
    // stands at 30.
    EXPECT_EQ(r.linhaAtual(), 30);
    r.FinalizarImpressao();

    const QByteArray bytes = readAll(out);
    // The printer's own code, then the job's pitch, then the header.
    ASSERT_TRUE(bytes.startsWith(QByteArray("\x0f\x0f") + QByteArray(80, '-') + "\r\n"));
    // Skips the two pitch bytes, then splits on LF alone. The CR stays at the end of each piece,
    // which is why the comparisons add it back.
    const QList<QByteArray> lines = bytes.mid(2).split('\n');
    const QByteArrayList header = {
        QByteArray(80, '-'),
        "|                   Ferragens Silva                0001|       KvMarlo         |",
        "|             CNPJ(MF) 12.345.678/0001-95              |                       |",
        "|                Relatorio de Clientes                 |     Folha: 0001       |",
        QByteArray(80, '-'),
        "|Emissao: 05/03/2026 |Selecao:        |Ordem:          |Usuario: ADMIN         |",
        QByteArray(80, '-'),
        "Codigo Nome",
        QByteArray(80, '='),
    };
    for (int i = 0; i < header.size(); ++i)
        EXPECT_EQ(lines.at(i), header.at(i) + "\r") << i;
    EXPECT_EQ(lines.at(9), QByteArray("Linha 0 e\r"));
    // 9 header lines and 20 more leave the counter at 30: 30 blank lines
    // fill the 60-line page, then the form feed.
    const QByteArray tail = QByteArray("Linha 19 e\r\n") + QByteArray("\r\n").repeated(30) + "\f\r\n";
    EXPECT_TRUE(bytes.endsWith(tail));
    // 9 header, 20 body and 30 blank lines make 59; the line that carries the form feed is not
    // counted.
    EXPECT_EQ(r.totalLinhas(), 59);
}

TEST_F(TextPrintingTest, LaterPagesStartWithAFormFeedAndTheirNumber)
{
    settings(QStringLiteral("1"), false);
    TImprime r;
    report(r);
    r.Linhas = 20;
    // Eleven digits are printed as a CPF, while the fourteen in report() come out as a CNPJ.
    r.Cnpj = QStringLiteral("12345678909");
    r.IniciarImpressao();
    // 10 body lines fit a 20-line page under the 9-line header: 25 take three pages.
    for (int i = 0; i < 25; ++i)
        r.ImprimirLinha(QStringLiteral("x"));
    r.FinalizarImpressao();
    TextPrintFile file;
    ASSERT_TRUE(file.load(out));
    const QStringList& lines = file.lines();
    EXPECT_FALSE(lines.first().contains(QChar(12)));
    EXPECT_TRUE(lines.at(2).contains(QStringLiteral("CPF(MF) 123.456.789-09")));
    int page2 = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(QChar(12))) {
            page2 = i;
            break;
        }
    // Page one takes 9 header and 10 body lines, indexes 0 to 18, so the second page opens at
    // index 19. The form feed sits in front of its first rule, not on a line of its own, and the
    // page number is three lines further down.
    ASSERT_EQ(page2, 19);
    EXPECT_EQ(lines.at(page2), QChar(12) + QString(80, u'-'));
    EXPECT_TRUE(lines.at(page2 + 3).contains(QStringLiteral("Folha: 0002")));
    // Bodies of 10, 10 and 5 lines give three marks, and their count serves as the total in the
    // page caption.
    EXPECT_EQ(file.marcasPagina().size(), 3);
    EXPECT_EQ(TextPrintFile::textoPagina(1, int(file.marcasPagina().size())),
              QStringLiteral("Página .: 001 de 003"));
}

TEST_F(TextPrintingTest, ChequeJobsEndWithBlankLines)
{
    settings(QStringLiteral("1"));
    for (const bool pula : {false, true}) {
        TImprime r;
        // A cheque has no page to fill: the job ends with a fixed run of blank lines, 3 or 10
        // depending on PulaLinhas, and sends no form feed.
        r.Linhas = TImprime::SemLimiteDeLinhas;
        r.Cheque.Cheque = true;
        r.Cheque.PulaLinhas = pula;
        r.IniciarImpressao();
        r.ImprimirLinha(QStringLiteral("PAGUE"));
        r.FinalizarImpressao();
        // Both passes print to the same file, so an exact match in the second also shows that
        // opening it replaces the earlier contents.
        EXPECT_EQ(readAll(out), QByteArray("\x0f\x0fPAGUE\r\n") + QByteArray("\r\n").repeated(pula ? 10 : 3));
    }
}

TEST_F(TextPrintingTest, JobsThatCannotHoldTheirHeaderAreRefusedAtStart)
{
    settings(QStringLiteral("1"));
    TImprime odd;
    report(odd);
    // The width is checked before anything is printed, and the message quotes the refused number.
    odd.Colunas = 81;
    try {
        odd.IniciarImpressao();
        FAIL() << "odd width accepted";
    } catch (const ImpressaoError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O número de colunas do relatório (81) deve ser par."));
    }
    TImprime shortPage;
    report(shortPage);
    // The header alone takes 9 lines, so a page of 9 is refused and 10 is the smallest length
    // accepted.
    shortPage.Linhas = 9;
    EXPECT_THROW(shortPage.IniciarImpressao(), ImpressaoError);
    shortPage.Linhas = 10;
    EXPECT_NO_THROW(shortPage.IniciarImpressao());
    shortPage.ImprimirLinha(QStringLiteral("a"));
    shortPage.FinalizarImpressao();
    EXPECT_FALSE(QFile::exists(home() + QStringLiteral("/never")));
}

// A printer that cannot open stops the job with the printer's own reason
// after "Impressora não preparada", and nothing is created in its place.
TEST_F(TextPrintingTest, PrinterThatCannotOpenStopsTheJobWithItsReason)
{
    const QString arquivo = home() + QStringLiteral("/no/such/folder/printer");
    struct Caso {
        QString porta, caminho, onde, motivo;
    };
    // The first case has a path whose folder is missing. The second has only a port, and is added
    // just on machines without that device, since elsewhere the open could succeed.
    QList<Caso> casos{{QStringLiteral("1"), arquivo, arquivo,
                       QStringLiteral("A pasta do arquivo de impressão %1 não existe.").arg(arquivo)}};
    if (!QFile::exists(QStringLiteral("/dev/lp8")))
        casos << Caso{QStringLiteral("9"), QString(), QStringLiteral("/dev/lp8"),
                      QStringLiteral("A porta de impressão lpt9 não existe neste computador (/dev/lp8).")};
    for (const Caso& caso : casos) {
        TConfigurarImpressora c;
        c.Tipo = QStringLiteral("1");
        c.Porta = caso.porta;
        c.PathImpressora = caso.caminho;
        c.Gravar();
        TImprime r;
        report(r);
        try {
            r.IniciarImpressao();
            ADD_FAILURE() << caso.onde.toStdString() << " took the job";
        } catch (const ImpressaoError& e) {
            // The fixed text and the reason are joined by a bare carriage return, so the
            // comparison covers that separator too.
            EXPECT_EQ(e.message(), QStringLiteral("Impressora não preparada\r") + caso.motivo);
        }
        EXPECT_FALSE(QFile::exists(caso.onde)) << caso.onde.toStdString();
    }
}

TEST_F(TextPrintingTest, ScreenJobGoesToANewPreviewFile)
{
    settings(QStringLiteral("1"));
    QString shown;
    int total = 0;
    // Receives the finished file and its line count. The captured variables stay valid because the
    // job ends inside this test, and TearDown removes the callback.
    TImprime::setTextPreview([&](const QString& file, int lines) {
        shown = file;
        total = lines;
    });
    TImprime r;
    report(r, TSaidaImpressao::siTela);
    r.IniciarImpressao();
    r.ImprimirLinha(QStringLiteral("a"));
    r.FinalizarImpressao();
    EXPECT_TRUE(shown.startsWith(configuracaoGlobal().dados));
    EXPECT_TRUE(shown.endsWith(QStringLiteral(".PRN")));
    // A single body line gives the same total as twenty do: 9 header lines, 1 body line and 49
    // blank ones that fill the page.
    EXPECT_EQ(total, 59);
    EXPECT_TRUE(readAll(shown).endsWith("\f\r\n"));
}

TEST_F(TextPrintingTest, PageRangeAndFilteredLines)
{
    TextPrintFile file;
    const QChar ff(12);
    // A line that begins with a form feed starts a new page, so these seven lines are five pages,
    // of which the second and third have two lines.
    file.setLines(
        {"p1", ff + QString("p2"), "p2b", ff + QString("p3"), "p3b", ff + QString("p4"), ff + QString("p5")});
    EXPECT_EQ(file.linhasDoIntervalo(1, 3, 4), QStringList({ff + QString("p3"), "p3b", ff + QString("p4")}));
    // The first argument is the number of the first page in the file. Counting from 10, page 11 is
    // the second one, so "p2" and "p2b" come back.
    EXPECT_EQ(file.linhasDoIntervalo(10, 11, 11), QStringList({ff + QString("p2"), "p2b"}));

    const QChar si(15);
    // The condensed code turns into a blank when blanks follow it, making three before TOTAL, but
    // is dropped when text follows directly. In the third case the 16 leading characters go
    // together with the escape sequence.
    EXPECT_EQ(TextPrintFile::filtrarLinha(si + QString("  TOTAL")), QStringLiteral("   TOTAL"));
    EXPECT_EQ(TextPrintFile::filtrarLinha(si + QString("TOTAL")), QStringLiteral("TOTAL"));
    EXPECT_EQ(TextPrintFile::filtrarLinha(QString(16, u'x') + "(s15h9vTOTAL"), QStringLiteral("TOTAL"));
    EXPECT_EQ(TextPrintFile::filtrarLinha("TOTAL"), QStringLiteral("TOTAL"));
}

TEST_F(TextPrintingTest, JobThroughARawPrintQueue)
{
    kv::test::CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    const QString printed = server.folder() + QStringLiteral("/out/matricial.prn");
    ASSERT_TRUE(server.addRawQueue(QStringLiteral("Matricial"), printed)) << server.error().toStdString();
    ASSERT_TRUE(PrinterQueues::names().contains(QStringLiteral("Matricial")));

    // The same job once into a file and once to the queue of the program's printer.
    settings(QStringLiteral("1"));
    TImprime toFile;
    report(toFile);
    toFile.IniciarImpressao();
    toFile.ImprimirLinha(QStringLiteral("Código 027015 ção"));
    toFile.FinalizarImpressao();
    const QByteArray expected = readAll(out);

    TConfigurarImpressora c;
    c.Carregar();
    // Port "0" hands the choice to the print system, so the destination becomes the queue picked
    // with choose().
    c.Porta = QStringLiteral("0");
    c.PathImpressora.clear();
    c.Gravar();
    PrinterQueues::choose(QStringLiteral("Matricial"));
    EXPECT_EQ(PegarPortaImpressora(), QStringLiteral("cups:Matricial"));
    TImprime toQueue;
    report(toQueue);
    toQueue.IniciarImpressao();
    toQueue.ImprimirLinha(QStringLiteral("Código 027015 ção"));
    toQueue.FinalizarImpressao();
    EXPECT_EQ(toQueue.destino(), QStringLiteral("cups:Matricial"));

    // The queue delivers in its own time, after FinalizarImpressao has returned, so the output has
    // to be waited for before it is compared with the file.
    const QByteArray received = server.waitForOutput(printed);
    EXPECT_EQ(received.size(), expected.size());
    EXPECT_EQ(received, expected);
    PrinterQueues::choose(QString());
}

// A stopped queue would keep the job without a word, and a missing one gave
// only "No such file or directory": both are said before anything is sent,
// naming the queue, the server and the administrator's reason.
TEST_F(TextPrintingTest, AStoppedOrMissingQueueIsSaidBeforeTheJobIsSent)
{
    kv::test::CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    const QString printed = server.folder() + QStringLiteral("/out/parada.prn");
    ASSERT_TRUE(server.addRawQueue(QStringLiteral("Parada"), printed)) << server.error().toStdString();
    // The reason given here must come back word for word in the error, next to the queue's name
    // and its state.
    ASSERT_TRUE(server.stopQueue(QStringLiteral("Parada"), QStringLiteral("Sem papel")))
        << server.error().toStdString();
    try {
        PrinterQueues::sendRaw(QStringLiteral("Parada"), "linha\r\n", QStringLiteral("teste"));
        ADD_FAILURE() << "a stopped queue took the job";
    } catch (const PrintError& e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.contains(QStringLiteral("Parada"))) << e.what();
        EXPECT_TRUE(message.contains(QStringLiteral("parada"))) << e.what();
        EXPECT_TRUE(message.contains(QStringLiteral("Sem papel"))) << e.what();
    }
    try {
        // This name was never added to the server, so the message has to say that the queue does
        // not exist and on which server it was sought.
        PrinterQueues::sendRaw(QStringLiteral("Inexistente"), "linha\r\n", QStringLiteral("teste"));
        ADD_FAILURE() << "a missing queue took the job";
    } catch (const PrintError& e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.contains(QStringLiteral("A fila de impressão Inexistente não existe")))
            << e.what();
        EXPECT_TRUE(message.contains(server.folder())) << e.what();  // the server is its socket in the folder
    }
    // Neither attempt may have produced output.
    EXPECT_FALSE(QFileInfo::exists(printed));
}

}  // namespace
}  // namespace kv::ui
