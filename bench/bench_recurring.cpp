// The monthly billing run over 1k and 10k clients, each with one contract of
// three service items due on the 10th: every client one invoice of three
// items, its title with its revenue line, all in one transaction (the run
// deletes the earlier run's month first, so each iteration bills it anew).
// Beside the bare driver writing the same rows with the same statements,
// each prepared once, in one transaction.
//
// KORVANE_BENCH_CHECK=1 prints, after each run of the program, a digest of
// every table holding rows (the run's time of writing left out), one line a
// table on stderr: two builds that print the same lines wrote the same rows.

#include "support/BenchDatabase.h"

#include "common/CodigoExecucao.h"
#include "common/ConfiguracaoEmpresa.h"
#include "finance/recurring/MonthlyBillingRun.h"
#include "platform/MessageService.h"

#include <QDate>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cstdio>

#include <benchmark/benchmark.h>

namespace {

using namespace kv::finance::recurring;

const int kItens = 3;

void configurar()
{
    kv::ConfiguracaoEmpresa& c = kv::configuracaoEmpresa();
    c.caption = QStringLiteral("KvMarlo");
    c.CECODEMP = QStringLiteral("0001");
    c.EM_RAZAO = QStringLiteral("MATRIZ");
    c.EM_CLIENTECOD = QStringLiteral("0001");
    c.EM_PRODUTOCOD = QStringLiteral("0001");
    // The confirmation and the success box answer themselves.
    kv::MessageService::setAnswerer([](const kv::MessageRequest&) { return kv::MessageButton::Yes; });
}

QString recurringDatabase(int clientes)
{
    static QHash<int, QString> files;
    if (files.contains(clientes))
        return files.value(clientes);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("recurring-contracts-%1").arg(clientes), [clientes](QSqlDatabase db) {
            kv::bench::mustExec(db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD, EM_NOTASERVICOS) "
                                    "VALUES ('0001', 'MATRIZ', '0001', 'S')");
            kv::bench::mustExec(db, "INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_SERIES1) VALUES (1, '0001', "
                                    "'1')");
            kv::bench::mustExec(db, "INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
                                    "VALUES (50, '0001', 1, 1, 'SERVICOS')");
            kv::bench::mustExec(db, "INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_DESCRICAO) VALUES (1, '0001', "
                                    "'DUPLICATA')");
            kv::bench::mustExec(db, "INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_INTEGRA, "
                                    "RE_REGISTRO, TP_REGISTRO) VALUES (1, '0001', '0001', 'S', 50, 1)");
            for (int p = 1; p <= kItens; ++p)
                kv::bench::mustExec(db, QStringLiteral("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, "
                                                       "PR_DESCRICAO) VALUES (%1, '0001', '00000%1', 'SERVICO "
                                                       "%1')")
                                            .arg(p));
            // A stored invoice of the series, so the run numbers on from it.
            kv::bench::mustExec(db, "INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE) VALUES "
                                    "(1, '0001', 1, '1')");
            kv::bench::mustExec(db, "SET GENERATOR GEN_NOTASAIDA TO 1");
            kv::bench::inTransaction(db, [&] {
                QSqlQuery cliente(db), fixo(db), item(db);
                cliente.prepare("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_STATUS) "
                                "VALUES (?, '0001', ?, ?, 'A')");
                fixo.prepare("INSERT INTO FIXOS_RECEITAS (FR_REGISTRO, CFCODIGO, CECODEMP) VALUES (?, ?, '0001')");
                item.prepare(
                    "INSERT INTO FIXOS_RECEITAS_ITENS (FR_REGISTRO, IT_REGISTRO, PR_REGISTRO, IT_DATA_INICIO, "
                    "IT_VENCIMENTO, IT_VALOR, IT_CONTRATO, IT_ATIVO_INATIVO, IT_JANEIRO, IT_FEVEREIRO, IT_MARCO, "
                    "IT_ABRIL, IT_MAIO, IT_JUNHO, IT_JULHO, IT_AGOSTO, IT_SETEMBRO, IT_OUTUBRO, IT_NOVEMBRO, "
                    "IT_DEZEMBRO) VALUES (?, ?, ?, '2024-01-05', 10, ?, 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', "
                    "'S', 'S', 'S', 'S', 'S', 'S')");
                for (int c = 1; c <= clientes; ++c) {
                    cliente.bindValue(0, c);
                    cliente.bindValue(1, QStringLiteral("%1").arg(c, 5, 10, QLatin1Char('0')));
                    cliente.bindValue(2, QStringLiteral("CLIENTE %1").arg(c, 6, 10, QLatin1Char('0')));
                    if (!cliente.exec())
                        kv::bench::fail("client: " + cliente.lastError().text());
                    fixo.bindValue(0, c);
                    fixo.bindValue(1, c);
                    if (!fixo.exec())
                        kv::bench::fail("contract: " + fixo.lastError().text());
                    for (int p = 1; p <= kItens; ++p) {
                        item.bindValue(0, c);
                        item.bindValue(1, (c - 1) * kItens + p);
                        item.bindValue(2, p);
                        item.bindValue(3, QStringLiteral("%1.50").arg(40 + p * 10 + c % 7));
                        if (!item.exec())
                            kv::bench::fail("item: " + item.lastError().text());
                    }
                }
            });
        });
    files.insert(clientes, file);
    return file;
}

