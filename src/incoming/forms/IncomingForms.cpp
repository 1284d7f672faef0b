#include "incoming/forms/IncomingForms.h"

#include "incoming/forms/TfmImportacaoCarteira.h"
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
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("fmImportacaoCarteira"), std::move(carteira));
    ui::RegisterForms::Entry nota;
    nota.create = [](const ui::MenuRights&) -> QWidget* {
        auto* form = new TfrmNotaEntradaCompra;
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("TfrmNotaEntradaCompra"), std::move(nota));
}

}  // namespace kv::incoming
