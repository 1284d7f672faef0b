#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "db/EditMask.h"
#include "db/forms/FieldBinder.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"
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
    EXPECT_EQ(edit.maxLength(), 30);  // the column's length: no more can be typed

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

// A bound edit of a numeric field takes the Brazilian form, stores the exact
// number and shows it back in that form; what is no number is refused with a
// message when the edit is left, and the field keeps its value.
TEST_F(DataSetWidgetsTest, NumericEditTakesAndShowsTheBrazilianForm)
{
    ScriptedAnswerer boxes;
    QLineEdit edit;
    new db::FieldBinder(&ds, "LIMITE", &edit);
    EXPECT_EQ(edit.text(), "100,50");

    const struct {
        const char* typed;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"1.234,56", "1234.56", "1.234,56"},
        {"1234,56", "1234.56", "1.234,56"},
        {"98765.4", "98765.40", "98.765,40"},
        {"-2,5", "-2.50", "-2,50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(&edit, QString::fromLatin1(c.typed));
        leaveEdit(&edit);
        ds.post();
        EXPECT_EQ(scalar("SELECT CAST(LIMITE AS VARCHAR(20)) FROM CLIENTE WHERE ID = 1").toString(),
                  QString::fromLatin1(c.stored));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown));
    }
    EXPECT_EQ(boxes.count(), 0);

    typeInto(&edit, "12abc");
    leaveEdit(&edit);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QString::fromUtf8("'12abc' não é um valor numérico válido."));
    EXPECT_EQ(edit.text(), "-2,50");
    ds.post();
    EXPECT_EQ(scalar("SELECT LIMITE FROM CLIENTE WHERE ID = 1").toDouble(), -2.5);  // never a silent 0

    typeInto(&edit, "");
    leaveEdit(&edit);
    ds.post();
    EXPECT_TRUE(scalar("SELECT LIMITE FROM CLIENTE WHERE ID = 1").isNull());

    // An integer field takes digits, and refuses a fraction.
    QLineEdit id;
    exec("ALTER TABLE CLIENTE ADD DIAS INTEGER");
    ds.close();
    ds.setModifySql("UPDATE CLIENTE SET DIAS = :DIAS WHERE ID = :OLD_ID");
    ds.open();
    new db::FieldBinder(&ds, "DIAS", &id);
    typeInto(&id, "30");
    leaveEdit(&id);
    typeInto(&id, "2,5");
    leaveEdit(&id);
    EXPECT_EQ(boxes.last().text, QString::fromUtf8("'2,5' não é um valor numérico válido."));
    ds.post();
    EXPECT_EQ(scalar("SELECT DIAS FROM CLIENTE WHERE ID = 1").toInt(), 30);
    EXPECT_EQ(id.text(), "30");
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

