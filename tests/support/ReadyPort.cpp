/*
 * Reads a starting server's output line by line until it announces its port.
 */
#include "support/ReadyPort.h"

namespace kv::test {

int waitForReadyPort(QProcess& process, QString& error)
{
    // The 15 seconds limit each wait for output, not the whole start.
    while (process.waitForReadyRead(15000) || process.canReadLine()) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("READY "))
                return line.mid(6).toInt();
        }
    }
    error = QString::fromUtf8(process.readAllStandardError());
    return 0;
}

}  // namespace kv::test
