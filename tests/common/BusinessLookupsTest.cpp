/*
 * Seeds a few companies, clients, rates, titles and operations, then checks the business lookups
 * that read them by key. Most expectations come in pairs, a row that is found and a missing, null
 * or other company's row that must give a neutral value such as 0, empty text or false. The base
 * fixture also fills the process-wide company settings, which supply the current company and its
 * state to lookups that take neither as an argument. Two further fixtures inherit those rows, and
 * a plain test covers functions that need no database.
 */
#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

// The rows inserted here are also present in the tests of the two derived fixtures. Those tests
// therefore insert under other keys, such as client 3 or outgoing operation 8; check them before
// adding a row here.
class BusinessLookupsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // One row per destination and one column per origin, the column being the state code plus
        // an underscore. From SP to RJ is row RJ, column SP_, so 12; within RJ it is column RJ_,
        // so 20.
        exec("INSERT INTO ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, RJ_, MG_) VALUES (1, 'RJ', 12, 20, 12)");
        exec("INSERT INTO ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, RJ_, MG_) VALUES (2, 'SP', 18, 12, 12)");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_EST) VALUES (1, '0001', 'Rio', 'RJ')");
        exec(
            "INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_EST) VALUES (2, '0001', 'Sem UF', NULL)");
        // The trailing blank in '001 ' is deliberate: the configurator lookup must trim it.
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR, EM_PRODUTOCOD, "
             "EM_DEPARTAMENTOCOD) "
             "VALUES ('0002', 'Filial', '001 ', '0001', '0003')");
        // Number 5 exists as an outgoing and as an incoming operation with different divisions, so
        // reading the wrong table shows up as 8 instead of 9. Operation 6 belongs to 0002, while
        // the current company is 0001.
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, DV_REGISTRO) VALUES (5, '0001', 9)");
        exec("INSERT INTO OPENTRADA (OE_REGISTRO, CECODEMP, DV_REGISTRO) VALUES (5, '0001', 8)");
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, DV_REGISTRO) VALUES (6, '0002', 7)");
        configuracaoGlobal().codigo = "0001";
        // Cleared before the state is set, so that no setting from an earlier test reaches this
        // one. SP is the origin state for the rates looked up by client.
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        configuracaoEmpresa().EM_ESTADO = "SP";
    }
    void TearDown() override
    {
        // The settings belong to the process, not to the fixture, and would otherwise carry over
        // to the next test.
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        DatabaseTest::TearDown();
    }
};

TEST_F(BusinessLookupsTest, IcmsRatesByStateColumn)
{
    EXPECT_EQ(AliquotaICMS("SP", "RJ"), Decimal(12));
    // The origin is accepted in lower case.
    EXPECT_EQ(AliquotaICMS("rj", "RJ"), Decimal(20));
    EXPECT_EQ(AliquotaICMS("SP", "BA"), Decimal(0)) << "no row for the destination";
    // Only a state code names a column.
    EXPECT_EQ(AliquotaICMS("AL_REGISTRO from ALQICMS --", "RJ"), Decimal(0));
    EXPECT_EQ(AliquotaICMS("XX", "RJ"), Decimal(0));
    EXPECT_EQ(UfDoCliente(1), "RJ");
    // Client 1 is in RJ. The destination rate is the one within RJ, 20, and the interstate rate
    // goes from the company's SP to RJ, 12.
    EXPECT_EQ(AliquotaIcmsDestino(1), Decimal(20));
    EXPECT_EQ(AliquotaIcmsInterestadual(1), Decimal(12));
    // Client 2 has a null state and client 99 does not exist; both end in 0 rather than an error.
    EXPECT_EQ(AliquotaIcmsDestino(2), Decimal(0));
    EXPECT_EQ(AliquotaIcmsInterestadual(99), Decimal(0));
}

