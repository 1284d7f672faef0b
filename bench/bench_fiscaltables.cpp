// Converting a month of the fiscal base's outgoing invoices (20k entries of
// an older layout, without the electronic-invoice fields) and their items
// (100k lines with a numeric category) through the openers: the layout
// check, the copy built beside and swapped in, the indexes. Beside it the
// bare work: pxlib alone copying the same rows by name into new files (the
// data in key order, its primary index and the secondary ones), each built
// in memory and written once, as the layer does.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/FiscalBase.h"
#include "common/FiscalMovementTables.h"
#include "platform/ParadoxFile.h"

#include "bare/BareParadox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

extern "C" {
#include <paradox.h>
}

namespace {

using kv::paradox::FieldDef;
using kv::paradox::FieldType;

struct Tabela {
    const char* prefixo;
    QList<FieldDef> campos;
    std::function<bool(int)> abrir;
};

// The older layouts: the invoices without their last seven fields, the
// items with CA_CODIGO stored as a number.
QList<FieldDef> notasAntigas()
{
    QList<FieldDef> f = kv::FiscalMovementTables::estruturaNotas();
    return f.mid(0, f.size() - 7);
}

QList<FieldDef> itensAntigos()
{
    QList<FieldDef> f = kv::FiscalMovementTables::estruturaItens("IS");
    f[1] = {"CA_CODIGO", FieldType::Long, 0, false};
    return f;
}

// The old table, written once per run.
QString fixture(const char* prefixo, int rows)
{
    static QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("%1%2.db").arg(prefixo).arg(rows));
    if (QFile::exists(path))
        return path;
    kv::paradox::TableData data;
    const bool itens = QString(prefixo) == "IS";
    data.fields = itens ? itensAntigos() : notasAntigas();
    data.keyFieldCount = itens ? 4 : 1;
    for (int i = 1; i <= rows; ++i) {
        kv::paradox::Row row(data.fields.size());
        if (itens) {
            row[0] = (i - 1) / 5 + 1;  // five items per invoice
            row[1] = i % 7;
            row[2] = QStringLiteral("P%1").arg(i % 997, 8, 10, QChar('0'));
            row[3] = QStringLiteral("%1").arg((i - 1) % 5 + 1, 4, 10, QChar('0'));
            row[7] = 2.0;
            row[9] = i * 1.25;
        } else {
            row[0] = i;
            row[2] = QStringLiteral("5102");
            row[3] = QStringLiteral("%1").arg(i, 14, 10, QChar('0'));
            row[6] = QStringLiteral("%1").arg(i, 9, 10, QChar('0'));
            row[12] = i * 10.5;
        }
        data.rows.append(row);
    }
    kv::paradox::writeTable(path, data);
    return path;
}

void FiscalMonthConversion(benchmark::State& state, const char* prefixo)
{
    const int kRows = int(state.range(0));
    const QString old = fixture(prefixo, kRows);
    kv::FiscalMovementTables& t = kv::FiscalMovementTables::instance();
    const bool itens = QString(prefixo) == "IS";
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir data;
        kv::configuracaoGlobal().dados = data.path();
        kv::configuracaoGlobal().codigo = "0001";
        kv::configuracaoGlobal().mesAno = 112024;
        QDir().mkpath(kv::PastaFiscalAno());
        QFile::copy(old, QDir(kv::PastaFiscalAno()).filePath(QString(prefixo) + "000111.db"));
        state.ResumeTiming();
        kv::TabelaFiscal& tabela = itens ? t.itensSaida() : t.notasSaida();
        const bool ok = itens ? t.AbrirArquivoItensNotaSaida(1) : t.AbrirArquivoNotasSaida(1);
        if (!ok || tabela.principal()->recordCount() != kRows || !tabela.principal()->hasField(itens ? "ISVLR_COFINS" : "NFGrp_Tensao"))
            state.SkipWithError("conversion failed");
        itens ? t.AbrirArquivoItensNotaSaida(2) : t.AbrirArquivoNotasSaida(2);
        kv::bench::keepOutput(state, kv::PastaFiscalAno());
    }
}

void FiscalInvoicesConversion(benchmark::State& state) { FiscalMonthConversion(state, "MS"); }
void FiscalItemsConversion(benchmark::State& state) { FiscalMonthConversion(state, "IS"); }

// pxlib alone: every row read and copied by name into the new layout, in
// key order, with the table's primary and secondary indexes (the opener
// leaves the converted table with all of them), each file built in memory
// and written once, as the layer does.
bool codigoComoTexto(const pxfield_t& to, const pxval_t& from, std::string& text)
{
    if (std::strcmp(to.px_fname, "CA_CODIGO") != 0 || to.px_ftype != pxfAlpha)
        return false;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04ld", from.value.lval);
    text = digits;
    return true;
}

void BareCopy(benchmark::State& state, const char* prefixo)
{
    const QString old = fixture(prefixo, int(state.range(0)));
    const bool itens = QString(prefixo) == "IS";
    kv::bench::BareCopyJob job;
    job.from = old;
    job.base = QStringLiteral("new");
    job.fields = kv::bench::bareFields(itens ? kv::FiscalMovementTables::estruturaItens("IS")
                                             : kv::FiscalMovementTables::estruturaNotas());
    job.indexes = itens ? QStringList{"NFlcto;CA_CODIGO;PR_CODIGO;ISNumItem", "NFlcto;ISNumItem"}
                        : QStringList{"NFlcto", "NFCodFc", "Nfdtes", "Nfcfop", "NFnfi", "NFnfi;NFcodfc;NFserie",
                                      "NFnfi;NFserie", "NFdtes;Nfnfi;Nfcfopred"};
    job.convert = codigoComoTexto;
    for (auto _ : state) {
        QTemporaryDir out;
        job.folder = out.path();
        if (!kv::bench::bareCopy(job))
            state.SkipWithError("write failed");
        kv::bench::keepOutput(state, out.path());
    }
}

void FiscalInvoicesConversion_Bare(benchmark::State& state) { BareCopy(state, "MS"); }
void FiscalItemsConversion_Bare(benchmark::State& state) { BareCopy(state, "IS"); }

}  // namespace

BENCHMARK(FiscalInvoicesConversion)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FiscalInvoicesConversion_Bare)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FiscalItemsConversion)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FiscalItemsConversion_Bare)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

KV_BENCH_MAIN()
