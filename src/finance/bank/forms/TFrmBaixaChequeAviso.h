#pragma once

#include "finance/bank/MovementClearing.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kv::finance::bank {

// "Baixa de Cheque e Aviso": a cheque or deposit notice typed, its open
// movement shown for correction, and every open movement of it cleared on
// one date (MovementClearing::baixarDocumento, one transaction).
class TFrmBaixaChequeAviso : public QDialog {
    Q_OBJECT
public:
    explicit TFrmBaixaChequeAviso(QWidget* parent = nullptr);

    QLineEdit* EdtDocumento;
    QToolButton* BtnDocumento;
    QRadioButton* rbDebito;
    QRadioButton* rbCredito;
    QGroupBox* Grupo;
    QLineEdit* MaData_Compe;
    QLineEdit* edData;
    QLineEdit* rxValor;
    QLineEdit* EdHistorico;
    QLabel* lbDocumento;
    QLabel* lbCodigo;
    QPushButton* BtnGravar;
    QPushButton* BtnCancelar;
    QPushButton* BtnSair;

public slots:
    void BuscarDocumento();
    void BtnGravarClick();
    void BtnCancelarClick();

private:
    QString tipo() const;
    int registro_ = 0;
};

}  // namespace kv::finance::bank
