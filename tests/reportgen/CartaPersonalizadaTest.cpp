/*
 * Merges letters for a range of clients or suppliers and checks the result as a reader would see
 * it. The first test calls partesDaCarta, valoresDaCarta and cartasMescladas directly; the second
 * goes through the TFuaSelTextos window, from the template list to preview and print. Both feed on
 * the fixture's rows and on kModelo, so changing either shifts the expected names, dates and the
 * count of three letters. Results are read back with lerRtf, the external unrtf program or the
 * text of the printed PDF.
 */
#include "PartesSalvasFixture.h"

#include "reportgen/CartaPersonalizada.h"

#include "common/IniRoutines.h"
#include "common/RtfTexto.h"
#include "platform/AppPaths.h"
#include "platform/Win1252.h"
#include "reportgen/forms/TFuaSelTextos.h"
#include "support/FormDriving.h"
#include "support/PdfText.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

// Four clients saved by the client registry (three active) and two suppliers
// saved by the supplier form (one inactive), all of company 0001 in Campinas.
class CartaPersonalizadaTest : public PartesSalvasTest {
protected:
    void SetUp() override
    {
        PartesSalvasTest::SetUp();
        // Both values reach the letters: the bare CNPJ digits come out as 12.345.678/0001-95, and
        // the city opens the long date line.
        exec("update EMPRESAS set EM_RAZAO = 'MATRIZ LTDA', EM_CNPJ = '12345678000195', EM_CIDADE = "
             "'Campinas' "
             "where CECODEMP = '0001'");
        // The only client given an e-mail and a registration date, which the checks on the first
        // letter rely on.
        clienteSalvo("0001", "00001",
                     {{"CL_RAZAO", "ACME LTDA"},
                      {"CL_EMAIL", "acme@exemplo.com.br"},
                      {"CL_DATACAD", QDateTime(QDate(2020, 1, 15), QTime(0, 0))}});
        clienteSalvo("0001", "00002", {{"CL_RAZAO", "BETA SA"}});
        clienteSalvo("0001", "00003", {{"CL_RAZAO", "GAMA ME"}});
        // Its code lies inside the range 00001 to 00099, so only the status can keep this client
        // out of the letters.
        clienteSalvo("0001", "00004", {{"CL_RAZAO", "INATIVO"}, {"CL_STATUS", "I"}});
        fornecedorSalvo("0001", "00001", {{"FO_RAZAO", "FORNECE A"}, {"FO_STATUS", "A"}});
        fornecedorSalvo("0001", "00002", {{"FO_RAZAO", "FORNECE I"}, {"FO_STATUS", "I"}});
    }
};

// Braces of the text are escaped in the file, as an editor writes them.
const QByteArray kModelo =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 {\\b Prezado} "
    "\\{Cliente.Nome\\}\\{Cliente.Nome\\},\\par \\{Outros.DataEmissaoExtenso\\}\\par CNPJ "
    "\\{Empresa.Cnpj\\}\\par \\{Cliente.Data{\\b Cad}\\} \\{Cliente.Email\\} "
    "\\{Cliente.CaixaPostal\\}\\par}";

