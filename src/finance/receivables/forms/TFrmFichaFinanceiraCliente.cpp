/*
 * Builds a client's financial record on request and shows it as a report, with this window serving
 * only as the carrier that closes itself afterwards.
 */
#include "finance/receivables/forms/TFrmFichaFinanceiraCliente.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/receivables/reports/FichaFinanceira.h"
#include "platform/MessageService.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QTimer>

namespace kv::finance::receivables {

TFrmFichaFinanceiraCliente::TFrmFichaFinanceiraCliente(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmFichaFinanceiraCliente"));
    setWindowTitle(QStringLiteral("Ficha Financeira"));
}

// One destination shared by all instances. It is returned by reference so a caller can assign its
// own; while it is empty, CarregarDados uses the shared preview.
std::function<void(const ui::ReportDocument&)>& TFrmFichaFinanceiraCliente::mostrar()
{
    static std::function<void(const ui::ReportDocument&)> destino;
    return destino;
}

void TFrmFichaFinanceiraCliente::applyRequest(const Request& pedido)
{
    Cliente = pedido.cliente;
    // The record is a report: it shows in the preview, this window closes.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop, after applyRequest has returned to its caller. The timer is
        // tied to this object and won't fire once it is destroyed.
        CarregarDados();
        close();
    });
}

// Errors are caught and shown here, so the close that follows in applyRequest still takes place.
void TFrmFichaFinanceiraCliente::CarregarDados()
{
    try {
        FichaFinanceira f;
        f.CarregarDados(Cliente);
        f.empresa = configuracaoEmpresa().EM_RAZAO;
        f.codigoEmpresa = configuracaoEmpresa().CECODEMP;
        const ui::ReportDocument paginas = f.relatorio();
        if (mostrar())
            mostrar()(paginas);
        else
            ui::TFrmQckrptPreview::MostrarRelatorio(paginas);
    } catch (const std::exception& e) {
        MessageService::error(PegarNomeModulo(), textoDoErro(e));
    }
}

}  // namespace kv::finance::receivables
