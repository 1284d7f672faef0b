#include "common/LocalAccountingTables.h"
#include "common/ParadoxMaintenance.h"
#include "platform/ParadoxTable.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using paradox::FieldType;
using paradox::ParadoxTable;

class LocalAccountingTablesTest : public test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        LocalAccountingTables::instance().setFolder(data_.path());
    }
    void TearDown() override
    {
        LocalAccountingTables& t = LocalAccountingTables::instance();
        while (t.planoContas()->active())
            t.AbrirArquivoPlanoContas(2);
        t.ida()->close();
        t.setFolder({});
        IsolatedTest::TearDown();
    }
    QTemporaryDir data_;
};

TEST_F(LocalAccountingTablesTest, TheChartIsOpenedByUseAndLocatedByReducedAccountInAnyCase)
{
    LocalAccountingTables& contas = LocalAccountingTables::instance();
    EXPECT_FALSE(contas.AbrirArquivoPlanoContas(1));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Problemas na abertura do arquivo de Plano de Contas.");

    ParadoxTable pca(data_.path(), "PCa");
    pca.setFieldDefs({{"Pl_Gp1", FieldType::Alpha, 5, false},
                      {"Pl_Gra", FieldType::Short, 0, false},
                      {"Pl_Cta", FieldType::Alpha, 5, false},
                      {"Pl_Dig", FieldType::Alpha, 1, false},
                      {"Pl_Des", FieldType::Alpha, 40, false}});
    pca.createTable();
    ASSERT_TRUE(contas.AbrirArquivoPlanoContas(1));
    ASSERT_TRUE(contas.AbrirArquivoPlanoContas(1));
    ParadoxTable& edicao = *contas.planoContasEdicao();
    edicao.append();
    edicao.setValue("Pl_Cta", "a0001");
    edicao.setValue("Pl_Des", "Caixa Geral");
    edicao.setValue("Pl_Gra", 5);
    edicao.post();
    contas.planoContas()->refresh();
    ASSERT_TRUE(contas.LocalizarConta("A0001"));
    EXPECT_EQ(contas.planoContas()->text("Pl_Des"), "Caixa Geral");
    EXPECT_EQ(contas.planoContas()->value("Pl_Gra").toInt(), 5);
    contas.AbrirArquivoPlanoContas(2);
    EXPECT_TRUE(contas.planoContas()->active());
    contas.AbrirArquivoPlanoContas(2);
    EXPECT_FALSE(contas.planoContas()->active());
}

TEST_F(LocalAccountingTablesTest, RebuildingIdaTakesTheSetsOwnIdaOffTheTableFirst)
{
    ParadoxTable ida(data_.path(), "Ida");
    ida.setFieldDefs({{"IdCodigo", FieldType::Alpha, 4, false}});
    ida.createTable();
    ParadoxTable& own = *LocalAccountingTables::instance().ida();
    own.setDatabaseName(data_.path());
    own.open();
    RecriarIndices(ida, {"IdCodigo"}, data_.path(), 3, "Ida");
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_FALSE(own.active());
    EXPECT_EQ(own.databaseName(), data_.path());
    ida.open();
    EXPECT_EQ(ida.indexNames(), QStringList({"i_IdCodigo"}));
}

}  // namespace
}  // namespace kv
