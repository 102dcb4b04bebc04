#pragma once

// The tables of the position evaluation: the influence pass, the units and
// the connection judge. They live in the core beside the position.
//
// One name per table. Where the judgment's two descriptions name a table
// apart, the core keeps its first name:
//   CoreBoard = StringMap, ChainLibs/ChainStones/ChainFlags =
//   StringLiberties/StringStones/StringStatus, PointLine = LineClass,
//   PatternBlocks = NeighbourhoodDescriptor, NeighbourOffsets =
//   DirectionOffsets, edgeMask = CoreReachFill, AreaValue = InfluenceMap,
//   TerritoryValue = OwnershipMap, PointGroup = UnitMap, GroupState =
//   UnitDanger, GroupValueA = UnitCredit, ViewRotation = FrameRotation,
//   ViewFlip = ColourSwapped, LoadPattern/RotatePattern/ToggleFlip/
//   SwapPatternColours/PointAt = LoadNeighbourhood/RotateFrame/SwapColours/
//   SwapFrameColours/CellPoint, PointMarks = the point alerts (bit 0x10);
//   the evaluation's own point marks are EyeMarks.

#include "CorePosition.h"

#include <array>
#include <cstdint>

namespace nuvrad {

inline constexpr int UnitCount = 80;      // unit numbers 1..79
inline constexpr int UnitHighest = 79;
inline constexpr int CandidateCapacity = 32;
inline constexpr int WorkListSize = 16;

// Bits of a chain's status byte as the evaluation reads them. Bit 2 is one
// verdict for every reader: the chain is dead, because the reading found no
// defence or because the evaluation killed its unit.
inline constexpr std::uint8_t StatusKilled = 0x04;
inline constexpr std::uint8_t StatusReadDead = FlagDead;   // 0x08
inline constexpr std::uint8_t StatusDeadMask = 0x0C;
inline constexpr std::uint8_t StatusSafe = FlagSafe;       // 0x80
inline constexpr std::uint8_t StatusSafeMark = 0x81;

// PointState values.
inline constexpr std::uint8_t StateUnrated = 0xFF;
inline constexpr std::uint8_t StateRated = 0xFE;
inline constexpr std::uint8_t StateDeadStone = 0xFD;

using UnitTable = IndexedTable<std::uint8_t, 0, UnitCount - 1>;

struct CandidateEntry {
    std::uint8_t low = 0;   // the smaller unit
    std::uint8_t high = 0;  // the larger unit
    std::uint16_t point = 0;
};

// The relation matrix: a row of 80 bits per unit.
class RelationMatrix {
public:
    bool test(int row, int column) const { return (bytes_[at(row, column)] >> (column % 8)) & 1; }
    void set(int row, int column) { bytes_[at(row, column)] |= static_cast<std::uint8_t>(1 << (column % 8)); }
    void clear(int row, int column) { bytes_[at(row, column)] &= static_cast<std::uint8_t>(~(1 << (column % 8))); }
    void clearRow(int row)
    {
        for (int j = 0; j < RowBytes; ++j)
            bytes_[static_cast<std::size_t>(row * RowBytes + j)] = 0;
    }
    void orRowInto(int from, int into)
    {
        for (int j = 0; j < RowBytes; ++j)
            bytes_[static_cast<std::size_t>(into * RowBytes + j)] |= bytes_[static_cast<std::size_t>(from * RowBytes + j)];
    }
    void clearAll() { bytes_.fill(0); }
    static constexpr int RowBytes = UnitCount / 8;

private:
    static std::size_t at(int row, int column)
    {
        assert(row >= 0 && row < UnitCount && column >= 0 && column < UnitCount);
        return static_cast<std::size_t>(row * RowBytes + column / 8);
    }
    std::array<std::uint8_t, UnitCount * RowBytes> bytes_{};
};

struct EvaluationTables {
    // Per point, with a margin of one row before the first point.
    BoardCells PointState;
    BoardCells EyeMarks;

    // Evaluation totals of the dead stones of each colour (odd, even strings).
    std::uint16_t EvalTotal1 = 0;
    std::uint16_t EvalTotal2 = 0;
    std::uint8_t NestedFlag = 0;       // 0 at the top level
    std::uint8_t UnitOfInterest = 0;
    std::uint8_t ThinkSide = 0;
    std::uint8_t ViewColour = 0;
    std::uint8_t UnitsKilled = 0;      // some unit was killed in this evaluation

    // Per unit (80 entries; entry 0 of UnitStones holds the highest unit in use).
    UnitTable UnitStones;
    UnitTable UnitLoss;
    UnitTable UnitRace;
    UnitTable UnitLifeScore;
    UnitTable UnitRoom;
    UnitTable UnitRescue;
    UnitTable UnitLiberties;
    UnitTable UnitWeakness;
    UnitTable UnitEyeEstimate;
    RelationMatrix UnitRelations;
    std::array<std::uint8_t, ChainIdCount> StringUnit{};
    std::array<std::uint8_t, WorkListSize> UnitWorkList{};

    // Connection candidates (pair of units of one side noted at a point).
    std::array<CandidateEntry, CandidateCapacity> Candidates{};
    int CandidateCount = 0;

    // Cleared by the pass, filled by the unit analysis.
    std::array<std::uint8_t, 380> VitalMarks{};
    std::array<std::uint8_t, 380> EyeWeight{};
};

}  // namespace nuvrad
