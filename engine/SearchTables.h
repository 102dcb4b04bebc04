#pragma once

// The state of the search modules: the undo log and the trial-move record
// of trial moves, the follow-up gain tables, the region tables and their
// snapshot, and the move gain accounting.
//
// The search's regions are the evaluation's units and the judging layer's
// groups; it reads them through these tables:
//   PointGroup (UnitMap): the region number of a point;
//   UnitStones: the region sizes (entry 0: the number of regions);
//   GroupValueA (UnitCredit): the region count, what the score credits away;
//   GroupState (UnitDanger): the region kind, 0xFF the special (killed) kind;
//   UnitUrgency: the region weight (0x18 = 24, a settled unit);
//   UnitRoom: the depth term; UnitLifeScore: the strength (region rating);
//   UnitLoss: the first attribute; UnitLiberties: the extent value.

#include "CorePosition.h"
#include "EvaluationTables.h"

#include <array>
#include <cstdint>

namespace nuvrad {

// One group change of a trial move: the point, and the group numbers before
// and after (bit 7 of a number marks a group that the move removed).
struct UndoEntry {
    std::uint16_t point = 0;
    std::uint8_t before = 0;
    std::uint8_t after = 0;
};

struct UndoLog {
    static constexpr int Capacity = 1024;
    std::array<UndoEntry, Capacity> entries{};
    int top = 0;
    void add(int point, int before, int after) {
        if (top < Capacity)
            entries[static_cast<std::size_t>(top++)] = {
                static_cast<std::uint16_t>(point), static_cast<std::uint8_t>(before), static_cast<std::uint8_t>(after)};
    }
};

// The last trial move: opposing groups touched (with their liberties after
// it), friendly groups joined (with their liberties before it), the
// liberties of the string made (0 after an illegal trial) and the stones it
// captured.
struct TrialMoveRecord {
    struct Group {
        std::uint8_t id = 0;
        std::uint8_t liberties = 0;
    };
    std::array<Group, 4> opposing{};
    int opposingCount = 0;
    std::array<Group, 4> joined{};
    int joinedCount = 0;
    std::uint8_t liberties = 0;
    std::int16_t captured = 0;
    bool ko = false;
    std::uint16_t point = 0;
};

// The region tables as the judgment left them before a series of trial moves.
struct RegionSnapshot {
    bool taken = false;
    UnitTable size;
    UnitTable count;
    UnitTable kind;
    UnitTable weight;
    UnitTable depth;
    UnitTable strength;
    BoardCells region;
    // The marks of the analysis the snapshot was taken after.
    BoardCells marks;
};

// Analysis marks of a point: bits 2-3 the colour of an eye there, the rest
// danger marks, the bits of mask 0x51 colour 1's and of 0xA2 colour 2's.
inline constexpr std::uint8_t DangerMarks = 0xF3;
inline constexpr std::uint8_t EyeColourMarks = 0x0C;
inline constexpr std::uint8_t colourMarks(int colour) { return colour == 1 ? 0x51 : 0xA2; }

// Evaluation modes of one move evaluation.
inline constexpr int ModeNormal = 0xFF;
inline constexpr int ModeSingleColour = 0xFC;
inline constexpr int ModeStatusKnown = 0xFD;
inline constexpr int ModeForcingTest = 0xFE;

// Statuses that the evaluation writes.
inline constexpr std::uint8_t StatusLost = 0x1F;
inline constexpr std::uint8_t StatusLostMerged = 0x1D;
inline constexpr std::uint8_t StatusReadAgain = 0x81;
inline constexpr std::uint8_t StatusOwnerFirst = 0x11;
inline constexpr std::uint8_t StatusSettledSafe = 0xF1;

// The work cells of one move evaluation: the point P, the side S that moves
// there, the string made, its found and working status, the value V being
// built, the decision mark D (0 go on, 1 fixed, 2 fixed and searched again),
// the mode, the best key-point rank and the key-point record (the second
// group of a list and the group whose list matched).
struct EvaluationWork {
    int point = 0;
    int side = 1;
    int chain = 0;
    int liberties = 0;
    int captured = 0;
    std::uint8_t found = StatusSettledSafe;
    std::uint8_t working = StatusSettledSafe;
    int value = 0;
    int decision = 0;
    int mode = ModeNormal;
    int keyRank = 0xFF;
    bool keyRecord = false;
    int recordSecond = 0;
    int recordGroup = 0;
    // The colour total of S when the shape rules started.
    int baseTotal = 0;
    // The status table before the move.
    ChainTable statusBefore{};
};

// Per-point tables of the move evaluation, one of each per colour.
struct MoveEvaluationTables {
    PointMap FullValue1;
    PointMap FullValue2;
    SignedPointMap Bonus1;
    SignedPointMap Bonus2;
    SignedPointMap BaseBonus1;
    SignedPointMap BaseBonus2;
    std::array<std::int16_t, BoardHigh + 1> TotalChange1{};
    std::array<std::int16_t, BoardHigh + 1> TotalChange2{};

    std::uint8_t& fullValue(int colour, int p) { return (colour == 1 ? FullValue1 : FullValue2)[p]; }
    std::int8_t& bonus(int colour, int p) { return (colour == 1 ? Bonus1 : Bonus2)[p]; }
    int baseBonus(int colour, int p) const { return (colour == 1 ? BaseBonus1 : BaseBonus2)[p]; }
};

struct SearchTables {
    EvaluationWork work;
    MoveEvaluationTables values;
    UndoLog undo;
    UndoLog savedUndo;
    TrialMoveRecord trial;
    TrialMoveRecord savedTrial;

    // Follow-up gains per colour (cleared when a move search starts) and the
    // work cell that receives the old entry.
    PointMap FollowUpGain1;
    PointMap FollowUpGain2;
    int followUpWork = 0;
    // The eight largest excesses over 0x20 of each colour's move values, kept
    // by the last scan (largest first).
    std::array<std::uint8_t, 8> excess1{};
    std::array<std::uint8_t, 8> excess2{};

    std::uint8_t SideToEvaluate = 1;  // the colour whose move an evaluation step plays
    std::uint8_t ViewedColour = 2;    // normally the opponent of SideToEvaluate
    std::uint8_t LastMoveGroup = 0xFF;
    std::uint16_t SearchRecordedPoint = 0;
    std::array<std::uint8_t, ChainIdCount> GroupUnitTable{};

    RegionSnapshot regions;
    // Move gain accounting.
    std::int16_t BalanceAtSnapshot = 0;
    std::int16_t ExtraBalance = 0;  // the reference balance is the evaluation's LastScore
    std::int16_t Change2 = 0;
    std::int16_t Change1 = 0;
    std::int16_t Total = 0;
    bool Contact = false;
};

}  // namespace nuvrad
