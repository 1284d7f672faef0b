/*
 * Replaces markers in rich-text source by editing only the bytes that write them. textoVisivel
 * scans the source and gives each visible character with its byte range; substituir joins those
 * characters, looks for the marker there and changes the matching ranges in rtf_. Each replacement
 * shifts the bytes after it, so the scan is repeated before the next search. codificar prepares
 * the value, so that its braces and backslashes cannot act as source.
 */
#include "common/RtfMarkers.h"

#include "platform/Win1252.h"

#include <QList>

namespace kv {

namespace {

// One character the reader sees and the bytes of the source that write it.
struct Visivel {
    QChar ch;
    qsizetype inicio = 0;
    qsizetype fim = 0;  // one past the last byte
};

bool letraDoRtf(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int hexDoRtf(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Groups whose text is not part of the document's text.
bool destinoOculto(const QByteArray& palavra)
{
    static const char* const ocultos[] = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "listtable",
                                          "listoverridetable", "generator", "themedata", "datastore",
                                          "latentstyles", "rsidtbl", "xmlnstbl", "mmathPr"};
    for (const char* o : ocultos)
        if (palavra == o)
            return true;
    return false;
}

QList<Visivel> textoVisivel(const QByteArray& s)
{
    QList<Visivel> out;
    // Per open group: whether its text is hidden.
    QList<bool> pilha{false};
    bool inicioGrupo = false;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const char c = s.at(i);
        if (c == '{') {
            pilha.push_back(pilha.last());
            inicioGrupo = true;
            ++i;
            continue;
        }
        if (c == '}') {
            // The base entry stays even when the source closes more groups than it opened, so
            // pilha.last() always has an element.
            if (pilha.size() > 1)
                pilha.pop_back();
            inicioGrupo = false;
            ++i;
            continue;
        }
        if (c == '\\' && i + 1 < n) {
            const char d = s.at(i + 1);
            if (letraDoRtf(d)) {
                qsizetype j = i + 1;
                while (j < n && letraDoRtf(s.at(j)))
                    ++j;
                const QByteArray palavra = s.mid(i + 1, j - i - 1);
                if (j < n && (s.at(j) == '-' || (s.at(j) >= '0' && s.at(j) <= '9'))) {
                    ++j;
                    while (j < n && s.at(j) >= '0' && s.at(j) <= '9')
                        ++j;
                }
                // One blank after a control word is its delimiter, not text; it joins the byte
                // range, so removing a \tab or \par takes it along.
                if (j < n && s.at(j) == ' ')
                    ++j;
                // The name counts only as the first word of its group, as in {\info. Nested groups
                // inherit the flag from the copy pushed at their brace.
                if (inicioGrupo && destinoOculto(palavra))
                    pilha.last() = true;
                inicioGrupo = false;
                if (!pilha.last() && (palavra == "par" || palavra == "line"))
                    out.push_back({QLatin1Char('\n'), i, j});
                else if (!pilha.last() && palavra == "tab")
                    out.push_back({QLatin1Char('\t'), i, j});
                i = j;
                continue;
            }
            if (d == '*') {
                if (inicioGrupo)
                    pilha.last() = true;
                i += 2;
                continue;
            }
            inicioGrupo = false;
            // Both hex digits must be present: \'e7 gives 14 * 16 + 7 = 231 and spans 4 bytes.
            if (d == '\'' && i + 3 < n + 0 && hexDoRtf(s.at(i + 2)) >= 0 && hexDoRtf(s.at(i + 3)) >= 0) {
                if (!pilha.last())
                    out.push_back({win1252::decodeChar(char(hexDoRtf(s.at(i + 2)) * 16 + hexDoRtf(s.at(i + 3)))), i, i + 4});
                i += 4;
                continue;
            }
            if (d == '\\' || d == '{' || d == '}') {
                if (!pilha.last())
                    out.push_back({QLatin1Char(d), i, i + 2});
                i += 2;
                continue;
            }
            if (d == '~' && !pilha.last())
                out.push_back({QChar(0xA0), i, i + 2});
            i += 2;
            continue;
        }
        inicioGrupo = false;
        if (c != '\r' && c != '\n' && !pilha.last())
            out.push_back({QLatin1Char(c), i, i + 1});
        ++i;
    }
    return out;
}

}  // namespace

QByteArray RtfMarkers::codificar(const QString& text)
{
    QByteArray out;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            // The blank ends the control word; without it a following "b" would turn \par into
            // \parb.
            out += "\\par ";
        } else if (u == '\r') {
            continue;
        } else if (u >= 32 && u < 127) {
            out += char(u);
        } else {
            const char b = win1252::encodeChar(ch);
            if (b != '?' || u == '?')
                out += "\\'" + QByteArray::number(uchar(b), 16).rightJustified(2, '0');
            else
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

int RtfMarkers::substituir(const QString& marker, const QString& value)
{
    // indexOf finds an empty marker at every position, even past the last character, where vis has
    // no entry.
    if (marker.isEmpty())
        return 0;
    // The encoded form also tells how far to step on, since value.size() may differ: "a\r\nb" has
    // 4 characters but only 3 visible ones once encoded.
    const QByteArray codificado = codificar(value);
    int vezes = 0;
    qsizetype de = 0;  // visible position to search from, after the last value
    for (;;) {
        const QList<Visivel> vis = textoVisivel(rtf_);
        QString texto;
        texto.reserve(vis.size());
        for (const Visivel& v : vis)
            texto += v.ch;
        // texto holds one QChar per entry of vis, so a position in it is also an index into vis.
        const qsizetype p = texto.indexOf(marker, de, Qt::CaseSensitive);
        if (p < 0)
            return vezes;
        // From the marker's last character back to its second, then the first
        // becomes the value, so earlier byte positions stay valid.
        for (qsizetype k = p + marker.size() - 1; k > p; --k)
            rtf_.remove(vis.at(k).inicio, vis.at(k).fim - vis.at(k).inicio);
        // For a marker split as [No{\b me]} the value lands before the brace, so it takes the
        // formatting of the marker's first character.
        rtf_.replace(vis.at(p).inicio, vis.at(p).fim - vis.at(p).inicio, codificado);
        // The value's own text is never searched again.
        de = p + textoVisivel(codificado).size();
        ++vezes;
    }
}

}  // namespace kv
