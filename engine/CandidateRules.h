#pragma once

// The candidate rule sets: the values of a move at an empty point P for both
// colours, from local shape rules chosen by P's line class. Every rule is
// written for one side (A, "own", the side in view) in one orientation; the
// evaluator runs the sets once per colour with the view flipped and the two
// values exchanged in between (SwapSides). The own value and the opponent
// value are the core's SideBytes 0 and 1, signed bytes that the rules add to
// without clamping.

#include "CentreShapes.h"
#include "ShapeFrame.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

namespace nuvrad {

// Short names for the rule sets' shapes.
namespace candidate {
inline constexpr Want Own = Want::A;
inline constexpr Want Opp = Want::B;
inline constexpr Want Empty = Want::Empty;
inline constexpr Want Off = Want::Off;
inline constexpr Want NotOwn = Want::NoA;  // empty or opponent, never off board
inline constexpr Want NotOpp = Want::NoB;  // empty or own, never off board
inline constexpr Want OwnOrOff = Want::AOrOff;
inline constexpr Want OppOrOff = Want::BOrOff;
}  // namespace candidate

// A shape kept in a table: up to sixteen cell requirements.
struct CellList {
    std::array<Req, 16> reqs{};
    std::size_t size = 0;
    constexpr CellList() = default;
    constexpr CellList(std::initializer_list<Req> list) {
        for (const Req& r : list) reqs[size++] = r;
    }
};

// A table row: a shape and what it adds to the own and opponent values.
struct ShapeAmount {
    CellList shape;
    int own;
    int opp;
};

enum class GroupState { Dead, Safe, Unsettled };

// A further test of a table row: a number read at a cell that must lie
// within [lo, hi].
struct Check {
    enum class Probe : std::uint8_t {
        None,
        Libs,      // liberties of the string on the cell
        State,     // 0 dead, 1 unsettled, 2 safe
        MapA,      // map A for the own side
        Line,      // line class of the cell
        LineHere,  // line class of P (the cell is not read)
        OwnTry,    // liberties of the own trial move on the cell
        OppTry,    // liberties of the opponent's trial move on the cell
    };
    Probe probe = Probe::None;
    Cell cell = W;
    int lo = 0;
    int hi = 0;
};

namespace candidate {
inline constexpr int Many = 99;
inline constexpr int DeadState = 0;
inline constexpr int UnsettledState = 1;
inline constexpr int SafeState = 2;
constexpr Check libs(Cell c, int lo, int hi = Many) { return {Check::Probe::Libs, c, lo, hi}; }
constexpr Check stateIs(Cell c, int s) { return {Check::Probe::State, c, s, s}; }
constexpr Check mapIn(Cell c, int lo, int hi) { return {Check::Probe::MapA, c, lo, hi}; }
constexpr Check lineIn(Cell c, int lo, int hi) { return {Check::Probe::Line, c, lo, hi}; }
constexpr Check lineHere(int lo, int hi) { return {Check::Probe::LineHere, W, lo, hi}; }
constexpr Check ownTry(Cell c, int lo, int hi = Many) { return {Check::Probe::OwnTry, c, lo, hi}; }
constexpr Check oppTry(Cell c, int lo, int hi = Many) { return {Check::Probe::OppTry, c, lo, hi}; }
}  // namespace candidate

// A table row written as a diagram: the shape, what it adds to the own and
// opponent values, and up to two further tests.
struct DiagramRow {
    Diagram shape;
    int own;
    int opp;
    std::array<Check, 2> checks{};
};

// Puts the caller's view (rotation and colour flip) back when it goes out of scope.
class ViewKeeper {
public:
    explicit ViewKeeper(CorePosition& pos) : pos_(pos), rotation_(pos.ViewRotation), flip_(pos.ViewFlip) {}
    ~ViewKeeper() {
        pos_.ViewRotation = rotation_;
        pos_.ViewFlip = flip_;
    }
    ViewKeeper(const ViewKeeper&) = delete;
    ViewKeeper& operator=(const ViewKeeper&) = delete;

private:
    CorePosition& pos_;
    std::uint8_t rotation_;
    std::uint8_t flip_;
};

class CandidateRules : public ShapeFrame {
public:
    explicit CandidateRules(Core& core) : ShapeFrame(core) {}

