/*
 * Checks how incoming goods resolve a code to a registry row: a product, an entry operation, or
 * the tax situation of an addition. The rows are inserted straight into the tables and the look-up
 * functions are called without a form. The first test changes the configured product code kind
 * halfway, so its look-ups before and after that point search different columns of the same
 * product row.
 */
#include "ImportacaoFixture.h"

#include "db/DataSet.h"
#include "incoming/CadastrosProcessoImportacao.h"
#include "incoming/ItemImportacao.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST_F(ImportacaoTest, ItemLookUpsFollowTheSalesKindWithinTheCompany)
{
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE01, PR_DESCRICAO, PR_UNDCOMPRA) values "
         "(1, '0001', '000010', 'ABC', 'PECA', 'CX')");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE01, PR_DESCRICAO) values "
         "(2, '0002', '000020', 'XYZ', 'OUTRA')");
    exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO) values (4, '3102')");
    // Both operations have the code '0031' and differ in company and key. The other company's row
    // goes in first, so a look-up that ignored the company could come back with key 8.
    exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, NO_REGISTRO) values "
         "(8, '0002', '0031', 'DE OUTRA', null)");
    exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, NO_REGISTRO) values "
         "(9, '0001', '0031', 'IMPORTACAO', 4)");

    // No kind configured: the plain code.
    EXPECT_EQ(incoming::ColunaProdutoImportacao(), "PR_CODIGO");
    ASSERT_TRUE(incoming::ProdutoPorCodigo("000010"));
    EXPECT_EQ(incoming::ProdutoPorCodigo("000010")->unidade, "CX");

    // The two kinds disagree on purpose: sales says "2", purchases says "0". Only then does the
    // column chosen below show which of them is followed.
    configuracaoEmpresa().codigos.insert("CO_VENDASPRODUTO", "2");
    configuracaoEmpresa().codigos.insert("CO_COMPRASPRODUTO", "0");
    EXPECT_EQ(incoming::ColunaProdutoImportacao(), "PR_CHAVE01");
    const std::optional<incoming::ProdutoImportacao> p = incoming::ProdutoPorCodigo("ABC");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->registro, 1);
    EXPECT_EQ(p->descricao, "PECA");
    EXPECT_FALSE(incoming::ProdutoPorCodigo("000010"));  // the purchases column is not used
    EXPECT_FALSE(incoming::ProdutoPorCodigo("XYZ"));     // another company's
    // The quotes must stay part of the searched value. Joined into the SQL text, this condition
    // would hold for the stored rows and a product would be found.
    EXPECT_FALSE(incoming::ProdutoPorCodigo("' or 1=1 or ''='"));

    // The short "31" has to match the stored '0031'. The cfop comes from the nature the operation
    // points to: key 4, code 3102.
    const std::optional<incoming::OperacaoImportacao> o = incoming::OperacaoEntradaPorCodigo("31");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->registro, 9);
    EXPECT_EQ(o->codigo, "0031");
    EXPECT_EQ(o->cfop, "3102");
    EXPECT_FALSE(incoming::OperacaoEntradaPorCodigo("32"));
}

// The situation searches of the additions dialog read the registries and
// carry both the search key and the code the addition takes.
TEST_F(ImportacaoTest, TheAdditionsSituationSearchesReadTheirRegistries)
{
    exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO) values (5, '010')");
    exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO) values (6, '50')");
    const std::pair<bool, const char*> casos[] = {{true, "010"}, {false, "50"}};
    for (const auto& [icms, codigo] : casos) {
        const incoming::PesquisaTributacaoAdicao p = incoming::PesquisaTributacao(icms);
        db::DataSet q(p.sql);
        q.open();
        ASSERT_EQ(q.recordCount(), 1) << p.tabela.toStdString();
        EXPECT_GE(q.fieldIndex(p.chave.toUpper()), 0) << p.tabela.toStdString();
        EXPECT_EQ(q.field(p.colunaCodigo).asString().trimmed(), codigo);
        EXPECT_EQ(p.colunaAdicao, icms ? "IA_RTICMS" : "IA_RTIPI");
    }
}

}  // namespace
}  // namespace kv::test
