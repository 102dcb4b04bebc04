// The influence evaluation pass: ratings of stones and empty points, the
// spreading, contact and dead-stone adjustments, and the ownership edges.

#include "InfluencePass.h"

#include <algorithm>

namespace nuvrad {

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

using Range = PointBits::ByteRange;

// Keeps the frame rotation, the colour swap and the nested flag across a pass.
class KeptFields {
public:
    KeptFields(CorePosition& pos, EvaluationTables& ev)
        : pos_(pos), ev_(ev), rotation_(pos.ViewRotation), flip_(pos.ViewFlip), nested_(ev.NestedFlag) {}
    ~KeptFields() {
        pos_.ViewRotation = rotation_;
        pos_.ViewFlip = flip_;
        ev_.NestedFlag = nested_;
    }
    KeptFields(const KeptFields&) = delete;
    KeptFields& operator=(const KeptFields&) = delete;

private:
    CorePosition& pos_;
    EvaluationTables& ev_;
    std::uint8_t rotation_;
    std::uint8_t flip_;
    std::uint8_t nested_;
};

}  // namespace

InfluencePass::InfluencePass(Core& core) : core_(core), pos_(core.position()), ev_(core.evaluation()) {}

void InfluencePass::MarkEmptyPoints() {
    ev_.EyeMarks.fill(0);
    ev_.PointState.fill(0);
    for (int p = FirstPoint; p <= LastPoint; ++p)
        if (cell(p) == 0) ev_.PointState[p] = StateUnrated;
}

void InfluencePass::Run() {
    const KeptFields kept(pos_, ev_);
    ev_.EvalTotal1 = 0;
    ev_.EvalTotal2 = 0;
    // The board stays as it is through the pass: its empty points and
    // stones as bits, each step visiting its points in falling order.
    const BoardSets& sets = boardSets();
    empties_ = sets.empty;
    stones_ = sets.stones;
    // The stone ratings and the lone stones' re-ratings read no empty
    // point's state and of the stones' states only 1, 2 and 3, which no
    // invalidation changes: their invalidations wait for one flush.
    deferring_ = true;
    stones_.forEachDown([&](int p) { RateStone(p, cell(p)); });
    // Only a stone's own rating sets state 1, and the re-ratings here never
    // give it to a point not visited yet.
    PointBits::matching(ev_.PointState, 1).forEach([&](int p) {
        if (line(p) >= 3 && line(p) != OffBoard && ev_.PointState[p] == 1) {
            RateLoneStone(p);
            state(p) = 0;
        }
    });
    deferring_ = false;
    flushInvalidations(empties_, stones_);
    markStones(stones_);
    // Rating sets no point unrated, changes the rating of its own point
    // only and reads no point's state: the other empty points rated 4 from
    // either side are marked rated at once.
    const PointBits unrated = PointBits::matching(ev_.PointState, StateUnrated);
    PointBits fours = PointBits::withinAny<Range{4, 4}, Range{-4, -4}>(pos_.AreaValue);
    fours &= empties_;
    fours -= unrated;
    fours.assignIn(ev_.PointState, StateRated);
    rateEmptyPoints(unrated);
    unrated.assignIn(ev_.PointState, StateRated);
    rateFirstLineContacts();
    RateCorners();
    // No step from here on changes a point's state of 0xFD and above.
    negative_ = PointBits::within(ev_.PointState, static_cast<std::int8_t>(StateDeadStone),
                                  static_cast<std::int8_t>(StateUnrated));
    spread();
    pos_.TerritoryValue = pos_.AreaValue;
    markContacts();
    adjustDeadAndMarked();
    shrinkFives();
    negative_ &= empties_;
    ownershipEdges();
    finalInfluence();
}

