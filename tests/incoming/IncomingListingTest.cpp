// The listing of incoming invoices ("Resumido").

#include "common/ConfiguracaoGlobal.h"
#include "incoming/RelacaoEntradas.h"
#include "incoming/forms/TFrmRelacaoEntrada.h"
#include "support/FormPictures.h"
#include "support/ScriptedAnswerer.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TfrmListFilt.h"
#include "support/DecimalText.h"
#include "support/LoggedUserSession.h"
#include "support/PdfText.h"
#include "NotaEntradaFixture.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

namespace kv::test {
namespace {

using incoming::FiltroRelacaoEntradas;
using incoming::RelacaoEntradas;

// Supplier invoices 101 (two items of product 1), 102 and 103 of company
// 0001 and 104 of company 0002; a client return 105 that is not listed.
class IncomingListingTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
        // User 7 is tied to company 0001 alone, which keeps invoice 99 of company 0002 out of a
        // listing that names no company.
        exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (7, '0001')");
        session_.emplace(7);
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) values (4, '0001', '00004', "
             "'BETA SA')");
        // Product 2 belongs to group 8, the key that the group filters below look for.
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DESCRICAO, PR_TIPO, GR_REGISTRO) values (2, "
             "'000002', 'PORCA', 'P', 8)");
        // Issue and entry dates differ on purpose: 55 was issued on the 2nd and entered on the
        // 4th, 12 has the 3rd for both, and 77 was issued in February but entered in March. The
        // two date choices therefore give different lists.
        nota(101, 55, "0001", 3, "2026-03-02", "2026-03-04", "300", "F");
        item(101, 1, 1, "2", "50", "10", "18");
        item(101, 2, 1, "1", "100", "5", "18");
        nota(102, 12, "0001", 4, "2026-03-03", "2026-03-03", "90.5", "F");
        item(102, 1, 2, "3", "30", "0", "16.29");
        // This invoice has no items, so it must still be listed, adding nothing to the goods and
        // IPI sums but its freight to the freight total.
        nota(103, 77, "0001", 3, "2026-02-25", "2026-03-10", "150", "F");
        nota(104, 99, "0002", 3, "2026-03-05", "2026-03-05", "10", "F");
        // Company and dates would both pass, so only the type "C" can keep this one out.
        nota(105, 98, "0001", 3, "2026-03-05", "2026-03-05", "10", "C");
    }
    void TearDown() override
    {
        // The session ends while the base fixture's database is still there, the reverse of the
        // order in SetUp.
        session_.reset();
        NotaEntradaTest::TearDown();
    }
    // Freight is 1.5 on every invoice, which the printed totals rely on. Each arg() call fills the
    // lowest numbered marker still left, so the calls must follow the order of the markers in the
    // SQL.
    void nota(int registro, int numero, const char* empresa, int fornecedor, const char* emissao, const char* entrada,
              const char* total, const char* tipo)
    {
        exec(QStringLiteral("insert into NOTAENTRADA (NF_REGISTRO, NF_NUMERO, CECODEMP, CFCODIGO, OE_REGISTRO, "
                            "NF_DTAEMISSAO, NF_DTAENTRADA, NF_VLRTOTALNF, NF_VLRFRETE, NF_TIPO_CLI_FOR) values (%1, "
                            "%2, '%3', %4, 2, '%5', '%6', %7, 1.5, '%8')")
                 .arg(registro)
                 .arg(numero)
                 .arg(QLatin1String(empresa))
                 .arg(fornecedor)
                 .arg(QLatin1String(emissao), QLatin1String(entrada), QLatin1String(total), QLatin1String(tipo)));
    }
    // ipi and icms are amounts for the whole line, not rates: the listing adds them up as they
    // stand.
    void item(int nota, int numero, int produto, const char* qtde, const char* unitario, const char* ipi,
              const char* icms)
    {
        exec(QStringLiteral("insert into NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_QUANTIDADE, "
                            "IT_VLRUNITARIO, IT_VLRIPI, IT_VLRICMS) values (%1, %2, %3, %4, %5, %6, %7)")
                 .arg(nota)
                 .arg(numero)
                 .arg(produto)
                 .arg(QLatin1String(qtde), QLatin1String(unitario), QLatin1String(ipi), QLatin1String(icms)));
    }
    // Tests call this again to drop the filters and order set so far, since a changed filter keeps
    // all its earlier settings.
    static FiltroRelacaoEntradas marco()
    {
        FiltroRelacaoEntradas f;
        f.dataInicial = "01/03/2026";
        f.dataFinal = "31/03/2026";
        return f;
    }
    // Keeps the listing's order and any repeats, so one comparison checks the filter, the order
    // and that no invoice comes twice.
    static QList<int> numeros(const FiltroRelacaoEntradas& f)
    {
        QList<int> n;
        for (const auto& l : RelacaoEntradas::linhas(f))
            n << l.nf_numero;
        return n;
    }
    std::optional<LoggedUserSession> session_;
};

