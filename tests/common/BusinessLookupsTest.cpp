#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class BusinessLookupsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, RJ_, MG_) VALUES (1, 'RJ', 12, 20, 12)");
        exec("INSERT INTO ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, RJ_, MG_) VALUES (2, 'SP', 18, 12, 12)");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_EST) VALUES (1, '0001', 'Rio', 'RJ')");
        exec(
            "INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_EST) VALUES (2, '0001', 'Sem UF', NULL)");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR, EM_PRODUTOCOD, "
             "EM_DEPARTAMENTOCOD) "
             "VALUES ('0002', 'Filial', '001 ', '0001', '0003')");
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, DV_REGISTRO) VALUES (5, '0001', 9)");
        exec("INSERT INTO OPENTRADA (OE_REGISTRO, CECODEMP, DV_REGISTRO) VALUES (5, '0001', 8)");
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, DV_REGISTRO) VALUES (6, '0002', 7)");
        configuracaoGlobal().codigo = "0001";
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        configuracaoEmpresa().EM_ESTADO = "SP";
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        DatabaseTest::TearDown();
    }
};

TEST_F(BusinessLookupsTest, IcmsRatesByStateColumn)
{
    EXPECT_DOUBLE_EQ(AliquotaICMS("SP", "RJ"), 12);
    EXPECT_DOUBLE_EQ(AliquotaICMS("rj", "RJ"), 20);
    EXPECT_DOUBLE_EQ(AliquotaICMS("SP", "BA"), 0) << "no row for the destination";
    // Only a state code names a column.
    EXPECT_DOUBLE_EQ(AliquotaICMS("AL_REGISTRO from ALQICMS --", "RJ"), 0);
    EXPECT_DOUBLE_EQ(AliquotaICMS("XX", "RJ"), 0);
    EXPECT_EQ(UfDoCliente(1), "RJ");
    EXPECT_DOUBLE_EQ(AliquotaIcmsDestino(1), 20);
    EXPECT_DOUBLE_EQ(AliquotaIcmsInterestadual(1), 12);
    EXPECT_DOUBLE_EQ(AliquotaIcmsDestino(2), 0);
    EXPECT_DOUBLE_EQ(AliquotaIcmsInterestadual(99), 0);
}

TEST_F(BusinessLookupsTest, CompanyRedirectionsAndOperations)
{
    EXPECT_EQ(EmpresaConfigurador("0002"), "001") << "trimmed";
    EXPECT_EQ(EmpresaProdutos("0002"), "0001");
    EXPECT_EQ(PegarEmpresaDepartamentos("0002"), "0003");
    EXPECT_EQ(EmpresaConfigurador("9999"), "");
    EXPECT_EQ(DivisaoDaOperacao("S", 5), 9);
    EXPECT_EQ(DivisaoDaOperacao("E", 5), 8);
    EXPECT_EQ(DivisaoDaOperacao("S", 6), 0) << "another company's operation";
    EXPECT_EQ(DivisaoDaOperacao("X", 5), 0) << "an unknown kind is neutral";
}

TEST(BusinessFragmentsTest, StatusesAndFilterFragments)
{
    const std::pair<int, int> statuses[] = {{1, 51}, {2, 52}, {4, 54}, {3, 3}, {0, 0}};
    for (const auto& [tipo, expected] : statuses)
        EXPECT_EQ(StatusAprovacaoItem(tipo), expected) << tipo;
    EXPECT_EQ(ConectorWhere(""), "where ");
    EXPECT_EQ(ConectorWhere("  "), "where ");
    EXPECT_EQ(ConectorWhere("where a = 1"), "and ");
    EXPECT_EQ(MontarCondicaoOr("DE_REGISTRO", "1,2 3"),
              "(DE_REGISTRO = 1) or (DE_REGISTRO = 2) or (DE_REGISTRO = 3)");
    EXPECT_EQ(MontarCondicaoOr("DE_REGISTRO", ""), "");
    EXPECT_EQ(MontarCondicaoOr("DE_REGISTRO", "4,1 or 1=1"), "(DE_REGISTRO = 4) or (DE_REGISTRO = 1)");
}

}  // namespace
}  // namespace kv::test