TEST_F(BusinessLookupsTest, CompanyRedirectionsAndOperations)
{
    EXPECT_EQ(EmpresaConfigurador("0002"), "001") << "trimmed";
    EXPECT_EQ(EmpresaProdutos("0002"), "0001");
    EXPECT_EQ(PegarEmpresaDepartamentos("0002"), "0003");
    EXPECT_EQ(EmpresaConfigurador("9999"), "");
    EXPECT_EQ(RazaoDaEmpresa("0002"), std::optional<QString>("Filial"));
    EXPECT_EQ(RazaoDaEmpresa("9999"), std::nullopt) << "an unknown code is told from a blank name";
    // A name of blanks is trimmed to empty text but is still a value, unlike the nullopt of an
    // unknown company.
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0003', '  ')");
    EXPECT_EQ(RazaoDaEmpresa("0003"), std::optional<QString>(""));
    // "S" reads OPSAIDA and "E" reads OPENTRADA, for the same number 5.
    EXPECT_EQ(DivisaoDaOperacao("S", 5), 9);
    EXPECT_EQ(DivisaoDaOperacao("E", 5), 8);
    EXPECT_EQ(DivisaoDaOperacao("S", 6), 0) << "another company's operation";
    EXPECT_EQ(DivisaoDaOperacao("X", 5), 0) << "an unknown kind is neutral";
}

