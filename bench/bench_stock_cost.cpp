// One product's average-cost recalculation over documents giving 10k and
// 100k stock movements (half incoming invoices, half outgoing invoices, one
// item each), rolled back after each run, beside its bare twin: the same
// statements through the QIBASE driver, each prepared once, the cost worked
// out inline.

#include "support/BenchDatabase.h"

#include "db/UnitOfWork.h"
#include "stock/RecalculoCustoMedio.h"

#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

// Fills a database with alternating purchases and sales of one product, then times working out its
// average cost again from those documents. Both benchmarks do their writing in a transaction that
// is rolled back at the end of each run, so every run starts from the same rows. The twin clears
// the product's costs and stock postings, posts the invoices again, walks the postings in date
// order to find the average after each purchase, and stores the latest purchase price. The fixture
// is built once for each size and shared by the two.
const QDate kInicio(2020, 1, 1);

// Stock operations 1 (101 purchase) and 2 (201 sale); incoming operation 1
// and outgoing operation 1 point to them.
QString costDatabase(int movimentos)
{
    static QHash<int, QString> files;
    if (files.contains(movimentos))
        return files.value(movimentos);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("stock-cost-%1").arg(movimentos), [movimentos](QSqlDatabase db) {
            // Rows that others point to go in first: stock operations 11 and 12 before the
            // incoming and outgoing operations that carry those numbers. Codes 101 and 201 matter
            // later, as the twin tells entries from exits by whether the code is below 200.
            for (const char* sql :
                 {"insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')",
                  "insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (11, 101, 'COMPRA')",
                  "insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (12, 201, 'VENDA')",
                  "insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OS_REGISTRO, OE_ALTERA_VALOR_COMPRA) "
                  "values (1, '0001', '1102', 11, 'S')",
                  "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO) values (1, '0001', '5102', 12)",
                  "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO) values (1, '0001', "
                  "'P', '000001', 'PARAFUSO')"})
                kv::bench::mustExec(db, QString::fromLatin1(sql));
            // The invoices' postings into the newer stock model are not what
            // the recalculation reads, and at this size they would take the
            // fill most of an hour: they stay off while the documents go in.
            const char* gatilhos[] = {"TAIUD_NOTAENTRADAITENS_ESTOQUE", "TAIUD_NOTASAIDAITENS_ESTOQUE",
                                      "TAIU_NOTAENTRADA_ESTOQUE", "TAIU_NOTASAIDA_ESTOQUE"};
            // Switched off before the filling transaction and on again after it, so the timed code
            // meets a database with its triggers active.
            for (const char* g : gatilhos)
                kv::bench::mustExec(db, QStringLiteral("alter trigger %1 inactive").arg(QLatin1String(g)));
            kv::bench::inTransaction(db, [&] {
                QSqlQuery ne(db), ni(db), ns(db), si(db), se(db);
                ne.prepare("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_DTAEMISSAO, NF_DTAENTRADA, "
                           "OE_REGISTRO) values (?, '0001', ?, ?, 1)");
                ni.prepare("insert into NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_QUANTIDADE, "
                           "IT_VLRUNITARIO) values (?, 1, 1, 3, ?)");
                ns.prepare("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_DTAEMISSAO, OD_REGISTRO, "
                           "NF_TIPO_CLI_FOR, NF_STATUS) values (?, '0001', ?, 1, 'C', '1')");
                si.prepare("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_QUANTIDADE, "
                           "IT_VLRUNITARIO) values (?, 1, 1, 2, 20)");
                // The six open parameters are date, quantity, unit value, stock operation, a kind
                // (3 with incoming invoices, 4 with outgoing ones) and the invoice number. The
                // twin's `lanca` takes the same order.
                se.prepare("execute procedure SP_SALDOESTOQUE_INSERT('0001', 1, ?, ?, ?, ?, ?, ?)");
                // Binds by position, so a list must hold exactly as many values as its statement
                // has question marks, in the same order.
                const auto exec = [](QSqlQuery& q, const QVariantList& v) {
                    for (int i = 0; i < v.size(); ++i)
                        q.bindValue(i, v.at(i));
                    if (!q.exec())
                        kv::bench::fail(QStringLiteral("cost fixture: ") + q.lastError().text());
                };
                // Each turn makes two movements, so 10,000 movements are 5,000 purchases and 5,000
                // sales. A pair buys 3 units and sells 2, which leaves the stock one unit higher
                // each time and never below zero in this order.
                for (int i = 1; i <= movimentos / 2; ++i) {
                    // Whole days at midnight, four pairs to a day after the first, which has only
                    // pairs 1 to 3. Many postings therefore share the same moment, and the date
                    // alone does not order them.
                    const QDateTime dia(kInicio.addDays(i / 4), QTime(0, 0));
                    // Prices run from 5.25 to 11.25 in a cycle of seven, so the average keeps
                    // moving: pair 1 costs 6.25 and pair 7 costs 5.25. The value is bound as text,
                    // with its two decimals written out.
                    const QString valor = QString::number(5 + i % 7) + QStringLiteral(".25");
                    exec(ne, {i, dia, dia});
                    exec(ni, {i, valor});
                    exec(se, {dia, 3, valor, 11, 3, i});
                    exec(ns, {i, dia});
                    exec(si, {i});
                    exec(se, {dia, 2, 20, 12, 4, i});
                }
            });
            for (const char* g : gatilhos)
                kv::bench::mustExec(db, QStringLiteral("alter trigger %1 active").arg(QLatin1String(g)));
        });
    files.insert(movimentos, file);
    return file;
}

