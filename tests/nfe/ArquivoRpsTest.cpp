/*
 * Runs ArquivoRps::gerar over ranges of invoice numbers and compares the resulting files with
 * expected bytes. The fixture seeds the company, clients and products; a test then adds invoices
 * with nota and item, adjusts p if needed, and calls its own gerar, which writes into a temporary
 * folder. The company's municipality code picks the layout: 3550308 gives fixed width, 3552809
 * gives delimited text, and 3304557 gives no file. Rows and p must be ready before the call,
 * because the result depends on both.
 */
#include "nfe/ArquivoRps.h"
#include "LerArquivo.h"
#include "platform/Win1252.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::nfe::test {
namespace {

// Fills up to n with trailing spaces and does not cut: a text longer than n comes back whole and
// would shift the columns after it. Length counts characters, so Á is one column, as it is one
// byte in Windows-1252.
QString pad(const QString& s, int n)
{
    return s + QString(n - s.size(), QLatin1Char(' '));
}

// Company 0001 in São Paulo city with its municipal registration; three
// clients; a service with a code that is withheld at source, a service
// without a code and a good; invoices are added by each test.
class ArquivoRpsTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The registration 123.456-7 reaches the fixed-width header as 01234567, stripped of
        // punctuation and filled with a zero to eight digits. The CNPJ has fifteen digits here,
        // and the delimited header carries the last fourteen.
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CIDADE, MU_CODIGOMUNICIPIO, EM_CCM, EM_DESTACAR_ISS, "
             "EM_CNPJ, EM_TIPOTRIB) values ('0001', 'MATRIZ', 'SAO PAULO', 3550308, '123.456-7', 'S', "
             "'012345678000190', 1)");
        // This client has a value for every address field, and the two e-mails differ so that the
        // tests can tell them apart: the fixed-width line takes CL_EMAIL_NEW alone, the delimited
        // line carries both.
        insert("insert into CLIENTES (CFCODIGO, CL_CNPJ, CL_RAZAO, CL_CIDADE, CL_CCM, CL_INSC, CL_ENDERECO, "
               "CL_NUMERO, CL_COMPLEMENTO, CL_BAIRRO, CL_EST, CL_CEP, CL_EMAIL_NEW, CL_EMAIL, CL_TEL1, "
               "CL_DESTACAR_ISS) values (1, '12345678000199', ?, 'Sao Paulo', '9.876.543-2', "
               "'123.456.789.012', 'Rua das Flores', '100', 'Sala 2', 'Centro', 'SP', '01001000', "
               "'nfe@abaco.com.br', 'contato@abaco.com.br', '(11) 3333-4444', 'S')",
               {QStringLiteral("Ábaco Serviços Ltda")});
        // A person with a ten-digit CPF, no number, complement, district or e-mail, and no
        // withholding flag. It exercises the zero filling and the blank columns of the fixed-width
        // line.
        exec("insert into CLIENTES (CFCODIGO, CL_CPF, CL_RAZAO, CL_CIDADE, CL_CCM, CL_INSC, CL_ENDERECO, "
             "CL_EST, CL_CEP) values (2, '1234567890', 'JOSE', 'Campinas', '555', 'ISENTO', 'Av Brasil', "
             "'SP', '13000000')");
        // No document and state EX. The delimited line then shows fourteen zeros for the document,
        // EXTERIOR and EX for the place instead of Lisboa, and eight zeros for the postal code.
        exec("insert into CLIENTES (CFCODIGO, CL_RAZAO, CL_CIDADE, CL_EST, CL_CEP) values (3, 'SEM DOC', "
             "'Lisboa', 'EX', '1000')");
        // The four-digit code 7498 is written as 07498 in both layouts.
        exec("insert into PRODUTOS (PR_REGISTRO, PR_TIPO, PR_CODSERVICO, PR_ISSRETIDOFONTE, PR_DESCRICAO) "
             "values (10, 'S', '7498', 'S', 'Consultoria')");
        exec("insert into PRODUTOS (PR_REGISTRO, PR_TIPO, PR_DESCRICAO) values (11, 'S', 'Sem codigo')");
        exec("insert into PRODUTOS (PR_REGISTRO, PR_TIPO, PR_DESCRICAO) values (12, 'P', 'Caixa')");
        p.empresa = QStringLiteral("0001");
        // The colon and slash cannot stay in a Windows file name. The expected name keeps the
        // space and the ç but drops these two.
        p.razaoSocial = QStringLiteral("KV: Serviços/SA");
        p.modoRetencao = QStringLiteral("3");
        p.pasta = pasta.path();
        p.serie = QStringLiteral("1");
        p.tipoRps = 1;
    }

    // registro is the key that item refers to, while numero is what the range in gerar selects by.
    // In the fixed-width line status 1 comes out as T and status 2 as C.
    void nota(int registro, int numero, int cliente, const char* status, const QDate& emissao)
    {
        insert("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_STATUS, NF_TIPO, CFCODIGO, "
               "NF_DTAEMISSAO) values (?, '0001', ?, '1', ?, 'S', ?, ?)",
               {registro, numero, QString::fromLatin1(status), cliente, QDateTime(emissao, QTime(9, 0))});
    }
    // ISS is 5% of the total, rounded to two decimals: 1234.56 gives 61.73. Without obs2 the
    // column is stored as null, and the file then shows the product description as the service
    // text.
    void item(int nota, int numero, int produto, const char* tipo, const char* total, const char* obs2 = nullptr)
    {
        insert("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_PRODUTO, PR_REGISTRO, IT_TIPOPRODUTO, "
               "IT_VLRTOTAL, IT_ALQISS, IT_VLRISS, OBS2) values (?, ?, ?, ?, ?, ?, 5, ?, ?)",
               {nota, numero, QString::number(numero), produto, QString::fromLatin1(tipo),
                QString::fromLatin1(total), QString::number(QString::fromLatin1(total).toDouble() * 0.05, 'f', 2),
                obs2 ? QVariant(QString::fromLatin1(obs2)) : QVariant(QMetaType(QMetaType::QString))});
    }

    // Only the range is set here, so whatever a test changed in p beforehand stays in force for
    // this and later calls.
    ResultadoRps gerar(int de, int ate)
    {
        p.notaInicial = de;
        p.notaFinal = ate;
        return ArquivoRps::gerar(p);
    }

    // googletest builds a new fixture for each test, so each one starts with an empty folder,
    // which is removed with its content at the end.
    QTemporaryDir pasta;
    ParametrosRps p;
};

