#include "RecurringFixture.h"

#include "finance/recurring/MonthlyBillingNumbers.h"

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

class MonthlyBillingNumbersTest : public RecurringTest {
protected:
    // Answers the number prompts in order (none: cancelled) and records them.
    MonthlyBillingNumbers::Perguntar respostas(QList<std::optional<QString>> r)
    {
        return [this, r](const QString& legenda, const QString& pergunta) mutable -> std::optional<QString> {
            perguntas_ << legenda + QStringLiteral(": ") + pergunta;
            return r.isEmpty() ? std::nullopt : r.takeFirst();
        };
    }
    QStringList perguntas_;
};

const QString kRomaneio = QStringLiteral("Atenção: Não existe numero de nota fiscal cadastrado para série "
                                         "\"Romaneio\" ,favor informar um numero.");

// Each series continues from its highest stored number; a series with none
// asks for the last one used, then counts on from it.
TEST_F(MonthlyBillingNumbersTest, SequencesContinueFromTheStoredOrTypedNumber)
{
    exec(QStringLiteral(
        "insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE) values (1, '0001', 41, "
        "'1')"));
    exec(QStringLiteral(
        "insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE) values (2, '0002', 500, "
        "'RO')"));
    MonthlyBillingNumbers n(true, QString(), respostas({QStringLiteral("99")}));
    EXPECT_EQ(n.proximo(QStringLiteral("1")), 42);
    EXPECT_EQ(n.proximo(QStringLiteral("RO")), 100);
    EXPECT_EQ(n.proximo(QStringLiteral("1")), 43);
    EXPECT_EQ(n.proximo(QStringLiteral("RO")), 101);
    EXPECT_EQ(perguntas_, QStringList({kRomaneio}));

    // A typed first number goes to the first contract invoice as it is.
    MonthlyBillingNumbers digitado(false, QStringLiteral("150"), respostas({QStringLiteral("7")}));
    EXPECT_EQ(digitado.proximo(QStringLiteral("1")), 150);
    EXPECT_EQ(digitado.proximo(QStringLiteral("1")), 151);
    EXPECT_EQ(digitado.proximo(QStringLiteral("RO")), 8);
}

// A prompt answer that is no whole number asks whether to go on: Yes asks
// again, No or a cancelled prompt stops the run; so does a missing typed
// number.
TEST_F(MonthlyBillingNumbersTest, AnswersThatStopTheRun)
{
    boxes_->reply(MessageButton::Yes);
    MonthlyBillingNumbers denovo(true, QString(), respostas({QStringLiteral("12a"), QStringLiteral("12")}));
    EXPECT_EQ(denovo.proximo(QStringLiteral("RO")), 13);
    EXPECT_EQ(perguntas_.size(), 2);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Número inválido, continuar ?"));

    boxes_->clear();
    boxes_->reply(MessageButton::No);
    MonthlyBillingNumbers nao(true, QString(), respostas({QStringLiteral("1.5")}));
    EXPECT_FALSE(nao.proximo(QStringLiteral("2")).has_value());

    MonthlyBillingNumbers cancelado(true, QString(), respostas({std::nullopt}));
    EXPECT_FALSE(cancelado.proximo(QStringLiteral("2")).has_value());

    boxes_->clear();
    MonthlyBillingNumbers vazio(false, QStringLiteral(" "), respostas({}));
    EXPECT_FALSE(vazio.proximo(QStringLiteral("1")).has_value());
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Informe o numero da nota fiscal."));
}

}  // namespace
}  // namespace kv::finance::recurring