// Uses TEST without a fixture because these functions only turn values into numbers or SQL text.
TEST(BusinessFragmentsTest, StatusesAndFilterFragments)
{
    // Types 1, 2 and 4 gain 50, so 4 becomes 54; 3 and 0 come back unchanged.
    const std::pair<int, int> statuses[] = {{1, 51}, {2, 52}, {4, 54}, {3, 3}, {0, 0}};
    for (const auto& [tipo, expected] : statuses)
        EXPECT_EQ(StatusAprovacaoItem(tipo), expected) << tipo;
    // The argument is the filter built so far: a blank one opens with "where ", one that has text
    // continues with "and ". The trailing blank lets the next condition be appended directly.
    EXPECT_EQ(ConectorWhere(""), "where ");
    EXPECT_EQ(ConectorWhere("  "), "where ");
    EXPECT_EQ(ConectorWhere("where a = 1"), "and ");
    EXPECT_EQ(MontarCondicaoOr("DE_REGISTRO", "1,2 3"),
              "(DE_REGISTRO = 1) or (DE_REGISTRO = 2) or (DE_REGISTRO = 3)");
    // An empty list gives empty text, not an empty pair of parentheses.
    EXPECT_EQ(MontarCondicaoOr("DE_REGISTRO", ""), "");
    // Only the numbers 4 and 1 become conditions; the words after them add nothing to the SQL.
    EXPECT_EQ(MontarCondicaoOr("DE_REGISTRO", "4,1 or 1=1"), "(DE_REGISTRO = 4) or (DE_REGISTRO = 1)");
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

class ConfigurationLookupsTest : public BusinessLookupsTest {};

// Many values are stored with stray blanks ('S ', ' 112', '5102 ') and must still compare or come
// back trimmed. Company 0001 is its own configurator, while 0005 names none.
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

    // The two department lookups are inverses: register 3 gives code 12 as text, and code 12 gives
    // register 3. Both are tied to the company, so 0002 finds nothing under 3.
    EXPECT_EQ(CodigoDepartamento("0001", 3), "12");
    EXPECT_EQ(CodigoDepartamento("0002", 3), "");
    EXPECT_EQ(RegistroDepartamento("0001", 12), 3);
    EXPECT_EQ(RegistroDepartamento("0001", 13), 0);
    // The argument 7 is the account's code; the result 40 is its register.
    EXPECT_EQ(RegistroContaPorCodigo(7), 40);
    EXPECT_TRUE(ContaCarteira112(7));
    EXPECT_FALSE(ContaCarteira112(8));
    // The first lookup stops at the operation's NO_REGISTRO, 2; the second follows it into
    // NATUREZAOPE and returns the code stored there.
    EXPECT_EQ(NaturezaDaOperacaoSaida("0001", "51"), 2);
    EXPECT_EQ(CodigoNaturezaOperacaoSaida("0001", "51"), "5102");
    EXPECT_EQ(CodigoNaturezaOperacaoSaida("0002", "51"), "");
    EXPECT_TRUE(IcmsTemSubstituicao("060"));
    EXPECT_FALSE(IcmsTemSubstituicao("000"));
    EXPECT_TRUE(HistoricoTituloNoMovimento("0001"));
    // 0005 has neither a configurator nor a value in the flag, and the answer falls to false.
    EXPECT_FALSE(HistoricoTituloNoMovimento("0005"));
    EXPECT_TRUE(PermiteAlterarNumeroAviso("0001"));
    EXPECT_FALSE(PermiteAlterarNumeroAviso("0005")) << "own record, null flag read as N";
    EXPECT_EQ(SistemaContabilEmpresa("0001"), "Korvane");
    EXPECT_EQ(SistemaContabilEmpresa("0005"), "");
    // Both code parts are padded to three digits: 3 and 12 become "003.012", followed by the
    // description.
    EXPECT_EQ(DescricaoDespesa(4, "0001"), "003.012 - Luz");
    EXPECT_EQ(DescricaoDespesa(4, "0002"), "");
    // The two blanks between the notes are part of the expected text. ObservacoesTitulo, tested
    // further down, skips blank notes and joins the others with a single blank.
    EXPECT_EQ(ObservacoesTituloReceber(9), "um  tres");
    EXPECT_EQ(ObservacoesTituloReceber(0), "");
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

class CompanyConfigurationTest : public BusinessLookupsTest {};

// Order numbering follows the company's CO_REGISTRO; the adjustment code is
// read from the configuration of the company whose products it uses.
TEST_F(CompanyConfigurationTest, OrderNumberingAndAdjustmentCode)
{
    // CO_REGISTRO is the number a company row points to: 1 carries order setting 3 and adjustment
    // code 12, 2 carries 0 and no code.
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_PEDIDO, CO_AJUSTE) VALUES (1, '0001', 3, '12')");
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_PEDIDO, CO_AJUSTE) VALUES (2, '0003', 0, NULL)");
    // 0001 keeps its own products and configuration; 0003 too, without an
    // adjustment code; 0004 uses 0001's products; 0006 uses the products of
    // 0002, which is configured by another company.
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO, EM_CODIGOCONFURADOR, EM_PRODUTOCOD) "
         "VALUES ('0001', 'Matriz', 1, '0001', NULL)");
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO, EM_CODIGOCONFURADOR, EM_PRODUTOCOD) "
         "VALUES ('0003', 'Outra', 2, '0003', '0003')");
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO, EM_CODIGOCONFURADOR, EM_PRODUTOCOD) "
         "VALUES ('0004', 'Filial', 1, '0001', '0001')");
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_PRODUTOCOD) VALUES ('0006', 'Loja', '0002')");

    EXPECT_EQ(AprovacaoAutomaticaPedidos("0001"), 3);
    // 0004 has no CODIGOS row of its own but stores CO_REGISTRO 1, so it shares the 3 of 0001.
    EXPECT_EQ(AprovacaoAutomaticaPedidos("0004"), 3);
    EXPECT_EQ(AprovacaoAutomaticaPedidos("0006"), 0) << "no configuration record";
    EXPECT_EQ(AprovacaoAutomaticaPedidos("9999"), 0);

    // True means that no usable code was found. For 0004 the path is products company 0001, which
    // configures itself and holds code 12, hence false. Each other row breaks that path at a
    // different step.
    const std::pair<const char*, bool> ajustes[] = {
        {"0004", false},  // through 0001's products
        {"0003", true},   // no code
        {"0006", true},   // 0002 is not its own configurator
        {"0001", true},   // names no products company
        {"9999", true},
    };
    for (const auto& [empresa, invalido] : ajustes)
        EXPECT_EQ(CodigoAjusteInvalido(empresa), invalido) << empresa;
}

