#include "incoming/forms/IncomingForms.h"

#include "incoming/forms/TfmImportacaoCarteira.h"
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
}

}  // namespace kv::incoming
