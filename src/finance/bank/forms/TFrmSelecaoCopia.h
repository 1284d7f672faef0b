#pragma once

#include "finance/bank/BankServices.h"

#include <QDialog>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace kv::finance::bank {

// "Módulo de Impressão" / " Emissão de Cópia de Cheques": the copies of the
// cheques issued on an account over a range of numbers, on the text printer
// or its preview. The signatures typed become the company's on closing.
class TFrmSelecaoCopia : public QDialog {
    Q_OBJECT
public:
    using Request = ChequeCopyRequest;
    using Result = ChequeCopyResult;

    explicit TFrmSelecaoCopia(QWidget* parent = nullptr);

    void applyRequest(const Request&) {}
    Result handBack() const { return {}; }
    int conta() const { return conta_; }

    QLineEdit* EdConta;
    QToolButton* SpConta;
    QLabel* LbConta;
    QLineEdit* EdChequeInicial;
    QLineEdit* EdChequeFinal;
    QLineEdit* EdAssinatura1;
    QLineEdit* EdAssinatura2;
    QLineEdit* EdAssinatura3;
    QCheckBox* ChBoCruzado;
    QCheckBox* ChBoVisado;
    QSpinBox* SpEdVias;
    QCheckBox* ChBoVisualiza;
    QPushButton* BtnImprimir;
    QPushButton* BtnConfigura;
    QPushButton* Office97Button1;
    QPushButton* BtnSair;

public slots:
    void EdContaExit();
    void SpContaClick();
    bool EdContaKeyDown(QKeyEvent& tecla);
    // Prints the copies of the range; false when the output could not open.
    bool BtnImprimirClick();

protected:
    void done(int resultado) override;

private:
    int conta_ = 0;
};

}  // namespace kv::finance::bank
