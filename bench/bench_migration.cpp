// The migration from the previous version: 20k clients of CFA.dbf (the
// first unit) and 50k receivable titles of CRA.dbf with a revenue line and
// an interest line each (the second unit), on a fresh copy of the database
// each time. Beside the bare driver reading the same files with the dBase
// library and running the same inserts, each statement prepared once, the
// keys drawn from the same generators, in the same two transactions.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoGlobal.h"
#include "dataexchange/MigracaoVersaoAnterior.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>
#include <shapefil.h>

namespace {

constexpr int kClientes = 20000;
constexpr int kTitulos = 50000;

QString cpf(int n)
{
    return QStringLiteral("%1").arg(10000000000LL + n, 11, 10, QChar('0'));
}

// The two old files, written once into the run's scratch folder.
QString pastaVersaoAnterior()
{
    static QString pasta;
    if (!pasta.isEmpty())
        return pasta;
    pasta = QDir(kv::bench::scratchFolder()).filePath("versao-anterior");
    QDir(pasta).mkpath("Vimbra");
    DBFHandle cfa = DBFCreateEx(QFile::encodeName(QDir(pasta).filePath("CFA.dbf")).constData(), "LDID/2");
    const struct {
        const char* nome;
        char tipo;
        int largura;
    } camposCfa[] = {{"CF_CFC", 'C', 1},  {"CF_CGC", 'C', 18}, {"CF_COE", 'C', 4},  {"CF_CAD", 'D', 8},
                     {"CF_RSO", 'C', 40}, {"CF_EDR", 'C', 40}, {"CF_BAI", 'C', 20}, {"CF_CEP", 'C', 9},
                     {"CF_CID", 'C', 20}, {"CF_EST", 'C', 2},  {"CF_TEL", 'C', 15}, {"CF_TL2", 'C', 15},
                     {"CF_FAX", 'C', 15}, {"CF_INS", 'C', 15}, {"CF_CCM", 'C', 15}, {"CF_CNO", 'C', 20},
                     {"CF_CNT", 'C', 10}};
    for (const auto& c : camposCfa)
        DBFAddNativeFieldType(cfa, c.nome, c.tipo, c.largura, 0);
    for (int r = 0; r < kClientes; ++r) {
        QByteArray v[] = {"C",
                          cpf(r).toLatin1(),
                          "0001",
                          "20200115",
                          "CLIENTE " + QByteArray::number(r),
                          "RUA DAS FLORES, 10",
                          "CENTRO",
                          "13000-000",
                          "CAMPINAS",
                          "SP",
                          "(19) 3333-4444",
                          "",
                          "",
                          "ISENTO",
                          "",
                          "FANTASIA",
                          "1.1.01.0001"};
        for (int i = 0; i < 17; ++i) {
            if (camposCfa[i].tipo == 'D')
                DBFWriteAttributeDirectly(cfa, r, i, v[i].data());
            else
                DBFWriteStringAttribute(cfa, r, i, v[i].constData());
        }
    }
    DBFClose(cfa);
    DBFHandle cra =
        DBFCreateEx(QFile::encodeName(QDir(pasta).filePath("Vimbra/CRA.dbf")).constData(), "LDID/2");
    const struct {
        const char* nome;
        char tipo;
        int largura;
        int decimais;
    } camposCra[] = {
        {"PR_CGC", 'C', 18, 0},  {"PR_CNT", 'N', 4, 0},   {"PR_CPG", 'C', 4, 0},   {"PR_DOC", 'C', 10, 0},
        {"PR_DEM", 'D', 8, 0},   {"PR_DVC", 'D', 8, 0},   {"PR_CHE", 'C', 10, 0},  {"PR_VIN", 'N', 12, 2},
        {"PR_VJU", 'N', 12, 2},  {"PR_VLR", 'N', 12, 2},  {"PR_DPG", 'D', 8, 0},   {"PR_OBS", 'C', 40, 0},
        {"PR_OBS2", 'C', 40, 0}, {"PR_OBS3", 'C', 40, 0}, {"PR_OBS4", 'C', 40, 0}, {"PR_COE", 'C', 4, 0},
        {"PR_CHN", 'C', 20, 0},  {"PR_CDR", 'C', 5, 0},   {"PR_LCT", 'N', 6, 0}};
    for (const auto& c : camposCra)
        DBFAddNativeFieldType(cra, c.nome, c.tipo, c.largura, c.decimais);
    for (int r = 0; r < kTitulos; ++r) {
        QByteArray v[] = {cpf(r % kClientes).toLatin1(),
                          "1",
                          "1",
                          "D" + QByteArray::number(r),
                          "20240402",
                          "20240430",
                          "",
                          "100.00",
                          "2.50",
                          "102.50",
                          r % 2 ? "20240505" : "",
                          "OBS",
                          "",
                          "",
                          "",
                          "0001",
                          "PORTADOR",
                          "01.01",
                          QByteArray::number(r + 1)};
        for (int i = 0; i < 19; ++i) {
            if (camposCra[i].tipo == 'N') {
                QByteArray n = v[i].rightJustified(camposCra[i].largura, ' ');
                DBFWriteAttributeDirectly(cra, r, i, n.data());
            } else if (camposCra[i].tipo == 'D') {
                DBFWriteAttributeDirectly(cra, r, i, v[i].data());
            } else {
                DBFWriteStringAttribute(cra, r, i, v[i].constData());
            }
        }
    }
    DBFClose(cra);
    return pasta;
}

QString bancoMigracao()
{
    return kv::bench::fixtureDatabase(QStringLiteral("migration"), [](QSqlDatabase db) {
        kv::bench::mustExec(
            db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTEAUT) VALUES ('0001', 'MATRIZ', 'N')");
        kv::bench::mustExec(db,
                            "INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (7, '0001', 1)");
        kv::bench::mustExec(
            db, "INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO) VALUES (11, '0001', '0001')");
        kv::bench::mustExec(db, "INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
                                "VALUES (101, '0001', 1, 1, 'VENDAS')");
        kv::bench::mustExec(db, "INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
                                "VALUES (201, '0001', 9, 1, 'JUROS RECEBIDOS')");
        kv::bench::mustExec(db, "INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
                                "VALUES (203, '0001', 9, 2, 'DESCONTOS CONCEDIDOS')");
        kv::bench::mustExec(db, "INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_JURRECEITA, CO_DESRECEITA, "
                                "CO_JURDESPESA, CO_DESDESPESA) VALUES (1, '0001', 201, 203, 0, 0)");
    });
}

kv::dataexchange::EscolhasMigracao escolhas()
{
    kv::dataexchange::EscolhasMigracao e;
    e.pasta = pastaVersaoAnterior();
    e.clientes = true;
    e.receber = true;
    e.empresa = QStringLiteral("0001");
    return e;
}

void Migration(benchmark::State& state)
{
    kv::configuracaoGlobal().codigo = QStringLiteral("0001");
    const auto e = escolhas();
    for (auto _ : state) {
        state.PauseTiming();
        kv::bench::openMain(bancoMigracao());
        state.ResumeTiming();
        try {
            if (!kv::dataexchange::MigrarCadastros(e, {}) || !kv::dataexchange::MigrarTitulos(e, false, {}))
                state.SkipWithError("the migration stopped");
        } catch (const std::exception& erro) {
            state.SkipWithError(erro.what());
            return;
        }
    }
}

QByteArray texto(DBFHandle h, int r, int campo)
{
    return QByteArray(DBFReadStringAttribute(h, r, campo)).trimmed();
}

bool preparar(QSqlQuery& q, const char* sql, benchmark::State& state)
{
    if (q.prepare(QString::fromLatin1(sql)))
        return true;
    state.SkipWithError(qPrintable(q.lastError().text()));
    return false;
}

// The same two units by hand: the files read with the library, the rows
// inserted with prepared statements, the same look-ups once per run.
void Migration_Bare(benchmark::State& state)
{
    const QString pasta = pastaVersaoAnterior();
    for (auto _ : state) {
        state.PauseTiming();
        kv::bench::openMain(bancoMigracao());
        state.ResumeTiming();
        QSqlDatabase db = kv::bench::mainDatabase();
        db.transaction();
        {
            QSqlQuery apagar(db), chave(db), reduzido(db), cliente(db);
            apagar.exec("delete from CLIENTES");
            if (!preparar(chave, "select REGISTRO from SP_GENERATOR_CLIENTES", state) ||
                !preparar(reduzido, "select max(CL_REDUZIDO) from CLIENTES where CECODEMP = ?", state) ||
                !preparar(
                    cliente,
                    "insert into CLIENTES (CFCODIGO, CECODEMP, CL_DATACAD, CL_RAZAO, CL_ENDERECO, CL_BAIRRO, "
                    "CL_CEP, CL_CIDADE, CL_EST, CL_TEL1, CL_INSC, CL_FANTASIA, PL_CTA, CL_CPF, CL_STATUS, "
                    "CL_CONTRATO, CL_TIPO, CL_REDUZIDO) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                    "'A', 'N', '2', ?)",
                    state))
                return;
            DBFHandle h = DBFOpen(QFile::encodeName(QDir(pasta).filePath("CFA.dbf")).constData(), "rb");
            // The highest reduced code read once and counted on, as the migration does.
            reduzido.bindValue(0, QStringLiteral("0001"));
            reduzido.exec();
            reduzido.next();
            int proximo = reduzido.value(0).toString().toInt();
            for (int r = 0; r < DBFGetRecordCount(h); ++r) {
                chave.exec();
                chave.next();
                ++proximo;
                const QVariantList v{chave.value(0),
                                     QStringLiteral("0001"),
                                     QDate(2020, 1, 15),
                                     QString::fromLatin1(texto(h, r, 4)),
                                     QString::fromLatin1(texto(h, r, 5)),
                                     QString::fromLatin1(texto(h, r, 6)),
                                     QStringLiteral("13000000"),
                                     QString::fromLatin1(texto(h, r, 8)),
                                     QString::fromLatin1(texto(h, r, 9)),
                                     QStringLiteral("(19) 33334444"),
                                     QString::fromLatin1(texto(h, r, 13)),
                                     QString::fromLatin1(texto(h, r, 15)),
                                     QStringLiteral("11010"),
                                     QString::fromLatin1(texto(h, r, 1)),
                                     QStringLiteral("%1").arg(proximo, 5, 10, QChar('0'))};
                if (!kv::bench::bindAndExec(cliente, v, state))
                    return;
            }
            DBFClose(h);
        }
        db.commit();
        db.transaction();
        {
            QSqlQuery parte(db), chave(db), titulo(db), item(db);
            if (!preparar(parte, "select first 1 CFCODIGO from CLIENTES where CL_CPF = ? order by CFCODIGO",
                          state) ||
                !preparar(chave, "select REGISTRO from SP_GENERATOR_CLITITULOS", state) ||
                !preparar(
                    titulo,
                    "insert into CLITITULOS (TI_REGISTRO, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
                    "TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRORIGINAL, TI_VLRJUROS, TI_VLRTOTAL, "
                    "TI_OBSERVACAO1, CECODEMP, TI_PORTADOR, TI_VLRDESCONTO, TI_PENDENTE, TI_BAIXADO, "
                    "TI_VLRBAIXADO, TI_DTABAIXA, CT_REGISTRO, TP_REGISTRO) values (?, ?, ?, ?, ?, ?, ?, ?, "
                    "?, ?, ?, ?, 0, 'N', ?, ?, ?, 7, 11)",
                    state) ||
                !preparar(item,
                          "insert into CLITITITENS (TI_REGISTRO, IT_REGISTRO, IT_DESCRICAO, IT_VLRTOTAL, "
                          "IT_RECEITA, RE_REGISTRO) values (?, ?, ?, ?, ?, ?)",
                          state))
                return;
            DBFHandle h =
                DBFOpen(QFile::encodeName(QDir(pasta).filePath("Vimbra/CRA.dbf")).constData(), "rb");
            for (int r = 0; r < DBFGetRecordCount(h); ++r) {
                parte.bindValue(0, QString::fromLatin1(texto(h, r, 0)));
                parte.exec();
                parte.next();
                chave.exec();
                chave.next();
                const QVariant registro = chave.value(0);
                const bool pago = !texto(h, r, 10).isEmpty();
                const QString valor = QString::fromLatin1(texto(h, r, 7));
                const QString juros = QString::fromLatin1(texto(h, r, 8));
                const QString total = QString::fromLatin1(texto(h, r, 9));
                const QVariantList v{registro,
                                     parte.value(0),
                                     QString::fromLatin1(texto(h, r, 3)),
                                     QDate(2024, 4, 2),
                                     QDate(2024, 4, 30),
                                     valor,
                                     valor,
                                     juros,
                                     total,
                                     QStringLiteral("OBS"),
                                     QStringLiteral("0001"),
                                     QStringLiteral("PORTADOR"),
                                     pago ? QStringLiteral("S") : QStringLiteral("N"),
                                     pago ? total : QStringLiteral("0"),
                                     pago ? QVariant(QDate(2024, 5, 5))
                                          : QVariant(QMetaType::fromType<QDate>())};
                if (!kv::bench::bindAndExec(titulo, v, state) ||
                    !kv::bench::bindAndExec(
                        item, {registro, 1, QStringLiteral("VENDAS"), valor, QStringLiteral("001001"), 101},
                        state) ||
                    !kv::bench::bindAndExec(item,
                                            {registro, 2, QStringLiteral("JUROS RECEBIDOS"), juros,
                                             QStringLiteral("009001"), 201},
                                            state))
                    return;
            }
            DBFClose(h);
        }
        db.commit();
    }
}

}  // namespace

BENCHMARK(Migration)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Migration_Bare)->Unit(benchmark::kMillisecond)->Iterations(1);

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
