/*
 * Drives the sending of a report by e-mail without a real mail form or report. The fixture
 * registers a handler that captures the request, and fills the report's callbacks with lambdas
 * that count saves and list the progress steps. The tests then answer the message box and look at
 * what was recorded.
 */
#include "common/ConfiguracaoGlobal.h"
#include "platform/AppPaths.h"
#include "support/TestEnvironment.h"
#include "ui/FormularioEmail.h"

#include <optional>

namespace kv::ui {
namespace {

class ReportEmailTest : public test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // The program's file name decides whether mailing is offered: this one passes, while kvm07
        // below is turned away.
        setExecutablePathForTesting(QStringLiteral("/opt/korvane/kvmarlo"));
        configuracaoGlobal().smtp = QStringLiteral("smtp.local");
        configuracaoGlobal().pop = QStringLiteral("pop.local");
        FormularioEmail::registrar([this](const PedidoEmail& p) { aberto_ = p; });
        // Saving is what gives ultimoSalvo a path; until then it returns an empty string.
        relatorio_.salvar = [this] {
            ++salvos_;
            ultimo_ = QStringLiteral("/tmp/relatorio.pdf");
        };
        relatorio_.ultimoSalvo = [this] { return ultimo_; };
        relatorio_.preparando = [this] { passos_ << QStringLiteral("preparando"); };
        relatorio_.enviando = [this](const QString& a) { passos_ << QStringLiteral("enviando ") + a; };
    }
    void TearDown() override
    {
        // The registered handler captures this fixture, so it must be gone before the fixture is
        // destroyed.
        FormularioEmail::registrar({});
        setExecutablePathForTesting(QString());
        configuracaoGlobal() = ConfiguracaoGlobal{};
        IsolatedTest::TearDown();
    }

    FormularioEmail::Relatorio relatorio_;
    std::optional<PedidoEmail> aberto_;
    QString ultimo_;
    QStringList passos_;
    int salvos_ = 0;
};

TEST_F(ReportEmailTest, WithoutServersOrOutsideTheMailingModulesNothingOpens)
{
    // SMTP is still set: one missing server is enough for the alert.
    configuracaoGlobal().pop.clear();
    FormularioEmail::enviarRelatorio(relatorio_);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().caption, "ALERTA");
    EXPECT_EQ(boxes_->last().text,
              "Para enviar email é necessário antes configurar um servidor de POP e SMTP");

    configuracaoGlobal().pop = QStringLiteral("pop.local");
    setExecutablePathForTesting(QStringLiteral("/opt/korvane/kvm07"));  // a module of no mailing group
    FormularioEmail::enviarRelatorio(relatorio_);
    // Still the first alert's count, so the wrong module is refused silently, without even the
    // question.
    EXPECT_EQ(boxes_->count(), 1);
    EXPECT_FALSE(aberto_.has_value());
    EXPECT_TRUE(passos_.isEmpty());
    EXPECT_EQ(salvos_, 0);
}

TEST_F(ReportEmailTest, YesSavesAndAttachesNoSendsTheLastFileWithoutAttaching)
{
    boxes_->reply(MessageButton::Yes);
    FormularioEmail::enviarRelatorio(relatorio_);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().caption, "Questão");
    EXPECT_EQ(boxes_->last().text, "Deseja Salvar este Relatório para ser enviado ?");
    ASSERT_TRUE(aberto_.has_value());
    EXPECT_EQ(aberto_->TipoAnexo, 1);
    EXPECT_EQ(aberto_->Anexo1, "/tmp/relatorio.pdf");
    EXPECT_EQ(salvos_, 1);
    EXPECT_EQ(passos_, (QStringList{"preparando", "enviando /tmp/relatorio.pdf"}));

    // Cleared so that the next check proves a second request. ultimo_ keeps the path from the Yes
    // run, and salvos_ staying at 1 shows that No does not save.
    aberto_.reset();
    boxes_->reply(MessageButton::No);
    FormularioEmail::enviarRelatorio(relatorio_);
    ASSERT_TRUE(aberto_.has_value());
    EXPECT_EQ(aberto_->TipoAnexo, 2);
    EXPECT_EQ(salvos_, 1);
}

}  // namespace
}  // namespace kv::ui
