/*
 * Checks the fiscal text export by storing clients, suppliers, groups and products, running
 * GerarTextoFiscal and reading the records back position by position. Flags in the request switch
 * the families on; pedido() leaves them off, so each test sets what it needs. Records come out in
 * the order clients, suppliers, groups, products, and the return value is the number of lines
 * written. The expected counts rest on the rows of SetUp, some of which lie outside company 0001
 * or March 2024.
 */
#include "fiscal/GeracaoTextoFiscal.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kv::fiscal {
namespace {

class GeracaoTextoFiscalTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A company client of the last day at 18:00, a person client, one of
        // the next day at 00:00 and one of another company.
        insert("INSERT INTO CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_ENDERECO, CB_NUMERO, CB_BAIRRO, CB_CEP, "
               "CB_CIDADE, CB_ESTADO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               {50, 1, "AV COBRANCA", "10", "CENTRO", "01001000", "SAO PAULO", "SP"});
        // The last argument ties this client to billing address 50, which fills the address at
        // position 313. Client 2 passes 0 and gets ninety blanks there.
        cliente(1, "0001", QDateTime(QDate(2024, 3, 31), QTime(18, 0)), "1", "12345678000199", {}, {}, 50);
        cliente(2, "0001", QDateTime(QDate(2024, 3, 1), QTime(0, 0)), "2", {}, "123.456.789-01", "12.345-6", 0);
        // Midnight of 1 April is the first moment past the period; with 18:00 on 31 March it pins
        // the upper limit from both sides.
        cliente(3, "0001", QDateTime(QDate(2024, 4, 1), QTime(0, 0)), "1", "11111111000111", {}, {}, 0);
        cliente(4, "0002", QDateTime(QDate(2024, 3, 10), QTime(9, 0)), "1", "22222222000122", {}, {}, 0);
        insert("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_DATACAD, FO_TIPO, FO_CNPJ, FO_INSC, FO_FANTASIA, "
               "FO_RAZAO, FO_TEL1, FO_TELRES1, PL_CTA) VALUES (?, '0001', ?, 'J', ?, ?, ?, ?, ?, ?, ?)",
               {20, QDateTime(QDate(2024, 3, 15), QTime(8, 0)), "99888777000166", "110.042.490.114", "FORNEC",
                "FORNECEDOR DE PECAS LTDA", "1133334444", "1199998888", "21101"});
        // Two numbers identify this group: GR_CODIGO 3 appears as 0003 in its own record,
        // GR_CODGRUPO 0012 in the record of its product.
        exec("INSERT INTO GRUPOPRODUTO (GR_REGISTRO, GR_CODIGO, GR_CODGRUPO, GR_DESCRICAO) VALUES (7, 3, '0012', "
             "'FERRAGENS')");
        // Without GR_CODGRUPO the group writes no record, and its product shows the GR_REGISTRO
        // value instead, as 0008.
        exec("INSERT INTO GRUPOPRODUTO (GR_REGISTRO, GR_CODIGO, GR_CODGRUPO, GR_DESCRICAO) VALUES (8, 4, NULL, "
             "'SEM CODIGO')");
        // Registered in February, before the requested March, yet expected in the file: products
        // are not limited to the period.
        insert("INSERT INTO PRODUTOS (PR_REGISTRO, PR_CODIGO, GR_REGISTRO, PR_CLASSFISCAL, PR_DESCRICAO, "
               "PR_UNDVENDA, PR_ALQIPI, PR_ALQICMS, RTC_CODIGO, PR_DTACADASTRO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {100, "000123", 7, "1234.56.78", "PARAFUSO SEXTAVADO", "PC", 5.0, 18.0, "040",
                QDateTime(QDate(2024, 2, 1), QTime(0, 0))});
        // "ABC" is not a number, so the code field is expected as nine zeros; the missing
        // RTC_CODIGO likewise becomes 000000.
        insert("INSERT INTO PRODUTOS (PR_REGISTRO, PR_CODIGO, GR_REGISTRO, PR_DESCRICAO, PR_ALQIPI, PR_ALQICMS, "
               "PR_DTACADASTRO) VALUES (?, ?, ?, ?, ?, ?, ?)",
               {101, "ABC", 8, "PORCA", 0.0, 7.5, QDateTime(QDate(2024, 3, 20), QTime(0, 0))});
    }

    // Empty texts and a cobranca of 0 are stored as NULL, so the export meets missing values and
    // not empty strings. Both sets of phones are filled for each client: the company client's
    // record shows CL_TEL1, CL_TEL2 and CL_FAX, the person's shows the two CL_TELRES numbers.
    void cliente(int codigo, const char* empresa, const QDateTime& cadastro, const char* tipo, const QString& cnpj,
                 const QString& cpf, const QString& inscricao, int cobranca)
    {
        insert("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_DATACAD, CL_TIPO, CL_CNPJ, CL_CPF, CL_INSC, CL_FANTASIA, "
               "CL_RAZAO, CL_CIDADE, CL_EST, CL_PAIS, CL_ENDERECO, CL_NUMERO, CL_BAIRRO, CL_CEP, CL_TEL1, CL_TEL2, "
               "CL_FAX, CL_TELRES1, CL_TELRES2, CL_EMAIL, CL_COMPLEMENTO, PL_CTA, CB_REGISTRO) VALUES (?, ?, ?, ?, ?, "
               "?, ?, ?, ?, 'CAMPINAS', 'SP', 'BRA', 'RUA UM', '25', 'VILA', '13000000', '1930001000', '1930002000', "
               "'1930003000', '1941112222', '1941113333', 'a@b.com', 'SALA 2', '11201', ?)",
               {codigo, QString(empresa), cadastro, QString(tipo), cnpj.isEmpty() ? QVariant() : QVariant(cnpj),
                cpf.isEmpty() ? QVariant() : QVariant(cpf), inscricao.isEmpty() ? QVariant() : QVariant(inscricao),
                QString("FANT%1").arg(codigo), QString("CLIENTE NUMERO %1 DE TESTE").arg(codigo),
                cobranca ? QVariant(cobranca) : QVariant()});
    }

    // nome may include folders, which are not created here; the failure test relies on that.
    PedidoTextoFiscal pedido(const QString& nome) const
    {
        PedidoTextoFiscal p;
        p.inicio = {2024, 3, 1};
        p.fim = {2024, 3, 31};
        p.empresa = p.empresaClientes = p.empresaFornecedores = "0001";
        p.destino = home() + "/" + nome;
        return p;
    }

    // Splits at the line feed, drops the empty piece after the last one and strips one CR from
    // each line, so the sizes checked below are record widths without line ends. A file that
    // cannot be opened gives a marker, not an empty list.
    static QList<QByteArray> linhas(const QString& nome)
    {
        QFile f(nome);
        if (!f.open(QIODevice::ReadOnly))
            return {"<nenhum>"};
        QList<QByteArray> l = f.readAll().split('\n');
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        for (QByteArray& x : l)
            if (x.endsWith('\r'))
                x.chop(1);
        return l;
    }
};

