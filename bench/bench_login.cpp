// Login against a users table of 1k, 10k and 100k rows: the login service
// beside the bare driver doing what a login must (connect, one bound lookup
// of the user, the membership check and the same password hash check); and
// the login's lookups alone, without the connection and the hash.

#include "support/BenchDatabase.h"

#include "common/PasswordHash.h"
#include "common/UserPassword.h"
#include "db/DataSet.h"
#include "users/LoginService.h"
#include "users/ParameterConnection.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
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

// The login's own reads alone, on an open connection: the user by name and
// the supervisors' membership, as the login service runs them. The
// connection and the password hash, most of a login, stay out of it, so
// that a lookup growing with the users is seen.
bool loginLookup(const QString& name)
{
    kv::db::DataSet quUsuario;
    quUsuario.sql() = kv::users::LoginService::QuUsuarioSql();
    quUsuario.setParam(QStringLiteral("US_NOME"), name);
    quUsuario.open();
    kv::db::LocateOptions semCaixa;
    semCaixa.caseInsensitive = true;
    if (!quUsuario.locate(QStringLiteral("US_NOME"), name, semCaixa))
        return false;
    kv::db::DataSet quValida;
    quValida.sql() = kv::users::LoginService::QuValidaSql();
    quValida.setParam(QStringLiteral("US_REGISTRO"), quUsuario.field(QStringLiteral("US_REGISTRO")).asInteger());
    quValida.open();
    benchmark::DoNotOptimize(quValida.isEmpty());
    return true;
}

void LoginLookup(benchmark::State& state)
{
    const int count = int(state.range(0));
    kv::bench::openMain(usersDatabase(count));
    const QString name = userName(count / 2).toLower();
    // The statements prepared before the timing, as the bare side's are.
    loginLookup(name);
    for (auto _ : state)
        if (!loginLookup(name)) {
            state.SkipWithError("no user");
            break;
        }
}

// The same two statements prepared once, every column they select read.
void LoginLookup_Bare(benchmark::State& state)
{
    const int count = int(state.range(0));
    kv::bench::openMain(usersDatabase(count));
    const QString name = userName(count / 2).toLower();
    QSqlQuery user(kv::bench::mainDatabase()), member(kv::bench::mainDatabase());
    user.setForwardOnly(true);
    member.setForwardOnly(true);
    user.prepare(kv::users::LoginService::QuUsuarioSql().join('\n').replace(QStringLiteral(":US_NOME"), "?"));
    member.prepare(kv::users::LoginService::QuValidaSql().join('\n').replace(QStringLiteral(":US_REGISTRO"), "?"));
    for (auto _ : state) {
        user.bindValue(0, name);
        user.exec();
        if (!user.next()) {
            state.SkipWithError("no user");
            break;
        }
        for (int c = 0; c < user.record().count(); ++c)
            benchmark::DoNotOptimize(user.value(c));
        member.bindValue(0, user.value(QStringLiteral("US_REGISTRO")));
        member.exec();
        benchmark::DoNotOptimize(member.next());
    }
}

}  // namespace

BENCHMARK(LoginLookup)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(LoginLookup_Bare)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Login)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Login_Bare)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

KV_BENCH_MAIN()
