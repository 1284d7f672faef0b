#include "common/PasswordScrambler.h"

#include <stdexcept>

#include "common/BlankText.h"
#include "platform/ConversionError.h"
#include "platform/Win1252.h"

namespace kv {

namespace {

void checkKey(quint16 key)
{
    if (key > 0xFF)
        throw std::invalid_argument("password scrambling key must lie in 0..255");
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

}  // namespace

QString CodificarSenha(const QString& texto, quint16 key)
{
    checkKey(key);
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    const QByteArray bytes = win1252::encode(texto);
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const int v = (255 - static_cast<unsigned char>(ch)) ^ key;
        out.append(QLatin1Char(digits[v >> 4]));
        out.append(QLatin1Char(digits[v & 0xF]));
    }
    return out;
}

QString DecodificarSenha(const QString& texto, quint16 key)
{
    checkKey(key);
    QByteArray bytes;
    const qsizetype pairs = texto.size() / 2;
    bytes.reserve(pairs);
    for (qsizetype i = 0; i < pairs; ++i) {
        const int high = hexValue(texto[2 * i]);
        const int low = hexValue(texto[2 * i + 1]);
        if (high < 0 || low < 0) {
            throw ConversionError(
                QStringLiteral("'%1' is not a valid hexadecimal value").arg(texto.mid(2 * i, 2)));
        }
        const int v = (high << 4) | low;
        bytes.append(static_cast<char>(~(v ^ key) & 0xFF));
    }
    return win1252::decode(bytes);
}

QString TEncrypitar::Descriptografar(const QString& texto) const
{
    if (isBlank(texto))
        return QString();
    const QByteArray bytes = win1252::encode(texto);
    const qsizetype n = bytes.size();
    if (n <= 3)
        return QString();
    const int k = static_cast<unsigned char>(bytes[n - 1]) + static_cast<unsigned char>(bytes[n - 2]) +
                  static_cast<unsigned char>(bytes[n - 3]);
    QByteArray out;
    out.reserve(n - 3);
    for (qsizetype p = 1; p <= n - 3; ++p) {
        const int b = static_cast<unsigned char>(bytes[p - 1]);
        out.append(static_cast<char>((b - k - static_cast<int>(p)) & 0xFF));
    }
    return win1252::decode(out);
}

}  // namespace kv
