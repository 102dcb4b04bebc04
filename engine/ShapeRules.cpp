// The edge and cutting shape rules: for a move already valued as a tactical
// gain, the local shape around it shows whether the opponent has an answer
// (a first-line connection or hane that fails, a cut between two opposing
// groups that the opponent mends on the diagonal) and corrects the value.
// Rows are diagrams with the evaluated side's stones as X; S (below P) is
// off the board in the first-line rows and an opposing stone in the open ones.

#include "CentreShapes.h"
#include "Core.h"
#include "MoveTrial.h"
#include "ShapeFrame.h"

#include <algorithm>
#include <iterator>

namespace nuvrad {

namespace {

constexpr int Even = 0x20;

// The frame of the evaluated point, seen from the evaluated side.
class RuleFrame : public ShapeFrame {
public:
    RuleFrame(Core& core, int point) : ShapeFrame(core) { p_ = point; }
    int snapshotLibs(Cell c) const {
        const int q = point(c);
        if (!isGridPoint(q)) return 0;
        const std::uint8_t id = core_.position().snapshot.board[q];
        return (id == 0 || id == OffBoard) ? 0 : core_.position().snapshot.header.ChainLibs[id];
    }
    int snapshotStones(Cell c) const {
        const int q = point(c);
        if (!isGridPoint(q)) return 0;
        const std::uint8_t id = core_.position().snapshot.board[q];
        return (id == 0 || id == OffBoard) ? 0 : core_.position().snapshot.header.ChainStones[id];
    }
    std::uint8_t flags(Cell c) const { return core_.position().header.ChainFlags[stringAt(c)]; }
    std::uint8_t snapshotFlags(Cell c) const {
        const int q = point(c);
        if (!isGridPoint(q)) return 0;
        const std::uint8_t id = core_.position().snapshot.board[q];
        return (id == 0 || id == OffBoard) ? 0 : core_.position().snapshot.header.ChainFlags[id];
    }
    std::uint8_t string(Cell c) const { return stringAt(c); }
    // Map D at a cell, seen from the evaluated side.
    int mapD(Cell c) const { return core_.ReadSavedArea(p_, view(c)); }
    int region(Cell c) const { return core_.CoreRegionAt(point(c)); }
};

class ShapeRuleSet {
public:
    ShapeRuleSet(Core& core, MoveTrial& trial)
        : core_(core), trial_(trial), w_(core.search().work), frame_(core, trial.point()) {}

    void run();

private:
    bool firstLine();
    bool connectionToAtari();
    bool haneUnderDiagonal();
    bool extensionOnEdge();
    bool atariOnUpperStone();
    bool descentBetweenSafeStones();
    bool blockNextToSafeStone();
    // False when an atari at S ends the whole rule base.
    bool open(bool& decided);
    bool cuttingRow();
    // True when the row acted; `decided` when it also decided the value.
    bool extensionOfUpperStone(bool& decided);
    bool diagonalAnswers();
    // The value after the opponent answers at the cell, lowered at most by
    // half of what the answer costs.
    int halfLoss(int answered) const { return answered < w_.value ? answered + (w_.value - answered) / 2 : w_.value; }
    // The analysis and the gain accounting after the opponent plays at the
    // cell (-1 when the move is illegal); the caller replays the trial.
    int afterOpponentAt(Cell c);
    // Lowered values keep at least 1; a value taken from an answer stays
    // as the answer gave it, 0 (no value) included.
    void decide(int v, int floor = 1) {
        w_.value = std::clamp(v, floor, 255);
        w_.decision = 2;
    }
    int bonus() const { return core_.search().values.bonus(w_.side, w_.point); }

