#include "PartesSalvasFixture.h"

#include "reportgen/EtiquetaTexto.h"
#include "reportgen/ModeloDeDesenho.h"
#include "reportgen/ModelosDeRelatorio.h"
#include "reportgen/TDaMoEtiqueta.h"
#include "reportgen/forms/TImprimeEtiqueta.h"

#include "common/TextPrinter.h"
#include "platform/PrinterQueues.h"
#include "platform/gui/ModalRunner.h"
#include "support/CupsTestServer.h"
#include "support/FormDriving.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TextPreviewForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

// Three clients saved by the client registry (two of company 0001, one of
// 0002) and four invoices saved by the invoice save: 0001's numbers 1 and 3
// to ACME, 2 to BETA, and 0002's number 2 to the other company's client.
class ImprimeEtiquetaFormTest : public PartesSalvasTest {
protected:
    void SetUp() override
    {
        PartesSalvasTest::SetUp();
        const int acme = clienteSalvo("0001", "00012", {{"CL_RAZAO", "Acme Ltda"}, {"CL_CIDADE", "Campinas"}});
        const int beta = clienteSalvo("0001", "00020", {{"CL_RAZAO", "BETA SA"}});
        const int outra = clienteSalvo("0002", "00013", {{"CL_RAZAO", "OUTRA EMPRESA"}, {"CL_TIPO", "2"}});
        notaSalva("0001", 1, acme);
        notaSalva("0001", 2, beta);
        notaSalva("0001", 3, acme);
        notaSalva("0002", 2, outra);
        ASSERT_EQ(scalar("select count(*) from NOTASAIDA").toInt(), 4);
        ModeloEtiquetaTexto m;
        m.nome = "PADRAO";
        m.campos << CampoEtiquetaTexto{1, 1, 20, 6, 1} << CampoEtiquetaTexto{1, 2, 7, 20, 2};
        ModelosEtiquetaTexto().gravar(m);
        ModeloEtiquetaTexto vazio = m;
        vazio.nome = "SEM LINHAS";
        vazio.mLin = 0;
        ModelosEtiquetaTexto().gravar(vazio);

        // A label template without a source: the client and the invoice, two across.
        ModeloDeDesenho d;
        d.colunas = 2;
        d.espacoEntreColunas = 10;
        BandaDoDesenho detalhe{BandaDoDesenho::Tipo::Detalhe, 20, {}, {}};
        ItemDoDesenho razao;
        razao.tipo = ItemDoDesenho::Tipo::Campo;
        razao.campo = "CL_RAZAO";
        razao.area = QRectF(0, 0, 60, 5);
        ItemDoDesenho nota = razao;
        nota.campo = "NF_NUMERO";
        nota.area = QRectF(0, 6, 40, 5);
        detalhe.itens << razao << nota;
        d.bandas << detalhe;
        ModeloDeRelatorio t;
        t.nome = "Etiqueta de nota";
        t.colunas = 2;
        t.tipoRel = "1";
        t.modelo = d.paraXml();
        CatalogoDeModelos(TDaMoEtiqueta::instancia()).gravar(t);
        ModalRunner::setDriver([](QDialog&) { return int(QDialog::Accepted); });
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        if (auto* p = ui::TFrmQckrptPreview::instancia())
            delete p;
        PartesSalvasTest::TearDown();
    }
};

