/*
 * Builds the bank forms one after another and has a shared sweep type an overlong value into their
 * edits, collecting the edits whose handlers fail. The table pairs each form's name with a
 * function that creates it, and the loop owns one form at a time. Forms are not discovered
 * automatically: a new one is covered only once it is added to the table.
 */
#include "ChequeFixture.h"
#include "support/LongValueSweep.h"
#include "finance/bank/forms/TfrmCadLactoBanco.h"
#include "finance/bank/forms/TfrmConsultaMovi.h"
#include "finance/bank/forms/TFrmConsultaSaldo.h"
#include "finance/bank/forms/TFrmTela_RelSaldo.h"
#include "finance/bank/forms/TFrmTransferencia.h"
#include "finance/bank/forms/TFrmTransfRec.h"
#include "finance/bank/forms/TFrmRecalculoSaldo.h"
#include "finance/bank/forms/TFrmRelContaCorrente.h"
#include "finance/bank/forms/TFRMEmissaoCheque.h"
#include "finance/bank/forms/TFRMChequeAvulso.h"
#include "finance/bank/forms/TFrmSelecaoCheque.h"
#include "finance/bank/forms/TFrmSelecaoCopia.h"
#include "finance/bank/forms/TFrmBaixaChequeAviso.h"
#include "finance/bank/forms/TFrmCancelaCheque.h"
#include "finance/bank/forms/TfrmCadCCorrente.h"
#include "finance/bank/forms/TfrmBancos.h"
#include "finance/bank/forms/TfrmParamRelMovDesp.h"
#include "finance/bank/forms/TFrmConsultaTransferencia.h"
#include "finance/bank/forms/TFRMCancelaCopiaCheque.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace kv::finance::bank {

namespace {

using LongValueTypingTest = test::ChequeFixture;

// A value longer than any field, typed into every edit of each form and
// left as a user leaves it, ends nothing: a handler that threw would end
// the program from its event loop.
TEST_F(LongValueTypingTest, NoEditOfTheFormsFailsOnAValueLongerThanItsField)
{
    // Must be open before the sweep, since leaving an account field can run a check that uses the
    // second connection.
    openSecondConnection();
    // The table holds functions rather than ready forms, so each form is created only when its
    // turn comes, with the database already set up. Every lambda returns its own form type, which
    // converts to a pointer to QWidget; the virtual destructor of QWidget then frees the right
    // class.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> formularios{
        {"TfrmCadLactoBanco", [] { return std::make_unique<TfrmCadLactoBanco>(); }},
        {"TfrmConsultaMovi", [] { return std::make_unique<TfrmConsultaMovi>(); }},
        {"TFrmConsultaSaldo", [] { return std::make_unique<TFrmConsultaSaldo>(); }},
        {"TFrmTela_RelSaldo", [] { return std::make_unique<TFrmTela_RelSaldo>(); }},
        {"TFrmTransferencia", [] { return std::make_unique<TFrmTransferencia>(); }},
        {"TFrmTransfRec", [] { return std::make_unique<TFrmTransfRec>(); }},
        {"TFrmRecalculoSaldo", [] { return std::make_unique<TFrmRecalculoSaldo>(); }},
        {"TFrmRelContaCorrente", [] { return std::make_unique<TFrmRelContaCorrente>(); }},
        {"TFRMEmissaoCheque", [] { return std::make_unique<TFRMEmissaoCheque>(); }},
        {"TFRMChequeAvulso", [] { return std::make_unique<TFRMChequeAvulso>(); }},
        {"TFrmSelecaoCheque", [] { return std::make_unique<TFrmSelecaoCheque>(); }},
        {"TFrmSelecaoCopia", [] { return std::make_unique<TFrmSelecaoCopia>(); }},
        {"TFrmBaixaChequeAviso", [] { return std::make_unique<TFrmBaixaChequeAviso>(); }},
        {"TFrmCancelaCheque", [] { return std::make_unique<TFrmCancelaCheque>(); }},
        {"TfrmCadCCorrente", [] { return std::make_unique<TfrmCadCCorrente>(); }},
        {"TfrmBancos", [] { return std::make_unique<TfrmBancos>(); }},
        {"TfrmParamRelMovDesp", [] { return std::make_unique<TfrmParamRelMovDesp>(); }},
        {"TFrmConsultaTransferencia", [] { return std::make_unique<TFrmConsultaTransferencia>(); }},
        {"TFRMCancelaCopiaCheque", [] { return std::make_unique<TFRMCancelaCopiaCheque>(); }},
    };
    for (const auto& [nome, criar] : formularios) {
        // Owned by the loop body, so each form is destroyed before the next is built and its state
        // cannot reach the following sweep.
        const std::unique_ptr<QWidget> f = criar();
        const QStringList falhas = kv::test::editsFailingOnALongValue(*f);
        // An expectation, not an assertion: a failing form does not stop the loop, and one run
        // reports all the forms at fault. The message gives the form's name and then its failing
        // edits, separated by bars.
        EXPECT_TRUE(falhas.isEmpty()) << nome << ": " << falhas.join(QStringLiteral(" | ")).toStdString();
    }
}

}  // namespace

}  // namespace kv::finance::bank
