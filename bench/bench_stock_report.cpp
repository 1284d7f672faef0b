// The stock report's "Saldo" over 10k products with 100k movements (ten
// each, entries and exits of the movement model): its first page in the
// preview and the whole PDF, beside the bare twin, the same statement
// through the QIBASE driver and the rows painted straight into a PDF.

#include "support/BenchDatabase.h"

#include "stock/RelatorioEstoque.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

// Times a stock balance report of 10,000 products, first up to its opening page and then as a
// complete PDF. One database, filled on first use, serves all four benchmarks. The program's side
// makes a new report stream for every run from a fixed filter and heading, and either lays it out
// or saves it. The other side is a single function that runs one statement and paints the rows as
// they arrive, told by a page limit where to stop. Page counts and file sizes are kept as
// counters, to set beside the times.
constexpr int kProdutos = 10'000;
constexpr int kPorProduto = 10;
// The report's closing date. The movements run from 30 January to 16 March 2026, so all of them
// fall before it.
const QDate kFim(2026, 3, 31);

// The file name is remembered after the first call, so the four benchmarks share one fill and the
// cost of 100,000 movements is paid once, outside the timing loops.
QString reportDatabase()
{
    static QString file;
    if (!file.isEmpty())
        return file;
    file = kv::bench::fixtureDatabase(QStringLiteral("stock-report-%1").arg(kProdutos), [](QSqlDatabase db) {
        for (const char* sql :
             {"insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')",
              "insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 1, 'LOJA')"})
            kv::bench::mustExec(db, QString::fromLatin1(sql));
        kv::bench::inTransaction(db, [&] {
            QSqlQuery g(db), p(db), m(db);
            g.prepare("insert into GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) values (?, '0001', "
                      "?, ?)");
            p.prepare("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, GR_REGISTRO, "
                      "PR_VLRVENDA, PR_UNDVENDA, PR_MINIMO, PR_MAXIMO) values (?, '0001', 'P', ?, ?, ?, ?, 'UN', 5, "
                      "50)");
            m.prepare("insert into ESTOQUE_MOVIMENTO_DETALHE (EM_ID, CECODEMP, DV_REGISTRO, PR_REGISTRO, "
                      "EMT_REGISTRO, EMT_TIPO, EM_DATA, EM_QTDE, EM_CUSTO, EM_CUSTO_TOTAL, EM_SALDO, EM_CUSTO_MEDIO, "
                      "NF_TIPO, NF_NUMERO) values (?, '0001', 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A', ?)");
            const auto exec = [](QSqlQuery& q, const QVariantList& v) {
                for (int i = 0; i < v.size(); ++i)
                    q.bindValue(i, v.at(i));
                if (!q.exec())
                    kv::bench::fail(QStringLiteral("stock report fixture: ") + q.lastError().text());
            };
            for (int i = 1; i <= 20; ++i)
                exec(g, {i, i * 10, QStringLiteral("GRUPO %1").arg(i)});
            int id = 0;
            for (int pr = 1; pr <= kProdutos; ++pr) {
                // Codes are padded to six digits so that sorting them as text gives numeric order:
                // 000002 comes before 010000. The group, 1 + pr % 20, always lands on one of the
                // 20 groups just inserted, and sale prices run from 1.50 to 9.50.
                exec(p, {pr, QString::number(pr).rightJustified(6, QLatin1Char('0')),
                         QStringLiteral("PRODUTO %1").arg(pr), 1 + pr % 20, 1.5 + pr % 9});
                double saldo = 0;
                // The cost is the same for all of a product's movements, so its average cost
                // equals it at every point and can be written directly.
                const double custo = 2 + pr % 5;
                for (int k = 0; k < kPorProduto; ++k) {
                    // Even steps are entries of 10, 12, 14, 16 and 18 units, odd ones exits of 4.
                    // The balance goes 10, 6, 18, 14, 28, 24, 40, 36, 54, 50, so it never turns
                    // negative and every product ends with 50.
                    const bool entrada = k % 2 == 0;
                    const double q = entrada ? 10 + k : 4;
                    saldo += entrada ? q : -q;
                    // The values in braces are evaluated from left to right, so the last `id` is
                    // the number just drawn by `++id` and the document number equals the
                    // movement's id. Movements are five days apart, so for a product a higher id
                    // is also a later date.
                    exec(m, {++id, pr, entrada ? 1 : 2, entrada ? "E" : "S",
                             QDateTime(kFim.addDays(-60 + k * 5), QTime(10, 0)), q, custo, q * custo, saldo, custo,
                             id});
                }
            }
        });
    });
    return file;
}

