/*
 * Checks two receivables reports, the accounting position and a client's financial record, by
 * their loaded values and by their printed text. Titles 1 to 6 come from the shared fixture, and
 * each test adds or alters only the rows it needs before loading the report. Loading comes first,
 * with abrir or CarregarDados, and relatorio then prints what was loaded. The position tests
 * follow how a title's value depends on its revenue lines and on the end date, while the record
 * tests follow purchases, delays and credit limit.
 */
#include "finance/receivables/ReportsFixture.h"
#include "finance/receivables/reports/FichaFinanceira.h"
#include "finance/receivables/reports/TFRMRltPosicaoContabilReceberPrint.h"

namespace kv::finance::receivables {
namespace {

using test::chaves;
using test::dec;

class AccountingPositionTest : public test::ReportsTest {
protected:
    // Opens the position from 1 May 2026 to fim for both companies, by due date. With atrasados
    // set it lists titles paid late in place of the open ones. The rows are already loaded when
    // the report is returned.
    TFRMRltPosicaoContabilReceberPrint posicao(QDate fim, bool atrasados)
    {
        TFRMRltPosicaoContabilReceberPrint r;
        r.DataInicial = QDate(2026, 5, 1);
        r.DataFinal = fim;
        r.porVencimento = true;
        r.pagosEmAtraso = atrasados;
        r.Filiais = {QStringLiteral("0001"), QStringLiteral("0002")};
        r.abrir();
        return r;
    }
    // Gives an empty map for a title that is not listed, so a value read from it is invalid and
    // the comparison fails.
    static QVariantMap linha(const TFRMRltPosicaoContabilReceberPrint& r, int titulo)
    {
        for (const QVariantMap& l : r.linhas())
            if (l.value(QStringLiteral("TI_REGISTRO")).toInt() == titulo)
                return l;
        return {};
    }
};

// Open titles count at their revenue lines without the interest, fine and
// discount revenues of their own company; a line without a revenue counts.
TEST_F(AccountingPositionTest, OpenTitlesAtTheirNetRevenue)
{
    // Revenue 201 is the interest of company 0001, so this title is listed but counts 0.
    titulo(8, "0001", 1, "2026-05-20", "6", {{201, "6"}});                // interest only
    titulo(9, "0002", 1, "2026-05-20", "16", {{101, "10"}, {201, "6"}});  // 0002 has no interest revenue
    titulo(11, "0001", 1, "2026-05-20", "15", {{101, "10"}, {101, "5"}});
    // The second line loses its revenue but must still count: 10 + 5 = 15. A plain join to the
    // revenues would drop it and leave 10.
    exec("UPDATE CLITITITENS SET RE_REGISTRO = NULL WHERE TI_REGISTRO = 11 AND IT_REGISTRO = 2");
    const auto r = posicao(QDate(2026, 5, 31), false);
    EXPECT_EQ(chaves(r.linhas()), (QList<int>{1, 5, 6, 8, 9, 11}));
    struct Caso {
        int titulo;
        const char* valor;
    };
    for (const Caso& c : QList<Caso>{{1, "100"}, {8, "0"}, {9, "16"}, {11, "15"}})
        EXPECT_EQ(valorDe(linha(r, c.titulo), "VALOR"), dec(c.valor)) << c.titulo;
    // 100 + 50 + 60 from the fixture's titles 1, 5 and 6, plus 0 + 16 + 15 from those added here.
    EXPECT_EQ(r.totalGeral(), dec("241"));
    const QString p = texto(r.relatorio());
    EXPECT_TRUE(p.contains(QStringLiteral("Total Geral: 241,00"))) << p.toStdString();
}

TEST_F(AccountingPositionTest, ALateTitleSettledOnTheEndDateAtFaceValueTheDayAfterAtNet)
{
    // Title 2 was paid on 13 May, the end date itself, so the payment counts and the title shows
    // its full 200.
    auto r = posicao(QDate(2026, 5, 13), true);
    EXPECT_EQ(chaves(r.linhas()), (QList<int>{2}));
    EXPECT_EQ(valorDe(linha(r, 2), "VALOR"), dec("200"));
    EXPECT_EQ(linha(r, 2).value("PAGTO").toString(), QStringLiteral("13/05/2026"));
    // One day earlier the payment lies after the period: the title is valued as if still open, 200
    // less 6 of interest, and shows no payment date.
    r = posicao(QDate(2026, 5, 12), true);
    EXPECT_EQ(valorDe(linha(r, 2), "VALOR"), dec("194"));  // less its interest line
    EXPECT_TRUE(linha(r, 2).value("PAGTO").toString().isEmpty());
}

TEST_F(AccountingPositionTest, GroupedByClientAndAnEmptyResultPrintsItsHeadings)
{
    // The companies are not set here, and titles are still listed.
    TFRMRltPosicaoContabilReceberPrint r;
    r.DataInicial = QDate(2026, 5, 1);
    r.DataFinal = QDate(2026, 5, 31);
    r.porVencimento = true;
    r.porCliente = true;
    r.abrir();
    EXPECT_EQ(chaves(r.linhas()), (QList<int>{6, 1, 5}));  // MERCADO before PADARIA
    const QString p = texto(r.relatorio()).simplified();
    // Title 6 alone makes 60,00; titles 1 and 5 make 100 + 50 = 150,00.
    EXPECT_TRUE(p.contains(QStringLiteral("Total: 60,00"))) << p.toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("Total: 150,00")));
    EXPECT_TRUE(p.contains(QStringLiteral("Fornecedor / Data Vencimento")));

