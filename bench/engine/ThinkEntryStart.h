#pragma once

// The think entry as the report programs start it.

#include "tests/engine/ThinkEntryLibrary.h"

#include <cstdint>
#include <cstdio>

namespace enginebench {

// Loads and initialises the entry; false, said on stderr, when it did not load.
inline bool startThinkEntry(enginetest::ThinkEntryLibrary& lib) {
    if (!lib.entryLoaded()) {
        std::fprintf(stderr, "libNuvradThinkTest.so did not load: %s\n", lib.error().c_str());
        return false;
    }
    lib.FirstInitial();
    return true;
}

// As startThinkEntry, for games: the clock of the report games, and the
// level when one is given (below 0: the default).
inline bool startThinkEntryForGames(enginetest::ThinkEntryLibrary& lib, int level) {
    if (!startThinkEntry(lib)) return false;
    lib.SetClock(2, 0);
    if (level >= 0) lib.SetLevel(static_cast<std::uint32_t>(level));
    return true;
}

}  // namespace enginebench