// A table's digest on one line of stderr, the columns `fora` left out;
// nothing for an empty table.
void imprimirTabela(QSqlDatabase db, const QString& tabela, const QString& rotulo, const QStringList& fora)
{
    const kv::bench::TableDigest d = kv::bench::tableDigest(db, tabela, fora);
    if (d.rows == 0)
        return;
    std::fprintf(stderr, "MonthlyBillingRun %s: %lld rows, %s\n", qPrintable(rotulo), static_cast<long long>(d.rows),
                 d.sha1.constData());
}

// Every user table holding rows; the month row's time of writing is the
// run's clock, not its work. The stock movements are printed a second time
// without the columns their posting order gives (key, running balance and
// average cost), which compare the movements of two runs that reversed the
// deleted items in another order.
void imprimirLinhasGravadas()
{
    QSqlDatabase db = kv::bench::mainDatabase();
    db.transaction();
    QSqlQuery tabelas(db);
    tabelas.setForwardOnly(true);
    if (!tabelas.exec("select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 "
                      "and RDB$VIEW_BLR is null order by 1"))
        kv::bench::fail(tabelas.lastError().text());
    QStringList nomes;
    while (tabelas.next())
        nomes << tabelas.value(0).toString();
    for (const QString& tabela : nomes)
        imprimirTabela(db, tabela, tabela, {QStringLiteral("GM_DATA")});
    imprimirTabela(db, QStringLiteral("ESTOQUE_MOVIMENTO_DETALHE"),
                   QStringLiteral("ESTOQUE_MOVIMENTO_DETALHE (posting order aside)"),
                   {QStringLiteral("EM_ID"), QStringLiteral("EM_SALDO"), QStringLiteral("EM_CUSTO_MEDIO")});
    db.commit();
}

