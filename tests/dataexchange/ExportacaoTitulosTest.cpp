/*
 * Checks the export of payable and receivable titles to a spreadsheet, from rows in a test
 * database to the finished file. SetUp() stores four payables that differ in company, month and
 * completeness, pedido() gives a request for March 2024, and each test adjusts that request and
 * runs the export. The row count returned is compared with what is expected, and parteDaPlanilha()
 * opens the file to look at its texts and cells. The expected counts depend on the titles of
 * SetUp(), so a change there affects several tests.
 */
#include "dataexchange/ExportacaoTitulos.h"
#include "TitulosExportacao.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kv::dataexchange {
namespace {

// An .xlsx file is a zip archive, and unzip -p sends one of its parts to the standard output. The
// program has to be installed where the tests run; if it cannot start, the result is an empty
// text.
QString parteDaPlanilha(const QString& arquivo, const char* parte)
{
    QProcess unzip;
    unzip.start("unzip", {"-p", arquivo, QString::fromLatin1(parte)});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

class ExportacaoTitulosTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because the statements below need its database.
        DatabaseTest::SetUp();
        // Works whether or not company 0002 is already there: MATCHING looks it up by its code.
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'FILIAL') MATCHING (CECODEMP)");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (1, '0001', '0007', 'BOLETO')");
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, DE_CODIGO, DE_DESCRICAO) VALUES (4, 12, 'COMPRAS')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_APELIDO_AGENCIA) VALUES (9, '0001', 70, "
             "'BANCO CENTRO')");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_CPF, FO_RAZAO, FO_FANTASIA) VALUES (5, '0001', "
             "'12345678901', 'JOAO DA SILVA', 'JOAO')");
        // The titles as the payables' title writer stores them.
        titulo(1, "0001", "NF10", {2024, 3, 5}, {{"ITEM 1", 100}, {"ITEM 2", 100}, {"ITEM 3", 100}}, true);
        // No type, centre nor account; another company; another month.
        titulo(2, "0001", "NF11", {2024, 3, 31}, {{"SO", 50}});
        // The other company's title counts when all companies are asked for, and the next one
        // falls a day after the period. March for all companies therefore gives 3 + 1 + 1 = 5
        // rows.
        titulo(3, "0002", "NF12", {2024, 3, 10}, {{"OUTRA", 70}});
        titulo(4, "0001", "NF13", {2024, 4, 1}, {{"ABRIL", 80}});
    }

    // Without completo the title has no type, cost centre or account; with pagar false it is
    // written as a receivable.
    static void titulo(int registro, const char* empresa, const char* duplicata, const QDate& emissao,
                       const QList<std::pair<const char*, int>>& linhas, bool completo = false, bool pagar = true)
    {
        fixture::GravarTituloExportado(registro, empresa, duplicata, emissao, linhas, completo, pagar);
    }

    // Both ends of the period count, as the title issued on the 31st shows. The kind of title and
    // the date considered keep their defaults, payables by issue date, and the old .xls ending is
    // there for the test of the file name.
    PedidoExportacaoTitulos pedido() const
    {
        PedidoExportacaoTitulos p;
        p.inicio = {2024, 3, 1};
        p.fim = {2024, 3, 31};
        p.todasAsEmpresas = true;
        p.arquivo = home() + "/titulos.xls";
        return p;
    }
};

