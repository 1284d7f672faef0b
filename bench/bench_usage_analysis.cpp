// The usage analysis over 10k and 100k served requisition items (approval
// rows of status 4) of 100 products, 10 cost centres and two divisions:
// the statement, each row priced once per company, division and product at
// today's average cost, and the layout, beside the bare statement and the
// same cost calls through the QIBASE driver alone, prepared once.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "purchasing/UsageAnalysisReport.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

constexpr int kProdutos = 100;
constexpr int kCustos = 10;
constexpr int kItensPorRequisicao = 10;

// Google Benchmark may call a benchmark function several times while it settles the iteration
// count, and fixtureDatabase deletes a fixture's previous copy and makes another on each call. The
// static map keeps one copy per size for the whole run, shared by both benchmarks.
QString usageDatabase(int atendidos)
{
    static QHash<int, QString> files;
    if (files.contains(atendidos))
        return files.value(atendidos);
    // The lambda runs only when no cached file exists for this name and schema. After a change to
    // the rows below, the earlier file is still served until it is deleted or the name changes.
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("usage-analysis-%1").arg(atendidos), [atendidos](QSqlDatabase db) {
            // Works whether or not the upgraded schema already holds company 0001, which the rows
            // below refer to.
            kv::bench::mustExec(db, "update or insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ') "
                                    "matching (CECODEMP)");
            // An approval's OD_REGISTRO points to one of these two rows, and its DV_REGISTRO is
            // where the analysis gets the division from.
            kv::bench::mustExec(db, "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, DV_REGISTRO) values (1, "
                                    "'0001', '0001', 1)");
            kv::bench::mustExec(db, "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, DV_REGISTRO) values (2, "
                                    "'0001', '0002', 2)");
            // One transaction spares a commit per row: 100,000 items mean as many approvals again,
            // so 200,000 inserts besides the requisitions.
            kv::bench::inTransaction(db, [&] {
                QSqlQuery custo(db), produto(db), req(db), item(db), aprovado(db);
                custo.prepare("insert into DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO, "
                              "DE_COLABORADORES) values (?, '0001', ?, ?, 3)");
                for (int c = 1; c <= kCustos; ++c) {
                    custo.bindValue(0, c);
                    custo.bindValue(1, c);
                    custo.bindValue(2, QStringLiteral("CENTRO %1").arg(c));
                    if (!custo.exec())
                        kv::bench::fail(QStringLiteral("cost centre fixture"));
                }
                produto.prepare("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO, "
                                "PR_UNDCOMPRA) values (?, '0001', ?, ?, 'P', 'UN')");
                for (int p = 1; p <= kProdutos; ++p) {
                    produto.bindValue(0, p);
                    produto.bindValue(1, QString::number(p).rightJustified(6, QLatin1Char('0')));
                    produto.bindValue(2, QStringLiteral("PRODUTO %1").arg(p));
                    if (!produto.exec())
                        kv::bench::fail(QStringLiteral("product fixture"));
                }
                req.prepare("insert into REQUISICAO (RQ_REGISTRO, CECODEMP, RQ_NUMERO, RQ_DTSOLITICAO) values (?, "
                            "'0001', ?, ?)");
                item.prepare("insert into REQUISICAO_ITENS (RQ_REGISTRO, IT_ITEM, PR_REGISTRO, DE_REGISTRO, "
                             "IT_QTDREQUISITADA) values (?, ?, ?, ?, 5)");
                aprovado.prepare("insert into ITENSAPROVADOS_REQ (IA_REGISTRO, RQ_REGISTRO, IT_ITEM, PR_REGISTRO, "
                                 "IA_STATUS, IA_QUANTIDADE, OD_REGISTRO) values (?, ?, ?, ?, 4, 2, ?)");
                const QDate dia(2026, 6, 15);
                for (int n = 0; n < atendidos; ++n) {
                    // Requisitions and items are numbered from 1: n = 37 gives requisition 4, item
                    // 8, product 38, cost centre 8 and OPSAIDA row 2, while n = 40 opens
                    // requisition 5 with item 1.
                    const int rq = n / kItensPorRequisicao + 1, it = n % kItensPorRequisicao + 1;
                    // The requisition goes in just ahead of its first item, so the item and
                    // approval rows have a parent to point to.
                    if (it == 1) {
                        req.bindValue(0, rq);
                        req.bindValue(1, rq);
                        req.bindValue(2, dia);
                        if (!req.exec())
                            kv::bench::fail(QStringLiteral("requisition fixture"));
                    }
                    // As 10 and 2 both divide 100, a product keeps one cost centre and one
                    // division: product 38 meets only centre 8 and division 2. The grouped result
                    // thus has 100 rows at either size, and with 10,000 items each sums 100
                    // approvals of 2, that is 200.
                    const int p = n % kProdutos + 1;
                    item.bindValue(0, rq);
                    item.bindValue(1, it);
                    item.bindValue(2, p);
                    item.bindValue(3, n % kCustos + 1);
                    aprovado.bindValue(0, n + 1);
                    aprovado.bindValue(1, rq);
                    aprovado.bindValue(2, it);
                    aprovado.bindValue(3, p);
                    aprovado.bindValue(4, n % 2 + 1);
                    if (!item.exec() || !aprovado.exec())
                        kv::bench::fail(QStringLiteral("item fixture"));
                }
            });
        });
    files.insert(atendidos, file);
    return file;
}

