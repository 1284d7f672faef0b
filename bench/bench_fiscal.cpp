// The IN86 files of payable titles over 50,000 titles of 500 suppliers in
// one month: both files written as the window writes them (the 421 line of
// every title, the 491 line of every supplier), beside a bare twin that runs
// the same two selections through the driver alone and writes the same
// fixed-width lines with plain string padding.
//
// The tax summary rebuild over 10,000 invoices of three items each in one
// month, one unit of work per invoice with its audited nature update, beside
// a bare twin that runs the same grouped selection through the driver and
// writes the same rows, item natures and log rows, one transaction per
// invoice.

#include "support/BenchDatabase.h"

#include "fiscal/AtualizacaoTributacao.h"
#include "fiscal/GeracaoIn86.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Title i goes to supplier 1 + i % 500, so from 500 titles up no supplier is left without one.
// With 50,000 titles a supplier has 100 of them, and the distinct selection of the bare twin still
// gives 500 rows.
constexpr int kFornecedores = 500;

// Suppliers go in before the titles that name them, all in one transaction. The row count is part
// of the fixture's name, so two sizes do not share a name.
QString in86Database(int titulos)
{
    return kv::bench::fixtureDatabase(QStringLiteral("in86-%1").arg(titulos), [titulos](QSqlDatabase db) {
        kv::bench::inTransaction(db, [&] {
            QSqlQuery f(db), t(db);
            // FO_CPF, FO_CCM and FO_PAIS are not given. The coalesce of the bare twin's selections
            // therefore takes FO_CNPJ, which is set for all suppliers.
            f.prepare("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_DATACAD, FO_CNPJ, FO_RAZAO, FO_ENDERECO, "
                      "FO_NUMERO, FO_BAIRRO, FO_CIDADE, FO_EST, FO_CEP, FO_INSC, PL_CTA) VALUES (?, '0001', "
                      "'2024-01-10', ?, ?, 'RUA DO COMERCIO', '100', 'CENTRO', 'SAO PAULO', 'SP', '01001000', "
                      "'110.042.490.114', '21101')");
            for (int i = 1; i <= kFornecedores; ++i) {
                f.bindValue(0, i);
                // Fourteen digits, which fill the 14-character column exactly and need the LL
                // suffix. Supplier 7 gets 10000000000007. The numbers differ per supplier and rise
                // with the code, so a distinct selection does not merge two suppliers.
                f.bindValue(1, QStringLiteral("%1").arg(10000000000000LL + i));
                f.bindValue(2, QStringLiteral("FORNECEDOR %1 LTDA").arg(i));
                if (!f.exec())
                    kv::bench::fail("supplier: " + f.lastError().text());
            }
            t.prepare("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
                      "TI_DTAVENCIMENTO, TI_OBSERVACAO1, TI_VLRTITULO, TI_VLRORIGINAL, TI_VLRDESCONTO) VALUES (?, "
                      "'0001', ?, ?, ?, ?, 'COMPRA DE MATERIAL', ?, ?, 0)");
            for (int i = 1; i <= titulos; ++i) {
                // The amount is built as decimal text, so no binary rounding enters the fixture.
                // Title 1234 gives 50 + 334 and 34 cents, "384.34". The two-digit zero fill
                // matters: title 1205 must give "355.05", not "355.5". Amounts run from 50.00 to
                // 949.99.
                const QString valor = QStringLiteral("%1.%2").arg(50 + i % 900).arg(i % 100, 2, 10, QLatin1Char('0'));
                t.bindValue(0, i);
                t.bindValue(1, 1 + i % kFornecedores);
                t.bindValue(2, QStringLiteral("NF%1").arg(i));
                // The remainder by 28 keeps issue dates between 1 and 28 March, so the period
                // asked for below takes in all titles, and the count of lines can be compared with
                // titulos. Title 50 is issued on 23 March and falls due on 23 April.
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

// The database is opened and the request filled before the loop, so the timing covers the call
// that generates the files and the check of its result.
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
        // A run that wrote too few lines would look fast, so the count of 421 lines must equal the
        // titles inserted. SkipWithError does not leave a range-for loop by itself; the break
        // does.
        if (!r.gerou421 || !r.gerou491 || r.linhas421 != titulos) {
            state.SkipWithError(qPrintable("IN86: " + r.erro421 + r.erro491));
            break;
        }
        // The counters are assigned, not added to, so with more iterations they would still show
        // the lines of one run.
        state.counters["421 lines"] = r.linhas421;
        state.counters["491 lines"] = r.linhas491;
    }
}

// Cuts first and pads after, because leftJustified alone leaves a longer text at its full length
// and would shift the columns behind it. "SP" at width 20 becomes SP and 18 blanks; a null value
// becomes blanks for the whole width.
QString preencher(const QVariant& v, int largura)
{
    return v.toString().left(largura).leftJustified(largura, QLatin1Char(' '));
}

// Writes an amount as whole cents in 17 digits without a decimal point: 384.34 becomes
// 00000000000038434. The rounding is needed because the product of a double and 100 can land just
// under the whole number, and a plain cast would then lose a cent. A null gives 17 zeros.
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
        // One transaction spans both selections and both files, and ends at the commit after the
        // second file is closed.
        db.transaction();
        QSqlQuery q(db);
        // Must be set before exec. The rows are read once in order, so the driver need not keep
        // those already passed.
        q.setForwardOnly(true);
        // The column order is a contract with the q.value(n) calls below: 4 is the amount less the
        // discount, 6 the original amount, 2 the issue date and 7 the due date.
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
        // WriteOnly empties an existing file, so a repeated pass does not append. Text mode is
        // left out because the lines carry their own "\r\n", which it would alter on Windows.
        f.open(QIODevice::WriteOnly);
        int linhas = 0;
        while (q.next()) {
            // The widths add up to 28 + 14 + 8 + 50 + 17 + 4 + 12 + 17 + 8 + 8 + 12 = 178
            // characters, 180 with the line end. The issue date appears twice. The sum holds only
            // with valid dates, since an invalid QDate formats to an empty text.
            const QString linha = preencher(q.value(0), 28) + preencher(q.value(1), 14) +
                                  q.value(2).toDate().toString("ddMMyyyy") + preencher(q.value(3), 50) +
                                  centavos(q.value(4)) + "PPag" + preencher(q.value(5), 12) + centavos(q.value(6)) +
                                  q.value(2).toDate().toString("ddMMyyyy") + q.value(7).toDate().toString("ddMMyyyy") +
                                  preencher(q.value(8), 12) + "\r\n";
            // Latin-1 is one byte per character, so a width in characters is also the width in
            // bytes; UTF-8 would lengthen a line with accented letters.
            f.write(linha.toLatin1());
            ++linhas;
        }
        f.close();
        QSqlQuery s(db);
        s.setForwardOnly(true);
        // The join yields a row per title, and distinct folds these to one per supplier, as it
        // selects supplier columns alone. "order by 2" sorts by the coalesced document number.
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
            // Columns 2 to 11 take 20 characters except the name (4) with 70 and the address (5)
            // with 60, which makes 290. With the date and the document number written twice the
            // line has 326 characters before its end.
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

// The argument reaches the function as state.range(0). Iterations(1) fixes a single pass, where
// the library would otherwise choose the count itself.
BENCHMARK(In86Files)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(In86Files_Bare)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Builds invoices whose items still have nature 0, which is the state the bare twin's selection
// looks for.
QString tributacaoDatabase(int notas)
{
    // Goods items: the summary is made of an invoice's goods items.
    return kv::bench::fixtureDatabase(QStringLiteral("tributacao-goods-%1").arg(notas), [notas](QSqlDatabase db) {
        // The invoice headers below refer to this row by its number 1, and the bare twin passes
        // the code 5102 to the procedure as a literal. The three places must change together.
        kv::bench::mustExec(db, "INSERT INTO NATUREZAOPE (NO_REGISTRO, NO_CODIGO) VALUES (1, '5102')");
        kv::bench::mustExec(db, "INSERT INTO ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) "
                                "VALUES (1, '040', '2', 'N')");
        kv::bench::inTransaction(db, [&] {
            QSqlQuery n(db), i(db);
            n.prepare("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NO_REGISTRO, "
                      "NF_DTAEMISSAO) VALUES (?, '0001', ?, '1', 1, ?)");
            i.prepare("INSERT INTO NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_TIPOPRODUTO, IT_PRODUTO, PR_REGISTRO, "
                      "NO_REGISTRO, IT_ALQICMS, IT_RTICMS, IT_VLRBASEICMS, IT_VLRICMS, IT_VLRSUBTOTAL) "
                      "VALUES (?, ?, 'P', ?, ?, 0, ?, ?, ?, ?, ?)");
            for (int r = 1; r <= notas; ++r) {
                n.bindValue(0, r);
                n.bindValue(1, r);
                // The issue moment carries a time of day, 10:00, which is why the bare selection
                // casts the column to a date before comparing it.
                n.bindValue(2, QDateTime(QDate(2024, 3, 1).addDays(r % 28), QTime(10, 0)));
                if (!n.exec())
                    kv::bench::fail("invoice: " + n.lastError().text());
                // Three different rates give three groups per invoice with one item in each, so
                // grouping by rate has real work to do.
                const char* aliquotas[] = {"18", "12", "0"};
                for (int k = 0; k < 3; ++k) {
                    i.bindValue(0, r);
                    i.bindValue(1, k + 1);
                    i.bindValue(2, QStringLiteral("P%1").arg(k));
                    i.bindValue(3, k + 1);
                    i.bindValue(4, QString::fromLatin1(aliquotas[k]));
                    // The third item is the untaxed one: code 040, base 0 and tax 0, yet a
                    // subtotal of 100.00. The other two have base 100.00 and tax 18.00 or 12.00,
                    // in step with their rates.
                    i.bindValue(5, k == 2 ? QStringLiteral("040") : QStringLiteral("000"));
                    i.bindValue(6, k == 2 ? QStringLiteral("0") : QStringLiteral("100.00"));
                    i.bindValue(7, k == 0 ? QStringLiteral("18.00") : k == 1 ? QStringLiteral("12.00")
                                                                         : QStringLiteral("0"));
                    i.bindValue(8, QStringLiteral("100.00"));
                    if (!i.exec())
                        kv::bench::fail("item: " + i.lastError().text());
                }
            }
        });
    });
}

// The period as the fixture left it: the items without a nature, no summary
// row and no audit row. A rebuild writes all three, so a second pass over
// its own result would rewrite nothing; every iteration starts from here
// (outside the timing), so that each measures the same work.
void restaurarTributacao(benchmark::State& state)
{
    // Pairs with ResumeTiming at the end, so this has to be called inside the benchmark loop,
    // where the timer is running.
    state.PauseTiming();
    QSqlDatabase db = kv::bench::mainDatabase();
    kv::bench::inTransaction(db, [&] {
        kv::bench::mustExec(db, "UPDATE NOTASAIDAITENS SET NO_REGISTRO = 0 WHERE NO_REGISTRO <> 0");
        kv::bench::mustExec(db, "DELETE FROM NOTASAIDA_TRIBUTACAO");
        kv::bench::mustExec(db, "DELETE FROM TABLOG");  // its CAMPLOG rows go with it
        kv::bench::mustExec(db, "DELETE FROM TABLOG_CONTAGEM");
    });
    // The old versions go now, not inside the next run: a read of every
    // row (the count is worked out at the fetch) collects them.
    for (const char* tabela : {"NOTASAIDAITENS", "NOTASAIDA_TRIBUTACAO", "TABLOG", "CAMPLOG", "TABLOG_CONTAGEM"}) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))) || !q.next())
            kv::bench::fail(QStringLiteral("count of %1").arg(QLatin1String(tabela)));
    }
    state.ResumeTiming();
}

