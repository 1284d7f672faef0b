/*
 * Fills the table of registered forms with the receivables' windows, pairing a text name with a
 * small factory for each. Nothing is built at this point: a factory creates its window when the
 * table runs it, so installing costs no window and touches no form's data. Some forms go in
 * through addEntryPoint, which is also given the class as a template argument, and the others
 * through a plain Entry with just its create function set. Three factories load the window's
 * rights before they hand it over.
 */
#include "finance/receivables/forms/ReceivablesForms.h"

#include "finance/receivables/forms/TFConsultarSaldoAntecipacao.h"
#include "finance/receivables/forms/TFRMRelPosicaoContabilReceber.h"
#include "finance/receivables/forms/TFrmFichaFinanceiraCliente.h"
#include "finance/receivables/forms/TFrmImprimeDuplicata.h"
#include "finance/receivables/forms/TFrmReciboAvulso.h"
#include "finance/receivables/forms/TPrintRltContasReceber.h"
#include "finance/receivables/forms/TFrmRecibosCReceber.h"
#include "finance/receivables/forms/TFrmTrocaClienteTitulos.h"
#include "finance/receivables/forms/TFrmTrocaReceitaTitulos.h"
#include "finance/receivables/forms/TfrmBaixaCliente.h"
#include "finance/receivables/forms/TfrmConsultaCliTitulos.h"
#include "finance/receivables/forms/TfrmGerarTitulo.h"
#include "finance/receivables/forms/TfrmReceberTit.h"
#include "finance/receivables/forms/TfrmReceberTitBx.h"
#include "ui/forms/RegisterForms.h"

namespace kv::finance::receivables {

// Each name is the class name without its leading T, with the case kept (frm, Frm and FRM all
// occur). The name is plain text that the compiler cannot check against the class, so renaming a
// class means changing its string here and wherever the window is asked for by name. The factories
// leave their MenuRights argument unnamed and unused, and return a new window without a parent, so
// whoever runs one has to take care of its lifetime.
void installReceivablesForms()
{
    ui::RegisterForms::addEntryPoint<TFrmTrocaReceitaTitulos>(
        QStringLiteral("FrmTrocaReceitaTitulos"),
        [](const ui::MenuRights&) { return new TFrmTrocaReceitaTitulos; });
    ui::RegisterForms::addEntryPoint<TFrmTrocaClienteTitulos>(
        QStringLiteral("FrmTrocaClienteTitulos"),
        [](const ui::MenuRights&) { return new TFrmTrocaClienteTitulos; });
    ui::RegisterForms::addEntryPoint<TfrmReceberTit>(QStringLiteral("frmReceberTit"), [](const ui::MenuRights&) {
        auto* f = new TfrmReceberTit;
        // The rights are loaded between construction and return, so the caller gets a window that
        // already has them. A bare "return new" as in the neighbouring entries would skip this
        // step.
        f->carregarDireitosDoForm();
        return f;
    });
    ui::RegisterForms::addEntryPoint<TfrmReceberTitBx>(QStringLiteral("frmReceberTitBx"),
                                                        [](const ui::MenuRights&) { return new TfrmReceberTitBx; });
    ui::RegisterForms::addEntryPoint<TfrmBaixaCliente>(QStringLiteral("frmBaixaCliente"),
                                                        [](const ui::MenuRights&) {
                                                            auto* f = new TfrmBaixaCliente;
                                                            // Same order as for frmReceberTit, with this class's
                                                            // own loading method.
                                                            f->carregarDireitos();
                                                            return f;
                                                        });
    ui::RegisterForms::addEntryPoint<TfrmConsultaCliTitulos>(
        QStringLiteral("frmConsultaCliTitulos"), [](const ui::MenuRights&) {
            auto* f = new TfrmConsultaCliTitulos;
            // Loads the settlement permissions before the window is handed out.
            f->carregarPermissoesBaixa();
            return f;
        });
    ui::RegisterForms::addEntryPoint<TFrmRecibosCReceber>(
        QStringLiteral("FrmRecibosCReceber"), [](const ui::MenuRights&) { return new TFrmRecibosCReceber; });
    ui::RegisterForms::addEntryPoint<TfrmGerarTitulo>(QStringLiteral("frmGerarTitulo"),
                                                       [](const ui::MenuRights&) { return new TfrmGerarTitulo; });
    ui::RegisterForms::addEntryPoint<TFConsultarSaldoAntecipacao>(
        QStringLiteral("FConsultarSaldoAntecipacao"),
        [](const ui::MenuRights&) { return new TFConsultarSaldoAntecipacao; });
    // Entries registered through add name no class as a template argument; the factory gives its
    // result as a plain QWidget.
    ui::RegisterForms::Entry relatorio;
    relatorio.create = [](const ui::MenuRights&) -> QWidget* { return new TPrintRltContasReceber; };
    ui::RegisterForms::add(QStringLiteral("PrintRltContasReceber"), relatorio);
    ui::RegisterForms::Entry posicao;
    posicao.create = [](const ui::MenuRights&) -> QWidget* { return new TFRMRelPosicaoContabilReceber; };
    ui::RegisterForms::add(QStringLiteral("FRMRelPosicaoContabilReceber"), posicao);
    ui::RegisterForms::Entry avulso;
    avulso.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmReciboAvulso; };
    ui::RegisterForms::add(QStringLiteral("FrmReciboAvulso"), avulso);
    ui::RegisterForms::addEntryPoint<TFrmFichaFinanceiraCliente>(
        QStringLiteral("FrmFichaFinanceiraCliente"),
        [](const ui::MenuRights&) { return new TFrmFichaFinanceiraCliente; });
    // Three separate windows whose names are easy to mix up: FmImprimeDuplicata and
    // FrmImprimeDuplicata differ by one letter and open different classes.
    ui::RegisterForms::Entry duplicata, fatura, impressao;
    duplicata.create = [](const ui::MenuRights&) -> QWidget* { return new TFmImprimeDuplicata; };
    ui::RegisterForms::add(QStringLiteral("FmImprimeDuplicata"), duplicata);
    fatura.create = [](const ui::MenuRights&) -> QWidget* { return new TFmImprimeFatura; };
    ui::RegisterForms::add(QStringLiteral("FmImprimeFatura"), fatura);
    impressao.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmImprimeDuplicata; };
    ui::RegisterForms::add(QStringLiteral("FrmImprimeDuplicata"), impressao);
}

}  // namespace kv::finance::receivables
