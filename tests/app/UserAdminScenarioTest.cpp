/*
 * Plays a supervisor's work through the real user-manager forms on a test database, then reads the
 * outcome back as the new user. Each step needs the keys made by the one before: the user must
 * exist to join the group, and the group must exist to receive rights. Dialogs opened by a form
 * are answered by a ModalRunner driver, which has to be set before the click that opens them and
 * is removed afterwards. After each form the test checks that no message box appeared, because the
 * helpers themselves do not report a refusal.
 */
#include "common/UserPassword.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TKvPanelFerramentas.h"
#include "users/LoggedUser.h"
#include "users/TConfigModulos.h"
#include "users/TDadosUsuario.h"
#include "users/UserScopes.h"
#include "users/forms/ScopePicker.h"
#include "users/forms/TFrmCadGrupo.h"
#include "users/forms/TFrmCadUsuario.h"
#include "users/forms/TFrmPropriedadesGrupo.h"
#include "users/forms/TFrmPropriedadesUsuario.h"
#include "users/forms/TFrmSelObjetos.h"
#include "users/forms/TFrmUsuFiles.h"

#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>
#include <optional>

namespace kv::test {
namespace {

using users::ObjectItem;

// QAbstractButton covers push, tool and check buttons alike. click() does nothing on a disabled
// button, so callers have to check the effect.
void click(QWidget& form, const char* button)
{
    control<QAbstractButton>(form, button)->click();
}

// The administrator's first session: a user and a group made through the
// forms, the group given rights on one of two menu items, the user limited to
// one company; then the rights, scope and password seen as that user.
class UserAdminScenarioTest : public DatabaseTest {
protected:
    // Every change the user manager makes is written inside a unit of work.
    kv::db::UnitOfWork::GuardScope strict_{kv::db::Guard::Strict};

    // strict_ is a member, so it already exists here and outlives TearDown; the whole scenario
    // runs within its lifetime.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The supervisor who logged in to the user manager for KVMARLO.
        insert("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO, US_DESATIVADA) VALUES (?, ?, ?, "
               "'N')",
               {900, "ADMIN", "Administrador"});
        insert("INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (?, ?)", {900, 1});
        // Started here and not with the fixture, so that the database and the row of user 900
        // exist first.
        session_.emplace(900, "KVMARLO");

        addMenuItem(101, "001.000.000.000.000.000", "Clientes", "CLIENTES", "FRMCLIENTES");
        addMenuItem(102, "002.000.000.000.000.000", "Fornecedores", "FORNECEDORES", "FRMFORNECEDORES");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA) VALUES ('0001', 'Matriz Ltda', "
             "'Matriz')");
    }

    // The driver goes first: a failed ASSERT leaves the test early with a lambda still set whose
    // captured locals are gone. The session ends before the base class takes the database down.
    void TearDown() override
    {
        ModalRunner::setDriver({});
        session_.reset();
        DatabaseTest::TearDown();
    }

    // codigo must have six parts separated by dots, since n[0] to n[5] are read without a check;
    // "002.000.000.000.000.000" stores 002 as level one and 000 in the other five. The id serves
    // as both ME_REGISTRO and ME_CODIGO.
    void addMenuItem(int id, const QString& codigo, const QString& descricao, const QString& nome,
                     const QString& form)
    {
        const QStringList n = codigo.split('.');
        insert("INSERT INTO MENUS (ME_REGISTRO, ME_CODIGO, ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_TIPO, "
               "ME_NIVEL1,"
               " ME_NIVEL2, ME_NIVEL3, ME_NIVEL4, ME_NIVEL5, ME_NIVEL6, ME_DISPONIVEL, ME_NOME_FORM)"
               " VALUES (?, ?, 'KVMARLO', ?, ?, 1, ?, ?, ?, ?, ?, ?, 'S', ?)",
               {id, id, descricao, nome, n[0], n[1], n[2], n[3], n[4], n[5], form});
    }

