/*
 * Checks the monthly closing twice over: first the storage functions directly, then the form and
 * the generic search that lead to them. Saving a closing writes its row and also marks as inactive
 * the suppliers whose last incoming invoice is not later than a cut-off, counted back from the
 * closing's month by the months configured for the company given. The fixtures build on each
 * other: the first seeds companies, suppliers and invoices around that cut-off, and the second
 * adds the current company the form saves under. Form tests set up the session and the scripted
 * answers before they click, since a click may open a message box.
 */
#include "ui/FechamentoMensal.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TFRMCadFechamento_Mensal.h"
#include "users/TConfigModulos.h"
#include <QTabWidget>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kv::test {
namespace {

class FechamentoMensalTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Company 0001 inactivates after 6 months and 0002 has 0, so the company code a test
        // passes to gravar decides whether suppliers are touched at all. Tests that only need a
        // closing row use 0002.
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_INAFOR) VALUES (1, '0001', 6)");
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_INAFOR) VALUES (2, '0002', 0)");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) VALUES ('0001', 'Um', 1)");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) VALUES ('0002', 'Dois', 2)");
        // Suppliers of two companies: 1 last bought at the cut-off, 2 just after
        // it, 3 never; 4 at the cut-off in another company.
        for (int fornecedor : {1, 2, 3, 4})
            insert("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_STATUS) VALUES (?, ?, 'A')",
                   {fornecedor, fornecedor == 4 ? "0002" : "0001"});
        entry(10, 1, "2023-01-05T10:00:00");
        // The last millisecond of September is exactly the cut-off for a March 2024 closing under
        // company 0001. With supplier 2's invoice at midnight of 1 October, it pins the comparison
        // from both sides: equal is idle, later is not.
        entry(11, 1, "2023-09-30T23:59:59.999");
        entry(12, 2, "2023-05-01T00:00:00");
        entry(13, 2, "2023-10-01T00:00:00");
        entry(14, 4, "2023-09-30T12:00:00");
    }
    // The invoice always goes under company 0001, whatever the supplier's company. The ISO format
    // with milliseconds is needed to keep the .999 of the boundary invoice.
    void entry(int registro, int fornecedor, const char* when)
    {
        insert("INSERT INTO NOTAENTRADA (NF_REGISTRO, CECODEMP, CFCODIGO, NF_DTAENTRADA) VALUES (?, '0001', "
               "?, ?)",
               {registro, fornecedor, QDateTime::fromString(when, Qt::ISODateWithMs)});
    }
    QString status(int fornecedor)
    {
        db::DataSet q("SELECT FO_STATUS FROM FORNECEDORES WHERE CFCODIGO = :C");
        q.setParam("C", fornecedor);
        q.open();
        return q.field(0).asString();
    }
    // Counts closings of all companies, so a row left behind by a refused or failed save shows up
    // whichever company it was saved for.
    int closings()
    {
        db::DataSet q("SELECT COUNT(*) FROM FECHAMENTO_MENSAL");
        q.open();
        return int(q.field(0).asInteger());
    }
};

// The result is the end of the target month, not the same day moved back: March 2024 less 6 gives
// 30 September 2023, August less 6 gives 29 February in a leap year, and January less 1 crosses
// into the previous year. A company that doesn't exist counts as 0 months.
TEST_F(FechamentoMensalTest, CutOffIsTheMonthsLastMomentMovedBack)
{
    using ui::FechamentosMensais;
    EXPECT_EQ(FechamentosMensais::limiteInativacao(3, 2024, 6),
              QDateTime(QDate(2023, 9, 30), QTime(23, 59, 59, 999)));
    EXPECT_EQ(FechamentosMensais::limiteInativacao(8, 2024, 6),
              QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)));
    EXPECT_EQ(FechamentosMensais::limiteInativacao(1, 2024, 1),
              QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 999)));
    EXPECT_EQ(FechamentosMensais::mesesInativacaoFornecedor("0001"), 6);
    EXPECT_EQ(FechamentosMensais::mesesInativacaoFornecedor("9999"), 0);
}

