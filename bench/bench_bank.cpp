// The month-end repair of one account's balances over 10k and 100k
// movements (a fifth of them settlements, each pointed at by its title), the
// whole range rebuilt. Beside the bare driver running the same statements in
// one transaction: the account's row locked, the movements with the orphan
// test, the rebuild procedure, the count of rows written.

#include "support/BenchDatabase.h"

#include "db/Connection.h"
#include "finance/bank/BalanceRecalculation.h"

#include <QDate>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

constexpr int kConta = 1;
constexpr int kPorDia = 20;
const QDate kInicio(2012, 1, 1);

QDate ultimoDia(int movimentos)
{
    return kInicio.addDays(movimentos / kPorDia);
}

QString bankDatabase(int movimentos)
{
    static QHash<int, QString> files;
    if (files.contains(movimentos))
        return files.value(movimentos);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("bank-movements-%1").arg(movimentos), [movimentos](QSqlDatabase db) {
            kv::bench::mustExec(db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'MATRIZ')");
            kv::bench::mustExec(
                db, "INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (1, '0001', 1)");
            // The balances are rebuilt once at the end, not after every row.
            for (const char* t : {"TAI_BANCOMOV_SALDOS", "TAU_BANCOMOV_SALDOS", "TAD_BANCOMOV_SALDOS"})
                kv::bench::mustExec(db, QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(t));
            kv::bench::inTransaction(db, [&] {
                QSqlQuery mov(db), receber(db), pagar(db);
                mov.prepare(
                    "INSERT INTO BANCOMOV (MB_REGISTRO, CECODEMP, CT_REGISTRO, MB_TIPO, MB_DATALACTO, "
                    "MB_DATAEFETIVA, MB_EFETIVADO, MB_VALOR, MB_HISTORICO, MB_ORIGEM) "
                    "VALUES (?, '0001', 1, ?, ?, ?, ?, ?, 'MOVIMENTO', ?)");
                receber.prepare("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, TI_DUPLICATA, TI_VLRTITULO, "
                                "TI_BAIXADO, MB_REGISTRO) VALUES (?, '0001', ?, ?, 'S', ?)");
                pagar.prepare("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, TI_DUPLICATA, TI_VLRTITULO, "
                              "TI_BAIXADO, MB_REGISTRO) VALUES (?, '0001', ?, ?, 'S', ?)");
                for (int i = 1; i <= movimentos; ++i) {
                    const QDate dia = kInicio.addDays(i / kPorDia);
                    const bool credito = i % 2 == 0;
                    const bool pendente = i % 7 == 0;
                    const bool baixa = i % 5 == 0;
                    const QString valor =
                        QStringLiteral("%1.%2").arg(10 + i % 900).arg(i % 100, 2, 10, QLatin1Char('0'));
                    mov.bindValue(0, i);
                    mov.bindValue(1, credito ? QStringLiteral("D") : QStringLiteral("C"));
                    mov.bindValue(2, dia);
                    mov.bindValue(3, pendente ? QVariant() : QVariant(dia.addDays(1)));
                    mov.bindValue(4, pendente ? QStringLiteral("N") : QStringLiteral("S"));
                    mov.bindValue(5, valor);
                    mov.bindValue(6, baixa ? QStringLiteral("B") : QStringLiteral("L"));
                    if (!mov.exec())
                        kv::bench::fail("movement: " + mov.lastError().text());
                    if (baixa) {
                        QSqlQuery& titulo = credito ? receber : pagar;
                        titulo.bindValue(0, i);
                        titulo.bindValue(1, QString::number(i));
                        titulo.bindValue(2, valor);
                        titulo.bindValue(3, i);
                        if (!titulo.exec())
                            kv::bench::fail("title: " + titulo.lastError().text());
                    }
                }
            });
            for (const char* t : {"TAI_BANCOMOV_SALDOS", "TAU_BANCOMOV_SALDOS", "TAD_BANCOMOV_SALDOS"})
                kv::bench::mustExec(db, QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(t));
            kv::bench::mustExec(db, QStringLiteral("EXECUTE PROCEDURE KV_BANCOSLD_RECALCULAR(1, '%1', NULL)")
                                        .arg(kInicio.toString(Qt::ISODate)));
        });
    files.insert(movimentos, file);
    return file;
}

void BalanceRebuild(benchmark::State& state)
{
    const int movimentos = int(state.range(0));
    kv::bench::openMain(bankDatabase(movimentos));
    kv::finance::bank::BalanceRecalculation::Resultado r;
    for (auto _ : state)
        r = kv::finance::bank::BalanceRecalculation::executar(
            {kConta, kInicio, ultimoDia(movimentos),
             kv::finance::bank::BalanceRecalculation::Ordem::Pagamento});
    state.counters["movements"] = r.movimentosExaminados;
    state.counters["balances"] = r.saldosGravados;
}

// The same statements and transaction pattern: one transaction, each
// statement prepared once, the movements read to the end.
void BalanceRebuild_Bare(benchmark::State& state)
{
    const int movimentos = int(state.range(0));
    kv::bench::openMain(bankDatabase(movimentos));
    QSqlDatabase db = kv::bench::mainDatabase();
    const QVariant inicio(kInicio), fim(ultimoDia(movimentos));
    for (auto _ : state) {
        db.transaction();
        {
            QSqlQuery trava(db), lista(db), rebuild(db), conta(db);
            trava.prepare("select CT_REGISTRO from CONTAS where CT_REGISTRO = ? with lock");
            trava.bindValue(0, kConta);
            if (!kv::bench::bindAndExec(trava, {}, state))
                return;
            trava.next();
            trava.finish();
            lista.setForwardOnly(true);
            lista.prepare(
                "select M.MB_REGISTRO, case when M.MB_ORIGEM = 'B' and not exists ("
                "  select 1 from CLITITULOS T where M.MB_TIPO = 'D' and T.MB_REGISTRO = M.MB_REGISTRO)"
                " and not exists ("
                "  select 1 from FORTITULOS T where M.MB_TIPO is distinct from 'D'"
                "   and T.MB_REGISTRO = M.MB_REGISTRO) then 1 else 0 end "
                "from BANCOMOV M where M.CT_REGISTRO = ? and M.MB_DATALACTO between ? and ? "
                "order by M.MB_DATALACTO, M.MB_REGISTRO");
            lista.bindValue(0, kConta);
            lista.bindValue(1, inicio);
            lista.bindValue(2, fim);
            if (!kv::bench::bindAndExec(lista, {}, state))
                return;
            int lidos = 0;
            while (lista.next())
                lidos += lista.value(1).toInt() + 1;
            benchmark::DoNotOptimize(lidos);
            rebuild.prepare("execute procedure KV_BANCOSLD_RECALCULAR(?, ?, ?)");
            rebuild.bindValue(0, kConta);
            rebuild.bindValue(1, inicio);
            rebuild.bindValue(2, fim);
            if (!kv::bench::bindAndExec(rebuild, {}, state))
                return;
            conta.prepare("select count(*) from BANCOSLD where CT_REGISTRO = ? and SB_DATA between ? and ?");
            conta.bindValue(0, kConta);
            conta.bindValue(1, inicio);
            conta.bindValue(2, fim);
            if (!kv::bench::bindAndExec(conta, {}, state))
                return;
            conta.next();
            conta.finish();
        }
        db.commit();
    }
}

}  // namespace

BENCHMARK(BalanceRebuild)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BalanceRebuild_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

KV_BENCH_MAIN()
