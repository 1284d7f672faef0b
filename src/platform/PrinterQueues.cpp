/*
 * Lists the CUPS queues, remembers the one picked for this process and sends raw jobs. Each query
 * builds a Dests, which resets the server choice, fetches the destinations and frees them at the
 * end of the scope, so results are copied into QStrings before that. sendRaw() first has
 * checkQueueTakesJobs() turn away a missing, stopped or refusing queue, then creates a job and
 * streams its single document.
 */
#include "platform/PrinterQueues.h"

#include "platform/CupsLibrary.h"

#include <QMutex>

namespace kv {

namespace {

// Guards chosenQueue, where an empty string means that nothing was picked.
QMutex chosenMutex;
QString chosenQueue;

// The print server is looked up afresh each time ($CUPS_SERVER or the
// client configuration), so a server named after start-up is found.
void refreshServer()
{
    // A null name makes CUPS drop the server set before and work it out again.
    cups::cupsSetServer(nullptr);
}

// Owns the destination array CUPS allocates. Copying is deleted because two owners would free the
// same list twice.
struct Dests {
    cups_dest_t* list = nullptr;
    int count = 0;
    Dests()
    {
        refreshServer();
        count = cups::cupsGetDests2(CUPS_HTTP_DEFAULT, &list);
    }
    ~Dests() { cups::cupsFreeDests(count, list); }
    Dests(const Dests&) = delete;
    Dests& operator=(const Dests&) = delete;
};

QString lastError()
{
    // CUPS keeps its last error for the latest request, so this is to be read before another
    // request replaces it.
    return QString::fromUtf8(cups::cupsLastErrorString());
}

}  // namespace

QStringList PrinterQueues::names()
{
    Dests dests;
    QStringList out;
    // An entry with an instance is a saved set of options ("queue/instance") for a queue, not a
    // queue of its own, and would show the same name twice.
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
    // The null instance asks for the plain queue. The result points into dests.list, so it lives
    // no longer than dests.
    cups_dest_t* dest = cups::cupsGetDest(name.constData(), nullptr, dests.count, dests.list);
    if (!dest)
        return {};
    const char* uri = cups::cupsGetOption("device-uri", dest->num_options, dest->options);
    return uri ? QString::fromUtf8(uri) : QString();
}

QString PrinterQueues::chosen()
{
    {
        // The lock covers only the copy of the name; it is released before systemDefault() asks
        // the server, so a slow server does not hold up choose().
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

// The administrator's reason for the queue's state ("Sem papel"), which the
// list of destinations does not carry.
QString stateMessage(const QByteArray& queue)
{
    char uri[HTTP_MAX_URI];
    // The URI is assembled with encoding, so a queue name with spaces or other reserved characters
    // still gives a valid one.
    cups::httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                           "/printers/%s", queue.constData());
    ipp_t* request = cups::ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups::ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups::ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                       "printer-state-message");
    // cupsDoRequest() frees the request itself; only the response is left to delete. Without a
    // response the message stays empty and the caller's error simply carries no reason.
    ipp_t* response = cups::cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QString message;
    if (response) {
        if (ipp_attribute_t* a = cups::ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            message = QString::fromUtf8(cups::ippGetString(a, 0, nullptr)).trimmed();
        cups::ippDelete(response);
    }
    return message;
}

// A job given to a stopped queue, or one that refuses jobs, waits there
// without a word; a missing queue or server shows only the system's errno
// text. Each is said before anything is sent, naming the queue and server.
void checkQueueTakesJobs(const QString& queue)
{
    Dests dests;
    const QString server = QString::fromUtf8(cups::cupsServer());
    const QByteArray name = queue.toUtf8();
    cups_dest_t* dest = cups::cupsGetDest(name.constData(), nullptr, dests.count, dests.list);
    if (!dest) {
        // An empty list has two meanings: the request failed, with a status above the successful
        // ones, or the server answered and has no queues. Only the first is reported as a server
        // that did not respond.
        if (dests.count == 0 && cups::cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
            throw PrintError(QStringLiteral("O servidor de impressão %1 não respondeu (%2): a fila %3 não pôde ser usada.")
                                 .arg(server, lastError(), queue)
                                 .toStdString());
        throw PrintError(QStringLiteral("A fila de impressão %1 não existe no servidor de impressão %2.")
                             .arg(queue, server)
                             .toStdString());
    }
    auto option = [&](const char* key) {
        const char* v = cups::cupsGetOption(key, dest->num_options, dest->options);
        return v ? QString::fromUtf8(v) : QString();
    };
    const QString message = stateMessage(name);
    const QString why = message.isEmpty() ? QString() : QStringLiteral(": %1").arg(message);
    // CUPS gives the state as text; "5" is IPP's stopped state. An absent option reads as an empty
    // string and passes both checks.
    if (option("printer-state") == QLatin1String("5"))
        throw PrintError(QStringLiteral("A fila de impressão %1 do servidor %2 está parada%3.")
                             .arg(queue, server, why)
                             .toStdString());
    if (option("printer-is-accepting-jobs") == QLatin1String("false"))
        throw PrintError(QStringLiteral("A fila de impressão %1 do servidor %2 não está aceitando trabalhos%3.")
                             .arg(queue, server, why)
                             .toStdString());
}

void PrinterQueues::sendRaw(const QString& queue, const QByteArray& data, const QString& title)
{
    checkQueueTakesJobs(queue);
    refreshServer();
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    const int job =
        cups::cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(), 0, nullptr);
    // CUPS numbers jobs from 1; 0 means that none was created.
    if (job == 0)
        throw PrintError(QStringLiteral("%1: %2").arg(queue, lastError()).toStdString());
    // The raw format keeps the filters off the data, and the final 1 marks this as the job's last
    // document, so the job can print once it is finished.
    if (cups::cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, jobTitle.constData(),
                                CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE)
        throw PrintError(QStringLiteral("%1: %2").arg(queue, lastError()).toStdString());
    // Continue is the success answer while a document is being sent; the job's real status comes
    // from cupsFinishDocument(). Empty data skips the write and still closes the document.
    if (!data.isEmpty() && cups::cupsWriteRequestData(CUPS_HTTP_DEFAULT, data.constData(),
                                                      size_t(data.size())) != HTTP_STATUS_CONTINUE) {
        cups::cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
        throw PrintError(QStringLiteral("%1: %2").arg(queue, lastError()).toStdString());
    }
    if (cups::cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) != IPP_STATUS_OK)
        throw PrintError(QStringLiteral("%1: %2").arg(queue, lastError()).toStdString());
}

}  // namespace kv
