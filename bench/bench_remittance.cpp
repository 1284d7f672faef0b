// The remittance file of one bank account written by the boleto run (bank
// 237, 400-position records), over 1,000 and 10,000 open titles of 100
// clients, each title drawing its nosso número and keeping it. Beside the
// bare driver reading the same rows and building the same bytes with the
// same record builder. Before each run (outside the timing) the titles lose
// their numbers and the account and bank go back to their first numbers, so
// every run draws and writes as a first remittance does.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/ImportTextRoutines.h"
#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/EmissaoBoletos.h"
#include "finance/collection/TfrmBoletoprint.h"
#include "finance/collection/TgbTitulo.h"
#include "platform/MessageService.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace kv::finance_collection;

// Titles are dealt out over client codes 1 to 100 by a remainder, so this constant bounds both the
// client inserts and the titles' CFCODIGO. The fixture's name holds only the number of titles, not
// this one.
constexpr int kClientes = 100;

// Gives the path of the database file holding this many open titles. Both sides of the benchmark
// and the check at start-up ask for it by size and so work on the same file, which is why the
// numbers must be put back before each run.
QString remittanceDatabase(int titulos)
{
    // Remembers the path per size for the life of the process, so the second side of a pair does
    // not ask for the fixture again.
    static QHash<int, QString> files;
    if (files.contains(titulos))
        return files.value(titulos);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("remittance-titles-valid-%1").arg(titulos), [titulos](QSqlDatabase db) {
            kv::bench::mustExec(db, "INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ, EM_ENDERECO, EM_NUMERO, "
                                    "EM_CIDADE, EM_ESTADO, EM_CEP) VALUES ('0001', 'EMPRESA MODELO LTDA', "
                                    "'012345678000195', 'RUA UM', '10', 'SAO PAULO', 'SP', '01001000')");
            // The file number 5 here and the CT_NOSSONUMERO of 40 below are the starting values
            // zerarNumeros restores; change them in both places or the first run starts from other
            // numbers than the later ones.
            kv::bench::mustExec(db, "INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) "
                                    "VALUES (237, 'BANCO 237', 5)");
            kv::bench::mustExec(db, "INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, "
                                    "CT_AGENCIADIG, CT_CONTA, CT_DIG, CT_CARTEIRA, CT_CODEMPRESABANCO, "
                                    "CT_NOSSONUMERO) VALUES (1, '0001', 1, 237, '001234', '5', '0005678901', "
                                    "'6', '09', '4567890', 40)");
            kv::bench::inTransaction(db, [&] {
                QSqlQuery cliente(db), titulo(db);
                cliente.prepare("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_TIPO, "
                                "CL_CNPJ, CL_ENDERECO, CL_NUMERO, CL_BAIRRO, CL_CIDADE, CL_EST, CL_CEP) VALUES "
                                "(?, '0001', ?, ?, '1', '98765432000198', 'AV BRASIL', ?, 'CENTRO', "
                                "'RIO DE JANEIRO', 'RJ', ?)");
                // Client 7, for example, gets the short name 00007 and the CEP 20000007: the
                // prefix 20 and six padded digits keep every CEP at eight characters.
                for (int c = 1; c <= kClientes; ++c) {
                    cliente.bindValue(0, c);
                    cliente.bindValue(1, QStringLiteral("%1").arg(c, 5, 10, QLatin1Char('0')));
                    cliente.bindValue(2, QStringLiteral("CLIENTE PAGADOR %1 SA").arg(c));
                    cliente.bindValue(3, QString::number(c));
                    cliente.bindValue(4, QStringLiteral("20%1").arg(c, 6, 10, QLatin1Char('0')));
                    if (!cliente.exec())
                        kv::bench::fail("client: " + cliente.lastError().text());
                }
                // TI_AVISO is not in the list, so the insert gives a title no number, the state
                // that zerarNumeros brings back. Every title belongs to account 1.
                titulo.prepare("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, CT_REGISTRO, "
                               "TI_DUPLICATA, TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRTOTAL, "
                               "TI_BAIXADO) VALUES (?, '0001', ?, 1, ?, '2025-02-10', ?, ?, ?, 'N')");
                for (int i = 1; i <= titulos; ++i) {
                    // An amount from 50 to 949 with cents, built as text so no binary fraction
                    // enters it. Title 1234 gives 50 + 334 and 34, that is 384.34; the padding to
                    // two digits makes title 5 read 55.05 and not 55.5.
                    const QString valor = QStringLiteral("%1.%2").arg(50 + i % 900).arg(i % 100, 2, 10, QLatin1Char('0'));
                    titulo.bindValue(0, i);
                    // Title 1 goes to client 2, title 99 to client 100 and title 100 to client 1,
                    // so 1,000 titles leave ten with each client.
                    titulo.bindValue(1, 1 + i % kClientes);
                    titulo.bindValue(2, QString::number(100000 + i));
                    // Due dates run over 90 days, from 2025-03-01 to 2025-05-29, and then start
                    // again.
                    titulo.bindValue(3, QDate(2025, 3, 1).addDays(i % 90));
                    titulo.bindValue(4, valor);
                    titulo.bindValue(5, valor);
                    if (!titulo.exec())
                        kv::bench::fail("title: " + titulo.lastError().text());
                }
            });
        });
    files.insert(titulos, file);
    return file;
}

