// The services that the search modules share (the undo log, the trial-move
// record, the move value tables, the move pair list, the regions), the
// position restore (ReloadUndoLog, RestoreTrialRecord, RecordFollowUpGain)
// and the move gain accounting.

#include "Core.h"
#include "UnitAssessment.h"
#include "UnitBuilder.h"
#include "UnitEvaluation.h"

#include <algorithm>

namespace nuvrad {

namespace {

constexpr std::array<int, 4> Sides{-1, -GridWidth, 1, GridWidth};
constexpr int StandardWeight = 0x18;

bool isStone(std::uint8_t v) { return v != 0 && v != OffBoard; }

}  // namespace

// Plays the move on the core position and fills the trial record and the undo log. Own
// neighbouring groups are noted with their liberties before the move, opposing ones with those
// after it. Returns the new group's liberties, or 0 with an empty record and LastMoveGroup at 0xFF
// when the move is not made.
int Core::CorePlayMove(int point, int colour) {
    TrialMoveRecord& trial = search_.trial;
    trial = {};
    search_.LastMoveGroup = 0xFF;
    if (!isEmpty(point) || (colour != 1 && colour != 2)) return 0;
    // The groups next to the point before the move.
    PositionHeader& h = pos_.header;
    for (int d : Sides) {
        const std::uint8_t id = pos_.CoreBoard[point + d];
        if (!isStone(id)) continue;
        if (chainColour(id) == colour) {
            bool listed = false;
            for (int i = 0; i < trial.joinedCount; ++i)
                listed = listed || trial.joined[static_cast<std::size_t>(i)].id == id;
            if (!listed && trial.joinedCount < 4)
                trial.joined[static_cast<std::size_t>(trial.joinedCount++)] = {id, h.ChainLibs[id]};
        } else {
            bool listed = false;
            for (int i = 0; i < trial.opposingCount; ++i)
                listed = listed || trial.opposing[static_cast<std::size_t>(i)].id == id;
            if (!listed && trial.opposingCount < 4)
                trial.opposing[static_cast<std::size_t>(trial.opposingCount++)] = {id, 0};
        }
    }
    // The copy lets the log be built afterwards by comparing cells, which covers captured stones
    // as well as stones whose group id changed through a join.
    const BoardCells before = pos_.CoreBoard;
    const std::uint8_t recording = sw_.RecordCaptures;
    sw_.RecordCaptures = 0;
    const PlacementResult r = placeChecked(point, colour, true);
    sw_.RecordCaptures = recording;
    if (!r.placed) {
        trial = {};
        return 0;
    }
    // A group whose id is no longer beside the point was captured, so it gets 0 instead of a table
    // entry that may no longer describe it.
    for (int i = 0; i < trial.opposingCount; ++i) {
        TrialMoveRecord::Group& g = trial.opposing[static_cast<std::size_t>(i)];
        bool alive = false;
        for (int d : Sides) alive = alive || pos_.CoreBoard[point + d] == g.id;
        g.liberties = alive ? h.ChainLibs[g.id] : 0;
    }
    trial.liberties = static_cast<std::uint8_t>(r.liberties);
    trial.captured = h.LastCaptureCount;
    trial.ko = h.KoPoint != 0;
    trial.point = static_cast<std::uint16_t>(point);
    // The group changes of the move, for the undo log.
    for (int q = FirstPoint; q <= LastPoint; ++q) {
        const std::uint8_t was = before[q];
        const std::uint8_t now = pos_.CoreBoard[q];
        if (was == now || was == OffBoard) continue;
        // An emptied cell is logged as its old id with the top bit set, so a removal still tells
        // which group stood there: id 5 is logged as 0x85.
        search_.undo.add(q, was == 0 ? 0 : was, now == 0 ? (was | 0x80) : now);
    }
    search_.LastMoveGroup = static_cast<std::uint8_t>(r.chainId);
    return r.liberties;
}

// Fills the trial record with totals only: joinedCount is set while the group entries stay blank,
// and opposing groups are not noted. A colour outside 1 and 2 is reduced by its parity, 3 to 1 and
// 4 to 2.
int Core::CoreTrialMove(int point, int colour) {
    TrialMoveRecord& trial = search_.trial;
    trial = {};
    if (colour != 1 && colour != 2) colour = (colour & 1) ? 1 : 2;
    if (!isEmpty(point)) return 0;
    const PlacementResult r = probe(point, colour);
    if (!r.placed) return 0;
    trial.liberties = static_cast<std::uint8_t>(r.liberties);
    trial.joinedCount = lists_.friendCount;
    trial.captured = pos_.header.LastCaptureCount;
    trial.ko = pos_.header.KoPoint != 0;
    trial.point = static_cast<std::uint16_t>(point);
    return r.liberties;
}

void Core::CoreSaveUndoLog() { search_.savedUndo = search_.undo; }

void Core::CoreReloadUndoLog() {
    // An empty saved log does not replace the current one; the snapshot is restored either way.
    if (search_.savedUndo.top != 0) search_.undo = search_.savedUndo;
    CoreRestoreSnapshotWithStatus();
}

void Core::CoreSaveTrialRecord() { search_.savedTrial = search_.trial; }

// Returns the number of opposing groups first, then that of joined groups.
std::pair<int, int> Core::CoreRestoreTrialRecord() {
    search_.trial = search_.savedTrial;
    return {search_.trial.opposingCount, search_.trial.joinedCount};
}

void Core::CoreClearFollowUpGains() {
    search_.FollowUpGain1.fill(0);
    search_.FollowUpGain2.fill(0);
}

void Core::CoreNoteMoveValueExcesses() {
    // The eight largest excesses over 0x20 of each colour's move values.
    auto keep = [&](const PointMap& values, std::array<std::uint8_t, 8>& out) {
        out.fill(0);
        for (int p = FirstPoint; p <= LastPoint; ++p) {
            if (pos_.CoreBoard[p] != 0 || values[p] <= 0x20) continue;
            const auto x = static_cast<std::uint8_t>(values[p] - 0x20);
            // The array stays in descending order with its smallest entry last. A value that does
            // not beat that entry is dropped; otherwise it takes the last place and moves forward,
            // so index 0 holds the maximum that CoreRecordFollowUpGain reads.
            if (x <= out.back()) continue;
            out.back() = x;
            for (std::size_t i = out.size() - 1; i > 0 && out[i] > out[i - 1]; --i) std::swap(out[i], out[i - 1]);
        }
    };
    keep(pos_.PointValue1, search_.excess1);
    keep(pos_.PointValue2, search_.excess2);
}

// Relies on the excesses noted earlier by CoreNoteMoveValueExcesses. The gain is what the value
// has above the largest excess of either colour, and less than 0x20 counts as nothing: with a
// largest excess of 40, value 71 gives 0 and value 72 gives 32. An entry can only rise here, and
// followUpWork keeps what it held before.
void Core::CoreRecordFollowUpGain(int point, int value, int side) {
    if (!isGridPoint(point)) return;
    const int m = std::max(search_.excess1[0], search_.excess2[0]);
    const int gain = (value < m || value - m < 0x20) ? 0 : value - m;
    std::uint8_t& entry = (side == 1 ? search_.FollowUpGain1 : search_.FollowUpGain2)[point];
    search_.followUpWork = entry;
    if (gain > entry) entry = static_cast<std::uint8_t>(std::min(gain, 255));
}

// Pairs with a point out of range, or arriving when the list is full, are dropped silently. When
// the evaluated side is not the engine's colour the points are swapped, so the stored order does
// not depend on which side was evaluated.
void Core::CoreAppendMovePair(int a, int b) {
    MovePairList& list = choice_.pairs;
    if (a < 1 || a > LastPoint || b < 1 || b > LastPoint || list.count >= MovePairList::Capacity) return;
    if (search_.SideToEvaluate != pos_.header.EngineColour) std::swap(a, b);
    list.pairs[static_cast<std::size_t>(list.count++)] = {static_cast<std::uint16_t>(a),
                                                          static_cast<std::uint16_t>(b | (0xFE << 8))};
}

// Stores the state that CoreMoveGain later compares with, so it has to be taken before the moves
// being measured. The board, region tables and balance must come from the same moment, as the gain
// pairs old and new regions point by point.
void Core::CoreTakeSearchSnapshot() {
    takeSnapshot();
    RegionSnapshot& r = search_.regions;
    r.taken = true;
    r.size = eval_.UnitStones;
    r.count = pos_.GroupValueA;
    r.kind = pos_.GroupState;
    r.weight = eval_.UnitUrgency;
    r.depth = eval_.UnitRoom;
    r.strength = eval_.UnitLifeScore;
    r.region = pos_.PointGroup;
    r.marks = eval_.EyeMarks;
    search_.BalanceAtSnapshot = pos_.header.lastEvaluation();
}

// Joins the second region into the first. The low bit of a region number is its colour, so numbers
// of different parity are refused, as is region 0. The sums stop at 255 to fit a byte; the second
// region's own entries stay in the tables, though its points now carry the first number.
void Core::CoreRegionMerge(int first, int second) {
    if (first == 0 || second == 0 || first == second || ((first ^ second) & 1) != 0) return;
    if (first > UnitHighest || second > UnitHighest) return;
    for (int p = FirstPoint; p <= LastPoint; ++p)
        if (pos_.PointGroup[p] == second) pos_.PointGroup[p] = static_cast<std::uint8_t>(first);
    auto add = [&](UnitTable& t) { t[first] = static_cast<std::uint8_t>(std::min(255, t[first] + t[second])); };
    add(eval_.UnitStones);
    add(pos_.GroupValueA);
    add(eval_.UnitLoss);
    add(eval_.UnitLifeScore);
}

std::uint8_t Core::CoreKeptMarks(int point) const {
    return search_.regions.taken && isGridPoint(point) ? search_.regions.marks[point] : 0;
}

// With both colour bits set the mark belongs to neither colour, and the result is 0, as for no
// mark.
int Core::CoreKeptEyeColour(int point) const {
    const int colour = (CoreKeptMarks(point) & EyeColourMarks) >> 2;
    return colour == 3 ? 0 : colour;
}

// Numbers outside the tables become 0, so the result can be used directly as an index into a unit
// table.
int Core::CoreRegionAt(int point) const {
    if (!isOnBoard(point)) return 0;
    const int r = pos_.PointGroup[point];
    return r < UnitCount ? r : 0;
}

// Repeats the positive branch of CoreScoreToValue without its cap, to tell a value that just
// reaches 255 from one cut down to it. A LastScore of 2481 gives exactly 255; from 2482 on the
// result is true.
bool Core::CoreLastValueCapped() const {
    const int s = eval_.LastScore;
    if (s <= 0) return false;
    int q = 272 * s / (s + 544);
    if (272 * s % (s + 544) >= 272) ++q;
    return 32 + q > 255;
}

// Turns a signed score into a byte where 32 means no gain. Positive scores flatten out as they
// grow: 100 gives 27200 / 644 = 42, so 74. Negative ones fall towards 0: -144 gives 5184 / 288 =
// 18, so 14. With the scaling flag set, the score is first cut to two thirds, and LastScore keeps
// that reduced score.
int Core::CoreScoreToValue(int s) {
    if (eval_.ScalingFlag != 0) s = s >= 0 ? (2 * s + 1) / 3 : (2 * s - 1) / 3;
    eval_.LastScore = static_cast<std::int16_t>(std::clamp(s, -32768, 32767));
    if (s < 0) {
        const int n = -s;
        int q = 36 * n / (n + 144);
        if (36 * n % (n + 144) >= 72) ++q;
        return q < 32 ? 32 - q : 0;
    }
    int q = 272 * s / (s + 544);
    if (272 * s % (s + 544) >= 272) ++q;
    return std::min(32 + q, 255);
}

int Core::CoreAnalysis() { return EvaluateCounting(search_.SideToEvaluate); }

namespace {

// The evaluation flags of a nested analysis for the evaluated side, put
// back when the step ends.
class NestedSide {
public:
    // The initialisers save both flags before the body overwrites them; the destructor puts them
    // back on whatever path the scope is left.
    NestedSide(EvaluationTables& eval, int side) : eval_(eval), nested_(eval.NestedFlag), think_(eval.ThinkSide) {
        eval_.NestedFlag = static_cast<std::uint8_t>(side == 1 ? 1 : 2);
        eval_.ThinkSide = static_cast<std::uint8_t>(side);
    }
    ~NestedSide() {
        eval_.NestedFlag = nested_;
        eval_.ThinkSide = think_;
    }
    NestedSide(const NestedSide&) = delete;
    NestedSide& operator=(const NestedSide&) = delete;

private:
    EvaluationTables& eval_;
    std::uint8_t nested_;
    std::uint8_t think_;
};

}  // namespace

void Core::CoreAnalysisBase() {
    const NestedSide nested(eval_, search_.SideToEvaluate);
    EvaluateInfluence();
}

// Inverts the builder's answer: true means that BuildUnits returned false.
bool Core::CoreRegionFirstStep() {
    const NestedSide nested(eval_, search_.SideToEvaluate);
    return !UnitBuilder(*this).BuildUnits();
}

void Core::CoreRegionSecondStep() {
    const NestedSide nested(eval_, search_.SideToEvaluate);
    UnitAssessment(*this).AssessUnits();
}

int Core::CoreRegionValueStep() {
    int value = 0;
    {
        const NestedSide nested(eval_, search_.SideToEvaluate);
        // The inner scope ends before the gain is computed, so CoreMoveGain runs with the outer
        // evaluation flags restored.
        value = UnitEvaluation(*this).CoreEvaluateUnits();
    }
    return CoreMoveGain(value);
}

// Runs the influence and unit building steps. CoreAnalysisClose continues from the units built
// here, so the two belong together in this order, with room for the caller to act between them.
bool Core::CoreAnalysisOpen() {
    CoreAnalysisBase();
    return CoreRegionFirstStep();
}

int Core::CoreAnalysisClose() {
    CoreRegionSecondStep();
    return CoreRegionValueStep();
}

// Turns the evaluated value into a gain measured against the snapshot. Old and new regions are
// matched, the change in each one's count is weighted and summed, and the balance change and
// captures are added before CoreScoreToValue converts the total. The unit tables must already
// describe the position after the move.
int Core::CoreMoveGain(int v) {
    SearchTables& s = search_;
    const RegionSnapshot& old = s.regions;
    const int oldRegions = old.taken ? std::min<int>(old.size[0], UnitHighest) : 0;
    // Entry 0 of the size table serves as the highest region number. Without a snapshot or old
    // regions, or with a value of at most 0x20, the value passes through and the change totals
    // keep their earlier contents.
    if (v <= 0x20 || oldRegions == 0) return v;
    const int side = s.SideToEvaluate;
    const int viewed = s.ViewedColour;
    const int n = std::max(oldRegions, std::min<int>(eval_.UnitStones[0], UnitHighest));

    // The size and count here are what is still unmatched. A mark of 0 means not handled yet;
    // otherwise it is 0x80 plus the weight used.
    struct Work {
        int mark = 0;
        int size = 0;
        int count = 0;
    };
    std::array<Work, UnitCount> now{};
    std::array<Work, UnitCount> was{};
    for (int r = n; r >= 1; --r) {
        now[static_cast<std::size_t>(r)] = {0, eval_.UnitStones[r], pos_.GroupValueA[r]};
        was[static_cast<std::size_t>(r)] = {0, old.size[r], old.count[r]};
    }
    s.Change1 = 0;
    s.Change2 = 0;
    s.Total = 0;
    s.Contact = false;
    int change1 = 0;
    int change2 = 0;
    int total = 0;

    // A quarter of d * w, with halves rounded away from zero, so gains and losses of equal size
    // cancel: 5 at the standard weight 24 gives 30, and -5 gives -30.
    auto weigh = [](int d, int w) { return d >= 0 ? ((d * w) / 2 + 1) / 2 : -(((-d) * w) / 2 + 1) / 2; };
    auto depthOf = [&](int r, bool current) { return current ? eval_.UnitRoom[r] : old.depth[r]; };
    auto colourOf = [](int r) { return (r & 1) ? 1 : 2; };
    // A growing count works against the region's owner: for colour 2 it raises the total, for
    // colour 1 it lowers it. The total is thus seen from colour 1 until the end.
    auto accumulate = [&](int amount, int r) {
        if (colourOf(r) == 2) {
            change2 -= amount;
            total += amount;
        } else {
            change1 -= amount;
            total -= amount;
        }
    };
    // The depth rule for a region of the evaluated side: q scaled down, or
    // nothing scaled above depth 12.
    auto sideDepthRule = [&](int r, int q, bool& unscaled) {
        const int depth = eval_.UnitRoom[r];
        if (colourOf(r) != side || depth < 7) return q;
        if (depth > 12) {
            unscaled = true;
            return q;
        }
        // From depth 7 to 12 the factor grows with depth: q = 16 becomes (16 + 4) / 7 = 2 at depth
        // 7 and (96 + 4) / 7 = 14 at depth 12.
        return (q * (depth - 6) + 4) / 7;
    };
    // Scales a weighted change by the share of the region that its count covers. The factor is (q
    // + 16) / 16, so q = 0 leaves the amount alone and q = 16 doubles it. The viewed colour and
    // the other colour follow separate rules; max(..., 1) keeps an empty region from dividing by
    // zero.
    auto scale = [&](int a, int r) {
        const int count = pos_.GroupValueA[r];
        const int size = std::max<int>(eval_.UnitStones[r], 1);
        const int depth = eval_.UnitRoom[r];
        bool unscaled = false;
        if (colourOf(r) == viewed) {
            if (a < 0) return 2 * a;
            // With the count equal to the size this gives 32 - 16 = 16, a doubling. With a count
            // of 0 it gives 4 - 16 = -12, halved to -6 below, so a factor of 10 / 16.
            int q = ((8 * count + size) * 32 + (9 * size) / 2) / (9 * size) - 0x10;
            if (q < 0) q /= 2;
            if (depth >= 6) return a;
            // Each step of depth beyond 2 halves the adjustment, bringing the factor closer to 1.
            if (depth > 2) q >>= depth - 2;
            if (q >= 0) q = sideDepthRule(r, q, unscaled);
            if (unscaled || q == 0) return a;
            return a * (q + 0x10) / 16;
        }
        if (a >= 0) {
            // Contact is noted when the region of the played stone, of the colour not viewed, has
            // a change that is not negative. LastMoveGroup being 0xFF means that no move was
            // played.
            if (r == CoreRegionAt(s.trial.point) && s.LastMoveGroup != 0xFF) s.Contact = true;
            const int q = sideDepthRule(r, 0x10, unscaled);
            return unscaled ? a : a * (q + 0x10) / 16;
        }
        if (r == 0) return 2 * a;
        if (2 * count == size) return a;
        // A count of 0 gives 16 and doubles the change, a count equal to the size gives 0 and
        // leaves it as it is. Beyond that q is negative and is halved, which softens the
        // reduction.
        int q = 0x10 - (16 * count + size / 2) / size;
        if (q <= 0) {
            q /= 2;
            if (q >= 0) q = sideDepthRule(r, q, unscaled);
            if (unscaled) return a;
        }
        return a * (q + 0x10) / 16;
    };
    auto pairWeight = [&](int r, int r2) {
        if (pos_.GroupState[r] == GroupKilled && old.kind[r2] == GroupKilled) return StandardWeight;
        return std::max<int>(eval_.UnitUrgency[r], old.weight[r2]);
    };

    // 2. Pairing through the stones that stood before and stand now.
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        const std::uint8_t id = pos_.CoreBoard[p];
        const std::uint8_t before = pos_.snapshot.board[p];
        if (!isStone(id) || !isStone(before) || before >= 0x80 || chainColour(id) != chainColour(before)) continue;
        const int r = CoreRegionAt(p);
        const int r2 = old.region[p] < UnitCount ? old.region[p] : 0;
        if (r == 0 || r2 == 0 || colourOf(r) != chainColour(id) || colourOf(r2) != chainColour(id)) continue;
        Work& a = now[static_cast<std::size_t>(r)];
        Work& b = was[static_cast<std::size_t>(r2)];
        // A region already matched can still pair with one not yet handled, so a region that split
        // or merged is settled piece by piece as the scan meets its stones.
        if (a.mark != 0 && b.mark != 0) continue;
        if (a.count == 0 && b.count == 0) {
            // With no count on either side there is nothing to compare; the bare mark keeps the
            // later steps from treating these regions as unmatched.
            a.mark = b.mark = 0x80;
            continue;
        }
        int movedNow = 0;
        int movedWas = 0;
        // The larger region gives up the share of its count that the smaller one covers.
        const auto takeFrom = [](Work& larger, Work& smaller, int& movedLarger, int& movedSmaller) {
            // For a larger region of size 10 and count 6 against a smaller one of size 4 and count
            // 1, keep is 6 * 6 / 10 = 3. So 3 is compared with 1, and size 6 with count 3 stays
            // for a later pairing.
            const int keep = larger.size > 0 ? larger.count * (larger.size - smaller.size) / larger.size : 0;
            movedLarger = larger.count - keep;
            movedSmaller = smaller.count;
            larger.size -= smaller.size;
            larger.count = keep;
            smaller.size = 0;
            smaller.count = 0;
        };
        if (a.size > b.size) {
            takeFrom(a, b, movedNow, movedWas);
        } else if (a.size < b.size) {
            takeFrom(b, a, movedWas, movedNow);
        } else {
            movedNow = a.count;
            movedWas = b.count;
            a = {a.mark, 0, 0};
            b = {b.mark, 0, 0};
        }
        int w = pairWeight(r, r2);
        // The first pairing fixes the weight that the last step applies to any remainder.
        if (a.mark == 0) a.mark = 0x80 + w;
        if (b.mark == 0) b.mark = 0x80 + w;
        const int d = movedNow - movedWas;
        if (d > 0 && colourOf(r) == side && w != StandardWeight) {
            const int depth = depthOf(r, true);
            if (depth > 12)
                w = StandardWeight;
            else if (depth > 6)
                w = StandardWeight + ((w - StandardWeight) * (depth - 6) + 4) / 7;
        }
        accumulate(scale(weigh(d, w), r), r);
    }

