/*
 * Turns a raw text-printer file into lines, then cleans them for the screen, sends them to a
 * graphic printer or draws them as pages. load() or setLines() fills the line list that
 * marcasPagina(), linhasDoIntervalo() and documento() read; the static methods work only on what
 * they are passed. The list keeps the control bytes, so each path strips what it does not want.
 * Character 12, the form feed, separates pages, but linhasDoIntervalo() accepts it anywhere in a
 * line and the others only at the start.
 */
#include "ui/TextPrintFile.h"

#include "common/Formatting.h"
#include "platform/Win1252.h"
#include "ui/TImprime.h"

#include <QFile>

namespace kv::ui {

bool TextPrintFile::load(const QString& path)
{
    lines_.clear();
    erro_.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        erro_ = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    QList<QByteArray> parts = bytes.split('\n');
    // A closing line feed leaves one empty part too many, which is dropped. An empty file
    // therefore gives no lines and still counts as loaded.
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    for (QByteArray& part : parts) {
        if (part.endsWith('\r'))
            part.chop(1);
        lines_ << win1252::decode(part);
    }
    return true;
}

QString TextPrintFile::filtrarLinha(const QString& linha)
{
    const QChar si(15);
    // Tested before the plain byte 15 case, which would remove the byte and shift the line one
    // column left; here a blank replaces it and the width stays.
    if (linha.startsWith(QString(si) + QStringLiteral("  ")))
        return QStringLiteral("   ") + linha.mid(3);
    if (linha.mid(16, 7) == QLatin1String("(s15h9v"))
        return linha.mid(23);
    if (linha.startsWith(si))
        return linha.mid(1);
    return linha;
}

QString TextPrintFile::textoDeTela(const QString& linha)
{
    // Escape sequences that take one byte of argument (ESC W 1, ESC x 0 ...).
    static const QString comArgumento = QStringLiteral("!-3ACJNQSUWaklpwx");
    QString tela;
    tela.reserve(linha.size());
    const qsizetype n = linha.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = linha.at(i).unicode();
        if (c == 27) {
            if (i + 1 >= n)
                break;
            const QChar codigo = linha.at(i + 1);
            if (codigo == u'(' || codigo == u')' || codigo == u'&' || codigo == u'*') {
                // A laser printer's parameterised sequence ends at its first
                // capital letter (or "@").
                qsizetype j = i + 2;
                while (j < n && !(linha.at(j) >= u'@' && linha.at(j) <= u'Z'))
                    ++j;
                // The loop's ++i then steps past the terminator: in ESC (s15H the H is the last
                // character skipped. Without a terminator the rest of the line is dropped.
                i = j;
            } else {
                // Skips the code and any argument it takes, and the loop's ++i adds the last step:
                // ESC W 1 uses up three characters, ESC @ two.
                i += comArgumento.contains(codigo) ? 2 : 1;
            }
            continue;
        }
        if ((c < 32 && c != u'\t') || c == 127)
            continue;
        tela += linha.at(i);
    }
    return tela;
}

QList<int> TextPrintFile::marcasPagina() const
{
    QList<int> marks;
    for (int i = 0; i < lines_.size(); ++i)
        if (lines_.at(i).startsWith(QChar(12)))
            marks << i;
    return marks;
}

QString TextPrintFile::textoPagina(int pagina, int paginas)
{
    return QStringLiteral("Página .: ") + StrZero(pagina, 3) + QStringLiteral(" de ") + StrZero(paginas, 3);
}

QStringList TextPrintFile::linhasDoIntervalo(int primeiraPagina, int de, int ate) const
{
    // Converts report page numbers to a count from 1 within these lines: with primeiraPagina 5, de
    // 6 and ate 7, pages 2 to 3 are kept. The count rises before the tests, so a form-feed line
    // belongs to the page it opens.
    const int first = de - primeiraPagina + 1;
    const int last = ate - primeiraPagina + 1;
    QStringList out;
    int page = 1;
    for (const QString& line : lines_) {
        if (line.contains(QChar(12)))
            ++page;
        if (page > last)
            break;
        if (page >= first)
            out << line;
    }
    return out;
}

void TextPrintFile::imprimirGrafico(TImprime& engine, const QStringList& linhas, int linhasCabecalho,
                                    const std::function<void(int)>& progresso)
{
    const QChar ff(12), si(15), dc2(18);
    auto blanks = [&] {
        for (int i = 0; i < linhasCabecalho; ++i)
            engine.ImprimirLinha(QString());
    };
    auto visible = [](const QString& s) {
        for (const QChar c : s)
            if (c.unicode() > 32)
                return true;
        return false;
    };
    engine.IniciarImpressao();
    try {
        engine.ZerarLinhas();
        blanks();
        for (int i = 0; i < linhas.size(); ++i) {
            QString line = linhas.at(i);
            // The last line never ejects, so a closing form feed does not start a page that holds
            // little more than the blank header lines.
            if (line.startsWith(ff) && i + 1 < linhas.size()) {
                engine.EjetarPagina();
                blanks();
                line = line.mid(1);
            }
            if (visible(line) && (line.startsWith(si) || line.startsWith(dc2)))
                line = line.mid(1);
            engine.ImprimirLinha(line);
            if (progresso)
                progresso(i + 1);
        }
    } catch (...) {
        // Ends the job before passing the exception on; a failure in IniciarImpressao() itself
        // lies outside the try and does not come here.
        engine.FinalizarImpressao();
        throw;
    }
    engine.FinalizarImpressao();
}

}  // namespace kv::ui

namespace kv::ui {

ReportDocument TextPrintFile::documento(const QString& titulo) const
{
    QList<QStringList> pages{{}};
    for (const QString& raw : lines_) {
        QString line = raw;
        if (line.startsWith(QChar(12))) {
            if (!pages.last().isEmpty())
                pages.append(QStringList());
            line = line.mid(1);
        }
        QString clean;
        for (const QChar c : line)
            if (c.unicode() >= 32)
                clean += c;
        pages.last() << clean;
    }
    while (pages.size() > 1 && pages.last().join(QString()).trimmed().isEmpty())
        pages.removeLast();
    // One grid serves every page: at least 66 rows by 80 columns, enlarged to the longest page and
    // line. A single page of 70 lines thus brings the rows closer together on all pages.
    int rows = 66, columns = 80;
    for (const QStringList& page : pages) {
        rows = qMax(rows, int(page.size()));
        for (const QString& line : page)
            columns = qMax(columns, int(line.size()));
    }
    ReportDocument doc;
    doc.title = titulo;
    const double margin = doc.unitsPerInch / 2;
    const double pitch = (doc.pageSize.height() - 2 * margin) / rows;
    // The font is as large as both the lines and the columns allow.
    const double byHeight = pitch * 72.0 / doc.unitsPerInch / 1.15;
    const double oneChar = doc.charWidth(QStringLiteral("Courier New"), 10);
    // Scales from the width measured at size 10: if the columns would take twice the printable
    // width there, the size becomes 5.
    const double byWidth = 10 * (doc.pageSize.width() - 2 * margin) / (columns * oneChar);
    const double size = qMin(byHeight, byWidth);
    for (const QStringList& page : pages) {
        doc.newPage();
        for (int i = 0; i < page.size(); ++i)
            if (!page.at(i).trimmed().isEmpty())
                doc.text(QPointF(margin, margin + (i + 1) * pitch), page.at(i), QStringLiteral("Courier New"),
                         size);
    }
    return doc;
}

}  // namespace kv::ui