void InfluencePass::rateFirstLineContacts() {
    // A point's rating changes at its own visit only.
    PointBits edge = PointBits::matching(pos_.PointLine, 1);
    edge &= empties_;
    edge &= PointBits::matching(pos_.AreaValue, 0);
    edge.forEachDown([&](int p) {
        int first = -1;
        for (int k = 0; k < 4 && first < 0; ++k)
            if (cell(p + Sides[static_cast<std::size_t>(k)]) == OffBoard) first = k;
        if (first < 0) return;
        auto at = [&](int k) { return p + Sides[static_cast<std::size_t>((first + k) % 4)]; };
        const int a = at(1);
        const int inner = at(2);
        const int b = at(3);
        if (!stone(inner)) return;
        const int parity = cell(inner) & 1;
        auto other = [&](int q) { return stone(q) && (cell(q) & 1) != parity; };
        auto unsettled = [&](int q) { return other(q) && !(status(q) & 0x8C); };
        const bool rated = (other(a) && !(status(a) & StatusSafe) && (status(a) & StatusDeadMask) && unsettled(b)) ||
                           (unsettled(a) && (cell(b) == 0 || (other(b) && (status(b) & StatusDeadMask)))) ||
                           (cell(a) == 0 && unsettled(b));
        if (rated) setInf(p, parity ? 3 : -3);
    });
}

void InfluencePass::spread() {
    // The spreading reads no point's state but its own.
    PointBits::matching(ev_.PointState, 2).assignIn(ev_.PointState, 0);
    PointBits visited = negative_;
    visited &= empties_;
    // A rating of 3 or more from 0 is bounded at 3 by an empty neighbour of
    // at most 0 seen from its side or by a live opposing stone, else at 5 by
    // an empty neighbour of 1 or 2. A bounded rating stays on its side at 3
    // or more, so each neighbour reads the same before its own bound and
    // after: the bounds come from the ratings as they were, all at once.
    // From each side: rated 3 or more, and rated at most 0.
    const std::array<PointBits, 4> ranges =
        PointBits::withinEach<Range{3, 127}, Range{-128, 0}, Range{-128, -3}, Range{0, 127}>(pos_.AreaValue);
    const PointBits& highPlus = ranges[0];
    const PointBits& lowPlus = ranges[1];
    const PointBits& highMinus = ranges[2];
    const PointBits& lowMinus = ranges[3];
    struct Bounds {
        PointBits three;
        PointBits five;
    };
    auto bounds = [&](int s) {
        const PointBits& high = s > 0 ? highPlus : highMinus;
        PointBits strong = high;
        strong &= visited;
        Bounds out;
        if (strong.empty()) return out;
        PointBits low = s > 0 ? lowPlus : lowMinus;
        // The ratings of 1 or 2 from the side are those neither low nor high.
        PointBits weak = empties_;
        weak -= low;
        weak -= high;
        low &= empties_;
        PointBits opposing = strong.beside();
        opposing &= stones_;
        opposing.forEach([&](int q) {
            if ((cell(q) & 1) == (s > 0 ? 0 : 1) && !(status(q) & StatusKilled)) low.set(q);
        });
        out.three = low.beside();
        out.three &= strong;
        out.five = weak.beside();
        out.five &= strong;
        out.five -= out.three;
        return out;
    };
    const Bounds own = bounds(1);
    const Bounds other = bounds(-1);
    own.three.forEach([&](int p) { setInf(p, 3); });
    own.five.forEach([&](int p) { setInf(p, std::min(inf(p), 5)); });
    other.three.forEach([&](int p) { setInf(p, -3); });
    other.five.forEach([&](int p) { setInf(p, std::max(inf(p), -5)); });
}

