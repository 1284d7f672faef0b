/*
 * Finds the first character the database can't store and words the error that names it.
 */
#include "reportgen/CaractereDoBanco.h"

#include "platform/Win1252.h"

#include <QList>

namespace kv::reportgen {

std::optional<char32_t> caractereForaDoBanco(const QString& texto)
{
    // Whole code points, so a surrogate pair is reported as one character.
    const QList<uint> pontos = texto.toUcs4();
    for (const uint c : pontos) {
        if (c > 0xFFFF)
            return char32_t(c);
        const QChar q{char16_t(c)};
        // encodeChar answers '?' for what it can't map, so a genuine question mark must be
        // excepted first.
        if (q != QLatin1Char('?') && win1252::encodeChar(q) == '?')
            return char32_t(c);
    }
    return std::nullopt;
}

QString mensagemDoCaractereForaDoBanco(char32_t caractere)
{
    // Pads to four digits: Ω gives "3a9", then "03A9".
    const QString codigo = QString::number(uint(caractere), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("O caractere \"%1\" (U+%2) não pode ser gravado: o banco de dados não o aceita. "
                          "Retire-o do modelo.")
        .arg(QString::fromUcs4(&caractere, 1), codigo);
}

}  // namespace kv::reportgen