    // The quote must be taken as part of the client's code, which matches nobody. Pasted into the
    // SQL it would close the literal, and the condition after it would hold for every row.
    r.clienteReduzido = QStringLiteral("' or 1=1 --");
    r.abrir();
    EXPECT_TRUE(r.linhas().isEmpty());
    const ui::ReportDocument vazio = r.relatorio();
    // From here on texto is the PDF's text and hides the helper of the same name used above.
    const auto [texto, paginas] = pdf(vazio, QStringLiteral("posicao"));
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("Docto")));
    EXPECT_TRUE(texto.simplified().contains(QStringLiteral("Total Geral: 0,00"))) << texto.toStdString();
}

// ---- financial record ---------------------------------------------------------

class FinancialRecordTest : public test::ReportsTest {};

TEST_F(FinancialRecordTest, AClientWithoutInvoicesOrLateTitles)
{
    FichaFinanceira f;
    f.CarregarDados(1, QDate(2026, 6, 1));
    EXPECT_EQ(f.valorUltimaCompra, QStringLiteral("0,00"));
    EXPECT_TRUE(f.dataUltimaCompra.isEmpty());
    EXPECT_EQ(f.valorMaiorCompra, QStringLiteral("0,00"));
    EXPECT_EQ(f.volume12Meses, QStringLiteral("0,00"));
    // Without a late title the list still has its seven entries, all empty, so reading by position
    // stays valid.
    EXPECT_EQ(f.maiorPeriodo, QStringList(7, QString()));
    EXPECT_EQ(chaves(f.titulosAbertos), (QList<int>{3, 1, 5}));
    EXPECT_TRUE(f.historico.isEmpty());
    EXPECT_EQ(f.rotuloInscricao, QStringLiteral("Insc.Estadual"));
    const ui::ReportDocument d = f.relatorio();
    ASSERT_EQ(d.pageCount(), 1);
    const QString p = d.pageText(0);
    // The accumulation's headings without lines: nothing after them.
    EXPECT_TRUE(p.contains(QStringLiteral("Maior acumulo")));
    EXPECT_TRUE(p.trimmed().endsWith(QStringLiteral("Valor pago"))) << p.toStdString();
}

