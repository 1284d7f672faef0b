#pragma once

#include "platform/Decimal.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kv::finance::payables {

// "Saldo Despesa": a payable title is paid for less than its value; the
// remainder is the settlement's discount or becomes new open titles, written
// in TFrmTituloSaldoDespesa inside the settlement's unit of work.
class TFrmSaldoDespesa : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSaldoDespesa(QWidget* parent = nullptr);

    Decimal Saldo;
    int TituloRegistro = 0;
    bool Confirmado = false;
    bool GerarTitulos = false;

    QRadioButton* rbDesconto;
    QRadioButton* rbTitulo;
    QSpinBox* edtQuantidade;
    QPushButton* BtnGravar;
    QPushButton* BtnSair;

public slots:
    void rbClick();
    void BtnGravarClick();
};

}  // namespace kv::finance::payables
