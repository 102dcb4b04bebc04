// What the client pays per territory estimate: loading the library and
// setting up a position stone by stone, and one SetMove on a full board;
// the tactical chain judgment of middle-game positions at each level, the
// evaluation passes that follow it, and the whole estimate.

#include "tests/engine/NuvradLibrary.h"
#include "tests/engine/RandomPlay.h"

#include "engine/UnitAssessment.h"
#include "engine/UnitBuilder.h"
#include "engine/UnitEvaluation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

struct Stone {
    std::int32_t point;
    std::int32_t colour;
};

// A seeded random game of legal moves on 19 lines.
std::vector<Stone> randomGame(int moves, unsigned seed = 7) {
    auto engine = std::make_unique<nuvrad::NuvradEngine>();
    engine->FirstInitial();
    engine->NewEvent(19);
    std::mt19937 rng(seed);
    std::vector<Stone> game;
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
    for (int i = 0; i < moves; ++i) {
        const int colour = 1 + i % 2;
        const std::int32_t p = enginetest::randomLegalPoint(*engine, 19, colour, rng);
        engine->SetMove(p, colour, &count, captured.data());
        game.push_back({p, colour});
    }
    return game;
}

const std::vector<Stone>& position250() {
    static const std::vector<Stone> game = randomGame(250);
    return game;
}

// Loads the library and starts the engine; false (and the benchmark skipped) when it does not load.
bool start(enginetest::NuvradLibrary& lib, benchmark::State& state) {
    if (!lib.loaded()) {
        state.SkipWithError("libNuvrad.so did not load");
        return false;
    }
    lib.FirstInitial();
    return true;
}

void setUpPosition(enginetest::NuvradLibrary& lib) {
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
    lib.NewEvent(19);
    for (const Stone& s : position250()) lib.SetMove(s.point, s.colour, &count, captured.data());
    benchmark::DoNotOptimize(count);
}

void BM_LoadNewEventAnd250SetMoves(benchmark::State& state) {
    position250();
    for (auto _ : state) {
        enginetest::NuvradLibrary lib;
        if (!start(lib, state)) return;
        setUpPosition(lib);
    }
}
BENCHMARK(BM_LoadNewEventAnd250SetMoves)->Unit(benchmark::kMicrosecond);

// The same set-up on a library that stays loaded: the engine's own share.
void BM_NewEventAnd250SetMoves(benchmark::State& state) {
    enginetest::NuvradLibrary lib;
    if (!start(lib, state)) return;
    position250();
    for (auto _ : state) setUpPosition(lib);
}
BENCHMARK(BM_NewEventAnd250SetMoves)->Unit(benchmark::kMicrosecond);

void BM_SetMoveOnFullBoard(benchmark::State& state) {
    enginetest::NuvradLibrary lib;
    if (!start(lib, state)) return;
    setUpPosition(lib);
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
    std::vector<std::int32_t> empty;
    for (int y = 1; y <= 19; ++y)
        for (int x = 1; x <= 19; ++x)
            if (lib.CanGo(enginetest::xyOf(x, y), 1) == 1) empty.push_back(enginetest::xyOf(x, y));
    std::size_t next = 0;
    for (auto _ : state) {
        const std::int32_t p = empty[next++ % empty.size()];
        const auto start = std::chrono::steady_clock::now();
        lib.SetMove(p, 1, &count, captured.data());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        lib.UnMove(&count, captured.data());
    }
    state.counters["empty points"] = static_cast<double>(empty.size());
}
BENCHMARK(BM_SetMoveOnFullBoard)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Twenty middle-game positions: seeded games of 140 moves on 19 lines, each
// on its own engine set to the core level given (7 is the default, left
// without SetLevel).
std::vector<std::unique_ptr<nuvrad::NuvradEngine>> middleGameEngines(int level) {
    constexpr int Positions = 20;
    std::vector<std::unique_ptr<nuvrad::NuvradEngine>> engines;
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
    for (int i = 0; i < Positions; ++i) {
        auto engine = std::make_unique<nuvrad::NuvradEngine>();
        engine->FirstInitial();
        if (level != 7) engine->SetLevel(static_cast<std::uint32_t>(level - 1));
        engine->NewEvent(19);
        for (const Stone& s : randomGame(140, 100 + static_cast<unsigned>(i)))
            engine->SetMove(s.point, s.colour, &count, captured.data());
        engines.push_back(std::move(engine));
    }
    return engines;
}