void InfluencePass::markContacts() {
    const OpenPoints& openings = openPoints();  // read before the eye tests only
    // The eye tests change no point's state, and a visit reads and writes
    // the marks of its own point only, and changes the rating of its own
    // point only: the marks are cleared at once.
    PointBits rated = PointBits::grid();
    rated -= PointBits::matching(ev_.PointState, 0);
    PointBits::assignUnless(ev_.EyeMarks, ev_.PointState, 0, 0);  // the marks of `rated`
    const SignedPointMap& values = pos_.AreaValue;
    // The points rated 2 or more from a side, open or not for that side.
    struct Side {
        PointBits open;
        PointBits closed;
        PointBits twos;
    };
    const std::array<PointBits, 4> ranges =
        PointBits::withinEach<Range{2, 127}, Range{2, 2}, Range{-128, -2}, Range{-2, -2}>(values);
    auto side = [&](std::size_t parity) {
        Side out;
        out.closed = ranges[2 * parity];
        out.closed &= rated;
        out.twos = ranges[2 * parity + 1];
        out.twos &= out.closed;
        PointBits more = out.closed;
        more -= out.twos;
        more &= openings.three[parity];
        out.open = out.twos;
        out.open &= openings.two[parity];
        out.open |= more;
        PointBits corner = out.closed;
        corner &= openings.corner[parity];
        out.open |= corner;
        out.closed -= out.open;
        out.twos &= out.open;
        return out;
    };
    const Side plus = side(0);
    const Side minus = side(1);
    // A point that is not open is judged by the eye test, in falling order
    // as before: the visits of the open points change no rating it reads
    // (a 6 becomes a 9, beyond 3 either way) and no mark.
    const SignedPointMap start = values;
    PointBits dropped;  // points whose judgement took them to 0
    PointBits closed = plus.closed;
    closed |= minus.closed;
    bool usable = false;
    PointBits changed = eyeTestChanges(closed, start, usable);
    closed.forEachDown([&](int p) { visitClosed(p, changed, usable, dropped); });
    if (!usable) core_.eyeTestMemo().known = true;
    // An open point rated 2 is done; one rated more is marked when an empty
    // neighbour is rated from the other side. The signs it reads are the
    // ones the judgements left, except at a point taken to 0 after it.
    PointBits contactPlus = plus.open;
    contactPlus -= plus.twos;
    PointBits contactMinus = minus.open;
    contactMinus -= minus.twos;
    if (!dropped.empty()) {
        PointBits near = dropped.beside();
        near.forEach([&](int p) {
            const bool onPlus = contactPlus.test(p);
            if (!onPlus && !contactMinus.test(p)) return;
            const int v = inf(p);
            bool marked = false;
            for (int d : Sides) {
                const int q = p + d;
                const int w = dropped.test(q) && q < p ? start[q] : inf(q);
                if (cell(q) == 0 && sign(w) == -sign(v)) marked = true;
            }
            if (marked)
                ev_.EyeMarks[p] = onPlus ? EyeMarkNotPlus : EyeMarkNotMinus;
            else
                toDeadStone(p, v);
        });
        contactPlus -= near;
        contactMinus -= near;
    }
    // A 6 that became a 9 kept its sign: the signs are read here.
    auto [negative, positive] = PointBits::withinEach<Range{-128, -1}, Range{1, 127}>(values);
    negative &= empties_;
    positive &= empties_;
    PointBits marked = negative.beside();
    marked &= contactPlus;
    marked.assignIn(ev_.EyeMarks, EyeMarkNotPlus);
    contactPlus -= marked;
    marked = positive.beside();
    marked &= contactMinus;
    marked.assignIn(ev_.EyeMarks, EyeMarkNotMinus);
    contactMinus -= marked;
    contactPlus |= contactMinus;
    contactPlus &= empties_;
    const PointBits sixes = PointBits::withinAny<Range{6, 6}, Range{-6, -6}>(values);
    contactPlus &= sixes;
    contactPlus.forEach([&](int p) { toDeadStone(p, inf(p)); });
}

void InfluencePass::toDeadStone(int p, int v) {
    if (cell(p) != 0 || (v != 6 && v != -6)) return;
    const int parity = v > 0 ? 0 : 1;
    for (int d : Sides) {
        const int q = p + d;
        if (stone(q) && (cell(q) & 1) == parity && (status(q) & StatusKilled)) {
            setInf(p, v > 0 ? 9 : -9);
            break;
        }
    }
}

