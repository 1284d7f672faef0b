#pragma once

#include <QByteArray>

class QTextDocument;

namespace kv {

// Rich text files to and from a QTextDocument, for what the program's rich
// text offers: the font table, font and size, bold, italic and underline,
// paragraph alignment, first-line, left and right indents, bulleted
// paragraphs and page breaks (a paragraph starting a page). Characters out
// of 7-bit ASCII are written as \'xx (Windows-1252) or \uN, and read either
// way. On reading, groups the program does not use (colour table, style
// sheet, document information, pictures, \* destinations) are skipped.
QByteArray rtfDoDocumento(const QTextDocument& documento);

// Replaces the document's content by the file's; throws std::runtime_error
// on a text that is not rich text.
void lerRtf(const QByteArray& rtf, QTextDocument& documento);

}  // namespace kv
