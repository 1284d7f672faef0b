#include "BoletoFixture.h"
#include "support/LongValueSweep.h"
#include "finance/collection/forms/TFRMBaixaAutomaticaTitulos.h"
#include "finance/collection/forms/TFRMPrintBoleto.h"
#include "finance/collection/forms/TfrmSelBoletoFaturaEmail.h"
#include "finance/collection/forms/TFrm_Email.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace kv::finance_collection::test {

namespace {

using LongValueTypingTest = BoletoFixture;

// A value longer than any field, typed into every edit of each form and
// left as a user leaves it, ends nothing: a handler that threw would end
// the program from its event loop.
TEST_F(LongValueTypingTest, NoEditOfTheFormsFailsOnAValueLongerThanItsField)
{
    openSecondConnection();
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> formularios{
        {"TFRMBaixaAutomaticaTitulos", [] { return std::make_unique<TFRMBaixaAutomaticaTitulos>(); }},
        {"TFRMPrintBoleto", [] { return std::make_unique<TFRMPrintBoleto>(); }},
        {"TfrmSelBoletoFaturaEmail", [] { return std::make_unique<TfrmSelBoletoFaturaEmail>(); }},
        {"TFrm_Email", [] { return std::make_unique<TFrm_Email>(); }},
    };
    for (const auto& [nome, criar] : formularios) {
        const std::unique_ptr<QWidget> f = criar();
        const QStringList falhas = kv::test::editsFailingOnALongValue(*f);
        EXPECT_TRUE(falhas.isEmpty()) << nome << ": " << falhas.join(QStringLiteral(" | ")).toStdString();
    }
}

}  // namespace

}  // namespace kv::finance_collection::test
