// The edge and corner shapes of the candidate scan: endgame shapes along the
// first and second line that, once recognised, end the scan's shape tests for
// the point and, for most of them, value the point (and the points the shape
// settles) by playing the moves on the core and valuing what follows. The
// frame is the scan's: the edge below P, X the side in view.

#include "Core.h"
#include "MoveTrial.h"
#include "ShapeFrame.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace nuvrad {

namespace {

constexpr int Even = 0x20;
constexpr int FixedValue = 0x70;

// The scan's frame of the point as the scan turned and coloured it.
class EdgeFrame : public ShapeFrame {
public:
    EdgeFrame(Core& core, int point, const Pattern& pattern) : ShapeFrame(core) {
        p_ = point;
        frame_ = pattern;
    }
    int map(Cell c) const { return core_.ReadArea(p_, view(c)); }
    int lineOf(Cell c) const { return core_.LineAt(p_, view(c)); }
    int contentAt(int q) const {
        const std::uint8_t x = isGridPoint(q) ? core_.position().CoreBoard[q] : OffBoard;
        if (x == 0) return 0;
        if (x == OffBoard) return 3;
        return swapped() ? 3 - chainColour(x) : chainColour(x);
    }
};

// A move value to write once every trial has put the position back.
struct ValueWrite {
    int point = 0;
    int own = -1;  // -1: left as it is
    int other = -1;
    bool settle = true;
};

class EdgeShapes {
public:
    EdgeShapes(Core& core, int point, const Pattern& pattern)
        : core_(core), frame_(core, point, pattern), p_(point), own_(core.position().ViewFlip ? 2 : 1) {}

    bool firstLine();
    bool secondLine();

private:
    bool is(Cell c, Want w) const { return frame_.is(c, w); }
    template <typename Reqs>
    bool fits(const Reqs& reqs) const {
        return frame_.fitsAll(reqs);
    }
    bool safeOpponent(Cell c) const { return is(c, Want::B) && frame_.alive(c); }

    // The value for `colour` of a move at `point`, with `before` played
    // first when given; `lost` marks the string made lost.
    int valueOf(int point, int colour, bool lost = false, int before = 0);
    // A mark the analysis of a trial finds in AreaValue: `value` seen from
    // the side in view (the analysis may turn the view), at a point.
    struct AreaMark {
        int point;
        int value;
    };
    // The same, with the marks written between the analysis's group steps.
    int markedValueOf(int point, int colour, bool lost, std::initializer_list<AreaMark> marks);
    int trialValue(int point, int colour, bool lost, int before, const std::function<int()>& analysis);
    void write(int point, int own, int other, bool settle = true) { writes_.push_back({point, own, other, settle}); }
    void apply();
    void pair(int a, int b, int side);

    bool cornerList();
    bool cornerRule(bool withStone);
    bool thirdPointList();
    bool fifthPointRule();