TEST_F(ArquivoRpsTest, FixedWidthFileInNumberOrderByteForByte)
{
    // Inserted out of order: the file follows the numbers.
    nota(2, 1002, 2, "2", QDate(2024, 9, 12));
    item(2, 10001, 10, "S", "500.00");
    nota(1, 1001, 1, "1", QDate(2024, 9, 10));
    item(1, 10001, 10, "S", "1234.56", "  Linha dois  ");
    item(1, 10002, 10, "S", "100.00");
    // This invoice holds only a good. It gets no detail line, yet its date closes the period in
    // the header and the footer counts three invoices.
    nota(3, 1003, 3, "1", QDate(2024, 9, 13));
    item(3, 1, 12, "P", "50.00");

    const ResultadoRps r = gerar(1001, 1003);
    ASSERT_FALSE(r.erro) << r.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.layout, ResultadoRps::Layout::LarguraFixa);
    EXPECT_EQ(QFileInfo(r.arquivo).fileName(), QStringLiteral("NFEMUNIKV ServiçosSA1001-1003.txt"));

    const QString cabecalho = QStringLiteral("1001012345672024091020240913");
    // One line per invoice: the two items add up to 1334.56, written in cents as 000000000133456.
    // The rate 5 becomes 0500, and the 2 before the fourteen document digits marks a CNPJ. The
    // street type has three columns of its own, split from the rest of the address. The service
    // texts are trimmed and each is closed by a bar.
    const QString d1 = QStringLiteral("2RPS  1    000000001001") + QStringLiteral("20240910T") +
                       QStringLiteral("000000000133456") + QStringLiteral("000000000000000") +
                       QStringLiteral("07498") + QStringLiteral("0500") + QStringLiteral("1") +
                       QStringLiteral("212345678000199") + QStringLiteral("98765432") +
                       QStringLiteral("123456789012") + pad(QStringLiteral("Ábaco Serviços Ltda"), 75) +
                       QStringLiteral("Rua") + pad(QStringLiteral("das Flores"), 50) + pad(QStringLiteral("100"), 10) +
                       pad(QStringLiteral("Sala 2"), 30) + pad(QStringLiteral("Centro"), 30) +
                       pad(QStringLiteral("Sao Paulo"), 50) + QStringLiteral("SP") + QStringLiteral("01001000") +
                       pad(QStringLiteral("nfe@abaco.com.br"), 75) + QStringLiteral("Linha dois|Consultoria|");
    // The other branches: C for status 2, a 1 before the CPF, and 2 as the withheld character
    // because the client lacks the flag. Registration 555 of a Campinas client and the state
    // registration ISENTO both come out as zeros.
    const QString d2 = QStringLiteral("2RPS  1    000000001002") + QStringLiteral("20240912C") +
                       QStringLiteral("000000000050000") + QStringLiteral("000000000000000") +
                       QStringLiteral("07498") + QStringLiteral("0500") + QStringLiteral("2") +
                       QStringLiteral("100001234567890") + QStringLiteral("00000000") +
                       QStringLiteral("000000000000") + pad(QStringLiteral("JOSE"), 75) + QStringLiteral("Av ") +
                       pad(QStringLiteral("Brasil"), 50) + QString(10 + 30 + 30, QLatin1Char(' ')) +
                       pad(QStringLiteral("Campinas"), 50) + QStringLiteral("SP") + QStringLiteral("13000000") +
                       QString(75, QLatin1Char(' ')) + QStringLiteral("Consultoria|");
    // The amount is 1334.56 + 500.00 = 1834.56, again in cents; the good's 50.00 is not part of
    // it.
    const QString rodape = QStringLiteral("9") + QStringLiteral("0000003") + QStringLiteral("000000000183456") +
                           QStringLiteral("000000000000000");
    // Encoding comes after padding. With one byte per character the columns hold; in UTF-8 each
    // accented letter would take two bytes and push the rest of the line along.
    const QByteArray esperado =
        win1252::encode(cabecalho + "\r\n" + d1 + "\r\n" + d2 + "\r\n" + rodape + "\r\n");
    // Checks the expected text itself, so a wrong width in the pieces above shows up here and not
    // just as a byte mismatch.
    EXPECT_EQ(d1.indexOf(QStringLiteral("Linha dois")), 440);  // service text from position 441
    EXPECT_EQ(lerArquivo(r.arquivo), esperado);
    EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ArquivoRpsTest, FixedWidthWithheldCharacterFollowsTheMode)
{
    // One invoice serves all the cases, since its service is withheld at source and only the two
    // flags and the mode vary.
    nota(1, 1001, 1, "1", QDate(2024, 9, 10));
    item(1, 10001, 10, "S", "10.00");
    struct Caso {
        const char* modo;
        const char* clienteDestaca;
        const char* empresaDestaca;
        char esperado;
    };
    // Mode 3 needs the flag of both client and company, mode 2 looks at the client alone, and mode
    // 1 gives 1 even with neither flag. An unknown mode such as 9 falls to 2 with both flags set.
    const Caso casos[] = {{"3", "S", "S", '1'}, {"3", "S", "N", '2'}, {"2", "S", "N", '1'},
                          {"2", "N", "S", '2'}, {"1", "N", "N", '1'}, {"9", "S", "S", '2'}};
    for (const Caso& c : casos) {
        exec(QStringLiteral("update CLIENTES set CL_DESTACAR_ISS = '%1' where CFCODIGO = 1").arg(c.clienteDestaca));
        exec(QStringLiteral("update EMPRESAS set EM_DESTACAR_ISS = '%1'").arg(c.empresaDestaca));
        p.modoRetencao = QString::fromLatin1(c.modo);
        const ResultadoRps r = gerar(1001, 1001);
        const QList<QByteArray> linhas = lerArquivo(r.arquivo).split('\n');
        ASSERT_GE(linhas.size(), 3);
        // Index 71 follows from the widths before it: 1 + 5 + 5 + 12 + 8 + 1 + 15 + 15 + 5 + 4 =
        // 71.
        EXPECT_EQ(linhas[1].at(71), c.esperado) << c.modo << c.clienteDestaca << c.empresaDestaca;
    }
    // A form other than the service invoice marks the line RPS-M.
    p.tipoRps = 0;
    EXPECT_EQ(lerArquivo(gerar(1001, 1001).arquivo).split('\n')[1].mid(1, 5), QByteArray("RPS-M"));
}