// Client letters of status "A" only, supplier letters of every status; one
// document with a letter a page, each placeholder of the table filled (two
// side by side, one split by a bold group), the unknown one kept.
TEST_F(CartaPersonalizadaTest, OneLetterAPartyOfTheRangeInOneDocument)
{
    const QList<QVariantMap> clientes = partesDaCarta(DestinatarioDaCarta::Cliente, "00001", "00099");
    ASSERT_EQ(clientes.size(), 3);
    EXPECT_EQ(partesDaCarta(DestinatarioDaCarta::Fornecedor, "00001", "00099").size(), 2);
    // With both ends equal the range still holds one client, so both bounds are inclusive.
    EXPECT_EQ(partesDaCarta(DestinatarioDaCarta::Cliente, "00002", "00002").size(), 1);

    // A one-digit day shows that the long date drops the leading zero (5 de Março), while the
    // short date is passed in as ready text.
    const QDate emissao(2024, 3, 5);
    QHash<QString, QString> valores;
    for (const auto& [k, v] :
         valoresDaCarta(clientes[0], DestinatarioDaCarta::Cliente, emissao, "05/03/2024"))
        valores.insert(k, v);
    EXPECT_EQ(valores.value("{Outros.DataEmissaoExtenso}"), QString::fromUtf8("Campinas,5 de Março de 2024"));
    EXPECT_EQ(valores.value("{Empresa.Cnpj}"), "12.345.678/0001-95");
    EXPECT_EQ(valores.value("{Cliente.DataCad}"), "15/01/2020");
    // Two placeholder names lead to the same registration date.
    EXPECT_EQ(valores.value("{Cliente.DataCadastro}"), "15/01/2020");
    EXPECT_EQ(valores.value("{Cliente.Email}"), "acme@exemplo.com.br");
    // Values are built for one kind of party, so a supplier placeholder has nothing to replace it
    // in a client letter.
    EXPECT_FALSE(valores.contains("{Fornecedor.Nome}"));

    const QByteArray rtf =
        cartasMescladas(kModelo, clientes, DestinatarioDaCarta::Cliente, emissao, "05/03/2024");
    QTextDocument d;
    lerRtf(rtf, d);
    const QString texto = d.toPlainText();
    // Two placeholders side by side give the name twice with no blank between; the comma comes
    // from the template.
    EXPECT_TRUE(texto.contains("ACME LTDAACME LTDA,")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("GAMA MEGAMA ME,"));
    EXPECT_FALSE(texto.contains("INATIVO"));
    EXPECT_EQ(texto.count(QString::fromUtf8("Campinas,5 de Março de 2024")), 3);
    // Covers three cases at once: the date placeholder split by the bold group, a plain one, and
    // an unknown one that keeps its braces.
    EXPECT_TRUE(texto.contains("15/01/2020 acme@exemplo.com.br {Cliente.CaixaPostal}"));
    // Three letters need two breaks, since the first starts the document. Each break must sit on
    // the block that opens a letter; on any other block a letter would be cut in the middle.
    int quebras = 0;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
            ++quebras;
            EXPECT_TRUE(b.text().startsWith("Prezado")) << b.text().toStdString();
        }
    EXPECT_EQ(quebras, 2);
    // "Prezado" stays bold.
    EXPECT_TRUE(d.begin().begin().fragment().charFormat().fontWeight() >= QFont::Bold);

    // The same bytes also go to a separate RTF reader, so a mistake that the merge and lerRtf had
    // in common would still show.
    const QString arquivo = home() + "/cartas.rtf";
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rtf);
    // Closed before unrtf starts, because buffered bytes might otherwise not be on disk yet.
    f.close();
    QProcess unrtf;
    unrtf.start("unrtf", {"--text", arquivo});
    ASSERT_TRUE(unrtf.waitForFinished(30000));
    const QString lido = win1252::decode(unrtf.readAllStandardOutput());
    EXPECT_EQ(lido.count("Prezado"), 3) << lido.toStdString();
    EXPECT_TRUE(lido.contains("BETA SABETA SA"));

    // Supplier letters fill the supplier's placeholders.
    const QByteArray fornecedor =
        cartasMescladas("{\\rtf1\\ansi \\{Fornecedor.Nome\\} \\{Cliente.Nome\\}\\par}",
                        partesDaCarta(DestinatarioDaCarta::Fornecedor, "00001", "00001"),
                        DestinatarioDaCarta::Fornecedor, emissao, "05/03/2024");
    QTextDocument df;
    lerRtf(fornecedor, df);
    // An exact comparison: one party gives one letter, with no stray text around it, and the
    // client placeholder stays as typed.
    EXPECT_EQ(df.toPlainText(), "FORNECE A {Cliente.Nome}");
}

