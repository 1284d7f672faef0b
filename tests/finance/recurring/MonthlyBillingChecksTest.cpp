/*
 * Checks what happens before a monthly billing run: conferir validates the request, asks its
 * questions in a fixed order and gives either the checked request or nothing. The fixture offers a
 * valid request for April 2024 and a way to read back the texts of the boxes shown. Replies are
 * queued before each call, and the boxes are cleared between runs, so each comparison sees one run
 * only. A last test covers two small helpers for padding and rounding.
 */
#include "RecurringFixture.h"

#include "common/Formatting.h"
#include "finance/recurring/MonthlyBilling.h"

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

class MonthlyBillingChecksTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        configuracaoEmpresa().EM_RAZAO = QStringLiteral("Marlo Serviços");
    }
    // The month and year are one text of six characters, the month in the first two: 042024 is
    // April 2024. The current time is part of the request, so the tests don't depend on the clock.
    static MonthlyBillingRequest pedido(const char* mesAno = "042024")
    {
        MonthlyBillingRequest p;
        p.mesAno = QString::fromLatin1(mesAno);
        p.agora = QDateTime(QDate(2024, 4, 2), QTime(8, 15));
        return p;
    }
    // Stores the outgoing operation 0001, whose flag decides whether conferir asks its first
    // question.
    void operacao(const char* integra)
    {
        insert("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_INTEGRA) values (1, '0001', "
               "'0001', ?)",
               {QString::fromLatin1(integra)});
    }
    // Texts of the boxes in the order shown, so that one comparison checks both the wording and
    // the order.
    QStringList textos() const
    {
        QStringList t;
        for (const MessageRequest& r : boxes_->shown())
            t << r.text;
        return t;
    }
};

// The last question of a run. It holds the company name set in SetUp and the month of pedido
// written out, 04 as Abril.
const QString kConfirma =
    QStringLiteral("Gerar faturamento para a empresa, 0001-Marlo Serviços\nMês: Abril\nAno: "
                   "2024\n\nConfirma?");

// Input the fields would refuse, the month closed for finance and an issue
// date that is no calendar day each stop the run with its own box, before any
// question.
TEST_F(MonthlyBillingChecksTest, RefusalsStopBeforeAnyQuestion)
{
    // Only March 2024 is closed, so the April cases pass this check and fail on their own input.
    exec(QStringLiteral(
        "insert into FECHAMENTO_MENSAL (FM_REGISTRO, MES, ANO, FINANCEIRO) values (1, 3, 2024, 'S')"));
    struct Caso {
        const char* mesAno;
        const char* emissao;
        const char* diaI;
        const char* diaF;
        MessageKind tipo;
        QString texto;
    };
    const QString mes = QStringLiteral("Favor selecionar o mês de referência.");
    const QString ano = QStringLiteral("Favor selecionar o ano de referência.");
    // Each case has one fault. A blank, a letter or the number 13 in the first two places is a
    // month error, and the same kinds of fault in the last four are a year error. The day 45 is
    // named in its message. 31/02/2024 has the right form but is no date, and it alone gives an
    // error box instead of a warning.
    const Caso casos[] = {
        {"  2024", "", "", "", MessageKind::Warning, mes},
        {"04    ", "", "", "", MessageKind::Warning, ano},
        {"a42024", "", "", "", MessageKind::Warning, mes},
        {"132024", "", "", "", MessageKind::Warning, mes},
        {"0420x4", "", "", "", MessageKind::Warning, ano},
        {"042024", "", "01", "45", MessageKind::Warning, QStringLiteral("Dia inválido: 45")},
        {"032024", "", "", "", MessageKind::Warning,
         QStringLiteral("Não é possível efetuar está operação, mês já está fechado.")},
        {"042024", "31/02/2024", "", "", MessageKind::Error, QStringLiteral("Data de emissão inválida.")},
    };
    for (const Caso& c : casos) {
        // Without this the boxes of earlier cases would add up and the count of 1 would fail from
        // the second case on.
        boxes_->clear();
        MonthlyBillingRequest p = pedido(c.mesAno);
        p.dataEmissao = QString::fromLatin1(c.emissao);
        p.diaInicial = QString::fromLatin1(c.diaI);
        p.diaFinal = QString::fromLatin1(c.diaF);
        EXPECT_FALSE(MonthlyBilling::conferir(p).has_value()) << c.mesAno;
        // One box and no more: the first fault ends the check, and no question follows it.
        ASSERT_EQ(boxes_->count(), 1) << c.mesAno;
        EXPECT_EQ(boxes_->last().kind, c.tipo) << c.mesAno;
        EXPECT_EQ(boxes_->last().text, c.texto) << c.mesAno;
        EXPECT_EQ(boxes_->last().caption, QStringLiteral("KvMarlo"));
    }
}

