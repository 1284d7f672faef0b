/*
 * Fills the table of form classes with factories for the tax windows, so that other code opens
 * them by name; a window is built only when its factory is called.
 */
#include "fiscal/forms/FiscalForms.h"

#include "fiscal/forms/TfrmFiscalTexto.h"
#include "fiscal/forms/TfrmGeraADE.h"
#include "fiscal/forms/TfmTributacaoAtualiza.h"
#include "ui/forms/RegisterForms.h"

namespace kv::fiscal {

void installFiscalForms()
{
    ui::RegisterForms::Entry in86;
    in86.create = [](const ui::MenuRights&) -> QWidget* {
        auto* f = new TfrmGeraADE;
        // The factory hands out a bare pointer, so the window frees itself when closed; without
        // this flag a closed window would stay in memory.
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    };
    ui::RegisterForms::add(QStringLiteral("frmGeraADE"), std::move(in86));

    ui::RegisterForms::Entry texto;
    texto.create = [](const ui::MenuRights&) -> QWidget* {
        auto* f = new TfrmFiscalTexto;
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    };
    ui::RegisterForms::add(QStringLiteral("frmFiscalTexto"), std::move(texto));

    // Opened only by the outgoing invoice form's "Tributação".
    ui::RegisterForms::addEntryPoint<TfmTributacaoAtualiza>(
        QStringLiteral("fmTributacaoAtualiza"), [](const ui::MenuRights&) { return new TfmTributacaoAtualiza; });
}

}  // namespace kv::fiscal
