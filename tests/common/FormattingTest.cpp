/*
 * Pins down the exact results of a set of text, number and date formatting functions whose output
 * follows Brazilian Portuguese conventions. The tests share no state, only the helpers u8, for
 * text outside ASCII, and dec, for decimals built from text. Many of them walk a table of inputs
 * and expected results with EXPECT checks, so one failing row does not hide the rows after it. Bad
 * input shows up in two ways that callers must tell apart: money text, words for a hundred and
 * date text throw ConversionError, while month lookups and code parts answer with an empty string,
 * 0 or -1.
 */
#include <QDate>

#include <gtest/gtest.h>

#include <limits>

#include "platform/ConversionError.h"
#include "common/Formatting.h"
#include "support/DecimalText.h"

namespace kv {
namespace {

using test::dec;

// Needed where a literal holds accents: fromLatin1 turns every byte into one character, so the two
// UTF-8 bytes of ç would become two wrong letters. The parenthesis in a call also keeps the name
// from being read as the u8 string prefix.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Width is a minimum, so longer text comes back whole, and a negative width or count adds nothing.
// Zeros go before a minus sign: StrZero(-5, 4) adds two to the two characters of "-5" and gives
// "00-5".
TEST(Formatting, PaddingNeverCutsAndCountsExactly)
{
    // Similar names differ in detail. On empty text CompletarZeros fills to the width but
    // PreencherZerosEsquerda stays empty. AcrescentarZeros takes a number of zeros to add, not a
    // width, and true puts them on the right. CompletarEsquerda repeats its whole fill text once
    // per missing character, so "7" to width 3 with "ab" gets two copies and ends five characters
    // long.
    const struct {
        QString got;
        const char* expected;
    } cases[] = {
        {StrZero(7, 3), "007"},
        {StrZero(1234, 2), "1234"},
        {StrZero(-5, 4), "00-5"},
        {StrZero(0, 0), "0"},
        {StrZero(0, 3), "000"},
        {StrZero(1234567, 7), "1234567"},
        {StrZero(5, -1), "5"},
        {StrZero(std::numeric_limits<qint64>::max(), 20), "09223372036854775807"},
        {StrZero(std::numeric_limits<qint64>::min(), 21), "0-9223372036854775808"},
        {CompletarZeros("12", 5), "00012"},
        {CompletarZeros("", 3), "000"},
        {CompletarZeros("123456", 3), "123456"},
        {PreencherZerosEsquerda("", 3), ""},
        {PreencherZerosEsquerda("7", 3), "007"},
        {AcrescentarZeros("12", 3, true), "12000"},
        {AcrescentarZeros("12", 3, false), "00012"},
        {AcrescentarZeros("12", -1, true), "12"},
        {CompletarEsquerda("7", "*", 3), "**7"},
        {CompletarEsquerda("7", "ab", 3), "abab7"},
        {CompletarEsquerda("1234", "*", 3), "1234"},
        {PadL("AB", 5), "   AB"},
        {PadL("ABCDEF", 3), "ABCDEF"},
        {PadR("AB", 5), "AB   "},
        {PadR("ABCDEF", 3), "ABCDEF"},
        {Replicate("ab", 3), "ababab"},
        {Replicate("ab", 0), ""},
        {Replicate("ab", -2), ""},
        {Space(3), "   "},
        {Space(-1), ""},
        {Zeros(4), "0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, QString::fromLatin1(c.expected));
}

// The left side gets half the free width, rounded down, and the right side is then filled to width
// + 1. For "ABC" in 6 that is 3 / 2 = 1 blank before and 3 after, 7 characters in all. Text
// already longer than the width is returned unchanged.
TEST(Formatting, PadCGivesOneCharacterMoreThanTheWidth)
{
    EXPECT_EQ(PadC("AB", 6), "  AB   ");
    EXPECT_EQ(PadC("ABC", 6), " ABC   ");
    EXPECT_EQ(PadC("ABCDEF", 6), "ABCDEF ");
    EXPECT_EQ(PadC("", 4), "     ");
    EXPECT_EQ(PadC("ABCDEFG", 6), "ABCDEFG");
}

TEST(Formatting, ArredondarOnADouble)
{
    // Modes 0 and 1 take a half away from zero, while 2 and also 7 cut the digits off. Negative
    // casas round left of the point: 1254 with -2 gives 1300. 1.005 is stored slightly below its
    // decimal form, yet 1.01 is expected, so plain binary scaling and rounding is not enough.
    const struct {
        double value;
        int casas;
        int modo;
        double expected;
    } cases[] = {
        {2.345, 2, 0, 2.35},    {2.344, 2, 0, 2.34},     {-2.345, 2, 0, -2.35},       {2.349, 2, 2, 2.34},
        {-2.349, 2, 2, -2.34},  {1254, -2, 0, 1300},     {1249, -2, 0, 1200},         {2.5, 0, 1, 3},
        {2.5, 0, 0, 3},         {-2.5, 0, 0, -3},        {1.005, 2, 0, 1.01},         {2.675, 2, 0, 2.68},
        {1.0049999, 2, 0, 1.0}, {0.125, 2, 0, 0.13},     {1234.5678, 3, 0, 1234.568}, {0.1 + 0.2, 20, 0, 0.3},
        {1e20, 2, 0, 1e20},     {999.999, 2, 7, 999.99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " casas " << c.casas << " modo " << c.modo);
        // The comparison is exact, without tolerance, so the result must be the very double that
        // the expected literal produces; 0.1 + 0.2 has to come back as 0.3 itself.
        EXPECT_EQ(Arredondar(c.value, c.casas, c.modo), c.expected);
    }
}

TEST(Formatting, ArredondarOnADecimal)
{
    EXPECT_EQ(Arredondar(dec("2.345"), 2, 0).toString(), "2.35");
    EXPECT_EQ(Arredondar(dec("-2.349"), 2, 2).toString(), "-2.34");
    EXPECT_EQ(Arredondar(dec("1254"), -2, 0).toString(), "1300");
    // The value is taken with 15 decimals before the decisive digit is read.
    EXPECT_EQ(Arredondar(dec("0.0049999999999999999"), 2, 0).toString(), "0.01");
    // These 14 decimals fit within the 15, so the third one is still a 4 and the value rounds
    // down.
    EXPECT_EQ(Arredondar(dec("0.00499999999999"), 2, 0).toString(), "0.00");
}

TEST(Formatting, TruncarDuasCasas)
{
    EXPECT_EQ(TruncarDuasCasas(1.239), 1.23);
    EXPECT_EQ(TruncarDuasCasas(-1.239), -1.23);
    EXPECT_EQ(TruncarDuasCasas(1.23), 1.23);
    // In doubles 0.29 * 100 is just under 29, so scaling and cutting directly would give 0.28.
    EXPECT_EQ(TruncarDuasCasas(0.29), 0.29);
    EXPECT_EQ(TruncarDuasCasas(dec("-1.239")).toString(), "-1.23");
}

TEST(Formatting, TextoParaValorReadsBrazilianMoney)
{
    // Dots are thousands separators, so "1.234" is over a thousand. The first comma is the decimal
    // point and later ones are dropped: "1,2,3" reads as 1.23. Blank text or a lone comma counts
    // as zero, and extra decimals are rounded to four.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"1.234,56", "1234.5600"}, {"1.234", "1234.0000"},
        {",", "0.0000"},           {"", "0.0000"},
        {"   ", "0.0000"},         {"-0,5", "-0.5000"},
        {" 12,5", "12.5000"},      {"1,2,3", "1.2300"},
        {"12,34567", "12.3457"},   {"1.000.000,", "1000000.0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextoParaValor(QString::fromLatin1(c.text)).toString(), QString::fromLatin1(c.expected));
    }
}

TEST(Formatting, TextoParaValorRejectsWhatIsNotAnAmount)
{
    // A blank is accepted in front of the number but not inside it, and a dot may not follow the
    // comma. The last text is well formed and fails for its size alone.
    for (const char* bad : {"abc", "R$ 10,00", "1,5.3", "10, 5", "-", "1.234,5a", "99999999999999999,00"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(TextoParaValor(QString::fromLatin1(bad)), ConversionError);
    }
}

TEST(Formatting, ExtensoCentena)
{
    // Zero gives no words at all. Exactly 100 is CEM, but 101 to 199 start with CENTO. The
    // accepted range is 0 to 999, with both neighbours throwing.
    const struct {
        int number;
        const char* words;
    } cases[] = {
        {0, ""},
        {1, "UM"},
        {10, "DEZ"},
        {14, "QUATORZE"},
        {19, "DEZENOVE"},
        {20, "VINTE"},
        {21, "VINTE E UM"},
        {99, "NOVENTA E NOVE"},
        {100, "CEM"},
        {101, "CENTO E UM"},
        {110, "CENTO E DEZ"},
        {115, "CENTO E QUINZE"},
        {120, "CENTO E VINTE"},
        {200, "DUZENTOS"},
        {205, "DUZENTOS E CINCO"},
        {999, "NOVECENTOS E NOVENTA E NOVE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtensoCentena(c.number), QString::fromLatin1(c.words)) << c.number;
    EXPECT_THROW(ExtensoCentena(-1), ConversionError);
    EXPECT_THROW(ExtensoCentena(1000), ConversionError);
}

TEST(Formatting, ValorPorExtensoWritesPortugueseWithItsTrailingBlank)
{
    // The sign is dropped and half a centavo rounds up. A last group of one word is joined with E
    // (1200: "UM MIL E DUZENTOS"), a compound one with a comma (1234: "UM MIL, DUZENTOS E TRINTA E
    // QUATRO"). DE precedes REAIS when nothing follows the millions or billions, so 1000000 has it
    // and 1000001 does not. Zero yields no number words, only " REAL " with a blank on both sides.
    const struct {
        const char* amount;
        const char* words;
    } cases[] = {
        {"0.01", "UM CENTAVO "},
        {"0.50", "CINQUENTA CENTAVOS "},
        {"0.005", "UM CENTAVO "},
        {"1", "UM REAL "},
        {"1.01", "UM REAL E UM CENTAVO "},
        {"-1.01", "UM REAL E UM CENTAVO "},
        {"2", "DOIS REAIS "},
        {"100", "CEM REAIS "},
        {"101.10", "CENTO E UM REAIS E DEZ CENTAVOS "},
        {"1000", "UM MIL REAIS "},
        {"1001", "UM MIL E UM REAIS "},
        {"1090", "UM MIL E NOVENTA REAIS "},
        {"1100", "UM MIL E CEM REAIS "},
        {"1200.01", "UM MIL E DUZENTOS REAIS E UM CENTAVO "},
        {"1234.56", "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS "},
        {"21000", "VINTE E UM MIL REAIS "},
        {"1000000", "UM MILHAO DE REAIS "},
        {"1000000.01", "UM MILHAO DE REAIS E UM CENTAVO "},
        {"1000001", "UM MILHAO E UM REAIS "},
        {"1001000", "UM MILHAO E UM MIL REAIS "},
        {"1002003", "UM MILHAO, DOIS MIL E TRES REAIS "},
        {"2500000", "DOIS MILHOES E QUINHENTOS MIL REAIS "},
        {"3000000", "TRES MILHOES DE REAIS "},
        {"1234567.89", "UM MILHAO, DUZENTOS E TRINTA E QUATRO MIL, QUINHENTOS E SESSENTA E SETE REAIS E "
                       "OITENTA E NOVE CENTAVOS "},
        {"999999999.99", "NOVECENTOS E NOVENTA E NOVE MILHOES, NOVECENTOS E NOVENTA E NOVE MIL, NOVECENTOS E "
                         "NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS "},
        {"1000000000", "UM BILHAO DE REAIS "},
        {"1500000000", "UM BILHAO E QUINHENTOS MILHOES DE REAIS "},
        {"2000000001.10", "DOIS BILHOES E UM REAIS E DEZ CENTAVOS "},
        {"0", " REAL "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(ValorPorExtenso(dec(c.amount)), QString::fromLatin1(c.words));
    }
}

TEST(Formatting, PegarParteCodigo)
{
    // One non-numeric or empty part spoils both answers: "001.00A" gives -1 for the part before
    // last too, although that part is a valid 1. A single part has nothing before it, hence -1.
    // Signed parts are read, so a negative result such as -3 is not by itself a failure.
    const struct {
        const char* code;
        int last;
        int beforeLast;
    } cases[] = {
        {"001.002", 2, 1}, {"005", 5, -1},  {"001.00A", -1, -1}, {"1.2.3", 3, 2}, {" 1 . 2 ", 2, 1},
        {"", -1, -1},      {"A.1", -1, -1}, {"001.", -1, -1},    {"-3.4", 4, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(PegarParteCodigo(QString::fromLatin1(c.code), true), c.last);
        EXPECT_EQ(PegarParteCodigo(QString::fromLatin1(c.code), false), c.beforeLast);
    }
}

TEST(Formatting, NomeDoMes)
{
    // Month 0 has a name of its own; only numbers outside 0 to 12 give an empty string.
    EXPECT_EQ(NomeDoMes(0), "Anterior");
    EXPECT_EQ(NomeDoMes(1), "Janeiro");
    EXPECT_EQ(NomeDoMes(3), u8("Março"));
    EXPECT_EQ(NomeDoMes(12), "Dezembro");
    EXPECT_EQ(NomeDoMes(13), "");
    EXPECT_EQ(NomeDoMes(-1), "");
}

TEST(Formatting, DaysOfTheMonth)
{
    EXPECT_EQ(PrimeiroDiaDoMes(32024), "01/03/2024");
    EXPECT_EQ(PrimeiroDiaDoMes(10987), "01/01/0987");
    // The number is month * 10000 + year: 22024 splits into month 2 and year 2024. So 2024 alone
    // means month 0, and 10000 means January of year 0; both give an empty string. 1900 and 2000
    // cover the century rule, where only years divisible by 400 are leap years.
    const struct {
        int mesAno;
        const char* last;
    } cases[] = {
        {22024, "29/02/2024"}, {22023, "28/02/2023"},  {21900, "28/02/1900"}, {22000, "29/02/2000"},
        {42024, "30/04/2024"}, {122024, "31/12/2024"}, {132024, ""},          {2024, ""},
        {10000, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UltimoDiaDoMes(c.mesAno), QString::fromLatin1(c.last)) << c.mesAno;

    EXPECT_EQ(DiasDoMes(2, 1900), 28);
    EXPECT_EQ(DiasDoMes(2, 2000), 29);
    EXPECT_EQ(DiasDoMes(2, 2024), 29);
    EXPECT_EQ(DiasDoMes(2, 2023), 28);
    EXPECT_EQ(DiasDoMes(11, 2023), 30);
    EXPECT_EQ(DiasDoMes(7, 2023), 31);
    EXPECT_EQ(DiasDoMes(0, 2023), 0);
    EXPECT_EQ(DiasDoMes(13, 2023), 0);
    EXPECT_TRUE(AnoBissexto(2400));
    EXPECT_FALSE(AnoBissexto(2100));
}

TEST(Formatting, FormatarDataTexto)
{
    // Pattern letters work in either case, mm is the month, and quoted text is copied without its
    // quotes, so the quoted m stays a letter.
    const struct {
        const char* pattern;
        const char* formatted;
    } cases[] = {
        {"dd/mm/yyyy", "05/03/2024"}, {"d/m/yy", "5/3/24"},   {"yyyy-mm-dd", "2024-03-05"},
        {"DD.MM.YYYY", "05.03.2024"}, {"'dia' dd", "dia 05"}, {"\"m\"=mm", "m=03"},
        {"mmyyyy", "032024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatarDataTexto(QString::fromLatin1(c.pattern), "05032024"),
                  QString::fromLatin1(c.formatted));
    }
    EXPECT_EQ(FormatarDataTexto("dd/mm/yyyy", "0102987"), "01/02/0987");  // year from the fifth character on
    // Having digits in the right places is not enough: the day must exist in that month and year,
    // so 29 February 2023 is refused, and so is text with no year.
    for (const char* bad : {"31022024", "29022023", "ab032024", "0503", "00012024", "01132024", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(FormatarDataTexto("dd/mm/yyyy", QString::fromLatin1(bad)), ConversionError);
    }
}

TEST(Formatting, AccentsBecomePlainLetters)
{
    const QString accented = u8("ÀÁÂÃÄàáâãäÇçÈÉÊËèéêëÌÍÎÏìíîïÑñÒÓÔÕÖòóôõöÙÚÛÜùúûü");
    const QString plain = QStringLiteral("AAAAAaaaaaCcEEEEeeeeIIIIiiiiNnOOOOOoooooUUUUuuuu");
    EXPECT_EQ(RemoverAcentos(accented), plain);
    EXPECT_EQ(RetirarAcentos(accented), plain);
    EXPECT_EQ(RemoverAcentos(u8("São Paulo, Ação")), "Sao Paulo, Acao");
    // Not every accented letter is converted: Å, Ý and ÿ stay, as do ligatures and signs.
    const QString kept = u8("ÅåÝýÿÆæßØø×÷Ð€");
    EXPECT_EQ(RemoverAcentos(kept), kept);
    // Past a run of plain characters, wherever the accent falls.
    for (int at = 0; at < 11; ++at) {
        SCOPED_TRACE(at);
        QString line = QStringLiteral("ABCDEFGHIJK");
        line[at] = QChar(0x00C9);
        QString expected = QStringLiteral("ABCDEFGHIJK");
        expected[at] = QLatin1Char('E');
        EXPECT_EQ(RetirarAcentos(line), expected);
    }
}

TEST(Formatting, RemoverSimbolosIsLimitedByItsPasses)
{
    // A pass takes out one copy of a repeated symbol, and the passes noted beside the rows are one
    // fewer than the characters. "----" therefore loses three dashes and keeps one, whereas
    // different symbols can go in the same pass. Blanks are kept.
    const struct {
        const char* text;
        const char* cleaned;
    } cases[] = {
        {"(11) 9999-8888", "11 99998888"},
        {"12.345.678/0001-90", "12345678000190"},
        {"a.b.c", "abc"},
        {"~`!@#$%^&*()_-+=|\\{}[]:;\"'<>,./?", ""},
        {"----", "-"},  // 3 passes for 4 characters
        {"---", "-"},   // 2 passes
        {"--x", "x"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoverSimbolos(QString::fromLatin1(c.text)), QString::fromLatin1(c.cleaned)) << c.text;
}

TEST(Formatting, TextPicking)
{
    EXPECT_EQ(SomenteNumeros("(11) 9.999-8888a"), "1199998888");
    // Only the plain digits count; the superscript two and the one-half sign are skipped.
    EXPECT_EQ(ExtrairDigitos(u8("nº 1²3 ½")), "13");
    EXPECT_EQ(RemoverCaractere(u'.', "1.234.567"), "1234567");
    EXPECT_EQ(TextoAte("ABC-DEF", u'-'), "ABC");
    EXPECT_EQ(TextoAte("ABC", u'-'), "ABC");
    EXPECT_EQ(TextoAte("-ABC", u'-'), "");
    // Only the first match is replaced, case matters, and an empty search text changes nothing.
    // The text to search is the last argument.
    EXPECT_EQ(SubstituirTexto("a", "X", "banana"), "bXnana");
    EXPECT_EQ(SubstituirTexto("A", "X", "banana"), "banana");
    EXPECT_EQ(SubstituirTexto("", "X", "abc"), "abc");
    // The cut is at the first dot, not the last. Without a dot the result is empty, unlike
    // TextoAte, which returns the whole text when its delimiter is absent.
    EXPECT_EQ(NomeSemExtensao("arquivo.tar.gz"), "arquivo");
    EXPECT_EQ(NomeSemExtensao("arquivo"), "");
    EXPECT_EQ(NomeSemExtensao(".bashrc"), "");
}

TEST(Formatting, Flags)
{
    EXPECT_EQ(BooleanoParaSN(true), "S");
    EXPECT_EQ(BooleanoParaSN(false), "N");
    EXPECT_TRUE(SNParaBooleano("S"));
    // The match is exact, with no trimming or change of case, so anything but a single capital S
    // reads as false.
    for (const char* other : {"s", "S ", " S", "N", "", "SIM"})
        EXPECT_FALSE(SNParaBooleano(QString::fromLatin1(other))) << other;
}

TEST(Formatting, IIfCopiesTheChosenVariant)
{
    // The two choices may have different types; the result holds the chosen one with its own type,
    // here an int rather than text.
    EXPECT_EQ(IIf(true, 1, QStringLiteral("x")), QVariant(1));
    EXPECT_EQ(IIf(false, 1, QStringLiteral("x")), QVariant(QStringLiteral("x")));
    const QDate date(2024, 2, 29);
    EXPECT_EQ(IIfVariant(false, QVariant(), date), QVariant(date));
    EXPECT_EQ(IIfVariant(true, 2.5, date).toDouble(), 2.5);
}

}  // namespace
}  // namespace kv
