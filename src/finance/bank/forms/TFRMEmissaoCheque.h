#pragma once

#include "finance/bank/ChequeEmission.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

namespace kv::finance::bank {

// "Emissão de Cheques": the cheques of one account for the open payable
// titles of the company falling due in a period, grouped per title, day,
// supplier or both, written with their copies and numbers, printed, and on
// one question settled.
class TFRMEmissaoCheque : public QDialog {
    Q_OBJECT
public:
    explicit TFRMEmissaoCheque(QWidget* parent = nullptr);
    ~TFRMEmissaoCheque() override;

    int conta() const { return conta_; }
    int tipoRegistro() const { return tipo_; }

    QLineEdit* EdConta;
    QToolButton* SpBtConta;
    QLabel* StConta;
    QLineEdit* EdNumCheque;
    QGroupBox* GroupBox1;
    QCheckBox* ChBoBaixaAutomatica;
    QWidget* PnlBaixa;
    QLineEdit* MaEdDataBaixa;
    QLineEdit* EdTipo;
    QToolButton* SpBtTipo;
    QLineEdit* edtHistorico;
    QLineEdit* maDTInicial;
    QLineEdit* maDTFinal;
    QCheckBox* ckbDia;
    QCheckBox* ckbFornecedor;
    QLineEdit* maFornecedor;
    QToolButton* spbtFornecedor;
    QLabel* stFornecedor;
    QCheckBox* ckbEmissao;
    QLineEdit* maDTEmissao;
    QLineEdit* EdLocalidade;
    QLineEdit* EdFavorecido;
    QGroupBox* GroupBox2;
    QLabel* lblImpressora;
    QLabel* lblCaminho;
    QPushButton* BtnConfigura;
    QPushButton* Office97Button1;
    QCheckBox* ChBoVisualiza;
    QProgressBar* Gauge1;
    QPushButton* BtnImprimir;
    QPushButton* BtnSair;

public slots:
    void CarregarConta();
    void EdContaExit();
    void SpBtContaClick();
    void EdTipoExit();
    void SpBtTipoClick();
    void maFornecedorExit();
    void spbtFornecedorClick();
    void ckbDiaClick();
    void ChBoBaixaAutomaticaClick();
    void BtnImprimirClick();
    bool EdContaKeyDown(QKeyEvent& tecla);
    bool EdTipoKeyDown(QKeyEvent& tecla);
    bool maFornecedorKeyDown(QKeyEvent& tecla);

protected:
    void done(int resultado) override;

private:
    void ValidarTipo();
    void ValidarFornecedor();
    void CarregarTipoPadrao();
    void limparConta();

    int conta_ = 0;
    int layout_ = -1;
    int tipo_ = 0;
    QString banco_;
};

}  // namespace kv::finance::bank
