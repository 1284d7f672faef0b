// The stock statement report of the older stock model.

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "stock/ExtratoEstoque.h"
#include "stock/forms/TFrmRelExtratoEstoq.h"
#include "support/DecimalText.h"
#include "support/FormPictures.h"
#include "support/PdfText.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kv::test {
namespace {

using stock::ExtratoEstoque;
using stock::FiltroExtratoEstoque;

// Operations 1 (101 purchase), 2 (250 loss) and the database's 3 (301);
// products 10 and 11 of company 0001 (11 a service), 12 of company 0002.
class StockStatementReportTest : public DatabaseTest {
protected:
    // The base set-up must run first because the inserts need its database. Operation 3 is not
    // inserted here since the database already has it.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        configuracaoEmpresa().campoCodigoCompras = QStringLiteral("Pr_Codigo");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (1, 101, 'COMPRA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (2, 250, 'PERDA')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO) values (10, '0001', "
             "'P', '000010', 'PARAFUSO')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO) values (11, '0001', "
             "'S', '000011', 'MONTAGEM')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO) values (12, '0002', "
             "'P', '000012', 'PORCA')");
        // Product 10 gets 1234567.5 before March, then +20 and -5 on 05/03 and +2 on 06/03. Its
        // balance is therefore 1234567.5 before 05/03 and 1234582.5 before 06/03, the figures the
        // tests expect.
        mover("2026-02-20 10:00:00", 1, "1234567.5");
        mover("2026-03-05 00:00:00", 3, "20");
        mover("2026-03-05 14:00:00", 2, "5");
        mover("2026-03-06 09:00:00", 1, "2");
    }
    // Quantities are passed unsigned and as text; the operation decides the direction, so the loss
    // of "5" is read back as -5. The call mover("2026-03-05 14:00:00", 2, "5") fills %1 and %2
    // together and then %3, giving '2026-03-05 14:00:00', 5, 3, 2 in the middle of the argument
    // list.
    void mover(const char* momento, int operacao, const char* qtde)
    {
        exec(QStringLiteral("execute procedure SP_ESTOQUE_INSERT('0001', 10, '%1', %2, 3, %3, 1, 7, 0)")
                 .arg(QLatin1String(momento), QLatin1String(qtde))
                 .arg(operacao));
    }
    // Dates stay as typed text, so invalid ones can be handed to verificar(). Company and product
    // list are left for each caller to set.
    static FiltroExtratoEstoque filtro(const char* de, const char* ate)
    {
        FiltroExtratoEstoque f;
        f.dataInicial = QString::fromLatin1(de);
        f.dataFinal = QString::fromLatin1(ate);
        f.coluna = QStringLiteral("PR_CODIGO");
        return f;
    }
};

TEST_F(StockStatementReportTest, DatesAreCheckedInOrder)
{
    // Each row holds the two dates, the expected message, the field that should take the focus and
    // the expected aviso flag. 31/02/2026 has the right shape but is no real day, and equal dates
    // are accepted as a period of one day.
    const struct {
        const char *de, *ate, *texto, *foco;
        bool aviso;
    } casos[] = {
        {"", "05/03/2026", "Data inicial inválida.", "MaDataI", false},
        {"05/03/2026", "31/02/2026", "Data final inválida.", "MaDataF", false},
        {"06/03/2026", "05/03/2026", "Data inicial deve ser maior ou igual a data final.", "MaDataF", true},
        {"05/03/2026", "05/03/2026", "", "", false},
    };
    for (const auto& c : casos) {
        const auto r = ExtratoEstoque::verificar(filtro(c.de, c.ate));
        // A result without a value means the dates are accepted; it is turned into an empty string
        // so that the last row can be compared like the others.
        EXPECT_EQ(r ? r->texto : QString(), QString::fromUtf8(c.texto)) << c.de << " " << c.ate;
        if (r) {
            EXPECT_EQ(r->foco, QString::fromLatin1(c.foco));
            EXPECT_EQ(r->aviso, c.aviso);
        }
    }
}

