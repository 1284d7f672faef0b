#include "purchasing/forms/TfrmOrdemCPrint.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/StoredPictures.h"
#include "platform/MessageService.h"
#include "purchasing/ImpressaoOrdemClassica.h"
#include "ui/forms/TFrmQckrptPreview.h"

namespace kv::purchasing {

std::function<void(const ui::ReportDocument&, bool)>& TfrmOrdemCPrint::destino()
{
    static std::function<void(const ui::ReportDocument&, bool)> d;
    return d;
}

void TfrmOrdemCPrint::PrepararImpressao()
{
    QList<OrdemParaImprimir> ordens;
    const TimbreOrdem timbre = TimbreOrdem::daEmpresa();
    QImage logo;
    try {
        ordens = OrdensParaImprimir(PrimeiroRegistro, UltimoRegistro, TemEnderecoEntrega);
        if (timbre.logo) {
            try {
                CarregarLogoEmpresa(logo);
            } catch (...) {
                logo = QImage();  // errors of the logo are ignored
            }
        }
    } catch (const std::exception& e) {
        MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8(e.what()));
    }
    try {
        documento_ = LayoutOrdemClassica(ordens, timbre, logo).render();
    } catch (const std::exception& e) {
        MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8(e.what()));
    }
}

void TfrmOrdemCPrint::Imprimir(QWidget* pai)
{
    if (destino())
        destino()(documento_, false);
    else
        ui::TFrmQckrptPreview(documento_, pai).imprimir();
}

void TfrmOrdemCPrint::Visualizar()
{
    if (destino())
        destino()(documento_, true);
    else
        ui::TFrmQckrptPreview::MostrarRelatorio(documento_);
}

}  // namespace kv::purchasing
