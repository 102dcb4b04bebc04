// Property updates on a hall user list: the cost of one update must not grow
// with the number of listed users.
#include "client/model/TKXGoUserInfo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

constexpr int kUpdates = 100000;

QString userId(int i) { return QStringLiteral("user%1.3").arg(i); }

void fillList(TKXGoUserListManager& list, int users) {
    TKXGoUserInfo user;
    for (int i = 0; i < users; ++i) {
        user.user_id = userId(i);
        user.user_nickname = QStringLiteral("nick%1").arg(i);
        user.user_level = i % 36;
        user.user_act = 1 + i % 5;
        list.add_user(&user);
    }
}

// Updates of one to three properties each, on users picked at random.
QList<TKXGoUserPropUpd> makeUpdates(int users) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> pickUser(0, users - 1);
    std::uniform_int_distribution<int> pickProperty(1, 30);
    std::uniform_int_distribution<int> pickCount(1, 3);
    QList<TKXGoUserPropUpd> updates;
    updates.reserve(kUpdates);
    for (int i = 0; i < kUpdates; ++i) {
        TKXGoUserPropUpd update(userId(pickUser(random)));
        for (int n = pickCount(random); n > 0; --n) update.set_prop(pickProperty(random), QString::number(i % 1000));
        updates.append(std::move(update));
    }
    return updates;
}

void BM_FillUserList(benchmark::State& state) {
    const int users = int(state.range(0));
    for (auto _ : state) {
        TKXGoUserListManager list;
        fillList(list, users);
        benchmark::DoNotOptimize(list.get_size());
    }
    state.SetItemsProcessed(state.iterations() * users);
}

void BM_UserPropertyUpdates(benchmark::State& state) {
    const int users = int(state.range(0));
    TKXGoUserListManager list;
    fillList(list, users);
    const QList<TKXGoUserPropUpd> updates = makeUpdates(users);
    for (auto _ : state) {
        const QList<TKXGoUserInfo*> changed = list.upd_UsProp(updates);
        benchmark::DoNotOptimize(changed.size());
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
    state.counters["ns_per_update"] = benchmark::Counter(double(state.iterations()) * kUpdates,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                         benchmark::Counter::OneK::kIs1000);
}

}  // namespace

BENCHMARK(BM_FillUserList)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
// The per-update figure to compare between the two sizes is the minimum of
// the repetitions, the one least disturbed by other work on the machine.
BENCHMARK(BM_UserPropertyUpdates)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
