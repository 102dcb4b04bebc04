// The shape reader's open-board rows for an own stone below P that need
// more than one line of play: cuts between two opponent stones, the
// opponent's stones under the own stone below and the hanging shapes
// beside them.

#include "ShapeReader.h"

#include "CandidateRules.h"

#include <algorithm>
#include <memory>

namespace nuvrad {

int ShapeReader::stoneAt(int point) const {
    if (!isGridPoint(point)) return 3;
    const std::uint8_t id = core_.position().CoreBoard[point];
    if (id == 0) return 0;
    if (id == OffBoard) return 3;
    return swapped() ? 3 - chainColour(id) : chainColour(id);
}

namespace {

bool notSingle(const TrialResult& r) { return r.legal() && (r.liberties != 1 || r.outcome == TrialOutcome::MakesKo); }

}  // namespace

bool ShapeReader::solidA(Cell c) { return notSingle(core_.TryMoveInView(p_, view(c), 1)); }

bool ShapeReader::solidA(Cell c, Cell block) { return notSingle(core_.TryMoveAfterBlock(p_, view(c), view(block), 1)); }

bool ShapeReader::farSidePasses(bool west) const {
    // (2x,4), (x,5) and (2x,5) from P, beyond the neighbourhood.
    const Cell q = west ? S2W1 : S2E1;
    const int corner = pointBeyond(q, q);
    const int below = pointBeyond(q, S3);
    const int beyond = pointBeyond(q, west ? S3W1 : S3E1);
    if (safeOpponentAt(corner)) return false;
    const bool open = stoneAt(corner) == 0 && (stoneAt(below) == 0 || stoneAt(below) == 2);
    return !(open && safeOpponentAt(beyond));
}

bool ShapeReader::edgeStonePasses() {
    static constexpr Diagram Q("??????? / ??????? / ??????? / ???P??? / ?..X.?? / #.OOX?? / ?..X???");
    if (!fitsAll(Q) || !fits({{S4, Want::Empty}, {S4W1, Want::Empty}})) return false;
    return alive(S2W1) && lib(S2E1) >= 3 && farSidePasses(true);
}

// The opponent's stones two below P on the edge side, held from the own
// stones below (R15: the opponent above P; R34: beside it).
bool ShapeReader::edgeStoneBelow(bool above) {
    static constexpr Diagram R15("???.??? / ?.....? / ?..O..? / #..P..? / ?..X.?? / ?.OOX?? / ???X???");
    static constexpr Diagram R34("??????? / ????.?? / ??....? / #..PO.? / ?..X..? / ?.OOX?? / ???????");
    if (!fitsAll(above ? R15 : R34)) return false;
    if (!edgeStonePasses()) return true;
    decide(evaluateExchange(point(S3W1), point(NE)), 12);
    if (above) offer(SW);
    offer(SE);
    return true;
}

// The opponent above P, the own stones below cut off by the opponent's
// stones under them toward the side edge: the opponent's stone beside them
// is given up, P's string counts safe and P's region is judged without
// its kind.
bool ShapeReader::givenUpBelow() {
    static constexpr Diagram R1("??????? / ??????? / ?..O..? / #.XP..? / ?.OXO?? / ?.XO??? / ?..O???");
    if (!fitsAll(R1)) return false;
    setStatusAt(point(SW), StatusLost);
    setStatus(chainAt(p_), StatusSettledSafe);
    decide(judgeInSteps({.afterFirst = [&] { clearRegionKind(p_); }}), 12);
    return true;
}

// The opponent's stones above P and beside it on the side edge, the own
// stones below: when W's region has no kind and S can play at NW, the
// opponent's cut above NW is answered on the third row below.
bool ShapeReader::cutUnderEdge() {
    static constexpr Diagram R9("??????? / ?..o??? / ?..O??? / #OOP??? / ?OXX.?? / ?X..??? / ?...???");
    if (!fitsAll(R9) || !is(S4, Want::Off)) return false;
    if (core_.GroupInfo(p_, view(W)).found || !solidA(NW)) return true;
    setStatusAt(point(S2W2), StatusSettledSafe);
    offer(S2W1);
    decide(evaluateExchange(point(N2W1), point(S3W1)), 10);
    return true;
}

// P between two opponent stones under the edge, the own wall below and
// beside W: the opponent's pushes at N and above NW are answered, its
// stone NE of P follows, and its answer at N2 is judged.
bool ShapeReader::betweenUnderEdge() {
    static constexpr Diagram R27("???#??? / ?O...?? / ?O....? / X.OPO?? / ?XXX??? / ??????? / ???????");
    if (!fitsAll(R27)) return false;
    if (lib(N1W2) != 3 || core_.ReadArea(p_, view(N1E2)) > -6 || savedRegionKind(E) != 0) return true;
    playExchange(point(N), point(NW));
    playExchange(point(N2W1), point(W2));
    playExchange(point(N1E2), point(NW));
    decide(answerAt(N2), 6);
    return true;
}

// P between two opponent stones, the western pair enclosed by own stones:
// after the opponent's cut at NW and the own connection at N, the best of
// the exchange above, the connection under the pair, the opponent's answer
// above NW and the position as it stands.
bool ShapeReader::enclosedBeside() {
    static constexpr Diagram R19("??????? / ?....?? / .X...?? / XOOPO?? / OXxX??? / ??????? / ???????");
    if (!fitsAll(R19)) return false;
    setStatus(chainAt(p_), StatusSettledSafe);
    if (lib(S1W2) < 2 || lib(S) < 3) return true;
    const bool open = is(SW, Want::Empty);
    const auto cut = [&] { playExchange(point(NW), point(N)); };
    cut();
    offer(N2E1);
    int v = evaluateExchange(point(N2W1), point(N2E1));
    if (open) {
        freshStart();
        cut();
        playExchange(point(N2W1), point(SW));
        v = std::max(v, judge());
    }
    freshStart();
    cut();
    v = std::max(v, answerAt(N2W1));
    freshStart();
    cut();
    v = std::max(v, judge());
    decide(v, 10);
    return true;
}

// P between two opponent stones with room above: after the opponent's
// push at N, the own hane at NE (and at NW) is read as a cross-cut against
// the position after the push; the worse of that and the own block at N.
bool ShapeReader::crossCutProbe() {
    static constexpr Diagram R31("??????? / ???.??? / ??...?? / ??OPO?? / ???X??? / ??????? / ???????");
    if (!fitsAll(R31)) return false;
    for (const Cell c : {S, W, E})
        if (!alive(c) || lib(c) < 3) return true;
    if (!solidA(NW, N) || !solidA(NE, N)) return true;
    const int turns = (4 - core_.position().ViewRotation) % 4;
    const int north = point(N);
    const int west = point(NW);
    const int east = point(NE);
    core_.CorePlayMove(north, opponent());
    int v = 0;
    if (!crossCutAt(east, false, turns, v)) {
        freshStart();
        return true;
    }
    int t = 0;
    if (crossCutAt(west, true, turns, t)) v = std::max(v, t);
    freshStart();
    core_.CorePlayMove(north, side());
    const int u = judge();
    decide(std::min(u, v), 0);
    if (u < v) w_.decision = 2;
    return true;
}

namespace {

// The snapshot's group tables, board and pattern records set aside and
// replaced by those of the current position, put back at the end.
class SnapshotOfCurrent {
public:
    explicit SnapshotOfCurrent(CorePosition& pos) : pos_(pos), kept_(std::make_unique<Parts>()) {
        PositionSnapshot& s = pos_.snapshot;
        *kept_ = {s.header.ChainLibs, s.header.ChainStones, s.header.ChainFlags, s.board, s.patterns};
        s.header.ChainLibs = pos_.header.ChainLibs;
        s.header.ChainStones = pos_.header.ChainStones;
        s.header.ChainFlags = pos_.header.ChainFlags;
        s.board = pos_.CoreBoard;
        s.patterns = pos_.PatternBlocks;
    }
    ~SnapshotOfCurrent() {
        PositionSnapshot& s = pos_.snapshot;
        s.header.ChainLibs = kept_->libs;
        s.header.ChainStones = kept_->stones;
        s.header.ChainFlags = kept_->flags;
        s.board = kept_->board;
        s.patterns = kept_->patterns;
    }
    SnapshotOfCurrent(const SnapshotOfCurrent&) = delete;
    SnapshotOfCurrent& operator=(const SnapshotOfCurrent&) = delete;

private:
    struct Parts {
        ChainTable libs;
        ChainTable stones;
        ChainTable flags;
        BoardCells board;
        PatternArea patterns;
    };
    CorePosition& pos_;
    std::unique_ptr<Parts> kept_;
};

}  // namespace

bool ShapeReader::crossCutAt(int q, bool mirror, int turns, int& value) {
    // The point is read as a candidate of its own, measured against the
    // position it starts from; its trial puts that position back.
    const ViewKeeper keepView(core_.position());
    const SnapshotOfCurrent current(core_.position());
    MoveTrial trial(core_, q, side(), MoveTrial::KeepSnapshot{});
    core_.CorePlayMove(q, side());
    ShapeReader there(core_, trial);
    if (there.enter() < 0) return false;
    for (int i = 0; i < turns; ++i) there.rotate();
    there.setMirror(mirror);
    if (!there.crossCut()) return false;
    value = w_.value;
    return true;
}

int ShapeReader::savedRegionKind(Cell c) const {
    const RegionSnapshot& saved = core_.search().regions;
    const int q = point(c);
    if (!saved.taken || !isGridPoint(q)) return 0;
    const int region = saved.region[q];
    return region < UnitCount ? saved.kind[region] : 0;
}

// An opponent stone beside P over its stones around the own ones below:
// the best of the exchanges at NW and the settlement.
bool ShapeReader::wrappedBelow() {
    static constexpr Diagram R32("??????? / ??????? / ?....?? / .XOP.?? / XOOXO?? / OXxX??? / ???????");
    if (!fitsAll(R32)) return false;
    const bool open = is(S2W1, Want::Empty);
    offer(NE);
    int v = evaluateExchange(point(NW), point(NE));
    if (open) {
        freshStart();
        playExchange(point(NW), point(S2W1));
        v = std::max(v, judge());
    }
    freshStart();
    v = std::max(v, answerAt(NW));
    freshStart();
    v = std::max(v, core_.CoreSettleAfterMove(trial_));
    decide(v, 10);
    return true;
}

// The opponent above P and on both lower diagonals, own stones on the west.
bool ShapeReader::wallBeside() {
    static constexpr Diagram R3("??xx??? / ?....?? / ?..O..? / #.XP..? / ?.OXO?? / ?.XO??? / ?.O????");
    if (!fitsAll(R3)) return false;
    setStatus(chainAt(p_), StatusSettledSafe);
    decide(evaluateExchange(point(E), point(NW)), 12);
    return true;
}

// The opponent above and beside P: the own stone on the diagonal above
// (R11) or the opponent's stone two points aside (R13).
bool ShapeReader::cutAboveBeside(bool wide) {
    static constexpr Diagram R11("?.XO.?? / .....?? / ..XO.?? / ..OP.?? / ??.X.?? / ??????? / ???????");
    static constexpr Diagram R13("??????? / ?.....? / ?..OX.? / ?O.PO.? / ???X..? / ??????? / ???????");
    if (!fitsAll(wide ? R13 : R11)) return false;
    if (wide) {
        playExchange(point(N2E1), point(NW));
        offer(SE);
        playExchange(point(N2), point(SE));
        decide(evaluateExchange(point(N1E2), point(W)), 10);
    } else {
        playExchange(point(N2W1), point(N1W2));
        playExchange(point(N2W2), point(NE));
        decide(evaluateExchange(point(N2), point(N1W3)), 0);
    }
    return true;
}

// The opponent above P with stones under the own stone on the west: the
// better of the descent and the opponent's move at NW.
bool ShapeReader::underHanging() {
    static constexpr Diagram R17("??????? / ???..?? / ?o.O..? / ?..P..# / ?OOX..? / ?xX...? / ??...??");
    if (!fitsAll(R17)) return false;
    const int t = evaluateExchange(point(NW), point(S3));
    freshStart();
    decide(std::max(t, answerAt(NW)), 0);
    return true;
}

// P between two opponent stones with the edge near above: the cut is read
// (R21, R23) or the better of two lines toward the edge (R25).
bool ShapeReader::betweenTowardEdge(int row) {
    static constexpr Diagram R21("????#?? / ??..O?? / ??..O?? / ??OPO?? / ???X.x? / ????x?? / ???????");
    static constexpr Diagram R23("????#?? / ??..O.? / ??..O?? / ??OPO?? / ???X??? / ??????? / ???????");
    static constexpr Diagram R25("???#??? / ??...?? / ?.....? / ?.OPO?? / ??XX??? / ??????? / ???????");
    if (row == 2) {
        if (!fitsAll(R25)) return false;
        const int t = evaluateExchange(point(W2), point(N));
        freshStart();
        playExchange(point(N), point(NW));
        playExchange(point(NE), point(W2));
        decide(std::min(t, judge()), 0);
        return true;
    }
    const bool far = row == 1;
    if (!fitsAll(far ? R23 : R21)) return false;
    if ((far && !solidA(N2E2)) || lib(E) != 3 || weakNeighbours(E, 2) != 0) return true;
    int capture = 0;
    if (canCapture(chainAt(p_), capture) >= 0) {
        decide(0, 0);
        return true;
    }
    const int v = evaluateExchange(point(N), point(far ? N2E2 : SE));
    if (solidA(NW)) {
        const int adjusted = core_.CoreAdjustValue(v);
        decide(far ? std::min(adjusted + 3, MaxValue) : adjusted, 8);
    } else {
        decide(v, 3);
    }
    return true;
}

// Opponent stones on both lower diagonals and under the own stones below.
bool ShapeReader::underBoth() {
    static constexpr Diagram R40("??????? / ??????? / ??O..?? / ?..P..# / ?.OXO.? / ?XXOO.? / ?..X..?");
    if (!fitsAll(R40) || !fits({{S4, Want::B}, {S4E1, Want::Empty}, {S4W1, Want::Empty}})) return false;
    const int own = chainAt(p_);
    playExchange(point(W), point(S3E1));
    setStatus(own, StatusLost);
    setStatusAt(point(S3), StatusSettledSafe);
    const int t = evaluateExchange(point(N), point(S4W1));
    freshStart();
    setStatus(chainAt(p_), StatusSettledSafe);
    playExchange(point(S3E1), point(W));
    decide(std::min(t, judge()), 8);
    return true;
}

// The opponent's stones on one lower diagonal and under the own stone
// below: the descent (R42), the stones on both sides of the opponent's
// (R44), or the own stone two below on the second line (R48).
bool ShapeReader::underOneSide(int row) {
    static constexpr Diagram R42("??????? / ??????? / ?.O..?? / ...P..# / ..OX..? / ..XO..? / ?.....?");
    static constexpr Diagram R44("??????? / ??????? / ???.??? / ?..P..? / ?.OX..? / ?.XOXO? / ?..O..?");
    static constexpr Diagram R48("??????? / ??????? / ??...?? / ??.P.?? / ?.OX..? / ?.XO.O? / ?.....?");
    const Shape belowFar{{S4, Want::Empty}, {S4E1, Want::Empty}, {S4W1, Want::Empty}};
    switch (row) {
    case 0:
        if (!fitsAll(R42) || !fits({{S4, Want::Empty}, {S4E1, Want::Empty}})) return false;
        if (!farSidePasses(false)) return true;
        setStatusAt(point(S2), StatusLost);
        setStatus(chainAt(p_), StatusSettledSafe);
        setStatusAt(point(S2W1), StatusSettledSafe);
        offer(S3);
        decide(evaluateExchange(point(W), point(S3)), 8);
        return true;
    case 1: {
        if (!fitsAll(R44) || !fits(belowFar)) return false;
        playExchange(point(S2W2), point(S3E1));
        playExchange(point(S3W1), point(S1E2));
        setStatusAt(point(S2W1), StatusLost);
        setStatusAt(point(S2E1), StatusLost);
        const int t = judge();
        freshStart();
        playExchange(point(S3E1), point(S1W2));
        setStatusAt(point(S2W1), StatusSettledSafe);
        decide(std::min(t, judge()), 8);
        return true;
    }
    default:
        if (!fitsAll(R48) || !fits(belowFar)) return false;
        if (line(S3) != 2) return true;
        playExchange(point(S2W2), point(S2E1));
        decide(evaluateExchange(point(S3W1), point(S3E1)), 0);
        return true;
    }
}

}  // namespace nuvrad
