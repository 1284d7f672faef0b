/*
 * Checks the rules behind a group's menu rights: how the rights tree is built, which rights boxes
 * an item offers, how a change reaches the items below it and how a group's rows are brought in
 * line with the menu. Level, box and condition rules are tested on plain values, while the other
 * tests write rows through the fixture, run the code and read the rows back as seven-character
 * strings. In those strings "-" stands for an empty flag, so a blank and an "N" are told apart.
 */
#include "db/DatabaseError.h"
#include "users/MenuRightsSync.h"
#include "users/RightsBoxLayout.h"
#include "users/RightsPropagation.h"
#include "users/forms/RightsTree.h"

#include "GroupRightsFixture.h"

#include <QTreeWidget>

#include <functional>
#include <map>

namespace kv::test {
namespace {

using users::atualizarMenus;
using users::buildRightsTree;
using users::descendantsCondition;
using users::kMenuKindRole;
using users::kRightsKeyRole;
using users::loadRightsTreeRows;
using users::menuItemLevel;
using users::PropagatedItem;
using users::propagateRights;
using users::RightsBoxLayout;

// The tree as indented lines "caption key/kind".
QStringList dump(const QTreeWidget& tree)
{
    QStringList lines;
    // A std::function is used because the lambda calls itself through the captured name; an auto
    // variable could not be named inside its own initializer.
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* node, int depth) {
        lines << QString(depth * 2, ' ') + node->text(0) +
                     QStringLiteral(" %1/%2")
                         .arg(node->data(0, kRightsKeyRole).toInt())
                         .arg(node->data(0, kMenuKindRole).toInt());
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i), 0);
    return lines;
}

std::array<QString, 6> itemLevels(const QString& code)
{
    const QStringList parts = code.split('.');
    std::array<QString, 6> n;
    // The code must have at least six dotted parts, since parts[i] is read without a length check.
    // The parts stay text, so "001" keeps its zeros and "0'1" its quote.
    for (int i = 0; i < 6; ++i)
        n[i] = parts[i];
    return n;
}

TEST(MenuItemLevel, IsTheLastLevelInUse)
{
    // "001.002.003.004.005.000" gives 5, because only the sixth part is zero. The size of a number
    // does not matter: "999.001" followed by zeros is level 2 just like "001.002".
    const std::pair<const char*, int> cases[] = {
        {"001.000.000.000.000.000", 1}, {"001.002.000.000.000.000", 2}, {"001.002.003.004.005.000", 5},
        {"001.002.003.004.005.006", 6}, {"999.001.000.000.000.000", 2},
    };
    for (const auto& [code, level] : cases)
        EXPECT_EQ(menuItemLevel(itemLevels(code)), level) << code;
}

class RightsTreeTest : public GroupRightsFixture {};

TEST_F(RightsTreeTest, ShowsTheModuleItemsByLevelWithSeparatorsAndOtherRoutines)
{
    QTreeWidget tree;
    // The blanks around the module name are deliberate: the rows must still be found, and the root
    // caption is expected without them.
    buildRightsTree(tree, loadRightsTreeRows(5, QStringLiteral(" KVMARLO ")));
    const QStringList lines = dump(tree);
    // Nodes carry the key of the rights row (GI_REGISTRO), not the menu id, so the expected keys
    // are looked up in the table.
    auto key = [&](int menu) {
        return scalar(QStringLiteral("SELECT GI_REGISTRO FROM GRUPOUSUARIOSITENS WHERE GU_REGISTRO = 5 AND "
                                     "ME_REGISTRO = %1")
                          .arg(menu))
            .toInt();
    };
    // Nodes without a rights row of their own, the module root and "Outras rotinas", have key 0
    // and kind 0. The 999 items hang below the latter, and the "-" item shows as a divider but
    // keeps its real key.
    const QStringList expected{
        "KVMARLO 0/0",
        QStringLiteral("  Cadastros %1/0").arg(key(10)),
        QStringLiteral("    Clientes %1/1").arg(key(11)),
        QStringLiteral("      Contatos %1/1").arg(key(12)),
        QStringLiteral("    ---DIVISOR--- %1/0").arg(key(13)),
        QStringLiteral("    Estoque %1/3").arg(key(14)),
        QStringLiteral("  Financeiro %1/0").arg(key(15)),
        QStringLiteral("    Baixa %1/2").arg(key(16)),
        "  Outras rotinas 0/0",
        QStringLiteral("    Rotina A %1/2").arg(key(18)),
        QStringLiteral("    Rotina B %1/2").arg(key(19)),
    };
    EXPECT_EQ(lines, expected);  // "Antigo" is not available; KVFIN is another module
}

