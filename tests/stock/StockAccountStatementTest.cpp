/*
 * Movements are posted through the database's own procedure, and the stock account statement built
 * from them is checked as lines, as a product balance and as text in a PDF. SetUp prepares
 * operations and products, mover posts one movement, and marco gives a filter for March 2026 that
 * a test can narrow. The lines are flattened to short strings by texto, so one comparison covers
 * their order, sign and previous stock. Movements have to be posted before the lines are asked
 * for, since the result is a list taken at that moment.
 */
#include "db/DataSet.h"
#include "stock/ContaCorrenteEstoque.h"
#include "support/DecimalText.h"
#include "support/PdfText.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace kv::test {
namespace {

using stock::ContaCorrenteEstoque;
using stock::FiltroContaCorrente;
using stock::LinhaContaCorrente;

// Stock operations 1 (101 purchase), 2 (201 sale), 4 (250 loss), 5 (450
// transfer) and the database's own 3 (301 opening balance); products 10
// and 11 of group 7 "FERRAGENS", 12 of no group; a second company 0002.
class StockAccountStatementTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (1, 101, 'COMPRA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (2, 201, 'VENDA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (4, 250, 'PERDA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (5, 450, 'TRANSFERENCIA')");
        exec("insert into GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) values (7, '0001', 12, "
             "'FERRAGENS')");
        // Each kind of code has its own value here, so a filter shows which column it used. The
        // access keys run against the codes: 000010 has ZZ and 000011 has AA.
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DIGITO, PR_CHAVE01, PR_BARRAS, "
             "PR_DESCRICAO, GR_REGISTRO) values (10, '0001', 'P', '000010', '3', 'ZZ', '7890010', 'PARAFUSO', 7)");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DIGITO, PR_CHAVE01, PR_BARRAS, "
             "PR_DESCRICAO, GR_REGISTRO) values (11, '0001', 'P', '000011', '1', 'AA', '7890011', 'PORCA', 7)");
        // No group, digit, access key or bar code: this product tests the sorting of products
        // without a group.
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO) values (12, '0001', "
             "'P', '000012', 'ARRUELA')");
    }

    // A movement as the documents post it; `nota` is an outgoing invoice.
    void mover(const char* momento, int operacao, const char* qtde, const char* valor, int produto = 10,
               int nota = 0, const char* empresa = "0001")
    {
        // With an invoice, the last numbers are 4 and the invoice; without one, both are 1. The
        // quantity goes in as given, so a reversal is posted as a negative quantity.
        exec(QStringLiteral("execute procedure SP_ESTOQUE_INSERT('%1', %2, '%3', %4, %5, %6, %7, %8, 0)")
                 .arg(QLatin1String(empresa))
                 .arg(produto)
                 .arg(QLatin1String(momento), QLatin1String(qtde), QLatin1String(valor))
                 .arg(operacao)
                 .arg(nota > 0 ? 4 : 1)
                 .arg(nota > 0 ? nota : 1));
    }

    // Sets no limit by product, group or operation. The dates are text in day/month/year order, as
    // a user would type them.
    static FiltroContaCorrente marco(const char* tipo = "0")
    {
        FiltroContaCorrente f;
        f.empresa = QStringLiteral("0001");
        f.dataInicial = QStringLiteral("01/03/2026");
        f.dataFinal = QStringLiteral("31/03/2026");
        f.tipoCodigo = QString::fromLatin1(tipo);
        return f;
    }

    static QString semZeros(const Decimal& d)
    {
        QString t = d.toString();
        // Zeros are stripped only after a decimal point: 20.00 becomes 20 and 6.50 becomes 6.5,
        // but a plain 10 must not become 1.
        if (t.contains(QLatin1Char('.')))
            t.remove(QRegularExpression(QStringLiteral("\\.?0+$")));
        return t;
    }

    // "code|day|movement|quantity|previous" per line.
    static QStringList texto(const QList<LinhaContaCorrente>& linhas)
    {
        QStringList l;
        for (const LinhaContaCorrente& x : linhas)
            l << QStringList{x.CODIGO, x.SE_DATA.toString(QStringLiteral("dd/MM")), x.MOVIMENTACAO,
                             semZeros(x.QTDE), semZeros(x.SALDOANT)}
                     .join(QLatin1Char('|'));
        return l;
    }
};

