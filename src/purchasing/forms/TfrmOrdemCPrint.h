#pragma once

#include "ui/ReportDocument.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::purchasing {

// "Ordem de Compra": the printed classic order. The caller gives the key
// range and whether the order has a delivery address, prepares it, then
// prints or previews it.
class TfrmOrdemCPrint {
public:
    TfrmOrdemCPrint();
    ~TfrmOrdemCPrint();
    TfrmOrdemCPrint(const TfrmOrdemCPrint&) = delete;
    TfrmOrdemCPrint& operator=(const TfrmOrdemCPrint&) = delete;

    int PrimeiroRegistro = 0, UltimoRegistro = 0;
    bool TemEnderecoEntrega = false;

    // Reads the orders and lays the pages out; an error is shown as its
    // text and the pages hold what was read.
    void PrepararImpressao();
    // Through the printer panel: to the printer chosen for this run (a key
    // pressed in `pai` while it prints stops it), or to the shared preview.
    void Imprimir(QWidget* pai);
    void Visualizar();

    // The shared printer panel the pages go through. It is never shown: the
    // caller's window has the print buttons, and the printer is the one the
    // user chose for this run in any report window.
    QPointer<ui::ReportPrinterBox> impressora;

    const ui::ReportDocument& documento() const { return documento_; }
    // Where the pages go in place of the printer or the preview (tests).
    static std::function<void(const ui::ReportDocument&, bool previa)>& destino();

private:
    ui::ReportDocument documento_;
};

}  // namespace kv::purchasing
