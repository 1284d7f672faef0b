// Price labels of an incoming invoice saved by the invoice's own save, its
// products written by the product registry (one with a grid of two
// variants): the labels per unit received, the prices, and the strip's
// EAN-13 symbols read back from the PDF's picture.

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/TDmNotaEntrada.h"
#include "stock/EtiquetasCodigoBarras.h"
#include "stock/forms/TfmPrinEtqCodBarras.h"
#include "platform/PrinterQueues.h"
#include "support/CupsTestServer.h"
#include "support/FormPictures.h"
#include "support/LoggedUserSession.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "platform/MessageService.h"
#include "support/DecimalText.h"
#include "support/PdfText.h"
#include "support/ProductSave.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"
#include "ui/BandedReport.h"
#include "ui/forms/ReportPrinterBox.h"
#include "NotaEntradaFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace kv::test {
namespace {

// Every test here starts with the same four products but no invoice; those that need one call
// gravarNota() first and then build labels from what was stored. The member keys are filled in by
// SetUp, and the label codes are compared with them.
class BarcodeLabelsTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (1, '000', "
             "'Tributada', 'N')");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (1, '050', 'Saida')");
        exec("update EMPRESAS set CO_REGISTRO = 1");
        variante1 = produto("CAMISA P", "C1", dec("20"), {});
        variante3 = produto("CAMISA G", "C3", dec("7.99"), {});
        simples = produto("MARTELO", "M100", dec("30"), {});
        // The grid comes last because it refers to its variants by the keys their own saves
        // returned. One shirt holds one C1 and three C3, so two shirts received stand for two and
        // six labels.
        grade = produto("CAMISA", "C000", Decimal(), {{variante1, 1}, {variante3, 3}});
    }

    // Saves one product through the registry's save and returns its key. Only a product with grid
    // items gets 10 % of purchase IPI, which is what later raises the variants' label prices; the
    // others get zero.
    int produto(const char* descricao, const char* chave, const Decimal& venda, const QList<QPair<int, int>>& itens)
    {
        ProdutoDeTeste p;
        p.descricao = QString::fromLatin1(descricao);
        p.colunas = {{"PR_CHAVE01", QString::fromLatin1(chave)},
                     {"PR_VLRVENDA", QVariant::fromValue(venda)},
                     {"PR_ALIQIPICOMP", QVariant::fromValue(itens.isEmpty() ? Decimal() : dec("10"))}};
        p.grade = itens;
        return gravarProduto(p);
    }

    // Invoice 45 of supplier 3: three hammers at 12.50, two shirts of the
    // grid at 10.
    void gravarNota()
    {
        // ASSERT macros need a function returning void, so the new invoice's key is checked here
        // and not handed to the caller. The tests find the invoice by supplier and number instead.
        ASSERT_GT(gravarNotaEntrada(45, QDateTime(QDate(2024, 3, 10), QTime(9, 0)), QDateTime(QDate(2024, 3, 9), QTime(0, 0)),
                                    "3", {{simples, "3", "12.5"}, {grade, "2", "10"}}),
                  0);
    }
    stock::OpcoesEtiquetas opcoes() const
    {
        stock::OpcoesEtiquetas o;
        o.fornecedor = 3;
        // The number is given with a leading blank although the invoice was saved as 45, so the
        // selection has to match in spite of the blank.
        o.nota = QStringLiteral(" 45");
        o.empresa = QStringLiteral("0001");
        return o;
    }

    int variante1 = 0, variante3 = 0, simples = 0, grade = 0;
};

// These functions work on plain values, so the test uses no fixture and no database.
TEST(BarcodeLabelTextTest, PriceAndBarCodeTexts)
{
    struct Caso {
        const char* preco;
        bool centavos;
        const char* texto;
    };
    // With cents the price is rounded to two decimals, written with a comma and padded on the left
    // to ten characters: 1234.567 gives three blanks and 1234,57. Without cents the fraction is
    // cut, not rounded, and the text has a point and no padding: 12.99 gives 12.00.
    for (const Caso& c : {Caso{"12.5", true, "     12,50"}, Caso{"12.99", false, "12.00"},
                          Caso{"1234.567", true, "   1234,57"}, Caso{"0", true, "      0,00"}})
        EXPECT_EQ(stock::textoPrecoEtiqueta(dec(c.preco), c.centavos), QString::fromLatin1(c.texto)) << c.preco;
    EXPECT_EQ(stock::codigoBarraEtiqueta(4711), "00004711");
    // Too few digits or a letter among them gives a null picture. The eight-digit text that
    // codigoBarraEtiqueta produces is accepted.
    EXPECT_TRUE(stock::simboloEan13(QStringLiteral("4711"), 10).isNull());
    EXPECT_TRUE(stock::simboloEan13(QStringLiteral("0000471A"), 10).isNull());
    EXPECT_FALSE(stock::simboloEan13(QStringLiteral("00004711"), 10).isNull());
}

