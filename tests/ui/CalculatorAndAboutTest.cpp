/*
 * Drives the calculator, the about box and the release notes through their own widgets, found by
 * object name, and checks the texts shown, the data set and the ini files written. The calculator
 * tests share one window at a time, reached through TfgaCalcu::aberta(), so what a test leaves
 * open would reach the next one. The about box and notes tests depend on the executable path,
 * title and version, which are set for the whole process before a window is built and cleared
 * after each test.
 */
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "platform/AppPaths.h"
#include "platform/ApplicationTitle.h"
#include "platform/IniFile.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TFDica.h"
#include "ui/forms/TFgaNVersao.h"
#include "ui/forms/TFgaPrint.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfgaCalcu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace kv::ui {
namespace {

class CalculatorWindowTest : public test::DatabaseTest {
protected:
    void TearDown() override
    {
        // Tests may end with the calculator open, by design or after a failed ASSERT, and its
        // target may be a widget local to that test. It goes before the database is torn down.
        if (TfgaCalcu* open = TfgaCalcu::aberta())
            delete open;
        DatabaseTest::TearDown();
    }
    // Types into the tape, MmFita, which is the widget that takes the calculator's keys.
    static void keys(TfgaCalcu* calc, const QString& typed)
    {
        test::typeKeys(test::control<QTextEdit>(*calc, "MmFita"), typed);
    }
};

TEST_F(CalculatorWindowTest, KeysAndButtonsRunTheTapeAndTheResultGoesBackToThePlainEdit)
{
    QLineEdit field;
    TfgaCalcu* calc = TfgaCalcu::Mostrar(&field);
    ASSERT_TRUE(calc->isVisible());
    EXPECT_TRUE(calc->windowTitle().startsWith("Calculadora "));
    EXPECT_EQ(test::control<QLabel>(*calc, "LbDica")->text(),
              "F3 - Transporta valor ao campo atual\nF6 - Transporta o valor ao campo atual e fecha");

    // Dividing by a percentage divides by its fraction: 200 / 0.10 = 2.000,00, not 200 divided by
    // 10% of 200.
    keys(calc, "200/10%=");
    EXPECT_EQ(test::control<QLabel>(*calc, "PnEntrada")->text(), "2.000,00");
    // Buttons do the same as keys: C clears, then 5 - 10 = gives a red line.
    test::control<QPushButton>(*calc, "BtnC")->click();
    EXPECT_TRUE(test::control<QTextEdit>(*calc, "MmFita")->toPlainText().isEmpty());
    // The clicks enter 0 - 5 =, a negative result, which is what colours the line.
    test::control<QPushButton>(*calc, "Btn0")->click();
    test::control<QPushButton>(*calc, "BtnMenos")->click();
    test::control<QPushButton>(*calc, "Btn5")->click();
    test::control<QPushButton>(*calc, "BtnIgual")->click();
    EXPECT_EQ(test::control<QLabel>(*calc, "PnEntrada")->text(), "-5,00");
    // The colour exists only in the tape's HTML; toPlainText() would drop it.
    EXPECT_TRUE(test::control<QTextEdit>(*calc, "MmFita")->toHtml().contains("color:#ff0000"))
        << test::control<QTextEdit>(*calc, "MmFita")->toHtml().toStdString();

    // A second field while it is open: the same window, still bound to the first.
    QLineEdit other;
    EXPECT_EQ(TfgaCalcu::Mostrar(&other), calc);
    // F3 transfers the value and leaves the window open, which the division below relies on.
    test::pressKey(test::control<QTextEdit>(*calc, "MmFita"), Qt::Key_F3);
    EXPECT_EQ(field.text(), "-5,00");
    EXPECT_TRUE(other.text().isEmpty());

    // Division by zero at "=": reported, the state kept.
    keys(calc, "C8/0=");
    ASSERT_EQ(boxes_->count(), 1);
    // The entry still reads 0, the divisor as typed, without the two decimals a result shows.
    EXPECT_EQ(test::control<QLabel>(*calc, "PnEntrada")->text(), "0");

    test::pressKey(test::control<QTextEdit>(*calc, "MmFita"), Qt::Key_F6);
    // Closing deletes the window through a deferred delete, which does not run by itself without
    // an event loop, so it is flushed here before aberta() is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TfgaCalcu::aberta(), nullptr);
}

TEST_F(CalculatorWindowTest, ADataAwareEditTakesTheValueOnlyWhileItsRecordIsEdited)
{
    exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'Alfa')");
    db::DataSet data("select CECODEMP, EM_RAZAO from EMPRESAS where CECODEMP = '0001'");
    data.open();
    QLineEdit edit;
    new db::FieldBinder(&data, "EM_RAZAO", &edit);
    TfgaCalcu* calc = TfgaCalcu::Mostrar(&edit);
    // No "=" is typed: the pending entry itself is transferred, and arrives with two decimals as
    // 1234,50.
    keys(calc, "1234,5");
    EXPECT_FALSE(calc->Transportar());
    EXPECT_EQ(data.value("EM_RAZAO").toString(), "Alfa");
    data.edit();
    EXPECT_TRUE(calc->Transportar());
    EXPECT_EQ(edit.text(), "1234,50");
    EXPECT_EQ(data.value("EM_RAZAO").toString(), "1234,50");  // a text field takes the text
    // Back to browsing, so that the grid part below also starts with a refused transfer.
    data.cancel();
    // An open calculator keeps its first target, so without this delete Mostrar(&grid) would
    // return the window still bound to edit.
    delete TfgaCalcu::aberta();