kv::stock::FiltroRelatorioEstoque filtro()
{
    // Only the closing date is set; the other fields keep the defaults of the filter type.
    kv::stock::FiltroRelatorioEstoque f;
    f.dataFinal = kFim;
    return f;
}

std::shared_ptr<kv::ui::ReportStream> relatorio()
{
    // Fixed heading texts, so that the printed page does not change with the user or the day of
    // the run.
    kv::stock::CabecalhoRelatorioEstoque c;
    c.empresa = c.divisao = QStringLiteral("Todas");
    c.periodo = kFim.toString(QStringLiteral("dd/MM/yyyy"));
    c.usuario = QStringLiteral("Usuário: BENCH");
    c.processado = QStringLiteral("Processado por: KORVANE");
    return std::make_shared<kv::ui::ReportStream>(kv::stock::relatorioSaldoEstoque(
        kv::stock::fonteSaldoEstoque(filtro()), false, kv::stock::ClasseSaldo::Todos, c));
}

QString pdf(const char* nome)
{
    // Each caller passes a different name, so the program's PDF and the twin's do not overwrite
    // one another.
    return QDir(kv::bench::scratchFolder()).filePath(QString::fromLatin1(nome));
}

void StockBalanceReportFirstPage(benchmark::State& state)
{
    kv::bench::openMain(reportDatabase());
    for (auto _ : state) {
        // A new stream in every run, since pages laid out by an earlier one would leave nothing to
        // measure. Building it is part of the time.
        const auto paginas = relatorio();
        state.counters["pages"] = paginas->layOutUpTo(1);
    }
    state.counters["products"] = kProdutos;
}

void StockBalanceReportPdf(benchmark::State& state)
{
    kv::bench::openMain(reportDatabase());
    const QString arquivo = pdf("stock-balance.pdf");
    for (auto _ : state) {
        state.counters["pages"] = relatorio()->savePdf(arquivo);
        // The size is read after savePdf has returned, from the file of this run.
        state.counters["bytes"] = double(QFile(arquivo).size());
    }
    state.counters["products"] = kProdutos;
}

// The twin's statement: the same rows, costs and balances.
const char* const kSaldoBare =
    "select EM.CECODEMP, EM.DV_REGISTRO, EM.PR_REGISTRO, EM.PR_CODIGO, PRD.PR_DESCRICAO, "
    "coalesce(PRD.PR_VLRVENDA, 0), PRD.PR_UNDVENDA, "
    "coalesce((select first 1 B.EM_CUSTO_MEDIO from ESTOQUE_MOVIMENTO_DETALHE B where B.CECODEMP = EM.CECODEMP and "
    "B.DV_REGISTRO = EM.DV_REGISTRO and B.PR_REGISTRO = EM.PR_REGISTRO and cast(B.EM_DATA as date) <= ? order by "
    "B.EM_ID desc), 0), "
    "coalesce((select S.SALDO from ESTOQUE_OBTER_SALDO(EM.CECODEMP, EM.DV_REGISTRO, EM.PR_REGISTRO, ?, 1) S), 0) "
    "from VW_ESTOQUE_MOVIMENTO_001 EM left join PRODUTOS PRD on EM.PR_REGISTRO = PRD.PR_REGISTRO "
    "where cast(EM.EM_DATA as date) <= ? group by EM.PR_CODIGO, EM.CECODEMP, EM.DV_REGISTRO, EM.PR_REGISTRO, "
    "PRD.PR_DESCRICAO, PRD.PR_VLRVENDA, PRD.PR_UNDVENDA order by EM.PR_CODIGO, EM.CECODEMP, EM.DV_REGISTRO";

