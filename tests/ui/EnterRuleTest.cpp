#include "ui/forms/EnterRule.h"

#include "platform/gui/ModalRunner.h"
#include "platform/gui/ScreenFit.h"
#include "support/FormDriving.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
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

namespace kv::ui {
namespace {

// A dialog of the suite's own that no registry creates (an item, a question
// of one field): a code with its "...", a name, and OK and Cancel in a box,
// OK the default button as Qt makes it.
class DialogoDeCampos : public QDialog {
public:
    DialogoDeCampos()
    {
        auto* layout = new QVBoxLayout(this);
        codigo = new QLineEdit(this);
        pesquisa = new QPushButton("...", this);
        nome = new QLineEdit(this);
        caixa = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        for (QWidget* w : std::initializer_list<QWidget*>{codigo, pesquisa, nome, caixa})
            layout->addWidget(w);
        connect(caixa, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(caixa, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(pesquisa, &QPushButton::clicked, [this] { ++pesquisas; });
    }
    QLineEdit *codigo, *nome;
    QPushButton* pesquisa;
    QDialogButtonBox* caixa;
    int pesquisas = 0;
};

class DialogEnterTest : public ::testing::Test {
protected:
    void TearDown() override { ModalRunner::setDriver({}); }
    // Runs the dialog through the modal runner, where `passos` drive it as
    // shown, and gives what exec returned.
    static int executar(QDialog& d, const std::function<void(QDialog&)>& passos)
    {
        ModalRunner::setDriver([&](QDialog& dialogo) {
            dialogo.show();
            dialogo.activateWindow();
            QApplication::processEvents();
            passos(dialogo);
            QApplication::processEvents();
            return dialogo.isVisible() ? int(QDialog::Rejected) : dialogo.result();
        });
        return ModalRunner::exec(d);
    }
    static QWidget* enter(QWidget* w)
    {
        w->setFocus();
        QApplication::processEvents();
        pressKey(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        return QApplication::focusWidget();
    }
};

// Left to Qt, Enter in the code would press OK at once with the name still
// empty; through the modal runner it walks the fields as in every window,
// passes over the "...", and confirms only on OK itself.
TEST_F(DialogEnterTest, ADialogRunThroughTheModalRunnerWalksItsFieldsAndConfirmsOnOk)
{
    DialogoDeCampos d;
    QWidget *depoisDoCodigo = nullptr, *depoisDoNome = nullptr;
    const int resultado = executar(d, [&](QDialog&) {
        depoisDoCodigo = enter(d.codigo);
        depoisDoNome = enter(d.nome);
        enter(QApplication::focusWidget());
    });
    EXPECT_EQ(depoisDoCodigo, d.nome);
    EXPECT_EQ(depoisDoNome, d.caixa->button(QDialogButtonBox::Ok));
    EXPECT_EQ(resultado, int(QDialog::Accepted));
    EXPECT_EQ(d.pesquisas, 0);
    EXPECT_TRUE(segueRegraDoEnter(&d));
}

// A dialog whose Enter has a job of its own (a search choosing its row, a
// default button) keeps it, and Qt's own dialogs answer Enter as the desktop
// does.
TEST_F(DialogEnterTest, ADialogThatKeepsItsEnterAndQtsOwnDialogsAreLeftAlone)
{
    DialogoDeCampos busca;
    manterEnterProprio(&busca);
    QObject::connect(busca.codigo, &QLineEdit::returnPressed, &busca, &QDialog::accept);
    QWidget* foco = nullptr;
    EXPECT_EQ(executar(busca, [&](QDialog&) { foco = enter(busca.codigo); }), int(QDialog::Accepted));
    EXPECT_NE(foco, busca.nome);

    // The login's OK is its default button: Enter in the user's name logs in.
    DialogoDeCampos login;
    auto* ok = new QPushButton("OK", &login);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &login, &QDialog::accept);
    EXPECT_EQ(executar(login, [&](QDialog&) { enter(login.codigo); }), int(QDialog::Accepted));
    EXPECT_FALSE(segueRegraDoEnter(&login));

    QMessageBox caixa;
    QFileDialog arquivo;
    arquivo.setOption(QFileDialog::DontUseNativeDialog);
    for (QDialog* d : std::initializer_list<QDialog*>{&caixa, &arquivo}) {
        executar(*d, [](QDialog& dialogo) { dialogo.reject(); });
        EXPECT_FALSE(segueRegraDoEnter(d)) << d->metaObject()->className();
    }
}

// The tab order against the order of a window's fields: a field reached out
// of its place, a field the window lacks, one out of the tab order.
TEST(FieldOrderTest, TheTabOrderIsCheckedAgainstTheFieldsByName)
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    for (const char* nome : {"data", "valor", "conta", "historico"}) {
        auto* e = new QLineEdit(&janela);
        e->setObjectName(nome);
        layout->addWidget(e);
    }
    auto* rotulo = new QLabel(&janela);
    rotulo->setObjectName("rotulo");
    const auto campo = [&](const char* nome) { return janela.findChild<QWidget*>(nome); };
    QWidget::setTabOrder(campo("data"), campo("conta"));
    QWidget::setTabOrder(campo("conta"), campo("valor"));
    QWidget::setTabOrder(campo("valor"), campo("historico"));
    const struct {
        QStringList campos;
        QStringList faltas;
    } casos[] = {
        {{"data", "conta", "valor", "historico"}, {}},
        {{"data", "conta", "historico"}, {}},
        {{"data", "valor", "conta", "historico"},
         {"Tab reaches conta where the fields have valor (conta valor historico)"}},
        {{"data", "documento", "conta"}, {"has no field documento"}},
        {{"data", "rotulo"}, {"rotulo is not in the tab order"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(foraDaOrdem(janela, c.campos), c.faltas) << c.campos.join(' ').toStdString();
}

}  // namespace
}  // namespace kv::ui
