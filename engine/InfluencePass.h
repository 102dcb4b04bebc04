#pragma once

// The influence evaluation pass: every stone and every empty point gets a
// signed rating (AreaValue, positive toward colour 1), and the territory part
// of it is kept in TerritoryValue after the edge and gap rules.

#include "Core.h"
#include "EvaluationTables.h"

#include <memory>
#include <optional>
#include <vector>

namespace nuvrad {

// InfluencePass::IsOpenPoint's judgement of every grid point for both
// colours at once, read from the board as bits.
struct OpenPoints {
    std::array<PointBits, 2> corner;  // two counted neighbours round a counted corner: open at any limit
    std::array<PointBits, 2> two;     // two counted neighbours or more
    std::array<PointBits, 2> three;   // three or more
    bool open(int point, int parity, int limit) const {
        const auto c = static_cast<std::size_t>(parity);
        return corner[c].test(point) || (limit == 1 ? two : three)[c].test(point);
    }
};

class InfluencePass {
public:
    explicit InfluencePass(Core& core);

    void MarkEmptyPoints();
    // The pass proper; leaves the rotation, the colour swap and the nested flag as it found them.
    void Run();
    void InvalidateAround(int point);
    // InvalidateAround for many points: the points themselves at once, the
    // points around them when flushed (before anything reads their state).
    void DeferInvalidation(int point);
    void FlushInvalidations();
    // The pass after units were killed: influence that an eye had keeps its
    // value where the new pass only weakened it.
    void InfluencePassRestoring();
    // InfluencePassRestoring, or what one of the last such passes of this
    // object gave when every input it reads is the same as then.
    void InfluencePassRestoringRemembered();

    // Stone ratings.
    void RateStone(int point, int chain);
    void RateLoneStone(int point);

    // Empty-point ratings and eye tests.
    void RateEmptyPoint(int point);
    void RateCorners();
    struct Openness {
        bool open = false;
        int count = 0;
    };
    Openness IsOpenPoint(int point, int parity, int limit) const;
    // The point's rating when the eye test judges it, else nothing.
    std::optional<int> ReassessPoint(int point);
    void ShadowBehind(int code);


private:
    // The pass's steps after the ratings.
    void rateFirstLineContacts();
    void spread();
    void markContacts();
    // A 6 from either side next to a killed stone of the other side becomes a 9.
    void toDeadStone(int point, int v);
    void adjustDeadAndMarked();
    void shrinkFives();
    void ownershipEdges();
    void finalInfluence();
    int gapRule(int point, int t) const;
    // The points of `held` (rated beyond 2 either way) where ownershipEdges can change a rating.
    PointBits gapRuleActs(const PointBits& held) const;

    // Stone-rating parts.
    int rateHighestLone(int point, int chain);
    int loneStoneScan(int point, int chain, int base);
    int firstLineShape(int point, int parity, int d) const;
    int candidateInFrame(int point, int chain);
    int escapeTest(int point, int chain) const;
    int diagonalSupport(int point, int chain) const;  // -1 failure, else the lowest recorded value
    bool countingStone(int q, int parity) const;
    void compareWithSaved(int point, int chain, bool influenceChanged);

    // Everything the pass reads, for an exact compare: the board and its
    // chains, the ratings, states and marks it starts from, the patterns,
    // and what the invalidations and the restoring step read.
    struct PassInputs {
        // The fields that tell two kill trials apart come first.
        ChainTable flags{};
        BoardCells states;
        BoardCells board;
        BoardCells lines;
        ChainTable libs{};
        ChainTable stones{};
        std::uint16_t ko = 0;
        std::uint8_t koColour = 0;
        std::uint8_t rules = 0;
        PlacementSwitches switches;  // what the eye test's tried moves read
        SignedPointMap influence;
        BoardCells eyeMarks;
        PatternArea patterns{};
        ChainTable trialBaseStatus{};
        BoardCells savedBoard;
        ChainTable savedLiberties{};
        ChainTable savedStatus{};
        std::uint16_t savedKo = 0;
        std::uint8_t nested = 0;
        bool invalidating = false;  // the invalidations' gate
        bool operator==(const PassInputs&) const = default;
    };
    // Everything the pass writes.
    struct PassOutputs {
        SignedPointMap influence;
        SignedPointMap territory;
        BoardCells states;
        BoardCells eyeMarks;
        std::uint16_t total1 = 0;
        std::uint16_t total2 = 0;
        bool probed = false;  // a move was tried, leaving these behind:
        Core::ProbeFields probe;
    };
    void readInputs(PassInputs& in) const;
    struct RememberedPass {
        PassInputs in;
        PassOutputs out;
    };
    // The kills of one pass over the units come back to trial states seen
    // a few kills before, not only to the last one.
    static constexpr std::size_t RememberedPasses = 16;