TEST_F(ArquivoRpsTest, FixedWidthCutsAnOverlongFieldAndLogsIt)
{
    // Fifteen digits for a field of fourteen. The cut drops the last digit, so 012345678000199
    // becomes 01234567800019 after the kind digit 2, and the run still succeeds with one warning
    // that names the invoice.
    exec("update CLIENTES set CL_CNPJ = '012345678000199' where CFCODIGO = 1");
    nota(1, 1001, 1, "1", QDate(2024, 9, 10));
    item(1, 10001, 10, "S", "10.00");
    const ResultadoRps r = gerar(1001, 1001);
    ASSERT_FALSE(r.erro);
    const QByteArray linha = lerArquivo(r.arquivo).split('\n')[1];
    EXPECT_EQ(linha.mid(72, 15), QByteArray("201234567800019"));
    EXPECT_EQ(linha.mid(87, 8), QByteArray("98765432"));  // the next field keeps its place
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_TRUE(r.avisos[0].contains(QStringLiteral("1001")));
}

TEST_F(ArquivoRpsTest, FailuresLogAndLeaveNoFile)
{
    // An invoice whose only service has no code.
    nota(1, 1001, 1, "1", QDate(2024, 9, 10));
    item(1, 10001, 11, "S", "10.00");
    ResultadoRps r = gerar(1001, 1001);
    EXPECT_TRUE(r.erro);
    // The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(r.log, QStringList{QStringLiteral("Código de Serviço não encontrado;")});
    EXPECT_FALSE(QFile::exists(r.arquivo));

    // Nothing with service items in the range (and a first number above the last).
    for (const auto& [de, ate] : {std::pair{2000, 2005}, std::pair{1001, 1000}}) {
        r = gerar(de, ate);
        EXPECT_TRUE(r.erro);
        EXPECT_EQ(r.log, QStringList{QStringLiteral("Não existem itens de serviço;")});
        EXPECT_FALSE(QFile::exists(r.arquivo));
    }

    // Another municipality: no file at all.
    exec("update EMPRESAS set MU_CODIGOMUNICIPIO = 3304557");
    r = gerar(1001, 1001);
    EXPECT_EQ(r.layout, ResultadoRps::Layout::Nenhum);
    EXPECT_TRUE(r.arquivo.isEmpty());
    // The folder has served all the failing runs above, so an empty listing covers their leftovers
    // too.
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ArquivoRpsTest, DelimitedFileByteForByte)
{
    exec("update EMPRESAS set MU_CODIGOMUNICIPIO = 3552809, EM_TIPOTRIB = 4, EM_ALQISSSN = 2.5, "
         "EM_DTADESAOSN = '2020-01-02'");
    nota(1, 1001, 3, "1", QDate(2024, 9, 10));
    item(1, 10001, 10, "S", "1234.56", "Linha dois");
    item(1, 10002, 11, "S", "99.00");  // no service code: left out and named
    // Taxes above zero are listed in the text field of the line, here IRRF and CSLL; the zero INSS
    // is left out.
    exec("update NOTASAIDA set NF_VLRIRRF = 18.52, NF_VLRINSS = 0, NF_VLRCONTSOCIAL = 12 where NF_REGISTRO = 1");
    nota(2, 1002, 1, "2", QDate(2024, 9, 11));
    item(2, 10001, 10, "S", "500.00");
    nota(3, 1003, 1, "1", QDate(2024, 9, 12));  // no service items: counted, no line
    // The client and company withhold and the service is withheld at source: its ISS goes to
    // the withheld total whatever the mode, while the flag says SIM only in company mode.
    p.modoRetencao = QStringLiteral("2");

    const ResultadoRps r = gerar(1001, 1003);
    ASSERT_FALSE(r.erro) << r.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.avisos, QStringList{QStringLiteral("Nota Nº: 1001 com Item de serviço Nº 10002, não está com o "
                                                   "Código do serviço preenchido.")});
    // The literal holds two backslashes, which end each text line inside a field.
    const QString bs = QStringLiteral("\\\\");
    // Invoice 1001 counts 1234,56 without the 99.00 of the item that has no code, and its ISS
    // 61,73 is not withheld because client 3 has no flag. Invoice 1002 has 25,00 withheld. The
    // footer adds 1234,56 + 500,00 = 1734,56 and keeps the two ISS sums apart. The phone is cut to
    // ten characters, and the client's registration keeps its punctuation.
    const QString esperado =
        QStringLiteral("10|12345678000190|10/09/2024|12/09/2024|4|02/01/2020|2,50|1.00|\r\n") +
        QStringLiteral("20|RPS|1001|1  |10/09/2024|NAO|07498|Linha dois") + bs +
        QStringLiteral("|1234,56|0,00|IRRF R$18,52") + bs + QStringLiteral("CSLL R$12,00") + bs +
        QStringLiteral("|1234,56|5,00|61,73|0,00|00000000000000|SEM DOC||||||EXTERIOR|EX|00000000||||||||||||||\r\n") +
        QStringLiteral("20|RPS|1002|1  |11/09/2024|NAO|07498|Consultoria") + bs +
        QStringLiteral("|500,00|0,00||500,00|5,00|0,00|25,00|12345678000199|Ábaco Serviços Ltda||Rua das Flores|100|"
                       "Sala 2|Centro|Sao Paulo|SP|01001000|(11) 3333-|9.876.543-2|||||||||nfe@abaco.com.br|"
                       "contato@abaco.com.br||\r\n") +
        QStringLiteral("90|3|1734,56|61,73|0,00|25,00|\r\n");
    EXPECT_EQ(lerArquivo(r.arquivo).toStdString(), win1252::encode(esperado).toStdString());
}

