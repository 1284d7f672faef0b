/*
 * Searches a company's receivable titles with the fields of a bank return record and checks both
 * the keys found and the text that sums up the criteria. The first pass uses the notice number;
 * when it finds nothing, a second pass drops that number and tries the document number. Each test
 * fills a RetornoTitulo and runs it through found() against the same three titles.
 */
#include "common/BankReturnTitleSearch.h"
#include "platform/ConversionError.h"
#include "db/DataSet.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class BankReturnTitleSearchTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec(
            "INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_CNPJ, CL_CPF) VALUES (1, '0001', 'Alfa', "
            "'12345678000199', NULL)");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_CNPJ, CL_CPF) VALUES (2, '0001', 'Bia', "
             "NULL, "
             "'12345678901')");
        // Titles 10 and 11 differ by six cents, for the amount test. Title 12 repeats title 10 in
        // another company, so a search that ignored the company would return it too.
        title(10, "0001", 1, "NF100-1", "000777", "2024-03-01", "2024-04-10", 1234.5);
        title(11, "0001", 2, "NF101-1", "000778", "2024-03-01", "2024-04-10", 1234.56);
        title(12, "0002", 1, "NF100-1", "000777", "2024-03-01", "2024-04-10", 1234.5);  // other company
    }
    void title(int registro, const char* empresa, int cliente, const char* duplicata, const char* aviso,
               const char* emissao, const char* vencimento, double valor)
    {
        insert(
            "INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_AVISO, TI_DTAEMISSAO, "
            "TI_DTAVENCIMENTO, TI_VLRTITULO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {registro, empresa, cliente, duplicata, aviso, QDate::fromString(emissao, Qt::ISODate),
             QDate::fromString(vencimento, Qt::ISODate), valor});
    }
    // Runs the search for company 0001 and returns the keys sorted, so tests do not depend on row
    // order. It also demands that the returned flag is true exactly when rows were found.
    QList<qint64> found(const RetornoTitulo& r, QString& resumo, bool* result = nullptr)
    {
        db::DataSet consulta;
        const bool ok = PesquisarTitulosReceber("0001", r, consulta, resumo);
        if (result)
            *result = ok;
        QList<qint64> keys;
        for (consulta.first(); !consulta.eof(); consulta.next())
            keys << consulta.field("TI_REGISTRO").asInteger();
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(ok, !keys.isEmpty());
        return keys;
    }
};

TEST_F(BankReturnTitleSearchTest, NoticeNumberFindsTheTitleInTheFirstPass)
{
    QString resumo;
    RetornoTitulo r;
    r.cnpjCpf = "12345678000199";
    r.aviso = "000777";
    // This is the key of the other title. It must have no effect, and it is missing from the
    // summary, because the first pass already succeeds.
    r.documento = "11";
    r.vencimento = "10.04.2024";
    EXPECT_EQ(found(r, resumo), QList<qint64>{10});
    EXPECT_EQ(resumo, "CNPJ: '12345678000199'; Vencimento: '10.04.2024'; Aviso: '000777'");
}

TEST_F(BankReturnTitleSearchTest, DocumentNumberFindsTheTitleInTheSecondPass)
{
    QString resumo;
    RetornoTitulo r;
    r.aviso = "999999";
    // Title 11 is found by its key: neither its duplicate number nor its notice number is 11.
    r.documento = "11";
    r.cnpjCpf = "12345678901";
    EXPECT_EQ(found(r, resumo), QList<qint64>{11});
    EXPECT_EQ(resumo, "CPF: '12345678901'; Aviso: '999999'; Documento = '11' ou ID = 11 ou Aviso = 11");
    // The document is also compared with numeric columns, so a text that is no number throws, even
    // though a title carries this very duplicate number.
    r.documento = "NF100-1";
    EXPECT_THROW(found(r, resumo), ConversionError);
}

TEST_F(BankReturnTitleSearchTest, AmountIsComparedAsANumber)
{
    QString resumo;
    RetornoTitulo r;
    r.valor = 1234.5;
    r.cnpjCpf = "123456789012";  // 12 characters: neither CNPJ nor CPF
    // 1234.56 begins with the text 1234.5 but is another amount.
    EXPECT_EQ(found(r, resumo), QList<qint64>{10});
    EXPECT_EQ(resumo, "Valor:  1.234.50");
}

// With no criterion at all the first pass selects every receivable title
// (of the company), and a notice number that matches nothing leaves the
// second pass without criterion: it selects them all too.
TEST_F(BankReturnTitleSearchTest, NoCriteriaSelectEveryTitleOfTheCompany)
{
    QString resumo;
    bool result = false;
    EXPECT_EQ(found(RetornoTitulo{}, resumo, &result), (QList<qint64>{10, 11}));
    EXPECT_TRUE(result);
    EXPECT_TRUE(resumo.isEmpty());
    RetornoTitulo onlyName;
    // The payer's name does not filter: title 11 belongs to "Bia" and is still returned.
    onlyName.sacado = "Alfa";
    onlyName.cnpjCpf = "123";  // neither a CNPJ nor a CPF: no filter
    EXPECT_EQ(found(onlyName, resumo, &result), (QList<qint64>{10, 11}));
    RetornoTitulo aviso;
    aviso.aviso = "nada";
    EXPECT_EQ(found(aviso, resumo, &result), (QList<qint64>{10, 11}));
    // The summary keeps the notice number although the rows come from the pass without it.
    EXPECT_EQ(resumo, "Aviso: 'nada'");
    // Values from the file are bound, never spliced into the statement.
    RetornoTitulo hostile;
    hostile.aviso = "x') or (1=1";
    // Gives the second pass a criterion that matches nothing. Without it that pass would select
    // both titles, as above, and an empty result could not be expected.
    hostile.documento = "999";
    EXPECT_TRUE(found(hostile, resumo, &result).isEmpty());
    EXPECT_FALSE(result);
}

}  // namespace
}  // namespace kv::test
