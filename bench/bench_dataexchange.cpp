// The invoice import of a file of 1,000 invoices of ten items each (100
// clients, 50 products, one title and one carrier an invoice): checked whole,
// then written in one unit of work through the invoice data module and the
// receivables title service, beside a bare twin that splits the same lines
// and writes the headers, items, summary rows, titles, the series' control
// row of each number and the carriers with statements prepared once, in one
// transaction. The invoice's data set is audited, so
// the import writes each new invoice's change log (a TABLOG row and a
// CAMPLOG row for each of its 55 fields filled), which it must: the twin
// writes those rows too, through the log's procedure as the program does.
//
// The tax summary rebuild over 10,000 invoices and its twin are in
// bench_fiscal.
//
// KORVANE_BENCH_CHECK=1 prints, after each import, a digest of every row the
// import wrote or logged (the audit rows' time of writing left out), one
// line a table on stderr: two builds that print the same lines wrote the
// same rows. The twin prints its own, whose counts match the program's.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "dataexchange/ImportacaoNF.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The fixed sums elsewhere depend on this count: ten items of 10.00 with 1.80 of ICMS give the
// 100.00 and 18.00 written in each invoice's totals line, in its title and in kCamposLogNota.
// Changing it alone leaves those figures out of step with the items.
constexpr int kItens = 10;

// The fields a new invoice's log entry names, and the value the import
// fills each with where the twin's invoice row does not give it.
struct CampoLogado {
    const char* campo;
    // Null marks a value that differs from one invoice to the next. registrarNota fills
    // NF_REGISTRO, NF_NUMERO and CFCODIGO by name and gives the issue date to whatever other field
    // is null, so a new null entry that is not a date needs its own branch there.
    const char* valor;
};
constexpr CampoLogado kCamposLogNota[] = {
    {"NF_REGISTRO", nullptr}, {"CECODEMP", "0001"}, {"NF_NUMERO", nullptr}, {"NF_SERIE", "1"},
    {"NF_TIPO", "M"}, {"NF_STATUS", "1"}, {"NF_ENTRADA", "N"}, {"NF_TIPO_CLI_FOR", "C"},
    {"NF_DTAEMISSAO", nullptr}, {"NF_DTASAIDA", nullptr}, {"CFCODIGO", nullptr}, {"OD_REGISTRO", "1"},
    {"NO_REGISTRO", "1"}, {"FO_REGISTRO", "1"}, {"TR_REGISTRO", "1"}, {"VE_REGISTRO2", "0"},
    {"VE_REGISTRO3", "0"}, {"VE_REGISTRO4", "0"}, {"NF_FRETE", "N"}, {"NF_TRANSPORTE", "R"},
    {"NF_QUANTIDADE1", "1"}, {"NF_ESPESIE1", "CX"}, {"NF_PESOBRUTO1", "2"}, {"NF_PESOLIQ1", "1.5"},
    {"NF_VLRTOTALNF", "100.00"}, {"NF_VLROUTRASDESP", "0"}, {"NF_COMISSAO_VENDEDOR1", "0"},
    {"NF_COMISSAO_VENDEDOR2", "0"}, {"NF_COMISSAO_VENDEDOR3", "0"}, {"NF_COMISSAO_VENDEDOR4", "0"},
    {"NF_VLRSUBTOTAL", "100.00"}, {"NF_VLRSUBITEM", "100.0000"}, {"NF_VLRDESCITEN", "0.0000"},
    {"NF_VLRDESCNOTA", "0"}, {"NF_VLRFRETE", "0"}, {"NF_VLRSEGURO", "0"}, {"NF_VLRBASEIPI", "100.0000"},
    {"NF_VLRIPI", "0"}, {"NF_VLRISENTASIPI", "0.0000"}, {"NF_VLROUTRASIPI", "0.0000"},
    {"NF_VLRBASEICMS", "100.00"}, {"NF_VLRICMS", "18.00"}, {"NF_VLRICMS_CALC", "18.00"},
    {"NF_VLRBASEICMS_CALC", "100.00"}, {"NF_VLRBASESUBTRIB", "0"}, {"NF_VLRSUBSICMS", "0"},
    {"NF_VLRRETIDO", "0"}, {"NF_VLRISS", "0"}, {"NF_VLRPIS", "0.00"}, {"NF_VLRCOFINS", "0.00"},
    {"NF_VTOT_TRIB", "0.0000"}, {"NF_SOMAOUTRAS", "S"}, {"NF_ALTVALORTOTAL", "N"}, {"NF_COMPLEMENTAR", "N"},
    {"NF_AJUSTE", "N"},
};
// Field rows one call of SP_TABLOG_GRAVAR writes at most.
constexpr int kCamposPorChamada = 32;

