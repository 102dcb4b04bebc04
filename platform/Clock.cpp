#include "Clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

class QtTimer final : public Timer {
public:
    QtTimer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (callback_) callback_();
        });
    }
    void setCallback(std::function<void()> callback) override { callback_ = std::move(callback); }
    void setSingleShot(bool singleShot) override { timer_.setSingleShot(singleShot); }
    void setInterval(int ms) override { timer_.setInterval(ms); }
    int interval() const override { return timer_.interval(); }
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> callback_;
};

const QElapsedTimer& processTimer() {
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

}  // namespace

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

qint64 SystemClock::elapsedMs() const { return processTimer().elapsed(); }

std::unique_ptr<Timer> SystemClock::createTimer() { return std::make_unique<QtTimer>(); }

class ManualClock::ManualTimer final : public Timer {
public:
    explicit ManualTimer(ManualClock& clock) : clock_(clock) { clock_.timers_.push_back(this); }
    ~ManualTimer() override { std::erase(clock_.timers_, this); }

    void setCallback(std::function<void()> callback) override { callback_ = std::move(callback); }
    void setSingleShot(bool singleShot) override { singleShot_ = singleShot; }
    void setInterval(int ms) override { interval_ = std::max(0, ms); }
    int interval() const override { return interval_; }
    void start() override {
        active_ = true;
        due_ = clock_.elapsed_ + interval_;
        serial_ = clock_.nextSerial_++;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }

    bool active_ = false;
    bool singleShot_ = false;
    int interval_ = 0;
    qint64 due_ = 0;
    quint64 serial_ = 0;
    std::function<void()> callback_;

private:
    ManualClock& clock_;
};

ManualClock::ManualClock(QDateTime start) : start_(std::move(start)) {}

ManualClock::~ManualClock() = default;

QDateTime ManualClock::now() const { return start_.addMSecs(elapsed_); }

std::unique_ptr<Timer> ManualClock::createTimer() { return std::make_unique<ManualTimer>(*this); }

void ManualClock::setNow(const QDateTime& now) { start_ = now.addMSecs(-elapsed_); }

int ManualClock::activeTimers() const {
    return static_cast<int>(
        std::count_if(timers_.begin(), timers_.end(), [](const ManualTimer* t) { return t->active_; }));
}

void ManualClock::advance(qint64 ms) {
    const qint64 target = elapsed_ + std::max<qint64>(0, ms);
    for (;;) {
        // The earliest due timer; callbacks may create, stop or destroy timers.
        ManualTimer* next = nullptr;
        for (ManualTimer* t : timers_) {
            if (!t->active_ || t->due_ > target) continue;
            if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->serial_ < next->serial_)) next = t;
        }
        if (!next) break;
        elapsed_ = next->due_;
        if (next->singleShot_) {
            next->active_ = false;
        } else {
            // A zero interval would fire forever within one instant: move on by 1 ms.
            next->due_ = elapsed_ + std::max(1, next->interval_);
            next->serial_ = nextSerial_++;
        }
        const auto callback = next->callback_;
        if (callback) callback();
    }
    elapsed_ = target;
}

}  // namespace platform
