// A bank's return file (CNAB 400 of bank 341) of 1,000 and 10,000
// liquidations read and settled by "Baixa Automatica de Títulos", each
// record's title found by its nosso número among as many open titles,
// settled through SP_CLITITULOS_BAIXA with its bank movement and the record
// kept as processed; the whole run one transaction. Beside the bare driver
// running the same statements with the same rows in one transaction, each
// prepared once and its values read by position: the file read and cut at
// the same positions, the title's search, the closed-month check, the
// settlement and the processed record.
// The fixture's index statistics are current (as after a restore).

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "finance/collection/BaixaAutomaticaTitulos.h"
#include "finance/collection/BankModule.h"
#include "users/TConfigModulos.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

using kv::CompletarZeros;

QString registro(int tamanho, const std::vector<std::pair<int, QString>>& partes)
{
    QString l(tamanho, QLatin1Char(' '));
    for (const auto& [p, t] : partes)
        l.replace(p - 1, t.size(), t);
    return l;
}

QString zeros(qint64 n, int digits)
{
    return QString::number(n).rightJustified(digits, QLatin1Char('0'));
}

void configurar()
{
    kv::ConfiguracaoEmpresa& c = kv::configuracaoEmpresa();
    c.caption = QStringLiteral("KvMarlo");
    c.CECODEMP = QStringLiteral("0001");
    kv::users::configModulos().Usuario = 0;
}

// A fresh copy of the fixture on each call: every run settles its titles.
QString collectionDatabase(int titulos)
{
    return kv::bench::fixtureDatabase(
        QStringLiteral("collection-return-%1").arg(titulos), [titulos](QSqlDatabase db) {
            kv::bench::mustExec(db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ) "
                                    "VALUES ('0001', 'EMPRESA MODELO LTDA', '012345678000195')");
            kv::bench::mustExec(db, "INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) "
                                    "VALUES (341, 'BANCO 341', 5)");
            kv::bench::mustExec(
                db, "INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_TIPO, CL_CNPJ) "
                    "VALUES (1, '0001', '00001', 'CLIENTE PAGADOR SA', '1', '98765432000110')");
            kv::bench::mustExec(
                db, "INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_AGENCIADIG, "
                    "CT_CONTA, CT_DIG, CT_CARTEIRA, CT_CODEMPRESABANCO, CT_NOSSONUMERO) "
                    "VALUES (1, '0001', 1, 341, '1234', '5', '56789', '0', '109', '1234567', 0)");
            kv::bench::mustExec(db, "INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, "
                                    "CT_MOVBANCARIA) VALUES (7, '0001', '0007', 'COBRANCA', 'S')");
            kv::bench::inTransaction(db, [&] {
                QSqlQuery t(db);
                t.prepare("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, CT_REGISTRO, TI_DUPLICATA, "
                          "TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRTOTAL, TI_AVISO, TI_BAIXADO) "
                          "VALUES (?, '0001', 1, 1, ?, '2025-02-10', '2025-03-10', ?, ?, ?, 'N')");
                for (int i = 1; i <= titulos; ++i) {
                    const QString valor = QStringLiteral("%1.00").arg(100 + i % 400);
                    t.bindValue(0, i);
                    t.bindValue(1, QString::number(i));
                    t.bindValue(2, valor);
                    t.bindValue(3, valor);
                    t.bindValue(4, QString::number(i));
                    if (!t.exec())
                        kv::bench::fail("title: " + t.lastError().text());
                }
            });
            kv::bench::mustExec(db, QStringLiteral("SET GENERATOR GEN_CLITITULOS TO %1").arg(titulos));
            // The indexes' statistics as they are once the titles are in (a
            // restored database's): the engine takes them when an index is
            // made, on an empty table, and keeps them until told; with those
            // the title search starts from the client's titles and the run
            // grows with the square of the file (see the README).
            QStringList indexes;
            QSqlQuery q(db);
            q.exec("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
            while (q.next())
                indexes << q.value(0).toString();
            q.finish();
            for (const QString& index : indexes)
                kv::bench::mustExec(db, QStringLiteral("SET STATISTICS INDEX %1").arg(index));
        });
}

