#pragma once

// The connection judge: from the stones around one empty point it decides
// which units next to the point are related, candidates for a connection
// or connected. Shapes are read in the working frame, which the view turns
// (ViewRotation), mirrors west to east and sees with the colours exchanged
// (ViewFlip); each rule is written once for one orientation.

#include "Core.h"
#include "FrameCells.h"
#include "UnitLinks.h"

#include <initializer_list>

namespace nuvrad {

// What a rule asks of one cell. A is the colour under analysis, B the other.
enum class Want : std::uint8_t {
    A,
    B,
    Empty,
    Off,
    NoA,    // empty or B
    NoB,    // empty or A
    AOrOff,
    BOrOff,
    NotAOrOff,  // empty or B (neither A nor off board)
    NotBOrOff,
    EmptyOrA,   // cells beyond the frame: empty or an A stone
};

// Short names for the case lists.
namespace shapes {
inline constexpr Want A = Want::A;
inline constexpr Want B = Want::B;
inline constexpr Want O = Want::Empty;
inline constexpr Want NoA = Want::NoA;
inline constexpr Want NoB = Want::NoB;
}  // namespace shapes

struct Req {
    Cell cell;
    Want want;
};

using Shape = std::initializer_list<Req>;

class ConnectionJudge {
public:
    ConnectionJudge(Core& core, UnitLinks& links);

    void CoreJudgeConnections(int point);

    // Reading the frame (through the view's rotation, mirror and colours).
    int at(Cell c) const;          // 0 empty, 1 A, 2 B, 3 off board
    bool is(Cell c, Want w) const;
    bool fits(Shape shape) const;
    int point(Cell c) const;
    int u(Cell c) const;
    int lib(Cell c) const;
    int n(Cell c) const;
    bool dead(Cell c) const;
    bool alive(Cell c) const;
    bool weak(Cell c) const { return !dead(c) && !alive(c); }
    int inf(Cell c) const;
    int infHere() const;  // the influence at the judged point, seen from A
    bool zero(Cell c) const;
    int line(Cell c) const;
    int tryA(Cell c);
    int tryB(Cell c);
    int tryBAfterA(Cell move, Cell block);
    bool atariRival(Cell c);

    // Effects.
    void link(Cell x, Cell y) { links_.CoreRelateUnits(u(x), u(y)); }
    void linkIds(int a, int b) { links_.CoreRelateUnits(a, b); }
    void merge(Cell x, Cell y) { links_.MergeSameColourUnits(u(x), u(y)); }
    void mergeIds(int a, int b) { links_.MergeSameColourUnits(a, b); }
    void cand(Cell x, Cell y) { links_.RecordOrRelate(p_, u(x), u(y)); }
    void candIds(int a, int b) { links_.RecordOrRelate(p_, a, b); }
    void sure(Cell x, Cell y) { links_.JoinUnits(u(x), u(y)); }
    void sureIds(int a, int b) { links_.JoinUnits(a, b); }
    void used(Cell x);
    void pairs() { links_.CoreRelateNeighbours(p_); }

    // Frame control.
    bool load();
    void rotate();
    void swapColours();
    bool swapped() const { return core_.position().ViewFlip != 0; }
    void setMirror(bool m) { mirror_ = m; }
    // The cell of the unmirrored frame that a name stands for.
    Cell view(Cell c) const { return mirror_ ? nuvrad::mirrored(c) : c; }

    // Runs `rule` in the plain view and then in the mirror image, until one answers true.
    template <typename Rule>
    bool eitherSide(Rule&& rule)
    {
        const bool was = mirror_;
        mirror_ = false;
        bool done = rule();
        if (!done) {
            mirror_ = true;
            done = rule();
        }
        mirror_ = was;
        return done;
    }

    // Shared families of the inner-point cases.
    void LinkAcrossWest();
    enum class Escape { NorthWest, NorthEast, SouthEast, SouthWest };
    bool escapeCheck(Escape member);
    bool northLeftCheck();

private:
    // The three judgments.
    void firstLine();
    bool firstLineGroups();
    bool groupAA();
    bool groupAB();
    bool groupA0();
    bool group00();
    void firstLineUnderB();
    bool firstLineOpenNorth(bool east);

    void secondLine();
    bool secondNList();
    bool secondAList();
    bool secondBList();
    bool secondQuietList();
    bool secondOpenList();
    bool pincerList();
    void ruleK();
    void ruleR();
    void ruleU();
    void ruleUPrime();

    void innerPoint();
    void opposedPair();
    void emptyCross();
    enum class Flow { Done, NextFrame, GiveUp };
    enum class Start { Whole, AtStep2, SecondColour };
    void mainLoop(Start start);
    Flow frameStep();
    Flow cornerShape(int t4);
    Flow southStoneShapes(int t4);
    Flow splitShapes(int t4, int t1, int t2);
    Flow twinShapes(int t4, int t1);
    Flow cutShapes(int t4, int t1);
    Flow northReach(int t1);
    Flow northEastShapes(int t4);
    Flow farReachShapes();
    Flow straddleShape(int t4);
    Flow sideShapes();
    Flow farShapes();
    Flow openShapes();
    Flow wideShapes();

    Core& core_;
    UnitLinks& links_;
    int p_ = 0;
    Pattern frame_{};
    bool mirror_ = false;
};

}  // namespace nuvrad
