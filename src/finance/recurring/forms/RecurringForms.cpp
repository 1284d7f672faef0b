/*
 * Fills the form registry with one factory for each recurring-finance window, keyed by the class
 * name that callers open it by. A factory builds its widget when asked, so nothing is constructed
 * here. Two forms take the user's menu rights, one through its constructor and one through a
 * setter, while the other factories ignore them. The economic indices window also gets a hook that
 * positions it on a given record.
 */
#include "finance/recurring/forms/RecurringForms.h"

#include "finance/recurring/forms/TFRMGeraDespFix.h"
#include "finance/recurring/forms/TFRMGeraFixoMensal.h"
#include "finance/recurring/forms/TFrmFixosReceitas.h"
#include "finance/recurring/forms/TFrmIndicesEconomicos.h"
#include "finance/recurring/forms/TFrmIndicesEconomicosItens.h"
#include "finance/recurring/forms/TFrmReajusteFixos.h"
#include "finance/recurring/forms/TfrmCadFixoDespesas.h"
#include "finance/recurring/forms/TfrmCadReceitaAvulsa.h"
#include "finance/recurring/forms/TfrmRelPreNota.h"
#include "finance/recurring/forms/TfrmRelSimReajuste.h"
#include "ui/forms/RegisterForms.h"

namespace kv::finance::recurring {

void installRecurringForms()
{
    ui::RegisterForms::addEntryPoint<TFrmFixosReceitas>(QStringLiteral("FrmFixosReceitas"),
                                                         [](const ui::MenuRights&) { return new TFrmFixosReceitas; });
    // This registration has to come before the find below, whose result is dereferenced at once
    // and so needs the entry to exist.
    ui::RegisterForms::addEntryPoint<TFrmIndicesEconomicos>(
        QStringLiteral("FrmIndicesEconomicos"),
        [](const ui::MenuRights& direitos) { return new TFrmIndicesEconomicos(nullptr, direitos); });
    // Opened from an index search's "Cadastro": on the index the list is on.
    ui::RegisterForms::Entry indices = *ui::RegisterForms::find(QStringLiteral("FrmIndicesEconomicos"));
    // The hook receives a plain QWidget, so the cast guards against a window of another class. The
    // list's current IE_REGISTRO becomes the request that the form moves to.
    indices.locate = [](QWidget& w, const ui::RegisterForms::Context& c) {
        if (auto* form = qobject_cast<TFrmIndicesEconomicos*>(&w))
            form->applyRequest(EconomicIndicesRequest{c.list->value(QStringLiteral("IE_REGISTRO")).toInt()});
    };
    // The hook was set on a copy of the entry, so the entry is added again under the same name to
    // carry it into the registry.
    ui::RegisterForms::add(QStringLiteral("FrmIndicesEconomicos"), indices);
    ui::RegisterForms::addEntryPoint<TFrmIndicesEconomicosItens>(
        QStringLiteral("FrmIndicesEconomicosItens"),
        [](const ui::MenuRights&) { return new TFrmIndicesEconomicosItens; });
    ui::RegisterForms::Entry avulsa, reajuste, simulacao, preNota, geracao, despesas, fixas;
    // The rights are handed over before the form is returned, so the caller receives it with them
    // already set.
    fixas.create = [](const ui::MenuRights& direitos) -> QWidget* {
        auto* form = new TfrmCadFixoDespesas;
        form->setDireitos(direitos);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("frmCadFixoDespesas"), fixas);
    despesas.create = [](const ui::MenuRights&) -> QWidget* { return new TFRMGeraDespFix; };
    ui::RegisterForms::add(QStringLiteral("FRMGeraDespFix"), despesas);
    geracao.create = [](const ui::MenuRights&) -> QWidget* { return new TFRMGeraFixoMensal; };
    ui::RegisterForms::add(QStringLiteral("FRMGeraFixoMensal"), geracao);
    preNota.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmRelPreNota; };
    ui::RegisterForms::add(QStringLiteral("frmRelPreNota"), preNota);
    avulsa.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmCadReceitaAvulsa; };
    ui::RegisterForms::add(QStringLiteral("frmCadReceitaAvulsa"), avulsa);
    ui::RegisterForms::gateByMenuItem(QStringLiteral("frmCadReceitaAvulsa"));
    reajuste.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmReajusteFixos; };
    ui::RegisterForms::add(QStringLiteral("FrmReajusteFixos"), reajuste);
    simulacao.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmRelSimReajuste; };
    ui::RegisterForms::add(QStringLiteral("frmRelSimReajuste"), simulacao);
}

}  // namespace kv::finance::recurring
