#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace kv::test {

// A real SMTP server on 127.0.0.1 for the tests (Debian's aiosmtpd), started
// by the test and stopped with it. With TLS it offers STARTTLS through a
// self-signed certificate made by openssl for this run.
class SmtpTestPeer {
public:
    struct Options {
        bool tls = false;
        QString user;
        QString password;
        bool refuse = false;  // refuses every recipient
        // With tls: STARTTLS offered but not required, and a login taken in clear.
        bool tlsOptional = false;
    };
    SmtpTestPeer();
    ~SmtpTestPeer();
    bool start(const Options& options);
    const QString& error() const { return error_; }
    int port() const { return port_; }
    // The certificate clients must trust (empty without TLS).
    QString certificate() const;
    // Folders of the messages received so far, in order.
    QStringList messages() const;
    QByteArray file(int message, const QString& relative) const;
    // One entry per AUTH command received, in order: "tls" when it came over
    // an encrypted connection, "plain" when in clear.
    QStringList authAttempts() const;

private:
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    bool tls_ = false;
    QString error_;
};

}  // namespace kv::test
