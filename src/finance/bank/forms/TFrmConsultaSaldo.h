#pragma once

#include "finance/bank/BalanceQuery.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace kv::finance::bank {

// "Consulta Saldo": bank accounts with their cleared balance at the end of
// a day, filtered by company, bank and account, and their total.
class TFrmConsultaSaldo : public QDialog {
    Q_OBJECT
public:
    explicit TFrmConsultaSaldo(QWidget* parent = nullptr);

    QLineEdit* MaDataI;
    QLineEdit* edtEmissao;
    QLineEdit* edtEmpresa;
    QToolButton* btnEmpresa;
    QLabel* lbEmpresa;
    QLineEdit* edtCodBanco;
    QToolButton* btnBanco;
    QLabel* lbBanco;
    QLineEdit* edtConta;
    QToolButton* btnConta;
    QLabel* lbConta;
    QTableWidget* DBGrid1;
    QLineEdit* edTotal;
    QPushButton* BtnLocalizar;
    QPushButton* btnImprimir;
    QPushButton* BtnSair;

    int contaEscolhida() const { return conta_; }

public slots:
    void edtEmpresaExit();
    void edtCodBancoExit();
    void edtContaExit();
    void BtnLocalizarClick();
    // "Demonstrativo de saldo" of the list shown, in the preview; nothing
    // without a list or with an empty one (false).
    bool btnImprimirClick();
    // The grid's pop-up "Exportar para Microsoft Excel...": asks for the file
    // and writes the list shown to it.
    void ExportarparaMicrosoftExcel1Click();
    // Writes the list shown to the workbook; false without a list.
    bool exportar(const QString& arquivo);

private:
    int conta_ = 0;
    BalanceQuery::Resultado resultado_;
    std::optional<BalanceQuery::Filtro> filtro_;
};

}  // namespace kv::finance::bank
