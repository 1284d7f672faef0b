#include "platform/PrinterQueues.h"

#include <QMutex>
#include <cups/cups.h>

namespace kv {

namespace {

QMutex chosenMutex;
QString chosenQueue;

// The print server is looked up afresh each time ($CUPS_SERVER or the
// client configuration), so a server named after start-up is found.
void refreshServer()
{
    cupsSetServer(nullptr);
}

struct Dests {
    cups_dest_t* list = nullptr;
    int count = 0;
    Dests()
    {
        refreshServer();
        count = cupsGetDests2(CUPS_HTTP_DEFAULT, &list);
    }
    ~Dests() { cupsFreeDests(count, list); }
    Dests(const Dests&) = delete;
    Dests& operator=(const Dests&) = delete;
};

QString lastError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

}  // namespace

QStringList PrinterQueues::names()
{
    Dests dests;
    QStringList out;
    for (int i = 0; i < dests.count; ++i)
        if (!dests.list[i].instance)
            out << QString::fromUtf8(dests.list[i].name);
    out.sort(Qt::CaseInsensitive);
    return out;
}

QString PrinterQueues::systemDefault()
{
    Dests dests;
    for (int i = 0; i < dests.count; ++i)
        if (dests.list[i].is_default)
            return QString::fromUtf8(dests.list[i].name);
    return {};
}

QString PrinterQueues::deviceUri(const QString& queue)
{
    Dests dests;
    const QByteArray name = queue.toUtf8();
    cups_dest_t* dest = cupsGetDest(name.constData(), nullptr, dests.count, dests.list);
    if (!dest)
        return {};
    const char* uri = cupsGetOption("device-uri", dest->num_options, dest->options);
    return uri ? QString::fromUtf8(uri) : QString();
}

QString PrinterQueues::chosen()
{
    {
        QMutexLocker lock(&chosenMutex);
        if (!chosenQueue.isEmpty())
            return chosenQueue;
    }
    return systemDefault();
}

void PrinterQueues::choose(const QString& queue)
{
    QMutexLocker lock(&chosenMutex);
    chosenQueue = queue;
}

void PrinterQueues::sendRaw(const QString& queue, const QByteArray& data, const QString& title)
{
    refreshServer();
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(), 0, nullptr);
    if (job == 0)
        throw PrintError(QStringLiteral("%1: %2").arg(queue, lastError()).toStdString());
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, jobTitle.constData(), CUPS_FORMAT_RAW,
                          1) != HTTP_STATUS_CONTINUE)
        throw PrintError(QStringLiteral("%1: %2").arg(queue, lastError()).toStdString());
    if (!data.isEmpty() && cupsWriteRequestData(CUPS_HTTP_DEFAULT, data.constData(), size_t(data.size())) !=
                               HTTP_STATUS_CONTINUE) {
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
        throw PrintError(QStringLiteral("%1: %2").arg(queue, lastError()).toStdString());
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) != IPP_STATUS_OK)
        throw PrintError(QStringLiteral("%1: %2").arg(queue, lastError()).toStdString());
}

}  // namespace kv
