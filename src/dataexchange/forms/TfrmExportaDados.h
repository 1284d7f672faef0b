#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv::dataexchange {

// "Exportação de Dados": the period, the date it considers, payables or
// receivables, an optional company and bank account, and the workbook the
// title items are written to.
class TfrmExportaDados : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExportaDados(QWidget* parent = nullptr);

    bool AchaEmpresa();
    bool AchaConta();

private:
    void edEmpresaExit();
    void edContaExit();
    void BtnGerarClick();

    QLineEdit* edDtIni = nullptr;
    QLineEdit* edDtFin = nullptr;
    QComboBox* cbTpData = nullptr;
    QComboBox* cbTpDados = nullptr;
    QLineEdit* edEmpresa = nullptr;
    QLabel* stEmpresa = nullptr;
    QToolButton* sbBuscaEmpresa = nullptr;
    QLineEdit* edConta = nullptr;
    QLabel* StConta = nullptr;
    QToolButton* sbBuscaConta = nullptr;
    QLineEdit* edFile = nullptr;
    QPushButton* BtnGerar = nullptr;
    QPushButton* BtnSair = nullptr;
};

}  // namespace kv::dataexchange
