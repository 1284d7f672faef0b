/*
 * Checks the file-system and schema side of opening a database: the engine's root folder must be
 * private or be refused with a reason, a half-run schema script must be resumable, and a new
 * database file must be closed to other users. The root tests work in temporary folders and
 * compare permission bits through modeOf, while the fixture tests run against the database that
 * DatabaseTest provides.
 */
#include "db/FirebirdEnvironment.h"
#include "db/Connection.h"
#include "db/SchemaUpgrader.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Uses lstat, so a link reports its own mode and not its target's. The mask drops the file type
// but keeps the setuid, setgid and sticky bits. If lstat fails, the zeroed struct yields 0, which
// matches none of the expected modes.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

TEST(FirebirdEnvironmentTest, TheEngineRootIsPrivateWithItsOwnLockFolder)
{
    QTemporaryDir base;
    QString error;
    const QString root = db::prepareFirebirdRoot(base.path(), &error);
    ASSERT_FALSE(root.isEmpty()) << error.toStdString();
    EXPECT_TRUE(root.startsWith(base.path()));
    for (const char* folder : {"", "/intl", "/lock"})
        EXPECT_EQ(modeOf(root + folder), 0700u) << folder;
    EXPECT_EQ(modeOf(root + "/firebird.conf"), 0600u);
    // A second start finds it as it left it.
    EXPECT_EQ(db::prepareFirebirdRoot(base.path(), &error), root) << error.toStdString();
}

TEST(FirebirdEnvironmentTest, AnUnsafeRootIsRefusedWithAReason)
{
    // Each plant puts one bad object where the root would go. The explicit chmod after mkdir is
    // needed because the umask trims mkdir's mode: under 022, 0777 would become 0755.
    const struct {
        const char* name;
        void (*plant)(const QString& root);
    } cases[] = {
        {"open to others",
         [](const QString& root) {
             ::mkdir(QFile::encodeName(root).constData(), 0777);
             ::chmod(QFile::encodeName(root).constData(), 0777);
         }},
        {"a link", [](const QString& root) { ::symlink("/tmp", QFile::encodeName(root).constData()); }},
        {"a file",
         [](const QString& root) {
             QFile f(root);
             f.open(QIODevice::WriteOnly);
         }},
        {"another user's",
         [](const QString& root) {
             ::mkdir(QFile::encodeName(root).constData(), 0700);
             [[maybe_unused]] int r = ::chown(QFile::encodeName(root).constData(), 65534, 65534);
         }},
        {"a planted intl",
         [](const QString& root) {
             ::mkdir(QFile::encodeName(root).constData(), 0700);
             ::mkdir(QFile::encodeName(root + "/intl").constData(), 0777);
             ::chmod(QFile::encodeName(root + "/intl").constData(), 0777);
         }},
    };
    for (const auto& c : cases) {
        if (QString(c.name) == "another user's" && ::getuid() != 0)
            continue;  // only root can give a folder away
        QTemporaryDir base;
        // The name has to be the one prepareFirebirdRoot uses under its base, or the planted
        // object would not be met.
        c.plant(base.filePath("korvane-firebird"));
        QString error;
        EXPECT_TRUE(db::prepareFirebirdRoot(base.path(), &error).isEmpty()) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

class SchemaResumeTest : public DatabaseTest {};

TEST_F(SchemaResumeTest, AnUpgradeStoppedInTheMiddleOfAScriptIsFinishedByTheNextOne)
{
    // The second statement stands for the point where a run was killed.
    QList<db::SchemaScript> scripts{{"900_resume.sql", "CREATE TABLE KV_RESUME (A INTEGER);\n"
                                                       "INSERT INTO KV_NOT_THERE VALUES (1);\n"}};
    db::SchemaUpgrader first(db(), scripts);
    QString error;
    EXPECT_FALSE(first.upgrade(nullptr, &error));
    EXPECT_FALSE(first.appliedScripts().contains("900_resume.sql"));

    // The CREATE is unchanged and its table already exists from the first run, so this upgrade
    // succeeds only if it resumes at the second statement.
    scripts[0].text = "CREATE TABLE KV_RESUME (A INTEGER);\nINSERT INTO KV_RESUME VALUES (1);\n";
    db::SchemaUpgrader second(db(), scripts);
    QStringList applied;
    ASSERT_TRUE(second.upgrade(&applied, &error)) << error.toStdString();
    EXPECT_EQ(applied, QStringList{"900_resume.sql"});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KV_RESUME").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KV_SCHEMA_STATEMENTS").toInt(), 0);
}

TEST_F(SchemaResumeTest, ANewDatabaseFileIsForItsOwnerOnly)
{
    const QString file = home() + "/novo.fdb";
    // Under 022 a file requested as 0666 would come out as 0644, so the 0600 below cannot come
    // from the umask. The mask is process-wide and is restored before the ASSERT, which may return
    // early.
    const mode_t old = ::umask(022);
    QString error;
    const bool created = db::createDatabase(embeddedSettings(file), &error);
    ::umask(old);
    ASSERT_TRUE(created) << error.toStdString();
    EXPECT_EQ(modeOf(file), 0600u);
}

}  // namespace
}  // namespace kv::test