TEST_F(FinancialRecordTest, PurchasesLongestDelayLimitAndAccumulation)
{
    // Type 2 switches the labels to RG and CPF, where client 1 has Insc.Estadual. The limit of 50
    // is set below the client's open 60 to bring about a negative balance.
    exec("UPDATE CLIENTES SET CL_TIPO = '2', CL_RG = '12345', CL_CPF = '12345678909', CL_LIMITECREDITO = 50, "
         "DTAACUM = '2026-03-02', VALACUM = 1500 WHERE CFCODIGO = 2");
    // Three invoices, each for a different figure: the one of April 2026 is the latest, though
    // from another company; the one of January 2025 is the largest but older than twelve months.
    // The volume is therefore 900 + 120,50 = 1.020,50.
    insert("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, CFCODIGO, NF_DTAEMISSAO, NF_VLRTOTALNF) VALUES "
           "(1, '0001', 2, '2026-02-10', 900)",
           {});
    insert("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, CFCODIGO, NF_DTAEMISSAO, NF_VLRTOTALNF) VALUES "
           "(2, '0002', 2, '2026-04-05', 120.5)",
           {});
    insert("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, CFCODIGO, NF_DTAEMISSAO, NF_VLRTOTALNF) VALUES "
           "(3, '0001', 2, '2025-01-05', 5000)",
           {});
    // A second title three days late: the first of equals stays.
    titulo(12, "0001", 2, "2026-05-01", "70", {{101, "70"}});
    // Due on 1 May and paid on the 4th, three days late, the same delay as title 2.
    exec("UPDATE CLITITULOS SET TI_BAIXADO = 'S', TI_DTABAIXA = '2026-05-04' WHERE TI_REGISTRO = 12");
    exec("INSERT INTO HISTACUM (CFCODIGO, TI_REGISTRO) VALUES (2, 4)");

    FichaFinanceira f;
    f.CarregarDados(2, QDate(2026, 6, 1));
    EXPECT_EQ(f.valorUltimaCompra, QStringLiteral("120,50"));
    EXPECT_EQ(f.dataUltimaCompra, QStringLiteral("05/04/2026"));
    EXPECT_EQ(f.valorMaiorCompra, QStringLiteral("5.000,00"));
    EXPECT_EQ(f.volume12Meses, QStringLiteral("1.020,50"));
    // Position 0 holds the title's key, 5 the days late and 6 the amount.
    EXPECT_EQ(f.maiorPeriodo.value(0), QStringLiteral("2"));
    EXPECT_EQ(f.maiorPeriodo.value(5), QStringLiteral("3"));
    EXPECT_EQ(f.maiorPeriodo.value(6), QStringLiteral("200,00"));
    EXPECT_EQ(f.saldoDisponivel, QStringLiteral("-10,00"));  // 50 less the open 60
    EXPECT_TRUE(f.saldoNegativo);
    EXPECT_EQ(f.rotuloInscricao, QStringLiteral("RG"));
    EXPECT_EQ(f.inscricao, QStringLiteral("12345"));
    EXPECT_EQ(f.rotuloDocumento, QStringLiteral("CPF"));
    ASSERT_EQ(f.historico.size(), 1);

    const ui::ReportDocument d = f.relatorio();
    const QString p = d.pageText(0).simplified();
    EXPECT_TRUE(p.contains(QStringLiteral("RG 12345"))) << p.toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("CPF 12345678909")));
    EXPECT_TRUE(p.contains(QStringLiteral("Registrado em 02/03/2026 Valor 1.500,00")));
    // Title 4 was due on 10 May and paid on the 8th; paying early gives a negative delay, here -2.
    EXPECT_TRUE(p.contains(QStringLiteral("4 NF0004 10/05/2026 400,00 08/05/2026 -2 400,00")));
    // Colour does not show in the page's text, so the elements are searched. If the balance is not
    // printed at all, the flag stays false and the test fails as well.
    bool vermelho = false;
    for (const auto& e : d.page(0).elements)
        if (e.text == QStringLiteral("-10,00"))
            vermelho = e.color == QColor(Qt::red);
    EXPECT_TRUE(vermelho);
}

}  // namespace
}  // namespace kv::finance::receivables
