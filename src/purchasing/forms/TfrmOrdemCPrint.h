#pragma once

#include "ui/ReportDocument.h"

#include <functional>

class QWidget;

namespace kv::purchasing {

// "Ordem de Compra": the printed classic order. The caller gives the key
// range and whether the order has a delivery address, prepares it, then
// prints or previews it.
class TfrmOrdemCPrint {
public:
    int PrimeiroRegistro = 0, UltimoRegistro = 0;
    bool TemEnderecoEntrega = false;

    // Reads the orders and lays the pages out; an error is shown as its
    // text and the pages hold what was read.
    void PrepararImpressao();
    // To the printer, or to the shared preview.
    void Imprimir(QWidget* pai);
    void Visualizar();

    const ui::ReportDocument& documento() const { return documento_; }
    // Where the pages go in place of the printer or the preview (tests).
    static std::function<void(const ui::ReportDocument&, bool previa)>& destino();

private:
    ui::ReportDocument documento_;
};

}  // namespace kv::purchasing
