#pragma once

#include <QString>
#include <QtGlobal>

// Reversible scrambling of the passwords the suite stores (users' login and
// e-mail passwords, the remembered login password, the database password),
// so that none of them stands in plain text. The key is the suite's setting,
// handed in by the caller; it must lie in 0..255 so that every scrambled
// character is exactly two hexadecimal digits (a larger key throws
// std::invalid_argument). Characters are Windows-1252 bytes.
namespace kv {

// Each byte b becomes (255 - b) XOR key as two upper-case hexadecimal
// digits. The text is not trimmed.
QString CodificarSenha(const QString& texto, quint16 key);

// The plain text of a CodificarSenha result. Digits may be upper or lower
// case; a final odd digit is ignored; a pair that is not hexadecimal throws
// kv::ConversionError.
QString DecodificarSenha(const QString& texto, quint16 key);

// Decoder of the older scrambled form that remembered passwords may still
// hold: the shifted characters followed by three key characters.
class TEncrypitar {
public:
    // Empty for a blank text; otherwise the characters before the last three,
    // each byte lowered by the three key bytes and by its 1-based position,
    // modulo 256.
    QString Descriptografar(const QString& texto) const;
};

}  // namespace kv
