// The candidate-point evaluator: the line class of P picks the rule set,
// which runs once for each colour; around it the decisive key shapes, the
// quiet-point reduction, the local shapes that lower a side's value and the
// penalty for bad shapes next to P.

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

namespace {

// The side bytes hold negative values in two's complement, so 0xFC has to be read as -4 and not as
// 252 before values are compared or reduced.
int signedByte(std::uint8_t v) { return static_cast<std::int8_t>(v); }

}  // namespace

std::pair<int, int> Core::searchCandidateValues(int point) {
    // Slot 153: the values of a move at the point for SideToEvaluate and for
    // the other colour; the caller's view is kept.
    const ViewKeeper keep(pos_);
    return CandidateRules(*this).CoreCandidateValues(point, search_.SideToEvaluate);
}

// Values are kept in colour order, colour 1 first, and turned round at the end when evaluated is
// 2. The penalty step counts from the colour-1 view, so a branch that leaves penalties on must end
// with the sides unswapped.
std::pair<int, int> CandidateRules::CoreCandidateValues(int point, int evaluated) {
    CorePosition& pos = core_.position();
    p_ = point;
    pos.SideBytes = {0, 0};
    if (!core_.isEmpty(point) || !load()) return {0, 0};
    const auto swapSides = [&] { core_.SwapSides(frame_); };
    // The colour-1 and colour-2 values while the bytes follow the view.
    const auto colourValues = [&] {
        const int own = signedByte(pos.SideBytes[0]);
        const int other = signedByte(pos.SideBytes[1]);
        return swapped() ? std::pair{other, own} : std::pair{own, other};
    };

    std::pair<int, int> values{0, 0};
    bool penalties = true;
    switch (pos.PointLine[point]) {
    case 0: return {-4, -4};
    case 1:
        CoreEvalFirstLine();
        swapSides();
        CoreEvalFirstLine();
        values = colourValues();
        penalties = false;
        break;
    case 2:
        // Colour 2 is evaluated first, so that the one swapSides between the runs brings back the
        // colour-1 view localShapes needs on entry.
        swapColours();
        CoreEvalSecondLine();
        swapSides();
        CoreEvalSecondLine();
        localShapes();
        break;
    default:
        // The key shapes are tried in both views. One decided here still passes through the
        // penalty step below; one decided after the swap keeps its values as they stand.
        if (keyShapeTest() == KeyShape::Decided) break;
        swapColours();
        if (keyShapeTest() == KeyShape::Decided) {
            values = colourValues();
            penalties = false;
            break;
        }
        // With codes 0 to 19 empty both sides start at -1, and at -3 when codes 20 to 31 are empty
        // too. This overwrites both bytes, so it has to come before the centre rules.
        if (pos.PointLine[point] == 4 && quietAround(19)) {
            const int quiet = quietAround(31) ? -3 : -1;
            pos.SideBytes = {static_cast<std::uint8_t>(quiet), static_cast<std::uint8_t>(quiet)};
        }
        ownOpenMax = 0;
        oppOpenMax = 0;
        CoreEvalCentre();
        swapSides();
        // The two maxima change places with the view, so that they stay with their colours; they
        // are added once, after both runs.
        std::swap(ownOpenMax, oppOpenMax);
        CoreEvalCentre();
        addOwn(ownOpenMax);
        addOpp(oppOpenMax);
        localShapes();
        break;
    }
    if (penalties) {
        values = colourValues();
        if (!quietAround(7)) {
            // Each view counts for both colours: colour 1 gets w1 as own side and u2 as the
            // opponent of the second view, colour 2 gets w2 and u1. The values were read before
            // the swap, so the changed view does not disturb them.
            const auto [u1, w1] = shapeCount();
            swapColours();
            const auto [u2, w2] = shapeCount();
            values = {shapePenalty(values.first, w1 + u2), shapePenalty(values.second, u1 + w2)};
        }
    }
    if (evaluated == 2) std::swap(values.first, values.second);
    return values;
}

