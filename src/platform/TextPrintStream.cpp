/*
 * Routes a job's bytes by what open() made of the destination. For a queue, write() gathers them
 * in spool_ and close() hands them over as one job. For a port or file they go straight to file_,
 * or wait in held_ while holding is on, until flush() or close() writes them. Calls run open(),
 * write(), close(), and write() throws when nothing is open.
 */
#include "platform/TextPrintStream.h"

#include "platform/PrinterQueues.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kv {

namespace {
QString cupsPrefix()
{
    return QStringLiteral("cups:");
}
}  // namespace

// Unlike close(), this drops what is still in spool_ or held_, so a job that is to be printed
// needs its close() call.
TextPrintStream::~TextPrintStream()
{
    // A stream dropped by an error is not sent half-written to a queue.
    if (file_)
        file_->close();
}

QString TextPrintStream::queueOf(const QString& destination)
{
    const QString d = destination.trimmed();
    return d.startsWith(cupsPrefix(), Qt::CaseInsensitive) ? d.mid(cupsPrefix().size()) : QString();
}

// "LPT1" gives /dev/lp0, one less than the port's number. "lpt10" does not match and is returned
// as it stands, as a file path.
QString TextPrintStream::pathOf(const QString& destination)
{
    static const QRegularExpression port(QStringLiteral("^lpt([1-9])$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = port.match(destination.trimmed());
    if (m.hasMatch())
        return QStringLiteral("/dev/lp%1").arg(m.captured(1).toInt() - 1);
    return destination;
}

bool TextPrintStream::isDevicePath(const QString& path)
{
    // Made absolute and cleaned first, so "/tmp/../dev/lp0" counts as a device too.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(QLatin1String("/dev/"));
}

void TextPrintStream::open(const QString& destination, Mode mode, const QString& title)
{
    // A job still open is finished first: a queue gets its spool before the new destination
    // replaces queue_ and title_.
    close();
    destination_ = destination;
    title_ = title.isEmpty() ? QStringLiteral("Korvane") : title;
    queue_ = queueOf(destination);
    spool_.clear();
    held_.clear();
    if (!queue_.isEmpty()) {
        open_ = true;
        return;
    }
    const QString path = pathOf(destination);
    if (path.trimmed().isEmpty())
        throw PrintError("Nenhuma impressora configurada: não há porta nem arquivo de impressão.");
    // A port or device is written only when it is there: opening a missing
    // one would create a plain file in its place and print to nobody.
    const bool dispositivo = isDevicePath(path);
    if (dispositivo && !QFileInfo::exists(path))
        throw PrintError(QStringLiteral("A porta de impressão %1 não existe neste computador (%2).")
                             .arg(destination.trimmed(), path)
                             .toStdString());
    if (!dispositivo && !QFileInfo(path).absoluteDir().exists())
        throw PrintError(QStringLiteral("A pasta do arquivo de impressão %1 não existe.")
                             .arg(QDir::toNativeSeparators(path))
                             .toStdString());
    file_ = std::make_unique<QFile>(path);
    QIODevice::OpenMode flags = QIODevice::WriteOnly | QIODevice::Unbuffered;
    // ExistingOnly also covers a device that vanishes after the check above.
    if (dispositivo)
        flags |= QIODevice::ExistingOnly;
    else
        flags |= mode == Mode::CreateNew ? QIODevice::NewOnly : QIODevice::Truncate;
    // On failure file_ is dropped while open_ is still false, so a later write() throws and
    // close() does nothing.
    if (!file_->open(flags)) {
        const QString message = QStringLiteral("%1: %2").arg(path, file_->errorString());
        file_.reset();
        throw PrintError(message.toStdString());
    }
    open_ = true;
}

void TextPrintStream::write(const QByteArray& bytes)
{
    if (!open_)
        throw PrintError("The print destination is not open");
    if (!queue_.isEmpty()) {
        spool_ += bytes;
        return;
    }
    // Held bytes meet a write error only at flush() or close(), and close() swallows it; a caller
    // that must know of the failure calls flush() first.
    if (hold_) {
        held_ += bytes;
        return;
    }
    if (file_->write(bytes) != bytes.size())
        throw PrintError(QStringLiteral("%1: %2").arg(file_->fileName(), file_->errorString()).toStdString());
}

void TextPrintStream::writeHeld()
{
    if (!file_ || held_.isEmpty())
        return;
    const QByteArray bytes = held_;
    // Emptied before the write, so that close() does not send the same bytes again after a failed
    // flush().
    held_.clear();
    if (file_->write(bytes) != bytes.size())
        throw PrintError(QStringLiteral("%1: %2").arg(file_->fileName(), file_->errorString()).toStdString());
}

void TextPrintStream::flush()
{
    writeHeld();
    if (file_)
        file_->flush();
}

void TextPrintStream::close()
{
    if (!open_)
        return;
    // Cleared before the sending, so a second close() cannot send the job twice, even when the
    // first one ended in an exception.
    open_ = false;
    if (file_) {
        // What was held goes out before the file closes; a failure here
        // leaves the file as far as it got (the job's own error stands).
        try {
            writeHeld();
        } catch (const PrintError&) {
        }
        file_->close();
        file_.reset();
        return;
    }
    const QByteArray data = spool_;
    spool_.clear();
    PrinterQueues::sendRaw(queue_, data, title_);
}

}  // namespace kv
