#include "nfe/forms/NfeForms.h"

#include "nfe/forms/TfrmGeraNfe.h"
#include "nfe/forms/TfrmGerarNFeEst.h"
#include "nfe/forms/TfrmGerarNFeMuni.h"
#include "nfe/forms/TfrmLogNFE.h"
#include "ui/forms/RegisterForms.h"

namespace kv::nfe {

void installNfeForms()
{
    ui::RegisterForms::addEntryPoint<TfrmGeraNfe>(QStringLiteral("frmGeraNfe"),
                                                  [](const ui::MenuRights&) { return new TfrmGeraNfe; });
    ui::RegisterForms::addEntryPoint<TfrmGerarNFeMuni>(QStringLiteral("frmGerarNFeMuni"),
                                                       [](const ui::MenuRights&) { return new TfrmGerarNFeMuni; });
    ui::RegisterForms::addEntryPoint<TfrmGerarNFeEst>(QStringLiteral("frmGerarNFeEst"),
                                                      [](const ui::MenuRights&) { return new TfrmGerarNFeEst; });
    ui::RegisterForms::addEntryPoint<TfrmLogNFE>(QStringLiteral("frmLogNFE"),
                                                 [](const ui::MenuRights&) { return new TfrmLogNFE; });
}

}  // namespace kv::nfe