// The last code is included: 7 tests eight cells, 19 tests twenty. The first cell that is not
// empty ends the test.
bool CandidateRules::quietAround(int lastCode) const {
    for (int c = 0; c <= lastCode; ++c)
        if (!is(static_cast<Cell>(c), Empty)) return false;
    return true;
}

// On Decided both side bytes have been dealt with here; on Passed they are untouched, so the
// caller can go on with its own rules.
CandidateRules::KeyShape CandidateRules::keyShapeTest() {
    CorePosition& pos = core_.position();
    const auto setBoth = [&](int v) { pos.SideBytes = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v)}; };
    if (fits({{W, Own}, {N, Own}, {E, Own}, {S, Own}})) {
        // P is surrounded by own stones.
        int inAtari = 0;
        // One dead neighbour settles the point at -6 at once, whatever the liberties of the
        // others.
        for (const Cell c : {W, N, E, S}) {
            if (dead(c)) {
                setBoth(-6);
                return KeyShape::Decided;
            }
            inAtari += lib(c) == 1 ? 1 : 0;
        }
        if (inAtari == 0 || inAtari == 4) {
            setBoth(-6);
        } else if (inAtari == 1 && lib(S) == 1) {
            CoreAtariPatterns();
        } else {
            // The patterns run with the short string at S, so the frame is turned to bring each
            // neighbour there. With two of them in atari they run twice; the four turns leave the
            // frame as it was.
            for (int t = 0; t < 4; ++t) {
                if (lib(S) < 2) CoreAtariPatterns();
                rotate();
            }
        }
        return KeyShape::Decided;
    }
    // The shape is written for one arrangement, opponent beside and own above and below. The
    // arrangement turned by a quarter is found when the caller tests again with the colours
    // swapped.
    if (fits({{W, Opp}, {E, Opp}, {N, Own}, {S, Own}})) {
        setBoth((dead(W) || dead(E) || dead(N) || dead(S)) ? -6 : 10);
        return KeyShape::Decided;
    }
    if (fits({{W, Empty}, {N, Empty}, {E, Empty}, {S, Empty}, {NW, Own}, {SE, Own}, {SW, Opp}, {NE, Opp}})) {
        setBoth(10);
        return KeyShape::Decided;
    }
    if (quietAround(7) && fits({{N2, Own}, {S2, Own}, {W2, Opp}, {E2, Opp}})) {
        // The cells flanking the opponent's two stones must be neither own nor off the board, and
        // those flanking the own stones neither opponent nor off. One exception lowers the value
        // from 10 to 8.
        const bool clean = !is(S1W2, OwnOrOff) && !is(N1W2, OwnOrOff) && !is(N1E2, OwnOrOff) && !is(S1E2, OwnOrOff) &&
                           !is(N2W1, OppOrOff) && !is(N2E1, OppOrOff) && !is(S2E1, OppOrOff) && !is(S2W1, OppOrOff);
        setBoth(clean ? 10 : 8);
        return KeyShape::Decided;
    }
    return KeyShape::Passed;
}

void CandidateRules::localShapes() {
    // Once per side, own = colour 2 first: the side's local shapes lower
    // the other side's value.
    core_.SwapSides(frame_);
    // Two passes, ending in the unswapped view. The caller must enter unswapped too: from a
    // swapped view the first pass would already return and the other side would be left out.
    for (;;) {
        m = 0;
        for (int t = 0; t < 4; ++t) {
            localStep();
            rotate();
        }
        localAdjust();
        if (!swapped()) return;
        core_.SwapSides(frame_);
    }
}

void CandidateRules::localAdjust() {
    core_.position().SideBytes[1] = static_cast<std::uint8_t>(localAdjustment(opp(), m));
}

// Small positive values lose the full amount, larger ones less: with most 3, y 4 becomes 1, y 9
// loses 3 - 2 = 1 and becomes 8, and y 12 stays. A negative y changes from most 2 upwards.
int CandidateRules::localAdjustment(int y, int most) {
    if (most >= 2 && y == -1) {
        y = -1 - most;
    } else if (most >= 2 && y <= -2) {
        y = -CoreHypotByte(-y, most);
    } else if (y >= 0 && y <= 5) {
        y -= most;
    } else if (y >= 6) {
        const int d = most - (y - 5) / 2;
        if (d > 0) y -= d;
    }
    return y;
}

