#pragma once

#include "purchasing/AprovacaoPedidoCompra.h"
#include "users/Rights.h"

#include <QDate>
#include <QWidget>

class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kv::purchasing {

class PainelFiltroPedidos;

// "Aprovação de Compra": the purchase orders a filter and a situation find,
// their items, and approving or rejecting the selected one until an incoming
// invoice receives it.
class TfrmAprovacaoPedCompra : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAprovacaoPedCompra(QWidget* parent = nullptr);

    void setDireitos(const users::Rights& direitos);
    // The approval date of this opening of the form (the server's date when
    // it was created).
    QDate dataAprovacao() const { return dataServidor_; }

    PainelFiltroPedidos* Filtro = nullptr;
    QRadioButton *RbEmAprovacao = nullptr, *RbAprovado = nullptr, *RbRejeitado = nullptr, *RbTodos = nullptr;
    QTableWidget *GridPedido = nullptr, *GridItens = nullptr;
    QPushButton *BtnLocalizar = nullptr, *BtnAprovar = nullptr, *BtnRejeitar = nullptr, *BtnSair = nullptr;

    const QList<PedidoListado>& pedidos() const { return pedidos_; }

public slots:
    void LocalizarClick();
    void AprovarClick();
    void RejeitarClick();

private:
    // Order `i` of the list into grid row `linha`.
    void mostrarPedido(int i, int linha);
    void mostrarItens();
    void mudarSituacao(const QString& situacao);
    int situacaoDoFiltro() const;

    QDate dataServidor_;
    QList<PedidoListado> pedidos_;
};

}  // namespace kv::purchasing
