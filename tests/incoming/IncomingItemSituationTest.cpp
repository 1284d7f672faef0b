// The incoming item editor's look-ups that refuse typed text: the IPI
// situation and the returned outgoing invoice.

#include "common/ConfiguracaoEmpresa.h"
#include "incoming/SituacaoItemEntrada.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

// Checks two look-ups that take what an operator types and return a struct with either an error
// message or what was found. The fixture gives the IPI table two codes and sets the current
// company; each test then runs a table of typed texts and compares message and data together, so a
// refused text must also leave the data empty. The company is global state that decides which
// outgoing invoices count, so it is set before each test and reset after it.
class IncomingItemSituationTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO, RTI_TIPO) values (1, '001', "
             "'TRIBUTADO', '1')");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO, RTI_TIPO) values (3, '003', "
             "'OUTRAS', '3')");
    }
    void TearDown() override
    {
        // The settings outlive the test, so company 0001 would carry over into the next one
        // without this.
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
};

TEST_F(IncomingItemSituationTest, IpiSituationIsPaddedLookedUpOrRefused)
{
    // A lone digit is padded to three: "1" becomes 001 and finds type 1, while " 3 " is trimmed
    // first and gives type 3, the one case here where semIpi() is true. An unknown code such as
    // 007 is no error: the padded code comes back with an empty tipo.
    struct Caso {
        const char* digitado;
        const char* erro;
        const char* codigo;
        const char* tipo;
        bool semIpi;
    } const casos[] = {
        {"1", "", "001", "1", false},
        {" 3 ", "", "003", "3", true},
        {"7", "", "007", "", false},  // not found: no description, no type
        {"", "A Situação Tributária do IPI deve ser informada!!!", "", "", false},
        {"1A", "Situação Tributária do IPI inválida!!!", "", "", false},
        {"1' or '1'='1", "Situação Tributária do IPI inválida!!!", "", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        const incoming::SituacaoIpi s = incoming::ConsultarSituacaoIpi(QString::fromUtf8(c.digitado));
        EXPECT_EQ(s.erro, QString::fromUtf8(c.erro));
        EXPECT_EQ(s.codigo, QString::fromLatin1(c.codigo));
        EXPECT_EQ(s.tipo, QString::fromLatin1(c.tipo));
        EXPECT_EQ(s.semIpi(), c.semIpi);
    }
}

TEST_F(IncomingItemSituationTest, ReturnedInvoiceMustBeTheCompanysAndHoldTheItem)
{
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO) values (50, '0001', '1', 900)");
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO) values (51, '0002', '1', 901)");
    // Both invoices hold product 000010, so 901 is refused for its company and not for a missing
    // item, and the expected message shows which check refused it.
    exec("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_PRODUTO) values (50, 1, '000010')");
    exec("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_PRODUTO) values (51, 1, '000010')");
    const QString naoLocalizada = QStringLiteral("Nota de vendas não localizada.");
    const QString semItem = QStringLiteral("Não Existe Nota desse Item Para Devolução.");
    // registro is 0 whenever erro is set; 50 is the key of the one invoice that passes.
    struct Caso {
        const char* serie;
        const char* numero;
        const char* produto;
        QString erro;
        int registro;
    } const casos[] = {
        {"1", "900", "000010", QString(), 50},
        {"1", "900", "000011", semItem, 0},
        {"2", "900", "000010", naoLocalizada, 0},
        {"1", "901", "000010", naoLocalizada, 0},  // another company's
        {"1", "900 or 1=1", "000010", naoLocalizada, 0},
        {"1' or '1'='1", "900", "000010", naoLocalizada, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(QLatin1String(c.serie), QLatin1String(c.numero),
                                                   QLatin1String(c.produto))
                         .toStdString());
        const incoming::NotaDevolucao d = incoming::LocalizarNotaDevolucao(
            QString::fromLatin1(c.serie), QString::fromLatin1(c.numero), QString::fromLatin1(c.produto));
        EXPECT_EQ(d.erro, c.erro);
        EXPECT_EQ(d.registro, c.registro);
    }
}

}  // namespace
}  // namespace kv::test