TEST_F(ArquivoRpsTest, DelimitedWithheldOnlyInCompanyModeAndAllItemsWithoutCodeFail)
{
    exec("update EMPRESAS set MU_CODIGOMUNICIPIO = 3552809");
    nota(1, 1001, 1, "1", QDate(2024, 9, 10));
    item(1, 10001, 10, "S", "100.00");
    p.modoRetencao = QStringLiteral("3");
    ResultadoRps r = gerar(1001, 1001);
    ASSERT_FALSE(r.erro);
    const QList<QByteArray> campos = lerArquivo(r.arquivo).split('\n')[1].split('|');
    EXPECT_EQ(campos[5], QByteArray("SIM"));
    EXPECT_EQ(campos[13], QByteArray("0,00"));  // ISS value
    EXPECT_EQ(campos[14], QByteArray("5,00"));  // withheld ISS

    // Moves the item to the service without a code. The same range has just produced a file, so
    // this run also starts with an earlier one in the folder.
    exec("update NOTASAIDAITENS set PR_REGISTRO = 11");
    r = gerar(1001, 1001);
    EXPECT_TRUE(r.erro);
    EXPECT_TRUE(r.log.contains(QStringLiteral("Código de Serviço não encontrado;")));
    EXPECT_FALSE(QFile::exists(r.arquivo));
}

}  // namespace
}  // namespace kv::nfe::test
