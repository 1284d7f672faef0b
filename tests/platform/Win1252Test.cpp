#include <gtest/gtest.h>

#include "platform/Win1252.h"

namespace {

struct Mapping {
    unsigned char byte;
    char16_t unicode;
};

// The Windows-1252 characters of 0x80-0x9F, the undefined bytes that keep
// their own value, and a few Latin-1 ones around them.
const Mapping kMappings[] = {
    {0x41, u'A'},   {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192},
    {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030},
    {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F},
    {0x90, 0x0090}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022},
    {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
    {0x9C, 0x0153}, {0x9D, 0x009D}, {0x9E, 0x017E}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xC7, 0x00C7},
    {0xE3, 0x00E3}, {0xFF, 0x00FF},
};

TEST(Win1252, MapsEachByteBothWays)
{
    for (const Mapping& m : kMappings) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << int(m.byte));
        const QByteArray byte(1, static_cast<char>(m.byte));
        EXPECT_EQ(kv::win1252::decode(byte), QString(QChar(m.unicode)));
        EXPECT_EQ(kv::win1252::encode(QString(QChar(m.unicode))), byte);
    }
}

TEST(Win1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = kv::win1252::decode(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(kv::win1252::encode(text), all);
}

TEST(Win1252, CharactersOutsideTheSetBecomeQuestionMarks)
{
    // U+0080 is a C1 control whose byte Windows-1252 gives to the euro sign;
    // the emoji is one character of two UTF-16 units and becomes one '?'.
    const QString text = QString::fromUtf8("a\u03A9b\u0080c\U0001F600d\u20ACe");
    EXPECT_EQ(kv::win1252::encode(text), QByteArray("a?b?c?d\x80"
                                                    "e"));
}

// A long plain line is converted a block of characters at a time: one
// character of each kind, at every place of a line of blanks, must come out
// at its place, the line keeping its length.
TEST(Win1252, OneCharacterAnywhereInALongLine)
{
    const struct {
        char16_t unicode;
        char byte;
    } kinds[] = {{u'a', 'a'}, {0x00E9, '\xE9'}, {0x20AC, '\x80'}, {0x0080, '?'}, {0x4E2D, '?'}, {0x009D, '\x9D'}};
    for (const auto& k : kinds) {
        for (int at = 0; at < 11; ++at) {
            SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(k.unicode) << " at " << std::dec << at);
            QString line(11, QLatin1Char(' '));
            line[at] = QChar(k.unicode);
            QByteArray expected(11, ' ');
            expected[at] = k.byte;
            EXPECT_EQ(kv::win1252::encode(line), expected);
        }
    }
}

TEST(Win1252, AccentedPortugueseText)
{
    const QString text = QString::fromUtf8("Ação São João é €5");
    const QByteArray bytes("A\xE7\xE3o S\xE3o Jo\xE3o \xE9 \x80"
                           "5");
    EXPECT_EQ(kv::win1252::encode(text), bytes);
    EXPECT_EQ(kv::win1252::decode(bytes), text);
}

}  // namespace
