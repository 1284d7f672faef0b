#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace kv::test {

// A print server of the test's own: cupsd on a local socket in a temporary
// folder, with raw queues whose backend writes each job to a file. Only this
// process talks to it ($CUPS_SERVER points at its socket while it lives); the
// workstation's own queues are never touched.
class CupsTestServer {
public:
    CupsTestServer();
    ~CupsTestServer();
    // False (with the reason in error()) when cupsd cannot start here.
    bool start();
    const QString& error() const { return error_; }
    // Adds a raw queue whose jobs land in `outputFile`.
    bool addRawQueue(const QString& name, const QString& outputFile);
    // Stops the queue (jobs wait in it) with `reason`, as an administrator would.
    bool stopQueue(const QString& name, const QString& reason);
    // Waits until `file` exists and stops growing; its bytes.
    QByteArray waitForOutput(const QString& file, int timeoutMs = 20000) const;
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> cupsd_;
    QByteArray previousServer_;
    QString error_;
};

}  // namespace kv::test
