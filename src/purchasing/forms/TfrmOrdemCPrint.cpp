/*
 * Turns a key range of purchase orders into a laid-out document and sends it to the printer or the
 * preview. PrepararImpressao() has to run first: Imprimir() and Visualizar() only pass on the
 * stored documento_, which is empty until then. Both give it to destino() instead when one is set.
 */
#include "purchasing/forms/TfrmOrdemCPrint.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/StoredPictures.h"
#include "platform/MessageService.h"
#include "purchasing/ImpressaoOrdemClassica.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>

namespace kv::purchasing {

std::function<void(const ui::ReportDocument&, bool)>& TfrmOrdemCPrint::destino()
{
    static std::function<void(const ui::ReportDocument&, bool)> d;
    return d;
}

TfrmOrdemCPrint::TfrmOrdemCPrint() : impressora(new ui::ReportPrinterBox(false)) {}

TfrmOrdemCPrint::~TfrmOrdemCPrint()
{
    // QPointer turns null when a parent window deletes the panel, so it is not deleted twice.
    delete impressora.data();  // null when the caller's window took it and is gone
}

void TfrmOrdemCPrint::PrepararImpressao()
{
    QList<OrdemParaImprimir> ordens;
    const TimbreOrdem timbre = TimbreOrdem::daEmpresa();
    QImage logo;
    try {
        ordens = OrdensParaImprimir(PrimeiroRegistro, UltimoRegistro, TemEnderecoEntrega);
        if (timbre.logo) {
            // An inner try of its own keeps a bad logo from discarding the orders already read.
            try {
                CarregarLogoEmpresa(logo);
            } catch (...) {
                logo = QImage();  // errors of the logo are ignored
            }
        }
    } catch (const std::exception& e) {
        MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8(e.what()));
    }
    // Runs even after a failed read, then with an empty list of orders.
    try {
        documento_ = LayoutOrdemClassica(ordens, timbre, logo).render();
    } catch (const std::exception& e) {
        MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8(e.what()));
    }
}

void TfrmOrdemCPrint::Imprimir(QWidget* pai)
{
    if (destino()) {
        destino()(documento_, false);
        return;
    }
    // Hidden inside the caller's window, so that a key pressed there stops
    // the print.
    if (pai && impressora->parentWidget() != pai) {
        // From here `pai` owns the panel.
        impressora->setParent(pai);
        impressora->hide();
    }
    impressora->CBPreview->setChecked(false);
    impressora->entregar(documento_);
}

void TfrmOrdemCPrint::Visualizar()
{
    if (destino()) {
        destino()(documento_, true);
        return;
    }
    impressora->CBPreview->setChecked(true);
    impressora->entregar(documento_);
}

}  // namespace kv::purchasing
