// Work the forms start: the client registry form opened (built, shown and
// left on an empty record) over 10k and 100k clients, which must not grow
// with them, beside Qt building the same pages alone and the driver making
// the same reads; and a data set of 10k and 100k items written to a spreadsheet
// workbook, beside the spreadsheet library writing the same cells itself.

#include "support/BenchDatabase.h"
#include "support/ItemsTable.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/SpreadsheetExport.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "registries/forms/TfrmCadClient.h"
#include "users/TConfigModulos.h"

#include "ui_TfrmCadClient.h"
#include "ui_TfrmCadClientCobranca.h"
#include "ui_TfrmCadClientComercial.h"
#include "ui_TfrmCadClientOutras.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <xlsxwriter.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

QString clientsDatabase(int count)
{
    return kv::bench::fixtureDatabase(QStringLiteral("form-clients-%1").arg(count), [count](QSqlDatabase db) {
        kv::bench::mustExec(db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'MATRIZ')");
        kv::bench::inTransaction(db, [&] {
            QSqlQuery q(db);
            q.prepare("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_TIPO, CL_STATUS) "
                      "VALUES (?, '0001', ?, ?, '1', 'A')");
            for (int i = 1; i <= count; ++i) {
                q.bindValue(0, i);
                q.bindValue(1, QStringLiteral("%1").arg(i % 90000 + 1, 5, 10, QLatin1Char('0')));
                q.bindValue(2, QStringLiteral("CLIENTE %1").arg(i));
                q.exec();
            }
        });
        kv::bench::mustExec(db, QStringLiteral("SET GENERATOR GEN_CLIENTES TO %1").arg(count + 1));
    });
}

void RegistryFormOpen(benchmark::State& state)
{
    kv::bench::openMain(clientsDatabase(int(state.range(0))));
    kv::ConfiguracaoEmpresa& c = kv::configuracaoEmpresa();
    c.caption = QStringLiteral("KvMarlo");
    c.CECODEMP = QStringLiteral("0001");
    c.EM_CLIENTECOD = QStringLiteral("0001");
    kv::users::configModulos().Usuario = 0;
    for (auto _ : state) {
        kv::registries::TfrmCadClient form;
        form.show();
        QApplication::processEvents();
    }
}

// What the form reads as it opens on an empty record, each distinct
// statement once with the values the form gives it: the states, the
// company's accounting settings, the empty client, the client accounting
// codes, the services and contacts of no client, and the user's seller
// rights.
struct LeituraDaAbertura {
    const char* texto;
    QVariantList valores;
};

const LeituraDaAbertura kLeiturasDaAbertura[] = {
    {"select UF_UF from UF order by UF_UF", {}},
    {"select EM_CONTABIL from EMPRESAS where CECODEMP = ?", {QStringLiteral("0001")}},
    {"Select * from clientes Where CFCODIGO = ? and CECODEMP = ?", {0, QStringLiteral("0001")}},
    {"Select co_grupocontabilcliente, co_integrar_fiscal from codigos where co_registro = "
     "(Select co_registro From empresas where cecodemp = ?)",
     {QStringLiteral("0001")}},
    {"Select * From FIXOS_RECEITAS_ITENS IT Join FIXOS_RECEITAS FR on FR.FR_REGISTRO = IT.FR_REGISTRO "
     "Join PRODUTOS PR on PR.PR_REGISTRO = IT.PR_REGISTRO Left Join RECEITAS R on R.RE_REGISTRO = FR.RE_REGISTRO "
     "Where FR.CFCODIGO = ? order by IT.IT_REGISTRO",
     {0}},
    {"Select * From CliContatos Where CFCODIGO = ? order by CC_REGISTRO", {0}},
    {"select US_ADMVENDEDOR from usuarios where us_registro = ?", {0}},
    {"select a.US_REGISTRO, b.MASCARACOMISSAO from USUARIOS_VEND a, vendedores b "
     "where a.ve_registro = b.ve_registro and a.us_registro = ?",
     {0}},
};

