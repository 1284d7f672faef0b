#include "db/BackupService.h"

#include "db/ConnectionSettings.h"
#include "db/FirebirdEnvironment.h"
#include "db/FirebirdStatus.h"
#include "platform/ShutdownSignals.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QThread>

#include <algorithm>

#include <ibase.h>

namespace kv::db {

namespace {

bool failed(const ISC_STATUS* status)
{
    return status[0] == 1 && status[1] != 0;
}

// A service parameter block: tags followed by their values.
class Block {
public:
    explicit Block(char first) { bytes_.append(first); }
    Block& tag(char t)
    {
        bytes_.append(t);
        return *this;
    }
    // A text with a two-byte length.
    Block& text(char t, const QByteArray& value)
    {
        bytes_.append(t);
        bytes_.append(char(value.size() & 0xff));
        bytes_.append(char((value.size() >> 8) & 0xff));
        bytes_.append(value);
        return *this;
    }
    // A text with a one-byte length (the attach block).
    Block& shortText(char t, const QByteArray& value)
    {
        bytes_.append(t);
        bytes_.append(char(value.size()));
        bytes_.append(value);
        return *this;
    }
    Block& number(char t, quint32 value)
    {
        bytes_.append(t);
        for (int i = 0; i < 4; ++i)
            bytes_.append(char((value >> (8 * i)) & 0xff));
        return *this;
    }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// The kernel ids of this process's threads.
QSet<int> processThreads()
{
    QSet<int> ids;
    for (const QString& name : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ids.insert(name.toInt());
    return ids;
}

// The service manager of the engine that serves the database: the embedded
// one for a file, the server's for server:path.
class Service {
public:
    Service(const ConnectionSettings& settings) : settings_(settings) {}
    ~Service()
    {
        if (handle_) {
            ISC_STATUS_ARRAY status{};
            isc_service_detach(status, &handle_);
        }
        awaitServiceThread();
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    bool attach(QString* error)
    {
        QString problem;
        if (prepareFirebirdEnvironment(&problem).isEmpty() && !problem.isEmpty())
            return fail(error, problem);
        const QByteArray name = settings_.server.trimmed().isEmpty()
                                    ? QByteArray("service_mgr")
                                    : settings_.server.trimmed().toUtf8() + ":service_mgr";
        Block spb(isc_spb_version);
        spb.tag(isc_spb_current_version).shortText(isc_spb_user_name, settings_.user.toUtf8());
        if (!settings_.password.isEmpty())
            spb.shortText(isc_spb_password, settings_.password.toUtf8());
        ISC_STATUS_ARRAY status{};
        isc_service_attach(status, 0, name.constData(), &handle_,
                           static_cast<unsigned short>(spb.bytes().size()), spb.bytes().constData());
        ShutdownSignals::reinstall();
        if (failed(status))
            return fail(error, interpretStatus(status));
        return true;
    }

    // Starts the action and waits for its end, collecting what it reports.
    bool run(const Block& action, QString* error)
    {
        ISC_STATUS_ARRAY status{};
        const QSet<int> before = processThreads();
        if (isc_service_start(status, &handle_, nullptr, static_cast<unsigned short>(action.bytes().size()),
                              action.bytes().constData()))
            return fail(error, interpretStatus(status));
        // The embedded engine runs the action on a thread of its own, the
        // first one made after `before`; the threads it starts in turn come
        // later and have higher ids.
        const QSet<int> added = processThreads() - before;
        if (settings_.server.trimmed().isEmpty() && !added.isEmpty())
            serviceThread_ = *std::min_element(added.begin(), added.end());
        const char request[] = {isc_info_svc_line};
        char buffer[16384];
        for (;;) {
            if (isc_service_query(status, &handle_, nullptr, 0, nullptr, sizeof request, request,
                                  sizeof buffer, buffer))
                return fail(error, interpretStatus(status));
            const char* p = buffer;
            if (*p++ != isc_info_svc_line)
                return true;
            const int length = isc_vax_integer(p, 2);
            if (length == 0)
                return true;
        }
    }

private:
    static bool fail(QString* error, const QString& text)
    {
        if (error)
            *error = text;
        return false;
    }

    // The embedded engine's service thread goes on for a moment after it has
    // sent its last line and after the detach; the engine is unloaded at the
    // program's end (fb_shutdown) without waiting for it, and a thread still
    // on its way out then runs into unmapped code. Waits until it has ended.
    void awaitServiceThread()
    {
        if (serviceThread_ == 0)
            return;
        const QString task = QString("/proc/self/task/%1").arg(serviceThread_);
        for (int waited = 0; QFileInfo::exists(task) && waited < 30000; waited += 2)
            QThread::msleep(2);
        serviceThread_ = 0;
    }

    ConnectionSettings settings_;
    isc_svc_handle handle_ = 0;
    int serviceThread_ = 0;
};

}  // namespace

bool backupDatabase(const ConnectionSettings& settings, const QString& backupFile, QString* error)
{
    Service service(settings);
    if (!service.attach(error))
        return false;
    Block action(isc_action_svc_backup);
    action.text(isc_spb_dbname, settings.path.toUtf8()).text(isc_spb_bkp_file, backupFile.toUtf8());
    action.tag(isc_spb_verbose);
    return service.run(action, error);
}

bool restoreDatabase(const QString& backupFile, const ConnectionSettings& settings, QString* error)
{
    Service service(settings);
    if (!service.attach(error))
        return false;
    Block action(isc_action_svc_restore);
    action.text(isc_spb_bkp_file, backupFile.toUtf8()).text(isc_spb_dbname, settings.path.toUtf8());
    action.number(isc_spb_options, isc_spb_res_create);
    action.tag(isc_spb_verbose);
    return service.run(action, error);
}

}  // namespace kv::db