// One user action: the month billed through the run's service.
void MonthlyBillingRunOfContracts(benchmark::State& state)
{
    kv::bench::openMain(recurringDatabase(int(state.range(0))));
    configurar();
    kv::EsquecerCodigoExecucao();
    MonthlyBillingRequest pedido;
    pedido.mesAno = QStringLiteral("042024");
    pedido.dataEmissao = QStringLiteral("01/04/2024");
    pedido.serie = QStringLiteral("1");
    for (auto _ : state) {
        const MonthlyBillingRun::Resultado r = MonthlyBillingRun::executar(pedido, 1, {}, nullptr, QDate(2024, 4, 1));
        if (!r.gerado || r.notas != state.range(0)) {
            state.SkipWithError("the run did not bill every client");
            return;
        }
        if (kv::bench::checking()) {
            state.PauseTiming();
            imprimirLinhasGravadas();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

bool preparar(QSqlQuery& q, const char* sql, benchmark::State& state)
{
    if (q.prepare(QString::fromLatin1(sql)))
        return true;
    state.SkipWithError(qPrintable(q.lastError().text()));
    return false;
}

// The same month's rows: the month's run record, then the earlier month's
// titles with their lines and invoices with their items, number
// reservations and run records deleted (the items through their trigger,
// which reverses their stock postings), then per client the number's
// reservation, the invoice, its run record and state, its three items, its
// totals, its title and the title's line, each statement prepared once, in
// one transaction.
void MonthlyBillingRunOfContracts_Bare(benchmark::State& state)
{
    kv::bench::openMain(recurringDatabase(int(state.range(0))));
    QSqlDatabase db = kv::bench::mainDatabase();
    const int clientes = int(state.range(0));
    for (auto _ : state) {
        db.transaction();
        QSqlQuery apagaLinhas(db), apagaTitulos(db), apagaReservas(db), apagaItens(db), apagaGeradas(db),
            apagaNotas(db), mes(db), reserva(db), nota(db), gerada(db), estado(db), item(db), totais(db), titulo(db),
            linha(db), itens(db);
        if (!preparar(apagaLinhas,
                      "delete from CLITITITENS I where exists (select 1 from CLITITULOS T where T.TI_REGISTRO = "
                      "I.TI_REGISTRO and T.TI_GERADOAUTO = 'S')",
                      state) ||
            !preparar(apagaTitulos, "delete from CLITITULOS where TI_GERADOAUTO = 'S'", state) ||
            !preparar(apagaReservas,
                      "delete from NOTASAIDA_SEQUENCIA S where exists (select 1 from NOTASAIDA N where N.CECODEMP = "
                      "S.CECODEMP and N.NF_NUMERO = S.SQ_NUMERO and coalesce(N.NF_SERIE, '') = S.SQ_SERIE and "
                      "N.NF_GERADAAUTO = 'S')",
                      state) ||
            !preparar(apagaItens,
                      "delete from NOTASAIDAITENS I where exists (select 1 from NOTASAIDA N where N.NF_REGISTRO = "
                      "I.NF_REGISTRO and N.NF_GERADAAUTO = 'S')",
                      state) ||
            !preparar(apagaGeradas,
                      "delete from FIXOS_GERACAO_NOTAS G where exists (select 1 from NOTASAIDA N where "
                      "N.NF_REGISTRO = G.NF_REGISTRO and N.NF_GERADAAUTO = 'S')",
                      state) ||
            !preparar(apagaNotas, "delete from NOTASAIDA where NF_GERADAAUTO = 'S'", state) ||
            !preparar(mes,
                      "update or insert into FIXOS_GERACAO (CECODEMP, GM_ANO, GM_MES, GM_DATA) values ('0001', "
                      "2024, 4, current_timestamp) matching (CECODEMP, GM_ANO, GM_MES)",
                      state) ||
            !preparar(reserva,
                      "insert into NOTASAIDA_SEQUENCIA (CECODEMP, SQ_SERIE, SQ_NUMERO, SQ_STATUS) values ('0001', "
                      "'1', ?, '1')",
                      state) ||
            !preparar(gerada,
                      "insert into FIXOS_GERACAO_NOTAS (NF_REGISTRO, CECODEMP, GN_ANO, GN_MES, GN_DIA, CFCODIGO) "
                      "values (?, '0001', 2024, 4, 10, ?)",
                      state) ||
            !preparar(estado, "update NOTASAIDA set NF_STATUS = '1' where NF_REGISTRO = ?", state) ||
            !preparar(itens,
                      "select B.IT_REGISTRO, B.PR_REGISTRO, B.IT_VALOR from FIXOS_RECEITAS A left join "
                      "FIXOS_RECEITAS_ITENS B on B.FR_REGISTRO = A.FR_REGISTRO where A.CFCODIGO = ? and "
                      "B.IT_REGISTRO is not null order by B.IT_VENCIMENTO, B.FR_REGISTRO",
                      state) ||
            !preparar(nota,
                      "insert into NOTASAIDA (NF_REGISTRO, NF_NUMERO, NF_SERIE, NF_DTAEMISSAO, CFCODIGO, CECODEMP, "
                      "NF_GERADAAUTO, NF_TIPO) values (gen_id(GEN_NOTASAIDA, 1), ?, '1', '2024-04-01', ?, '0001', "
                      "'S', 'S') returning NF_REGISTRO",
                      state) ||
            !preparar(item,
                      "insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_QUANTIDADE, IT_VLRUNITARIO, "
                      "IT_VLRTOTAL, PR_REGISTRO) values (?, ?, 1, ?, ?, ?)",
                      state) ||
            !preparar(totais,
                      "update NOTASAIDA set NF_VLRSUBTOTAL = ?, NF_VLRTOTALNF = ?, NF_VLRSUBITEM = ? where "
                      "NF_REGISTRO = ?",
                      state) ||
            !preparar(titulo,
                      "insert into CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
                      "TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRTOTAL, NF_REGISTRO, TP_REGISTRO, TI_GERADOAUTO, "
                      "TI_BAIXADO) values (gen_id(GEN_CLITITULOS, 1), '0001', ?, ?, '2024-04-01', '2024-04-10', "
                      "?, ?, ?, 1, 'S', 'N') returning TI_REGISTRO",
                      state) ||
            !preparar(linha,
                      "insert into CLITITITENS (TI_REGISTRO, IT_REGISTRO, RE_REGISTRO, IT_RECEITA, IT_DESCRICAO, "
                      "IT_VLRTOTAL) values (?, 1, 50, '001001', 'SERVICOS', ?)",
                      state))
            return;
        for (QSqlQuery* q : {&mes, &apagaLinhas, &apagaTitulos, &apagaReservas, &apagaItens, &apagaGeradas,
                             &apagaNotas})
            if (!kv::bench::bindAndExec(*q, {}, state))
                return;
        for (int c = 1; c <= clientes; ++c) {
            if (!kv::bench::bindAndExec(itens, {c}, state))
                return;
            QList<QVariantList> linhas;
            while (itens.next())
                linhas << QVariantList{itens.value(0), itens.value(1), itens.value(2)};
            if (!kv::bench::bindAndExec(reserva, {1 + c}, state) ||
                !kv::bench::bindAndExec(nota, {1 + c, c}, state) || !nota.next())
                return;
            const int registro = nota.value(0).toInt();
            nota.finish();
            if (!kv::bench::bindAndExec(gerada, {registro, c}, state) ||
                !kv::bench::bindAndExec(estado, {registro}, state))
                return;
            double bruto = 0;
            int numero = 0;
            for (const QVariantList& l : linhas) {
                bruto += l.at(2).toDouble();
                if (!kv::bench::bindAndExec(item, {registro, ++numero, l.at(2), l.at(2), l.at(1)}, state))
                    return;
            }
            if (!kv::bench::bindAndExec(totais, {bruto, bruto, bruto, registro}, state) ||
                !kv::bench::bindAndExec(titulo, {c, QStringLiteral("%1").arg(1 + c, 6, 10, QLatin1Char('0')), bruto,
                                                 bruto, registro},
                                        state) ||
                !titulo.next())
                return;
            const int chave = titulo.value(0).toInt();
            titulo.finish();
            if (!kv::bench::bindAndExec(linha, {chave, bruto}, state))
                return;
        }
        db.commit();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(MonthlyBillingRunOfContracts)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(MonthlyBillingRunOfContracts_Bare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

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