void InfluencePass::adjustDeadAndMarked() {
    constexpr std::array<int, 4> southFirst{GridWidth, 1, -GridWidth, -1};
    // An empty point acts when rated 1 or 9 from either side or marked;
    // the visits change the marks of none and the ratings of empty points
    // only to 5 or more, from 5 or more: the empty points that act are
    // known beforehand.
    const SignedPointMap& values = pos_.AreaValue;
    PointBits acting = PointBits::grid();
    acting -= PointBits::matchingBits(ev_.EyeMarks, EyeMarkNot, 0);
    // 1 and 9 differ in bit 3 only, as do -9 and -1.
    acting |= PointBits::matchingBits(values, 0xF7, 0x01);
    acting |= PointBits::matchingBits(values, 0xF7, 0xF7);
    acting &= empties_;
    acting |= stones_;
    acting &= negative_;
    acting.forEachDown([&](int p) {
        const int v = inf(p);
        const std::uint8_t marks = ev_.EyeMarks[p];
        if (cell(p) == 0) {
            for (int s : {-1, 1}) {
                if (v != s && !(marks & (s < 0 ? EyeMarkNotMinus : EyeMarkNotPlus))) continue;
                for (int d : Sides)
                    if (cell(p + d) == 0 && inf(p + d) * s >= 5) setInf(p + d, 5 * s);
            }
            if (v == 9 || v == -9) {
                const int s = sign(v);
                bool hasSix = false;
                bool closed = true;
                for (int d : southFirst) {
                    const int q = p + d;
                    if (cell(q) == 0) {
                        closed = false;
                        hasSix = hasSix || inf(q) == 6 * s;
                    } else if (stone(q) && (cell(q) & 1) != (s > 0 ? 1 : 0) && libs(q) != 1) {
                        closed = false;
                    }
                }
                if (hasSix)
                    setInf(p, 10 * s);
                else if (closed)
                    setInf(p, 15 * s);
            }
            return;
        }
        if (!stone(p) || !(status(p) & StatusKilled)) return;
        if (stones(p) == 1) {
            if (libs(p) == 1 || (marks & 3)) return;
            bool touched = false;
            for (int d : Sides) touched = touched || (cell(p + d) == 0 && (ev_.EyeMarks[p + d] & EyeMarkNot));
            if (touched) setInf(p, (marks & EyeMarkFive) ? ((v | 4) >> 2) : 5 * sign(v));
            return;
        }
        for (int d : Sides) {
            const int q = p + d;
            if (cell(q) != cell(p)) continue;
            if ((marks & 0x05) && inf(q) >= 5) setInf(q, 9);
            if ((marks & 0x0A) && inf(q) <= -5) setInf(q, -9);
        }
    });
}

void InfluencePass::shrinkFives() {
    // A five with two empty neighbours of at most 2 seen from its side
    // becomes a three. A three is not at most 2 from either side, so every
    // five reads its neighbours as they were.
    const SignedPointMap& v = pos_.AreaValue;
    auto [fivesPlus, fivesMinus] = PointBits::withinEach<Range{5, 5}, Range{-5, -5}>(v);
    fivesPlus &= empties_;
    fivesMinus &= empties_;
    if (fivesPlus.empty() && fivesMinus.empty()) return;
    // At most 2 from each side.
    const auto [lowPlus, lowMinus] = PointBits::withinEach<Range{-128, 2}, Range{-2, 127}>(v);
    auto shrinking = [&](const PointBits& fives, PointBits low) {
        low &= empties_;
        PointBits twice = low.besideTwice();
        twice &= fives;
        return twice;
    };
    const PointBits own = shrinking(fivesPlus, lowPlus);
    const PointBits other = shrinking(fivesMinus, lowMinus);
    own.forEach([&](int p) { setInf(p, 3); });
    other.forEach([&](int p) { setInf(p, -3); });
}

void InfluencePass::ownershipEdges() {
    // Each visit writes its own point only, and reads no other's: the
    // points within 2 of 0 become 0 at once.
    Core::EdgesMemo& memo = core_.edgesMemo();
    const bool usable =
        memo.known && memo.board == pos_.CoreBoard && memo.lines == pos_.PointLine && memo.blocks == pos_.PatternBlocks;
    PointBits visit = negative_;
    PointBits taken;
    if (usable) {
        // A point takes the memo's output when it was visited there, its
        // entry is the same and no rating within two steps differs.
        PointBits near = PointBits::differing(PointBits::bytesOf(pos_.AreaValue), PointBits::bytesOf(memo.area));
        near |= near.beside();
        near |= near.beside();
        near |= PointBits::differing(PointBits::bytesOf(pos_.TerritoryValue), PointBits::bytesOf(memo.entry));
        taken = negative_;
        taken &= memo.held;
        taken -= near;
        visit -= taken;
        // Only the memo's points whose value moved need writing.
        taken &= memo.moved;
    } else {
        memo.known = false;
        memo.board = pos_.CoreBoard;
        memo.lines = pos_.PointLine;
        memo.blocks = pos_.PatternBlocks;
        memo.entry = pos_.TerritoryValue;
        memo.area = pos_.AreaValue;
        memo.held = negative_;
    }
    PointBits small = PointBits::within(pos_.TerritoryValue, -2, 2);
    small &= visit;
    small.assignIn(pos_.TerritoryValue, 0);
    PointBits held = visit;
    held -= small;
    // The filter's own grid scans pay on the full board only, and there
    // from about this many points.
    constexpr int FilterFrom = 16;
    if (pos_.header.HalfSize == 9 && held.count() >= FilterFrom) held &= gapRuleActs(held);
    held.forEachDown([&](int p) {
        const int t = pos_.TerritoryValue[p];
        int out = 0;
        if (t != 3 && t != -3)
            out = gapRule(p, t);
        else if (pos_.PatternBlocks[static_cast<std::size_t>(patternBlockNumber(p) * PatternBlockBytes)] != 0)
            out = t - sign(t);
        pos_.TerritoryValue[p] = static_cast<std::int8_t>(out);
    });
    taken.forEach([&](int p) { pos_.TerritoryValue[p] = memo.out[p]; });
    if (!usable) {
        memo.out = pos_.TerritoryValue;
        memo.moved = PointBits::differing(PointBits::bytesOf(memo.out), PointBits::bytesOf(memo.entry));
        memo.known = true;
    }
}

