#pragma once

#include "finance/reports/VerticalAnalysis.h"
#include "ui/ReportDocument.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::finance::reports {

// The filter window the vertical analyses share: the date kind ("Ordem"),
// the period, the revenue figure ("Fatur"), which titles count,
// "Separado por Empresa", the printer, "&Imprimir" and "&Sair". The run
// covers every company; each analysis adds its choice of companies and
// groups, which filter what the layouts read.
class VerticalFilterWindow : public QWidget {
    Q_OBJECT
public:
    VerticalFilterWindow(bool receitas, QWidget* parent = nullptr);

    QComboBox* CoData;
    QLineEdit *MaDataI, *MaDataF, *edtFatur;
    QGroupBox* RadioGroup_Tipo;
    QRadioButton* tipos[3];
    QCheckBox* CheckBox_Empresa;
    ui::ReportPrinterBox* impressora;
    QPushButton *BitBtnImprimir, *BitBtnSair;

    void CoDataChange();
    void BitBtnImprimirClick();

    // The layout of the last run, before it is handed to the preview.
    std::optional<ui::ReportDocument> ultimoRelatorio;

protected:
    // Where each analysis places its companies and groups.
    QVBoxLayout* filtros;
    // Fills an empty company list with the user's companies; false (with
    // its message) when it stays empty.
    virtual bool empresasProntas() = 0;
    virtual VerticalChoices escolhas() const = 0;
    // The cost-centre layout, when the analysis has one and it is chosen.
    virtual bool porCentroDeCusto() const { return false; }
    virtual QString comentario() const { return {}; }
    // "Separado por Empresa" was clicked.
    virtual void separadoMudou() {}
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool receitas_;
};

}  // namespace kv::finance::reports
