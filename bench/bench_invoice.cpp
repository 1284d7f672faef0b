// An outgoing goods invoice of 30 items (ICMS on each, two CFOPs in its tax
// summary) saved through the invoice's save: its number reserved, three
// receivable titles of a three-instalment payment form, the header, the
// items, the summary and one stock movement per item, in a table of 1k and
// 100k invoices. The items are entered as the item form posts them, outside
// the timing; the save is timed whole (its checks, recompute and the
// invoice reopened after the commit). Beside the bare driver inserting the
// same rows.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/SqlLog.h"
#include "invoicing/GravacaoNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "platform/Decimal.h"
#include "platform/MessageService.h"

#include <QDate>
#include <QHash>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using kv::Decimal;
using namespace kv::invoicing;

constexpr int kItens = 30;

Decimal dec(const char* t)
{
    return Decimal::fromString(QString::fromLatin1(t));
}

QString invoiceDatabase(int notas)
{
    static QHash<int, QString> files;
    if (files.contains(notas))
        return files.value(notas);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("outgoing-invoices-%1").arg(notas), [notas](QSqlDatabase db) {
            for (const char* sql :
                 {"insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_VENDASFIN, CO_CARACTER_SUFIXO, "
                  "CO_DEFAULT_TIPO_SUFIXO) values (1, '0001', '2', '/', '2')",
                  "insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0001', 'MATRIZ', 1)",
                  "insert into CLIENTES (CFCODIGO, CL_RAZAO, CL_EST) values (1, 'CLIENTE', 'RJ')",
                  "insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO) values (1, '5102')",
                  "insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO) values (2, '6102')",
                  "insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) values (1, '000', "
                  "'1', 'N')",
                  "insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) values (2, '040', "
                  "'2', 'N')",
                  "insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (7, 7, 'Saida')",
                  "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO, OD_INTEGRA) values (1, "
                  "'0001', '0001', 7, 'S')",
                  "insert into FORMAPAGTO (FO_REGISTRO, FO_QTDPARCELAS, FO_INTERVALODIAS) values (3, 3, 30)"})
                kv::bench::mustExec(db, QString::fromLatin1(sql));
            kv::bench::inTransaction(db, [&] {
                QSqlQuery produto(db), nota(db);
                const auto executar = [](QSqlQuery& q, const QVariantList& valores) {
                    for (int i = 0; i < valores.size(); ++i)
                        q.bindValue(i, valores[i]);
                    return q.exec();
                };
                produto.prepare("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO) values (?, '0001', ?)");
                for (int p = 1; p <= kItens; ++p)
                    if (!executar(produto, {100 + p, QStringLiteral("%1").arg(100 + p, 6, 10,
                                                                                                  QLatin1Char('0'))}))
                        kv::bench::fail("product: " + produto.lastError().text());
                nota.prepare("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, CFCODIGO, NF_TIPO, NF_STATUS, NF_SERIE, "
                             "NF_NUMERO, NF_DTAEMISSAO, NF_VLRTOTALNF, NF_ENTRADA, NO_REGISTRO, OD_REGISTRO) "
                             "values (?, '0001', 1, 'M', '1', '1', ?, ?, ?, 'N', 2, 1)");
                for (int n = 1; n <= notas; ++n)
                    if (!executar(
                            nota, {n, n, QDateTime(QDate(2020, 1, 1).addDays(n % 1500), QTime(10, 0)),
                                   QStringLiteral("%1.00").arg(100 + n % 5000)}))
                        kv::bench::fail("invoice: " + nota.lastError().text());
            });
            kv::bench::mustExec(db, QStringLiteral("SET GENERATOR GEN_NOTASAIDA TO %1").arg(notas));
        });
    files.insert(notas, file);
    return file;
}

void configurar(const QString& file)
{
    kv::bench::openMain(file);
    kv::bench::openSecond(file);
    kv::ConfiguracaoEmpresa& c = kv::configuracaoEmpresa();
    c = kv::ConfiguracaoEmpresa{};
    c.CECODEMP = QStringLiteral("0001");
    c.EM_ESTADO = QStringLiteral("SP");
    kv::MessageService::setAnswerer([](const kv::MessageRequest& r) { return r.defaultButton; });
}

