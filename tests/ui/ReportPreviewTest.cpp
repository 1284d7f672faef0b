/*
 * Exercises the report preview form, from paging and zoom to the files it saves, the mail settings
 * it loads and its single shared instance. Most tests build a small document in memory, hand it to
 * the form and read the result back from labels or from files in the test's home folder. The mail
 * settings test works on process-wide configuration instead, and puts it back at the end.
 */
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/IniRoutines.h"
#include "platform/AppPaths.h"

#include <QFile>
#include <QLabel>
#include <QProcess>

namespace kv::ui {
namespace {

// The text sits at the same position on all three pages and differs only in its number, so a
// mixed-up page shows in the text.
ReportDocument threePages()
{
    ReportDocument doc;
    doc.title = QStringLiteral("Relação de Clientes");
    for (int i = 1; i <= 3; ++i) {
        doc.newPage();
        doc.text(QPointF(200, 300), QStringLiteral("Página %1 do relatório").arg(i), QStringLiteral("Arial"),
                 12);
    }
    return doc;
}

class ReportPreviewTest : public kv::test::IsolatedTest {};

TEST_F(ReportPreviewTest, PagesZoomAndSaving)
{
    TFrmQckrptPreview form(threePages());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Relação de Clientes"));
    // The labels are found by object name, so renaming them in the form breaks these lookups.
    auto* atual = kv::test::control<QLabel>(form, "lbPaginaAtual");
    EXPECT_EQ(atual->text(), QStringLiteral("Página Atual: 1"));
    EXPECT_EQ(kv::test::control<QLabel>(form, "lbTotalPaginas")->text(),
              QStringLiteral("Total Página(s): 3"));
    EXPECT_EQ(form.zoom(), 85);
    form.proximaPagina();
    form.proximaPagina();
    // One step more than there are pages: the form goes 1, 2, 3 and then stays on 3.
    form.proximaPagina();
    EXPECT_EQ(atual->text(), QStringLiteral("Página Atual:3"));
    form.setZoom(150);
    EXPECT_EQ(form.zoom(), 150);

    const QString doc = home() + QStringLiteral("/relatorio.Doc");
    // The second argument picks the format: 4 writes RTF here although the name ends in .Doc, and
    // 3 writes a workbook in the test below.
    form.salvar(doc, 4);
    QFile in(doc);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray rtf = in.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("\\page"));
    EXPECT_EQ(kv::test::control<QLabel>(form, "lbMensagem")->text(),
              QStringLiteral("Relatório salvo em: ") + doc);
}

// Needs the unzip program on the path. With -p it sends one member of the archive to standard
// output, so nothing is unpacked to disk. A failed run is recorded as a test failure and the text
// read so far is still returned.
QString parteDoArquivo(const QString& workbook, const QString& part)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), workbook, part});
    EXPECT_TRUE(unzip.waitForFinished(20000));
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// "Documento Excell (*.Xls)" writes a workbook: one row per printed line, one
// cell per text on it.
TEST_F(ReportPreviewTest, TheSpreadsheetChoiceWritesAWorkbook)
{
    ReportDocument doc = threePages();
    // New text lands on the document's last page. This one shares y 300 with page 3's own text and
    // becomes a second cell of that row; the next, at y 360, starts a row of its own.
    doc.text(QPointF(900, 300), QStringLiteral("Total"), QStringLiteral("Arial"), 12);
    doc.text(QPointF(200, 360), QStringLiteral("Linha abaixo"), QStringLiteral("Arial"), 12);
    TFrmQckrptPreview form(doc);
    form.salvar(home() + QStringLiteral("/relatorio.Xls"), 3);
    // The .Xls name asked for is replaced by .xlsx, and the message shows the name really written.
    const QString planilha = home() + QStringLiteral("/relatorio.xlsx");
    ASSERT_TRUE(QFile::exists(planilha));
    EXPECT_EQ(kv::test::control<QLabel>(form, "lbMensagem")->text(),
              QStringLiteral("Relatório salvo em: ") + planilha);
    const QString folha = parteDoArquivo(planilha, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_EQ(folha.count(QStringLiteral("<row ")), 4);  // pages 1 and 2, then page 3's two lines
    EXPECT_TRUE(folha.contains(QStringLiteral("r=\"B3\"")));  // "Total" beside page 3's text
    // The cell texts are looked up here because the workbook keeps them in a shared table, apart
    // from the sheet's rows.
    const QString textos = parteDoArquivo(planilha, QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Página 1 do relatório")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Linha abaixo")));
}

