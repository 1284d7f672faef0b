#pragma once

#include "registries/ClientConsultations.h"

#include <QObject>

class QPushButton;
class QWidget;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The client form's bottom buttons that open the shown client's order
// portfolio, receivables portfolio and financial record, and the sales order
// form. Each opens its form by class name; a form that is not built opens
// nothing.
class ClientConsultationButtons : public QObject {
    Q_OBJECT
public:
    // The buttons go before the first of `antesDe`'s row.
    ClientConsultationButtons(QWidget& form, db::DataSet* clientes, QWidget* antesDe);

    QPushButton* Office97Button_consultitulo = nullptr;  // "Consulta Duplicatas"
    QPushButton* Office97Button_consulpedido = nullptr;  // "Consulta Pedidos"
    QPushButton* Office97Button3 = nullptr;              // "Ficha "
    QPushButton* BtnPedidoVendas = nullptr;              // "Pedido de Vendas"

    // The shown client as the consultations need it.
    ClientConsultations::Cliente cliente() const;

    void Office97Button_consulpedidoClick();
    void Office97Button_consultituloClick();
    void Office97Button3Click();
    // The older sales order form, empty, whatever client is shown.
    void BtnPedidoVendasClick();

private:
    void habilitar();
    QWidget& form_;
    db::DataSet* clientes_;
};

}  // namespace kv::registries
