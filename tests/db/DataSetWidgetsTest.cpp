#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/forms/FieldBinder.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace kv::test {
namespace {

using db::DataSet;

class DataSetWidgetsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE CLIENTE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30), ATIVO CHAR(1), "
             "UF CHAR(2), LIMITE NUMERIC(15,2))");
        exec("INSERT INTO CLIENTE VALUES (1, 'Ana', 'S', 'SP', 100.5)");
        exec("INSERT INTO CLIENTE VALUES (2, 'Bruno', 'N', 'MG', NULL)");
        ds.setSql("SELECT * FROM CLIENTE ORDER BY ID");
        ds.setModifySql("UPDATE CLIENTE SET NOME = :NOME, ATIVO = :ATIVO, UF = :UF, LIMITE = :LIMITE "
                        "WHERE ID = :OLD_ID");
        ds.open();
    }

    DataSet ds;
};

TEST_F(DataSetWidgetsTest, ModelShowsRowsAndFollowsTheCurrentRecord)
{
    db::DataSetModel model(&ds);
    model.setColumns({"nome", "LIMITE"});
    model.setTitle("NOME", "Nome");
    QTableView view;
    view.setModel(&model);
    model.bindSelection(view.selectionModel());

    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Nome");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "LIMITE");
    EXPECT_EQ(model.index(0, 0).data().toString(), "Ana");
    EXPECT_EQ(model.index(0, 1).data().toString(), "100.5");
    EXPECT_EQ(model.index(1, 1).data().toString(), "");
    EXPECT_EQ(view.currentIndex().row(), 0);

    view.setCurrentIndex(model.index(1, 0));
    EXPECT_EQ(ds.recNo(), 2);
    ds.first();
    EXPECT_EQ(view.currentIndex().row(), 0);

    ds.edit();
    ds.setValue("NOME", "Ana Lúcia");
    EXPECT_EQ(model.index(0, 0).data().toString(), QString::fromUtf8("Ana Lúcia"));
    ds.post();

    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
    ds.open();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 0).data().toString(), QString::fromUtf8("Ana Lúcia"));
}

TEST_F(DataSetWidgetsTest, BindersShowAndEditTheField)
{
    QLineEdit edit;
    QCheckBox box;
    QComboBox combo;
    combo.addItems({"MG", "RJ", "SP"});
    new db::FieldBinder(&ds, "NOME", &edit);
    new db::FieldBinder(&ds, "ativo", &box);
    new db::FieldBinder(&ds, "UF", &combo);
    EXPECT_EQ(edit.text(), "Ana");
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(combo.currentText(), "SP");

    ds.next();
    EXPECT_EQ(edit.text(), "Bruno");
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(combo.currentText(), "MG");

    typeKeys(&edit, " Lima");
    EXPECT_EQ(ds.state(), DataSet::State::Edit);
    EXPECT_EQ(ds.field("NOME").asString(), "Bruno Lima");
    box.click();
    EXPECT_EQ(ds.field("ATIVO").asString(), "S");
    combo.setCurrentIndex(1);
    EXPECT_EQ(ds.field("UF").asString(), "RJ");
    ds.post();
    EXPECT_EQ(scalar("SELECT NOME FROM CLIENTE WHERE ID = 2").toString(), "Bruno Lima");
    EXPECT_EQ(scalar("SELECT ATIVO || UF FROM CLIENTE WHERE ID = 2").toString().trimmed(), "SRJ");

    ds.edit();
    edit.clear();
    typeKeys(&edit, "x");
    ds.cancel();
    EXPECT_EQ(edit.text(), "Bruno Lima");  // the edit shows the restored value
}

}  // namespace
}  // namespace kv::test
