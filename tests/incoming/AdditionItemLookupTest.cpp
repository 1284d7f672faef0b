#include "ImportacaoFixture.h"

#include "incoming/ItemImportacao.h"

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
    exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, NO_REGISTRO) values "
         "(8, '0002', '0031', 'DE OUTRA', null)");
    exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, NO_REGISTRO) values "
         "(9, '0001', '0031', 'IMPORTACAO', 4)");

    // No kind configured: the plain code.
    EXPECT_EQ(incoming::ColunaProdutoImportacao(), "PR_CODIGO");
    ASSERT_TRUE(incoming::ProdutoPorCodigo("000010"));
    EXPECT_EQ(incoming::ProdutoPorCodigo("000010")->unidade, "CX");

    configuracaoEmpresa().codigos.insert("CO_VENDASPRODUTO", "2");
    configuracaoEmpresa().codigos.insert("CO_COMPRASPRODUTO", "0");
    EXPECT_EQ(incoming::ColunaProdutoImportacao(), "PR_CHAVE01");
    const std::optional<incoming::ProdutoImportacao> p = incoming::ProdutoPorCodigo("ABC");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->registro, 1);
    EXPECT_EQ(p->descricao, "PECA");
    EXPECT_FALSE(incoming::ProdutoPorCodigo("000010"));  // the purchases column is not used
    EXPECT_FALSE(incoming::ProdutoPorCodigo("XYZ"));     // another company's
    EXPECT_FALSE(incoming::ProdutoPorCodigo("' or 1=1 or ''='"));

    const std::optional<incoming::OperacaoImportacao> o = incoming::OperacaoEntradaPorCodigo("31");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->registro, 9);
    EXPECT_EQ(o->codigo, "0031");
    EXPECT_EQ(o->cfop, "3102");
    EXPECT_FALSE(incoming::OperacaoEntradaPorCodigo("32"));
}

}  // namespace
}  // namespace kv::test
