#include "reportgen/ReguaDoEditor.h"
#include "reportgen/forms/TFrmEditor.h"
#include "reportgen/forms/TFrmLegendaWord.h"

#include "common/RtfTexto.h"
#include "platform/Win1252.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/PdfText.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFontComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include <gtest/gtest.h>

#include <memory>

namespace kv::reportgen {
namespace {

// Markers from indents and indents from dragged markers, by the ruler's
// formulas: they do not undo each other exactly.
TEST(ReguaDoEditor, MarkersAndIndentsFollowTheRulersFormulas)
{
    struct Case {
        RecuosDoParagrafo recuos;
        int largura;
        MarcasDaRegua marcas;
        RecuosDoParagrafo deVolta;  // half a marker 5 pixels
    };
    const Case cases[] = {
        {{0, 0, 0}, 300, {2, 2, 286}, {1, 0, 1}},
        {{12, 6, 3}, 400, {18, 26, 382}, {13, 6, 4}},
        {{36, -18, 0}, 600, {50, 26, 586}, {37, -18, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largura);
        const MarcasDaRegua m = marcasDaRegua(c.recuos, c.largura);
        EXPECT_EQ(m, c.marcas) << m.primeiro << " " << m.esquerdo << " " << m.direito;
        const RecuosDoParagrafo r = recuosDaRegua(m, 5, c.largura);
        EXPECT_EQ(r, c.deVolta) << r.primeiro << " " << r.esquerdo << " " << r.direito;
    }
}

class EditorDeTextosTest : public kv::test::IsolatedTest {
protected:
    QString arquivo(const char* nome) const { return home() + "/" + nome; }
    static QString lerComUnrtf(const QString& arquivo)
    {
        QProcess unrtf;
        unrtf.start("unrtf", {"--text", arquivo});
        if (!unrtf.waitForFinished(30000))
            return {};
        return win1252::decode(unrtf.readAllStandardOutput());
    }
};

// A new text saved as "carta" with the first filter becomes carta.rtf; each
// attribute the toolbar offers, a bulleted paragraph and the indents set by
// the ruler come back when the file is opened again, and unrtf reads it.
TEST_F(EditorDeTextosTest, ATextWithEveryAttributeIsSavedAndReopened)
{
    TFrmEditor f;
    EXPECT_TRUE(f.windowTitle().startsWith("Sem nome - "));
    EXPECT_EQ(f.StatusModificado->text(), "");
    const auto novoParagrafo = [&] {
        QTextCursor c = f.Editor->textCursor();
        c.insertBlock();
        f.Editor->setTextCursor(c);
    };
    f.Editor->insertPlainText("Prezado ");
    EXPECT_EQ(f.StatusModificado->text(), "Modificado");
    f.acNegrito->trigger();
    f.Editor->insertPlainText("cliente");
    f.acNegrito->trigger();
    f.acItalico->trigger();
    f.Editor->insertPlainText(" italico");
    f.acItalico->trigger();
    f.acSublinhado->trigger();
    f.Editor->insertPlainText(" sublinhado");
    f.acSublinhado->trigger();
    f.FontName->setCurrentFont(QFont("DejaVu Serif"));
    f.FontSize->setValue(14);
    f.Editor->insertPlainText(" grande");
    novoParagrafo();
    f.acCentro->trigger();
    f.Editor->insertPlainText(QString::fromUtf8("Título centrado"));
    novoParagrafo();
    f.acEsquerda->trigger();
    f.acMarcadores->trigger();
    f.Editor->insertPlainText("Um item");
    novoParagrafo();
    f.acMarcadores->trigger();
    f.Editor->insertPlainText("Recuado pela regua");
    // The ruler: first line at 18 pt, the others 6 pt further, right 12 pt.
    f.Regua->resize(600, f.Regua->height());
    f.Regua->mostrar(marcasDaRegua({18, 6, 12}, 600));
    f.recuosDaRegua(5);
    const RecuosDoParagrafo esperado = recuosDaRegua(marcasDaRegua({18, 6, 12}, 600), 5, 600);
    EXPECT_EQ(f.Editor->textCursor().blockFormat().textIndent(), -esperado.esquerdo / 0.75);
    EXPECT_TRUE(f.StatusLinha->text().startsWith("Linha:   4   Coluna:"));
    kv::test::takeShot(f, "h122-editor");

    f.dialogoDeArquivo = [&](bool salvar) -> std::optional<std::pair<QString, int>> {
        EXPECT_TRUE(salvar);
        return std::pair{arquivo("carta"), 0};
    };
    f.acSalvar->trigger();
    EXPECT_EQ(f.arquivo(), arquivo("carta.rtf"));
    EXPECT_TRUE(QFile::exists(arquivo("carta.rtf")));
    EXPECT_TRUE(f.windowTitle().startsWith("carta.rtf - "));
    EXPECT_EQ(f.StatusModificado->text(), "");

    TFrmEditor outro;
    ASSERT_TRUE(outro.abrir(arquivo("carta.rtf")));
    QTextDocument* d = outro.Editor->document();
    ASSERT_EQ(d->blockCount(), 4);
    QTextBlock b = d->begin();
    QTextBlock::iterator it = b.begin();
    EXPECT_EQ(it.fragment().text(), "Prezado ");
    ++it;
    EXPECT_EQ(it.fragment().text(), "cliente");
    EXPECT_GE(it.fragment().charFormat().fontWeight(), QFont::Bold);
    ++it;
    EXPECT_TRUE(it.fragment().charFormat().fontItalic());
    ++it;
    EXPECT_TRUE(it.fragment().charFormat().fontUnderline());
    ++it;
    EXPECT_EQ(it.fragment().text(), " grande");
    EXPECT_EQ(it.fragment().charFormat().fontPointSize(), 14);
    EXPECT_EQ(it.fragment().charFormat().fontFamilies().toStringList().value(0), "DejaVu Serif");
    b = b.next();
    EXPECT_TRUE(b.blockFormat().alignment() & Qt::AlignHCenter);
    b = b.next();
    ASSERT_NE(b.textList(), nullptr);
    EXPECT_EQ(b.text(), "Um item");
    b = b.next();
    EXPECT_EQ(b.textList(), nullptr);
    EXPECT_NEAR(b.blockFormat().textIndent(), -esperado.esquerdo / 0.75, 0.1);
    EXPECT_NEAR(b.blockFormat().rightMargin(), esperado.direito / 0.75, 0.1);
    EXPECT_NEAR(b.blockFormat().leftMargin(), (esperado.primeiro + esperado.esquerdo) / 0.75, 0.1);

    outro.acInserirCampo->trigger();
    EXPECT_TRUE(outro.Legenda->isVisible());
    kv::test::takeShot(outro, "h122-editor-com-modelo");
    kv::test::takeShot(*outro.Legenda, "h122-legenda");

    const QString lido = lerComUnrtf(arquivo("carta.rtf"));
    EXPECT_TRUE(lido.contains("Prezado cliente italico sublinhado grande")) << lido.toStdString();
    EXPECT_TRUE(lido.contains(QString::fromUtf8("Título centrado")));
    EXPECT_TRUE(lido.contains("Recuado pela regua"));
}

// Keeping changes: Cancel keeps the window open and the text; No closes.
// A placeholder dropped from the legend goes in at the caret; a plain text
// file opens as plain text; the first argument opens its file; a file that
// cannot be read or written shows its error and keeps the text; an existing
// file is overwritten only on Yes.
TEST_F(EditorDeTextosTest, ChangesFilesAndThePlaceholderLegend)
{
    TFrmEditor f;
    f.show();
    f.Editor->insertPlainText("Prezado ");
    TFrmLegendaWord& legenda = *f.Legenda;
    std::unique_ptr<QMimeData> m(legenda.lbEmpresas->mimeData({legenda.lbEmpresas->item(0)}));
    f.Editor->soltar(m.get());
    EXPECT_EQ(f.Editor->toPlainText(), "Prezado {Empresa.Razao}");

    boxes_->reply(MessageButton::Cancel);
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Salvar as alterações em Sem nome?"));
    EXPECT_EQ(boxes_->last().buttons.size(), 3);

    // Unreadable and unwritable files: the error, the text as it was.
    boxes_->clear();
    EXPECT_FALSE(f.abrir(arquivo("nao-existe.rtf")));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.contains("nao-existe.rtf"));
    EXPECT_FALSE(f.gravar(arquivo("sem-pasta/x.rtf")));
    EXPECT_EQ(boxes_->count(), 2);
    EXPECT_EQ(f.Editor->toPlainText(), "Prezado {Empresa.Razao}");
    EXPECT_EQ(f.StatusModificado->text(), "Modificado");

    // An existing file: overwritten only on Yes.
    QFile existente(arquivo("existe.txt"));
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.write("linha 1\nlinha 2 com acentuação\n");
    existente.close();
    boxes_->reply(MessageButton::No);
    EXPECT_FALSE(f.salvarComo(arquivo("existe.txt"), 1));
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Deseja sobrepor %1?").arg(arquivo("existe.txt")));
    EXPECT_EQ(boxes_->last().caption, "Folha de Pagamento");
    ASSERT_TRUE(existente.open(QIODevice::ReadOnly));
    EXPECT_TRUE(existente.readAll().startsWith("linha 1"));
    existente.close();
    EXPECT_TRUE(f.salvarComo(arquivo("modelo"), 1));
    EXPECT_EQ(f.arquivo(), arquivo("modelo.txt"));
    QFile txt(arquivo("modelo.txt"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(txt.readAll().startsWith("{\\rtf1"));  // rich text whatever the extension

    // Printed after the print dialog, the file's name as the job's title.
    ModalRunner::setDriver([](QDialog&) { return int(QDialog::Accepted); });
    QString titulo;
    f.prepararImpressora = [&](QPrinter& p) {
        titulo = p.docName();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(arquivo("impresso.pdf"));
    };
    f.acImprimir->trigger();
    ModalRunner::setDriver({});
    EXPECT_EQ(titulo, arquivo("modelo.txt"));
    const QStringList paginas = kv::test::pdfPages(arquivo("impresso.pdf"));
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains("Prezado {Empresa.Razao}")) << paginas[0].toStdString();

    // Opening asks about the changes first: Cancel opens nothing.
    f.Editor->insertPlainText("!");
    bool perguntado = false;
    f.dialogoDeArquivo = [&](bool) -> std::optional<std::pair<QString, int>> {
        perguntado = true;
        return std::pair{arquivo("existe.txt"), 1};
    };
    boxes_->reply(MessageButton::Cancel);
    f.acAbrir->trigger();
    EXPECT_FALSE(perguntado);
    boxes_->reply(MessageButton::No);
    f.acAbrir->trigger();
    EXPECT_TRUE(perguntado);
    EXPECT_EQ(f.arquivo(), arquivo("existe.txt"));

    // A plain text file opens as its text; "No" lets the window go.
    TFrmEditor aberto;
    aberto.argumentos = QStringList{"korvane", arquivo("existe.txt")};
    aberto.show();
    EXPECT_EQ(aberto.arquivo(), arquivo("existe.txt"));
    EXPECT_EQ(aberto.Editor->toPlainText(), QString::fromUtf8("linha 1\nlinha 2 com acentuação\n"));
    aberto.Editor->insertPlainText("x");
    boxes_->reply(MessageButton::No);
    EXPECT_TRUE(aberto.close());
}

}  // namespace
}  // namespace kv::reportgen