// The titles without their numbers, the account and bank at their first
// numbers.
void zerarNumeros()
{
    QSqlDatabase db = kv::bench::mainDatabase();
    // The three resets commit together: a title that kept its number beside an account set back to
    // 40 would not be the state of a first remittance.
    kv::bench::inTransaction(db, [&] {
        // The condition leaves untouched the titles that have no number, so on a fresh fixture
        // this writes no row version at all.
        kv::bench::mustExec(db, "UPDATE CLITITULOS SET TI_AVISO = NULL WHERE TI_AVISO IS NOT NULL");
        kv::bench::mustExec(db, "UPDATE CONTAS SET CT_NOSSONUMERO = 40 WHERE CT_REGISTRO = 1");
        kv::bench::mustExec(db, "UPDATE BANCOS SET BC_NUMEROARQUIVO = 5 WHERE BC_CODIGO = 237");
    });
    // The old versions of the titles go now, not inside the next run.
    kv::bench::mustExec(db, "SELECT COUNT(*) FROM CLITITULOS");
}

// The same outside the timing.
void reiniciar(benchmark::State& state)
{
    // The clock stands still while the numbers are put back; the reset rewrites every numbered
    // title, a cost that grows with the fixture and is not part of a remittance.
    state.PauseTiming();
    zerarNumeros();
    state.ResumeTiming();
}

// Each caller passes a file name of its own, so the two timed sides and the two files of the check
// do not overwrite one another.
QString arquivo(const char* nome)
{
    return kv::bench::scratchFolder() + QLatin1Char('/') + QLatin1String(nome);
}

// Sets process-wide state that the run reads, so it has to come before an EmissaoBoletos is put to
// work.
void configurar()
{
    kv::ConfiguracaoEmpresa& c = kv::configuracaoEmpresa();
    c.caption = QStringLiteral("KvMarlo");
    c.CECODEMP = QStringLiteral("0001");
    // Every message is answered with its own default button, so no run stops to wait for a user.
    kv::MessageService::setAnswerer([](const kv::MessageRequest& r) { return r.defaultButton; });
}

// One run of the issue form's remittance mode for account 1.
bool remessaDoModulo(const QString& caminho)
{
    // A new object for every run, so nothing set or collected by one run reaches the next.
    EmissaoBoletos emissao;
    emissao.EmpresaTitulos = QStringLiteral("0001");
    emissao.opcoes.TipoOperacao = 1;
    emissao.opcoes.ContaRegistro = 1;
    emissao.opcoes.ContaMostrada = QStringLiteral("CONTA");
    emissao.opcoes.Arquivo = caminho;
    emissao.CarteiraAberta = true;
    // Both conditions count: the call must succeed and the flag must say that a file came out. A
    // run that ends well without a file is a failure here.
    return emissao.GerarBoletos() && emissao.ArquivoGerado;
}

void Remittance(benchmark::State& state)
{
    kv::bench::openMain(remittanceDatabase(int(state.range(0))));
    configurar();
    const QString caminho = arquivo("CB0503A1.REM");
    for (auto _ : state) {
        // Must precede every run: the run before it has left numbers in the titles and moved the
        // account's and the bank's counters.
        reiniciar(state);
        if (!remessaDoModulo(caminho)) {
            state.SkipWithError("the remittance was not written");
            return;
        }
    }
}

