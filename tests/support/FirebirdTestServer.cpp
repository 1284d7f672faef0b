/*
 * Runs a Firebird server for one test run, with its own root folder, port, passwords and security
 * database. start() prepares the root, creates the accounts with isql before any server is
 * running, and then calls launch(), which starts the process and waits until the port answers.
 * restart() repeats only the launch, so port, accounts and databases stay the same. The remaining
 * methods turn the port and the user's password into what clients need to connect.
 */
#include "support/FirebirdTestServer.h"

#include "db/FirebirdEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kv::test {

namespace {

constexpr const char* kUser = "NGKTEB";

QString randomPassword()
{
    // Srp keeps up to 255 characters; letters and digits need no quoting.
    static const char alphabet[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    // The size of the array counts its closing zero byte, hence the minus one: 57 characters give
    // indexes 0 to 56, as the bound itself is excluded.
    QString p;
    for (int i = 0; i < 20; ++i)
        p += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
    return p;
}

sockaddr_in loopback(int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A port nobody listens on now (the kernel's choice for port 0).
int freePort()
{
    // Binding to port 0 makes the kernel pick a port, and getsockname() reads back which one. The
    // socket is closed before returning so that the server can bind the port itself; a failure
    // gives 0.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = loopback(0);
    socklen_t length = sizeof a;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) == 0)
        port = ntohs(a.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

bool accepting(int port)
{
    // A completed connection is the proof that the server listens. It is closed at once, without
    // speaking the database protocol.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in a = loopback(port);
    const bool ok = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

QByteArray configuration(const QString& root, int port)
{
    // The server listens on the loopback interface only. Srp is named for server, client and user
    // manager alike, matching the plugin the accounts are created with. The first arg() fills %1
    // with the port and the second fills %2 with the root.
    return QString("# A server of one test run.\n"
                   "ServerMode = Super\n"
                   "RemoteBindAddress = 127.0.0.1\n"
                   "RemoteServicePort = %1\n"
                   "WireCrypt = Required\n"
                   "AuthServer = Srp\n"
                   "AuthClient = Srp\n"
                   "UserManager = Srp\n"
                   "SecurityDatabase = %2/security.fdb\n"
                   "DatabaseAccess = Full\n"
                   "DeadlockTimeout = 2\n")
        .arg(port)
        .arg(root)
        .toUtf8();
}

QProcessEnvironment rootEnvironment(const QString& root)
{
    // Both isql and the server run with this environment, so they read the same configuration and
    // security database. Lock and temporary files go under the root too, apart from those of an
    // installed Firebird.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FIREBIRD", root);
    env.insert("FIREBIRD_LOCK", root + "/lock");
    env.insert("FIREBIRD_TMP", root + "/lock");
    return env;
}

}  // namespace

QString FirebirdTestServer::serverBinary()
{
    for (const char* candidate : {"/usr/sbin/firebird", "/usr/lib/x86_64-linux-gnu/firebird/3.0/bin/firebird",
                                  "/opt/firebird/bin/firebird"}) {
        if (QFileInfo(QString::fromLatin1(candidate)).isExecutable())
            return QString::fromLatin1(candidate);
    }
    return {};
}

std::unique_ptr<FirebirdTestServer> FirebirdTestServer::start(QString* error)
{
    // Returns a null pointer constant, which converts to the empty unique_ptr that start()
    // returns. The reason is stored only when the caller asked for it.
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return nullptr;
    };
    if (serverBinary().isEmpty())
        return fail("the Firebird server is not installed (firebird3.0-server)");
    // Owned from here on, so each early return below also destroys the half-prepared server and
    // its temporary folder.
    std::unique_ptr<FirebirdTestServer> s(new FirebirdTestServer);
    s->base_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/korvane-server-XXXXXX");
    if (!s->base_->isValid())
        return fail("cannot make the server's folder");
    s->userPassword_ = randomPassword();
    s->adminPassword_ = randomPassword();
    s->port_ = freePort();
    // The configuration needs this path before the root is made. It must be the same folder as
    // root_, because SecurityDatabase points here while the script below creates security.fdb
    // under root_.
    const QString root = s->base_->filePath("korvane-firebird");
    QString problem;
    s->root_ = db::prepareFirebirdRootWith(s->base_->path(), configuration(root, s->port_), &problem);
    if (s->root_.isEmpty())
        return fail(problem);

    // The security database, made by the embedded engine of the server's
    // own root before the server runs: the administrator and the suite's
    // user, who may create databases.
    QProcess isql;
    isql.setProcessEnvironment(rootEnvironment(s->root_));
    isql.setWorkingDirectory(s->root_);
    // With -b isql stops at the first failing statement and returns an error code, which the exit
    // code check below relies on.
    isql.start("isql-fb", {"-q", "-b"});
    if (!isql.waitForStarted(10000))
        return fail("isql-fb does not start");
    const QString script = QString("CREATE DATABASE '%1/security.fdb' USER SYSDBA;\n"
                                   "CREATE USER SYSDBA PASSWORD '%2' USING PLUGIN Srp;\n"
                                   "CREATE USER %3 PASSWORD '%4' USING PLUGIN Srp;\n"
                                   "COMMIT;\n"
                                   "GRANT CREATE DATABASE TO USER %3;\n"
                                   "COMMIT;\n")
                               .arg(s->root_, s->adminPassword_, QString::fromLatin1(kUser), s->userPassword_);
    // The script goes in through standard input; closing the channel marks its end, and without
    // that isql would wait for more until the timeout.
    isql.write(script.toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(60000) || isql.exitCode() != 0)
        return fail("cannot make the security database: " + QString::fromLocal8Bit(isql.readAllStandardError()) +
                    QString::fromLocal8Bit(isql.readAllStandardOutput()));
    if (!s->launch(error))
        return nullptr;
    return s;
}

bool FirebirdTestServer::launch(QString* error)
{
    process_ = std::make_unique<QProcess>();
    process_->setProcessEnvironment(rootEnvironment(root_));
    process_->setWorkingDirectory(root_);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps the output of the earlier process after a restart. Errors land in the same
    // file because the channels are merged.
    process_->setStandardOutputFile(root_ + "/server.out", QIODevice::Append);
    // The server goes with the test process, however that ends.
    process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // On Linux the parent-death signal set above follows the thread that starts the process, so
    // this must run on a thread that lives as long as the server is needed.
    process_->start(serverBinary(), {});
    if (!process_->waitForStarted(10000)) {
        if (error)
            *error = "the server does not start: " + process_->errorString();
        return false;
    }
    // Up to 150 tries with pauses of 100 ms give the server about 15 seconds to open its port; a
    // process seen to have ended stops the wait early.
    for (int i = 0; i < 150; ++i) {
        if (accepting(port_))
            return true;
        if (process_->state() == QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    if (error) {
        // The log is read before stop(), so the message holds what the server had written up to
        // the failure.
        QFile log(root_ + "/server.out");
        log.open(QIODevice::ReadOnly);
        *error = QString("the server does not listen on port %1: %2").arg(port_).arg(QString::fromLocal8Bit(log.readAll()));
    }
    stop();
    return false;
}

FirebirdTestServer::~FirebirdTestServer()
{
    stop();
}

void FirebirdTestServer::stop()
{
    // Makes repeated calls harmless: after a failed launch or an earlier stop there is nothing
    // left to end.
    if (!process_)
        return;
    if (process_->state() != QProcess::NotRunning) {
        // The server gets 15 seconds to shut down in order and close its databases before it is
        // killed.
        process_->terminate();
        if (!process_->waitForFinished(15000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }
    process_.reset();
}

bool FirebirdTestServer::restart(QString* error)
{
    // The old process must be gone first, since the new one takes the same port and root. Settings
    // handed out earlier stay valid.
    stop();
    return launch(error);
}

bool FirebirdTestServer::running() const
{
    return process_ && process_->state() == QProcess::Running;
}

QString FirebirdTestServer::host() const
{
    // Firebird writes a port after the host with a slash, so port 40123 gives a host ending in
    // "/40123". databaseName() then adds a colon and the file's path.
    return QString("127.0.0.1/%1").arg(port_);
}

QString FirebirdTestServer::user() const
{
    return QString::fromLatin1(kUser);
}

QString FirebirdTestServer::databaseName(const QString& file) const
{
    return host() + ":" + file;
}

db::ConnectionSettings FirebirdTestServer::settingsFor(const QString& file) const
{
    db::ConnectionSettings s;
    s.server = host();
    s.path = file;
    s.user = user();
    s.password = userPassword_;
    return s;
}

QProcessEnvironment FirebirdTestServer::clientEnvironment() const
{
    // A copy for child processes; the environment of the test itself is not changed. The ISC_
    // variables are the ones Firebird's own client library reads when a program names no user.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KORVANE_DB_USER", user());
    env.insert("KORVANE_DB_PASSWORD", userPassword_);
    env.insert("ISC_USER", user());
    env.insert("ISC_PASSWORD", userPassword_);
    return env;
}

}  // namespace kv::test
