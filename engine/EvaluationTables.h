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
// The unit evaluation's saved evaluation (statuses, ownership, influence)
// is JudgedChainFlags, JudgedTerritoryValue and JudgedAreaValue, which the
// status pass reads; the trial and trial-base copies are EvaluationCopies;
// the killed counter is UnitsKilled and the dead-stone tallies EvalTotal1/2.

#include "CorePosition.h"

#include <array>
#include <cstdint>

namespace nuvrad {

inline constexpr int UnitCount = 80;  // unit numbers 1..79
inline constexpr int UnitHighest = 79;
inline constexpr int CandidateCapacity = 32;
inline constexpr int WorkListSize = 16;

// Bits of a chain's status byte as the evaluation reads them. Bit 2 is one
// verdict for every reader: the chain is dead, because the reading found no
// defence or because the evaluation killed its unit.
inline constexpr std::uint8_t StatusKilled = 0x04;
inline constexpr std::uint8_t StatusReadDead = FlagDead;  // 0x08
inline constexpr std::uint8_t StatusDeadMask = 0x0C;
inline constexpr std::uint8_t StatusSafe = FlagSafe;  // 0x80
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
    // Columns 8 * j .. 8 * j + 7 of a row as the bits of one byte.
    std::uint8_t rowByte(int row, int j) const { return bytes_[at(row, 8 * j)]; }
    void set(int row, int column) { bytes_[at(row, column)] |= static_cast<std::uint8_t>(1 << (column % 8)); }
    void clear(int row, int column) { bytes_[at(row, column)] &= static_cast<std::uint8_t>(~(1 << (column % 8))); }
    void clearRow(int row) {
        for (int j = 0; j < RowBytes; ++j) bytes_[static_cast<std::size_t>(row * RowBytes + j)] = 0;
    }
    void orRowInto(int from, int into) {
        for (int j = 0; j < RowBytes; ++j)
            bytes_[static_cast<std::size_t>(into * RowBytes + j)] |=
                bytes_[static_cast<std::size_t>(from * RowBytes + j)];
    }
    void clearAll() { bytes_.fill(0); }
    static constexpr int RowBytes = UnitCount / 8;

private:
    static std::size_t at(int row, int column) {
        assert(row >= 0 && row < UnitCount && column >= 0 && column < UnitCount);
        return static_cast<std::size_t>(row * RowBytes + column / 8);
    }
    std::array<std::uint8_t, UnitCount * RowBytes> bytes_{};
};

// The unit analysis's record of one unit: eye space, candidates and vital points.
struct AnalysisRecord {
    struct Candidate {
        int column = 0;  // column index - 9
        int row = 0;     // row index - 9
        int point = 0;
    };
    struct Vital {
        std::uint16_t word = 0;  // point and flags (PackedWords.h)
        std::uint8_t directions = 0;
        std::uint8_t weight = 0;  // value and class-6 count (PackedWords.h)
        int point() const { return wordPoint(word); }
        int flags() const { return word >> VitalFlagsShift; }
        int value() const { return weight & VitalValueField; }
    };
    static constexpr int CandidateSlots = 8;
    static constexpr int VitalSlots = 10;
    static constexpr int MetSlots = 20;

    int room = 0;
    int eyes = 0;
    int strongEmpty = 0;
    int class5Stones = 0;
    int class6Stones = 0;
    int enemyStringsMet = 0;
    std::array<std::uint8_t, 80> enemyStrings{};
    int enemyStringCount = 0;
    int strong = 0;
    int penalty = 0;
    int weakness = 0;
    std::array<Candidate, CandidateSlots> candidates{};
    int candidateCount = 0;
    std::array<Vital, VitalSlots> vitals{};
    int vitalCount = 0;
    std::array<int, MetSlots> met{};
    std::array<bool, MetSlots> metMarks{};  // met by the eye-space reader
    int metCount = 0;
    bool keepsMet = false;  // the caller asked for the met list
    int splitOff = 0;

    // A fresh record for the next scan. The lists keep their old entries:
    // an entry is only read below its list's count, and written before.
    void reset() {
        room = eyes = strongEmpty = class5Stones = class6Stones = enemyStringsMet = 0;
        enemyStringCount = strong = penalty = weakness = 0;
        candidateCount = vitalCount = metCount = 0;
        metMarks.fill(false);
        keepsMet = false;
        splitOff = 0;
    }
};

