#include "support/StrayFiles.h"

#include "support/TestDatabase.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kv::test {

namespace {

QStringList entries(const QDir& dir)
{
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct State {
    QString workingFolder;
    QString sourceDir;
    QStringList sourceEntries;
    QStringList offences;
};

State& state()
{
    static State s;
    return s;
}

class Listener : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        State& s = state();
        const QString name =
            QString::fromLatin1(test.test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(test.name());
        QDir cwd(s.workingFolder);
        const QStringList left = entries(cwd);
        if (!left.isEmpty()) {
            s.offences << QStringLiteral("%1 wrote %2 into the working folder").arg(name, left.join(", "));
            // Cleared, so that the next test is not blamed for it.
            for (const QString& e : left) {
                QFileInfo info(cwd.filePath(e));
                if (info.isDir())
                    QDir(info.filePath()).removeRecursively();
                else
                    QFile::remove(info.filePath());
            }
        }
        if (!s.sourceDir.isEmpty()) {
            QStringList added = entries(QDir(s.sourceDir));
            for (const QString& e : s.sourceEntries)
                added.removeAll(e);
            if (!added.isEmpty()) {
                s.offences << QStringLiteral("%1 left %2 in the source tree").arg(name, added.join(", "));
                s.sourceEntries += added;
            }
        }
    }
};

}  // namespace

void StrayFiles::install(const QString& sourceDir)
{
    State& s = state();
    s.workingFolder = testScratchFolder() + QStringLiteral("/cwd");
    QDir().mkpath(s.workingFolder);
    QDir::setCurrent(s.workingFolder);
    s.sourceDir = sourceDir;
    if (!sourceDir.isEmpty())
        s.sourceEntries = entries(QDir(sourceDir));
    ::testing::UnitTest::GetInstance()->listeners().Append(new Listener);
}

QStringList StrayFiles::offences()
{
    return state().offences;
}

}  // namespace kv::test
