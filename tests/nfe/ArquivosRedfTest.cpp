/*
 * Checks the three bar-delimited files that ArquivosRedf writes for a period: issued, changed and
 * cancelled invoices, returned in that order. The fixture seeds company, parties, natures, carrier
 * and products, and a test adds invoices with nota and itens before it calls gerar for all three
 * files or gerarArquivo for one. All files of a run append to the same log. Each file is UTF-8
 * with a byte order mark, and the first field of a line tells its record type, from 10 for the
 * header to 90 for the counts.
 */
#include "nfe/ArquivosRedf.h"
#include "LerArquivo.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::nfe::test {
namespace {

// The fields of the record of one invoice (by its number) in a file.
QStringList registro(const QString& arquivo, const char* tipo, const QString& numero = {})
{
    // In a 20 record the invoice number is at index 5, and value(5) yields an empty string on
    // shorter lines. The first match is returned; with no match the list is empty, which the
    // callers catch by asserting 24 fields before they index.
    const QString texto = QString::fromUtf8(lerArquivo(arquivo));
    for (const QString& linha : texto.split(QStringLiteral("\r\n")))
        if (linha.startsWith(QLatin1String(tipo) + QLatin1Char('|')) &&
            (numero.isEmpty() || linha.split(QLatin1Char('|')).value(5) == numero))
            return linha.split(QLatin1Char('|'));
    return {};
}

// Company 0001 with its state registration in SP, client and supplier 1,
// natures 5102, 1202 (a return) and 7101, one carrier and two products.
class ArquivosRedfTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ, EM_CCM) values ('0001', 'MATRIZ', "
             "'012345678000190', '123.456-7')");
        exec("insert into EMPRESA_INSCRICAO_ESTADUAL (CECODEMP, EM_UF, EM_INSCRICAO_ESTADUAL) values ('0001', "
             "'SP', '110.042.490.114')");
        // There is no CL_NUMERO, and the complement starts with a digit, so the file puts 123
        // FUNDOS in the number field and leaves the complement empty. The phone 011 33334444 loses
        // its leading zero and the space.
        insert("insert into CLIENTES (CFCODIGO, CL_CNPJ, CL_RAZAO, CL_ENDERECO, CL_COMPLEMENTO, CL_BAIRRO, "
               "CL_CIDADE, CL_EST, CL_CEP, CL_PAIS, CL_TEL1, CL_INSC) values (1, '12345678000199', ?, 'Rua A', "
               "'123 FUNDOS', 'Centro', ?, 'SP', '01001000', 'BRA', '011 33334444', '110.042.490.114')",
               {QStringLiteral("Ábaco Ltda"), QStringLiteral("São Paulo")});
        // Shares the code 1 with the client, so the same CFCODIGO on an invoice can mean either
        // party; the nature of the operation decides which one is written.
        exec("insert into FORNECEDORES (CFCODIGO, FO_CPF, FO_RAZAO, FO_ENDERECO, FO_NUMERO, FO_COMPLEMENTO, "
             "FO_BAIRRO, FO_CIDADE, FO_EST, FO_CEP, FO_PAIS, FO_TEL1, FO_INSC) values (1, '12345678901', "
             "'FORNECEDOR', 'Rua F', '9', 'Fundos', 'Vila', 'Santos', 'SP', '11000000', 'BRA', '1234', "
             "'ISENTO')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (1, '5102', 'VENDA')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO, NO_FLG_DEVOLUCAO) values (2, "
             "'1202', 'DEVOLUCAO', 'S')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (3, '7101', 'EXPORTACAO')");
        // Without a complement the joined address reads Rua B, 10  Bras, with two spaces where it
        // would stand.
        exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_CNPJ, TR_NOME, TR_INSCEST, TR_ENDERECO, TR_NUMERO, "
             "TR_BAIRRO, TR_CIDADE, TR_ESTADO) values (1, '012345678000155', 'TRANSP', '1.234,5', 'Rua B', '10', "
             "'Bras', 'Sao Paulo', 'SP')");
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DIGITO, PR_DESCRICAO, PR_CLASSFISCAL, PR_UNDVENDA, "
             "PR_TIPO) values (20, '100', '5', 'Parafuso', '7318.15.00', 'CX', 'P')");
        // No unit and no fiscal class: the item record falls back to UN and leaves the class
        // empty.
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DIGITO, PR_DESCRICAO, PR_TIPO, PR_ALQISS) values "
             "(21, '200', '1', 'Montagem', 'S', 5)");
        p.empresa = QStringLiteral("0001");
        p.pasta = pasta.path();
        p.inicio = QDate(2024, 9, 1);
        p.fim = QDate(2024, 9, 30);
    }

    // An invoice issued on 10/09/2024 at `hora`, changed at the same moment.
    void nota(int registro, int numero, int natureza, const char* status, const QTime& hora = QTime(9, 15))
    {
        // One moment serves as both issue and change date, and that equality keeps an invoice out
        // of the changed file until a test updates NF_DTALTERADA.
        const QDateTime emissao(QDate(2024, 9, 10), hora);
        // The exit moment comes from two columns: the date 11/09 with a zero time, and the text
        // 1030, which together give 11/09/2024 10:30:00.
        insert("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_TIPO, NF_STATUS, CFCODIGO, "
               "NO_REGISTRO, TR_REGISTRO, NF_DTAEMISSAO, NF_DTALTERADA, NF_DTASAIDA, NF_HORASAIDA, "
               "NF_VLRBASEICMS, NF_VLRICMS, NF_VLRSUBTOTAL, NF_VLRTOTALNF, NF_VLRISS, NF_FRETE, NF_PLACA, "
               "NF_VEICULOUF, NF_QUANTIDADE1, NF_ESPESIE1, NF_MARCA1, NF_NUMERO1, NF_PESOLIQ1, NF_PESOBRUTO1, "
               "NF_CARIMBO1LINHA1, NF_CARIMBO1LINHA2, NF_CARIMBO4LINHA5) values (?, '0001', ?, '1', 'M', ?, 1, "
               "?, 1, ?, ?, ?, '1030', 100, 18, 100, 300, 10, 'S', 'ABC1234', 'SP', 2, 'CAIXA', 'KV', '1', "
               "10.5, 11.25, 'OBS A', 'OBS B', 'CANCELADA')",
               {registro, numero, QString::fromLatin1(status), natureza, emissao, emissao,
                QDateTime(QDate(2024, 9, 11), QTime(0, 0))});
    }
    void itens(int registro)
    {
        // Two units at 50 less 10% make 90, so the item record shows the net unit price 45,0000
        // and not the stored 50.
        insert("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_TIPOPRODUTO, IT_QUANTIDADE, "
               "IT_VLRUNITARIO, IT_ALQDESCONTO, IT_VLRTOTAL, IT_RTICMS, IT_ALQICMS, IT_ALQIPI, IT_VLRIPI) values "
               "(?, 1, 20, 'P', 2, 50, 10, 90, '000', 18, 0, 0)",
               {registro});
        // The service item. Its presence brings the company's municipal registration into the 20
        // record and its 200 into the totals.
        insert("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_TIPOPRODUTO, IT_QUANTIDADE, "
               "IT_VLRUNITARIO, IT_VLRTOTAL) values (?, 10001, 21, 'S', 1, 200, 200)",
               {registro});
    }

    QTemporaryDir pasta;
    ArquivosRedf::Parametros p;
};

