// The IN86 files of payable titles over 50,000 titles of 500 suppliers in
// one month: both files written as the window writes them (the 421 line of
// every title, the 491 line of every supplier), beside a bare twin that runs
// the same two selections through the driver alone and writes the same
// fixed-width lines with plain string padding.

#include "support/BenchDatabase.h"

#include "fiscal/GeracaoIn86.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFornecedores = 500;

QString in86Database(int titulos)
{
    return kv::bench::fixtureDatabase(QStringLiteral("in86-%1").arg(titulos), [titulos](QSqlDatabase db) {
        kv::bench::inTransaction(db, [&] {
            QSqlQuery f(db), t(db);
            f.prepare("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_DATACAD, FO_CNPJ, FO_RAZAO, FO_ENDERECO, "
                      "FO_NUMERO, FO_BAIRRO, FO_CIDADE, FO_EST, FO_CEP, FO_INSC, PL_CTA) VALUES (?, '0001', "
                      "'2024-01-10', ?, ?, 'RUA DO COMERCIO', '100', 'CENTRO', 'SAO PAULO', 'SP', '01001000', "
                      "'110.042.490.114', '21101')");
            for (int i = 1; i <= kFornecedores; ++i) {
                f.bindValue(0, i);
                f.bindValue(1, QStringLiteral("%1").arg(10000000000000LL + i));
                f.bindValue(2, QStringLiteral("FORNECEDOR %1 LTDA").arg(i));
                if (!f.exec())
                    kv::bench::fail("supplier: " + f.lastError().text());
            }
            t.prepare("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
                      "TI_DTAVENCIMENTO, TI_OBSERVACAO1, TI_VLRTITULO, TI_VLRORIGINAL, TI_VLRDESCONTO) VALUES (?, "
                      "'0001', ?, ?, ?, ?, 'COMPRA DE MATERIAL', ?, ?, 0)");
            for (int i = 1; i <= titulos; ++i) {
                const QString valor = QStringLiteral("%1.%2").arg(50 + i % 900).arg(i % 100, 2, 10, QLatin1Char('0'));
                t.bindValue(0, i);
                t.bindValue(1, 1 + i % kFornecedores);
                t.bindValue(2, QStringLiteral("NF%1").arg(i));
                t.bindValue(3, QDate(2024, 3, 1).addDays(i % 28));
                t.bindValue(4, QDate(2024, 4, 1).addDays(i % 28));
                t.bindValue(5, valor);
                t.bindValue(6, valor);
                if (!t.exec())
                    kv::bench::fail("title: " + t.lastError().text());
            }
        });
    });
}

void In86Files(benchmark::State& state)
{
    const int titulos = int(state.range(0));
    kv::bench::openMain(in86Database(titulos));
    kv::fiscal::PedidoIn86 p;
    p.empresas = {QStringLiteral("0001")};
    p.inicio = {2024, 3, 1};
    p.fim = {2024, 3, 31};
    p.pasta = kv::bench::scratchFolder();
    p.nomeArquivo = QStringLiteral("IN86");
    for (auto _ : state) {
        const kv::fiscal::ResultadoIn86 r = kv::fiscal::GerarIn86(p);
        if (!r.gerou421 || !r.gerou491 || r.linhas421 != titulos) {
            state.SkipWithError(qPrintable("IN86: " + r.erro421 + r.erro491));
            break;
        }
        state.counters["421 lines"] = r.linhas421;
        state.counters["491 lines"] = r.linhas491;
    }
}

QString preencher(const QVariant& v, int largura)
{
    return v.toString().left(largura).leftJustified(largura, QLatin1Char(' '));
}

QString centavos(const QVariant& v)
{
    return QString::number(qRound64(v.toDouble() * 100)).rightJustified(17, QLatin1Char('0'));
}

void In86Files_Bare(benchmark::State& state)
{
    const int titulos = int(state.range(0));
    kv::bench::openMain(in86Database(titulos));
    QSqlDatabase db = kv::bench::mainDatabase();
    const QString pasta = kv::bench::scratchFolder();
    for (auto _ : state) {
        db.transaction();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare("select c.pl_cta, coalesce(c.fo_cnpj, c.fo_cpf), t.ti_dtaemissao, t.ti_observacao1, "
                  "t.ti_VlrTitulo - t.ti_vlrdesconto, t.ti_duplicata, t.ti_VlrOriginal, t.ti_dtavencimento, "
                  "t.ti_registro from fortitulos t join fornecedores c on (t.cfcodigo=c.cfcodigo) "
                  "where t.ti_dtaEmissao between ? and ? and t.Cecodemp in (?) order by t.ti_registro");
        q.bindValue(0, QDate(2024, 3, 1));
        q.bindValue(1, QDate(2024, 3, 31));
        q.bindValue(2, QStringLiteral("0001"));
        if (!q.exec()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            break;
        }
        QFile f(QDir(pasta).filePath("bare_421.txt"));
        f.open(QIODevice::WriteOnly);
        int linhas = 0;
        while (q.next()) {
            const QString linha = preencher(q.value(0), 28) + preencher(q.value(1), 14) +
                                  q.value(2).toDate().toString("ddMMyyyy") + preencher(q.value(3), 50) +
                                  centavos(q.value(4)) + "PPag" + preencher(q.value(5), 12) + centavos(q.value(6)) +
                                  q.value(2).toDate().toString("ddMMyyyy") + q.value(7).toDate().toString("ddMMyyyy") +
                                  preencher(q.value(8), 12) + "\r\n";
            f.write(linha.toLatin1());
            ++linhas;
        }
        f.close();
        QSqlQuery s(db);
        s.setForwardOnly(true);
        s.prepare("select distinct c.FO_DATACAD, coalesce(c.fo_cnpj, c.fo_cpf), c.FO_INSC, c.FO_CCM, c.FO_RAZAO, "
                  "c.FO_ENDERECO, c.FO_NUMERO, c.FO_BAIRRO, c.FO_CIDADE, c.FO_EST, c.FO_PAIS, c.FO_CEP "
                  "from fortitulos t join fornecedores c on (t.cfcodigo=c.cfcodigo) "
                  "where t.ti_dtaEmissao between ? and ? and t.Cecodemp in (?) order by 2");
        s.bindValue(0, QDate(2024, 3, 1));
        s.bindValue(1, QDate(2024, 3, 31));
        s.bindValue(2, QStringLiteral("0001"));
        s.exec();
        QFile g(QDir(pasta).filePath("bare_491.txt"));
        g.open(QIODevice::WriteOnly);
        while (s.next()) {
            QString linha = s.value(0).toDate().toString("ddMMyyyy") + preencher(s.value(1), 14) +
                            preencher(s.value(1), 14);
            for (int c = 2; c < 12; ++c)
                linha += preencher(s.value(c), c == 4 ? 70 : c == 5 ? 60 : 20);
            g.write((linha + "\r\n").toLatin1());
        }
        g.close();
        db.commit();
        if (linhas != titulos) {
            state.SkipWithError("rows missing");
            break;
        }
    }
}

BENCHMARK(In86Files)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(In86Files_Bare)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

KV_BENCH_MAIN()
