// Unit building: assignment of points to units, atari strings, tidying,
// the level-dependent scans and the size values.

#include "UnitBuilder.h"

#include "EvaluationSnapshots.h"

#include "ConnectionJudge.h"
#include "EyeShapePass.h"
#include "FrameCells.h"

#include <algorithm>

namespace nuvrad {

namespace {

// Groups stones, and the empty points that belong to them, into numbered units, odd numbers for
// one side and even for the other, and fills the per-unit tables the evaluation reads. BuildUnits
// clears those tables, passes the board points to AssignUnit, gives the atari strings left out
// there units of their own, tidies units without stones, runs the level-dependent scans and
// finally computes sizes. PointGroup maps a point to its unit and UnitStones[0] holds the highest
// number in use. UnitStones is a stone count until sizeValues replaces it with a size, so the
// order of the steps matters.
constexpr std::uint8_t capByte(int x) { return static_cast<std::uint8_t>(std::clamp(x, 0, 255)); }

}  // namespace

UnitBuilder::UnitBuilder(Core& core) : core_(core), pos_(core.position()), ev_(core.evaluation()), links_(core) {}

// Decides whether a point joins a unit, for which side, and whether it counts as an empty point.
// It only reads the tables, and an unassigned result means AssignUnit leaves the point alone.
UnitBuilder::Classified UnitBuilder::classify(int p) const {
    Classified out;
    const int v = pos_.AreaValue[p];
    if (stone(p)) {
        const std::uint8_t s = cell(p);
        const std::uint8_t f = pos_.header.ChainFlags[s];
        // Such a string in atari gets no unit here; giveAtariStringsUnits applies the same test
        // later and handles it as a whole, so the two conditions must stay in step.
        if (pos_.header.ChainLibs[s] == 1 && !(f & 0xC8) && !(f & 0x20)) return out;
        const int parity = s & 1;
        const int own = parity ? v : -v;
        const int magnitude = own < 0 ? -own : own;
        // A string read as dead counts as empty area of the other side, so its points can join the
        // units of the side that surrounds it.
        if (f & StatusReadDead) return {true, 1 - parity, true, magnitude};
        return {true, parity, false, magnitude > 6 ? 0 : 6 - magnitude};
    }
    if (cell(p) != 0) return out;
    const int magnitude = v < 0 ? -v : v;
    // Influence 0 and 2 never join. Influence 3 joins only below level 5 and beside a stone,
    // because from level 5 on AssignUnit treats such points as links between units instead.
    bool joins = magnitude == 1 || magnitude > 3;
    if (magnitude == 3 && pos_.header.Level < 5) {
        for (int d : {-1, -GridWidth, 1, GridWidth}) joins = joins || stone(p + d);
    }
    if (!joins) return out;
    return {true, v > 0 ? 1 : 0, true, magnitude};
}

// Takes the lowest free number of the parity, stepping by 2 from firstFree_. A number counts as
// taken once its GroupValueA is non-zero, which the caller has to set.
int UnitBuilder::newUnit(int parity) {
    int& from = firstFree_[static_cast<std::size_t>(parity)];
    int u = from;
    while (u < UnitCount && pos_.GroupValueA[u] != 0) u += 2;
    if (u < UnitCount) from = u;
    if (u >= UnitCount) u = parity ? UnitHighest : UnitHighest - 1;  // the last number is shared
    ev_.UnitStones[0] = static_cast<std::uint8_t>(std::max<int>(highest(), u));
    return u;
}

// Puts one point into a unit and adds it to the unit's counts. Points must come in ascending
// order, since only the north and west neighbours are expected to have their units already.
void UnitBuilder::AssignUnit(int p) {
    const Classified c = classify(p);
    if (!c.assigned) return;
    const bool high = pos_.header.Level >= 5;
    const int own = c.parity ? 1 : -1;  // sign of this side's influence
    auto emptyAt = [&](int q, int least, bool exact) {
        if (cell(q) != 0) return false;
        const int w = pos_.AreaValue[q] * own;
        return exact ? w == least : w >= least;
    };
    auto ofSide = [&](int q) {
        const int u = unitAt(q);
        return u != 0 && (u & 1) == c.parity ? u : 0;
    };
    int bits = 0;
    if (high) {
        // Bits 1, 2 and 4 stand for an empty west, north and east neighbour with influence of
        // exactly 3 for this side, across which a more distant unit may be reached.
        bits |= emptyAt(p - 1, 3, true) ? 1 : 0;
        bits |= emptyAt(p - GridWidth, 3, true) ? 2 : 0;
        bits |= emptyAt(p + 1, 3, true) ? 4 : 0;
    }
    auto diagonalTaken = [&](int q) {
        const int u = ofSide(q);
        // A diagonal contact counts only if at least one of its two ends is a stone.
        return (u != 0 && (stone(q) || stone(p))) ? u : 0;
    };
    int unit = 0;
    const int north = ofSide(p - GridWidth);
    const int west = ofSide(p - 1);
    if (north != 0) {
        unit = north;
        if (west != 0 && west != north) {
            // The point touches two units of its side, so they become one, and the lower number
            // survives.
            mergeUnits(std::min(north, west), std::max(north, west), p);
            unit = std::min(north, west);
        }
    } else if (west != 0) {
        unit = west;
        if (high && (bits & 2)) {
            // With a linking point to the north, the northwest unit is preferred over the west
            // one; the west unit is still passed to CoreRelateUnits below.
            if (const int nw = diagonalTaken(p - GridWidth - 1)) unit = nw;
        }
    } else if (high && (bits & 3) == 3) {
        unit = diagonalTaken(p - GridWidth - 1);
        if (unit == 0 && (bits & 4)) unit = diagonalTaken(p - GridWidth + 1);
    }
    if (unit == 0) unit = newUnit(c.parity);
    if (high) {
        // The higher bits add the empty diagonals southwest, northwest and northeast, with
        // influence of 3 or more, when a linking point lies next to them. linkUnits needs such a
        // second path before it reaches further.
        if ((bits & 1) && emptyAt(p + GridWidth - 1, 3, false)) bits |= 0x10;
        if ((bits & 3) && emptyAt(p - GridWidth - 1, 3, false)) bits |= 0x20;
        if ((bits & 6) && emptyAt(p - GridWidth + 1, 3, false)) bits |= 0x40;
        linkUnits(p, c.parity, unit, bits);
    }
    // Written only after linkUnits, which takes unit by reference and may have changed it to the
    // surviving number.
    pos_.PointGroup[p] = static_cast<std::uint8_t>(unit);
    links_.CoreRelateUnits(unit, unitAt(p - GridWidth));
    links_.CoreRelateUnits(unit, unitAt(p - 1));
    // Territory of the point, seen from its side: negative values add nothing.
    const int t = pos_.TerritoryValue[p] * own;
    if (t >= 6)
        ev_.UnitRace[unit] = capByte(ev_.UnitRace[unit] + 1);
    else if (t > 0)
        addArea(unit, t);
    // Marks the number as taken, otherwise newUnit would hand it out again.
    pos_.GroupValueA[unit] = 1;
    if (c.empty) {
        ev_.UnitRace[unit] = capByte(ev_.UnitRace[unit] + 1);
        const int w = c.weight;
        // Life gained by influence: 4 gives 2, 5 to 8 give 1 to 4, and anything above 8 gives 1.
        // Points below 4 add area but no life.
        const int life = w < 4 ? 0 : w == 4 ? 2 : w <= 8 ? w - 4 : 1;
        ev_.UnitLifeScore[unit] = capByte(ev_.UnitLifeScore[unit] + life);
    } else {
        ev_.UnitStones[unit] = capByte(ev_.UnitStones[unit] + 1);
        if (!(ev_.EyeMarks[p] & EyeMarkNot)) ev_.UnitRace[unit] = capByte(ev_.UnitRace[unit] + 1);
    }
}

void UnitBuilder::mergeUnits(int kept, int absorbed, int start) {
    links_.CoreMergeUnits(kept, absorbed, start);
    // The absorbed number is free again.
    int& from = firstFree_[static_cast<std::size_t>(absorbed & 1)];
    // Without this step newUnit would start above the freed number and never reuse it, running out
    // of numbers sooner.
    from = std::min(from, absorbed);
}

// Collects fractions of a point in UnitLoss, in sixths, and carries whole points into UnitRace.
// With 4 sixths stored, adding 5 makes 9: the race grows by 1 and 3 sixths remain.
void UnitBuilder::addArea(int unit, int sixths) {
    // Whole sixes of the loss (never negative) move to the race.
    const int total = ev_.UnitLoss[unit] + std::max(sixths, 0);
    const int loss = total % 6;
    const int race = ev_.UnitRace[unit] + total / 6;
    ev_.UnitLoss[unit] = capByte(loss);
    ev_.UnitRace[unit] = capByte(race);
}

// Merges the point's unit with units of the same side up to two steps away over the linking points
// in bits. Each merge updates unit, so later attempts compare against the survivor.
void UnitBuilder::linkUnits(int p, int parity, int& unit, int bits) {
    auto link = [&](int q) {
        const bool pEmpty = cell(p) == 0;
        const bool qEmpty = cell(q) == 0;
        if (pEmpty && qEmpty) return false;
        // A link needs a stone at one end at least, and an empty end must hold some territory
        // value.
        if ((pEmpty && pos_.TerritoryValue[p] == 0) || (qEmpty && pos_.TerritoryValue[q] == 0)) return false;
        const int u = unitAt(q);
        if (u == 0 || u == unit || (u & 1) != parity) return false;
        mergeUnits(std::min(u, unit), std::max(u, unit), p);
        unit = std::min(u, unit);
        return true;
    };
    // Follows a successful link and skips the stone and territory tests, since the connection is
    // already accepted.
    auto join = [&](int q) {
        const int u = unitAt(q);
        if (u == 0 || u == unit || (u & 1) != parity) return;
        mergeUnits(std::min(u, unit), std::max(u, unit), p);
        unit = std::min(u, unit);
    };
    const int n = -GridWidth;
    if ((bits & 1) && (bits & 0x30)) {
        if (link(p - 2)) {
            join(p + n - 1);
            join(p + n + 1);
        }
        // Knight's-move reach: one row up and two columns across here, two rows up and one column
        // across below.
        if (bits & 0x20) link(p + n - 2);
    }
    if ((bits & 2) && (bits & 0x60)) {
        if (link(p + 2 * n)) {
            join(p + n - 1);
            join(p - n - 1);
        }
        if (bits & 0x20) link(p + 2 * n - 1);
        if (bits & 0x40) link(p + 2 * n + 1);
    }
    if ((bits & 4) && (bits & 0x40)) link(p + n + 2);
}

// Gives each remaining string in atari a unit of its own. It runs after the assignment, when the
// neighbouring units are known and can be related to it.
void UnitBuilder::giveAtariStringsUnits() {
    const PositionHeader& h = pos_.header;
    for (int s = std::min<int>(h.ChainStones[0], ChainIdCount - 1); s >= 1; --s) {
        const std::uint8_t f = h.ChainFlags[s];
        if (h.ChainStones[s] == 0 || h.ChainLibs[s] != 1 || (f & 0xC8) || (f & 0x20)) continue;
        int u = (s & 1) ? 1 : 2;
        while (u < UnitHighest - 1 && (pos_.GroupValueA[u] != 0 || ev_.UnitStones[u] != 0)) u += 2;
        if (u >= UnitHighest - 1) continue;  // no number left: the string stays without a unit
        ev_.UnitStones[0] = static_cast<std::uint8_t>(std::max<int>(highest(), u));
        ev_.UnitStones[u] = h.ChainStones[s];
        pos_.GroupValueA[u] = h.ChainStones[s];
        int listed = 0;
        const PointBits stones = PointBits::matching(pos_.CoreBoard, static_cast<std::uint8_t>(s));
        // All stones are mapped before the neighbours are collected, so the string's own points
        // are recognised as u and skipped.
        stones.forEach([&](int p) { pos_.PointGroup[p] = static_cast<std::uint8_t>(u); });
        stones.forEachDown([&](int p) {
            for (int d : {-1, -GridWidth, 1, GridWidth}) {
                const int w = unitAt(p + d);
                if (w == 0 || w == u) continue;
                auto end = ev_.UnitWorkList.begin() + listed;
                // Each neighbouring unit is listed once, and neighbours beyond WorkListSize are
                // dropped.
                if (std::find(ev_.UnitWorkList.begin(), end, w) != end || listed == WorkListSize) continue;
                ev_.UnitWorkList[static_cast<std::size_t>(listed++)] = static_cast<std::uint8_t>(w);
            }
        });
        for (int i = 0; i < listed; ++i) links_.CoreRelateUnits(ev_.UnitWorkList[static_cast<std::size_t>(i)], u);
    }
}

// Removes units that own area but no stones, either by merging them into a neighbour or by
// dissolving them, and lowers the highest number past unused ones on top.
bool UnitBuilder::tidyUnits() {
    for (int u = highest(); u >= 1; --u) {
        if (ev_.UnitStones[u] != 0) continue;
        if (pos_.GroupValueA[u] == 0) {
            if (u == highest()) ev_.UnitStones[0] = static_cast<std::uint8_t>(u - 1);
            if (highest() == 0) return true;
            continue;
        }
        // The highest point of a unit of the same side beside u.
        const PointBits points = PointBits::matching(pos_.PointGroup, static_cast<std::uint8_t>(u));
        int partner = 0;
        // Only a unit of the same side that has stones qualifies; the walk stops at the first one
        // found.
        points.beside().forEachDownWhile([&](int p) {
            const int w = unitAt(p);
            if (w != 0 && w != u && ((w ^ u) & 1) == 0 && ev_.UnitStones[w] != 0) partner = w;
            return partner == 0;
        });
        if (partner != 0) {
            links_.CoreMergeUnits(std::min(u, partner), std::max(u, partner));
            continue;
        }
        ev_.UnitRace[u] = 0;
        ev_.UnitLoss[u] = 0;
        pos_.GroupValueA[u] = 0;
        ev_.UnitLifeScore[u] = 0;
        points.forEach([&](int p) { pos_.PointGroup[p] = 0; });
        // The row and the column are both cleared, so no other unit keeps a relation to the
        // dissolved number.
        ev_.UnitRelations.clearRow(u);
        for (int row = std::min(highest(), UnitHighest); row >= 1; --row) ev_.UnitRelations.clear(row, u);
    }
    return highest() == 0;
}

// Replaces each stone count with a size made of stones plus area. The count is kept in
// GroupValueA, as UnitStones no longer holds it afterwards.
void UnitBuilder::sizeValues() {
    const std::uint8_t nested = ev_.NestedFlag;
    ev_.NestedFlag = 0xFF;
    for (int u = std::min(highest(), UnitHighest); u >= 1; --u) {
        if (ev_.UnitStones[u] == 0) {
            pos_.GroupState[u] = 0;
            ev_.UnitLoss[u] = 0;
            continue;
        }
        const int stones = ev_.UnitStones[u];
        pos_.GroupValueA[u] = static_cast<std::uint8_t>(stones);
        const int a = ev_.UnitRace[u] + (ev_.UnitLoss[u] > 3 ? 1 : 0);
        const int h = a / 2;
        int size = std::min(stones + h, 255);
        const int r = ev_.UnitRoom[u] - 5;
        // Room above 5 reduces the second half of the area. With 4 stones, race 7 and loss 4, a is
        // 8 and h is 4; room 9 gives more = 8 - 4 - 2 = 2 and size 10, while room 5 gives size 12.
        const int more = r > 0 ? a - h - r / 2 : a - h;
        if (more >= 0) size = std::min(size + more, 255);
        ev_.UnitStones[u] = static_cast<std::uint8_t>(size);
    }
    ev_.NestedFlag = nested;
}

void UnitBuilder::NoteUnitOfInterest() {
    // Only a nested evaluation of the search has a recorded point; the
    // judgment's evaluation is never nested.
    if (ev_.NestedFlag == 0) return;
    const int p = core_.search().SearchRecordedPoint;
    if (!isGridPoint(p)) return;
    const int u = pos_.PointGroup[p];
    if (u >= 1 && u < UnitCount && ((u ^ ev_.NestedFlag) & 1) == 0) ev_.UnitOfInterest = static_cast<std::uint8_t>(u);
}

// Rebuilds everything from the board, influence and territory tables. The view rotation and flip
// are saved here and put back at the end.
bool UnitBuilder::BuildUnits() {
    const std::uint8_t rotation = pos_.ViewRotation;
    const std::uint8_t flip = pos_.ViewFlip;
    for (UnitTable* t : {&ev_.UnitStones, &ev_.UnitLoss, &ev_.UnitRace, &ev_.UnitLifeScore, &ev_.UnitRoom,
                         &ev_.UnitRescue, &ev_.UnitLiberties, &ev_.UnitWeakness, &ev_.UnitEyeEstimate, &pos_.GroupState,
                         &pos_.GroupValueA, &pos_.GroupValueB})
        t->fill(0);
    ev_.UnitRelations.clearAll();
    ev_.StringUnit.fill(0);
    ev_.CandidateCount = 0;
    std::fill_n(ev_.UnitWorkList.begin(), 4, 0);
    // Board points are unrated, the rest never is: below the connection
    // level nothing clears the states, and a weak group's kill trial rates
    // every unrated index.
    firstFree_ = {2, 1};
    ev_.PointState.fill(0);
    // Margin points keep OffBoard, which unitAt reads as no unit, so neighbour lookups at the edge
    // need no bounds test.
    pos_.PointGroup.fill(OffBoard);
    PointBits board = PointBits::grid();
    board -= PointBits::matching(pos_.CoreBoard, OffBoard);
    board.assignIn(ev_.PointState, StateUnrated);
    board.assignIn(pos_.PointGroup, 0);

    // Assignment leaves the board as it is.
    board.forEach([&](int p) { AssignUnit(p); });
    giveAtariStringsUnits();
    bool none = tidyUnits();
    if (!none) {
        if (pos_.header.Level >= 5) {
            // The judgments and the room scans leave the board as it is: its
            // empty points are taken once, and walked from the last down.
            const PointBits empty = PointBits::matching(pos_.CoreBoard, 0);
            ConnectionJudge judge(core_, links_);
            PointBits outer = PointBits::within(pos_.PointLine, 0, 2);
            outer &= empty;
            outer.forEachDown([&](int p) { judge.CoreJudgeConnections(p); });
            PointBits inner = PointBits::above(pos_.PointLine, 2);
            inner &= empty;
            inner.forEachDown([&](int p) { judge.CoreJudgeConnections(p); });
            // A judgment reads the state of its own point alone, so the states
            // are cleared once the last judgment is done.
            std::fill_n(&ev_.PointState[FirstPoint], LastPoint - FirstPoint + 1, 0);
            NoteUnitOfInterest();
            // The room scans change neither the board nor the unit map.
            const PointBits counted = UnitStonesOfOwnColour();
            const Core::ReachGeometry& geometry = core_.reachGeometry();
            empty.forEachDown([&](int p) { scanRoom(p, counted, geometry.off[static_cast<std::size_t>(p)]); });
        } else {
            // Below level 5 only empty points that joined no unit are scanned, and their
            // neighbouring units are related.
            for (int p = LastPoint; p >= FirstPoint; --p) {
                if (cell(p) != 0 || unitAt(p) != 0) continue;
                ScanLiberties(p);
                links_.CoreRelateNeighbours(p);
            }
            NoteUnitOfInterest();
            if (pos_.header.Level != 1)
                for (int p = LastPoint; p >= FirstPoint; --p)
                    if (cell(p) != OffBoard) ScanEdges(p);
        }
        // Runs after tidyUnits, which relies on zero stones meaning a unit without stones, and
        // uses UnitRoom to reduce the area.
        sizeValues();
        none = highest() == 0;
    }
    // The eye shapes are judged once the unit map is filled: their vital
    // points name the unit of each point, which the assessment reads.
    EyeShapePass(core_).JudgeEyeShapes();
    // CoreEvaluateUnits returns to this saved state through CoreRestoreTrialBase once its passes
    // have altered the tables.
    EvaluationSnapshots(pos_, ev_).CoreSaveTrialBase();
    pos_.ViewRotation = rotation;
    pos_.ViewFlip = flip;
    return none;
}

}  // namespace nuvrad
