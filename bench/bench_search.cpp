// The search form over 10k and 100k items: a "contains" search asked from
// the form, through its statement builder, until its grid can show the
// first row; and a word typed key by key into the search box while every
// row is listed, each key moving the cursor to the first row that starts
// with the text so far. Beside the bare driver's first row of the same
// statement, and the same word looked up over the same rows as the
// statement gives them.

#include "support/BenchDatabase.h"
#include "support/ItemsTable.h"

#include "db/DataSet.h"
#include "platform/AppPaths.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TSearchQuery.h"
#include "ui/forms/TfgpPesqQ.h"
#include "users/LoggedUser.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The last items in the order of their descriptions: the first match of
// each key typed lies far down the list.
const QString kWord = QStringLiteral("ITEM DE ESTOQUE NÚMERO 9999");

QString searchDatabase(int count)
{
    return kv::bench::fixtureDatabase(QStringLiteral("search-items-%1").arg(count), [count](QSqlDatabase db) {
        kv::bench::createItems(db, count);
        kv::bench::mustExec(db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'MATRIZ')");
        kv::bench::mustExec(db, "INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'BENCH')");
        kv::bench::mustExec(db, "INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, '0001')");
    });
}

// The search form on the items, shown, with the description as the search
// column; every row listed when `everyRow`.
struct SearchForm {
    explicit SearchForm(bool everyRow)
    {
        kv::setExecutablePathForTesting(kv::bench::scratchFolder() + "/KVMARLO.EXE");
        kv::users::loggedUser().logIn(7, QStringLiteral("KVMARLO"));
        kv::ui::TSearchQuery d;
        d.Query = &query;
        d.Tabela = QStringLiteral("BENCH_ITENS");
        d.CampoChave = QStringLiteral("IT_REGISTRO");
        d.CampoRegistro = QStringLiteral("IT_REGISTRO");
        d.CampoAuxiliar = QStringLiteral("IT_DESCRICAO");
        d.Titulo = QStringLiteral("Itens");
        d.MostrarTodos = everyRow;
        form = std::make_unique<kv::ui::TfgpPesqQ>();
        form->applyDescriptor(d);
        form->show();
        QApplication::processEvents();
        auto* columns = form->findChild<QComboBox*>(QStringLiteral("cbLisPes"));
        const int item = columns->findText(QStringLiteral("IT_DESCRICAO"));
        columns->setCurrentIndex(item);
        emit columns->activated(item);
        edit = form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    }
    ~SearchForm() { form.reset(); }

    kv::db::DataSet query;
    std::unique_ptr<kv::ui::TfgpPesqQ> form;
    QLineEdit* edit = nullptr;
};

void SearchFirstRow(benchmark::State& state)
{
    kv::bench::openMain(searchDatabase(int(state.range(0))));
    SearchForm search(false);
    search.form->findChild<QRadioButton*>(QStringLiteral("RaConteudo"))->click();
    search.edit->setText(QStringLiteral("ITEM"));
    auto* button = search.form->findChild<QPushButton*>(QStringLiteral("SpBtPesquisa"));
    button->click();  // the engine's cache warm, as the bare side's is
    for (auto _ : state) {
        button->click();
        auto* model = search.form->grid()->model();
        if (!model || model->rowCount() == 0) {
            state.SkipWithError("no rows");
            break;
        }
        benchmark::DoNotOptimize(model->data(model->index(0, 0)));
    }
}

// What the form runs for it, by the bare driver, to its first row.
void SearchFirstRow_Bare(benchmark::State& state)
{
    kv::bench::openMain(searchDatabase(int(state.range(0))));
    auto firstRow = [] {
        QSqlQuery q(kv::bench::mainDatabase());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("Select * from BENCH_ITENS where CECODEMP in ('0001') and "
                                 "UPPER(IT_DESCRICAO) LIKE ? Order by IT_DESCRICAO"));
        q.bindValue(0, QStringLiteral("%ITEM%"));
        q.exec();
        if (!q.next())
            return false;
        benchmark::DoNotOptimize(q.value(0));
        return true;
    };
    firstRow();
    for (auto _ : state)
        if (!firstRow())
            state.SkipWithError("no rows");
}

// The whole word, from an empty box, one key at a time.
void SearchKeys(benchmark::State& state)
{
    kv::bench::openMain(searchDatabase(int(state.range(0))));
    SearchForm search(true);
    for (auto _ : state) {
        search.edit->clear();
        for (qsizetype k = 1; k <= kWord.size(); ++k) {
            search.edit->setText(kWord.left(k));
            emit search.edit->textEdited(search.edit->text());
        }
        if (!search.form->Escolheu)
            state.SkipWithError("the word was not found");
    }
    state.counters["keys"] = double(kWord.size());
}

// The same keys over the same rows, in the statement's order, each looked up
// from the row the key before found. As the form's grid, the rows come from
// the open statement as the search reaches them and stay for the next
// word: the statement runs before the timing (as the form's runs when its
// column is chosen), the first word fetches the rows up to its match, and
// the later ones look through the rows already read.
void SearchKeys_Bare(benchmark::State& state)
{
    kv::bench::openMain(searchDatabase(int(state.range(0))));
    QSqlQuery q(kv::bench::mainDatabase());
    q.setForwardOnly(true);
    q.exec(QStringLiteral("Select * from BENCH_ITENS where CECODEMP in ('0001') Order by IT_DESCRICAO"));
    const QSqlRecord record = q.record();
    const int descricao = record.indexOf(QStringLiteral("IT_DESCRICAO"));
    const int columns = record.count();
    std::vector<QVariantList> rows;
    bool more = true;
    const auto rowAt = [&](qsizetype at) -> const QVariantList* {
        while (more && qsizetype(rows.size()) <= at) {
            if (!(more = q.next()))
                break;
            QVariantList row;
            for (int c = 0; c < columns; ++c)
                row << q.value(c);
            rows.push_back(std::move(row));
        }
        return at < qsizetype(rows.size()) ? &rows[size_t(at)] : nullptr;
    };
    for (auto _ : state) {
        qsizetype at = 0;
        for (qsizetype k = 1; k <= kWord.size(); ++k) {
            const QString typed = kWord.left(k);
            while (const QVariantList* row = rowAt(at)) {
                if (row->at(descricao).toString().startsWith(typed, Qt::CaseInsensitive))
                    break;
                ++at;
            }
        }
        if (!rowAt(at))
            state.SkipWithError("the word was not found");
        benchmark::DoNotOptimize(at);
    }
}

}  // namespace

BENCHMARK(SearchFirstRow)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SearchFirstRow_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SearchKeys)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SearchKeys_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

KV_BENCH_MAIN_WIDGETS()
