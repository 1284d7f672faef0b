// Rights: one lookup of a user's rights on a menu item, and the rights of a
// whole module, in a catalogue of 1k, 2k and 8k menu items of which every one
// carries rights for each of the user's five groups. Beside the bare driver
// running the same statements prepared once: the item's statement for a
// lookup and for the module item by item, the module's for a whole module.

#include "support/BenchDatabase.h"

#include "db/SqlParameters.h"
#include "users/RightsQueries.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

constexpr int kGroups = 5;
constexpr int kUser = 1;
// Keys above those of the menu catalogue the schema brings.
constexpr int kFirstKey = 1'000'000;

QString menuName(int i)
{
    return QStringLiteral("mnuItem%1").arg(i, 5, 10, QLatin1Char('0'));
}

QString rightsDatabase(int menus)
{
    static QHash<int, QString> files;
    if (files.contains(menus))
        return files.value(menus);
    const QString file =
        kv::bench::fixtureDatabase(QStringLiteral("menus-%1").arg(menus), [menus](QSqlDatabase db) {
            kv::bench::mustExec(
                db, QStringLiteral("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (1, 'BENCH')"));
            for (int g = 2; g <= kGroups; ++g)
                kv::bench::mustExec(
                    db, QStringLiteral("INSERT INTO GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE) "
                                       "VALUES (%1, 'GRUPO %1', %2)")
                            .arg(g)
                            .arg(1 + g % 3));
            for (int g = 1; g <= kGroups; ++g)
                kv::bench::mustExec(
                    db, QStringLiteral("INSERT INTO USUARIOSGRUPOS (UG_REGISTRO, US_REGISTRO, GU_REGISTRO) "
                                       "VALUES (%1, 1, %1)")
                            .arg(g));
            kv::bench::inTransaction(db, [&] {
                QSqlQuery menu(db), item(db);
                menu.prepare(
                    "INSERT INTO MENUS (ME_REGISTRO, ME_CODIGO, ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_TIPO, "
                    "ME_NIVEL1, ME_NIVEL2, ME_NOME_FORM) VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?)");
                item.prepare(
                    "INSERT INTO GRUPOUSUARIOSITENS (GI_REGISTRO, GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, "
                    "GI_ENABLE, GI_INCLUIR, GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR, GI_VISUALIZALOG) "
                    "VALUES (?, ?, ?, 'S', 'S', 'S', 'N', 'S', 'S', 'N')");
                int gi = 0;
                // A second module shares the catalogue with a quarter as many items.
                const int total = menus + menus / 4;
                for (int m = 1; m <= total; ++m) {
                    const bool own = m <= menus;
                    menu.bindValue(0, kFirstKey + m);
                    menu.bindValue(1, kFirstKey + m);
                    menu.bindValue(2, own ? QStringLiteral("KVMARLO") : QStringLiteral("KVFOLHA"));
                    menu.bindValue(3, QStringLiteral("Item de menu %1").arg(m));
                    menu.bindValue(4, menuName(m));
                    menu.bindValue(5, QStringLiteral("%1").arg(m / 100 % 1000, 3, 10, QLatin1Char('0')));
                    menu.bindValue(6, QStringLiteral("%1").arg(m % 100, 3, 10, QLatin1Char('0')));
                    menu.bindValue(7, QStringLiteral("TfrmItem%1").arg(m));
                    if (!menu.exec())
                        kv::bench::fail("menu: " + menu.lastError().text());
                    for (int g = 1; g <= kGroups; ++g) {
                        item.bindValue(0, kFirstKey + ++gi);
                        item.bindValue(1, g);
                        item.bindValue(2, kFirstKey + m);
                        if (!item.exec())
                            kv::bench::fail("rights: " + item.lastError().text());
                    }
                }
            });
        });
    files.insert(menus, file);
    return file;
}

int readAll(QSqlQuery& q)
{
    int rows = 0;
    while (q.next()) {
        for (int c = 0; c < 13; ++c)
            benchmark::DoNotOptimize(q.value(c));
        ++rows;
    }
    return rows;
}

