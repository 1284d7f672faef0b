#pragma once

#include "reportgen/ReguaDoEditor.h"

#include <QMainWindow>
#include <QTextEdit>

#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QFontComboBox;
class QLabel;
class QPrinter;
class QSpinBox;

namespace kv::reportgen {

class TFrmLegendaWord;

// The editor's text: placeholders dragged from the legend go in at the
// caret; files dropped from the file manager are handed to the editor.
class AreaDoEditor : public QTextEdit {
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;
    // What a drop of `dados` does, without the drag (tests, keyboard paste).
    void soltar(const QMimeData* dados) { insertFromMimeData(dados); }
    // The text keeps `pixels` inside the box's left and right edges.
    void margemLateral(int pixels) { setViewportMargins(pixels, 0, pixels, 0); }

signals:
    void arquivoSolto(const QString& arquivo);

protected:
    bool canInsertFromMimeData(const QMimeData* dados) const override;
    void insertFromMimeData(const QMimeData* dados) override;
};

// The ruler above the text: three markers (first-line, left and right
// indents) dragged with the mouse.
class ReguaDoTexto : public QWidget {
    Q_OBJECT
public:
    explicit ReguaDoTexto(QWidget* parent = nullptr);
    void mostrar(const MarcasDaRegua& m);
    MarcasDaRegua marcas() const;
    QLabel* marcaPrimeiro = nullptr;
    QLabel* marcaEsquerdo = nullptr;
    QLabel* marcaDireito = nullptr;

signals:
    // A marker was released: the markers as they stand and half its width.
    void marcaSolta(int meiaLargura);
    void redimensionada();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool arrastando_ = false;
    int meiaLargura_ = 0;
};

// "Editor de Textos": rich-text and plain-text files, the letter templates
// among them, with the placeholder legend to drag fields from.
class TFrmEditor : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmEditor(QWidget* parent = nullptr);
    ~TFrmEditor() override;

    // Loads a file: rich text when it is RTF, plain text otherwise. A file
    // that cannot be read shows its error and keeps the current text.
    bool abrir(const QString& arquivo, bool somenteLeitura = false);
    // Writes the text as rich text under that name (whatever its extension).
    bool gravar(const QString& arquivo);
    // "Salvar &Como..." once the dialog gave `nome` with filter `filtro`
    // (0 the rich-text filter): the extension added when missing, an
    // existing file overwritten only on Yes.
    bool salvarComo(QString nome, int filtro);
    // Asks "Salvar as alterações em %s?" when the text is modified; false
    // when the user cancelled.
    bool manterAlteracoes();
    void Novo();
    bool Salvar();
    // The toolbar, ruler and status bar from the current selection.
    void atualizarDaSelecao();
    // The paragraph's indents from the ruler's markers (after a drag).
    void recuosDaRegua(int meiaLargura);

    const QString& arquivo() const { return arquivo_; }

    AreaDoEditor* Editor = nullptr;
    ReguaDoTexto* Regua = nullptr;
    QFontComboBox* FontName = nullptr;
    QSpinBox* FontSize = nullptr;
    QAction *acNovo, *acAbrir, *acSalvar, *acSalvarComo, *acImprimir, *acSair;
    QAction *acDesfazer, *acRecortar, *acCopiar, *acColar, *acFonte, *acInserirCampo;
    QAction *acNegrito, *acItalico, *acSublinhado, *acEsquerda, *acCentro, *acDireita, *acMarcadores;
    QLabel* StatusLinha = nullptr;
    QLabel* StatusModificado = nullptr;
    QLabel* StatusResto = nullptr;
    TFrmLegendaWord* Legenda = nullptr;

    // The program's arguments; the first names the file opened when the
    // window is shown.
    QStringList argumentos;
    // The file dialogs' answers (tests): the chosen file and filter index,
    // nullopt for a cancel.
    std::function<std::optional<std::pair<QString, int>>(bool salvar)> dialogoDeArquivo;
    // Sets up the printer before a print (tests write PDF).
    std::function<void(QPrinter&)> prepararImpressora;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QAction* acao(const QString& texto, const QString& dica, const QKeySequence& atalho = {});
    void Abrir();
    void SalvarComo();
    void Imprimir();
    void Fonte();
    void mudarFormato(const std::function<void(QTextCharFormat&)>& mudar);
    void alinhar(int tag);
    void marcadores(bool sim);
    void definirArquivo(const QString& nome);
    void marcarSemAlteracoes();
    void abrirSolto(const QString& arquivo);

    QString arquivo_;
    bool atualizando_ = false;
    bool argumentoAberto_ = false;
};

}  // namespace kv::reportgen