void AverageCostRecalculation(benchmark::State& state)
{
    const QString file = costDatabase(int(state.range(0)));
    kv::bench::openMain(file);
    for (auto _ : state) {
        kv::db::UnitOfWork work;
        // The recalculation covers company '0001' and the list of products given, here product 1
        // alone.
        kv::stock::RecalculoCustoMedio(QStringLiteral("0001")).executar(work, {1});
        // Undoes the run's writes, so that the next one does not start from costs already worked
        // out. The rollback is inside the timed loop, as it is in the twin.
        work.rollback();
    }
    state.counters["movements"] = double(state.range(0));
}

void AverageCostRecalculation_Bare(benchmark::State& state)
{
    const QString file = costDatabase(int(state.range(0)));
    kv::bench::openMain(file);
    QSqlDatabase db = kv::bench::mainDatabase();
    // Separate query objects are needed because `lanca` runs while the cursor of `entradas` or
    // `saidas` is still open, and `custo` runs while `linhas` is being read.
    QSqlQuery apagaCusto(db), apagaSaldo(db), entradas(db), saidas(db), lanca(db), linhas(db), custo(db),
        ultima(db), preco(db);
    apagaCusto.prepare("delete from CUSTO_MEDIO_PRODUTO where CECODEMP = ? and PR_REGISTRO = ?");
    apagaSaldo.prepare("delete from SALDOESTOQUE where CECODEMP = ? and PR_REGISTRO = ?");
    // The first four columns stand in the order of the posting procedure's first four parameters
    // and the invoice number comes last, so the loop below can copy them by index. `saidas` keeps
    // the same layout.
    entradas.prepare("select N.NF_DTAEMISSAO, I.IT_QUANTIDADE, I.IT_VLRUNITARIO, O.OS_REGISTRO, N.NF_REGISTRO "
                     "from NOTAENTRADA N join NOTAENTRADAITENS I on I.NF_REGISTRO = N.NF_REGISTRO join OPENTRADA O "
                     "on O.OE_REGISTRO = N.OE_REGISTRO where N.CECODEMP = ? and I.PR_REGISTRO = ? "
                     "order by N.NF_REGISTRO");
    saidas.prepare("select N.NF_DTAEMISSAO, I.IT_QUANTIDADE, I.IT_VLRUNITARIO, O.OS_REGISTRO, N.NF_REGISTRO "
                   "from NOTASAIDA N join NOTASAIDAITENS I on I.NF_REGISTRO = N.NF_REGISTRO join OPSAIDA O on "
                   "O.OD_REGISTRO = N.OD_REGISTRO where N.CECODEMP = ? and I.PR_REGISTRO = ? and "
                   "N.NF_TIPO_CLI_FOR = 'C' and N.NF_STATUS <> '2' order by N.NF_REGISTRO");
    lanca.prepare("execute procedure SP_SALDOESTOQUE_INSERT('0001', 1, ?, ?, ?, ?, ?, ?)");
    // SE_REGISTRO settles the order of postings with equal dates, which the fixture has on nearly
    // every day.
    linhas.prepare("select S.SE_DATA, S.SE_QTDE, S.SE_VALOR, O.OS_CODIGO from SALDOESTOQUE S join OPESTOQUE O on "
                   "O.OS_REGISTRO = S.OS_REGISTRO where S.CECODEMP = ? and S.PR_REGISTRO = ? order by S.SE_DATA, "
                   "S.SE_REGISTRO");
    custo.prepare("insert into CUSTO_MEDIO_PRODUTO (CECODEMP, PR_REGISTRO, CP_DATA, CP_CUSTOMEDIO) values "
                  "('0001', 1, ?, ?)");
    // The newest purchase by entry date. In the 10,000 fixture that is invoice 5000, alone on its
    // day, with a price of 7.25.
    ultima.prepare("select first 1 I.IT_VLRUNITARIO from NOTAENTRADA N join NOTAENTRADAITENS I on I.NF_REGISTRO "
                   "= N.NF_REGISTRO where I.PR_REGISTRO = ? order by N.NF_DTAENTRADA desc");
    preco.prepare("update PRODUTOS set PR_VLRCOMPRA = ? where PR_REGISTRO = ?");
    for (auto _ : state) {
        db.transaction();
        // The old postings must go before the invoices are posted again, otherwise the ones made
        // by the fixture would be counted twice.
        for (QSqlQuery* q : {&apagaCusto, &apagaSaldo}) {
            q->bindValue(0, "0001");
            q->bindValue(1, 1);
            q->exec();
        }
        // Pairs each invoice query with the kind its postings carry, purchases before sales.
        for (auto [q, tipo] : {std::pair{&entradas, 3}, std::pair{&saidas, 4}}) {
            q->bindValue(0, "0001");
            q->bindValue(1, 1);
            q->exec();
            while (q->next()) {
                for (int i = 0; i < 4; ++i)
                    lanca.bindValue(i, q->value(i));
                lanca.bindValue(4, tipo);
                lanca.bindValue(5, q->value(4));
                lanca.exec();
            }
        }
        // Runs in the same transaction as the postings above, so it sees them before anything is
        // committed.
        linhas.bindValue(0, "0001");
        linhas.bindValue(1, 1);
        linhas.exec();
        // The average after each entry, with the exits since the last one
        // taken first (the rows come in moment order).
        double estoque = 0, media = 0;
        while (linhas.next()) {
            const int codigo = linhas.value(3).toInt();
            const double q = linhas.value(1).toDouble();
            // A sale lowers the stock and leaves the average as it was, so no cost row is written
            // for it.
            if (codigo >= 200) {
                estoque -= q;
                continue;
            }
            const double u = linhas.value(2).toDouble();
            // With stock left, the average is weighted by quantity: 3 units at 6.25 plus 3 at 7.25
            // give (18.75 + 21.75) / 6 = 6.75. With none left, or a negative balance, the purchase
            // starts afresh with its own quantity and price, which also avoids dividing by zero.
            if (estoque > 0) {
                media = (estoque * media + q * u) / (estoque + q);
                estoque += q;
            } else {
                estoque = q;
                media = u;
            }
            custo.bindValue(0, linhas.value(0));
            // Only the stored figure is rounded to two decimals. `media` keeps its full precision,
            // so rounding does not build up over thousands of purchases.
            custo.bindValue(1, QString::number(media, 'f', 2));
            custo.exec();
        }
        ultima.bindValue(0, 1);
        ultima.exec();
        // A product without purchases gets a price of 0.
        preco.bindValue(0, ultima.next() ? ultima.value(0) : QVariant(0));
        preco.bindValue(1, 1);
        preco.exec();
        db.rollback();
    }
}

}  // namespace

// The argument counts movements, not invoices pairs, and is halved when the fixture is filled.
BENCHMARK(AverageCostRecalculation)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(AverageCostRecalculation_Bare)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

KV_BENCH_MAIN();