TEST_F(BarcodeLabelsTest, OneLabelPerUnitAndPerVariantUnitOfTheGrid)
{
    gravarNota();
    const QList<stock::Etiqueta> e = stock::montarEtiquetas(opcoes());
    // 3 hammers; 2 shirts times (1 + 3) variant units.
    ASSERT_EQ(e.size(), 3 + 2 * 1 + 2 * 3);
    // The same eleven is worked out from the stored rows. The first sum gives the 3 hammers; the
    // join with PRODUTO_GRADE drops lines without a grid and gives 2 * 1 + 2 * 3 = 8.
    EXPECT_EQ(e.size(), scalar("select sum(IT_QUANTIDADE) from NOTAENTRADAITENS where PR_REGISTRO = "
                               + QString::number(simples))
                                .toInt() +
                            scalar("select sum(I.IT_QUANTIDADE * G.GR_QUANTIDADE) from NOTAENTRADAITENS I join "
                                   "PRODUTO_GRADE G on G.PR_REGISTRO = I.PR_REGISTRO")
                                .toInt());
    // Labels follow the invoice's items, and a grid's labels follow its variants: 0 to 2 are
    // hammers, 3 and 4 are C1, 5 to 10 are C3. The hammer shows the invoice's cost of 12.50, not
    // its sale price of 30.
    EXPECT_EQ(e[0].CodProduto, "M100");
    EXPECT_EQ(e[0].CodBarra, stock::codigoBarraEtiqueta(simples));
    EXPECT_EQ(e[0].ValorUnit, "     12,50");
    // A variant: its own code, its sale price plus the grid's 10 % of IPI.
    EXPECT_EQ(e[3].CodProduto, "C1");
    EXPECT_EQ(e[3].CodBarra, stock::codigoBarraEtiqueta(variante1));
    EXPECT_EQ(e[3].ValorUnit, "     22,00");
    EXPECT_EQ(e[5].CodProduto, "C3");
    // 7.99 plus 10 % is 8.789, rounded to 8.79.
    EXPECT_EQ(e[5].ValorUnit, "      8,79");
    EXPECT_EQ(e[4].CodProduto, "C1");
    EXPECT_EQ(e[10].CodProduto, "C3");

    // A margin of 2 doubles the cost; the product's own margin prevails
    // when asked and set; the sale price prevails over both.
    stock::OpcoesEtiquetas o = opcoes();
    o.margem = dec("2");
    // The prefix keeps only the products whose code starts with M, so the three hammers remain and
    // index 0 is a hammer in all the price checks that follow.
    o.prefixo = QStringLiteral("M");
    QList<stock::Etiqueta> m = stock::montarEtiquetas(o);
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[0].ValorUnit, "     25,00");
    // The product's margin asked for but 0: the typed one, even 0.
    o.margemDoProduto = true;
    EXPECT_EQ(stock::montarEtiquetas(o).value(0).ValorUnit, "     25,00");
    o.margem = Decimal();
    // A typed margin of 0 is a factor like another one, so the price becomes zero and does not
    // fall back to the cost.
    EXPECT_EQ(stock::montarEtiquetas(o).value(0).ValorUnit, "      0,00");
    o.margem = dec("2");
    exec(QStringLiteral("update PRODUTOS set PR_LUCROSUBTRIB = 1.5 where PR_REGISTRO = %1").arg(simples));
    // The product's own 1.5 now wins over the typed 2: 12.50 * 1.5 = 18.75.
    EXPECT_EQ(stock::montarEtiquetas(o).value(0).ValorUnit, "     18,75");
    o.precoDeVenda = true;
    o.centavos = false;
    EXPECT_EQ(stock::montarEtiquetas(o).value(0).ValorUnit, "30.00");
    // Another supplier's invoice, or a company the user does not have.
    o.fornecedor = 4;
    EXPECT_TRUE(stock::montarEtiquetas(o).isEmpty());
    o = opcoes();
    o.todasEmpresas = false;
    // With todasEmpresas off, the invoice's company must be in the user's list. Only 0002 is there
    // at first, so nothing comes out; once 0001 is added all eleven labels return.
    o.empresasDoUsuario = QStringList{QStringLiteral("0002")};
    EXPECT_TRUE(stock::montarEtiquetas(o).isEmpty());
    o.empresasDoUsuario << QStringLiteral("0001");
    EXPECT_EQ(stock::montarEtiquetas(o).size(), 11);

    // The choice is a list of positions in the built labels, and the result keeps their order. An
    // empty choice means all labels, not none.
    const QList<stock::Etiqueta> escolhidas = stock::etiquetasEscolhidas(e, {0, 5});
    ASSERT_EQ(escolhidas.size(), 2);
    EXPECT_EQ(escolhidas[1].CodProduto, "C3");
    EXPECT_EQ(stock::etiquetasEscolhidas(e, {}).size(), e.size());
}

