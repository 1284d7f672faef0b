/*
 * Checks the text helpers used when importing fixed-width and separated files, and the two steps
 * around an import: renaming a file that is done and reporting a bad field. The text helpers are
 * called with literals and depend on no order. The file test works in a temporary folder and
 * captures message boxes through ScriptedAnswerer.
 */
#include "common/ImportTextRoutines.h"
#include "platform/ConversionError.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kv::test {
namespace {

TEST(ImportTextRoutinesTest, FixedWidthNumbers)
{
    // The last two digits become decimals and leading zeros stay, but a field of zeros or blanks
    // collapses to "0".
    EXPECT_EQ(InserirPontoDecimal("0001234", 2), "00012.34");
    EXPECT_EQ(InserirPontoDecimal("150", 2), "1.50");
    EXPECT_EQ(InserirPontoDecimal("000", 2), "0");
    EXPECT_EQ(InserirPontoDecimal("   ", 2), "0");
    EXPECT_THROW(InserirPontoDecimal("12a", 2), ConversionError);
    EXPECT_EQ(NumeroSemZeros("000123"), "123");
    EXPECT_THROW(NumeroSemZeros("x"), ConversionError);
    // Bad digits give an empty text here instead of an exception, and a good number keeps its
    // zeros.
    EXPECT_EQ(NumeroOuVazio("12a"), "");
    EXPECT_EQ(NumeroOuVazio("0042"), "0042");
}

TEST(ImportTextRoutinesTest, PaddingAndShortTests)
{
    // "E" fills on the left and "D" on the right; a text that is too long is cut to its first
    // characters.
    EXPECT_EQ(CompletarTexto("12345", "0", "E", 3), "123");
    EXPECT_EQ(CompletarTexto("7", "0", "E", 3), "007");
    EXPECT_EQ(CompletarTexto("7", " ", "D", 3), "7  ");
    EXPECT_EQ(CompletarTexto("7", "0", "X", 3), "");
    // The filler is repeated once per missing character: 3 - 1 = 2 times "ab".
    EXPECT_EQ(CompletarTexto("7", "ab", "E", 3), "abab7");  // a long filler overshoots
    EXPECT_TRUE(ComecaComNumero("9a"));
    EXPECT_FALSE(ComecaComNumero("a9"));
    EXPECT_FALSE(ComecaComNumero(""));
    EXPECT_TRUE(ContemTexto("ab", "xaby"));
    EXPECT_FALSE(ContemTexto("AB", "xaby"));
    EXPECT_EQ(MesPorExtenso(3), "Março");
    EXPECT_EQ(MesPorExtenso(0), "");
    EXPECT_EQ(MesPorExtenso(13), "");
    EXPECT_EQ(DescricaoTipoMovimento("R"), "Retorno-Saída");
    EXPECT_EQ(DescricaoTipoMovimento("r"), "");
}

TEST(ImportTextRoutinesTest, SplittingAndJoining)
{
    QStringList lista;
    EXPECT_EQ(ExtrairTextos({';'}, {' '}, "a;;b", lista), 2);
    EXPECT_EQ(lista, QStringList({"a", "b"}));
    lista.clear();
    // With the quote among the separators, a quoted stretch stays whole and keeps its quotes.
    EXPECT_EQ(ExtrairTextos({';', '"'}, {}, "\"x;y\";z", lista), 2);
    EXPECT_EQ(lista, QStringList({"\"x;y\"", "z"}));
    lista.clear();
    EXPECT_EQ(ExtrairTextos({';'}, {' '}, "", lista), 0);
    // Blanks are skipped at the start of a piece but kept at its end, and the line break does not
    // reach the next piece.
    EXPECT_EQ(ExtrairTextos({';'}, {' '}, "  a b ;\r\nc", lista), 2);
    EXPECT_EQ(lista, QStringList({"a b ", "c"}));
    EXPECT_EQ(PreencherMemo("um;'d;ois'; ;tres", {';'}), QStringList({"um", "'d;ois'", "tres"}));
    EXPECT_EQ(JuntarLinhas({}, ";"), "");
    EXPECT_EQ(JuntarLinhas({"a", "", "b"}, ";"), "a;;b");
    // Blank lines before the first text leave no separator, while one in the middle keeps its
    // place.
    EXPECT_EQ(JuntarLinhas({"", " ", "a"}, ";"), "a");
}

class ImportFilesTest : public IsolatedTest {};

TEST_F(ImportFilesTest, MarksAnImportedFileAndReportsErrors)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("notas.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    MarcarArquivoImportado(file);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(dir.filePath("Importado - notas.txt")));
    MarcarArquivoImportado(dir.filePath("nada.txt"));  // nothing to mark

    ScriptedAnswerer answers;
    MensagemErroImportacao(1, "CNPJ", 3, "10", "5-18", "Clientes");
    MensagemErroImportacao(3, "CNPJ", 3, "10", "5-18", "Clientes");
    // Two calls leave one message, so not every kind shows a box.
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last().caption, "KVMARLO");
    EXPECT_EQ(answers.last().kind, MessageKind::Error);
    EXPECT_EQ(answers.last().text,
              "Campo obrigatório para a importação: \"CNPJ\".\rLinha: 3. Tipo de registro: 10. "
              "Posição: 5-18. Cadastro de: Clientes.\rA importação será cancelada.");
    MensagemErroImportacao(2, "UF", 4, "20", "1-2", "Estados");
    EXPECT_TRUE(answers.last().text.startsWith(
        "O conteúdo do campo \"UF\" não existe no cadastro de Estados.\rLinha: 4."));
}

}  // namespace
}  // namespace kv::test
