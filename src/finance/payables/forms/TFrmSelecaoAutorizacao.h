#pragma once

#include "finance/payables/PaymentAuthorisation.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace kv::finance::payables {

// "Módulo de Impressão" / " Autorização Para Pagamento": the payment
// authorisations of the current company's titles in a date range, on the
// text printer or its preview.
class TFrmSelecaoAutorizacao : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSelecaoAutorizacao(QWidget* parent = nullptr);
    ~TFrmSelecaoAutorizacao() override;

    QLineEdit* EdTp_Codigo;
    QToolButton* SpBtTipo;
    QLabel* LbTipo;
    QLineEdit* MaDataInicial;
    QLineEdit* MaDataFinal;
    QRadioButton* RbEmissao;
    QRadioButton* RbVencimento;
    QLabel* LbImpressora;
    QLabel* LbCaminho;
    QCheckBox* ChBoVisualiza;
    QSpinBox* SpEdVias;
    QPushButton* BtnImprimir;
    QPushButton* BtnConfigura;
    QPushButton* Office97Button1;
    QPushButton* BtnSair;

    // The last run, as the print left it (for the preview and tests).
    const PaymentAuthorisation::Impressao& ultimaImpressao() const { return ultima_; }

public slots:
    void BtnImprimirClick();
    void SpBtTipoClick();
    void EdTp_CodigoExit();

private:
    void MostrarImpressora();
    void MostrarDescricaoTipo();

    PaymentAuthorisation::Impressao ultima_;
};

}  // namespace kv::finance::payables
