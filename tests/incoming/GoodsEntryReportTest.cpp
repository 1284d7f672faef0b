// The report of goods entries without invoice, over entries the entry's own
// save wrote.

#include "common/ConfiguracaoGlobal.h"
#include "incoming/EntradaAvulsa.h"
#include "incoming/RelatorioEntradasAvulsas.h"
#include "incoming/forms/TFRMRelEntradasAvulsas.h"
#include "support/FormPictures.h"
#include "support/ScriptedAnswerer.h"
#include "ui/forms/ReportPrinterBox.h"
#include "support/DecimalText.h"
#include "support/LoggedUserSession.h"
#include "support/PdfText.h"
#include "NotaEntradaFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

namespace kv::test {
namespace {

using incoming::FiltroEntradasAvulsas;
using incoming::RelatorioEntradasAvulsas;

// Fixture that saves goods entries through gravarEntradaAvulsa and then reads them back by way of
// the report. SetUp builds the entries once per test, after configuration, session and products.
// The tests follow the report from the choice of entries, through the PDF text, to the window that
// gathers the filters and prints. The map from entry key to document lets a test name entries by
// document, although the keys are drawn during the save.
class GoodsEntryReportTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
        configuracaoEmpresa().campoCodigoCompras = QStringLiteral("Pr_Codigo");
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
        exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (7, '0001')");
        // Opened after the row of user 7 and its link to company 0001 exist, and before the first
        // entry is saved.
        session_.emplace(7);
        // entrada() types operation "2", which finds this row through the code 0002.
        exec("update OPENTRADA set OE_CODIGO = '0002' where OE_REGISTRO = 3");
        exec("update PRODUTOS set CECODEMP = '0001' where PR_REGISTRO = 1");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO, PR_UNDVENDA) values "
             "(2, '0001', '000002', 'PORCA', 'P', 'CX')");
        // Date order and document order differ here: 000010 is dated after 000020. 000030 falls on
        // 1 April, just outside marco().
        entrada("000010", "2026-03-10", {{"000001", "3", "1.50"}});
        entrada("000020", "2026-03-05", {{"000002", "2", "10"}, {"000001", "1", "0.25"}});
        entrada("000030", "2026-04-01", {{"000002", "1", "1"}});
        // Another company's entry, the user may not see it.
        exec("insert into AVULSAENTRADA (EN_REGISTRO, CECODEMP, EN_DATA, EN_DOCUMENTO) values (900, '0009', "
             "'2026-03-07', '000099')");
    }
    // The session ends before the base fixture takes its own set-up down.
    void TearDown() override
    {
        session_.reset();
        NotaEntradaTest::TearDown();
    }
    struct Item {
        const char *codigo, *quantidade, *unitario;
    };
    // Saves one entry as the entry window would. It must return void, because ASSERT_TRUE leaves
    // the function with a plain return.
    void entrada(const char* documento, const char* dia, std::initializer_list<Item> itens)
    {
        incoming::EntradaAvulsa e;
        e.EN_DATA = QDateTime(QDate::fromString(dia, Qt::ISODate), QTime(10, 0));
        e.EN_DOCUMENTO = documento;
        int n = 0;
        for (const Item& i : itens) {
            incoming::ItemEntradaAvulsa it;
            it.IT_REGISTRO = ++n;
            it.IT_QUANTIDADE = dec(i.quantidade);
            it.IT_VLRUNITARIO = dec(i.unitario);
            // The unit value is set before the lookup, which would fill a zero value with the sale
            // price. The total comes after, because the lookup sets it back to zero. The product
            // must exist, as the result is dereferenced unchecked.
            it = *incoming::produtoEntradaAvulsa(i.codigo, it);
            it.IT_VLRTOTAL = incoming::totalItemEntradaAvulsa(it.IT_QUANTIDADE, it.IT_VLRUNITARIO);
            e.itens << it;
        }
        incoming::CodigosEntradaAvulsa c;
        c.operacao = "2";
        c.fornecedor = "3";
        c.formaPagto = "1";
        ASSERT_TRUE(incoming::gravarEntradaAvulsa(e, c, true, {}).gravada());
        // The save fills in EN_REGISTRO, so the map can be filled only now.
        documentos.insert(e.EN_REGISTRO, documento);
    }
    // Gives the entries in report order by document. An entry not saved through entrada() shows as
    // its key.
    QStringList listar(const FiltroEntradasAvulsas& f)
    {
        QStringList l;
        for (int k : RelatorioEntradasAvulsas::entradas(f))
            l << documentos.value(k, QString::number(k));
        return l;
    }
    // The whole of March, in the typed date format; the caller alters its own copy.
    static FiltroEntradasAvulsas marco()
    {
        FiltroEntradasAvulsas f;
        f.dataInicial = "01/03/2026";
        f.dataFinal = "31/03/2026";
        return f;
    }
    QHash<int, QString> documentos;
    std::optional<LoggedUserSession> session_;
};

