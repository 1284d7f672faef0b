#include "NotaSaidaFixture.h"

#include "invoicing/NotaSaidaRetencoes.h"

namespace kv::test {
namespace {

class WithholdingTest : public NotaSaidaTest {
protected:
    void SetUp() override
    {
        NotaSaidaTest::SetUp();
        exec("update EMPRESAS set EM_DESTACAR_ISS = 'S', EM_DESCONTAR_INSS = 'S', EM_DESCONTAR_IRRF = 'S', "
             "EM_DESCONTAR_CONTSOCIAL = 'S' where CECODEMP = '0001'");
        exec("update CLIENTES set CL_DESTACAR_ISS = 'S', CL_DESCONTAR_INSS = 'N', CL_DESCONTAR_IRRF = 'S', "
             "CL_DESCONTAR_CONTSOCIAL = 'S' where CFCODIGO = 1");
        // 5 withholds everything; 6 nothing; 7 COFINS but not PIS.
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_ISSRETIDOFONTE, PR_INSSRETIDOFONTE, "
             "PR_IRRFRETIDOFONTE, PR_PISRETIDOFONTE, PR_COFINSRETIDOFONTE) values (5, '0001', 'S', 'S', 'S', 'S', 'S')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP) values (6, '0001')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_PISRETIDOFONTE, PR_COFINSRETIDOFONTE) "
             "values (7, '0001', 'N', 'S')");
    }
    void servico(int produto, const char* pis, const char* cofins, const char* base = "0")
    {
        db::DataSet& s = dm->cdsNfItensServ;
        dm->valoresAnteriores = {};
        s.append();
        s.setValue("PR_REGISTRO", produto);
        s.setValue("IR_ALQPIS", dec(pis));
        s.setValue("IT_ALQCOFINS", dec(cofins));
        s.setValue("IT_BASEPIS", dec(base));
        s.setValue("IT_BASECOFINS", dec(base));
        s.setValue("IT_VLRSUBTOTAL", dec(base));
        s.post();
    }
    // A service invoice of client 1 issued in the same month as the new one.
    void notaDoMes(int registro, const char* total)
    {
        exec(QStringLiteral("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_TIPO, NF_STATUS, CFCODIGO, "
                            "NF_DTAEMISSAO, NF_VLRTOTALNF, NF_VLRPIS, NF_VLRCOFINS) values "
                            "(%1, '0001', 'S', '1', 1, '2024-09-02 08:00:00', %2, 0, 0)")
                 .arg(registro)
                 .arg(QLatin1String(total)));
    }
};

TEST_F(WithholdingTest, AFlagNeedsTheCompanyTheProductAndTheClient)
{
    novaNota("S");
    servico(5, "0", "0");
    servico(6, "0", "0");
    invoicing::DeterminarRetencoes(*dm);
    const auto& f = dm->formulario;
    EXPECT_EQ(f.RetemIss, "S");
    EXPECT_EQ(f.RetemInss, "N");  // the client's switch is off
    EXPECT_EQ(f.RetemIrrf, "S");
    EXPECT_EQ(f.RetemPis, "S");
    EXPECT_EQ(f.RetemCofins, "S");

    novaNota("S");
    servico(7, "0", "0");
    invoicing::DeterminarRetencoes(*dm);
    EXPECT_EQ(dm->formulario.RetemCofins, "S");
    EXPECT_EQ(dm->formulario.RetemPis, "N");
    EXPECT_EQ(dm->formulario.RetemIss, "N");

    novaNota("S");
    h().setValue("CFCODIGO", QVariant());
    servico(5, "0", "0");
    invoicing::DeterminarRetencoes(*dm);
    EXPECT_EQ(dm->formulario.RetemIss, "N");
}

TEST_F(WithholdingTest, ServicesTakeTheLargestRateAndGoodsTheFirst)
{
    novaNota("S");
    servico(6, "0.65", "3");
    servico(6, "1.65", "7.6");
    invoicing::DeterminarRetencoes(*dm);
    EXPECT_EQ(dm->formulario.AliquotaPisRetencao, dec("1.65"));
    EXPECT_EQ(dm->formulario.AliquotaCofinsRetencao, dec("7.6"));

    novaNota();
    adicionarItem({}, [](db::DataSet& it) { it.setValue("IR_ALQPIS", dec("0.65")); });
    adicionarItem({}, [](db::DataSet& it) { it.setValue("IR_ALQPIS", dec("1.65")); });
    invoicing::DeterminarRetencoes(*dm);
    EXPECT_EQ(dm->formulario.AliquotaPisRetencao, dec("0.65"));
}

TEST_F(WithholdingTest, AServiceInvoiceWithholdsOnceTheMonthReachesTheMinimum)
{
    exec("update CODIGOS set CO_BASEMINIMACOFINS = 5000 where CO_REGISTRO = 1");
    notaDoMes(90, "3000");
    const struct {
        const char* total;
        const char* pis;
        const char* cofins;
    } casos[] = {
        {"1000", "0", "0"},        // 4000 in the month: below the minimum
        {"2500", "16.25", "75"},   // 5500: on the invoice's own bases
    };
    for (const auto& c : casos) {
        novaNota("S");
        dm->formulario.notaServico = true;
        dm->formulario.paginaItem = 1;
        servico(5, "0.65", "3", c.total);
        h().setValue("NF_VLRTOTALNF", dec(c.total));
        h().setValue("NF_VLRPIS", dec("1"));
        invoicing::CalcularPisCofins(*dm);
        EXPECT_EQ(cab("NF_VLRPIS"), dec(c.pis)) << c.total;
        EXPECT_EQ(cab("NF_VLRCOFINS"), dec(c.cofins)) << c.total;
        EXPECT_EQ(cab("NF_VLRCONTSOCIAL"), dec(c.pis) + dec(c.cofins)) << c.total;
    }
}

TEST_F(WithholdingTest, AGoodsInvoiceHasPisAndCofinsWhateverTheClientsSwitches)
{
    exec("update CLIENTES set CL_DESCONTAR_CONTSOCIAL = 'N' where CFCODIGO = 1");
    novaNota("M");
    adicionarItem({}, [](db::DataSet& it) {
        it.setValue("PR_REGISTRO", 6);
        it.setValue("IR_ALQPIS", dec("1.65"));
        it.setValue("IT_ALQCOFINS", dec("7.6"));
        it.setValue("IT_BASEPIS", dec("100"));
        it.setValue("IT_BASECOFINS", dec("100"));
    });
    invoicing::CalcularPisCofins(*dm);
    EXPECT_EQ(cab("NF_VLRPIS"), dec("1.65"));
    EXPECT_EQ(cab("NF_VLRCOFINS"), dec("7.60"));
}

TEST_F(WithholdingTest, AnIrrfBelowTheMinimumIsPostedAsZero)
{
    exec("update CODIGOS set CO_VLRMINIMOIRRF = 10 where CO_REGISTRO = 1");
    invoicing::CarregarMinimoIrrf(*dm);
    EXPECT_EQ(dm->formulario.ValorMinimoIrrf, dec("10"));
    for (const auto& [valor, esperado] : {std::pair{"9.99", "0"}, std::pair{"10.00", "10"}}) {
        novaNota("S");
        h().setValue("NF_VLRIRRF", dec(valor));
        h().post();
        EXPECT_EQ(cab("NF_VLRIRRF"), dec(esperado)) << valor;
    }
}

}  // namespace
}  // namespace kv::test