TEST_F(StockStatementReportTest, ProductsMovementsAndTheQuantityText)
{
    // Two decimals are written even for a whole number, so 12 gives "12,00". The printed statement
    // is expected to show its previous balance in this same format.
    EXPECT_EQ(ExtratoEstoque::quantidadeTexto(dec("1234567.5")), "1234.567,50");
    EXPECT_EQ(ExtratoEstoque::quantidadeTexto(dec("12")), "12,00");
    EXPECT_EQ(ExtratoEstoque::quantidadeTexto(dec("-1234.5")), "-1234,50");

    // The period is a single day with movements before, on and after it, which shows where the
    // opening balance stops and the period begins.
    FiltroExtratoEstoque f = filtro("05/03/2026", "05/03/2026");
    f.empresa = QStringLiteral("0001");
    QList<stock::ProdutoExtrato> produtos = ExtratoEstoque::produtos(f);
    ASSERT_EQ(produtos.size(), 2);  // the company's products of every type
    EXPECT_EQ(produtos.at(1).PR_DESCRICAO, "MONTAGEM");
    EXPECT_EQ(produtos.at(0).Qtde, dec("1234567.5"));  // the day before the period
    // The movement at 00:00:00 on the first day belongs to the period and not to the opening
    // balance, and the one at 14:00 is still inside the last day.
    const QList<stock::MovimentoExtrato> m = ExtratoEstoque::movimentos(f, produtos.at(0));
    ASSERT_EQ(m.size(), 2);  // one day: that day's movements
    EXPECT_EQ(m.at(0).OS_CODIGO, 301);
    EXPECT_EQ(m.at(0).se_qtde2, dec("20"));
    EXPECT_EQ(m.at(1).OS_CODIGO, 250);
    EXPECT_EQ(m.at(1).se_qtde2, dec("-5"));

    f.empresa.clear();
    // With no company set, the list of product keys alone selects the rows, here one product from
    // each company.
    f.produtos = {10, 12};
    produtos = ExtratoEstoque::produtos(f);
    ASSERT_EQ(produtos.size(), 2);  // listed products of every company
    EXPECT_EQ(produtos.at(1).CECODEMP, "0002");
}

// Company 0002 shares 0001's product register and keeps its own stock of
// PARAFUSO (0001's product 10): 30 bought on 01/03, 4 lost on 05/03. 0002's
// statement lists PARAFUSO with 0002's balance, 30 on the day before 05/03
// and 30 - 4 = 26 after; 0001's stays 1234567.5, untouched by 0002's rows.
TEST_F(StockStatementReportTest, ACompanySharingTheProductRegisterListsWhatItMoved)
{
    exec("execute procedure SP_ESTOQUE_INSERT('0002', 10, '2026-03-01 08:00:00', 30, 3, 1, 1, 7, 0)");
    exec("execute procedure SP_ESTOQUE_INSERT('0002', 10, '2026-03-05 16:00:00', 4, 3, 2, 1, 7, 0)");
    FiltroExtratoEstoque f = filtro("05/03/2026", "05/03/2026");
    f.empresa = QStringLiteral("0002");
    const QList<stock::ProdutoExtrato> dela = ExtratoEstoque::produtos(f);
    QStringList listados;
    // Company, code and description are joined into one string so that a single comparison checks
    // the rows, their number and their order.
    for (const stock::ProdutoExtrato& p : dela)
        listados << p.CECODEMP + " " + p.Codigo + " " + p.PR_DESCRICAO;
    // PORCA is 0002's own product, without movements.
    EXPECT_EQ(listados, (QStringList{"0002 000010 PARAFUSO", "0002 000012 PORCA"}));
    ASSERT_EQ(dela.size(), 2);
    EXPECT_EQ(dela.at(0).Qtde, dec("30"));
    EXPECT_EQ(dela.at(1).Qtde, dec("0"));
    // The product row carries the company it was listed for, so the same product 10 gives 0002's
    // loss here and 0001's movements further down.
    const QList<stock::MovimentoExtrato> m = ExtratoEstoque::movimentos(f, dela.at(0));
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m.at(0).OS_CODIGO, 250);
    EXPECT_EQ(m.at(0).se_qtde2, dec("-4"));
    // Starting one day later moves the loss of 05/03 into the opening balance: 30 - 4 = 26.
    f.dataInicial = f.dataFinal = QStringLiteral("06/03/2026");
    EXPECT_EQ(ExtratoEstoque::produtos(f).at(0).Qtde, dec("26"));

    f.empresa = QStringLiteral("0001");
    const QList<stock::ProdutoExtrato> sua = ExtratoEstoque::produtos(f);
    ASSERT_EQ(sua.size(), 2);
    // 1234567.5 + 20 - 5 = 1234582.5 at the end of 05/03.
    EXPECT_EQ(sua.at(0).Qtde, dec("1234582.5"));
    EXPECT_EQ(ExtratoEstoque::movimentos(f, sua.at(0)).size(), 1) << "0001's own purchase of 06/03 alone";

    // No company: PARAFUSO under each company that holds it.
    f.empresa.clear();
    // The dates are still 06/03/2026, so both opening balances below include the movements of
    // 05/03.
    f.produtos = {10};
    const QList<stock::ProdutoExtrato> todas = ExtratoEstoque::produtos(f);
    ASSERT_EQ(todas.size(), 2);
    EXPECT_EQ(todas.at(0).CECODEMP, "0001");
    EXPECT_EQ(todas.at(0).Qtde, dec("1234582.5"));
    EXPECT_EQ(todas.at(1).CECODEMP, "0002");
    EXPECT_EQ(todas.at(1).Qtde, dec("26"));
}