TEST_F(StockAccountStatementTest, PreviousStockLinesAndTheOpeningBalanceAdjustment)
{
    // Falls before the period, so it gives no line of its own and shows up as the previous stock
    // of 10 on each line.
    mover("2026-02-28 09:00:00", 1, "10", "5");
    mover("2026-03-02 09:00:00", 1, "4", "6");
    mover("2026-03-03 09:00:00", 2, "3", "6", 10, 501);
    // The opening balance states that the stock is 20 at 11:00. Up to then there were 10 from
    // before, 4 in and 3 out, which is 11, so an adjustment of 9 is needed.
    mover("2026-03-05 11:00:00", 3, "20", "7");
    // Same day but later than the opening balance, so these 2 units come on top of the 20 and do
    // not enter the adjustment.
    mover("2026-03-05 15:00:00", 1, "2", "7");
    mover("2026-03-06 09:00:00", 1, "1", "7");
    const QList<LinhaContaCorrente> l = ContaCorrenteEstoque::linhas(marco());
    EXPECT_EQ(texto(l), (QStringList{
                            "000010|02/03|COMPRA|4|10",
                            "000010|03/03|VENDA|-3|10",
                            "000010|05/03|Entrada|20|10",
                            "000010|05/03|COMPRA|2|10",
                            // 20 - (1 + 10), after the lines of its day
                            "000010|05/03|Ajuste Automático|9|10",
                            "000010|06/03|COMPRA|1|10",
                        }));
    EXPECT_EQ(l.at(4).CHAVE, LinhaContaCorrente::Chave::Ajuste);
    EXPECT_EQ(l.at(2).CHAVE, LinhaContaCorrente::Chave::SaldoInicial);
    // 10 + 4 - 3 + 2 + 9 + 1: the opening line itself is not added.
    EXPECT_EQ(ContaCorrenteEstoque::saldoDoProduto(l, 10), dec("23"));
}

TEST_F(StockAccountStatementTest, SignsReversalsAndThePeriodBounds)
{
    mover("2026-03-01 00:00:00", 1, "8", "5");     // the first moment of the period counts
    mover("2026-03-02 10:00:00", 2, "5", "9", 10, 601);
    // Same invoice, same day and the opposite quantity: the two cancel out and neither is listed.
    mover("2026-03-02 16:00:00", 2, "-5", "9", 10, 601);  // the same sale taken back that day
    // Invoice 602 has no reversal, so its sale stays in the list. A sale of 5 is shown as -5.
    mover("2026-03-03 10:00:00", 2, "5", "9", 10, 602);
    mover("2026-03-04 10:00:00", 2, "-5", "9", 10, 603);  // a reversal of nothing listed: shown
    // The sign depends on the operation: the loss, code 250, is posted as 3 and listed as -3,
    // while the transfer, code 450, stays positive.
    mover("2026-03-10 10:00:00", 4, "3", "5");
    mover("2026-03-11 10:00:00", 5, "2", "5");
    // The period ends at 23:59 sharp, so thirty seconds later is already outside it, and these 100
    // units are not listed.
    mover("2026-03-31 23:59:30", 1, "100", "5");   // after 23:59 of the last day
    mover("2026-03-12 10:00:00", 1, "50", "5", 10, 0, "0002");  // another company
    const QList<LinhaContaCorrente> l = ContaCorrenteEstoque::linhas(marco());
    EXPECT_EQ(texto(l), (QStringList{
                            "000010|01/03|COMPRA|8|0",
                            "000010|03/03|VENDA|-5|0",
                            "000010|04/03|VENDA|-5|0",
                            "000010|10/03|PERDA|-3|0",
                            "000010|11/03|TRANSFERENCIA|2|0",
                        }));
}

