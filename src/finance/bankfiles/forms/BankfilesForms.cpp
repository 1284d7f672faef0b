#include "finance/bankfiles/forms/BankfilesForms.h"

#include "finance/bankfiles/forms/TFrmCancelaRemessaTitPagar.h"
#include "finance/bankfiles/forms/TFrmRelOcorrenciasTitPagar.h"
#include "finance/bankfiles/forms/TFrmRemessaTitPagar.h"
#include "finance/bankfiles/forms/TFrmRetornoTitPagar.h"
#include "ui/forms/RegisterForms.h"

namespace kv::finance::bankfiles {

namespace {

// A form opened by its class name without a typed request.
template <typename Form> ui::RegisterForms::Entry simples()
{
    ui::RegisterForms::Entry entry;
    entry.create = [](const ui::MenuRights&) -> QWidget* { return new Form; };
    return entry;
}

}  // namespace

void installBankfilesForms()
{
    ui::RegisterForms::addEntryPoint<TFrmRemessaTitPagar>(
        QStringLiteral("TFrmRemessaTitPagar"), [](const ui::MenuRights&) { return new TFrmRemessaTitPagar; });
    ui::RegisterForms::addEntryPoint<TFrmCancelaRemessaTitPagar>(
        QStringLiteral("TFrmCancelaRemessaTitPagar"),
        [](const ui::MenuRights&) { return new TFrmCancelaRemessaTitPagar; });
    ui::RegisterForms::addEntryPoint<TFrmRetornoTitPagar>(
        QStringLiteral("TFrmRetornoTitPagar"), [](const ui::MenuRights&) { return new TFrmRetornoTitPagar; });
    ui::RegisterForms::add(QStringLiteral("TFrmRelOcorrenciasTitPagar"), simples<TFrmRelOcorrenciasTitPagar>());
}

}  // namespace kv::finance::bankfiles