    // The values of a move at the empty point `point` for `evaluated` (1 or
    // 2) and for the other colour. The caller keeps its view.
    std::pair<int, int> CoreCandidateValues(int point, int evaluated);

    // The rule sets of one line class, on the loaded pattern in the current view.
    void CoreEvalFirstLine();
    void CoreEvalSecondLine();
    void CoreEvalCentre();

    // The centre rule set's open-point rules.
    void CoreEvalOpenPoint();
    void CoreEvalOpenFar();

    // Region extent and openness measures.
    static int CoreRegionScale(int extent);
    int CoreOpenness(Cell q);
    void CoreRegionAdd(const GroupFacts& region);
    void CoreRegionMax(const GroupFacts& region);
    // The scaled award of the base amounts ownBase and oppBase (both 0 or
    // more): a positive room is halved upward `halvings` times first.
    void scaledAward(int ownBase, int oppBase, int halvings);
    // The finishing rule of the area sweeps.
    void finishRoom();

    // The knight's-move cut rules (they add to the opponent value only).
    void knightCutLeft();
    void knightCutLeftSecond();
    void knightCutRight();
    void knightCutRightSecond();

    // Shared services.
    static int CoreHypotByte(int a, int b);
    void CoreAtariPatterns();
    void CoreKnightCutValue();

    // The point-shape classifier and its parts.
    int CorePointShapeClass(int q);
    int CoreWedgeValue();
    int CoreSideGroupEstimate();
    void CoreWestSideEstimate();
    void CoreEastSideEstimate();
    int CoreLowerWestEstimate();
    int CoreLowerEastEstimate();
    void CoreLowerWestValue();
    int CoreWedgeAboveValue();

    // Side probes of the centre rule set.
    int CoreLowerLeftValue();
    int CoreLowerRightValue();
    int CoreBelowPairValue();
    int CoreBelowGroupValueRight(int v);
    int CoreBelowGroupValueLeft(int v);
    int CoreLeftGroupValue();
    void CoreLowerLeftOpponentShape();
    void CoreLowerRightOpponentShape();
    int CoreLeftEscapeClass();
    int CoreRightEscapeClass();

    // Side-group classification.
    int CoreClassifyWestGroup();
    int CoreClassifyEastGroup();

    // The local adjustment of an opponent value y by the local maximum m,
    // and the penalty of `count` bad shapes on a value.
    static int localAdjustment(int y, int most);
    static int shapePenalty(int v, int count);

    // The local step's squeeze values (they raise the local maximum m).
    void CoreSqueezeValueWest();
    void CoreSqueezeValueEast();

    // The own and opponent values, signed.
    int own() const;
    int opp() const;

    // Working values shared by the rule sets while one point is valued:
    // liberties of the groups below, left, right and above P; the side
    // estimates a (west), b (east), c (lower west), d (lower east); the
    // trial liberties r and r1; the local maximum m; the open-point maxima.
    int lS = 0;
    int lW = 0;
    int lE = 0;
    int lN = 0;
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    int r = 0;
    int r1 = 0;
    int m = 0;
    int ownOpenMax = 0;
    int oppOpenMax = 0;

    // The room measures: the room accumulator R (-1 no room), the flags F
    // (low two bits an openness, bit 2 strong opposing influence, bit 7 a
    // probed stone without a region) and the base scale.
    int room = 0;
    std::uint8_t roomFlags = 0;
    int baseScale = 0;
    // The openness masks: which colour blocks, and whether the measured
    // cells are the mirror images of the up-and-right ones.
    struct OpennessMasks {
        Want blocker = Want::B;
        bool mirrored = false;
    };
    OpennessMasks masks;
    // The orientation counter of the centre rule set (4 down to 0).
    int orientation = 0;
    // Set when a rule written for one hand only gave its amounts: the
    // centre rules turn the frame but never mirror it, so a mirrored board
    // may value such a point differently.
    bool oneHanded = false;

