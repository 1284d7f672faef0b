/*
 * Puts the data-exchange windows into the table of form classes under string names, each with a
 * way to build it. Nothing is built here; a window comes into being when its entry's function is
 * called.
 */
#include "dataexchange/forms/DataExchangeForms.h"

#include "dataexchange/forms/TFrmImportacaoTransp.h"
#include "dataexchange/forms/TFrm_ImportacaoNF.h"
#include "dataexchange/forms/TFrmVersaoAnterior.h"
#include "dataexchange/forms/TfrmExportaDados.h"
#include "ui/forms/RegisterForms.h"

namespace kv::dataexchange {

void installDataExchangeForms()
{
    ui::RegisterForms::Entry exporta;
    exporta.create = [](const ui::MenuRights&) -> QWidget* {
        auto* f = new TfrmExportaDados;
        // The form is built without a parent, so it frees itself on closing; whoever gets the
        // pointer must not use it after that. Such a form has to be on the heap.
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    };
    ui::RegisterForms::add(QStringLiteral("frmExportaDados"), std::move(exporta));

    // Opened from the migration form's "Transportadoras".
    ui::RegisterForms::Entry transp;
    transp.create = [](const ui::MenuRights&) -> QWidget* {
        auto* f = new TFrmImportacaoTransp;
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    };
    ui::RegisterForms::add(QStringLiteral("FrmImportacaoTransp"), std::move(transp));

    // Opened only by the outgoing invoice form's import button.
    ui::RegisterForms::addEntryPoint<TFrm_ImportacaoNF>(
        QStringLiteral("Frm_ImportacaoNF"), [](const ui::MenuRights&) { return new TFrm_ImportacaoNF; });
    ui::RegisterForms::addWindow<TFrmVersaoAnterior>(QStringLiteral("FrmVersaoAnterior"));
}

}  // namespace kv::dataexchange