    // Returns no key, so the test looks the user up by name afterwards.
    void createUser(const QString& nome, const QString& senha)
    {
        db::DataSet lista;
        lista.sql() = QStringList{"select * from Usuarios", "order by US_NOME"};
        users::TFrmCadUsuario form(lista);
        // Called by hand because the form is not shown here.
        form.FormShow();
        typeInto(control<QLineEdit>(form, "EdNome"), nome);
        typeInto(control<QLineEdit>(form, "EdNomeCompleto"), nome + " da Silva");
        typeInto(control<QLineEdit>(form, "EdSenha"), senha);
        typeInto(control<QLineEdit>(form, "EdConfirmarSenha"), senha);
        click(form, "BtnCriar");
        click(form, "BtnFechar");
    }

    // Creates a group with one member and returns its number. The member must already be a user,
    // because the selection dialog is searched for that name.
    int createGroup(const QString& nome, const QString& membro)
    {
        db::DataSet lista;
        lista.sql() = QStringList{"select * from GrupoUsuarios", "order by GU_Nome"};
        db::DataSet menus;
        menus.setSql("select * from menus");
        users::TFrmCadGrupo form(lista, menus);
        ModalRunner::setDriver([&](QDialog& dialog) {
            auto* picker = dynamic_cast<users::TFrmSelObjetos*>(&dialog);
            if (!picker) {
                // Rejecting an unknown dialog lets the test go on and report the failure instead
                // of waiting for input.
                ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
                return int(QDialog::Rejected);
            }
            auto* disponiveis = control<QListWidget>(*picker, "LiViDisponiveis");
            const auto found = disponiveis->findItems(membro, Qt::MatchExactly);
            EXPECT_EQ(found.size(), 1) << membro.toStdString();
            // first() must not be called on an empty list; the expectation above has already
            // recorded the failure.
            if (!found.isEmpty())
                disponiveis->setCurrentItem(found.first());
            click(*picker, "BtnAdicionar");
            click(*picker, "BtnOK");
            // Passes on the result that BtnOK gave the dialog, so a refused OK is not turned into
            // an acceptance.
            return picker->result();
        });
        form.FormShow();
        typeInto(control<QLineEdit>(form, "EdNome"), nome);
        click(form, "BtnAdicionar");
        // Checked before creating, so that a member lost in the dialog is told apart from one lost
        // while saving.
        EXPECT_EQ(form.Membros().size(), 1);
        click(form, "BtnCriar");
        // Read after BtnCriar, once the group has its number, and before the form is closed.
        const int grupo = form.CodGrupo;
        click(form, "BtnFechar");
        ModalRunner::setDriver({});
        return grupo;
    }

    // Walks the whole tree and selects the first node with this caption, so captions have to be
    // unique. When none matches, the selection stays where it was and a following setBoxes would
    // act on the previous node.
    static void selectNode(QWidget& form, const QString& caption)
    {
        auto* tree = control<QTreeWidget>(form, "TrViMenu");
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->text(0) == caption) {
                tree->setCurrentItem(*it);
                return;
            }
        }
        ADD_FAILURE() << "no node " << caption.toStdString();
    }

    // Sets each of the seven rights boxes to the wanted state by clicking it.
    static void setBoxes(QWidget& form, const QString& wanted)
    {
        static const char* const kBoxes[] = {"ChBoVisivel", "ChBoHabilitado", "ChBoIncluir",     "ChBoEditar",
                                             "ChBoExcluir", "ChBoLocalizar",  "ChBoVisualizaLog"};
        for (int i = 0; i < 7; ++i) {
            auto* box = control<QCheckBox>(form, kBoxes[i]);
            // A failure here leaves only this helper, not the test. For "-------" it also demands
            // that clearing ChBoVisivel does not disable the boxes after it.
            ASSERT_TRUE(box->isEnabled()) << kBoxes[i];
            // Clicking only on a difference runs the form's own click handling, as a user would,
            // and never toggles a box that is already right.
            if (box->isChecked() != (wanted[i] == QLatin1Char('S')))
                box->click();
            EXPECT_EQ(box->isChecked(), wanted[i] == QLatin1Char('S')) << kBoxes[i];
        }
    }

    // The user's rights on the menu item as the business forms load them.
    static QString rightsAs(int usuario, const QString& nomeMenu)
    {
        // A fresh object for each call, so flags loaded for one menu item cannot leak into the
        // next. Usuario and NomeMenu must be set before loading, as they choose whose rights are
        // read and on what.
        users::TConfigModulos config;
        config.Usuario = usuario;
        config.NomeMenu = nomeMenu;
        config.CarregarPermissoesMenu();
        QString flags;
        for (bool flag : {config.Visible, config.Enable, config.Incluir, config.Editar, config.Excluir,
                          config.Localizar, config.VisualizaLog})
            flags += flag ? QLatin1Char('S') : QLatin1Char('-');
        return flags;
    }

    std::optional<LoggedUserSession> session_;
};

