/*
 * Builds the receivables forms one after another and has editsFailingOnALongValue type an overlong
 * value into their edits, then reports the edits that failed. The table pairs a form's name with a
 * function that creates it, so covering another form takes one more entry.
 */
#include "finance/receivables/TitlesFixture.h"
#include "support/LongValueSweep.h"
#include "finance/receivables/forms/TfrmReceberTit.h"
#include "finance/receivables/forms/TfrmBaixaCliente.h"
#include "finance/receivables/forms/TfrmConsultaCliTitulos.h"
#include "finance/receivables/forms/TFrmRecibosCReceber.h"
#include "finance/receivables/forms/TFrmReciboAvulso.h"
#include "finance/receivables/forms/TPrintRltContasReceber.h"
#include "finance/receivables/forms/TFrmImprimeDuplicata.h"
#include "finance/receivables/forms/TFrmBaixaAutoReceber.h"
#include "finance/receivables/forms/TFrmFichaFinanceiraCliente.h"
#include "finance/receivables/forms/TFConsultarSaldoAntecipacao.h"
#include "finance/receivables/forms/TFRMRelPosicaoContabilReceber.h"
#include "finance/receivables/forms/TfrmGerarTitulo.h"
#include "finance/receivables/forms/TFrmTrocaReceitaTitulos.h"
#include "finance/receivables/forms/TFrmSaldoReceita.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace kv::finance::receivables {

namespace {

using LongValueTypingTest = test::TitlesTest;

// A value longer than any field, typed into every edit of each form and
// left as a user leaves it, ends nothing: a handler that threw would end
// the program from its event loop.
TEST_F(LongValueTypingTest, NoEditOfTheFormsFailsOnAValueLongerThanItsField)
{
    // The second connection is opened before the first form is constructed.
    openSecondConnection();
    // The table holds factories and not widgets, so a form comes into being only when its turn is
    // reached. The name is kept for the failure message, since the loop sees a plain QWidget.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> formularios{
        {"TfrmReceberTit", [] { return std::make_unique<TfrmReceberTit>(); }},
        {"TfrmBaixaCliente", [] { return std::make_unique<TfrmBaixaCliente>(); }},
        {"TfrmConsultaCliTitulos", [] { return std::make_unique<TfrmConsultaCliTitulos>(); }},
        {"TFrmRecibosCReceber", [] { return std::make_unique<TFrmRecibosCReceber>(); }},
        {"TFrmReciboAvulso", [] { return std::make_unique<TFrmReciboAvulso>(); }},
        {"TPrintRltContasReceber", [] { return std::make_unique<TPrintRltContasReceber>(); }},
        {"TFrmImprimeDuplicata", [] { return std::make_unique<TFrmImprimeDuplicata>(); }},
        {"TFrmBaixaAutoReceber", [] { return std::make_unique<TFrmBaixaAutoReceber>(); }},
        {"TFrmFichaFinanceiraCliente", [] { return std::make_unique<TFrmFichaFinanceiraCliente>(); }},
        {"TFConsultarSaldoAntecipacao", [] { return std::make_unique<TFConsultarSaldoAntecipacao>(); }},
        {"TFRMRelPosicaoContabilReceber", [] { return std::make_unique<TFRMRelPosicaoContabilReceber>(); }},
        {"TfrmGerarTitulo", [] { return std::make_unique<TfrmGerarTitulo>(); }},
        {"TFrmTrocaReceitaTitulos", [] { return std::make_unique<TFrmTrocaReceitaTitulos>(); }},
        {"TFrmSaldoReceita", [] { return std::make_unique<TFrmSaldoReceita>(); }},
    };
    for (const auto& [nome, criar] : formularios) {
        // The form is owned by this turn of the loop and destroyed at its end, so only one of them
        // exists at a time.
        const std::unique_ptr<QWidget> f = criar();
        // The result lists the failing edits; an empty list is success. EXPECT lets the loop go
        // on, so one run reports the failures of all the forms in the table.
        const QStringList falhas = kv::test::editsFailingOnALongValue(*f);
        EXPECT_TRUE(falhas.isEmpty()) << nome << ": " << falhas.join(QStringLiteral(" | ")).toStdString();
    }
}

}  // namespace

}  // namespace kv::finance::receivables
