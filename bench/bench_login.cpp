// Login against a users table of 1k, 10k and 100k rows: the login service
// beside the bare driver doing what a login must (connect, one bound lookup
// of the user, the membership check and the same password hash check).

#include "support/BenchDatabase.h"

#include "common/PasswordHash.h"
#include "common/UserPassword.h"
#include "users/LoginService.h"
#include "users/ParameterConnection.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

const QString kPassword = QStringLiteral("senha");

QString userName(int i)
{
    return QStringLiteral("USUARIO%1").arg(i, 6, 10, QLatin1Char('0'));
}

// N active users with a small signature each; the one in the middle of the
// alphabet belongs to the supervisors' group.
QString usersDatabase(int count)
{
    static QHash<int, QString> files;
    if (!files.contains(count)) {
        files.insert(
            count,
            kv::bench::fixtureDatabase(QStringLiteral("users-%1").arg(count), [count](QSqlDatabase db) {
                const QString hash = kv::hashPassword(kPassword);
                const QByteArray signature(512, 'x');
                kv::bench::inTransaction(db, [&] {
                    QSqlQuery q(db);
                    q.prepare("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO, US_SENHA, "
                              "US_DESATIVADA, US_ASSINATURA) VALUES (?, ?, ?, ?, 'N', ?)");
                    for (int i = 1; i <= count; ++i) {
                        q.bindValue(0, i);
                        q.bindValue(1, userName(i));
                        q.bindValue(2, QStringLiteral("Usuário de teste número %1").arg(i));
                        q.bindValue(3, hash);
                        q.bindValue(4, signature);
                        q.exec();
                    }
                });
                kv::bench::mustExec(db,
                                    QStringLiteral("INSERT INTO USUARIOSGRUPOS (UG_REGISTRO, US_REGISTRO, "
                                                   "GU_REGISTRO) VALUES (1, %1, 1)")
                                        .arg(count / 2));
            }));
    }
    return files.value(count);
}

void Login(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QString file = usersDatabase(count);
    kv::users::AcessoServidores servers;
    servers.PathServidorKvM = file;
    kv::users::ParameterConnection connection(QStringLiteral("KvBenchLogin"));
    for (auto _ : state) {
        const auto result = kv::users::LoginService::entrar(connection, QStringLiteral("KVMARLO"), servers,
                                                            userName(count / 2).toLower(), kPassword);
        if (!result.admitido)
            state.SkipWithError(qPrintable(result.mensagem));
        connection.close();
    }
}

void Login_Bare(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QString file = usersDatabase(count);
    const QString name = QStringLiteral("KvBenchLoginBare");
    for (auto _ : state) {
        {
            QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                           : QSqlDatabase::addDatabase("QIBASE", name);
            // The program's connection settings: text in UTF-8, exact numbers.
            db.setDatabaseName(file);
            db.setUserName(QStringLiteral("NGKTEB"));
            db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
            db.setNumericalPrecisionPolicy(QSql::HighPrecision);
            if (!db.open()) {
                state.SkipWithError("cannot connect");
                break;
            }
            QSqlQuery user(db);
            user.prepare("SELECT US_REGISTRO, US_DESATIVADA, US_DATAEXPIRAR FROM USUARIOS "
                         "WHERE UPPER(US_NOME) = UPPER(CAST(? AS VARCHAR(20)))");
            user.bindValue(0, userName(count / 2).toLower());
            user.exec();
            if (!user.next()) {
                state.SkipWithError("no user");
                break;
            }
            const int id = user.value(0).toInt();
            QSqlQuery member(db);
            member.prepare("SELECT 1 FROM USUARIOSGRUPOS WHERE US_REGISTRO = ? AND GU_REGISTRO = 1");
            member.bindValue(0, id);
            member.exec();
            benchmark::DoNotOptimize(member.next());
            benchmark::DoNotOptimize(kv::UserPassword::verify(db, id, kPassword));
            db.close();
        }
    }
}

}  // namespace

BENCHMARK(Login)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Login_Bare)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

KV_BENCH_MAIN()
