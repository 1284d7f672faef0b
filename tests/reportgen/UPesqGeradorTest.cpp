/*
 * Runs against a test database and checks two parts of the report generator: finding a
 * "table.field" name in the data dictionary view, and the defaults for dictionary widths and
 * cheque items. The lookup can move the cursor of the data set it is given, so its effect is read
 * through recNo() as well as its result.
 */
#include "reportgen/UPesqGerador.h"

#include "db/DataSet.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class UPesqGeradorTest : public test::DatabaseTest {};

TEST_F(UPesqGeradorTest, LocalizarCampoIgnoresCaseAndNeedsAPoint)
{
    exec("INSERT INTO AATABELAS (T_REGISTRO, T_ARQUIVO) VALUES (1, 'CLIENTES')");
    exec("INSERT INTO AATABELAS (T_REGISTRO, T_ARQUIVO) VALUES (2, 'Atividade')");
    exec("INSERT INTO AATABELASFIELD (T_REGISTRO, TF_CAMPO) VALUES (1, 'CL_RAZAO')");
    exec("INSERT INTO AATABELASFIELD (T_REGISTRO, TF_CAMPO) VALUES (2, 'At_Codigo')");
    db::DataSet dados("select * from VW_AATABELASFIELD order by TF_REGISTRO");
    dados.open();
    ASSERT_EQ(dados.recordCount(), 2);
    EXPECT_TRUE(LocalizarCampo("atividade.AT_CODIGO", dados, false));
    EXPECT_EQ(dados.recNo(), 2);
    // The match is record 2. With false the cursor stayed there; with true it must return to
    // record 1.
    dados.setRecNo(1);
    EXPECT_TRUE(LocalizarCampo("ATIVIDADE.at_codigo", dados, true));
    EXPECT_EQ(dados.recNo(), 1);  // back where it was
    EXPECT_FALSE(LocalizarCampo("CL_RAZAO", dados, false));
    // Both names exist, but in different records, so a match needs table and field together.
    EXPECT_FALSE(LocalizarCampo("CLIENTES.AT_CODIGO", dados, false));
}

TEST_F(UPesqGeradorTest, DefaultsOfNewLayoutsAndDictionaryWidths)
{
    EXPECT_EQ(larguraDoCampoDoDicionario(10, 2), 12);
    const QList<ItemPadraoDoCheque> itens = itensPadraoDoCheque();
    ASSERT_EQ(itens.size(), 6);
    EXPECT_STREQ(itens.first().titulo, "VALOR");
    EXPECT_EQ(itens.first().coluna, 50);
    EXPECT_EQ(itens.first().tamanho, 18);
    EXPECT_EQ(QString::fromUtf8(itens.last().titulo), QString::fromUtf8("Fim do Formulário"));
    EXPECT_EQ(itens.last().linha, 16);
    EXPECT_EQ(itens.at(1).tamanho, 94);
}

}  // namespace
}  // namespace kv::reportgen
