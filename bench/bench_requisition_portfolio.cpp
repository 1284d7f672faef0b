// The requisition portfolio's search to its first item row: the requisitions
// of one day that the branch's stock can serve from (the situation that
// reads the stock balance), then the items of those requisitions with one
// balance read per company and product, over 10k and 100k requisition items
// and as many stock movements; beside the same two statements run bare.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "purchasing/ConsultaRequisicoes.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

// Requisition count is the item count divided by this, so 10,000 items give 1,000 requisitions. An
// item count that is not a multiple of ten would leave fewer items than movements.
constexpr int kItensPorRequisicao = 10;
constexpr int kProdutos = 100;
// Requisitions are spread evenly over this many days, so a one-day search finds a hundredth of
// them: 10 requisitions at 10,000 items, 100 at 100,000.
constexpr int kDias = 100;
const QDate kInicio(2026, 1, 1);

QString portfolioDatabase(int itens)
{
    // Kept for the whole process and keyed by item count, because the library may enter a
    // benchmark function several times while settling its iteration count, and both benchmarks use
    // the same sizes.
    static QHash<int, QString> files;
    if (files.contains(itens))
        return files.value(itens);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("requisition-portfolio-%1").arg(itens), [itens](QSqlDatabase db) {
            // Keys 7 and 50, here and in the next insert, are the ones every requisition below
            // refers to.
            kv::bench::mustExec(db, "insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
            kv::bench::mustExec(db, "insert into MOTIVO_REQUISICAO (MR_REGISTRO, MR_CODIGO, MR_DESCRICAO) "
                                    "values (50, 5, 'REPOSICAO')");
            // Works whether or not the database already holds company 0001, where a plain insert
            // could meet a duplicate.
            kv::bench::mustExec(
                db, "update or insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ') "
                    "matching (CECODEMP)");
            kv::bench::inTransaction(db, [&] {
                QSqlQuery produto(db), requisicao(db), item(db), movimento(db);
                produto.prepare(
                    "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO, "
                    "PR_UNDVENDA) values (?, '0001', ?, 'PRODUTO', 'P', 'UN')");
                for (int p = 1; p <= kProdutos; ++p) {
                    produto.bindValue(0, p);
                    produto.bindValue(1, QString::number(p).rightJustified(6, u'0'));
                    if (!produto.exec())
                        kv::bench::fail(QStringLiteral("product fixture"));
                }
                requisicao.prepare("insert into REQUISICAO (RQ_REGISTRO, CECODEMP, RQ_NUMERO, US_REGISTRO, "
                                   "MR_REGISTRO, RQ_DTSOLITICAO, RQ_PRIORIDADE, RQ_SITUACAO) "
                                   "values (?, '0001', ?, 7, 50, ?, 2, 0)");
                item.prepare(
                    "insert into REQUISICAO_ITENS (RQ_REGISTRO, IT_ITEM, PR_REGISTRO, IT_QTDREQUISITADA, "
                    "IT_QTDAPROVADA, IT_QTDBAIXADA, IT_QTDATENDIMENTO) values (?, ?, ?, 10, 0, 0, 0)");
                const int requisicoes = itens / kItensPorRequisicao;
                for (int r = 1; r <= requisicoes; ++r) {
                    requisicao.bindValue(0, r);
                    requisicao.bindValue(1, r);
                    // Requisition 50, 150, 250 and so on fall on day 50, at nine in the morning,
                    // inside the day's bounds used by both searches.
                    requisicao.bindValue(2, QDateTime(kInicio.addDays(r % kDias), QTime(9, 0)));
                    if (!requisicao.exec())
                        kv::bench::fail(QStringLiteral("requisition fixture"));
                    for (int i = 1; i <= kItensPorRequisicao; ++i) {
                        item.bindValue(0, r);
                        item.bindValue(1, i);
                        // The ten items of a requisition get ten consecutive products, wrapping
                        // after 100. For requisition 50, item 1 gives 501 % 100 + 1 = 2 and item
                        // 10 gives 11. Every requisition of day 50 has a number ending in 0, so
                        // they all ask for the same products 2 to 11.
                        item.bindValue(2, (r * kItensPorRequisicao + i) % kProdutos + 1);
                        if (!item.exec())
                            kv::bench::fail(QStringLiteral("item fixture"));
                    }
                }
                // As many movements as items, each product's balance growing.
                movimento.prepare("insert into ESTOQUE_MOVIMENTO_DETALHE (EM_ID, CECODEMP, DV_REGISTRO, "
                                  "PR_REGISTRO, EMT_REGISTRO, EMT_TIPO, EM_DATA, EM_QTDE, EM_SALDO) "
                                  "values (?, '0001', 1, ?, 1, 'E', ?, 1, ?)");
                for (int m = 1; m <= itens; ++m) {
                    movimento.bindValue(0, m);
                    movimento.bindValue(1, m % kProdutos + 1);
                    // One second apart, so date order and key order agree and a product's latest
                    // movement carries its final balance.
                    movimento.bindValue(2, QDateTime(kInicio, QTime(0, 0)).addSecs(m));
                    // Each run of 100 movements touches every product once with quantity 1, so
                    // this is the running total: movements 1 and 101 are both product 2, with
                    // balances 1 and 2. The final balance is 100 at 10,000 movements, above the 10
                    // each item requests.
                    movimento.bindValue(3, (m - 1) / kProdutos + 1);
                    if (!movimento.exec())
                        kv::bench::fail(QStringLiteral("movement fixture"));
                }
            });
        });
    files.insert(itens, file);
    return file;
}