// Pending totals: the type's flag first, then the account's, for the
// origin's flag only.
TEST_F(CompanyConfigurationTest, TitleTypesAndPendingValues)
{
    // Type 1 holds back pending debits but not credits; type 2 below leaves both flags null.
    exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, CT_MOVBANCARIA, CT_DEBPENDENTES, "
         "CT_CREPENDENTES) "
         "VALUES (1, '0001', '0001', 'S', 'S', 'N')");
    exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, CT_MOVBANCARIA) VALUES (2, '0001', '0002', "
         "'N')");
    // Account 10 is the mirror of type 1, holding back credits but not debits; account 11 has null
    // flags.
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_DEBPENDENTES, CT_CREPENDENTES) "
         "VALUES (10, '0001', 1, 'N', 'S')");
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (11, '0001', 2)");

    EXPECT_TRUE(TipoGeraMovimentoBancario(1));
    EXPECT_FALSE(TipoGeraMovimentoBancario(2));
    // Type 3 does not exist, which reads as no bank movement.
    EXPECT_FALSE(TipoGeraMovimentoBancario(3));

    // "CP" looks at the debit flags and "CR" at the credit flags. An "S" on the type or on the
    // account turns the value into 0; null, "N" and missing rows let the 50 through. For type 1
    // with account 10 and "CR", the type says N, the account says S, and the result is 0.
    const struct {
        const char *tipo, *conta, *empresa, *origem;
        int expected;
    } cases[] = {
        {"1", "11", "0001", "CP", 0},   // the type keeps debits out
        {"1", "11", "0001", "CR", 50},  // but not credits
        {"1", "10", "0001", "CR", 0},   // the account keeps credits out
        {"2", "10", "0001", "CP", 50},  // neither
        {"2", "11", "0001", "CP", 50},  // account without flags
        {"9", "99", "0001", "CP", 50},  // missing rows are not "S"
        {"1", "11", "0002", "CP", 50},  // another company's type
        {"2", "11", "0001", "XX", 0},   // an unknown origin
        {"2", "11", "0001", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FiltrarValorPendente(c.tipo, c.conta, c.empresa, c.origem, Decimal(50)), Decimal(c.expected))
            << c.tipo << " " << c.conta << " " << c.empresa << " " << c.origem;
}

TEST_F(CompanyConfigurationTest, TitleNotesDatesAndClientCodes)
{
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) VALUES ('0001', 'Matriz', '0001')");
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) VALUES ('0005', 'Sem', '0005')");
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_HIST_TIT_MOVTO_BANCO) VALUES (1, '0001', 'S')");
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_OBSERVACAO1, TI_OBSERVACAO2, "
         "TI_OBSERVACAO3, TI_OBSERVACAO4) VALUES (9, '0001', 3, ' Parcela 1 ', '  ', 'Cliente bom', NULL)");
    // The four notes together exceed the 40 characters allowed. The first takes 19, a blank makes
    // 20, the second ends at 32, a blank makes 33, and seven letters of 'terceira' fill the rest.
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_OBSERVACAO1, TI_OBSERVACAO2, "
         "TI_OBSERVACAO3, TI_OBSERVACAO4) VALUES (10, '0001', 3, 'Primeira nota longa', 'segunda nota', "
         "'terceira', 'quarta')");
    // Company 0005 has no CODIGOS row, so its title gives no notes although one is stored.
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_OBSERVACAO1) VALUES (11, '0005', 3, "
         "'x')");
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, DT_APURACAO_REC) "
         "VALUES (20, '0001', 4, '2024-03-15')");
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO) VALUES (21, '0001', 4)");
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_COD_ATEND) VALUES (3, '0001', 'C', 'AT7')");

    EXPECT_EQ(ObservacoesTitulo("CLITITULOS", "0001", "3", "9"), "Parcela 1 Cliente bom")
        << "blank notes skipped";
    const QString longa = ObservacoesTitulo("CLITITULOS", "0001", "3", "10");
    EXPECT_EQ(longa, "Primeira nota longa segunda nota terceir");
    EXPECT_EQ(longa.size(), 40);
    // Title 9 exists, but for client 3: company, client and title must all match.
    EXPECT_EQ(ObservacoesTitulo("CLITITULOS", "0001", "4", "9"), "") << "another client";
    EXPECT_EQ(ObservacoesTitulo("CLITITULOS", "0005", "3", "11"), "") << "the company keeps no history";

    // The column holds only a date, and the result is that day at midnight.
    EXPECT_EQ(DataApuracaoTitulo(20), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    EXPECT_FALSE(DataApuracaoTitulo(21).isValid()) << "null date";
    EXPECT_FALSE(DataApuracaoTitulo(99).isValid());

    EXPECT_EQ(CodigoAtendimentoCliente("0001", "3"), "AT7");
    EXPECT_EQ(CodigoAtendimentoCliente("0002", "3"), "");
}

}  // namespace
}  // namespace kv::test
