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

namespace kv::test {
namespace {

class ConfigurationLookupsTest : public BusinessLookupsTest {};

TEST_F(ConfigurationLookupsTest, RegistersCodesAndFlags)
{
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR, EM_CONTABIL) VALUES ('0001', "
         "'Matriz', "
         "'0001', 'C')");
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0005', 'Sem configurador')");
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_HIST_TIT_MOVTO_BANCO, CO_ALTERAR_NUMERO_AVISO) "
         "VALUES (1, "
         "'0001', 'S ', 'S')");
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_ALTERAR_NUMERO_AVISO) VALUES (5, '0005', NULL)");
    exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (3, '0001', 12, "
         "'Vendas')");
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CARTEIRA) VALUES (40, '0001', 7, ' 112')");
    exec("INSERT INTO NATUREZAOPE (NO_REGISTRO, NO_CODIGO) VALUES (2, '5102 ')");
    exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, NO_REGISTRO) VALUES (8, '0001', '51', 2)");
    exec("INSERT INTO ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, SUBSTITUICAO) VALUES (1, '060', 'S')");
    exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (4, '0001', 3, 12, "
         "'Luz')");
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, TI_OBSERVACAO1, TI_OBSERVACAO2, TI_OBSERVACAO3, "
         "TI_OBSERVACAO4) VALUES (9, '0001', ' um ', '', 'tres', NULL)");

    EXPECT_EQ(CodigoDepartamento("0001", 3), "12");
    EXPECT_EQ(CodigoDepartamento("0002", 3), "");
    EXPECT_EQ(RegistroDepartamento("0001", 12), 3);
    EXPECT_EQ(RegistroDepartamento("0001", 13), 0);
    EXPECT_EQ(RegistroContaPorCodigo(7), 40);
    EXPECT_TRUE(ContaCarteira112(7));
    EXPECT_FALSE(ContaCarteira112(8));
    EXPECT_EQ(NaturezaDaOperacaoSaida("0001", "51"), 2);
    EXPECT_EQ(CodigoNaturezaOperacaoSaida("0001", "51"), "5102");
    EXPECT_EQ(CodigoNaturezaOperacaoSaida("0002", "51"), "");
    EXPECT_TRUE(IcmsTemSubstituicao("060"));
    EXPECT_FALSE(IcmsTemSubstituicao("000"));
    EXPECT_TRUE(HistoricoTituloNoMovimento("0001"));
    EXPECT_FALSE(HistoricoTituloNoMovimento("0005"));
    EXPECT_TRUE(PermiteAlterarNumeroAviso("0001"));
    EXPECT_FALSE(PermiteAlterarNumeroAviso("0005")) << "own record, null flag read as N";
    EXPECT_EQ(SistemaContabilEmpresa("0001"), "Korvane");
    EXPECT_EQ(SistemaContabilEmpresa("0005"), "");
    EXPECT_EQ(DescricaoDespesa(4, "0001"), "003.012 - Luz");
    EXPECT_EQ(DescricaoDespesa(4, "0002"), "");
    EXPECT_EQ(ObservacoesTituloReceber(9), "um  tres");
    EXPECT_EQ(ObservacoesTituloReceber(0), "");
}

}  // namespace
}  // namespace kv::test
