/*
 * Chooses where the tests' databases run: on the embedded engine, or on one server shared by the
 * whole process when the environment asks for it.
 */
#include "support/FirebirdTestServer.h"
#include "support/TestDatabase.h"

#include <stdexcept>

namespace kv::test {

bool testsRunOnServer()
{
    return qEnvironmentVariable("KORVANE_TEST_ON_SERVER") == QLatin1String("1");
}

FirebirdTestServer& sharedTestServer()
{
    // Started on first use. If the start throws, the static stays uninitialised and the next call
    // tries again.
    static std::unique_ptr<FirebirdTestServer> server = [] {
        QString error;
        auto s = FirebirdTestServer::start(&error);
        if (!s)
            throw std::runtime_error(("cannot start the test server: " + error).toStdString());
        return s;
    }();
    return *server;
}

db::ConnectionSettings testSettings(const QString& file)
{
    if (!testsRunOnServer())
        return embeddedSettings(file);
    const FirebirdTestServer& server = sharedTestServer();
    // Set before the settings are handed out, so the password is in the environment when a
    // connection is opened with them.
    qputenv("KORVANE_DB_PASSWORD", server.userPassword().toUtf8());
    return server.settingsFor(file);
}

QString testServerName()
{
    return testsRunOnServer() ? sharedTestServer().host() : QString();
}

}  // namespace kv::test