TEST_F(GoodsEntryReportTest, SelectsByPeriodCompanyProductsAndRangeInTheChosenOrder)
{
    // One filter is altered step by step, so a setting stays in force until it is cleared.
    FiltroEntradasAvulsas f = marco();
    EXPECT_EQ(listar(f), (QStringList{"000020", "000010"}));  // by date; not another company's
    // Named outright, the other company is listed. Its entry was inserted by SQL, so listar shows
    // the key 900.
    f.empresa = "0009";
    EXPECT_EQ(listar(f), (QStringList{"900"}));
    f.empresa.clear();
    f.produtos = {1, 1};  // twice: the same entries
    EXPECT_EQ(listar(f), (QStringList{"000020", "000010"}));
    f.produtos = {2};
    EXPECT_EQ(listar(f), (QStringList{"000020"}));
    f.produtos.clear();
    f.ordem = FiltroEntradasAvulsas::Ordem::Documento;
    EXPECT_EQ(listar(f), (QStringList{"000010", "000020"}));
    // "15" becomes 000015, which lies between the two March documents and cuts off 000010.
    f.inicial = incoming::documentoDaSelecao("15");
    EXPECT_EQ(listar(f), (QStringList{"000020"}));
    // The entry of 1 April was saved at 10:00 and still counts, so the end date takes in its whole
    // day. The last document is included too.
    f.dataFinal = "01/04/2026";
    f.final_ = "000030";
    EXPECT_EQ(listar(f), (QStringList{"000020", "000030"}));

    // Leading digits are padded to six and letters go to upper case; a text without digits, or an
    // empty one, gets no zeros.
    const std::pair<const char*, const char*> documentos[] = {{"12", "000012"}, {"12A", "000012A"},
                                                              {"ab", "AB"}, {"", ""}};
    for (const auto& [digitado, esperado] : documentos)
        EXPECT_EQ(incoming::documentoDaSelecao(digitado), esperado) << digitado;

    f = marco();
    // Both checks start from a fresh marco(), so one date alone is wrong.
    f.dataInicial = "32/03/2026";
    EXPECT_EQ(RelatorioEntradasAvulsas::verificar(f)->texto, "Data inicial inválida.");
    f = marco();
    f.dataFinal = "";
    EXPECT_EQ(RelatorioEntradasAvulsas::verificar(f)->foco, "MaDataF");
}

TEST_F(GoodsEntryReportTest, TheLayoutReadsBackWithEachEntrysValueAndItems)
{
    FiltroEntradasAvulsas f = marco();
    f.detalhar = true;
    ui::BandedReport r = RelatorioEntradasAvulsas::relatorio(f, "0", "MATRIZ", "ANA");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("entradas.pdf");
    ui::ReportStream paginas(std::move(r));
    ASSERT_EQ(paginas.savePdf(pdf), 1);
    // QFile::copy does not overwrite, so a PDF left there by an earlier run stays.
    if (qEnvironmentVariableIsSet("KV_SHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("KV_SHOTS") + "/entradas-avulsas.pdf");
    // Runs of spaces are folded into one, so the expected lines do not depend on column widths.
    const QString page = pdfPages(pdf).value(0).replace(QRegularExpression(" {2,}"), " ");
    // Values worked out: 2 x 10,00 + 1 x 0,25 = 20,25 and 3 x 1,50 = 4,50.
    for (const char* s : {"Entradas Avulsas", "Período : 01/03/2026 a 31/03/2026", "Usuário : ANA", "Ordem : Data",
                          "Data Entrada Documento O. de Compra Fornecedor Forma Pagto. Valor Total",
                          "05/03/2026 000020 ACME LTDA 30/60/90 20,25", "1 000002 PORCA CX 2 10,00 20,00",
                          "2 000001 PARAFUSO UN 1 0,25 0,25", "10/03/2026 000010 ACME LTDA 30/60/90 4,50"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(s))) << s << "\n" << page.toStdString();
    EXPECT_FALSE(page.contains("000030"));
}

TEST_F(GoodsEntryReportTest, TheWindowFiltersAndPrintsOrRefusesADate)
{
    ScriptedAnswerer answers;
    incoming::TFRMRelEntradasAvulsas w;
    w.show();
    EXPECT_EQ(w.MaEmpresa->text(), "0001");
    w.MaProduto->setText("2");
    w.MaProdutoExit();
    EXPECT_EQ(w.MaProduto->text(), "000002");
    w.incluirProduto();
    ASSERT_EQ(w.ListBox_Produtos->count(), 1);
    EXPECT_EQ(w.ListBox_Produtos->item(0)->text(), "000002 - PORCA");
    w.MaProduto->setText("999999");
    w.incluirProduto();  // unknown: not added, the text kept
    EXPECT_EQ(w.ListBox_Produtos->count(), 1);
    EXPECT_EQ(w.MaProduto->text(), "999999");
    // Index 1 is the order by document, as the printed heading confirms at the end.
    w.CoOrdem->setCurrentIndex(1);
    w.MaInicial->setText("5");
    // Leaving the first document completes it to six digits and copies it to the empty last one.
    w.selecaoExit(w.MaInicial);
    EXPECT_EQ(w.MaFinal->text(), "000005");

    w.MaDataI->setText("99/99/9999");
    EXPECT_FALSE(w.imprimir());
    EXPECT_EQ(answers.last().text, "Data inicial inválida.");

    w.MaDataI->setText("01/03/2026");
    w.MaDataF->setText("31/03/2026");
    // Left at 000005 to 000005, the range would shut out 000020.
    w.MaInicial->clear();
    w.MaFinal->clear();
    w.ChBoDetalha->setChecked(true);
    fotografar(w, "TFRMRelEntradasAvulsas");
    QTemporaryDir dir;
    QString texto;
    w.impressora->CBPreview->setChecked(false);
    // Takes the place of the printer and keeps the text. It holds dir and texto by reference, so
    // imprimir must run while both exist.
    w.impressora->destino = [&](const ui::ReportDocument& d, bool, int) {
        d.savePdf(dir.filePath("e.pdf"));
        texto = pdfPages(dir.filePath("e.pdf")).join("\f").replace(QRegularExpression(" {2,}"), " ");
    };
    ASSERT_TRUE(w.imprimir());
    EXPECT_TRUE(texto.contains("05/03/2026 000020 ACME LTDA 30/60/90 20,25")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("000010")) << texto.toStdString();  // holds no PORCA
    EXPECT_TRUE(texto.contains("Ordem : Documento")) << texto.toStdString();
}

}  // namespace
}  // namespace kv::test
