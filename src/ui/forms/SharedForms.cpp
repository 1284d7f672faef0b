#include "ui/forms/SharedForms.h"

#include "db/DataSet.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/ScreenLog.h"
#include "ui/forms/TFRMCadFechamento_Mensal.h"
#include "ui/forms/TFRMSelecionaNota.h"
#include "ui/forms/TFgaRetornaEmpresa.h"
#include "ui/forms/TfrmSelecaoEmpresa.h"

namespace kv::ui {

void installSharedForms()
{
    InstalarNomeTelaLog();
    RegisterForms::Entry fechamento;
    // The form loads the user's rights on its own form name.
    fechamento.create = [](const MenuRights&) -> QWidget* { return new TFRMCadFechamento_Mensal; };
    fechamento.locate = [](QWidget& w, const RegisterForms::Context& c) {
        if (auto* form = qobject_cast<TFRMCadFechamento_Mensal*>(&w))
            form->LocalizarRegistro(c.list->value(QStringLiteral("FM_REGISTRO")));
    };
    RegisterForms::add(QString::fromLatin1(TFRMCadFechamento_Mensal::kNomeForm), std::move(fechamento));

    // The pickers: their callers fill and read them; opened by name they show
    // as they open by themselves.
    RegisterForms::add(QStringLiteral("FgaRetornaEmpresa"),
                       {[](const MenuRights&) -> QWidget* { return new TFgaRetornaEmpresa; }, {}, {}});
    RegisterForms::add(QStringLiteral("frmSelecaoEmpresa"),
                       {[](const MenuRights&) -> QWidget* { return new TfrmSelecaoEmpresa; }, {}, {}});
    RegisterForms::add(QStringLiteral("FRMSelecionaNota"),
                       {[](const MenuRights&) -> QWidget* { return new TFRMSelecionaNota; }, {}, {}});
}

}  // namespace kv::ui
