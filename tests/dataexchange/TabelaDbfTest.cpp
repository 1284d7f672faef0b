/*
 * Checks the DBF reader against small tables that criarDbf writes into a temporary folder. Opening
 * a table settles its code page and checks its header; proximo then moves from record to record,
 * and texto and valor read the fields of the current one. The tests cover field kinds, blanks,
 * deleted records and code pages, with dbview as a second reader of the same file. Failures must
 * arrive as ErroDbf with a message that names the file, field or value at fault.
 */
#include "dataexchange/TabelaDbf.h"
#include "DbfFixtures.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <shapefil.h>

namespace kv::dataexchange {
namespace {

using fixtures::CampoFixture;
using fixtures::criarDbf;

// Each entry gives name, library type, DBF type letter, width and decimals. Two tests share the
// list, and their rows follow its order.
const QList<CampoFixture> kCamposClientes = {
    {"CODIGO", FTInteger, 'N', 5, 0}, {"NOME", FTString, 'C', 30, 0}, {"SALDO", FTDouble, 'N', 12, 2},
    {"DATACAD", FTDate, 'D', 8, 0},   {"ATIVO", FTLogical, 'L', 1, 0}};

TEST(TabelaDbfTest, RecordsReadWithTheirKindsAndTheDosCodePageAsDbviewReadsThem)
{
    QTemporaryDir dir;
    // A leading "*" marks the row as deleted and is not a field value, so that row has six entries
    // for five fields. The escaped bytes are CP850 letters: 80 and C7 are Ç and Ã, 90 is É. The
    // last row leaves everything but its code blank.
    const QString arquivo = criarDbf(dir.path(), "CLIENTES.DBF", kCamposClientes,
                                     {{"1", "CONCEI\x80\xc7O & CIA", "1234.50", "20240315", "T"},
                                      {"*", "2", "APAGADO", "0", "20240101", "F"},
                                      {"3", "JOS\x90", "-5.00", "", "F"},
                                      {"4", "", "", "", ""}});
    TabelaDbf t(arquivo);
    EXPECT_EQ(t.paginaDeCodigo(), 850);
    ASSERT_EQ(t.campos().size(), 5);
    EXPECT_EQ(t.campos()[2].decimais, 2);
    ASSERT_TRUE(t.proximo());
    EXPECT_EQ(t.registro(), 1);
    EXPECT_EQ(t.texto("NOME"), "CONCEIÇÃO & CIA");
    // The field is declared as SALDO, so this lookup also shows that case does not matter.
    // Comparing as Decimal keeps the cents exact.
    EXPECT_EQ(t.valor("saldo").value<Decimal>(), Decimal::fromString("1234.50"));
    EXPECT_EQ(t.valor("DATACAD").toDate(), QDate(2024, 3, 15));
    EXPECT_TRUE(t.valor("ATIVO").toBool());
    ASSERT_TRUE(t.proximo());
    // The number is the record's place in the file, counted from 1, so it jumps from 1 to 3.
    EXPECT_EQ(t.registro(), 3) << "the deleted record is skipped";
    EXPECT_EQ(t.texto("NOME"), "JOSÉ");
    EXPECT_EQ(t.valor("SALDO").value<Decimal>(), Decimal::fromString("-5"));
    EXPECT_TRUE(t.valor("DATACAD").isNull());
    ASSERT_TRUE(t.proximo());
    EXPECT_TRUE(t.valor("NOME").isNull());
    EXPECT_TRUE(t.valor("SALDO").isNull());
    EXPECT_FALSE(t.proximo());

    // The same names as dbview gives them, read through iconv from CP850.
    QProcess p;
    // The redirection has to be set before start to take effect. The file is read only after the
    // process has finished, when the output is complete.
    p.setStandardOutputFile(dir.filePath("dbview.txt"));
    p.start("sh", {"-c", QString("dbview -b -t -d '|' '%1' | iconv -f CP850 -t UTF-8").arg(arquivo)});
    ASSERT_TRUE(p.waitForFinished(20000));
    QFile saida(dir.filePath("dbview.txt"));
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(saida.readAll());
    EXPECT_TRUE(texto.contains("CONCEIÇÃO & CIA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("JOSÉ")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("APAGADO"));
}

TEST(TabelaDbfTest, AFileOfAnyNameOpensAndItsCodePageDecidesTheTexts)
{
    QTemporaryDir dir;
    const QString transp = criarDbf(dir.path(), "ma.add", {{"NOME", FTString, 'C', 10, 0}}, {{"A\x87\xc6o"}});
    TabelaDbf t(transp);
    ASSERT_TRUE(t.proximo());
    EXPECT_EQ(t.texto("NOME"), "Ação");

    // The byte 9B tells the pages apart: it is ¢ in 437 but ø in 850, so a reader that ignored the
    // file's language id would fail here.
    const QString dos = criarDbf(dir.path(), "OUTRO.DBF", {{"NOME", FTString, 'C', 10, 0}}, {{"\x9b"}}, "LDID/1");
    TabelaDbf t437(dos);
    EXPECT_EQ(t437.paginaDeCodigo(), 437);
    ASSERT_TRUE(t437.proximo());
    EXPECT_EQ(t437.texto("NOME"), "¢");

    const QString win = criarDbf(dir.path(), "WIN.DBF", {{"NOME", FTString, 'C', 10, 0}}, {{"\xe7"}}, "LDID/87");
    TabelaDbf t1252(win);
    ASSERT_TRUE(t1252.proximo());
    EXPECT_EQ(t1252.texto("NOME"), "ç");

    // The text is plain ASCII, so the refusal can only come from language id 101. It must come
    // from the constructor, before a record is read.
    const QString russo = criarDbf(dir.path(), "RU.DBF", {{"NOME", FTString, 'C', 10, 0}}, {{"x"}}, "LDID/101");
    try {
        TabelaDbf r(russo);
        FAIL();
    } catch (const ErroDbf& e) {
        EXPECT_TRUE(e.mensagem().contains("RU.DBF") && e.mensagem().contains("101")) << e.mensagem().toStdString();
    }
}

TEST(TabelaDbfTest, ADamagedHeaderAMissingFieldAndAValueThatDoesNotReadAreNamed)
{
    QTemporaryDir dir;
    // The first record holds a number with a letter in it and a date with month 13 and day 40.
    // Both fit their field widths, so the file itself is well formed.
    const QString arquivo = criarDbf(dir.path(), "CLIENTES.DBF", kCamposClientes,
                                     {{"1", "A", "1x2", "20241340", "T"}, {"2", "B", "1", "20240101", "T"}});
    {
        TabelaDbf t(arquivo);
        try {
            t.exigirCampos({"CODIGO", "CPF"});
            FAIL();
        } catch (const ErroDbf& e) {
            EXPECT_TRUE(e.mensagem().endsWith("CLIENTES.DBF: falta o campo CPF.")) << e.mensagem().toStdString();
        }
        // Moving to the record succeeds despite its bad values: they are parsed, and refused, only
        // when valor asks for them.
        ASSERT_TRUE(t.proximo());
        const struct {
            const char* campo;
            const char* fim;
        } casos[] = {{"SALDO", "registro 1, campo SALDO: valor \"1x2\" inválido."},
                     {"DATACAD", "registro 1, campo DATACAD: valor \"20241340\" inválido."}};
        for (const auto& c : casos) {
            try {
                t.valor(c.campo);
                // Records the failure without leaving the test, so the other case still runs.
                ADD_FAILURE() << c.campo;
            } catch (const ErroDbf& e) {
                EXPECT_TRUE(e.mensagem().endsWith(QString::fromUtf8(c.fim))) << e.mensagem().toStdString();
            }
        }
    }
    // A header that promises more records than the file holds.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // A DBF header keeps its record count in bytes 4 to 7, lowest byte first. 10 27 00 00 is hex
    // 2710, or 10000 records, where the file holds two. The explicit length keeps the zero bytes,
    // which would otherwise end the string.
    f.seek(4);
    f.write(QByteArray("\x10\x27\x00\x00", 4));
    f.close();
    try {
        TabelaDbf t(arquivo);
        FAIL();
    } catch (const ErroDbf& e) {
        EXPECT_TRUE(e.mensagem().contains("CLIENTES.DBF: cabeçalho danificado")) << e.mensagem().toStdString();
    }
    // A file that does not exist raises the same exception type as a damaged one.
    EXPECT_THROW(TabelaDbf(dir.filePath("NADA.DBF")), ErroDbf);
}

}  // namespace
}  // namespace kv::dataexchange
