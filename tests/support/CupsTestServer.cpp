/*
 * Runs a private cupsd for tests that print, with everything it reads and writes kept in a
 * temporary folder. start() lays out that folder, writes a small backend and the two configuration
 * files, launches the scheduler and points CUPS_SERVER at its socket. The queue methods run the
 * CUPS command-line tools, which find the server through that variable, so start() must have
 * succeeded before them. A printed job passes through the backend into a plain file, which
 * waitForOutput() polls for. The destructor stops the scheduler and restores the variable.
 */
#include "support/CupsTestServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace kv::test {

namespace {

// Empty permissions leave the file with its default mode. A short write counts as failure, so a
// truncated configuration is never reported as written.
bool writeFile(const QString& path, const QByteArray& text, QFile::Permissions permissions = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        return false;
    file.close();
    return permissions ? QFile::setPermissions(path, permissions) : true;
}

}  // namespace

// The old value is taken here, before start() can change it, so the destructor can put it back
// even when start() failed.
CupsTestServer::CupsTestServer() : previousServer_(qgetenv("CUPS_SERVER")) {}

CupsTestServer::~CupsTestServer()
{
    if (cupsd_) {
        // The scheduler gets five seconds to end by itself before it is killed; the second wait
        // collects the process before the QProcess is destroyed.
        cupsd_->terminate();
        if (!cupsd_->waitForFinished(5000))
            cupsd_->kill();
        cupsd_->waitForFinished(2000);
    }
    // An unset variable was read as empty, so empty is restored by unsetting it.
    if (previousServer_.isEmpty())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", previousServer_);
}

bool CupsTestServer::start()
{
    const QString root = dir_.path();
    // The scheduler drops to the "lp" user for backends: it must reach the folder.
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    QDir dir(root);
    for (const char* sub : {"spool", "cache", "state", "logs", "ppd", "out", "serverbin/backend"})
        dir.mkpath(QString::fromLatin1(sub));
    // The backend runs as "lp", not as the user of the test, so the output folder must be writable
    // for everyone.
    QFile::setPermissions(dir.filePath("out"), QFile::Permissions(0x7777));
    // ServerBin points into the temporary folder, so the scheduler looks there for its helper
    // programs. They are linked from the installed CUPS, while the backend folder stays a real one
    // that holds only kvfile.
    for (const char* sub : {"daemon", "filter", "notifier", "cgi-bin", "monitor"})
        QFile::link(QStringLiteral("/usr/lib/cups/") + QString::fromLatin1(sub),
                    dir.filePath(QStringLiteral("serverbin/") + QString::fromLatin1(sub)));
    const QString socket = dir.filePath("cups.sock");
    // Without arguments a backend must list its devices. For a job, a sixth argument names the
    // file to print; otherwise the data comes on standard input. The job is written to a ".part"
    // file and then renamed, so a reader never finds the final name on a half-written file.
    const QByteArray backend =
        "#!/bin/sh\n"
        "if [ $# -eq 0 ]; then echo 'file kvfile \"Unknown\" \"Test file\"'; exit 0; fi\n"
        "out=\"${DEVICE_URI#kvfile:}\"\n"
        "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\"; else cat > \"$out.part\"; fi\n"
        "mv \"$out.part\" \"$out\"\n";
    const auto exec755 = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const QByteArray cupsd =
        "Listen " + socket.toUtf8() +
        "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n"
        "</Policy>\n";
    const QByteArray files =
        "ServerRoot " + root.toUtf8() + "\nRequestRoot " + dir.filePath("spool").toUtf8() + "\nCacheDir " +
        dir.filePath("cache").toUtf8() + "\nStateDir " + dir.filePath("state").toUtf8() + "\nServerBin " +
        dir.filePath("serverbin").toUtf8() + "\nDataDir /usr/share/cups\nErrorLog " +
        dir.filePath("logs/error_log").toUtf8() + "\nAccessLog " + dir.filePath("logs/access_log").toUtf8() +
        "\nPageLog " + dir.filePath("logs/page_log").toUtf8() + "\nTempDir " +
        dir.filePath("spool").toUtf8() + "\nUser lp\nGroup lp\nSystemGroup root\n";
    if (!writeFile(dir.filePath("serverbin/backend/kvfile"), backend, exec755) ||
        !writeFile(dir.filePath("cupsd.conf"), cupsd) || !writeFile(dir.filePath("cups-files.conf"), files)) {
        error_ = QStringLiteral("cannot write the configuration");
        return false;
    }
    cupsd_ = std::make_unique<QProcess>();
    cupsd_->setProcessChannelMode(QProcess::MergedChannels);
    // The -f option keeps cupsd in the foreground; otherwise it would detach and the QProcess
    // could no longer watch or stop it.
    cupsd_->start(QStringLiteral("/usr/sbin/cupsd"),
                  {QStringLiteral("-f"), QStringLiteral("-c"), dir.filePath("cupsd.conf"),
                   QStringLiteral("-s"), dir.filePath("cups-files.conf")});
    if (!cupsd_->waitForStarted(5000)) {
        error_ = QStringLiteral("cupsd did not start: ") + cupsd_->errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // The socket file marks the server as ready. CUPS_SERVER is set only then, so a failed start
    // leaves the environment as it was.
    while (clock.elapsed() < 10000) {
        if (QFileInfo::exists(socket)) {
            qputenv("CUPS_SERVER", socket.toUtf8());
            return true;
        }
        if (cupsd_->state() == QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    QFile log(dir.filePath("logs/error_log"));
    log.open(QIODevice::ReadOnly);
    error_ =
        QStringLiteral("cupsd is not answering: ") + QString::fromUtf8(cupsd_->readAll() + log.readAll());
    return false;
}

bool CupsTestServer::addRawQueue(const QString& name, const QString& outputFile)
{
    // No driver is given, so the queue is raw and passes jobs on unchanged. -E after -p enables
    // the queue and lets it accept jobs. An output file /tmp/a.prn becomes the device
    // kvfile:/tmp/a.prn, from which the backend strips the prefix.
    QProcess lpadmin;
    lpadmin.setProcessChannelMode(QProcess::MergedChannels);
    lpadmin.start(QStringLiteral("/usr/sbin/lpadmin"),
                  {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                   QStringLiteral("kvfile:") + outputFile});
    if (!lpadmin.waitForFinished(15000) || lpadmin.exitCode() != 0) {
        error_ = QString::fromUtf8(lpadmin.readAll());
        return false;
    }
    return true;
}

bool CupsTestServer::stopQueue(const QString& name, const QString& reason)
{
    QProcess disable;
    disable.setProcessChannelMode(QProcess::MergedChannels);
    disable.start(QStringLiteral("/usr/sbin/cupsdisable"), {QStringLiteral("-r"), reason, name});
    if (!disable.waitForFinished(15000) || disable.exitCode() != 0) {
        error_ = QString::fromUtf8(disable.readAll());
        return false;
    }
    return true;
}

QByteArray CupsTestServer::waitForOutput(const QString& file, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        // Existence is enough as a sign of completion because the backend renames the file into
        // place once it is written. On timeout the result is empty.
        if (QFileInfo::exists(file)) {
            QFile in(file);
            if (in.open(QIODevice::ReadOnly))
                return in.readAll();
        }
        QThread::msleep(100);
    }
    return {};
}

}  // namespace kv::test
