// Writing rows: a live post of 100 rows into a data set of 1k, 10k and 100k
// rows (each post commits on its own, so the disk's flush dominates); a cached save and an audited save of
// 1,000 rows; one audited change while the company's audit log holds 10k or 100k rows, below MaxLog and
// at it. Each beside the bare driver with its statements prepared once per transaction.

#include "support/BenchDatabase.h"
#include "support/ItemsTable.h"

#include "db/DataSet.h"
#include "ui/TKvQuery.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int kBatch = 1000;
constexpr int kLivePosts = 100;
int nextKey = 10'000'000;

void setItem(kv::db::DataSet& ds, int key)
{
    const QVariantList values = kv::bench::itemValues(key);
    for (int c = 0; c < values.size(); ++c)
        ds.field(c).setValue(values[c]);
}

void prepareItems(kv::db::DataSet& ds, const QString& where)
{
    ds.setSql(QStringLiteral("SELECT ") + kv::bench::itemColumns() + " FROM BENCH_ITENS " + where);
    ds.setInsertSql(kv::bench::itemInsert());
    ds.setModifySql(kv::bench::itemModify());
    ds.setDeleteSql(kv::bench::itemDelete());
}

using kv::bench::bindAndExec;

// ---- live post into a large data set ----

void LivePost(benchmark::State& state)
{
    kv::bench::openMain(kv::bench::itemsDatabase(int(state.range(0))));
    kv::db::DataSet ds;
    prepareItems(ds, {});
    ds.open();
    for (auto _ : state) {
        for (int i = 0; i < kLivePosts; ++i) {
            ds.append();
            setItem(ds, ++nextKey);
            ds.post();
        }
    }
    state.counters["rows"] = ds.recordCount();
}

void LivePost_Bare(benchmark::State& state)
{
    kv::bench::openMain(kv::bench::itemsDatabase(int(state.range(0))));
    QSqlQuery q(kv::bench::mainDatabase());
    q.prepare(kv::bench::itemInsertBare());  // each exec commits on its own, as a live post does
    for (auto _ : state) {
        for (int i = 0; i < kLivePosts; ++i)
            if (!bindAndExec(q, kv::bench::itemValues(++nextKey), state))
                return;
    }
}

// ---- cached save of 1,000 rows ----

template <typename DataSetType>
void cachedSave(benchmark::State& state, const std::function<void(DataSetType&)>& configure)
{
    kv::bench::openMain(kv::bench::itemsDatabase(1000));
    for (auto _ : state) {
        state.PauseTiming();
        DataSetType ds;
        prepareItems(ds, QStringLiteral("WHERE IT_REGISTRO < 0"));
        ds.setCachedUpdates(true);
        configure(ds);
        ds.open();
        for (int i = 0; i < kBatch; ++i) {
            ds.append();
            setItem(ds, ++nextKey);
        }
        ds.post();
        state.ResumeTiming();
        ds.applyUpdates();
    }
}

void CachedSave(benchmark::State& state)
{
    cachedSave<kv::db::DataSet>(state, [](kv::db::DataSet&) {});
}

void CachedSave_Bare(benchmark::State& state)
{
    kv::bench::openMain(kv::bench::itemsDatabase(1000));
    QSqlDatabase db = kv::bench::mainDatabase();
    for (auto _ : state) {
        db.transaction();
        QSqlQuery q(db);
        q.prepare(kv::bench::itemInsertBare());
        for (int i = 0; i < kBatch; ++i)
            if (!bindAndExec(q, kv::bench::itemValues(++nextKey), state))
                return;
        q.clear();
        db.commit();
    }
}

// ---- audited save of 1,000 rows ----

void configureAudit(kv::ui::TKvQuery& ds)
{
    ds.Log = true;
    ds.User = 1;
    ds.Empresa = QStringLiteral("0001");
    ds.PrimaryKeys = QStringList{QStringLiteral("IT_REGISTRO")};
    ds.Codigo = QStringLiteral("BENCH");
}

void AuditedSave(benchmark::State& state)
{
    cachedSave<kv::ui::TKvQuery>(state, configureAudit);
}

