#pragma once

#include "purchasing/ImpressaoPedidoCompra.h"
#include "ui/ReportDocument.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::purchasing {

// "Impressão Pedido Compra": the purchase orders numbered in a range, in
// portrait (optionally as a half sheet), in landscape with each item's cost
// centre, or in landscape with each product's last purchase; printed at once
// or previewed. The layout and the half-sheet option are kept between uses.
class TfrmRelPedCompra : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelPedCompra(QWidget* parent = nullptr);

    // Where the pages go in place of the printer or the preview (tests):
    // `previa` tells which the user asked for.
    static std::function<void(const ui::ReportDocument&, bool previa)>& destino();

    QLineEdit *EdtInicial = nullptr, *edtFinal = nullptr;
    QRadioButton *RbRetrato = nullptr, *RbCentroCusto = nullptr, *RbUltimasCompras = nullptr;
    QCheckBox* ckbFolha = nullptr;
    QPushButton *BtnImprimir = nullptr, *btnVisualiza = nullptr, *BtnSair = nullptr;
    // The printer "Imprimir" sends the orders to.
    ui::ReportPrinterBox* impressora = nullptr;

    LayoutPedido layout() const;
    void setLayout(LayoutPedido layout);

public slots:
    // Builds the chosen layout for the range and prints it (`direto`) or
    // previews it; nothing when a number is blank or no order is found.
    void Imprimir(bool direto);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrarFolha();
};

}  // namespace kv::purchasing
