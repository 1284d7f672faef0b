/*
 * Checks the collection modules of five banks against fixed text files: what a module writes for
 * one known title must equal the bank's remittance golden, and what it reads from a return golden
 * must equal a table of expected values. linhasGolden loads a golden as a list of lines,
 * cobrancaGolden builds the batch that goes into GerarRemessa, and primeiraDiferenca turns a
 * mismatch into a position. Returns are read for three of the banks. The last test runs the
 * compose script in check mode and needs python3.
 */
#include "finance/collection/BankModule.h"
#include "finance/collection/TgbTitulo.h"
#include "finance/collection/TituloRetorno.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The modules' files against the goldens that golden/compose.py writes from
// the banks' field tables (golden/tables), a script that shares nothing with
// the modules. The goldens are committed; the last test reruns the script to
// show they are what the tables give.
namespace kv::finance_collection::test {

namespace {

QString golden(const QString& nome)
{
    // The macro has to be a string literal, because it is pasted to the slash at compile time; a
    // variable here would not compile.
    return QStringLiteral(KV_COLLECTION_GOLDEN "/") + nome;
}

QStringList linhasGolden(const QString& caso)
{
    QFile f(golden(QStringLiteral("goldens/%1.txt").arg(caso)));
    // A golden that cannot be opened gives an empty list, and the callers' size checks turn that
    // into a failure: 0 lines against 7 record kinds, for example.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 gives one character per byte, so a position in the string is also the byte position
    // in the line. A final line break leaves one empty entry after the split, which is dropped; an
    // empty line elsewhere stays and counts as a record.
    QStringList l = QString::fromLatin1(f.readAll()).split(u'\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// One title with everything the records carry: discount, fine, interest,
// protest and a message, so that P, Q and R (and CNAB 400 records 1 and 2)
// are written.
TgbCobranca cobrancaGolden(const QString& banco, const QString& carteira, const QString& codigo)
{
    TgbTitulo t;
    t.Cedente.Nome = "EMPRESA MODELO LTDA";
    t.Cedente.NumeroCPFCGC = "12345678000195";
    t.Cedente.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t.Cedente.ContaBancaria.Banco.setCodigo(banco);
    t.Cedente.ContaBancaria.CodigoAgencia = "1234";
    t.Cedente.ContaBancaria.DigitoAgencia = "5";
    t.Cedente.ContaBancaria.NumeroConta = "56789";
    t.Cedente.ContaBancaria.DigitoConta = "0";
    t.Sacado.Nome = "Cliente Pagador SA";
    // Punctuated here, while the Cedente's number is plain digits, so the modules meet both ways
    // of giving it.
    t.Sacado.NumeroCPFCGC = "98.765.432/0001-98";
    t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t.Sacado.Endereco = {"AV BRASIL", "100", "SALA 2", "CENTRO", "SÃO PAULO", "SP", "01310-100"};
    t.DataVencimento = QDate(2025, 3, 10);
    t.DataDocumento = QDate(2025, 2, 10);
    t.NumeroDocumento = t.SeuNumero = "1001";
    t.NossoNumero = "101";
    t.Carteira = carteira;
    t.CodCedenteBanco = codigo;
    t.ValorDocumento = Decimal::fromString("150.00");
    t.ValorDesconto = Decimal::fromString("5.00");
    t.ValorMulta = Decimal::fromString("4.00");
    t.ValorMoraJuros = Decimal::fromString("0.07");
    t.ProtestoDias = "05";
    t.EspecieDocumento = TEspecieDocumento::edDuplicataMercantil;
    t.Instrucoes = {"NÃO RECEBER APÓS 30 DIAS"};
    TgbCobranca c;
    c.NumeroArquivo = 7;
    c.CodCedenteBanco = codigo;
    // A fixed moment and not the clock: a golden is a constant text and could not follow today's
    // date.
    c.DataArquivo = QDateTime(QDate(2025, 3, 5), QTime(10, 20, 30));
    c.Adicionar(t);
    return c;
}

// The first position where two records differ, for a readable failure.
int primeiraDiferenca(const QString& a, const QString& b)
{
    // Positions are 1-based, as in the banks' tables: "ABC" and "ABD" give 3. When one text is the
    // start of the other, the result is the first position past the shorter one, so "AB" and "ABC"
    // also give 3.
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return i + 1;
    return int(std::min(a.size(), b.size())) + 1;
}

}  // namespace

TEST(GoldenFilesTest, EachModuleWritesItsBanksGoldenRemittance)
{
    struct Banco {
        const char* codigo;
        const char* carteira;
        const char* convenio;
        const char* registros;  // the record kinds of the golden, in order
    };
    // The number of kinds is also the expected number of lines: seven for 001, 033 and 104, four
    // for 237 and 341. If a golden's records change order, change the list too, or a failure names
    // the wrong kind.
    const Banco bancos[] = {
        {"001", "17", "1234567", "0 1 P Q R 5 9"},
        {"033", "101", "123456789012345", "0 1 P Q R 5 9"},
        {"104", "14", "123456", "0 1 P Q R 5 9"},
        {"237", "09", "4567890", "0 1 2 9"},
        {"341", "109", "", "0 1 2 9"},
    };
    for (const Banco& b : bancos) {
        const QStringList esperado = linhasGolden(QStringLiteral("%1_remessa").arg(QLatin1String(b.codigo)));
        const QStringList escrito = BankModules::exigir(b.codigo).GerarRemessa(cobrancaGolden(b.codigo, b.carteira, b.convenio));
        const QStringList tipos = QString::fromLatin1(b.registros).split(u' ');
        // These two checks guard the indexing of tipos and escrito in the loop below. ASSERT
        // leaves the test function, so a wrong count at one bank also keeps the banks after it
        // from being compared.
        ASSERT_EQ(esperado.size(), tipos.size()) << b.codigo;
        ASSERT_EQ(escrito.size(), esperado.size()) << b.codigo;
        for (int i = 0; i < esperado.size(); ++i)
            EXPECT_EQ(escrito[i], esperado[i])
                << b.codigo << " record " << tipos[i].toStdString() << " (line " << i + 1 << ") differs from position "
                << primeiraDiferenca(escrito[i], esperado[i]) << "\n  module: " << escrito[i].toStdString()
                << "\n  golden: " << esperado[i].toStdString();
    }
}

// Each bank's golden return read by its own module: the four boletos as
// the file gives them, the account from the bank's own fields.
TEST(GoldenFilesTest, EachModuleReadsItsBanksGoldenReturn)
{
    struct Esperado {
        const char* ocorrencia;
        const char* documento;
        const char* nosso;
        const char* valor;
        const char* pago;
        const char* juros;
        const char* desconto;
        const char* tarifa;
    };
    // One table serves the three banks, so their goldens must describe the same four titles in
    // this order. In the paid ones the amounts add up: 100.00 + 3.40 interest = 103.40, and 200.00
    // - 10.00 discount = 190.00. The 1.50 fee stays out of the paid amount.
    const Esperado esperados[] = {
        {"06", "2001", "101", "100.00", "103.40", "3.40", "0", "1.50"},
        {"06", "2002", "102", "200.00", "190.00", "0", "10.00", "0"},
        {"02", "2003", "103", "300.00", "0", "0", "0", "0"},
        {"03", "2004", "104", "400.00", "0", "0", "0", "0"},
    };
    struct Banco {
        const char* codigo;
        const char* agencia;
        const char* conta;
    };
    for (const Banco& b : {Banco{"001", "1234", "56789"}, Banco{"033", "1234", "56789"}, Banco{"104", "1234", "123456"}}) {
        const QStringList linhas = linhasGolden(QStringLiteral("%1_retorno").arg(QLatin1String(b.codigo)));
        ASSERT_EQ(linhas.size(), 12) << b.codigo;
        RetornoLido lido;
        BankModules::exigir(b.codigo).LerRetorno(linhas, TLayoutArquivo::laCNAB240, lido);
        EXPECT_EQ(lido.Banco, b.codigo);
        EXPECT_EQ(lido.Agencia, b.agencia) << b.codigo;
        EXPECT_EQ(lido.Conta, b.conta) << b.codigo;
        EXPECT_EQ(lido.DataArquivo, QDate(2025, 3, 13)) << b.codigo;
        // Guards lido.Titulos[i] in the loop, which runs to a fixed 4.
        ASSERT_EQ(lido.Titulos.size(), 4) << b.codigo;
        for (int i = 0; i < 4; ++i) {
            const TituloRetorno& r = lido.Titulos[i];
            const Esperado& e = esperados[i];
            EXPECT_EQ(r.OcorrenciaOriginal, e.ocorrencia) << b.codigo << " " << i;
            EXPECT_EQ(r.NumeroDocumento, e.documento) << b.codigo << " " << i;
            // 033's nosso número is the document number its page prints.
            EXPECT_EQ(r.NossoNumero, QLatin1String(b.codigo) == "033" ? e.documento : e.nosso) << b.codigo << " " << i;
            EXPECT_EQ(r.DataVencimento, QDate(2025, 3, 10)) << b.codigo << " " << i;
            EXPECT_EQ(r.DataOcorrencia, QDate(2025, 3, 12)) << b.codigo << " " << i;
            EXPECT_EQ(r.ValorDocumento, Decimal::fromString(e.valor)) << b.codigo << " " << i;
            EXPECT_EQ(r.ValorPago, Decimal::fromString(e.pago)) << b.codigo << " " << i;
            EXPECT_EQ(r.ValorMoraJuros, Decimal::fromString(e.juros)) << b.codigo << " " << i;
            EXPECT_EQ(r.ValorDesconto, Decimal::fromString(e.desconto)) << b.codigo << " " << i;
            EXPECT_EQ(r.ValorDespesaCobranca, Decimal::fromString(e.tarifa)) << b.codigo << " " << i;
            EXPECT_EQ(r.SacadoNumeroCPFCGC, "98765432000198") << b.codigo << " " << i;
            // Titles stand two lines apart, so the expected numbers are 3, 5, 7 and 9.
            EXPECT_EQ(r.LinhaArquivo, 3 + 2 * i) << b.codigo;
        }
    }
}

TEST(GoldenFilesTest, TheGoldensAreWhatTheTablesGive)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QProcess p;
    p.start(python, {golden(QStringLiteral("compose.py")), QStringLiteral("--check")});
    // False when the script never started or has not ended within 60 seconds; stopping here keeps
    // the next line from reading an exit code that means nothing.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString() << p.readAllStandardError().toStdString();
}

}  // namespace kv::finance_collection::test