// With 6 months the cut-off is 30 September 2023, 23:59:59.999. Supplier 4 belongs to company 0002
// but is inactivated by a closing of 0001, while supplier 3, with no invoice to compare, stays
// active.
TEST_F(FechamentoMensalTest, SavingAClosingInactivatesIdleSuppliersOfEveryCompany)
{
    ui::FechamentoMensal f{.mes = 3, .ano = 2024, .financeiro = true, .estoque = false};
    const int registro = ui::FechamentosMensais::gravar(f, "0001");
    const auto stored = ui::FechamentosMensais::ler(registro);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->mes, 3);
    EXPECT_EQ(stored->ano, 2024);
    EXPECT_TRUE(stored->financeiro);
    EXPECT_FALSE(stored->estoque);
    EXPECT_EQ(status(1), "I");
    EXPECT_EQ(status(2), "A");
    EXPECT_EQ(status(3), "A") << "no incoming invoice at all";
    EXPECT_EQ(status(4), "I");
}

// Zero months means no inactivation, not a cut-off at the end of the closing's own month. Taken
// literally, 0 would give 31 March 2024 and turn suppliers 1, 2 and 4 inactive.
TEST_F(FechamentoMensalTest, WithoutConfiguredMonthsNoSupplierChanges)
{
    ui::FechamentosMensais::gravar({.mes = 3, .ano = 2024}, "0002");
    for (int fornecedor : {1, 2, 3, 4})
        EXPECT_EQ(status(fornecedor), "A");
}

TEST_F(FechamentoMensalTest, ImpossibleOrRepeatedMonthsAreRefusedBeforeWriting)
{
    ui::FechamentosMensais::gravar({.mes = 4, .ano = 2024}, "0002");
    // The last case repeats the month saved above under another company, so a month can be closed
    // once for all companies together. The refused saves use 0001 because its 6 months would
    // inactivate supplier 1 if one of them got through.
    const ui::FechamentoMensal cases[] = {
        {.mes = 0, .ano = 2024}, {.mes = 13, .ano = 2024}, {.mes = 3, .ano = 24}, {.mes = 4, .ano = 2024}};
    for (const auto& c : cases)
        EXPECT_THROW(ui::FechamentosMensais::gravar(c, "0001"), ui::FechamentoInvalido)
            << c.mes << "/" << c.ano;
    EXPECT_EQ(closings(), 1);
    EXPECT_EQ(status(1), "A") << "nothing inactivated by a refused closing";
    // Editing the month's own row is not a repeat.
    const int registro = ui::FechamentosMensais::ler(1) ? 1 : 0;
    ASSERT_EQ(registro, 1);
    // Giving the row's own key makes this an edit, and the check for a repeated month must leave
    // that row out, or no saved closing could be changed.
    EXPECT_NO_THROW(
        ui::FechamentosMensais::gravar({.registro = 1, .mes = 4, .ano = 2024, .estoque = false}, "0002"));
    EXPECT_FALSE(ui::FechamentosMensais::ler(1)->estoque);
}

TEST_F(FechamentoMensalTest, FailedSaveLeavesNeitherTheRowNorTheInactivation)
{
    // A trigger makes the supplier update fail after the row was written.
    exec("CREATE EXCEPTION E_TESTE 'falhou'");
    // The trigger fires for each updated supplier, so the failure depends on suppliers 1 and 4
    // being idle at this cut-off. The closing row must then be undone too, which holds only if
    // both writes share one transaction.
    exec("CREATE TRIGGER T_FALHA FOR FORNECEDORES BEFORE UPDATE AS BEGIN EXCEPTION E_TESTE; END");
    EXPECT_ANY_THROW(ui::FechamentosMensais::gravar({.mes = 3, .ano = 2024}, "0001"));
    EXPECT_EQ(closings(), 0);
}

