#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace kv {

// Raised when a print destination cannot be opened, written or handed to the
// print system.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The workstation's printer queues, through CUPS (the server named by
// $CUPS_SERVER or the client configuration).
//
// The printer the user picks in the program is kept here, for this process
// only: picking a printer never changes the system's default printer.
class PrinterQueues {
public:
    // Queue names, sorted; empty when the print system has none or is not
    // reachable.
    static QStringList names();
    // The print system's default queue; empty when there is none.
    static QString systemDefault();
    // The queue's device URI ("ipp://...", "usb://..."); empty when unknown.
    static QString deviceUri(const QString& queue);

    // The program's printer: the one last chosen, else the system default.
    static QString chosen();
    // Makes `queue` the program's printer (empty: back to the system default).
    static void choose(const QString& queue);

    // Sends `data` to `queue` as one raw job (no filter touches the bytes).
    // Throws PrintError with the print system's message.
    static void sendRaw(const QString& queue, const QByteArray& data, const QString& title);
};

}  // namespace kv