// The bank's return of every title paid in full on 12/03/2025.
QString returnFile(int titulos)
{
    const QString path = QDir(kv::bench::scratchFolder()).filePath(QStringLiteral("retorno-%1.ret").arg(titulos));
    if (QFile::exists(path))
        return path;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        kv::bench::fail("cannot write " + path);
    QTextStream out(&f);
    QStringList l{registro(400, {{1, "02RETORNO01COBRANCA"}, {27, "1234"}, {31, "00"}, {33, "56789"}, {38, "0"},
                                 {77, "341BANCO ITAU SA"}, {95, "130325"}, {109, "00007"}, {114, "130325"},
                                 {395, "000001"}})};
    for (int i = 1; i <= titulos; ++i) {
        const QString centavos = zeros(100 + i % 400, 11) + QStringLiteral("00");
        l << registro(400, {{1, "1"}, {2, "02"}, {4, "12345678000195"}, {18, "1234"}, {22, "00"}, {24, "56789"},
                            {29, "0"}, {38, QString::number(i)}, {63, zeros(i, 8)}, {83, "109"}, {108, "I"},
                            {109, "06"}, {111, "120325"}, {117, QString::number(i)}, {147, "100325"},
                            {153, centavos}, {176, zeros(0, 13)}, {254, centavos}, {267, zeros(0, 13)},
                            {296, "130325"}, {325, "CLIENTE PAGADOR SA"}, {395, zeros(l.size() + 1, 6)}});
    }
    l << registro(400, {{1, "9"}, {395, zeros(l.size() + 1, 6)}});
    for (const QString& line : l)
        out << line << "\r\n";
    return path;
}

void ReturnSettled(benchmark::State& state)
{
    const int titulos = int(state.range(0));
    const QString arquivo = returnFile(titulos);
    for (auto _ : state) {
        state.PauseTiming();
        kv::bench::openMain(collectionDatabase(titulos));
        configurar();
        kv::finance_collection::BankModules::restaurar();
        kv::finance_collection::BaixaAutomaticaTitulos baixa;
        baixa.Arquivo = arquivo;
        baixa.TipoRegistro = 7;
        baixa.TipoCodigo = QStringLiteral("0007");
        baixa.caption = QStringLiteral("KvMarlo");
        state.ResumeTiming();
        if (!baixa.Baixar()) {
            state.SkipWithError("the run stopped");
            break;
        }
        int baixados = 0;
        for (const auto& l : baixa.Linhas)
            baixados += l.TI_Baixado == QLatin1String("S");
        if (baixados != titulos) {
            state.SkipWithError(qPrintable(QStringLiteral("settled %1 of %2").arg(baixados).arg(titulos)));
            break;
        }
    }
    state.counters["records"] = titulos;
}