TEST(EditMaskTest, SuiteMasksAsInputMasks)
{
    const struct {
        const char* mask;
        const char* inputMask;
        bool saveLiterals;
    } cases[] = {
        {"!\\(99\\)9999-9999;0;_", "(00)0000-0000;_", false},
        {"!99999-9999;1;_", "00000-0000;_", true},
        {"000.000;0; ", "999.999; ", false},
        {">LL-0000", ">AA-9999;_", true},
        {"", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        const db::EditMask mask(QString::fromUtf8(c.mask));
        EXPECT_EQ(mask.saveLiterals(), c.saveLiterals);
        EXPECT_EQ(mask.inputMask(), QString::fromUtf8(c.inputMask));
    }
    const db::EditMask phone("!\\(99\\)9999-9999;0;_");
    EXPECT_EQ(phone.valueOf("(11)9876-5432"), "1198765432");
    EXPECT_EQ(phone.valueOf("(11)98__-____"), "1198");
    EXPECT_EQ(db::EditMask("!\\(99\\)9999-9999;1;_").valueOf("(11)9876-5432"), "(11)9876-5432");
}

// A bound edit follows its field's mask: it shows the stored digits in the
// pattern and writes what the mask says to store.
TEST_F(DataSetWidgetsTest, BoundEditFollowsTheFieldsEditMask)
{
    exec("ALTER TABLE CLIENTE ADD FONE VARCHAR(20)");
    exec("UPDATE CLIENTE SET FONE = '1198765432' WHERE ID = 1");
    ds.close();
    ds.setModifySql("UPDATE CLIENTE SET FONE = :FONE WHERE ID = :OLD_ID");
    ds.open();
    QLineEdit edit;
    new db::FieldBinder(&ds, "FONE", &edit);
    EXPECT_EQ(edit.text(), "1198765432");

    ds.setEditMask("fone", "!\\(99\\)9999-9999;0;_");
    EXPECT_EQ(edit.inputMask(), "(00)0000-0000;_");
    EXPECT_EQ(edit.displayText(), "(11)9876-5432");

    edit.selectAll();
    typeKeys(&edit, "2133334444");
    EXPECT_EQ(ds.field("FONE").asString(), "2133334444");
    ds.post();
    EXPECT_EQ(scalar("SELECT FONE FROM CLIENTE WHERE ID = 1").toString(), "2133334444");

    ds.setEditMask("FONE", "");
    EXPECT_EQ(edit.inputMask(), "");
    EXPECT_EQ(ds.editMask("FONE"), "");
    EXPECT_THROW(ds.setEditMask("NAO_HA", "9"), db::DatabaseError);

    // An edit whose field has no mask keeps the input mask its form gave it.
    QLineEdit data;
    data.setInputMask("99/99/9999");
    const QString own = data.inputMask();
    new db::FieldBinder(&ds, "NOME", &data);
    EXPECT_EQ(data.inputMask(), own);
}

// A bound edit of a date field writes the date once its text is one and null
// when emptied; an impossible date is refused when the edit is left, with
// the focus back and the field as it was. A date that is no date never
// reaches the database as the server's day zero (17/11/1858).
TEST_F(DataSetWidgetsTest, DateEditRefusesAnImpossibleDateAndStoresNullWhenEmptied)
{
    exec("ALTER TABLE CLIENTE ADD DATACAD DATE");
    exec("ALTER TABLE CLIENTE ADD ULTIMA TIMESTAMP");
    exec("UPDATE CLIENTE SET DATACAD = '2020-01-15', ULTIMA = '2020-01-15 10:30:00' WHERE ID = 1");
    ds.close();
    ds.setModifySql("UPDATE CLIENTE SET DATACAD = :DATACAD, ULTIMA = :ULTIMA WHERE ID = :OLD_ID");
    ds.open();
    ScriptedAnswerer boxes;
    QWidget janela;
    auto* data = new QLineEdit(&janela);
    auto* ultima = new QLineEdit(&janela);
    auto* outro = new QLineEdit(&janela);
    data->setInputMask("99/99/9999;_");
    new db::FieldBinder(&ds, "DATACAD", data);
    auto* ultimaBinder = new db::FieldBinder(&ds, "ULTIMA", ultima);
    janela.show();
    QApplication::setActiveWindow(&janela);
    EXPECT_EQ(data->text(), "15/01/2020");
    EXPECT_FALSE(ultimaBinder->holdsInvalidDate());  // the stored time of day is no typing

    const struct {
        const char* typed;
        bool refused;
    } cases[] = {{"31022023", true}, {"00132020", true}, {"29022023", true}, {"3102", true},
                 {"29022024", false}, {"31122023", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QVariant before = ds.value("DATACAD");
        const int shown = boxes.count();
        typeInto(data, QString::fromLatin1(c.typed));
        typeInto(outro, "x");  // the focus leaves the date edit
        if (c.refused) {
            ASSERT_EQ(boxes.count(), shown + 1);
            EXPECT_EQ(boxes.last().text, QString::fromUtf8("Data inválida."));
            EXPECT_EQ(QApplication::focusWidget(), data);
            EXPECT_EQ(ds.value("DATACAD"), before);
            auto* binder = data->findChild<db::FieldBinder*>();
            EXPECT_TRUE(binder->holdsInvalidDate());
        } else {
            EXPECT_EQ(boxes.count(), shown);
            EXPECT_EQ(ds.value("DATACAD").toDate(),
                      QDate::fromString(QString::fromLatin1(c.typed), "ddMMyyyy"));
        }
    }
    ds.post();
    EXPECT_EQ(scalar("SELECT DATACAD FROM CLIENTE WHERE ID = 1").toDate(), QDate(2023, 12, 31));

    // Emptied, the date is stored as null.
    typeInto(data, "");
    typeInto(outro, "y");
    EXPECT_FALSE(data->findChild<db::FieldBinder*>()->holdsInvalidDate());
    ds.post();
    EXPECT_TRUE(scalar("SELECT DATACAD FROM CLIENTE WHERE ID = 1").isNull());

    // A timestamp field takes the day at midnight, its slashes typed.
    typeInto(ultima, "5/6/2021");
    typeInto(outro, "z");
    ds.post();
    EXPECT_EQ(scalar("SELECT ULTIMA FROM CLIENTE WHERE ID = 1").toDateTime(), QDateTime(QDate(2021, 6, 5), QTime(0, 0)));

    // Written by code as an invalid date, the field is stored as null.
    ds.edit();
    ds.setValue("DATACAD", QDate());
    ds.setValue("ULTIMA", QDateTime());
    ds.post();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTE WHERE ID = 1 AND DATACAD IS NULL AND ULTIMA IS NULL").toInt(), 1);
}

}  // namespace
}  // namespace kv::test
