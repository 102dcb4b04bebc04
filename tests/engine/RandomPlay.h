#pragma once

// Seeded random games on the engine state, for the invariant tests.

#include "engine/NuvradEngine.h"

#include <cstdint>
#include <random>
#include <vector>

namespace enginetest {

inline std::int32_t xyOf(int x, int y) { return x | (y << 8); }

// A random point of the board that is legal for `colour`, or 0 when there is none.
inline std::int32_t randomLegalPoint(nuvrad::NuvradEngine& engine, int size, int colour, std::mt19937& rng)
{
    std::vector<std::int32_t> legal;
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x)
            if (engine.CanGo(xyOf(x, y), colour) == 1)
                legal.push_back(xyOf(x, y));
    if (legal.empty())
        return 0;
    return legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
}

}  // namespace enginetest