// The text tab: the company checked and padded, the clients of the range
// laid out on the model, the page kept as matrix.txt and previewed; the
// invoice number only by invoices; a model of no label a page refused.
TEST_F(ImprimeEtiquetaFormTest, TextLabelsOfTheClientsInTheRange)
{
    TImprimeEtiqueta f;
    EXPECT_EQ(f.edEmpresa->text(), "0001");
    EXPECT_FALSE(f.edNotaInicial->isEnabled());
    struct Case {
        const char* digitado;
        const char* fica;
        bool valida;
    };
    const Case empresas[] = {{"1", "0001", true}, {"0", "0000", false}, {"abc", "0000", false}, {"99", "0099", false}};
    for (const Case& c : empresas) {
        f.edEmpresa->setText(c.digitado);
        boxes_->clear();
        EXPECT_EQ(f.conferirEmpresa(), c.valida) << c.digitado;
        EXPECT_EQ(f.edEmpresa->text(), c.fica);
        if (!c.valida) {
            ASSERT_EQ(boxes_->count(), 1);
            EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Empresa inválida."));
            EXPECT_EQ(boxes_->last().caption, "KVMARLO");
        }
    }
    EXPECT_FALSE(f.Imprimir());  // still "0099"
    EXPECT_TRUE(f.ultimaPagina().isEmpty());

    f.edEmpresa->setText("0001");
    f.edClienteInicial->setText("1");
    f.edClienteFinal->setText("15");
    f.cbModeloTexto->setCurrentText("PADRAO");
    ASSERT_TRUE(f.Imprimir()) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    ASSERT_EQ(f.ultimaPagina().size(), 4);
    EXPECT_EQ(f.ultimaPagina()[2].mid(2, 20), "ACME LTDA           ");
    EXPECT_EQ(f.ultimaPagina()[3].trimmed(), "");  // no invoice number without invoices
    EXPECT_FALSE(f.ultimaPagina().join("").contains("BETA"));
    QFile matrix(f.arquivoDaPagina());
    ASSERT_TRUE(matrix.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(matrix.readAll()), f.ultimaPagina().join("\n") + "\n");
    matrix.close();

    // By invoices 1 to 3: a label for each, its number right-aligned.
    f.ckComNota->setChecked(true);
    EXPECT_TRUE(f.edNotaInicial->isEnabled());
    f.edNotaFinal->setText("3");
    f.edClienteFinal->setText("99999");
    f.sePularTexto->setValue(1);
    ASSERT_TRUE(f.Imprimir());
    const QStringList p = f.ultimaPagina();
    // One skipped, then ACME's invoices 1 and 3 and BETA's 2 on label 4.
    ASSERT_EQ(p.size(), 13);
    EXPECT_EQ(p[2].mid(2, 20).trimmed(), "");
    EXPECT_EQ(p[2].mid(28, 9), "ACME LTDA");
    EXPECT_EQ(p[3].mid(28, 7), "      1");
    EXPECT_EQ(p[3].mid(54, 7), "      3");
    EXPECT_EQ(p[11].mid(2, 7), "BETA SA");
    EXPECT_EQ(p[12].mid(2, 7), "      2");

    f.cbModeloTexto->setCurrentText("SEM LINHAS");
    boxes_->clear();
    EXPECT_FALSE(f.Imprimir());
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.contains("Etq.p/Pag.")) << boxes_->last().text.toStdString();
    EXPECT_EQ(f.ultimaPagina(), p);
}

