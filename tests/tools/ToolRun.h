#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace kv::test {

// What one of the suite's tools printed (stdout and stderr together) and how it ended.
struct ToolResult {
    int exitCode;
    QString out;
};

// Runs the tool to its end in `env`, with nothing on its input.
inline ToolResult runTool(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                          int waitMs = 120000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    EXPECT_TRUE(p.waitForStarted());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(waitMs));
    return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
}

}  // namespace kv::test
