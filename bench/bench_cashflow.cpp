// The cash-flow screen's "&Localizar" over a year of 10,000 and 100,000 open
// titles, half receivable and half payable, of two companies, every fifth a
// forecast: the time until the day rows are read (the procedure writes and
// sums one row per day of the year, then the rows come back).
//
// Its twin sums the same days by one grouped select of each title table
// through the bare driver on the second connection: the cost of reading the
// titles without writing the result rows.

#include "support/BenchDatabase.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "finance/reports/CashFlowRun.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

using kv::finance::reports::CashFlowFilter;

QString cashFlowDatabase(int titulos)
{
    static QHash<int, QString> files;
    if (files.contains(titulos))
        return files.value(titulos);
    const QString file =
        kv::bench::fixtureDatabase(QStringLiteral("cashflow-%1").arg(titulos), [titulos](QSqlDatabase db) {
            kv::bench::mustExec(
                db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) VALUES ('0001', 'MATRIZ', 1)");
            kv::bench::mustExec(
                db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) VALUES ('0002', 'FILIAL', 1)");
            kv::bench::mustExec(
                db, "INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, TP_REGISTRO_RECEBER, TP_REGISTRO_PAGAR) "
                    "VALUES (1, '0001', 2, 3)");
            kv::bench::mustExec(
                db, "INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO) VALUES (1, '0001', '0001')");
            kv::bench::mustExec(
                db, "INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO) VALUES (2, '0001', 'PR')");
            kv::bench::mustExec(
                db, "INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO) VALUES (3, '0001', 'PP')");
            kv::bench::inTransaction(db, [&] {
                QSqlQuery receber(db), pagar(db);
                receber.prepare("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, TP_REGISTRO, TI_DTAEMISSAO, "
                                "TI_DTAVENCIMENTO, "
                                "TI_VLRTITULO, TI_BAIXADO) VALUES (?, ?, ?, ?, ?, ?, 'N')");
                pagar.prepare("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, TP_REGISTRO, TI_DTAEMISSAO, "
                              "TI_DTAVENCIMENTO, "
                              "TI_VLRTITULO, TI_BAIXADO) VALUES (?, ?, ?, ?, ?, ?, 'N')");
                const QDate inicio(2025, 1, 1);
                for (int t = 1; t <= titulos; ++t) {
                    QSqlQuery& q = t % 2 ? receber : pagar;
                    const bool previsao = t % 5 == 0;
                    q.bindValue(0, t);
                    q.bindValue(1, t % 3 ? QStringLiteral("0001") : QStringLiteral("0002"));
                    q.bindValue(2, previsao ? (t % 2 ? 2 : 3) : 1);
                    q.bindValue(3, inicio.addDays(t % 365));
                    q.bindValue(4, inicio.addDays((t * 7) % 365));
                    q.bindValue(
                        5, QStringLiteral("%1.%2").arg(10 + t % 900).arg(t % 100, 2, 10, QLatin1Char('0')));
                    if (!q.exec())
                        kv::bench::fail("title: " + q.lastError().text());
                }
            });
        });
    files.insert(titulos, file);
    return file;
}

CashFlowFilter filtroAno()
{
    CashFlowFilter f;
    f.inicial = QDate(2025, 1, 1);
    f.final = QDate(2025, 12, 31);
    return f;
}

void abrirFluxo(int titulos)
{
    const QString file = cashFlowDatabase(titulos);
    kv::bench::openMain(file);
    kv::bench::openSecond(file);
}

void CashFlowSearch(benchmark::State& state)
{
    abrirFluxo(int(state.range(0)));
    const CashFlowFilter f = filtroAno();
    for (auto _ : state) {
        kv::finance::reports::CashFlowRun::executar(f, QStringLiteral("1"), QDate(2026, 1, 1));
        auto dias = kv::finance::reports::CashFlowRun::linhas(QStringLiteral("1"));
        if (dias->recordCount() != 365) {
            state.SkipWithError("days missing");
            break;
        }
    }
    state.counters["titles"] = double(state.range(0));
}

void CashFlowSearch_Bare(benchmark::State& state)
{
    abrirFluxo(int(state.range(0)));
    QSqlDatabase db = kv::db::connection(QString::fromLatin1(kv::db::kSecondConnection));
    for (auto _ : state) {
        db.transaction();
        qint64 linhas = 0;
        for (const char* tabela : {"CLITITULOS", "FORTITULOS"}) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT CAST(TI_DTAVENCIMENTO AS DATE), SUM(TI_VLRTITULO) FROM %1 "
                                     "WHERE CAST(TI_DTAVENCIMENTO AS DATE) BETWEEN ? AND ? AND "
                                     "COALESCE(TI_BAIXADO, 'N') <> 'S' "
                                     "GROUP BY 1")
                          .arg(QLatin1String(tabela)));
            q.bindValue(0, QDate(2025, 1, 1));
            q.bindValue(1, QDate(2025, 12, 31));
            if (!q.exec()) {
                state.SkipWithError(qPrintable("select: " + q.lastError().text()));
                break;
            }
            while (q.next()) {
                benchmark::DoNotOptimize(q.value(1));
                ++linhas;
            }
        }
        db.commit();
        state.counters["rows read"] = double(linhas);
    }
    state.counters["titles"] = double(state.range(0));
}

BENCHMARK(CashFlowSearch)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CashFlowSearch_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
KV_BENCH_MAIN()
