#pragma once

// The exported functions of libNuvrad.so. All return 1 for success and 0 for
// a refusal; no error crosses them. A point is column | (row << 8), each
// 1..size, and 0 stands for a pass. Colours: 1 black, 2 white.

#include <cstdint>

#define NUVRAD_EXPORT __attribute__((visibility("default")))

extern "C" {

// 1 on the first call after the library was loaded (the engine starts), else 0.
NUVRAD_EXPORT std::int32_t FirstInitial();
// Starts a position of 9, 13 or 19 lines.
NUVRAD_EXPORT std::int32_t NewEvent(std::int32_t size);
// Plays a stone (or passes); *count and captured[] receive the captured points
// (captured must have room for size x size points).
NUVRAD_EXPORT std::int32_t SetMove(std::int32_t xy, std::int32_t colour, std::int32_t* count, std::int16_t* captured);
// Takes the last move back; *count and restored[] receive the stones put back.
NUVRAD_EXPORT std::int32_t UnMove(std::int32_t* count, std::int16_t* restored);
NUVRAD_EXPORT std::int32_t CanGo(std::int32_t xy, std::int32_t colour);
// Removes a stone from the judged position only.
NUVRAD_EXPORT std::int32_t DeleteStone(std::int32_t xy);
NUVRAD_EXPORT std::int32_t SetLevel(std::uint32_t level);
// Fills size x size owners in row order: 0 nobody, 1 black, 2 white, 3 unsettled.
NUVRAD_EXPORT std::int32_t CalcTerritory(std::int32_t* values);
NUVRAD_EXPORT std::int32_t EndEvent();

}  // extern "C"

// Function types for binding the exports by name.
namespace nuvrad::exports {
using FirstInitialFn = std::int32_t (*)();
using NewEventFn = std::int32_t (*)(std::int32_t);
using SetMoveFn = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t*, std::int16_t*);
using UnMoveFn = std::int32_t (*)(std::int32_t*, std::int16_t*);
using CanGoFn = std::int32_t (*)(std::int32_t, std::int32_t);
using DeleteStoneFn = std::int32_t (*)(std::int32_t);
using SetLevelFn = std::int32_t (*)(std::uint32_t);
using CalcTerritoryFn = std::int32_t (*)(std::int32_t*);
using EndEventFn = std::int32_t (*)();
}  // namespace nuvrad::exports