// Reads the rows and paints two lines a row, 30 rows a page; `paginas` 0
// paints every page.
int bare(benchmark::State& state, const QString& arquivo, int paginas)
{
    QSqlDatabase db = kv::bench::mainDatabase();
    // The read has its own transaction, closed by the commit after the painting.
    db.transaction();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QString::fromLatin1(kSaldoBare));
    // The first and third parameters are compared with movement dates cast to a day, so they are
    // plain dates. The second goes to the balance procedure as a moment, midnight of the closing
    // day, which is still later than the last movement.
    q.bindValue(0, kFim);
    q.bindValue(1, QDateTime(kFim, QTime(0, 0)));
    q.bindValue(2, kFim);
    if (!q.exec()) {
        state.SkipWithError(qPrintable("select: " + q.lastError().text()));
        return 0;
    }
    QPdfWriter w(arquivo);
    // At 300 dots an inch an A4 page is about 2480 by 3508 dots, and all the coordinates below are
    // in those dots.
    w.setResolution(300);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&w);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    int pagina = 1, linha = 0;
    double saldo = 0, custo = 0, venda = 0;
    while (q.next()) {
        // The break is made when a 31st row turns up, not after the 30th, so no empty page follows
        // a full one. 10,000 rows give 333 full pages and one with 10 rows, 334 in all. When the
        // limit is reached the extra row is neither painted nor added to the totals.
        if (linha == 30) {
            if (paginas && pagina == paginas)
                break;
            w.newPage();
            ++pagina;
            linha = 0;
        }
        // Rows are 95 dots apart and the second line is 45 below the first, so row 30 starts at
        // 3355 and ends with a line at 3400, still on the page.
        const double y = 600 + 95 * linha++;
        // Positions in kSaldoBare: 8 is the balance, 7 the average cost, 5 the sale price. Product
        // 1 has 50 units at cost 3 and price 2.50, so it adds 150 to the cost total and 125 to the
        // sales total.
        const double s = q.value(8).toDouble(), c = q.value(7).toDouble(), v = q.value(5).toDouble();
        saldo += s;
        custo += s * c;
        venda += s * v;
        p.drawText(QPointF(100, y), q.value(3).toString() + QStringLiteral(" - ") + q.value(4).toString());
        // The eight positions and the eight texts are matched by index, so a new column needs an
        // entry in both.
        const double xs[] = {100, 300, 800, 1050, 1300, 1500, 1850, 2200};
        const QString textos[] = {q.value(0).toString(), q.value(1).toString(), QString::number(v, 'f', 2),
                                  QString::number(c, 'f', 2), q.value(6).toString(), QString::number(s, 'f', 3),
                                  QString::number(s * c, 'f', 2), QString::number(s * v, 'f', 2)};
        for (int i = 0; i < 8; ++i)
            p.drawText(QPointF(xs[i], y + 45), textos[i]);
    }
    p.drawText(QPointF(1300, 3300), QString::number(saldo, 'f', 3) + QLatin1Char(' ') +
                                        QString::number(custo, 'f', 2) + QLatin1Char(' ') +
                                        QString::number(venda, 'f', 2));
    // Ending the painter completes the PDF, which must happen while the writer still exists.
    p.end();
    // With a page limit the loop leaves rows unread, so the cursor is closed before the commit.
    q.finish();
    db.commit();
    return pagina;
}

void StockBalanceReportFirstPage_Bare(benchmark::State& state)
{
    kv::bench::openMain(reportDatabase());
    const QString arquivo = pdf("stock-balance-first-bare.pdf");
    for (auto _ : state)
        state.counters["pages"] = bare(state, arquivo, 1);
    state.counters["products"] = kProdutos;
}

void StockBalanceReportPdf_Bare(benchmark::State& state)
{
    kv::bench::openMain(reportDatabase());
    const QString arquivo = pdf("stock-balance-bare.pdf");
    for (auto _ : state) {
        state.counters["pages"] = bare(state, arquivo, 0);
        state.counters["bytes"] = double(QFile(arquivo).size());
    }
    state.counters["products"] = kProdutos;
}

// One run each, as a single pass already covers thousands of products.
BENCHMARK(StockBalanceReportFirstPage)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(StockBalanceReportFirstPage_Bare)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(StockBalanceReportPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(StockBalanceReportPdf_Bare)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// Drawing text with QFont and QPainter needs a Qt GUI application object, which has to exist
// before the first benchmark starts.
KV_BENCH_MAIN_WIDGETS()
