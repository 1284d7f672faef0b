// A receivable title of 300.00 entered with one revenue line, saved as three
// instalments of 100.00, then each instalment settled on an account whose
// type moves the bank (three more user actions, each with its movement), in
// a table of 1k and 100k titles. Beside the bare driver running the same
// statements with the same rows: each action one transaction, each statement
// prepared once per run.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/SqlLog.h"
#include "finance/receivables/InstalmentPlan.h"
#include "finance/receivables/ReceivableSettlement.h"
#include "finance/receivables/ReceivableTitleEntry.h"
#include "finance/receivables/ReceivableTitleSave.h"
#include "platform/Decimal.h"
#include "ui/TKvQuery.h"
#include "users/TConfigModulos.h"

#include <QDate>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

using kv::Decimal;
using namespace kv::finance::receivables;

const QDate kVencimento(2026, 4, 10);
const QDate kBaixa(2026, 4, 12);

Decimal dec(const char* t)
{
    return Decimal::fromString(QString::fromLatin1(t));
}

void configurar()
{
    kv::ConfiguracaoEmpresa& c = kv::configuracaoEmpresa();
    c.caption = QStringLiteral("KvMarlo");
    c.CECODEMP = QStringLiteral("0001");
    c.EM_RECDESPCOD = QStringLiteral("0001");
    c.codigos.insert(QStringLiteral("CO_JURRECEITA"), 201);
    c.codigos.insert(QStringLiteral("CO_MULRECEITA"), 202);
    c.codigos.insert(QStringLiteral("CO_DESRECEITA"), 203);
    kv::users::configModulos().Usuario = 0;
}

QString receivablesDatabase(int titulos)
{
    static QHash<int, QString> files;
    if (files.contains(titulos))
        return files.value(titulos);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("receivable-titles-%1").arg(titulos), [titulos](QSqlDatabase db) {
            kv::bench::mustExec(db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD, EM_RECDESPCOD, "
                                    "EM_DEPARTAMENTOCOD) VALUES ('0001', 'MATRIZ', '0001', '0001', '0001')");
            kv::bench::mustExec(
                db, "INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_RAZAO) "
                    "VALUES (1, '0001', '00001', 'PADARIA', 'PADARIA PAO BOM LTDA')");
            kv::bench::mustExec(db,
                                "INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
                                "VALUES (101, '0001', 1, 1, 'VENDAS')");
            kv::bench::mustExec(
                db, "INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (7, '0001', 70)");
            kv::bench::mustExec(db, "INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, "
                                    "CT_MOVBANCARIA) VALUES (11, '0001', '0001', 'DEPOSITO', 'S')");
            kv::bench::mustExec(db, "INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, "
                                    "CT_MOVBANCARIA) VALUES (12, '0001', '0002', 'CARTEIRA', 'N')");
            kv::bench::mustExec(db, "INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_CARACTER_SUFIXO) "
                                    "VALUES (1, '0001', '/')");
            kv::bench::inTransaction(db, [&] {
                QSqlQuery titulo(db), linha(db);
                titulo.prepare("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, "
                               "TI_DUPLICATA, TI_PARCELA, TI_PARCELATOTAL, TI_DTAEMISSAO, TI_DTAVENCIMENTO, "
                               "TI_VLRTITULO, TI_VLRTOTAL, TI_BAIXADO) "
                               "VALUES (?, '0001', 1, 12, ?, 1, 1, '2025-01-01', ?, ?, ?, 'N')");
                linha.prepare("INSERT INTO CLITITITENS (TI_REGISTRO, IT_REGISTRO, CECODEMP, RE_REGISTRO, "
                              "IT_RECEITA, IT_VLRTOTAL) VALUES (?, 1, '0001', 101, '001001', ?)");
                for (int i = 1; i <= titulos; ++i) {
                    const QString valor = QStringLiteral("%1.00").arg(50 + i % 500);
                    titulo.bindValue(0, i);
                    titulo.bindValue(1, QString::number(i));
                    titulo.bindValue(2, QDate(2025, 1, 1).addDays(i % 700));
                    titulo.bindValue(3, valor);
                    titulo.bindValue(4, valor);
                    if (!titulo.exec())
                        kv::bench::fail("title: " + titulo.lastError().text());
                    linha.bindValue(0, i);
                    linha.bindValue(1, valor);
                    if (!linha.exec())
                        kv::bench::fail("line: " + linha.lastError().text());
                }
            });
            kv::bench::mustExec(db, QStringLiteral("SET GENERATOR GEN_CLITITULOS TO %1").arg(titulos));
        });
    files.insert(titulos, file);
    return file;
}