    // InvalidateAround, or its deferred form while the stone ratings batch.
    void invalidate(int point) {
        if (deferring_)
            DeferInvalidation(point);
        else
            InvalidateAround(point);
    }
    // FlushInvalidations given the board's empty points and stones.
    void flushInvalidations(const PointBits& empty, const PointBits& stones);
    void visitInvalidated(int point);

    // The board's empty points and stones, and its open points once asked
    // for, kept while the board stays the same.
    struct BoardSets {
        BoardCells board;
        PointBits empty;
        PointBits stones;
        OpenPoints open;
        bool known = false;
        bool openKnown = false;
    };
    const BoardSets& boardSets();
    const OpenPoints& openPoints();

    // Empty-rating parts: the rating with the stones marked beforehand.
    void markStones(const PointBits& stones);
    // The memo's state for these keys: the nearest recent one, its ratings
    // kept where no read key changed (the last marking's keys differ at `changedSinceLast`).
    int keepUnchangedRatings(Core::RatingMemo& memo, const PointBits& changedSinceLast) const;
    void rateEmpty(int point);
    // rateEmpty at each of the points, those the memo's kept state holds first.
    void rateEmptyPoints(const PointBits& points);
    int memoRating(int point);  // the rating through the memo of keys
    int scanEmpty(int point);
    int reassessDiagonals(int point, int v, int parity, int& m);
    int notAnEye(int point, int v);
    int edgeTest(int point, int parity) const;
    static int emptyResult(int c, int k, int f, int line);

    std::uint8_t cell(int p) const { return pos_.CoreBoard[p]; }
    bool stone(int p) const { return cell(p) != 0 && cell(p) != OffBoard; }
    std::uint8_t status(int p) const { return pos_.header.ChainFlags[cell(p)]; }
    int libs(int p) const { return pos_.header.ChainLibs[cell(p)]; }
    int stones(int p) const { return pos_.header.ChainStones[cell(p)]; }
    int inf(int p) const { return pos_.AreaValue[p]; }
    void setInf(int p, int v) { pos_.AreaValue[p] = static_cast<std::int8_t>(v); }
    int line(int p) const { return pos_.PointLine[p]; }
    std::uint8_t& state(int p) { return ev_.PointState[p]; }
    bool negativeState(int p) const { return ev_.PointState[p] >= StateDeadStone; }

    Core& core_;
    CorePosition& pos_;
    EvaluationTables& ev_;
    EdgeMask reach_{};
    PointBits empties_;   // the board's empty points through a pass
    PointBits stones_;    // the board's stones through a pass
    PointBits negative_;  // points of state 0xFD and above once the states are final
    BoardSets boardSets_;
    // Per cell with a margin: the stone as the empty-point scan reads it (0 for no stone).
    static constexpr int KeyMargin = Core::RatingMemo::KeyMargin;
    std::array<std::uint8_t, LastPoint + 1 + 2 * KeyMargin> cellKeys_{};
    bool keysUsable_ = false;                                  // every stone's value fits its key
    std::uint64_t marking_ = 0;                                // the memo's marking count when the keys were made
    Core::RatingMemo::KeptState* keptState_ = nullptr;         // the memo's state of that marking
    PointBits pending_;                                        // points whose surroundings wait for a flush
    bool deferring_ = false;                                   // the stone ratings batch their invalidations
    bool triedMove_ = false;                                   // the eye test tried a move since the flag was cleared
    std::unique_ptr<RememberedPass> next_;                     // read for a pass that may be remembered
    std::vector<std::unique_ptr<RememberedPass>> remembered_;  // the most recently used last

    // The points whose visit may read something the memo's did not, those
    // with a changed point in their 3 x 3 square (all when `usable` comes
    // back false, when the memo takes this walk's keys and judgements).
    PointBits eyeTestChanges(const PointBits& closed, const SignedPointMap& start, bool& usable);
    // A closed point's visit of markContacts, the memo's when the point is
    // not in `changed`; adds the points it reaches there when its rating
    // differs, and keeps the judgement when the walk takes the memo's keys.
    void visitClosed(int point, PointBits& changed, bool usable, PointBits& dropped);
    int eyeTrials_ = 0;  // moves the eye test tried on the board
};

OpenPoints openPointsOf(const BoardCells& board);
// The same given the board's empty points and stones.
OpenPoints openPointsOf(const BoardCells& board, const PointBits& empty, const PointBits& stones);

// ORs the shadow bit into the codes behind a stone at `code`.
void shadowBehind(EdgeMask& reach, int code);
// The same codes as bits.
std::uint64_t shadowBits(int code);

// Neighbour steps in the pass's order: west, north, east, south.
inline constexpr std::array<int, 4> Sides{-1, -GridWidth, 1, GridWidth};

}  // namespace nuvrad
