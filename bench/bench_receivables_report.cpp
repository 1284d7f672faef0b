// The receivables report ("Títulos a Receber", its compact listing: one line
// per open title of a year by due date, a total per day and the general
// totals) of 10,000 and 100,000 titles of 200 clients: the time from "Imprimir"
// to the preview showing its first page, and the whole report written as a
// PDF file.
//
// The first page's twin runs the listing's own statement (the layout builds
// it, with the same bound values) through the bare driver, prepared once in
// one read transaction, and reads the rows a first page can hold (a page of
// 3,508 units holds no more than 70 lines of 50): what a preview needs before
// it can show anything. The PDF's twin reads every row of the same statement
// the same way and writes them with Qt's PDF writer alone, one text per
// column, 60 lines a page: the cost of the bytes without the layout's bands.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/receivables/reports/ReceivablesReportPrint.h"
#include "finance/receivables/reports/TFRMRelCReceberCompactado.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/TConfigModulos.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

using namespace kv::finance::receivables;

constexpr int kClientes = 200;
constexpr int kLinhasPrimeiraPagina = 70;

void configurar()
{
    kv::ConfiguracaoEmpresa& c = kv::configuracaoEmpresa();
    c.caption = QStringLiteral("KvMarlo");
    c.CECODEMP = QStringLiteral("0001");
    kv::users::configModulos().Usuario = 0;
}

QString reportDatabase(int titulos)
{
    static QHash<int, QString> files;
    if (files.contains(titulos))
        return files.value(titulos);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("receivables-report-%1").arg(titulos), [titulos](QSqlDatabase db) {
            kv::bench::mustExec(db,
                                "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'MATRIZ LTDA')");
            kv::bench::mustExec(
                db, "INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (7, '0001', 70)");
            kv::bench::mustExec(db, "INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) "
                                    "VALUES (12, '0001', '0002', 'CARTEIRA')");
            kv::bench::inTransaction(db, [&] {
                QSqlQuery cliente(db), titulo(db);
                cliente.prepare(
                    "INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_RAZAO) "
                    "VALUES (?, '0001', ?, ?, ?)");
                for (int i = 1; i <= kClientes; ++i) {
                    cliente.bindValue(0, i);
                    cliente.bindValue(1, QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')));
                    cliente.bindValue(2, QStringLiteral("CLIENTE %1").arg(i));
                    cliente.bindValue(3, QStringLiteral("CLIENTE NUMERO %1 COMERCIO LTDA").arg(i));
                    if (!cliente.exec())
                        kv::bench::fail("client: " + cliente.lastError().text());
                }
                titulo.prepare("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, CT_REGISTRO, "
                               "TP_REGISTRO, TI_DUPLICATA, TI_PARCELA, TI_PARCELATOTAL, TI_DTAEMISSAO, "
                               "TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRTOTAL, TI_BAIXADO, FLG_UTILIZACAO) "
                               "VALUES (?, '0001', ?, 7, 12, ?, 1, 1, '2025-01-01', ?, ?, ?, 'N', 'N')");
                for (int i = 1; i <= titulos; ++i) {
                    const QString valor =
                        QStringLiteral("%1.%2").arg(50 + i % 900).arg(i % 100, 2, 10, QLatin1Char('0'));
                    titulo.bindValue(0, i);
                    titulo.bindValue(1, 1 + i % kClientes);
                    titulo.bindValue(2, QStringLiteral("NF%1").arg(i, 8, 10, QLatin1Char('0')));
                    titulo.bindValue(3, QDate(2025, 1, 1).addDays(i % 365));
                    titulo.bindValue(4, valor);
                    titulo.bindValue(5, valor);
                    if (!titulo.exec())
                        kv::bench::fail("title: " + titulo.lastError().text());
                }
            });
            kv::bench::mustExec(db, QStringLiteral("SET GENERATOR GEN_CLITITULOS TO %1").arg(titulos));
        });
    files.insert(titulos, file);
    return file;
}

// What the form hands over for the compact listing of 2025 by due date, open
// titles, a total per day, the one company listed.
ReceivablesReportChoice escolha()
{
    ReceivablesReportChoice e;
    e.tipo = ReceivablesReportChoice::Compacto;
    e.ordem = ColunaData::Vencimento;
    e.dataInicial = QStringLiteral("01/01/2025");
    e.dataFinal = QStringLiteral("31/12/2025");
    e.totalizarDia = true;
    e.empresas = {QStringLiteral("0001 MATRIZ LTDA")};
    e.empresaAtual = QStringLiteral("0001");
    e.cabecalho.empresa = QStringLiteral("MATRIZ LTDA");
    e.cabecalho.usuario = QStringLiteral("SUPERVISOR");
    return e;
}

// The listing's statement as the print builds it from the same choice.
ReportStatement instrucao()
{
    TFRMRelCReceberCompactado r;
    r.coluna = ColunaData::Vencimento;
    r.DataInicial = QDateTime(QDate(2025, 1, 1), QTime(0, 0));
    r.DataFinal = QDateTime(QDate(2025, 12, 31), QTime(23, 59));
    r.Filiais = {QStringLiteral("0001")};
    r.TotalizarDia = true;
    return r.MontarSQL();
}