// The tactical chain judgment of the twenty middle-game positions at the
// core level of the argument: every chain with one to three liberties is
// read with either side to move.
void BM_JudgeChains(benchmark::State& state) {
    const auto engines = middleGameEngines(static_cast<int>(state.range(0)));
    std::int64_t readings = 0;
    int largest = 0;
    for (auto _ : state) {
        for (auto& engine : engines) {
            auto& core = const_cast<nuvrad::Core&>(engine->think().core());
            const nuvrad::JudgeStats stats = core.JudgeChains();
            readings += stats.readings;
            largest = std::max(largest, stats.largestTree);
        }
    }
    state.counters["readings/s"] = benchmark::Counter(static_cast<double>(readings), benchmark::Counter::kIsRate);
    state.counters["largest tree"] = largest;
    state.counters["level"] = static_cast<double>(engines.front()->think().core().position().header.Level);
}
BENCHMARK(BM_JudgeChains)->Arg(1)->Arg(3)->Arg(5)->Arg(7)->Unit(benchmark::kMillisecond);

// The evaluation passes of the territory judgment over the same twenty
// middle-game positions, each timed (CPU time per position) beside the
// tactical chain judgment that precedes it: the influence pass, the units
// with the connection judge, then their assessment and evaluation (unit
// analysis, kills, shape pass and totals).
void BM_EvaluationPasses(benchmark::State& state) {
    const auto engines = middleGameEngines(7);
    // Thread CPU time, so that other work on the machine does not count.
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    };
    double judging = 0;
    double influence = 0;
    double units = 0;
    double life = 0;
    std::int64_t positions = 0;
    int unitCount = 0;
    for (auto _ : state) {
        for (auto& engine : engines) {
            auto& core = const_cast<nuvrad::Core&>(engine->think().core());
            const double t0 = now();
            core.JudgeChains();
            const double t1 = now();
            core.EvaluateInfluence();
            const double t2 = now();
            const bool none = nuvrad::UnitBuilder(core).BuildUnits();
            const double t3 = now();
            if (!none) {
                nuvrad::UnitAssessment(core).AssessUnits();
                nuvrad::UnitEvaluation(core).CoreEvaluateUnits();
            }
            const double t4 = now();
            judging += t1 - t0;
            influence += t2 - t1;
            units += t3 - t2;
            life += t4 - t3;
            unitCount += core.evaluation().UnitStones[0];
            ++positions;
        }
    }
    auto perPosition = [&](double us) { return us / static_cast<double>(std::max<std::int64_t>(positions, 1)); };
    state.counters["chain judgment us/position"] = perPosition(judging);
    state.counters["influence us/position"] = perPosition(influence);
    state.counters["units+connections us/position"] = perPosition(units);
    state.counters["assessment+evaluation us/position"] = perPosition(life);
    state.counters["highest unit"] =
        static_cast<double>(unitCount) / static_cast<double>(std::max<std::int64_t>(positions, 1));
}
BENCHMARK(BM_EvaluationPasses)->Unit(benchmark::kMillisecond);

// The whole territory estimate as the client asks for it, over the same
// twenty middle-game positions: chain judgment, influence, units, their
// analysis and evaluation, the shape pass and the status map.
void BM_CalcTerritory(benchmark::State& state) {
    const auto engines = middleGameEngines(7);
    std::vector<std::int32_t> values(361);
    std::int64_t positions = 0;
    for (auto _ : state) {
        for (auto& engine : engines) {
            engine->CalcTerritory(values.data());
            benchmark::DoNotOptimize(values.data());
            ++positions;
        }
    }
    state.counters["per position"] =
        benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CalcTerritory)->Unit(benchmark::kMillisecond);

}  // namespace
