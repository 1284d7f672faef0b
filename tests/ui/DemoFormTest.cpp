/*
 * Drives DemoForm through its own widgets against the test database, to show that the toolbar, the
 * grid and the lookups act on the same records. The fixture seeds one company and one salesman,
 * and a helper enters text in a lookup as a user would. The single test is one chain: the salesman
 * it inserts and saves is the one the second lookup then finds, so the steps can't be reordered.
 */
#include "DemoForm.h"

#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TKvPanelFerramentas.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kv::ui {
namespace {

using kv::test::control;
using kv::test::leaveEdit;
using kv::test::pressKey;

class DemoFormTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0007', 'Empresa Sete')");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_DESCRICAO) VALUES (1, '0000', 'Primeiro')");
    }
    static void type(QWidget& form, const char* name, const QString& text)
    {
        auto* edit = control<QLineEdit>(form, name);
        edit->setFocus();
        // setText alone emits neither returnPressed nor editingFinished, so the key and the leave
        // below are what let the lookup react.
        edit->setText(text);
        pressKey(edit, Qt::Key_Return);  // Enter advances
        leaveEdit(edit);                 // and the edit is left
    }
};

TEST_F(DemoFormTest, ToolbarGridAndLookupsWorkTogether)
{
    {
        DemoForm form(3);
        auto* grid = control<TKvDBGrid>(form, "GrVendedores");
        EXPECT_EQ(grid->model()->rowCount(), 1);

        control<QToolButton>(form, "bbIncluir")->click();
        EXPECT_EQ(form.QuVendedores.state(), db::DataSet::State::Insert);
        EXPECT_FALSE(control<QToolButton>(form, "bbIncluir")->isEnabled());
        form.QuVendedores.setValue("VE_REGISTRO", 2);
        // The typed 7 finds company 0007, and the code is saved with its zeros, as the query below
        // checks.
        type(form, "EdEmpresa", "7");
        EXPECT_EQ(control<QLabel>(form, "LbEmpresa")->text(), "Empresa Sete");
        EXPECT_EQ(form.focusWidget(), control<QLineEdit>(form, "EdVendedor"));
        control<QLineEdit>(form, "EdDescricao")->setText("Segundo");
        control<QPushButton>(form, "BtnGravar")->click();
        EXPECT_EQ(boxes_->count(), 0);
        EXPECT_EQ(scalar("select CECODEMP from VENDEDORES where VE_REGISTRO = 2").toString(), "0007");
        EXPECT_EQ(grid->model()->rowCount(), 2);
        EXPECT_TRUE(control<QToolButton>(form, "bbIncluir")->isEnabled());

        type(form, "EdVendedor", "2");
        EXPECT_EQ(control<QLabel>(form, "LbVendedor")->text(), "Segundo");

        grid->setColumnLayout(2, 60, false);
    }
    EXPECT_EQ(scalar("select count(*) from GRIDPERFUSU where CODUSU = 3 and CODGRID = 999").toInt(), 3);
    // The first form is gone by now, so this one can hide column 2 only from what was stored for
    // user 3.
    DemoForm again(3);
    EXPECT_FALSE(control<TKvDBGrid>(again, "GrVendedores")->visibleAt(2));
}

}  // namespace
}  // namespace kv::ui