PointBits InfluencePass::gapRuleActs(const PointBits& held) const {
    // A gap is an empty neighbour on line 2 or more rated at most 3 toward
    // the point's side (and more); gapRule keeps t where fewer than two
    // neighbours can be gaps, so only the other points and those at 3 from
    // either side can change.
    PointBits open = PointBits::within(pos_.PointLine, 2, 127);
    open &= empties_;
    auto possibleGaps = [&](int s) {
        PointBits gaps =
            s > 0 ? PointBits::within(pos_.AreaValue, -128, 3) : PointBits::within(pos_.AreaValue, -3, 127);
        gaps &= open;
        return gaps.besideTwice();
    };
    PointBits plus = PointBits::within(pos_.TerritoryValue, 1, 127);
    plus &= held;
    PointBits minus = held;
    minus -= plus;
    plus &= possibleGaps(1);
    minus &= possibleGaps(-1);
    PointBits acts = PointBits::within(pos_.TerritoryValue, -3, 3);
    acts |= plus;
    acts |= minus;
    return acts;
}

int InfluencePass::gapRule(int p, int t) const {
    const int s = sign(t);
    const int m = t * s;
    // Side steps across each direction (for the points beside the neighbour).
    auto gap = [&](int d) {
        const int n = p + d;
        if (cell(n) != 0 || line(n) < 2 || line(n) == OffBoard) return false;
        const int w = inf(n) * s;
        if (w == 1 || w > 3) return false;
        if (w < 3) return true;
        const int across = (d == 1 || d == -1) ? GridWidth : 1;
        auto low = [&](int q) { return cell(q) == 0 && inf(q) * s < 5; };
        return cell(n + d) == 0 && (low(n + across) || low(n - across));
    };
    std::array<bool, 4> gaps{};
    int count = 0;
    for (std::size_t k = 0; k < 4 && count < 3; ++k) {
        gaps[k] = gap(Sides[k]);
        count += gaps[k];
    }
    if (count >= 3) return 0;
    // A corner gap takes two gaps.
    if (count < 2) return t;
    // Corner between sides k and k+1 (west-north, north-east, east-south, south-west).
    bool cornerGap = false;
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t j = (k + 1) % 4;
        const int corner = p + Sides[k] + Sides[j];
        if (gaps[k] && gaps[j] && cell(corner) == 0 && inf(corner) * s < 5) cornerGap = true;
    }
    if (cornerGap) return m == 5 ? 0 : 2 * s;
    if (count == 2) return (m == 5 ? 2 : 3) * s;
    return t;
}

void InfluencePass::finalInfluence() {
    // Stones of dead strings keep their rating: only empty points are final
    // here, those rated 5 or more from either side.
    PointBits strong = negative_;
    strong -= PointBits::within(pos_.AreaValue, -4, 4);
    strong.forEachDown([&](int p) {
        const int v = inf(p);
        const int s = sign(v);
        const int t = pos_.TerritoryValue[p] * s;
        const auto at = static_cast<std::size_t>(patternBlockNumber(p) * PatternBlockBytes);
        if (pos_.PatternBlocks[at] == 0 && pos_.PatternBlocks[at + 1] == 0)
            setInf(p, 10 * s);
        else if (t == 2)
            setInf(p, 5 * s);
        else if (t < 2)
            setInf(p, 3 * s);
    });
}