TEST_F(RightsTreeTest, AnotherGroupOrModuleGivesItsOwnRows)
{
    QTreeWidget tree;
    buildRightsTree(tree, loadRightsTreeRows(5, QStringLiteral("KVFIN")));
    // Three lines are the module root plus items 20 and 21.
    EXPECT_EQ(dump(tree).size(), 3);
    // The same widget is filled again, so the old nodes must be cleared. A group with no rows
    // leaves it empty, without even a module root.
    buildRightsTree(tree, loadRightsTreeRows(1, QStringLiteral("KVMARLO")));
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}

TEST(RightsBoxLayoutTest, EnablesAndRelabelsByKindAndForm)
{
    using Caps = std::array<QString, 7>;
    const Caps defaults{"Visivel", "Habilitado", "Incluir",      "Editar",
                        "Excluir", "Localizar",  "Visualiza Log"};
    struct Case {
        int tipo;
        const char* form;
        const char* enabled;  // 7 x '1'/'0'
        std::map<int, QString> captions;
    };
    // Kind and form decide together, and the form name is matched regardless of case. The stock
    // form, for example, leaves only box 4 enabled for kind 3 but all seven for kind 1, and the
    // requisition form gets its own captions for kind 2 but not for kind 3.
    const Case cases[] = {
        {1, "frmClientes", "1111111", {}},
        {3, "FRMQUALQUER", "1100000", {}},
        {3, "frmConsultaEstoque", "0000100", {{4, "Vis. Valor Compra"}}},
        {1, "FRMCONSULTAESTOQUE", "1111111", {}},
        {2, "FRMBAIXAFORNECEDOR", "1100100", {{4, "Cancelar Baixa"}}},
        {0, "FRMCONSULTAPEDIDOS", "0001100", {{4, "Aprova Pedidos"}, {3, "Cons. Duplicatas"}}},
        {5, "FRMCONSULTAPEDIDOCOMPRA", "0000100", {{4, "Aprova Ord. Compra"}}},
        {2,
         "FRMCONSULTAREQUISICAO",
         "1111111",
         {{2, "Comprar"},
          {3, "Rejeitar"},
          {4, "Atender"},
          {5, "Estorno Compra"},
          {6, "Estorno Atendimento"}}},
        {3, "FRMCONSULTAREQUISICAO", "1100000", {}},
        {9, "FRMGERAPEDIDOCOT", "1110000", {{2, "Gerar"}}},
    };
    for (const Case& c : cases) {
        const RightsBoxLayout layout = RightsBoxLayout::forItem(c.tipo, QString::fromLatin1(c.form));
        QString enabled;
        for (bool on : layout.enabled)
            enabled += on ? '1' : '0';
        EXPECT_EQ(enabled, QString::fromLatin1(c.enabled)) << c.tipo << " " << c.form;
        // Starting from the defaults means that a caption relabelled without being listed in the
        // case fails too.
        Caps expected = defaults;
        for (const auto& [i, caption] : c.captions)
            expected[i] = caption;
        EXPECT_EQ(layout.captions, expected) << c.tipo << " " << c.form;
    }
    const RightsBoxLayout requisicao = RightsBoxLayout::forItem(0, "FRMAPROVACAOPEDCOMPRA");
    EXPECT_EQ(requisicao.widths, (std::array<int, 7>{0, 0, 70, 70, 70, 120, 120}));
}

TEST(DescendantsConditionTest, MatchesTheParentsAndFillsTheFirstEmptyLevel)
{
    // Level 1 is in use, so it is matched by a bound parameter, and level 2, the first zero one,
    // must be above zero. That selects 001.001 and everything deeper, but not 001.000 itself.
    EXPECT_EQ(descendantsCondition(itemLevels("001.000.000.000.000.000")),
              " and me_nivel1 = :ME_NIVEL1 and CAST(me_nivel2 AS INTEGER)>0");
    EXPECT_EQ(descendantsCondition(itemLevels("001.002.003.000.000.000")),
              " and me_nivel1 = :ME_NIVEL1 and me_nivel2 = :ME_NIVEL2 and me_nivel3 = :ME_NIVEL3"
              " and CAST(me_nivel4 AS INTEGER)>0");
    EXPECT_EQ(descendantsCondition(itemLevels("001.002.003.004.005.000")), "");
    EXPECT_EQ(descendantsCondition(itemLevels("001.002.003.004.005.006")), "");
}

class RightsPropagationTest : public GroupRightsFixture {};

