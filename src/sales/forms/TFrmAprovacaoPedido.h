#pragma once

#include "sales/OrderApproval.h"
#include "sales/OrderPortfolio.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::sales {

class TfmGeraFinacReceber;

// What the portfolio hands the approval and the cancellation: the selected
// order's row, the level the user acts at and the date the form shows.
struct OrderStepInput {
    OrderRow linha;  // a row of the portfolio's list
    OfferedLevel nivel;
    QDate data;
};

// The withdrawal of an approval, as both forms ask it: "Deseja realmente
// Cancelar ?", then `retirar`, whose refusal ("Pedido já Faturado.") or
// failure is shown. True when the approval was taken away.
bool confirmarRetirada(const std::function<std::optional<QString>()>& retirar);

// "Aprovação": approves an order at one level, or withdraws its approval.
class TFrmAprovacaoPedido : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAprovacaoPedido(const OrderStepInput& entrada, QWidget* parent = nullptr);

    bool modoAprovacao() const { return modoAprovacao_; }
    QLineEdit* aprovador() const { return aprovador_; }
    QLabel* nomeAprovador() const { return nomeAprovador_; }
    QTableWidget* produtos() const { return produtos_; }
    QLineEdit* desconto1() const { return desconto1_; }
    QLineEdit* desconto2() const { return desconto2_; }
    QLabel* valorPedido() const { return valor_; }
    QPushButton* botaoAprovar() const { return aprovar_; }
    QPushButton* botaoRetirar() const { return retirar_; }

    bool Mask_GerenteExit();
    // F2 in the approver's code or its search button: the company's approvers.
    void SpGerenteVendasClick();
    void RecalcularPedido();
    void BtnGravarClick();    // "&Aprovar"
    void TBtnExcluirClick();  // "Cancelar Aprovação"

    // Where the instalment dialog is prepared and shown; tests drive it.
    static void setInstalmentDriver(std::function<int(TfmGeraFinacReceber&)> driver);

private:
    void montar();
    void mostrarItens();
    QList<OrderRow> produtosEditados() const;

    OrderStepInput entrada_;
    std::optional<OrderOnTheRoad> pedido_;
    bool modoAprovacao_ = false;
    int aprovadorRegistro_ = 0;
    QLineEdit* aprovador_ = nullptr;
    QLabel* nomeAprovador_ = nullptr;
    QTableWidget* produtos_ = nullptr;
    QTableWidget* servicos_ = nullptr;
    QLineEdit* desconto1_ = nullptr;
    QLineEdit* desconto2_ = nullptr;
    QLabel* valor_ = nullptr;
    QPushButton* aprovar_ = nullptr;
    QPushButton* retirar_ = nullptr;
};

}  // namespace kv::sales
