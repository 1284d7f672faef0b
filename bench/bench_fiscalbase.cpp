// Converting the participants table of the fiscal base from the commercial
// modules' 35-field layout to the fiscal module's 51 fields, 2k and 20k rows, every
// participant keeping its number: through the opener (the layout check, the
// copy built beside and swapped in, the indexes), beside the bare work of
// pxlib alone copying the same rows by name into a new file built in memory
// and written once.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/FiscalBase.h"
#include "common/LocalFiscalTables.h"
#include "platform/ParadoxFile.h"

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

// With KORVANE_BENCH_KEEP set to a folder, the files a conversion wrote are
// copied there (outside the timing), to be compared between two builds.
void guardarSaida(benchmark::State& state, const QString& pasta)
{
    const QString destino = qEnvironmentVariable("KORVANE_BENCH_KEEP");
    if (destino.isEmpty())
        return;
    state.PauseTiming();
    QDir().mkpath(destino);
    for (const QFileInfo& f : QDir(pasta).entryInfoList(QDir::Files)) {
        QFile::remove(QDir(destino).filePath(f.fileName()));
        QFile::copy(f.filePath(), QDir(destino).filePath(f.fileName()));
    }
    state.ResumeTiming();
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
        guardarSaida(state, kv::PastaFiscal());
    }
}

void FiscalParticipantsConversion_Bare(benchmark::State& state)
{
    const QString old = fixture(int(state.range(0)));
    const QList<kv::paradox::FieldDef> fields = kv::LocalFiscalTables::estruturaClientesFornecedores();
    for (auto _ : state) {
        QTemporaryDir out;
        pxdoc_t* from = PX_new();
        PX_open_file(from, QFile::encodeName(old).constData());
        pxhead_t* head = from->px_head;
        auto* defs = static_cast<pxfield_t*>(std::calloc(fields.size(), sizeof(pxfield_t)));
        std::vector<int> source(fields.size(), -1);
        for (int i = 0; i < fields.size(); ++i) {
            defs[i].px_fname = strdup(fields[i].name.toLatin1().constData());
            defs[i].px_flen = kv::paradox::fieldBytes(fields[i]);
            const char code[] = {pxfAlpha, pxfDate, pxfShort, pxfLong, pxfCurrency, pxfNumber,
                                 pxfLogical, pxfTime, pxfTimestamp, pxfAutoInc, pxfMemoBLOb};
            defs[i].px_ftype = code[int(fields[i].type)];
            for (int j = 0; j < head->px_numfields; ++j)
                if (fields[i].name.compare(QString::fromLatin1(head->px_fields[j].px_fname), Qt::CaseInsensitive) ==
                    0)
                    source[i] = j;
        }
        // Built in memory and written once, as the opener writes its copy:
        // pxlib's many small seeks and writes on a file would measure the
        // disk, not the library.
        int recordSize = 0;
        for (int i = 0; i < fields.size(); ++i)
            recordSize += defs[i].px_flen;
        const size_t capacity = (size_t(1) << 20) + size_t(head->px_numrecords + 1) * size_t(recordSize) * 3;
        std::unique_ptr<char[]> memory(new char[capacity]);
        FILE* fp = fmemopen(memory.get(), capacity, "w+");
        pxdoc_t* to = PX_new();
        PX_create_fp(to, defs, int(fields.size()), fp, pxfFileTypIndexDB);
        std::vector<pxval_t*> values(fields.size());
        for (int r = 0; r < head->px_numrecords; ++r) {
            pxval_t** row = PX_retrieve_record(from, r);
            for (int i = 0; i < fields.size(); ++i) {
                values[i] = static_cast<pxval_t*>(std::calloc(1, sizeof(pxval_t)));
                if (source[i] >= 0 && row[source[i]]) {
                    *values[i] = *row[source[i]];
                    values[i]->type = defs[i].px_ftype;
                } else {
                    values[i]->isnull = 1;
                }
            }
            PX_insert_record(to, values.data());
            for (int i = 0; i < fields.size(); ++i)
                std::free(values[i]);
            for (int j = 0; j < head->px_numfields; ++j) {
                if (row[j] && row[j]->type == pxfAlpha)
                    from->free(from, row[j]->value.str.val);
                from->free(from, row[j]);
            }
            from->free(from, row);
        }
        PX_close(to);
        PX_delete(to);
        std::fflush(fp);
        std::fseek(fp, 0, SEEK_END);
        const long size = std::ftell(fp);
        QFile file(QDir(out.path()).filePath("new.db"));
        if (!file.open(QIODevice::WriteOnly) || file.write(memory.get(), size) != size)
            state.SkipWithError("write failed");
        file.close();
        std::fclose(fp);
        PX_close(from);
        PX_delete(from);
    }
}

}  // namespace

BENCHMARK(FiscalParticipantsConversion)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FiscalParticipantsConversion_Bare)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

KV_BENCH_MAIN()
