#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kv::dataexchange {

// "Importação de Transportadora": the folder of the transport system's
// ma.add and the registration period of the people brought into the
// company's supplier register.
class TFrmImportacaoTransp : public QDialog {
    Q_OBJECT
public:
    explicit TFrmImportacaoTransp(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void BtnPrintClick();

    QLineEdit* edtDiretorio = nullptr;
    QLineEdit* edtDataInicial = nullptr;
    QLineEdit* edtDataFinal = nullptr;
    QProgressBar* Gauge = nullptr;
    QPushButton* SpeedButton_Parar = nullptr;
    QLabel* lblCodigo = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnSair = nullptr;
    bool parar_ = false;
};

}  // namespace kv::dataexchange
