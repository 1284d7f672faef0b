#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv::finance::bank {

// "Transferência ": moves an amount from one bank account to another on a
// date (AccountTransfer writes the pair in one transaction).
class TFrmTransferencia : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTransferencia(QWidget* parent = nullptr);

    QLineEdit* MaDataI;
    QLineEdit* EdtDocumento;
    QLineEdit* NuValor;
    QLineEdit* EdtConta_O;
    QToolButton* BtnConta_Origem;
    QLabel* LbOrigem;
    QLineEdit* EdtConta_D;
    QToolButton* BtnConta_Destino;
    QLabel* LbDestino;
    QLineEdit* EdtHistorico_O;
    QLineEdit* EdtHistorico_D;
    QPushButton* btnsaldo;
    QPushButton* BtnGravar;
    QPushButton* BtnCancelar;
    QPushButton* BtnSair;

public slots:
    void EdtConta_OExit();
    void EdtConta_DExit();
    void BtnConta_OrigemClick();
    void BtnConta_DestinoClick();
    void btnsaldoClick();
    void BtnGravarClick();
    void BtnCancelarClick();
};

}  // namespace kv::finance::bank
