#pragma once

// The one engine state of a loaded library and the guard that keeps every
// exception inside the exports. Shared by libNuvrad.so's exports and the
// test entry built from the same sources.

#include "NuvradEngine.h"

#include <cstdint>

namespace nuvrad {

NuvradEngine& loadedEngine();

template <typename Call>
std::int32_t guarded(Call&& call) noexcept
{
    try {
        return call();
    } catch (...) {
        return 0;
    }
}

}  // namespace nuvrad
