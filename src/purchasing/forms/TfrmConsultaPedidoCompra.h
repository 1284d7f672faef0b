#pragma once

#include "purchasing/CarteiraPedidoCompra.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kv::purchasing {

class PainelFiltroPedidos;

// "Carteira de Pedidos": the purchase orders still open or already received
// (at least in part), with the items of the selected one and the invoice
// that received each; a double click opens the order in the order form.
// It writes nothing.
class TfrmConsultaPedidoCompra : public QWidget {
    Q_OBJECT
public:
    explicit TfrmConsultaPedidoCompra(QWidget* parent = nullptr);

    PainelFiltroPedidos* Filtro = nullptr;
    QRadioButton *RbAberto = nullptr, *RbLiquidados = nullptr;
    QLabel* LbTotal = nullptr;
    QTableWidget *GridPedido = nullptr, *GridItens = nullptr;
    QPushButton *BtnLocalizar = nullptr, *BtnSair = nullptr;

    const QList<PedidoListado>& pedidos() const { return pedidos_; }
    const QList<ItemListadoPedido>& itens() const { return itens_; }

public slots:
    void LocalizarClick();
    // The order of the grid's current row, in the order form, modally.
    void AbrirPedido();

private:
    void mostrarItens();
    const PedidoListado* pedidoAtual() const;

    char status_ = kCarteiraAberto;  // fixed at each search
    bool preenchendo_ = false;
    QList<PedidoListado> pedidos_;
    QList<ItemListadoPedido> itens_;
};

}  // namespace kv::purchasing
