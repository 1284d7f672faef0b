#pragma once

#include "ui/BandedReport.h"

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace kv::ui {
class ReportDocument;
}

namespace kv::finance::receivables {

// " Configuração da Impressora " of the receivables report forms: the
// printer chosen for this program's run (the system's default is never
// changed), "&Configura", optionally the copies, and "Visualizar impressão".
class ReportPrinterBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ReportPrinterBox(bool vias, QWidget* parent = nullptr);

    // The preview when "Visualizar impressão" is checked, else the chosen
    // printer, once per copy.
    void entregar(const ui::ReportDocument& documento);
    // The same for pages still being laid out: the preview opens on the
    // first; the printer (and `destino`) gets the finished report.
    void entregar(const std::shared_ptr<ui::ReportStream>& paginas);
    // Where the pages go instead (tests); gets the copies too.
    std::function<void(const ui::ReportDocument&, bool previa, int vias)> destino;

    QComboBox* CBprinter;
    QLabel *STtipo, *STonde;
    QPushButton* BitBtn4;
    QSpinBox* SpEdVias = nullptr;
    QCheckBox* CBPreview;

public slots:
    void CBprinterChange();
};

}  // namespace kv::finance::receivables