    // A temporary stone on an empty point, taken away again when it goes
    // out of scope; nothing is placed (or removed) on an occupied point.
    class TempStone {
    public:
        TempStone(CandidateRules& rules, int point, bool own, int liberties);
        ~TempStone();
        TempStone(const TempStone&) = delete;
        TempStone& operator=(const TempStone&) = delete;

    private:
        Core& core_;
        int point_;
        bool placed_ = false;
    };

    // Frames on another point for the nested rules, keeping the caller's
    // view: upright with the current colours, or turned and mirrored like
    // the caller's frame.
    bool openUpright(int point);
    bool openLike(const CandidateRules& caller, int point);

    // The hane shapes with the opponent stone on (-1,1) and its liberties in
    // lW: the first row that fits gives its amounts.
    bool haneShapes();

    // The contact of P above an own stone with an opponent stone on (-1,0),
    // the other neighbours and the diagonals free of opponent stones; lS set.
    void contactBranch();
    void contactCombination();

    // A diagonal step from an own stone on (-1,1) with an opponent stone
    // beside one of the two cutting points, (-2,0) or (0,2): own -1,
    // opponent +1. False when neither or both hold one.
    bool thinStep();

    // Further open corners of a bent pair with the side stone on (-1,0):
    // the first row that fits gives its amounts.
    bool hangingShapes();

private:
    // Reading and effects.
    void addOwn(int v);
    void addOpp(int v);
    void addBoth(int v) {
        addOwn(v);
        addOpp(v);
    }
    bool fitsRow(const CellList& shape) const;
    bool fitsRow(const Diagram& shape) const;
    bool holds(const Check& k);
    bool fitsRow(const DiagramRow& row);
    // The first row of a table that fits gives its amounts; false when none
    // fits. In both hands each row is tried upright and then mirrored before
    // the next, so that a board and its mirror image pick the same row.
    enum class Hands { AsWritten, Both };
    template <std::size_t N>
    bool firstRow(const DiagramRow (&rows)[N], Hands hands = Hands::AsWritten) {
        for (const DiagramRow& row : rows) {
            const bool fits = hands == Hands::Both ? firstSide([&] { return fitsRow(row); }) : fitsRow(row);
            if (fits) {
                addOwn(row.own);
                addOpp(row.opp);
                return true;
            }
        }
        return false;
    }
    GroupState state(Cell c) const;
    bool safe(Cell c) const { return alive(c); }
    bool unsettled(Cell c) const { return weak(c); }
    std::uint8_t status(Cell c) const;
    AdjacentCount weakList(Cell c, int most);
    AdjacentCount weakExact(Cell c, int liberties);
    bool touchesLiveAtari(Cell c) { return weakList(c, 1).open > 0; }
    TrialResult trialHere(int side);
    int tryOwn(Cell c) { return tryA(c); }
    int tryOpp(Cell c) { return tryB(c); }
    int tryHere(int side);
    int tryOppIgnoringKo(Cell c);
    int tryWithStone(Cell move, Cell block, int side);
    // Whether a trial move gets two or more liberties or takes a ko.
    static bool succeeds(const TrialResult& t);
    bool oppSucceedsWithOwnHere(Cell move);
    bool oppSucceedsWithStone(Cell move, Cell ownStone);
    bool oppSucceedsHere() { return succeeds(trialHere(2)); }
    int mapHere() const;
    int regionAt(Cell c) const;
    GroupFacts regionInfo(Cell c) const;
    int scaleAt(Cell c) const;
    int mapA(Cell c) const;
    bool mapAZero(Cell c) const;
    int mapB(Cell c) const;
    int mapC(Cell c) const;
    bool inRegion(Cell c) const;
    bool inSpecialRegion(Cell c) const;
    int regionRating(Cell c) const;
    int lineValue(Cell c) const { return line(c) == 1 ? 14 : 11; }
    // The board point at (dx, dy) of the frame, for points beyond the codes.
    int pointAtOffset(int dx, int dy) const;
    // Turns the frame by `quarters` quarter turns.
    void turn(int quarters);

