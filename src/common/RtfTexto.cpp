/*
 * Converts a QTextDocument to RTF source and back. rtfDoDocumento writes the body first,
 * collecting font names on the way, and then sets the finished font table in front of it.
 * LeitorRtf goes through the bytes once: ler handles braces and plain characters, controle splits
 * up what follows a backslash, and palavraDeControle turns control words into text, paragraph
 * marks or state. Character state is saved and restored with the groups, while paragraph state
 * lives outside them, and a paragraph mark stays pending until more content comes.
 */
#include "common/RtfTexto.h"

#include "platform/Win1252.h"

#include <QHash>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace kv {

namespace {

// Indents travel in twips; the document keeps them in pixels at 96 dpi.
constexpr double kTwipsPorPixel = 15.0;

QByteArray textoRtf(const QString& s)
{
    QByteArray out;
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == 0x2028) {
            // U+2028 is Qt's line break inside a block; the reader turns \line back into it.
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else if (u < 0x20) {
            continue;
        } else {
            const char b = win1252::encodeChar(c);
            if (b != '?' && win1252::decodeChar(b) == c)
                out += "\\'" + QByteArray::number(uchar(b), 16).rightJustified(2, '0');
            else
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

}  // namespace

QByteArray rtfDoDocumento(const QTextDocument& documento)
{
    QStringList fontes;
    const auto indiceDaFonte = [&fontes](const QString& familia) {
        const QString f = familia.isEmpty() ? QStringLiteral("Arial") : familia;
        int i = int(fontes.indexOf(f));
        if (i < 0) {
            fontes << f;
            i = int(fontes.size()) - 1;
        }
        return i;
    };
    // Registered first so that the default font gets index 0, the one \deff0 refers to.
    indiceDaFonte(documento.defaultFont().family());
    QByteArray corpo;
    bool primeiro = true;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        // The mark between two blocks is written when the second one starts, because that block's
        // format decides between \page and \par.
        if (!primeiro)
            corpo += (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ? "\\page\n" : "\\par\n";
        primeiro = false;
        // \pard resets the paragraph properties, so nothing carries over from the block before and
        // indents of 0 can be left out below.
        corpo += "\\pard";
        switch (f.alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter:
            corpo += "\\qc";
            break;
        case Qt::AlignRight:
            corpo += "\\qr";
            break;
        case Qt::AlignJustify:
            corpo += "\\qj";
            break;
        default:
            corpo += "\\ql";
        }
        // An indent of 24 pixels becomes 24 * 15 = 360 twips.
        const auto twips = [](double px) { return QByteArray::number(qRound(px * kTwipsPorPixel)); };
        if (f.textIndent() != 0)
            corpo += "\\fi" + twips(f.textIndent());
        if (f.leftMargin() != 0)
            corpo += "\\li" + twips(f.leftMargin());
        if (f.rightMargin() != 0)
            corpo += "\\ri" + twips(f.rightMargin());
        corpo += ' ';
        // A block of any list style comes out as a bullet. \pntext holds the bullet as plain text
        // for readers that do not know \pn; LeitorRtf takes either one as the sign of a bulleted
        // paragraph.
        if (b.textList())
            corpo += "{\\pntext\\f" + QByteArray::number(indiceDaFonte(QStringLiteral("Symbol"))) +
                     "\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf" + QByteArray::number(indiceDaFonte(QStringLiteral("Symbol"))) +
                     "\\pnindent360{\\pntxtb\\'b7}}";
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            const QTextCharFormat c = frag.charFormat();
            const QStringList familias = c.fontFamilies().toStringList();
            const QString familia = familias.isEmpty() ? documento.defaultFont().family() : familias.first();
            double pontos = c.fontPointSize();
            // fontPointSize is 0 when the fragment sets no size, and pointSizeF is -1 for a font
            // sized in pixels; 12 covers the case where neither gives a size.
            if (pontos <= 0)
                pontos = documento.defaultFont().pointSizeF() > 0 ? documento.defaultFont().pointSizeF() : 12;
            // \fs counts half-points, so 10.5 points are written as \fs21.
            corpo += "{\\f" + QByteArray::number(indiceDaFonte(familia)) + "\\fs" +
                     QByteArray::number(qRound(pontos * 2));
            if (c.fontWeight() >= QFont::Bold)
                corpo += "\\b";
            if (c.fontItalic())
                corpo += "\\i";
            if (c.fontUnderline())
                corpo += "\\ul";
            // The blank closes the last control word; without it the text "5" after \fs24 would
            // read as \fs245. The braces keep the fragment's formatting from reaching the next
            // one.
            corpo += ' ' + textoRtf(frag.text()) + '}';
        }
    }
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    // The body refers to fonts by their position in fontes, so the table has to keep that order.
    for (int i = 0; i < fontes.size(); ++i)
        rtf += "{\\f" + QByteArray::number(i) + "\\fnil " + textoRtf(fontes[i]) + ";}";
    // The last block needs its \par as well, because the reader puts a bulleted paragraph into its
    // list only at the paragraph mark.
    rtf += "}\n" + corpo + "\\par\n}";
    return rtf;
}

namespace {

// The state that { saves and } restores. A nested group starts with a copy, so what lies inside a
// skipped destination is skipped too.
struct EstadoRtf {
    int fonte = 0;
    double tamanho = 12;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    bool pular = false;     // a destination whose text is not the document's
    bool fontes = false;    // inside the font table
    bool pntext = false;    // the bullet's own text
    int ucPular = 1;
};

// Holds from one \pard to the next, across paragraph marks and group ends. Indents stay in twips
// until aplicarParagrafo converts them.
struct ParagrafoRtf {
    Qt::Alignment alinhamento = Qt::AlignLeft;
    double primeira = 0;
    double esquerda = 0;
    double direita = 0;
    bool marcador = false;
};

class LeitorRtf {
public:
    LeitorRtf(const QByteArray& rtf, QTextDocument& doc) : r_(rtf), doc_(doc), cursor_(&doc) {}