// Makes the query forward only before it is prepared, so its rows can be read just once with
// next(). A failure puts the driver's message into the state and returns false, which ends the
// caller's chain of && at the first bad statement.
bool prepare(QSqlQuery& q, const QString& sql, benchmark::State& state)
{
    q.setForwardOnly(true);
    if (q.prepare(sql))
        return true;
    state.SkipWithError(qPrintable(q.lastError().text()));
    return false;
}

// A NULL column comes out as an empty string, so callers need no test of their own for it.
QString texto(const QSqlQuery& q, int coluna)
{
    return q.value(coluna).toString();
}

// Builds the Decimal from the column's text instead of asking for a double; a NULL gives a default
// Decimal.
kv::Decimal valor(const QSqlQuery& q, int coluna)
{
    return q.value(coluna).isNull() ? kv::Decimal() : kv::Decimal::fromString(q.value(coluna).toString());
}

// The bare side: one transaction; the run's selection (the same statement,
// read by position), the company's row and the account's company code once
// (they are one row for the whole run); per title the lock on its row that
// the run holds to its end (the same select ... with lock), the nosso-número draw
// (the same update ... returning), the payer's address (the same union) and
// the number kept in the title, each prepared once; then the bank's file
// number moved and the collection written with the same record builder.
// The title is filled from the row as the run fills it for bank 237 with
// the form's default options (no fine, interest, protest or message); a
// check at start-up compares the two files byte by byte.
bool remessaBare(const QString& caminho, benchmark::State& state)
{
    QSqlDatabase db = kv::bench::mainDatabase();
    EmissaoBoletos regras;  // only its computations: fine and interest
    regras.EmpresaTitulos = QStringLiteral("0001");
    // SqlSelecao fills this map with the values its statement needs, keyed by placeholder name
    // without the colon; they are bound further down, once the statement is prepared.
    QVariantMap valoresSelecao;
    const QString selecao = regras.SqlSelecao(valoresSelecao);
    // Everything from here to the commit stands or falls together: each early return below rolls
    // back, so drawn numbers, titles and the bank's file number return to what they were.
    db.transaction();
    bool ok = true;
    {
        // Declared in an inner block so that all the statements are destroyed before the commit
        // that follows it.
        QSqlQuery titulos(db), trava(db), empresa(db), conta(db), sorteio(db), endereco(db), aviso(db), banco(db);
        ok = prepare(titulos, selecao, state) &&
             prepare(trava,
                     QStringLiteral("select coalesce(TI_AVISO, '') from CLITITULOS where TI_REGISTRO = ? with lock"),
                     state) &&
             prepare(empresa,
                     QStringLiteral("select EM_RAZAO, EM_ENDERECO, EM_NUMERO, EM_COMPLEMENTO, EM_BAIRRO, "
                                    "EM_CIDADE, EM_CEP, EM_EMAIL, EM_ESTADO, EM_CNPJ from EMPRESAS where "
                                    "CECODEMP = ?"),
                     state) &&
             prepare(conta,
                     QStringLiteral("select c.CT_CODEMPRESABANCO, b.BC_NUMEROARQUIVO from CONTAS c join BANCOS b "
                                    "on b.BC_CODIGO = c.BC_CODIGO where c.CT_REGISTRO = ?"),
                     state) &&
             prepare(sorteio,
                     QStringLiteral("update CONTAS set CT_NOSSONUMERO = coalesce(CT_NOSSONUMERO, 0) + 1 "
                                    "where CT_REGISTRO = ? and coalesce(CT_LOCADO, 'N') <> 'S' "
                                    "returning CT_NOSSONUMERO"),
                     state) &&
             prepare(endereco,
                     QStringLiteral(
                         "select CB_ENDERECO, CB_NUMERO, CB_BAIRRO, CB_CIDADE, CB_ESTADO, "
                         "cast(CB_CEP as varchar(8)) as cep, CB_COMPLEMENTO, cast('Cob.' as varchar(4)) "
                         "from CLI_EDCOBRANCA where CFCODIGO = ? union "
                         "select cast(CG_ENDERECO as varchar(50)), CG_NUMERO, CG_BAIRRO, CG_CIDADE, CG_ESTADO, "
                         "cast(CG_CEP as varchar(8)), CG_COMPLEMENTO, 'Ent.' from CLI_EDENTREGA where CFCODIGO = ? "
                         "union "
                         "select cast(CF_ENDERECO as varchar(50)), CF_NUMERO, CF_BAIRRO, CF_CIDADE, CF_ESTADO, "
                         "cast(CF_CEP as varchar(8)), CF_COMPLEMENTO, 'Fat.' from CLI_EDFATURAMENTO where "
                         "CFCODIGO = ? union "
                         "select CL_ENDERECO, CL_NUMERO, CL_BAIRRO, cast(CL_CIDADE as varchar(30)), CL_EST, "
                         "cast(CL_CEP as varchar(8)), CL_COMPLEMENTO, 'Loc.' from CLIENTES where CFCODIGO = ? "
                         "order by 6"),
                     state) &&
             prepare(aviso, QStringLiteral("update CLITITULOS set TI_AVISO = ? where TI_REGISTRO = ?"), state) &&
             prepare(banco,
                     QStringLiteral("update BANCOS set BC_NUMEROARQUIVO = ? where BC_CODIGO = (select BC_CODIGO "
                                    "from CONTAS where CT_REGISTRO = ?) and BC_NUMEROARQUIVO = ?"),
                     state);
        if (!ok) {
            db.rollback();
            return false;
        }
        empresa.bindValue(0, QStringLiteral("0001"));
        conta.bindValue(0, 1);
        // The values are already bound, hence the empty list. Either row missing ends the run, as
        // the file cannot be headed without the company and the account.
        if (!kv::bench::bindAndExec(empresa, {}, state) || !empresa.next() ||
            !kv::bench::bindAndExec(conta, {}, state) || !conta.next()) {
            db.rollback();
            return false;
        }
        // The beneficiary as the run takes it: the company's name and CNPJ.
        const auto e = [&](int c) { return texto(empresa, c).trimmed(); };
        const QString nomeCedente = e(0), cnpjCedente = e(9);
        const QString codEmpresaBanco = texto(conta, 0).trimmed();
        // Read once and used twice: as the number of this file, and as the expected old value when
        // the bank's counter is moved at the end.
        const int numeroArquivo = conta.value(1).toInt();

        TgbCobranca cobranca;
        cobranca.LayoutArquivo = TLayoutArquivo::laCNAB400;
        cobranca.NumeroArquivo = numeroArquivo;
        cobranca.NomeArquivo = caminho;
        cobranca.CodCedenteBanco = codEmpresaBanco;
        // The map's keys lack the colon that the named placeholders carry, so it is put in front
        // of each.
        for (auto it = valoresSelecao.cbegin(); it != valoresSelecao.cend(); ++it)
            titulos.bindValue(QLatin1Char(':') + it.key(), it.value());
        if (!kv::bench::bindAndExec(titulos, {}, state)) {
            db.rollback();
            return false;
        }
        // One object serves all the titles, so Limpar comes before any field is set: the
        // instructions are appended, not assigned, and would otherwise pile up from title to
        // title.
        TgbTitulo boleto;
        while (titulos.next()) {
            // Columns of the selection by position (see SqlSelecao).
            const int cliente = titulos.value(4).toInt();
            // The title's key, used for the lock, for the number's update and, where needed, as
            // the document number. As columns are read by position, a change in the order of
            // SqlSelecao's list moves every index below without any error.
            const int registro = titulos.value(20).toInt();
            trava.bindValue(0, registro);
            if (!kv::bench::bindAndExec(trava, {}, state) || !trava.next()) {
                db.rollback();
                return false;
            }
            // Closes the cursor so the statement can run again for the next title; the row's lock
            // does not depend on it and lasts until the transaction ends.
            trava.finish();
            // Column 28 holds the title's account. The update returns no row for an account whose
            // CT_LOCADO is 'S' or which does not exist, and the run then ends with a rollback.
            sorteio.bindValue(0, titulos.value(28));
            if (!kv::bench::bindAndExec(sorteio, {}, state) || !sorteio.next()) {
                db.rollback();
                return false;
            }
            // The counter after its increment: from 40 the first title draws 41 and the thousandth
            // 1040, in the order of the selection.
            const qint64 n = sorteio.value(0).toLongLong();
            sorteio.finish();
            for (int i = 0; i < 4; ++i)
                endereco.bindValue(i, cliente);
            // The statement can return several addresses for one client, ordered by CEP; only the
            // first is taken, and a client with none ends the run. The four placeholders, one for
            // each branch of the union, all take the same client code.
            if (!kv::bench::bindAndExec(endereco, {}, state) || !endereco.next()) {
                db.rollback();
                return false;
            }
            boleto.Limpar();
            TgbCedente& c = boleto.Cedente;
            c.CodigoCedente = texto(titulos, 31);
            c.DigitoCodigoCedente = texto(titulos, 32);
            c.ContaBancaria.Banco.setCodigo(texto(titulos, 39));
            c.ContaBancaria.CodigoAgencia = texto(titulos, 33);
            c.ContaBancaria.DigitoAgencia = texto(titulos, 34);
            c.ContaBancaria.NumeroConta = texto(titulos, 31);
            c.ContaBancaria.DigitoConta = texto(titulos, 32);
            c.ContaBancaria.NomeCliente = texto(titulos, 0);
            c.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
            c.DebitoAuto = texto(titulos, 12);
            // Filled by position in the same order as the payer's address further down: street,
            // number, complement, district, city, state, CEP. State and CEP are cut to two and
            // eight characters.
            c.Endereco = {texto(titulos, 8),  texto(titulos, 6),  texto(titulos, 7),         texto(titulos, 11),
                          texto(titulos, 9), texto(titulos, 5).left(2), texto(titulos, 10).left(8)};
            c.Nome = nomeCedente;
            c.NumeroCPFCGC = cnpjCedente;
            boleto.DataVencimento = titulos.value(14).toDate();
            boleto.DataDocumento = titulos.value(15).toDate();
            const QString duplicata = texto(titulos, 18);
            // When NumeroOuVazio gives nothing for the duplicata, the title's key takes its place,
            // so the document number is not left blank.
            boleto.NumeroDocumento =
                kv::NumeroOuVazio(duplicata).isEmpty() ? QString::number(registro) : duplicata;
            boleto.ValorDesconto = valor(titulos, 16).rounded(2);
            boleto.ValorDocumento = valor(titulos, 27).rounded(2);
            kv::Decimal multa, mora;
            // Works from the unrounded amount and fills both results. The message text takes the
            // fine as computed, while the fields of the boleto take both values rounded to two
            // places.
            regras.CalcularMultaMora(valor(titulos, 27), multa, mora);
            boleto.ValorMoraJuros = mora.rounded(2);
            boleto.PrimeiraMSG = QStringLiteral("Multa ") + FormatarMoeda(multa);
            boleto.ValorMulta = multa.rounded(2);
            boleto.TipoMulta = QStringLiteral("1");
            boleto.CodCedenteBanco = codEmpresaBanco;
            boleto.Sacado.Endereco = {texto(endereco, 0), texto(endereco, 1), texto(endereco, 6),
                                      texto(endereco, 2), texto(endereco, 3), texto(endereco, 4).left(2),
                                      texto(endereco, 5).left(8)};
            boleto.Sacado.Nome = texto(titulos, 0);
            for (int o : {21, 22, 23, 24})
                if (!texto(titulos, o).trimmed().isEmpty())
                    boleto.Instrucoes << texto(titulos, o).trimmed();
            // Only a 1 in column 1 makes the payer a company, with its number from column 2; any
            // other value, an empty one included, makes it a person with the number from column 3.
            // The type and the number have to be switched together.
            if (texto(titulos, 1).trimmed() != QLatin1String("1")) {
                boleto.Sacado.NumeroCPFCGC = texto(titulos, 3);
                boleto.Sacado.TipoInscricao = TTipoInscricao::tiPessoaFisica;
            } else {
                boleto.Sacado.NumeroCPFCGC = texto(titulos, 2);
                boleto.Sacado.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
            }
            // The carteira's text is put before the drawn number and the whole turned into an
            // integer, which drops leading zeros: carteira 09 and draw 41 give 0941, stored as
            // 941. Text that is not a number, or is too long for 64 bits, would give 0.
            boleto.NossoNumero = QString::number((texto(titulos, 35).trimmed() + QString::number(n)).toLongLong());
            boleto.SeuNumero = boleto.NumeroDocumento;
            boleto.TipoOcorrencia = TTipoOcorrencia::toRemessaRegistrar;
            boleto.Carteira = texto(titulos, 35);
            boleto.EmissaoBoleto = TEmissaoBoleto::ebClienteEmite;
            boleto.LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
            cobranca.Adicionar(boleto);
            // The title keeps the number with its check digit appended. The digit is asked for
            // only now, when the bank, account, carteira and number are all in the object.
            aviso.bindValue(0, boleto.NossoNumero + boleto.CalcularDigitoNossoNumero());
            aviso.bindValue(1, registro);
            if (!kv::bench::bindAndExec(aviso, {}, state)) {
                db.rollback();
                return false;
            }
        }
        // The one value taken from the clock. The byte comparison holds only if what the record
        // builder writes of it is the same for both files.
        cobranca.DataArquivo = QDateTime::currentDateTime();
        // Moves the bank's counter from 5 to 6 in the fixture, and only where it still holds the
        // number read at the start.
        banco.bindValue(0, numeroArquivo + 1);
        banco.bindValue(1, 1);
        banco.bindValue(2, numeroArquivo);
        if (!kv::bench::bindAndExec(banco, {}, state)) {
            db.rollback();
            return false;
        }
        // The file is written before the commit, so an exception from the builder rolls back the
        // numbers too, and no title keeps one from a remittance that failed. The file itself lies
        // outside the transaction.
        try {
            ArquivoRemessa::GerarRemessaPacote(cobranca, QStringLiteral("237"));
        } catch (const std::exception& erro) {
            state.SkipWithError(erro.what());
            db.rollback();
            return false;
        }
    }
    // Makes the numbers permanent and releases the title locks, a cost that belongs to the timed
    // run.
    db.commit();
    return ok;
}