    // The evaluator's own steps.
    enum class KeyShape { Passed, Decided };
    KeyShape keyShapeTest();
    bool quietAround(int lastCode) const;
    void localShapes();
    void localStep();
    void localAdjust();
    void candidate(int v) { m = std::max(m, v); }
    void diagonalShapes();
    void diagonalCut();
    void blockA();
    bool blockALeft();
    void blockB();
    void blockBLeft();
    void blockB3();
    std::pair<int, int> shapeCount();
    void squeezeStep4();
    int probeStoneValue(Cell q);

    // The room beyond a diagonal stone: by the first of three cells beyond
    // it that holds a friendly stone (or the edge), from the liberties of
    // the trial move on the diagonal; `bonus` raises the value where the
    // shape is open. `unchanged` stands when the far group has no room.
    struct RoomCells {
        Cell near;    // beside the diagonal, away from P
        Cell side;    // beside the diagonal, along P's line
        Cell far;     // two steps out on both axes
        Cell pressA;  // the two cells that press the far group
        Cell pressB;
        Cell diagonal;  // the diagonal itself, for its line class
        Want friendly;
        Want hostile;
    };
    int roomValue(const RoomCells& k, int liberties, int unchanged, const std::function<int(int)>& bonus) const;

    // Atari patterns and knight's cut.
    void escapeValue(Cell q);
    int surroundValue();
    int surroundSide(int lB, int lSide, int liberties);
    bool surroundCutTest() const;
    int knightCutHalf(bool& stopAll, bool& trialDone, int& trialLibs);

    // Side estimates: the west estimate serves the east one mirrored and the
    // lower ones in the turned frame with the colours exchanged.
    struct EstimateRoles {
        bool turned;
        int& mine;
        int other;
        int libsSide;
        int libsBelow;
        int libsOther;
        int liberties;
    };
    void sideEstimate(const EstimateRoles& k, bool secondEntry);
    std::optional<int> sideCell(int& estimate, int libsSide);
    int lowerEstimate(int& mine);
    int wedgeProbe(int libsSide);
    int escapeFinal() const;

    // First line.
    void nearCorner();
    void nearCornerOwnAbove();
    void nearCornerOpenSides();
    void nearCornerShortAbove();
    void nearCornerEmptyAbove();
    void ownAbove();
    bool ownAboveBothSides();
    void ownBeside();
    void extensionTest(int start);
    bool extensionShape(int which);
    void ownAboveDiagonals();
    void underDiagonals(int k);
    void crossRules();
    void unsettledRules();
    void safeRules();
    void quietRules();
    void emptyAbove();
    void emptyAbovePair();
    void emptyAboveSingle();
    void emptyAboveOpen();
    bool oneOwnDiagonal();
    bool noOwnDiagonalWest();
    void atariAnswer();
    bool ownThirdLine();
    bool openThirdLine();
    void edgeNeighbourOpponent();

    // Second line.
    void secondLineTree();
    void ownStoneBelow();
    void ownBelowOwnAbove();
    void ownBelowOpenAbove();
    void emptyBelow();
    void emptyBelowOwnAbove();
    void emptyBelowOpenAbove();
    void cutEvaluation();
    void haneEvaluation();
    int haneUpperEstimate();
    void haneFromNeighbour();
    void halfTurnedAtari();
    int haneValueWest();
    bool westShapeTest() const;
    int classify(bool east);
    void pinch();
    void oneSideOpponentOpen();
    void diagonalPairs();
    void ownStoneAboveOpponent();
    void openSecondLine();
    // The further shapes of the empty-below families: the first row that
    // fits gives its amounts; false when none fits.
    bool ownBesideOpponentShapes();
    bool opponentSideUpperShapes();
    bool opponentSideLowerShapes();
    bool ownSideOpenShapes();
    bool underOwnStoneShapes();
    bool joinedSidesShapes();
    bool cappedSideShapes();
    bool ownSideOpenAboveShapes();
    bool diagonalStoneShapes();
    bool openExtensionShapes();
    bool openFarShapes();

