#pragma once

#include "ui/forms/TextPreviewForm.h"

#include <functional>

class QPrinter;
class QSpinBox;
class QTextEdit;
class QWidget;

namespace kv::ui {

// The text print preview of the text reports: shows the file as it is,
// prints all of it or a page range to the text printer, the print queue or a
// graphic printer, saves it, opens another file and mails a saved copy.
class TfgaShowP : public TextPreviewForm {
    Q_OBJECT
public:
    TfgaShowP(const QString& arquivo, int totalLinhas, QWidget* parent = nullptr);

    void imprimir();
    // Shows or confirms the page range panel.
    void intervaloPaginas();
    bool confirmarIntervalo();
    void salvar();
    void email();
    void abrirArquivo(const QString& arquivo);
    void configuracoes();
    void propriedadesImpressora();
    void salvarComoPdf();
    // For a view the caller filled with text of its own (the rich view when
    // it is shown, else the plain one): its paragraphs (the selected ones,
    // else all) justified, word wrap on.
    void JustificarTexto();
    // The rich view: a rich-text file with its fonts, sizes, bold, italic,
    // underline, alignment and indents, read by the program's own rich-text
    // reader; word wrap, a vertical scroll bar. Hidden until a file is loaded
    // into it, then shown in place of the print file's plain view, and what
    // "Imprimir" prints.
    QTextEdit* RiEdShow() const { return riEdShow_; }
    // Loads `arquivo` into the rich view and shows it; a file that cannot be
    // read, or is not rich text, is reported and leaves the view as it was.
    bool carregarRtf(const QString& arquivo);
    bool mostraRichText() const { return richText_; }
    // The whole file as one raw job to the chosen print queue. Throws
    // PrintError with the print system's message.
    static void EnviarParaFila(const QString& arquivo, const QString& titulo);

    int paginaMaxima() const { return paginaMaxima_; }
    const QString& ultimoSalvo() const { return ultimoSalvo_; }
    QSpinBox* primeiraPaginaArquivo() const { return primeira_; }
    QSpinBox* imprimirDe() const { return de_; }
    QSpinBox* imprimirAte() const { return ate_; }
    // Sets up the printer of a rich-text print before it prints (tests write
    // PDF).
    std::function<void(QPrinter&)> prepararImpressora;

protected:
    void aposCarregar() override;

private:
    int paginaMaxima_ = 0;
    QString ultimoSalvo_;
    QWidget* intervalo_ = nullptr;
    QSpinBox* primeira_ = nullptr;
    QSpinBox* de_ = nullptr;
    QSpinBox* ate_ = nullptr;
    QToolButton* email_ = nullptr;
    QTextEdit* riEdShow_ = nullptr;
    bool richText_ = false;
};

// Shows a print file through TfgaShowP, modally.
void VisualizarImpressao(const QString& arquivo, int totalLinhas);

}  // namespace kv::ui
