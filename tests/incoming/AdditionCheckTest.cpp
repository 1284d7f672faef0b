/*
 * Checks what is refused before an import addition or one of its items is accepted, and how typed
 * tax situation codes are completed and looked up. A refusal carries a message and the name of the
 * field to focus, both empty when the data is accepted. Since the first problem found decides the
 * answer, the cases with two problems pin down the order of the checks. Situation codes take two
 * steps: the typed text is brought to its full form, and that form is searched in the registry of
 * its tax.
 */
#include "ImportacaoFixture.h"

#include "incoming/ValidacaoAdicao.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using incoming::SituacaoTributaria;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class AdditionCheckTest : public ImportacaoTest {};

TEST_F(AdditionCheckTest, TheAdditionCheckRefusesInItsOrderWithItsTextAndFocus)
{
    novoProcesso();
    struct Caso {
        QVariantMap valores;
        const char* mensagem;
        const char* foco;
    };
    // The second row has both an empty situation and an IPI value without a rate, and the
    // situation wins; in the third, IPI comes before II. An empty IPI situation also sends the
    // focus to IA_RTICMS. An ICMS of 100 % is refused even with a reduction of 50 %, so the rate
    // is judged before the reduction. The last row, with an IPI value and its rate, passes.
    const Caso casos[] = {
        {{{"IA_RTIPI", ""}}, "Informe a situação tributária...", "IA_RTICMS"},
        {{{"IA_RTICMS", ""}, {"IA_VLRIPI", vd("5")}}, "Informe a situação tributária...", "IA_RTICMS"},
        {{{"IA_VLRIPI", vd("5")}, {"IA_VLRII", vd("5")}}, "Dados do IPI Incompletos...", "IA_ALQIPI"},
        {{{"IA_VLRII", vd("5")}}, "Dados do II Incompletos...", "IA_ALQII"},
        {{{"IA_VLRPIS", vd("5")}}, "Dados do PIS Incompletos...", "IA_ALQPIS"},
        {{{"IA_VLRCOFINS", vd("5")}}, "Dados do Cofins Incompletos...", "IA_ALQCOFINS"},
        {{{"IA_VLRICMS", vd("5")}, {"IA_ALQICMS", vd("0")}}, "Dados do ICMS Incompletos...", "IA_ALQICMS"},
        // Rates the calculation would divide by zero with.
        {{{"IA_ALQICMS", vd("100")}}, "Dados do ICMS Incompletos...", "IA_ALQICMS"},
        {{{"IA_ALQICMS", vd("100")}, {"IA_ALQREDICMS", vd("50")}}, "Dados do ICMS Incompletos...", "IA_ALQICMS"},
        {{{"IA_ALQPIS", vd("40")}, {"IA_ALQCOFINS", vd("60")}}, "Dados do PIS Incompletos...", "IA_ALQPIS"},
        {{{"IA_VLRIPI", vd("5")}, {"IA_ALQIPI", vd("5")}, {"IA_ALQICMS", vd("18")}}, "", ""},
    };
    for (const Caso& c : casos) {
        // Each case gets a new addition in the same process, so values from the previous case
        // cannot influence the result.
        novaAdicao(c.valores);
        const incoming::RecusaAdicao r = incoming::ValidarAdicao(dados->quAdicao);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem)) << c.mensagem;
        EXPECT_EQ(r.campo, QLatin1String(c.foco)) << c.mensagem;
    }
}

TEST(AdditionItemCheck, EveryDatumIsRequired)
{
    const incoming::ItemDigitado completo{"000010", "3102", dec("1"), dec("2"), dec("10")};
    EXPECT_FALSE(incoming::ValidarItemAdicao(completo).recusada());
    for (int falta = 0; falta < 5; ++falta) {
        // Starts from the complete item each time, so exactly one datum is wrong per pass and a
        // refusal can be traced to it.
        incoming::ItemDigitado i = completo;
        switch (falta) {
        // A product of blanks counts as not given. Below, a default Decimal stands for an amount
        // not entered, and -1 shows that a negative price is refused as well.
        case 0: i.produto = " "; break;
        case 1: i.cfop.clear(); break;
        case 2: i.quantidade = Decimal(); break;
        case 3: i.unitarioEstrangeiro = dec("-1"); break;
        default: i.unitarioNacional = Decimal(); break;
        }
        const incoming::RecusaAdicao r = incoming::ValidarItemAdicao(i);
        EXPECT_EQ(r.mensagem, "Dados Incompletos...") << falta;
        // The focus goes to the product whichever of the five data is at fault.
        EXPECT_EQ(r.campo, "IT_PRODUTO");
    }
}

TEST_F(AdditionCheckTest, TaxSituationsArePaddedAndLookedUpInTheirRegistries)
{
    // The registries hold the codes in full form, three digits for ICMS and IPI and two for PIS
    // and COFINS. The last two taxes share one table, so the single row 01 serves both.
    exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO) values (1, '040', '2')");
    exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO) values (1, '050')");
    exec("insert into PISCOFINSTRIB (RTP_REGISTRO, RTP_CODIGO) values (1, '01')");
    struct Caso {
        SituacaoTributaria tipo;
        const char* digitado;
        const char* codigo;
        bool cadastrada;
        const char* nome;
    };
    // "40" becomes "040" for ICMS, while "1" becomes "01" for PIS. Text that is not a plain number
    // is not padded: the one with quotes comes back in upper case and is simply a code that is not
    // registered.
    const Caso casos[] = {
        {SituacaoTributaria::Icms, "40", "040", true, "ICMS"},
        {SituacaoTributaria::Icms, "41", "041", false, "ICMS"},
        {SituacaoTributaria::Icms, "0' or '1'='1", "0' OR '1'='1", false, "ICMS"},
        {SituacaoTributaria::Ipi, "50", "050", true, "IPI"},
        {SituacaoTributaria::Ipi, "51", "051", false, "IPI"},
        {SituacaoTributaria::Pis, "1", "01", true, "PIS"},
        {SituacaoTributaria::Cofins, "1", "01", true, "COFINS"},
        {SituacaoTributaria::Cofins, "2", "02", false, "COFINS"},
    };
    for (const Caso& c : casos) {
        const QString codigo = incoming::codigoSituacao(c.tipo, QString::fromLatin1(c.digitado));
        EXPECT_EQ(codigo, QLatin1String(c.codigo));
        // The lookup receives the completed code, not the typed one; "40" as typed would not match
        // the registered "040".
        EXPECT_EQ(incoming::SituacaoCadastrada(c.tipo, codigo), c.cadastrada) << c.digitado;
        EXPECT_EQ(incoming::mensagemSituacaoNaoCadastrada(c.tipo),
                  QStringLiteral("Situação Tributária de %1 não cadastrada!").arg(QLatin1String(c.nome)));
    }
}

}  // namespace
}  // namespace kv::test
