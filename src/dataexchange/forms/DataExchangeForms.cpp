#include "dataexchange/forms/DataExchangeForms.h"

#include "dataexchange/forms/TfrmExportaDados.h"
#include "ui/forms/RegisterForms.h"

namespace kv::dataexchange {

void installDataExchangeForms()
{
    ui::RegisterForms::Entry exporta;
    exporta.create = [](const ui::MenuRights&) -> QWidget* {
        auto* f = new TfrmExportaDados;
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    };
    ui::RegisterForms::add(QStringLiteral("frmExportaDados"), std::move(exporta));
}

}  // namespace kv::dataexchange
