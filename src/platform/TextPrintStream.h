#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

namespace kv {

// The byte stream of a text printer job: what a dot-matrix printer receives,
// written unchanged to one destination:
// - "cups:QUEUE": a print queue; the bytes are kept and sent as one raw job
//   when the stream closes;
// - "lpt1" .. "lpt9" (any case): the parallel port, /dev/lp0 .. /dev/lp8;
// - anything else: a file or device path.
// A port or device (a path under /dev) is opened only when it exists, never
// created. Errors throw PrintError, in words a clerk can read.
class TextPrintStream {
public:
    enum class Mode { Truncate, CreateNew };

    TextPrintStream() = default;
    ~TextPrintStream();
    TextPrintStream(const TextPrintStream&) = delete;
    TextPrintStream& operator=(const TextPrintStream&) = delete;

    // The queue named by a "cups:" destination; empty for any other.
    static QString queueOf(const QString& destination);
    // The path a port or path destination is written to.
    static QString pathOf(const QString& destination);
    // True for a path under /dev: a device, written only when it exists.
    static bool isDevicePath(const QString& path);

    // CreateNew fails when a file of that name already exists.
    void open(const QString& destination, Mode mode = Mode::Truncate, const QString& title = QString());
    bool isOpen() const { return open_; }
    const QString& destination() const { return destination_; }
    void write(const QByteArray& bytes);
    // A file or port written in many short pieces (a run of invoices, each
    // some hundred lines) may hold them until flush() or close() instead of
    // taking each write at once; a queue keeps its job whole anyway.
    void holdUntilFlush(bool hold) { hold_ = hold; }
    void flush();
    // Closes the file, or sends the job to its queue.
    void close();

private:
    QString destination_;
    QString queue_;
    QString title_;
    QByteArray spool_;
    QByteArray held_;
    std::unique_ptr<QFile> file_;
    bool open_ = false;
    bool hold_ = false;

    void writeHeld();
};

}  // namespace kv
