#pragma once

#include "finance/bank/ChequeCancellation.h"

#include <QDialog>

#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv::finance::bank {

// "Cancelamento de Cheque ": for an account and a cheque number, the titles
// the cheque settled are opened again and the cancellation is recorded in the
// account's movements, which the cheque's copy then shows.
class TFrmCancelaCheque : public QDialog {
    Q_OBJECT
public:
    explicit TFrmCancelaCheque(QWidget* parent = nullptr);
    ~TFrmCancelaCheque() override;

    int conta() const { return conta_; }

    QLineEdit* MaContaCorrente;
    QToolButton* SpConta;
    QLabel* LbBanco;
    QLabel* LbBancoNome;
    QLabel* LbAgencia;
    QLabel* LbConta;
    QLabel* LbApelido;
    QLineEdit* MaskEdit_Cheque;
    QToolButton* BtnDoc;
    QLabel* LbData;
    QLabel* LbValor;
    QLabel* LbPortador;
    QPushButton* BtnCancelarCheque;
    QPushButton* BtnCancelar;
    QPushButton* BtnSair;

public slots:
    void MaContaCorrenteExit();
    void SpContaClick();
    void MaskEdit_ChequeExit();
    void BtnDocClick();
    bool MaskEdit_ChequeKeyDown(QKeyEvent& tecla);
    void BtnCancelarChequeClick();
    void BtnCancelarClick();
    bool MaContaCorrenteKeyDown(QKeyEvent& tecla);

private:
    void mostrarCheque();

    int conta_ = 0;
    std::optional<ChequeCancellation::Cheque> cheque_;
};

}  // namespace kv::finance::bank
