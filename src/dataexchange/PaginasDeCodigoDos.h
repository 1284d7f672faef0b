#pragma once

#include <QByteArray>
#include <QString>

namespace kv::dataexchange {

// The DOS code pages of the previous version's files: each byte one character.
QString decodificarCp850(const QByteArray& bytes);
QString decodificarCp437(const QByteArray& bytes);

}  // namespace kv::dataexchange
