#pragma once

#include "sales/forms/TFrmAprovacaoPedido.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::sales {

// "Cancelamento de Pedido": cancels an order with a reason and the manager
// responsible, or first takes an approved order's approval away.
class TFrmCancelaPedido : public QDialog {
    Q_OBJECT
public:
    explicit TFrmCancelaPedido(const OrderStepInput& entrada, QWidget* parent = nullptr);

    bool modoCancelamento() const { return modoCancelamento_; }
    QLineEdit* responsavel() const { return responsavel_; }
    QLabel* nomeResponsavel() const { return nomeResponsavel_; }
    QLineEdit* motivo() const { return motivo_; }
    QLabel* descricaoMotivo() const { return descricaoMotivo_; }
    QPushButton* botaoCancelar() const { return cancelar_; }
    QPushButton* botaoExcluir() const { return excluir_; }

    void Mask_GerenteExit();
    void edMotivoExit();
    // F2 or the search buttons: the sales managers, the cancellation reasons.
    void SpGerenteVendasClick();
    void SpeedButton1Click();
    void BtnGravarClick();    // "&Cancelar"
    void TBtnExcluirClick();  // "E&xcluir": takes the approval away

private:
    OrderStepInput entrada_;
    std::optional<OrderOnTheRoad> pedido_;
    bool modoCancelamento_ = false;
    int responsavelRegistro_ = 0;
    QLineEdit* responsavel_ = nullptr;
    QLabel* nomeResponsavel_ = nullptr;
    QLineEdit* motivo_ = nullptr;
    QLabel* descricaoMotivo_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QPushButton* excluir_ = nullptr;
};

}  // namespace kv::sales
