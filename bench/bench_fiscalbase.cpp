// Converting the participants table of the fiscal base from the commercial
// modules' 35-field layout to the fiscal module's 51 fields, 2k and 20k rows, every
// participant keeping its number: through the opener (the layout check, the
// copy built beside and swapped in, the indexes), beside the bare work of
// pxlib alone copying the same rows by name into new files (the data in key
// order, its primary index and the seven others), each built in memory and
// written once.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/FiscalBase.h"
#include "common/LocalFiscalTables.h"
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


QList<kv::paradox::FieldDef> layout35()
{
    return kv::CamposFiscais(
        "CFcodigo:+ CFcfc:A6 CFcnpj:A15 CFrso:A35 CFcno:A15 CFedr:A35 CFnum:A5 CFcompl:A20 CFbai:A20 "
        "CFcep:A8 CFcid:A40 CFest:A2 CFtel1:A14 CFtel2:A14 CFfax:A14 CFmail:A40 CFins:A20 CFcad:D "
        "CFcvc:A5 CFedrc:A35 CFnumc:A5 CFbaic:A20 CFcepc:A8 CFcidc:A20 CFestc:A2 CFedre:A35 CFnume:A5 "
        "CFbaie:A20 CFcepe:A8 CFcide:A20 CFeste:A2 CFGrp:A5 CFCnt:A5 CFpais:A3 CFDtaAn:D");
}

// The old table, written once per run into folder.
void writeOld(const QString& path, int kRows)
{
    kv::paradox::TableData data;
    data.fields = layout35();
    data.keyFieldCount = 1;
    for (int i = 1; i <= kRows; ++i) {
        kv::paradox::Row row(data.fields.size());
        row[0] = i * 2;
        row[1] = QStringLiteral("C%1").arg(i, 5, 10, QChar('0'));
        row[2] = QStringLiteral("%1").arg(i, 15, 10, QChar('0'));
        row[3] = QStringLiteral("PARTICIPANTE %1 LTDA").arg(i);
        row[10] = QStringLiteral("SAO PAULO");
        row[11] = QStringLiteral("SP");
        data.rows.append(row);
    }
    kv::paradox::writeTable(path, data);
}

QString fixture(int rows)
{
    static QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("old%1.db").arg(rows));
    if (!QFile::exists(path))
        writeOld(path, rows);
    return path;
}

void FiscalParticipantsConversion(benchmark::State& state)
{
    const int kRows = int(state.range(0));
    const QString old = fixture(kRows);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir data;
        kv::configuracaoGlobal().dados = data.path();
        kv::configuracaoGlobal().codigo = "0001";
        kv::configuracaoGlobal().arqFornecedorUnico = "False";
        QDir().mkpath(kv::PastaFiscal());
        kv::paradox::writeTable(QDir(kv::PastaFiscal()).filePath("CFa0001.db"),
                                kv::paradox::readTable(old));  // with its primary index
        state.ResumeTiming();
        kv::LocalFiscalTables& t = kv::LocalFiscalTables::instance();
        if (!t.AbrirArquivoClientesFornecedores(1, "F") || t.clientesFornecedores()->recordCount() != kRows)
            state.SkipWithError("conversion failed");
        t.AbrirArquivoClientesFornecedores(2);
        kv::bench::keepOutput(state, kv::PastaFiscal());
    }
}

// pxlib alone: every row read and copied by name into the new layout, in
// key order, with the table's primary and secondary indexes (the opener
// leaves the converted table with all eight), each file built in memory and
// written once, as the layer does.
void FiscalParticipantsConversion_Bare(benchmark::State& state)
{
    kv::bench::BareCopyJob job;
    job.from = fixture(int(state.range(0)));
    job.base = QStringLiteral("new");
    job.fields = kv::bench::bareFields(kv::LocalFiscalTables::estruturaClientesFornecedores());
    job.indexes = kv::LocalFiscalTables::indicesClientesFornecedores();
    for (auto _ : state) {
        QTemporaryDir out;
        job.folder = out.path();
        if (!kv::bench::bareCopy(job))
            state.SkipWithError("write failed");
        kv::bench::keepOutput(state, out.path());
    }
}

}  // namespace

BENCHMARK(FiscalParticipantsConversion)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FiscalParticipantsConversion_Bare)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

KV_BENCH_MAIN()
