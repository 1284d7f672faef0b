/*
 * Checks two kinds of accounting reads against rows the tests insert themselves. A run's settings
 * belong to a company's configurator: EMPRESAS names it, and CODIGOS is read under its code. The
 * account look-ups start from a title's key, follow the title to its bank account or supplier, and
 * return the short or the full account column as asked.
 */
#include "accounting/IntegrationSettings.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

class IntegrationSettingsTest : public test::DatabaseTest {};

// The settings row is stored only under 0002, so finding it for 0001 proves the step through
// EM_CODIGOCONFURADOR.
TEST_F(IntegrationSettingsTest, TheRunReadsTheConfiguratorsRecord)
{
    exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) values ('0001', 'FILIAL', '0002')");
    exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0002', 'MATRIZ')");
    exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_DESCRDEB1, CO_DESCRCRED5, CO_BXCLIDESCRDEB2, "
         "CO_BXCLIDESCRCRED3, CO_JURDESPESA, CO_DESRECEITA, CO_PARTIDASIMPLESREC) values "
         "(1, '0002', 'PAGTO <NDOCUMENTO>', 'C5', 'RD2', 'RC3', 14, 9, 'S')");
    const ConfiguracaoIntegracao c = LerConfiguracaoIntegracao("0001");
    ASSERT_TRUE(c.existe);
    // Column suffixes count from one and the arrays from zero: CO_DESCRCRED5 lands in
    // pagarCredito[4].
    EXPECT_EQ(c.modelos.pagarDebito[0], "PAGTO <NDOCUMENTO>");
    EXPECT_EQ(c.modelos.pagarCredito[4], "C5");
    EXPECT_EQ(c.modelos.receberDebito[1], "RD2");
    EXPECT_EQ(c.modelos.receberCredito[2], "RC3");
    EXPECT_EQ(c.jurosDespesa, 14);
    // The insert leaves this column null, and a null number reads as 0.
    EXPECT_EQ(c.multaDespesa, 0);
    EXPECT_EQ(c.descontoReceita, 9);
    EXPECT_EQ(c.partidaSimplesReceber, "S");
    EXPECT_EQ(c.partidaSimplesPagar, "N");  // null
    EXPECT_FALSE(LerConfiguracaoIntegracao("0009").existe);
}

TEST_F(IntegrationSettingsTest, AccountLookUpsGoThroughTheTitleAndGiveTheColumnOfTheIntegrationType)
{
    exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, CT_CONTACOMPLETA) values "
         "(3, '0001', 1, '00100', '1.1.1.02.001')");
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, PL_CTA, FO_CONTACOMPLETA) values "
         "(8, '0001', '00200', '2.1.1.01.008')");
    exec("insert into FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, CT_REGISTRO) values (50, '0001', 8, 3)");
    exec("insert into FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, CT_REGISTRO) values (51, '0001', 8, 3)");
    // Only title 50 gets an item line: the bank look-up needs one, the supplier look-up does not.
    exec("insert into FORTITITENS (TI_REGISTRO, IT_REGISTRO) values (50, 1)");
    EXPECT_EQ(ContaBancoPagar(50, ColunaConta::Reduzida), "00100");
    EXPECT_EQ(ContaBancoPagar(50, ColunaConta::Completa), "1.1.1.02.001");
    EXPECT_EQ(ContaBancoPagar(51, ColunaConta::Reduzida), "");  // no item lines
    EXPECT_EQ(ContaFornecedor(51, ColunaConta::Reduzida), "00200");
    EXPECT_EQ(ContaFornecedor(51, ColunaConta::Completa), "2.1.1.01.008");
    // Key 51 is a payable title, so the customer look-up gives an empty string.
    EXPECT_EQ(ContaCliente(51, ColunaConta::Reduzida), "");
    // Key 0 runs nothing: no connection is needed for it.
    EXPECT_EQ(ContaBancoReceber(0, ColunaConta::Reduzida), "");
    EXPECT_EQ(ContaCliente(-1, ColunaConta::Completa), "");
}

}  // namespace
}  // namespace kv::accounting
