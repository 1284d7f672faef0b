// The same registry save, a new client with its three default addresses, a
// note and a contact in one transaction, through a Firebird server on
// 127.0.0.1 (wire encryption on, as an office runs it) and on the embedded
// engine. The table's "bare" column is the embedded save here, so the ratio
// is what the network installation costs a save.

#include "support/BenchDatabase.h"
#include "support/FirebirdTestServer.h"

#include "db/Connection.h"
#include "registries/ClientSaveService.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using kv::registries::ClienteGravacao;
using kv::registries::ClientSaveService;

constexpr int kSaves = 20;

kv::test::FirebirdTestServer* server(benchmark::State& state)
{
    static std::unique_ptr<kv::test::FirebirdTestServer> s;
    static QString problem;
    if (!s && problem.isEmpty()) {
        s = kv::test::FirebirdTestServer::start(&problem);
    }
    if (!s)
        state.SkipWithError(qPrintable(problem));
    return s.get();
}

QString emptyDatabase()
{
    return kv::bench::fixtureDatabase(QStringLiteral("server-save"), [](QSqlDatabase) {});
}

void saveClients(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSaves; ++i) {
            ClienteGravacao g;
            g.chave = ClientSaveService::novaChave();
            g.empresaCadastro = QStringLiteral("0001");
            g.empresaAtual = QStringLiteral("0001");
            g.enderecosPendentes = true;
            g.cliente = {{"CL_REDUZIDO", QString::number(++n).rightJustified(5, '0')},
                         {"CL_TIPO", "1"},
                         {"CL_STATUS", "A"},
                         {"CL_RAZAO", "CLIENTE DE MEDIDA"},
                         {"CL_ENDERECO", "RUA DAS FLORES"},
                         {"CL_CIDADE", "SAO PAULO"},
                         {"CL_EST", "SP"},
                         {"CL_TEL1", "1133334444"}};
            g.notas = {"uma nota"};
            g.contatos = {{{"CC_NOME", "CONTATO"}, {"CFCODIGO", -1}}};
            ClientSaveService::gravarNovo(g);
        }
    }
    state.counters["saves"] = double(n);
}

void RegistrySaveServer(benchmark::State& state)
{
    kv::test::FirebirdTestServer* s = server(state);
    if (!s)
        return;
    QString error;
    if (!kv::db::openConnection(kv::db::kMainConnection, s->settingsFor(emptyDatabase()), &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    saveClients(state);
    kv::db::closeConnection(kv::db::kMainConnection);
}

void RegistrySaveServer_Bare(benchmark::State& state)
{
    kv::bench::openMain(emptyDatabase());
    saveClients(state);
    kv::db::closeConnection(kv::db::kMainConnection);
}

}  // namespace

BENCHMARK(RegistrySaveServer)->Unit(benchmark::kMillisecond);
BENCHMARK(RegistrySaveServer_Bare)->Unit(benchmark::kMillisecond);

KV_BENCH_MAIN()
