/*
 * Checks that a formatted Qt document written as RTF reads back the same, and that RTF in another
 * writer's style is understood. The first test builds a document, converts it with rtfDoDocumento,
 * loads the bytes with lerRtf and compares the two documents block by block and run by run. It
 * also hands the bytes to the unrtf program, which must be installed for the test to pass. The
 * second test feeds lerRtf a hand-written text and then one that is not RTF at all.
 */
#include "common/RtfTexto.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

namespace kv {
namespace {

// Sets the attributes even when they are off, so both sides of the comparison have definite
// values; a format without a point size, for instance, reports 0.
QTextCharFormat letra(const QString& familia, double pontos, bool negrito = false, bool italico = false,
                      bool sublinhado = false)
{
    QTextCharFormat f;
    f.setFontFamilies({familia});
    f.setFontPointSize(pontos);
    f.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italico);
    f.setFontUnderline(sublinhado);
    return f;
}

// A text with every attribute the editor offers.
void escrever(QTextDocument& d)
{
    QTextCursor c(&d);
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignHCenter);
    // Formats the block a new document already has. Inserting one here would leave an empty
    // paragraph in front.
    c.setBlockFormat(centro);
    c.insertText(QString::fromUtf8("Título"), letra("Arial", 16, true));
    QTextBlockFormat recuado;
    recuado.setAlignment(Qt::AlignJustify);
    recuado.setLeftMargin(40);
    // With the left margin of 40 this starts the first line at 20 and the others at 40, so a
    // negative value has to survive the trip.
    recuado.setTextIndent(-20);
    recuado.setRightMargin(10);
    c.insertBlock(recuado);
    c.insertText(QString::fromUtf8("itálico "), letra("Times New Roman", 12, false, true));
    c.insertText("sublinhado", letra("Times New Roman", 12, false, false, true));
    // A fresh block format keeps the margins and alignment of the paragraph above out of the list.
    c.insertBlock(QTextBlockFormat());
    QTextListFormat lista;
    lista.setStyle(QTextListFormat::ListDisc);
    // Makes the current block the first item. The plain insertBlock below copies the block's
    // format, list membership included, so the second item joins the same list.
    c.createList(lista);
    c.insertText("item um", letra("Arial", 10));
    c.insertBlock();
    // Braces and the backslash are RTF syntax, so the writer has to escape them for the text to
    // come back whole.
    c.insertText("item {dois} \\", letra("Arial", 10));
    QTextBlockFormat pagina;
    pagina.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    pagina.setAlignment(Qt::AlignRight);
    c.insertBlock(pagina);
    // The last paragraph must be outside the list, whether or not the new block was carried into
    // it.
    if (QTextList* l = c.block().textList())
        l->remove(c.block());
    c.insertText(QString::fromUtf8("Página dois, ação € Ω"), letra("Arial", 11));
}

