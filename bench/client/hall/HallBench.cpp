// A hall of 20,000 (or 2,000) users and 2,000 rooms on screen, then single
// updates as the server sends them. The cost of one update must not grow
// with the size of the hall: the summary at the end gives the per-update
// time at both sizes and their ratio.
//
// An update runs through the frame, the list model, the sort proxy and the
// shown view, as in the program. The repaint that follows in the event loop
// covers the rows on screen, whatever the size of the hall; it is timed on
// its own (BM_EventLoopPass), and between updates the event loop runs
// untimed every few hundred updates, as it would between network reads.
//
// Each size is filled anew for every repetition, and the repetitions of the
// two sizes run interleaved, so that a busy spell of the machine falls on
// both alike.

#include "client/hall/CFrameHall.h"

#include "ControlsTestSupport.h"
#include "bench/support/FlatnessReporter.h"
#include "tests/client/hall/FakeHallHost.h"

#include <QApplication>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kRooms = 2000;
constexpr int kSmallHall = 2000;
constexpr int kLargeHall = 20000;
constexpr int kUpdates = 50000;
constexpr int kRepetitions = 5;
constexpr int kUpdatesPerPass = 256;

// The texts of a user's record, made anew for each record as the reader of
// the server's frames does.
QString userId(int user) { return u'u' + QString::number(user); }
QString userNick(int user) { return QStringLiteral("nick-u") + QString::number(user); }

// A login-or-update record (kind 1) of a user already online, with a level
// (the sort key) and an activity drawn from r.
void fillRecord(TKXGoUserInfo& record, int user, quint32 r) {
    record.user_id = userId(user);
    record.user_nickname = userNick(user);
    record.user_level = 1 + qint32((r >> 12) % 30);
    record.user_act = 1 + qint32((r >> 16) % 3);
}

// A hall filled from whole lists, shown, with every list sorted.
struct ShownHall {
    FakeModelServices services;
    FakeHallHost host{services};
    TKXUiContext ctx = controlstest::makeContext(services.texts);
    TFrameHall frame{host, ctx};
    const int users;

    explicit ShownHall(int count, int roomCount = kRooms) : users(count) {
        services.self.user_nickname = QStringLiteral("me");
        TKXGoUserListManager online;
        for (int i = 0; i < users; ++i) {
            auto user = makeUser(userId(i), 1 + i % 30, 1 + i % 3);
            user->user_nickname = userNick(i);
            user->user_countryid = i % 50;
            online.add_user(user.get());
        }
        const auto self = makeUser(QStringLiteral("self"), 9);
        online.add_user(self.get());
        frame.user_Add(1, &online);
        TKXGoRoomListManager rooms;
        static const qint32 kTypes[] = {3, 3, 3, 4, 1, 2, 5, 11, 23};
        for (int i = 0; i < roomCount; ++i) {
            auto room = makeRoom(1000 + i, kTypes[i % 9], 1 + i % 3, QString::number(i % 30));
            rooms.add_room(room.get());
        }
        frame.roomAll_Add(&rooms);
        frame.doUsListSort_IniLog();
        frame.resize(1024, 768);
        frame.show();
        settle();
    }
    ~ShownHall() { frame.hide(); }

