#pragma once

#include <QDateTime>

#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace platform {

// A timer made by a Clock. Single-shot or repeating; the callback runs on the
// thread that owns the clock's timers (the user-interface thread).
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setCallback(std::function<void()> callback) = 0;
    virtual void setSingleShot(bool singleShot) = 0;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void start() = 0;
    void start(int ms) {
        setInterval(ms);
        start();
    }
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// The time of day and timers. Code driven by timers or the time of day takes
// a Clock so that tests can run it by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;     // local wall-clock time
    virtual qint64 elapsedMs() const = 0;  // monotonic milliseconds
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

// The real clock: QTimer and the system clock.
class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    qint64 elapsedMs() const override;
    std::unique_ptr<Timer> createTimer() override;
};

// A clock that moves only when told. advance() fires every timer that falls
// due, in order of due time (then of start), and repeating timers as often as
// they fall due. Timers must not outlive the clock.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    ~ManualClock() override;

    QDateTime now() const override;
    qint64 elapsedMs() const override { return elapsed_; }
    std::unique_ptr<Timer> createTimer() override;

    void advance(qint64 ms);
    void setNow(const QDateTime& now);
    int activeTimers() const;

private:
    class ManualTimer;
    friend class ManualTimer;

    QDateTime start_;
    qint64 elapsed_ = 0;
    quint64 nextSerial_ = 0;
    std::vector<ManualTimer*> timers_;  // not owning
};

}  // namespace platform
