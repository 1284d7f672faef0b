#include "CabecalhoFixture.h"

#include "invoicing/SerieNumeracao.h"

namespace kv::test {
namespace {

using invoicing::ProximoNumero;
using invoicing::SairSerie;
using invoicing::ValidarSerie;

class HeaderSeriesTest : public CabecalhoTest {
protected:
    void empresaEmite(const char* mercantil, const char* servicos, const char* consolidada)
    {
        exec(QStringLiteral("update EMPRESAS set EM_NOTAMERCANTIL = '%1', EM_NOTASERVICOS = '%2', "
                            "EM_NOTACONSOLIDADA = '%3' where CECODEMP = '0001'")
                 .arg(QLatin1String(mercantil), QLatin1String(servicos), QLatin1String(consolidada)));
    }
    void series(const char* mercantil, const char* servico)
    {
        exec(QStringLiteral("update CODIGOS set CO_SERIEM1 = '%1', CO_SERIES1 = '%2' where CO_REGISTRO = 1")
                 .arg(QLatin1String(mercantil), QLatin1String(servico)));
    }
    void notaGravada(int registro, const char* empresa, const char* serie, int numero, const char* tipo = "M")
    {
        insert("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO, NF_TIPO, NF_STATUS) "
               "values (?, ?, ?, ?, ?, '1')",
               {registro, QString::fromLatin1(empresa), QString::fromLatin1(serie), numero, QString::fromLatin1(tipo)});
    }
    void novaComSerie(const char* serie)
    {
        novaNota();
        h().setValue("NF_SERIE", QString::fromLatin1(serie));
    }
};

TEST_F(HeaderSeriesTest, TheCompanysKindsDecideWhichSeriesAreValid)
{
    struct Caso {
        const char* m;
        const char* s;
        const char* c;
        const char* serie;
        bool valida;
    } casos[] = {
        {"S", "N", "N", "1", true},  {"S", "N", "N", "2", false}, {"S", "N", "N", "RO", false},
        {"N", "S", "N", "RO", true}, {"N", "S", "N", "5", true},  {"N", "S", "N", "1", false},
        {"N", "N", "S", "1", true},  {"N", "N", "S", "RO", true}, {"N", "N", "S", "", true},
        {"S", "N", "N", "", true},
    };
    series("1", "5");
    novaNota();
    for (const Caso& c : casos) {
        empresaEmite(c.m, c.s, c.c);
        EXPECT_EQ(ValidarSerie(*dm, QString::fromLatin1(c.serie)), c.valida)
            << c.m << c.s << c.c << " series '" << c.serie << "'";
    }
}

TEST_F(HeaderSeriesTest, ACombinedCompanysServiceSeriesMakesAServiceInvoiceAndABlankOneStaysCombined)
{
    series("1", "5");
    empresaEmite("N", "N", "S");
    novaComSerie("5");
    EXPECT_TRUE(ValidarSerie(*dm, "5"));
    EXPECT_TRUE(dm->formulario.notaServico);

    h().setValue("NF_SERIE", "");
    EXPECT_EQ(ProximoNumero(*dm), 1);
    EXPECT_TRUE(dm->formulario.notaConsolidada);
    EXPECT_EQ(dm->formulario.tela.titulo, QStringLiteral("Nota Fiscal de Saida [Consolidada]"));
}

TEST_F(HeaderSeriesTest, AnInvalidSeriesIsRefusedOnLeavingItUnlessTheFocusWentBack)
{
    series("1", "5");
    empresaEmite("S", "N", "N");
    novaComSerie("2");
    EXPECT_FALSE(SairSerie(*dm, false, true));
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().text, QStringLiteral("Série Inválida!!!"));
    EXPECT_EQ(caixas().last().kind, MessageKind::Error);
    EXPECT_TRUE(SairSerie(*dm, true, true));
}

TEST_F(HeaderSeriesTest, SeriesNineHundredAndFiftyNeedsTheScanContingencyAndOnAnEditTheNumberRight)
{
    series("950", "5");
    empresaEmite("S", "N", "N");
    novaComSerie("950");
    EXPECT_FALSE(SairSerie(*dm, false, true));
    EXPECT_EQ(caixas().last().text, QStringLiteral("O número de série compreendido entre (900-999) só é válido para "
                                                 "NF-e em modo Contingência SCAN!!!"));

    exec("update CODIGOS set NFE_TIPO_EMISSAO = 3 where CO_REGISTRO = 1");
    caixas().clear();
    EXPECT_TRUE(SairSerie(*dm, false, false));  // a new invoice: no right needed
    EXPECT_EQ(caixas().count(), 0);
    EXPECT_EQ(h().field("NF_NUMERO").asInteger(), 1);

    h().post();
    h().edit();
    EXPECT_FALSE(SairSerie(*dm, false, false));
    EXPECT_EQ(caixas().last().text, QStringLiteral("Usuário NÃO tem permissão para editar número de Nota Fiscal!!!"));
    EXPECT_TRUE(SairSerie(*dm, false, true));
}

TEST_F(HeaderSeriesTest, TheNextNumberIsTheHighestOfTheSeriesInTheInvoicesOwnCompany)
{
    series("1", "5");
    empresaEmite("S", "N", "N");
    notaGravada(901, "0001", "1", 5);
    notaGravada(902, "0001", "1", 9);
    notaGravada(903, "0002", "1", 50);       // another company's numbers are its own
    notaGravada(904, "0001", "5", 70, "S");  // another kind
    novaComSerie("1");
    EXPECT_TRUE(SairSerie(*dm, false, false));
    EXPECT_EQ(dm->formulario.NumeroProposto, 10);
    EXPECT_EQ(h().field("NF_NUMERO").asInteger(), 10);
    EXPECT_EQ(dm->formulario.SerieUltimaNota, QStringLiteral("1"));
    EXPECT_EQ(dm->formulario.tela.titulo, QStringLiteral("Nota Fiscal de Saida [Mercantil]"));

    h().setValue("NF_SERIE", "3");  // a series without invoices starts at 1
    EXPECT_EQ(ProximoNumero(*dm), 1);
}

TEST_F(HeaderSeriesTest, WithOneSequenceTheNumberFollowsTheCompanysLastInvoiceWhateverItsSeries)
{
    series("1", "5");
    empresaEmite("S", "N", "N");
    notaGravada(901, "0001", "1", 40);
    notaGravada(902, "0001", "2", 30);
    notaGravada(903, "0002", "2", 80);
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_NUMSEQNOTA"), QStringLiteral("S"));
    novaComSerie("1");
    EXPECT_EQ(ProximoNumero(*dm), 31);
    EXPECT_EQ(invoicing::UltimoRegistro("1", false), QStringLiteral("901"));
    EXPECT_EQ(invoicing::UltimoRegistro("9", false), QStringLiteral("0"));
}

TEST_F(HeaderSeriesTest, WithoutNumberedInvoicesWhileBrowsingTheUserIsWarnedAndGetsZero)
{
    empresaEmite("S", "N", "N");
    notaGravada(901, "0001", "7", 0);
    dm->LocalizarRegistro(901);
    EXPECT_EQ(ProximoNumero(*dm), 0);
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().kind, MessageKind::Warning);
    EXPECT_EQ(caixas().last().text,
              QStringLiteral("Não existe numeração cadastrada para a nota fiscal Mercantil\rFavor informar o número."));
}

TEST_F(HeaderSeriesTest, AStoredInvoiceGivesItsKindAndSeries)
{
    notaGravada(901, "0001", "5", 3, "S");
    notaGravada(902, "0001", "1", 3, "I");
    EXPECT_EQ(invoicing::DadosDaNota(*dm, 901), QStringLiteral("5"));
    EXPECT_TRUE(dm->formulario.notaServico);
    EXPECT_EQ(invoicing::DadosDaNota(*dm, 902), QStringLiteral("1"));
    EXPECT_TRUE(dm->formulario.notaConsolidada);
    EXPECT_FALSE(dm->formulario.notaMercantil);
}

}  // namespace
}  // namespace kv::test