// The count is capped at 4. From zero upwards it is subtracted plainly, so 3 with count 6 becomes
// -1. Below zero at most 2 of it goes through CoreHypotByte and the rest is added to the
// magnitude, so the result stays negative.
int CandidateRules::shapePenalty(int v, int count) {
    if (count == 0) return v;
    const int c = std::min(count, 4);
    if (v >= 0) return v - c;
    return -(CoreHypotByte(-v, std::min(c, 2)) + std::max(c - 2, 0));
}

namespace {

struct CountRow {
    CellList shape;
    int w;
    int u;
    bool set;   // the row sets both counts instead of adding
    bool skip;  // the next two orientations are skipped
};

constexpr CellList mirrorShape(const CellList& s) {
    CellList out;
    for (std::size_t i = 0; i < s.size; ++i) out.reqs[out.size++] = {mirrored(s.reqs[i].cell), s.reqs[i].want};
    return out;
}

constexpr CountRow mirrorRow(const CountRow& r) { return {mirrorShape(r.shape), r.w, r.u, r.set, r.skip}; }

// Bad shapes of the side in view next to P, tried in order in every
// orientation; the first that fits counts (w own side, u opponent side).
constexpr CountRow BelowEmpty = {
    {{S, Empty}, {W, Empty}, {N, Empty}, {E, Empty}, {SW, Own}, {SE, Own}, {S2W1, Own}, {S2E1, Own}, {S2, Empty}},
    2,
    2,
    false,
    false};
constexpr CountRow LoneB2a = {
    {{S, Own}, {N, NotOwn}, {W, Empty}, {E, Opp}, {SW, Own}, {SE, NotOpp}}, 2, 1, false, false};
constexpr CountRow LoneB2b = {
    {{S, Own}, {N, NotOwn}, {W, Empty}, {E, Empty}, {SW, Own}, {SE, NotOpp}}, 3, 3, false, false};
constexpr CountRow LoneB4 = {
    {{S, Own}, {N, NotOwn}, {W, Empty}, {E, NotOwn}, {SW, Own}, {SE, Opp}}, 2, 1, false, false};
// Setting drops what earlier orientations counted, but later ones can still add to the 4.
constexpr CountRow SideC1 = {{{S, Own}, {N, NotOwn}, {W, Own}, {E, NotOwn}, {SW, Own}}, 4, 4, true, false};
// The two SideC4 rows differ in SW. This one is tried first, so an off-board SW counts 2 and 0.
constexpr CountRow SideC4a = {
    {{S, Own}, {N, NotOwn}, {W, Own}, {E, Empty}, {SE, Own}, {SW, OppOrOff}}, 2, 0, false, false};
constexpr CountRow SideC4b = {
    {{S, Own}, {N, NotOwn}, {W, Own}, {E, Empty}, {SE, Own}, {SW, NotOpp}}, 3, 1, false, false};
// The zero counts are deliberate in effect: fitting ends the search, so a corner with SW empty
// does not go on to SideC7 and its 2.
constexpr CountRow SideC6 = {{{S, Own}, {N, Empty}, {W, Own}, {E, NotOwn}, {NW, Own}, {SE, Own}}, 0, 0, false, false};
constexpr CountRow SideC7 = {{{S, Own}, {N, NotOwn}, {W, Own}, {E, NotOwn}, {SW, Empty}}, 2, 0, false, false};
// The shape looks the same after half a turn. Skipping two orientations keeps it from being
// counted a second time.
constexpr CountRow LineD1 = {
    {{S, Own}, {N, Own}, {W, Empty}, {E, Empty}, {SW, Own}, {NE, Own}, {NW, Opp}, {SE, Opp}}, 2, 0, false, true};
constexpr CountRow LineD2 = {
    {{S, Own}, {N, Own}, {W, Empty}, {NW, Empty}, {SW, Own}, {SE, NotOwn}}, 2, 0, false, false};
// Own stones on both flanks fit this row again after half a turn and give 8, which shapePenalty
// caps at 4.
constexpr CountRow LineD4 = {{{S, Own}, {N, Own}, {W, Empty}, {SW, Own}, {NW, Own}}, 4, 4, false, false};

constexpr int SideC7Row = 19;  // SideC7's place in the rows below
// Order matters, since the first fit wins. The opening rows dispose of S: opponent or edge counts
// nothing, BelowEmpty must precede the general empty row, and whatever gets past them has an own
// stone at S.
constexpr CountRow CountRows[] = {
    {{{S, OppOrOff}}, 0, 0, false, false},
    BelowEmpty,
    {{{S, Empty}}, 0, 0, false, false},
    // The own stone below, nothing own beside or above.
    {{{S, Own}, {N, NotOwn}, {W, Empty}, {E, Empty}, {SW, Own}, {SE, Own}}, 4, 4, true, false},
    LoneB2a,
    LoneB2b,
    mirrorRow(LoneB2a),
    mirrorRow(LoneB2b),
    LoneB4,
    mirrorRow(LoneB4),
    // The own stone below and an own stone beside.
    SideC1,
    mirrorRow(SideC1),
    {{{S, Own}, {W, Own}, {N, Empty}, {E, Empty}, {NW, Own}, {NE, NotOwn}, {SE, Own}}, 4, 4, true, false},
    SideC4a,
    SideC4b,
    mirrorRow(SideC4a),
    mirrorRow(SideC4b),
    SideC6,
    mirrorRow(SideC6),
    SideC7,
    // Own stones below and above.
    LineD1,
    {{{S, Own}, {N, Own}, {W, Empty}, {E, Empty}, {SW, Opp}, {NE, Opp}, {NW, Own}, {SE, Own}}, 2, 0, false, true},
    LineD2,
    mirrorRow(LineD2),
    {{{S, Own}, {N, Own}, {W, Empty}, {E, Empty}, {SW, Own}, {SE, Own}, {NW, Empty}}, 4, 4, false, false},
    {{{S, Own}, {N, Own}, {W, Empty}, {E, Empty}, {SW, Own}, {SE, Own}, {NE, Empty}}, 4, 4, false, false},
    LineD4,
    mirrorRow(LineD4),
};

constexpr bool sameRow(const CountRow& a, const CountRow& b) {
    if (a.w != b.w || a.u != b.u || a.set != b.set || a.skip != b.skip || a.shape.size != b.shape.size) return false;
    for (std::size_t k = 0; k < a.shape.size; ++k)
        if (a.shape.reqs[k].cell != b.shape.reqs[k].cell || a.shape.reqs[k].want != b.shape.reqs[k].want) return false;
    return true;
}
// A row inserted or removed above SideC7 shifts its index; the build then stops here until
// SideC7Row is adjusted, instead of oneHanded being set for another row.
static_assert(sameRow(CountRows[SideC7Row], SideC7));

}  // namespace

// The result is the opponent's count first, then the own side's, and callers unpack it in that
// order.
std::pair<int, int> CandidateRules::shapeCount() {
    int u = 0;
    int w = 0;
    int t = 0;
    while (t < 4) {
        int turns = 1;
        for (const CountRow& row : CountRows) {
            if (!fitsRow(row.shape)) continue;
            if (row.set) {
                w = row.w;
                u = row.u;
            } else {
                w += row.w;
                u += row.u;
            }
            turns = row.skip ? 3 : 1;
            // The last row of the own-stone-beside group has no mirror image.
            if (&row == &CountRows[SideC7Row]) oneHanded = true;
            break;
        }
        // An orientation without a fitting row advances by one. The bound on t limits a skip near
        // the end, so the frame turns four times in total and is back where it began.
        for (int i = 0; i < turns && t < 4; ++i, ++t) rotate();
    }
    return {u, w};
}

}  // namespace nuvrad
