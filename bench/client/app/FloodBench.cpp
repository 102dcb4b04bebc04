// A hostile server against the real main window: 10,000 error codes at
// once, small frames without pause while a question holds its message, a
// list of 100,000 rooms, ten lists of 100,000 rooms each another, and a
// flood of small frames that the window finds waiting all at once. Each run
// reports the growth of resident memory over the logged-in window (peak,
// MB) and the longest stall of the event loop (ms), as a user meets it: a
// window that does not answer, with the processor time of that stall (on a
// busy machine the system takes the processor away from the window during
// a stall; the processor time is the window's own work). The peer runs in
// the same thread and checks each frame it sends against its tables; where
// that check is not the window's work, the watch starts after the sending.
//
// The goal: no stall over 50 ms in the optimised build (scripts/bench),
// whatever the server sends, and memory that stops growing where the hall's
// bounds say.
//
// A box answers at once, except the first one of the run, which stays open
// (its event loop running) until the flood has arrived.

#include "BenchWindow.h"
#include "ConditionsAnswer.h"

#include "client/app/CZKMFormGoGame.h"
#include "client/go/CFramePlayGoRoom.h"
#include "client/net/TKXGONETUtils.h"

#include <QFile>
#include <QSignalBlocker>
#include <QTcpSocket>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <vector>

