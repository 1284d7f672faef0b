#include "platform/Win1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace kv::win1252 {

namespace {

// Characters of bytes 0x80-0x9F. The undefined bytes keep their own value
// (a C1 control), as Windows itself converts them.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

bool isUndefinedByte(char16_t u)
{
    return u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
}

}  // namespace

QChar decodeChar(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    if (b >= 0x80 && b <= 0x9F)
        return QChar(kHigh[b - 0x80]);
    return QChar(static_cast<char16_t>(b));
}

char encodeChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || isUndefinedByte(u))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == u)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

qsizetype asciiPrefix(QStringView text)
{
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint64_t quatro;
        std::memcpy(&quatro, s + i, sizeof quatro);
        if (quatro & 0xFF80FF80FF80FF80ULL)
            break;
    }
    while (i < n && s[i] < 0x80)
        ++i;
    return i;
}

QByteArray encode(const QString& text)
{
    // Written in place: a print file passes every line through here, and an
    // append per character cost more than the rest of the page.
    const qsizetype n = text.size();
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    // Where every character is its own byte, Latin-1's conversion is the same.
    const qsizetype i0 = asciiPrefix(text);
    unsigned outros = 0;
    for (qsizetype i = i0; i < n; ++i)
        outros |= unsigned(s[i] >= 0x80) & unsigned(s[i] < 0xA0 || s[i] > 0xFF);
    if (outros == 0)
        return text.toLatin1();
    QByteArray out(n, Qt::Uninitialized);
    char* d = out.data();
    qsizetype o = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i];
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            d[o++] = static_cast<char>(u);
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            // One character outside the BMP: never in Windows-1252.
            d[o++] = '?';
            ++i;
            continue;
        }
        d[o++] = encodeChar(QChar(u));
    }
    out.truncate(o);
    return out;
}

QString decode(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (const char b : bytes)
        *d++ = decodeChar(b);
    return out;
}

}  // namespace kv::win1252
