#pragma once

#include "platform/Decimal.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kv::finance::receivables {

// "Saldo Receita": a receivable title is settled for less than its value;
// the difference is booked as the settlement's discount or split into new
// open titles, written in TFrmTituloSaldoReceita inside the settlement's
// unit of work.
class TFrmSaldoReceita : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSaldoReceita(QWidget* parent = nullptr);

    Decimal Diferenca;
    int TituloOrigem = 0;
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

}  // namespace kv::finance::receivables
