/*
 * Looks up twelve more symbols by name while constructing and stores each as a typed function
 * pointer. The base class is constructed first, so the lookups in the constructor body can use it.
 * Callers check entryLoaded() once before calling through the pointers, because a symbol that is
 * not found leaves its pointer null.
 */
#pragma once

// Loads the think path's test library (libNuvradThinkTest.so) with dlopen:
// the nine exports as NuvradLibrary binds them, and the test entry's
// functions of engine/ThinkTestEntry.h.

#include "NuvradLibrary.h"

#include "engine/ThinkTestEntry.h"

namespace enginetest {

class ThinkEntryLibrary : public NuvradLibrary {
public:
    explicit ThinkEntryLibrary(const char* path = NUVRAD_THINK_LIBRARY_PATH) : NuvradLibrary(path) {
        bind(Think, "NuvradThink");
        bind(Suggest, "NuvradSuggest");
        bind(Toggle, "NuvradToggle");
        bind(Replay, "NuvradReplay");
        bind(Command, "NuvradCommand");
        bind(SetClock, "NuvradSetClock");
        bind(SetSettings, "NuvradSetSettings");
        bind(FillValueMaps, "NuvradFillValueMaps");
        bind(BoardMap, "NuvradBoardMap");
        bind(LibraryMoves, "NuvradLibraryMoves");
        bind(CoreState, "NuvradCoreState");
        bind(CandidateValues, "NuvradCandidateValues");
    }

    // 12 is the number of bind calls in the constructor; change both together, as a thirteenth
    // successful bind would make 13 == 12 false.
    bool entryLoaded() const { return loaded() && entries_ == 12; }

    nuvrad::thinkentry::ThinkFn Think = nullptr;
    nuvrad::thinkentry::SuggestFn Suggest = nullptr;
    nuvrad::thinkentry::ToggleFn Toggle = nullptr;
    nuvrad::thinkentry::ReplayFn Replay = nullptr;
    nuvrad::thinkentry::CommandFn Command = nullptr;
    nuvrad::thinkentry::SetClockFn SetClock = nullptr;
    nuvrad::thinkentry::SetSettingsFn SetSettings = nullptr;
    nuvrad::thinkentry::FillValueMapsFn FillValueMaps = nullptr;
    nuvrad::thinkentry::BoardMapFn BoardMap = nullptr;
    nuvrad::thinkentry::LibraryMovesFn LibraryMoves = nullptr;
    nuvrad::thinkentry::CoreStateFn CoreState = nullptr;
    nuvrad::thinkentry::CandidateValuesFn CandidateValues = nullptr;

private:
    template <typename Fn>
    void bind(Fn& fn, const char* name) {
        // The cast checks nothing: a pointer type that differs from the export's real signature
        // still compiles and goes wrong only when called.
        fn = reinterpret_cast<Fn>(symbol(name));
        if (fn) ++entries_;
    }
    int entries_ = 0;
};

}  // namespace enginetest