// The same rows: the item, its TABLOG row and one CAMPLOG row per non-empty field.
void AuditedSave_Bare(benchmark::State& state)
{
    kv::bench::openMain(kv::bench::itemsDatabase(1000));
    QSqlDatabase db = kv::bench::mainDatabase();
    const QStringList names = kv::bench::itemColumns().split(", ");
    for (auto _ : state) {
        db.transaction();
        QSqlQuery item(db), gen(db), tablog(db), camplog(db);
        item.prepare(kv::bench::itemInsertBare());
        gen.prepare(QStringLiteral("SELECT GEN_ID(TABLOG, %1) FROM RDB$DATABASE").arg(kBatch));
        tablog.prepare("INSERT INTO TABLOG (TB_REGISTRO,COD_USUARIO,OPERACAO,NOME_TABELA,EMPRESA,"
                       "CHAVE_PRIMARIA,TB_CODIGO,TB_TIPO) VALUES (?,?,?,?,?,?,?,?)");
        camplog.prepare("INSERT INTO CAMPLOG (TB_REGISTRO,CM_REGISTRO,CAMPO,VALOR_NOVO,VALOR_ANTIGO) "
                        "VALUES (?, gen_id(CampLog,1),?,?,?)");
        gen.exec();
        gen.next();
        qint64 registro = gen.value(0).toLongLong() - kBatch;
        for (int i = 0; i < kBatch; ++i) {
            const int key = ++nextKey;
            const QVariantList values = kv::bench::itemValues(key);
            if (!bindAndExec(item, values, state))
                return;
            ++registro;
            if (!bindAndExec(tablog,
                             {registro, 1, QStringLiteral("I"), QStringLiteral("BENCH_ITENS"),
                              QStringLiteral("0001"), QStringLiteral("IT_REGISTRO=%1").arg(key),
                              QStringLiteral("BENCH"), QString()},
                             state))
                return;
            for (int c = 0; c < values.size(); ++c)
                if (!bindAndExec(camplog, {registro, names[c], values[c].toString(), QString()}, state))
                    return;
        }
        item.clear();
        gen.clear();
        tablog.clear();
        camplog.clear();
        db.commit();
    }
}

// ---- one audited change with MaxLog trimming a large log ----

QString auditedDatabase(int logRows)
{
    return kv::bench::fixtureDatabase(QStringLiteral("tablog-%1").arg(logRows), [logRows](QSqlDatabase db) {
        kv::bench::createItems(db, 100);
        kv::bench::inTransaction(db, [&] {
            QSqlQuery q(db);
            q.prepare(
                "INSERT INTO TABLOG (TB_REGISTRO,COD_USUARIO,OPERACAO,NOME_TABELA,EMPRESA,"
                "CHAVE_PRIMARIA,TB_CODIGO) VALUES (GEN_ID(TABLOG,1), 1, 'U', 'BENCH_ITENS', ?, ?, 'X')");
            for (int i = 0; i < logRows; ++i) {
                // Three companies share the log; the one measured holds two thirds.
                q.bindValue(0, i % 3 == 2 ? QStringLiteral("0002") : QStringLiteral("0001"));
                q.bindValue(1, QStringLiteral("IT_REGISTRO=%1").arg(i % 100 + 1));
                q.exec();
            }
        });
        // The company counts folded once, as the first change would.
        for (const char* empresa : {"0001", "0002"}) {
            QSqlQuery fold(db);
            fold.exec(QStringLiteral("SELECT LINHAS FROM SP_TABLOG_LINHAS('%1')").arg(empresa));
            fold.next();  // a selectable procedure runs as its row is fetched
        }
        // The folded rows' old versions collected now, not by the first change.
        QSqlQuery sweep(db);
        sweep.exec(QStringLiteral("SELECT COUNT(*) FROM TABLOG_CONTAGEM"));
        sweep.next();
    });
}

// The log's company holds two thirds of its rows. Below the limit a change
// only reads the company's count; at it each change also removes the
// company's oldest entry. Both must cost the same whatever the log's size.
int companyRows(int logRows)
{
    return logRows - logRows / 3;
}

