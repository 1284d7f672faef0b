#include "nfe/forms/NfeForms.h"

#include "nfe/forms/TfrmGeraNfe.h"
#include "ui/forms/RegisterForms.h"

namespace kv::nfe {

void installNfeForms()
{
    ui::RegisterForms::addEntryPoint<TfrmGeraNfe>(QStringLiteral("frmGeraNfe"),
                                                  [](const ui::MenuRights&) { return new TfrmGeraNfe; });
}

}  // namespace kv::nfe