    bool listShown() const { return frame.ListView_UsInfo_All->isVisible(); }
    // The event loop's pass between two network reads: repaints and any
    // delayed layout of the views.
    static void settle() { QCoreApplication::processEvents(); }
    // Every kUpdatesPerPass updates, the event loop's pass, untimed.
    void settleNowAndThen(benchmark::State& state) {
        if (++sinceLastPass_ < kUpdatesPerPass) return;
        sinceLastPass_ = 0;
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    // The number of the user in a row of the online list as shown (-1 for
    // the own user).
    int userShownAt(int row) const {
        const QString nick = frame.ListView_UsInfo_All->model()->index(row, 1).data().toString();
        bool ok = false;
        const int user = nick.mid(6).toInt(&ok);
        return ok ? user : -1;
    }

private:
    int sinceLastPass_ = 0;
};

// Pseudo-random but the same for every run.
struct Lcg {
    quint32 state = 12345;
    quint32 next() { return state = state * 1664525u + 1013904223u; }
};

void reportPerItem(benchmark::State& state, const char* name) {
    state.SetItemsProcessed(state.iterations());
    state.counters[name] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A user's record through the frame's user_Add, as the general handler
// passes it on.
void BM_UserRecordUpdate(benchmark::State& state) {
    ShownHall hall(int(state.range(0)));
    if (!hall.listShown()) state.SkipWithError("the online list is not on screen");
    TKXGoUserInfo record;
    Lcg rnd;
    for (auto _ : state) {
        const quint32 r = rnd.next();
        fillRecord(record, int(r % quint32(hall.users)), r);
        hall.frame.user_Add(1, &record, true);
        hall.settleNowAndThen(state);
    }
    reportPerItem(state, "per_update");
}

// The same records into the hall's user store alone, without the lists:
// the part of an update that lies outside the models, proxy and view.
void BM_UserStoreUpdate(benchmark::State& state) {
    ShownHall hall(int(state.range(0)));
    TKXGoUserInfo record;
    Lcg rnd;
    for (auto _ : state) {
        const quint32 r = rnd.next();
        fillRecord(record, int(r % quint32(hall.users)), r);
        if (TKXGoUserInfo* stored = hall.frame.ListMng_User_All->get_user(record.user_id)) stored->update_User(&record);
    }
    reportPerItem(state, "per_update");
}

// A property update of one user: new level and activity.
void BM_UserPropertyUpdate(benchmark::State& state) {
    ShownHall hall(int(state.range(0)));
    if (!hall.listShown()) state.SkipWithError("the online list is not on screen");
    Lcg rnd;
    for (auto _ : state) {
        const quint32 r = rnd.next();
        TKXGoUserPropUpd update(userId(int(r % quint32(hall.users))));
        update.set_prop(14, QString::number(1 + (r >> 12) % 30));
        update.set_prop(18, QString::number(1 + (r >> 16) % 3));
        hall.frame.user_updprops({update});
        hall.settleNowAndThen(state);
    }
    reportPerItem(state, "per_update");
}

// Users coming and going: one arrives, one leaves, each followed by the
// event loop's pass. The view keeps no table of its rows, so a row more or
// less costs about what an update costs; the summary gives the ratio.
void BM_ArriveAndLeave(benchmark::State& state) {
    ShownHall hall(int(state.range(0)));
    if (!hall.listShown()) state.SkipWithError("the online list is not on screen");
    TKXGoUserInfo record;
    int n = 0;
    for (auto _ : state) {
        record.user_id = QStringLiteral("new") + QString::number(n);
        record.user_level = 1 + n % 30;
        record.user_act = 1;
        hall.frame.user_Add(1, &record, true);
        ShownHall::settle();
        hall.frame.user_Delete(1, record.user_id);
        ShownHall::settle();
        ++n;
    }
    reportPerItem(state, "per_pair");
}

// One pass of the event loop after a few updates, one of them on screen:
// the repaint, which must stay short for the window to stay responsive.
void BM_EventLoopPass(benchmark::State& state) {
    ShownHall hall(int(state.range(0)));
    if (!hall.listShown()) state.SkipWithError("the online list is not on screen");
    TKXGoUserInfo record;
    Lcg rnd;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 16; ++i) {
            const quint32 r = rnd.next();
            const int shown = i == 0 ? hall.userShownAt(3 + int(r % 8)) : -1;
            fillRecord(record, shown >= 0 ? shown : int(r % quint32(hall.users)), r);
            hall.frame.user_Add(1, &record, true);
        }
        state.ResumeTiming();
        ShownHall::settle();
    }
    reportPerItem(state, "per_pass");
}

// A whole room list (the server's list at login) arriving in a shown hall
// whose lists are empty: the records into the store, the models, the sort
// and the event loop's pass after it. Reported per room.
void BM_RoomListArrival(benchmark::State& state) {
    const int count = int(state.range(0));
    TKXGoRoomListManager rooms;
    static const qint32 kTypes[] = {3, 3, 3, 4, 1, 2, 5, 11, 23, 9};
    for (int i = 0; i < count; ++i) {
        auto room = makeRoom(1000 + i, kTypes[i % 10], 1 + i % 3, QString::number(i % 30));
        room->rm_fuser_nknm = userNick(i);
        room->rm_suser_nknm = userNick(i + 1);
        rooms.add_room(room.get());
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto hall = std::make_unique<ShownHall>(kSmallHall, 0);
        state.ResumeTiming();
        hall->frame.roomAll_Add(&rooms);
        ShownHall::settle();
        state.PauseTiming();
        hall.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_room"] = benchmark::Counter(double(state.iterations()) * count,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(kSmallHall)->Arg(kLargeHall)->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_UserRecordUpdate)->Apply(sizes)->Iterations(kUpdates);
BENCHMARK(BM_UserStoreUpdate)->Apply(sizes)->Iterations(kUpdates);
BENCHMARK(BM_UserPropertyUpdate)->Apply(sizes)->Iterations(kUpdates);
BENCHMARK(BM_ArriveAndLeave)->Apply(sizes)->Iterations(2000);
BENCHMARK(BM_EventLoopPass)->Apply(sizes)->Iterations(200);
BENCHMARK(BM_RoomListArrival)->Apply(sizes)->Iterations(3);

// The ratios, then one arrival or departure over one record update.
class HallReporter final : public benchsupport::FlatnessReporter {
public:
    HallReporter()
        : FlatnessReporter(kSmallHall, kLargeHall, "users",
                           "Processor time per update (per pass for BM_EventLoopPass, per arrival and departure for\n"
                           "BM_ArriveAndLeave)") {}

private:
    // One arrival or departure (half a pair) over one record update, at
    // each size, from the medians.
    void reportMore() override {
        Times& all = times();
        const auto pairs = all.find("BM_ArriveAndLeave");
        const auto updates = all.find("BM_UserRecordUpdate");
        if (pairs == all.end() || updates == all.end()) return;
        std::printf("\nOne arrival or departure over one update (medians):\n");
        for (const int size : {kSmallHall, kLargeHall}) {
            const std::string key = std::to_string(size);
            if (!pairs->second.count(key) || !updates->second.count(key)) continue;
            const double arrival = median(pairs->second[key]) / 2;
            const double update = median(updates->second[key]);
            std::printf("%6d users %8.2f us / %6.2f us = %.1f\n", size, arrival, update, arrival / update);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HallReporter reporter;
    benchsupport::runInterleaved(argc, argv, reporter);
    return 0;
}