    // Centre: driver, dispatch and the small families.
    void centreStep();
    void centreTurn();
    bool centrePrelude();
    void centreFamilies();
    void threeSided();
    void threeSidedFailure();
    void centreEmptyBelow();
    void wedgeRules();
    void openWedge();
    bool doubleDiagonal();
    bool diagonalPairB();
    bool diagonalPairD();
    bool diagonalPairF();
    void wedgeTrials(Cell upper, Cell lower, int amountOwn, int amountOpp);
    void lowerDiagonalOpposed();
    bool edgeWedgeH();
    int edgeWedgeJ();
    bool edgeWedgeL();
    void lowerDiagonalOpen();
    void lowerDiagonalSide();
    void lowerDiagonalRoomy();
    bool edgeLineRules();

    // Open points.
    void diagonalContact();
    bool splitOpponents();
    struct SideCells {
        Cell stone, open, other, beside, behind, inner, corner, twin, probe, far;
        int firstOwn, firstOpp;
    };
    void sideShape(const SideCells& k);
    void diagonalLookAhead();
    bool surroundedContact();
    bool surroundedSide(Cell stone, Cell behind, Cell inner);
    void contactCorrections();
    void contactAgainstDiagonal();
    int measureRoom(Cell stone, bool opponent);
    void twoDiagonals();
    void oppositeDiagonals();
    void plainDiagonal();
    void openBelow();
    bool ownBelowTwo();
    void knightsMoveFamily();
    void mixedKnightsMove();
    bool edgeJump();
    bool jumpBelow();
    void areaProbe(Cell c, bool opponent, bool& neutral);
    void ownAreaSweep();
    void oppAreaSweep();
    void measureOpenness(Cell first, Cell second, Cell third);

    // Bent pair.
    void bentPair();
    bool bentReductions();
    // The first matching loose shape reduces the opponent's value.
    void looseShapes();
    void bentCut();
    bool bentAtari();
    bool safeCutter();
    void bentCutEvaluation();
    void openCorner();
    bool hangingConnection(bool approachOnly);
    void linkDefault();

    // Own stone below with opponent beside.
    void opponentBeside();
    void mouthBranch();
    void squeezeBranch();
    bool edgeLadder();
    int pressedLook(Cell diagonal, Cell pressed);
    void wedgeValue();
    void crossCutBranch();
    // The cross-cut's steps by the groups' states; `unsettledCut` takes an
    // unsettled cutting group's liberties.
    void crossCutSteps(const std::function<void(int)>& unsettledCut);
    bool crossCutCentral();
    bool crossCutVariant();
    bool crossCutLadder();
    void crossCutNet();
    bool crossCutShoulder();
    void cutBonus();
    bool openSideRules();
    void contactShapes();
    bool hemmedInRegion(const Diagram& shape, Cell other);

    // Own stone below, opponent stone above.
    void opponentAbove();
    bool pincerRules();
    static int classAmount(int c);
    int classAt(int liberties, Cell c);
    int sideEstimateFor(bool west);
    bool oneSidedRules();
    void ladderRule();

    // Open extension.
    void openExtension();
    bool doubleHane();
    bool doubleHaneSteps();
    void insideCut();
    void haneRules();
    void haneDefault();
    void haneTail();
    void openExtensionAlone();
    bool squeezeRules();
    void squeezeCounters();
    void extensionKnightCuts();
    bool flankRules();
    void loneExtension();
    void splitRules();
    void stepRules();
    void approachRules();
    void frontRules();
    void farRules();
    bool farRows();
    void roomEstimate();
    void widerRoomEstimate();
    bool knightCutRule(bool second);
};

}  // namespace nuvrad
