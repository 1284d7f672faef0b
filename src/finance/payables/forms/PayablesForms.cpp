/*
 * Fills the table of registered forms with the payables windows, each under its class name without
 * the leading T. An entry holds a create function and, where the window can be positioned, a
 * locate function that takes the key from the current search list. The title form also has a typed
 * entry point for requests from the bank statement. Nothing is built at registration: the lambdas
 * run when a form is opened, and the widgets they return have no parent yet.
 */
#include "finance/payables/forms/PayablesForms.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/bank/BankServices.h"
#include "db/DataSet.h"
#include "finance/payables/forms/TFRMGeraTituloDarf.h"
#include "finance/payables/forms/TFRMRelPosicaoContabil.h"
#include "finance/payables/forms/TFrmReciboAvulsoCPagar.h"
#include "finance/payables/forms/TFrmRecibosCPagar.h"
#include "finance/payables/forms/TFrmSelecaoAutorizacao.h"
#include "finance/payables/forms/TFrmTrocaDespesaTitulos.h"
#include "finance/payables/forms/TfrmRelDemoRendimentos.h"
#include "finance/payables/forms/TfrmBaixaFornecedor.h"
#include "finance/payables/forms/TfrmConsultaForTitulos.h"
#include "finance/payables/forms/TfrmCadDespesas.h"
#include "finance/payables/PayableTitleEntry.h"
#include "finance/payables/forms/TfrmPagarTit.h"
#include "finance/payables/forms/TfrmTipos.h"
#include "ui/forms/RegisterForms.h"

#include <any>

namespace kv::finance::payables {

namespace {

// Serves forms that have a default constructor and carregarDireitosDoForm. The rights are loaded
// before the form is handed out, so the caller gets it with them applied. The MenuRights argument
// is not used, as the form fetches its own.
template <typename Form> ui::RegisterForms::Entry entrada()
{
    ui::RegisterForms::Entry entry;
    entry.create = [](const ui::MenuRights&) -> QWidget* {
        auto* form = new Form;
        form->carregarDireitosDoForm();
        return form;
    };
    return entry;
}

}  // namespace

void installPayablesForms()
{
    auto tipos = entrada<TfrmTipos>();
    // The cast guards against a widget of another class, which is simply left as it is. The list
    // supplies only the key; the company comes from the current configuration at the moment of the
    // call, not from when the form was registered.
    tipos.locate = [](QWidget& w, const ui::RegisterForms::Context& c) {
        if (auto* form = qobject_cast<TfrmTipos*>(&w))
            form->LocalizarRegistro(c.list->value(QStringLiteral("TP_REGISTRO")).toInt(),
                                    configuracaoEmpresa().CECODEMP);
    };
    ui::RegisterForms::add(QStringLiteral("frmTipos"), std::move(tipos));

    auto despesas = entrada<TfrmCadDespesas>();
    // The key is passed on as the list's QVariant, without the conversion to int used for the
    // title types.
    despesas.locate = [](QWidget& w, const ui::RegisterForms::Context& c) {
        if (auto* form = qobject_cast<TfrmCadDespesas*>(&w))
            form->LocalizarRegistro(c.list->value(QStringLiteral("DS_REGISTRO")));
    };
    ui::RegisterForms::add(QStringLiteral("frmCadDespesas"), std::move(despesas));

    auto pagar = entrada<TfrmPagarTit>();
    pagar.locate = [](QWidget& w, const ui::RegisterForms::Context& c) {
        if (auto* form = qobject_cast<TfrmPagarTit*>(&w)) {
            // This overload of LocalizarRegistro takes no arguments, so the key has to be in
            // RegistroAtual before the call. In the other order the form would look for the title
            // it held before.
            form->entrada->RegistroAtual = c.list->value(QStringLiteral("TI_REGISTRO")).toInt();
            form->LocalizarRegistro();
        }
    };
    // The bank statement opens it on one of its titles.
    pagar.entryPoint = ui::RegisterForms::EntryPoint{
        ui::FormEntryTypes::of<bank::PayableTitleShowRequest, bank::PayableTitleShowResult>(),
        [](QWidget& w, const std::any& pedido) {
            // The form's own company exit holds the title to the user's companies.
            const auto& p = std::any_cast<const bank::PayableTitleShowRequest&>(pedido);
            // The request type is checked: any_cast throws std::bad_any_cast for another one. The
            // widget is not, so this entry must keep creating a TfrmPagarTit. The result given
            // back is a default one in every case and does not tell whether the title was found.
            static_cast<TfrmPagarTit&>(w).LocalizarRegistro(p.registro);
        },
        [](QWidget&) -> std::any { return bank::PayableTitleShowResult{}; }};
    ui::RegisterForms::add(QStringLiteral("frmPagarTit"), std::move(pagar));

    // Only create is set, so the dialog cannot be positioned from a search list, and no rights are
    // loaded here.
    ui::RegisterForms::Entry troca;
    troca.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmTrocaDespesaTitulos; };
    ui::RegisterForms::add(QStringLiteral("FrmTrocaDespesaTitulos"), std::move(troca));

