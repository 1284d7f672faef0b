/*
 * Drives the dialog that creates a user group and reads back what it wrote. A test types into the
 * form's controls by object name, picks members through a picker dialog answered by a driver, and
 * clicks the create button. One save covers the group row, its member rows and a rights row for
 * each menu item, and a failure in one of them undoes the rest. After a successful save the form
 * stays open, cleared for the next group; after a failed one it keeps what was typed. Messages are
 * recorded by the fixture, so tests assert on their count, kind and text.
 */
#include "users/forms/TFrmCadGrupo.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "platform/gui/ModalRunner.h"
#include "users/ObjectIcons.h"
#include "users/forms/TFrmSelObjetos.h"

#include "UsersFixture.h"
#include "support/FormDriving.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace kv::test {
namespace {

using users::ObjectItem;
using users::TFrmCadGrupo;
using users::TFrmSelObjetos;

// Holds the form and the two data sets it works on. The form gets the sets by reference, so they
// must be created before it and outlive it.
class CadGrupoTest : public UsersFixture {
protected:
    // Every save of the form writes inside a unit of work.
    db::UnitOfWork::GuardScope strict_{db::Guard::Strict};

    void SetUp() override
    {
        UsersFixture::SetUp();
        addUser(11, "ana");
        addUser(12, "bruno", "x", "S");
        lista = std::make_unique<db::DataSet>();
        lista->sql() = QStringList{"select * from GrupoUsuarios", "order by GU_Nome"};
        menus = std::make_unique<db::DataSet>();
        menus->setSql("select * from menus");
        // The picker: picks the users named in `toPick` and presses OK.
        ModalRunner::setDriver([this](QDialog& dialog) {
            // The picker is the only dialog expected here. Another one fails the test and is
            // answered with a rejection, so the run goes on and does not wait for input.
            auto* picker = dynamic_cast<TFrmSelObjetos*>(&dialog);
            if (!picker) {
                ADD_FAILURE() << "unexpected dialog";
                return int(QDialog::Rejected);
            }
            EXPECT_FALSE(picker->SelecionarGrupos);
            for (const QString& name : toPick) {
                selectCaption(control<QListWidget>(*picker, "LiViDisponiveis"), name);
                control<QPushButton>(*picker, "BtnAdicionar")->click();
            }
            control<QPushButton>(*picker, "BtnOK")->click();
            return picker->result();
        });
        form = std::make_unique<TFrmCadGrupo>(*lista, *menus);
        // The form is not run modally, so its finished signal is what tells a test that it closed.
        QObject::connect(form.get(), &QDialog::finished, [this] { closed = true; });
        form->FormShow();
    }

    void TearDown() override
    {
        // The driver captures this fixture, so it is taken away first. The form goes next, before
        // the data sets it refers to.
        ModalRunner::setDriver({});
        form.reset();
        menus.reset();
        lista.reset();
        UsersFixture::TearDown();
    }

    // The id serves as both key and code, and the item name is the description in upper case. A
    // null disponivel stores an item whose availability is unset.
    void addMenuItem(int id, const QString& sistema, const QString& descricao, int tipo,
                     const QVariant& disponivel)
    {
        insert("INSERT INTO MENUS (ME_REGISTRO, ME_CODIGO, ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_TIPO, "
               "ME_DISPONIVEL)"
               " VALUES (?, ?, ?, ?, ?, ?, ?)",
               {id, id, sistema, descricao, descricao.toUpper(), tipo, disponivel});
    }

    // toPick must be filled before the click: the picker opens and is answered by the driver while
    // click() is still running.
    void pickMembers(const QStringList& names)
    {
        toPick = names;
        control<QPushButton>(*form, "BtnAdicionar")->click();
    }

    void criar() { control<QPushButton>(*form, "BtnCriar")->click(); }

    int count(const QString& sql) { return scalar(sql).toInt(); }

