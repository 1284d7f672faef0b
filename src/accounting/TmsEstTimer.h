#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace kv::accounting {

// The estimated-time timer of a long job: while enabled it wakes up every
// Interval milliseconds and reports the time elapsed since it was enabled and
// the whole job's estimated duration at the pace measured so far (total ×
// elapsed / current, 0 while nothing is done). Durations are in days, as the
// date-time values of the desktop modules (one second = 1/86400).
class TmsEstTimer : public QObject {
    Q_OBJECT
public:
    using GetCount = std::function<void(TmsEstTimer& sender, int& count)>;
    using DisplayTime = std::function<void(TmsEstTimer& sender, double days)>;

    explicit TmsEstTimer(QObject* parent = nullptr);
    ~TmsEstTimer() override;

    unsigned Interval() const { return interval_; }
    void setInterval(unsigned interval);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    QString Version() const { return QStringLiteral("1.0"); }
    void setVersion(const QString&) {}
    // The moment the timer was last enabled; null while disabled.
    QDateTime StartTime() const { return startTime_; }

    GetCount OnGetCurrentCount;
    GetCount OnGetTotalCount;
    DisplayTime OnDisplayEstTime;
    DisplayTime OnDisplayElapsedTime;

    // One tick, as the timer runs it.
    void Tick();
    bool ticking() const { return timer_.isActive(); }
    // The clock the ticks read (tests set their own).
    std::function<QDateTime()> agora = [] { return QDateTime::currentDateTime(); };

private:
    void UpdateTimer();

    QTimer timer_;
    unsigned interval_ = 1000;
    bool enabled_ = false;
    QDateTime startTime_;
};

}  // namespace kv::accounting
