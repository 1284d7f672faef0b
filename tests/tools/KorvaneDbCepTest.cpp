/*
 * Runs the database tool's create-cep command on a new file, then queries the result with isql to
 * see which tables it holds.
 */
#include "support/TestEnvironment.h"

#include <QProcess>

namespace kv::test {
namespace {

class KorvaneDbCepTest : public IsolatedTest {};

TEST_F(KorvaneDbCepTest, CreateCepMakesThePostalCodeDatabaseWithoutTheSuiteTables)
{
    const QString file = home() + "/cep.fdb";
    QProcess p;
    // Error text joins the normal output, so a failed run can be shown whole.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(KV_KORVANE_DB, {"create-cep", file});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();

    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start("isql-fb", {"-q", "-user", kTestDatabaseUser, file});
    ASSERT_TRUE(isql.waitForStarted());
    // The first query must find an empty CEP table. The second must fail, and its error is what
    // names USUARIOS.
    isql.write("SELECT 'cep=' || COUNT(*) FROM CEP;\nSELECT COUNT(*) FROM USUARIOS;\n");
    isql.closeWriteChannel();
    ASSERT_TRUE(isql.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(isql.readAll());
    EXPECT_TRUE(out.contains("cep=0")) << out.toStdString();
    EXPECT_TRUE(out.contains("USUARIOS")) << out.toStdString();  // "Table unknown"
}

}  // namespace
}  // namespace kv::test
