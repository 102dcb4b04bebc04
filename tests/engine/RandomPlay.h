#pragma once

// Seeded random games on the engine state, for the invariant tests.

#include "engine/NuvradEngine.h"

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace enginetest {

inline std::int32_t xyOf(int x, int y) { return x | (y << 8); }

// One of the eight symmetries (0..7) of a size x size board applied to the
// point (x, y): bit 2 swaps the axes, bit 0 mirrors the columns, bit 1 the rows.
inline std::pair<int, int> boardSymmetry(int x, int y, int symmetry, int size) {
    if (symmetry & 4) std::swap(x, y);
    if (symmetry & 1) x = size + 1 - x;
    if (symmetry & 2) y = size + 1 - y;
    return {x, y};
}

// A random point of the board that is legal for `colour`, or 0 when there is none.
inline std::int32_t randomLegalPoint(nuvrad::NuvradEngine& engine, int size, int colour, std::mt19937& rng) {
    std::vector<std::int32_t> legal;
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x)
            if (engine.CanGo(xyOf(x, y), colour) == 1) legal.push_back(xyOf(x, y));
    if (legal.empty()) return 0;
    return legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
}

}  // namespace enginetest