    // The rights row of the group on the item, as "visible enable incluir
    // editar excluir localizar visualizalog" with '-' for no value.
    QString rights(int grupo, int menu)
    {
        QSqlQuery q(db());
        q.exec(QStringLiteral(
                   "SELECT GI_VISIBLE, GI_ENABLE, GI_INCLUIR, GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR, "
                   "GI_VISUALIZALOG FROM GRUPOUSUARIOSITENS WHERE GU_REGISTRO = %1 AND ME_REGISTRO = %2")
                   .arg(grupo)
                   .arg(menu));
        // A missing row must not look like a row full of nulls, which reads "-------".
        if (!q.next())
            return QStringLiteral("<none>");
        QString flags;
        for (int i = 0; i < 7; ++i)
            flags += q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString();
        return flags;
    }

    std::unique_ptr<db::DataSet> lista;
    std::unique_ptr<db::DataSet> menus;
    std::unique_ptr<TFrmCadGrupo> form;
    QStringList toPick;
    bool closed = false;
};

TEST_F(CadGrupoTest, ANewGroupGetsItsRowMembersAndOneRightsRowPerMenuItem)
{
    // The seven items cover each case of the rights rule: kinds 1, 2 and 3, available, unavailable
    // and unset, and settlement captions in mixed and upper case.
    addMenuItem(1, "KVMARLO", "Clientes", 1, "S");
    addMenuItem(2, "KVMARLO", "Baixa de Titulos a Receber", 2, "S");
    addMenuItem(3, "KVMARLO", "Recalcular saldos", 2, "S");
    addMenuItem(4, "KVFROTA", "Veiculos", 1, "N");
    addMenuItem(5, "KVFINAN", "BAIXA DE TITULOS A PAGAR", 2, "N");
    addMenuItem(6, "KVFINAN", "Baixa de titulos a pagar", 3, "S");  // a settlement caption of another kind
    addMenuItem(7, "KVFINAN", "-", 2, QVariant());                  // a separator, availability unset

    EXPECT_FALSE(control<QPushButton>(*form, "BtnCriar")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(*form, "RbPrioridade3")->isChecked());
    typeInto(control<QLineEdit>(*form, "EdNome"), "  Financeiro  ");
    typeInto(control<QLineEdit>(*form, "EdDescricao"), "Contas a pagar e receber");
    control<QCheckBox>(*form, "CkAutorizaCliente")->click();
    pickMembers({"ana", "bruno"});
    pickMembers({"ana"});  // already listed
    // Picking ana a second time adds nothing. The icon follows the state of the user, so bruno
    // gets the inactive one.
    EXPECT_EQ(form->Membros(), (QList<ObjectItem>{{"ana", "11", users::ImageActiveUser},
                                                  {"bruno", "12", users::ImageInactiveUser}}));
    criar();

    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    EXPECT_FALSE(closed);
    const int grupo = form->CodGrupo;
    // Group 1 is already in the table before the test, so a new key must be higher.
    EXPECT_GT(grupo, 1);
    // In SQL a null operand makes the whole || result null, so this match also proves that none of
    // the five columns was left null.
    EXPECT_EQ(scalar(QStringLiteral("SELECT GU_NOME || '|' || GU_DESCRICAO || '|' || GU_PRIORIDADE || '|' || "
                                    "GU_AUTORIZACLIENTE || '|' || GU_NAOEDITARNFNUMERO FROM GRUPOUSUARIOS "
                                    "WHERE GU_REGISTRO = %1")
                         .arg(grupo))
                  .toString(),
              "Financeiro|Contas a pagar e receber|3|S|N");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM USUARIOSGRUPOS WHERE GU_REGISTRO = %1").arg(grupo)),
              2);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM USUARIOSGRUPOS WHERE GU_REGISTRO = %1 AND US_REGISTRO IN "
                             "(11, 12)")
                  .arg(grupo)),
        2);

    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM GRUPOUSUARIOSITENS WHERE GU_REGISTRO = %1").arg(grupo)),
        7);
    // The item's kind decides which rights get a value, and its availability which value. Kind 1
    // fills the first six, kind 2 with a settlement caption fills visible, enable and excluir, and
    // the others fill only visible and enable. The value is S for an available item and N
    // otherwise, so the unset item 7 gives "NN-----".
    EXPECT_EQ(rights(grupo, 1), "SSSSSS-");
    EXPECT_EQ(rights(grupo, 2), "SS--S--");
    EXPECT_EQ(rights(grupo, 3), "SS-----");
    EXPECT_EQ(rights(grupo, 4), "NNNNNN-");
    EXPECT_EQ(rights(grupo, 5), "NN--N--");
    // Has the same caption as item 5 apart from case, but is of kind 3, so excluir stays without a
    // value.
    EXPECT_EQ(rights(grupo, 6), "SS-----");
    EXPECT_EQ(rights(grupo, 7), "NN-----");
    // No kind of item gives the change log right a value when the group is created.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GRUPOUSUARIOSITENS WHERE GI_VISUALIZALOG IS NOT NULL"), 0);
    // The gauge counts menu items, so it ends at 7 of 7.
    EXPECT_EQ(control<QProgressBar>(*form, "Gauge")->maximum(), 7);
    EXPECT_EQ(control<QProgressBar>(*form, "Gauge")->value(), 7);

    // Ready for the next group.
    EXPECT_TRUE(form->Membros().isEmpty());
    EXPECT_TRUE(control<QLineEdit>(*form, "EdNome")->text().isEmpty());
    EXPECT_TRUE(control<QRadioButton>(*form, "RbPrioridade3")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*form, "CkAutorizaCliente")->isChecked());
    EXPECT_FALSE(control<QPushButton>(*form, "BtnCriar")->isEnabled());
    EXPECT_TRUE(control<QLabel>(*form, "LbGerando")->isHidden());
    EXPECT_TRUE(control<QProgressBar>(*form, "Gauge")->isHidden());
    EXPECT_FALSE(menus->isOpen());

    // A second group from the same form. The menus set was closed after the first save, so it has
    // to be opened again, and the group must get a key and seven rights rows of its own.
    typeInto(control<QLineEdit>(*form, "EdNome"), "Compras");
    control<QRadioButton>(*form, "RbPrioridade1")->click();
    criar();
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_NE(form->CodGrupo, grupo);
    EXPECT_EQ(scalar("SELECT GU_PRIORIDADE FROM GRUPOUSUARIOS WHERE GU_NOME = 'Compras'").toInt(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GRUPOUSUARIOSITENS WHERE GU_REGISTRO = %1")
                        .arg(form->CodGrupo)),
              7);
}