    // 3. Old regions that nothing paired are lost.
    for (int r2 = oldRegions; r2 >= 1; --r2) {
        Work& b = was[static_cast<std::size_t>(r2)];
        if (b.mark != 0 || b.count == 0) continue;
        b.mark = 0x98;
        accumulate(weigh(-b.count, StandardWeight), r2);
        b.count = 0;
    }

    // 4. New stones.
    for (int p = LastPoint; p >= FirstPoint; --p) {
        const std::uint8_t id = pos_.CoreBoard[p];
        if (!isStone(id) || pos_.snapshot.board[p] != 0) continue;
        // The flag table is consulted only for ids below 0x80. Stones of chains flagged dead do
        // not introduce a region.
        if (id < 0x80 && (pos_.header.ChainFlags[id] & StatusDeadMask)) continue;
        const int r = CoreRegionAt(p);
        // The first new stone met settles its whole region, since the mark set below stops the
        // others. Regions paired earlier are skipped for the same reason.
        if (r == 0 || now[static_cast<std::size_t>(r)].mark != 0) continue;
        Work& a = now[static_cast<std::size_t>(r)];
        const int w = std::max<int>(eval_.UnitUrgency[r], StandardWeight);
        a.mark = 0x80 + w;
        const int amount = weigh(a.count, w);
        a.count = 0;
        // Only the stone just played has its region's change scaled by coverage; regions found
        // through other new stones count with the plain weight.
        accumulate(p == s.trial.point ? scale(amount, r) : amount, r);
    }