    void ler()
    {
        // Blanks before the header are accepted. The check comes before clear(), so input that is
        // not RTF throws and leaves the document as it was.
        if (!r_.trimmed().startsWith("{\\rtf"))
            throw std::runtime_error("O arquivo não é um texto RTF.");
        doc_.clear();
        cursor_ = QTextCursor(&doc_);
        aplicarParagrafo(false);
        while (i_ < r_.size()) {
            const char c = r_[i_];
            if (c == '{') {
                // The state is saved before \* is looked at, so the skipping ends with this group.
                pilha_ << estado_;
                ++i_;
                if (r_.mid(i_, 2) == "\\*")
                    estado_.pular = true;
            } else if (c == '}') {
                // Stores the name while estado_ still says that this is the font table; for {\f0
                // Arial;} the closing brace is the only sign that the entry is complete.
                if (estado_.fontes && !nomeDaFonte_.isEmpty())
                    guardarFonte();
                // A } without an open group ends the reading, and the bytes after it are ignored.
                if (pilha_.isEmpty())
                    break;
                estado_ = pilha_.takeLast();
                ++i_;
            } else if (c == '\\') {
                controle();
            } else if (c == '\r' || c == '\n') {
                ++i_;
            } else {
                texto(QString(QChar::fromLatin1(c)));
                ++i_;
            }
        }

    }

private:
    void texto(const QString& t)
    {
        // ler passes one character at a time, so a font name builds up over many calls until
        // guardarFonte takes it.
        if (estado_.fontes) {
            nomeDaFonte_ += t;
            return;
        }
        if (estado_.pular || estado_.pntext)
            return;
        if (pendente_)
            materializar();
        QTextCharFormat f;
        // A font number that the table did not define falls back to Arial.
        f.setFontFamilies({fontes_.value(estado_.fonte, QStringLiteral("Arial"))});
        f.setFontPointSize(estado_.tamanho);
        f.setFontWeight(estado_.negrito ? QFont::Bold : QFont::Normal);
        f.setFontItalic(estado_.italico);
        f.setFontUnderline(estado_.sublinhado);
        cursor_.insertText(t, f);
    }

    void guardarFonte()
    {
        QString nome = nomeDaFonte_.trimmed();
        if (nome.endsWith(QLatin1Char(';')))
            nome.chop(1);
        fontes_.insert(fonteLida_, nome.trimmed());
        nomeDaFonte_.clear();
    }

    // The paragraph after a paragraph mark is made when its first text
    // comes, so that the last mark leaves no empty paragraph behind.
    void materializar()
    {
        pendente_ = false;
        cursor_.insertBlock();
        aplicarParagrafo(true);
    }

