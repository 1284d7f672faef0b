#pragma once

#include "ui/BandedReport.h"

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace kv::ui {

// " Configuração da Impressora " of the report filter windows: the
// printer chosen for this program's run (the system's default is never
// changed), its properties (`propriedades` names the button; empty: none),
// "&Configura", optionally the copies, and "Visualizar impressão".
class ReportPrinterBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ReportPrinterBox(bool vias, QWidget* parent = nullptr, const QString& propriedades = {});

    // The preview when "Visualizar impressão" is checked, else the chosen
    // printer, once per copy, page by page: a key pressed in the window while
    // it prints (Esc or any other) aborts the job with "Impressão Cancelada".
    // False when the print was aborted or could not start.
    bool entregar(const ReportDocument& documento);
    // The same for pages still being laid out: the preview opens on the
    // first; the printer (and `destino`) gets the finished report.
    bool entregar(const std::shared_ptr<ReportStream>& paginas);
    // Set up the printer before a print (tests send the pages to a file).
    std::function<void(QPrinter&)> prepararImpressora;
    // Where the pages go instead (tests); gets the copies too.
    std::function<void(const ReportDocument&, bool previa, int vias)> destino;

    QComboBox* CBprinter;
    QLabel *STtipo, *STonde;
    QPushButton* BitBtn4;
    QPushButton* BitBtnSetup = nullptr;  // the printer's own properties dialog
    QSpinBox* SpEdVias = nullptr;
    QCheckBox* CBPreview;

public slots:
    void CBprinterChange();
};

}  // namespace kv::ui