    // 5. What remains.
    for (int r = n; r >= 1; --r) {
        Work& a = now[static_cast<std::size_t>(r)];
        if (a.count != 0) {
            if (a.mark == 0) a.mark = 0x98;
            // Remainders left by uneven pairings use the weight stored in the mark, and regions
            // without one use the standard weight, 0x98 being 0x80 + 0x18.
            accumulate(weigh(a.count, a.mark - 0x80), r);
            a.count = 0;
        }
        Work& b = was[static_cast<std::size_t>(r)];
        if (b.count != 0) {
            const int w = b.mark == 0 ? StandardWeight : b.mark - 0x80;
            accumulate(weigh(-b.count, w), r);
            b.count = 0;
        }
    }

    // 8. The result.
    int b = pos_.header.lastEvaluation() - s.BalanceAtSnapshot + s.ExtraBalance;
    // Turns both sums to the evaluated side's view. The captures below are already counted for
    // that side, so they are added after the change of sign.
    if (side == 2) {
        total = -total;
        b = -b;
    }
    // The stones captured since the snapshot, net of the evaluated side's own
    // stones lost: the callers write that count into the header after a line
    // of moves. The trial record only holds the last move's captures, which
    // after an answer are the opponent's.
    const int captured = std::clamp<int>(pos_.header.LastCaptureCount, -LastPoint, LastPoint);
    // Each net captured stone is worth 12: a total of 30 with two captures and a balance change of
    // 4 becomes 58.
    total = total + 12 * captured + b;
    s.Change1 = static_cast<std::int16_t>(std::clamp(change1, -32768, 32767));
    s.Change2 = static_cast<std::int16_t>(std::clamp(change2, -32768, 32767));
    s.Total = static_cast<std::int16_t>(std::clamp(total, -32768, 32767));
    // LastScore still holds the score of the previous conversion here, as the argument is computed
    // before CoreScoreToValue replaces it. The gain therefore cannot drop below half of that
    // score.
    return CoreScoreToValue(std::max(total, eval_.LastScore / 2));
}

}  // namespace nuvrad
