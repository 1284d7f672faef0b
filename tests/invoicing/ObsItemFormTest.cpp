/*
 * Opens the item observations dialog on the goods item dataset and checks that its edits read from
 * and write to the current item's OBS fields.
 */
#include "NotaSaidaFixture.h"

#include "invoicing/forms/TFrm_ObsItemNotaSaida.h"
#include "support/FormDriving.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kv::test {
namespace {

using ObsItemFormTest = NotaSaidaTest;

TEST_F(ObsItemFormTest, TheThreeLinesAreTheItemsObservations)
{
    novaNota();
    // Only the second line is filled, so the form has to show a stored text and still keep it
    // after another line is edited.
    adicionarItem({}, [](db::DataSet& it) { it.setValue("OBS2", "lote 7"); });
    invoicing::TFrm_ObsItemNotaSaida form(&itens());
    auto* linha1 = form.findChild<QLineEdit*>("DBEdit1");
    auto* linha2 = form.findChild<QLineEdit*>("DBEdit2");
    auto* linha3 = form.findChild<QLineEdit*>("DBEdit3");
    auto* fechar = form.findChild<QPushButton*>("BtnFechar");
    ASSERT_TRUE(linha1 && linha2 && linha3 && fechar);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Observações do Item da Nota Fiscal"));
    EXPECT_EQ(form.findChild<QLabel*>("Label1")->text(), "Linha 01:");
    EXPECT_EQ(linha2->text(), "lote 7");
    form.show();
    typeInto(linha1, QString::fromUtf8("entregar pela manhã"));
    leaveEdit(linha1);
    takeShot(form, "TFrm_ObsItemNotaSaida");
    fechar->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The dataset is settled into browse mode first, so the fields are read from the record and
    // not in the middle of an edit.
    itens().checkBrowseMode();
    EXPECT_EQ(itens().field("OBS1").asString(), QString::fromUtf8("entregar pela manhã"));
    EXPECT_EQ(itens().field("OBS2").asString(), "lote 7");
}

}  // namespace
}  // namespace kv::test