// One user action each: the new title saved as its instalments, then each
// instalment settled.
void ReceivableTitle(benchmark::State& state)
{
    kv::bench::openMain(receivablesDatabase(int(state.range(0))));
    configurar();
    int documento = 900000;
    for (auto _ : state) {
        ReceivableTitleEntry entrada;
        entrada.usuario = 1;
        entrada.incluir(QStringLiteral("0001"));
        auto& t = *entrada.QuTitulosR;
        t.setValue(QStringLiteral("CFCODIGO"), 1);
        t.setValue(QStringLiteral("TP_REGISTRO"), 12);
        t.setValue(QStringLiteral("TI_DTAVENCIMENTO"), kVencimento);
        t.setValue(QStringLiteral("TI_DUPLICATA"), QString::number(++documento));
        t.setValue(QStringLiteral("TI_PARCELATOTAL"), 3);
        if (!entrada.novaLinha() || !entrada.definirReceita(QStringLiteral("1.1")).isEmpty()) {
            state.SkipWithError("the revenue line was refused");
            return;
        }
        entrada.definirValor(dec("300"));
        entrada.gravarLinha();
        ReceivableTitleSave::Novo novo;
        novo.plano.sufixo = true;
        for (int n = 1; n <= 3; ++n) {
            Parcela p;
            p.TI_PARCELA = n;
            p.PARCELA_STR = InstalmentPlan::LetraParcela(n);
            p.TI_DTAVENCIMENTO = kVencimento.addMonths(n - 1);
            p.TI_VLRTITULO = dec("100");
            p.VALOR_UTILIZADO = Decimal();
            p.FLG_UTILIZACAO = QStringLiteral("N");
            novo.plano.parcelas << p;
        }
        const ReceivableTitleSave::Escrito e = ReceivableTitleSave::gravarNovo(entrada, novo);
        for (int registro = e.primeiroTitulo; registro <= e.ultimoTitulo; ++registro) {
            ReceivableSettlement::Pedido p;
            p.registro = registro;
            p.empresa = QStringLiteral("0001");
            p.dataBaixa = kBaixa;
            p.dataCompensacao = kBaixa;
            p.contaRegistro = 7;
            p.tipoCodigo = QStringLiteral("1");
            p.valorTitulo = dec("100");
            p.valorBaixado = dec("100");
            p.historico = QStringLiteral("RECEBIDO");
            ReceivableSettlement::baixar(p);
        }
    }
}

bool prepare(QSqlQuery& q, const char* sql, benchmark::State& state)
{
    q.setForwardOnly(true);
    if (q.prepare(QString::fromLatin1(sql)))
        return true;
    state.SkipWithError(qPrintable(q.lastError().text()));
    return false;
}

bool readOne(QSqlQuery& q, const QVariantList& values, benchmark::State& state)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!kv::bench::bindAndExec(q, {}, state))
        return false;
    while (q.next()) {
    }
    return true;
}