TEST_F(ArquivosRedfTest, IssuedFileByteForByteAndTheOtherTwoByTheirSelections)
{
    nota(1, 501, 1, "1");
    itens(1);
    QStringList log;
    const QVector<ArquivoRedf> r = ArquivosRedf::gerar(p, log);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(QFileInfo(r[0].arquivo).fileName(), QStringLiteral("MOD1300924.txt"));
    EXPECT_FALSE(r[0].erro);
    // In the 40 record the first 300,00 is the subtotal of 100 plus the service of 200. The 90
    // record counts the lines by type: one 20, two 30, and one each of 40, 50 and 60.
    const QString esperado = QStringLiteral(
        "10|1,00|12345678000190|01/09/2024|30/09/2024\r\n"
        "20|I||VENDA|1|501|10/09/2024 09:15:00|11/09/2024 10:30:00|1|5102|110042490114|01234567|"
        "12345678000199|Ábaco Ltda|Rua A|123 FUNDOS||Centro|São Paulo|SP|01001000|BRA|1133334444|110042490114\r\n"
        "30|100-5|Parafuso|73181500|CX|2,0000|45,0000|90,00|000|18|0|0\r\n"
        "30|200-1|Montagem||UN|1,0000|200,0000|200,00|041|||\r\n"
        "40|100,00|18,00|0,00|0,00|300,00|0,00|0,00|0,00|0,00|0,00|300,00|200,00|5,00|10,00\r\n"
        "50|0|12345678000155|TRANSP|12345|Rua B, 10  Bras|Sao Paulo|SP|ABC1234|SP|2|CAIXA|KV|1|10,500|11,250\r\n"
        "60|501 1 VENDA||OBS A OBS B   |\r\n"
        "90|00001|00002|00001|00001|00001\r\n");
    EXPECT_EQ(lerArquivo(r[0].arquivo).toStdString(), (QByteArray("\xEF\xBB\xBF") + esperado.toUtf8()).toStdString());

    // Changed file: the invoice is selected but its change moment equals its issue, so 10 and 90 only, kept.
    EXPECT_FALSE(r[1].erro);
    // The literal is split after the mark on purpose of the language: a hex escape takes every hex
    // digit that follows, so the 10 of the header would otherwise be read as part of the last
    // escape.
    EXPECT_EQ(lerArquivo(r[1].arquivo), QByteArray("\xEF\xBB\xBF"
                                                   "10|1,00|12345678000190|01/09/2024|30/09/2024\r\n"
                                                   "90|00000|00000|00000|00000|00000\r\n"));
    // Cancelled file: nothing selected, logged and removed.
    EXPECT_TRUE(r[2].erro);
    EXPECT_FALSE(QFile::exists(r[2].arquivo));
    EXPECT_EQ(log, QStringList{QStringLiteral("Intervalo sem notas geradas.")});
    EXPECT_EQ(r[2].mensagem(),
              QStringLiteral("Não há Notas canceladas no período informado. Deseja visualizar o log?"));
}