void InfluencePass::InfluencePassRestoring() {
    const SignedPointMap influence = pos_.AreaValue;
    Run();
    // Only points rated beyond 3 from either side before can change.
    PointBits strong = PointBits::grid();
    strong -= PointBits::within(influence, -3, 3);
    strong.forEach([&](int p) {
        const int a = influence[p];
        const int m = a < 0 ? -a : a;
        if ((__builtin_popcount(static_cast<unsigned>(m)) & 1) == 0) return;
        const int now = inf(p);
        if ((a > 0 && now < 0) || (a < 0 && now > 0)) return;
        if (cell(p) != 0 && (cell(p) == OffBoard || !(ev_.Copies.TrialBaseStatus[cell(p)] & StatusDeadMask))) return;
        // The pass writes no eye weight: the point keeps its own.
        setInf(p, a);
    });
}

void InfluencePass::readInputs(PassInputs& in) const {
    in.board = pos_.CoreBoard;
    in.lines = pos_.PointLine;
    in.libs = pos_.header.ChainLibs;
    in.stones = pos_.header.ChainStones;
    in.flags = pos_.header.ChainFlags;
    in.ko = pos_.header.KoPoint;
    in.koColour = pos_.header.KoColour;
    in.rules = pos_.header.RuleByte;
    in.switches = core_.switches();
    in.influence = pos_.AreaValue;
    in.states = ev_.PointState;
    in.eyeMarks = ev_.EyeMarks;
    in.patterns = pos_.PatternBlocks;
    in.trialBaseStatus = ev_.Copies.TrialBaseStatus;
    in.savedBoard = ev_.SavedBoard;
    in.savedLiberties = ev_.SavedLiberties;
    in.savedStatus = ev_.SavedStatus;
    in.savedKo = ev_.SavedKoPoint;
    in.nested = ev_.NestedFlag;
    in.invalidating = ev_.NestedFlag != 0 || ev_.UnitsKilled != 0;
}

void InfluencePass::InfluencePassRestoringRemembered() {
    // A tried move that captures would be recorded.
    if (core_.switches().RecordCaptures != 0) {
        InfluencePassRestoring();
        return;
    }
    if (!next_) next_ = std::make_unique<RememberedPass>();
    readInputs(next_->in);
    const auto same = std::find_if(remembered_.rbegin(), remembered_.rend(),
                                   [&](const std::unique_ptr<RememberedPass>& r) { return r->in == next_->in; });
    if (same != remembered_.rend()) {
        const PassOutputs& out = (*same)->out;
        pos_.AreaValue = out.influence;
        pos_.TerritoryValue = out.territory;
        ev_.PointState = out.states;
        ev_.EyeMarks = out.eyeMarks;
        ev_.EvalTotal1 = out.total1;
        ev_.EvalTotal2 = out.total2;
        if (out.probed) core_.setProbeFields(out.probe);
        std::rotate(same.base() - 1, same.base(), remembered_.end());
        return;
    }
    triedMove_ = false;
    InfluencePassRestoring();
    PassOutputs& out = next_->out;
    out.influence = pos_.AreaValue;
    out.territory = pos_.TerritoryValue;
    out.states = ev_.PointState;
    out.eyeMarks = ev_.EyeMarks;
    out.total1 = ev_.EvalTotal1;
    out.total2 = ev_.EvalTotal2;
    out.probed = triedMove_;
    if (out.probed) out.probe = core_.probeFields();
    // The least recently used entry makes room, and its store is read into next.
    std::unique_ptr<RememberedPass> spare;
    if (remembered_.size() == RememberedPasses) {
        spare = std::move(remembered_.front());
        remembered_.erase(remembered_.begin());
    }
    remembered_.push_back(std::move(next_));
    next_ = std::move(spare);
}

void InfluencePass::InvalidateAround(int point) {
    DeferInvalidation(point);
    FlushInvalidations();
}

void InfluencePass::DeferInvalidation(int point) {
    if (ev_.NestedFlag == 0 && ev_.UnitsKilled == 0) return;
    if (!isGridPoint(point)) return;
    if (ev_.SavedKoPoint != 0) state(point) = StateUnrated;
    // The point itself now; the points around it once the batch is flushed.
    // The outcome does not depend on the order of the visits. Its empty
    // neighbours are in its reach, made unrated by the flush.
    visitInvalidated(point);
    pending_.set(point);
}

