#include "invoicing/forms/InvoicingForms.h"

#include "invoicing/GravacaoNota.h"
#include "invoicing/ImpressaoNota.h"
#include "invoicing/InvoicingFormCalls.h"
#include "invoicing/TdmNotaSaida.h"
#include "invoicing/forms/InvoiceHeaderPanel.h"
#include "invoicing/forms/InvoiceItemsPanel.h"
#include "invoicing/forms/TFrmCancelamentoNFSaida.h"
#include "invoicing/forms/TfmNotaSaida.h"
#include "ui/InvoiceFormRequests.h"
#include "ui/forms/RegisterForms.h"
#include "users/TConfigModulos.h"
#include "users/TDadosUsuario.h"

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

    ui::RegisterForms::Entry nota;
    nota.create = [](const ui::MenuRights& direitos) -> QWidget* {
        const int usuario = users::configModulos().Usuario;
        auto* form = new TfmNotaSaida(TdmNotaSaida::instancia(), usuario);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->setEditaNumero(users::dadosUsuario().EditaNumeroNF);
        form->setDireitos(direitos);
        // The item grids on the items page: the line budget of the invoice
        // being edited, and the form's save when the limit is reached.
        TdmNotaSaida& dm = TdmNotaSaida::instancia();
        auto* grades = new InvoiceItemsPanel(dm);
        grades->setOrcamentoDaNota([&dm] {
            const NotaSaidaFormState& f = dm.formulario;
            return OrcamentoLinhas{f.TotalLinhasCorpo, f.LinhasLivres, f.LimitarLinhasCorpo};
        });
        grades->setGravarNota([form] { form->BitBtnGravarClick(); });
        form->setItemGrids(grades);
        return form;
    };
    // Other subsystems (the NF-e portfolio) open it on one invoice.
    nota.entryPoint = ui::RegisterForms::EntryPoint{
        ui::FormEntryTypes::of<ui::AbrirNotaSaidaRequest, ui::AbrirNotaSaidaResult>(),
        [](QWidget& form, const std::any& pedido) {
            static_cast<TfmNotaSaida&>(form).LocalizarRegistro(
                std::any_cast<const ui::AbrirNotaSaidaRequest&>(pedido).registro);
        },
        [](QWidget&) -> std::any { return ui::AbrirNotaSaidaResult{}; }};
    ui::RegisterForms::add(QStringLiteral("fmNotaSaida"), std::move(nota));
    TFrmCancelamentoNFSaida::registrar();

    ui::FormCalls::declare(kPrintNfSaida);
    ui::FormCalls::declare(kGerarTituloNota);
    ui::FormCalls::declare(kGeraNfe);
    ui::FormCalls::declare(kGerarNFeMuni);
    ui::FormCalls::declare(kGerarNFeEst);
    ui::FormCalls::declare(kReceberTit);
    ui::FormCalls::declare(kPagarTit);
    ui::FormCalls::declare(kImportacaoNF);
    ui::FormCalls::declare(kTributacaoAtualiza);
}

}  // namespace kv::invoicing
