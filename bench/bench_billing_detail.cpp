// The billing detail report's "Analítico Itens" (each invoice's items with
// the line that balances them with its total) over 10,000 and 100,000
// invoices of 5 items in one month: the time from "Imprimir" until the
// layout's rows are ready. Every tenth invoice's total differs from its items
// by a freight of 10,00, so that a balancing line is worked out for it.
//
// Its twin runs the same three statements (the invoice level, the items of
// the period and the invoices' totals, with the same bound values) through
// the bare driver on the second connection, each prepared once, and reads
// every column of every row once: the cost of the reads without working out
// the rows.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/SqlParameters.h"
#include "platform/Decimal.h"
#include "sales/BillingDetailStatements.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

using kv::sales::BillingDetailFilter;

constexpr int kItens = 5;

QString billingDatabase(int notas)
{
    static QHash<int, QString> files;
    if (files.contains(notas))
        return files.value(notas);
    const QString file = kv::bench::fixtureDatabase(QStringLiteral("billing-detail-%1").arg(notas), [notas](QSqlDatabase db) {
        kv::bench::mustExec(db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'MATRIZ LTDA')");
        kv::bench::mustExec(db, "INSERT INTO NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) VALUES (1, '5102', 'VENDA')");
        kv::bench::mustExec(db, "INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO) VALUES (1, '0001', '0012', 'VENDA')");
        kv::bench::inTransaction(db, [&] {
            QSqlQuery cliente(db), nota(db), item(db);
            cliente.prepare("INSERT INTO CLIENTES (CFCODIGO, CL_REDUZIDO, CL_RAZAO, CL_EST, CL_TIPO, CL_CNPJ) "
                            "VALUES (?, ?, ?, 'SP', '1', '12345678000190')");
            for (int i = 1; i <= 200; ++i) {
                cliente.bindValue(0, i);
                cliente.bindValue(1, QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')));
                cliente.bindValue(2, QStringLiteral("CLIENTE %1").arg(i));
                if (!cliente.exec())
                    kv::bench::fail("client: " + cliente.lastError().text());
            }
            nota.prepare("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_TIPO, NF_STATUS, "
                         "NF_TIPO_CLI_FOR, CFCODIGO, NO_REGISTRO, OD_REGISTRO, NF_DTAEMISSAO, NF_VLRTOTALNF, NF_VLRSUBTOTAL) "
                         "VALUES (?, '0001', ?, '1', 'M', '1', 'C', ?, 1, 1, ?, ?, 500)");
            item.prepare("INSERT INTO NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_PRODUTO, IT_DESCRICAO, NO_REGISTRO, "
                         "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_VLRTOTAL) VALUES (?, ?, ?, 'PRODUTO', 1, 2, 50, 100, 100)");
            for (int n = 1; n <= notas; ++n) {
                nota.bindValue(0, n);
                nota.bindValue(1, n);
                nota.bindValue(2, 1 + n % 200);
                nota.bindValue(3, QStringLiteral("2025-03-%1 10:00:00").arg(1 + n % 28, 2, 10, QLatin1Char('0')));
                nota.bindValue(4, n % 10 == 0 ? 510 : 500);
                if (!nota.exec())
                    kv::bench::fail("invoice: " + nota.lastError().text());
                for (int i = 1; i <= kItens; ++i) {
                    item.bindValue(0, n);
                    item.bindValue(1, i);
                    item.bindValue(2, QStringLiteral("%1").arg(i, 13, 10, QLatin1Char('0')));
                    if (!item.exec())
                        kv::bench::fail("item: " + item.lastError().text());
                }
            }
        });
    });
    files.insert(notas, file);
    return file;
}

BillingDetailFilter filtro()
{
    BillingDetailFilter f;
    f.tipoRel = 2;
    f.dataInicial = QStringLiteral("01/03/2025");
    f.dataFinal = QStringLiteral("31/03/2025");
    return f;
}

void abrir(int notas)
{
    const QString file = billingDatabase(notas);
    kv::bench::openMain(file);
    kv::bench::openSecond(file);
    kv::configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
}

void BillingDetailItems(benchmark::State& state)
{
    const int notas = int(state.range(0));
    abrir(notas);
    const BillingDetailFilter f = filtro();
    for (auto _ : state) {
        const kv::sales::BillingDetailData d = kv::sales::MontarRelatorio(f, QStringLiteral("0001"));
        if (d.notas.size() != notas) {
            state.SkipWithError("invoices missing");
            break;
        }
        state.counters["rows"] = double(d.linhas.size());
    }
    state.counters["invoices"] = notas;
}

// One of the report's statements on the bare driver: its :names turned into
// positional markers (a null written into the text, as the program does),
// prepared once.
struct Preparada {
    QSqlQuery q;
    QVariantList valores;
};

bool preparar(QSqlDatabase& db, const kv::sales::BillingStatement& s, Preparada& p, QString& erro)
{
    QVariantMap params;
    for (auto it = s.params.begin(); it != s.params.end(); ++it)
        params.insert(it.key().toUpper(), it.value());
    const kv::db::ParsedSql parsed = kv::db::parseParameters(s.texto);
    QVariantList valores;
    for (const QString& nome : parsed.names)
        valores << params.value(nome.toUpper());
    const QString texto = parsed.withNulls([&](int i) { return valores[i].isNull(); });
    p.q = QSqlQuery(db);
    p.q.setForwardOnly(true);
    if (!p.q.prepare(texto)) {
        erro = p.q.lastError().text();
        return false;
    }
    for (const QVariant& v : valores)
        if (!v.isNull())
            p.valores << (v.metaType() == QMetaType::fromType<kv::Decimal>() ? QVariant(v.value<kv::Decimal>().toString())
                                                                               : v);
    return true;
}

void BillingDetailItems_Bare(benchmark::State& state)
{
    const int notas = int(state.range(0));
    abrir(notas);
    QSqlDatabase db = kv::db::connection(QString::fromLatin1(kv::db::kSecondConnection));
    // The statements keep a reference to their filter: it must outlive them.
    const BillingDetailFilter f = filtro();
    kv::sales::BillingDetailStatements st(f, QStringLiteral("0001"));
    const QList<kv::sales::BillingStatement> instrucoes{st.baseAbcNota(true), st.nivelNota(true), st.itensDasNotas()};
    db.transaction();
    std::vector<Preparada> preparadas(size_t(instrucoes.size()));
    for (int i = 0; i < instrucoes.size(); ++i) {
        QString erro;
        if (!preparar(db, instrucoes[i], preparadas[size_t(i)], erro)) {
            state.SkipWithError(qPrintable("prepare: " + erro));
            db.rollback();
            return;
        }
    }
    for (auto _ : state) {
        qint64 linhas = 0;
        for (Preparada& p : preparadas) {
            for (int i = 0; i < p.valores.size(); ++i)
                p.q.bindValue(i, p.valores[i]);
            if (!p.q.exec()) {
                state.SkipWithError(qPrintable("select: " + p.q.lastError().text()));
                break;
            }
            const int colunas = p.q.record().count();
            while (p.q.next()) {
                for (int c = 0; c < colunas; ++c)
                    benchmark::DoNotOptimize(p.q.value(c));
                ++linhas;
            }
        }
        state.counters["rows read"] = double(linhas);
    }
    for (Preparada& p : preparadas)
        p.q.finish();
    preparadas.clear();
    db.commit();
    state.counters["invoices"] = notas;
}

BENCHMARK(BillingDetailItems)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BillingDetailItems_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

KV_BENCH_MAIN()
