// The incoming item editor's checks 2 to 7, in order, with their texts and
// the field each sends the focus to.

#include "incoming/ValidacaoItemEntrada.h"
#include "support/DecimalText.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <functional>

namespace kv::test {
namespace {

using incoming::CampoItemEntrada;
using incoming::TelaItemEntrada;

// Each test starts from valida(), an item that passes every check, and changes only what it is
// about. The situations are read from the tables filled in SetUp, so the codes in valida() have to
// match the rows inserted there.
class IncomingItemChecksTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO, RTI_TIPO) values (1, '001', "
             "'TRIBUTADO', '1')");
        // The ICMS row has record 7 while the IPI row has 1, so a result that took the wrong
        // table's record would show.
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO) values (7, '040', "
             "'ISENTA', '2')");
    }
    // Quantity and unit value are held twice, as typed text and as a number, and the division as a
    // code and a record. A new passing item needs both halves, since a blank text or a zero number
    // is enough to be refused.
    static TelaItemEntrada valida()
    {
        TelaItemEntrada t;
        t.ufFornecedor = QStringLiteral("RJ");
        t.codigo = QStringLiteral("000010");
        t.quantidadeDigitada = QStringLiteral("3");
        t.quantidade = dec("3");
        t.unitarioDigitado = QStringLiteral("10,00");
        t.unitario = dec("10");
        t.situacaoIpi = QStringLiteral("001");
        t.situacaoIcms = QStringLiteral("040");
        t.divisao = QStringLiteral("1");
        t.registroDivisao = 1;
        return t;
    }
};

TEST_F(IncomingItemChecksTest, AValidItemPassesAndReadsItsSituations)
{
    // Validation also returns what it read about the situations, which is why the descriptions,
    // the ICMS record and its type are checked along with success.
    const incoming::ResultadoValidacaoItem r = incoming::ValidarItem(valida());
    ASSERT_TRUE(r.ok()) << r.erro.toStdString();
    EXPECT_EQ(r.descricaoIpi, QStringLiteral("TRIBUTADO"));
    EXPECT_EQ(r.registroIcms, 7);
    EXPECT_EQ(r.tipoIcms, QStringLiteral("2"));
    EXPECT_EQ(r.descricaoIcms, QStringLiteral("ISENTA"));
}

// Each case spoils a valid item and names the message and the field to return to. A missing
// situation and an unknown one have different messages but the same focus. The ICMS code with
// quotes has to be compared as plain text, find no row and be refused as unknown.
TEST_F(IncomingItemChecksTest, EachCheckRefusesWithItsTextAndFocus)
{
    struct Caso {
        const char* porque;
        // Changes the valid item in place; cases that need two changes make both here.
        std::function<void(TelaItemEntrada&)> mudar;
        QString erro;
        CampoItemEntrada foco;
    } const casos[] = {
        {"blank supplier state", [](TelaItemEntrada& t) { t.ufFornecedor = QStringLiteral(" "); },
         QStringLiteral("Fornecedor com UF Inválida!"), CampoItemEntrada::Codigo},
        {"no code", [](TelaItemEntrada& t) { t.codigo.clear(); }, QStringLiteral("O Produto deve ser informado!"),
         CampoItemEntrada::Codigo},
        {"no service code",
         [](TelaItemEntrada& t) {
             // With produto false the same empty code is refused with the service wording, and the
             // focus stays on the code.
             t.produto = false;
             t.codigo.clear();
         },
         QStringLiteral("O Serviço deve ser informado!"), CampoItemEntrada::Codigo},
        {"zero quantity", [](TelaItemEntrada& t) { t.quantidade = Decimal(); },
         QStringLiteral("A Quantidade do Produto deve ser informado!!!"), CampoItemEntrada::Quantidade},
        {"empty unit value", [](TelaItemEntrada& t) { t.unitarioDigitado.clear(); },
         QStringLiteral("O Valor Unitário do Produto deve ser informado!!!"), CampoItemEntrada::Unitario},
        {"no IPI situation", [](TelaItemEntrada& t) { t.situacaoIpi.clear(); },
         QStringLiteral("A Situação Tributária do IPI deve ser informada!!!"), CampoItemEntrada::SituacaoIpi},
        {"unknown IPI situation", [](TelaItemEntrada& t) { t.situacaoIpi = QStringLiteral("099"); },
         QStringLiteral("Situação Tributária do IPI inválida!!!"), CampoItemEntrada::SituacaoIpi},
        {"no ICMS situation", [](TelaItemEntrada& t) { t.situacaoIcms.clear(); },
         QStringLiteral("A Situação Tributária do ICMS deve ser informada!!!"), CampoItemEntrada::SituacaoIcms},
        {"unknown ICMS situation", [](TelaItemEntrada& t) { t.situacaoIcms = QStringLiteral("0' or '1'='1"); },
         QStringLiteral("Situação Tributária do ICMS Inválida!!!"), CampoItemEntrada::SituacaoIcms},
        {"no division", [](TelaItemEntrada& t) { t.registroDivisao = 0; },
         QStringLiteral("A Divisão referente ao item deve ser informada!!!"), CampoItemEntrada::Divisao},
        // The first failure in order is the one shown.
        {"quantity and division",
         [](TelaItemEntrada& t) {
             // Only the text is cleared and the number stays 3, so this also shows that a blank
             // quantity is refused whatever number goes with it.
             t.quantidadeDigitada.clear();
             t.divisao.clear();
         },
         QStringLiteral("A Quantidade do Produto deve ser informado!!!"), CampoItemEntrada::Quantidade},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        // A fresh item for each case, so that one case's fault cannot reach the next and be
        // reported first.
        TelaItemEntrada t = valida();
        c.mudar(t);
        const incoming::ResultadoValidacaoItem r = incoming::ValidarItem(t);
        EXPECT_EQ(r.erro, c.erro);
        EXPECT_EQ(r.foco, c.foco);
        // A refusal leaves the ICMS record at 0 even when the situation itself was good, as in the
        // case without a division. Callers should not expect a partly filled result.
        EXPECT_EQ(r.registroIcms, 0);
    }
}

TEST_F(IncomingItemChecksTest, ServicesAndComplementaryInvoicesSkipWhatTheyLack)
{
    // A service has no IPI nor ICMS situation.
    TelaItemEntrada servico = valida();
    // For a product either blank situation would be refused; switching the kind is what makes both
    // acceptable.
    servico.produto = false;
    servico.situacaoIpi.clear();
    servico.situacaoIcms.clear();
    EXPECT_TRUE(incoming::ValidarItem(servico).ok());

    // A complementary invoice takes 0 × 0.
    TelaItemEntrada complementar = valida();
    // The flag lets zero numbers through. The typed texts still hold the "3" and "10,00" from
    // valida(), so blank texts on such an invoice are not covered here.
    complementar.complementar = true;
    complementar.quantidade = Decimal();
    complementar.unitario = Decimal();
    EXPECT_TRUE(incoming::ValidarItem(complementar).ok());
}

}  // namespace
}  // namespace kv::test