TEST_F(CadGrupoTest, AnEmptyCatalogueGivesAGroupWithoutRights)
{
    typeInto(control<QLineEdit>(*form, "EdNome"), "Vazio");
    criar();
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GRUPOUSUARIOS WHERE GU_NOME = 'Vazio'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GRUPOUSUARIOSITENS"), 0);
    // With no items there is nothing to count and the range is zero, yet the group row is still
    // saved.
    EXPECT_EQ(control<QProgressBar>(*form, "Gauge")->maximum(), 0);
}

TEST_F(CadGrupoTest, RefusesANameThatExistsInAnotherCase)
{
    addMenuItem(1, "KVMARLO", "Clientes", 1, "S");
    // The blanks are trimmed before the comparison, which ignores case, and the message shows the
    // trimmed name. The single group counted below is the one that was there from the start.
    typeInto(control<QLineEdit>(*form, "EdNome"), " SUPERVISORES ");
    criar();

    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, kUserManagerCaption);
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Não foi possível criar o grupo SUPERVISORES:\n\nO grupo já existe."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM GRUPOUSUARIOS"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GRUPOUSUARIOSITENS"), 0);
}

TEST_F(CadGrupoTest, AFailedRightsSaveLeavesTheDatabaseAsItWasAndTheFormOpen)
{
    addMenuItem(1, "KVMARLO", "Clientes", 1, "S");
    addMenuItem(2, "KVMARLO", "Fornecedores", 1, "S");
    exec("CREATE EXCEPTION E_SEM_DIREITOS 'direitos recusados'");
    // Refuses only item 2. The group, its member and the row for item 1 would be accepted on their
    // own, so the zero counts below show that they are saved together or not at all.
    exec("CREATE TRIGGER T_SEM_DIREITOS FOR GRUPOUSUARIOSITENS BEFORE INSERT AS "
         "BEGIN IF (NEW.ME_REGISTRO = 2) THEN EXCEPTION E_SEM_DIREITOS; END");
    typeInto(control<QLineEdit>(*form, "EdNome"), "Financeiro");
    typeInto(control<QLineEdit>(*form, "EdDescricao"), "Contas");
    pickMembers({"ana"});
    criar();

    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, kUserManagerCaption);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não foi possível Gravar este registro no momento."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM GRUPOUSUARIOS"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USUARIOSGRUPOS"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GRUPOUSUARIOSITENS"), 0);
    EXPECT_FALSE(closed);
    EXPECT_EQ(control<QLineEdit>(*form, "EdNome")->text(), "Financeiro");
    EXPECT_EQ(control<QLineEdit>(*form, "EdDescricao")->text(), "Contas");
    EXPECT_EQ(form->Membros().size(), 1);
    // The progress display has to go away after a failure too, as the form stays open for another
    // try.
    EXPECT_TRUE(control<QProgressBar>(*form, "Gauge")->isHidden());

    // Once the cause is gone the same values go through.
    exec("DROP TRIGGER T_SEM_DIREITOS");
    criar();
    // Still the one box from the failed attempt: the retry went through without a message.
    EXPECT_EQ(boxes_->count(), 1);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM GRUPOUSUARIOS WHERE GU_NOME = 'Financeiro' AND GU_DESCRICAO = 'Contas'"),
        1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USUARIOSGRUPOS"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GRUPOUSUARIOSITENS"), 2);
}

