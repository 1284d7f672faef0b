/*
 * Runs a Python mail server script as a child process and reads back what it leaves on disk.
 * start() prepares the folder, the certificate if asked for and the arguments, then waits for the
 * port. The script is told to write messages under "out" and login attempts to auth.log, both in
 * the temporary folder, and the accessors read those files afresh on each call.
 */
#include "support/SmtpTestPeer.h"
#include "support/ReadyPort.h"

#include <QDir>
#include <QFile>

namespace kv::test {

SmtpTestPeer::SmtpTestPeer() = default;

SmtpTestPeer::~SmtpTestPeer()
{
    if (process_) {
        // Closing its input comes first, with 5 seconds to finish; kill() is the fallback. All
        // this happens before the members go, so the folder outlives the process.
        process_->closeWriteChannel();
        if (!process_->waitForFinished(5000)) {
            process_->kill();
            process_->waitForFinished(2000);
        }
    }
}

QString SmtpTestPeer::certificate() const
{
    return tls_ ? dir_.filePath("cert.pem") : QString();
}

bool SmtpTestPeer::start(const Options& options)
{
    QDir(dir_.path()).mkpath("out");
    QStringList arguments{QStringLiteral(KV_SMTP_PEER_SCRIPT), QStringLiteral("--out"), dir_.filePath("out")};
    if (options.tls) {
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        // The address is also given as a subjectAltName because clients that connect by IP check
        // it there.
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                       dir_.filePath("key.pem"), "-out", dir_.filePath("cert.pem")});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            error_ = QString::fromUtf8(openssl.readAll());
            return false;
        }
        // Set only once openssl has succeeded, so certificate() stays empty after a failure.
        tls_ = true;
        arguments << "--cert" << dir_.filePath("cert.pem") << "--key" << dir_.filePath("key.pem");
    }
    if (!options.user.isEmpty())
        arguments << "--user" << options.user << "--password" << options.password;
    if (options.refuse)
        arguments << "--refuse";
    if (options.tlsOptional)
        arguments << "--tls-optional";
    arguments << "--auth-log" << dir_.filePath("auth.log");
    process_ = std::make_unique<QProcess>();
    process_->start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!process_->waitForStarted(5000)) {
        error_ = process_->errorString();
        return false;
    }
    // Returns only when the server has printed its port, so a test can connect at once.
    port_ = waitForReadyPort(*process_, error_);
    return port_ != 0;
}

QStringList SmtpTestPeer::messages() const
{
    QDir out(dir_.filePath("out"));
    QStringList folders;
    // Folders are numbered from 0 and the first missing number ends the list: with 0, 1 and 3
    // present, two are returned.
    for (int i = 0; out.exists(QString::number(i)); ++i)
        folders << out.filePath(QString::number(i));
    return folders;
}

QByteArray SmtpTestPeer::file(int message, const QString& relative) const
{
    QFile f(QDir(dir_.filePath("out")).filePath(QString::number(message) + "/" + relative));
    // A file that cannot be opened reads the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList SmtpTestPeer::authAttempts() const
{
    QFile f(dir_.filePath("auth.log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace kv::test
