// The quotation sheet of 4 participants x 1,000 items built (the quotation,
// its participants and each one's items read, the lines placed) and laid out
// on its pages, beside the bare reads of the same rows. The placement looks
// for a shared line among the lines placed so far, so it grows with the
// lines of the quotation, not with the table.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "purchasing/FolhaCotacao.h"

#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

constexpr int kParticipantes = 4;
constexpr int kItens = 1000;

QString quotationDatabase()
{
    static QString file;
    if (!file.isEmpty())
        return file;
    file = kv::bench::fixtureDatabase(QStringLiteral("quotation-sheet-4x1000"), [](QSqlDatabase db) {
        kv::bench::mustExec(
            db, "insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA) values ('0001', 'MATRIZ', 'LOJA')");
        kv::bench::mustExec(db, "insert into COTACAO (CO_REGISTRO, CECODEMP, CO_NUMERO, CO_DATA) "
                                "values (1, '0001', 1, '2026-01-05')");
        kv::bench::inTransaction(db, [&] {
            QSqlQuery produto(db), fornecedor(db), participante(db), item(db);
            produto.prepare("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO, "
                            "PR_UNDVENDA) values (?, '0001', ?, 'PRODUTO', 'P', 'UN')");
            for (int p = 1; p <= kItens; ++p) {
                produto.bindValue(0, p);
                produto.bindValue(1, QString::number(p).rightJustified(6, u'0'));
                if (!produto.exec())
                    kv::bench::fail(QStringLiteral("product fixture"));
            }
            fornecedor.prepare(
                "insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA) "
                "values (?, '0001', ?, 'FORNECEDOR', 'FORNECEDOR')");
            participante.prepare(
                "insert into PARTCOTACAO (CO_REGISTRO, CFCODIGO, PC_VLRFRETE) values (1, ?, 10)");
            item.prepare(
                "insert into ITENSCOTACAO (IC_REGISTRO, CO_REGISTRO, CFCODIGO, PR_REGISTRO, CO_ITEM, "
                "IT_ITEM, "
                "IT_QTDE, IT_VLRUNIT, IT_VLRDESC, IT_ALIQ, IT_TOTALITEM) values (?, 1, ?, ?, ?, ?, 2, 10, 0, "
                "0, 20)");
            int chave = 0;
            for (int f = 1; f <= kParticipantes; ++f) {
                fornecedor.bindValue(0, f);
                fornecedor.bindValue(1, QString::number(f).rightJustified(5, u'0'));
                participante.bindValue(0, f);
                if (!fornecedor.exec() || !participante.exec())
                    kv::bench::fail(QStringLiteral("participant fixture"));
                for (int i = 1; i <= kItens; ++i) {
                    item.bindValue(0, ++chave);
                    item.bindValue(1, f);
                    item.bindValue(2, i);
                    item.bindValue(3, i);
                    item.bindValue(4, i);
                    if (!item.exec())
                        kv::bench::fail(QStringLiteral("item fixture"));
                }
            }
        });
    });
    return file;
}

void configurar()
{
    const QString file = quotationDatabase();
    kv::bench::openMain(file);
    kv::bench::openSecond(file);
    kv::configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
}

void QuotationSheet(benchmark::State& state)
{
    configurar();
    for (auto _ : state) {
        const QList<kv::purchasing::LinhaFolha> folha =
            kv::purchasing::MontarFolhasCotacao(1, 1, "0001", true);
        const kv::ui::ReportDocument doc = kv::purchasing::RelatorioFolhaCotacao(folha, QImage()).render();
        benchmark::DoNotOptimize(doc.pageCount());
    }
}

// The lines alone, without the layout.
void QuotationSheetLines(benchmark::State& state)
{
    configurar();
    for (auto _ : state)
        benchmark::DoNotOptimize(kv::purchasing::MontarFolhasCotacao(1, 1, "0001", true).size());
}

void QuotationSheet_Bare(benchmark::State& state)
{
    configurar();
    QSqlDatabase db = kv::bench::mainDatabase();
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        int linhas = 0;
        for (int f = 1; f <= kParticipantes; ++f) {
            q.exec(QStringLiteral(
                       "select I.PR_REGISTRO, P.PR_DESCRICAO, I.IT_QTDE, I.IT_VLRUNIT, I.IT_TOTALITEM "
                       "from ITENSCOTACAO I join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO "
                       "where I.CO_REGISTRO = 1 and I.CFCODIGO = %1 order by I.IT_ITEM")
                       .arg(f));
            while (q.next())
                ++linhas;
        }
        benchmark::DoNotOptimize(linhas);
    }
}

}  // namespace

BENCHMARK(QuotationSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(QuotationSheetLines)->Unit(benchmark::kMillisecond);
BENCHMARK(QuotationSheet_Bare)->Unit(benchmark::kMillisecond);

// The layout measures its texts: a GUI application.
KV_BENCH_MAIN_WIDGETS();