void TaxSummaryRebuild(benchmark::State& state)
{
    const int notas = int(state.range(0));
    // The invoice's data module reads some of its rows on the second
    // connection, as in the program.
    const QString file = tributacaoDatabase(notas);
    kv::bench::openMain(file);
    // Both connections open the same database file, so rows read on either one come from the same
    // fixture.
    kv::bench::openSecond(file);
    kv::fiscal::PedidoAtualizacaoTributacao p;
    p.empresa = QStringLiteral("0001");
    p.inicio = {2024, 3, 1};
    p.fim = {2024, 3, 31};
    for (auto _ : state) {
        restaurarTributacao(state);
        const kv::fiscal::ResultadoAtualizacaoTributacao r = kv::fiscal::AtualizarTributacaoNotas(p);
        // The fixture's invoices all lie in the period and have goods items, so one summary per
        // invoice is expected; fewer would mean the time measured less work.
        if (r.resumos != notas) {
            state.SkipWithError(qPrintable(QStringLiteral("summary rows missing: %1 of %2 written, %3 invoices read")
                                               .arg(r.resumos)
                                               .arg(notas)
                                               .arg(r.notas)));
            break;
        }
        state.counters["invoices"] = r.notas;
    }
}

// The same selection, summary rows and item natures through the driver, with
// what the rebuild must also do: one transaction per invoice, committed
// before the next begins (a failure keeps the invoices done), and each item's
// change of nature logged (its TABLOG row and the CAMPLOG row of the column).
// The driver ties a prepared statement to the transaction it was prepared
// in, so each invoice's statements are prepared in its transaction.
void TaxSummaryRebuild_Bare(benchmark::State& state)
{
    const int notas = int(state.range(0));
    kv::bench::openMain(tributacaoDatabase(notas));
    QSqlDatabase db = kv::bench::mainDatabase();
    struct Item {
        int numero = 0;
    };
    // What one invoice adds up to across its rate groups. The order of the first two fields
    // matters, because the push_back below fills them by position and leaves the sums at zero.
    struct Nota {
        int registro = 0, natureza = 0;
        double b18 = 0, b12 = 0, isentas = 0, total = 0, v18 = 0, v12 = 0;
        std::vector<Item> itens;
    };
    for (auto _ : state) {
        restaurarTributacao(state);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // Returns a row per invoice, nature and rate, with the item numbers of the group joined by
        // commas. The order by invoice is required: the reading loop recognises a new invoice by
        // its number differing from the last one.
        q.prepare("select N.NF_REGISTRO, N.NO_REGISTRO, I.IT_ALQICMS, sum(I.IT_VLRBASEICMS), sum(I.IT_VLRICMS), "
                  "sum(I.IT_VLRSUBTOTAL), list(I.IT_NUMERO) from NOTASAIDA N join NOTASAIDAITENS I on "
                  "I.NF_REGISTRO = N.NF_REGISTRO where N.CECODEMP = ? and cast(N.NF_DTAEMISSAO as date) between ? "
                  "and ? and I.IT_TIPOPRODUTO = 'P' and (I.NO_REGISTRO is null or I.NO_REGISTRO = 0) "
                  "group by N.NF_REGISTRO, N.NO_REGISTRO, I.IT_ALQICMS order by N.NF_REGISTRO");
        q.bindValue(0, QStringLiteral("0001"));
        // The bounds lie one day outside March on both sides. The fixture's invoices are dated 1
        // to 28 March, so this reads the same rows as the exact month.
        q.bindValue(1, QDate(2024, 2, 29));
        q.bindValue(2, QDate(2024, 4, 1));
        q.exec();
        std::vector<Nota> lidas;
        while (q.next()) {
            // The test for empty comes first, since back() on an empty vector is undefined.
            if (lidas.empty() || lidas.back().registro != q.value(0).toInt())
                lidas.push_back({q.value(0).toInt(), q.value(1).toInt()});
            Nota& n = lidas.back();
            for (const QString& numero : q.value(6).toString().split(','))
                n.itens.push_back({numero.trimmed().toInt()});
            const double aliquota = q.value(2).toDouble();
            // 18 and 12 are exact in a double, so equality works here. Taxed groups add their base
            // to the total, other rates their subtotal, because the untaxed item has base 0. A
            // fixture invoice ends with bases 100 and 100, 100 in isentas, taxes 18 and 12, and a
            // total of 300.
            if (aliquota == 18) {
                n.b18 += q.value(3).toDouble();
                n.v18 += q.value(4).toDouble();
                n.total += q.value(3).toDouble();
            } else if (aliquota == 12) {
                n.b12 += q.value(3).toDouble();
                n.v12 += q.value(4).toDouble();
                n.total += q.value(3).toDouble();
            } else {
                n.isentas += q.value(5).toDouble();
                n.total += q.value(5).toDouble();
            }
        }
        // Closes the cursor before the first invoice's transaction begins; what the writing needs
        // is already in lidas.
        q.finish();
        int escritas = 0;
        for (const Nota& n : lidas) {
            db.transaction();
            QSqlQuery sp(db), u(db), chave(db), log(db), campo(db);
            sp.prepare("EXECUTE PROCEDURE SP_NOTASAIDA_TRIBUTACAO (?, ?, '5102', 0, ?, ?, 0, ?, 0, 0, ?, 0, ?, ?, "
                       "0, 0, 0, 0, ?, 0, 'D')");
            u.prepare("update NOTASAIDAITENS set NO_REGISTRO = ? where NF_REGISTRO = ? and IT_NUMERO = ?");
            // Reserves the log numbers of a whole invoice in one call, where a step of 1 would
            // need a call per item.
            chave.prepare("SELECT GEN_ID(TABLOG, ?) FROM RDB$DATABASE");
            log.prepare("INSERT INTO TABLOG (TB_REGISTRO, COD_USUARIO, OPERACAO, NOME_TABELA, EMPRESA, "
                        "CHAVE_PRIMARIA, TB_CODIGO, TB_TIPO) VALUES (?, 0, 'U', 'NOTASAIDAITENS', '0001', ?, ?, '')");
            campo.prepare("INSERT INTO CAMPLOG (TB_REGISTRO, CM_REGISTRO, CAMPO, VALOR_NOVO, VALOR_ANTIGO) "
                          "VALUES (?, gen_id(CampLog, 1), 'NO_REGISTRO', ?, '0')");
            chave.bindValue(0, int(n.itens.size()));
            chave.exec();
            chave.next();
            // GEN_ID returns the value after the step, so the item count is taken off to find the
            // number before the block. If it returns 43 for three items, the start is 40 and the
            // rows get 41, 42 and 43.
            qlonglong registro = chave.value(0).toLongLong() - qlonglong(n.itens.size());
            for (const Item& i : n.itens) {
                u.bindValue(0, n.natureza);
                u.bindValue(1, n.registro);
                u.bindValue(2, i.numero);
                u.exec();
                // Raised before use, since the start value lies before the reserved block. The
                // CAMPLOG row below repeats the number to tie itself to this TABLOG row.
                log.bindValue(0, ++registro);
                // The logged key joins invoice and item with a semicolon: item 2 of invoice 7 is
                // "7;2".
                log.bindValue(1, QStringLiteral("%1;%2").arg(n.registro).arg(i.numero));
                log.bindValue(2, QString::number(n.registro));
                log.exec();
                campo.bindValue(0, registro);
                campo.bindValue(1, QString::number(n.natureza));
                campo.exec();
            }
            sp.bindValue(0, n.registro);
            sp.bindValue(1, n.natureza);
            sp.bindValue(2, n.b18);
            sp.bindValue(3, n.b12);
            sp.bindValue(4, n.isentas);
            sp.bindValue(5, n.total);
            sp.bindValue(6, n.v18);
            sp.bindValue(7, n.v12);
            sp.bindValue(8, n.v18 + n.v12);
            // The break leaves just the loop over invoices. The invoice is then missing from
            // escritas, and the comparison after the loop ends the benchmark loop too.
            if (!sp.exec()) {
                state.SkipWithError(qPrintable(sp.lastError().text()));
                break;
            }
            // Item natures, log rows and summary of an invoice become permanent together, and
            // escritas counts it only afterwards.
            db.commit();
            ++escritas;
        }
        if (escritas != notas) {
            state.SkipWithError("summary rows missing");
            break;
        }
    }
}

BENCHMARK(TaxSummaryRebuild)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TaxSummaryRebuild_Bare)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

KV_BENCH_MAIN()