TEST_F(StockStatementReportTest, TheWindowPrintsTheStatementOrRefusesItsDates)
{
    // Created before the window so that it is in place to answer the message boxes and keep their
    // text for the checks below.
    ScriptedAnswerer answers;
    stock::TFrmRelExtratoEstoq w;
    w.show();
    w.MaProduto->setText("10");
    w.adicionarClick();
    ASSERT_EQ(w.ListBox_Produto->count(), 1);
    EXPECT_EQ(w.ListBox_Produto->item(0)->text(), "000010  PARAFUSO");
    w.MaProduto->setText("11");  // a service is not a product to add
    w.adicionarClick();
    EXPECT_EQ(answers.last().text, "Produto não cadastrado.");
    // The refused service leaves the list as it was, with the key of the first product alone.
    EXPECT_EQ(w.chaves(), QList<int>{10});

    w.MaDataI->setText("06/03/2026");
    w.MaDataF->setText("05/03/2026");
    EXPECT_FALSE(w.ImprimirClick());
    EXPECT_EQ(answers.last().text, "Data inicial deve ser maior ou igual a data final.");

    w.MaDataI->setText("01/03/2026");
    w.MaDataF->setText("31/03/2026");
    fotografar(w, "TFrmRelExtratoEstoq");
    QTemporaryDir dir;
    QString texto;
    w.impressora->CBPreview->setChecked(false);
    // The lambda refers to dir and texto, which are destroyed before w, so it may run only during
    // the test body, as it does inside ImprimirClick().
    w.impressora->destino = [&](const ui::ReportDocument& d, bool, int) {
        d.savePdf(dir.filePath("extrato.pdf"));
        // Shrinking runs of spaces lets the lines below be matched without knowing the column
        // widths.
        texto = pdfPages(dir.filePath("extrato.pdf")).join("\f").replace(QRegularExpression(" {2,}"), " ");
        // Keeps a copy of the PDF for viewing when KV_SHOTS names a folder. QFile::copy does not
        // overwrite, so a copy from an earlier run stays until it is removed.
        if (qEnvironmentVariableIsSet("KV_SHOTS"))
            QFile::copy(dir.filePath("extrato.pdf"), qEnvironmentVariable("KV_SHOTS") + "/extrato-estoque.pdf");
    };
    ASSERT_TRUE(w.ImprimirClick());
    // The period starts on 01/03, so only February's purchase is in the previous balance. Date,
    // operation code and description are matched as one string, which also checks the column
    // order.
    for (const char* s : {"Extrato de Estoque", "Período : 01/03/2026 a 31/03/2026", "0001 000010 PARAFUSO",
                          "Saldo Anterior: 1234.567,50", "05/03/2026 301 SALDO INICIAL", "05/03/2026 250 PERDA",
                          "-5,00", "06/03/2026 101 COMPRA"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
}

}  // namespace
}  // namespace kv::test