TEST_F(IncomingListingTest, ListsSupplierInvoicesByTheChosenDateFiltersAndOrder)
{
    FiltroRelacaoEntradas f = marco();
    EXPECT_EQ(numeros(f), (QList<int>{12, 55, 77}));  // the user's companies, supplier invoices only
    f.porEmissao = true;
    EXPECT_EQ(numeros(f), (QList<int>{12, 55}));  // 77 was issued in February
    f.porEmissao = false;
    // The order goes by the stored invoice totals: 90.5, 150 and 300.
    f.ordem = FiltroRelacaoEntradas::Ordem::AbcValor;
    EXPECT_EQ(numeros(f), (QList<int>{12, 77, 55}));  // the smallest total first
    f.ordem = FiltroRelacaoEntradas::Ordem::Alfabetica;
    EXPECT_EQ(numeros(f), (QList<int>{77, 55, 12}));  // ACME (newest first), then BETA
    f.ordem = FiltroRelacaoEntradas::Ordem::PorData;
    EXPECT_EQ(numeros(f), (QList<int>{12, 55, 77}));
    f.produtos = {1};  // two matching items: listed once
    EXPECT_EQ(numeros(f), (QList<int>{55}));
    // With porGrupo set, produtos holds group keys instead of product keys. Only invoice 12 has an
    // item of group 8.
    f.produtos = {8};
    f.porGrupo = true;
    EXPECT_EQ(numeros(f), (QList<int>{12}));
    f = marco();
    f.fornecedores = {3};
    EXPECT_EQ(numeros(f), (QList<int>{55, 77}));
    f = marco();
    f.empresas = {"0002"};
    EXPECT_EQ(numeros(f), (QList<int>{99}));
    f = marco();
    // The text must be compared as a plain value, which no operation has. Were it read as part of
    // the SQL, its condition would hold for every row and the list would not be empty.
    f.operacoes = {"x' or '1'='1"};
    EXPECT_TRUE(numeros(f).isEmpty());

    const auto l = RelacaoEntradas::linhas(marco());
    // Stops here on a wrong count, because at(1) below needs the row to exist. In the default
    // order by number, row 1 is invoice 55.
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l.at(1).VlrMercadoria, dec("200"));  // 2 x 50 + 1 x 100
    EXPECT_EQ(l.at(1).VlrIpi, dec("15"));
    EXPECT_EQ(l.at(1).vlricms, dec("36"));

    f = marco();
    // The text has the shape of a date, but February 2026 ends on the 28th, so it must be refused
    // and not moved to another day.
    f.dataFinal = "31/02/2026";
    EXPECT_EQ(RelacaoEntradas::verificar(f)->texto, "Data final inválida.");
}

// The window's group codes become group keys for the filter: a code no
// group has finds no invoice instead of dropping the filter.
TEST_F(IncomingListingTest, GroupCodesBecomeKeysAndUnknownOnesListNothing)
{
    exec("insert into GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) values (8, '0001', 15, "
         "'FIXACAO')");
    exec("insert into GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) values (9, '0001', 16, "
         "'MOTORES')");
    // Codes 15 and 16 have the keys 8 and 9, so a code passed on as a key would show. Blanks
    // around a code are trimmed. A code without a group gives -1, which matches no product; an
    // empty list would instead mean no filter and bring back every invoice.
    const struct {
        QStringList codigos;
        QList<int> chaves;
        QList<int> notas;
    } casos[] = {
        {{"15"}, {8}, {12}},
        {{" 16 ", "15"}, {8, 9}, {12}},
        {{"99"}, {-1}, {}},
        {{"15' or '1'='1"}, {-1}, {}},
    };
    for (const auto& c : casos) {
        QList<int> chaves = RelacaoEntradas::gruposPorCodigo(c.codigos);
        // The expected keys are written in ascending order; the order in which the look-up returns
        // them does not matter.
        std::sort(chaves.begin(), chaves.end());
        EXPECT_EQ(chaves, c.chaves) << c.codigos.join(',').toStdString();
        FiltroRelacaoEntradas f = marco();
        f.porGrupo = true;
        f.produtos = chaves;
        EXPECT_EQ(numeros(f), c.notas) << c.codigos.join(',').toStdString();
    }
}