    Core& core_;
    EdgeFrame frame_;
    int p_;
    int own_;
    std::vector<ValueWrite> writes_;
};

int EdgeShapes::valueOf(int point, int colour, bool lost, int before) {
    return trialValue(point, colour, lost, before, [&] { return core_.CoreAnalysisValue(); });
}

int EdgeShapes::markedValueOf(int point, int colour, bool lost, std::initializer_list<AreaMark> marks) {
    return trialValue(point, colour, lost, 0, [&] {
        return core_.CoreAnalysisValue([&] {
            CorePosition& pos = core_.position();
            for (const AreaMark& m : marks) {
                // A mark beyond the edge is not written.
                if (isGridPoint(m.point) && pos.CoreBoard[m.point] != OffBoard)
                    pos.AreaValue[m.point] = static_cast<std::int8_t>(own_ == 1 ? m.value : -m.value);
            }
        });
    });
}

int EdgeShapes::trialValue(int point, int colour, bool lost, int before, const std::function<int()>& analysis) {
    if (!isGridPoint(point)) return 0;
    SearchTables& s = core_.search();
    const EvaluationWork work = s.work;
    s.work = {};
    s.work.point = point;
    s.work.side = colour;
    int v = 0;
    {
        MoveTrial trial(core_, point, colour);
        if (before != 0) core_.CorePlayMove(before, colour);
        if (core_.CorePlayMove(point, colour) != 0) {
            const std::uint8_t id = core_.position().CoreBoard[point];
            if (lost && id < LoneIdFirst) core_.position().header.ChainFlags[id] = StatusLost;
            s.work.captured = std::max<int>(s.trial.captured, 0);
            v = analysis();
        }
    }
    s.work = work;
    return v;
}

void EdgeShapes::pair(int a, int b, int side) {
    SearchTables& s = core_.search();
    const std::uint8_t evaluated = s.SideToEvaluate;
    s.SideToEvaluate = static_cast<std::uint8_t>(side);
    core_.CoreAppendMovePair(a, b);
    s.SideToEvaluate = evaluated;
}

void EdgeShapes::apply() {
    CorePosition& pos = core_.position();
    for (const ValueWrite& w : writes_) {
        if (!isGridPoint(w.point) || pos.CoreBoard[w.point] != 0) continue;
        PointMap& mine = own_ == 1 ? pos.PointValue1 : pos.PointValue2;
        PointMap& theirs = own_ == 1 ? pos.PointValue2 : pos.PointValue1;
        if (w.own >= 0) mine[w.point] = static_cast<std::uint8_t>(std::clamp(w.own, 0, 255));
        if (w.other >= 0) theirs[w.point] = static_cast<std::uint8_t>(std::clamp(w.other, 0, 255));
        if (w.settle) pos.PointMarks[w.point] = MarkSettled;
    }
    writes_.clear();
}

// ---------------------------------------------------------------- first line

bool EdgeShapes::firstLine() {
    if (core_.position().PointLine[p_] == 0) return false;
    if (is(W2, Want::Off) || is(E2, Want::Off)) return cornerList();
    const int east = frame_.lineOf(N2E2);
    const int west = frame_.lineOf(N2W2);
    if ((east <= 2 || west <= 2) && is(N, Want::A)) return thirdPointList();
    return false;
}

bool EdgeShapes::cornerList() {
    // Rules with the corner to the west, then their mirror images; the
    // stone at (2,0) first, then without it.
    for (const bool withStone : {true, false}) {
        if (cornerRule(withStone)) return true;
        const ShapeFrame::Mirror mirrored(frame_);
        if (cornerRule(withStone)) return true;
    }
    return false;
}

bool EdgeShapes::cornerRule(bool withStone) {
    static constexpr Req Cells[] = {
        {NW, Want::A},       {NE, Want::A},       {N2E1, Want::A},   {N3, Want::A},
        {W, Want::Empty},    {N, Want::Empty},    {E, Want::Empty},  {N2, Want::Empty},
        {N2W1, Want::Empty}, {N3W1, Want::Empty}, {N1W2, Want::Off}, {N3E1, Want::NoB},
    };
    if (!fits(Cells) || (withStone && !is(E2, Want::B))) return false;
    // Matched: the scan's shape tests end here.
    const int t = frame_.map(N3W1);
    if (withStone) {
        if (t > 2 || (t == 0 && !is(N3E1, Want::A) && frame_.map(N3E1) <= 3) || !safeOpponent(E2)) return true;
    } else if (frame_.map(E) > 2 || t > 2) {
        return true;
    }
    const int other = 3 - own_;
    const int west = frame_.point(W);
    const int north = frame_.point(N);
    const int east = frame_.point(E);
    const int vo = markedValueOf(p_, other, true, {{p_, 9}, {west, 9}, {north, 9}});
    const int vx = valueOf(p_, own_);
    write(p_, vx, vo);
    // The points the shape settles.
    write(east, valueOf(east, own_), 0);
    write(north, vx - 3, 0);
    for (const int q : {west, frame_.point(N2), frame_.point(N2W1)}) write(q, 0, 0);
    const int target = frame_.point(N3W1);
    const auto holds = [&](int q) {
        const int c = frame_.contentAt(q);
        const std::uint8_t id = isGridPoint(q) ? core_.position().CoreBoard[q] : 0;
        return c == 0 || (c == 1 && id != 0 && core_.position().header.ChainLibs[id] >= 2);
    };
    const bool worth =
        is(N3E1, Want::Empty) || frame_.lib(NE) > 4 || holds(frame_.point(E2)) || holds(frame_.point(N4W1));
    int targetValue = 0;
    if (worth) {
        targetValue = valueOf(target, own_, false, east);
        pair(p_, target, other);
    }
    write(target, targetValue, 0);
    apply();
    return true;
}

bool EdgeShapes::thirdPointList() {
    static constexpr Req Cells[] = {
        {N, Want::A},     {NW, Want::A},    {NE, Want::A},     {N2W1, Want::A},     {N3W1, Want::A},   {N3W2, Want::A},
        {W, Want::Empty}, {E, Want::Empty}, {W2, Want::Empty}, {N2W2, Want::Empty}, {N1W3, Want::Off},
    };
    const auto rule = [&]() -> bool {
        if (!fits(Cells)) return false;
        const Cell q1 = N1W2;
        if (is(q1, Want::B)) return true;  // the variant with the opponent stone: no action
        if (!is(q1, Want::Empty)) return false;
        const int m = frame_.map(E);
        const bool stones = !is(N1E2, Want::A) && (safeOpponent(N1E2) || (is(N1E2, Want::Empty) && safeOpponent(N1E3)));
        const int other = 3 - own_;
        if (m == 0 || (m < 3 && stones)) {
            const int first = frame_.point(q1);
            const int second = frame_.point(E);
            const int vo = markedValueOf(first, other, true, {{first, 8}, {frame_.point(W), 9}, {frame_.point(SW), 9}});
            pair(second, first, other);
            const int vx = valueOf(second, own_);
            write(second, vx, -1);
            write(first, 0, vo);
            const int answer = markedValueOf(second, other, false, {{frame_.point(W2), 8}, {frame_.point(N2W2), 8}});
            write(second, -1, answer < Even ? 0 : answer);
        }
        for (const int q : {p_, frame_.point(W), frame_.point(W2), frame_.point(N2W2)}) write(q, 0, 0);
        apply();
        return true;
    };
    if (rule()) return true;
    const ShapeFrame::Mirror mirrored(frame_);
    return rule();
}

// ---------------------------------------------------------------- second line

bool EdgeShapes::secondLine() {
    if (is(W2, Want::Off) || is(E2, Want::Off)) {
        if (!is(N, Want::A)) return false;
        // The corner shapes of the second line only end the shape tests.
        static constexpr Req Cells[] = {
            {N, Want::A},      {NE, Want::A},       {E2, Want::A},     {W, Want::Empty},
            {E, Want::Empty},  {S, Want::Empty},    {SW, Want::Empty}, {NW, Want::Empty},
            {SE, Want::Empty}, {S1E2, Want::Empty}, {W2, Want::Off},
        };
        if (fits(Cells)) return true;
        const ShapeFrame::Mirror mirrored(frame_);
        return fits(Cells);
    }
    const int near = std::max(frame_.lineOf(N2E2) == 2 ? 1 : 0, frame_.lineOf(N2W2) == 2 ? 1 : 0);
    const bool nearEdge = frame_.lineOf(N2E2) <= 1 || frame_.lineOf(N2W2) <= 1;
    if (nearEdge) return false;
    if (near == 0 && frame_.lineOf(N2W3) != 2 && frame_.lineOf(N2E3) != 2) return false;
    if (fifthPointRule()) return true;
    const ShapeFrame::Mirror mirrored(frame_);
    return fifthPointRule();
}

bool EdgeShapes::fifthPointRule() {
    static constexpr Req Cells[] = {
        {E, Want::A},        {NW, Want::A},       {NE, Want::A},       {N1W2, Want::A},     {W3, Want::A},
        {N2, Want::B},       {N2W2, Want::B},     {N2W1, Want::B},     {N1W3, Want::B},     {N1E3, Want::B},
        {N2W3, Want::B},     {N3E2, Want::B},     {W, Want::Empty},    {N, Want::Empty},    {S, Want::Empty},
        {SW, Want::Empty},   {SE, Want::Empty},   {W2, Want::Empty},   {E2, Want::Empty},   {N2E2, Want::Empty},
        {S1W2, Want::Empty}, {N2E1, Want::Empty}, {N1E2, Want::Empty}, {S1E2, Want::Empty}, {S1W3, Want::Empty},
        {N3E1, Want::Empty}, {S1E3, Want::Empty}, {E3, Want::Empty},   {W4, Want::Empty},   {E4, Want::Empty},
        {S1W4, Want::Empty}, {N1W4, Want::Empty}, {N1E4, Want::Empty}, {S1E4, Want::Empty}, {N2E3, Want::Empty},
    };
    if (!fits(Cells) || frame_.lineOf(W4) != 1) return false;
    // East of Q = (3,0): an opponent stone ends the rule, an own one (but
    // at Q+(1,-2)) values at once.
    const int q = frame_.point(E3);
    const std::array<int, 5> east{frame_.pointBeyond(E3, E2), frame_.pointBeyond(E3, N1E2),
                                  frame_.pointBeyond(E3, N2E1), frame_.pointBeyond(E3, E3),
                                  frame_.pointBeyond(E3, N1E3)};
    bool decided = false;
    for (std::size_t i = 0; i < east.size() && !decided; ++i) {
        const int c = frame_.contentAt(east[i]);
        if (c == 2) return true;
        decided = c == 1 && i != 2;
    }
    if (!decided && frame_.contentAt(frame_.pointBeyond(E3, N2E2)) == 2) return true;
    const int beside = frame_.point(E2);
    write(q, FixedValue, 0);
    pair(q, beside, core_.search().SideToEvaluate);
    write(beside, -1, FixedValue);
    for (const Cell c : {W, N, S, SW, SE, W2, S1W2, S1E2, S1W3, S1E3, W4, N1W4, S1W4}) write(frame_.point(c), 0, 0);
    write(p_, 0, -1, false);
    apply();
    return true;
}

}  // namespace

bool Core::searchPatternLibrary(int point, int line, const Pattern& pattern) {
    if (!isGridPoint(point) || !isEmpty(point)) return false;
    EdgeShapes shapes(*this, point, pattern);
    if (line <= 1) return shapes.firstLine();
    if (line == 2) return shapes.secondLine();
    return false;
}

}  // namespace nuvrad