TEST_F(ArquivosRedfTest, PartyIndicatorExitTimeAndReturnFollowEachInvoice)
{
    // Only the time of day is compared. The exit on 11/09 at 10:30 is already later than the issue
    // on 10/09 at 11:00, yet the file keeps the exit date and takes 11:00 as its time.
    nota(1, 501, 2, "1", QTime(11, 0));  // 1202: supplier, indicator 0, a return
    insert("update NOTASAIDA set NF_VLRIPI = 5, NF_VLROUTRASDESP = 7 where NF_REGISTRO = 1", {});
    nota(2, 502, 3, "1");  // 7101: abroad, indicator 1
    // With no leading digit in the complement there is no number to take, so the client's number
    // field gets 00000 and FUNDOS stays in the complement.
    exec("update CLIENTES set CL_COMPLEMENTO = 'FUNDOS'");
    QStringList log;
    const ArquivoRedf r = ArquivosRedf::gerarArquivo(p, ArquivoRedf::Tipo::Emitidas, log);
    ASSERT_FALSE(r.erro);

    const QStringList entrada = registro(r.arquivo, "20", QStringLiteral("501"));
    ASSERT_EQ(entrada.size(), 24);
    EXPECT_EQ(entrada[7], QStringLiteral("11/09/2024 11:00:00"));  // the issue time is later than the exit time
    EXPECT_EQ(entrada[8], QStringLiteral("0"));
    EXPECT_EQ(entrada[11], QString());  // no service items: no municipal registration
    EXPECT_EQ(entrada.mid(12, 3), (QStringList{"12345678901", "FORNECEDOR", "Rua F"}));
    EXPECT_EQ(entrada.mid(15, 2), (QStringList{"9", "Fundos"}));  // a supplier's number as stored
    EXPECT_EQ(entrada[23], QString());                           // ISENTO loses its letters

    const QStringList exterior = registro(r.arquivo, "20", QStringLiteral("502"));
    ASSERT_EQ(exterior.size(), 24);
    EXPECT_EQ(exterior[8], QStringLiteral("1"));
    EXPECT_EQ(exterior.mid(15, 2), (QStringList{"00000", "FUNDOS"}));
    // The client's stored city and state are in SP; nature 7101 alone turns them into EXTERIOR and
    // EX.
    EXPECT_EQ(exterior.mid(18, 2), (QStringList{"EXTERIOR", "EX"}));

    const QString texto = QString::fromUtf8(lerArquivo(r.arquivo));
    // On this return the 12,00 is the IPI of 5 plus the other expenses of 7. Without service items
    // the subtotal stays at 100,00.
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\n40|100,00|18,00|0,00|0,00|100,00|0,00|0,00|0,00|12,00|0,00|300,00|")))
        << texto.toStdString();
}

