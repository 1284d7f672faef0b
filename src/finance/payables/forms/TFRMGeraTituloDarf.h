#pragma once

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace kv::finance::payables {

// "Gerar Titulos DARF": the month's PIS, COFINS and IRRF of the incoming
// invoices become payable titles to the tax authority.
class TFRMGeraTituloDarf : public QDialog {
    Q_OBJECT
public:
    explicit TFRMGeraTituloDarf(QWidget* parent = nullptr);

    QLineEdit* EdFornecedor;
    QToolButton* SpFornecedor;
    QLabel* LbFornecedor;
    QDateEdit* DtMesAno;
    QSpinBox* EdDiaInicial;
    QSpinBox* EdDiaFinal;
    QCheckBox* ChPis;
    QCheckBox* ChCofins;
    QCheckBox* ChIrrf;
    QDateEdit* DtVencimento;
    QProgressBar* ProgressBar1;
    QPushButton* BtnGerar;
    QPushButton* BtnSair;

    int fornecedor() const { return fornecedor_; }

public slots:
    // The configuration is read on opening: without it the window closes.
    bool FormShow();
    void BtnGerarClick();
    void EdFornecedorExit();
    void SpFornecedorClick();
    void DtMesAnoChange();

private:
    int fornecedor_ = 0;
};

}  // namespace kv::finance::payables