TEST_F(GeracaoTextoFiscalTest, TheDefaultDestinationNamesTheDaysAndMonthInTheDataFolder)
{
    // The name joins first day, last day and month: 01, 31 and 03 give NS013103. The year is not
    // part of it.
    EXPECT_EQ(DestinoTextoFiscal("/dados", {2024, 3, 1}, {2024, 3, 31}), "/dados/NS013103.TXT");
    EXPECT_EQ(DestinoTextoFiscal("/dados", {2024, 2, 1}, {2024, 2, 29}), "/dados/NS012902.TXT");
}

TEST_F(GeracaoTextoFiscalTest, NothingAskedGivesAnEmptyFile)
{
    const PedidoTextoFiscal p = pedido("VAZIO.TXT");
    // No line is written, but the destination is still created.
    EXPECT_EQ(GerarTextoFiscal(p), 0);
    ASSERT_TRUE(QFile::exists(p.destino));
    EXPECT_EQ(QFileInfo(p.destino).size(), 0);
}

TEST_F(GeracaoTextoFiscalTest, ParticipantsOfThePeriodAreRecords10)
{
    PedidoTextoFiscal p = pedido("NS.TXT");
    p.clientes = p.fornecedores = true;
    QStringList barras;
    p.progresso = [&](const QString& familia, int linha, int total) {
        barras << QString("%1 %2/%3").arg(familia).arg(linha).arg(total);
    };
    // Clients 1 and 2 and supplier 20. The client of 1 April and the one of company 0002 are
    // missing from the progress total as well, hence "1/2" and "2/2".
    ASSERT_EQ(GerarTextoFiscal(p), 3);
    EXPECT_EQ(barras, QStringList({"Clientes 1/2", "Clientes 2/2", "Fornecedor 1/1"}));
    const QList<QByteArray> l = linhas(p.destino);
    ASSERT_EQ(l.size(), 3);
    for (const QByteArray& x : l)
        EXPECT_EQ(x.size(), 538);
    // inicio counts from 1. A fourteen-digit CNPJ gets a leading zero to fill 15 places, while a
    // CPF keeps its punctuation and is padded on the right. A client without CL_INSC prints
    // ISENTO.
    const struct {
        int linha;
        int inicio;
        int tamanho;
        const char* texto;
    } posicoes[] = {
        {0, 1, 10, "1031032024"},  // the last day at 18:00 is in the period
        {0, 11, 15, "012345678000199"},
        {0, 26, 20, "ISENTO              "},
        {0, 46, 15, "FANT1          "},
        {0, 61, 35, "CLIENTE NUMERO 1 DE TESTE          "},
        {0, 123, 5, "11201"},
        {0, 231, 42, "1930001000    1930002000    1930003000    "},
        {0, 313, 35, "AV COBRANCA                        "},
        {0, 373, 8, "01001000"},
        {0, 403, 90, "                                                                                          "},
        {0, 493, 18, "00000000000000000A"},
        {0, 517, 22, "SALA 2              CN"},
        {1, 3, 8, "01032024"},
        {1, 11, 15, "123.456.789-01 "},
        {1, 26, 20, "12.345-6            "},
        {1, 231, 42, "1941112222    1941113333                  "},
        {1, 313, 90, "                                                                                          "},
        {2, 11, 15, "099888777000166"},
        {2, 231, 42, "1133334444                                "},
        {2, 537, 2, "FN"},
    };
    for (const auto& c : posicoes) {
        // The loop shares one EXPECT line, so the trace tells which entry failed.
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(l[c.linha].mid(c.inicio - 1, c.tamanho), QByteArray(c.texto));
    }
}

