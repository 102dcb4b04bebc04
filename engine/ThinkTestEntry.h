#pragma once

// The test entry of the think path: extra C functions of a test-only library
// (libNuvradThinkTest.so) built from the engine's sources beside the nine
// exports. libNuvrad.so never carries them. A test sets a position up
// through the normal exports (FirstInitial, NewEvent, SetMove) and then asks
// for a move, a suggestion, a toggle or a replay. Points and colours are the
// exports' (column | row << 8, 0 = pass; 1 black, 2 white).

#include <cstdint>

#ifndef NUVRAD_EXPORT
#define NUVRAD_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

// The engine's move for `colour`: chosen and played in the core, and put on
// the rules board and the move list like a SetMove (*count and captured[]
// as there). *xy receives the point, 0 for a pass. 0 when refused.
NUVRAD_EXPORT std::int32_t NuvradThink(std::int32_t colour, std::int32_t* xy, std::int32_t* count,
                                       std::int16_t* captured);
// The engine's suggestion for `colour`, nothing played; *xy 0 when none.
NUVRAD_EXPORT std::int32_t NuvradSuggest(std::int32_t colour, std::int32_t* xy);
// The status toggle of one point after a CalcTerritory; values as there.
NUVRAD_EXPORT std::int32_t NuvradToggle(std::int32_t xy, std::int32_t* values);
// Replay by command (0, 'A', ';', 'K', 'E', 'Q' or any other byte): the
// core's result byte.
NUVRAD_EXPORT std::int32_t NuvradReplay(std::int32_t command);
// The two command interpreters (which = 1 or 2) with a command byte and a point.
NUVRAD_EXPORT std::int32_t NuvradCommand(std::int32_t which, std::int32_t command, std::int32_t xy);
// The opening library's random source: mode 0 the clock, 1 always `value`,
// 2 `value`, `value` + 1, ... one per reading.
NUVRAD_EXPORT std::int32_t NuvradSetClock(std::int32_t mode, std::uint32_t value);
// Settings stored before the next NewEvent: rule byte, handicap count, the
// core level byte as is (1..9), komi in half points (-1 leaves a value).
NUVRAD_EXPORT std::int32_t NuvradSetSettings(std::int32_t rule, std::int32_t handicap, std::int32_t level,
                                             std::int32_t komi);
// Sets both move value tables of every empty point, as the search modules would.
NUVRAD_EXPORT std::int32_t NuvradFillValueMaps(std::int32_t value);
// The core's stones in the exports' colours, size x size in row order.
NUVRAD_EXPORT std::int32_t NuvradBoardMap(std::int32_t* values);
// The library moves of `colour` (at most `capacity`); their number.
NUVRAD_EXPORT std::int32_t NuvradLibraryMoves(std::int32_t colour, std::int32_t* xy, std::int32_t capacity);
// A cell of the core's state, for the tests (see NuvradCoreCell below).
NUVRAD_EXPORT std::int32_t NuvradCoreState(std::int32_t cell, std::int32_t argument);
// The candidate values of every point after the judgment the move choice
// starts from: the value of a black move and of a white move at each point,
// size x size in row order; points holding a stone get NoCandidate.
NUVRAD_EXPORT std::int32_t NuvradCandidateValues(std::int32_t* black, std::int32_t* white);

}  // extern "C"

namespace nuvrad::thinkentry {

enum NuvradCoreCell : std::int32_t {
    GameOver = 1,
    MoveCount = 2,
    SideToMove = 3,    // in the exports' colours
    CornerCursor = 4,  // argument: corner 0..3 (-1 = left the library)
    SelfAtariCount = 5,
    BestValue = 6,
    Level = 7,
    HandicapPending = 8,
    ReplayPosition = 9,
    RecordLength = 10,  // bytes
    ScoreDifference = 11,
    AreaCount1 = 12,
    AreaCount2 = 13,
    PointStatus = 14,  // argument: a point
    Mirror = 15,
    CapturedBlack = 16,  // black stones taken off so far
    CapturedWhite = 17,
    ScoreResult = 18,
    PassCountdown = 19,
    ChosenBy = 20,  // the step of the last move choice (nuvrad::ChoiceStep)
};

using ThinkFn = std::int32_t (*)(std::int32_t, std::int32_t*, std::int32_t*, std::int16_t*);
using SuggestFn = std::int32_t (*)(std::int32_t, std::int32_t*);
using ToggleFn = std::int32_t (*)(std::int32_t, std::int32_t*);
using ReplayFn = std::int32_t (*)(std::int32_t);
using CommandFn = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t);
using SetClockFn = std::int32_t (*)(std::int32_t, std::uint32_t);
using SetSettingsFn = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t);
using FillValueMapsFn = std::int32_t (*)(std::int32_t);
using BoardMapFn = std::int32_t (*)(std::int32_t*);
using LibraryMovesFn = std::int32_t (*)(std::int32_t, std::int32_t*, std::int32_t);
using CoreStateFn = std::int32_t (*)(std::int32_t, std::int32_t);
using CandidateValuesFn = std::int32_t (*)(std::int32_t*, std::int32_t*);

inline constexpr std::int32_t NoCandidate = -128;

}  // namespace nuvrad::thinkentry
