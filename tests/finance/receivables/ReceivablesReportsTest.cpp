/*
 * Checks the receivables reports below the forms, from the bound statement through the rows read
 * to the totals and the page text. A test fills the shared report fields, lets the report open or
 * generate itself, then compares keys, sums and printed lines. The fields must be set first, since
 * the statement is built from them. The same titles run through the cases: 1, 2 and 6 of company
 * 0001 for 100, 200 and 60, and 3 and 4 of company 0002 for 300 and 400, together 1.060. Titles 2
 * and 4 are paid; title 3 is due before May.
 */
#include "finance/receivables/ReportsFixture.h"
#include "finance/receivables/reports/ReceivableSummaries.h"
#include "finance/receivables/reports/ReceivablesReportPrint.h"
#include "finance/receivables/reports/TFRMRelCReceberCompactado.h"
#include "finance/receivables/reports/TFRMRelCReceberReceita.h"
#include "finance/receivables/reports/TRltTitulosReceberPaisagem.h"
#include "finance/receivables/reports/TfrmRelcReceber1.h"
#include "finance/receivables/reports/TitleListingStatement.h"

namespace kv::finance::receivables {
namespace {

using test::chaves;
using test::dec;

class ListingTest : public test::ReportsTest {
protected:
    // Returns the title keys in the order the report holds them, so a comparison checks sorting as
    // well as selection.
    QList<int> listar(ReceivableReportFields f)
    {
        TfrmRelcReceber1 r;
        // The cast assigns just the base part that holds the filters and leaves the report's own
        // state alone. It has to come before abrir, whose statement is built from these fields.
        static_cast<ReceivableReportFields&>(r) = f;
        r.abrir(montarListagemTitulos(r, false));
        return chaves(r.titulos());
    }
};

// Which titles the simplified and complete listings take, by order and
// state; a title paid from an advance balance never, one with a null flag
// always.
TEST_F(ListingTest, PeriodStateAndFlagChooseTheTitles)
{
    struct Caso {
        const char* nome;
        ColunaData coluna;
        bool pagos, atrasados;
        QStringList filiais;
        QList<int> esperado;
    };
    const QStringList ambas{QStringLiteral("0001"), QStringLiteral("0002")};
    // Switching paid titles off drops 2 and 4 from the first case and leaves 1, 6 and 3; switching
    // late titles off too drops 3, which is due before the period. By payment date the open titles
    // have no place, so 2 and 4 remain even with late titles asked for.
    const QList<Caso> casos{
        {"due dates, paid and late", ColunaData::Vencimento, true, true, ambas, {1, 2, 6, 3, 4}},
        {"due dates, late only adds the open titles due before",
         ColunaData::Vencimento,
         false,
         true,
         ambas,
         {1, 6, 3}},
        {"due dates, open of the period", ColunaData::Vencimento, false, false, ambas, {1, 6}},
        {"payment dates with late titles adds none", ColunaData::Pagamento, true, true, ambas, {2, 4}},
        {"a company listed twice doubles nothing",
         ColunaData::Vencimento,
         true,
         false,
         {QStringLiteral("0001"), QStringLiteral("0001")},
         {1, 2, 6}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ReceivableReportFields f = maio();
        f.coluna = c.coluna;
        f.IncluirPagos = c.pagos;
        f.IncluirAtrasados = c.atrasados;
        f.Filiais = c.filiais;
        QList<int> obtido = listar(f);
        QList<int> esperado = c.esperado;
        // Order within a company by date, then key.
        EXPECT_EQ(obtido, esperado);
    }
}

TEST_F(ListingTest, EveryTypedValueIsBound)
{
    ReceivableReportFields f = maio();
    // The quotes are part of the company value. Bound as a parameter, it matches no company and
    // the result is empty; written into the statement's text, it would change the condition.
    f.Filiais = {QStringLiteral("0001' or '1'='1")};
    f.PorCliente = true;
    f.Cliente = QStringLiteral("1");
    f.PorAtividade = false;
    const ReportStatement s = montarListagemTitulos(f, true);
    // Neither the company code nor the year of the period may show up in the text, because both
    // travel as bound values.
    EXPECT_FALSE(s.texto().contains(QStringLiteral("0001")));
    EXPECT_FALSE(s.texto().contains(QStringLiteral("2026")));
    EXPECT_TRUE(lerLinhas(s).isEmpty());
    // The same filters with a plain code find client 1's title, so the empty result above comes
    // from the company value alone.
    f.Filiais = {QStringLiteral("0001")};
    EXPECT_EQ(chaves(porTitulo(lerLinhas(montarListagemTitulos(f, true)))), (QList<int>{1}));
}

// The print from the form's choices: an empty company list is filled with
// the user's companies; "Somente resumo" with "Receita" prepares the
// listing (its warning can appear) but shows nothing; an empty summary is
// still shown when another layout found rows.
TEST_F(ListingTest, ThePrintFillsTheCompaniesAndShowsWhatWasPrepared)
{
    ReceivablesReportChoice e;
    e.tipo = ReceivablesReportChoice::Simplificado;
    e.dataInicial = QStringLiteral("01/05/2026");
    e.dataFinal = QStringLiteral("31/05/2026");
    e.empresaAtual = QStringLiteral("0001");
    ReceivablesReportOutcome s = imprimirContasReceber(e);
    // Every company of the database (the user has no company rows), in code order.
    EXPECT_EQ(s.empresas,
              (QStringList{QStringLiteral("0000 EMPRESA PADRAO"), QStringLiteral("0001 EMPRESA UM"),
                           QStringLiteral("0002 EMPRESA DOIS")}));
    ASSERT_EQ(s.documentos.size(), 1);
    EXPECT_EQ(s.documentos.first().componente, QStringLiteral("QuTitulos"));

    e.somenteResumo = true;
    e.selecao = ReceivablesReportChoice::Receita;
    e.receita = QStringLiteral("009009");  // no such revenue: the listing warns
    s = imprimirContasReceber(e);
    ASSERT_EQ(s.mensagens.size(), 1);
    EXPECT_EQ(s.mensagens.first().texto, QString::fromUtf8("Títulos sem movimento."));
    EXPECT_TRUE(s.documentos.isEmpty());

    // The compact listing finds nothing of type 0002, the type summary finds
    // rows: both are shown, the listing empty.
    e = ReceivablesReportChoice();
    e.dataInicial = QStringLiteral("01/05/2026");
    e.dataFinal = QStringLiteral("31/05/2026");
    // Companies are passed as code and name in one string, the same form in which the outcome
    // reports them above.
    e.empresas = {QStringLiteral("0001 EMPRESA UM")};
    e.resumoTipo = true;
    e.empresaAtual = QStringLiteral("0001");
    // The type is given as code 0002 and as register 12. It narrows the listing but not the type
    // summary, which is why the listing alone comes out empty.
    e.filtroTipo = true;
    e.tipoCodigo = QStringLiteral("0002");
    e.registroTipo = 12;
    s = imprimirContasReceber(e);
    ASSERT_EQ(s.mensagens.size(), 1);
    EXPECT_EQ(s.mensagens.first().texto, QString::fromUtf8("Títulos sem movimento."));
    ASSERT_EQ(s.documentos.size(), 2);
    // A listing without rows still renders one page and keeps its place before the summary.
    EXPECT_EQ(s.documentos.at(0).paginas().pageCount(), 1);
    EXPECT_EQ(s.documentos.at(1).componente, QStringLiteral("QuTipos"));
    // The type filter is removed and the period moved to 2019, so both reports are empty because
    // of the dates alone. With no rows in either, no document is shown and each leaves its own
    // message, the listing first.
    e.registroTipo = 0;
    e.filtroTipo = false;
    e.tipoCodigo.clear();
    e.dataInicial = QStringLiteral("01/01/2019");
    e.dataFinal = QStringLiteral("31/12/2019");
    s = imprimirContasReceber(e);
    EXPECT_TRUE(s.documentos.isEmpty());
    ASSERT_EQ(s.mensagens.size(), 2);
    EXPECT_EQ(s.mensagens.at(0).texto, QString::fromUtf8("Títulos sem movimento."));
    EXPECT_EQ(s.mensagens.at(1).texto, QString::fromUtf8("Tipos de pagamento sem movimento."));
}

TEST_F(ListingTest, ThePrintsChecksSayWhatIsWrong)
{
    // One defect per case: the change that spoils a valid choice, the message expected, and the
    // name of the form control the message points to.
    struct Caso {
        std::function<void(ReceivablesReportChoice&)> ajuste;
        const char* texto;
        const char* campo;
    };
    const QList<Caso> casos{
        {[](ReceivablesReportChoice& e) { e.dataInicial = QStringLiteral("32/05/2026"); },
         "Data Inicial inválida.", "MaskEditDtaIni"},
        {[](ReceivablesReportChoice& e) { e.dataFinal = QStringLiteral("  /  /    "); },
         "Data Final inválida.", "MaskEditDtaFin"},
        {[](ReceivablesReportChoice& e) { e.ordem = ColunaData::Registro; }, "Registro inicial inválido.",
         "maDocInicial"},
        {[](ReceivablesReportChoice& e) {
             // With the first register given, the check gets past it and stops at the final one.
             // The case above, with both missing, reports the initial one.
             e.ordem = ColunaData::Registro;
             e.registroInicial = QStringLiteral("1");
         },
         "Registro final inválido.", "maDocFinal"},
        {[](ReceivablesReportChoice& e) {
             e.selecao = ReceivablesReportChoice::Cliente;
             e.clienteReduzido = QStringLiteral("99999");
         },
         "Cliente não encontrado.", "EditCliente"},
        {[](ReceivablesReportChoice& e) {
             e.selecao = ReceivablesReportChoice::Conta;
             e.conta = QStringLiteral("999");
         },
         "Conta não encontrada.", "EditConta"},
        {[](ReceivablesReportChoice& e) {
             e.filtroTipo = true;
             e.tipoCodigo = QStringLiteral("0099");
         },
         "Tipo não encontrado.", "EditTipo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // A fresh choice with a valid period on each pass keeps a case from inheriting the
        // previous defect. A refusal means one message, the flag set and no documents.
        ReceivablesReportChoice e;
        e.dataInicial = QStringLiteral("01/05/2026");
        e.dataFinal = QStringLiteral("31/05/2026");
        c.ajuste(e);
        const ReceivablesReportOutcome s = imprimirContasReceber(e);
        EXPECT_TRUE(s.recusado);
        ASSERT_EQ(s.mensagens.size(), 1);
        EXPECT_EQ(s.mensagens.first().texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(s.mensagens.first().campo, QString::fromLatin1(c.campo));
        EXPECT_TRUE(s.documentos.isEmpty());
    }
}

// ---- simplified ---------------------------------------------------------------

class SimplifiedTest : public test::ReportsTest {
protected:
    // Opens the May listing with paid titles included and returns the report with its rows already
    // read, so callers go straight to rows, totals and pages.
    TfrmRelcReceber1 abrir(bool detalhado, bool agrupar = false, ColunaData coluna = ColunaData::Vencimento)
    {
        TfrmRelcReceber1 r;
        static_cast<ReceivableReportFields&>(r) = maio();
        r.coluna = coluna;
        // Registers 1 to 6 span the expected titles. Late titles are not asked for in the register
        // order, where title 3 enters through its register and not its due date.
        r.RegistroInicial = QStringLiteral("1");
        r.RegistroFinal = QStringLiteral("6");
        r.IncluirPagos = true;
        r.IncluirAtrasados = coluna != ColunaData::Registro;
        r.Detalhado = detalhado;
        r.Agrupar = agrupar;
        r.TotalizarDia = false;
        r.abrir(montarListagemTitulos(r, false));
        return r;
    }
};

TEST_F(SimplifiedTest, ATitleOfThreeLinesPrintsOnceWithItsFirstLinesRevenue)
{
    const TfrmRelcReceber1 simples = abrir(false);
    EXPECT_EQ(chaves(simples.titulos()), (QList<int>{1, 2, 6, 3, 4}));
    const QVariantMap& t = simples.titulos().first();
    EXPECT_EQ(t.value("QRDESPESA").toString(), QStringLiteral("VENDAS"));
    EXPECT_EQ(Decimal::fromString(t.value("VALOR").toString()), dec("100"));
    EXPECT_EQ(t.value("BC_DESCRICAO").toString(), QStringLiteral("BANCO UM"));
    EXPECT_EQ(t.value("DE_DESCRICAO").toString(), QStringLiteral("LOJA"));
    // SERVICOS belongs to a later line of title 1, so its absence shows that the plain listing
    // prints the first line's revenue alone.
    const QString paginas = texto(simples.relatorio());
    EXPECT_FALSE(paginas.contains(QStringLiteral("SERVICOS")));

    const TfrmRelcReceber1 detalhado = abrir(true);
    // Detailed, the row keeps the first line's own value of 50 and carries the other two lines in
    // OUTRAS; without detail it holds the title's whole 100. The lines, 50 + 30 + 20, add up to
    // the printed total.
    const QVariantMap& d = detalhado.titulos().first();
    EXPECT_EQ(Decimal::fromString(d.value("VALOR").toString()), dec("50"));
    EXPECT_EQ(d.value("OUTRAS").toList().size(), 2);
    const QString p = texto(detalhado.relatorio());
    // Searching for value and revenue together fixes the order of the remaining lines: 30,00
    // SERVICOS before 20,00 VENDAS. A missing text gives -1 and fails the check as well.
    const int servicos = int(p.indexOf(QStringLiteral("30,00 SERVICOS")));
    EXPECT_GT(servicos, 0) << p.toStdString();
    EXPECT_GT(p.indexOf(QStringLiteral("20,00 VENDAS")), servicos);
    EXPECT_TRUE(p.contains(QStringLiteral("Total : 100,00")));
}

TEST_F(SimplifiedTest, TheGeneralTotalsClassifyByPeriodAndState)
{
    const TfrmRelcReceber1 r = abrir(false);
    const TotaisGerais t = r.totaisGerais().value(QString());
    // Paid is 200 + 400 from titles 2 and 4, late is title 3, and open is 100 + 60 from titles 1
    // and 6. These three make up the general total of 1.060, while interest and discounts are
    // counted separately.
    EXPECT_EQ(t.pagos, dec("600"));
    EXPECT_EQ(t.acrescimos, dec("6"));
    EXPECT_EQ(t.descontos, dec("2"));
    EXPECT_EQ(t.atrasados, dec("300"));
    EXPECT_EQ(t.abertos, dec("160"));
    const auto [paginas, quantas] = pdf(r.relatorio(), QStringLiteral("simples"));
    EXPECT_EQ(quantas, 1);
    // simplified() turns the column gaps into single spaces, so each string below spans the left
    // and right blocks of one printed row. On the right, 300 late and 160 open make the sub-total
    // of 460.
    const QString s = paginas.simplified();
    for (const char* linha : {"Sub - Total 596,00 Total de Títulos em Atraso 300,00",
                              "Total de Acréscimos 6,00 Total de Títulos em Aberto 160,00",
                              "Total de Descontos 2,00 Sub - Total 460,00",
                              "Total de Títulos Liquidados 598,00 Total Geral 1.060,00"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(linha))) << linha << "\n" << s.toStdString();
}

TEST_F(SimplifiedTest, GroupedEachCompanyStartsAPageWithItsOwnBlock)
{
    const TfrmRelcReceber1 r = abrir(false, true);
    const ui::ReportDocument d = r.relatorio();
    // One page per company, totalled separately: 100 + 200 + 60 = 360 on the first and 300 + 400 =
    // 700 on the second. Title 3 may count as late on its own company's page only.
    ASSERT_EQ(d.pageCount(), 2);
    const QString um = d.pageText(0).simplified(), dois = d.pageText(1).simplified();
    EXPECT_TRUE(um.contains(QStringLiteral("Filial : 0001 - EMPRESA UM")));
    EXPECT_TRUE(um.contains(QStringLiteral("Total Geral 360,00"))) << um.toStdString();
    EXPECT_TRUE(um.contains(QString::fromUtf8("Total de Títulos em Atraso 0,00")));
    EXPECT_TRUE(dois.contains(QStringLiteral("Filial : 0002 - EMPRESA DOIS")));
    EXPECT_TRUE(dois.contains(QStringLiteral("Total Geral 700,00")));
    EXPECT_TRUE(dois.contains(QString::fromUtf8("Total de Títulos em Atraso 300,00")));
}

TEST_F(SimplifiedTest, TheRegisterOrderClassifiesNothingButTheGrandTotal)
{
    const TfrmRelcReceber1 r = abrir(false, false, ColunaData::Registro);
    // The register order still sorts by company first: 1, 2, 6 of 0001, then 3, 4 of 0002. A plain
    // sort by register would give 1, 2, 3, 4, 6.
    EXPECT_EQ(chaves(r.titulos()), (QList<int>{1, 2, 6, 3, 4}));
    // In this order no title is judged paid or late, so those lines stay at zero while the grand
    // total still sums all five titles.
    const QString s = r.relatorio().pageText(0).simplified();
    EXPECT_TRUE(s.contains(QString::fromUtf8("Total de Títulos Liquidados 0,00 Total Geral 1.060,00")))
        << s.toStdString();
    EXPECT_TRUE(s.contains(QString::fromUtf8("Sub - Total 0,00 Total de Títulos em Atraso 0,00")));
}

// ---- summaries ----------------------------------------------------------------

class SummaryTest : public test::ReportsTest {
protected:
    // Builds any of the summaries from the same May fields. Passing false empties the company list
    // and leaves the report to its own rule for that case, so empresaAtual has to be set before
    // GerarRelatorio runs.
    template <class R> R gerar(bool listar = true)
    {
        R r;
        static_cast<ReceivableReportFields&>(r) = maio();
        if (!listar)
            r.Filiais.clear();
        r.IncluirPagos = true;
        r.IncluirAtrasados = true;
        r.empresaAtual = QStringLiteral("0001");
        r.GerarRelatorio();
        return r;
    }
    // Adds rows that share a description into one amount. Separate rows with the same label merge
    // here, so the account checks walk through linhas() instead.
    static QMap<QString, Decimal> porDescricao(ReceivableSummary& r)
    {
        QMap<QString, Decimal> m;
        for (const QVariantMap& l : r.linhas())
            m[r.descricao(l).trimmed()] += valorDe(l, "TOTAL");
        return m;
    }
};

TEST_F(SummaryTest, RowsWithoutTypeCostCentreOrAccountHaveTheirOwnLines)
{
    // Title 6 is the one without a type, hence 60 there and the other 1.000 under DEPOSITO. In the
    // cost centre summary title 1 alone has a centre, which leaves 960 without.
    auto tipos = gerar<TfrmRelcReceber2>();
    const auto t = porDescricao(tipos);
    EXPECT_EQ(t.value(QStringLiteral("*** Sem Tipo ***")), dec("60"));
    EXPECT_EQ(t.value(QStringLiteral("DEPOSITO")), dec("1000"));
    EXPECT_TRUE(texto(tipos.relatorio()).contains(QStringLiteral("*** Sem Tipo ***")));

    auto custos = gerar<TfrmRelcReceber3>();
    const auto c = porDescricao(custos);
    EXPECT_EQ(c.value(QStringLiteral("LOJA")), dec("100"));
    EXPECT_EQ(c.value(QStringLiteral("*** Sem Centro de Custo ***")), dec("960"));

    // Account 0 and a null account are two rows apart.
    exec("UPDATE CLITITULOS SET CT_REGISTRO = 0 WHERE TI_REGISTRO = 6");
    auto contas = gerar<TfrmRelcReceber4>(false);  // late titles keep to the current company
    int semConta = 0;
    for (const QVariantMap& l : contas.linhas())
        if (contas.descricao(l).trimmed() == QLatin1String("*** Sem Conta ***"))
            ++semConta;
    EXPECT_EQ(semConta, 1);  // 0001: title 6 (0); title 4 without account is of 0002
    exec("UPDATE CLITITULOS SET CT_REGISTRO = NULL WHERE TI_REGISTRO = 1");
    // The rows were read when the report was generated, so it has to be built again to see the
    // update.
    contas = gerar<TfrmRelcReceber4>(false);
    // Amounts are collected row by row: title 6 with account 0 gives 60, title 1 with a null
    // account gives 100, and both carry the same label. Sorting them keeps the check independent
    // of row order.
    QList<Decimal> sem;
    for (const QVariantMap& l : contas.linhas())
        if (contas.descricao(l).trimmed() == QLatin1String("*** Sem Conta ***"))
            sem << valorDe(l, "TOTAL");
    std::sort(sem.begin(), sem.end());
    EXPECT_EQ(sem, (QList<Decimal>{dec("60"), dec("100")}));
    EXPECT_TRUE(texto(contas.relatorio()).contains(QStringLiteral("TOTAL GERAL 360,00")));
}

TEST_F(SummaryTest, TheCostCentreSummaryWithoutCompaniesSumsThemAll)
{
    // An empty company list means different things per summary: this one covers both companies,
    // 360 + 700 = 1.060, while the type summary below stays with 0001 and its 360.
    auto custos = gerar<TfrmRelcReceber3>(false);
    Decimal total;
    for (const QVariantMap& l : custos.linhas())
        total += valorDe(l, "TOTAL");
    EXPECT_EQ(total, dec("1060"));
    // The type summary without companies keeps to the current company.
    auto tipos = gerar<TfrmRelcReceber2>(false);
    total = Decimal();
    for (const QVariantMap& l : tipos.linhas())
        total += valorDe(l, "TOTAL");
    EXPECT_EQ(total, dec("360"));
}

TEST_F(SummaryTest, ClientSummaryGroupedPerCompanyBreaksThePage)
{
    TfrmRelcReceber5 r;
    static_cast<ReceivableReportFields&>(r) = maio();
    r.IncluirPagos = true;
    r.Agrupar = true;
    r.GerarRelatorio();
    // Late titles are not asked for, so title 3 is absent. The rows are 100 for client 1 and 200 +
    // 60 for client 2 in 0001, then 400 for client 2 in 0002; the same client stays split by
    // company.
    ASSERT_EQ(r.linhas().size(), 3);  // per company and client
    const ui::ReportDocument d = r.relatorio();
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_TRUE(d.pageText(0).contains(QStringLiteral("Empresa : 0001 - EMPRESA UM")));
    EXPECT_TRUE(d.pageText(1).simplified().contains(QStringLiteral("00002 MERCADO BOM PRECO 400,00")));
}

// ---- compact ------------------------------------------------------------------

TEST(CompactDaysTest, DaysLateFromDueToPaymentOrNow)
{
    const QDateTime agora(QDate(2026, 5, 20), QTime(10, 0));
    struct Caso {
        QDate vencimento, pagamento;
        const char* dias;
    };
    // Paid titles count from due date to payment: 10 to 13 May is 3, paid on the 8th is -2, paid
    // on the due day is blank. Open titles count to agora: due on the 18th is 2, due today is 0,
    // and due on the 25th is blank instead of -5.
    const QList<Caso> casos{{{2026, 5, 10}, {2026, 5, 13}, "3"},
                            {{2026, 5, 10}, {2026, 5, 8}, "-2"},
                            {{2026, 5, 25}, {}, ""},
                            {{2026, 5, 10}, {2026, 5, 10}, ""},
                            {{2026, 5, 20}, {}, "0"},
                            {{2026, 5, 18}, {}, "2"}};
    for (const Caso& c : casos) {
        QVariantMap l{{QStringLiteral("TI_DTAVENCIMENTO"), c.vencimento}};
        // An unpaid title carries a null variant, as a null column would, and not an invalid date
        // wrapped in one.
        l.insert(QStringLiteral("TI_DTABAIXA"), c.pagamento.isValid() ? QVariant(c.pagamento) : QVariant());
        EXPECT_EQ(TFRMRelCReceberCompactado::diasAtraso(l, agora), QString::fromLatin1(c.dias))
            << c.vencimento.toString().toStdString();
    }
}

class CompactTest : public test::ReportsTest {};

TEST_F(CompactTest, LateTitlesOnceDayCountsRestartAndAdvanceUsesNever)
{
    TFRMRelCReceberCompactado r;
    static_cast<ReceivableReportFields&>(r) = maio();
    r.IncluirPagos = true;
    r.IncluirAtrasados = true;
    r.TotalizarDia = true;
    // A fixed moment keeps the day counts of open titles independent of the day the test runs.
    r.agora = QDateTime(QDate(2026, 5, 20), QTime(10, 0));
    r.abrir();
    // This listing sorts by date across companies: title 3 first, then 1, 2 and 4 on one day, then
    // 6. The counts per day are therefore 1, 3 and 1, and the middle day totals 100 + 200 + 400 =
    // 700.
    EXPECT_EQ(chaves(r.linhas()), (QList<int>{3, 1, 2, 4, 6}));
    const TotaisGerais t = r.totaisGerais();
    EXPECT_EQ(t.atrasados, dec("300"));
    EXPECT_EQ(t.pagos, dec("600"));
    const QString p = texto(r.relatorio());
    const int um = int(p.indexOf(QStringLiteral("Qtd. Titulos: 1")));
    const int tres = int(p.indexOf(QStringLiteral("Qtd. Titulos: 3")));
    EXPECT_GE(um, 0);
    EXPECT_GT(tres, um);
    // Searching from the position of the 3 finds the last day's count, which has to start at 1
    // again instead of running on.
    EXPECT_GT(p.indexOf(QStringLiteral("Qtd. Titulos: 1"), tres), tres);
    EXPECT_TRUE(p.contains(QStringLiteral("Total Dia: 700,00"))) << p.toStdString();
    EXPECT_TRUE(p.contains(QString::fromUtf8("Total de Títulos Liquidados | 600,00")) ||
                p.simplified().contains(QString::fromUtf8("Total de Títulos Liquidados 600,00")));
    EXPECT_TRUE(p.contains(QStringLiteral("1.060,00")));
    const ReportStatement s = r.MontarSQL();
    EXPECT_FALSE(s.texto().contains(QStringLiteral("2026")));
    EXPECT_TRUE(s.texto().contains(QStringLiteral("union")));
}

TEST_F(CompactTest, TypeClientAndAccountFilterBound)
{
    TFRMRelCReceberCompactado r;
    static_cast<ReceivableReportFields&>(r) = maio();
    r.IncluirPagos = true;
    r.Conta = QStringLiteral("70");
    r.abrir();
    EXPECT_EQ(chaves(r.linhas()), (QList<int>{1}));
    // Filters combine, so the account is cleared before the client is tried. Client 2 has titles
    // 2, 4 and 6; adding type 12 on top of the client leaves nothing.
    r.Conta.clear();
    r.Cliente = QStringLiteral("2");
    r.PorCliente = true;
    r.abrir();
    EXPECT_EQ(chaves(r.linhas()), (QList<int>{2, 4, 6}));
    r.Tipo = QStringLiteral("12");
    r.abrir();
    EXPECT_TRUE(r.linhas().isEmpty());
}

// ---- revenue ------------------------------------------------------------------

class RevenueTest : public test::ReportsTest {};

TEST_F(RevenueTest, EachLineUnderItsRevenueAndTheGrandTotalOfLines)
{
    insert("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
           "TI_DTAVENCIMENTO, "
           "TI_VLRTITULO, TI_BAIXADO) VALUES (7, '0001', 1, 'NF0007', '2026-05-01', '2026-05-20', 70, 'N')",
           {});
    TFRMRelCReceberReceita r;
    static_cast<ReceivableReportFields&>(r) = maio();
    r.IncluirPagos = true;
    r.abrir();
    QMap<int, QList<int>> porTitulo;
    Decimal linhas;
    for (const QVariantMap& l : r.linhas()) {
        // A null revenue key reads as 0 through toInt, which is how a title without lines appears
        // in the map.
        porTitulo[l.value("TI_REGISTRO").toInt()] << l.value("RE_REGISTRO").toInt();
        // The sum takes the line's value, so title 1 adds 50 + 30 + 20 through its three rows.
        // Adding the title's value on each row would count its 100 three times.
        linhas += valorDe(l, "IT_VLRTOTAL");
    }
    EXPECT_EQ(porTitulo.value(1), (QList<int>{101, 101, 102}));
    EXPECT_EQ(porTitulo.value(7), (QList<int>{0}));  // no lines: once, empty
    EXPECT_EQ(linhas, dec("810"));
    const QString p = texto(r.relatorio()).simplified();
    EXPECT_TRUE(p.contains(QStringLiteral("Total Geral Receitas: 810,00"))) << p.toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("Total Receita SERVICOS: 30,00")));
    EXPECT_TRUE(p.contains(QStringLiteral("GRUPO UM - 001.000")));
    EXPECT_TRUE(p.contains(QStringLiteral("SERVICOS - 001.002")));

    // Group and item together select code 001.002, SERVICOS, which leaves just title 1 with its
    // line of 30.
    r.ReceitaGrupo = QStringLiteral("001");
    r.ReceitaItem = QStringLiteral("002");
    r.abrir();
    EXPECT_EQ(chaves(r.linhas()), (QList<int>{1}));
}

// ---- landscape ----------------------------------------------------------------

class LandscapeTest : public test::ReportsTest {};

TEST_F(LandscapeTest, LinesPackedAndOpenTitlesSplitByToday)
{
    // The height is 15 units per line plus a fixed 4: 15 + 4 = 19, 30 + 4 = 34, 45 + 4 = 49. Title
    // 1 with its three lines needs the last of these further down.
    EXPECT_EQ(TRltTitulosReceberPaisagem::alturaRegua(1), 19);
    EXPECT_EQ(TRltTitulosReceberPaisagem::alturaRegua(2), 34);
    EXPECT_EQ(TRltTitulosReceberPaisagem::alturaRegua(3), 49);
    const QString curta =
        TRltTitulosReceberPaisagem::linhaDespesa(QStringLiteral("VENDAS"), QStringLiteral("50,00"));
    EXPECT_EQ(curta.size(), 48);
    EXPECT_TRUE(curta.endsWith(QStringLiteral(" 50,00")));
    const QString longa =
        TRltTitulosReceberPaisagem::linhaDespesa(QString(60, QLatin1Char('X')), QStringLiteral("1,00"));
    // A description of sixty characters is cut to 45, then a space and the whole amount follow: 45
    // + 1 + 4 = 50 characters.
    EXPECT_EQ(longa, QString(45, QLatin1Char('X')) + QStringLiteral(" 1,00"));

    TRltTitulosReceberPaisagem r;
    static_cast<ReceivableReportFields&>(r) = maio();
    r.IncluirPagos = true;
    r.IncluirAtrasados = true;
    // Lateness is judged against this date, and a title due on the very day already counts as late
    // here: title 1 joins title 3 for 100 + 300 = 400.
    r.hoje = QDate(2026, 5, 10);
    r.abrir(montarListagemTitulos(r, true));
    const QVariantMap& t = r.titulos().first();
    EXPECT_EQ(t.value("TI_REGISTRO").toInt(), 1);
    EXPECT_EQ(t.value("REGUA").toDouble(), 49);
    EXPECT_EQ(t.value("DESPESAS").toString().split(QLatin1Char('\n')).size(), 3);
    TotaisGerais s = r.totaisGerais();
    EXPECT_EQ(s.atrasados, dec("400"));  // due today (1) and before (3)
    EXPECT_EQ(s.abertos, dec("60"));
    EXPECT_EQ(s.pagos, dec("595"));  // 200 less its interest, and 400
    // The date changes but the listing is not opened again, so the totals have to be worked out
    // from hoje at the time of the call. One day earlier, title 1 moves from late to open, giving
    // 300 and 100 + 60.
    r.hoje = QDate(2026, 5, 9);
    s = r.totaisGerais();
    EXPECT_EQ(s.atrasados, dec("300"));
    EXPECT_EQ(s.abertos, dec("160"));
    const ui::ReportDocument d = r.relatorio();
    EXPECT_GT(d.pageSize.width(), d.pageSize.height());
    EXPECT_TRUE(texto(d).simplified().contains(QStringLiteral("Total Geral -----> 1.059,00")))
        << texto(d).toStdString();
}

}  // namespace
}  // namespace kv::finance::receivables
