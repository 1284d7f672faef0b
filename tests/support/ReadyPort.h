#pragma once

#include <QProcess>
#include <QString>

namespace kv::test {

// The port a local test server prints on its "READY <port>" line once it
// listens; 0 (and its standard error in `error`) when it never does.
int waitForReadyPort(QProcess& process, QString& error);

}  // namespace kv::test
