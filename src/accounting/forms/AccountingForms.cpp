/*
 * Gives the window registry one factory for each of two windows; a factory ignores the menu rights
 * and builds a new window with no parent passed, so two openings share no state.
 */
#include "accounting/forms/AccountingForms.h"

#include "accounting/forms/TFrmIntegracaoContabil.h"
#include "accounting/forms/TFrmLogIntegracao.h"
#include "ui/forms/RegisterForms.h"

namespace kv::accounting {

void installAccountingForms()
{
    ui::RegisterForms::Entry integracao, log;
    integracao.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmIntegracaoContabil; };
    ui::RegisterForms::add(QStringLiteral("FrmIntegracaoContabil"), integracao);
    log.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmLogIntegracao; };
    ui::RegisterForms::add(QStringLiteral("FrmLogIntegracao"), log);
}

}  // namespace kv::accounting
