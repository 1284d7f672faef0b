// Saving an incoming invoice of 30 items, through the newer form's save and
// through the classic one's (the key from the generator, the
// invoice and its items, the supplier-product links, the approved items'
// statuses, the older stock model's postings and three payable titles, all in
// one unit of work) into a table of 1k and 100k invoices, beside the bare
// inserts of the same rows prepared once. The save reads by key and by the
// indexed links only, so it stays flat in the table's size. Both saves also
// write the change log of the invoice and its items (a TABLOG row per
// record, a CAMPLOG row per field filled), which they must: the twins write
// those rows too, one prepared insert a row, and the saves' counters give
// the log rows each save wrote.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/GravacaoNotaEntradaClassica.h"
#include "incoming/TDmNotaEntradaClassica.h"
#include "incoming/TDmNotaEntrada.h"
#include "db/Connection.h"
#include "db/SqlLog.h"
#include "platform/Decimal.h"

#include <QDateTime>
#include <QTime>
#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <utility>

#include <benchmark/benchmark.h>

namespace {

constexpr int kItens = 30;
constexpr int kItensFixture = 3;
// The changed fields each save logs (CAMPLOG rows): of the header and of
// each item, as the saves' counters show them.
constexpr int kCamposLogCabecalho = 40;
constexpr int kCamposLogItem = 23;
constexpr int kCamposLogCabecalhoClassico = 19;
constexpr int kCamposLogItemClassico = 18;
int proximaChaveBare = 50'000'000;

QString invoicesDatabase(int notas)
{
    static QHash<int, QString> files;
    if (files.contains(notas))
        return files.value(notas);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("incoming-invoices-spread-%1").arg(notas), [notas](QSqlDatabase db) {
            using kv::bench::mustExec;
            mustExec(db, "insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_CARACTER_SUFIXO) values (1, '0001', '/')");
            mustExec(db, "insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
            mustExec(db, "insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) "
                         "values (301, '0001', 2, 5, 'MATERIAL')");
            mustExec(db, "insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_FANTASIA, FO_RAZAO, FO_EST, "
                         "FO_TIPO, FO_CNPJ, DS_REGISTRO) values (3, '0001', '00003', 'ACME', 'ACME LTDA', 'SP', "
                         "'J', '11222333000144', 301)");
            mustExec(db, "insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, "
                         "FO_INTERVALODIAS) values (1, '1', '30/60/90', 3, 30)");
            mustExec(db, "insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (1, 100, 'COMPRA')");
            mustExec(db, "insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (5, '1102', "
                         "'COMPRA')");
            mustExec(db, "insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, OE_INTEGRA, "
                         "TP_REGISTRO, DE_REGISTRO, CT_REGISTRO, OS_REGISTRO, NO_REGISTRO) "
                         "values (2, '0001', '1', 'COMPRA', 'S', 12, 0, 8, 1, 5)");
            mustExec(db, "insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DESCRICAO, PR_TIPO) "
                         "values (1, '000001', 'PARAFUSO', 'P')");
            kv::bench::inTransaction(db, [&] {
                QSqlQuery nota(db), item(db), aprovado(db);
                // Fifty suppliers' invoices over four years, as a firm keeps them:
                // the bench supplier's month holds a few dozen at 100k.
                nota.prepare("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_NUMERO, CFCODIGO, OE_REGISTRO, "
                             "NF_DTAEMISSAO, NF_VLRTOTALNF) values (?, '0001', ?, ?, 2, ?, 30)");
                item.prepare("insert into NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_QUANTIDADE, "
                             "IT_VLRUNITARIO, IT_VLRTOTAL) values (?, ?, 1, 1, 10, 10)");
                aprovado.prepare("insert into ITENSAPROVADOS_REQ (IA_REGISTRO, RQ_REGISTRO, IT_ITEM, PR_REGISTRO, "
                                 "IA_STATUS) values (?, ?, 1, 1, 5)");
                for (int n = 1; n <= notas; ++n) {
                    nota.bindValue(0, n);
                    nota.bindValue(1, n);
                    nota.bindValue(2, n % 50 == 0 ? 3 : 100 + n % 50);
                    nota.bindValue(3, QDateTime(QDate(2024, 3, 31).addDays(-(n % 1500)), QTime(10, 0)));
                    if (!nota.exec())
                        kv::bench::fail(QStringLiteral("invoice fixture"));
                    for (int i = 1; i <= kItensFixture; ++i) {
                        item.bindValue(0, n);
                        item.bindValue(1, i);
                        if (!item.exec())
                            kv::bench::fail(QStringLiteral("item fixture"));
                    }
                    aprovado.bindValue(0, n);
                    aprovado.bindValue(1, n);
                    if (!aprovado.exec())
                        kv::bench::fail(QStringLiteral("approved item fixture"));
                }
            });
            mustExec(db, QStringLiteral("set generator GEN_NOTAENTRADA to %1").arg(notas));
        });
    files.insert(notas, file);
    return file;
}

void configurar(const QString& file)
{
    kv::bench::openMain(file);
    kv::bench::openSecond(file);
    kv::ConfiguracaoEmpresa& c = kv::configuracaoEmpresa();
    c.CECODEMP = QStringLiteral("0001");
    c.EM_ESTADO = QStringLiteral("SP");
}

// The change-log rows written so far, read beside the run: TABLOG, CAMPLOG,
// and the CAMPLOG rows of the items' entries.
struct LinhasLog {
    qint64 entradas = 0;
    qint64 campos = 0;
    qint64 camposItens = 0;
};

LinhasLog linhasLog()
{
    QSqlQuery q(kv::bench::mainDatabase());
    if (!q.exec("select (select count(*) from TABLOG), (select count(*) from CAMPLOG), "
                "(select count(*) from CAMPLOG c join TABLOG t on t.TB_REGISTRO = c.TB_REGISTRO "
                "where upper(t.NOME_TABELA) containing 'ITENS') from RDB$DATABASE") ||
        !q.next())
        kv::bench::fail(QStringLiteral("log rows"));
    return {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong()};
}

// Whether the run counts the log rows: not in a run of fixed iterations,
// whose instruction count the counting queries (which read every log row
// written) would spoil.
bool contandoLog()
{
    return !qEnvironmentVariableIsSet("KORVANE_BENCH_ITERATIONS");
}

// The log rows per save, as counters of the run.
void contarLog(benchmark::State& state, const LinhasLog& antes)
{
    if (!contandoLog())
        return;
    const LinhasLog depois = linhasLog();
    const double saves = std::max<double>(1, double(state.iterations()));
    state.counters["tablog"] = double(depois.entradas - antes.entradas) / saves;
    state.counters["camplog"] = double(depois.campos - antes.campos) / saves;
    state.counters["camplog_items"] = double(depois.camposItens - antes.camposItens) / saves;
}

void SaveIncomingInvoice(benchmark::State& state)
{
    const int notas = int(state.range(0));
    configurar(invoicesDatabase(notas));
    kv::incoming::TDmNotaEntrada dm;
    kv::incoming::InteracaoGravacaoEntrada interacao;
    interacao.solucionarInventario = [] { return false; };
    interacao.parcelas = [](const kv::finance::receivables::InstalmentDialogRequest& p) {
        kv::finance::receivables::InstalmentDialogResult r;
        r.confirmado = true;
        r.plano = p.plano;
        return std::optional(r);
    };
    int aprovado = 0;
    const LinhasLog log = contandoLog() ? linhasLog() : LinhasLog();
    for (auto _ : state) {
        dm.Abrir(0);
        kv::db::DataSet& n = dm.cdsNotaEntrada;
        n.setValue(QStringLiteral("NF_NUMERO"), 45);
        n.setValue(QStringLiteral("NF_DTAENTRADA"), QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
        n.setValue(QStringLiteral("NF_DTAEMISSAO"), QDateTime(QDate(2024, 3, 9), QTime(0, 0)));
        kv::incoming::EstadoNotaEntrada estado;
        estado.cabecalho.operacao = QStringLiteral("1");
        estado.cabecalho.natureza = QStringLiteral("1102");
        estado.cabecalho.fornecedor = QStringLiteral("3");
        estado.cabecalho.formaPagto = QStringLiteral("1");
        kv::incoming::SairFornecedor(dm, estado.cabecalho);
        for (int i = 0; i < kItens; ++i) {
            dm.NovoItem();
            kv::db::DataSet& it = dm.cdsItenNota;
            it.setValue(QStringLiteral("PR_REGISTRO"), 1);
            it.setValue(QStringLiteral("IT_QUANTIDADE"), kv::Decimal(2));
            it.setValue(QStringLiteral("IT_VLRUNITARIO"), kv::Decimal::fromString(QStringLiteral("12.5")));
            for (const char* c : {"IT_VLRSUBTOTAL", "IT_VLRTOTAL", "IT_VLRBASEICMS"})
                it.setValue(QLatin1String(c), kv::Decimal(25));
            it.post();
        }
        aprovado = aprovado % notas + 1;
        estado.itensAprovados = {{aprovado, aprovado, 1}};
        if (!kv::incoming::GravarNotaEntrada(dm, estado, interacao).gravada)
            state.SkipWithError("save");
    }
    state.counters["invoices"] = double(notas);
    contarLog(state, log);
}

// The classic form's save of the same 30 items: checks, totals, the titles'
// dialog answered at once, then items, header, titles and stock in one unit.
void SaveClassicIncomingInvoice(benchmark::State& state)
{
    const int notas = int(state.range(0));
    configurar(invoicesDatabase(notas));
    kv::configuracaoEmpresa().codigos.insert(QStringLiteral("CO_COMPRASFIN"), QStringLiteral("2"));
    kv::incoming::TDmNotaEntradaClassica dm;
    kv::incoming::EstadoNotaClassica estado;
    estado.formaPagto = QStringLiteral("1");
    estado.natureza = QStringLiteral("1102");
    estado.emissao = QDate(2024, 3, 9);
    estado.entrada = QDate(2024, 3, 10);
    kv::incoming::InteracaoNotaClassica interacao;
    interacao.parcelas = [](const kv::finance::receivables::InstalmentDialogRequest& p) {
        kv::finance::receivables::InstalmentDialogResult r;
        r.confirmado = true;
        r.plano = p.plano;
        return std::optional(r);
    };
    const LinhasLog log = contandoLog() ? linhasLog() : LinhasLog();
    for (auto _ : state) {
        dm.Incluir({});
        kv::db::DataSet& n = dm.QuNfEntrada;
        n.setValue(QStringLiteral("NF_NUMERO"), 45);
        n.setValue(QStringLiteral("CFCODIGO"), 3);
        n.setValue(QStringLiteral("OE_REGISTRO"), 2);
        for (int i = 0; i < kItens; ++i) {
            kv::incoming::ItemNotaClassica item;
            item.numero = dm.NovoItem();
            item.produto = 1;
            item.codigo = QStringLiteral("000001");
            item.quantidade = kv::Decimal(2);
            item.valorUnitario = kv::Decimal::fromString(QStringLiteral("12.5"));
            kv::incoming::CalcularSubtotalItem(item, 2);
            kv::incoming::escreverItemClassico(dm.QuNfItens, item);
            dm.QuNfItens.post();
        }
        if (!kv::incoming::GravarNotaEntradaClassica(dm, estado, interacao).gravada)
            state.SkipWithError("classic save");
    }
    state.counters["invoices"] = double(notas);
    contarLog(state, log);
}

// The bare rows of a save: the invoice, its items, the supplier-product
// link, the approved item's status, the older model's postings and three
// titles (for the newer save with their expense line and its cost-centre
// split), each statement prepared once. The classic twin's items move the
// stock as the classic form's do (IT_ESTOQUE "S", through the movement
// model's triggers), after the product's stock lock.
void bareSave(benchmark::State& state, bool classica, int camposCabecalho, int camposItem)
{
    configurar(invoicesDatabase(int(state.range(0))));
    QSqlDatabase db = kv::bench::mainDatabase();
    for (auto _ : state) {
        kv::bench::inTransaction(db, [&] {
            QSqlQuery nota(db), item(db), link(db), titulo(db), estoque(db), status(db), tablog(db), camplog(db);
            // Entered on the day the saves enter theirs, at the time of day
            // they stamp it: the stock postings follow one another in time,
            // as the saves' do, and none is posted before the others.
            nota.prepare("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_NUMERO, CFCODIGO, OE_REGISTRO, "
                         "NF_DTAEMISSAO, NF_DTAENTRADA, NF_VLRTOTALNF) values (?, '0001', 45, 3, 2, '2024-03-09', ?, "
                         "750)");
            item.prepare(classica ? "insert into NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, "
                                    "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_ESTOQUE) "
                                    "values (?, ?, 1, 2, 12.5, 25, 'S')"
                                  : "insert into NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, "
                                    "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRTOTAL) values (?, ?, 1, 2, 12.5, 25)");
            if (classica) {
                QSqlQuery trava(db);
                if (!trava.exec("update ESTOQUE_PRODUTO_TRAVA set PR_REGISTRO = PR_REGISTRO where PR_REGISTRO = 1"))
                    state.SkipWithError("stock lock");
            }
            link.prepare("update or insert into FORPRDP (CFCODIGO, PR_REGISTRO, CODFORPRD, NF_REGISTRO) "
                         "values (3, 1, '', ?) matching (CFCODIGO, PR_REGISTRO)");
            titulo.prepare("insert into FORTITULOS (TI_REGISTRO, CECODEMP, NF_REGISTRO, TI_PARCELA, TI_VLRTITULO, "
                           "TI_BAIXADO) values (?, '0001', ?, ?, 250, 'N')");
            // The newer save's titles carry their expense line and its split
            // by cost centre, one row per item's share, keyed from one block.
            QSqlQuery linhaTitulo(db), blocoRateio(db), rateio(db);
            if (!classica) {
                linhaTitulo.prepare("insert into FORTITITENS (TI_REGISTRO, IT_REGISTRO, DS_REGISTRO, IT_VLRTOTAL) "
                                    "values (?, 1, 301, 250)");
                blocoRateio.prepare(
                    QStringLiteral("select gen_id(GEN_RATEIOCENTROCUSTO, %1) from RDB$DATABASE").arg(kItens));
                rateio.prepare("insert into RATEIOCENTROCUSTO (RCC_REGISTRO, CECODEMP, TI_REGISTRO, IT_REGISTRO, "
                               "DE_REGISTRO, RCC_PERCRAT, RCC_VALOR) values (?, '0001', ?, 1, 0, 3.33, 8.33)");
            }
            estoque.prepare("execute procedure SP_ESTOQUE_INSERT('0001', 1, '2024-03-09', 2, 12.5, 1, 3, ?, 0)");
            status.prepare("update ITENSAPROVADOS_REQ set IA_STATUS = 6 where IA_REGISTRO = 1");
            tablog.prepare("insert into TABLOG (TB_REGISTRO, COD_USUARIO, OPERACAO, NOME_TABELA, EMPRESA, "
                           "CHAVE_PRIMARIA, TB_CODIGO, TB_TIPO) values (gen_id(TABLOG, 1), 0, 'I', "
                           "'NOTAENTRADAITENS', '0001', ?, '45', '') returning TB_REGISTRO");
            camplog.prepare("insert into CAMPLOG (TB_REGISTRO, CM_REGISTRO, CAMPO, VALOR_NOVO, VALOR_ANTIGO) "
                            "values (?, gen_id(CampLog, 1), ?, '12,50', null)");
            // A record's log entry, when the twin writes the log too: its
            // TABLOG row and one CAMPLOG row per field, one statement each.
            const auto registrarLog = [&](int chave, int campos) {
                if (campos == 0)
                    return;
                tablog.bindValue(0, QStringLiteral("NF_REGISTRO=%1").arg(chave));
                if (!tablog.exec() || !tablog.next())
                    state.SkipWithError("log entry");
                const QVariant registro = tablog.value(0);
                for (int c = 0; c < campos; ++c) {
                    camplog.bindValue(0, registro);
                    camplog.bindValue(1, QStringLiteral("IT_CAMPO%1").arg(c));
                    if (!camplog.exec())
                        state.SkipWithError("log field");
                }
            };
            const int chave = ++proximaChaveBare;
            nota.bindValue(0, chave);
            const QTime agora = QTime::currentTime();
            nota.bindValue(1, QDateTime(QDate(2024, 3, 10), QTime(agora.hour(), agora.minute())));
            if (!nota.exec())
                state.SkipWithError("invoice insert");
            registrarLog(chave, camposCabecalho);
            for (int i = 1; i <= kItens; ++i) {
                item.bindValue(0, chave);
                item.bindValue(1, i);
                if (!item.exec())
                    state.SkipWithError("item insert");
                registrarLog(chave, camposItem);
                estoque.bindValue(0, chave);
                if (!estoque.exec())
                    state.SkipWithError("stock posting");
            }
            link.bindValue(0, chave);
            if (!link.exec() || !status.exec())
                state.SkipWithError("link or status");
            for (int p = 1; p <= 3; ++p) {
                titulo.bindValue(0, chave * 4 + p);
                titulo.bindValue(1, chave);
                titulo.bindValue(2, p);
                if (!titulo.exec())
                    state.SkipWithError("title insert");
                if (classica)
                    continue;
                linhaTitulo.bindValue(0, chave * 4 + p);
                if (!linhaTitulo.exec() || !blocoRateio.exec() || !blocoRateio.next())
                    state.SkipWithError("title line");
                const int primeira = blocoRateio.value(0).toInt() - kItens + 1;
                for (int i = 0; i < kItens; ++i) {
                    rateio.bindValue(0, primeira + i);
                    rateio.bindValue(1, chave * 4 + p);
                    if (!rateio.exec())
                        state.SkipWithError("cost centre split");
                }
            }
        });
    }
}

// The twins write the change log the saves write (the fields of the header
// and of each item as the saves' tablog and camplog counters give them),
// one prepared statement per row.
void SaveIncomingInvoice_Bare(benchmark::State& state)
{
    bareSave(state, false, kCamposLogCabecalho, kCamposLogItem);
}

void SaveClassicIncomingInvoice_Bare(benchmark::State& state)
{
    bareSave(state, true, kCamposLogCabecalhoClassico, kCamposLogItemClassico);
}

}  // namespace

int main(int argc, char** argv)
{
    kv::bench::initialise(argc, argv, false);
    // With KORVANE_BENCH_SQL_LOG set, the statements every save runs go to
    // that file (run one iteration: --benchmark_min_time=0.0001), to count
    // them by kind.
    if (qEnvironmentVariableIsSet("KORVANE_BENCH_SQL_LOG"))
        kv::db::SqlLog::enable(QString::fromLatin1(kv::db::kMainConnection),
                               qEnvironmentVariable("KORVANE_BENCH_SQL_LOG"));
    // KORVANE_BENCH_ITERATIONS fixes the iterations (for instruction counts:
    // the difference of two counts is the cost of the saves between them).
    const int iteracoes = qEnvironmentVariableIntValue("KORVANE_BENCH_ITERATIONS");
    const std::pair<const char*, void (*)(benchmark::State&)> benchmarks[] = {
        {"SaveIncomingInvoice", SaveIncomingInvoice},
        {"SaveClassicIncomingInvoice", SaveClassicIncomingInvoice},
        {"SaveIncomingInvoice_Bare", SaveIncomingInvoice_Bare},
        {"SaveClassicIncomingInvoice_Bare", SaveClassicIncomingInvoice_Bare},
    };
    for (const auto& [nome, funcao] : benchmarks) {
        benchmark::internal::Benchmark* b =
            benchmark::RegisterBenchmark(nome, funcao)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
        if (iteracoes > 0)
            b->Iterations(iteracoes);
    }
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    kv::bench::finish();
}
