/*
 * Registers the incoming goods windows under the names they are opened by. The two import forms
 * need an Entry with their own create function, because their constructors take the shared import
 * data sets; the others go through addWindow. The process form also has a locate function, which
 * moves it to the record current in the caller's list.
 */
#include "incoming/forms/IncomingForms.h"

#include "incoming/forms/TfmImportacaoCarteira.h"
#include "incoming/forms/TfmImportacaoProcesso.h"
#include "incoming/forms/TfrmNotaEntrada.h"
#include "incoming/forms/TFRMRelEntradasAvulsas.h"
#include "incoming/forms/TFrmRelacaoEntrada.h"
#include "incoming/forms/TfrmEntradaAvulsa.h"
#include "incoming/forms/TfrmNotaEntradaCompra.h"
#include "invoicing/TdmNotaSaida.h"
#include "ui/forms/RegisterForms.h"

namespace kv::incoming {

void installIncomingForms()
{
    ui::RegisterForms::Entry carteira;
    carteira.create = [](const ui::MenuRights&) -> QWidget* {
        // The invoice data module holds the import data sets the portfolio
        // shares with the invoice form.
        auto* form = new TfmImportacaoCarteira(invoicing::TdmNotaSaida::instancia().importacao);
        // The form is created without a parent, so this attribute is what frees it when it is
        // closed.
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("fmImportacaoCarteira"), std::move(carteira));

    ui::RegisterForms::Entry processo;
    // Unlike the portfolio, this form depends on the user's menu rights: VisualizaLog is handed to
    // its constructor.
    processo.create = [](const ui::MenuRights& direitos) -> QWidget* {
        auto* form =
            new TfmImportacaoProcesso(invoicing::TdmNotaSaida::instancia().importacao, direitos.VisualizaLog);
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    };
    // Opened from the portfolio on its current process.
    processo.locate = [](QWidget& w, const ui::RegisterForms::Context& c) {
        // The table passes a plain QWidget; for another type the cast gives null and nothing is
        // done.
        if (auto* form = qobject_cast<TfmImportacaoProcesso*>(&w)) {
            form->AbertoDaCarteira = true;
            form->LocalizarRegistro(int(c.list->field(QStringLiteral("IP_REGISTRO")).asInteger()));
        }
    };
    // The entry is moved into the table, so create and locate must both be set before this line.
    ui::RegisterForms::add(QStringLiteral("fmImportacaoProcesso"), std::move(processo));
    ui::RegisterForms::gateByMenuItem(QStringLiteral("fmImportacaoProcesso"));
    ui::RegisterForms::addWindow<TfrmNotaEntradaCompra>(QStringLiteral("TfrmNotaEntradaCompra"));
    ui::RegisterForms::addWindow<TfrmNotaEntrada>(QStringLiteral("TfrmNotaEntrada"));
    ui::RegisterForms::addWindow<TfrmEntradaAvulsa>(QStringLiteral("TfrmEntradaAvulsa"));
    ui::RegisterForms::addWindow<TFRMRelEntradasAvulsas>(QStringLiteral("TFRMRelEntradasAvulsas"));
    ui::RegisterForms::addWindow<TFrmRelacaoEntrada>(QStringLiteral("TFrmRelacaoEntrada"));
}

}  // namespace kv::incoming
