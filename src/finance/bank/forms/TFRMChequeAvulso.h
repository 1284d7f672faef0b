#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv::finance::bank {

// "Emissão de Cheques Avulsos": one cheque that pays no title, printed on
// the layout of the account's bank; "Integrado ao Movimento Bancário" also
// records the number, a copy and a debit movement.
class TFRMChequeAvulso : public QDialog {
    Q_OBJECT
public:
    explicit TFRMChequeAvulso(QWidget* parent = nullptr);
    ~TFRMChequeAvulso() override;

    int layout() const { return layout_; }

    QLineEdit* EdConta;
    QToolButton* SpBtConta;
    QLabel* StConta;
    QLineEdit* EdNumCheque;
    QLineEdit* EdLocalidade;
    QLineEdit* EdFavorecido;
    QLineEdit* edValor;
    QLineEdit* edHistorico;
    QLineEdit* MaEdDataEmissao;
    QCheckBox* ChBoIntegradoSistema;
    QCheckBox* ChBoNominalBanco;
    QGroupBox* GroupBox1;
    QLabel* lblImpressora;
    QLabel* lblCaminho;
    QPushButton* BtnConfigura;
    QPushButton* Office97Button1;
    QCheckBox* ChBoVisualiza;
    QLabel* lblStatus;
    QPushButton* BtnImprimir;
    QPushButton* BtnSair;

public slots:
    void EdContaExit();
    void SpBtContaClick();
    void EdNumChequeExit();
    void ChBoNominalBancoClick();
    void BtnImprimirClick();
    bool EdContaKeyDown(QKeyEvent& tecla);

private:
    int conta_ = 0;
    int layout_ = -1;
    QString banco_;
};

}  // namespace kv::finance::bank
