#pragma once

#include <QString>

class QPainter;
class QPrinter;
class QTextDocument;

namespace kv::ui {

// The one check every graphic print makes before it counts as printed: a
// print that goes nowhere says so in one sentence instead of passing in
// silence.

// Why `printer` cannot take a print before it begins: no print queue and no
// output file (MensagemSemImpressora), or an output file whose folder does
// not exist; empty when it may begin.
QString motivoSemImpressao(const QPrinter& printer);

// The sentence of a printer that was asked to begin and could not.
QString mensagemImpressoraNaoComecou(const QPrinter& printer);

// Begins `painter` on `printer`: empty when it began, else the reason it
// could not (nothing printed).
QString tentarComecarImpressao(QPainter& painter, QPrinter& printer);

// Begins `painter` on `printer`; when that cannot be, shows the reason and
// returns false, with nothing printed.
bool comecarImpressao(QPainter& painter, QPrinter& printer);

// Prints `documento` on `printer` as a rich-text print does; when the printer
// cannot take it, shows the reason and returns false.
bool imprimirTexto(const QTextDocument& documento, QPrinter& printer);

}  // namespace kv::ui
