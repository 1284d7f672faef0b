#include "finance/receivables/forms/ReceivablesForms.h"

#include "finance/receivables/forms/TFrmTrocaReceitaTitulos.h"
#include "ui/forms/RegisterForms.h"

namespace kv::finance::receivables {

void installReceivablesForms()
{
    ui::RegisterForms::addEntryPoint<TFrmTrocaReceitaTitulos>(
        QStringLiteral("FrmTrocaReceitaTitulos"),
        [](const ui::MenuRights&) { return new TFrmTrocaReceitaTitulos; });
}

}  // namespace kv::finance::receivables