TEST_F(ExportacaoTitulosTest, EachTitleItemIsARowOfTheSheetWithItsTitlesData)
{
    const PedidoExportacaoTitulos p = pedido();
    ASSERT_EQ(ExportarTitulos(p), 5) << "three items, one, and another company's";
    const QString arquivo = home() + "/titulos.xlsx";
    ASSERT_TRUE(QFile::exists(arquivo)) << ".xls is written as .xlsx";
    EXPECT_TRUE(parteDaPlanilha(arquivo, "xl/workbook.xml").contains("name=\"Dados KvGate\""));
    // The sheet keeps its texts in a part of their own and its cells only refer to them, so texts
    // are looked for here and rows and cells in sheet1.xml.
    const QString textos = parteDaPlanilha(arquivo, "xl/sharedStrings.xml");
    for (const char* t : {"CODIGO_FORNECEDOR", "CENTRO_DE_CUSTOS", "123.456.789-01", "003.012", "ITEM 3",
                          "BANCO CENTRO", "COMPRAS"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(textos.contains("ABRIL")) << "outside the period";
    const QString planilha = parteDaPlanilha(arquivo, "xl/worksheets/sheet1.xml");
    EXPECT_EQ(planilha.count("<row "), 6) << "the titles and five rows";
    // The fifth row is the title without type, centre or account: those cells are empty.
    const QRegularExpression linha5("<row r=\"5\".*?</row>");
    // Row 1 holds the column titles and rows 2 to 4 the items of title 1, so title 2 is on row 5.
    // The lazy match stops at the first closing tag and does not run into row 6.
    const QString r5 = linha5.match(planilha).captured(0);
    ASSERT_FALSE(r5.isEmpty());
    // An empty cell is left out of the row, so its reference must not occur.
    for (const char* celula : {"H5", "I5", "J5", "K5", "L5", "M5", "P5"})
        EXPECT_FALSE(r5.contains(QString("r=\"%1\"").arg(celula))) << celula;
    EXPECT_TRUE(r5.contains("r=\"N5\"")) << "its issue date";

    // Receivables name their columns their own way.
    const QStringList receber = ColunasExportacaoTitulos(TipoDadosExportacao::Receber);
    EXPECT_EQ(receber[2], "CODIGO_CLIENTE");
    EXPECT_EQ(receber[7], "CENTRO_CUSTOS");
    EXPECT_EQ(receber.size(), 31);
}

// Receivables come from their own tables: the client's CNPJ punctuated, its
// full name, the revenue code.
TEST_F(ExportacaoTitulosTest, ReceivablesExportTheirClientsAndRevenueLines)
{
    // The short and the full name differ, so finding MERCADO CENTRAL LTDA shows that the full one
    // is exported.
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_TIPO, CL_CNPJ, CL_RAZAO, RAZAOCPL, CL_FANTASIA) VALUES (6, "
         "'0001', '1', '12345678000195', 'MERCADO', 'MERCADO CENTRAL LTDA', 'CENTRAL')");
    titulo(11, "0001", "R20", {2024, 3, 7}, {{"VENDA", 40}, {"FRETE", 2}}, true, false);
    PedidoExportacaoTitulos p = pedido();
    p.tipo = TipoDadosExportacao::Receber;
    p.arquivo = home() + "/receber.xlsx";
    ASSERT_EQ(ExportarTitulos(p), 2);
    const QString textos = parteDaPlanilha(p.arquivo, "xl/sharedStrings.xml");
    for (const char* t : {"CODIGO_CLIENTE", "CENTRO_CUSTOS", "12.345.678/0001-95", "MERCADO CENTRAL LTDA", "CENTRAL",
                          "003.012", "VENDA", "FRETE", "BOLETO", "COMPRAS", "BANCO CENTRO", "R20"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    // The payables of SetUp() lie in the same month and are kept out by the kind of title alone.
    EXPECT_FALSE(textos.contains("ITEM 1")) << "no payable";
    EXPECT_EQ(parteDaPlanilha(p.arquivo, "xl/worksheets/sheet1.xml").count("<row "), 3);
}

TEST_F(ExportacaoTitulosTest, TheCompaniesAreTheChosenOneOrTheUsersAndNoRowWritesNoFile)
{
    PedidoExportacaoTitulos p = pedido();
    p.todasAsEmpresas = false;
    // With no company chosen, the user's list decides, and 0002 has a single title line.
    p.empresasDoUsuario = {"0002"};
    EXPECT_EQ(ExportarTitulos(p), 1);
    // The chosen company takes the place of the list, which still holds only 0002. Account 70 then
    // keeps the three items of title 1 and drops title 2, which has no account.
    p.empresa = "0001";
    p.conta = "70";
    EXPECT_EQ(ExportarTitulos(p), 3) << "the company's titles of that account";
    p.conta.clear();
    p.data = DataConsiderada::Vencimento;
    p.arquivo = home() + "/vazio.xlsx";
    // Both ends are the same day, one on which no title falls due, so there is nothing to write.
    p.inicio = p.fim = {2024, 4, 6};
    EXPECT_EQ(ExportarTitulos(p), 0);
    EXPECT_FALSE(QFile::exists(p.arquivo));
    // A company code is a value, whatever it holds.
    p.empresa = "0'--";
    // The period is widened to the whole year, so that the dates are not what leaves the result
    // empty. The quote in the code must give no rows and no SQL error.
    p.inicio = {2024, 1, 1};
    p.fim = {2024, 12, 31};
    EXPECT_EQ(ExportarTitulos(p), 0);
}

}  // namespace
}  // namespace kv::dataexchange