// The window's own range, "1" to "9999999", is wider than the five
// characters of a reduced code: it prints every client of the company, as
// the text preview shows it.
TEST_F(ImprimeEtiquetaFormTest, TheWindowsOwnDefaultsPrintEveryClient)
{
    const QString pdf = home() + "/etiquetas-texto.pdf";
    ModalRunner::setDriver([&pdf](QDialog& d) {
        if (auto* v = qobject_cast<ui::TextPreviewForm*>(&d)) {
            v->carregar();
            v->salvarPdf(pdf);
        }
        return int(QDialog::Accepted);
    });
    TImprimeEtiqueta f;
    EXPECT_EQ(f.edClienteInicial->text(), "1");
    EXPECT_EQ(f.edClienteFinal->text(), "9999999");
    f.cbModeloTexto->setCurrentText("PADRAO");
    ASSERT_TRUE(f.Imprimir()) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    const QString texto = test::pdfPages(pdf).join("\n");
    EXPECT_TRUE(texto.contains("ACME LTDA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("BETA SA")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("OUTRA")) << texto.toStdString();
}

// Bounds compare as the codes are kept: a number is zero-padded to five
// digits, extra leading zeros dropped; a bound still longer than the column
// is above every code.
TEST_F(ImprimeEtiquetaFormTest, ClientRangeBoundsOfAnyLength)
{
    struct Caso {
        const char* inicial;
        const char* final;
        QStringList razoes;
    };
    const Caso casos[] = {
        {"1", "9999999", {"Acme Ltda", "BETA SA"}},
        {"0000012", "15", {"Acme Ltda"}},
        {"13", "0000020", {"BETA SA"}},
        {"12", "12", {"Acme Ltda"}},
        {"100000", "9999999", {}},
        {"20", "1", {}},
    };
    for (const Caso& c : casos) {
        FiltroEtiquetaTexto f;
        f.empresa = "0001";
        f.clienteInicial = c.inicial;
        f.clienteFinal = c.final;
        QStringList razoes;
        for (const QVariantMap& l : clientesEtiquetaTexto(f))
            razoes << l.value("C6").toString().trimmed();
        EXPECT_EQ(razoes, c.razoes) << c.inicial << " - " << c.final;
    }
}

// The graphic tab: only by invoices, the template shown over a sample, and
// printed over invoices 1 to 3 of the company with two blank labels first.
TEST_F(ImprimeEtiquetaFormTest, GraphicLabelsOfAnInvoiceRangeThroughATemplate)
{
    TImprimeEtiqueta f;
    f.tabs->setCurrentIndex(1);
    EXPECT_TRUE(f.ckComNota->isChecked());
    EXPECT_FALSE(f.ckComNota->isEnabled());
    ASSERT_EQ(f.cbModeloGrafico->count(), 1);
    f.cbModeloGrafico->setCurrentIndex(0);
    ASSERT_EQ(f.visualizado().pageCount(), 1);
    EXPECT_TRUE(f.visualizado().pageText(0).contains("Acme Ltda BETA SA")) << f.visualizado().pageText(0).toStdString();

    f.edNotaInicial->setText("1");
    f.edNotaFinal->setText("3");
    f.sePularGrafico->setValue(2);
    ASSERT_TRUE(f.Imprimir()) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    const QString pdf = home() + "/etiquetas-nota.pdf";
    f.ultimoGrafico().savePdf(pdf);
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList linhas =
        QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QStringList escritas;
    for (const QString& l : linhas)
        if (!l.trimmed().isEmpty() && !l.startsWith('\f'))
            escritas << l.simplified();
    // Two blank labels on the first line; invoice 1 and 2 beside each
    // other, then invoice 3 alone.
    ASSERT_GE(escritas.size(), 4) << linhas.join("|").toStdString();
    EXPECT_EQ(escritas[0], "Acme Ltda BETA SA");
    EXPECT_EQ(escritas[1], "1 2");
    EXPECT_EQ(escritas[2], "Acme Ltda");
    EXPECT_EQ(escritas[3], "3");
    EXPECT_FALSE(escritas.join(" ").contains("OUTRA"));
}

// The text tab's printer is the shared printer panel: the queue chosen there
// is the program's for its prints and comes back for the same user when
// the window opens again; the system's default stays as it was.
TEST_F(ImprimeEtiquetaFormTest, TheTextTabsPrinterIsKeptPerUserAndLeavesTheDefault)
{
    test::CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    ASSERT_TRUE(server.addRawQueue("Etiquetas", server.folder() + "/out/a.prn"));
    ASSERT_TRUE(server.addRawQueue("Matricial", server.folder() + "/out/b.prn"));
    const QString padrao = PrinterQueues::systemDefault();
    {
        TImprimeEtiqueta f;
        ASSERT_NE(f.Impressora, nullptr);
        EXPECT_EQ(f.Impressora->BitBtn4->text(), QString::fromUtf8("&Configuração"));
        EXPECT_FALSE(f.Impressora->CBPreview->isVisibleTo(&f));
        const int i = f.Impressora->CBprinter->findText("Matricial");
        ASSERT_GE(i, 0);
        f.Impressora->CBprinter->setCurrentIndex(i);
        emit f.Impressora->CBprinter->activated(i);
        EXPECT_EQ(f.Impressora->STtipo->text(), "Matricial");
        EXPECT_EQ(PegarPortaImpressora(), "cups:Matricial");
        f.cbModeloTexto->setCurrentText("PADRAO");
        test::takeShot(f, "h121-imprime-etiqueta-texto");
    }
    PrinterQueues::choose("Etiquetas");
    TImprimeEtiqueta outra;
    EXPECT_EQ(outra.Impressora->CBprinter->currentText(), "Matricial");
    EXPECT_EQ(PrinterQueues::chosen(), "Matricial");
    EXPECT_EQ(PrinterQueues::systemDefault(), padrao);
}

}  // namespace
}  // namespace kv::reportgen
