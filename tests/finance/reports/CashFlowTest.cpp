/*
 * Checks the cash flow beneath its windows: the run that fills one row per day, the titles behind
 * each column, the company and account lists, and the printed layout. Expected day sums come from
 * somaIndependente, a query that repeats the rules without using the procedure, and the run tests
 * compare rows and totals with it. A run writes its rows under an execution code and returns the
 * totals; linhas then reads the rows by that code, so executar has to come first. Run dates are
 * passed in as fixed days, which keeps the purge of older rows independent of today's date.
 */
#include "db/DataSet.h"
#include "finance/reports/CashFlowFixture.h"
#include "finance/reports/CashFlowLists.h"
#include "finance/reports/CashFlowReport.h"
#include "finance/reports/CashFlowRun.h"
#include "finance/reports/CashFlowTitles.h"
#include "support/PdfText.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace kv::finance::reports {
namespace {

using test::dec;

// The day's sum of one kind, computed apart from the procedure: the forecast
// type is the one the title's own company's configuration names, compared by
// key; a null TI_BAIXADO is open.
QString somaIndependente(const QString& tabela, bool previsao, const QString& coluna, const QDate& dia,
                         SituacaoFluxo s, const QStringList& empresas)
{
    // Receivables and payables have separate forecast types in the configuration, so the table
    // decides which one a title is compared with.
    const QString tipo = tabela == QLatin1String("CLITITULOS") ? QStringLiteral("TP_REGISTRO_RECEBER")
                                                               : QStringLiteral("TP_REGISTRO_PAGAR");
    // The configuration is reached through the company's CO_REGISTRO, which companies may share:
    // 0003 uses the one of 0002. The different substitutes -1 and -2 make a title without a type
    // ordinary even where the configuration names none; a bare comparison with null would drop it
    // from both sums. For example, 0001's title of type 31 meets 21, so it counts as ordinary. The
    // cast drops a time of day.
    QString sql =
        QStringLiteral(
            "select coalesce(sum(t.TI_VLRTITULO), 0) from %1 t join EMPRESAS e on e.CECODEMP = "
            "t.CECODEMP join CODIGOS c on c.CO_REGISTRO = e.CO_REGISTRO where cast(t.%2 as date) = '%3' "
            "and coalesce(t.TP_REGISTRO, -1) %4 coalesce(c.%5, -2)")
            .arg(tabela, coluna, dia.toString(Qt::ISODate), previsao ? "=" : "<>", tipo);
    if (s == SituacaoFluxo::Abertos)
        sql += QStringLiteral(" and coalesce(t.TI_BAIXADO, 'N') = 'N'");
    if (s == SituacaoFluxo::Quitados)
        sql += QStringLiteral(" and t.TI_BAIXADO = 'S'");
    // An empty list means all companies, not none. The separator carries the inner quotes: 0001
    // and 0002 become '0001','0002'.
    if (!empresas.isEmpty())
        sql += QStringLiteral(" and t.CECODEMP in ('%1')").arg(empresas.join(QStringLiteral("','")));
    return sql;
}

// Adds the day-by-day comparison that the tests below call with different filters. It runs the
// flow itself, so a test passes a filter and a case name and needs no run of its own.
class CashFlowRunTest : public test::CashFlowTest {
protected:
    // Runs the flow and checks every day row and the totals against the
    // independent sums.
    void conferir(const CashFlowFilter& f, const char* caso)
    {
        const QString codigo = CodigoExecucao();
        // The fixed run date matters because a run on a later date deletes the rows of earlier
        // ones.
        const CashFlowTotals t = CashFlowRun::executar(f, codigo, QDate(2024, 3, 10));
        auto dias = CashFlowRun::linhas(codigo);
        // daysTo() leaves out the first day, hence the plus one: 1 to 8 March is 7 + 1 = 8 rows.
        // As the same execution code is used on each call, a repeated run that kept its old rows
        // would also fail here.
        ASSERT_EQ(dias->recordCount(), f.inicial.daysTo(f.final) + 1) << caso << ": one row per calendar day";
        const QString coluna = CashFlowCodes::colunaData(f.data);
        // The five totals are, in order, receivables, forecast receivables, payables, forecast
        // payables and the subtotal. The balance starts from the opening value, the totals do not.
        Decimal saldo = f.saldoInicial, totais[5];
        QDate dia = f.inicial;
        // The expected date advances with the rows, so a missing, repeated or misplaced day stops
        // at the DATA check before its sums are compared.
        for (dias->first(); !dias->eof(); dias->next(), dia = dia.addDays(1)) {
            SCOPED_TRACE(std::string(caso) + " " + dia.toString(Qt::ISODate).toStdString());
            ASSERT_EQ(dias->field("DATA").asDate(), dia);
            const Decimal v[4] = {
                soma(somaIndependente("CLITITULOS", false, coluna, dia, f.situacao, f.empresas)),
                soma(somaIndependente("CLITITULOS", true, coluna, dia, f.situacao, f.empresas)),
                soma(somaIndependente("FORTITULOS", false, coluna, dia, f.situacao, f.empresas)),
                soma(somaIndependente("FORTITULOS", true, coluna, dia, f.situacao, f.empresas))};
            EXPECT_EQ(dias->field("VALOR_RECEBER").asDecimal(), v[0]);
            EXPECT_EQ(dias->field("PREVISAO_RECEBER").asDecimal(), v[1]);
            EXPECT_EQ(dias->field("VALOR_PAGAR").asDecimal(), v[2]);
            EXPECT_EQ(dias->field("PREVISAO_PAGAR").asDecimal(), v[3]);
            // Forecasts count like ordinary titles, receivables in and payables out. For 2 March
            // by due date over all companies: 1150.15 + 70.00 - 60.00 - 15.00 = 1145.15.
            const Decimal sub = v[0] + v[1] - v[2] - v[3];
            // The balance carries over from row to row. With an opening of 1000.50 it stays at
            // 1000.50 on 1 March, becomes 2145.65 on the 2nd, and falls by 17.73 to 2127.92 on the
            // 3rd (7.77 received, 25.50 forecast to pay).
            saldo = saldo + sub;
            EXPECT_EQ(dias->field("SUBTOTAL").asDecimal(), sub);
            EXPECT_EQ(dias->field("SALDO").asDecimal(), saldo);
            for (int i = 0; i < 4; ++i)
                totais[i] = totais[i] + v[i];
            totais[4] = totais[4] + sub;
        }
        EXPECT_EQ(t.receber, totais[0]) << caso;
        EXPECT_EQ(t.previsaoReceber, totais[1]) << caso;
        EXPECT_EQ(t.pagar, totais[2]) << caso;
        EXPECT_EQ(t.previsaoPagar, totais[3]) << caso;
        // The subtotal is the sum of the days' subtotals and leaves the opening value out.
        EXPECT_EQ(t.subtotal, totais[4]) << caso;
    }
};

TEST_F(CashFlowRunTest, EveryDayAndTotalEqualTheTitlesForEveryDateKindAndStatus)
{
    const struct {
        DataFluxo data;
        const char* nome;
    } datas[] = {{DataFluxo::Emissao, "emissao"},
                 {DataFluxo::Vencimento, "vencimento"},
                 {DataFluxo::Pagamento, "pagamento"}};
    const struct {
        SituacaoFluxo s;
        const char* nome;
    } situacoes[] = {{SituacaoFluxo::Abertos, "abertos"},
                     {SituacaoFluxo::Quitados, "quitados"},
                     {SituacaoFluxo::Todos, "todos"}};
    // All nine pairs are run, including ones that find no title, such as open titles by payment
    // date, which the fixture writes without a settlement date. The rows must still be there, with
    // zeros and an unchanged balance.
    for (const auto& d : datas)
        for (const auto& s : situacoes) {
            CashFlowFilter f;
            f.data = d.data;
            f.situacao = s.s;
            f.inicial = marco(1);
            f.final = marco(8);  // 7 and 8 have no titles
            f.saldoInicial = dec("1000.50");
            // The joined string is a temporary that lives until the whole call has ended, so its
            // c_str() stays valid inside conferir.
            conferir(f, (std::string(d.nome) + "/" + s.nome).c_str());
        }
    EXPECT_EQ(scalar("select count(*) from CAPTURA_EMPRESA").toInt(), 0)
        << "the general flow captures nothing";
}

TEST_F(CashFlowRunTest, ForecastsAreThoseOfTheTitlesOwnCompanyAndDaysAreNamed)
{
    CashFlowFilter f;
    f.inicial = marco(2);
    f.final = marco(3);
    f.situacao = SituacaoFluxo::Todos;
    // The date kind is left at the filter's default; the figures expected below are those by due
    // date.
    CashFlowRun::executar(f, CodigoExecucao(), QDate(2024, 3, 10));
    auto dias = CashFlowRun::linhas(CodigoExecucao());
    dias->first();
    // 2 March: receivables 100.10 + 50.05 + 1000 (0003) and 40 (0002's own
    // forecast) ; forecasts 30 (0001's) and 40; payables 60, forecast 15.
    EXPECT_EQ(dias->field("DIADASEMANA").asString(), "SABADO");
    EXPECT_EQ(dias->field("VALOR_RECEBER").asDecimal(), dec("1150.15"));
    EXPECT_EQ(dias->field("PREVISAO_RECEBER").asDecimal(), dec("70.00"));
    EXPECT_EQ(dias->field("PREVISAO_PAGAR").asDecimal(), dec("15.00"));
    dias->next();
    // 3 March: 0001's title of 0002's forecast type is an ordinary receivable.
    EXPECT_EQ(dias->field("DIADASEMANA").asString(), "DOMINGO");
    EXPECT_EQ(dias->field("VALOR_RECEBER").asDecimal(), dec("7.77"));
    // Type 31 is a forecast type, but of 0002. Matching it against the types of all companies
    // instead of the title's own would move the 7.77 to this column.
    EXPECT_EQ(dias->field("PREVISAO_RECEBER").asDecimal(), dec("0"));
    EXPECT_EQ(dias->field("PREVISAO_PAGAR").asDecimal(), dec("25.50"));
}

TEST_F(CashFlowRunTest, CapturedCompaniesAgainstTheGeneralFlowAndTheRunsEarlierRowsGo)
{
    CashFlowFilter f;
    f.inicial = marco(1);
    f.final = marco(6);
    f.situacao = SituacaoFluxo::Todos;
    f.empresas = {QStringLiteral("0001"), QStringLiteral("0002")};
    conferir(f, "0001+0002");
    f.empresas = {QStringLiteral("0002")};
    // The same execution code as the call before, now with one company: captured companies left
    // over from that run would bring 0001's titles back into the sums.
    conferir(f, "0002");

    // Two companies captured against the general flow less the third.
    CashFlowFilter geral = f;
    geral.empresas.clear();
    // Separate codes let both sets of rows stand side by side on the same run date, so the purge
    // below can be seen on one while the other is run again.
    const CashFlowTotals todas = CashFlowRun::executar(geral, QStringLiteral("77"), QDate(2024, 3, 10));
    f.empresas = {QStringLiteral("0001"), QStringLiteral("0002")};
    const CashFlowTotals duas = CashFlowRun::executar(f, QStringLiteral("78"), QDate(2024, 3, 10));
    // Ordinary receivables come to 1380.25 in the general flow and 380.25 for the two companies.
    // The gap is the single title of 0003, which has no payable, so the payables are 165.14 in
    // both.
    EXPECT_EQ(todas.receber - duas.receber, dec("1000.00"));
    EXPECT_EQ(todas.pagar, duas.pagar);

    // A later day's run purges the earlier days' rows of every run.
    EXPECT_EQ(scalar("select count(*) from FLUXO_DE_CAIXA where CODIGO_EXECUCAO = '77'").toInt(), 6);
    // Code 78 runs again, one day later. The rows of 77 go although that code is not the one
    // running, and 78 ends with the six rows of its new run, not twelve.
    CashFlowRun::executar(f, QStringLiteral("78"), QDate(2024, 3, 11));
    EXPECT_EQ(scalar("select count(*) from FLUXO_DE_CAIXA where CODIGO_EXECUCAO = '77'").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from FLUXO_DE_CAIXA where CODIGO_EXECUCAO = '78'").toInt(), 6);
}

TEST_F(CashFlowRunTest, AFailingRunKeepsNothingOfIt)
{
    CashFlowFilter f;
    f.inicial = marco(1);
    f.final = marco(3);
    // A chosen company makes the run capture it, so there is something the failing run could leave
    // behind.
    f.empresas = {QStringLiteral("0001")};
    CashFlowRun::executar(f, QStringLiteral("5"), QDate(2024, 3, 10));
    // A run code longer than the column: the procedure refuses it.
    EXPECT_ANY_THROW(CashFlowRun::executar(f, QString(30, QLatin1Char('9')), QDate(2024, 3, 10)));
    EXPECT_EQ(scalar("select count(*) from CAPTURA_EMPRESA where CHAR_LENGTH(CODIGO_EXECUCAO) > 20").toInt(),
              0);
    // The three rows of 1 to 3 March written under code 5 survive, so a failure also leaves an
    // earlier good run as it was.
    EXPECT_EQ(scalar("select count(*) from FLUXO_DE_CAIXA where CODIGO_EXECUCAO = '5'").toInt(), 3);
}

TEST_F(CashFlowRunTest, EachColumnListsExactlyThatDaysTitlesOfItsKind)
{
    // Collects the keys as a set because the order of the listing is not under test. A null
    // dataset gives an empty set.
    const auto chaves = [](db::DataSet* q) {
        QSet<int> r;
        if (q)
            for (q->first(); !q->eof(); q->next())
                r.insert(int(q->field("TI_REGISTRO").asInteger()));
        return r;
    };
    const auto esperadas = [this](const QString& tabela, bool previsao, SituacaoFluxo s,
                                  const QStringList& e) {
        QString sql = somaIndependente(tabela, previsao, "TI_DTAVENCIMENTO", marco(2), s, e);
        // Turns the sum into a list of keys while keeping all its conditions. The searched text
        // must match the select in somaIndependente letter for letter: if that select is reworded,
        // replace() changes nothing and the amount would be read as a key.
        sql.replace(QStringLiteral("coalesce(sum(t.TI_VLRTITULO), 0)"),
                    QStringLiteral("list(t.TI_REGISTRO)"));
        QSet<int> r;
        // With no matching title the aggregate is null, its text is empty, and skipping empty
        // parts leaves an empty set instead of a key 0.
        for (const QString& k : scalar(sql).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            r.insert(k.toInt());
        return r;
    };
    const struct {
        const char* campo;
        TitulosDoDia tipo;
        const char* tabela;
        bool previsao;
    } colunas[] = {{"VALOR_RECEBER_FINAL", TitulosDoDia::Receber, "CLITITULOS", false},
                   {"PREVISAO_RECEBER_FINAL", TitulosDoDia::PrevisaoReceber, "CLITITULOS", true},
                   {"VALOR_PAGAR_FINAL", TitulosDoDia::Pagar, "FORTITULOS", false},
                   {"PREVISAO_PAGAR_FINAL", TitulosDoDia::PrevisaoPagar, "FORTITULOS", true}};
    // The general case is paired with a single company to show that the company filter reaches the
    // title lists as well as the sums.
    for (const QStringList& empresas : {QStringList{}, QStringList{QStringLiteral("0002")}})
        for (SituacaoFluxo s : {SituacaoFluxo::Abertos, SituacaoFluxo::Todos})
            for (const auto& c : colunas) {
                CashFlowFilter f;
                f.situacao = s;
                f.empresas = empresas;
                ASSERT_EQ(CashFlowTitles::doCampo(c.campo), c.tipo);
                auto q = CashFlowTitles::titulos(c.tipo, marco(2), f);
                const QSet<int> lista = chaves(q.get());
                EXPECT_EQ(lista, esperadas(c.tabela, c.previsao, s, empresas)) << c.campo;
                // Asked just for the general flow: on 2 March 0002 has only forecasts, 40.00 to
                // receive and 15.00 to pay, so two of its four lists are rightly empty.
                if (empresas.isEmpty())
                    EXPECT_FALSE(lista.isEmpty())
                        << c.campo << ": the fixture has titles of every kind that day";
            }
    for (const char* campo : {"DATA", "DIADASEMANA", "SUBTOTAL_FINAL", "SALDO_FINAL"}) {
        EXPECT_EQ(CashFlowTitles::doCampo(campo), TitulosDoDia::Nenhum) << campo;
        // A column with no titles behind it gives null, which callers can tell apart from a
        // dataset without rows.
        EXPECT_EQ(CashFlowTitles::titulos(TitulosDoDia::Nenhum, marco(2), {}), nullptr);
    }
}

TEST_F(CashFlowRunTest, ListsAndOpeningValueOfTheAccounts)
{
    ASSERT_TRUE(CashFlowLists::empresa(QStringLiteral("2")).has_value());
    EXPECT_EQ(CashFlowLists::empresa(QStringLiteral("2"))->texto(), "0002-EMPRESA DOIS");
    EXPECT_FALSE(CashFlowLists::empresa(QStringLiteral("0009")).has_value());
    // The third code matches no company, and the quote in it must not upset the query: the two
    // known companies still come back.
    EXPECT_EQ(CashFlowLists::empresas({QStringLiteral("0002"), QStringLiteral("0001"), QStringLiteral("x'")})
                  .size(),
              2);

    const QStringList minhas{QStringLiteral("0001")};
    ASSERT_TRUE(CashFlowLists::conta(QStringLiteral("70"), minhas).has_value());
    EXPECT_EQ(CashFlowLists::conta(QStringLiteral("70"), minhas)->texto(), "70-1234-5-CENTRO-BANCO VERDE");
    EXPECT_FALSE(CashFlowLists::conta(QStringLiteral("90"), minhas).has_value())
        << "another company's account";
    QStringList contas;
    for (const ContaFluxo& c : CashFlowLists::contas(minhas))
        contas << c.codigo;
    // The order is BANCO AZUL before BANCO VERDE, which puts code 80 ahead of 70; sorting by code
    // would give the reverse.
    EXPECT_EQ(contas, (QStringList{QStringLiteral("80"), QStringLiteral("70")}))
        << "ordered by the bank's name";

    // Cleared movements of two accounts: the balance at a date counts the
    // movements cleared before it.
    const struct {
        int registro, conta;
        const char* tipo;
        int dia;
        const char* valor;
    } movimentos[] = {{1, 7, "D", 1, "500.00"},
                      {2, 7, "C", 2, "120.25"},
                      {3, 8, "D", 2, "80.00"},
                      {4, 8, "D", 5, "999.00"}};
    for (const auto& m : movimentos)
        insert("INSERT INTO BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_DATALACTO, MB_DATAEFETIVA, "
               "MB_EFETIVADO, MB_VALOR) VALUES (?, ?, ?, ?, ?, 'S', ?)",
               {m.registro, m.conta, m.tipo, marco(m.dia), marco(m.dia), m.valor});
    openSecondConnection();
    // Accounts are given by CT_REGISTRO, 7 and 8, not by the codes 70 and 80. Movements of type D
    // add and C subtract: 500.00 - 120.25 + 80.00 = 459.75, while the 999.00 of 5 March is too
    // late.
    EXPECT_EQ(CashFlowLists::saldoDasContas({7, 8}, marco(3)), dec("459.75"));
    // The 120.25 of 2 March itself stays out, because the date asked for is not included.
    EXPECT_EQ(CashFlowLists::saldoDasContas({7}, marco(2)), dec("500.00"));
    // No accounts means a balance of zero, not the balance of all accounts.
    EXPECT_EQ(CashFlowLists::saldoDasContas({}, marco(3)), dec("0"));
}

TEST_F(CashFlowRunTest, TheLayoutPrintsTheDaysTheOpeningAndTheTotalsUnderTheirColumns)
{
    CashFlowFilter f;
    f.inicial = marco(1);
    f.final = marco(4);
    f.situacao = SituacaoFluxo::Todos;
    // One decimal place on purpose: the page must show it as 1.234,50.
    f.saldoInicial = dec("1234.5");
    CashFlowPrintHeader c;
    c.empresa = QStringLiteral("EMPRESA UM");
    c.usuario = QStringLiteral("MARIA");
    c.inicial = QStringLiteral("01/03/2024");
    c.final = QStringLiteral("04/03/2024");
    c.ordem = QStringLiteral("Vencimento");
    c.situacao = CashFlowCodes::textoSituacao(f.situacao);
    c.legendaSaldo = QStringLiteral("Saldo 29/02/2024");
    c.saldoInicial = f.saldoInicial;
    // The run comes before linhas because it writes the rows that are read next, and its totals go
    // to the layout through the header.
    c.totais = CashFlowRun::executar(f, CodigoExecucao(), QDate(2024, 3, 10));
    auto dias = CashFlowRun::linhas(CodigoExecucao());
    // The data source is built from a reference to the dataset, so dias has to stay alive until
    // render() has finished.
    ui::ReportDocument doc = relatorioFluxoDeCaixa(ui::ReportDataSource::fromDataSet(*dias), c).render();
    const QString pdf = QDir(home()).filePath("fluxo.pdf");
    doc.savePdf(pdf);
    if (!qEnvironmentVariable("KV_SHOTS").isEmpty())  // for a look at the page
        QFile::copy(pdf, qEnvironmentVariable("KV_SHOTS") + QStringLiteral("/TFrmRelFluxoDeCaixa_Print.pdf"));
    const QStringList paginas = kv::test::pdfPages(pdf);
    ASSERT_EQ(paginas.size(), 1);
    const QString texto = paginas[0];
    EXPECT_TRUE(texto.contains("FLUXO DE CAIXA"));
    EXPECT_TRUE(texto.contains("Saldo 29/02/2024")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Período : 01/03/2024 à 04/03/2024")));
    EXPECT_TRUE(texto.contains("SABADO"));
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    // Returns the line with its leading spaces, since the checks below compare character positions
    // between lines. No match gives an empty string.
    const auto linha = [&](const QString& comeco) {
        for (const QString& l : linhas)
            if (l.trimmed().startsWith(comeco))
                return l;
        return QString();
    };
    const QString titulos = linha(QStringLiteral("Data"));
    const QString totais = linha(QStringLiteral("TOTAIS"));
    ASSERT_FALSE(totais.isEmpty()) << texto.toStdString();
    // For 1 to 4 March the days give 0, 1145.15, -17.73 and 141.64, so the subtotal printed is
    // 1269.06, without the opening 1234.50.
    const QString subtotal = ui::formatNumber(c.totais.subtotal, QStringLiteral("#,###,##0.00"));
    EXPECT_TRUE(totais.contains(ui::formatNumber(c.totais.receber, QStringLiteral("#,###,##0.00"))));
    // Each total ends under its column title; nothing under "Saldo".
    const qsizetype fimSub = titulos.indexOf(QStringLiteral("SubTotal")) + 8;
    // Figures are right-aligned, so the ends are compared, not the starts. The 8 added to the
    // title's position is the length of "SubTotal", and two characters of play allow for turning
    // page positions into text columns.
    EXPECT_NEAR(double(totais.indexOf(subtotal) + subtotal.size()), double(fimSub), 2)
        << totais.toStdString();
    // Leading spaces plus trimmed length give the position where the last figure ends; it must
    // come before the "Saldo" title starts.
    EXPECT_LT(totais.trimmed().size() + totais.indexOf(totais.trimmed()),
              titulos.indexOf(QStringLiteral("Saldo")))
        << "no total under the balance";
    const QString abertura = linha(QStringLiteral("Saldo 29/02/2024"));
    EXPECT_TRUE(abertura.trimmed().endsWith(QStringLiteral("1.234,50")));
}

}  // namespace
}  // namespace kv::finance::reports