// The same statements with the same rows: the entry's two empty data sets
// and its four look-ups (each in a transaction of its own), then the save in one transaction (per instalment
// the key, the title, its line and its author), then each settlement in a
// transaction of its own (the title locked, the type, the procedure that
// books the title and its bank movement). Each statement prepared once per
// transaction.
void ReceivableTitle_Bare(benchmark::State& state)
{
    kv::bench::openMain(receivablesDatabase(int(state.range(0))));
    QSqlDatabase db = kv::bench::mainDatabase();
    const QString empresaAtual = QStringLiteral("0001");
    int documento = 800000;
    for (auto _ : state) {
        ++documento;
        // Each look-up runs on its own, as the entry's reads do outside the
        // save: a transaction of its own around one prepared statement.
        const auto lookup = [&](const char* sql, const QVariantList& values) {
            db.transaction();
            QSqlQuery q(db);
            const bool ok = prepare(q, sql, state) && readOne(q, values, state);
            q.clear();
            db.commit();
            return ok;
        };
        if (!lookup("select * from Clititulos Where Ti_Registro = ? Order By Ti_Registro", {-1}) ||
            !lookup("Select * from CliTitItens where Ti_Registro = ? order by It_Registro", {-1}) ||
            !lookup("select EM_RECDESPCOD from EMPRESAS where CECODEMP = ?", {empresaAtual}) ||
            !lookup("select RE_REGISTRO, RE_COD1, RE_COD2, RE_DESC1, RE_JUROS, RE_MULTA, RE_DESCONTO, "
                    "RE_REDUTOR, "
                    "RE_RECVINCULADA, RE_PERCVINCULADA, RE_REDVINCULADA from RECEITAS where CECODEMP = ? and "
                    "RE_COD1 = ? and RE_COD2 = ?",
                    {empresaAtual, 1, 1}) ||
            !lookup("select RE_REGISTRO, RE_COD1, RE_COD2, RE_DESC1, RE_JUROS, RE_MULTA, RE_DESCONTO, "
                    "RE_REDUTOR, "
                    "RE_RECVINCULADA, RE_PERCVINCULADA, RE_REDVINCULADA from RECEITAS where RE_REGISTRO = ?",
                    {101}) ||
            !lookup("select CFCODIGO, CL_REDUZIDO, CL_RAZAO, CL_TIPO, CL_CNPJ, CL_CPF from CLIENTES where "
                    "CFCODIGO = ?",
                    {1}))
            return;
        QList<int> chaves;
        db.transaction();
        // The driver ties a statement to the transaction it was prepared in.
        QSqlQuery chave(db), titulo(db), linha(db), autor(db);
        if (!prepare(chave, "EXECUTE PROCEDURE SP_GENERATOR_CLITITULOS", state) ||
            !prepare(
                titulo,
                "insert into CLITITULOS (CECODEMP, CFCODIGO, FLG_ANTECIPACAO, FLG_UTILIZACAO, TI_BAIXADO, "
                "TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_DUPLICATA, TI_PARCELA, TI_PARCELATOTAL, TI_PORTADOR, "
                "TI_REGISTRO, TI_VLRBAIXADO, TI_VLRORIGINAL, TI_VLRTITULO, TI_VLRTOTAL, TP_REGISTRO) "
                "values (?, ?, 'N', 'N', 'N', ?, ?, ?, ?, 3, ?, ?, 0, ?, ?, ?, 12)",
                state) ||
            !prepare(
                linha,
                "insert into CLITITITENS (IT_RECEITA, IT_REGISTRO, IT_VLRIPI, IT_VLRORIGINAL, IT_VLRTOTAL, "
                "RE_REGISTRO, TI_REGISTRO) values ('001001', 1, 0, ?, ?, 101, ?)",
                state) ||
            !prepare(autor, "update CLITITULOS set US_REGISTRO_LANCAMENTO = ? where TI_REGISTRO = ?", state))
            return;
        for (int n = 1; n <= 3; ++n) {
            if (!kv::bench::bindAndExec(chave, {}, state) || !chave.next())
                return;
            const int registro = chave.value(0).toInt();
            chave.finish();
            chaves << registro;
            const QVariantList valores{
                empresaAtual,
                1,
                QDate::currentDate(),
                kVencimento.addMonths(n - 1),
                QStringLiteral("%1/%2").arg(documento).arg(InstalmentPlan::LetraParcela(n)),
                n,
                QStringLiteral("PADARIA PAO BOM LTDA"),
                registro,
                QStringLiteral("100"),
                QStringLiteral("100"),
                QStringLiteral("100")};
            for (int i = 0; i < valores.size(); ++i)
                titulo.bindValue(i, valores[i]);
            linha.bindValue(0, QStringLiteral("100"));
            linha.bindValue(1, QStringLiteral("100"));
            linha.bindValue(2, registro);
            autor.bindValue(0, 1);
            autor.bindValue(1, registro);
            if (!kv::bench::bindAndExec(titulo, {}, state) || !kv::bench::bindAndExec(linha, {}, state) ||
                !kv::bench::bindAndExec(autor, {}, state))
                return;
        }
        chave.clear();
        titulo.clear();
        linha.clear();
        autor.clear();
        db.commit();
        for (const int registro : chaves) {
            db.transaction();
            QSqlQuery trava(db), tipo(db), baixa(db);
            if (!prepare(trava,
                         "select TI_BAIXADO, TI_VLRTITULO from CLITITULOS where TI_REGISTRO = ? with lock",
                         state) ||
                !prepare(tipo,
                         "select TP_REGISTRO, TP_CODIGO, TP_DESCRICAO, CT_CREPENDENTES, TP_ALTDATAPAGCOMP "
                         "from TIPOS where CECODEMP = ? and TP_CODIGO = ?",
                         state) ||
                !prepare(
                    baixa,
                    "EXECUTE PROCEDURE SP_CLITITULOS_BAIXA(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    state))
                return;
            if (!readOne(trava, {registro}, state) ||
                !readOne(tipo, {empresaAtual, QStringLiteral("0001")}, state))
                return;
            const QVariantList valores{empresaAtual,
                                       registro,
                                       kBaixa,
                                       kBaixa,
                                       QStringLiteral("100"),
                                       QStringLiteral("100"),
                                       QStringLiteral("0"),
                                       QStringLiteral("0"),
                                       QStringLiteral("0"),
                                       QStringLiteral("0"),
                                       7,
                                       QStringLiteral("1"),
                                       QString(),
                                       11,
                                       0,
                                       QStringLiteral("RECEBIDO")};
            for (int i = 0; i < valores.size(); ++i)
                baixa.bindValue(i, valores[i]);
            if (!kv::bench::bindAndExec(baixa, {}, state))
                return;
            trava.clear();
            tipo.clear();
            baixa.clear();
            db.commit();
        }
    }
}

}  // namespace

BENCHMARK(ReceivableTitle)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ReceivableTitle_Bare)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    kv::bench::initialise(argc, argv, false);
    if (qEnvironmentVariableIsSet("KORVANE_BENCH_SQL_LOG")) {
        // One run with its statements written out: what the bare twin runs.
        kv::bench::openMain(receivablesDatabase(1000));
        kv::db::SqlLog::enable(kv::bench::mainDatabase().connectionName(),
                               qEnvironmentVariable("KORVANE_BENCH_SQL_LOG"));
    }
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    kv::bench::finish();
}