    // addEntryPoint takes the form's class as a template argument, and the factory returns that
    // class rather than a QWidget pointer. These forms load their rights through carregarDireitos,
    // which is why the entrada template does not fit them.
    ui::RegisterForms::addEntryPoint<TfrmBaixaFornecedor>(QStringLiteral("frmBaixaFornecedor"),
                                                           [](const ui::MenuRights&) {
                                                               auto* f = new TfrmBaixaFornecedor;
                                                               f->carregarDireitos();
                                                               return f;
                                                           });
    // The name must be the one registered just above. Of the forms registered here, this is the
    // only one gated in this way.
    ui::RegisterForms::gateByMenuItem(QStringLiteral("frmBaixaFornecedor"));

    ui::RegisterForms::addEntryPoint<TfrmConsultaForTitulos>(QStringLiteral("frmConsultaForTitulos"),
                                                              [](const ui::MenuRights&) {
                                                                  auto* f = new TfrmConsultaForTitulos;
                                                                  f->carregarDireitos();
                                                                  return f;
                                                              });

    // The print windows of the menu.
    ui::RegisterForms::Entry autorizacao;
    // This window and those below are plain entries: create builds the window and neither locates
    // a record nor loads rights.
    autorizacao.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmSelecaoAutorizacao; };
    ui::RegisterForms::add(QStringLiteral("FrmSelecaoAutorizacao"), std::move(autorizacao));
    ui::RegisterForms::Entry posicao;
    posicao.create = [](const ui::MenuRights&) -> QWidget* { return new TFRMRelPosicaoContabil; };
    ui::RegisterForms::add(QStringLiteral("FRMRelPosicaoContabil"), std::move(posicao));
    ui::RegisterForms::Entry rendimentos;
    rendimentos.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmRelDemoRendimentos; };
    ui::RegisterForms::add(QStringLiteral("frmRelDemoRendimentos"), std::move(rendimentos));
    ui::RegisterForms::Entry darf;
    darf.create = [](const ui::MenuRights&) -> QWidget* { return new TFRMGeraTituloDarf; };
    ui::RegisterForms::add(QStringLiteral("FRMGeraTituloDarf"), std::move(darf));
    ui::RegisterForms::Entry recibos;
    recibos.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmRecibosCPagar; };
    ui::RegisterForms::add(QStringLiteral("FrmRecibosCPagar"), std::move(recibos));
    ui::RegisterForms::Entry avulso;
    avulso.create = [](const ui::MenuRights&) -> QWidget* {
        auto* f = new TFrmReciboAvulsoCPagar;
        // Closing this window deletes it, so a pointer kept by the opener dangles after the close
        // unless it is guarded, for example by a QPointer. The other factories here leave this
        // attribute alone.
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    };
    ui::RegisterForms::add(QStringLiteral("FrmReciboAvulsoCPagar"), std::move(avulso));
}

}  // namespace kv::finance::payables
