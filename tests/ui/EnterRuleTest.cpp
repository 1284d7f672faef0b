#include "ui/forms/EnterRule.h"

#include "platform/gui/ScreenFit.h"
#include "support/FormDriving.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace kv::ui {
namespace {

using kv::test::pressKey;

// A window as the suite builds one: a code with its "..." search, a tool
// button, a label, a check box, a memo, an action button and Gravar.
class Janela : public QDialog {
public:
    Janela()
    {
        auto* layout = new QVBoxLayout(this);
        auto add = [&](auto* w, const char* nome) {
            w->setObjectName(nome);
            layout->addWidget(w);
            return w;
        };
        codigo = add(new QLineEdit, "codigo");
        pesquisa = add(new QPushButton("..."), "pesquisa");
        ferramenta = add(new QToolButton, "ferramenta");
        add(new QLabel("Nome:"), "rotulo");
        nome = add(new QLineEdit, "nome");
        ativo = add(new QCheckBox("Ativo"), "ativo");
        processar = add(new QPushButton("Processar"), "processar");
        memo = add(new QPlainTextEdit, "memo");
        gravar = add(new QPushButton("Gravar"), "BtnGravar");
        final = add(new QLineEdit, "final");
        connect(processar, &QPushButton::clicked, [this] { ++processados; });
        connect(pesquisa, &QPushButton::clicked, [this] { ++pesquisas; });
        connect(gravar, &QPushButton::clicked, [this] { ++gravados; });
    }
    QLineEdit *codigo, *nome, *final;
    QPushButton *pesquisa, *processar, *gravar;
    QToolButton* ferramenta;
    QCheckBox* ativo;
    QPlainTextEdit* memo;
    int processados = 0, pesquisas = 0, gravados = 0;
};

class EnterRuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A record window's BtnGravar is pressed by Enter without being named.
        aplicarRegraDoEnter(&janela);
        enterPressiona(janela.processar);
        janela.show();
        janela.activateWindow();
        QApplication::processEvents();
    }
    QWidget* enter(QWidget* w)
    {
        w->setFocus();
        QApplication::processEvents();
        pressKey(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        return QApplication::focusWidget();
    }
    Janela janela;
};

// The walk a clerk makes: the search's "...", the tool button and the label
// are passed over, and nothing is pressed on the way.
TEST_F(EnterRuleTest, EnterWalksTheFieldsInTabOrderPassingOverSearchAndToolButtons)
{
    EXPECT_EQ(enter(janela.codigo), janela.nome);
    EXPECT_EQ(enter(janela.nome), janela.ativo);
    EXPECT_EQ(enter(janela.ativo), janela.processar);
    EXPECT_EQ(enter(janela.pesquisa), janela.nome);
    EXPECT_EQ(janela.pesquisas, 0);
}

// Enter on the buttons the window names presses them, on any other button
// moves on; a memo keeps Enter for its new line; a window that keeps its own
// Enter is left alone.
TEST_F(EnterRuleTest, ANamedButtonIsPressedAMemoAndAWindowsOwnEnterKeepTheKey)
{
    EXPECT_EQ(enter(janela.processar), janela.processar);
    EXPECT_EQ(janela.processados, 1);
    EXPECT_EQ(enter(janela.gravar), janela.gravar);
    EXPECT_EQ(janela.gravados, 1);
    EXPECT_EQ(enter(janela.pesquisa), janela.nome);
    EXPECT_EQ(janela.pesquisas, 0);
    EXPECT_EQ(enter(janela.memo), janela.memo);
    EXPECT_EQ(janela.memo->toPlainText(), "\n");
    manterEnterProprio(janela.codigo);
    EXPECT_EQ(enter(janela.codigo), janela.codigo);
}

// A field whose own handler moved the focus on Enter has had its move: the
// rule does not step a second time.
TEST_F(EnterRuleTest, AFieldThatMovesTheFocusItselfIsNotMovedTwice)
{
    QObject::connect(janela.codigo, &QLineEdit::returnPressed, [this] { janela.final->setFocus(); });
    EXPECT_EQ(enter(janela.codigo), janela.final);
}

// A window wider or taller than the smallest screen shows its controls in a
// scroll area at most the screen's size; every control is still its own.
TEST(ScreenFitTest, AWindowLargerThanTheScreenScrollsWithinIt)
{
    QDialog larga;
    auto* linha = new QHBoxLayout(&larga);
    auto* lista = new QPlainTextEdit;
    lista->setMinimumWidth(1700);
    auto* sair = new QPushButton("Sair");
    sair->setObjectName("Sair");
    linha->addWidget(lista);
    linha->addWidget(sair);
    QDialog alta;
    alta.resize(651, 847);
    auto* fechar = new QPushButton("Fechar", &alta);
    fechar->setObjectName("Fechar");
    fechar->move(500, 800);
    QDialog cabe;
    cabe.resize(600, 400);
    for (QDialog* d : {&larga, &alta, &cabe})
        caberNaTela(d);
    EXPECT_LE(larga.width(), 1366);
    EXPECT_LE(alta.height(), 768);
    EXPECT_EQ(larga.findChild<QPushButton*>("Sair"), sair);
    ASSERT_EQ(alta.findChild<QPushButton*>("Fechar"), fechar);
    EXPECT_EQ(fechar->pos(), QPoint(500, 800));
    EXPECT_NE(alta.findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(cabe.findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(cabe.size(), QSize(600, 400));
}

// A window shown on its own (a preview, a tool window), outside the registry
// and the modal runner, is fitted as it shows; a pop-up menu is left alone.
TEST(ScreenFitTest, AWindowShownOnItsOwnIsFittedAsItShows)
{
    installScreenFit();
    installScreenFit();
    QWidget solta;
    solta.resize(1784, 560);
    auto* sair = new QPushButton("Sair", &solta);
    sair->move(1700, 500);
    QMenu menu;
    menu.addAction(QString(300, QLatin1Char('m')));
    menu.setMinimumWidth(1500);
    solta.show();
    menu.show();
    EXPECT_LE(solta.width(), 1366);
    EXPECT_EQ(solta.findChildren<QScrollArea*>().size(), 1);
    EXPECT_EQ(sair->window(), &solta);
    EXPECT_EQ(menu.findChild<QScrollArea*>(), nullptr);
}

}  // namespace
}  // namespace kv::ui

namespace kv::ui {
namespace {

// A window that is no dialog, its fields in a group box with the "..." of a
// path beside them, walks the same way.
TEST(EnterRuleWindowTest, AWindowThatIsNoDialogWalksTheSameWay)
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* grupo = new QGroupBox("Local", &janela);
    auto* linha = new QHBoxLayout(grupo);
    auto* destino = new QLineEdit(grupo);
    auto* procurar = new QToolButton(grupo);
    procurar->setText("...");
    linha->addWidget(destino);
    linha->addWidget(procurar);
    layout->addWidget(grupo);
    auto* gerar = new QPushButton("Gerar", &janela);
    layout->addWidget(gerar);
    aplicarRegraDoEnter(&janela);
    janela.show();
    janela.activateWindow();
    QApplication::processEvents();
    destino->setFocus();
    QApplication::processEvents();
    pressKey(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), gerar);
}

}  // namespace
}  // namespace kv::ui