// Holds just the rows the file refers to: the company by its CNPJ in the type 10 line, operation
// 5102, output operation 001 and tax code 000. Clients, products and carriers are left out, so
// both runs must insert each one at its first appearance and find it afterwards.
QString importacaoDatabase()
{
    return kv::bench::fixtureDatabase(QStringLiteral("importacao-nf"), [](QSqlDatabase db) {
        kv::bench::mustExec(db, "INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP) VALUES (1, '0001')");
        kv::bench::mustExec(db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO, EM_CNPJ, EM_CLIENTECOD, "
                                "EM_PRODUTOCOD) VALUES ('0001', 'MATRIZ', 1, '11222333000181', '0001', '0001')");
        // Key 1 is also written as a constant in the twin's invoice insert, in its summary call
        // and in the logged NO_REGISTRO, so the four must change together.
        kv::bench::mustExec(db, "INSERT INTO NATUREZAOPE (NO_REGISTRO, NO_CODIGO) VALUES (1, '5102')");
        kv::bench::mustExec(db, "INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO) VALUES (1, '0001', '001')");
        kv::bench::mustExec(db, "INSERT INTO ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) VALUES "
                                "(1, '000', '1', 'N')");
    });
}

// Empty cells come out as adjacent bars and keep their position. A cell must not hold a bar
// itself, as that would shift every cell after it.
QString campos(const QStringList& c)
{
    return c.join(QLatin1Char('|'));
}

// The file's lines: per invoice its client, header, items, totals, one
// title and its carrier.
QStringList linhasArquivo(int notas)
{
    QStringList l{QStringLiteral("10|11222333000181")};
    for (int n = 1; n <= notas; ++n) {
        // Fifteen characters: a leading 0 and fourteen digits, the first of which the twin drops
        // before searching. The remainder makes 100 clients, so invoice 101 carries
        // 010000000000001 again, as invoice 1 does.
        const QString cnpj = QStringLiteral("0%1").arg(10000000000000LL + n % 100);
        l << campos({"20", "1", cnpj, QStringLiteral("CLIENTE %1").arg(n % 100), "X", "FANTASIA", "RUA A", "10",
                     "SALA", "CENTRO", "CAMPINAS", "3509502", "SP", "13000000", "BRA", "1933334444", "", "", "",
                     "", "", "", "a@b.com"});
        // The invoice number is sent as zeros; the twin does not read it and numbers the invoices
        // itself from 1.
        l << campos({"30", "V", "5102", "1", "000000000", "AV", "001", "10092024", "10092024", "1", "1", "1", "",
                     "", "", "", "1", "CX", "", "", "001500", "002000"});
        // Ten consecutive codes out of 50, so no product repeats within an invoice. Amounts are
        // digits with the decimals implied by position: quantity 00010000 is 1.0000, unit price
        // 00100000 is 10.0000, subtotal 00001000 is 10.00, rate 00180000 is 18.0000 and tax
        // 00000180 is 1.80.
        for (int i = 0; i < kItens; ++i)
            l << campos({"31", "5102", QStringLiteral("P%1").arg((n + i) % 50), "G", "PRODUTO", "C", "1", "", "84713012",
                         "CX", "UN", "00010000", "00100000", "", "", "00001000", "", "", "000", "", "50", "",
                         "00001000", "00180000", "00000180", "", "", "00001000", "1"});
        // The sums of the ten items above: 00010000 is 100.00 and 00001800 is 18.00, both with two
        // decimals.
        l << campos({"32", "00010000", "00001800", "", "", "00010000", "", "", "", "", "", "00010000"});
        l << campos({"33", QStringLiteral("%1/1").arg(n), "00010000", "", "", "", "10102024"});
        // Twenty different carriers shared by all the invoices, so with 1,000 invoices each is
        // named fifty times.
        l << campos({"40", "1", QStringLiteral("%1").arg(20000000000000LL + n % 20), "TRANSP", "IE", "RUA T", "5",
                     "SAO PAULO", "SP", "01000000"});
    }
    // The size is taken before this line is appended, so the trailer does not count itself: 1,000
    // invoices of fifteen lines and the opening line give 15001.
    l << QStringLiteral("90|%1").arg(l.size());
    return l;
}