TEST_F(CadGrupoTest, RemoverTakesTheSelectedMemberOut)
{
    pickMembers({"ana", "bruno"});
    auto* membros = control<QListWidget>(*form, "LvMembros");
    auto* remover = control<QPushButton>(*form, "BtnRemover");
    // The button follows the selection in the list, not the number of members: two are listed here
    // but none is selected.
    EXPECT_FALSE(remover->isEnabled());
    selectCaption(membros, "ana");
    EXPECT_TRUE(remover->isEnabled());
    remover->click();
    EXPECT_EQ(captions(membros), QStringList{"bruno"});
    // bruno is still listed, but removing ana left no selection, so the button is disabled again.
    EXPECT_FALSE(remover->isEnabled());
}

TEST_F(CadGrupoTest, FecharWritesNothing)
{
    addMenuItem(1, "KVMARLO", "Clientes", 1, "S");
    typeInto(control<QLineEdit>(*form, "EdNome"), "Financeiro");
    pickMembers({"ana"});
    control<QPushButton>(*form, "BtnFechar")->click();
    EXPECT_TRUE(closed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GRUPOUSUARIOS"), 1);
    // Closing also closes the group list handed in by the caller, so a caller that goes on using
    // it has to open it again.
    EXPECT_FALSE(lista->isOpen());
    EXPECT_FALSE(form->QuGrupo().isOpen());
}

// A picture of the form for a look at its layout: KV_SHOTS names the folder.
TEST_F(CadGrupoTest, Screenshot)
{
    // Unset and empty read the same here, so an ordinary run skips this test.
    const QString folder = qEnvironmentVariable("KV_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set KV_SHOTS to a folder to take the picture";
    typeInto(control<QLineEdit>(*form, "EdNome"), "Financeiro");
    typeInto(control<QLineEdit>(*form, "EdDescricao"), "Contas a pagar e receber");
    pickMembers({"ana", "bruno"});
    form->show();
    // Saving a picture does not create folders, so the path has to exist first.
    QDir().mkpath(folder);
    EXPECT_TRUE(form->grab().save(folder + "/cadgrupo.png"));
}

}  // namespace
}  // namespace kv::test
