#include "stock/forms/StockForms.h"

#include "stock/forms/TfrmEstoque_Mov_Tipo.h"
#include "ui/forms/RegisterForms.h"

namespace kv::stock {

void installStockForms()
{
    ui::RegisterForms::Entry tipos;
    tipos.create = [](const ui::MenuRights&) -> QWidget* {
        auto* form = new TfrmEstoque_Mov_Tipo;
        form->carregarDireitosDoForm();
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("TfrmEstoque_Mov_Tipo"), std::move(tipos));
}

}  // namespace kv::stock