    Core& core_;
    MoveTrial& trial_;
    EvaluationWork& w_;
    RuleFrame frame_;
};

void ShapeRuleSet::run() {
    CorePosition& pos = core_.position();
    w_.baseTotal = core_.CoreColourTotal(w_.side);
    const int line = pos.PointLine[w_.point];
    if (line == 0) return;
    const std::uint8_t rotation = pos.ViewRotation;
    const std::uint8_t flip = pos.ViewFlip;
    bool decided = false;
    bool goOn = true;
    if (frame_.load()) {
        if (w_.side == 2) frame_.swapColours();
        if (line == 1) {
            decided = firstLine();
        } else {
            for (int turn = 0; turn < 4 && !decided && goOn; ++turn) {
                goOn = open(decided);
                frame_.rotate();
            }
        }
    }
    pos.ViewRotation = rotation;
    pos.ViewFlip = flip;
    if (decided || !goOn) return;
    const int exchanged = core_.CoreAtariExchange(trial_);
    if (exchanged >= 0) {
        w_.value = exchanged;
        return;
    }
    const int g = pos.CoreBoard[w_.point];
    const bool lost = g != 0 && g != OffBoard && (pos.header.ChainFlags[g] & FlagDead);
    if (!lost && pos.header.Level < 6) {
        const int countered = core_.CoreOpponentCounter(trial_);
        if (countered >= 0) w_.value = countered;
    }
}

bool ShapeRuleSet::firstLine() {
    // Turn until the edge lies below P.
    int turns = 0;
    while (!frame_.is(S, Want::Off) && turns < 4) {
        frame_.rotate();
        ++turns;
    }
    if (!frame_.is(S, Want::Off)) return false;
    return frame_.eitherSide([&] {
        return connectionToAtari() || haneUnderDiagonal() || extensionOnEdge() || atariOnUpperStone();
    }) || descentBetweenSafeStones() ||
           blockNextToSafeStone();
}

bool ShapeRuleSet::connectionToAtari() {
    static constexpr Diagram Shape("OX? / XP? / ?#?");
    if (!frame_.fitsAll(Shape) || frame_.snapshotLibs(W) != 1) return false;
    int v = w_.value;
    const bool fullyConnected = frame_.is(E, Want::A) && frame_.snapshotLibs(E) > 2 && frame_.snapshotLibs(N) > 2;
    if (!fullyConnected) v += 3;
    // An opposing group next to the string at W that is short of breath.
    WeakNeighbours weak;
    bool pressed = false;
    const int westString = frame_.string(W);
    if (westString != 0 && westString < LoneIdFirst && core_.CoreListWeakNeighbours(westString, 2, weak)) {
        const PositionHeader& h = core_.position().header;
        for (int i = 0; i < weak.count && !pressed; ++i) {
            const int id = weak.ids[static_cast<std::size_t>(i)];
            pressed = h.ChainLibs[id] == 2 && !(h.ChainFlags[id] & (FlagSafe | FlagDead));
        }
    }
    if (pressed) {
        core_.CoreRaiseShapeBonus(w_.point, w_.side, 5);
        v += std::min(0x0F, core_.CoreAdjustValue(v + 6) - v);
    }
    decide(v);
    return true;
}

bool ShapeRuleSet::haneUnderDiagonal() {
    static constexpr Diagram Shape("??OX? / ?OX.. / ..P.. / ??#?? / ?????");
    if (!frame_.fitsAll(Shape)) return false;
    const std::uint8_t now = frame_.flags(NW);
    if (now & FlagDead) return false;
    if (frame_.alive(NW)) {
        decide(w_.value - 6);
        return true;
    }
    const std::uint8_t was = frame_.snapshotFlags(NW);
    if (((now ^ was) & (FlagSafe | FlagDead)) == 0) {
        decide(w_.value - 6);
        return true;
    }
    // The opponent plays under the hane at W.
    const int nw = frame_.string(NW);
    if (nw != 0 && nw < LoneIdFirst)
        core_.position().header.ChainFlags[nw] =
            static_cast<std::uint8_t>((now & ~(FlagSafe | FlagDead)) | (was & (FlagSafe | FlagDead)));
    const int after = afterOpponentAt(W);
    trial_.replay();
    decide(after >= 0 ? after - 3 : w_.value - 6);
    return true;
}

int ShapeRuleSet::afterOpponentAt(Cell c) {
    if (core_.CorePlayMove(frame_.point(c), 3 - w_.side) == 0) return -1;
    core_.CoreRestoreTotals();
    return core_.CoreAnalysisValue();
}

bool ShapeRuleSet::extensionOnEdge() {
    // The opponent's pair above P and on NE, down to two liberties (E and
    // the point east of NE): the opponent extends on the first line at E2,
    // which guards both.
    static constexpr Diagram Shape("??????? / ????XO? / ??XOO.. / ??.P..? / ???#??? / ??????? / ???????");
    if (!frame_.fitsAll(Shape) || frame_.lib(N) != 2) return false;
    const int grown = w_.value + 2 * (frame_.snapshotStones(N) - 2);
    const int after = afterOpponentAt(E2);
    trial_.replay();
    if (after < 0) return false;
    decide(std::min(core_.CoreAdjustValue(after), grown));
    return true;
}

bool ShapeRuleSet::atariOnUpperStone() {
    // The move ataris the stone above it; the opponent extends at NE.
    static constexpr Diagram Shape("????? / ??O.? / ?XP.. / ??#?? / ?????");
    if (!frame_.fitsAll(Shape) || frame_.lib(W) != 2 || frame_.dead(N)) return false;
    if (frame_.is(NW, Want::B) && frame_.dead(NW)) return false;
    if (frame_.lib(N) >= 2 && frame_.mapD(N) == 0) {
        // The stone above holds: with an own stone on NW, nothing captured
        // and map D set there, the move's string is lost.
        if (!frame_.is(NW, Want::A) || w_.captured != 0 || frame_.mapD(NW) == 0) return false;
        w_.working = StatusLost;
        if (w_.chain > 0 && w_.chain < LoneIdFirst) core_.position().header.ChainFlags[w_.chain] = StatusLost;
        core_.CoreRestoreTotals();
        decide(core_.CoreAnalysisValue());
        return true;
    }
    if (frame_.tryA(NE) < 2) {
        decide(w_.value);
        return true;
    }
    const int v = w_.value;
    const int w = afterOpponentAt(NE);
    trial_.replay();
    if (w < 0) {
        decide(v);
        return true;
    }
    const int u = core_.CoreAdjustValue(w + 3) - w;
    if (u <= 0x0F) {
        decide(w + u);
    } else {
        const int x = w + 0x0F;
        decide(x <= v ? x + std::min(3, (v - x) / 4) : v + (x - v) / 2);
    }
    return true;
}

bool ShapeRuleSet::descentBetweenSafeStones() {
    // A descent under the own stone between two safe opposing first-line
    // stones adds no liberty and threatens nothing unless it captures.
    static constexpr Diagram Shape("?X? / OPO / ?#?");
    if (!frame_.fitsAll(Shape) || w_.captured != 0 || !frame_.alive(W) || !frame_.alive(E)) return false;
    decide(w_.value - 6);
    return true;
}

bool ShapeRuleSet::blockNextToSafeStone() {
    // W, N and E empty, a safe opposing stone at NE: the rows below name
    // where the opponent answers, at E beside its stone, at W across P, or
    // at either. Each row is also read mirrored (the safe stone at NW).
    enum class Mark : std::uint8_t { East = 1, West = 2, Both = 3 };
    struct Row {
        Diagram shape;
        Mark mark;
    };
    static constexpr Row Rows[] = {
        // Opposing stones on both upper diagonals: a hane on either side.
        {Diagram("????? / ?O.O? / ?.P.? / ??#?? / ?????"), Mark::Both},
        // An opposing first-line stone two west: the opponent joins it at W.
        {Diagram("????? / ??.O? / O.P.? / ??#?? / ?????"), Mark::Both},
        // An opposing second-line stone two west: its hane at W.
        {Diagram("????? / O..O? / ?.P.? / ??#?? / ?????"), Mark::Both},
        // The block at E beside the safe stone.
        {Diagram("????? / ??.O? / ?.P.o / ??#?? / ?????"), Mark::East},
        // The wedge at E against an own stone two away whose far side is open.
        {Diagram("??????? / ??????? / ???.O?? / ??.P.X. / ???#??? / ??????? / ???????"), Mark::East},
        // The wedge at E backed by the opponent's pair on the second line.
        {Diagram("????? / ??.OO / ?.P.X / ??#?? / ?????"), Mark::East},
        // The wedge at E under the safe stone pressed by an own stone.
        {Diagram("????? / ??.OX / ?.P.X / ??#?? / ?????"), Mark::East},
        // The wedge at E that ataris the own stone held by an opposing one beyond it.
        {Diagram("??????? / ??????? / ???.O?? / ??.P.XO / ???#??? / ??????? / ???????"), Mark::East},
        // The wedge at E against the own first-line pair.
        {Diagram("??????? / ??????? / ???.O?? / ??.P.XX / ???#??? / ??????? / ???????"), Mark::East},
    };
    const auto marks = [&] {
        if (!frame_.alive(NE)) return 0;
        for (const Row& row : Rows)
            if (frame_.fitsAll(row.shape)) return static_cast<int>(row.mark);
        return 0;
    };
    int marked = marks();
    {
        // Mirrored, east and west change places.
        const ShapeFrame::Mirror mirrored(frame_);
        const int m = marks();
        marked |= ((m & 1) << 1) | ((m & 2) >> 1);
    }
    const bool east = (marked & 1) != 0;
    const bool west = (marked & 2) != 0;
    if (east && west) {
        core_.CoreTwoAnswerValue(trial_, frame_.point(W), frame_.point(E));
        return true;
    }
    if (!east && !west) return false;
    decide(halfLoss(core_.CoreAnswerValue(trial_, frame_.point(east ? E : W))));
    return true;
}

bool ShapeRuleSet::open(bool& decided) {
    if (frame_.is(S, Want::Empty)) {
        if (!frame_.is(W, Want::B) && !frame_.is(N, Want::B) && !frame_.is(E, Want::B)) decided = diagonalAnswers();
        return true;
    }
    if (!frame_.is(S, Want::B)) return true;
    if (frame_.dead(S) || (frame_.lib(S) == 1 && !frame_.alive(S))) return false;
    decided = cuttingRow();
    if (!decided) frame_.eitherSide([&] { return extensionOfUpperStone(decided); });
    return true;
}

bool ShapeRuleSet::cuttingRow() {
    // The move stands between two opposing groups of different regions.
    const auto cut = [&](Cell side) {
        return frame_.is(side, Want::B) && !frame_.dead(side) && frame_.lib(side) != 1 && frame_.region(S) != 0 &&
               frame_.region(side) != 0 && frame_.region(S) != frame_.region(side) &&
               ((frame_.region(S) ^ frame_.region(side)) & 1) == 0;
    };
    const bool west = cut(W) && frame_.is(SW, Want::Empty);
    const bool east = cut(E) && frame_.is(SE, Want::Empty);
    if (!west && !east) return false;
    if (bonus() > core_.search().values.baseBonus(w_.side, w_.point)) return false;
    const SearchTables& s = core_.search();
    const int most = (w_.side == 1 ? s.excess1 : s.excess2)[0] + 0x22;
    core_.CoreRecordFollowUpGain(w_.point, std::min(w_.value, most), w_.side);
    if (west && east) {
        core_.CoreTwoAnswerValue(trial_, frame_.point(SW), frame_.point(SE));
        return true;
    }
    decide(core_.CoreAnswerValue(trial_, frame_.point(west ? SW : SE)), 0);
    return true;
}

bool ShapeRuleSet::extensionOfUpperStone(bool& decided) {
    // The move wedges between opposing stones above and below; the opponent
    // extends at W, on the side its diagonal stone or the own stone at E
    // points to. The exchange decides only when the stone below stays safe.
    static constexpr Diagram Rows[] = {
        Diagram("?O? / .PX / ?O?"),
        Diagram("?O? / .P. / OO?"),
    };
    if (!std::any_of(std::begin(Rows), std::end(Rows), [&](const Diagram& d) { return frame_.fitsAll(d); }) ||
        frame_.dead(N))
        return false;
    const bool wasSafe = frame_.alive(S);
    const int value = afterOpponentAt(W);
    const bool belowSafe = wasSafe && value >= 0 && frame_.alive(S);
    trial_.replay();
    if (value < 0) return false;
    core_.CoreRecordFollowUpGain(w_.point, value, w_.side);
    if (!belowSafe) {
        core_.CoreRaiseShapeBonus(w_.point, w_.side, 4);
        return true;
    }
    decide(std::min(value, w_.value));
    decided = true;
    return true;
}

bool ShapeRuleSet::diagonalAnswers() {
    // S empty and no opposing stone beside P: the opposing stones on the
    // diagonals name the opponent's answer.
    if (frame_.is(SW, Want::B) && frame_.is(SE, Want::B)) {
        if (frame_.is(NW, Want::B) && frame_.is(NE, Want::B)) return false;
        const Cell side = frame_.is(W, Want::Empty) ? W : E;
        const int a = core_.CoreAnswerValue(trial_, frame_.point(side));
        const int b = core_.CoreAnswerValue(trial_, frame_.point(S));
        decide(halfLoss(std::min(a, b)));
        return true;
    }
    // One lower diagonal stone whose group is safe: a second stone shows
    // where the opponent answers; alone, it hanes at S (each row tried as
    // written, then mirrored).
    struct Row {
        Diagram shape;
        Cell answer;
    };
    static constexpr Row Rows[] = {
        // A stone below the diagonal one, or two below P: the hane at S.
        {Diagram("????? / ??x?? / ?.P.? / ?O.?? / ?O???"), S},
        {Diagram("????? / ??x?? / ?.P.? / ?O.?? / ??O??"), S},
        // A stone two west of P, or beside W's upper diagonal: the block at W.
        {Diagram("????? / ??x?? / O.P.? / ?O.?? / ?????"), W},
        {Diagram("????? / O?x?? / ?.P.? / ?O.?? / ?????"), W},
        // The diagonal stone alone: the hane at S.
        {Diagram("????? / ??x?? / ..P.? / ?O.?? / ?..??"), S},
    };
    for (const Row& row : Rows) {
        bool answered = false;
        frame_.eitherSide([&] {
            if (!frame_.fitsAll(row.shape) || !frame_.alive(SW)) return false;
            const int diagonal = frame_.string(SW);
            const bool settled = diagonal != 0 && diagonal < LoneIdFirst &&
                                 core_.position().header.ChainFlags[diagonal] == StatusSettledSafe;
            const int a = core_.CoreAnswerValue(trial_, frame_.point(row.answer));
            if (a < w_.value) core_.CoreRecordFollowUpGain(w_.point, a, w_.side);
            if (settled) core_.CoreRaiseShapeBonus(w_.point, w_.side, 0);
            decide(a, 0);
            answered = true;
            return true;
        });
        if (answered) return true;
    }
    return false;
}

}  // namespace

void Core::CoreShapeRules(MoveTrial& trial) {
    if (search_.work.value < Even) return;
    ShapeRuleSet(*this, trial).run();
}

}  // namespace nuvrad