TEST_F(IncomingListingTest, TheLayoutReadsBackWithItsTotals)
{
    FiltroRelacaoEntradas f = marco();
    // The invoices read as the pages are laid out.
    ui::BandedReport r = RelacaoEntradas::relatorio(f, "MATRIZ", "ANA");
    QTemporaryDir dir;
    ui::ReportStream paginas(std::move(r));
    ASSERT_EQ(paginas.savePdf(dir.filePath("relacao.pdf")), 1);
    // With KV_SHOTS set, the PDF is copied to that folder for viewing before the temporary
    // directory is deleted. The checks do not depend on it.
    if (qEnvironmentVariableIsSet("KV_SHOTS"))
        QFile::copy(dir.filePath("relacao.pdf"), qEnvironmentVariable("KV_SHOTS") + "/relacao-entradas.pdf");
    // Runs of blanks between columns shrink to one, so the rows below match whatever the column
    // widths. value(0) gives an empty text if there is no page, which fails the checks instead of
    // crashing.
    const QString page = pdfPages(dir.filePath("relacao.pdf")).value(0).replace(QRegularExpression(" {2,}"), " ");
    // Invoice 55 prints goods 200 plus IPI 15 as 215. The totals add invoice 12's goods of 90: 200
    // + 90 = 290 and 290 + 15 = 305, with freight 3 x 1.50 = 4.50.
    for (const char* s : {"Notas de Entradas", "Empresa: MATRIZ", "Usuário: ANA",
                          "Período de Entrada: 01/03/2026 31/03/2026", "Ordem: Nota Fiscal",
                          "04/03/2026 55 ACME LTDA 200,00 15,00 215,00 1,50", "300,00 36,00",
                          "Total 290,00 15,00 305,00 4,50"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(s))) << s << "\n" << page.toStdString();
}

TEST_F(IncomingListingTest, TheWindowPrintsTheSummaryOrRefusesADate)
{
    // Created before the window, so it is in place when the refused date brings up a message.
    ScriptedAnswerer answers;
    incoming::TFrmRelacaoEntrada w;
    w.show();
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(w.MaDataI->text(), QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
    EXPECT_EQ(w.MaDataF->text(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString("dd/MM/yyyy"));
    w.MaDataI->setText("01/03/2026");
    w.MaDataF->setText("99/99/9999");
    EXPECT_FALSE(w.imprimir());
    EXPECT_EQ(answers.last().text, "Data final inválida.");
    w.MaDataF->setText("31/03/2026");
    w.rbEmissao->setChecked(true);
    w.rgOrdem->setCurrentIndex(2);
    fotografar(w, "TFrmRelacaoEntrada");
    QTemporaryDir dir;
    QString texto;
    w.impressora->CBPreview->setChecked(false);
    // Takes the finished report in place of a printer and reads its text back. texto is
    // overwritten by each print, so the checks after the second imprimir() see only the detailed
    // listing.
    w.impressora->destino = [&](const ui::ReportDocument& d, bool, int) {
        d.savePdf(dir.filePath("r.pdf"));
        texto = pdfPages(dir.filePath("r.pdf")).join("\f").replace(QRegularExpression(" {2,}"), " ");
    };
    ASSERT_TRUE(w.imprimir());
    EXPECT_TRUE(texto.contains("Período de Emissão: 01/03/2026 31/03/2026")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Ordem: ABC de Valor")) << texto.toStdString();
    // By value, 90.5 comes before 300, although invoice 55 was issued a day earlier.
    EXPECT_LT(texto.indexOf("03/03/2026 12 BETA SA"), texto.indexOf("02/03/2026 55 ACME LTDA")) << texto.toStdString();
    // The order and the issue date choice stay as set above; only the layout changes. "Total
    // Geral" is the detailed listing's wording, where the summary prints "Total".
    w.rbDetalhado->setChecked(true);
    ASSERT_TRUE(w.imprimir());
    EXPECT_TRUE(texto.contains("Total Geral")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Período de Emissão: 01/03/2026 31/03/2026")) << texto.toStdString();
}

}  // namespace
}  // namespace kv::test
