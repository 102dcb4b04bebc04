#pragma once

// The connection judge: from the stones around one empty point it decides
// which units next to the point are related, candidates for a connection
// or connected. Shapes are read in the working frame, which the view turns
// (ViewRotation), mirrors west to east and sees with the colours exchanged
// (ViewFlip); each rule is written once for one orientation.

#include "ShapeFrame.h"
#include "UnitLinks.h"

namespace nuvrad {

// Short names for the case lists.
namespace shapes {
inline constexpr Want A = Want::A;
inline constexpr Want B = Want::B;
inline constexpr Want O = Want::Empty;
inline constexpr Want NoA = Want::NoA;
inline constexpr Want NoB = Want::NoB;
}  // namespace shapes

// The cases of an inner point by its four neighbours W, N, E and S as the
// plain frame reads them (0 empty, 1 A, 2 B, 3 off board), the first that
// holds in the order the judge tries them.
enum class CrossCase : std::uint8_t {
    AllA,
    AllB,
    Alternating,     // A and B by turns around the point
    WestEastB,       // B west and east, north and south empty
    WestEastA,       // A west and east, north and south empty
    NorthSouthPair,  // one colour north and south, west and east empty
    AllEmpty,
    Other,
};
CrossCase crossCase(int w, int n, int e, int s);
// Whether two neighbours that meet at a corner of the point (W and S, N and
// W, E and N, S and E) are stones of one colour.
bool stonesMeetAtCorner(int w, int n, int e, int s);

class ConnectionJudge : public ShapeFrame {
public:
    ConnectionJudge(Core& core, UnitLinks& links);

    void CoreJudgeConnections(int point);

    // Reading the frame beyond the shared reads.
    int u(Cell c) const;
    int inf(Cell c) const;
    int infHere() const;  // the influence at the judged point, seen from A
    bool zero(Cell c) const;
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
    // Bit t: frameStep would answer NextFrame before any effect on the
    // frame t turns on.
    int framesPassedAtOnce() const;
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

    UnitLinks& links_;
};

}  // namespace nuvrad
