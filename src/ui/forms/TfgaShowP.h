#pragma once

#include "ui/forms/TextPreviewForm.h"

class QSpinBox;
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
    // For a view the caller filled with text of its own: its paragraphs (the
    // selected ones, else all) justified, word wrap on.
    void JustificarTexto();
    // The whole file as one raw job to the chosen print queue. Throws
    // PrintError with the print system's message.
    static void EnviarParaFila(const QString& arquivo, const QString& titulo);

    int paginaMaxima() const { return paginaMaxima_; }
    const QString& ultimoSalvo() const { return ultimoSalvo_; }
    QSpinBox* primeiraPaginaArquivo() const { return primeira_; }
    QSpinBox* imprimirDe() const { return de_; }
    QSpinBox* imprimirAte() const { return ate_; }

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
};

// Shows a print file through TfgaShowP, modally.
void VisualizarImpressao(const QString& arquivo, int totalLinhas);

}  // namespace kv::ui