TEST_F(BarcodeLabelsTest, StripPrintsThreeAcrossWithReadableSymbols)
{
    gravarNota();
    QList<stock::Etiqueta> e = stock::montarEtiquetas(opcoes());
    // The four chosen labels are M100, C1, C3 and C3. The first strip so carries three different
    // codes, and the second one has only a C3, which the text checks below rely on.
    e = stock::etiquetasEscolhidas(e, {0, 3, 5, 6});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("e.pdf"));
    ui::ReportStream(stock::relatorioEtiquetas(e)).savePdf(pdf);
    // When KV_SHOTS names a folder, a copy is kept there, since the temporary folder is deleted
    // with its object. QFile::copy does not overwrite, so a file left from an earlier run stays as
    // it was.
    if (!qEnvironmentVariable("KV_SHOTS").isEmpty())
        QFile::copy(pdf, qEnvironmentVariable("KV_SHOTS") + QStringLiteral("/etiquetas.pdf"));
    const QStringList paginas = pdfPages(pdf);
    // Four labels, three a strip: two strips.
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("M100")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("22,00")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("C3")));
    EXPECT_FALSE(paginas[1].contains(QStringLiteral("M100")));

    QProcess ppm;
    // Only page 1 is drawn, so the symbols read back belong to the first three labels. 600 dpi
    // keeps the narrow bars apart for the reader.
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-f"),
                                           QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                           QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("p"))});
    ASSERT_TRUE(ppm.waitForFinished(60000));
    const QStringList imagens = QDir(dir.path()).entryList({QStringLiteral("p*.png")});
    ASSERT_EQ(imagens.size(), 1);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), dir.filePath(imagens[0])});
    // Only a reader that cannot be started skips the rest; the page checks above have run by then.
    // A failing pdftoppm fails the test.
    if (!zbar.waitForStarted(10000))
        GTEST_SKIP() << "zbarimg not available";
    ASSERT_TRUE(zbar.waitForFinished(60000));
    QStringList lidos = QString::fromLatin1(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Both lists are sorted before they are compared, so the order in which the reader reports the
    // symbols does not matter.
    lidos.sort();
    QStringList esperados;
    // The check digit: weights 1 and 3 from the left, to the next ten.
    const auto comDigito = [](const QString& d) {
        // For 000000004711 the sum is 4*1 + 7*3 + 1*1 + 1*3 = 29, so the digit is 1. The outer
        // remainder turns a 10 into 0 when the sum is already a multiple of ten.
        int soma = 0;
        for (int i = 0; i < d.size(); ++i)
            soma += d[i].digitValue() * (i % 2 == 0 ? 1 : 3);
        return d + QString::number((10 - soma % 10) % 10);
    };
    for (int i = 0; i < 3; ++i)
        esperados << QStringLiteral("EAN-13:") + comDigito(QStringLiteral("0000") + e[i].CodBarra);
    esperados.sort();
    ASSERT_EQ(lidos.size(), 3) << lidos.join(QLatin1Char(' ')).toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lidos[i], esperados[i]);
}