// A new invoice of client 1 (in RJ, CFOP 6102) with 30 items of 2 units at
// 50.00, taxed 12 % of ICMS, the first ten exempt under 040, as the item
// form posts them.
std::unique_ptr<TdmNotaSaida> notaPreenchida(int numero)
{
    auto dm = std::make_unique<TdmNotaSaida>();
    dm->NovaNota();
    kv::db::DataSet& h = dm->QuNfSaida;
    NotaSaidaFormState& f = dm->formulario;
    h.setValue(QStringLiteral("NF_TIPO"), QStringLiteral("M"));
    h.setValue(QStringLiteral("NF_STATUS"), QStringLiteral("1"));
    h.setValue(QStringLiteral("NF_SERIE"), QStringLiteral("1"));
    h.setValue(QStringLiteral("NF_NUMERO"), numero);
    h.setValue(QStringLiteral("NF_TIPO_CLI_FOR"), QStringLiteral("C"));
    h.setValue(QStringLiteral("CFCODIGO"), 1);
    h.setValue(QStringLiteral("OD_REGISTRO"), 1);
    h.setValue(QStringLiteral("NO_REGISTRO"), 2);
    h.setValue(QStringLiteral("FO_REGISTRO"), 3);
    h.setValue(QStringLiteral("NF_DTAEMISSAO"), QDateTime::currentDateTime());
    f.tela.codigoNatureza = QStringLiteral("6102");
    f.ufParceiro = QStringLiteral("RJ");
    f.LimitarLinhasCorpo = false;
    f.TotalLinhasCorpo = 20;
    kv::db::DataSet& it = dm->cdsNfItens;
    for (int i = 1; i <= kItens; ++i) {
        const bool isento = i <= 10;
        dm->valoresAnteriores = ValoresAnterioresItem{};
        dm->CfopItem = QStringLiteral("6102");
        dm->TipoTributacaoItem = isento ? 2 : 1;
        it.append();
        it.setValue(QStringLiteral("NO_REGISTRO"), 2);
        it.setValue(QStringLiteral("PR_REGISTRO"), 100 + i);
        it.setValue(QStringLiteral("IT_PRODUTO"), QStringLiteral("%1").arg(100 + i, 6, 10, QLatin1Char('0')));
        it.setValue(QStringLiteral("IT_QUANTIDADE"), 2.0);
        it.setValue(QStringLiteral("IT_VLRUNITARIO"), dec("50"));
        it.setValue(QStringLiteral("IT_VLRSUBTOTAL"), dec("100"));
        it.setValue(QStringLiteral("IT_VLRTOTAL"), dec("100"));
        it.setValue(QStringLiteral("IT_ALQICMS"), isento ? Decimal() : dec("12"));
        it.setValue(QStringLiteral("IT_VLRBASEICMS"), isento ? Decimal() : dec("100"));
        it.setValue(QStringLiteral("IT_VLRICMS"), isento ? Decimal() : dec("12"));
        it.setValue(QStringLiteral("IT_RTICMS"), isento ? QStringLiteral("040") : QStringLiteral("000"));
        it.setValue(QStringLiteral("IT_RTICMSTIPO"), isento ? QStringLiteral("2") : QStringLiteral("1"));
        it.post();
    }
    return dm;
}

InteracaoGravacao interacao()
{
    InteracaoGravacao ui;
    // The instalment dialog confirms the plan it is given.
    ui.parcelas = [](const kv::finance::receivables::InstalmentDialogRequest& r)
        -> std::optional<kv::finance::receivables::InstalmentDialogResult> {
        kv::finance::receivables::InstalmentDialogResult res;
        res.confirmado = true;
        res.plano = r.plano;
        return res;
    };
    return ui;
}

// One save; the invoice's key, 0 when it was not saved.
int salvar(int numero, benchmark::State* state)
{
    if (state)
        state->PauseTiming();
    std::unique_ptr<TdmNotaSaida> dm = notaPreenchida(numero);
    const InteracaoGravacao ui = interacao();
    if (state)
        state->ResumeTiming();
    const ResultadoGravacao r = GravarNotaSaida(*dm, ui);
    if (state)
        state->PauseTiming();
    dm.reset();
    if (state)
        state->ResumeTiming();
    return r.gravada ? r.registro : 0;
}

void Invoice(benchmark::State& state)
{
    configurar(invoiceDatabase(int(state.range(0))));
    // The repetitions share the database: each save takes a number of its own.
    static int numero = 500000;
    for (auto _ : state) {
        if (salvar(++numero, &state) == 0) {
            state.SkipWithError("the invoice was not saved");
            return;
        }
    }
}

QList<QSqlRecord> ler(QSqlDatabase db, const QString& sql, const QVariant& valor)
{
    QList<QSqlRecord> l;
    QSqlQuery q(db);
    q.prepare(sql);
    q.bindValue(0, valor);
    if (!q.exec())
        kv::bench::fail(sql + ": " + q.lastError().text());
    while (q.next())
        l << q.record();
    return l;
}