// The letters window: the templates of the letters folder named in
// KvFolha.Ini (hidden ones too), the company and party checks, the refusal
// of a template gone, the preview kept as temp.rtf with a letter a client,
// and the print in as many copies as asked, each job titled.
TEST_F(CartaPersonalizadaTest, TheWindowMergesTheTemplateOfTheFolderForTheRange)
{
    const QString pasta = home() + "/cartas/";
    ASSERT_TRUE(QDir().mkpath(pasta));
    // All three files have the same content, so only the extension can keep notas.txt out of the
    // list.
    for (const char* nome : {"aviso.rtf", ".oculta.rtf", "notas.txt"}) {
        QFile f(pasta + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kModelo);
    }
    // Written before the window is built, as the list is checked as soon as the window is shown.
    ASSERT_TRUE(GravarIni("Opcoes", "Diretorio RTF", pasta, iniFilePath("KvFolha.Ini")));

    TFuaSelTextos f;
    f.show();
    ASSERT_EQ(f.CbModelo->count(), 2);
    EXPECT_EQ(f.CbModelo->itemText(0), pasta + ".oculta.rtf");
    EXPECT_EQ(f.CbModelo->currentText(), pasta + ".oculta.rtf");
    EXPECT_EQ(f.CbModelo->itemText(1), pasta + "aviso.rtf");
    f.escolherModelo(pasta + "aviso.rtf");
    // Choosing a template that is already listed selects it without adding a second entry.
    EXPECT_EQ(f.CbModelo->count(), 2);
    EXPECT_EQ(f.EdData->text(), QDate::currentDate().toString("dd/MM/yyyy"));

    // What is typed, what the field holds after focus leaves it, the label beside it, and whether
    // a message box is expected.
    struct Empresa {
        const char* digitado;
        const char* fica;
        const char* nome;
        bool erro;
    };
    // A known code is padded from 1 to 0001 and named; 99 becomes 0099, which no company has, and
    // brings the box; letters are wiped without one. The last case leaves the company field empty,
    // and the letters below still carry Campinas.
    for (const Empresa& e : {Empresa{"1", "0001", " MATRIZ LTDA", false}, Empresa{"99", "0099", "", true},
                             Empresa{"ab", "", "", false}}) {
        boxes_->clear();
        f.EdEmpresa->setText(e.digitado);
        test::leaveEdit(f.EdEmpresa);
        EXPECT_EQ(f.EdEmpresa->text(), e.fica) << e.digitado;
        EXPECT_EQ(f.LbEmpresa->text(), e.nome);
        ASSERT_EQ(boxes_->count(), e.erro ? 1 : 0)
            << e.digitado << " " << (boxes_->count() ? boxes_->last().text.toStdString() : "");
        if (e.erro) {
            EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Empresa inválida."));
            EXPECT_EQ(boxes_->last().caption, "KvMarlo");
        }
    }

    boxes_->clear();
    f.EdInicial->clear();
    test::leaveEdit(f.EdInicial);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Cliente não cadastrado"));
    f.EdInicial->setText("1");
    test::leaveEdit(f.EdInicial);
    EXPECT_EQ(f.EdInicial->text(), "00001");
    EXPECT_EQ(f.LbNomeInicial->text(), "ACME LTDA");
    // The end of the range may be a code nobody holds: 9 becomes 00009, its name stays blank, and
    // the range still yields the three active clients.
    f.EdFinal->setText("9");
    test::leaveEdit(f.EdFinal);
    EXPECT_EQ(f.EdFinal->text(), "00009");
    EXPECT_EQ(f.LbNomeFinal->text(), "");
    // The code 00001 stays in the field when the kind of party changes; leaving the field again
    // looks it up among the suppliers. The switch back to clients matters for the letters merged
    // below.
    f.RbFornecedores->setChecked(true);
    EXPECT_EQ(f.LbInicial->text(), "Fornecedor Inicial");
    test::leaveEdit(f.EdInicial);
    EXPECT_EQ(f.LbNomeInicial->text(), "FORNECE A");
    f.RbClientes->setChecked(true);
    EXPECT_EQ(f.LbFinal->text(), "Cliente Final");
    // A fixed date replaces today's, so the expected letter text does not depend on the day of the
    // run.
    f.EdData->setText("05/03/2024");
    test::leaveEdit(f.EdData);

    // A template gone since the list was read.
    f.escolherModelo(pasta + "sumiu.rtf");
    boxes_->clear();
    EXPECT_FALSE(f.Ok());
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Não foi possível imprimir o texto, o modelo não existe."));
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);

    // The preview: temp.rtf in the user's data folder, three letters.
    f.escolherModelo(pasta + "aviso.rtf");
    QString mostrado;
    // Runs inside Ok(), while the viewer exists, so its text is copied out here and compared after
    // Ok() returns.
    f.aoVisualizar = [&](VisualizacaoRtf& v) {
        EXPECT_TRUE(v.texto->isReadOnly());
        EXPECT_EQ(v.texto->lineWrapMode(), QTextEdit::WidgetWidth);
        mostrado = v.texto->toPlainText();
        test::takeShot(v, "h122-cartas-visualizacao");
    };
    test::takeShot(f, "h122-textos-personalizados");
    ASSERT_TRUE(f.Ok()) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    EXPECT_EQ(mostrado.count(QString::fromUtf8("Campinas,5 de Março de 2024")), 3) << mostrado.toStdString();
    // The file outlives the preview, and a separate reader finds the same letters in it.
    QProcess unrtf;
    unrtf.start("unrtf", {"--text", home() + "/temp.rtf"});
    ASSERT_TRUE(unrtf.waitForFinished(30000));
    const QString lido = win1252::decode(unrtf.readAllStandardOutput());
    EXPECT_TRUE(lido.contains("ACME LTDAACME LTDA")) << lido.toStdString();
    EXPECT_TRUE(lido.contains("GAMA MEGAMA ME"));
    EXPECT_FALSE(lido.contains("INATIVO"));

    // Printed: two copies, each a job of its own.
    f.Impressora->CBPreview->setChecked(false);
    f.Impressora->SpEdVias->setValue(2);
    QStringList jobs;
    // Called once for each copy before printing begins. The title is added first, so the list size
    // numbers the files via1.pdf and via2.pdf and the second copy does not overwrite the first.
    f.prepararImpressora = [&](QPrinter& p) {
        jobs << p.docName();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(home() + QString("/via%1.pdf").arg(jobs.size()));
    };
    ASSERT_TRUE(f.Ok());
    EXPECT_EQ(jobs, QStringList({"Textos Personalizados", "Textos Personalizados"}));
    if (const QString fotos = qEnvironmentVariable("KV_SHOTS"); !fotos.isEmpty())
        QFile::copy(home() + "/via2.pdf", fotos + "/h122-cartas-impressas.pdf");
    // The second copy is the one read, which shows that it is complete and not just the first one.
    const QStringList paginas = test::pdfPages(home() + "/via2.pdf");
    ASSERT_EQ(paginas.size(), 3);  // a letter a page
    EXPECT_TRUE(paginas[2].contains("GAMA ME")) << paginas[2].toStdString();

    // A printer that cannot begin: the letters are refused in one sentence
    // and nothing is written.
    const QString semPasta = home() + "/nao/existe/carta.pdf";
    // Replaces the earlier hook. The output folder is never created, so the PDF cannot be opened
    // and the job fails to begin; the message then names the output file in the printer's place.
    f.prepararImpressora = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(semPasta);
    };
    boxes_->clear();
    EXPECT_FALSE(f.Ok());
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("A impressora %1 não pôde começar a impressão.").arg(semPasta));
    EXPECT_FALSE(QDir(home() + "/nao").exists());
}

}  // namespace
}  // namespace kv::reportgen
