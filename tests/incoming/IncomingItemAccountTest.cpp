// The incoming item's accounting account, cost centre and division as typed.

#include "common/ConfiguracaoEmpresa.h"
#include "incoming/ContaItemEntrada.h"
#include "registries/PartyFixtures.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>

namespace kv::test {
namespace {

// Codes typed too long lose their front, and the two functions cut differently. The account's
// reduced code keeps the last five characters, so "0001.0123" gives ".0123", dot included. The
// cost centre keeps the last four, giving "0123", but a text of exactly five characters such as
// "00010" stays whole in both. Blanks count as characters and are not trimmed: " 123 " is five
// long and comes back unchanged.
TEST(IncomingItemAccountCodesTest, TypedCodesKeepTheirLastCharactersWhenLong)
{
    const struct {
        const char* digitado;
        const char* conta;
        const char* centro;
    } casos[] = {
        {"0001.0123", ".0123", "0123"},
        {"211010000010", "00010", "0010"},
        {"00010", "00010", "00010"},
        {" 123 ", " 123 ", " 123 "},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        EXPECT_EQ(incoming::ReduzidoContaDigitada(QString::fromLatin1(c.digitado)), QString::fromLatin1(c.conta));
        EXPECT_EQ(incoming::CodigoCentroCustoDigitado(QString::fromLatin1(c.digitado)),
                  QString::fromLatin1(c.centro));
    }
}

class IncomingItemAccountTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        // The middle number is the account's depth. Joining the first, second and fourth values
        // gives the full account the test expects: "31101" + "03" + "00009" is "311010300009".
        criarPlanoDeContas(contabil_.path(), {{"31101", "", 5, "00010", "COMPRAS"},
                                              {"31101", "", 4, "00004", "CUSTOS"},
                                              {"31101", "03", 6, "00009", "COMPRAS SERVICOS"}});
        // Division 2 exists but belongs to company 0002, so looking it up as 0001 has to fail just
        // as an absent code does.
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 1, 'LOJA')");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0002', 2, 'OUTRA')");
    }
    void TearDown() override
    {
        // The chart is closed while its directory still exists; contabil_ removes it only when the
        // fixture is destroyed, after TearDown.
        fecharPlanoDeContas();
        // The settings object is shared, so it goes back to defaults or company 0001 would leak
        // into later tests.
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    QTemporaryDir contabil_;
};

TEST_F(IncomingItemAccountTest, AccountIsAcceptedOnlyAtTheChartsDepth)
{
    // An account found at another depth gives the error and leaves account and description empty.
    // The message carries the depth asked for, not the one found: "00010" sits at 5 and is refused
    // with "Grau 6". An unknown code gives no error at all, so a caller has to look at conta as
    // well as erro.
    const struct {
        const char* reduzido;
        int grau;
        const char* erro;
        const char* conta;
        const char* descricao;
    } casos[] = {
        {"00010", 5, "", "3110100010", "COMPRAS"},
        {"00009", 6, "", "311010300009", "COMPRAS SERVICOS"},
        {"00004", 5, "Só é permitido Conta Contábil de Grau 5!!", "", ""},
        {"00010", 6, "Só é permitido Conta Contábil de Grau 6!!", "", ""},
        {"77777", 5, "", "", ""},  // not found: both stay empty
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.reduzido);
        const incoming::ContaItem r = incoming::ValidarContaContabil(QString::fromLatin1(c.reduzido), c.grau);
        EXPECT_EQ(r.erro, QString::fromUtf8(c.erro));
        EXPECT_EQ(r.conta, QString::fromLatin1(c.conta));
        EXPECT_EQ(r.descricao, QString::fromLatin1(c.descricao));
    }
}

TEST_F(IncomingItemAccountTest, DivisionOfTheCompanyOrCodeNotFound)
{
    // Blanks around a division code are ignored, unlike in the typed account codes.
    EXPECT_EQ(incoming::ValidarDivisao(QStringLiteral(" 1 ")).descricao, QStringLiteral("LOJA"));
    for (const char* codigo : {"2", "9", "1 or 1=1", ""}) {
        SCOPED_TRACE(codigo);
        const incoming::DivisaoItem d = incoming::ValidarDivisao(QString::fromLatin1(codigo));
        EXPECT_EQ(d.erro, QStringLiteral("Código não encontrado!"));
        EXPECT_TRUE(d.descricao.isEmpty());
    }
}

}  // namespace
}  // namespace kv::test
