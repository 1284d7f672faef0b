/*
 * Checks the reading of an invoice import file in three layers: splitting a line into fields,
 * turning a field's text into a number or date, and reading a whole file into numbered lines. The
 * value readers take the field's place along with its text, so that an error can name the line,
 * record type, position and field. The file tests write their own bytes to a temporary folder.
 */
#include "dataexchange/ArquivoImportacaoNF.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::dataexchange {
namespace {

TEST(ArquivoImportacaoNFTest, LinesSplitKeepingTheNumbersOfEmptyFieldsAndQuotedSeparators)
{
    // Fields are trimmed, and a separator inside quotes does not split, though the quotes stay.
    // One separator at the end closes the last field without adding another: "40| a |b|" has three
    // fields, while "31|1||" has a third, empty one.
    const struct {
        const char* linha;
        QStringList campos;
    } casos[] = {
        {"10|12345678000199", {"10", "12345678000199"}},
        {"20||x", {"20", "", "x"}},
        {"20|||x", {"20", "", "", "x"}},
        {"40| a |b|", {"40", "a", "b"}},
        {"22|\"A|B\"|'C|D'|e", {"22", "\"A|B\"", "'C|D'", "e"}},
        {"31|1||", {"31", "1", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        EXPECT_EQ(DividirLinhaImportacao(QString::fromUtf8(c.linha)), c.campos);
    }
}

TEST(ArquivoImportacaoNFTest, EachNotationReadsItsFormAndNamesWhereAValueDoesNot)
{
    // English writes decimals with a point, so reading "12,5" as 12.5 shows that the default
    // locale plays no part. The default holds for the whole process and is set back at the end.
    QLocale::setDefault(QLocale(QLocale::English));
    const PosicaoCampoNF onde{12, 30, 7, QString::fromUtf8("Data de emissão")};
    // The decimal point is implied: with 2 places, 12345 is 123.45. Empty text and zeros both give
    // zero.
    EXPECT_EQ(LerDecimalImplicitoNF("12345", 2, onde), Decimal::fromString("123.45"));
    EXPECT_EQ(LerDecimalImplicitoNF("", 3, onde), Decimal());
    EXPECT_EQ(LerDecimalImplicitoNF("000", 3, onde), Decimal());
    EXPECT_EQ(LerDecimalImplicitoNF("2147483647", 2, onde), Decimal::fromString("21474836.47"));
    EXPECT_THROW(LerDecimalImplicitoNF("2147483648", 2, onde), ErroImportacaoNF) << "beyond 32 bits";
    EXPECT_THROW(LerDecimalImplicitoNF("12,5", 2, onde), ErroImportacaoNF);
    EXPECT_EQ(LerNumeroNF("12,5", onde), Decimal::fromString("12.5")) << "a comma whatever the locale";
    EXPECT_EQ(LerNumeroNF("-3", onde), Decimal::fromString("-3"));
    EXPECT_THROW(LerNumeroNF("12.5", onde), ErroImportacaoNF);
    EXPECT_EQ(LerDataNF("31122024", onde), QDate(2024, 12, 31));
    EXPECT_FALSE(LerDataNF("", onde).isValid());
    EXPECT_EQ(LerInteiroNF(" 42 ", onde), 42);
    try {
        LerDataNF("31022024", onde);
        FAIL();
    } catch (const ErroImportacaoNF& e) {
        EXPECT_EQ(e.mensagem(), QString::fromUtf8("Valor \"31022024\" inválido (data ddmmaaaa). Linha: 12. Tipo de "
                                                  "registro: 30. Posição: 7. Campo: Data de emissão."));
    }
    QLocale::setDefault(QLocale::system());
}

TEST(ArquivoImportacaoNFTest, TheLastLineIsReadTrailingEmptyLinesIgnoredAndAnInnerOneNamed)
{
    QTemporaryDir dir;
    // Each call overwrites the same file, and closes it before handing out the name so that the
    // reader finds all the bytes.
    auto gravar = [&](const QByteArray& bytes) {
        QFile f(dir.filePath("notas.txt"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.close();
        return f.fileName();
    };
    // The byte e3 is "ã" in Latin-1, not valid UTF-8 here, so the name comes out right only if the
    // file is read as a single-byte text.
    const QList<LinhaImportacaoNF> l = LerArquivoImportacaoNF(gravar("10|1\r\n20|1|x|Jo\xe3o\r\n99|2\r\n\r\n\r\n"));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[1].campos.value(3), "João");
    EXPECT_EQ(l[2].tipo(), 99);
    EXPECT_EQ(l[2].numero, 3);
    EXPECT_EQ(LerArquivoImportacaoNF(gravar("10|1\r\n99|1")).size(), 2) << "a last line without its end";
    try {
        LerArquivoImportacaoNF(gravar("10|1\r\n\r\n99|1\r\n"));
        FAIL();
    } catch (const ErroImportacaoNF& e) {
        EXPECT_TRUE(e.mensagem().startsWith("Linha: 2.")) << e.mensagem().toStdString();
    }
    EXPECT_THROW(LerArquivoImportacaoNF(dir.filePath("nenhum.txt")), std::runtime_error);
}

}  // namespace
}  // namespace kv::dataexchange