    // A grid: the field of its current column, again only while editing.
    TKvDBGrid grid;
    grid.setDataSet(&data, {"CECODEMP", "EM_RAZAO"});
    // Column 1 is EM_RAZAO, following the field list above; the last check shows that column 0 is
    // left alone.
    grid.setCurrentIndex(grid.model()->index(0, 1));
    calc = TfgaCalcu::Mostrar(&grid);
    keys(calc, "77");
    EXPECT_FALSE(calc->Transportar());
    data.edit();
    EXPECT_TRUE(calc->Transportar());
    EXPECT_EQ(data.value("EM_RAZAO").toString().toDouble(), 77);
    EXPECT_EQ(data.value("CECODEMP").toString(), "0001");
}

TEST_F(CalculatorWindowTest, F3InThePrinterSettingsOpensTheCalculatorOnTheFocusedField)
{
    TFgaPrint settings;
    settings.show();
    QLineEdit* lines = settings.findChild<QLineEdit*>();
    ASSERT_NE(lines, nullptr);
    lines->setFocus();
    QApplication::processEvents();
    test::pressKey(lines, Qt::Key_F3);
    ASSERT_NE(TfgaCalcu::aberta(), nullptr);
    // Compared with the widget that really holds the focus, because a line edit inside a spin box,
    // for example, hands its focus to the box.
    EXPECT_EQ(TfgaCalcu::aberta()->alvo(), settings.focusWidget());
}

class AboutBoxTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // home() belongs to the base fixture, so its SetUp has to run first.
        program_ = QDir(home()).filePath("KVMARLO.EXE");
        QFile exe(program_);
        exe.open(QIODevice::WriteOnly);
        // The file is empty but exists on disk and carries the execute permission, like an
        // installed program.
        exe.setPermissions(exe.permissions() | QFileDevice::ExeOwner);
        setExecutablePathForTesting(program_);
        setApplicationTitle("KV-GATE");
        QCoreApplication::setApplicationVersion("6.0.1.14");
    }
    void TearDown() override
    {
        setExecutablePathForTesting({});
        setApplicationTitle({});
        QCoreApplication::setApplicationVersion({});
        DatabaseTest::TearDown();
    }
    // A failed ASSERT here leaves only this helper, not the calling test. The file is closed on
    // return, so the text is on disk before a window reads it.
    void notes(const QString& version, const QByteArray& text)
    {
        QFile f(QDir(home()).filePath("ver" + version + ".rtf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString program_;
};

TEST_F(AboutBoxTest, ShowsBothVersionsAndStoresTheStartUpOptionsOnClosing)
{
    exec("insert into AAVERSAO (VERSAO) values (6013)");
    exec("insert into AAVERSAO (VERSAO) values (6014)");
    TFgaNVersao about;
    EXPECT_EQ(about.windowTitle(), "Sobre o KV-GATE");
    EXPECT_EQ(test::control<QLabel>(about, "LbTitulo")->text(), "KV-GATE - ERP");
    EXPECT_EQ(test::control<QLabel>(about, "LbVersao")->text(), "Versão do sistema: 6.0.1.14");
    EXPECT_EQ(test::control<QLabel>(about, "LbVersaoBanco")->text(), "6.0.1.4");
    EXPECT_TRUE(test::control<QLabel>(about, "LbData")->text().startsWith("Data do sistema: "));
    EXPECT_TRUE(test::control<QCheckBox>(about, "CkNovidades")->isChecked());  // default "S"

    bool shown = true;
    // The callback is static and captures a local by reference, so it is cleared again before the
    // test ends.
    TFgaNVersao::setMostrarMenuLateral([&](bool show) { shown = show; });
    test::control<QCheckBox>(about, "CkNovidades")->setChecked(false);
    test::control<QCheckBox>(about, "CkMenuLateral")->setChecked(false);
    test::control<QPushButton>(about, "BtSair")->click();
    TFgaNVersao::setMostrarMenuLateral({});
    // Opened only after the click on BtSair, which is what writes the options.
    IniFile ini(about.iniPrograma());
    EXPECT_EQ(QFileInfo(about.iniPrograma()).absolutePath(), QFileInfo(program_).absolutePath());
    EXPECT_EQ(ini.readString("DICA", "Show"), "N");
    EXPECT_EQ(ini.readString("MENU", "MenuVertical"), "N");
    EXPECT_FALSE(shown);
}

TEST_F(AboutBoxTest, TitlesAndHiddenOptionsFollowTheProgram)
{
    struct Case {
        const char* exe;
        const char* caption;
        const char* title;
        bool notes;
        bool sideMenu;
    };
    // The title from SetUp is still KV-GATE, yet these captions are expected to carry the
    // executable's base name.
    const Case cases[] = {
        {"KVFOLHA.EXE", "Sobre o KVFOLHA", "KVFOLHA - Folha de Pagamento", true, true},
        {"VAZUV.EXE", "Sobre o VAZUV", "VAZUV", false, true},
        {"KVSPED.EXE", "Sobre o KVSPED", "KVSPED", false, true},
        {"KV_GATE.EXE", "Sobre o KV_GATE", "KV_GATE", true, false},
    };
    for (const Case& c : cases) {
        setExecutablePathForTesting(QDir(home()).filePath(c.exe));
        TFgaNVersao about;
        EXPECT_EQ(about.windowTitle(), c.caption) << c.exe;
        EXPECT_EQ(test::control<QLabel>(about, "LbTitulo")->text(), c.title) << c.exe;
        // The window is never shown, so isVisible() would be false for every control; isHidden()
        // reports only those hidden explicitly.
        EXPECT_EQ(!test::control<QCheckBox>(about, "CkNovidades")->isHidden(), c.notes) << c.exe;
        EXPECT_EQ(!test::control<QPushButton>(about, "BtDetalhes")->isHidden(), c.notes) << c.exe;
        EXPECT_EQ(!test::control<QCheckBox>(about, "CkMenuLateral")->isHidden(), c.sideMenu) << c.exe;
        about.reject();
    }
    // The payroll program keeps its options in KvFolha.ini, and no side menu is written there.
    setExecutablePathForTesting(QDir(home()).filePath("KVFOLHA.EXE"));
    TFgaNVersao payroll;
    EXPECT_TRUE(payroll.iniPrograma().endsWith("/KvFolha.ini"));
    payroll.reject();
    EXPECT_FALSE(IniFile(payroll.iniPrograma()).valueExists("MENU", "MenuVertical"));
}

TEST_F(AboutBoxTest, ReleaseNotesComeFromTheProgramFolderWithTheirTopics)
{
    // Started from another folder: the notes beside the program are the ones read.
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    // A decoy: an empty file for the running version in the current folder. Reading it would add a
    // version to the list.
    QFile(QDir(elsewhere.path()).filePath("ver6.0.1.14.rtf")).open(QIODevice::WriteOnly);
    {
        TFDica empty;
        EXPECT_EQ(test::control<QLabel>(empty, "LbVersao")->text(), "Versão : 6.0.1.14");
        EXPECT_FALSE(empty.notasMostradas());
        empty.reject();
        EXPECT_FALSE(QFile::exists(TFDica::iniNotas()));  // nothing shown, nothing written
    }

    notes("6.0.1.14",
          "{\\rtf1\\ansi Novidades\\par #3#Cadastro de clientes\\par Linha\\par #12#Ignorado\\par}");
    notes("6.0.1.9", "Antiga");
    TFDica dica;
    EXPECT_EQ(test::control<QComboBox>(dica, "CbVersoes")->count(), 2);
    EXPECT_EQ(test::control<QComboBox>(dica, "CbVersoes")->currentText(), "6.0.1.14");
    EXPECT_TRUE(dica.notasMostradas());
    EXPECT_EQ(dica.topico(3)->text(), "Cadastro de clientes");
    EXPECT_EQ(dica.linhaTopico(3), 1);
    // There is no #1# marker in the notes, hence -1.
    EXPECT_EQ(dica.linhaTopico(1), -1);
    const QStringList lines = test::control<QTextEdit>(dica, "ReNotas")->toPlainText().split('\n');
    EXPECT_EQ(lines.value(1), "Cadastro de clientes");
    EXPECT_EQ(lines.value(3), "#12#Ignorado");

    // Choosing another version reloads the text and clears the topics of the previous one.
    test::control<QComboBox>(dica, "CbVersoes")->setCurrentText("6.0.1.9");
    EXPECT_EQ(test::control<QLabel>(dica, "LbVersao")->text(), "Versão : 6.0.1.9");
    EXPECT_TRUE(dica.topico(3)->text().isEmpty());
    EXPECT_EQ(test::control<QTextEdit>(dica, "ReNotas")->toPlainText(), "Antiga");

    test::control<QCheckBox>(dica, "CkNaoMostrar")->setChecked(true);
    test::control<QPushButton>(dica, "BtSair")->click();
    IniFile ini(TFDica::iniNotas());
    EXPECT_EQ(ini.readString("DICA", "Show"), "N");
    EXPECT_EQ(ini.readString("DICA", "VER"), "6.0.1.14");
    // Restored before elsewhere goes out of scope, since its destructor removes that folder.
    QDir::setCurrent(before);
}

// Pictures of the calculator, the about box and the notes: KV_SHOTS names the folder.
TEST_F(AboutBoxTest, Screenshots)
{
    if (qEnvironmentVariable("KV_SHOTS").isEmpty())
        GTEST_SKIP() << "set KV_SHOTS to a folder to take the pictures";
    QLineEdit field;
    TfgaCalcu* calc = TfgaCalcu::Mostrar(&field);
    test::typeKeys(test::control<QTextEdit>(*calc, "MmFita"), "200+10%=0-5=");
    test::takeShot(*calc, "calculadora");
    // This fixture's TearDown does not close the calculator, and field is local to the test.
    delete calc;
    exec("insert into AAVERSAO (VERSAO) values (6014)");
    TFgaNVersao about;
    test::takeShot(about, "sobre");
    // \'e3 and \'e1 are RTF hex escapes for ã and á, so the picture also shows accented text.
    notes(
        "6.0.1.14",
        "{\\rtf1\\ansi Novidades da vers\\'e3o\\par #1#Cadastro de clientes\\par Novo campo de e-mail.\\par "
        "#2#Envio de e-mail\\par Destinat\\'e1rios escolhidos nos cadastros.\\par}");
    TFDica dica;
    test::takeShot(dica, "novidades");
}

}  // namespace
}  // namespace kv::ui