void trimmedChange(benchmark::State& state, int maxLog)
{
    kv::bench::openMain(auditedDatabase(int(state.range(0))));
    kv::ui::TKvQuery ds;
    prepareItems(ds, QStringLiteral("WHERE IT_REGISTRO = 7"));
    configureAudit(ds);
    ds.MaxLog = maxLog;
    ds.open();
    int n = 0;
    auto change = [&] {
        ds.edit();
        ds.field(QStringLiteral("IT_OBS")).setValue(QStringLiteral("mudança %1").arg(++n));
        ds.post();
    };
    change();  // untimed: the fresh copy's pages read once, on both sides
    for (auto _ : state)
        change();
}

// The same statements as the audited change: the update, the company's
// count, the oldest entry's removal when the count is at the limit, the key,
// the entry and its field row, in one transaction.
void trimmedChangeBare(benchmark::State& state, int maxLog)
{
    kv::bench::openMain(auditedDatabase(int(state.range(0))));
    QSqlDatabase db = kv::bench::mainDatabase();
    int n = 0;
    auto change = [&] {
        db.transaction();
        QSqlQuery update(db), count(db), trim(db), gen(db), tablog(db), camplog(db);
        update.prepare("UPDATE BENCH_ITENS SET IT_OBS = ? WHERE IT_REGISTRO = 7");
        count.prepare("SELECT LINHAS FROM SP_TABLOG_LINHAS(?)");
        trim.prepare("DELETE FROM TABLOG WHERE TB_REGISTRO = (SELECT FIRST 1 TB_REGISTRO FROM TABLOG "
                     "WHERE EMPRESA = ? ORDER BY EMPRESA, TB_REGISTRO)");
        gen.prepare("SELECT GEN_ID(TABLOG, 1) FROM RDB$DATABASE");
        tablog.prepare("INSERT INTO TABLOG (TB_REGISTRO,COD_USUARIO,OPERACAO,NOME_TABELA,EMPRESA,"
                       "CHAVE_PRIMARIA,TB_CODIGO,TB_TIPO) VALUES (?,?,?,?,?,?,?,?)");
        camplog.prepare("INSERT INTO CAMPLOG (TB_REGISTRO,CM_REGISTRO,CAMPO,VALOR_NOVO,VALOR_ANTIGO) "
                        "VALUES (?, gen_id(CampLog,1),?,?,?)");
        const QString text = QStringLiteral("mudança %1").arg(++n);
        bindAndExec(update, {text}, state);
        bindAndExec(count, {QStringLiteral("0001")}, state);
        if (count.next() && count.value(0).toInt() >= maxLog)
            bindAndExec(trim, {QStringLiteral("0001")}, state);
        gen.exec();
        gen.next();
        const qint64 registro = gen.value(0).toLongLong();
        bindAndExec(tablog,
                    {registro, 1, QStringLiteral("U"), QStringLiteral("BENCH_ITENS"), QStringLiteral("0001"),
                     QStringLiteral("IT_REGISTRO=7"), QStringLiteral("BENCH"), QString()},
                    state);
        bindAndExec(camplog, {registro, QStringLiteral("IT_OBS"), text, QString()}, state);
        for (QSqlQuery* q : {&update, &count, &trim, &gen, &tablog, &camplog})
            q->clear();
        db.commit();
    };
    change();
    for (auto _ : state)
        change();
}

// A limit far above the log: the company never reaches it.
constexpr int kFarLimit = 10'000'000;

void TrimmedChange(benchmark::State& state)
{
    trimmedChange(state, kFarLimit);
}

void TrimmedChange_Bare(benchmark::State& state)
{
    trimmedChangeBare(state, kFarLimit);
}

void TrimmedChange_AtLimit(benchmark::State& state)
{
    trimmedChange(state, companyRows(int(state.range(0))));
}

void TrimmedChange_AtLimit_Bare(benchmark::State& state)
{
    trimmedChangeBare(state, companyRows(int(state.range(0))));
}

}  // namespace

BENCHMARK(LivePost)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LivePost_Bare)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CachedSave)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CachedSave_Bare)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(AuditedSave)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AuditedSave_Bare)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TrimmedChange)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(TrimmedChange_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(TrimmedChange_AtLimit)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(TrimmedChange_AtLimit_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);

KV_BENCH_MAIN()
