#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <exception>
#include <memory>

#include "ui/BandedReport.h"
#include "ui/PageModel.h"
#include "ui/ReportDocument.h"

class QLabel;
class QSlider;
class QSpinBox;
class QScrollArea;

class QPrinter;

namespace kv::ui {

class ReportPageView;

// The preview of drawn reports: zoom, page moves, printing, saving as HTML,
// PDF, spreadsheet text or rich text, and mailing the saved file.
//
// A report still being laid out (a ReportStream) opens on its first page as
// soon as that is laid out; the rest is laid out between the user's events,
// a page at a time, and each page can be seen as soon as it is done. The
// page total grows with them, and a page count the pages show is written in
// (the page on screen repainted) once the last page is done. Printing, saving
// and mailing lay out what is left first. A layout that fails shows
// "Ocorreu o seguinte erro." with the error under it and closes the preview:
// the pages laid out are dropped.
class TFrmQckrptPreview : public QDialog {
    Q_OBJECT
public:
    explicit TFrmQckrptPreview(const ReportDocument& documento, QWidget* parent = nullptr);
    explicit TFrmQckrptPreview(std::shared_ptr<ReportStream> paginas, QWidget* parent = nullptr);
    ~TFrmQckrptPreview() override;

    // Shows the shared preview (not modally) unless one is open already.
    static bool MostrarRelatorio(const ReportDocument& documento);
    // The same for a report still being laid out: shown once its first page
    // is done (a report that fails before says so and shows nothing).
    static bool MostrarRelatorio(std::shared_ptr<ReportStream> paginas);
    static TFrmQckrptPreview* instancia();
    // What a report whose layout failed shows: "Ocorreu o seguinte erro."
    // and the error under it.
    static void MostrarErroLayout(const std::exception& erro);

    // The pages laid out so far (all of them once complete()).
    const ReportDocument& documento() const { return documento_; }
    bool completo() const { return !paginas_ || paginas_->finished(); }

    int paginaAtual() const { return pages_.current(); }
    int zoom() const;
    void setZoom(int percent);
    void primeiraPagina();
    void paginaAnterior();
    void proximaPagina();
    void ultimaPagina();
    // Saves by the filter's number: 1 HTML, 2 PDF, 3 spreadsheet text, 4 rich text.
    void salvar(const QString& arquivo, int filtro);
    // The texts of the pages as spreadsheet rows: one row per baseline, the
    // texts on it left to right.
    static QList<QStringList> linhasDaPlanilha(const ReportDocument& documento);
    // The mail servers the e-mail button checks, by the running program (its
    // first seven letters): the payroll module's own INI file, the main
    // module's company; any other program keeps the registry's.
    static void LerConfiguracaoEmail(const QString& programa);
    void imprimir();
    // The program's chosen printer set for the document: its name, title and orientation.
    static void prepararImpressora(QPrinter& printer, const ReportDocument& documento);
    void email();
    const QString& ultimoSalvo() const { return ultimoSalvo_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void mostrarPagina();
    // Takes the pages the layout finished; true when the layout is over.
    void receberPaginas();
    void continuarLayout();
    // Lays out what is left; false when the layout failed.
    bool completar();
    void falhar(const std::exception& erro);
    void mostrarTotal();
    std::shared_ptr<ReportStream> paginas_;
    ReportDocument documento_;
    PageModel pages_;
    ReportPageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QSlider* trackBar_ = nullptr;
    QSpinBox* spin_ = nullptr;
    QLabel* progresso_ = nullptr;
    QLabel* atual_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* mensagem_ = nullptr;
    QString ultimoSalvo_;
};

// Installs the previews and the printer as the outputs of the line report engine.
void InstalarSaidasImpressao();

}  // namespace kv::ui
