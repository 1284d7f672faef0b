#pragma once

#include "incoming/GravacaoNotaEntrada.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kv::ui {
class TKvDBGrid;
}

namespace kv::incoming {

class TDmNotaEntrada;

// "Importa Pedidos": the open items of approved purchase orders, marked and
// brought into the incoming invoice as its items. Either the supplier's
// items, searched by order number, date and description, or one order's
// items, all marked at once.
class TfrmImportaPedido : public QDialog {
    Q_OBJECT
public:
    TfrmImportaPedido(TDmNotaEntrada& dm, std::vector<ItemAprovadoImportado>& aprovados, QWidget* parent = nullptr);
    ~TfrmImportaPedido() override;

    // The search mode, for the supplier's orders, shown modally.
    static void PesquisarPedidos(QWidget* parent, TDmNotaEntrada& dm, int fornecedor,
                                 std::vector<ItemAprovadoImportado>& aprovados);
    // The order mode: that order's open items, all marked; an order without
    // any is told and nothing is shown.
    static void ImportarPedido(QWidget* parent, TDmNotaEntrada& dm, int registroPedido,
                               std::vector<ItemAprovadoImportado>& aprovados);

    int Fornecedor = 0;

    QWidget* pnlFiltro = nullptr;
    QLineEdit *edtPedidoInicial = nullptr, *edtPedidoFinal = nullptr, *edtDataInicial = nullptr,
              *edtDataFinal = nullptr, *edtProduto = nullptr;
    QPushButton *Office97Button1 = nullptr, *btnImportar = nullptr, *btnSair = nullptr;
    QCheckBox* chkTodos = nullptr;
    ui::TKvDBGrid* grdItens = nullptr;

public slots:
    void Office97Button1Click();
    void btnImportarClick();

private:
    TDmNotaEntrada& dm_;
    std::vector<ItemAprovadoImportado>& aprovados_;
};

}  // namespace kv::incoming