class FechamentoMensalFormTest : public FechamentoMensalTest {
protected:
    void SetUp() override
    {
        FechamentoMensalTest::SetUp();
        // The form isn't told a company; it saves under this global code. With 0001, a closing
        // saved through the form also inactivates suppliers.
        configuracaoGlobal().codigo = "0001";
    }
    // Gives user 7, through group 2, the rights to the closing form, with only the delete right
    // left to the caller as 'S' or 'N'. Call it before the session and the form are created, as
    // the rights decide which buttons start enabled.
    void grantForm(const char* excluir)
    {
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
        exec("INSERT INTO GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE) VALUES (2, 'Fiscal', 1)");
        exec("INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (7, 2)");
        exec("INSERT INTO MENUS (ME_REGISTRO, ME_CODIGO, ME_SISTEMA, ME_NOME, ME_NOME_FORM, ME_TIPO) "
             "VALUES (100, 1, 'KVMARLO', 'MNUFECHAMENTO', 'FRMCADFECHAMENTO_MENSAL', 1)");
        insert("INSERT INTO GRUPOUSUARIOSITENS (GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, GI_ENABLE, GI_INCLUIR, "
               "GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR, GI_VISUALIZALOG) VALUES (2, 100, 'S', 'S', 'S', 'S', ?, "
               "'S', 'N')",
               {excluir});
    }
};

TEST_F(FechamentoMensalFormTest, NewClosingIsSavedWithItsBoxesAndTheFormEmptiesAgain)
{
    LoggedUserSession session(users::kSuperUsuario);
    ScriptedAnswerer answers;
    ui::TFRMCadFechamento_Mensal form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "Fechamento Mensal");
    EXPECT_EQ(control<QToolButton>(form, "TBtnExcluir")->text(), "E&xcluir");
    EXPECT_EQ(control<QTabWidget>(form, "pgcFechamento")->tabText(0), "Cadastro");
    EXPECT_FALSE(control<QPushButton>(form, "BtnGravar")->isEnabled());
    EXPECT_FALSE(control<QWidget>(form, "tsCadastro")->isEnabled());

    control<QToolButton>(form, "TBtnIncluir")->click();
    EXPECT_TRUE(control<QCheckBox>(form, "chkFinanceiro")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(form, "chkEstoque")->isChecked());
    EXPECT_FALSE(control<QToolButton>(form, "TBtnIncluir")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(form, "BtnSair")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(form, "BtnGravar")->isEnabled());
    typeInto(control<QLineEdit>(form, "edtMes"), "3");
    typeInto(control<QLineEdit>(form, "edtAno"), "2024");
    control<QCheckBox>(form, "chkEstoque")->click();
    control<QPushButton>(form, "BtnGravar")->click();
    EXPECT_EQ(answers.count(), 0);
    EXPECT_EQ(form.registroMostrado(), 0) << "shows no row after a save";
    EXPECT_TRUE(control<QLineEdit>(form, "edtMes")->text().isEmpty());
    db::DataSet q("SELECT MES, ANO, FINANCEIRO, ESTOQUE FROM FECHAMENTO_MENSAL");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("ESTOQUE").asString(), "N");
    EXPECT_EQ(q.field("FINANCEIRO").asString(), "S");
    // Shows that the form's save went through the same inactivation as a direct call, with the 6
    // months of company 0001.
    EXPECT_EQ(status(1), "I");

    // The same month again: refused, the typed values stay for correction.
    control<QToolButton>(form, "TBtnIncluir")->click();
    typeInto(control<QLineEdit>(form, "edtMes"), "3");
    typeInto(control<QLineEdit>(form, "edtAno"), "2024");
    control<QPushButton>(form, "BtnGravar")->click();
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last().caption, "KvMarlo");
    // A refused month keeps the form in editing, so the user can correct it. A database failure,
    // in the next test, ends the editing instead.
    EXPECT_TRUE(form.editando());
    control<QPushButton>(form, "BtnCancelar")->click();
    EXPECT_FALSE(form.editando());
    EXPECT_EQ(closings(), 1);
}

