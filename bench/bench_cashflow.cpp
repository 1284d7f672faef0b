// The cash-flow screen's "&Localizar" over a year of 10,000 and 100,000 open
// titles, half receivable and half payable, of two companies, every fifth a
// forecast: the time until the day rows are read (the procedure writes and
// sums one row per day of the year, then the rows come back).
//
// Its twin sums the same days by one grouped select of each title table
// through the bare driver on the second connection, writes the same day rows
// (the earlier run's deleted first) and reads them back, as the search does.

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

bool mustRun(QSqlQuery& q, benchmark::State& state, const char* what)
{
    if (q.exec())
        return true;
    state.SkipWithError(qPrintable(QLatin1String(what) + QLatin1String(": ") + q.lastError().text()));
    return false;
}

// The day's weekday as the procedure names it (EXTRACT(WEEKDAY): 0 is Sunday).
QString diaDaSemana(const QDate& dia)
{
    static const char* const nomes[] = {"DOMINGO", "SEGUNDA", "TERCA", "QUARTA", "QUINTA", "SEXTA", "SABADO"};
    return QLatin1String(nomes[dia.dayOfWeek() % 7]);
}

void CashFlowSearch_Bare(benchmark::State& state)
{
    abrirFluxo(int(state.range(0)));
    QSqlDatabase db = kv::db::connection(QString::fromLatin1(kv::db::kSecondConnection));
    const QDate inicial(2025, 1, 1), final(2025, 12, 31), hoje(2026, 1, 1);
    const QString codigo = QStringLiteral("1");
    for (auto _ : state) {
        // The same work as the search: the earlier run's rows deleted, the
        // titles summed by day, one row written per day of the period with
        // its subtotal and running balance, committed, then the rows read.
        db.transaction();
        QSqlQuery apagar(db);
        apagar.prepare(QStringLiteral("DELETE FROM FLUXO_DE_CAIXA WHERE CODIGO_EXECUCAO = ?"));
        apagar.bindValue(0, codigo);
        if (!mustRun(apagar, state, "delete"))
            break;
        apagar.prepare(QStringLiteral("DELETE FROM FLUXO_DE_CAIXA WHERE DATA_EXECUCAO < ?"));
        apagar.bindValue(0, hoje);
        if (!mustRun(apagar, state, "delete"))
            break;
        QHash<QDate, double> receber, pagar;
        qint64 linhas = 0;
        for (const char* tabela : {"CLITITULOS", "FORTITULOS"}) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT CAST(TI_DTAVENCIMENTO AS DATE), SUM(TI_VLRTITULO) FROM %1 "
                                     "WHERE CAST(TI_DTAVENCIMENTO AS DATE) BETWEEN ? AND ? AND "
                                     "COALESCE(TI_BAIXADO, 'N') <> 'S' "
                                     "GROUP BY 1")
                          .arg(QLatin1String(tabela)));
            q.bindValue(0, inicial);
            q.bindValue(1, final);
            if (!mustRun(q, state, "select"))
                break;
            QHash<QDate, double>& soma = qstrcmp(tabela, "CLITITULOS") == 0 ? receber : pagar;
            while (q.next()) {
                soma.insert(q.value(0).toDate(), q.value(1).toDouble());
                ++linhas;
            }
        }
        if (state.error_occurred())
            break;
        QSqlQuery inserir(db);
        inserir.prepare(QStringLiteral(
            "INSERT INTO FLUXO_DE_CAIXA (CODIGO_EXECUCAO, DATA_EXECUCAO, DATA, DIADASEMANA, VALOR_RECEBER, "
            "PREVISAO_RECEBER, VALOR_PAGAR, PREVISAO_PAGAR, SUBTOTAL, SALDO) VALUES (?, ?, ?, ?, ?, 0, ?, 0, ?, ?)"));
        double saldo = 0;
        bool escrito = true;
        for (QDate dia = inicial; dia <= final && escrito; dia = dia.addDays(1)) {
            const double r = receber.value(dia), p = pagar.value(dia);
            saldo += r - p;
            inserir.bindValue(0, codigo);
            inserir.bindValue(1, hoje);
            inserir.bindValue(2, dia);
            inserir.bindValue(3, diaDaSemana(dia));
            inserir.bindValue(4, r);
            inserir.bindValue(5, p);
            inserir.bindValue(6, r - p);
            inserir.bindValue(7, saldo);
            escrito = mustRun(inserir, state, "insert");
        }
        if (!escrito)
            break;
        db.commit();
        QSqlQuery dias(db);
        dias.setForwardOnly(true);
        dias.prepare(QStringLiteral("SELECT * FROM FLUXO_DE_CAIXA WHERE CODIGO_EXECUCAO = ? ORDER BY DATA"));
        dias.bindValue(0, codigo);
        if (!mustRun(dias, state, "days"))
            break;
        int lidos = 0;
        while (dias.next()) {
            for (int c = 0; c < 10; ++c)
                benchmark::DoNotOptimize(dias.value(c));
            ++lidos;
        }
        if (lidos != 365) {
            state.SkipWithError("days missing");
            break;
        }
        state.counters["rows read"] = double(linhas);
    }
    state.counters["titles"] = double(state.range(0));
}

BENCHMARK(CashFlowSearch)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CashFlowSearch_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
KV_BENCH_MAIN()
