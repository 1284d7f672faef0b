// The invoice print run over a range of 100 and 1,000 saved goods invoices
// of 10 items each (10k products), one run a repetition (at 1k and 10k, three
// runs a repetition, the five repetitions did not end in a sitting), written to a preview file on goods layout 1
// (every line of the form): per invoice its
// status call, its record (nature, seller, client, addresses, carrier,
// duplicatas), its items with their products and fiscal classes. Beside the
// bare driver running the same selects, prepared once, and marking each
// invoice in its own transaction. The invoices were printed once before (status 3), so
// every run, whichever comes first, finds them as the one before left them:
// a first print's change of status re-posts each invoice's stock, which
// only the first run of the pair would pay.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "invoiceprint/ConfiguracaoImpressao.h"
#include "invoiceprint/ImprimirNotas.h"
#include "platform/MessageService.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

namespace {

constexpr int kItens = 10;
constexpr int kProdutos = 10000;

QString printDatabase(int notas)
{
    static QHash<int, QString> files;
    if (files.contains(notas))
        return files.value(notas);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("invoice-print-printed-%1").arg(notas), [notas](QSqlDatabase db) {
            for (const char* sql :
                 {"insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_CODIGO_LAYOUT_NF, CO_NFSAIDAITENS) values (1, "
                  "'0001', '1', 20)",
                  "insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_ESTADO, CO_REGISTRO) values ('0001', 'MATRIZ', "
                  "'SP', 1)",
                  "insert into CLIENTES (CFCODIGO, CECODEMP, CL_TIPO, CL_RAZAO, CL_EST, CL_CEP) values (1, '0001', "
                  "'1', 'CLIENTE', 'RJ', '20040002')",
                  "insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (1, '6102', 'VENDA')",
                  "insert into TRANSPORTADORA (TR_REGISTRO, TR_NOME) values (1, 'TRANSPORTES')"})
                kv::bench::mustExec(db, QString::fromLatin1(sql));
            kv::bench::inTransaction(db, [&] {
                QSqlQuery produto(db), nota(db), item(db);
                const auto executar = [](QSqlQuery& q, const QVariantList& valores) {
                    for (int i = 0; i < valores.size(); ++i)
                        q.bindValue(i, valores[i]);
                    return q.exec();
                };
                produto.prepare("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CLASSFISCAL, "
                                "PR_CLASSFISCALR) values (?, '0001', ?, ?, ?)");
                for (int p = 1; p <= kProdutos; ++p)
                    if (!executar(produto, {p, QStringLiteral("%1").arg(p, 6, 10, QLatin1Char('0')),
                                            QStringLiteral("8471.%1").arg(p % 40), QStringLiteral("%1").arg(p % 40)}))
                        kv::bench::fail("product: " + produto.lastError().text());
                nota.prepare("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, CFCODIGO, NF_TIPO, NF_TIPO_CLI_FOR, "
                             "NF_STATUS, NF_SERIE, NF_NUMERO, NF_DTAEMISSAO, NF_VLRTOTALNF, NO_REGISTRO, "
                             "TR_REGISTRO) values (?, '0001', 1, 'M', 'C', '3', '1', ?, ?, 1000, 1, 1)");
                item.prepare("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_TIPOPRODUTO, PR_REGISTRO, "
                             "IT_DESCRICAO, IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_ALQICMS) values "
                             "(?, ?, 'P', ?, 'PRODUTO', 2, 50, 100, 18)");
                for (int n = 1; n <= notas; ++n) {
                    if (!executar(nota, {n, n, QDateTime(QDate(2020, 1, 1).addDays(n % 1500), QTime(10, 0))}))
                        kv::bench::fail("invoice: " + nota.lastError().text());
                    for (int i = 1; i <= kItens; ++i)
                        if (!executar(item, {n, i, 1 + (n * kItens + i) % kProdutos}))
                            kv::bench::fail("item: " + item.lastError().text());
                }
            });
        });
    files.insert(notas, file);
    return file;
}

void configurar(const QString& file)
{
    kv::bench::openMain(file);
    kv::ConfiguracaoEmpresa& c = kv::configuracaoEmpresa();
    c = kv::ConfiguracaoEmpresa{};
    c.CECODEMP = QStringLiteral("0001");
    kv::MessageService::setAnswerer([](const kv::MessageRequest& r) { return r.defaultButton; });
}