TEST_F(FechamentoMensalFormTest, FailedSaveShowsItsMessage)
{
    LoggedUserSession session(users::kSuperUsuario);
    exec("CREATE EXCEPTION E_TESTE 'falhou'");
    exec("CREATE TRIGGER T_FALHA FOR FORNECEDORES BEFORE UPDATE AS BEGIN EXCEPTION E_TESTE; END");
    ScriptedAnswerer answers;
    ui::TFRMCadFechamento_Mensal form;
    control<QToolButton>(form, "TBtnIncluir")->click();
    typeInto(control<QLineEdit>(form, "edtMes"), "3");
    typeInto(control<QLineEdit>(form, "edtAno"), "2024");
    control<QPushButton>(form, "BtnGravar")->click();
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last().kind, MessageKind::Error);
    EXPECT_EQ(answers.last().caption, "KvMarlo");
    EXPECT_EQ(answers.last().text, "Não foi possível Gravar este registro no momento.");
    EXPECT_FALSE(form.editando());
    EXPECT_EQ(closings(), 0);
}

TEST_F(FechamentoMensalFormTest, DeleteAsksFirstAndNeedsAShownRow)
{
    LoggedUserSession session(users::kSuperUsuario);
    const int registro = ui::FechamentosMensais::gravar({.mes = 5, .ano = 2024}, "0002");
    ScriptedAnswerer answers;
    ui::TFRMCadFechamento_Mensal form;
    control<QToolButton>(form, "TBtnExcluir")->click();
    EXPECT_EQ(answers.count(), 0) << "nothing shown, nothing asked";

    // Replaces the search with a function that returns the key as text, so the form can load the
    // row without opening a dialog.
    form.localizar = [&] { return QString::number(registro); };
    control<QToolButton>(form, "TBtnLocalizar")->click();
    EXPECT_EQ(form.registroMostrado(), registro);
    EXPECT_EQ(control<QLineEdit>(form, "edtMes")->text(), "5");
    EXPECT_EQ(control<QLineEdit>(form, "edtAno")->text(), "2024");

    // The reply has to be set before the click, because the click itself asks the question. No
    // must leave the row in place; Yes, further down, removes it and empties the form.
    answers.reply(MessageButton::No);
    control<QToolButton>(form, "TBtnExcluir")->click();
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last().text, "Deseja realmente excluir este registro?");
    EXPECT_EQ(answers.last().defaultButton, MessageButton::No);
    EXPECT_EQ(answers.last().caption, "KvMarlo");
    EXPECT_EQ(closings(), 1);
    answers.reply(MessageButton::Yes);
    control<QToolButton>(form, "TBtnExcluir")->click();
    EXPECT_EQ(closings(), 0);
    EXPECT_EQ(form.registroMostrado(), 0);
}

TEST_F(FechamentoMensalFormTest, UserWithoutTheDeleteRightSeesDeleteDisabled)
{
    grantForm("N");
    LoggedUserSession session(7);
    ui::TFRMCadFechamento_Mensal form;
    EXPECT_FALSE(control<QToolButton>(form, "TBtnExcluir")->isEnabled());
    EXPECT_TRUE(control<QToolButton>(form, "TBtnIncluir")->isEnabled());
    EXPECT_TRUE(control<QToolButton>(form, "TBtnLocalizar")->isEnabled());
}

}  // namespace
}  // namespace kv::test

#include "platform/gui/ModalRunner.h"
#include "ui/FormCatalogue.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/SharedForms.h"
#include "ui/forms/TfgpPesqQ.h"

