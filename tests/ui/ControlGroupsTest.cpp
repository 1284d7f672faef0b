/*
 * Checks the helpers that treat a form's controls as groups, picked by a numeric mark, by object
 * name or by exact class. Each test builds a small form that is never shown, calls a helper on it
 * and reads the controls back. The derived classes exist to show that a subclass is not taken for
 * its base; Q_OBJECT gives each its own meta-object, and the moc file included at the end supplies
 * the code for it. Child controls belong to the form on the stack and are destroyed with it.
 */
#include "ui/forms/ControlGroups.h"
#include "ui/WidgetTag.h"
#include "ui/forms/OpenForms.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace kv {
namespace {

// A line edit of another class: the group routines clear plain edits only.
class DerivedEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

// Gives an edit its name, the text "texto" and its mark. A caller that needs another class passes
// a ready edit in e; parent is then unused, so that edit must already have its owner.
QLineEdit* edit(QWidget* parent, const char* name, int tag, QLineEdit* e = nullptr)
{
    if (!e)
        e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setText(QStringLiteral("texto"));
    setWidgetTag(e, tag);
    return e;
}

TEST(ControlGroupsTest, WidgetTagDefaultsToZero)
{
    QWidget w;
    EXPECT_EQ(widgetTag(&w), 0);
    setWidgetTag(&w, 99);
    EXPECT_EQ(widgetTag(&w), 99);
    // The mark is stored as the dynamic property "tag", so code that sets the property directly
    // takes part in the groups too.
    EXPECT_EQ(w.property("tag").toInt(), 99);
    EXPECT_EQ(widgetTag(nullptr), 0);
}

TEST(ControlGroupsTest, LimparCamposEmptiesPlainEditsOfTheGroup)
{
    QWidget form;
    auto* painel = new QGroupBox(&form);  // nested edits belong to the form too
    // 99 marks group 1 and 98 marks group 2 for clearing.
    QLineEdit* g1 = edit(painel, "EdG1", 99);
    QLineEdit* g2 = edit(&form, "EdG2", 98);
    QLineEdit* semGrupo = edit(&form, "EdNada", 0);
    QLineEdit* derivado = edit(&form, "EdDerivado", 99, new DerivedEdit(&form));
    // A spin box holds a QLineEdit of its own, which a search through all children also finds. The
    // value 5 must survive both calls.
    auto* spin = new QSpinBox(&form);  // its inner line edit has no mark
    spin->setValue(5);

    LimparCamposGrupo1(&form);
    EXPECT_TRUE(g1->text().isEmpty());
    EXPECT_EQ(g2->text(), "texto");
    EXPECT_EQ(semGrupo->text(), "texto");
    EXPECT_EQ(derivado->text(), "texto");
    EXPECT_EQ(spin->value(), 5);

    LimparCamposGrupo2(&form);
    EXPECT_TRUE(g2->text().isEmpty());
    EXPECT_EQ(semGrupo->text(), "texto");
}

TEST(ControlGroupsTest, AlternarControlesFollowsTheMarks)
{
    QWidget form;
    struct Item {
        int tag;
        bool grupo1;  // toggled by AlternarControlesGrupo1
        bool grupo2;
        QWidget* w = nullptr;
    };
    // 99 and 1 belong to group 1 only, 98 and 2 to group 2 only, 5 and -1 to both, and 0 to
    // neither.
    Item itens[] = {{0, false, false}, {99, true, false}, {1, true, false}, {98, false, true},
                    {2, false, true},  {5, true, true},   {-1, true, true}};
    for (Item& item : itens) {
        item.w = new QPushButton(&form);
        setWidgetTag(item.w, item.tag);
    }
    AlternarControlesGrupo1(&form);
    for (const Item& item : itens)
        EXPECT_EQ(item.w->isEnabled(), !item.grupo1) << item.tag;
    // The second call turns group 1 on again, so the group 2 check starts with everything enabled.
    // Without it, the items marked 5 and -1 would be switched back on by group 2 and the check
    // would fail.
    AlternarControlesGrupo1(&form);
    AlternarControlesGrupo2(&form);
    for (const Item& item : itens)
        EXPECT_EQ(item.w->isEnabled(), !item.grupo2) << item.tag;
}

TEST(ControlGroupsTest, AlternarControlesInvertsNestedControlsEachOnItsOwn)
{
    QWidget form;
    auto* painel = new QGroupBox(&form);
    auto* dentro = new QLineEdit(painel);
    setWidgetTag(painel, 5);
    setWidgetTag(dentro, 5);
    AlternarControlesGrupo1(&form);
    // isEnabled() is also false for a child of a disabled parent, so it cannot tell whether the
    // edit itself was toggled. WA_ForceDisabled records the explicit setting. A toggle based on
    // isEnabled() would find the edit already off once the panel was disabled, and would turn it
    // on.
    EXPECT_TRUE(painel->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_TRUE(dentro->testAttribute(Qt::WA_ForceDisabled));
    AlternarControlesGrupo1(&form);
    EXPECT_TRUE(painel->isEnabled());
    EXPECT_TRUE(dentro->isEnabled());
}

TEST(ControlGroupsTest, HabilitarBotoesEdicao)
{
    QWidget form;
    // The names vary in case, as in btnExcluir, and in ending, as in BtnEditarItem, and still
    // belong to the navigation side.
    const char* navegacao[] = {"BtnSair", "BtnLocalizar", "btnExcluir", "BtnEditarItem", "BtnIncluir"};
    // EdNome is not named like a button, yet it follows the editing side.
    const char* edicao[] = {"BtnGravar", "BtnCancelar", "EdNome"};
    QList<QWidget*> controles;
    QList<QWidget*> deNavegacao;
    QList<QWidget*> deEdicao;
    for (const char* nome : navegacao) {
        auto* b = new QPushButton(&form);
        b->setObjectName(QLatin1String(nome));
        controles.append(b);
        deNavegacao.append(b);
    }
    for (const char* nome : edicao) {
        auto* b = new QPushButton(&form);
        b->setObjectName(QLatin1String(nome));
        controles.append(b);
        deEdicao.append(b);
    }
    // Both directions run on the same buttons, so the second pass must undo the first.
    for (bool editando : {true, false}) {
        HabilitarBotoesEdicao(editando, controles);
        for (QWidget* w : deNavegacao)
            EXPECT_EQ(w->isEnabled(), !editando) << w->objectName().toStdString();
        for (QWidget* w : deEdicao)
            EXPECT_EQ(w->isEnabled(), editando) << w->objectName().toStdString();
    }
}

// A tool button of another class: not a search button.
class DerivedToolButton : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};

TEST(ControlGroupsTest, ClicarBotaoPesquisaRunsTheEditsButton)
{
    QWidget form;
    auto* edCliente = new QLineEdit(&form);
    // Cliente is the part shared with the button's name, SpeedButtonCliente; the MaEd prefix plays
    // no part in the match.
    edCliente->setObjectName("MaEdCliente");
    auto* botaoCliente = new QToolButton(&form);
    botaoCliente->setObjectName("SpeedButtonCliente");
    // QAbstractButton::click() does nothing on a disabled button, so a helper relying on it would
    // leave cliente at 0.
    botaoCliente->setEnabled(false);  // a direct call runs even when disabled
    auto* botaoOutro = new QToolButton(&form);
    // One extra letter at the end: the name has to match as a whole.
    botaoOutro->setObjectName("SpeedButtonClienteX");
    auto* derivado = new DerivedToolButton(&form);
    derivado->setObjectName("SpeedButtonCliente");
    auto* semHandler = new QToolButton(&form);
    semHandler->setObjectName("SpeedButtonCidade");

    int cliente = 0, outro = 0, deDerivado = 0;
    QObject::connect(botaoCliente, &QToolButton::clicked, [&] { ++cliente; });
    QObject::connect(botaoOutro, &QToolButton::clicked, [&] { ++outro; });
    QObject::connect(derivado, &QToolButton::clicked, [&] { ++deDerivado; });

    ClicarBotaoPesquisa(&form, edCliente);
    EXPECT_EQ(cliente, 1);
    EXPECT_EQ(outro, 0);
    EXPECT_EQ(deDerivado, 0);

    auto* edCidade = new QLineEdit(&form);
    edCidade->setObjectName("EdCoCidade");
    ClicarBotaoPesquisa(&form, edCidade);  // a button without handler: nothing happens
    EXPECT_EQ(cliente, 1);
}

class FormA : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
};
class FormB : public FormA {
    Q_OBJECT
public:
    using FormA::FormA;
};

TEST(ControlGroupsTest, IndiceFormularioAbertoMatchesTheExactClass)
{
    EXPECT_EQ(IndiceFormularioAberto<FormA>(), -1);
    auto b = std::make_unique<FormB>();
    EXPECT_EQ(IndiceFormularioAberto<FormA>(), -1);  // a subclass does not count
    const int indiceB = IndiceFormularioAberto<FormB>();
    ASSERT_GE(indiceB, 0);
    // The index counts within topLevelWidgets(), which also lists windows that are not shown.
    // Creating or destroying a window can shift it, so it is used at once and asked for again
    // after FormA is created.
    EXPECT_EQ(QApplication::topLevelWidgets().at(indiceB), b.get());
    auto a = std::make_unique<FormA>();
    const int indiceA = IndiceFormularioAberto<FormA>();
    ASSERT_GE(indiceA, 0);
    EXPECT_EQ(QApplication::topLevelWidgets().at(indiceA), a.get());
    a.reset();
    EXPECT_EQ(IndiceFormularioAberto<FormA>(), -1);
}

}  // namespace
}  // namespace kv

#include "ControlGroupsTest.moc"