TEST_F(BarcodeLabelsTest, WindowBuildsPicksAndPreviewsTheLabels)
{
    gravarNota();
    QStringList avisos;
    // The answerer stands in for the message boxes and keeps their texts. It holds references to
    // this test's locals, so it has to be taken away before the test returns.
    MessageService::setAnswerer([&](const MessageRequest& m) {
        avisos << m.text;
        return MessageButton::Ok;
    });
    auto* w = new stock::TfmPrinEtqCodBarras;
    EXPECT_TRUE(w->CkCentavos->isChecked());
    EXPECT_FALSE(w->BtnProcessar->isEnabled());
    EXPECT_FALSE(w->BtnImprimir->isEnabled());
    EXPECT_FALSE(w->BtnCancelar->isEnabled());
    w->MaFornecedor->setText(QStringLiteral("00003"));
    w->MaFornecedorExit();
    EXPECT_EQ(w->StFornecedor->text(), "ACME LTDA");
    // The handler is called directly, so its own check of the invoice number runs whatever state
    // the button is in.
    w->BtnProcessarClick();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0], "Número da Nota Fiscal é obrigatório, favor preecher.");
    EXPECT_TRUE(w->etiquetas().isEmpty());
    // The company's sales code kind "2": the PR_CHAVE01 column.
    exec("update CODIGOS set CO_VENDASPRODUTO = '2'");
    w->EdNota->setText(QStringLiteral("45"));
    EXPECT_TRUE(w->BtnProcessar->isEnabled());
    w->BtnProcessarClick();
    ASSERT_EQ(w->Grade->rowCount(), 11);
    EXPECT_EQ(w->Grade->item(0, 0)->text(), "M100");
    // The cell shows the price without the padding that the label's text carries.
    EXPECT_EQ(w->Grade->item(0, 2)->text(), "12,50");
    EXPECT_EQ(w->Grade->item(3, 1)->text(), "CAMISA P");
    EXPECT_TRUE(w->BtnImprimir->isEnabled());
    fotografar(*w, "TfmPrinEtqCodBarras");

    // Two rows clicked and selected: the others leave the list for good.
    for (int linha : {0, 5}) {
        // Selecting through the model does not emit cellClicked, so the signal is emitted by hand
        // afterwards to let the window react as it does to a real click.
        w->Grade->selectionModel()->select(w->Grade->model()->index(linha, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        emit w->Grade->cellClicked(linha, 0);
    }
    ASSERT_TRUE(w->BtnImprimirClick());
    ASSERT_EQ(w->Grade->rowCount(), 2);
    EXPECT_EQ(w->Grade->item(1, 0)->text(), "C3");
    ui::TFrmQckrptPreview* p = ui::TFrmQckrptPreview::instancia();
    ASSERT_NE(p, nullptr);
    QElapsedTimer t;
    t.start();
    // The preview is completed while events are processed, so the loop must keep them running. It
    // gives up after 20 seconds, and the page count then tells whether the single strip was made.
    while (!p->completo() && t.elapsed() < 20000)
        QCoreApplication::processEvents();
    EXPECT_EQ(p->documento().pageCount(), 1);
    delete p;
    delete w;
    MessageService::setAnswerer({});
}

// The window's printer is the user's own for the labels: kept across runs,
// another user's apart, and the one the preview prints on even when another
// window chose another since; the system's default is never written.
TEST_F(BarcodeLabelsTest, TheLabelsPrinterIsKeptPerUser)
{
    // A print server of the test's own offers two queues, so the result does not depend on the
    // printers of the machine.
    CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    ASSERT_TRUE(server.addRawQueue("Laser", server.folder() + "/out/laser.prn")) << server.error().toStdString();
    ASSERT_TRUE(server.addRawQueue("Zebra", server.folder() + "/out/zebra.prn")) << server.error().toStdString();
    // The system's default is remembered before any window is opened and compared again at the
    // end.
    const QString padrao = PrinterQueues::systemDefault();
    gravarNota();
    const auto janela = [] {
        PrinterQueues::choose({});  // a new run of the program
        return std::make_unique<stock::TfmPrinEtqCodBarras>();
    };
    {
        LoggedUserSession ana(10);
        auto w = janela();
        EXPECT_EQ(w->impressora->CBprinter->currentText(), "Laser");
        EXPECT_FALSE(w->impressora->CBPreview->isVisibleTo(w.get())) << "the labels always open in the preview";
        // Changing the box is all the user does here: nothing is printed or confirmed, and the
        // choice must still be there in user 10's next window.
        w->impressora->CBprinter->setCurrentText("Zebra");
    }
    {
        LoggedUserSession bia(11);
        // The window is a temporary that ends with this statement, so it is closed before user
        // 11's session is.
        EXPECT_EQ(janela()->impressora->CBprinter->currentText(), "Laser");
    }
    LoggedUserSession ana(10);
    auto w = janela();
    EXPECT_EQ(w->impressora->CBprinter->currentText(), "Zebra");
    // This second box sets the program's current printer to Laser while the labels window still
    // shows Zebra. Printing the labels must bring Zebra back as the chosen printer.
    ui::ReportPrinterBox outraJanela(false);
    outraJanela.CBprinter->setCurrentText("Laser");
    w->MaFornecedor->setText(QStringLiteral("00003"));
    w->MaFornecedorExit();
    w->EdNota->setText(QStringLiteral("45"));
    w->BtnProcessarClick();
    ASSERT_TRUE(w->BtnImprimirClick());
    EXPECT_EQ(PrinterQueues::chosen(), "Zebra");
    EXPECT_EQ(PrinterQueues::systemDefault(), padrao);
    delete ui::TFrmQckrptPreview::instancia();
    // The chosen printer is shared by the whole program, so it is cleared to keep it out of the
    // tests that follow.
    PrinterQueues::choose({});
}

}  // namespace
}  // namespace kv::test
