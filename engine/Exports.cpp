// The library's exported functions: each runs on the one engine state of this
// load and lets no exception cross.

#include "ExportGuard.h"
#include "Nuvrad.h"

namespace {

nuvrad::NuvradEngine theEngine;

}  // namespace

nuvrad::NuvradEngine& nuvrad::loadedEngine() { return theEngine; }

using nuvrad::guarded;

extern "C" {

std::int32_t FirstInitial() {
    return guarded([] { return theEngine.FirstInitial(); });
}

std::int32_t NewEvent(std::int32_t size) {
    return guarded([&] { return theEngine.NewEvent(size); });
}

std::int32_t SetMove(std::int32_t xy, std::int32_t colour, std::int32_t* count, std::int16_t* captured) {
    return guarded([&] { return theEngine.SetMove(xy, colour, count, captured); });
}

std::int32_t UnMove(std::int32_t* count, std::int16_t* restored) {
    return guarded([&] { return theEngine.UnMove(count, restored); });
}

std::int32_t CanGo(std::int32_t xy, std::int32_t colour) {
    return guarded([&] { return theEngine.CanGo(xy, colour); });
}

std::int32_t DeleteStone(std::int32_t xy) {
    return guarded([&] { return theEngine.DeleteStone(xy); });
}

std::int32_t SetLevel(std::uint32_t level) {
    return guarded([&] { return theEngine.SetLevel(level); });
}

std::int32_t CalcTerritory(std::int32_t* values) {
    return guarded([&] { return theEngine.CalcTerritory(values); });
}

std::int32_t EndEvent() {
    return guarded([] { return theEngine.EndEvent(); });
}

}  // extern "C"