TEST(RtfTexto, ATextWithEveryAttributeReadsBackAsItWasWritten)
{
    QTextDocument original;
    escrever(original);
    const QByteArray rtf = rtfDoDocumento(original);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.contains("\\'e7\\'e3o"));  // ç, ã in Windows-1252
    EXPECT_TRUE(rtf.contains("\\'80"));        // €
    EXPECT_TRUE(rtf.contains("\\u937?"));      // Ω has no Windows-1252 byte
    QTextDocument lido;
    lerRtf(rtf, lido);
    // The loop below steps through both documents by the original's blocks, so it needs equal
    // counts to compare valid ones.
    ASSERT_EQ(lido.blockCount(), original.blockCount()) << lido.toPlainText().toStdString();
    QTextBlock a = original.begin();
    QTextBlock b = lido.begin();
    for (int n = 0; a.isValid(); a = a.next(), b = b.next(), ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(b.text(), a.text());
        const QTextBlockFormat fa = a.blockFormat(), fb = b.blockFormat();
        EXPECT_EQ(fb.alignment() & Qt::AlignHorizontal_Mask, fa.alignment() & Qt::AlignHorizontal_Mask);
        EXPECT_DOUBLE_EQ(fb.leftMargin(), fa.leftMargin());
        EXPECT_DOUBLE_EQ(fb.textIndent(), fa.textIndent());
        EXPECT_DOUBLE_EQ(fb.rightMargin(), fa.rightMargin());
        EXPECT_EQ(bool(fb.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore),
                  bool(fa.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
        EXPECT_EQ(b.textList() != nullptr, a.textList() != nullptr);
        auto fragA = a.begin(), fragB = b.begin();
        for (; !fragA.atEnd() && !fragB.atEnd(); ++fragA, ++fragB) {
            const QTextCharFormat ca = fragA.fragment().charFormat(), cb = fragB.fragment().charFormat();
            EXPECT_EQ(fragB.fragment().text(), fragA.fragment().text());
            EXPECT_EQ(cb.fontFamilies(), ca.fontFamilies());
            EXPECT_DOUBLE_EQ(cb.fontPointSize(), ca.fontPointSize());
            // RTF marks text as bold or not and carries no weight number, so just that distinction
            // is compared.
            EXPECT_EQ(cb.fontWeight() >= QFont::Bold, ca.fontWeight() >= QFont::Bold);
            EXPECT_EQ(cb.fontItalic(), ca.fontItalic());
            EXPECT_EQ(cb.fontUnderline(), ca.fontUnderline());
        }
        // The loop stops at the shorter block, so this catches a run that is extra or missing on
        // either side.
        EXPECT_TRUE(fragA.atEnd() && fragB.atEnd());
    }
    // Both list items are one list.
    EXPECT_EQ(lido.findBlockByNumber(2).textList(), lido.findBlockByNumber(3).textList());

    // Another reader finds the text in it.
    QTemporaryDir dir;
    QFile f(dir.filePath("texto.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rtf);
    // Closing writes out the buffered bytes before the other program opens the file.
    f.close();
    QProcess unrtf;
    unrtf.start("unrtf", {"--text", f.fileName()});
    // Also false when the program could not be started, so the test ends here instead of comparing
    // an empty text.
    ASSERT_TRUE(unrtf.waitForFinished(30000));
    // It writes Windows-1252.
    const QString texto = win1252::decode(unrtf.readAllStandardOutput());
    // The second piece runs across two formats, so the space between them must survive. The last
    // one stops before the € and Ω.
    for (const char* pedaco : {"Título", "itálico sublinhado", "item um", "item {dois} \\", "Página dois, ação"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(pedaco))) << pedaco << "\n" << texto.toStdString();
}

TEST(RtfTexto, ReadsOtherWritersFilesSkippingWhatItDoesNotUse)
{
    QTextDocument d;
    lerRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
           "{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}{\\*\\generator Outro 1.0;}"
           "{\\info{\\title T\\'edtulo}{\\author Fulano}}\\viewkind4\\uc1\\pard\\f0\\fs20 Ol\\'e1 "
           "{\\b\\f1 mundo} \\u8364? fim\\par\n{\\*\\unknown ignorado}\\pard\\qc centro\\par\n}",
           d);
    // The final \par closes the centred paragraph without adding an empty one, and the line break
    // in the source is not text.
    EXPECT_EQ(d.toPlainText(), QString::fromUtf8("Olá mundo € fim\ncentro"));
    const QTextBlock primeiro = d.begin();
    auto it = primeiro.begin();
    ASSERT_FALSE(it.atEnd());
    EXPECT_EQ(it.fragment().charFormat().fontFamilies().toStringList(), QStringList{"Arial"});
    // \fs counts half points, so \fs20 is 10 points.
    EXPECT_DOUBLE_EQ(it.fragment().charFormat().fontPointSize(), 10);
    // The bold run is the second fragment. Its format ends with its group, and the space after \f1
    // only ends the control word, so the text is just the word.
    ++it;
    EXPECT_EQ(it.fragment().text(), "mundo");
    EXPECT_TRUE(it.fragment().charFormat().fontWeight() >= QFont::Bold);
    EXPECT_EQ(it.fragment().charFormat().fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_EQ(d.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_THROW(lerRtf("texto simples", d), std::runtime_error);
}

}  // namespace
}  // namespace kv
