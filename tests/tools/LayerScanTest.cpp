#include "LayerScan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::layers {
namespace {

// A small source tree in the test's temporary folder: base layers "db" and
// "ui" above it with shared forms, and business subsystems "alpha" (using "gamma"), "beta",
// "gamma" and the nested "fin/recv" and "fin/pay".
class LayerScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // These files are empty, so only their names can tell the scan what a widgets header is.
        // The manifest's widgets line points at their folder.
        write("qt/QtWidgets/QWidget", "");
        write("qt/QtWidgets/QDialog", "");
        write("qt/QtWidgets/qwidget.h", "");
        // After the word "subsystem" come the name, the folder, the forms folder, the kind, the
        // forms sharing and the used subsystems, with "-" for none. Nothing but the order of the
        // lines ranks db below ui in this text. For fin_recv the name and the folder differ:
        // includes are written with fin/recv, while the reports say fin_recv.
        manifest_ =
            Manifest::parse(QStringLiteral("widgets %1\n"
                                           "subsystem db db forms base shared-forms -\n"
                                           "subsystem ui ui forms base shared-forms -\n"
                                           "subsystem alpha alpha forms business private-forms gamma\n"
                                           "subsystem beta beta forms business private-forms -\n"
                                           "subsystem gamma gamma forms business private-forms -\n"
                                           "subsystem fin_recv fin/recv forms business private-forms -\n"
                                           "subsystem fin_pay fin/pay forms business private-forms -\n")
                                .arg(dir_.filePath("qt/QtWidgets")));
    }

    // Takes a path relative to the temporary folder and replaces a file already there. Missing
    // parent folders are made first, because opening a file for writing does not create them.
    void write(const QString& path, const QByteArray& text)
    {
        const QString file = dir_.filePath(path);
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        // A failed ASSERT leaves only this helper: the test is marked as failed but its body runs
        // on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    QList<Violation> scan() { return scanIncludes(manifest_, dir_.filePath("src")); }

    // Each test gets its own fixture object, so the folder and its files go away with the test and
    // no tree leaks into the next one.
    QTemporaryDir dir_;
    Manifest manifest_;
};

TEST_F(LayerScanTest, EachRuleCatchesItsIncludeAndLetsTheAllowedOnesPass)
{
    struct Case {
        const char* file;
        const char* include;  // the line as written
        const char* rule;     // a part of the rule reported, nullptr when allowed
    } cases[] = {
        {"alpha/Engine.cpp", "#include <QWidget>", "a root includes a Qt Widgets header"},
        {"alpha/Engine.cpp", "#  include <QtWidgets/QDialog>", "a root includes a Qt Widgets header"},
        {"alpha/Engine.cpp", "#include <QtWidgets>", "a root includes a Qt Widgets header"},
        {"alpha/Engine.cpp", "#include <qwidget.h>", "a root includes a Qt Widgets header"},
        {"alpha/Engine.cpp", "#include <QString>", nullptr},
        {"alpha/Engine.cpp", "#include \"alpha/forms/AlphaForm.h\"", "a root includes a forms header"},
        {"alpha/Engine.cpp", "#include \"ui_AlphaForm.h\"", "a root includes a forms header"},
        {"alpha/Engine.cpp", "#include \"ui/forms/Grid.h\"", "a root includes a forms header"},
        {"alpha/Engine.cpp", "#include \"ui/Lookups.h\"", nullptr},
        {"alpha/Engine.cpp", "#include \"gamma/GammaServices.h\"", nullptr},
        {"alpha/Engine.cpp", "#include \"beta/BetaServices.h\"", "business root beta"},
        {"ui/Lookups.cpp", "#include \"alpha/AlphaServices.h\"", "business root alpha"},
        {"ui/Lookups.cpp", "#include \"db/Connection.h\"", nullptr},
        {"db/Connection.cpp", "#include \"ui/Lookups.h\"", "a base root includes ui, a base layer above it"},
        {"db/forms/Binder.cpp", "#include \"ui/Lookups.h\"", nullptr},
        {"alpha/forms/AlphaForm.cpp", "#include <QWidget>", nullptr},
        {"alpha/forms/AlphaForm.cpp", "#include \"ui/forms/Grid.h\"", nullptr},
        {"alpha/forms/AlphaForm.cpp", "#include \"alpha/forms/Other.h\"", nullptr},
        {"alpha/forms/AlphaForm.cpp", "#include \"gamma/forms/GammaForm.h\"",
         "another business subsystem's forms"},
        {"alpha/forms/AlphaForm.cpp", "#include \"beta/forms/BetaForm.h\"",
         "another business subsystem's forms"},
        {"fin/pay/forms/PayForm.cpp", "#include \"fin/recv/forms/RecvForm.h\"",
         "another business subsystem's forms"},
        {"fin/pay/forms/PayForm.cpp", "#include \"fin/pay/forms/Other.h\"", nullptr},
        {"fin/pay/Rules.cpp", "#include \"fin/recv/RecvServices.h\"", "business root fin_recv"},
        {"ui/forms/Grid.cpp", "#include \"beta/forms/BetaForm.h\"", "another business subsystem's forms"},
        {"alpha/main/program.cpp", "#include <QDialog>", nullptr},
        {"elsewhere/Tool.cpp", "#include \"beta/forms/BetaForm.h\"", nullptr},  // not a subsystem's file
    };
    for (const Case& c : cases) {
        // Without this the file of the previous case would be scanned again and add its own
        // violations. The Qt headers lie outside src and stay.
        QDir(dir_.filePath("src")).removeRecursively();
        write(QStringLiteral("src/") + c.file, QByteArray("// a file\n") + c.include + "\n");
        const QList<Violation> found = scan();
        const std::string where = std::string(c.file) + " " + c.include;
        // An allowed include must give no violation under any rule, not just miss one of them.
        if (!c.rule) {
            EXPECT_TRUE(found.isEmpty())
                << where << ": " << (found.isEmpty() ? "" : found[0].text().toStdString());
            continue;
        }
        // Stops here on an empty list, because found[0] is read below.
        ASSERT_FALSE(found.isEmpty()) << where;
        bool named = false;
        // One include can break two rules. For beta/forms/BetaForm.h in an alpha form, both the
        // forms rule and the undeclared use of beta apply, so the expected text may be in any of
        // the violations.
        for (const Violation& v : found)
            named = named || v.rule.contains(QLatin1String(c.rule));
        EXPECT_TRUE(named) << where << ": " << found[0].text().toStdString();
        EXPECT_EQ(found[0].file, c.file);
        EXPECT_EQ(found[0].line, 2) << where;
    }
}