// The mail servers the e-mail button checks come from the payroll module's
// INI file or the main module's company; other programs keep the registry's.
TEST_F(ReportPreviewTest, MailSettingsFollowTheRunningModule)
{
    kv::ConfiguracaoGlobal& global = kv::configuracaoGlobal();
    // A copy, while global is a reference to the live settings; the copy is what the end of the
    // test restores.
    const kv::ConfiguracaoGlobal antes = global;
    global.smtp = QStringLiteral("smtp.registro");
    global.pop = QStringLiteral("pop.registro");
    global.porta = QStringLiteral("25");
    kv::configuracaoEmpresa().EM_SMTP = QStringLiteral("smtp.empresa");
    kv::configuracaoEmpresa().EM_POP = QStringLiteral("pop.empresa");
    kv::configuracaoEmpresa().EM_AUTENTICACAO = QStringLiteral("S");
    kv::configuracaoEmpresa().porta = 587;

    TFrmQckrptPreview::LerConfiguracaoEmail(QStringLiteral("USUARIOS"));
    // A program that is neither of the two handled below leaves the settings as they were.
    EXPECT_EQ(global.smtp, "smtp.registro");

    // Only SMTP and Autenticacao are written. The absent POP key must then wipe pop.registro
    // rather than let it stand.
    ASSERT_TRUE(kv::GravarIni("Opcoes", "SMTP", "smtp.folha", kv::iniFilePath("KvFolha.Ini")));
    ASSERT_TRUE(kv::GravarIni("Opcoes", "Autenticacao", "N", kv::iniFilePath("KvFolha.Ini")));
    TFrmQckrptPreview::LerConfiguracaoEmail(QStringLiteral("KVFOLHA"));
    EXPECT_EQ(global.smtp, "smtp.folha");
    EXPECT_EQ(global.pop, "");  // a missing key gives an empty value
    EXPECT_EQ(global.autenticaEmail, "N");
    // The payroll branch leaves the port alone, so the earlier value survives.
    EXPECT_EQ(global.porta, "25");

    TFrmQckrptPreview::LerConfiguracaoEmail(QStringLiteral("KVMARLO"));
    EXPECT_EQ(global.smtp, "smtp.empresa");
    EXPECT_EQ(global.pop, "pop.empresa");
    // The company holds the port as a number, 587, and the global settings hold it as text.
    EXPECT_EQ(global.porta, "587");
    EXPECT_EQ(global.autenticaEmail, "S");
    global = antes;
    kv::configuracaoEmpresa() = kv::ConfiguracaoEmpresa();
}

TEST_F(ReportPreviewTest, OneSharedPreviewAtATime)
{
    TFrmQckrptPreview::MostrarRelatorio(threePages());
    TFrmQckrptPreview* first = TFrmQckrptPreview::instancia();
    ASSERT_NE(first, nullptr);
    TFrmQckrptPreview::MostrarRelatorio(threePages());
    EXPECT_EQ(TFrmQckrptPreview::instancia(), first);
    first->close();
    // No events are processed after close, so the shared pointer has to be cleared by the close
    // itself.
    EXPECT_EQ(TFrmQckrptPreview::instancia(), nullptr);
}

// A picture of the report preview: KV_SHOTS names the folder.
TEST_F(ReportPreviewTest, Screenshot)
{
    if (qEnvironmentVariable("KV_SHOTS").isEmpty())
        GTEST_SKIP() << "set KV_SHOTS to a folder to take the picture";
    TFrmQckrptPreview form(threePages());
    kv::test::takeShot(form, "previa_relatorio");
}

}  // namespace
}  // namespace kv::ui
