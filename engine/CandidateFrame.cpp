// The frame services of the candidate rule sets: the own and opponent
// values, group facts, trial moves, maps and regions read through the view,
// temporary stones and the nested frames.

#include "CandidateRules.h"

#include <algorithm>
#include <cstdlib>

namespace nuvrad {

namespace {

constexpr int Here = 255;  // the code of the frame's point itself

// An illegal trial reads as 0 liberties, so a caller's test such as "fewer than 2" rejects it
// together with a move left in atari.
int libertiesOf(const TrialResult& t) { return t.legal() ? t.liberties : 0; }

// Bytes from 128 up stand for negative values: 254 reads as -2.
int signedByte(std::uint8_t v) { return static_cast<std::int8_t>(v); }

}  // namespace

int CandidateRules::own() const { return signedByte(core_.position().SideBytes[0]); }

int CandidateRules::opp() const { return signedByte(core_.position().SideBytes[1]); }

void CandidateRules::addOwn(int v) {
    std::uint8_t& x = core_.position().SideBytes[0];
    // The sum wraps modulo 256, which is what lets a negative v work: 2 plus -3 stores 255, read
    // back as -1. A total past 127 turns negative, as 127 plus 1 reads back as -128.
    x = static_cast<std::uint8_t>(x + v);
}

void CandidateRules::addOpp(int v) {
    std::uint8_t& x = core_.position().SideBytes[1];
    x = static_cast<std::uint8_t>(x + v);
}

bool CandidateRules::fitsRow(const CellList& shape) const {
    for (std::size_t i = 0; i < shape.size; ++i)
        if (!is(shape.reqs[i].cell, shape.reqs[i].want)) return false;
    return true;
}

bool CandidateRules::fitsRow(const Diagram& shape) const { return fitsAll(shape); }

bool CandidateRules::holds(const Check& k) {
    int v = 0;
    switch (k.probe) {
    case Check::Probe::None: return true;
    case Check::Probe::Libs: v = lib(k.cell); break;
    case Check::Probe::State: {
        // The cases are mapped one by one because GroupState lists Safe before Unsettled, while
        // the check codes run 0 dead, 1 unsettled, 2 safe; a plain cast would swap the last two.
        const GroupState g = state(k.cell);
        v = g == GroupState::Dead ? candidate::DeadState
                                  : (g == GroupState::Unsettled ? candidate::UnsettledState : candidate::SafeState);
        break;
    }
    case Check::Probe::MapA: v = mapA(k.cell); break;
    case Check::Probe::Line: v = line(k.cell); break;
    case Check::Probe::LineHere: v = core_.position().PointLine[p_]; break;
    case Check::Probe::OwnTry: v = tryOwn(k.cell); break;
    case Check::Probe::OppTry: v = tryOpp(k.cell); break;
    }
    // Both bounds count, so a check for one exact value passes it as lo and hi.
    return v >= k.lo && v <= k.hi;
}

bool CandidateRules::fitsRow(const DiagramRow& row) {
    // The shape is tested first, so the checks, some of which play trial moves, run only on rows
    // whose stones already match.
    if (!fitsAll(row.shape)) return false;
    for (const Check& k : row.checks)
        if (!holds(k)) return false;
    return true;
}

bool CandidateRules::succeeds(const TrialResult& t) {
    // A move that takes a ko counts even with a single liberty.
    return t.legal() && (t.liberties >= 2 || t.outcome == TrialOutcome::MakesKo);
}

bool CandidateRules::oppSucceedsWithOwnHere(Cell move) {
    // The own stone is assumed on P itself, then the opponent (side 2) tries the move.
    return succeeds(core_.TryMoveAfterBlock(p_, view(move), Here, 2));
}

bool CandidateRules::oppSucceedsWithStone(Cell move, Cell ownStone) {
    return succeeds(core_.TryMoveAfterBlock(p_, view(move), view(ownStone), 2));
}

int CandidateRules::mapHere() const { return core_.ReadArea(p_, Here); }

int CandidateRules::regionAt(Cell c) const { return core_.GroupAt(p_, view(c)); }

GroupFacts CandidateRules::regionInfo(Cell c) const { return core_.GroupInfo(p_, view(c)); }

int CandidateRules::scaleAt(Cell c) const {
    const GroupFacts g = regionInfo(c);
    return g.found ? CoreRegionScale(g.valueB) : 0;
}

std::uint8_t CandidateRules::status(Cell c) const { return core_.position().header.ChainFlags[stringAt(c)]; }

GroupState CandidateRules::state(Cell c) const {
    // Dead is tested first and wins; a group that is neither dead nor alive counts as unsettled.
    if (dead(c)) return GroupState::Dead;
    return alive(c) ? GroupState::Safe : GroupState::Unsettled;
}

AdjacentCount CandidateRules::weakList(Cell c, int most) { return core_.ListAdjacentChains(p_, view(c), most); }

AdjacentCount CandidateRules::weakExact(Cell c, int liberties) {
    return core_.ListChainsWithLiberties(p_, view(c), liberties);
}

TrialResult CandidateRules::trialHere(int side) { return core_.TryMoveInView(p_, Here, side); }

int CandidateRules::tryHere(int side) { return libertiesOf(trialHere(side)); }

int CandidateRules::tryOppIgnoringKo(Cell c) {
    PositionHeader& h = core_.position().header;
    // The guard is made before KoPoint is cleared, so that it holds the real ko fields and the
    // trial below runs with the ko ban lifted.
    const KoFieldsGuard keep(h);
    h.KoPoint = 0;
    return tryOpp(c);
}

int CandidateRules::tryWithStone(Cell move, Cell block, int side) {
    return libertiesOf(core_.TryMoveAfterBlock(p_, view(move), view(block), side));
}

int CandidateRules::mapA(Cell c) const { return core_.ReadArea(p_, view(c)); }

bool CandidateRules::mapAZero(Cell c) const { return mapA(c) == 0; }

int CandidateRules::mapB(Cell c) const { return core_.ReadJudgedArea(p_, view(c)); }

int CandidateRules::mapC(Cell c) const { return core_.ReadTerritory(p_, view(c)); }

bool CandidateRules::inRegion(Cell c) const { return core_.GroupInfo(p_, view(c)).found; }

bool CandidateRules::inSpecialRegion(Cell c) const {
    const GroupFacts g = core_.GroupInfo(p_, view(c));
    return g.found && g.special;
}

int CandidateRules::regionRating(Cell c) const {
    const int g = core_.GroupAt(p_, view(c));
    // A group number outside the table gives 0, which callers cannot tell from a stored rating of
    // 0.
    return (g >= 0 && g < UnitCount) ? core_.evaluation().UnitLifeScore[g] : 0;
}

int CandidateRules::pointAtOffset(int dx, int dy) const {
    // The inverse of the view's rotation, brought into 0 to 3: rotation 1 gives 3 turns, and
    // rotation 4 gives 0 like an unturned view.
    const int turns = ((4 - core_.position().ViewRotation) % 4 + 4) % 4;
    return turnedOffsetPoint(p_, mirror_ ? -dx : dx, dy, turns);
}

void CandidateRules::turn(int quarters) {
    for (int i = 0; i < quarters; ++i) rotate();
}

bool CandidateRules::openUpright(int point) {
    p_ = point;
    mirror_ = false;
    if (!core_.LoadPattern(point, frame_)) return false;
    if (swapped()) Core::SwapPatternColours(frame_);
    // The rotation belongs to the shared position, not to this frame, so a caller that still needs
    // its own view must hold a ViewKeeper around this call, as escapeValue does.
    core_.position().ViewRotation = 4;
    return true;
}

bool CandidateRules::openLike(const CandidateRules& caller, int point) {
    p_ = point;
    // Rotation and colour flip are already shared through the position; only the mirror is kept
    // per frame and has to be copied.
    mirror_ = caller.mirror_;
    return core_.LoadPatternInView(point, Here, frame_);
}

CandidateRules::TempStone::TempStone(CandidateRules& rules, int point, bool own, int liberties)
    : core_(rules.core_), point_(point) {
    if (!core_.isEmpty(point)) return;
    // A string of 2, 3 or 4 liberties; a request below 2 takes the 2.
    const int n = std::clamp(liberties, 2, 4);
    // Own stones get ids 123, 125 and 127 for 2, 3 and 4 liberties, opponent stones 122, 124 and
    // 126. The colour sits in the lowest bit, so in a swapped view the flip below turns 123 into
    // 122.
    int id = (own ? 119 : 118) + 2 * n;
    if (rules.swapped()) id ^= 1;
    core_.position().CoreBoard[point] = static_cast<std::uint8_t>(id);
    core_.writePattern(point, chainColour(id));
    placed_ = true;
}

CandidateRules::TempStone::~TempStone() {
    // Only a stone it placed is taken away: a real stone on the point stays.
    if (!placed_) return;
    // Board and patterns are undone together, mirroring the constructor; clearing just one would
    // leave later shape tests at odds with the board.
    core_.position().CoreBoard[point_] = 0;
    core_.writePattern(point_, 0);
}

int CandidateRules::CoreHypotByte(int a, int b) {
    // About the square root of a^2 + b^2: (181 s + 75 d^2 / s + 128) / 256
    // with s = a + b and d = |a - b|, the division taken in two steps.
    const int s = a + b;
    // Guards the divisions by s below.
    if (s <= 0) return 0;
    const int d = std::abs(a - b);
    // Splitting 75 d into quotient and remainder gives the same whole part as 75 d^2 / s with
    // smaller products. For a = 3, b = 4: s = 7, d = 1, q1 = 10, r1 = 5, t = 10, and (1267 + 10 +
    // 128) >> 8 = 5. With one side 0, d equals s and the weights 181 + 75 = 256 return s exactly.
    const int q1 = 75 * d / s;
    const int r1 = 75 * d % s;
    const int t = q1 * d + r1 * d / s;
    return (181 * s + t + 128) >> 8;
}

}  // namespace nuvrad