TEST_F(StockAccountStatementTest, FiltersByCodeKindGroupAndOperation)
{
    // The three movements share one moment, so the order of the lines can come only from group and
    // description, not from time.
    mover("2026-03-02 09:00:00", 1, "1", "5", 10);
    mover("2026-03-02 09:00:00", 1, "2", "5", 11);
    mover("2026-03-02 09:00:00", 2, "3", "5", 12, 700);
    // The kind of code decides both which product column the range is compared with and what the
    // line shows as its code.
    struct Caso {
        const char* tipo;
        const char* de;
        const char* ate;
        QStringList grupos;
        const char* operacao;
        QStringList codigos;
    };
    // Groups are given by their code, 12, not by their key, 7. Kind 1 adds the digit to the code,
    // as in 000010-3. The range with quotes in it is taken as plain text, and no code lies within
    // it.
    const Caso casos[] = {
        {"0", "", "", {}, "", {"000012", "000010", "000011"}},  // no group first, then by description
        {"0", "000011", "000012", {}, "", {"000012", "000011"}},
        {"1", "000010", "000010", {}, "", {"000010-3"}},
        // access key 1 compares PR_CHAVE01
        {"2", "AA", "AB", {}, "", {"AA"}},
        // the bar-code kind compares and shows PR_BARRAS
        {"5", "7890010", "7890010", {}, "", {"7890010"}},
        {"0", "", "", {"12"}, "", {"000010", "000011"}},
        {"0", "", "", {"99"}, "", {}},  // a code of no group
        {"0", "", "", {}, "201", {"000012"}},
        {"0", "", "", {}, "2O1", {}},  // not a number: nothing
        {"0", "x' or '1'='1", "zzz", {}, "", {}},
    };
    for (const Caso& c : casos) {
        // Starts from a fresh filter, so no limit of one case carries over to the next.
        FiltroContaCorrente f = marco(c.tipo);
        f.produtoInicial = QString::fromLatin1(c.de);
        f.produtoFinal = QString::fromLatin1(c.ate);
        f.grupos = c.grupos;
        f.operacao = QString::fromLatin1(c.operacao);
        // Kept in the order of the lines, so the comparison also checks the sorting.
        QStringList codigos;
        for (const LinhaContaCorrente& x : ContaCorrenteEstoque::linhas(f))
            codigos << x.CODIGO;
        EXPECT_EQ(codigos, c.codigos) << c.tipo << " " << c.de << " " << c.operacao;
    }
}

TEST_F(StockAccountStatementTest, AnInvalidDateIsRefused)
{
    FiltroContaCorrente f = marco();
    // No text means that the dates are accepted. The first date stays valid below, so each refusal
    // comes from the last one: a day that does not exist, an empty text and an unfilled date mask.
    EXPECT_FALSE(ContaCorrenteEstoque::verificar(f));
    for (const char* d : {"31/02/2026", "", "  /  /    "}) {
        f.dataFinal = QString::fromLatin1(d);
        // An accepted date would give an empty text here and fail the comparison.
        EXPECT_EQ(ContaCorrenteEstoque::verificar(f).value_or(QString()), "Data informada inválida!!!") << d;
    }
}

TEST_F(StockAccountStatementTest, TheStatementReadsBackFromItsPdf)
{
    mover("2026-02-20 09:00:00", 1, "10", "5");
    mover("2026-03-02 09:00:00", 1, "4", "6.5");
    mover("2026-03-03 09:00:00", 2, "3", "9", 10, 501);
    mover("2026-03-05 11:00:00", 3, "20", "7");
    mover("2026-03-04 09:00:00", 1, "2", "3", 11);
    // One filter serves both the lines and the report heading, so the period printed is the one
    // searched.
    const FiltroContaCorrente f = marco();
    ui::BandedReport r = ContaCorrenteEstoque::relatorio(ContaCorrenteEstoque::linhas(f), f,
                                                         QStringLiteral("MATRIZ LTDA"), QStringLiteral("ANA"), 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("conta.pdf");
    // The report is moved into the stream, so r must not be used after this.
    ui::ReportStream paginas(std::move(r));
    ASSERT_EQ(paginas.savePdf(pdf), 1);
    if (qEnvironmentVariableIsSet("KV_SHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("KV_SHOTS") + "/conta-corrente.pdf");
    // value(0) gives an empty text if there is no page, so the checks below fail with a message
    // instead of reading past the list.
    const QString page = pdfPages(pdf).value(0).replace(QRegularExpression(" {2,}"), " ");
    // The previous stock is dated the day before the period, 28/02, although its movement was on
    // the 20th. The adjustment is 20 - (10 + 4 - 3) = 9, priced at the opening balance's 7, which
    // gives 63,00. Product 000010 closes at 10 + 4 - 3 + 9 = 20, and with the 2 of 000011 the
    // group comes to 22.
    for (const char* s : {"CONTA CORRENTE", "Empresa: MATRIZ LTDA", "Período : 01/03/2026 à 31/03/2026",
                          "Usuário : ANA", "Data Movimentação Quantidade Valor Unit. Valor Total", "Grupo: FERRAGENS",
                          "000010 PARAFUSO", "28/02/2026 Estoque Anterior: 10,00",
                          "02/03/2026 COMPRA 4,00 6,50 26,00", "03/03/2026 VENDA -3,00 9,00 -27,00",
                          "05/03/2026 Entrada 20,00 7,00 140,00", "05/03/2026 Ajuste Automático 9,00 7,00 63,00",
                          "Saldo do Produto: 20,00", "000011 PORCA", "Saldo do Produto: 2,00",
                          "Total do grupo: 22,00"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(s))) << s << "\n" << page.toStdString();
}

}  // namespace
}  // namespace kv::test
