/*
 * Registers the payables report launcher under the name "frmRelCPagar"; the window is built
 * without a parent, and only when the entry is opened.
 */
#include "finance/payables/forms/PayablesReportForms.h"

#include "finance/payables/forms/TfrmRelCPagar.h"
#include "ui/forms/RegisterForms.h"

namespace kv::finance::payables {

void installPayablesReportForms()
{
    ui::RegisterForms::Entry launcher;
    launcher.create = [](const ui::MenuRights&) -> QWidget* {
        auto* form = new TfrmRelCPagar;
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("frmRelCPagar"), std::move(launcher));
}

}  // namespace kv::finance::payables