TEST_F(ArquivosRedfTest, PartyWithoutDocumentAndCancelledFile)
{
    // With neither CNPJ nor CPF the name and address are not used either: the file writes Não
    // informado in their place, although the client has them.
    exec("update CLIENTES set CL_CNPJ = null");
    nota(1, 501, 1, "2");
    itens(1);
    // Makes the change moment differ from the issue. The invoice would now qualify for the changed
    // file by date, so its absence there comes from its status.
    exec("update NOTASAIDA set NF_DTALTERADA = '2024-09-12 08:00'");
    QStringList log;
    // A single log line for three files also shows that the issued file accepts the cancelled
    // invoice.
    const QVector<ArquivoRedf> r = ArquivosRedf::gerar(p, log);
    // The changed file leaves out cancelled invoices, so only it is empty.
    EXPECT_EQ(log, QStringList{QStringLiteral("Intervalo sem notas geradas.")});
    EXPECT_TRUE(r[1].erro);
    EXPECT_FALSE(r[2].erro);
    const QByteArray cancelado = lerArquivo(r[2].arquivo);
    // A cancelled invoice gets its 20 record and nothing more, so the items stay out and the other
    // counts are zero. The reason CANCELADA comes from NF_CARIMBO4LINHA5.
    EXPECT_EQ(cancelado, QByteArray("\xEF\xBB\xBF"
                                    "10|1,00|12345678000190|01/09/2024|30/09/2024\r\n") +
                             QStringLiteral("20|C|CANCELADA|VENDA|1|501|10/09/2024 09:15:00|11/09/2024 10:30:00|1|"
                                            "5102|110042490114|01234567|Não informado|Não informado|Não informado|||"
                                            "Não informado|Não informado|SP|||||\r\n")
                                 .toUtf8() +
                             QByteArray("90|00001|00000|00000|00000|00000\r\n"));
}

TEST_F(ArquivosRedfTest, StartAfterEndLeavesNoFileAndLogsEachFile)
{
    nota(1, 501, 1, "1");
    // The reversed period matches no invoice, even though one was issued between the two dates.
    // Each of the three files then reports its own error and is removed.
    p.inicio = QDate(2024, 9, 30);
    p.fim = QDate(2024, 9, 1);
    QStringList log;
    const QVector<ArquivoRedf> r = ArquivosRedf::gerar(p, log);
    for (const ArquivoRedf& a : r)
        EXPECT_TRUE(a.erro);
    EXPECT_EQ(log.size(), 3);
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace kv::nfe::test
