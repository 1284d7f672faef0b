/*
 * Opens the group properties form on a menu and rights tree, changes it as a user would, and reads
 * the results back from the database. The form gathers edits to the group row, the member list and
 * the flags of several tree nodes, and BtnOK or BtnAplicar writes them together. The tests
 * therefore look at both sides: what the widgets show while edits are pending, and what the tables
 * hold after saving, cancelling or a forced failure. Rights are compared as seven-character
 * strings with one position for each check box.
 */
#include "users/forms/TFrmPropriedadesGrupo.h"
#include "platform/gui/ModalRunner.h"
#include "users/ObjectIcons.h"
#include "users/forms/TFrmSelObjetos.h"

#include "GroupRightsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace kv::test {
namespace {

using users::ObjectItem;
using users::TFrmPropriedadesGrupo;
using users::TFrmSelObjetos;

// Types into an edit as the user does (so textEdited is emitted).
void typeText(QLineEdit* edit, const QString& text)
{
    // With the old text selected, the first character typed replaces it. An empty text sends no
    // key at all and so leaves the old content in place.
    edit->selectAll();
    for (QChar c : text) {
        // The key code is 0 because QLineEdit inserts the text carried by the event. setText would
        // emit textChanged but not textEdited.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

// The order matters: the index of a box is also its position in the flag string. Switching off
// index 4, ChBoExcluir, turns "SSSSSS-" into "SSSSNS-".
const char* const kBoxes[] = {"ChBoVisivel", "ChBoHabilitado", "ChBoIncluir",     "ChBoEditar",
                              "ChBoExcluir", "ChBoLocalizar",  "ChBoVisualizaLog"};

class TFrmPropriedadesGrupoTest : public GroupRightsFixture {
protected:
    void SetUp() override
    {
        GroupRightsFixture::SetUp();
        addUser(1, "ana");
        addUser(2, "bruno");
        // An expiry date of yesterday makes this user show as inactive whatever day the test runs.
        // Users 1 and 3 start as members of group 5, while user 2 is left out to be added later.
        addUser(3, "vencido", "senha", "N", QDate::currentDate().addDays(-1).toString("dd/MM/yyyy"));
        addMember(1, 5);
        addMember(3, 5);
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down, so it doesn't outlive what the
        // fixture set up. Clearing the driver keeps one test's dialog script from running in the
        // next.
        form.reset();
        ModalRunner::setDriver({});
        GroupRightsFixture::TearDown();
    }

    // Calling it again replaces the previous form, so a second open() shows what was saved instead
    // of what the old widgets held. The constructor takes no group, so CodGrupo and Sistema have
    // to be set before show().
    TFrmPropriedadesGrupo& open(int grupo = 5)
    {
        form = std::make_unique<TFrmPropriedadesGrupo>();
        form->CodGrupo = grupo;
        form->Sistema = "KVMARLO";
        form->show();
        return *form;
    }

    template <typename T> T* child(const char* name)
    {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        // ASSERT_NE can't be used in a function that returns a value, so a missing widget records
        // a failure with its name and null is still returned.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QCheckBox* box(int i) { return child<QCheckBox>(kBoxes[i]); }
    void click(const char* button) { child<QPushButton>(button)->click(); }

    // Picks the first node with this caption in tree order, top to bottom, so captions used in the
    // tests should be unique within the tree. An unknown caption fails the test and leaves the
    // selection as it was.
    void select(const QString& caption)
    {
        auto* tree = child<QTreeWidget>("TrViMenu");
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->text(0) == caption) {
                tree->setCurrentItem(*it);
                return;
            }
        }
        ADD_FAILURE() << "no node " << caption.toStdString();
    }

    // "1"/"0" per box enabled, then the captions joined by "|".
    QString boxState()
    {
        QString enabled;
        QStringList captions;
        for (int i = 0; i < 7; ++i) {
            enabled += box(i)->isEnabled() ? '1' : '0';
            captions << box(i)->text();
        }
        return enabled + " " + captions.join('|');
    }

    // Sorted by user, so the result can be compared with a fixed list; an empty group gives an
    // empty list.
    QStringList membersOf(int grupo)
    {
        QStringList list;
        QSqlQuery q(db());
        q.exec(QStringLiteral(
                   "SELECT US_REGISTRO FROM USUARIOSGRUPOS WHERE GU_REGISTRO = %1 ORDER BY US_REGISTRO")
                   .arg(grupo));
        while (q.next())
            list << q.value(0).toString();
        return list;
    }

    std::unique_ptr<TFrmPropriedadesGrupo> form;
};

// The usual captions in the order of kBoxes, joined the way boxState joins them.
const QString kDefaults = "Visivel|Habilitado|Incluir|Editar|Excluir|Localizar|Visualiza Log";

TEST_F(TFrmPropriedadesGrupoTest, ShowsTheGroupItsMembersAndTheTree)
{
    open();
    EXPECT_EQ(form->windowTitle(), "Propriedadades de Vendas");
    EXPECT_EQ(child<QTabWidget>("PageControl1")->currentWidget()->objectName(), "TsGeral");
    EXPECT_EQ(child<QLineEdit>("EdNome")->text(), "Vendas");
    EXPECT_EQ(child<QLineEdit>("EdPrioridade")->text(), "3");
    EXPECT_FALSE(child<QPushButton>("BtnAplicar")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("BtnRemover")->isEnabled());

    const QList<ObjectItem> members = form->members();
    ASSERT_EQ(members.size(), 2);
    // A member is made of its caption, the user's key as text and an icon; the expired user is
    // still listed, but with the inactive icon.
    EXPECT_EQ(members[0], (ObjectItem{"ana", "1", users::ImageActiveUser}));
    EXPECT_EQ(members[1], (ObjectItem{"vencido", "3", users::ImageInactiveUser}));

    auto* tree = child<QTreeWidget>("TrViMenu");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "KVMARLO");
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
}

// Which boxes can be used depends on the kind of node: none on the system root or on "Outras
// rotinas", the first two on "Rotina A", all seven on "Clientes".
TEST_F(TFrmPropriedadesGrupoTest, TheBoxesFollowTheSelectedNode)
{
    open();
    select("KVMARLO");
    EXPECT_EQ(boxState(), "0000000 " + kDefaults);
    select("Outras rotinas");
    EXPECT_EQ(boxState(), "0000000 " + kDefaults);
    select("Estoque");  // kind 3 opening the stock query
    // Here just the fifth box is enabled, and its caption changes from "Excluir" to "Vis. Valor
    // Compra". Selecting "Clientes" next proves that the usual caption comes back.
    EXPECT_EQ(boxState(),
              "0000100 Visivel|Habilitado|Incluir|Editar|Vis. Valor Compra|Localizar|Visualiza Log");
    select("Clientes");
    EXPECT_EQ(boxState(), "1111111 " + kDefaults);
    EXPECT_TRUE(box(2)->isChecked());
    EXPECT_FALSE(box(6)->isChecked());
    select("Rotina A");
    EXPECT_EQ(boxState(), "1100000 " + kDefaults);
}

TEST_F(TFrmPropriedadesGrupoTest, HidingALevelOneItemCopiesItsFlagsToEveryDescendantOfTheModule)
{
    open();
    select("Cadastros");
    EXPECT_FALSE(child<QPushButton>("BtnAplicar")->isEnabled());
    box(0)->click();  // Visivel off
    EXPECT_TRUE(child<QPushButton>("BtnAplicar")->isEnabled());
    click("BtnOK");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(boxes_->count(), 0);

    // Position 0 went from S to N for Visivel, position 1 is still S for Habilitado, and the
    // dashes stand where the item has no flag.
    EXPECT_EQ(flags(5, 10), "NS-----");
    // The descendants take over the whole string of the item, including its dashes, so any flags
    // of their own in the last five positions are replaced.
    for (int below : {11, 12, 13, 14, 17})
        EXPECT_EQ(flags(5, below), "NS-----") << below;
    // Items outside that branch must not receive the copied string.
    for (int other : {15, 16, 18, 20, 21})
        EXPECT_NE(flags(5, other), "NS-----") << other;

    // Showing it again changes only the item itself.
    open();
    select("Cadastros");
    // The reopened form shows the box unchecked, so this click switches it on. Item 10 becomes
    // "SS-----" while item 11 keeps the "NS-----" it got from the hiding: showing a parent does
    // not undo what hiding it did to the items below.
    box(0)->click();
    click("BtnOK");
    EXPECT_EQ(flags(5, 10), "SS-----");
    EXPECT_EQ(flags(5, 11), "NS-----");
}

TEST_F(TFrmPropriedadesGrupoTest, AnItemsFlagsReachEveryItemOpeningTheSameForm)
{
    open();
    select("Clientes");
    box(4)->click();  // Excluir off
    // Aplicar saves like OK but leaves the form open, and goes back to disabled because nothing is
    // pending any more.
    click("BtnAplicar");
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(child<QPushButton>("BtnAplicar")->isEnabled());
    EXPECT_EQ(flags(5, 11), "SSSSNS-");
    EXPECT_EQ(flags(5, 20), "SSSSNS-");  // KVFIN, form name in another letter case
    EXPECT_EQ(flags(5, 12), "SSSSSS-");  // shown and enabled: the descendants keep theirs
    EXPECT_EQ(flags(5, 21), "SSSSSS-");
}

TEST_F(TFrmPropriedadesGrupoTest, EditsMadeOnSeveralNodesAreAllSaved)
{
    open();
    select("Contatos");
    box(3)->click();  // Editar off
    select("Baixa");
    box(1)->click();  // Habilitado off
    // Going back to the first node must show the pending edit, which isn't in the database yet.
    // Reading the flags again on each selection would lose it.
    select("Contatos");
    EXPECT_FALSE(box(3)->isChecked());
    click("BtnOK");
    EXPECT_EQ(flags(5, 12), "SSSNSS-");
    EXPECT_EQ(flags(5, 16), "SN-----");
}

TEST_F(TFrmPropriedadesGrupoTest, SavesTheGroupRowAndTheMembershipChanges)
{
    open();
    typeText(child<QLineEdit>("EdDescricao"), "Equipe de vendas");
    EXPECT_TRUE(child<QPushButton>("BtnAplicar")->isEnabled());
    child<QCheckBox>("ChBoAutorizaCliente")->click();

    // The picker offers every user; the form adds only those not yet listed.
    ModalRunner::setDriver([](QDialog& d) {
        auto* picker = qobject_cast<TFrmSelObjetos*>(&d);
        EXPECT_NE(picker, nullptr);
        auto* disponiveis = d.findChild<QListWidget*>("LiViDisponiveis");
        for (int i = 0; i < disponiveis->count(); ++i) {
            // "ana" is already a member and is picked on purpose: the list grows from 2 to 3, not
            // to 4.
            if (disponiveis->item(i)->text() == "bruno" || disponiveis->item(i)->text() == "ana") {
                disponiveis->setCurrentRow(i);
                d.findChild<QPushButton*>("BtnAdicionar")->click();
            }
        }
        d.findChild<QPushButton*>("BtnOK")->click();
        return d.result();
    });
    click("BtnAdicionar");
    ASSERT_EQ(form->members().size(), 3);
    EXPECT_EQ(form->members().last().caption, "bruno");

    auto* lista = child<QListWidget>("LiViMembros");
    // New members go to the end, so the rows are now ana, vencido, bruno and row 1 is still
    // vencido.
    lista->setCurrentRow(1);  // vencido
    EXPECT_TRUE(child<QPushButton>("BtnRemover")->isEnabled());
    click("BtnRemover");
    EXPECT_EQ(membersOf(5), (QStringList{"1", "3"}));  // nothing written yet

    click("BtnOK");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(scalar("SELECT GU_DESCRICAO FROM GRUPOUSUARIOS WHERE GU_REGISTRO = 5").toString(),
              "Equipe de vendas");
    EXPECT_EQ(scalar("SELECT GU_AUTORIZACLIENTE FROM GRUPOUSUARIOS WHERE GU_REGISTRO = 5").toString(), "S");
    // Started as 1 and 3; adding 2 and removing 3 leaves 1 and 2.
    EXPECT_EQ(membersOf(5), (QStringList{"1", "2"}));
}

// Fails the save in the rights table while the group row and the members also have pending edits.
// All three must stay as they were, which needs one transaction around the whole save.
TEST_F(TFrmPropriedadesGrupoTest, AFailedSaveWritesNothingAndKeepsTheFormOpen)
{
    exec("CREATE EXCEPTION E_RECUSADO 'recusado'");
    exec("CREATE TRIGGER T_RECUSA FOR GRUPOUSUARIOSITENS BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSADO; END");
    const QStringList rightsBefore = allRights();

    // The two buttons report the same failure with different texts, so each is paired with its own
    // message. Both are pressed on the same form, so the pending edits must survive the first
    // failure.
    const std::pair<const char*, QString> buttons[] = {
        {"BtnOK", QString::fromUtf8("Não foi possível Gravar este registro no momento.")},
        {"BtnAplicar", QString::fromUtf8("Não foi possível alterar este usuário no momento.")},
    };
    open();
    typeText(child<QLineEdit>("EdDescricao"), "Nova");
    form->addMembers({{"bruno", "2", users::ImageActiveUser}});
    child<QListWidget>("LiViMembros")->setCurrentRow(0);  // ana
    click("BtnRemover");
    select("Cadastros");
    box(0)->click();

    for (const auto& [button, message] : buttons) {
        boxes_->clear();
        click(button);
        ASSERT_EQ(boxes_->count(), 1) << button;
        EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
        EXPECT_EQ(boxes_->last().caption, QString::fromUtf8("Gerenciador de Usuários"));
        EXPECT_EQ(boxes_->last().text, message);
        EXPECT_TRUE(form->isVisible()) << button;
        EXPECT_TRUE(scalar("SELECT GU_DESCRICAO FROM GRUPOUSUARIOS WHERE GU_REGISTRO = 5").isNull());
        EXPECT_EQ(membersOf(5), (QStringList{"1", "3"}));
        EXPECT_EQ(allRights(), rightsBefore);
    }

    // Once the database accepts it, the same edits are saved in full.
    exec("DROP TRIGGER T_RECUSA");
    boxes_->clear();
    click("BtnOK");
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(scalar("SELECT GU_DESCRICAO FROM GRUPOUSUARIOS WHERE GU_REGISTRO = 5").toString(), "Nova");
    // The edits were kept through two failed saves: 1 and 3, plus 2, minus 1, gives 2 and 3.
    EXPECT_EQ(membersOf(5), (QStringList{"2", "3"}));
    // Item 12 was not edited itself; it took the flags of the hidden "Cadastros".
    EXPECT_EQ(flags(5, 12), "NS-----");
}

// Makes one edit of each sort, to the description, a right and the members, so that a part written
// too early would show up.
TEST_F(TFrmPropriedadesGrupoTest, CancelWritesNothing)
{
    open();
    typeText(child<QLineEdit>("EdDescricao"), "Nada");
    select("Clientes");
    box(0)->click();
    form->addMembers({{"bruno", "2", users::ImageActiveUser}});
    click("BtnCancelar");
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_TRUE(scalar("SELECT GU_DESCRICAO FROM GRUPOUSUARIOS WHERE GU_REGISTRO = 5").isNull());
    EXPECT_EQ(flags(5, 11), "SSSSSS-");
    EXPECT_EQ(membersOf(5), (QStringList{"1", "3"}));
}

TEST_F(TFrmPropriedadesGrupoTest, AtualizarMenusAddsTheNewItemToTheTree)
{
    open();
    addMenuItem(40, "KVMARLO", "003.000.000.000.000.000", "Relatorios", 1, "FRMRELATORIOS");
    // One refresh has to handle both directions: item 40 is new and gets all seven flags on, while
    // item 14 is no longer available, is set to "NN-----" and leaves the tree.
    exec("UPDATE MENUS SET ME_DISPONIVEL = 'N' WHERE ME_REGISTRO = 14");
    click("BtnAtualizarMenus");
    EXPECT_EQ(flags(5, 40), "SSSSSSS");
    EXPECT_EQ(flags(5, 14), "NN-----");
    auto* tree = child<QTreeWidget>("TrViMenu");
    QStringList captions;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        captions << (*it)->text(0);
    EXPECT_TRUE(captions.contains("Relatorios"));
    EXPECT_FALSE(captions.contains("Estoque"));
    select("Relatorios");  // its new row was read again
    EXPECT_EQ(boxState(), "1111111 " + kDefaults);
    EXPECT_TRUE(box(6)->isChecked());
}

}  // namespace
}  // namespace kv::test
