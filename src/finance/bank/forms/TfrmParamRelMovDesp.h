#pragma once

#include "finance/bank/BankAccountByCode.h"
#include "finance/bank/MovementsByCode.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QKeyEvent;
class QToolButton;

namespace kv::finance::bank {

class BankAccountPanel;

// "Parâmetros -  Relatório de Movimentação / Despesa": the period, the kind of
// date, pending or cleared movements, an expense or revenue code, a company
// and an account; shows the movements by code in the summary or analytic
// layout. A company the user may not work in is refused.
class TfrmParamRelMovDesp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParamRelMovDesp(QWidget* parent = nullptr);

    // The request as the fields stand.
    MovementsByCode::Pedido pedido() const;
    // The report "&Imprimir" shows; none when the company was refused (the box says why).
    std::optional<ui::ReportDocument> documento();

    QList<QRadioButton*> rgMov;  // "Pendentes", "Baixadas", "Todas"
    QComboBox* cbFiltro;
    QLineEdit* MaDataI;
    QLineEdit* MaDataF;
    QRadioButton* rbGrupoDespesa;
    QRadioButton* rbGrupoReceita;
    QGroupBox* grupoCodigo;
    QLineEdit* MaskEdit_Codigo;
    QToolButton* sbDesp;
    QLabel* LbCodigo;
    QLineEdit* mskEmp;
    QToolButton* sbEmp;
    QLabel* LbEmpresa;
    BankAccountPanel* conta;
    QLineEdit* EdtConta;  // the account code of the panel
    QToolButton* BtnConta;
    QRadioButton* rbSintetico;
    QRadioButton* rbAnalitico;
    QPushButton* btnImp;
    QPushButton* Office97Button1;

public slots:
    void rgMovClick();
    void cbFiltroChange();
    void rbGrupoDespesaClick();
    void MaskEdit_CodigoExit();
    void mskEmpExit();
    void EdtContaExit();
    void btnImpClick();
    // An empty start becomes the first day of the month, an empty end today.
    void MaDataIEnter();
    void MaDataFEnter();
    // The expense or revenue search, then the code's exit at once.
    void sbDespClick();
    // The company search; the code padded to four digits with its trade name.
    void sbEmpClick();
    // The account search.
    void BtnContaClick();
    // F2 runs the field's search.
    bool MaskEdit_CodigoKeyDown(QKeyEvent& tecla);
    bool mskEmpKeyDown(QKeyEvent& tecla);
    bool EdtContaKeyDown(QKeyEvent& tecla);
    // Only digits and backspace reach the account code.
    bool EdtContaKeyPress(QKeyEvent& tecla);

private:
    int codigo_ = 0;
    std::optional<ContaBancaria> conta_;
};

}  // namespace kv::finance::bank