// The same window built by Qt alone: a toolbar with the registry's four
// buttons over a tab widget holding the form's four Designer pages and its
// notes page, the three buttons beneath, shown and left to paint; and the
// form's reads at its open through the driver alone, each prepared once in
// one transaction, every column of every row read. None of the form's
// bindings or rules.
void RegistryFormOpen_Bare(benchmark::State& state)
{
    kv::bench::openMain(clientsDatabase(int(state.range(0))));
    QSqlDatabase db = kv::db::connection();
    db.transaction();
    std::vector<std::unique_ptr<QSqlQuery>> leituras;
    // The statements are prepared at the first open, inside the timing, as
    // the form's reads are prepared on their connection at its first open.
    const auto preparar = [&]() {
        for (const LeituraDaAbertura& l : kLeiturasDaAbertura) {
            auto q = std::make_unique<QSqlQuery>(db);
            q->setForwardOnly(true);
            if (!q->prepare(QString::fromLatin1(l.texto))) {
                state.SkipWithError(qPrintable("prepare: " + q->lastError().text()));
                db.rollback();
                return false;
            }
            leituras.push_back(std::move(q));
        }
        return true;
    };
    // Each statement's columns, counted at its first run.
    std::vector<int> colunas(std::size(kLeiturasDaAbertura), -1);
    for (auto _ : state) {
        if (leituras.empty() && !preparar())
            return;
        for (size_t i = 0; i < leituras.size(); ++i) {
            QSqlQuery& q = *leituras[i];
            if (!kv::bench::bindAndExec(q, kLeiturasDaAbertura[i].valores, state))
                break;
            if (colunas[i] < 0)
                colunas[i] = q.record().count();
            while (q.next())
                for (int c = 0; c < colunas[i]; ++c)
                    benchmark::DoNotOptimize(q.value(c));
        }
        QWidget form(nullptr, Qt::Window);
        form.resize(720, 820);
        auto* layout = new QVBoxLayout(&form);
        auto* barra = new QToolBar(&form);
        for (const char* texto : {"&Incluir", "&Editar", "E&xcluir", " &Localizar "})
            barra->addAction(form.style()->standardIcon(QStyle::SP_FileIcon), QString::fromLatin1(texto));
        layout->addWidget(barra);
        auto* abas = new QTabWidget(&form);
        layout->addWidget(abas, 1);
        Ui::TfrmCadClientPagina pagina;
        Ui::TfrmCadClientOutras outras;
        Ui::TfrmCadClientCobranca cobranca;
        Ui::TfrmCadClientComercial comercial;
        const auto aba = [abas](auto& ui, const QString& titulo) {
            auto* w = new QWidget(abas);
            ui.setupUi(w);
            abas->addTab(w, titulo);
        };
        aba(pagina, QStringLiteral("Clientes"));
        aba(outras, QString::fromUtf8("Outras Informações"));
        aba(cobranca, QString::fromUtf8("Cobrança"));
        aba(comercial, QStringLiteral("Comercial"));
        auto* notas = new QPlainTextEdit(abas);
        abas->addTab(notas, QString::fromUtf8("Observações"));
        auto* rodape = new QHBoxLayout;
        rodape->addStretch(1);
        for (const char* texto : {"&Gravar", "&Cancelar", "&Sair"})
            rodape->addWidget(new QPushButton(QString::fromLatin1(texto), &form));
        layout->addLayout(rodape);
        form.show();
        QApplication::processEvents();
    }
    for (auto& q : leituras)
        q->finish();
    leituras.clear();
    db.commit();
}

// ---- spreadsheet export ----

void openItems(kv::db::DataSet& ds, int rows)
{
    kv::bench::openMain(kv::bench::itemsDatabase(rows));
    ds.setSql(QStringLiteral("SELECT ") + kv::bench::itemColumns() + " FROM BENCH_ITENS");
    ds.open();
}

void SpreadsheetExport(benchmark::State& state)
{
    kv::db::DataSet ds;
    openItems(ds, int(state.range(0)));
    kv::setSpreadsheetOpener([](const QString&) {});
    const QString file = kv::bench::scratchFolder() + "/itens";
    for (auto _ : state)
        if (!kv::ExportarExcel(ds, file, true))
            state.SkipWithError("the export failed");
    kv::restoreDefaultSpreadsheetOpener();
}

// The same cells through the library: a bold title row, then each value as
// a number, a date or a text.
void SpreadsheetExport_Bare(benchmark::State& state)
{
    kv::db::DataSet ds;
    openItems(ds, int(state.range(0)));
    const QByteArray file = (kv::bench::scratchFolder() + "/itens-bare.xlsx").toLocal8Bit();
    for (auto _ : state) {
        lxw_workbook* workbook = workbook_new(file.constData());
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        lxw_format* bold = workbook_add_format(workbook);
        format_set_bold(bold);
        lxw_format* date = workbook_add_format(workbook);
        format_set_num_format(date, "dd/mm/yyyy");
        for (int c = 0; c < ds.fieldCount(); ++c)
            worksheet_write_string(sheet, 0, lxw_col_t(c), ds.fieldDef(c).name.toUtf8().constData(), bold);
        for (int r = 0; r < ds.recordCount(); ++r) {
            for (int c = 0; c < ds.fieldCount(); ++c) {
                const QVariant v = ds.value(r, c);
                const auto row = lxw_row_t(r + 1);
                const auto col = lxw_col_t(c);
                if (v.typeId() == QMetaType::QDate) {
                    const QDate d = v.toDate();
                    lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                    worksheet_write_datetime(sheet, row, col, &dt, date);
                } else if (ds.fieldDef(c).isNumeric()) {
                    worksheet_write_number(sheet, row, col, v.toDouble(), nullptr);
                } else {
                    worksheet_write_string(sheet, row, col, v.toString().toUtf8().constData(), nullptr);
                }
            }
        }
        if (workbook_close(workbook) != LXW_NO_ERROR)
            state.SkipWithError("the workbook was not written");
    }
}

}  // namespace

BENCHMARK(RegistryFormOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RegistryFormOpen_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SpreadsheetExport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(SpreadsheetExport_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

KV_BENCH_MAIN_WIDGETS()
