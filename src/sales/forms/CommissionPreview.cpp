#include "sales/forms/CommissionPreview.h"

#include "ui/ReportDocument.h"
#include "ui/forms/TFrmQckrptPreview.h"

namespace kv::sales {

namespace {
std::function<void(const ui::ReportDocument&)>& hook()
{
    static std::function<void(const ui::ReportDocument&)> f;
    return f;
}
}  // namespace

void mostrarRelatorioDeVendas(const ui::ReportDocument& doc)
{
    if (hook())
        hook()(doc);
    else
        ui::TFrmQckrptPreview::MostrarRelatorio(doc);
}

void setPreviewDeVendas(std::function<void(const ui::ReportDocument&)> preview) { hook() = std::move(preview); }

}  // namespace kv::sales
