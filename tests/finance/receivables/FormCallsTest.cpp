#include "app/SubsystemRegistrations.h"
#include "finance/receivables/forms/ReceivablesForms.h"
#include "finance/recurring/forms/RecurringForms.h"
#include "registries/forms/RegistryForms.h"
#include "ui/FormCatalogue.h"
#include "ui/FormEntryTypes.h"
#include "ui/forms/RegisterForms.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Every call of another subsystem's form that the subsystems declare names a
// class of the suite, and, when that form is built, sends the request and
// expects the result the form was registered with. This binary links every
// forms library that registers typed entries.
TEST(FormCalls, EveryDeclaredCallMatchesTheRegisteredForm)
{
    app::registerSubsystems();
    registries::installRegistryForms();
    finance::receivables::installReceivablesForms();
    finance::recurring::installRecurringForms();

    const QList<ui::FormCalls::Declared> calls = ui::FormCalls::all();
    ASSERT_FALSE(calls.isEmpty());
    int built = 0;
    for (const ui::FormCalls::Declared& call : calls) {
        const std::string where = (call.caller + QStringLiteral(" -> ") + call.className).toStdString();
        EXPECT_NE(ui::FormCatalogue::find(call.className), nullptr) << where << ": no such form class";
        const ui::RegisterForms::Entry* entry = ui::RegisterForms::find(call.className);
        if (!entry)
            continue;  // not built yet: the call says so (OpenFormTest)
        ++built;
        ASSERT_TRUE(entry->entryPoint.has_value()) << where << ": registered without a typed request";
        EXPECT_EQ(entry->entryPoint->types.describe().toStdString(), call.types.describe().toStdString())
            << where;
    }
    EXPECT_GE(built, 1);  // the revenue registry's call of the receivables' re-coding dialog
}

}  // namespace
}  // namespace kv
