#include "support/TestEnvironment.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace kv::test {
namespace {

class ProgramStartTest : public IsolatedTest {};

// The libraries of the e-mail, the NF-e services, the printer queues, the
// Paradox tables, the spreadsheet export, the password hashes and
// certificates, the report definitions, the ODBC data sources and the
// barcodes are opened when first used: a start to the login window loads
// none of them (the dynamic loader says which files it loads).
TEST_F(ProgramStartTest, TheLoginWindowOpensWithoutTheLibrariesOnlySomeWindowsUse)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KORVANE_STOP_AT_LOGIN", "1");
    env.insert("KORVANE_HOME", home());
    env.insert("KORVANE_REGISTRY", registryFile());
    env.insert("KORVANE_SETTINGS", home() + "/korvane.conf");
    env.insert("LD_DEBUG", "files");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(KV_USUARIOS, {});
    ASSERT_TRUE(program.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString loads = QString::fromLocal8Bit(program.readAllStandardError());
    ASSERT_TRUE(out.startsWith("login shown")) << out.toStdString() << loads.right(2000).toStdString();
    // A file named alone or by its path ("file=/usr/lib/.../libcups.so.2").
    const auto loaded = [&](const char* library) {
        return loads.contains(
            QRegularExpression(QStringLiteral("file=\\S*/?%1\\.so").arg(QLatin1String(library))));
    };
    ASSERT_TRUE(loaded("libQt6Widgets")) << "the loader listed nothing";
    for (const char* library :
         {"libcurl", "libcups", "libpx", "libxlsxwriter", "libcrypto", "libxml2", "libodbc", "libzint"})
        EXPECT_FALSE(loaded(library)) << library;
}

}  // namespace
}  // namespace kv::test
