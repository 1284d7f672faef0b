#include "finance/bankfiles/forms/BankfilesForms.h"

#include "finance/bankfiles/forms/TFrmRemessaTitPagar.h"
#include "ui/forms/RegisterForms.h"

namespace kv::finance::bankfiles {

void installBankfilesForms()
{
    ui::RegisterForms::addEntryPoint<TFrmRemessaTitPagar>(
        QStringLiteral("TFrmRemessaTitPagar"), [](const ui::MenuRights&) { return new TFrmRemessaTitPagar; });
}

}  // namespace kv::finance::bankfiles
