#pragma once

#include "finance/payables/PayablesAccountingPosition.h"
#include "ui/ReportDocument.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace kv::ui {
class TfrmListFilt;
}

namespace kv::finance::payables {

// "Relatório Posição Contábil - Contas Pagar": the filter of the payables'
// accounting position; the report is previewed or printed.
class TFRMRelPosicaoContabil : public QDialog {
    Q_OBJECT
public:
    explicit TFRMRelPosicaoContabil(QWidget* parent = nullptr);

    QLineEdit* MaskEditDtaIni;
    QLineEdit* MaskEditDtaFin;
    QRadioButton* RbEmissao;
    QRadioButton* RbVencimento;
    QRadioButton* RbAberto;
    QRadioButton* RbAtraso;
    QRadioButton* RbNenhuma;
    QRadioButton* RbFornecedor;
    QLineEdit* EditFornecedor;
    QToolButton* SpFornecedor;
    QLabel* LbFornecedor;
    ui::TfrmListFilt* frmEmpresa;
    QComboBox* CBprinter;
    QLabel* LbTipo;
    QLabel* LbOnde;
    QPushButton* BitBtnSetup;
    QPushButton* BitBtn4;
    QSpinBox* SpinEdit1;
    QCheckBox* CheckBoxPreview;
    QPushButton* BitBtnImprimir;
    QPushButton* BitBtnSair;

    // The report of the last print (for tests); none before one.
    const std::optional<ui::ReportDocument>& ultimoRelatorio() const { return ultimo_; }

public slots:
    void BitBtnImprimirClick();
    void SpFornecedorClick();
    void EditFornecedorExit();

private:
    void MostrarImpressora();
    // The filter of the fields; none after a refused date (already said).
    std::optional<PayablesAccountingPosition::Filtro> MontarConsulta();

    std::optional<ui::ReportDocument> ultimo_;
};

}  // namespace kv::finance::payables
