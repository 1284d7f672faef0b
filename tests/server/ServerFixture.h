#pragma once

#include "db/Connection.h"
#include "support/FirebirdTestServer.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace kv::test {

// A server started once for the suite, and for each test a fresh database
// on it open as the main connection.
class ServerTest : public IsolatedTest {
protected:
    static void SetUpTestSuite()
    {
        QString error;
        server_ = FirebirdTestServer::start(&error);
        if (!server_)
            problem_ = error;
    }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override
    {
        IsolatedTest::SetUp();
        ASSERT_TRUE(server_) << problem_.toStdString();
        if (!server_->running()) {
            QString error;
            ASSERT_TRUE(server_->restart(&error)) << error.toStdString();
        }
        file_ = freshDatabaseFile();
        QString error;
        ASSERT_TRUE(db::openConnection(db::kMainConnection, server_->settingsFor(file_), &error))
            << error.toStdString();
    }

    void TearDown() override
    {
        db::closeConnection(db::kMainConnection);
        IsolatedTest::TearDown();
    }

    FirebirdTestServer& server() { return *server_; }

    // The first column of the first row, on the main connection.
    QVariant scalar(const QString& sql)
    {
        QSqlQuery q(db::connection());
        if (!q.exec(sql) || !q.next()) {
            ADD_FAILURE() << sql.toStdString();
            return {};
        }
        return q.value(0);
    }

    // The environment of a workstation or tool reaching this test's server.
    QProcessEnvironment workstationEnvironment() const
    {
        QProcessEnvironment env = server_->clientEnvironment();
        env.insert("KORVANE_TEST_SERVER_HOST", server_->host());
        env.insert("KORVANE_HOME", home());
        env.insert("KORVANE_REGISTRY", registryFile());
        env.insert("KORVANE_SETTINGS", home() + "/korvane.conf");
        return env;
    }

    // A workstation process on this test's database.
    std::unique_ptr<QProcess> workstation(const QStringList& args)
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(workstationEnvironment());
        p->start(QStringLiteral(KV_WORKSTATION), QStringList{file_} + args);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }

    // Waits for the process's next line of output.
    static QString lineOf(QProcess& p, int ms = 60000)
    {
        while (!p.canReadLine()) {
            if (!p.waitForReadyRead(ms))
                return {};
        }
        return QString::fromUtf8(p.readLine()).trimmed();
    }

    static void finish(QProcess& p)
    {
        ASSERT_TRUE(p.waitForFinished(300000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    QString file_;
    static inline std::unique_ptr<FirebirdTestServer> server_;
    static inline QString problem_;
};

}  // namespace kv::test
