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

    // Keeps the printer of the print `impressao` for each user, in the
    // suite's INI file (KVMARLO.INI, section `impressao`, key "Impressora_"
    // and the user's key): the one kept is chosen again now when it is still
    // installed, every later choice in the list is kept, and the print goes
    // to the printer shown here. The system's default printer is never
    // written. Without this call the panel keeps its choice for the run only.
    void lembrarImpressora(const QString& impressao);
    // The key the user's printer of that print is kept under.
    static QString chaveImpressora();
    // The print system's dialog of the printer `impressora` (the system's
    // default when empty), modal over `pai`: its properties for this run.
    static void propriedadesImpressora(QWidget* pai, const QString& impressora);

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

private:
    QString impressao_;  // the print whose printer is kept per user; empty: none
};

}  // namespace kv::ui