struct LinhasDaNota {
    QSqlRecord cabecalho, log;
    QList<QSqlRecord> itens, resumo, titulos, linhasTitulo, estoque, sequencia, camposLog;
};

LinhasDaNota linhasDaNota(int nota)
{
    QSqlDatabase db = kv::bench::mainDatabase();
    LinhasDaNota n;
    n.cabecalho = ler(db, "select * from NOTASAIDA where NF_REGISTRO = ?", nota).value(0);
    n.itens = ler(db, "select * from NOTASAIDAITENS where NF_REGISTRO = ? order by IT_NUMERO", nota);
    n.resumo = ler(db, "select * from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = ? order by NT_REGISTRO", nota);
    n.titulos = ler(db, "select * from CLITITULOS where NF_REGISTRO = ? order by TI_REGISTRO", nota);
    n.linhasTitulo = ler(db,
                         "select i.* from CLITITITENS i join CLITITULOS t on t.TI_REGISTRO = i.TI_REGISTRO "
                         "where t.NF_REGISTRO = ? order by i.TI_REGISTRO, i.IT_REGISTRO",
                         nota);
    n.estoque = ler(db, "select * from SALDOESTOQUE where TM_REGISTRO = 4 and NF_SAIDA = ? order by "
                        "SE_REGISTRO",
                    nota);
    n.sequencia = ler(db,
                      "select s.* from NOTASAIDA_SEQUENCIA s join NOTASAIDA n on n.CECODEMP = s.CECODEMP and "
                      "n.NF_SERIE = s.SQ_SERIE and n.NF_NUMERO = s.SQ_NUMERO where n.NF_REGISTRO = ?",
                      nota);
    n.log = ler(db, "select * from TABLOG where NOME_TABELA = 'NOTASAIDA' and CHAVE_PRIMARIA = ?",
                QStringLiteral("NF_REGISTRO=%1").arg(nota))
                .value(0);
    n.camposLog = ler(db, "select * from CAMPLOG where TB_REGISTRO = ? order by CM_REGISTRO", n.log.value("TB_REGISTRO"));
    return n;
}

// An insert of every column of `modelo`; the columns in `dados` take the
// given expression (a generator, or a ? bound by the caller first).
struct Insercao {
    QString sql;
    // The placeholders in order: a column taken from the row, or (empty)
    // the next of the values the caller gives.
    QStringList marcadores;
};

Insercao insercao(const QString& tabela, const QSqlRecord& modelo, const QHash<QString, QString>& dados,
                  const QString& retorno = {})
{
    Insercao i;
    QStringList colunas, valores;
    for (int c = 0; c < modelo.count(); ++c) {
        const QString nome = modelo.fieldName(c);
        colunas << nome;
        if (dados.contains(nome)) {
            valores << dados.value(nome);
            if (dados.value(nome) == QLatin1String("?"))
                i.marcadores << QString();
        } else {
            valores << QStringLiteral("?");
            i.marcadores << nome;
        }
    }
    i.sql = QStringLiteral("insert into %1 (%2) values (%3)").arg(tabela, colunas.join(", "), valores.join(", "));
    if (!retorno.isEmpty())
        i.sql += QStringLiteral(" returning ") + retorno;
    return i;
}

bool inserir(QSqlQuery& q, const Insercao& ins, const QSqlRecord& linha, const QVariantList& fixos,
             benchmark::State& state)
{
    int dado = 0;
    for (int p = 0; p < ins.marcadores.size(); ++p)
        q.bindValue(p, ins.marcadores[p].isEmpty() ? fixos.value(dado++) : linha.value(ins.marcadores[p]));
    return kv::bench::bindAndExec(q, {}, state);
}

// A field row of the model's change log as the new invoice's entry holds it:
// the model's value, the key and the number being the new invoice's.
QVariant valorLogado(const QSqlRecord& campo, int nota, int numeroNota)
{
    const QString nome = campo.value("CAMPO").toString();
    if (nome == QLatin1String("NF_REGISTRO"))
        return QString::number(nota);
    if (nome == QLatin1String("NF_NUMERO"))
        return QString::number(numeroNota);
    return campo.value("VALOR_NOVO");
}

bool preparar(QSqlQuery& q, const QString& sql, benchmark::State& state)
{
    q.setForwardOnly(true);
    if (q.prepare(sql))
        return true;
    state.SkipWithError(qPrintable(q.lastError().text() + ": " + sql));
    return false;
}

