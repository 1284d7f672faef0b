#include "db/LockWait.h"

#include "db/ConnectionHandle.h"
#include "platform/Secrets.h"

#include <QHash>
#include <QSettings>

#include <QRegularExpression>
#include <QSqlDriver>
#include <QVariant>

#include <ibase.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace kv::db {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> timeoutMs{-1};

// One thread watches every armed statement of the process. It is never
// stopped: it sleeps while nothing is armed and outlives the connections.
class Watchdog {
public:
    static Watchdog& instance()
    {
        static Watchdog* dog = new Watchdog;  // never destroyed: the thread may outlive main()
        return *dog;
    }

    std::uint64_t arm(isc_db_handle handle, Clock::time_point deadline)
    {
        std::lock_guard lock(mutex_);
        const std::uint64_t id = ++next_;
        armed_.emplace(id, Entry{handle, deadline, false});
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
        // The thread is woken only when it would sleep past this deadline:
        // statements armed one after another have later deadlines than the
        // one it sleeps until, and a wake for each (a switch to the thread
        // and back for every write) would cost more than many a write.
        if (deadline < sleepingUntil_)
            wake_.notify_one();
        return id;
    }

    // Whether the entry had been cancelled.
    bool disarm(std::uint64_t id)
    {
        std::lock_guard lock(mutex_);
        const auto it = armed_.find(id);
        if (it == armed_.end())
            return false;
        const bool fired = it->second.fired;
        armed_.erase(it);
        return fired;
    }

private:
    struct Entry {
        isc_db_handle handle;
        Clock::time_point deadline;
        bool fired;
    };

    Clock::time_point earliestLocked() const
    {
        Clock::time_point t = Clock::time_point::max();
        for (const auto& [id, e] : armed_) {
            if (!e.fired && e.deadline < t)
                t = e.deadline;
        }
        return t;
    }

    void run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            const Clock::time_point next = earliestLocked();
            sleepingUntil_ = next;
            if (next == Clock::time_point::max())
                wake_.wait(lock);
            else
                wake_.wait_until(lock, next);
            sleepingUntil_ = Clock::time_point::min();  // awake: an arm needs no wake
            const Clock::time_point now = Clock::now();
            for (auto& [id, e] : armed_) {
                if (e.fired || e.deadline > now)
                    continue;
                e.fired = true;
                // Under the lock: the statement's owner cannot disarm (and
                // go on to detach) while its attachment is being cancelled.
                ISC_STATUS_ARRAY status{};
                fb_cancel_operation(status, &e.handle, fb_cancel_raise);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::uint64_t, Entry> armed_;
    std::uint64_t next_ = 0;
    // When the thread wakes next (max: not before it is woken; min: it is
    // not asleep, and looks at the entries before it sleeps again).
    Clock::time_point sleepingUntil_ = Clock::time_point::max();
    std::thread thread_;
};

// KORVANE_DB_LOCK_TIMEOUT, else [database] lockTimeout of the settings
// file, in seconds; 30 when neither is a whole number of 0 or more.
int configuredSeconds()
{
    constexpr int kDefault = 30;
    QString text = qEnvironmentVariable("KORVANE_DB_LOCK_TIMEOUT");
    if (!qEnvironmentVariableIsSet("KORVANE_DB_LOCK_TIMEOUT"))
        text = QSettings(Secrets::settingsFile(), QSettings::IniFormat).value("database/lockTimeout").toString();
    bool ok = false;
    const int seconds = text.trimmed().toInt(&ok);
    return ok && seconds >= 0 ? seconds : kDefault;
}

}  // namespace

int lockWaitTimeoutMs()
{
    int ms = timeoutMs.load();
    if (ms < 0) {
        ms = configuredSeconds() * 1000;
        timeoutMs.store(ms);
    }
    return ms;
}

void setLockWaitTimeout(int milliseconds)
{
    timeoutMs.store(std::max(0, milliseconds));
}

namespace {

// Whether the text's first word is one of a write's, in ASCII: where this
// holds the pattern below holds too, at a fraction of its cost (it is asked
// before every statement).
bool startsWithWriteWord(const QString& sql)
{
    qsizetype i = 0;
    while (i < sql.size() && QStringView(u" \t\n\v\f\r").contains(sql.at(i)))
        ++i;
    const QStringView rest = QStringView(sql).mid(i);
    for (const QLatin1StringView word : {QLatin1StringView("INSERT"), QLatin1StringView("UPDATE"),
                                         QLatin1StringView("DELETE"), QLatin1StringView("MERGE")}) {
        if (!rest.startsWith(word, Qt::CaseInsensitive))
            continue;
        if (rest.size() == word.size())
            return true;
        const char16_t next = rest.at(word.size()).unicode();
        const bool wordChar = (next >= u'a' && next <= u'z') || (next >= u'A' && next <= u'Z') ||
                              (next >= u'0' && next <= u'9') || next == u'_';
        if (!wordChar && next < 0x80)
            return true;
    }
    return false;
}

}  // namespace

bool canWaitOnRowLocks(const QString& sql)
{
    if (startsWithWriteWord(sql))
        return true;
    // A save runs the same few texts once a row: each is matched once, and
    // its answer looked up by the text after that.
    constexpr qsizetype kRemembered = 512;
    thread_local QHash<QString, bool> answers;
    if (const auto it = answers.constFind(sql); it != answers.cend())
        return *it;
    static const QRegularExpression writing(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|MERGE)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression locking(QStringLiteral("\\bWITH\\s+LOCK\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    const bool answer = writing.match(sql).hasMatch() || locking.match(sql).hasMatch();
    if (answers.size() >= kRemembered)
        answers.clear();
    answers.insert(sql, answer);
    return answer;
}

LockWaitWatch::LockWaitWatch(const QSqlDatabase& db, bool arm)
{
    if (!arm)
        return;
    const int ms = lockWaitTimeoutMs();
    if (ms <= 0)
        return;
    handle_ = handleOf(db);
    if (!handle_)
        return;
    id_ = Watchdog::instance().arm(handle_, Clock::now() + std::chrono::milliseconds(ms));
}

LockWaitWatch::~LockWaitWatch()
{
    disarm();
}

bool LockWaitWatch::disarm()
{
    if (id_ != 0) {
        fired_ = Watchdog::instance().disarm(id_);
        id_ = 0;
        if (fired_) {
            // A cancel that reached the engine after the statement ended
            // would stop the next one: clear it.
            ISC_STATUS_ARRAY status{};
            isc_db_handle h = handle_;
            fb_cancel_operation(status, &h, fb_cancel_disable);
            fb_cancel_operation(status, &h, fb_cancel_enable);
        }
    }
    return fired_;
}

}  // namespace kv::db
