#pragma once

// The tables of the think path: the move choice and its position values,
// the opening library's work state, the time budget and the command state
// of the control layer.
//
//   PointValue1/PointValue2: the move value of each point for colour 1 and 2;
//   PointMarks: per-point flags (bit 7 settled, bit 4 evaluate again);
//   MovePairList: the pair list of slots 82/83 (CoreAppendMovePair);
//   BestMove/BestValue: the point chosen so far with its value;
//   slot 79 is CorePointJudgment, slot 153 CoreCandidateValues.

#include "CorePosition.h"

#include <array>
#include <cstdint>

namespace nuvrad {

// Marks of PointMarks (PointFlags) that the move choice reads and writes.
inline constexpr std::uint8_t MarkAnswer = 0x03;  // bits 0-1: set by the search modules
inline constexpr std::uint8_t MarkFastCached = 0x04;
inline constexpr std::uint8_t MarkSlowCached = 0x08;
inline constexpr std::uint8_t MarkEvaluate = 0x10;
inline constexpr std::uint8_t MarkLibraryLine = 0x20;
inline constexpr std::uint8_t MarkLibraryArea = 0x40;
inline constexpr std::uint8_t MarkSettled = 0x80;

// The growth of a value by strength (the value curve); its first sixteen
// entries also weigh a point's bonus when a value is adjusted.
inline constexpr std::array<int, 21> ValueCurveGains{0,   5,   12,  21,  32,  44,  58,  72,  86,  98, 108,
                                                     116, 123, 129, 134, 138, 141, 143, 145, 146, 147};

// The stone code of the evaluation arrays: 0x80 + (chain id and 1).
constexpr bool isStoneCode(std::uint8_t v) { return v == 0x80 || v == 0x81; }

// Time-budget fields of the control layer; load-time values.
struct TimeBudget {
    std::uint16_t TimeMovesTotal = 360;
    std::uint16_t TimeBudgetTotal = 3600;
    std::uint16_t TimeBudgetLeft = 0;
    std::uint8_t TimeMovesLeft = 0;
    std::uint8_t TimeMovesToGo = 0;
    std::uint16_t TimeUsed = 0;
    std::uint8_t TimePerMove = 0;
    std::int16_t TimeSlack = 0;
    std::uint8_t TimeStarted = 0;
};

// The pair list of the search (slots 82 and 83).
struct MovePairList {
    static constexpr int Capacity = 1024;
    struct Pair {
        std::uint16_t first = 0;
        std::uint16_t second = 0;  // point in bits 0-8, the flag byte ORed into the high byte
    };
    std::array<Pair, Capacity> pairs{};
    int count = 0;
};

// The judging results the move choice keeps and puts back (slot 61).
struct ChoiceSnapshot {
    BoardCells PointGroup;
    SignedPointMap AreaValue;
    SignedPointMap TerritoryValue;
    IndexedTable<std::uint8_t, 0, GroupCount - 1> GroupState;
    IndexedTable<std::uint8_t, 0, GroupCount - 1> GroupValueA;
    IndexedTable<std::uint8_t, 0, GroupCount - 1> GroupValueB;
    std::array<std::uint16_t, 4> HeaderWords{};
    std::uint16_t KoPoint = 0;
};

// The step of the move choice that settled the last choice.
enum class ChoiceStep : std::uint8_t {
    None = 0,          // no move (a pass)
    Library = 1,       // the opening library's proposal, taken at once
    LibraryKept = 2,   // the library's proposal, kept through the scan
    Scan = 3,          // the candidate scan
    SecondPass = 4,    // the scan's second pass
    KoThreat = 5,      // a ko threat
    Confirmation = 6,  // replaced by the tactical confirmation
    Neutral = 7,       // no positive best: a neutral move
};

struct MoveChoiceTables {
    // Signed bytes per point, 0x80 + (chain id and 1) on stones.
    PointMap EvalCurrent1;
    PointMap EvalCurrent2;
    PointMap EvalPrevious1;
    PointMap EvalPrevious2;
    // Per-point bytes of the search modules: the strength per colour (0x20
    // neutral), the local estimate per colour and a third byte that gates
    // the area adjustments of the candidate value.
    PointMap Strength1;
    PointMap Strength2;
    PointMap Estimate1;
    PointMap Estimate2;
    PointMap AdjustGate;
    // Cached candidate values (mark bits 2 and 3).
    std::array<std::int16_t, 400> FastValue{};
    std::array<std::int16_t, 400> SlowValue{};
    // The floor a cached value was cut at (0 when it is exact): the value is
    // then only known to lie from 1 up to below the floor.
    std::array<std::int16_t, 400> FastFloor{};
    std::array<std::int16_t, 400> SlowFloor{};

    std::int16_t BestValue = 0;
    std::uint16_t RecheckMove = 0;  // a re-check word (PackedWords.h)
    std::uint8_t ChoiceState = 0;   // a state byte (PackedWords.h)
    ChoiceStep ChosenBy = ChoiceStep::None;
    int BookValue = -1;
    std::uint8_t Threshold = 0;
    std::int8_t Komi = 0;  // half points
    int Mood = 0;
    int MoverMood = 0;
    int LookAheadDepth = 0;
    int LastRecordPoint = 0;
    std::uint16_t PreviousBest = 0;
    int BookPoint = 0;
    // The largest values of the two maps found by the last scan.
    int BestPrimary = 0;
    int BestSecondary = 0;
    ChoiceSnapshot snapshot;
    MovePairList pairs;
};

// The opening library's work state beside the corner state of the position.
struct OpeningTables {
    struct Candidate {
        std::uint16_t point = 0;
        std::uint8_t weight = 0;
        std::uint8_t value = 0;
        std::int8_t corner = -1;  // -1 for a side extension
        bool topLevel = false;
        std::uint16_t entry = 0;  // tree offset of the entry
    };
    static constexpr int CandidateSlots = 24;
    static constexpr int TicketSlots = 256;

    bool mirror = false;
    std::array<std::uint16_t, 5> mirrorAnswers{};  // point indexes for MoveCount 2, 4, 6, 8, 10

    std::array<Candidate, CandidateSlots> candidates{};
    int candidateCount = 0;
    std::array<std::uint16_t, TicketSlots> tickets{};
    int ticketCount = 0;
    int bestValue = 0;
    bool bestTopLevel = false;

    std::array<std::array<std::uint8_t, 2>, 4> sidePreference{};
    std::array<bool, 4> strongCorner{};
    std::array<bool, 4> openCorner{};

    bool lookingAhead = false;
    int lookAheadCorner = -1;
    int nodesUsed = 0;  // bytes of the look-ahead's node buffer in use
};

// The command state of the control layer (slots 34 and 35).
struct CommandState {
    std::uint8_t rememberedSide = 0;
    std::uint8_t presetColour = 0;
    bool snapshotTaken = false;
    std::uint16_t captured1 = 0;
    std::uint16_t captured2 = 0;
    std::uint16_t lastMove = 0;
    std::uint16_t recordLength = 0;
    bool lengthKnown = false;
    std::int16_t moveCount = 0;
    std::uint8_t side = 0;
    // The command interpreter's own copy of the full snapshot: removals and
    // real moves overwrite the position's snapshot in between.
    PositionSnapshot snapshot;
};

}  // namespace nuvrad
