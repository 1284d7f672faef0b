/*
 * Drives the table registry form through the life of one record on a test database: created with a
 * field, edited to gain a second field, then deleted. The steps depend on each other through the
 * key t, read back after the first save, and the stored rows are checked by SQL rather than
 * through the form.
 */
#include "reportgen/forms/TfrmCampos.h"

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

class DictionaryRegistryTest : public test::DatabaseTest {};

// A table with its fields, new fields typed "A" and not totalled, saved in
// one go under the generator's key; fields typed while editing follow;
// deleting takes them with the table.
TEST_F(DictionaryRegistryTest, TablesAndTheirFields)
{
    TfrmCampos f;
    users::Rights r;
    r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
    f.setDireitos(r);
    f.show();
    f.findChild<QToolButton*>("TBtnIncluir")->click();
    // Typed in lower case, but the query after saving looks for CLIENTES: the name is stored in
    // capitals.
    test::typeInto(f.DBEdArquivo, "clientes");
    test::typeInto(f.DBEdDescricao, "clientes");
    test::leaveEdit(f.DBEdDescricao);
    f.QuCampos->append();
    f.QuCampos->setValue("TF_CAMPO", "CL_RAZAO");
    f.QuCampos->setValue("TF_TAMANHO", 40);
    f.QuCampos->post();
    kv::test::takeShot(f, "h118-campos");
    f.findChild<QPushButton*>("BtnGravar")->click();
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    // Editing and deleting below work on this key, so the test stops here unless it is positive.
    const int t = scalar("select T_REGISTRO from AATABELAS where T_ARQUIVO = 'CLIENTES'").toInt();
    ASSERT_GT(t, 0);
    EXPECT_EQ(scalar(QString("select T_ARQUIVO || '|' || TF_CAMPO || '|' || TF_TIPO || '|' || TF_SOMA || '|' || "
                             "TF_TAMANHO from VW_AATABELASFIELD where T_REGISTRO = %1")
                         .arg(t))
                  .toString(),
              "CLIENTES|CL_RAZAO|A|N|40");

    f.LocalizarRegistro(t);
    f.findChild<QToolButton*>("TBtnEditar")->click();
    f.QuCampos->append();
    f.QuCampos->setValue("TF_CAMPO", "CL_CIDADE");
    f.QuCampos->post();
    f.findChild<QPushButton*>("BtnGravar")->click();
    // One field from the first save and one from this edit: saving again adds CL_CIDADE without
    // dropping or doubling CL_RAZAO.
    EXPECT_EQ(scalar(QString("select count(*) from AATABELASFIELD where T_REGISTRO = %1").arg(t)).toInt(), 2);

    f.LocalizarRegistro(t);
    f.findChild<QToolButton*>("TBtnExcluir")->click();  // Yes by default
    EXPECT_EQ(boxes_->last().caption, "Vimbra");
    // Counted without a key, so a field row left under another table would show as well.
    EXPECT_EQ(scalar("select count(*) from AATABELASFIELD").toInt(), 0);
}

}  // namespace
}  // namespace kv::reportgen
