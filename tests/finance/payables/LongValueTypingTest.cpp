/*
 * Builds the payables windows one after another and types an overlong value into their edits,
 * collecting the edits that fail instead of letting an exception end the run.
 */
#include "PayableTitleFixture.h"
#include "support/LongValueSweep.h"
#include "finance/payables/forms/TfrmPagarTit.h"
#include "finance/payables/forms/TfrmBaixaFornecedor.h"
#include "finance/payables/forms/TfrmConsultaForTitulos.h"
#include "finance/payables/forms/TFrmRecibosCPagar.h"
#include "finance/payables/forms/TFrmReciboAvulsoCPagar.h"
#include "finance/payables/forms/TfrmRelCPagar.h"
#include "finance/payables/forms/TfrmTipos.h"
#include "finance/payables/forms/TfrmCadDespesas.h"
#include "finance/payables/forms/TFRMGeraTituloDarf.h"
#include "finance/payables/forms/TFrmSaldoDespesa.h"
#include "finance/payables/forms/TFrmSelecaoAutorizacao.h"
#include "finance/payables/forms/TFrmTrocaDespesaTitulos.h"
#include "finance/payables/forms/TfrmRelDemoRendimentos.h"
#include "finance/payables/forms/TFRMRelPosicaoContabil.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace kv::finance::payables {

namespace {

using LongValueTypingTest = test::PayableTitleFixture;

// A value longer than any field, typed into every edit of each form and
// left as a user leaves it, ends nothing: a handler that threw would end
// the program from its event loop.
TEST_F(LongValueTypingTest, NoEditOfTheFormsFailsOnAValueLongerThanItsField)
{
    // Opened before the first form is built, so it is in place for whatever the forms read.
    openSecondConnection();
    // Each entry holds a factory and not a form, so a window is created only when its turn comes
    // in the loop. A new form of this module needs its own entry here to be covered.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> formularios{
        {"TfrmPagarTit", [] { return std::make_unique<TfrmPagarTit>(); }},
        {"TfrmBaixaFornecedor", [] { return std::make_unique<TfrmBaixaFornecedor>(); }},
        {"TfrmConsultaForTitulos", [] { return std::make_unique<TfrmConsultaForTitulos>(); }},
        {"TFrmRecibosCPagar", [] { return std::make_unique<TFrmRecibosCPagar>(); }},
        {"TFrmReciboAvulsoCPagar", [] { return std::make_unique<TFrmReciboAvulsoCPagar>(); }},
        {"TfrmRelCPagar", [] { return std::make_unique<TfrmRelCPagar>(); }},
        {"TfrmTipos", [] { return std::make_unique<TfrmTipos>(); }},
        {"TfrmCadDespesas", [] { return std::make_unique<TfrmCadDespesas>(); }},
        {"TFRMGeraTituloDarf", [] { return std::make_unique<TFRMGeraTituloDarf>(); }},
        {"TFrmSaldoDespesa", [] { return std::make_unique<TFrmSaldoDespesa>(); }},
        {"TFrmSelecaoAutorizacao", [] { return std::make_unique<TFrmSelecaoAutorizacao>(); }},
        {"TFrmTrocaDespesaTitulos", [] { return std::make_unique<TFrmTrocaDespesaTitulos>(); }},
        {"TfrmRelDemoRendimentos", [] { return std::make_unique<TfrmRelDemoRendimentos>(); }},
        {"TFRMRelPosicaoContabil", [] { return std::make_unique<TFRMRelPosicaoContabil>(); }},
    };
    for (const auto& [nome, criar] : formularios) {
        // Owned by the loop body: the form is destroyed before the next one is built, so no window
        // is left open behind it.
        const std::unique_ptr<QWidget> f = criar();
        // Returns the edits that failed, and an empty list means that the form passed.
        const QStringList falhas = kv::test::editsFailingOnALongValue(*f);
        // EXPECT and not ASSERT, so one failing form does not keep the rest from being tried; the
        // message names the form and its failing edits.
        EXPECT_TRUE(falhas.isEmpty()) << nome << ": " << falhas.join(QStringLiteral(" | ")).toStdString();
    }
}

}  // namespace

}  // namespace kv::finance::payables