// The copies the evaluation takes of its maps: the trial base, the trial,
// and the top-level copies of the point marks.
struct EvaluationCopies {
    ChainTable TrialBaseStatus{};
    SignedPointMap TrialBaseInfluence;
    ChainTable TrialStatus{};
    SignedPointMap TrialInfluence;
    SignedPointMap TrialOwnership;
    BoardCells TrialEyeMarks;
    // The eye weights and vital marks as the last top-level evaluation left
    // them (nothing reads them back).
    std::array<std::uint8_t, 380> SavedEyeWeight{};
    std::array<std::uint8_t, 380> SavedVitalMarks{};
    BoardCells TopEyeMarks;
    SignedPointMap TopInfluence;
    SignedPointMap TopOwnership;
};

struct EvaluationTables {
    // Per point, with a margin of one row before the first point.
    BoardCells PointState;
    BoardCells EyeMarks;  // point marks (PackedWords.h)

    // Evaluation totals of the dead stones of each colour (odd, even strings).
    std::uint16_t EvalTotal1 = 0;
    std::uint16_t EvalTotal2 = 0;
    std::uint8_t NestedFlag = 0;  // 0 at the top level
    std::uint8_t UnitOfInterest = 0;
    std::uint8_t ThinkSide = 0;
    std::uint8_t ViewColour = 0;
    std::uint8_t UnitsKilled = 0;  // some unit was killed in this evaluation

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
    // The work list of the evaluation's walks, with one more slot behind the
    // last entry; UnitWorkCount entries are in use.
    std::array<std::uint8_t, WorkListSize + 1> UnitWorkList{};
    int UnitWorkCount = 0;
    std::array<std::uint8_t, WorkListSize + 1> DeadCandidates{};
    int DeadCandidateCount = 0;

    // Connection candidates (pair of units of one side noted at a point).
    std::array<CandidateEntry, CandidateCapacity> Candidates{};
    int CandidateCount = 0;

    // Cleared by the pass, filled by the unit analysis.
    std::array<std::uint8_t, 380> VitalMarks{};
    std::array<std::uint8_t, 380> EyeWeight{};

    AnalysisRecord Analysis;
    // The eye-shape pass: points examined, and the vital points it found
    // (point, group, the two urgency levels of vitalUrgency).
    std::array<std::uint8_t, 380> EyeVisited{};
    struct VitalPoint {
        std::uint16_t point = 0;
        std::uint8_t group = 0;
        std::uint8_t urgency = 0;
    };
    static constexpr int VitalPointSlots = 256;
    std::array<VitalPoint, VitalPointSlots> VitalPoints{};
    int VitalPointCount = 0;
    EvaluationCopies Copies;
    // The evaluation's unit tables beyond the position's.
    UnitTable UnitUrgency;
    UnitTable UnitUrgencyBase;
    // The loss tallies and the last evaluation live in the position header
    // (PositionHeader::HeaderWords), which the search saves and restores.
    std::int16_t DisplayTotal1 = 0;
    std::int16_t DisplayTotal2 = 0;
    std::int16_t ReferenceTally = 0;
    // The rest of the position record and the evaluation's result words.
    std::uint16_t ScalingFlag = 0;       // nested results scaled by 2/3 (a ko pending)
    std::int8_t CaptureBalance = 0;      // of the position record
    std::int8_t BaseCaptureBalance = 0;  // the core's base
    std::int16_t LastScore = 0;          // CoreScoreToValue's last score
    std::uint8_t LastScoreByte = 0;      // AssessOnly's stored search score
    std::int16_t NetDelta = 0;
    std::int16_t Delta2 = 0;
    std::int16_t Delta1 = 0;
    std::int16_t TallyDelta = 0;
    std::uint16_t CountDeltas = 0;
    // The position as the last top-level evaluation saw it (SavedPosition):
    // the board, the liberty counts and the status bytes, and the ko point.
    BoardCells SavedBoard;
    ChainTable SavedLiberties{};
    ChainTable SavedStatus{};
    std::uint16_t SavedKoPoint = 0;
};

}  // namespace nuvrad
