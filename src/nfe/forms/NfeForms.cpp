#include "nfe/forms/NfeForms.h"

#include "nfe/forms/TfmConsultaNFE.h"
#include "nfe/forms/TfrmGeraNfe.h"
#include "nfe/forms/TfrmGerarNFeEst.h"
#include "nfe/forms/TfrmGerarNFeMuni.h"
#include "nfe/forms/TfrmLogNFE.h"
#include "nfe/forms/TfrmResgataXmlRetorno.h"
#include "ui/forms/RegisterForms.h"

namespace kv::nfe {

namespace {

template <class Form> void adicionarItemDeMenu(const QString& nome)
{
    ui::RegisterForms::Entry e;
    e.create = [](const ui::MenuRights&) -> QWidget* {
        auto* f = new Form;
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    };
    ui::RegisterForms::add(nome, std::move(e));
}

}  // namespace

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
    adicionarItemDeMenu<TfmConsultaNFE>(QStringLiteral("fmConsultaNFE"));
    adicionarItemDeMenu<TfrmResgataXmlRetorno>(QStringLiteral("frmResgataXmlRetorno"));
    ui::FormCalls::declare(kAbrirNotaSaida);
    ui::FormCalls::declare(kCancelamentoNFSaida);
}

}  // namespace kv::nfe