TEST_F(RightsPropagationTest, QuotesInTheModuleAndLevelsAreBoundNotSpliced)
{
    addMenuItem(30, "KV'X", "0'1.000.000.000.000.000", "Raiz", 0);
    addMenuItem(31, "KV'X", "0'1.001.000.000.000.000", "Filho", 1);
    addRights(5, 30, "SS-----");
    addRights(5, 31, "SSSSSS-");
    PropagatedItem item;
    item.guRegistro = 5;
    item.sistema = "KV'X";
    item.niveis = itemLevels("0'1.000.000.000.000.000");
    // Only these two flags are filled in. The other five are propagated as blanks, which is why
    // the child goes from "SSSSSS-" to "NN-----" and loses its S flags.
    item.flags.Visible = "N";
    item.flags.Enable = "N";
    propagateRights(item);
    EXPECT_EQ(flags(5, 31), "NN-----");
    EXPECT_EQ(flags(5, 11), "SSSSSS-");
}

class AtualizarMenusTest : public GroupRightsFixture {};

TEST_F(AtualizarMenusTest, BringsTheRowsInLineOnceAndKeepsGroupTwoFromDeleting)
{
    addGroup(2, "Operadores", 3);
    addRights(2, 11, "NNNNNN-");  // available data form, hidden and disabled
    addRights(2, 17, "SSSSSS-");  // item no longer available
    addRights(2, 15, "SN-----");  // neither both S nor both N: left alone
    addRights(2, 10, "NN-----");  // available routine, hidden and disabled

    atualizarMenus(2);
    // Position five is the delete right, the only flag withheld from group 2 on a data form.
    EXPECT_EQ(flags(2, 11), "SSSSNSS");
    // An item that is no longer available only has its first two flags turned off; the remaining
    // ones keep their values.
    EXPECT_EQ(flags(2, 17), "NNSSSS-");
    EXPECT_EQ(flags(2, 15), "SN-----");
    EXPECT_EQ(flags(2, 10), "SS-----");
    EXPECT_EQ(flags(2, 12), "SSSSNSS");  // new row of a data form, no delete for group 2
    EXPECT_EQ(flags(2, 16), "SS-----");  // new row of a routine
    EXPECT_EQ(flags(2, 21), "SSSSNSS");  // every module's items
    // The fixture has twelve menu items: four rows existed before and eight were added, with no
    // duplicates.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GRUPOUSUARIOSITENS WHERE GU_REGISTRO = 2").toInt(), 12);

    // The snapshot covers the rows of every group, so the second run must neither add nor change
    // anything anywhere.
    const QStringList once = allRights();
    atualizarMenus(2);
    EXPECT_EQ(allRights(), once);
}

TEST_F(AtualizarMenusTest, OtherGroupsGetTheDeleteRightAndUnavailableItemsStartOff)
{
    addMenuItem(40, "KVMARLO", "003.000.000.000.000.000", "Novo", 1, "FRMNOVO");
    addMenuItem(41, "KVMARLO", "004.000.000.000.000.000", "Desligado", 1, "FRMDESLIGADO", "N");
    atualizarMenus(5);
    EXPECT_EQ(flags(5, 40), "SSSSSSS");
    // A new row for an unavailable data form is hidden and disabled, yet still receives the other
    // five rights. The existing row of item 17 below keeps its blank log flag instead.
    EXPECT_EQ(flags(5, 41), "NNSSSSS");
    EXPECT_EQ(flags(5, 17), "NNSSSS-");
    EXPECT_EQ(flags(5, 11), "SSSSSS-");  // already in line: untouched
}

TEST_F(AtualizarMenusTest, AnErrorStopsTheWalkAndKeepsWhatWasWritten)
{
    addMenuItem(40, "KVMARLO", "003.000.000.000.000.000", "Novo", 1);
    addMenuItem(41, "KVMARLO", "004.000.000.000.000.000", "Recusado", 1);
    exec("CREATE EXCEPTION E_RECUSADO 'recusado'");
    // The trigger refuses only item 41, so the failure comes after item 40 has been inserted. The
    // test therefore relies on 40 being handled before 41, and on its row not being rolled back
    // when the error is thrown.
    exec("CREATE TRIGGER T_RECUSA FOR GRUPOUSUARIOSITENS BEFORE INSERT AS BEGIN"
         " IF (NEW.ME_REGISTRO = 41) THEN EXCEPTION E_RECUSADO; END");
    EXPECT_THROW(atualizarMenus(5), db::DatabaseError);
    EXPECT_EQ(flags(5, 40), "SSSSSSS");
    EXPECT_EQ(flags(5, 41), "none");
}

}  // namespace
}  // namespace kv::test
