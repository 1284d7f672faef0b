#include "reportgen/forms/TfrmCheques.h"

#include "db/DataSet.h"
#include "support/FormDriving.h"
#include "support/QStringPrinting.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class ChequeRegistryTest : public test::DatabaseTest {
protected:
    static QToolButton* botao(const QWidget& f, const char* nome) { return f.findChild<QToolButton*>(nome); }
    static QPushButton* gravar(const QWidget& f) { return f.findChild<QPushButton*>("BtnGravar"); }
    static void autorizar(TfrmCheques& f)
    {
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        f.setDireitos(r);
        f.show();
    }
    QString itens(int layout)
    {
        return scalar(QString("select list(CF_LINHA || ':' || CF_COLUNA || ':' || CF_TITULO || ':' || CF_TAMANHO || "
                              "':' || coalesce(CF_EXTENSO, ''), '|') from (select * from AACHEQUEFIELD where "
                              "C_REGISTRO = %1 order by CF_LINHA)")
                          .arg(layout))
            .toString();
    }
};

// A new layout shows its six items before it is saved and is saved with
// them under the key the generator gave; codes go one above the highest,
// 1 on an empty table; a row added in the grid goes at once.
TEST_F(ChequeRegistryTest, ANewLayoutIsSavedWithItsSixItems)
{
    TfrmCheques f;
    autorizar(f);
    botao(f, "TBtnIncluir")->click();
    EXPECT_EQ(f.DBEdCodigo->text(), "1");
    EXPECT_EQ(f.QuChequeField->recordCount(), 6);
    f.QuChequeField->append();
    EXPECT_EQ(f.QuChequeField->recordCount(), 6);
    EXPECT_FALSE(f.QuChequeField->isEditing());
    test::typeInto(f.DBEdDescricao, "BANCO UM");
    test::leaveEdit(f.DBEdDescricao);
    kv::test::takeShot(f, "h118-cheques");
    gravar(f)->click();
    EXPECT_EQ(boxes_->count(), 0) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    const int layout = scalar("select C_REGISTRO from AACHEQUE where C_CODIGO = 1").toInt();
    ASSERT_GT(layout, 0);
    EXPECT_EQ(itens(layout), "1:50:VALOR:18:|3:17:EXTENSO1:94:1|5:3:EXTENSO2:108:1|6:3:FAVORECIDO:108:|"
                             "8:49:DATA:60:2|16:49:Fim do Formulário:60:2");
    EXPECT_EQ(f.QuChequeField->recordCount(), 0);  // shown empty after the save

    botao(f, "TBtnIncluir")->click();
    EXPECT_EQ(f.DBEdCodigo->text(), "2");
    f.findChild<QPushButton*>("BtnCancelar")->click();
    EXPECT_EQ(scalar("select count(*) from AACHEQUEFIELD").toInt(), 6);

    // Editing moves an item; deleting takes the items with the header.
    f.LocalizarRegistro(layout);
    botao(f, "TBtnEditar")->click();
    f.QuChequeField->first();
    f.QuChequeField->edit();
    f.QuChequeField->setValue("CF_COLUNA", 40);
    f.QuChequeField->post();
    gravar(f)->click();
    EXPECT_TRUE(itens(layout).startsWith("1:40:VALOR:18:|"));
    f.LocalizarRegistro(layout);
    boxes_->reply(MessageButton::Yes);
    botao(f, "TBtnExcluir")->click();
    EXPECT_EQ(boxes_->last().caption, "Gerador");
    EXPECT_EQ(scalar("select count(*) from AACHEQUE").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from AACHEQUEFIELD").toInt(), 0);
}

// In the payroll module the tool bar does not ask the user's rights.
TEST_F(ChequeRegistryTest, PayrollIgnoresRights)
{
    TfrmCheques f;
    f.setDireitos(users::Rights{});
    f.show();
    EXPECT_FALSE(botao(f, "TBtnIncluir")->isEnabled());
    f.setPrograma("KVFOLHA");
    EXPECT_TRUE(botao(f, "TBtnIncluir")->isEnabled());
    EXPECT_TRUE(botao(f, "TBtnLocalizar")->isEnabled());
}

}  // namespace
}  // namespace kv::reportgen
