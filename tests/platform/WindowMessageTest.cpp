#include "platform/WindowMessage.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Receiver : public QObject, public platform::WindowMessageReceiver {
public:
    void windowMessage(quint32 msg, qintptr wparam, qintptr lparam) override {
        log.push_back({msg, wparam, lparam});
        EXPECT_EQ(QThread::currentThread(), thread());
    }
    struct Entry {
        quint32 msg;
        qintptr w, l;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> log;
};

TEST(WindowMessage, PostIsQueuedAndOrdered) {
    Receiver r;
    EXPECT_TRUE(platform::postMessage(&r, 2024, 1, 2));
    EXPECT_TRUE(platform::postMessage(&r, 2025, 3, 4));
    EXPECT_TRUE(r.log.empty()) << "posting never delivers at once";
    QCoreApplication::processEvents();
    EXPECT_EQ(r.log, (std::vector<Receiver::Entry>{{2024, 1, 2}, {2025, 3, 4}}));
}

TEST(WindowMessage, SendIsDirect) {
    Receiver r;
    platform::sendMessage(r, 2030, 7, 8);
    EXPECT_EQ(r.log, (std::vector<Receiver::Entry>{{2030, 7, 8}}));
}

// A receiver that writes into a log which outlives it.
class LoggingReceiver : public QObject, public platform::WindowMessageReceiver {
public:
    LoggingReceiver(std::vector<quint32>& log, quint32 mark) : log_(log), mark_(mark) {}
    void windowMessage(quint32 msg, qintptr, qintptr) override { log_.push_back(mark_ + msg); }

private:
    std::vector<quint32>& log_;
    quint32 mark_;
};

TEST(WindowMessage, MessageToDestroyedTargetIsDropped) {
    std::vector<quint32> log;
    auto gone = std::make_unique<LoggingReceiver>(log, 10000);
    LoggingReceiver stays(log, 20000);
    EXPECT_TRUE(platform::postMessage(gone.get(), 2024));
    EXPECT_TRUE(platform::postMessage(&stays, 2025));
    EXPECT_TRUE(platform::postMessage(gone.get(), 2026));
    gone.reset();
    QCoreApplication::processEvents();  // the freed receiver is never called
    EXPECT_EQ(log, std::vector<quint32>{22025}) << "only the living receiver's message arrives";
}

TEST(WindowMessage, RefusesNonReceivers) {
    QObject plain;
    EXPECT_FALSE(platform::postMessage(&plain, 2024));
    EXPECT_FALSE(platform::postMessage(nullptr, 2024));
}

TEST(WindowMessage, PostFromWorkerThreadArrivesOnOwnerThread) {
    Receiver r;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (int i = 0; i < 50; ++i) platform::postMessage(&r, 2024, i, 0);
    }));
    worker->start();
    worker->wait();
    QCoreApplication::processEvents();
    ASSERT_EQ(r.log.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(r.log[static_cast<size_t>(i)].w, i);
}

}  // namespace
