#include "DemoForm.h"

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

class DemoFormTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0007', 'Empresa Sete')");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_DESCRICAO) VALUES (1, '0000', 'Primeiro')");
    }
    template <typename T> static T* child(QWidget& form, const char* name)
    {
        T* widget = form.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void type(QWidget& form, const char* name, const QString& text)
    {
        auto* edit = child<QLineEdit>(form, name);
        edit->setFocus();
        edit->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);  // Enter advances
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);  // and the edit is left
    }
};

TEST_F(DemoFormTest, ToolbarGridAndLookupsWorkTogether)
{
    {
        DemoForm form(3);
        auto* grid = child<TKvDBGrid>(form, "GrVendedores");
        EXPECT_EQ(grid->model()->rowCount(), 1);

        child<QToolButton>(form, "bbIncluir")->click();
        EXPECT_EQ(form.QuVendedores.state(), db::DataSet::State::Insert);
        EXPECT_FALSE(child<QToolButton>(form, "bbIncluir")->isEnabled());
        form.QuVendedores.setValue("VE_REGISTRO", 2);
        type(form, "EdEmpresa", "7");
        EXPECT_EQ(child<QLabel>(form, "LbEmpresa")->text(), "Empresa Sete");
        EXPECT_EQ(form.focusWidget(), child<QLineEdit>(form, "EdVendedor"));
        child<QLineEdit>(form, "EdDescricao")->setText("Segundo");
        child<QPushButton>(form, "BtnGravar")->click();
        EXPECT_EQ(boxes_->count(), 0);
        EXPECT_EQ(scalar("select CECODEMP from VENDEDORES where VE_REGISTRO = 2").toString(), "0007");
        EXPECT_EQ(grid->model()->rowCount(), 2);
        EXPECT_TRUE(child<QToolButton>(form, "bbIncluir")->isEnabled());

        type(form, "EdVendedor", "2");
        EXPECT_EQ(child<QLabel>(form, "LbVendedor")->text(), "Segundo");

        grid->setColumnLayout(2, 60, false);
    }
    EXPECT_EQ(scalar("select count(*) from GRIDPERFUSU where CODUSU = 3 and CODGRID = 999").toInt(), 3);
    DemoForm again(3);
    EXPECT_FALSE(child<TKvDBGrid>(again, "GrVendedores")->visibleAt(2));
}

}  // namespace
}  // namespace kv::ui
