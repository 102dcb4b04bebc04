#pragma once

// The shape reader: a quick verdict on a candidate move that stands on the
// core from the known local shapes around it. Each shape is a diagram with
// further tests and a short script of moves that is played out and judged;
// the first shape that fits sets the decision mark and the move value.

#include "CentreShapes.h"
#include "Core.h"
#include "MoveTrial.h"
#include "ShapeFrame.h"

#include <functional>
#include <memory>

namespace nuvrad {

// A value above the tactical mark 0x20 keeps half its excess (rounded up).
int halvedAboveTactical(int t);

class ShapeReader : public ShapeFrame {
public:
    ShapeReader(Core& core, MoveTrial& trial);
    ~ShapeReader();
    ShapeReader(const ShapeReader&) = delete;
    ShapeReader& operator=(const ShapeReader&) = delete;

    // The two entries: the string made has two or more liberties, or one.
    bool afterMove();
    bool afterSelfAtari();

    // Raises the bonus of `colour` at the candidate point by v.
    void raiseBonus(int colour, int v);
    // 1 with the capture point set, -1 when it cannot be captured, 0 unread.
    int canCapture(int chain, int& capturePoint);
    // Positive when the owner can save the chain, negative when not.
    int canRescue(int chain);
    // The opponent plays a, then the evaluated side b (0: no reply).
    void playExchange(int a, int b);
    int evaluateExchange(int a, int b);
    // The position judged after the opponent's move at q, from its side.
    int evaluateOpponentMove(int q);
    void saveSnapshot();
    void restoreSnapshot();

private:
    struct Snapshot;

    // The largest move value.
    static constexpr int MaxValue = 255;

    int side() const { return w_.side; }
    int opponent() const { return 3 - w_.side; }
    bool own(Cell c) const { return is(c, Want::A); }
    bool opp(Cell c) const { return is(c, Want::B); }
    bool off(Cell c) const { return is(c, Want::Off); }
    int mapB(Cell c) const { return core_.ReadJudgedArea(p_, view(c)); }
    int mapD(Cell c) const { return core_.ReadSavedArea(p_, view(c)); }
    int mapDAtP() const;
    // Map B at c is -4, or -6 with map B at `beyond` above -4.
    bool falseEye(Cell c, Cell beyond) const;
    // Opposing groups with 1..bound liberties and status bit 7 clear next to
    // the group on c (`open`: status bit 3 clear as well).
    int weakNeighbours(Cell c, int bound, bool open = false) const;
    // An opponent stone with status bit 7 set stands on the point.
    bool safeOpponentAt(int point) const;
    void setStatus(int chain, std::uint8_t status);
    void setStatusAt(int point, std::uint8_t status);
    int chainAt(int point) const;
    // The position judged for the evaluated side, the gain accounting's
    // opponent cell on `viewed`; `big` tells whether the analysis answered 32 or more.
    int judgeWith(int viewed, bool* big);
    int judge() { return judgeWith(opponent(), nullptr); }
    // The same judgment step by step, with edits between the steps: before
    // the regions are built, once they are built, once they are assessed.
    // When no region is built the later edits are skipped and the value is 0.
    struct Between {
        std::function<void()> beforeRegions;
        std::function<void()> afterFirst;
        std::function<void()> afterSecond;
    };
    int judgeInSteps(const Between& steps);
    // The region record of the point loses its kind and first attribute.
    void clearRegionKind(int point);
    int region(Cell c) const { return core_.CoreRegionAt(point(c)); }
    // The region on `from` joins the region on `into`.
    void mergeRegions(Cell into, Cell from) { core_.CoreRegionMerge(region(into), region(from)); }
    // Map A at the cell becomes the own side's full mark.
    void markOwn(Cell c) { core_.WriteArea(p_, view(c), 8); }
    void decide(int v, int bonus);
    void freshStart() { trial_.replay(); }
    // Loads the frame in view of the evaluated side; P's line class (-1: no pattern).
    int enter();

    // Tries the rows in order, each in its plain view and then mirrored,
    // until one ends the search.
    template <typename... Rows>
    bool firstRow(Rows&&... rows) {
        return (eitherSide(rows) || ...);
    }

