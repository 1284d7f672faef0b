#pragma once

#include "platform/Decimal.h"
#include "stock/forms/CabecalhoEstoque.h"

#include <optional>

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kv::stock {

// "Lançamento de Inventário": the count of one product at a time, posted on
// its own under a fresh number; the header stays for the next product.
class TfrmInventIndividual : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInventIndividual(QWidget* parent = nullptr);
    ~TfrmInventIndividual() override;

    QLineEdit* edtCodEmp = nullptr;
    QLineEdit* edtCodDivisao = nullptr;
    QLineEdit* edtCodProduto = nullptr;
    QLineEdit* edtCodInvent = nullptr;
    QLineEdit* MaDataI = nullptr;
    QLineEdit* MaDataM = nullptr;
    QLineEdit* edtSaldoAtual = nullptr;
    QLineEdit* edtCustoAtual = nullptr;
    QLineEdit* edtNovoSaldo = nullptr;
    QLineEdit* edtNovoCusto = nullptr;
    QLineEdit* edtAjuste = nullptr;
    QLineEdit* edtCustoTotal = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    void edtCodEmpExit();
    void edtCodDivisaoExit();
    void edtCodProdutoExit();
    void edtCodInventExit();
    void MaDataIExit();
    void edtNovoSaldoExit();
    void edtNovoCustoExit();
    // True when the count was posted.
    bool BtnGravarClick();

private:
    // The typed value; nothing (with "Valor Inválido.") when unreadable.
    std::optional<Decimal> valorDigitado(QLineEdit* campo);
    bool exigirProduto(QLineEdit* campo);

    CampoCodigo empresa_, divisao_, produto_, inventario_;
    QString campoProduto_;
    int registroProduto_ = 0;
    int ultimoMovimento_ = 0;
    Decimal saldoAtual_, custoAtual_, novoSaldo_, total_;
};

}  // namespace kv::stock