// The run over the invoices with goods layout `layout` (1 prints every line
// of the form). A layout without goods lines is refused at the first
// invoice, which is neither printed nor marked, so there is no run of the
// reads and marks alone to time.
void imprimirIntervalo(benchmark::State& state, const char* layout)
{
    const int notas = int(state.range(0));
    configurar(printDatabase(notas));
    kv::bench::mustExec(kv::bench::mainDatabase(),
                        QStringLiteral("update CODIGOS set CO_CODIGO_LAYOUT_NF = '%1'").arg(QLatin1String(layout)));
    const kv::invoiceprint::ConfiguracaoImpressao config = kv::invoiceprint::carregarConfiguracao("M");
    kv::invoiceprint::PedidoImpressaoNotas p;
    p.notaInicial = 1;
    p.notaFinal = notas;
    p.modo = 2;
    p.tipo = QStringLiteral("M");
    for (auto _ : state) {
        const kv::invoiceprint::ResultadoImpressaoNotas r = kv::invoiceprint::ImprimirNotas(p, config);
        state.PauseTiming();
        QFile::remove(r.destino);
        state.ResumeTiming();
        if (r.impressas != notas) {
            state.SkipWithError("not every invoice was printed");
            return;
        }
    }
}

void InvoicePrint(benchmark::State& state)
{
    imprimirIntervalo(state, "1");
}