// The bare side: the rows of one save made through the layer first (outside
// the timing), then per run, in one transaction with each statement
// prepared once: the stock of the 30 products locked (the row of each
// updated to itself, as the save keeps another workstation's save of them
// waiting), the number's reservation, the header (its key from its
// generator, returned), its change log (the TABLOG row and its field rows
// through the log's procedure, 32 a call, as the save writes them), the
// three titles (their keys likewise) with their lines, the 30 items, the
// summary rows, the series control's update and the 30 stock movements,
// every column as the save stored it. Nothing is read back: the save's
// checks, recompute and reopening are what the ratio weighs.
void Invoice_Bare(benchmark::State& state)
{
    configurar(invoiceDatabase(int(state.range(0))));
    // One model per table size, saved by the first repetition.
    static QHash<int, int> modelos;
    if (!modelos.contains(int(state.range(0))))
        modelos.insert(int(state.range(0)), salvar(400000, nullptr));
    const int modelo = modelos.value(int(state.range(0)));
    if (modelo == 0) {
        state.SkipWithError("the model invoice was not saved");
        return;
    }
    const LinhasDaNota n = linhasDaNota(modelo);
    if (n.itens.size() != kItens || n.titulos.size() != 3 || n.estoque.size() != kItens || n.resumo.isEmpty() ||
        n.sequencia.size() != 1 || n.log.isEmpty() || n.camposLog.isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("the model invoice has %1 items, %2 titles, %3 movements, %4 "
                                                      "summary rows, %5 reservations, %6 logged fields")
                                           .arg(n.itens.size())
                                           .arg(n.titulos.size())
                                           .arg(n.estoque.size())
                                           .arg(n.resumo.size())
                                           .arg(n.sequencia.size())
                                           .arg(n.camposLog.size())));
        return;
    }
    const Insercao sequencia = insercao("NOTASAIDA_SEQUENCIA", n.sequencia[0], {{"SQ_NUMERO", "?"}});
    const Insercao cabecalho = insercao("NOTASAIDA", n.cabecalho,
                                        {{"NF_REGISTRO", "gen_id(GEN_NOTASAIDA, 1)"}, {"NF_NUMERO", "?"}},
                                        QStringLiteral("NF_REGISTRO"));
    const Insercao titulo = insercao("CLITITULOS", n.titulos[0],
                                     {{"TI_REGISTRO", "gen_id(GEN_CLITITULOS, 1)"}, {"NF_REGISTRO", "?"}},
                                     QStringLiteral("TI_REGISTRO"));
    const Insercao linhaTitulo = insercao("CLITITITENS", n.linhasTitulo.value(0), {{"TI_REGISTRO", "?"}});
    const Insercao item = insercao("NOTASAIDAITENS", n.itens[0], {{"NF_REGISTRO", "?"}});
    const Insercao resumo = insercao("NOTASAIDA_TRIBUTACAO", n.resumo[0],
                                     {{"NT_REGISTRO", "gen_id(GEN_NOTASAIDA_TRIBUTACAO, 1)"}, {"NF_REGISTRO", "?"}});
    const Insercao estoque = insercao("SALDOESTOQUE", n.estoque[0],
                                      {{"SE_REGISTRO", "gen_id(GEN_SALDOESTOQUE, 1)"}, {"NF_SAIDA", "?"}});
    const int linhasPorTitulo = int(n.linhasTitulo.size() / n.titulos.size());
    constexpr int kCamposPorChamada = 32;
    const QString textoLog = QStringLiteral("EXECUTE PROCEDURE SP_TABLOG_GRAVAR(%1)")
                                 .arg(QStringList(10 + 3 * kCamposPorChamada, QStringLiteral("?")).join(", "));
    QSqlDatabase db = kv::bench::mainDatabase();
    static int numero = 600000;
    // One save's rows in one transaction; false when a statement failed.
    // A function of its own, so that a profiler can count it alone
    // (valgrind --toggle-collect) as it can the save's GravarNotaSaida; not
    // inlined, so that a Release build keeps it too.
    const auto gravarLinhasDaNota = [&]() __attribute__((noinline)) -> bool {
        ++numero;
        db.transaction();
        {
            QSqlQuery qs(db), qc(db), qt(db), ql(db), qi(db), qr(db), qe(db), qtrava(db), qchave(db), qlog(db),
                qserie(db);
            if (!preparar(qtrava, "update ESTOQUE_PRODUTO_TRAVA set PR_REGISTRO = PR_REGISTRO where PR_REGISTRO = ?",
                          state) ||
                !preparar(qchave, "select gen_id(TABLOG, 1) from RDB$DATABASE", state) ||
                !preparar(qlog, textoLog, state) ||
                !preparar(qserie, "update CONTROLESERIE set CS_STATUS = 'V' where NF_REGISTRO_SAIDA = ?", state) ||
                !preparar(qs, sequencia.sql, state) || !preparar(qc, cabecalho.sql, state) ||
                !preparar(qt, titulo.sql, state) || (!n.linhasTitulo.isEmpty() && !preparar(ql, linhaTitulo.sql, state)) ||
                !preparar(qi, item.sql, state) || !preparar(qr, resumo.sql, state) ||
                !preparar(qe, estoque.sql, state))
                return false;
            for (const QSqlRecord& r : n.itens) {
                if (!kv::bench::bindAndExec(qtrava, {r.value("PR_REGISTRO")}, state))
                    return false;
                if (qtrava.numRowsAffected() != 1) {
                    state.SkipWithError("a product's stock lock row is missing");
                    return false;
                }
            }
            if (!inserir(qs, sequencia, n.sequencia[0], {numero}, state) ||
                !inserir(qc, cabecalho, n.cabecalho, {numero}, state) || !qc.next())
                return false;
            const int nota = qc.value(0).toInt();
            qc.finish();
            if (!qchave.exec() || !qchave.next())
                return false;
            const QVariant entrada = qchave.value(0);
            qchave.finish();
            const int campos = int(n.camposLog.size());
            for (int inicio = 0; inicio < campos; inicio += kCamposPorChamada) {
                const int usados = std::min(kCamposPorChamada, campos - inicio);
                QVariantList v{inicio == 0 ? 1 : 0,
                               usados,
                               entrada,
                               n.log.value("COD_USUARIO"),
                               n.log.value("OPERACAO"),
                               n.log.value("NOME_TABELA"),
                               n.log.value("EMPRESA"),
                               QStringLiteral("NF_REGISTRO=%1").arg(nota),
                               QString::number(numero),
                               n.log.value("TB_TIPO")};
                for (int i = 0; i < kCamposPorChamada; ++i) {
                    if (i >= usados) {
                        v << QString() << QString() << QString();
                        continue;
                    }
                    const QSqlRecord& c = n.camposLog[inicio + i];
                    v << c.value("CAMPO") << valorLogado(c, nota, numero) << c.value("VALOR_ANTIGO");
                }
                if (!kv::bench::bindAndExec(qlog, v, state))
                    return false;
            }
            if (!kv::bench::bindAndExec(qserie, {nota}, state))
                return false;
            for (int t = 0; t < n.titulos.size(); ++t) {
                if (!inserir(qt, titulo, n.titulos[t], {nota}, state) || !qt.next())
                    return false;
                const int chave = qt.value(0).toInt();
                qt.finish();
                for (int l = 0; l < linhasPorTitulo; ++l)
                    if (!inserir(ql, linhaTitulo, n.linhasTitulo[t * linhasPorTitulo + l], {chave}, state))
                        return false;
            }
            for (const QSqlRecord& r : n.itens)
                if (!inserir(qi, item, r, {nota}, state))
                    return false;
            for (const QSqlRecord& r : n.resumo)
                if (!inserir(qr, resumo, r, {nota}, state))
                    return false;
            for (const QSqlRecord& r : n.estoque)
                if (!inserir(qe, estoque, r, {nota}, state))
                    return false;
        }
        db.commit();
        return true;
    };
    for (auto _ : state)
        if (!gravarLinhasDaNota())
            return;
    state.counters["statements"] =
        double(2 + n.titulos.size() + n.linhasTitulo.size() + n.itens.size() + n.resumo.size() + n.estoque.size() +
               n.itens.size() + 1 + (n.camposLog.size() + kCamposPorChamada - 1) / kCamposPorChamada + 1);
}

}  // namespace

BENCHMARK(Invoice)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Invoice_Bare)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    kv::bench::initialise(argc, argv, false);
    if (qEnvironmentVariableIsSet("KORVANE_BENCH_SQL_LOG")) {
        // One save (the items entered first) with the statements of both
        // connections written out.
        configurar(invoiceDatabase(1000));
        std::unique_ptr<TdmNotaSaida> dm = notaPreenchida(300000);
        const QString log = qEnvironmentVariable("KORVANE_BENCH_SQL_LOG");
        kv::db::SqlLog::enable(QString::fromLatin1(kv::db::kMainConnection), log + QStringLiteral(".main"));
        kv::db::SqlLog::enable(QString::fromLatin1(kv::db::kSecondConnection), log + QStringLiteral(".second"));
        GravarNotaSaida(*dm, interacao());
        kv::bench::finish();
    }
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    kv::bench::finish();
}