void RightsLookup(benchmark::State& state)
{
    const int menus = int(state.range(0));
    kv::bench::openMain(rightsDatabase(menus));
    int i = 0;
    for (auto _ : state) {
        const auto rows = kv::users::menuRights(QStringLiteral("KVMARLO"),
                                                menuName(1 + (i++ * 7919) % menus).toUpper(), kUser);
        if (rows.size() != size_t(kGroups))
            state.SkipWithError("wrong rights");
    }
}

// A statement of the rights routines prepared once, bound and read whole on
// each run. It is prepared on the first run, inside the timed loop, as the
// program's routine prepares its statement on the connection's first lookup:
// prepared before the loop, the twin would leave out of its figure the one
// preparation the program's figure carries.
class BareRights {
public:
    explicit BareRights(const QString& sql) : parsed_(kv::db::parseParameters(sql)), q_(kv::bench::mainDatabase())
    {
        q_.setForwardOnly(true);
    }
    int rows(const QString& menu = {})
    {
        if (!prepared_)
            prepared_ = q_.prepare(parsed_.positional);
        for (int i = 0; i < parsed_.names.size(); ++i) {
            const QString& name = parsed_.names[i];
            q_.bindValue(i, name.compare(QLatin1String("Programa"), Qt::CaseInsensitive) == 0 ? QVariant("KVMARLO")
                            : name.compare(QLatin1String("Menu"), Qt::CaseInsensitive) == 0   ? QVariant(menu)
                                                                                             : QVariant(kUser));
        }
        q_.exec();
        return readAll(q_);
    }

private:
    kv::db::ParsedSql parsed_;
    QSqlQuery q_;
    bool prepared_ = false;
};

void RightsLookup_Bare(benchmark::State& state)
{
    const int menus = int(state.range(0));
    kv::bench::openMain(rightsDatabase(menus));
    BareRights rights(kv::users::kQuMenusPesq);
    int i = 0;
    for (auto _ : state) {
        if (rights.rows(menuName(1 + (i++ * 7919) % menus).toUpper()) != kGroups)
            state.SkipWithError("wrong rights");
    }
}

// The whole module item by item, as a catalogue without a module routine would.
void RightsModule_ItemByItem(benchmark::State& state)
{
    const int menus = int(state.range(0));
    kv::bench::openMain(rightsDatabase(menus));
    for (auto _ : state) {
        for (int m = 1; m <= menus; ++m)
            benchmark::DoNotOptimize(
                kv::users::menuRights(QStringLiteral("KVMARLO"), menuName(m).toUpper(), kUser));
    }
}

void RightsModule_ItemByItem_Bare(benchmark::State& state)
{
    const int menus = int(state.range(0));
    kv::bench::openMain(rightsDatabase(menus));
    BareRights rights(kv::users::kQuMenusPesq);
    for (auto _ : state) {
        for (int m = 1; m <= menus; ++m)
            benchmark::DoNotOptimize(rights.rows(menuName(m).toUpper()));
    }
}

void RightsModule(benchmark::State& state)
{
    const int menus = int(state.range(0));
    kv::bench::openMain(rightsDatabase(menus));
    for (auto _ : state) {
        const auto rows = kv::users::moduleRights(QStringLiteral("KVMARLO"), kUser);
        if (rows.size() != size_t(menus * kGroups))
            state.SkipWithError("wrong rights");
    }
}

void RightsModule_Bare(benchmark::State& state)
{
    const int menus = int(state.range(0));
    kv::bench::openMain(rightsDatabase(menus));
    BareRights rights(kv::users::kQuMenusPesqModulo);
    for (auto _ : state) {
        if (rights.rows() != menus * kGroups)
            state.SkipWithError("wrong rights");
    }
}

}  // namespace

BENCHMARK(RightsLookup)->Arg(1000)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(RightsLookup_Bare)->Arg(1000)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(RightsModule_ItemByItem)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RightsModule_ItemByItem_Bare)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RightsModule)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RightsModule_Bare)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(3);

KV_BENCH_MAIN()