TEST_F(UserAdminScenarioTest, ANewUserInANewGroupGetsExactlyTheGrantedRightsAndCompany)
{
    createUser("maria", "s3nha");
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    const int usuario = scalar("SELECT US_REGISTRO FROM USUARIOS WHERE US_NOME = 'maria'").toInt();
    ASSERT_GT(usuario, 0);
    // Makes sure the later checks do not read the supervisor's rights.
    ASSERT_NE(usuario, 900);

    const int grupo = createGroup("Compras", "maria");
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    ASSERT_GT(grupo, 1);
    // The membership is counted in the table itself, so it does not rest on what the form shows.
    ASSERT_EQ(scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM USUARIOSGRUPOS WHERE GU_REGISTRO = %1 AND US_REGISTRO = %2")
                         .arg(grupo)
                         .arg(usuario))
                  .toInt(),
              1);

    {
        users::TFrmPropriedadesGrupo form;
        // The group is chosen before show(), so the form has it when it appears.
        form.CodGrupo = grupo;
        form.show();
        selectNode(form, "Clientes");
        setBoxes(form, "SSSS-SS");  // everything but deleting
        // Moving to another node must not lose the boxes set for "Clientes"; both items are saved
        // by the one BtnOK.
        selectNode(form, "Fornecedores");
        setBoxes(form, "-------");
        click(form, "BtnOK");
        ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }

    {
        users::TFrmPropriedadesUsuario form;
        form.CodUsuario = usuario;
        form.show();
        // The expectations inside the driver count only if it runs, so this flag proves that the
        // dialog was opened.
        bool picked = false;
        ModalRunner::setDriver([&](QDialog& dialog) {
            auto* picker = dynamic_cast<users::ScopePicker*>(&dialog);
            if (!picker) {
                ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
                return int(QDialog::Rejected);
            }
            picker->EdCodigo->setText("1");
            // Nothing moves the focus here, so the exit handler is called directly. It looks up
            // company "0001" from the typed "1" and shows EM_FANTASIA, "Matriz", not the EM_RAZAO
            // "Matriz Ltda".
            picker->EdCodigoExit();
            EXPECT_EQ(picker->EdNome->text(), "Matriz");
            picker->BtnGravar->click();
            picked = true;
            return int(QDialog::Accepted);
        });
        control<ui::TKvPanelFerramentas>(form, "PfEmpresas")->bbIncluir()->click();
        ModalRunner::setDriver({});
        EXPECT_TRUE(picked);
        click(form, "BtnGravar");
        ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    }

    // From here on the new user is the one logged in.
    users::loggedUser().logIn(usuario, "KVMARLO");
    EXPECT_EQ(rightsAs(usuario, "Clientes"), "SSSS-SS");
    EXPECT_EQ(rightsAs(usuario, "Fornecedores"), "-------");

    users::TFrmUsuFiles holder;
    holder.Usuario = usuario;
    users::TDadosUsuario& dados = holder.DadosUsuario();
    // Called before the two fields below are read. The text comes back quoted, as in an SQL list,
    // while Empresas holds the bare code.
    EXPECT_EQ(dados.PegarEmpresas(), "'0001'");
    EXPECT_FALSE(dados.TodasEmpresas);
    EXPECT_EQ(dados.Empresas, QStringList{"0001"});
    // The logged-in user's own view of the companies has to agree with what TDadosUsuario gives.
    const users::LoggedUser::Empresas empresas = users::loggedUser().empresas();
    EXPECT_FALSE(empresas.todas);
    EXPECT_EQ(empresas.codigos, QStringList{"0001"});

    // Both directions are tested, since a check that accepted everything would pass the first line
    // alone.
    EXPECT_TRUE(UserPassword::verify(db(), usuario, "s3nha"));
    EXPECT_FALSE(UserPassword::verify(db(), usuario, "outra"));
}

}  // namespace
}  // namespace kv::test