// The questions come in order with their texts (two blanks before "podem");
// a No to either warning cancels the run, a No to the confirmation ends it
// silently, and Yes throughout gives the checked request.
TEST_F(MonthlyBillingChecksTest, QuestionsInOrder)
{
    const QString integra = QStringLiteral(
        "Atenção, a Operação de Saída utilizada não está com o \nFlag \"Integrar com o Contas a Receber\" "
        "marcada.\nDeseja Continuar?");
    const QString avisados =
        QStringLiteral("Atenção, existem títulos neste mês que  podem ter sido\nenviados para o banco ou "
                       "clientes, a geração "
                       "automática\nirá apagar e gerar novamente estes títulos. \n\nDeseja Continuar?");
    const QString cancelada = QStringLiteral("Geração cancelada.");
    // With the flag N the first question is asked in each run of this test.
    operacao("N");
    cliente(1, "00001", "Cliente");
    // A title of client 1, made by an earlier run, due on 20/04 and with a notice number. This is
    // what brings up the second question for April.
    exec(QStringLiteral(
        "insert into CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DTAVENCIMENTO, TI_GERADOAUTO, "
        "TI_AVISO) values (1, '0001', 1, '2024-04-20', 'S', '123')"));

    // A No to the first question: the second is not reached, and the cancel message is the last
    // box.
    boxes_->reply(MessageButton::No);
    EXPECT_FALSE(MonthlyBilling::conferir(pedido()).has_value());
    EXPECT_EQ(textos(), QStringList({integra, cancelada}));
    EXPECT_EQ(boxes_->shown().first().kind, MessageKind::Warning);

    // Clears the boxes of the run before, then queues Yes and No, which the two warnings take in
    // that order.
    boxes_->clear();
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::No);
    EXPECT_FALSE(MonthlyBilling::conferir(pedido()).has_value());
    EXPECT_EQ(textos(), QStringList({integra, avisados, cancelada}));

    boxes_->clear();
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::No);
    EXPECT_FALSE(MonthlyBilling::conferir(pedido()).has_value());
    // No cancel message follows here, unlike after a No to one of the warnings.
    EXPECT_EQ(textos(), QStringList({integra, avisados, kConfirma}));
    EXPECT_EQ(boxes_->last().kind, MessageKind::Question);

    // The advised title falls on day 20: a range that leaves it out, or
    // another client, asks nothing about it.
    boxes_->clear();
    // Two replies are enough, because the second question must not come up in this run.
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::Yes);
    MonthlyBillingRequest dias = pedido();
    dias.diaInicial = QStringLiteral("01");
    dias.diaFinal = QStringLiteral("10");
    dias.dataEmissao = QStringLiteral("05/04/2024");
    const auto c = MonthlyBilling::conferir(dias);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(textos(), QStringList({integra, kConfirma}));
    // Going on past the warning doesn't change the operation: the result still says that
    // receivables are not integrated.
    EXPECT_FALSE(c->integraReceber);
    EXPECT_TRUE(c->dias);
    EXPECT_EQ(c->diaFinal, 10);
    // A typed issue date carries no time, so it becomes midnight.
    EXPECT_EQ(c->emissao, QDateTime(QDate(2024, 4, 5), QTime(0, 0)));
}

// An integrating operation asks nothing of it; an empty issue date is now.
TEST_F(MonthlyBillingChecksTest, IntegratingOperationGoesStraightToConfirmation)
{
    // A small s counts as yes, so the flag is read without regard to case.
    operacao("s");
    boxes_->reply(MessageButton::Yes);
    MonthlyBillingRequest p = pedido();
    p.cliente = 9;
    const auto c = MonthlyBilling::conferir(p);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(textos(), QStringList({kConfirma}));
    EXPECT_TRUE(c->integraReceber);
    EXPECT_EQ(c->cliente, 9);
    // No issue date was set, so the result takes agora whole, with its time of 08:15.
    EXPECT_EQ(c->emissao, p.agora);
}

// Neither helper needs the database, so this is a plain TEST without the fixture. Padding only
// ever adds: 42 becomes 000042, while seven digits stay whole at width 6 and a null text gets no
// zeros. The amounts are built from text and are exact decimals, so the half cent of 50.025 really
// is a half and goes up.
TEST(MonthlyBillingHelpers, ZerosOnTheLeftAndCents)
{
    EXPECT_EQ(PreencherZerosEsquerda(QStringLiteral("42"), 6), QStringLiteral("000042"));
    EXPECT_EQ(PreencherZerosEsquerda(QStringLiteral("1234567"), 6), QStringLiteral("1234567"));
    EXPECT_EQ(PreencherZerosEsquerda(QString(), 6), QString());
    // ISS of 1,000.50 at 5 %: 50.025 to the invoice as 50.03.
    EXPECT_EQ(MonthlyBilling::valorEmCentavos(Decimal::fromString(QStringLiteral("50.025"))),
              Decimal::fromString(QStringLiteral("50.03")));
}

}  // namespace
}  // namespace kv::finance::recurring