void InfluencePass::FlushInvalidations() {
    if (pending_.empty()) return;
    const BoardSets& sets = boardSets();
    flushInvalidations(sets.empty, sets.stones);
}

const InfluencePass::BoardSets& InfluencePass::boardSets() {
    BoardSets& s = boardSets_;
    if (s.known && s.board == pos_.CoreBoard) return s;
    s.board = pos_.CoreBoard;
    s.empty = PointBits::matching(s.board, 0);
    s.stones = PointBits::stonesOf(s.board, s.empty);
    s.known = true;
    s.openKnown = false;
    return s;
}

const OpenPoints& InfluencePass::openPoints() {
    BoardSets& s = boardSets_;
    boardSets();
    if (!s.openKnown) {
        s.open = openPointsOf(s.board, s.empty, s.stones);
        s.openKnown = true;
    }
    return s.open;
}

void InfluencePass::flushInvalidations(const PointBits& empty, const PointBits& stones) {
    if (pending_.empty()) return;
    const Core::ReachGeometry& g = core_.reachGeometry();
    PointBits visited;
    PointBits touched;  // points whose empty neighbours are marked too
    pending_.forEach([&](int p) {
        if (!isGridPoint(p)) return;
        visited |= g.nearReach[static_cast<std::size_t>(p)];
        touched |= g.farReach[static_cast<std::size_t>(p)];
    });
    visited |= touched;
    // The neighbours of the touched points; those visited end unrated anyway.
    PointBits around = touched.beside();
    around -= visited;
    pending_.clear();
    // Each visit reads and writes its own point only (see visitInvalidated),
    // and the three sets are apart: each is written at once.
    PointBits rated =
        PointBits::within(ev_.PointState, static_cast<std::int8_t>(StateRated), static_cast<std::int8_t>(StateUnrated));
    rated &= stones;
    rated &= visited;
    visited &= empty;
    around &= empty;
    visited.assignIn(ev_.PointState, StateUnrated);
    rated.assignIn(ev_.PointState, 0);
    around.orIn(ev_.PointState, StateRated);
}

void InfluencePass::visitInvalidated(int q) {
    if (cell(q) == 0)
        state(q) = StateUnrated;
    else if (stone(q) && negativeState(q) && ev_.PointState[q] != StateDeadStone)
        state(q) = 0;
}

OpenPoints openPointsOf(const BoardCells& board) {
    const PointBits empty = PointBits::matching(board, 0);
    return openPointsOf(board, empty, PointBits::stonesOf(board, empty));
}

OpenPoints openPointsOf(const BoardCells& board, const PointBits& empty, const PointBits& stones) {
    OpenPoints out;
    const PointBits odd = PointBits::matchingBits(board, 1, 1);
    for (std::size_t parity = 0; parity < 2; ++parity) {
        // The points IsOpenPoint counts: empty ones and stones of the colour.
        PointBits counted = stones;
        if (parity == 0)
            counted -= odd;
        else
            counted &= odd;
        counted |= empty;
        auto at = [&](int step) { return counted.stepped(step); };
        const PointBits west = at(-1);
        const PointBits north = at(-GridWidth);
        const PointBits east = at(1);
        const PointBits south = at(GridWidth);
        // The first counted neighbour, west, north, east, south, against
        // each later one at a right angle to it, through their corner.
        PointBits corner = north;
        corner &= at(-GridWidth - 1);
        PointBits southWest = south;
        southWest &= at(GridWidth - 1);
        corner |= southWest;
        corner &= west;
        PointBits northEast = north;
        northEast &= east;
        northEast &= at(-GridWidth + 1);
        northEast -= west;
        PointBits southEast = east;
        southEast &= south;
        southEast &= at(GridWidth + 1);
        southEast -= west;
        southEast -= north;
        corner |= northEast;
        corner |= southEast;
        // Counts of counted neighbours, two and three or more.
        PointBits once;
        PointBits& twice = out.two[parity];
        PointBits& thrice = out.three[parity];
        for (const PointBits* side : {&west, &north, &east, &south}) {
            PointBits both = twice;
            both &= *side;
            thrice |= both;
            both = once;
            both &= *side;
            twice |= both;
            once |= *side;
        }
        out.corner[parity] = corner;
    }
    return out;
}

}  // namespace nuvrad
