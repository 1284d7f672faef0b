/*
 * Takes the two-level product search through groups, the products of one group, the products of
 * all groups, and the case where no groups exist. A driver casts the dialog to its form class,
 * calls the click handlers directly and reads the rows through shown(), whose data set changes
 * with the level on screen. The choice reaches the caller of PesquisaProdutoGrupo through two
 * output strings. Rows of a second company are seeded to show that they stay out of the lists.
 */
#include "ui/forms/TFPesqGruProd.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "support/TestEnvironment.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableView>

namespace kv::test {
namespace {

class GroupedSearchTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The settings are global, so they start from a fresh object here and are put back in
        // TearDown; otherwise one test's company could leak into the next.
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        // Decides whose rows are listed: groups 1 and 2 belong to 0001, while group 3 and product
        // 4 belong to 0002 and must not appear.
        configuracaoEmpresa().EM_PRODUTOCOD = "0001";
        exec("INSERT INTO GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) VALUES (1, '0001', "
             "10, "
             "'FERRAGENS')");
        exec("INSERT INTO GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) VALUES (2, '0001', "
             "20, "
             "'TINTAS')");
        exec("INSERT INTO GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) VALUES (3, '0002', "
             "30, "
             "'OUTRA EMPRESA')");
        // Record, group, code and company: group 1 has products 1 and 2, group 2 has product 3.
        // QString::arg fills the lowest numbered marker first, so the arguments follow the numbers
        // and not the order in the text, and %1 fills both the record and the description.
        for (auto [reg, grupo, codigo, emp] :
             {std::tuple{1, 1, "000001", "0001"}, std::tuple{2, 1, "000002", "0001"},
              std::tuple{3, 2, "000003", "0001"}, std::tuple{4, 3, "000004", "0002"}})
            exec(QString("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, GR_REGISTRO, PR_CODIGO, PR_TIPO, "
                         "PR_DESCRICAO) VALUES (%1, '%4', %2, '%3', 'P', 'ITEM %1')")
                     .arg(reg)
                     .arg(grupo)
                     .arg(codigo)
                     .arg(emp));
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        DatabaseTest::TearDown();
    }
    // Collects a field over all rows as a set, so order and duplicates do not matter. The walk
    // leaves the cursor at the end, which is why callers locate a row before they act on the
    // current one.
    static QSet<int> keys(db::DataSet* ds, const char* field)
    {
        QSet<int> r;
        for (ds->first(); !ds->eof(); ds->next())
            r.insert(int(ds->field(field).asInteger()));
        return r;
    }
};

TEST_F(GroupedSearchTest, DrillGroupAndAllThenChooseAProduct)
{
    ModalRunner::setDriver([](QDialog& dialog) {
        auto& f = static_cast<ui::TFPesqGruProd&>(dialog);
        f.show();
        EXPECT_TRUE(f.shown()->isEmpty());  // nothing listed before the first search
        f.SpBtPesquisaClick();
        EXPECT_EQ(keys(f.shown(), "GR_REGISTRO"), (QSet<int>{1, 2}));  // the products' company only
        f.shown()->locate("GR_REGISTRO", 1);
        f.DBGrid1DblClick();  // on the group level a double click drills, it never chooses
        EXPECT_FALSE(f.Escolheu);
        EXPECT_FALSE(f.Agrupado);
        EXPECT_EQ(f.stGrupo->text(), "FERRAGENS");
        EXPECT_TRUE(f.windowTitle().endsWith("Produtos"));
        // shown() now gives the products and no longer the groups, so the key field to read
        // changes with the level.
        EXPECT_EQ(keys(f.shown(), "PR_REGISTRO"), (QSet<int>{1, 2}));
        EXPECT_TRUE(f.btnAgrupar->isEnabled());
        EXPECT_FALSE(f.btnDesagrupar->isEnabled());

        f.btnAgruparClick();  // back to every group
        EXPECT_TRUE(f.Agrupado);
        // -1 stands for the group level with no group picked, while 0, after btnTodosClick, stands
        // for the products of all groups.
        EXPECT_EQ(f.GrupoEscolhido, -1);
        EXPECT_EQ(keys(f.shown(), "GR_REGISTRO"), (QSet<int>{1, 2}));
        EXPECT_TRUE(f.windowTitle().endsWith("Grupo de Produtos"));

        f.btnTodosClick();  // every product, no group
        EXPECT_EQ(f.GrupoEscolhido, 0);
        EXPECT_FALSE(f.stGrupo->isVisible());
        // Product 4 stays out here too: all groups still means those of company 0001.
        EXPECT_EQ(keys(f.shown(), "PR_REGISTRO"), (QSet<int>{1, 2, 3}));
        f.shown()->locate("PR_REGISTRO", 3);
        f.DBGrid1DblClick();  // an item: chosen
        EXPECT_TRUE(f.Escolheu);
        return f.result();
    });
    QString codigo, registro;
    ui::PesquisaProdutoGrupo("", codigo, "", registro);
    EXPECT_EQ(codigo, "000003");  // the purchases code column of the chosen product
    EXPECT_EQ(registro, "3");
}

TEST_F(GroupedSearchTest, EnterWithAnEmptyBoxListsNothingTheButtonListsAll)
{
    ModalRunner::setDriver([](QDialog& dialog) {
        auto& f = static_cast<ui::TFPesqGruProd&>(dialog);
        f.show();
        // The box is empty for both calls. Enter lists nothing, and the button then lists the 2
        // groups of the company.
        f.EnterClick();
        EXPECT_TRUE(f.shown()->isEmpty());
        f.SpBtPesquisaClick();
        EXPECT_EQ(f.shown()->recordCount(), 2);
        f.SpBtSair->click();
        return f.result();
    });
    // Filled beforehand, so the check proves that leaving without a choice clears both strings and
    // does not merely leave them as they were.
    QString codigo = "x", registro = "y";
    ui::PesquisaProdutoGrupo("", codigo, "", registro);
    EXPECT_TRUE(codigo.isEmpty() && registro.isEmpty());
}

TEST_F(GroupedSearchTest, WithoutGroupsTheProductsOfTheKindAreSearched)
{
    // With no group left the form opens straight on the product level, so Agrupado is already
    // false before the first search.
    exec("DELETE FROM GRUPOPRODUTO");
    // Only product 2 becomes kind S; the others stay P, so a single key in the result shows that
    // the kind passed below is applied.
    exec("UPDATE PRODUTOS SET PR_TIPO = 'S' WHERE PR_REGISTRO = 2");
    QSet<int> listed;
    ModalRunner::setDriver([&](QDialog& dialog) {
        auto& f = static_cast<ui::TFPesqGruProd&>(dialog);
        f.show();
        EXPECT_FALSE(f.Agrupado);
        f.SpBtPesquisaClick();
        // Copied out while the form is still open, as its data set is reached only through the
        // form.
        listed = keys(f.shown(), "PR_REGISTRO");
        return int(QDialog::Rejected);
    });
    QString codigo, registro;
    ui::PesquisaProdutoGrupo("", codigo, "S", registro);
    EXPECT_EQ(listed, QSet<int>{2});
}

}  // namespace
}  // namespace kv::test
