#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/ReportDocument.h"

namespace kv::ui {

class TImprime;

// A text print file as the previews read it: the raw stream a text printer
// would get, split into lines (CR LF or LF), each byte one character
// (Windows-1252). A line that begins with a form feed starts a page.
class TextPrintFile {
public:
    // False (and no lines) when the file does not exist or cannot be read.
    bool load(const QString& path);
    void setLines(const QStringList& lines) { lines_ = lines; }
    const QStringList& lines() const { return lines_; }
    // Why the last load failed (empty after a load that succeeded).
    const QString& erro() const { return erro_; }

    // The line as the engine's own preview shows it: byte 15 and two blanks
    // at the start become three blanks; a line whose characters 17 to 23 are
    // the tail "(s15h9v" of a compressed-pitch escape loses its first 23
    // characters; any other leading byte 15 is dropped.
    static QString filtrarLinha(const QString& linha);

    // The line as a screen shows it: without the printer's codes (escape
    // sequences, the pitch and form-feed bytes and every other control
    // byte but the tab), which the printed file keeps.
    static QString textoDeTela(const QString& linha);

    // Indexes of the lines that begin with a form feed.
    QList<int> marcasPagina() const;
    // "Página .: 001 de 003": page c of the count of page marks.
    static QString textoPagina(int pagina, int paginas);

    // The lines of pages `de` .. `ate` of a report whose first page is
    // `primeiraPagina`: the page count starts at 1 and grows at each line
    // that holds a form feed.
    QStringList linhasDoIntervalo(int primeiraPagina, int de, int ate) const;

    // Prints `linhas` (or the whole file) on a graphic printer through the
    // engine: pages eject at form-feed lines, `linhasCabecalho` blank lines
    // open each page, a leading byte 15 or 18 of a line with visible text is
    // left out. `progresso` is called after each line with the lines done.
    static void imprimirGrafico(TImprime& engine, const QStringList& linhas, int linhasCabecalho,
                                const std::function<void(int)>& progresso = {});

    // The file drawn as pages (a new page at each form-feed line) in a
    // fixed-pitch font, printer codes left out, for PDF and printing.
    ReportDocument documento(const QString& titulo) const;

private:
    QStringList lines_;
    QString erro_;
};

}  // namespace kv::ui
