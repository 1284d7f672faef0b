/*
 * Drives the two commission registry forms through their real buttons and edits, then checks both
 * what the form shows and what the database holds. A test grants the rights and shows the form,
 * clicks and types as a user would, and reads the rows back by SQL or through CommissionTables.
 * Search windows are replaced by assigning the form's search functions, and message boxes are
 * answered and counted through boxes_. The steps inside a test build on each other: the row the
 * form stands on and the box count carry over from one block to the next.
 */
#include "SalesFixture.h"
#include "db/DataSet.h"
#include "sales/CommissionTables.h"
#include "sales/forms/SalesForms.h"
#include "sales/forms/TFRMCadComissaoVariavel.h"
#include "sales/forms/TFrmCadAdicionalComissao.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"
#include "ui/forms/RegisterForms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kv::sales {
namespace {

using kv::test::leaveEdit;
using kv::test::typeInto;

// The two commission registries over the real engine, offscreen.
class CommissionRegistryFormsTest : public test::SalesFixture {
protected:
    // Grants include, edit, delete and search before the form is shown, so the button states read
    // afterwards depend on the row position and the edit state and not on a missing right.
    template <typename Form> void autorizar(Form& f)
    {
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        f.setDireitos(r);
        f.show();
    }
    // Which of first, previous, next and last are enabled, as "1100".
    static QString navegacao(const ui::TKvRegistryForm& f)
    {
        QString s;
        // The order of the names fixes the order of the digits: on the first of two rows only next
        // and last are enabled, giving "0011". The pointer is used unchecked, so each object name
        // must exist on the form.
        for (const char* nome : {"TBtnPrimeiro", "TBtnAnterior", "TBtnProximo", "TBtnUltimo"})
            s += f.findChild<QToolButton*>(nome)->isEnabled() ? u'1' : u'0';
        return s;
    }
    static QToolButton* botao(const QWidget& f, const char* nome) { return f.findChild<QToolButton*>(nome); }
    static QPushButton* gravar(const QWidget& f) { return f.findChild<QPushButton*>("BtnGravar"); }
};

TEST_F(CommissionRegistryFormsTest, VariableTableBrowsesSavesUpperCaseAndDeletes)
{
    // Neither INSERT names TC_REGISTRO, so the test has to read a row's key back when it needs
    // one.
    exec("INSERT INTO TABELA_VARIAVEL_COMISSAO (TC_TABELA, TC_DIAS, TC_PERCENTUAL) VALUES ('A', 30, 5)");
    exec("INSERT INTO TABELA_VARIAVEL_COMISSAO (TC_TABELA, TC_DIAS, TC_PERCENTUAL) VALUES ('A', 31, 6)");
    TFRMCadComissaoVariavel f;
    autorizar(f);
    kv::test::takeShot(f, "comissao_variavel");
    // The whole table is open on its first row.
    EXPECT_EQ(f.DBEdTabela->text(), "A");
    EXPECT_EQ(f.DBEdDias->text(), "30");
    EXPECT_EQ(navegacao(f), "0011");
    botao(f, "TBtnUltimo")->click();
    EXPECT_EQ(f.DBEdDias->text(), "31");
    EXPECT_EQ(navegacao(f), "1100");
    botao(f, "TBtnAnterior")->click();
    EXPECT_EQ(f.DBEdDias->text(), "30");
    EXPECT_EQ(navegacao(f), "0011");

    // A new row: the letter typed in lower case is stored upper case, and the
    // form stands on it (the last row) after the save.
    botao(f, "TBtnIncluir")->click();
    // While a row is being entered the form cannot move, so all four buttons are off although rows
    // exist.
    EXPECT_EQ(navegacao(f), "0000");
    EXPECT_FALSE(botao(f, "TBtnIncluir")->isEnabled());
    EXPECT_TRUE(gravar(f)->isEnabled());
    typeInto(f.DBEdTabela, "a");
    typeInto(f.DBEdDias, "0");
    // The decimal separator typed is a comma; "2,5" is stored as 2.5 and reads back below as
    // "2.50".
    typeInto(f.DBEdPercentual, "2,5");
    leaveEdit(f.DBEdPercentual);
    gravar(f)->click();
    EXPECT_EQ(boxes_->count(), 0);
    // Letter and days are joined into one string, so a letter stored as typed would give "a0" and
    // fail here.
    EXPECT_EQ(coluna("SELECT TC_TABELA || TC_DIAS FROM TABELA_VARIAVEL_COMISSAO WHERE TC_DIAS = 0"),
              QStringList{"A0"});
    // The lookup is given the lower case letter and still finds the row stored as "A".
    EXPECT_EQ(CommissionTables::percentualTabelaVariavel(0, "a").toString(2), "2.50");
    EXPECT_EQ(f.DBEdDias->text(), "0");
    EXPECT_EQ(navegacao(f), "1100");

    // An edit stays on its row; the search moves to the chosen key.
    botao(f, "TBtnPrimeiro")->click();
    botao(f, "TBtnEditar")->click();
    typeInto(f.DBEdPercentual, "7");
    leaveEdit(f.DBEdPercentual);
    gravar(f)->click();
    EXPECT_EQ(f.DBEdDias->text(), "30");
    EXPECT_EQ(CommissionTables::percentualTabelaVariavel(30, "A").toString(2), "7.00");
    // The key is captured by value in the search function below, which hands it to the form as the
    // chosen row.
    const int chave31 = coluna("SELECT TC_REGISTRO FROM TABELA_VARIAVEL_COMISSAO WHERE TC_DIAS = 31").value(0).toInt();
    f.pesquisaTabela = [chave31] { return chave31; };
    botao(f, "TBtnLocalizar")->click();
    EXPECT_EQ(f.DBEdDias->text(), "31");
    // The rows stand as 30, 31, 0, with the new one last and not sorted by days, so 31 is in the
    // middle and can move both ways.
    EXPECT_EQ(navegacao(f), "1111");
    // A cancelled search keeps the row shown.
    f.pesquisaTabela = [] { return 0; };
    botao(f, "TBtnLocalizar")->click();
    EXPECT_EQ(f.DBEdDias->text(), "31");

    // Delete: the question, No keeps the row, Yes removes it.
    boxes_->reply(MessageButton::No);
    botao(f, "TBtnExcluir")->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Deseja realmente excluir este registro?");
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    // Three rows: the two inserted at the start and the one saved through the form.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM TABELA_VARIAVEL_COMISSAO"), QStringList{"3"});
    boxes_->reply(MessageButton::Yes);
    botao(f, "TBtnExcluir")->click();
    // The form still stood on the row of 31 days, so that is the one removed.
    EXPECT_EQ(coluna("SELECT TC_DIAS FROM TABELA_VARIAVEL_COMISSAO ORDER BY TC_DIAS"), (QStringList{"0", "30"}));
}

TEST_F(CommissionRegistryFormsTest, VariableTableSaveRefusedByTheDatabaseKeepsNothing)
{
    // The exception has to exist before the trigger that names it. The trigger raises it for 99
    // days alone, which makes the save fail inside the database and not in the form's own checks.
    exec("CREATE EXCEPTION KV_TESTE_RECUSA 'recusado'");
    exec("CREATE TRIGGER KV_TESTE_TC FOR TABELA_VARIAVEL_COMISSAO BEFORE INSERT AS BEGIN IF (NEW.TC_DIAS = 99) THEN "
         "EXCEPTION KV_TESTE_RECUSA; END");
    TFRMCadComissaoVariavel f;
    autorizar(f);
    // An empty table: nothing to move to.
    EXPECT_EQ(navegacao(f), "0000");
    botao(f, "TBtnIncluir")->click();
    typeInto(f.DBEdTabela, "B");
    typeInto(f.DBEdDias, "99");
    typeInto(f.DBEdPercentual, "1");
    leaveEdit(f.DBEdPercentual);
    gravar(f)->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Não foi possível Gravar este registro no momento.");
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    // The refused insert leaves no row behind, so the table is as empty as when the form opened.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM TABELA_VARIAVEL_COMISSAO"), QStringList{"0"});
}

TEST_F(CommissionRegistryFormsTest, AdditionsTakeTheCurrentCompanysSellerAndStandEmptyAfterEachChange)
{
    TFrmCadAdicionalComissao f;
    autorizar(f);
    // Nothing loaded: edit does nothing.
    botao(f, "TBtnEditar")->click();
    EXPECT_FALSE(gravar(f)->isEnabled());

    botao(f, "TBtnIncluir")->click();
    EXPECT_EQ(f.focusWidget(), f.MaVendedor);
    // Code 9 is a seller of another company: refused, the focus back on the code.
    typeInto(f.MaVendedor, "9");
    // Leaving the code field is what starts the seller lookup; typing alone shows no message.
    leaveEdit(f.MaVendedor);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Vendedor não cadastrado.");
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    // The refused code leaves no seller key in the data set, so it cannot be saved with a wrong
    // seller.
    EXPECT_TRUE(f.qu_AdicionalComissao->value("VE_REGISTRO").isNull());
    typeInto(f.MaVendedor, "5");
    leaveEdit(f.MaVendedor);
    // The count is still 1, so the accepted code raised no further message.
    EXPECT_EQ(boxes_->count(), 1);
    EXPECT_EQ(f.stVendedor->text(), "CARLOS");
    typeInto(f.DBEdData, "10/03/2026");
    // A negative value is accepted: an addition can also take commission away.
    typeInto(f.DBEdValor, "-50,00");
    typeInto(f.DBEdHistorico, "DESCONTO DE AMOSTRA");
    leaveEdit(f.DBEdHistorico);
    gravar(f)->click();
    EXPECT_EQ(boxes_->count(), 1);
    // The stored seller is the key 21, not the typed code 5. The cast fixes two decimals, so the
    // text compared does not depend on the column's own scale.
    EXPECT_EQ(coluna("SELECT VE_REGISTRO || ' ' || AC_DATA || ' ' || CAST(AC_VALOR AS NUMERIC(18,2)) || ' ' || "
                     "AC_HISTORICO FROM TABELA_ADICIONAL_COMISSAO"),
              QStringList{"21 2026-03-10 -50.00 DESCONTO DE AMOSTRA"});
    // The form stands empty; the search finds the addition again.
    EXPECT_TRUE(f.MaVendedor->text().isEmpty());
    EXPECT_TRUE(f.stVendedor->text().isEmpty());
    EXPECT_TRUE(f.DBEdHistorico->text().isEmpty());
    const int chave = coluna("SELECT AC_REGISTRO FROM TABELA_ADICIONAL_COMISSAO").value(0).toInt();
    // This function stays assigned, so the later search before the delete finds the same addition.
    f.pesquisaAdicional = [chave] { return chave; };
    botao(f, "TBtnLocalizar")->click();
    EXPECT_EQ(f.MaVendedor->text(), "5");
    EXPECT_EQ(f.stVendedor->text(), "CARLOS");
    EXPECT_EQ(f.DBEdHistorico->text(), "DESCONTO DE AMOSTRA");
    EXPECT_EQ(navegacao(f), "0000");  // one row: nothing to move to
    kv::test::takeShot(f, "comissao_adicional");

    // The seller search puts code, key and name in.
    botao(f, "TBtnEditar")->click();
    // The pair is the seller's code and key. It carries no name, so DORA on the label is looked up
    // by the form.
    f.pesquisaVendedor = [] { return std::make_pair(QStringLiteral("6"), 22); };
    f.spVendedor->click();
    EXPECT_EQ(f.MaVendedor->text(), "6");
    EXPECT_EQ(f.stVendedor->text(), "DORA");
    gravar(f)->click();
    EXPECT_EQ(coluna("SELECT VE_REGISTRO FROM TABELA_ADICIONAL_COMISSAO"), QStringList{"22"});
    // The addition kept its date of 10 March through the edit, so the March range finds it under
    // its new seller.
    EXPECT_EQ(CommissionTables::adicionaisDoVendedor(22, QDate(2026, 3, 1), QDate(2026, 3, 31)).size(), 1);
    EXPECT_TRUE(f.MaVendedor->text().isEmpty());

    // Delete asks with No as the default, then leaves the form empty.
    botao(f, "TBtnLocalizar")->click();
    boxes_->reply(MessageButton::Yes);
    botao(f, "TBtnExcluir")->click();
    EXPECT_EQ(boxes_->last().text, "Deseja realmente excluir este registro?");
    EXPECT_EQ(boxes_->last().defaultButton, MessageButton::No);
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM TABELA_ADICIONAL_COMISSAO"), QStringList{"0"});
    EXPECT_TRUE(f.MaVendedor->text().isEmpty());
}

TEST_F(CommissionRegistryFormsTest, BothRegistriesOpenByClassName)
{
    // The forms are installed first, since find looks them up by the class name given as text.
    installSalesForms();
    for (const char* nome : {"TFRMCadComissaoVariavel", "TFrmCadAdicionalComissao"})
        EXPECT_TRUE(ui::RegisterForms::find(QString::fromLatin1(nome))) << nome;
}

}  // namespace
}  // namespace kv::sales