// Written anew on each call, as opening for writing truncates what an earlier run left. The local
// QFile closes on return, which flushes the data before the caller opens the path to read it.
QString escreverArquivo(int notas)
{
    const QString caminho = QDir(kv::bench::scratchFolder()).filePath(QStringLiteral("notas-%1.txt").arg(notas));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        kv::bench::fail("cannot write " + caminho);
    // Encoded as Windows-1252, the encoding the twin decodes from. Every line, the last included,
    // ends in CR LF; the twin splits on the LF alone and trims the CR away.
    f.write(kv::win1252::encode(linhasArquivo(notas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return caminho;
}

void abrir()
{
    const QString file = importacaoDatabase();
    kv::bench::openMain(file);
    // Both connections are opened on the same database file.
    kv::bench::openSecond(file);
    kv::ConfiguracaoEmpresa& c = kv::configuracaoEmpresa();
    // Assigning a default object first clears every setting an earlier benchmark in the same
    // process may have left, so the order of these two assignments matters.
    c = kv::ConfiguracaoEmpresa{};
    c.CECODEMP = QStringLiteral("0001");
}

// Each table's rows digested (the log's time of writing left out).
void imprimirLinhasGravadas()
{
    QSqlDatabase db = kv::bench::mainDatabase();
    db.transaction();
    for (const char* tabela : {"NOTASAIDA", "NOTASAIDAITENS", "NOTASAIDA_TRIBUTACAO", "NOTASAIDA_SEQUENCIA",
                               "CLIENTES", "PRODUTOS", "CLITITULOS", "CLITITITENS", "TRANSPORTADORA", "TABLOG",
                               "CAMPLOG"}) {
        const kv::bench::TableDigest d =
            kv::bench::tableDigest(db, QLatin1String(tabela), {QStringLiteral("DATAHORA")});
        // The label is the same when the twin calls this, so the two sets of lines are told apart
        // by their order of printing.
        std::fprintf(stderr, "InvoiceImport %s: %lld rows, %s\n", tabela, static_cast<long long>(d.rows),
                     d.sha1.constData());
    }
    db.commit();
}

void InvoiceImport(benchmark::State& state)
{
    // Only the import call and the check of its result are timed; building the database and
    // writing the file happen with the clock stopped.
    const int notas = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        abrir();
        kv::dataexchange::PedidoImportacaoNF p;
        p.arquivo = escreverArquivo(notas);
        p.empresa = QStringLiteral("0001");
        state.ResumeTiming();
        const kv::dataexchange::ResultadoImportacaoNF r = kv::dataexchange::ImportarNotasFiscaisNF(p);
        // The count is compared as well as the flag, so an import that finishes with fewer
        // invoices than the file holds is reported as an error instead of as a good time.
        if (!r.importado || r.notas != notas) {
            state.SkipWithError(qPrintable("import: " + r.detalhes.join(QLatin1Char(' '))));
            break;
        }
        state.counters["invoices"] = r.notas;
        if (kv::bench::checking()) {
            state.PauseTiming();
            imprimirLinhasGravadas();
            state.ResumeTiming();
        }
    }
}

// Walks the file line by line and keeps the current client, invoice and running sums in local
// variables, so it relies on the file's order: client, header, items, totals, title, carrier.
// Reading the file, preparing the statements and the commit are all inside the timed part.
void InvoiceImport_Bare(benchmark::State& state)
{
    const int notas = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        abrir();
        const QString arquivo = escreverArquivo(notas);
        state.ResumeTiming();
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        const QList<QByteArray> brutas = f.readAll().split('\n');
        QSqlDatabase db = kv::bench::mainDatabase();
        db.transaction();
        QSqlQuery cliente(db), novoCliente(db), produto(db), novoProduto(db), nota(db), item(db), resumo(db),
            titulo(db), linha(db);
        cliente.prepare("select CFCODIGO from CLIENTES where CL_CNPJ = ? and CECODEMP = '0001'");
        // The key is the highest one plus 1, read inside the insert. Rows inserted earlier in the
        // same transaction are visible to it, so successive clients get successive keys before
        // anything is committed.
        novoCliente.prepare("insert into CLIENTES (CFCODIGO, CECODEMP, CL_CNPJ, CL_RAZAO, CL_TIPO) values "
                            "((select coalesce(max(CFCODIGO), 0) + 1 from CLIENTES), '0001', ?, ?, '1') "
                            "returning CFCODIGO");
        produto.prepare("select PR_REGISTRO from PRODUTOS where PR_CHAVE01 = ? and CECODEMP = '0001'");
        novoProduto.prepare("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CHAVE01, PR_DESCRICAO) values "
                            "(gen_id(GEN_PRODUTOS, 1), '0001', ?, ?) returning PR_REGISTRO");
        nota.prepare("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, CFCODIGO, NO_REGISTRO, "
                     "NF_DTAEMISSAO, NF_VLRTOTALNF) values (gen_id(GEN_NOTASAIDA, 1), '0001', ?, '1', ?, 1, ?, 0) "
                     "returning NF_REGISTRO");
        item.prepare("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_TIPOPRODUTO, PR_REGISTRO, IT_PRODUTO, "
                     "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_VLRBASEICMS, IT_ALQICMS, IT_VLRICMS, "
                     "IT_VLRTOTAL) values (?, ?, 'P', ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // The five open values are the invoice's key, the base twice and the ICMS twice, in that
        // order; the rest is constant for this file.
        resumo.prepare("EXECUTE PROCEDURE SP_NOTASAIDA_TRIBUTACAO (?, 1, '5102', 0, ?, 0, 0, 0, 0, 0, ?, 0, ?, 0, "
                       "0, 0, 0, 0, ?, 0, 'D')");
        titulo.prepare("insert into CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, NF_REGISTRO, TI_DUPLICATA, "
                       "TI_VLRTITULO, TI_VLRTOTAL, TI_DTAVENCIMENTO, TI_PARCELA) values (gen_id(GEN_CLITITULOS, 1), "
                       "'0001', ?, ?, ?, ?, ?, ?, 1) returning TI_REGISTRO");
        linha.prepare("insert into CLITITITENS (TI_REGISTRO, IT_REGISTRO, IT_DESCRICAO, IT_VLRTOTAL) values (?, 1, "
                      "'DUPLICATAS A RECEBER', ?)");
        // The series' control row of each number drawn, and the carriers,
        // each looked up once and written when new, as the import does.
        QSqlQuery sequencia(db), transportadora(db), novaTransportadora(db);
        sequencia.prepare("EXECUTE PROCEDURE SP_NOTASAIDA_SEQUENCIA ('0001', '1', ?, '1')");
        transportadora.prepare("select first 1 TR_REGISTRO from TRANSPORTADORA where TR_CNPJ = ? order by TR_REGISTRO");
        novaTransportadora.prepare(
            "insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_CNPJ, TR_CPF, TR_NOME, TR_INSCEST, TR_ENDERECO, "
            "TR_NUMERO, TR_CIDADE, TR_ESTADO, TR_CEP) values (gen_id(GEN_TRANSPORTADORA, 1), (select "
            "coalesce(max(TR_CODIGO), 0) + 1 from TRANSPORTADORA), ?, NULL, ?, ?, ?, ?, ?, ?, ?) returning TR_REGISTRO");
        // Carrier key by CNPJ, for the whole run. With twenty carriers the search statement runs
        // twenty times, however many invoices name them.
        QHash<QString, int> transportadoras;
        QSqlQuery chaveLog(db), log(db);
        // RDB$DATABASE has exactly one row, so the select draws exactly one value from the
        // generator.
        chaveLog.prepare("select gen_id(TABLOG, 1) from RDB$DATABASE");
        // Ten leading values and three for each field slot: 10 + 3 * 32 = 106 parameters. The list
        // built in registrarNota must always have that length.
        log.prepare(QStringLiteral("EXECUTE PROCEDURE SP_TABLOG_GRAVAR(%1)")
                        .arg(QStringList(10 + 3 * kCamposPorChamada, QStringLiteral("?")).join(QStringLiteral(", "))));
        // The new invoice's log entry: its TABLOG row with the first field
        // rows in one call, the rest in a further call.
        const auto registrarNota = [&](int registro, int numeroNota, int clienteNota, const QString& emissao) {
            if (!chaveLog.exec() || !chaveLog.next())
                return false;
            // Drawn once before the loop, so that every call for this invoice writes under the
            // same log entry.
            const QVariant entrada = chaveLog.value(0);
            const int campos = int(std::size(kCamposLogNota));
            for (int inicio = 0; inicio < campos; inicio += kCamposPorChamada) {
                // The 55 fields take two calls: 32 in the first and 23 in the second.
                const int usados = std::min(kCamposPorChamada, campos - inicio);
                // The leading 1 is sent in the first call alone; a further call sends 0, so the
                // TABLOG row is written once and only field rows follow.
                QVariantList v = {inicio == 0 ? 1 : 0, usados, entrada, 0, QStringLiteral("I"),
                                  QStringLiteral("NOTASAIDA"), QString(),
                                  QStringLiteral("NF_REGISTRO=%1").arg(registro), QString::number(registro),
                                  QString()};
                for (int i = 0; i < kCamposPorChamada; ++i) {
                    // The statement's parameter count is fixed, so unused slots are filled with
                    // null strings. In the second call these are the last nine.
                    if (i >= usados) {
                        v << QString() << QString() << QString();
                        continue;
                    }
                    const CampoLogado& c = kCamposLogNota[inicio + i];
                    const QString campo = QLatin1String(c.campo);
                    QString novo = c.valor ? QString::fromLatin1(c.valor) : QString();
                    if (campo == QLatin1String("NF_REGISTRO"))
                        novo = QString::number(registro);
                    else if (campo == QLatin1String("NF_NUMERO"))
                        novo = QString::number(numeroNota);
                    else if (campo == QLatin1String("CFCODIGO"))
                        novo = QString::number(clienteNota);
                    else if (!c.valor)
                        novo = emissao;
                    // Field name, new value, old value; the old one is null because the invoice is
                    // being inserted.
                    v << campo << novo << QString();
                }
                if (!kv::bench::bindAndExec(log, v, state))
                    return false;
            }
            return true;
        };
        // Turns digits with implied decimals into text with a point: 00001800 with 2 places gives
        // 18.00. An empty cell converts to 0 and gives 0.00.
        const auto dec = [](const QString& d, int casas) { return QString::number(d.toLongLong() / std::pow(10.0, casas), 'f', casas); };
        int cf = 0, nf = 0, itemNumero = 0, numero = 0;
        double base = 0, icms = 0;
        bool ok = true;
        for (const QByteArray& b : brutas) {
            const QString texto = kv::win1252::decode(b.trimmed());
            if (texto.isEmpty())
                continue;
            QString t = texto;
            // One pass is not enough for three bars in a row: replacing without overlap turns them
            // into a bar, a space and two bars, and the next pass separates those. The inserted
            // spaces go when the cells are trimmed.
            while (t.contains(QLatin1String("||")))
                t.replace(QLatin1String("||"), QLatin1String("| |"));
            QStringList c = t.split(QLatin1Char('|'));
            for (QString& v : c)
                v = v.trimmed();
            // Types without a branch below, such as the opening 10 and the closing 90, pass
            // through and leave ok as it was.
            const int tipo = c.value(0).toInt();
            if (tipo == 20) {
                cliente.bindValue(0, c[2].mid(1));
                ok = cliente.exec();
                if (ok && cliente.next()) {
                    cf = cliente.value(0).toInt();
                } else {
                    // The key comes back as a result row of the insert, so next() has to succeed
                    // before value(0) is read.
                    ok = kv::bench::bindAndExec(novoCliente, {c[2].mid(1), c[3]}, state) && novoCliente.next();
                    cf = novoCliente.value(0).toInt();
                }
            } else if (tipo == 30) {
                const QDate emissao = QDate::fromString(c[7], "ddMMyyyy");
                // The && chain fixes the order: the control row is written first, and the invoice
                // is not inserted if that fails.
                ok = kv::bench::bindAndExec(sequencia, {++numero}, state) &&
                     kv::bench::bindAndExec(nota, {numero, cf, emissao}, state) && nota.next();
                nf = nota.value(0).toInt();
                // The log takes the date as dd/MM/yyyy text, while the invoice row above is bound
                // to a real date.
                ok = ok && registrarNota(nf, numero, cf, emissao.toString(QStringLiteral("dd/MM/yyyy")));
                itemNumero = 0;
                // The sums belong to one invoice; without this reset its summary row would include
                // the items of those before it.
                base = icms = 0;
            } else if (tipo == 31) {
                produto.bindValue(0, c[2]);
                int pr = 0;
                if (produto.exec() && produto.next()) {
                    pr = produto.value(0).toInt();
                } else {
                    ok = kv::bench::bindAndExec(novoProduto, {c[2], c[4]}, state) && novoProduto.next();
                    pr = novoProduto.value(0).toInt();
                }
                // Added up here and used by the type 32 branch: after ten items base is 100.00 and
                // icms is 18.00.
                base += dec(c[22], 2).toDouble();
                icms += dec(c[24], 2).toDouble();
                ok = ok && kv::bench::bindAndExec(item, {nf, ++itemNumero, pr, c[2], dec(c[11], 4), dec(c[12], 4),
                                                         dec(c[15], 2), dec(c[22], 2), dec(c[23], 4), dec(c[24], 2),
                                                         dec(c[27], 2)},
                                                  state);
            } else if (tipo == 32) {
                // Uses the sums of the items already read, not the figures on the totals line, so
                // it must come after the invoice's last item.
                ok = kv::bench::bindAndExec(resumo, {nf, base, base, icms, icms}, state);
            } else if (tipo == 33) {
                ok = kv::bench::bindAndExec(titulo, {cf, nf, c[1], dec(c[2], 2), dec(c[2], 2),
                                                     QDate::fromString(c[6], "ddMMyyyy")},
                                            state) &&
                     titulo.next();
                // Reads the title's key from the row fetched just above, so the title statement
                // must not be run again before this.
                ok = ok && kv::bench::bindAndExec(linha, {titulo.value(0), dec(c[2], 2)}, state);
            } else if (tipo == 40 && !transportadoras.contains(c[2])) {
                transportadora.bindValue(0, c[2]);
                ok = transportadora.exec();
                if (ok && transportadora.next()) {
                    transportadoras.insert(c[2], transportadora.value(0).toInt());
                } else {
                    ok = kv::bench::bindAndExec(novaTransportadora, {c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]},
                                                state) &&
                         novaTransportadora.next();
                    transportadoras.insert(c[2], novaTransportadora.value(0).toInt());
                }
            }
            if (!ok)
                break;
        }
        // Leaves before the commit, so a failed run does not commit the rows it had written.
        if (!ok)
            break;
        db.commit();
        // One number is drawn for each header line, so the last number is also the count of
        // invoices.
        state.counters["invoices"] = numero;
        if (kv::bench::checking()) {
            // The twin's rows counted beside the program's (their values
            // differ where the twin fills fewer columns).
            state.PauseTiming();
            imprimirLinhasGravadas();
            state.ResumeTiming();
        }
    }
}

// A single iteration is set because every one needs its own prepared database: repeated on the
// same rows, the import would find its clients, products and carriers already there.
BENCHMARK(InvoiceImport)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(InvoiceImport_Bare)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

KV_BENCH_MAIN()
