/*
 * Checks CodificarSenha and DecodificarSenha against each other and against fixed results, then
 * the decoder for the older form. Text becomes Windows-1252 bytes, each byte is subtracted from
 * 255 and combined with the key by XOR, and the result is written as two upper-case hexadecimal
 * digits. The fixed results are needed because a round trip would still pass if both directions
 * changed together.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/ConversionError.h"
#include "common/PasswordScrambler.h"
#include "platform/Win1252.h"

namespace {

using kv::CodificarSenha;
using kv::DecodificarSenha;

QString allBytes()
{
    QByteArray bytes;
    // The counter is an int because an 8-bit one would wrap before reaching 256 and never end the
    // loop.
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return kv::win1252::decode(bytes);
}

TEST(PasswordScrambler, RoundTripsEveryTextWithEveryKey)
{
    const QString texts[] = {
        QString(),
        QStringLiteral("a"),
        QStringLiteral("senha123"),
        QStringLiteral("  com brancos  "),
        QString::fromUtf8("Ação São João"),
        QString::fromUtf8("ÀÉÎÕÜçñ€Š™Ÿ"),
        allBytes(),
    };
    // 0 and 255 are the ends of the accepted range. With 255 the XOR undoes the subtraction: 0x41
    // becomes 0xBE and then 0x41 again.
    for (const quint16 key : {quint16(0), quint16(0x5A), quint16(255)}) {
        for (const QString& text : texts) {
            SCOPED_TRACE(testing::Message() << "key " << key << " text " << text.toStdString());
            const QString scrambled = CodificarSenha(text, key);
            EXPECT_EQ(scrambled.size(), text.size() * 2);
            EXPECT_EQ(scrambled, scrambled.toUpper());
            EXPECT_EQ(DecodificarSenha(scrambled, key), text);
        }
    }
}

TEST(PasswordScrambler, KnownVectors)
{
    // 'A' 0x41: 255 - 0x41 = 0xBE; 0xBE ^ 0x5A = 0xE4. 'b' 0x62: 0x9D ^ 0x5A = 0xC7.
    EXPECT_EQ(CodificarSenha(QStringLiteral("Ab"), 0x5A), QStringLiteral("E4C7"));
    EXPECT_EQ(CodificarSenha(QStringLiteral("Ab"), 0), QStringLiteral("BE9D"));
    // 'é' 0xE9: 0x16 ^ 0x5A = 0x4C. '€' 0x80: 0x7F ^ 0x5A = 0x25.
    EXPECT_EQ(CodificarSenha(QString::fromUtf8("é€"), 0x5A), QStringLiteral("4C25"));
    EXPECT_EQ(DecodificarSenha(QStringLiteral("4C25"), 0x5A), QString::fromUtf8("é€"));
}

TEST(PasswordScrambler, DecodingAcceptsLowerCaseAndDropsAnOddLastDigit)
{
    EXPECT_EQ(DecodificarSenha(QStringLiteral("e4c7"), 0x5A), QStringLiteral("Ab"));
    // The fifth digit has no partner and is dropped, so a single digit decodes to nothing.
    EXPECT_EQ(DecodificarSenha(QStringLiteral("E4c7F"), 0x5A), QStringLiteral("Ab"));
    EXPECT_EQ(DecodificarSenha(QStringLiteral("E"), 0x5A), QString());
    EXPECT_EQ(DecodificarSenha(QString(), 0x5A), QString());
}

TEST(PasswordScrambler, DecodingRejectsAPairThatIsNotHexadecimal)
{
    // In E4ZZ and E4-1 the first pair is valid, yet the call must throw instead of returning the
    // part already decoded.
    for (const char* bad : {"E4ZZ", "G0", " 1", "E4-1", "0x"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(DecodificarSenha(QString::fromLatin1(bad), 0x5A), kv::ConversionError);
    }
    // Plain text from the older form is what the login gets to see here.
    EXPECT_THROW(DecodificarSenha(QStringLiteral("minhasenha"), 0x5A), kv::ConversionError);
}

TEST(PasswordScrambler, KeyAboveOneByteIsRefused)
{
    // The parameter is a quint16, so 256 arrives intact and has to be refused at run time.
    EXPECT_THROW(CodificarSenha(QStringLiteral("a"), 256), std::invalid_argument);
    EXPECT_THROW(DecodificarSenha(QStringLiteral("00"), 0x1234), std::invalid_argument);
}

TEST(PasswordScrambler, OlderFormDecodes)
{
    const kv::TEncrypitar decoder;
    // Key "!!!" (3 x 0x21 = 99): 'a' 97 + 99 + 1 = 0xC5 'Å', 'b' 98 + 99 + 2 = 0xC7 'Ç'.
    EXPECT_EQ(decoder.Descriptografar(QString::fromUtf8("ÅÇ!!!")), QStringLiteral("ab"));
    // Key "ÿÿÿ" (765): 'z' 122 + 765 + 1 = 888 = 120 'x' modulo 256.
    EXPECT_EQ(decoder.Descriptografar(QString::fromUtf8("xÿÿÿ")), QStringLiteral("z"));
}

TEST(PasswordScrambler, OlderFormOfThreeCharactersOrBlankIsEmpty)
{
    // The last three characters are the key, so three or fewer leave no text. Blank input gives an
    // empty result even when it is longer.
    const kv::TEncrypitar decoder;
    for (const char* text : {"", "a", "ab", "abc", "    ", " \t\r\n "}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(decoder.Descriptografar(QString::fromLatin1(text)), QString());
    }
}

}  // namespace
