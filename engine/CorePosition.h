#pragma once

// The core's position: fixed tables that every core routine reads and writes.

#include "CoreGeometry.h"
#include "PackedWords.h"

#include <array>
#include <cassert>
#include <cstdint>

namespace nuvrad {

// A fixed table addressed by indexes Lo..Hi (Lo may be negative), with the
// index checked in debug builds.
template <typename T, int Lo, int Hi>
class IndexedTable {
public:
    static constexpr int low = Lo;
    static constexpr int high = Hi;

    T& operator[](int i) {
        assert(i >= Lo && i <= Hi);
        return cells_[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator[](int i) const {
        assert(i >= Lo && i <= Hi);
        return cells_[static_cast<std::size_t>(i - Lo)];
    }
    void fill(T value) { cells_.fill(value); }
    bool operator==(const IndexedTable&) const = default;

private:
    std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> cells_{};
};

// Per-point byte maps addressed like the board, 0..399.
using PointMap = IndexedTable<std::uint8_t, 0, BoardHigh>;
// Signed per-point maps keep the board's margin: a neighbour of a first-row
// point reads the margin, never another table.
using SignedPointMap = IndexedTable<std::int8_t, BoardLow, BoardHigh>;
// The board with its border rows: -20..399.
using BoardCells = IndexedTable<std::uint8_t, BoardLow, BoardHigh>;
using ChainTable = std::array<std::uint8_t, 128>;
using PatternArea = std::array<std::uint8_t, PatternPoints * PatternBlockBytes>;

inline constexpr int ChainIdCount = 128;
inline constexpr std::uint8_t LoneIdFirst = 0x7A;             // shared ids of lone stones: 0x7A..0x7F
inline constexpr std::uint8_t GameIdLimit = 0x70;             // ids of real game moves stay below while they can
inline constexpr std::uint8_t MarkedIdFirst = 0x78;           // 0x78..0x7F: marked stones and lone-stone ids
inline constexpr std::uint8_t SearchIdLimit = MarkedIdFirst;  // no chain ever takes a marked id
inline constexpr std::uint8_t FlagsFree = 0xF0;
inline constexpr std::uint8_t FlagsRejudge = 0xF1;
inline constexpr std::uint8_t FlagsDeadChain = 0x1F;  // read dead whoever moves first
inline constexpr std::uint8_t FlagDead = 0x08;
inline constexpr std::uint8_t FlagSafe = 0x80;
inline constexpr int GroupCount = 80;
inline constexpr std::uint8_t GroupKilled = 0xFF;  // the state (the danger) of a killed group
inline constexpr int MoveRecordCapacity = 8828;    // words

// Lone-stone id of a single stone with 2..4 liberties.
constexpr std::uint8_t loneStoneId(int liberties, int colour) {
    return static_cast<std::uint8_t>(0x76 + 2 * liberties + (colour == 1 ? 1 : 0));
}
constexpr bool isLoneStoneId(int id) { return id >= LoneIdFirst && id <= 0x7F; }

// Settings, ko state and the chain tables: the block a snapshot copies whole.
struct PositionHeader {
    std::uint8_t RuleByte = 0;
    std::uint8_t EngineColour = 1;
    std::uint8_t HandicapCount = 0;
    std::uint8_t HalfSize = 9;
    std::uint8_t Level = 7;
    // Counters of the judging and search modules: the evaluation's position
    // record (word 0 the loss unit counts, low byte colour 2 and high byte
    // colour 1; word 1 the last evaluation; words 2 and 3 the loss tallies of
    // colour 2 and colour 1); the search reads them as its running totals
    // (a balance and one total per colour).
    std::array<std::uint16_t, 4> HeaderWords{};
    std::uint16_t KoPoint = 0;
    std::uint8_t KoColour = 0;
    std::int16_t LastCaptureCount = 0;  // negative after a suicide
    ChainTable ChainLibs{};
    ChainTable ChainStones{};
    ChainTable ChainFlags{};  // chain verdicts (PackedWords.h)

    std::int16_t lastEvaluation() const { return static_cast<std::int16_t>(HeaderWords[1]); }
    std::int16_t lossTally2() const { return static_cast<std::int16_t>(HeaderWords[2]); }
    std::int16_t lossTally1() const { return static_cast<std::int16_t>(HeaderWords[3]); }
    void setLastEvaluation(int v) { HeaderWords[1] = static_cast<std::uint16_t>(v); }
    void setLossTally2(int v) { HeaderWords[2] = static_cast<std::uint16_t>(v); }
    void setLossTally1(int v) { HeaderWords[3] = static_cast<std::uint16_t>(v); }
    void setLossUnitCounts(int colour2, int colour1) {
        HeaderWords[0] = static_cast<std::uint16_t>((colour2 & 0xFF) | ((colour1 & 0xFF) << 8));
    }
};

// The copy of the position taken before every real move and every removal.
struct PositionSnapshot {
    PositionHeader header;
    BoardCells board;
    SignedPointMap SavedAreaValue;
    SignedPointMap territory;
    PatternArea patterns{};
};

// Where the opening library stands in each corner.
struct CornerState {
    std::array<std::int16_t, 4> cursors{};  // offset of the current answer list, -1 = left the library
    std::array<std::uint8_t, 4> transforms{};
    std::array<std::uint8_t, 16> sideBytes{};
};

struct CorePosition {
    PositionHeader header;
    BoardCells CoreBoard;

    // Game counters.
    std::uint8_t SideToMove = 2;
    std::uint8_t MoveColour = 2;
    std::int16_t MoveCount = 0;
    std::uint16_t CapturedCount1 = 0;
    std::uint16_t CapturedCount2 = 0;
    std::uint16_t CurrentMove = 0;  // centred coordinates, column in the low byte

    std::array<std::uint16_t, MoveRecordCapacity> MoveRecord{};  // move record words (PackedWords.h)
    std::uint16_t MoveRecordLength = 0;                          // bytes

    // Per-point tables.
    BoardCells PointLine;
    PointMap PointMarks;
    PointMap PointValue1;
    PointMap PointValue2;
    PatternArea PatternBlocks{};
    PatternArea EmptyPatternBlocks{};

    // Judging layer.
    SignedPointMap AreaValue;
    SignedPointMap TerritoryValue;
    SignedPointMap JudgedAreaValue;
    SignedPointMap JudgedTerritoryValue;
    BoardCells PointGroup;  // unit map bytes (PackedWords.h)
    IndexedTable<std::uint8_t, 0, GroupCount - 1> GroupState;
    IndexedTable<std::uint8_t, 0, GroupCount - 1> GroupValueA;
    IndexedTable<std::uint8_t, 0, GroupCount - 1> GroupValueB;
    ChainTable JudgedChainFlags{};
    PointMap PointStatus;
    std::uint16_t AreaCount1 = 0;
    std::uint16_t AreaCount2 = 0;
    std::int16_t ScoreDifference = 0;

    // View of the judging modules.
    std::uint8_t ViewRotation = 4;
    std::uint8_t ViewFlip = 0;
    std::array<std::uint8_t, 2> SideBytes{};
    std::array<std::uint8_t, 47> AdjacentChains{};

    // Search budgets and caches.
    std::uint8_t SearchBudgetLevel = 0;
    std::uint8_t SearchBudget = 0;
    std::uint16_t TreeBudget = 0;
    std::uint16_t StoreFill = 0;
    std::uint16_t BestMove = 0;
    std::uint8_t ReadSide = 0;

    CornerState corners;
    PositionSnapshot snapshot;
};

}  // namespace nuvrad