    void aplicarParagrafo(bool novo)
    {
        // While a mark is pending the cursor still stands in the finished paragraph, which the new
        // properties must not touch. They wait in par_ until materializar calls again with novo
        // set.
        if (pendente_ && !novo)
            return;
        // Merged, so that a bulleted paragraph keeps its list.
        QTextBlockFormat b;
        b.setAlignment(par_.alinhamento);
        b.setTextIndent(par_.primeira / kTwipsPorPixel);
        b.setLeftMargin(par_.esquerda / kTwipsPorPixel);
        b.setRightMargin(par_.direita / kTwipsPorPixel);
        b.setPageBreakPolicy(novo && quebra_ ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
        cursor_.mergeBlockFormat(b);
        // The page break belongs to the first paragraph after \page only; left set, it would
        // repeat on the following ones.
        if (novo)
            quebra_ = false;
    }

    void fimDoParagrafo(bool pagina)
    {
        if (estado_.pular || estado_.fontes)
            return;
        // Two marks in a row mean an empty paragraph between them, which has to be made before it
        // can end: a\par\par b gives the three blocks "a", "" and "b".
        if (pendente_)
            materializar();
        const QTextBlock bloco = cursor_.block();
        if (par_.marcador) {
            // insertBlock copies the format of the block before, list included, so a paragraph
            // after a bulleted one may already be in the list. For the same reason a paragraph
            // without a bullet is taken out below.
            if (!bloco.textList()) {
                // Bulleted paragraphs in a row share one list; after a plain paragraph a new list
                // starts.
                if (lista_ && ultimoComMarcador_) {
                    lista_->add(bloco);
                } else {
                    QTextListFormat lf;
                    lf.setStyle(QTextListFormat::ListDisc);
                    lista_ = cursor_.createList(lf);
                }
            }
        } else if (QTextList* l = bloco.textList()) {
            l->remove(bloco);
        }
        ultimoComMarcador_ = par_.marcador;
        quebra_ = pagina;
        pendente_ = true;
    }

    void controle()
    {
        ++i_;  // the backslash
        if (i_ >= r_.size())
            return;
        const char c = r_[i_];
        if (c == '\\' || c == '{' || c == '}') {
            texto(QString(QChar::fromLatin1(c)));
            ++i_;
            return;
        }
        if (c == '\'') {
            const QByteArray hex = r_.mid(i_ + 1, 2);
            // Steps over the quote and two digits even when they are not valid hex, in which case
            // no text is added.
            i_ += 3;
            bool ok = false;
            const int v = hex.toInt(&ok, 16);
            if (ok)
                texto(QString(win1252::decodeChar(char(v))));
            return;
        }
        if (c == '*') {
            estado_.pular = true;
            ++i_;
            return;
        }
        if (c == '~') {
            texto(QString(QChar(0xa0)));
            ++i_;
            return;
        }
        // In RTF a backslash right before a raw line break means the same as \par.
        if (c == '\n' || c == '\r') {
            fimDoParagrafo(false);
            ++i_;
            return;
        }
        // The remaining control symbols, such as \- and \_, are dropped without leaving text.
        if (!std::isalpha(uchar(c))) {
            ++i_;
            return;
        }
        // Splits the word, an optional signed number and one delimiting blank: "\fi-360 Text"
        // gives "fi" and -360, and reading goes on at the T.
        const int inicio = i_;
        while (i_ < r_.size() && std::isalpha(uchar(r_[i_])))
            ++i_;
        const QByteArray palavra = r_.mid(inicio, i_ - inicio);
        bool temNumero = false;
        int numero = 0;
        const int inicioNumero = i_;
        if (i_ < r_.size() && (r_[i_] == '-' || std::isdigit(uchar(r_[i_])))) {
            ++i_;
            while (i_ < r_.size() && std::isdigit(uchar(r_[i_])))
                ++i_;
            numero = r_.mid(inicioNumero, i_ - inicioNumero).toInt();
            temNumero = true;
        }
        if (i_ < r_.size() && r_[i_] == ' ')
            ++i_;
        palavraDeControle(palavra, temNumero, numero);
    }

    // temNumero tells a bare word from one with 0: \b and \b1 turn bold on, \b0 turns it off.
    void palavraDeControle(const QByteArray& p, bool temNumero, int n)
    {
        static const QList<QByteArray> destinosPulados{"colortbl", "stylesheet", "info",   "pict",
                                                       "header",   "footer",     "object", "listtable",
                                                       "listoverridetable", "generator", "themedata"};
        if (destinosPulados.contains(p)) {
            // Lasts until the group closes, when ler restores the state saved at its brace.
            estado_.pular = true;
        } else if (p == "fonttbl") {
            estado_.fontes = true;
        } else if (p == "f") {
            if (estado_.fontes) {
                // Entries may follow each other without groups of their own, as in {\fonttbl\f0
                // Arial;\f1 Symbol;}; there the next \f is what ends the name before it.
                if (!nomeDaFonte_.isEmpty())
                    guardarFonte();
                fonteLida_ = n;
            } else {
                estado_.fonte = n;
            }
        } else if (p == "fs") {
            estado_.tamanho = temNumero ? n / 2.0 : 12;
        } else if (p == "b") {
            estado_.negrito = !temNumero || n != 0;
        } else if (p == "i") {
            estado_.italico = !temNumero || n != 0;
        } else if (p == "ul") {
            estado_.sublinhado = !temNumero || n != 0;
        } else if (p == "ulnone") {
            estado_.sublinhado = false;
        } else if (p == "plain") {
            // Resets style and size but keeps the current font number.
            estado_.negrito = estado_.italico = estado_.sublinhado = false;
            estado_.tamanho = 12;
        } else if (p == "par") {
            fimDoParagrafo(false);
        } else if (p == "page") {
            // Ends the paragraph as \par does and marks the next one for a page break, the
            // counterpart of the \page that rtfDoDocumento writes between blocks.
            fimDoParagrafo(true);
        } else if (p == "line") {
            texto(QString(QChar(0x2028)));
        } else if (p == "tab") {
            texto(QStringLiteral("\t"));
        } else if (p == "pard") {
            // This clears marcador too, so a bulleted paragraph has to repeat its \pntext or \pn
            // after each \pard.
            par_ = ParagrafoRtf{};
            aplicarParagrafo(false);
        } else if (p == "ql") {
            par_.alinhamento = Qt::AlignLeft;
            aplicarParagrafo(false);
        } else if (p == "qc") {
            par_.alinhamento = Qt::AlignHCenter;
            aplicarParagrafo(false);
        } else if (p == "qr") {
            par_.alinhamento = Qt::AlignRight;
            aplicarParagrafo(false);
        } else if (p == "qj") {
            par_.alinhamento = Qt::AlignJustify;
            aplicarParagrafo(false);
        } else if (p == "fi") {
            par_.primeira = n;
            aplicarParagrafo(false);
        } else if (p == "li") {
            par_.esquerda = n;
            aplicarParagrafo(false);
        } else if (p == "ri") {
            par_.direita = n;
            aplicarParagrafo(false);
        } else if (p == "pntext") {
            // The bullet character is kept out of the text because the QTextList draws its own.
            estado_.pntext = true;
            par_.marcador = true;
        } else if (p == "pn" || p == "pnlvlblt") {
            par_.marcador = true;
            estado_.pular = true;
        } else if (p == "uc") {
            estado_.ucPular = n;
        } else if (p == "u") {
            // Negative numbers wrap back to the upper half of the range: -255 becomes 65281,
            // U+FF01.
            texto(QString(QChar(ushort(qint16(n)))));
            // The replacement characters that follow for readers without \u.
            for (int k = 0; k < estado_.ucPular && i_ < r_.size(); ++k) {
                // A \'xx counts as one replacement and takes 4 bytes. Braces are not consumed, so
                // that ler still sees the end of the group.
                if (r_[i_] == '\\' && i_ + 1 < r_.size() && r_[i_ + 1] == '\'')
                    i_ += 4;
                else if (r_[i_] != '{' && r_[i_] != '}')
                    ++i_;
            }
        }
    }

    // Held by reference, so the bytes and the document must outlive the reader; lerRtf finishes
    // with it in one statement.
    const QByteArray& r_;
    QTextDocument& doc_;
    QTextCursor cursor_;
    int i_ = 0;
    EstadoRtf estado_;
    QList<EstadoRtf> pilha_;
    ParagrafoRtf par_;
    QHash<int, QString> fontes_;
    int fonteLida_ = 0;
    QString nomeDaFonte_;
    bool quebra_ = false;
    // True from a paragraph mark until the next text or mark; cursor_ then still stands in the
    // paragraph that ended.
    bool pendente_ = false;
    // The last list created, owned by the document; reused only while ultimoComMarcador_ is true.
    QTextList* lista_ = nullptr;
    bool ultimoComMarcador_ = false;
};

}  // namespace

void lerRtf(const QByteArray& rtf, QTextDocument& documento)
{
    LeitorRtf(rtf, documento).ler();
}

}  // namespace kv
