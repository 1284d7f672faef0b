#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::sales {

// "Relação de Pedido por Produtos": a range of order issue dates and the order
// of the lines; "&Imprimir" previews the report.
class TFrmRelPedidoVendasProduto : public QWidget {
    Q_OBJECT
public:
    explicit TFrmRelPedidoVendasProduto(QWidget* parent = nullptr);
    void imprimir();

    QLineEdit* MaDataI = nullptr;
    QLineEdit* MaDataF = nullptr;
    QRadioButton* rbCodigo = nullptr;
    QRadioButton* rbDescricao = nullptr;
    QPushButton* btImprimir = nullptr;
    QPushButton* btSair = nullptr;
};

}  // namespace kv::sales