void configurar(int itens)
{
    const QString file = portfolioDatabase(itens);
    kv::bench::openMain(file);
    kv::bench::openSecond(file);
    // Must match the company code written in the fixture's rows.
    kv::configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
}

void RequisitionPortfolioSearch(benchmark::State& state)
{
    // Building the fixture and opening the connections stay outside the timed loop.
    configurar(int(state.range(0)));
    kv::purchasing::FiltroRequisicoes f;
    f.situacao = 7;
    f.solicitadaInicio = f.solicitadaFim = kInicio.addDays(50);
    for (auto _ : state) {
        const QList<kv::purchasing::RequisicaoListada> lista = kv::purchasing::PesquisarRequisicoes(f);
        // The second search takes the keys the first one found, so the two calls must run in this
        // order.
        QList<int> chaves;
        for (const kv::purchasing::RequisicaoListada& r : lista)
            chaves << r.RQ_REGISTRO;
        benchmark::DoNotOptimize(kv::purchasing::ItensDasRequisicoes(chaves).size());
    }
    // Reports the size of the fixture, not the number of items the search returned.
    state.counters["items"] = double(state.range(0));
}

void RequisitionPortfolioSearch_Bare(benchmark::State& state)
{
    configurar(int(state.range(0)));
    QSqlDatabase db = kv::bench::mainDatabase();
    const QDateTime de(kInicio.addDays(50), QTime(0, 0));
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // The balance is a subselect evaluated for each item row, 100 rows at the smaller size and
        // 1,000 at the larger, though only ten products occur among them.
        q.prepare(
            "select R.RQ_REGISTRO, I.IT_ITEM, I.PR_REGISTRO, I.IT_QTDREQUISITADA, "
            "(select SALDO from ESTOQUE_OBTER_SALDO_EMPRESA(R.CECODEMP, I.PR_REGISTRO)) from REQUISICAO R "
            "join REQUISICAO_ITENS I on I.RQ_REGISTRO = R.RQ_REGISTRO "
            "where R.RQ_DTSOLITICAO >= ? and R.RQ_DTSOLITICAO < ? order by R.RQ_REGISTRO, I.IT_ITEM");
        q.addBindValue(de);
        // The upper bound is exclusive: midnight of the next day, so any time within day 50 is
        // included.
        q.addBindValue(de.addDays(1));
        if (!q.exec())
            state.SkipWithError("bare select");
        int linhas = 0;
        // Reads to the last row, since a forward-only query fetches rows as they are asked for and
        // executing alone would leave work undone.
        while (q.next())
            ++linhas;
        benchmark::DoNotOptimize(linhas);
    }
}

}  // namespace

BENCHMARK(RequisitionPortfolioSearch)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(RequisitionPortfolioSearch_Bare)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

KV_BENCH_MAIN();
