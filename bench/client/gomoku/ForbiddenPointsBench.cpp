// Judges every empty point of 1,000 seeded random middle-game positions for
// black's forbidden status.
#include "client/gomoku/core/CKXWZQBoard.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

std::vector<TKXWZQBoard> middleGames(int count) {
    std::mt19937 rng(16102);
    std::vector<TKXWZQBoard> boards(static_cast<size_t>(count));
    for (TKXWZQBoard& board : boards) {
        board.Ini_BdRoad(15);
        // Stones cluster around the centre, as in real games.
        std::normal_distribution<double> coord(7.0, 3.0);
        std::uniform_int_distribution<int> stones(40, 80);
        const int total = stones(rng);
        for (int placed = 0; placed < total;) {
            const int x = static_cast<int>(coord(rng) + 0.5), y = static_cast<int>(coord(rng) + 0.5);
            if (!Is_InBoard(15, x, y) || board.Get_StnInBd(x, y)->p_col != WZQ_EMPTY) continue;
            board.Std_AddOneStn(x, y, placed % 2 ? WZQ_WHITE : WZQ_BLACK);
            ++placed;
        }
    }
    return boards;
}

void BM_ForbiddenPoints(benchmark::State& state) {
    std::vector<TKXWZQBoard> boards = middleGames(1000);
    int64_t points = 0;
    int forbidden = 0;
    for (auto _ : state) {
        for (TKXWZQBoard& board : boards)
            for (int y = 0; y < 15; ++y)
                for (int x = 0; x < 15; ++x) {
                    if (board.Get_StnInBd(x, y)->p_col != WZQ_EMPTY) continue;
                    forbidden += board.Get_BkFbState(x, y, WZQ_BLACK) != 0;
                    ++points;
                }
    }
    benchmark::DoNotOptimize(forbidden);
    state.counters["points_per_second"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ForbiddenPoints)->Unit(benchmark::kMillisecond);

}  // namespace