// The dates are day/month/year text. The month must contain the day the fixture gives its
// requisitions, the 15th, or the analysis would come out empty.
kv::purchasing::UsageAnalysisFilter filtroDoMes()
{
    kv::purchasing::UsageAnalysisFilter f;
    f.dataInicial = QStringLiteral("01/06/2026");
    f.dataFinal = QStringLiteral("30/06/2026");
    return f;
}

// Both connections must point to the same fixture, and the company code is shared state, so this
// runs before any rows are asked for.
void configurar(const QString& file)
{
    kv::bench::openMain(file);
    kv::bench::openSecond(file);
    kv::configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
}

void UsageAnalysis(benchmark::State& state)
{
    configurar(usageDatabase(int(state.range(0))));
    const auto f = filtroDoMes();
    for (auto _ : state) {
        const auto linhas = kv::purchasing::UsageAnalysisReport::linhas(f, QDate::currentDate());
        auto r = kv::purchasing::UsageAnalysisReport::relatorio(f, linhas);
        // Asking for the page count of the rendered report keeps the layout inside the measured
        // time and stops the compiler from dropping it.
        benchmark::DoNotOptimize(r.render().pageCount());
    }
    state.counters["served"] = double(state.range(0));
}

// Adds up quantity times cost in place of a layout, so the gap to UsageAnalysis shows what the
// program's own layers and the rendering take.
void UsageAnalysis_Bare(benchmark::State& state)
{
    configurar(usageDatabase(int(state.range(0))));
    QSqlDatabase db = kv::bench::mainDatabase();
    QSqlQuery q(db), custo(db);
    // The sum is the ninth column, hence value(8) below and the jump from 8 to 10 in GROUP BY.
    // Items and approvals join on requisition and product without the item number; no row is
    // multiplied because the ten items of a fixture requisition have ten different products.
    q.prepare("SELECT E.EM_RAZAO, E.CECODEMP, D.DE_DESCRICAO, D.DE_COLABORADORES, P.PR_CODIGO, P.PR_DESCRICAO, "
              "P.PR_UNDCOMPRA, P.PR_REGISTRO, SUM(RA.IA_QUANTIDADE), O.DV_REGISTRO FROM REQUISICAO R "
              "JOIN EMPRESAS E ON E.CECODEMP = R.CECODEMP JOIN REQUISICAO_ITENS RI ON RI.RQ_REGISTRO = R.RQ_REGISTRO "
              "JOIN ITENSAPROVADOS_REQ RA ON RA.PR_REGISTRO = RI.PR_REGISTRO AND RA.RQ_REGISTRO = RI.RQ_REGISTRO "
              "JOIN DEPARTAMENTOS D ON D.DE_REGISTRO = RI.DE_REGISTRO JOIN PRODUTOS P ON P.PR_REGISTRO = RI.PR_REGISTRO "
              "LEFT JOIN OPSAIDA O ON O.OD_REGISTRO = RA.OD_REGISTRO WHERE CAST(R.RQ_DTSOLITICAO AS DATE) BETWEEN ? "
              "AND ? AND RA.IA_QUANTIDADE > 0 AND RA.IA_STATUS = 4 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 10 "
              "ORDER BY 1, 2, 3, 6, 8, 10");
    // The fourth argument is a literal 0, so the placeholder with index 3 is the date.
    custo.prepare("select ULTIMO_CUSTO from SP_ULTIMO_CUSTO_MEDIO(?, ?, ?, 0, ?)");
    for (auto _ : state) {
        q.bindValue(0, QDate(2026, 6, 1));
        q.bindValue(1, QDate(2026, 6, 30));
        if (!q.exec())
            state.SkipWithError("statement");
        // Made anew in each iteration; kept longer, only the first iteration would pay for the
        // cost calls.
        QHash<QString, double> custos;
        double soma = 0;
        while (q.next()) {
            // Company, division and product run together: "0001", 2 and 38 give "0001238". This
            // stays unambiguous here because the company has four characters and the division one
            // digit.
            const QString chave = q.value(1).toString() + q.value(9).toString() + q.value(7).toString();
            if (!custos.contains(chave)) {
                custo.bindValue(0, q.value(1));
                custo.bindValue(1, q.value(9));
                custo.bindValue(2, q.value(7));
                custo.bindValue(3, QDate::currentDate());
                // A call that fails or returns no row is stored as 0.0, so it adds nothing to the
                // sum and is not repeated for that key.
                custos.insert(chave, custo.exec() && custo.next() ? custo.value(0).toDouble() : 0.0);
            }
            soma += q.value(8).toDouble() * custos.value(chave);
        }
        benchmark::DoNotOptimize(soma);
    }
}

}  // namespace

BENCHMARK(UsageAnalysis)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(UsageAnalysis_Bare)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

KV_BENCH_MAIN_WIDGETS();
