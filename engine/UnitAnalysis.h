#pragma once

// Unit analysis: measures one unit's eye space and turns it into the unit's
// life score. Eye candidates are judged one by one or, several together, cut
// into compact clusters around whose centres the vital points are valued.

#include "Core.h"
#include "EvaluationTables.h"
#include "EyeSpaceReader.h"

#include <array>
#include <cstdint>
#include <optional>

namespace nuvrad {

class UnitAnalysis : public EyeSpaceHost {
public:
    explicit UnitAnalysis(Core& core);

    // Without a met list the units of the work list (but its first entry)
    // are joined into u on a copy of the unit map for the analysis.
    void CoreUnitAnalysis(int unit, bool withMetList);
    void CoreScanUnit(int unit, bool withMetList);
    // The value of a point of class c for the unit, or nothing.
    std::optional<int> CorePointValue(int point, int c);
    // Splits the stones that the first vital entry names off unit d into a
    // new unit with life score `life`; the new unit's id, 0 for none.
    int CoreSplitOffUnit(int d, int life);

    int readerPointValue(int point, int cls) override;
    void readerSplitOff(int unit, int life) override;

    // A point's class for the unit's colour: its influence turned toward the
    // unit; negative (hostile) reads as class 0.
    int classOf(int point) const;
    bool hostile(int point) const;

    static int packCoordinates(int point, int& row);

private:
    friend class UnitAnalysisProbe;
    enum class Side { Empty, Enemy, Neither };
    enum class Flow { Next, Value, End };

    Side side(int point) const;
    bool enemyStone(int point) const { return side(point) == Side::Enemy; }
    bool ownOrOff(int point) const { return side(point) == Side::Neither; }
    bool nextToUnit(int point) const;
    void setUnit(int unit);
    int unitAt(int point) const { return pos_.PointGroup[point]; }

    struct EyeCheck {
        bool pass = false;
        int a = 0;
        int c = 0;
    };

    // Steps of the scan. An empty point of class 6 keeps its eye check for
    // its value: the check of a class-6 point changes nothing.
    Flow scanPoint(int point);
    Flow stoneOrEmpty(int point, int c, std::optional<EyeCheck>& check);
    bool addCandidate(int point);  // false when the eighth slot settles the unit
    bool pointValue(int point, int c, bool inside, const std::optional<EyeCheck>& check);
    void addMet(int point);
    void recordEnemyString(int chain, int c);
    bool hostileStoneNear(int point) const;
    EyeCheck emptyEyeCheck(int point, int c);
    std::optional<int> checkedValue(const EyeCheck& check);
    void finishScan();
    void judgeSingle(int point);
    int emptyCandidateValue(int point) const;
    void addLife(int value) { life_ += value; }
    void annexNeighbours();
    void askReader();

    // Candidate clusters and vital points.
    bool analyseCandidates();  // false when the life score settled at 30
    void cutCluster(int& start, int end);
    bool analyseCluster(int start, int& end);
    bool takeOut(int point, int& start, int& end, int& removed);
    struct Descriptor {
        int flags = 0;
        int directions = 0;
        int weight = 0;
    };
    std::optional<Descriptor> shapeDescriptor(int point);
    void valueVital(const AnalysisRecord::Vital& entry, int mask, int& start, int& end);

    Core& core_;
    CorePosition& pos_;
    EvaluationTables& ev_;
    AnalysisRecord& rec_;
    int unit_ = 0;
    int colour_ = 0;  // 1 or 2
    int sign_ = -1;   // classes turned toward the colour: 1 for colour 1, else -1
    // The low bit of the colour's chain ids (odd ids are colour 1); 2, which
    // no id has, before the unit is set.
    int ownParity_ = 2;
    int life_ = 0;
    int scratch_ = 0;
    bool settled_ = false;
    // Points that a split-off moved into its unit, kept over the map restore;
    // only the first splitCount_ are ever read, each written first, so the
    // array is left unset (an analysis object is made for each analysis).
    std::array<std::int16_t, 380> splitPoints_;
    // The 7-bit ids on the scan's enemy-string list, by where each was first
    // met (inside, or at the rim); an id is listed once, so the two sets
    // answer the list's look-ups.
    std::array<std::uint64_t, 2> listedInside_{};
    std::array<std::uint64_t, 2> listedAtRim_{};
    int splitCount_ = 0;
    int splitUnit_ = 0;
};

// Signed division rounded to the nearest whole number, ties toward zero;
// n = 0 counts as 1. The remainder is x minus quotient times n.
struct RoundedQuotient {
    int quotient = 0;
    int remainder = 0;
};
RoundedQuotient CoreRoundDivide(int x, int n);

// Whether a class (its magnitude) has an even number of one bits: the bits
// folded into the low four, whose parity 0x6996 holds bit by bit.
constexpr bool evenParity(int c) {
    auto v = static_cast<unsigned>(c < 0 ? -c : c);
    v ^= v >> 16;
    v ^= v >> 8;
    v ^= v >> 4;
    return ((0x6996u >> (v & 0x0Fu)) & 1u) == 0;
}

}  // namespace nuvrad
