#pragma once

// One think on a set-up position, for the think tests and the think
// benchmark: the move chosen, its value, a digest of the value maps behind
// it and the CPU time the choice took.

#include "engine/Core.h"
#include "engine/NuvradEngine.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

namespace enginetest {

struct ThinkOutcome {
    std::int32_t move = 0;  // exported point, 0 for none
    int value = 0;
    std::uint64_t maps = 0;
    double cpuSeconds = 0;
};

inline double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

template <typename Table>
void digestTable(std::uint64_t& h, const Table& t) {
    for (int i = Table::low; i <= Table::high; ++i) h = (h ^ static_cast<std::uint8_t>(t[i])) * 1099511628211ull;
}

// Plays `moves` (black first, alternating, 0 = pass) on a fresh engine at
// its loaded level, the opening library's random source fixed, and asks for
// the move of the side to move; nothing is played.
inline ThinkOutcome thinkAfter(int size, const std::vector<std::int32_t>& moves) {
    auto engine = std::make_unique<nuvrad::NuvradEngine>();
    engine->FirstInitial();
    engine->NewEvent(size);
    nuvrad::Core& core = engine->think().core();
    core.setClockSource([] { return 1u; });
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
    for (std::size_t m = 0; m < moves.size(); ++m)
        engine->SetMove(moves[m], 1 + static_cast<int>(m % 2), &count, captured.data());
    const int colour = 1 + static_cast<int>(moves.size() % 2);
    ThinkOutcome o;
    const double start = processCpuSeconds();
    o.move = engine->think().Suggest(colour);
    o.cpuSeconds = processCpuSeconds() - start;
    o.value = core.choice().BestValue;
    std::uint64_t h = 14695981039346656037ull;
    const nuvrad::CorePosition& pos = core.position();
    digestTable(h, pos.PointValue1);
    digestTable(h, pos.PointValue2);
    digestTable(h, pos.JudgedAreaValue);
    digestTable(h, pos.JudgedTerritoryValue);
    digestTable(h, pos.PointStatus);
    o.maps = h;
    return o;
}

}  // namespace enginetest