TEST_F(GeracaoTextoFiscalTest, GroupsWithACodeAndEveryProductAreRecords12And13)
{
    PedidoTextoFiscal p = pedido("PRODUTOS.TXT");
    p.produtos = true;
    // One group and two products.
    ASSERT_EQ(GerarTextoFiscal(p), 3);
    const QList<QByteArray> l = linhas(p.destino);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], "120003FERRAGENS                               ") << "the group without its code writes none";
    EXPECT_EQ(l[1].size(), 103);
    // Rates carry two implied decimals: 5.0 becomes 000500, 18.0 becomes 001800 and 7.5 becomes
    // 000750. "1234.56.78" loses its dots, and "000123" is widened to nine digits.
    const struct {
        int linha;
        int inicio;
        int tamanho;
        const char* texto;
    } posicoes[] = {
        {1, 3, 9, "000000123"},     {1, 12, 4, "0012"},   {1, 16, 12, "12345678    "},
        {1, 28, 30, "PARAFUSO SEXTAVADO            "}, {1, 58, 4, "PC  "},
        {1, 62, 6, "000500"},       {1, 68, 6, "000040"}, {1, 74, 6, "001800"},
        {1, 80, 24, "000000000000000000000000"},
        {2, 3, 9, "000000000"},     {2, 12, 4, "0008"},   {2, 68, 6, "000000"}, {2, 74, 6, "000750"},
    };
    for (const auto& c : posicoes) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(l[c.linha].mid(c.inicio - 1, c.tamanho), QByteArray(c.texto));
    }
}

TEST_F(GeracaoTextoFiscalTest, AShorterRecordAfterALongerOneCarriesNoneOfItsFields)
{
    PedidoTextoFiscal p = pedido("TUDO.TXT");
    p.clientes = p.produtos = true;
    // Two clients, one group and two products, in that order.
    ASSERT_EQ(GerarTextoFiscal(p), 5);
    const QList<QByteArray> l = linhas(p.destino);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[1].size(), 538);
    // This short line follows a client record of 538 characters. Comparing it whole would expose a
    // tail left over from that record.
    EXPECT_EQ(l[2], "120003FERRAGENS                               ");
    EXPECT_EQ(l[3].size(), 103);
}

TEST_F(GeracaoTextoFiscalTest, ARunThatCannotBeWrittenLeavesTheDestinationAsItWas)
{
    PedidoTextoFiscal p = pedido("x/nao/existe/NS.TXT");
    try {
        // FAIL() is reached only if nothing is thrown. An exception of another type is not caught
        // here and fails the test by itself.
        GerarTextoFiscal(p);
        FAIL();
    } catch (const ErroTextoFiscal& e) {
        EXPECT_EQ(e.mensagem(), "Arquivo inválido.");
    }
    p = pedido("NS.TXT");

    // A value wider than its field names the group and the field; the
    // older file stays.
    {
        // The enclosing block closes the file, and so flushes it, before the export runs on the
        // same path.
        QFile f(p.destino);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo\r\n");
    }
    // Five digits for a field of four places. Clients are requested too and come before groups, so
    // the run fails with client records already produced, and none of them may reach the
    // destination.
    exec("UPDATE GRUPOPRODUTO SET GR_CODIGO = 12345 WHERE GR_REGISTRO = 7");
    p.clientes = true;
    p.produtos = true;
    try {
        GerarTextoFiscal(p);
        FAIL();
    } catch (const ErroCampoArquivo& e) {
        EXPECT_EQ(e.mensagem(), "Grupo 12345: Registro 12, campo Codigo: o valor 12345 não cabe em 4 posições.");
    }
    EXPECT_EQ(linhas(p.destino), QList<QByteArray>({"antigo"}));
}

}  // namespace
}  // namespace kv::fiscal