    bool crossCut();
    void firstLineShapes();
    bool ownAboveBeside();
    bool ownAboveOpen(int row);
    bool openAboveMixed();
    bool openAboveOwn(bool blocked);
    bool openAboveOpp(bool near);
    bool openAboveEmpty(bool pushed);
    // N empty, an opponent stone beside P: the rows by their number.
    bool besideOpp(int row);
    // The opponent plays a, S connects at NW; P's region joins that of (-1,-2).
    void connectUnder(int a);
    // The liberty of a chain with one liberty (0 when it has none).
    int lastLiberty(Cell c) const;
    // Own stones on both upper diagonals after the candidate took the stone above.
    bool tookStoneAbove();
    // The saved region of the cell has the special (killed) kind.
    bool savedRegionKilled(Cell c) const;
    bool nearCorner();
    bool cornerRow();
    void secondLineShapes();
    void secondLineTree();
    bool underStone();
    bool betweenTwo(int row);
    bool cutUnder(int row);
    bool filledSide(int row);
    bool hangingHane(bool ownAbove);
    bool atariBeside(bool answered);
    bool underTwo();
    bool pushUnder();
    bool pokeUnder();
    bool wallAbove(bool cut);
    void secondLineBesideOpponent();
    bool wrappedBeside();
    bool blockedBeside(int row);
    bool diagonalCut(int row);
    bool runBeside();
    void secondLineUnderOpponent();
    bool cutBetween();
    bool savedWall();
    bool besideEdgeRun();
    bool pushedBeside(int row);
    // The own stone on NW has three liberties, or two with an own stone beyond it.
    bool diagonalHolds() const;
    void haneTail(bool farSide);
    bool haneUnder(bool open);
    bool answerUnder(bool far);
    bool guardedUnder();
    bool twoAbove();
    bool haneAtEdge();
    bool extendedUnder(bool both);
    bool haneOpen();
    void highAbove();
    bool towardEdge(bool shoulder);
    bool besideHigh(bool near);
    void betweenHigh();
    void openShapes();
    void ownBelow();
    bool besideOwn();
    bool givenUpBelow();
    bool cutUnderEdge();
    bool betweenUnderEdge();
    bool enclosedBeside();
    bool crossCutProbe();
    // The cross-cut read with q as the candidate of the evaluated side, in
    // the frame's orientation (`mirror`: its mirror image); its value.
    bool crossCutAt(int q, bool mirror, int turns, int& value);
    // The kind that the judgment without trial moves recorded for the cell's region.
    int savedRegionKind(Cell c) const;
    bool cutAbove();
    bool betweenOpen();
    bool belowOwn(bool beside);
    bool hangingBelow();
    bool wallBeside();
    bool cutAboveBeside(bool wide);
    bool underHanging();
    bool betweenTowardEdge(int row);
    bool underBoth();
    bool underOneSide(int row);
    bool oppBelow(int turn);
    bool belowInAtari();
    void betweenTwoGroups();
    void readBetween();
    void cutEitherSide(bool westFree, bool eastFree);
    bool mergedBelow(bool low);
    bool pairUnder();
    bool squeezedWide(bool high);
    bool squeezedNear(bool above);
    bool cutBesideBelow(bool deep);
    void hangingFromBelow();
    bool hangingPair();
    bool cutUnderPair();
    bool hangingCut(bool east);
    bool secondBelow(int row);
    bool lowHanging();
    bool pokedAbove(bool walled);
    bool highSupport();
    bool wideSupport(bool far);
    bool lowSupport();
    // The content of a point in view: 0 empty, 1 own, 2 opponent, 3 off board.
    int stoneAt(int point) const;
    // An own move on the cell is legal and not a lone stone in atari (a ko
    // capture counts as not single).
    bool solidA(Cell c);
    // The same while a temporary opponent stone stands on `block`.
    bool solidA(Cell c, Cell block);
    // No safe opponent stone closes the open side beyond (2x,4) and (2x,5)
    // (x = -1 on the west side, 1 on the east).
    bool farSidePasses(bool west) const;
    // The opponent's stone at (-1,2) is a safe stone on the edge side.
    bool edgeStonePasses();
    bool edgeStoneBelow(bool above);
    bool wrappedBelow();
    bool fourLines();
    bool eastPairUnder();
    bool openAbove();
    void emptyBelow();
    bool capBetween();
    bool shoulderHit(bool near);
    // The own side's hold on the space above the shoulder hit (east form).
    int northCount() const;
    // Map B at a board point, seen from the evaluated side (0 off the grid).
    int judgedAt(int point) const;
    bool shoulderOver();
    bool aboveOwn(bool near);
    void selfAtariEdge();
    void selfAtariSecondLine();
    // One pair of second-line rows: the cut above P (L1) or the own stone above NW (L3).
    bool secondLineRow(bool cutAbove);
    void selfAtariOpen();
    void openOrientation();
    bool cornerSacrifice();

    // The scripts shared by many rows: the pair (P, c) offered, the
    // opponent's answer at c judged and adjusted (script O's value).
    void offer(Cell c) { core_.CoreAppendMovePair(p_, point(c)); }
    int answerAt(Cell c) { return core_.CoreAdjustValue(evaluateOpponentMove(point(c))); }
    void scriptC(Cell a, int bonus);
    void scriptR(Cell a, Cell b);

    MoveTrial& trial_;
    EvaluationWork& w_;
    std::unique_ptr<Snapshot> snapshot_;
    bool halted_ = false;  // a row ended the whole list
};

}  // namespace nuvrad
