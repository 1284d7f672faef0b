#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTime>

namespace kv {

class TextPrintStream;

// Opening and writing the text printer: the destination of direct printing,
// the preview files, the printer's first codes and the line writer of every
// text layout.

// The destination of direct printing: PathImpressora (when not blank) or
// "lpt" + Porta for a Porta of "1".."9" (compared as text, so "10" counts);
// otherwise the program's printer as "cups:QUEUE", or Porta as stored when
// there is no printer at all.
QString PegarPortaImpressora();

// What a print with nowhere to go says, in one sentence.
QString MensagemSemImpressora();
// True when a direct print's destination names no printer: blank, or the
// program's printer ("0") when the print system has none.
bool semDestinoDeImpressao(const QString& destino);

// A free preview file in the data folder (the `Dados` setting, else the
// user's data folder), as a full path: "TMP" + nnn + ii + ".PRN", where nnn
// is (h*m*s) div (h+m+s) of `agora` (0 at midnight) and ii the first of
// 00..30 whose file does not exist; "TMP" + nnn when all exist.
QString GerarArquivoVisualizacao(const QTime& agora = QTime::currentTime());

// The advanced printer codes of a Codigo text: groups of three characters,
// trimmed and read as numbers, up to the first group that is not one.
QList<int> CodigosImpressora(const QString& codigo);

// Opens the text printer: with Modo 1 the destination of direct printing
// (PrintError with MensagemSemImpressora when there is none), with any other
// Modo a new preview file, created exclusively. Then writes the first codes of the
// printer kind: 15 (condensed) or 18 for kinds 1 and 99 (99 never condensed),
// one empty line for kinds 2 and 3, the Codigo bytes for kind 4. Tipo 99
// overrides the stored kind. Sets LinhasPorPagina. Throws PrintError when the
// destination cannot be opened.
bool AbrirImpressora(TextPrintStream& arquivo, QString& destino, int modo, int tipo);

// The bytes of one printed line: the first `tamanho` characters (all when
// tamanho <= 0), accents replaced by plain letters, Windows-1252, CR LF.
QByteArray LinhaImpressa(const QString& texto, int tamanho = 0);
void ImprimirLinha(TextPrintStream& arquivo, const QString& texto, int tamanho = 0);

}  // namespace kv
