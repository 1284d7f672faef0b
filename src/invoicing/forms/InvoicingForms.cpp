#include "invoicing/forms/InvoicingForms.h"

#include "invoicing/TdmNotaSaida.h"
#include "invoicing/forms/InvoiceHeaderPanel.h"
#include "invoicing/forms/InvoiceItemsPanel.h"
#include "ui/forms/RegisterForms.h"

namespace kv::invoicing {

void installInvoicingForms()
{
    ui::RegisterForms::Entry cabecalho;
    cabecalho.create = [](const ui::MenuRights&) -> QWidget* {
        TdmNotaSaida& dm = TdmNotaSaida::instancia();
        dm.NovaNota();
        auto* painel = new InvoiceHeaderPanel(dm);
        painel->setAttribute(Qt::WA_DeleteOnClose);
        return painel;
    };
    ui::RegisterForms::add(QStringLiteral("InvoiceHeaderPanel"), std::move(cabecalho));

    ui::RegisterForms::Entry itens;
    itens.create = [](const ui::MenuRights&) -> QWidget* {
        auto* painel = new InvoiceItemsPanel(TdmNotaSaida::instancia());
        painel->setAttribute(Qt::WA_DeleteOnClose);
        return painel;
    };
    ui::RegisterForms::add(QStringLiteral("InvoiceItemsPanel"), std::move(itens));
}

}  // namespace kv::invoicing
