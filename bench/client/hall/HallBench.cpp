// A hall of 20,000 (or 2,000) users and 2,000 rooms, then single-user
// updates as the server sends them: the cost of one update must not grow
// with the size of the hall.

#include "client/hall/CFrameHall.h"

#include "ControlsTestSupport.h"
#include "tests/client/hall/FakeHallHost.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRooms = 2000;

// A hall filled from whole lists, ready for updates.
struct FilledHall {
    FakeModelServices services;
    FakeHallHost host{services};
    TKXUiContext ctx = controlstest::makeContext(services.texts);
    TFrameHall frame{host, ctx};
    QStringList ids;

    explicit FilledHall(int users) {
        services.self.user_nickname = QStringLiteral("me");
        TKXGoUserListManager online;
        for (int i = 0; i < users; ++i) {
            auto user = makeUser(QStringLiteral("u%1").arg(i), 1 + i % 30, 1 + i % 3);
            user->user_countryid = i % 50;
            online.add_user(user.get());
            ids << user->user_id;
        }
        const auto self = makeUser(QStringLiteral("self"), 9);
        online.add_user(self.get());
        frame.user_Add(1, &online);
        TKXGoRoomListManager rooms;
        static const qint32 kTypes[] = {3, 3, 3, 4, 1, 2, 5, 11, 23};
        for (int i = 0; i < kRooms; ++i) {
            auto room = makeRoom(1000 + i, kTypes[i % 9], 1 + i % 3, QString::number(i % 30));
            rooms.add_room(room.get());
        }
        frame.roomAll_Add(&rooms);
        frame.doUsListSort_IniLog();
    }
};

// Pseudo-random but the same for every run.
struct Lcg {
    quint32 state = 12345;
    quint32 next() { return state = state * 1664525u + 1013904223u; }
};

void BM_SingleUserUpdates(benchmark::State& state) {
    FilledHall hall(int(state.range(0)));
    Lcg rnd;
    for (auto _ : state) {
        const quint32 r = rnd.next();
        const QString& id = hall.ids[int(r % quint32(hall.ids.size()))];
        if ((r >> 8) % 5 == 0) {
            // A login-or-update record of a user already online.
            const auto record = makeUser(id, 1 + int((r >> 12) % 30), 1 + int((r >> 16) % 3));
            hall.frame.user_Add(1, record.get(), true);
        } else {
            // A property update: new level (the sort key) and activity.
            TKXGoUserPropUpd update(id);
            update.set_prop(14, QString::number(1 + (r >> 12) % 30));
            update.set_prop(18, QString::number(1 + (r >> 16) % 3));
            hall.frame.user_updprops({update});
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SingleUserUpdates)->Arg(2000)->Arg(20000)->Iterations(50000)->Unit(benchmark::kMicrosecond);

// Users coming and going: one arrives, one leaves.
void BM_ArriveAndLeave(benchmark::State& state) {
    FilledHall hall(int(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        const auto user = makeUser(QStringLiteral("new%1").arg(n), 1 + n % 30);
        hall.frame.user_Add(1, user.get(), true);
        hall.frame.user_Delete(1, user->user_id);
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArriveAndLeave)->Arg(2000)->Arg(20000)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