namespace {

using benchwin::waitFor;

qint64 residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// This thread's processor time, in nanoseconds.
qint64 threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The longest gap between passes of the event loop (nested loops count) and
// the peak resident memory, sampled on each pass. The gap's processor time
// beside it: on a busy machine the system takes the processor away during a
// gap, and the processor time is what the window's own work took.
class LoopWatch {
public:
    LoopWatch() : baseKb_(residentKb()), peakKb_(baseKb_) {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        clock_.start();
        timer_.start();
    }
    void report(benchmark::State& state) {
        tick();
        state.counters["rss_growth_MB"] = double(peakKb_ - baseKb_) / 1024;
        state.counters["longest_stall_ms"] = double(longestNs_) / 1e6;
        state.counters["longest_stall_cpu_ms"] = double(longestCpuNs_) / 1e6;
    }
    void tick() {
        const qint64 now = clock_.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        longestNs_ = std::max(longestNs_, now - lastNs_);
        longestCpuNs_ = std::max(longestCpuNs_, cpu - lastCpuNs_);
        lastNs_ = now;
        lastCpuNs_ = cpu;
        if (++ticks_ % 8 == 0) peakKb_ = std::max(peakKb_, residentKb());
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastNs_ = 0;
    qint64 longestNs_ = 0;
    qint64 lastCpuNs_ = threadCpuNs();
    qint64 longestCpuNs_ = 0;
    qint64 baseKb_;
    qint64 peakKb_;
    int ticks_ = 0;
};

QByteArray errorFrame(qint32 code) {
    return TKXGONETUtils::crt_Msg(1, -1, net::SequenceBuilder().integer(code).build());
}

// Rooms as a busy hall lists them: half playing, half waiting for an
// opponent; the whole list stays within the greatest frame. The rooms are
// numbered from first.
QByteArray roomList(int count, int first = 1000) {
    net::SequenceBuilder rooms;
    for (int i = 0; i < count; ++i) {
        const bool playing = i % 2 == 1;
        rooms.sequence(net::SequenceBuilder()
                           .integer(first + i)
                           .integer(i % 3 == 0 ? 4 : 3)
                           .integer(1 + i % 3)
                           .integer(0)
                           .string(QString::number(i % 5000))
                           .string("14")
                           .integer(0)
                           .string(playing ? QString::number((i + 7) % 5000) : QString())
                           .string(playing ? "15" : "")
                           .integer(0)
                           .integer(playing ? 3 : 1)
                           .string("")
                           .boolean(false)
                           .integer(0)
                           .string("")
                           .boolean(false)
                           .boolean(false)
                           .boolean(false)
                           .integer(0));
    }
    return TKXGONETUtils::crt_Msg(2, 102, rooms.build());
}

struct Fixture {};
Fixture* theFixture = nullptr;

// 10,000 error codes, each another, arrive while the first box is open;
// then the boxes that wait are shown.
void BM_ErrorCodeFlood(benchmark::State& state) {
    for (auto _ : state) {
        benchwin::LoggedInWindow w(apptest::hallPeerScript());
        if (!w.ok) return state.SkipWithError("the main window did not log in");
        LoopWatch watch;
        bool through = false;
        w.boxes.whileOpen = [&] {
            QByteArray flood;
            for (int i = 1; i <= 10000; ++i) flood += errorFrame(70000 + i);
            w.peer.sendOnNormal(flood);
            w.peer.sendOnNormal(roomList(1));
            through = waitFor([&] { return w.form->hallFrame()->get_RoomInfo_InAll(1000) != nullptr; }, 600000);
        };
        w.peer.sendOnNormal(errorFrame(70000));
        if (!waitFor([&] { return through && w.form->waitingBoxes().waiting() == 0; }, 600000))
            return state.SkipWithError("the flood did not get through");
        watch.report(state);
        state.counters["boxes"] = double(w.boxes.shown.size());
    }
}

// The opponent asks to count; while the question is open the server sends
// 40 MB of small frames in 1 MB writes, until the connection ends.
void BM_SmallFramesWhileAQuestionWaits(benchmark::State& state) {
    for (auto _ : state) {
        benchwin::LoggedInWindow w(apptest::hallPeerScript());
        if (!w.ok) return state.SkipWithError("the main window did not log in");
        TKXGOGameRuleInfo rule;
        rule.game_rule = 1;
        rule.game_road = 9;
        rule.game_type = 2;
        rule.time_base = 10;
        rule.time_sec = 30;
        rule.time_count = 3;
        rule.stone_col = 1;
        apptest::ConditionsAnswer conditions(rule);
        w.peer.sendOnNormal(TKXGONETUtils::crt_Msg(
            2, 107, net::SequenceBuilder().integer(50).integer(2).string("demo").string("u1002").build()));
        if (!waitFor([&] { return conditions.answered; })) return state.SkipWithError("no conditions");
        TFramePlayGoRoom* room = w.form->goGame().get_GamePlayRoom(50);
        w.peer.sendOnNormal(TKXGONETUtils::crt_Msg(0, 606, net::SequenceBuilder().integer(50).string("demo").build()));
        if (!room || !waitFor([&] { return room->is_InGaming(); })) return state.SkipWithError("no game");

        LoopWatch watch;
        const QByteArray small = TKXGONETUtils::crt_Msg(0, 2102, net::SequenceBuilder().integer(1).build());
        QByteArray chunk;
        while (chunk.size() < 1024 * 1024) chunk += small;
        qint64 sent = 0;
        w.boxes.whileOpen = [&] {
            while (sent < 40ll * 1024 * 1024 && w.peer.sendOnNormal(chunk)) {
                sent += chunk.size();
                QCoreApplication::processEvents();
            }
            waitFor([&] { return w.peer.openConnections() == 0; }, 60000);
        };
        w.peer.sendOnNormal(TKXGONETUtils::crt_Msg(0, 801, std::make_unique<TKXGONETSERIntegerObject>(50)));
        waitFor([&] { return !w.boxes.whileOpen; }, 600000);
        watch.report(state);
        state.counters["sent_MB"] = double(sent) / (1024 * 1024);
    }
}

// A list of 100,000 rooms arrives in the hall.
void BM_LargeRoomList(benchmark::State& state) {
    const int count = int(state.range(0));
    const QByteArray list = roomList(count);
    for (auto _ : state) {
        benchwin::LoggedInWindow w(apptest::hallPeerScript());
        if (!w.ok) return state.SkipWithError("the main window did not log in");
        // The peer checks what it sends before the window runs again: the
        // watch starts after it.
        w.peer.sendOnNormal(list);
        LoopWatch watch;
        TFrameHall& hall = *w.form->hallFrame();
        if (!waitFor([&] { return hall.get_RoomInfo_InAll(1000 + count - 1) && hall.pendingRoomRows() == 0; }, 600000))
            return state.SkipWithError("the list did not arrive");
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();  // the repaint after the last rows
        watch.report(state);
        state.counters["frame_MB"] = double(list.size()) / (1024 * 1024);
    }
}

// The hall's rooms, counted by number.
int roomsHeld(const TFrameHall& hall, int first, int count) {
    int held = 0;
    for (int i = 0; i < count; ++i) held += hall.get_RoomInfo_InAll(first + i) != nullptr;
    return held;
}

// One room created or changed, with its note.
QByteArray roomChange(qint32 number, const QString& note) {
    return TKXGONETUtils::crt_Msg(2, 108,
                                  net::SequenceBuilder()
                                      .integer(number)
                                      .integer(3)
                                      .integer(1)
                                      .integer(0)
                                      .string("u1")
                                      .string("14")
                                      .integer(0)
                                      .string("")
                                      .string("")
                                      .integer(0)
                                      .integer(1)
                                      .string(note)
                                      .boolean(false)
                                      .integer(0)
                                      .string("")
                                      .boolean(false)
                                      .boolean(false)
                                      .boolean(false)
                                      .integer(0)
                                      .build());
}

// Ten lists of 100,000 rooms each, every room another, at once; a change of
// the first room after them shows that all were handled.
void BM_ManyRoomLists(benchmark::State& state) {
    constexpr int kLists = 10;
    constexpr int kRooms = 100000;
    std::vector<QByteArray> lists;
    for (int l = 0; l < kLists; ++l) lists.push_back(roomList(kRooms, 1000 + l * kRooms));
    for (auto _ : state) {
        benchwin::LoggedInWindow w(apptest::hallPeerScript());
        if (!w.ok) return state.SkipWithError("the main window did not log in");
        TFrameHall& hall = *w.form->hallFrame();
        for (const QByteArray& list : lists) w.peer.sendOnNormal(list);
        w.peer.sendOnNormal(roomChange(1000, QStringLiteral("end")));
        LoopWatch watch;
        const auto done = [&] {
            const TKXGoRoomInfo* first = hall.get_RoomInfo_InAll(1000);
            return first && first->room_msg == QStringLiteral("end") && hall.pendingRoomRows() == 0;
        };
        if (!waitFor(done, 1200000)) return state.SkipWithError("the lists did not arrive");
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        watch.report(state);
        state.counters["rooms_held"] = double(roomsHeld(hall, 1000, kLists * kRooms));
    }
}

// 700,000 small frames (29 MB) wait unread while the window is elsewhere (the
// socket's read events are held back), then it reads them: one read takes
// what the socket holds. A room change behind them shows they were handled.
void BM_FloodReadInOneGo(benchmark::State& state) {
    const int frames = int(state.range(0));
    const QByteArray small = TKXGONETUtils::crt_Msg(0, 2102, net::SequenceBuilder().integer(1).build());
    QByteArray flood;
    flood.reserve(qsizetype(frames) * small.size());
    for (int i = 0; i < frames; ++i) flood += small;
    for (auto _ : state) {
        benchwin::LoggedInWindow w(apptest::hallPeerScript());
        if (!w.ok) return state.SkipWithError("the main window did not log in");
        QTcpSocket* normal = nullptr;
        for (QTcpSocket* s : w.form->connection().findChildren<QTcpSocket*>())
            if (s->state() == QAbstractSocket::ConnectedState && s->peerPort() != w.peer.queryPort()) normal = s;
        if (!normal) return state.SkipWithError("no connection");
        qint64 waiting = 0;
        {
            const QSignalBlocker elsewhere(normal);
            w.peer.sendOnNormal(flood + roomChange(999999, QStringLiteral("end")));
            qint64 last = -1;
            while (normal->bytesAvailable() != last) {
                last = normal->bytesAvailable();
                waitFor([] { return false; }, 300);
            }
            waiting = normal->bytesAvailable();
        }
        LoopWatch watch;
        emit normal->channelReadyRead(0);
        if (!waitFor([&] { return w.form->hallFrame()->get_RoomInfo_InAll(999999) != nullptr; }, 600000))
            return state.SkipWithError("the flood did not get through");
        watch.report(state);
        state.counters["waiting_MB"] = double(waiting) / (1024 * 1024);
        state.counters["flood_MB"] = double(flood.size()) / (1024 * 1024);
    }
}

BENCHMARK(BM_ErrorCodeFlood)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallFramesWhileAQuestionWaits)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeRoomList)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyRoomLists)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloodReadInOneGo)->Arg(700000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchwin::runBenchmarks(argc, argv, theFixture); }