namespace kv::test {
namespace {

// "&Localizar" runs the shared monthly-closing preset in the generic search;
// the row chosen there is the closing the form shows.
TEST_F(FechamentoMensalFormTest, SearchingThroughTheGenericSearchShowsTheChosenClosing)
{
    openSecondConnection();
    LoggedUserSession session(users::kSuperUsuario);
    ui::FechamentosMensais::gravar({.mes = 4, .ano = 2024}, "0002");
    const int maio = ui::FechamentosMensais::gravar({.mes = 5, .ano = 2024, .estoque = false}, "0002");
    QString title;
    int rows = -1;
    // Stands in for the user while the search dialog runs: it runs the query, moves to the May row
    // and picks it by double-click. The cast relies on TfgpPesqQ being the dialog that the
    // Localizar button opens.
    ModalRunner::setDriver([&](QDialog& dialog) {
        auto& search = static_cast<ui::TfgpPesqQ&>(dialog);
        title = search.windowTitle();
        search.show();
        search.SpBtPesquisaClick();
        db::DataSet* q = search.query();
        // -1 marks a query that never opened, which a count of 0 would hide.
        rows = q && q->isOpen() ? q->recordCount() : -1;
        if (!q || !q->locate("MES", 5))
            return int(QDialog::Rejected);
        search.DBGrid1DblClick();
        return search.result();
    });
    ui::TFRMCadFechamento_Mensal form;
    control<QToolButton>(form, "TBtnLocalizar")->click();
    // The driver holds references to this test's local variables and is shared by all modal
    // dialogs, so it must be cleared before they go out of scope.
    ModalRunner::setDriver({});
    EXPECT_TRUE(title.contains("Fechamento Mensal")) << title.toStdString();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(form.registroMostrado(), maio);
    EXPECT_EQ(control<QLineEdit>(form, "edtMes")->text(), "5");
    EXPECT_FALSE(control<QCheckBox>(form, "chkEstoque")->isChecked());

    // Cancelling the search keeps what is shown.
    ModalRunner::setDriver([](QDialog&) { return int(QDialog::Rejected); });
    control<QToolButton>(form, "TBtnLocalizar")->click();
    ModalRunner::setDriver({});
    EXPECT_EQ(form.registroMostrado(), maio);
}

// The menus and the form tool open the form by its class or form name.
TEST_F(FechamentoMensalFormTest, TheFormIsInTheCatalogueAndRegistered)
{
    const ui::FormClass* classe = ui::FormCatalogue::find("FRMCadFechamento_Mensal");
    ASSERT_NE(classe, nullptr);
    EXPECT_EQ(classe->classe, "TFRMCadFechamento_Mensal");
    EXPECT_EQ(classe->subsistema, 3);

    // Registers the shared forms, so it has to come before create can build one by its class name.
    ui::installSharedForms();
    LoggedUserSession session(users::kSuperUsuario);
    std::unique_ptr<QWidget> form(ui::RegisterForms::create("TFRMCadFechamento_Mensal"));
    ASSERT_NE(form, nullptr);
    EXPECT_NE(qobject_cast<ui::TFRMCadFechamento_Mensal*>(form.get()), nullptr);
    EXPECT_EQ(form->windowTitle(), "Fechamento Mensal");

    const int registro = ui::FechamentosMensais::gravar({.mes = 7, .ano = 2024}, "0002");
    db::DataSet lista("select * from FECHAMENTO_MENSAL");
    lista.open();
    ui::RegisterForms::Context context;
    // The context only points to the list, which must stay open until locate has run. The list
    // holds a single closing and stands on it after open, so that is the row the form must show.
    context.list = &lista;
    ui::RegisterForms::find("FRMCadFechamento_Mensal")->locate(*form, context);
    EXPECT_EQ(static_cast<ui::TFRMCadFechamento_Mensal&>(*form).registroMostrado(), registro);
    // The registry is static and outlives the test, so the entry is taken out again.
    ui::RegisterForms::remove("FRMCadFechamento_Mensal");
}

}  // namespace
}  // namespace kv::test