// The same reads as the program's, prepared once on a second connection in
// one read transaction, and the file written directly. Each invoice's mark
// is its own transaction on the main connection, committed before the next
// invoice as the program's must be (a file keeps what was written); the
// driver ties a prepared statement to the transaction it was prepared in, so
// the mark is prepared in each.
void InvoicePrint_Bare(benchmark::State& state)
{
    const int notas = int(state.range(0));
    const QString file = printDatabase(notas);
    configurar(file);
    kv::bench::openSecond(file);
    QSqlDatabase db = kv::bench::mainDatabase();
    QSqlDatabase leitura = kv::db::connection(kv::db::kSecondConnection);
    const QString destino = kv::bench::scratchFolder() + QStringLiteral("/bare.prn");
    QSqlQuery lista(leitura), duplicatas(leitura), natureza(leitura), vendedor(leitura), cliente(leitura),
        inscricao(leitura), cobranca(leitura), entrega(leitura), transp(leitura), itens(leitura),
        itensContados(leitura), impressao(leitura), descontoNota(leitura), produto(leitura), operacao(leitura),
        titulos(leitura);
    leitura.transaction();
    lista.prepare("select * from NOTASAIDA where CECODEMP = ? and NF_NUMERO >= ? and NF_NUMERO <= ? order by "
                  "NF_NUMERO");
    duplicatas.prepare("select sum(TI_VLRTITULO) from CLITITULOS where NF_REGISTRO = ?");
    natureza.prepare("select NO_CODIGO, NO_DESCRICAO from NATUREZAOPE where NO_REGISTRO = ?");
    vendedor.prepare("select VE_CODIGO, VE_DESCRICAO from VENDEDORES where VE_REGISTRO = ?");
    cliente.prepare("select * from CLIENTES where CFCODIGO = ?");
    // The issuer's registration in the recipient's state.
    inscricao.prepare("select count(*) from PRODUTOS A join NOTASAIDAITENS B on (A.PR_REGISTRO = B.PR_REGISTRO) "
                      "join NOTASAIDA C on (B.NF_REGISTRO = C.NF_REGISTRO and C.CECODEMP = A.CECODEMP) "
                      "join CLIENTES D on (D.CFCODIGO = C.CFCODIGO and D.CECODEMP = C.CECODEMP) "
                      "join EMPRESAS E on (E.CECODEMP = C.CECODEMP and E.EM_ESTADO <> D.CL_EST) "
                      "where C.NF_REGISTRO = ? and C.CECODEMP = ? and A.RTC_CODIGO in ('010', '030', "
                      "'070', '110', '130', '170', '210', '230', '270') and E.EM_ESTADO is not null");
    cobranca.prepare("select * from CLI_EDCOBRANCA where CFCODIGO = ? and CB_REGISTRO = ?");
    entrega.prepare("select * from CLI_EDENTREGA where CFCODIGO = ? and CG_REGISTRO = ?");
    transp.prepare("select * from TRANSPORTADORA where TR_REGISTRO = ?");
    // The items in the print's own order.
    itens.prepare("select ni.*, p.PR_ISSRETIDOFONTE, p.PR_IRRFRETIDOFONTE, p.PR_CODIGO, p.PR_DIGITO, "
                  "p.PR_CHAVE01, p.PR_CHAVE02, p.PR_CHAVE03, p.PR_IMPCOMPDESC as PR_IMPCOMPDESC_1, "
                  "p.PR_CLASSFISCAL from NOTASAIDAITENS ni left join PRODUTOS p on ni.PR_REGISTRO = p.PR_REGISTRO "
                  "where ni.NF_REGISTRO = ? order by ni.NF_REGISTRO, ni.IT_NUMERO");
    // The body's line count: each goods item's print flags, and the
    // invoice's discount line.
    itensContados.prepare("select PR_REGISTRO, IT_ALQDESCONTO from NOTASAIDAITENS where NF_REGISTRO = ? and "
                          "IT_TIPOPRODUTO = 'P'");
    impressao.prepare("select PR_IMPDESC, PR_IMPCOMPDESC, PR_IMPDESCTEC from PRODUTOS where PR_REGISTRO = ?");
    descontoNota.prepare("select NF_VLRDESCNOTA from NOTASAIDA where NF_REGISTRO = ?");
    produto.prepare("select CECODEMP, PR_CLASSFISCALR, PR_CLASSFISCAL, PR_COMPL_DESCR from PRODUTOS where "
                    "PR_REGISTRO = ?");
    // The header's operation codes and the footer's titles.
    operacao.prepare("select NO_REGISTRO, NO_REGISTRO1 from OPSAIDA where OD_REGISTRO = ?");
    titulos.prepare("select TI_DUPLICATA, TI_DTAVENCIMENTO, TI_VLRTITULO from CLITITULOS where NF_REGISTRO = ? "
                    "order by TI_DTAVENCIMENTO, TI_REGISTRO");
    const auto run = [&](QSqlQuery& q, const QVariantList& v) {
        if (!kv::bench::bindAndExec(q, v, state))
            kv::bench::fail(q.lastError().text());
    };
    // Every row of a select read, as the program takes its rows whole.
    const auto ler = [&](QSqlQuery& q, const QVariantList& v) {
        run(q, v);
        while (q.next()) {
        }
    };
    for (auto _ : state) {
        QFile f(destino);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("\x0f");
        run(lista, {QStringLiteral("0001"), 1, notas});
        // Columns by position, found once: the driver's record of a statement
        // with scaled columns asks the catalogue again at every call, which a
        // look-up by name makes at every row.
        const QSqlRecord colunas = lista.record();
        const int cNota = colunas.indexOf(QStringLiteral("NF_REGISTRO"));
        const int cNatureza = colunas.indexOf(QStringLiteral("NO_REGISTRO"));
        const int cVendedor = colunas.indexOf(QStringLiteral("VE_REGISTRO"));
        const int cCliente = colunas.indexOf(QStringLiteral("CFCODIGO"));
        const int cTransp = colunas.indexOf(QStringLiteral("TR_REGISTRO"));
        const int cOperacao = colunas.indexOf(QStringLiteral("OD_REGISTRO"));
        int cCobranca = -1, cEntrega = -1, cProduto = -1, cContado = -1;
        int impressas = 0;
        while (lista.next()) {
            const QVariant nf = lista.value(cNota);
            const QVariant cf = lista.value(cCliente);
            ler(duplicatas, {nf});
            ler(natureza, {lista.value(cNatureza)});
            ler(vendedor, {lista.value(cVendedor)});
            run(cliente, {cf});
            if (cCobranca < 0) {
                cCobranca = cliente.record().indexOf(QStringLiteral("CB_REGISTRO"));
                cEntrega = cliente.record().indexOf(QStringLiteral("CG_REGISTRO"));
            }
            QVariant cb, cg;
            if (cliente.next()) {
                cb = cliente.value(cCobranca);
                cg = cliente.value(cEntrega);
            }
            ler(inscricao, {nf, QStringLiteral("0001")});
            ler(cobranca, {cf, cb});
            ler(entrega, {cf, cg});
            ler(transp, {lista.value(cTransp)});
            run(itens, {nf});
            if (cProduto < 0)
                cProduto = itens.record().indexOf(QStringLiteral("PR_REGISTRO"));
            QVariantList produtos;
            while (itens.next())
                produtos << itens.value(cProduto);
            run(itensContados, {nf});
            if (cContado < 0)
                cContado = itensContados.record().indexOf(QStringLiteral("PR_REGISTRO"));
            QVariantList contados;
            while (itensContados.next())
                contados << itensContados.value(cContado);
            for (const QVariant& p : contados)
                ler(impressao, {p});
            ler(descontoNota, {nf});
            for (const QVariant& p : produtos)
                ler(produto, {p});
            ler(operacao, {lista.value(cOperacao)});
            ler(titulos, {nf});

            db.transaction();
            QSqlQuery status(db);
            status.prepare("execute procedure SP_NOTASAIDA_STATUS(?, '3', 0)");
            run(status, {nf});
            f.flush();
            db.commit();
            ++impressas;
        }
        f.close();
        if (impressas != notas) {
            state.SkipWithError("not every invoice was read");
            return;
        }
    }
    leitura.commit();
}

}  // namespace

BENCHMARK(InvoicePrint)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(InvoicePrint_Bare)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    kv::bench::initialise(argc, argv, false);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    kv::bench::finish();
}
