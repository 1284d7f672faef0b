#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Windows-1252 text, the single-byte character set of the suite's database,
// INI files and the files exchanged with banks and sibling programs.
namespace kv::win1252 {

// Each character becomes one byte; a character that Windows-1252 cannot
// write becomes '?'. The five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) are written from U+0081 etc., so that
// decode() followed by encode() gives back every byte.
QByteArray encode(const QString& text);

// Each byte becomes one character: 0x80-0x9F through the Windows-1252 table
// (the undefined bytes become the C1 control of the same value), every
// other byte is Latin-1.
QString decode(const QByteArray& bytes);

// The byte of one character, or '?' when Windows-1252 cannot write it.
char encodeChar(QChar c);

// The character of one byte.
QChar decodeChar(char byte);

// The length of `text`'s leading run of characters below U+0080, counted
// four at a time: print lines are mostly blanks and plain letters.
qsizetype asciiPrefix(QStringView text);

}  // namespace kv::win1252