void Remittance_Bare(benchmark::State& state)
{
    kv::bench::openMain(remittanceDatabase(int(state.range(0))));
    configurar();
    // A name different from the other side's, so each leaves its own file behind.
    const QString caminho = arquivo("CB0503A2.REM");
    for (auto _ : state) {
        reiniciar(state);
        if (!remessaBare(caminho, state))
            return;
    }
}

// A file that cannot be opened reads as empty, which the final check counts as a difference and
// not as a match.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Both sides on the smaller fixture once: the twin is only a twin if it
// writes the same bytes.
void compararArquivos()
{
    // The run's side is written here at once, on the 1,000-title fixture, while the twin is only
    // registered and runs later with the benchmarks. Both start from numbers just reset, as files
    // built from different counters could not be equal.
    kv::bench::openMain(remittanceDatabase(1000));
    configurar();
    zerarNumeros();
    if (!remessaDoModulo(arquivo("modulo.rem")))
        kv::bench::fail(QStringLiteral("the run wrote no file"));
    // The twin needs a State for its error path: a run of its own (with
    // --benchmark_filter=RemittanceCheck) gives it.
    benchmark::RegisterBenchmark("RemittanceCheck", [](benchmark::State& s) {
        // Resets after the run's side has used the numbers, so the twin draws from 41 again. It
        // opens no database itself and works on the one opened last, which is the fixture opened
        // above when the filter leaves the other benchmarks out.
        zerarNumeros();
        for (auto _ : s)
            remessaBare(arquivo("bare.rem"), s);
    })->Iterations(1);
}

}  // namespace

// The count is fixed at one, so the library does not repeat the run to settle its timing; each
// size is measured by a single remittance.
BENCHMARK(Remittance)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Remittance_Bare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    kv::bench::initialise(argc, argv, false);
    // Being set is enough, whatever the value: even 0 or an empty one turns the check on.
    // compararArquivos has to come before the benchmarks are run, since it registers one more.
    const bool check = qEnvironmentVariableIsSet("KORVANE_BENCH_CHECK");
    if (check)
        compararArquivos();
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    if (check) {
        // Read only after the benchmarks, because bare.rem is written by the registered one.
        const QByteArray a = conteudo(arquivo("modulo.rem")), b = conteudo(arquivo("bare.rem"));
        // Two missing files would both read as empty and so be equal; the test for a non-empty
        // file keeps that from being printed as identical.
        std::fprintf(stderr, "check: run %lld bytes, twin %lld bytes, %s\n", static_cast<long long>(a.size()),
                     static_cast<long long>(b.size()), a == b && !a.isEmpty() ? "identical" : "DIFFERENT");
    }
    ::benchmark::Shutdown();
    kv::bench::finish();
}
