// The shape reader's entries, its operations (bonus, capture and rescue
// questions, exchanges and their judgment, the shape snapshot), the
// cross-cut and the self-atari shapes; the first-line list has a file of
// its own. Rows are diagrams seen from the
// evaluated side (X its stones, O the opponent's, # off board); a row's
// mirror image is tried right after it.

#include "ShapeReader.h"

#include "CandidateRules.h"
#include "TacticalReader.h"

#include <algorithm>

namespace nuvrad {

namespace {

// Tries known local shapes around a candidate move and, when one fits, plays its short script on
// the live position and judges the result as a move value. An entry loads the frame, sends the
// point to the rows for its line and ends with the verdict in w_.decision and w_.value. Rows share
// one mutable position, so a script that gives up after playing moves replays the trial before it
// leaves. Judging borrows the core's side settings for its duration, and the status marks set
// beforehand steer what it counts.
constexpr std::uint8_t Lost = StatusLost;         // 0x1F
constexpr std::uint8_t Safe = StatusSettledSafe;  // 0xF1

// Zero means no stone, and ids from LoneIdFirst upward are lone stones. Reading and setStatus work
// on real chains only, so both are refused here.
bool isChain(int id) { return id > 0 && id < LoneIdFirst; }

}  // namespace

// Defined here so the header needs only a forward declaration. There is one slot for each reader,
// so a second saveSnapshot overwrites the first.
struct ShapeReader::Snapshot {
    ReadSnapshot position;
    PatternArea patterns{};
};

// Keeps references to the core and the trial, so both must outlive the reader. p_ is set in the
// body because it belongs to the base class and cannot appear in this initialiser list.
ShapeReader::ShapeReader(Core& core, MoveTrial& trial)
    : ShapeFrame(core), trial_(trial), w_(core.search().work), snapshot_(std::make_unique<Snapshot>()) {
    p_ = trial.point();
}

// Defaulted here rather than in the header because unique_ptr needs the complete Snapshot type to
// delete it.
ShapeReader::~ShapeReader() = default;

// ---------------------------------------------------------------- entries

int ShapeReader::enter() {
    // Diagrams are written with the evaluated side as colour 1, so the view is swapped when that
    // side is 2. Code that reads raw board colours or signed areas has to apply the same swap
    // itself, as safeOpponentAt and mapDAtP do.
    if (!load()) return -1;
    if (side() == 2) swapColours();
    return core_.position().PointLine[p_];
}

bool ShapeReader::afterMove() {
    const ViewKeeper keepView(core_.position());
    const int line = enter();
    if (line < 0) return false;
    // First-line points have a list of their own, and its answer is final: neither the cross-cut
    // nor the open shapes are tried after it.
    if (line <= 1) {
        firstLineShapes();
        return w_.decision != 0;
    }
    // The turn goes on even after a verdict, so four quarter turns bring the frame back to its
    // starting orientation for the lists below.
    for (int turn = 0; turn < 4; ++turn) {
        if (w_.decision == 0 && eitherSide([&] { return crossCut(); })) {
            // Both colours get the bonus, so the point counts for whichever side plays it.
            // crossCut leaves only a value, which is why the decision mark is set here.
            raiseBonus(side(), 10);
            raiseBonus(opponent(), 10);
            w_.decision = 1;
        }
        rotate();
    }
    if (w_.decision == 0 && line == 2) secondLineShapes();
    if (w_.decision == 0) openShapes();
    return w_.decision != 0;
}

bool ShapeReader::afterSelfAtari() {
    const ViewKeeper keepView(core_.position());
    const int line = enter();
    if (line < 0) return false;
    if (line <= 1) {
        selfAtariEdge();
        return w_.decision != 0;
    }
    // Unlike the first line, a second-line point without a verdict goes on to the open rows.
    if (line == 2) {
        selfAtariSecondLine();
        if (w_.decision != 0) return true;
    }
    selfAtariOpen();
    return w_.decision != 0;
}

// The reader lives for this one call, so halted_ starts false for each candidate.
bool Core::CoreShapesAfterMove(MoveTrial& trial) { return ShapeReader(*this, trial).afterMove(); }

bool Core::CoreShapesAfterSelfAtari(MoveTrial& trial) { return ShapeReader(*this, trial).afterSelfAtari(); }

void Core::CoreRaiseShapeBonus(int point, int colour, int v) {
    if (!isGridPoint(point) || !(pos_.PointMarks[point] & MarkEvaluate)) return;
    std::int8_t& entry = search_.values.bonus(colour, point);
    const int b = entry;
    int c = v;
    // A zero or negative entry is simply replaced: -5 raised by 4 becomes 4. A positive one is
    // combined with v, and a result no higher than before gets one more, so 10 combining to 10 is
    // stored as 11. The clamp keeps the sum from wrapping in the signed byte.
    if (b > 0) {
        c = CoreCombineValues(b, v);
        if (c <= b) ++c;
    }
    entry = static_cast<std::int8_t>(std::clamp(c, -128, 127));
}

// ---------------------------------------------------------------- operations

void ShapeReader::raiseBonus(int colour, int v) { core_.CoreRaiseShapeBonus(p_, colour, v); }

int ShapeReader::canCapture(int chain, int& capturePoint) { return core_.CoreReadCapture(chain, capturePoint); }

int Core::CoreReadCapture(int chain, int& capturePoint) {
    const PositionHeader& h = pos_.header;
    // More than three liberties counts as not capturable without any reading; canRescue answers 1
    // for the same case, since its sign is seen from the owner.
    if (chain <= 0 || chain >= static_cast<int>(h.ChainLibs.size()) || h.ChainLibs[chain] > 3) return -1;
    if (!isChain(chain)) return 0;  // a lone stone has no reading of its own
    const std::uint8_t keep = sw_.KeepChain;
    TacticalReader reader(*this, tactics());
    reader.setMode(TacticalReader::Single);
    reader.beginAttack(chain);
    const std::uint8_t r = reader.readAttack();
    // Written only on success and before the reading is undone. On any other answer the caller's
    // value stays as it was, which crossCut relies on by starting from 0.
    if (reading::isPositive(r)) capturePoint = reader.tree().move(reading::AttackRoot, 0);
    reader.restoreReading();
    sw_.KeepChain = keep;
    if (reading::isPositive(r)) return 1;
    return reading::isNegative(r) ? -1 : 0;
}

int ShapeReader::canRescue(int chain) {
    const PositionHeader& h = core_.position().header;
    if (chain <= 0 || chain >= static_cast<int>(h.ChainLibs.size()) || h.ChainLibs[chain] > 3) return 1;
    if (!isChain(chain)) return 0;
    PlacementSwitches& sw = core_.switches();
    const std::uint8_t keep = sw.KeepChain;
    TacticalReader reader(core_, core_.tactics());
    reader.setMode(TacticalReader::Single);
    reader.takeReadSnapshot();
    reader.beginDefence(chain);
    const std::uint8_t r = reader.readDefence();
    reader.restoreReading();
    sw.KeepChain = keep;
    if (reading::isPositive(r)) return 1;
    return reading::isNegative(r) ? -1 : 0;
}

void ShapeReader::playExchange(int a, int b) {
    PositionHeader& h = core_.position().header;
    // The count is the balance for the evaluated side: its earlier captures, less what the
    // opponent takes, plus what the reply takes. With 1 captured before, 2 lost and 3 retaken it
    // is 1 - 2 + 3 = 2. A move that could not be played adds nothing.
    int k = w_.captured;
    if (core_.CorePlayMove(a, opponent()) != 0) k -= std::max<int>(core_.search().trial.captured, 0);
    if (b != 0) {
        const int played = core_.CorePlayMove(b, side()) != 0 ? std::max<int>(core_.search().trial.captured, 0) : 0;
        h.LastCaptureCount = static_cast<std::int16_t>(played + k);
    }
    core_.search().LastMoveGroup = 0xFF;
}

int ShapeReader::evaluateExchange(int a, int b) {
    core_.CoreRestoreTotals();
    playExchange(a, b);
    w_.value = judge();
    return w_.value;
}

int ShapeReader::evaluateOpponentMove(int q) {
    PositionHeader& h = core_.position().header;
    // Read before the move is played, as playing can change the count. Starting from 3 with one
    // stone taken, 2 is stored. The result is only returned; unlike evaluateExchange, this leaves
    // w_.value to the caller.
    const int k = h.LastCaptureCount;
    int taken = 0;
    if (core_.CorePlayMove(q, opponent()) != 0) taken = std::max<int>(core_.search().trial.captured, 0);
    h.LastCaptureCount = static_cast<std::int16_t>(k - taken);
    core_.search().LastMoveGroup = 0xFF;
    // The gain accounting counted with its opponent cell on the evaluated side.
    return judgeWith(side(), nullptr);
}

// Copies board, chain records, ko, capture count and patterns. Side to move, region records,
// bonuses and recorded move pairs are not part of it, so restoring does not undo changes to them.
void ShapeReader::saveSnapshot() {
    const CorePosition& pos = core_.position();
    ReadSnapshot& s = snapshot_->position;
    s.KoPoint = pos.header.KoPoint;
    s.KoColour = pos.header.KoColour;
    s.LastCaptureCount = pos.header.LastCaptureCount;
    s.ChainLibs = pos.header.ChainLibs;
    s.ChainStones = pos.header.ChainStones;
    s.ChainFlags = pos.header.ChainFlags;
    s.board = pos.CoreBoard;
    snapshot_->patterns = pos.PatternBlocks;
}

void ShapeReader::restoreSnapshot() {
    CorePosition& pos = core_.position();
    const ReadSnapshot& s = snapshot_->position;
    pos.header.KoPoint = s.KoPoint;
    pos.header.KoColour = s.KoColour;
    pos.header.LastCaptureCount = s.LastCaptureCount;
    pos.header.ChainLibs = s.ChainLibs;
    pos.header.ChainStones = s.ChainStones;
    pos.header.ChainFlags = s.ChainFlags;
    pos.CoreBoard = s.board;
    pos.PatternBlocks = snapshot_->patterns;
}

// ---------------------------------------------------------------- helpers

bool ShapeReader::falseEye(Cell c, Cell beyond) const {
    // For example, -6 at c with -3 beyond is a false eye, while -6 with -5 beyond is not. A value
    // of -5 at c does not qualify at all.
    const int b = mapB(c);
    return b == -4 || (b == -6 && mapB(beyond) > -4);
}

int ShapeReader::weakNeighbours(Cell c, int bound, bool open) const {
    WeakNeighbours weak;
    if (!core_.CoreListWeakNeighbours(stringAt(c), bound, weak)) return 0;
    const PositionHeader& h = core_.position().header;
    int count = 0;
    for (int i = 0; i < weak.count; ++i) {
        const std::uint8_t f = h.ChainFlags[weak.ids[static_cast<std::size_t>(i)]];
        // Safe groups are left out, and with `open` dead ones too. Three listed groups, one safe,
        // one dead and one neither, count as 2, or as 1 with `open`.
        count += (f & FlagSafe) != 0 || (open && (f & FlagDead) != 0) ? 0 : 1;
    }
    return count;
}

bool ShapeReader::safeOpponentAt(int point) const {
    const int chain = chainAt(point);
    if (chain == 0) return false;
    // The chain's colour is a board colour, so it is turned into the frame's view before it is
    // compared with 2, the opponent.
    const int colour = swapped() ? 3 - chainColour(chain) : chainColour(chain);
    return colour == 2 && (core_.position().header.ChainFlags[chain] & FlagSafe) != 0;
}

int ShapeReader::chainAt(int point) const {
    if (!isGridPoint(point)) return 0;
    const std::uint8_t id = core_.position().CoreBoard[point];
    return id == OffBoard ? 0 : id;
}

void ShapeReader::setStatus(int chain, std::uint8_t status) {
    // Empty points, lone stones and chains without stones are passed over, so scripts may mark a
    // point without first checking what the moves left there.
    if (isChain(chain) && core_.position().header.ChainStones[chain] != 0)
        core_.position().header.ChainFlags[chain] = status;
}

void ShapeReader::setStatusAt(int point, std::uint8_t status) { setStatus(chainAt(point), status); }

int ShapeReader::mapDAtP() const {
    // The saved area is signed by board colour. A stored 1 reads as -1 when colour 2 is evaluated,
    // the value that rows E1 and O1 ask for.
    const int v = core_.position().snapshot.SavedAreaValue[p_];
    return swapped() ? -v : v;
}

namespace {

// The core set up to judge for the evaluated side with the gain
// accounting's opponent cell on `viewed`; the side to move is put back and
// the cell returns to the opponent when the judgment ends.
class JudgingSide {
public:
    // mover_ is read in the initialiser list, before the body overwrites SideToMove.
    // SideToEvaluate is set too, but the destructor does not put it back.
    JudgingSide(Core& core, int side, int viewed) : core_(core), side_(side), mover_(core.position().SideToMove) {
        core_.position().SideToMove = static_cast<std::uint8_t>(side);
        core_.search().SideToEvaluate = static_cast<std::uint8_t>(side);
        core_.search().ViewedColour = static_cast<std::uint8_t>(viewed);
    }
    ~JudgingSide() {
        core_.position().SideToMove = mover_;
        core_.search().ViewedColour = static_cast<std::uint8_t>(3 - side_);
    }
    JudgingSide(const JudgingSide&) = delete;
    JudgingSide& operator=(const JudgingSide&) = delete;

private:
    Core& core_;
    int side_;
    std::uint8_t mover_;
};

}  // namespace

int ShapeReader::judgeWith(int viewed, bool* big) {
    const JudgingSide judging(core_, side(), viewed);
    const int raw = core_.CoreAnalysis();
    // Tests the raw analysis, not the gain returned: 32 sets it, 31 does not. The gain is worked
    // out while `judging` is still in scope because it depends on the viewed colour.
    if (big != nullptr) *big = raw >= 32;
    return core_.CoreMoveGain(raw);
}

int ShapeReader::judgeInSteps(const Between& steps) {
    const JudgingSide judging(core_, side(), opponent());
    core_.CoreAnalysisBase();
    // Each edit is tested first because calling an empty std::function throws.
    if (steps.beforeRegions) steps.beforeRegions();
    if (!core_.CoreRegionFirstStep()) return core_.CoreMoveGain(0);
    if (steps.afterFirst) steps.afterFirst();
    core_.CoreRegionSecondStep();
    if (steps.afterSecond) steps.afterSecond();
    return core_.CoreRegionValueStep();
}

void ShapeReader::clearRegionKind(int point) {
    const int r = core_.CoreRegionAt(point);
    // Without a region there is nothing to clear, and record 0 must not be touched.
    if (r == 0) return;
    core_.position().GroupState[r] = 0;
    core_.position().GroupValueA[r] = 0;
}

void ShapeReader::decide(int v, int bonus) {
    w_.value = v;
    if (bonus > 0) raiseBonus(side(), bonus);
    w_.decision = 1;
}

// The opponent's move at `a` takes the candidate's string off its last liberty, which frees P for
// the reply. The pair is recorded as (P, q) although the exchange is played q first.
void ShapeReader::scriptC(Cell a, int bonus) {
    const int q = point(a);
    core_.CoreAppendMovePair(p_, q);
    decide(evaluateExchange(q, p_), bonus);
}

void ShapeReader::scriptR(Cell a, Cell b) {
    const int retake = point(b);
    playExchange(point(a), retake);
    // The retaking chain is marked lost before the judgment so that its stones are not counted as
    // living. A lone stone has no chain record and stays unmarked.
    setStatusAt(retake, Lost);
    decide(judge(), 4);
}

// ---------------------------------------------------------------- cross-cut

bool ShapeReader::crossCut() {
    static constexpr Diagram Cut("????? / ?.??? / .OP?? / OXO?? / ?X???");
    if (!fitsAll(Cut) || tryA(W2) < 2 || !alive(SW) || !alive(S1W2)) return false;
    // Kept as board points, not chain ids, because the strings are looked up again after each
    // exchange.
    const int hane = point(NW);
    const int extension = point(W2);
    const int cutter = point(S);
    const int outside = point(S1W2);
    const int gS = chainAt(cutter);
    if (!alive(S)) {
        setStatus(gS, Lost);
        return false;
    }
    int cS = 0;
    // An unread capture (0) is let through with cS still 0, and the last exchange then plays no
    // reply.
    if (canCapture(gS, cS) < 0) return false;
    // A cutter its owner cannot save is lost already, so the shape gives no verdict. The mark
    // stays on the chain for the rows tried later.
    if (canRescue(gS) < 0) {
        setStatus(gS, Lost);
        return false;
    }
    saveSnapshot();
    // The opponent's hane and the own extension: S captures the outside stone.
    playExchange(hane, extension);
    int gx = chainAt(outside);
    int cx = 0;
    if (canCapture(gx, cx) < 0) {
        // The exits above leave the stones alone, but here the exchange is on the board and has to
        // be replayed away.
        freshStart();
        return false;
    }
    setStatus(gx, Lost);
    setStatus(chainAt(cutter), Safe);
    core_.CorePlayMove(cx, side());
    const int t1 = judge();
    // The extension played in place of the candidate, the opponent takes P.
    trial_.restore();
    setStatusAt(outside, Lost);
    core_.CorePlayMove(extension, side());
    const int t2 = evaluateExchange(p_, cx);
    const int kept = std::max(t1, t2);
    // The second line went back to before the candidate, so the snapshot is what brings back the
    // position with the candidate standing.
    restoreSnapshot();
    // The opponent blocks at the extension point, S captures the cutter.
    core_.CoreAppendMovePair(p_, extension);
    gx = chainAt(outside);
    setStatus(gx, Safe);
    setStatus(chainAt(cutter), Lost);
    const int t3 = evaluateExchange(extension, cS);
    // The own side picks the better of its two lines against the hane, then the opponent picks
    // between hane and block. With t1 = 20, t2 = 26 and t3 = 23, kept is 26 and the value 23.
    w_.value = std::min(t3, kept);
    return true;
}

// ---------------------------------------------------------------- self-atari

// Rows answer false when their cells do not fit (the next row is tried) and
// true when the search ends there, with or without a verdict.

void ShapeReader::selfAtariEdge() {
    int turns = 0;
    // Turns the board edge to the south, giving up after a full circle. The test below also drops
    // points with the corner within two steps along the edge.
    while (!off(S) && turns < 4) {
        rotate();
        ++turns;
    }
    if (!off(S) || off(E) || off(W) || off(E2) || off(W2) || !opp(N)) return;
    if (opp(W) || opp(E)) {
        static constexpr Diagram E1("????? / ?XOO? / ?OPX. / ??#?? / ?????");
        eitherSide([&] {
            if (!fitsAll(E1)) return false;
            // Once the diagram fits, the search ends even if this test fails, so the mirror image
            // is not tried.
            if (mapDAtP() == -1) scriptC(E2, 4);
            return true;
        });
        return;
    }
    if (!own(W) && !own(E)) return;
    static constexpr Diagram E3("????? / XOOO? / OXP.O / ??#?? / ?????");
    static constexpr Diagram E5("????? / XOOO? / OXP.. / ??#?? / ?????");
    const auto row = [&](const Diagram& shape, bool filled) {
        if (!fitsAll(shape)) return false;
        // With an opponent stone on E2 the eye at E must read exactly -4; with E2 empty, the value
        // beyond it can also show E to be a false eye.
        if (alive(N1W2) && (filled ? mapB(E) == -4 : falseEye(E, E2))) scriptR(E, W);
        return true;
    };
    firstRow([&] { return row(E3, true); }, [&] { return row(E5, false); });
}

void ShapeReader::selfAtariSecondLine() {
    for (int turn = 0; turn < 4; ++turn) {
        if (w_.decision == 0 && off(S2) && opp(N) && opp(W) && opp(E))
            firstRow([&] { return secondLineRow(true); }, [&] { return secondLineRow(false); });
        rotate();
    }
}

bool ShapeReader::secondLineRow(bool cutAbove) {
    static constexpr Diagram L1("??????? / ??X?X?? / ?X.OXO? / ??OPO.. / ??O.... / ???#??? / ???????");
    static constexpr Diagram L3("??????? / ???XX?? / ??XO.O? / ??OPO.. / ??O.... / ???#??? / ???????");
    if (cutAbove) {
        if (!fitsAll(L1)) return false;
        // A fitting diagram that fails these tests answers true, which keeps the mirror and L3
        // from being tried in this orientation.
        if (lib(N) != 1 || lib(W) > 2 || weakNeighbours(W, 1) != 0 || lib(NE) < 2 || mapB(E3) > -6) return true;
        const Cell answer = n(N) == 1 ? SE : N;
        playExchange(point(S), point(NW));
        // P can be played again because the opponent's stone at S has just captured the candidate.
        playExchange(point(E3), p_);
        decide(answerAt(answer), 6);
        return true;
    }
    if (!fitsAll(L3)) return false;
    if (lib(W) != 1 || weakNeighbours(W, 1) != 0 || tryA(NE) < 2 || mapB(E3) > -6) return true;
    offer(NE);
    playExchange(point(S), point(NE));
    playExchange(point(E3), p_);
    decide(answerAt(SE), 6);
    raiseBonus(opponent(), 4);
    return true;
}

void ShapeReader::selfAtariOpen() {
    for (int turn = 0; turn < 4; ++turn) {
        // halted_ stops the remaining orientations when a row ended the list without a verdict.
        if (w_.decision == 0 && !halted_) openOrientation();
        rotate();
    }
}

void ShapeReader::openOrientation() {
    const bool ownOrOffSide = is(W, Want::AOrOff) || is(N, Want::AOrOff) || is(E, Want::AOrOff);
    if (is(S, Want::Empty)) return;
    if (!own(S)) {
        if (!ownOrOffSide && opp(S) && opp(N)) eitherSide([&] { return cornerSacrifice(); });
        return;
    }
    if (is(N, Want::BOrOff)) {
        static constexpr Diagram O1("????? / ?XOX? / ?OPO? / ?OXO? / ??.??");
        static constexpr Diagram O2("????? / ??OO? / ?OP.O / ?OXO? / ?XOX?");
        static constexpr Diagram O4("????? / ??OO? / ?OP.. / ?OXO? / ?XOX?");
        if (fitsAll(O1)) {
            if (mapDAtP() == -1) scriptC(S2, 4);
            return;
        }
        const auto row = [&](const Diagram& shape, bool filled) {
            // Here a failed status test answers false, unlike in selfAtariEdge, so the mirror and
            // then O4 still get their turn.
            if (!fitsAll(shape) || !alive(S2W1) || !alive(S2E1) || !(filled ? mapB(E) == -4 : falseEye(E, E2)))
                return false;
            scriptR(E, S);
            return true;
        };
        firstRow([&] { return row(O2, true); }, [&] { return row(O4, false); });
        return;
    }
    // Past this test N can only be empty, since the opponent and off-board cases returned above.
    if (own(N)) return;
    if (is(SW, Want::AOrOff) || is(NE, Want::AOrOff)) {
        static constexpr Diagram O8("??X?? / ?X.X? / ?OPO? / ??X?? / ?????");
        static constexpr Diagram O9("??O?? / ?X.X? / ?OPO? / ??X?? / ?????");
        if ((fitsAll(O8) || fitsAll(O9)) && weakNeighbours(S, 1) == 0) decide(evaluateExchange(point(N), p_), 1);
        return;
    }
    if (is(SW, Want::BOrOff) || is(NE, Want::BOrOff)) {
        static constexpr Diagram O6("??O?? / ?O.O? / ?OPO? / ?OXO? / ?XOX?");
        static constexpr Diagram O7("??.?? / ?O.O? / ?OPO? / ?OXO? / ?XOX?");
        const auto row = [&](const Diagram& shape, bool filled) {
            if (!fitsAll(shape) || !alive(S2W1) || !alive(S2E1) || !(filled ? mapB(N) == -4 : falseEye(N, N2)))
                return false;
            scriptR(N, S);
            return true;
        };
        // Both diagrams are their own mirror images, so the plain view is enough.
        if (!row(O6, true)) row(O7, false);
    }
}

bool ShapeReader::cornerSacrifice() {
    static constexpr Diagram O10("????? / ?.OO? / ?OP.O / ?XOO? / ?????");
    if (!fitsAll(O10) || !alive(SW)) return false;
    const TrialResult t = core_.TryMoveAfterBlock(p_, view(NW), view(E), 1);
    const bool special = t.outcome == TrialOutcome::MakesKo || t.outcome == TrialOutcome::EnclosedSelfAtari;
    if (!special) {
        const int d = mapD(NW);
        // A saved area of -2 or -3 passes, as do zero and above; -1 and anything below -3 end the
        // row without a verdict. Ko and enclosed self-atari outcomes skip these tests altogether.
        if (!t.legal() || t.liberties < 2 || d == -1 || d < -3) return true;
    }
    const int q = point(NW);
    if (lib(S) >= 2 && tryB(NW) >= 2) {
        w_.value = evaluateOpponentMove(q);
        w_.decision = 1;
        return true;
    }
    core_.CoreAppendMovePair(p_, q);
    playExchange(point(E), q);
    // The script is already on the board, so a status below 0x20 replays the trial and halts the
    // list, leaving no verdict from any orientation.
    if (core_.CoreFullStatus(chainAt(q)) < 0x20) {
        freshStart();
        halted_ = true;
        return true;
    }
    decide(judge(), 4);
    return true;
}

}  // namespace nuvrad
