#pragma once

#include <QGroupBox>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace kv::ui {
class ReportDocument;
}

namespace kv::finance::bank {

// " Configuração da Impressora " of the bank reports: the printer of the run
// (never the system's default), the copies, "Imprimir para Arquivo" and
// "Visualizar Impressão".
class PrinterGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit PrinterGroup(QWidget* parent = nullptr);

    // Hands the report out as the switches stand: the preview when
    // "Visualizar Impressão" is checked; "Imprimir para Arquivo" asks for a
    // printer file and writes the pages there instead of printing; otherwise
    // the chosen printer prints "No. de Vias" copies. Returns the file
    // written, empty when none.
    QString entregar(const ui::ReportDocument& documento, QWidget* janela);

    // The folder the printer-file dialog opens in; the program's folder by default.
    static void setPastaArquivo(const QString& pasta);

    QComboBox* CBprinter;
    QLabel* LbStatus;
    QLabel* LbTipo;
    QLabel* LbOnde;
    QSpinBox* EdVias;
    QCheckBox* CBImpArq;
    QCheckBox* CBPreview;

public slots:
    // The copies field is enabled only while neither switch is checked.
    void CBPreviewClick();
    void CBImpArqClick();
    // The chosen queue becomes the program's printer for this run.
    void CBprinterChange();
};

}  // namespace kv::finance::bank
