#include "support/StrayFiles.h"

#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace kv::test {

namespace {

QStringList entries(const QDir& dir)
{
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A folder whose top level must hold, after each test, what it held at start.
struct Watched {
    QString folder;
    QString what;  // "the source tree"
    QStringList entries;
};

struct State {
    QString workingFolder;
    QList<Watched> watched;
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
        for (Watched& w : s.watched) {
            QStringList added = entries(QDir(w.folder));
            for (const QString& e : w.entries)
                added.removeAll(e);
            if (!added.isEmpty()) {
                s.offences << QStringLiteral("%1 left %2 in %3").arg(name, added.join(", "), w.what);
                w.entries += added;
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
    if (!sourceDir.isEmpty())
        s.watched.append({sourceDir, QStringLiteral("the source tree"), entries(QDir(sourceDir))});
    // The program's own folder, where the suite keeps files beside the
    // executable; a test points executablePath() elsewhere to write there.
    const QString program = QCoreApplication::applicationDirPath();
    s.watched.append({program, QStringLiteral("the test program's folder"), entries(QDir(program))});
    ::testing::UnitTest::GetInstance()->listeners().Append(new Listener);
}

QStringList StrayFiles::offences()
{
    return state().offences;
}

}  // namespace kv::test
