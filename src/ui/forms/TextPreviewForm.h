#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

#include "ui/PageModel.h"
#include "ui/TextPrintFile.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QToolButton;
class QComboBox;
class QListWidget;
class QTimer;
class QHBoxLayout;
class QVBoxLayout;

namespace kv::ui {

// What the two text print previews share: the view of a print file in a
// fixed-pitch font, the five status panels, zoom, page moves by the form
// feeds, the text search and the deletion of the file when the preview closes.
class TextPreviewForm : public QDialog {
    Q_OBJECT
public:
    TextPreviewForm(const QString& arquivo, int totalLinhas, bool filtrarCodigos, QWidget* parent = nullptr);
    ~TextPreviewForm() override;

    // Loads the file now (the preview does it by itself one second after it
    // is created).
    void carregar();
    bool carregado() const { return carregado_; }
    const QString& arquivoCarregado() const { return arquivoCarregado_; }
    const TextPrintFile& arquivo() const { return file_; }
    int paginaAtual() const { return pages_.current(); }
    int paginas() const { return pages_.count(); }
    int contagemPesquisa() const { return hits_; }
    int tamanhoFonte() const { return zoom_.size(); }
    QProgressBar* gauge() const { return gauge_; }
    QPlainTextEdit* view() const { return view_; }

    void ampliar();
    void reduzir();
    void paginaInicial();
    void paginaFinal();
    void paginaPosterior();
    void paginaAnterior();
    // One step of the search for the text of the search box.
    void pesquisar();
    // Every hit of the search text in the results list.
    void listarOcorrencias();
    // The file as a PDF of its pages.
    void salvarPdf(const QString& destino);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    virtual void aposCarregar() {}
    // The error box of a file that exists but cannot be read.
    virtual QString mensagemFalhaCarga(const QString& erro) const;

    QToolButton* botao(const char* objectName, const QString& hint, const QString& texto);
    void mostrarPagina();

    QString arquivoPedido_;
    int totalLinhas_ = 0;
    bool filtrar_ = false;
    QString arquivoCarregado_;
    bool carregado_ = false;
    TextPrintFile file_;
    QList<int> marcas_;  // caret positions where each page after the first begins
    int paginas_ = 0;    // pages that hold text
    PageModel pages_;
    TextZoom zoom_;
    int hits_ = 0;
    // A file the user opened is shown, never deleted.
    bool arquivoDoUsuario_ = false;

    QVBoxLayout* layout_ = nullptr;
    QHBoxLayout* barra_ = nullptr;
    QPlainTextEdit* view_ = nullptr;
    QComboBox* pesquisa_ = nullptr;
    QListWidget* resultados_ = nullptr;
    QToolButton* amplia_ = nullptr;
    QToolButton* reduz_ = nullptr;
    QLabel* pagina_ = nullptr;
    QLabel* mensagem_ = nullptr;
    QLabel* zoomTexto_ = nullptr;
    QLabel* data_ = nullptr;
    QLabel* hora_ = nullptr;
    QTimer* relogio_ = nullptr;

    QProgressBar* gauge_ = nullptr;

private:
    void tick();
    void apagarArquivo();
    // Tells the user (and closes when AbortOnError is "True").
    void falhaAoCarregar(const QString& erro);
};

// The engine's own screen output: shows the print file with the leading
// printer codes filtered out.
class TFShowPrint : public TextPreviewForm {
    Q_OBJECT
public:
    TFShowPrint(const QString& arquivo, int totalLinhas, QWidget* parent = nullptr);
    // Copies the file, raw, to the text printer's destination.
    void imprimir();
    void salvar();

protected:
    QString mensagemFalhaCarga(const QString& erro) const override;
};

// Shows a print file through TFShowPrint, modally; the file is deleted when
// the preview closes.
void MostrarImpressao(const QString& arquivo, int totalLinhas);

}  // namespace kv::ui
