/*
 * Drives small modal dialogs without a user and checks the helpers that look for top-level
 * windows. A driver given to ModalRunner receives the open dialog, reads or changes its widgets,
 * closes it and returns the result code. It has to be installed before the ui function is called,
 * because it runs inside that call. What a driver sees is copied into locals captured by reference
 * and checked once the call has returned.
 */
#include "platform/gui/ModalRunner.h"
#include "support/TestEnvironment.h"
#include "ui/forms/EscolherMotivoCancelamento.h"
#include "ui/forms/FolderAndWindowRoutines.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace kv::test {
namespace {

class SmallDialogsTest : public IsolatedTest {
protected:
    void TearDown() override
    {
        // Drivers capture locals of a test body by reference, so none may stay installed for the
        // next test, when those locals are gone.
        ModalRunner::setDriver({});
        IsolatedTest::TearDown();
    }
};

TEST_F(SmallDialogsTest, CancellationReasonDialog)
{
    // The key goes straight to the dialog, so the outcome does not depend on which widget has the
    // focus. QDialog turns Escape into a reject.
    const auto pressEsc = [](QDialog& d) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &esc);
    };
    // Builds a closer for the named button, so that clicks and key presses fit the same column of
    // the table below.
    const auto click = [](const char* button) {
        return [button](QDialog& d) { d.findChild<QPushButton*>(button)->click(); };
    };
    const struct {
        const char* name;
        int choose;  // combo index, -1 for none
        std::function<void(QDialog&)> close;
        bool expected;
        // Value expected in opcao, which is 7 before the call. OK stores the combo index plus one
        // (index 1 gives 2) and 0 when nothing is chosen; Esc and Cancel leave the 7 alone.
        int opcao;
    } cases[] = {
        {"Ok without a choice", -1, click("btnOk"), false, 0},
        {"the second reason", 1, click("btnOk"), true, 2},
        {"the third reason", 2, click("btnOk"), true, 3},
        {"Esc", 1, pressEsc, false, 7},
        {"Cancel", 0, click("btnCancel"), false, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList items;
        QString caption, prompt;
        bool noneSelected = false;
        ModalRunner::setDriver([&](QDialog& d) {
            caption = d.windowTitle();
            prompt = d.findChild<QLabel*>("lblMensagem")->text();
            auto* combo = d.findChild<QComboBox*>("cbMotivo");
            // Read before the choice is made: the dialog has to open with nothing selected and no
            // free text allowed.
            noneSelected = combo->currentIndex() == -1 && !combo->isEditable();
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            combo->setCurrentIndex(c.choose);
            c.close(d);
            return d.result();
        });
        // OK stores 0 to 3 in these cases, so a 7 afterwards proves that the variable was not
        // written.
        int opcao = 7;
        EXPECT_EQ(ui::EscolherMotivoCancelamento("Cancelar RPS", "Informe o motivo", opcao), c.expected);
        EXPECT_EQ(opcao, c.opcao);
        EXPECT_EQ(caption, "Cancelar RPS");
        EXPECT_EQ(prompt, "Informe o motivo");
        EXPECT_TRUE(noneSelected);
        EXPECT_EQ(items, (QStringList{"1 - Erro de emissão", "2 - Serviço não concluido",
                                      "3 - RPS Cancelado na Emissão"}));
    }
}

// The dialog is laid out in dialog units of its own font.
TEST_F(SmallDialogsTest, CancellationReasonDialogUnits)
{
    ModalRunner::setDriver([](QDialog& d) {
        const QSize u = ui::MedidaMediaCaractere(d.font());
        // Turns dialog units into pixels: a quarter of the average character width across, an
        // eighth of its height down, rounded to the nearest. With a width of 7, 38 units give 66.5
        // and so 67 pixels.
        const auto scale = [](int a, int unit, int b) { return int(std::lround(double(a) * unit / b)); };
        EXPECT_GT(u.width(), 0);
        EXPECT_EQ(d.width(), scale(180, u.width(), 4));
        const auto* ok = d.findChild<QPushButton*>("btnOk");
        const auto* cancel = d.findChild<QPushButton*>("btnCancel");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(ok->x(), scale(38, u.width(), 4));
        EXPECT_EQ(cancel->x(), scale(92, u.width(), 4));
        EXPECT_EQ(ok->size(), QSize(scale(50, u.width(), 4), scale(14, u.height(), 8)));
        // QRect::bottom() is one less than top plus height, hence the + 1. The margin of 13 below
        // the button is in plain pixels and does not grow with the font.
        EXPECT_EQ(d.height(), ok->geometry().bottom() + 1 + 13);
        return int(QDialog::Rejected);
    });
    int opcao = 0;
    EXPECT_FALSE(ui::EscolherMotivoCancelamento("T", "M", opcao));
    QFont font;
    font.setPixelSize(20);
    const QSize big = ui::MedidaMediaCaractere(font);
    font.setPixelSize(10);
    EXPECT_GT(big.width(), ui::MedidaMediaCaractere(font).width());
}

TEST_F(SmallDialogsTest, FolderChoice)
{
    QTemporaryDir dir;
    const QString chosen = QDir(dir.path()).filePath("Exportar");
    ASSERT_TRUE(QDir().mkpath(chosen));

    QString title;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& files = static_cast<QFileDialog&>(d);
        title = files.windowTitle();
        EXPECT_EQ(files.fileMode(), QFileDialog::Directory);
        // The parent folder is opened first, so that the chosen folder can be selected as one of
        // its entries.
        files.setDirectory(dir.path());
        files.selectFile(chosen);
        // accept() is protected in QFileDialog but public in QDialog. The cast gets past that, and
        // since the call is virtual the file dialog's own version still runs.
        static_cast<QDialog&>(files).accept();  // the file dialog checks the choice
        return files.result();
    });
    QString pasta;
    EXPECT_TRUE(ui::SelecionarPasta(nullptr, pasta, "Pasta de destino"));
    EXPECT_EQ(QDir::fromNativeSeparators(pasta), chosen);
    EXPECT_EQ(title, "Pasta de destino");

    // Starting in the folder given; a cancel leaves it alone.
    QString startedIn;
    // pasta still holds the folder from the first call and goes in again as the place to start.
    ModalRunner::setDriver([&](QDialog& d) {
        startedIn = static_cast<QFileDialog&>(d).directory().absolutePath();
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(ui::SelecionarPasta(nullptr, pasta, "Pasta de destino"));
    EXPECT_EQ(QDir::fromNativeSeparators(pasta), chosen);
    EXPECT_EQ(startedIn, chosen);
}

TEST_F(SmallDialogsTest, TopLevelWindowsByClassAndTitle)
{
    QDialog dialog;
    dialog.setWindowTitle("Object Inspector");
    // The dialog is never shown. Title and class must both match exactly: another letter case
    // fails, and so does QWidget, although QDialog derives from it.
    EXPECT_TRUE(ui::JanelaExiste("QDialog", "Object Inspector")) << "hidden windows count";
    EXPECT_FALSE(ui::JanelaExiste("QDialog", "object inspector"));
    EXPECT_FALSE(ui::JanelaExiste("QWidget", "Object Inspector"));
    // A window titled Object Inspector exists at this point, so that title alone is not enough for
    // a true result.
    EXPECT_FALSE(ui::IdeEmExecucao());
}

}  // namespace
}  // namespace kv::test
