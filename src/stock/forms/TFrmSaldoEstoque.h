#pragma once

#include "platform/Decimal.h"
#include "stock/forms/CabecalhoEstoque.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QWidget;

namespace kv::stock {

// "Saldo Estoque": the opening stock balance of a product at a date, with
// its purchase value and, optionally, purchase and sale values in dollars.
// It only enters: "&Incluir" opens the page, "&Gravar" stores and opens it
// again for the next product of the same company and date.
class TFrmSaldoEstoque : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSaldoEstoque(QWidget* parent = nullptr);

    QWidget* Cadastro = nullptr;  // the page
    QLineEdit* Edt_Empresa = nullptr;
    QLineEdit* MaPR_Registro = nullptr;
    QLineEdit* MaskEdit_Data = nullptr;
    QLineEdit* NuQtde = nullptr;
    QLineEdit* NuValor = nullptr;
    QLineEdit* NuTotal = nullptr;
    QLineEdit* edtCompraDolar = nullptr;
    QLineEdit* edtVendaDolar = nullptr;
    QPushButton* TBtnIncluir = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;

    int produto() const { return produto_; }

public slots:
    void TBtnIncluirClick();
    void BtnCancelarClick();
    // False when nothing was stored.
    bool BtnGravarClick();
    bool Edt_EmpresaExit();
    void MaPR_RegistroExit();
    void NuQtdeExit();

private:
    CampoCodigo empresa_;
    CampoCodigo produtoCampo_;
    QString coluna_;
    int produto_ = 0;
};

}  // namespace kv::stock
