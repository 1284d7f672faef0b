#include "common/DocumentNumbers.h"
#include "platform/ConversionError.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(DocumentNumbersTest, ValidarCnpj)
{
    const struct {
        const char* cnpj;
        bool valido;
    } cases[] = {
        {"11222333000181", true},
        {"11444777000161", true},
        {"  11444777000161 ", true},  // trimmed first
        {"011222333000181", true},    // 15 positions: the first is dropped
        {"911222333000181", true},    // whatever the dropped character is
        {"11222333000182", false},
        {"11222333000191", false},
        {"1122233300018", false},     // 13
        {"0011222333000181", false},  // 16
        {"1122233 000181", false},    // a blank inside
        {"", false},
        {"              ", false},
        {"00000000000000", true},  // the check digits of zeros are zeros
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidarCnpj(QString::fromLatin1(c.cnpj)), c.valido) << c.cnpj;
}

TEST(DocumentNumbersTest, VerificarDigitosCnpjTellsWhichDigitIsWrong)
{
    EXPECT_EQ(VerificarDigitosCnpj("11222333000181"), 0);
    // The second digit is checked against the right first digit, so a wrong
    // first digit alone gives 2.
    EXPECT_EQ(VerificarDigitosCnpj("11222333000171"), 2);
    EXPECT_EQ(VerificarDigitosCnpj("11222333000189"), 3);
    EXPECT_EQ(VerificarDigitosCnpj("11222333000199"), 5);
}

TEST(DocumentNumbersTest, NonDigitPositionOfCnpjRaises)
{
    EXPECT_THROW(VerificarDigitosCnpj("11.222.333/00"), ConversionError);
    EXPECT_THROW(VerificarDigitosCnpj("1122233300018X"), ConversionError);
    EXPECT_THROW(VerificarDigitosCnpj("112223330001"), ConversionError);  // too short
    EXPECT_THROW(ValidarCnpj("11222333A00181"), ConversionError);
}

TEST(DocumentNumbersTest, ValidarCpf)
{
    const struct {
        const char* cpf;
        bool valido;
    } cases[] = {
        {"52998224725", true},     {"11144477735", true},  {"00000000000", true},
        {"52998224726", false},    {"52998224715", false}, {"529982247", false},  // nine characters
        {"5299822472", false},                                                    // ten
        {"52998224725XYZ", true},   // only the first eleven count
        {"529.982.247-25", false},  // punctuation is not removed
        {"A0000000000", true},      // a non-digit among the nine counts as 0
        {" 52998224725", false},    // not trimmed
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidarCpf(QString::fromLatin1(c.cpf)), c.valido) << c.cpf;
}

TEST(DocumentNumbersTest, FormatarCnpjCpfByLength)
{
    const struct {
        const char* documento;
        const char* formatado;
    } cases[] = {
        {"11222333000181", "11.222.333/0001-81"},
        {"011222333000181", "011.222.333/0001-81"},
        {"0112223330001819", "011.222.333/0001-81"},  // 16: the first 15
        {"52998224725", "529.982.247-25"},
        {"529982247251", "529.982.247-25"},  // 12: the first 11
        {"5299822472513", "529.982.247-25"},
        {"1234567890", "12.345.678-90"},
        {"12345", "12.345.-"},  // what there is
        {"", ""},
        {"     ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatarCnpjCpf(QString::fromLatin1(c.documento)), QString::fromLatin1(c.formatado))
            << c.documento;
}

TEST(DocumentNumbersTest, FormatarCpfOnlyForElevenCharacters)
{
    EXPECT_EQ(FormatarCpf("52998224725"), "529.982.247-25");
    EXPECT_EQ(FormatarCpf("5299822472"), "");
    EXPECT_EQ(FormatarCpf("529982247251"), "");
    EXPECT_EQ(FormatarCpf("           "), "");
}

TEST(DocumentNumbersTest, FormatarTelefone)
{
    const struct {
        const char* telefone;
        const char* formatado;
    } cases[] = {
        {"11 5555 1234", "(11) 5555-1234"},
        {"11    5555 1234", "(11) 5555-1234"},  // the blanks after the first all go
        {"55551234", "5555-1234"},
        {"5551234", "555-1234"},
        {"551234", "55-1234"},
        {"1155551234", "(11) 5555-1234"},
        {"011 55551234", "(011) 5555-1234"},
        {"955551234", "(9) 5555-1234"},
        {"01155551234", "(011) 5555-1234"},
        {"001155551234", "(0011) 5555-1234"},
        {"11 955551234", "(11) (9) 5555-1234"},  // the number keeps its own shape
        {"12345", ""},
        {"11 12345", "(11) "},       // the area code stays, the number does not
        {" 55551234", "5555-1234"},  // a blank area code is left out
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatarTelefone(QString::fromLatin1(c.telefone)), QString::fromLatin1(c.formatado))
            << c.telefone;
}

TEST(DocumentNumbersTest, FormatarTelefoneSimples)
{
    const struct {
        const char* telefone;
        const char* formatado;
    } cases[] = {
        {"001155551234", "(0011)5555-1234"},
        {"00115551234", "(0011)555-1234"},
        {"1155551234", "11 5555-1234"},
        {"55551234", "5555-1234"},
        {"5551234", "555-1234"},
        {"955551234", ""},  // 9
        {"551234", ""},
        {"        ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatarTelefoneSimples(QString::fromLatin1(c.telefone)), QString::fromLatin1(c.formatado))
            << c.telefone;
}

}  // namespace
}  // namespace kv
