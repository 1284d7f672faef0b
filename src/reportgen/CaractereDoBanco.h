#pragma once

#include <QString>

#include <optional>

namespace kv::reportgen {

// The first character of `texto` that the database's character set
// (Windows-1252) cannot keep, as a code point; none when every one fits. The
// engine would refuse the whole write with a transliteration error.
std::optional<char32_t> caractereForaDoBanco(const QString& texto);

// The message naming it, for the user: the character and its code.
QString mensagemDoCaractereForaDoBanco(char32_t caractere);

}  // namespace kv::reportgen