// The same statements with the same rows through the bare driver: one
// transaction, each statement prepared once; the file read and cut at the
// layout's positions.
void ReturnSettled_Bare(benchmark::State& state)
{
    const int titulos = int(state.range(0));
    const QString arquivo = returnFile(titulos);
    for (auto _ : state) {
        state.PauseTiming();
        kv::bench::openMain(collectionDatabase(titulos));
        QSqlDatabase db = kv::bench::mainDatabase();
        state.ResumeTiming();
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            kv::bench::fail("cannot read " + arquivo);
        const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        db.transaction();
        QSqlQuery conta(db), titulo(db), mes(db), baixa(db), processado(db);
        conta.setForwardOnly(true);
        titulo.setForwardOnly(true);
        mes.setForwardOnly(true);
        conta.prepare("select CT_REGISTRO, CT_AGENCIA, CT_CONTA, CT_CODEMPRESABANCO from CONTAS where BC_CODIGO = ? "
                      "order by CT_REGISTRO");
        titulo.prepare("select tit.* from clititulos tit inner join clientes cli on (tit.CFCODIGO = cli.CFCODIGO) "
                       "where (tit.ti_dtavencimento = ?) and (cast(tit.ti_vlrtitulo as numeric(18, 2)) = ?) "
                       "and (tit.ti_aviso = ?) and (tit.cecodemp = ?)");
        mes.prepare("Select financeiro From fechamento_mensal Where mes = ? and ano = ?");
        baixa.prepare("EXECUTE PROCEDURE SP_CLITITULOS_BAIXA(?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)");
        processado.prepare(
            "insert into RETORNOCOBRANCA (RC_REGISTRO, CT_REGISTRO, RC_BANCO, RC_NOSSONUMERO, RC_DOCUMENTO, "
            "RC_OCORRENCIA, RC_DATAOCORRENCIA, RC_VALOR, RC_TARIFA, TI_REGISTRO, MB_REGISTRO, RC_DATAPROCESSO, "
            "US_REGISTRO) values (gen_id(GEN_RETORNOCOBRANCA, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, "
            "current_timestamp, ?)");
        conta.addBindValue(341);
        conta.exec();
        const int ct = conta.next() ? conta.value(0).toInt() : 0;
        // The title's two columns by position: reading a value by name makes
        // the driver describe the whole row again, with catalogue statements.
        int colunaRegistro = -1, colunaValor = -1;
        int baixados = 0;
        for (const QString& l : linhas) {
            if (!l.startsWith(QLatin1Char('1')))
                continue;
            const QString nosso = QString::number(l.mid(62, 8).toLongLong());
            const QString documento = l.mid(116, 10).trimmed();
            const QString valor = QString::number(l.mid(152, 13).toLongLong() / 100.0, 'f', 2);
            const QDate ocorrencia = QDate::fromString(l.mid(110, 6), QStringLiteral("ddMMyy")).addYears(100);
            titulo.bindValue(0, QDate::fromString(l.mid(146, 6), QStringLiteral("ddMMyy")).addYears(100));
            titulo.bindValue(1, valor);
            titulo.bindValue(2, nosso);
            titulo.bindValue(3, QStringLiteral("0001"));
            if (!titulo.exec() || !titulo.next()) {
                state.SkipWithError(qPrintable("title: " + titulo.lastError().text()));
                break;
            }
            if (colunaRegistro < 0) {
                const QSqlRecord colunas = titulo.record();
                colunaRegistro = colunas.indexOf(QStringLiteral("TI_REGISTRO"));
                colunaValor = colunas.indexOf(QStringLiteral("TI_VLRTITULO"));
            }
            const int ti = titulo.value(colunaRegistro).toInt();
            const QString vlr = titulo.value(colunaValor).toString();
            titulo.finish();
            mes.bindValue(0, ocorrencia.month());
            mes.bindValue(1, ocorrencia.year());
            mes.exec();
            mes.next();
            mes.finish();
            const QVariantList values{QStringLiteral("0001"), ti, QDateTime(ocorrencia, QTime(0, 0)), valor, vlr,
                                      "0", "0", "0", "0", 1, QStringLiteral("0007"), nosso, 7, 0};
            if (!kv::bench::bindAndExec(baixa, values, state))
                break;
            const QVariantList rc{ct, QStringLiteral("341"), nosso, documento, QStringLiteral("06"),
                                  ocorrencia, valor, "0", ti, 0};
            if (!kv::bench::bindAndExec(processado, rc, state))
                break;
            ++baixados;
        }
        db.commit();
        if (baixados != titulos) {
            state.SkipWithError(qPrintable(QStringLiteral("settled %1 of %2").arg(baixados).arg(titulos)));
            break;
        }
    }
    state.counters["records"] = titulos;
}

BENCHMARK(ReturnSettled)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ReturnSettled_Bare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

KV_BENCH_MAIN()