// The listing's pages as the print hands them to the preview.
std::shared_ptr<kv::ui::ReportStream> relatorio(benchmark::State& state)
{
    ReceivablesReportOutcome s = imprimirContasReceber(escolha());
    if (s.documentos.isEmpty()) {
        state.SkipWithError("the report found nothing");
        return std::make_shared<kv::ui::ReportStream>(kv::ui::ReportDocument());
    }
    return s.documentos.first().fluxo;
}

void ReceivablesReportFirstPage(benchmark::State& state)
{
    const int titulos = int(state.range(0));
    kv::bench::openMain(reportDatabase(titulos));
    configurar();
    for (auto _ : state) {
        const std::shared_ptr<kv::ui::ReportStream> paginas = relatorio(state);
        kv::ui::TFrmQckrptPreview previa(paginas);
        previa.show();
        // The first page painted, as the user first sees it.
        const QPixmap tela = previa.grab();
        benchmark::DoNotOptimize(tela.width());
        state.counters["pages shown"] = previa.documento().pageCount();
        previa.close();
    }
    state.counters["titles"] = titulos;
}

// Binds the statement's values by name.
bool preparar(QSqlQuery& q, const ReportStatement& s, benchmark::State& state)
{
    q.setForwardOnly(true);
    if (!q.prepare(s.texto())) {
        state.SkipWithError(qPrintable("prepare: " + q.lastError().text()));
        return false;
    }
    for (auto it = s.valores.begin(); it != s.valores.end(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
    return true;
}

void ReceivablesReportFirstPage_Bare(benchmark::State& state)
{
    const int titulos = int(state.range(0));
    kv::bench::openMain(reportDatabase(titulos));
    QSqlDatabase db = kv::bench::mainDatabase();
    const ReportStatement s = instrucao();
    for (auto _ : state) {
        db.transaction();
        QSqlQuery q(db);
        if (!preparar(q, s, state) || !q.exec()) {
            state.SkipWithError(qPrintable("select: " + q.lastError().text()));
            break;
        }
        int lidas = 0;
        while (lidas < kLinhasPrimeiraPagina && q.next()) {
            for (int c = 0; c < 21; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++lidas;
        }
        q.finish();
        db.commit();
        if (lidas != kLinhasPrimeiraPagina) {
            state.SkipWithError("too few rows");
            break;
        }
    }
    state.counters["titles"] = titulos;
}

QString pdf(const char* nome)
{
    return QDir(kv::bench::scratchFolder()).filePath(QString::fromLatin1(nome));
}

void ReceivablesReportPdf(benchmark::State& state)
{
    const int titulos = int(state.range(0));
    kv::bench::openMain(reportDatabase(titulos));
    configurar();
    const QString arquivo = pdf("receivables.pdf");
    for (auto _ : state) {
        const std::shared_ptr<kv::ui::ReportStream> paginas = relatorio(state);
        state.counters["pages"] = paginas->savePdf(arquivo);
        state.counters["bytes"] = double(QFile(arquivo).size());
    }
    state.counters["titles"] = titulos;
}

void ReceivablesReportPdf_Bare(benchmark::State& state)
{
    const int titulos = int(state.range(0));
    kv::bench::openMain(reportDatabase(titulos));
    QSqlDatabase db = kv::bench::mainDatabase();
    const ReportStatement s = instrucao();
    const QString arquivo = pdf("receivables-bare.pdf");
    const QList<double> xs{0, 190, 340, 560, 770, 880, 990, 1450, 1800, 1920, 2040, 2130};
    const QList<int> colunas{0, 3, 4, 5, 12, 11, 14, 6, 7, 8, 2, 12};
    for (auto _ : state) {
        db.transaction();
        QSqlQuery q(db);
        if (!preparar(q, s, state) || !q.exec()) {
            state.SkipWithError(qPrintable("select: " + q.lastError().text()));
            break;
        }
        QPdfWriter w(arquivo);
        w.setResolution(300);
        w.setPageSize(QPageSize(QPageSize::A4));
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&w);
        p.setFont(QFont(QStringLiteral("Courier New"), 7));
        int lidas = 0, linha = 0;
        while (q.next()) {
            if (linha == 60) {
                w.newPage();
                linha = 0;
            }
            const double y = 400 + 50 * linha++;
            for (int c = 0; c < xs.size(); ++c)
                p.drawText(QPointF(125 + xs[c], y), q.value(colunas[c]).toString());
            ++lidas;
        }
        p.end();
        q.finish();
        db.commit();
        if (lidas != titulos) {
            state.SkipWithError("rows missing");
            break;
        }
        state.counters["bytes"] = double(QFile(arquivo).size());
    }
    state.counters["titles"] = titulos;
}

BENCHMARK(ReceivablesReportFirstPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ReceivablesReportFirstPage_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReceivablesReportPdf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ReceivablesReportPdf_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

KV_BENCH_MAIN_WIDGETS()
