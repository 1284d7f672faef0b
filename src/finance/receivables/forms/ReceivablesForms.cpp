#include "finance/receivables/forms/ReceivablesForms.h"

#include "finance/receivables/forms/TFrmTrocaReceitaTitulos.h"
#include "ui/forms/RegisterForms.h"

namespace kv::finance::receivables {

void installReceivablesForms()
{
    ui::RegisterForms::Entry entry;
    entry.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmTrocaReceitaTitulos; };
    ui::RegisterForms::add(QStringLiteral("FrmTrocaReceitaTitulos"), std::move(entry));
}

}  // namespace kv::finance::receivables