// The two faults that must never pass, in one tree, with the text the test
// prints; a clean neighbour reports nothing.
TEST_F(LayerScanTest, ARootWithQWidgetAndAFormWithAnotherSubsystemsFormBothFail)
{
    write("src/alpha/Engine.h", "#pragma once\n#include <QString>\n#include <QWidget>\n");
    write("src/beta/forms/BetaForm.cpp",
          "#include \"beta/forms/BetaForm.h\"\n#include \"alpha/forms/AlphaForm.h\"\n");
    write("src/gamma/Clean.cpp", "#include \"gamma/Clean.h\"\n#include \"ui/Lookups.h\"\n#include <QDate>\n");
    QStringList texts;
    for (const Violation& v : scan())
        texts << v.text();
    // Compares the whole list, so the order counts too: alpha's file before beta's, and for the
    // single bad include the forms rule before the business root rule.
    EXPECT_EQ(texts, QStringList({
                         "alpha/Engine.h:3: <QWidget>: a root includes a Qt Widgets header",
                         "beta/forms/BetaForm.cpp:2: \"alpha/forms/AlphaForm.h\": a forms library includes "
                         "another business subsystem's forms",
                         "beta/forms/BetaForm.cpp:2: \"alpha/forms/AlphaForm.h\": includes the business root "
                         "alpha, which kv_subsystem(beta) does not declare in USES",
                     }));
}

// Run from the tree's parent with a relative folder, as ctest may.
TEST_F(LayerScanTest, ARelativeFolderIsScannedToo)
{
    write("src/alpha/Engine.cpp", "#include <QWidget>\n");
    // The current folder belongs to the whole process. It is put back before the results are
    // checked, so a failed ASSERT cannot leave later tests in a folder that is about to be
    // removed.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    const QList<Violation> found = scanIncludes(manifest_, "src");
    QDir::setCurrent(before);
    ASSERT_EQ(found.size(), 1);
    // The reported path starts below the scanned folder, so "src/" is not part of it.
    EXPECT_EQ(found[0].file, "alpha/Engine.cpp");
}

TEST(LayerManifest, AMalformedLineIsRefused)
{
    // This line stops after the kind, with five words where a full line has seven.
    EXPECT_THROW(Manifest::parse("subsystem alpha alpha forms business\n"), std::runtime_error);
    EXPECT_THROW(Manifest::read("/nonexistent/kv_layers.manifest"), std::runtime_error);
    // A missing folder has to throw: an empty list would read as a tree without violations.
    EXPECT_THROW(scanIncludes(Manifest{}, "/nonexistent/src"), std::runtime_error);
    // The last word splits at the comma into two names. Neither is declared in this text, and
    // parsing accepts that.
    const Manifest m = Manifest::parse("subsystem app app forms business private-forms registries,sales\n");
    ASSERT_EQ(m.subsystems.size(), 1);
    EXPECT_EQ(m.subsystems[0].uses, QStringList({"registries", "sales"}));
    EXPECT_FALSE(m.subsystems[0].base);
}

}  // namespace
}  // namespace kv::layers
