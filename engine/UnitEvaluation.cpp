// The unit evaluation: rescue, race and group passes, the kill passes, the
// shape pass, the totals and the urgencies.

#include "UnitEvaluation.h"

#include "EvaluationSnapshots.h"
#include "InfluencePass.h"
#include "PointBits.h"
#include "ShapePass.h"
#include "UnitAssessment.h"
#include "UnitKilling.h"
#include "UnitLinks.h"

#include <algorithm>

namespace nuvrad {

namespace {

// Turns the assessed units into a score and per-unit urgencies. The passes run in a fixed order
// and hand results on through shared tables: friends reduce danger and loss, races are compared,
// weak groups are judged, and hopeless units are marked and killed before territory is summed.
// Several tables change meaning on the way; UnitUrgency, for instance, first carries the reduced
// danger and only at the end an urgency. Amounts are in sixths of a point. A top evaluation stores
// reference values, and nested ones report their difference from them.
constexpr int RealStringLast = 121;
constexpr std::uint8_t AllUnits = 0xFF;

std::uint8_t sat(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
// Divides a product with a scale of 256 and rounds: 36 * 128 = 4608 gives 18. The division
// truncates towards zero, so negative values do not round symmetrically.
int round256(int x) { return (x + 128) / 256; }

}  // namespace

UnitEvaluation::UnitEvaluation(Core& core) : core_(core), pos_(core.position()), ev_(core.evaluation()) {}

int UnitEvaluation::related(int u, std::uint8_t mask, std::array<std::uint8_t, UnitCount>& out) const {
    return CoreWalkRelatedUnits(ev_.UnitRelations, u, mask, out);
}

// Runs the whole evaluation and returns the change since the last one, seen from the side to move.
// A top call returns points limited to 127 either way; a nested call returns CoreScoreToValue of
// the sixths.
int UnitEvaluation::CoreEvaluateUnits() {
    PositionHeader& h = pos_.header;
    const std::uint8_t rotation = pos_.ViewRotation;
    const std::uint8_t flip = pos_.ViewFlip;
    const std::uint8_t nested = ev_.NestedFlag;
    const std::uint16_t oldCounts = h.HeaderWords[0];
    // The old evaluation and tallies are read first, because the header fields are overwritten
    // below and the deltas need the earlier values.
    const int oldLast = h.lastEvaluation();
    const int oldTally1 = h.lossTally1();
    const int oldTally2 = h.lossTally2();
    const std::uint16_t scaling = ev_.ScalingFlag;
    const bool top = nested == 0;
    if (top) ev_.Copies.TopEyeMarks = ev_.EyeMarks;
    ev_.UnitWorkCount = 0;
    ev_.DeadCandidateCount = 0;

    // Must precede creditPass: it compares credit with a string's stone count, and creditPass
    // replaces credit with loss minus rescue. The relations it adds are also used by the passes
    // that follow.
    CoreLinkAroundWeakStrings();
    rescuePass();
    applyPass();
    racePass();
    groupPass();
    creditPass();
    ev_.UnitsKilled = 0;
    firstKillPass();
    secondKillPass();
    if (ev_.UnitsKilled != 0) killMarked();
    // Nothing to reset before the shape pass: the evaluation keeps no region
    // table and the pass no scratch map between calls.
    ShapePass(core_).CoreShapeOwnership();

    Totals totals = ownershipTotals();
    tallies(totals);
    EvaluationSnapshots snaps(pos_, ev_);
    if (top) {
        // Each side's display total joins its own territory with the other side's losses and a
        // capture count, all in sixths. It is taken before capturedStrings adds its amounts.
        ev_.DisplayTotal1 = static_cast<std::int16_t>(6 * pos_.CapturedCount2 + totals.own1 + h.lossTally2());
        ev_.DisplayTotal2 = static_cast<std::int16_t>(6 * pos_.CapturedCount1 + totals.own2 + h.lossTally1());
        snaps.CoreSaveEvaluation();
    }
    // Brings back the state BuildUnits saved. The evaluated state has to be saved before this,
    // while the top copies below are taken after it.
    snaps.CoreRestoreTrialBase();
    if (top) {
        ev_.Copies.TopInfluence = pos_.AreaValue;
        ev_.Copies.TopOwnership = pos_.TerritoryValue;
    }
    capturedStrings(totals);
    const int tallyDifference = static_cast<std::int16_t>(ev_.EvalTotal2) - static_cast<std::int16_t>(ev_.EvalTotal1);
    if (top)
        ev_.ReferenceTally = static_cast<std::int16_t>(tallyDifference);
    else
        ev_.TallyDelta = static_cast<std::int16_t>(tallyDifference - ev_.ReferenceTally);
    const bool viewColour1 = (pos_.SideToMove & 1) != 0;
    if (!top) {
        // The balance goes into one side's territory total and into the same side's loss tally. In
        // value the two cancel, and the captures are counted once through CaptureBalance further
        // down.
        const int balance = 6 * ev_.CaptureBalance;
        if (!viewColour1) {
            totals.own1 += balance;
            h.setLossTally1(h.lossTally1() + balance);
        } else {
            totals.own2 += balance;
            h.setLossTally2(h.lossTally2() + balance);
        }
    }
    const int net = totals.own1 - totals.own2;
    // Holds the full net score, not a difference; the change since the last evaluation is d0.
    ev_.NetDelta = static_cast<std::int16_t>(net);
    if (top) alertAroundLostUnits();
    // Comes last because it overwrites UnitUrgency and UnitUrgencyBase, which carried danger and
    // loss between rescuePass and applyPass.
    urgencies();

    pos_.ViewRotation = rotation;
    pos_.ViewFlip = flip;
    ev_.NestedFlag = nested;
    ev_.ScalingFlag = scaling;
    h.setLastEvaluation(net);
    const int d0 = net - oldLast;
    // Packs two byte-wide differences, old minus new, each wrapping on its own so that no borrow
    // crosses over. Old 0x0203 and new 0x0104 give 0x01FF.
    ev_.CountDeltas = static_cast<std::uint16_t>(((oldCounts & 0xFF) - (h.HeaderWords[0] & 0xFF)) & 0xFF) |
                      static_cast<std::uint16_t>((((oldCounts >> 8) - (h.HeaderWords[0] >> 8)) & 0xFF) << 8);
    ev_.Delta2 = static_cast<std::int16_t>(oldTally2 - h.lossTally2());
    ev_.Delta1 = static_cast<std::int16_t>(oldTally1 - h.lossTally1());
    // Change of net territory corrected by the change of both loss tallies. Positive favours side
    // 1, so the sign is turned when the other side is to move.
    int value = d0 + (h.lossTally2() - oldTally2) - (h.lossTally1() - oldTally1);
    if (!viewColour1) value = -value;
    value += 6 * (ev_.CaptureBalance - ev_.BaseCaptureBalance);
    if (!top) return CoreScoreToValue(value);
    // Rounds sixths to whole points, halves away from zero: 8 gives 1, 9 gives 2 and -9 gives -2.
    const int points = value < 0 ? -((-value + 3) / 6) : (value + 3) / 6;
    return std::clamp(points, -127, 127);
}

int UnitEvaluation::CoreScoreToValue(int s) { return core_.CoreScoreToValue(s); }

// Adds 6 per stone of each string read as dead to its own side's territory, loss tally and
// EvalTotal. Territory and tally cancel in the returned value, whereas EvalTotal shifts the tally
// difference.
void UnitEvaluation::capturedStrings(Totals& totals) {
    PositionHeader& h = pos_.header;
    for (int s = std::min<int>(h.ChainStones[0], RealStringLast); s >= 1; --s) {
        const std::uint8_t flags = h.ChainFlags[static_cast<std::size_t>(s)];
        if ((flags & StatusReadDead) == 0 || (flags & 0xF0) == FlagsFree) continue;
        const int amount = 6 * h.ChainStones[static_cast<std::size_t>(s)];
        if (s & 1) {
            totals.own1 += amount;
            h.setLossTally1(h.lossTally1() + amount);
            ev_.EvalTotal1 = static_cast<std::uint16_t>(ev_.EvalTotal1 + amount);
        } else {
            totals.own2 += amount;
            h.setLossTally2(h.lossTally2() + amount);
            ev_.EvalTotal2 = static_cast<std::uint16_t>(ev_.EvalTotal2 + amount);
        }
    }
}

// Relates the enemy units around a string with fewer than three liberties to each other, provided
// at least two exist and one of them is in danger. Later passes can then treat them as friends
// that may help each other.
void UnitEvaluation::CoreLinkAroundWeakStrings() {
    UnitLinks links(core_);
    std::array<std::uint8_t, UnitCount> walked{};
    for (int s = RealStringLast; s >= 1; --s) {
        const std::uint8_t flags = pos_.header.ChainFlags[static_cast<std::size_t>(s)];
        if (pos_.header.ChainLibs[static_cast<std::size_t>(s)] >= 3 || (flags & 0xC8) != 0) continue;
        const int a = ev_.StringUnit[static_cast<std::size_t>(s)];
        if (a < 1 || a >= UnitCount) continue;
        std::array<std::uint8_t, UnitCount> found{};
        int n = 0;
        auto add = [&](int v) {
            // Keeps units of the opposite parity to the string, once each; the range test drops 0
            // and values that are no unit number.
            if (v < 1 || v >= UnitCount || ((v ^ s) & 1) == 0) return;
            if (std::find(found.begin(), found.begin() + n, v) == found.begin() + n)
                found[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(v);
        };
        // If the unit consists of just this string, its relations already name the enemies;
        // otherwise the surroundings of the string itself are searched.
        if (pos_.header.ChainStones[static_cast<std::size_t>(s)] == credit(a)) {
            const int count = related(a, enemyMask(a), walked);
            for (int i = 0; i < count; ++i) add(walked[static_cast<std::size_t>(i)]);
        } else {
            // The points next to the string, highest first (the margin is
            // off the board, never the string).
            const PointBits string = PointBits::matching(pos_.CoreBoard, static_cast<std::uint8_t>(s));
            PointBits around = string.beside();
            around -= string;
            around -= PointBits::matching(pos_.CoreBoard, OffBoard);
            around.forEachDown([&](int p) {
                const int own = pos_.PointGroup[p];
                if (own >= 1 && own < UnitCount && ((own ^ s) & 1) != 0) {
                    add(own);
                } else if (pos_.CoreBoard[p] == 0) {
                    // An empty point beside the string also brings in enemy units one step further
                    // away.
                    for (int d : {-1, -GridWidth, 1, GridWidth}) add(pos_.PointGroup[p + d]);
                }
            });
        }
        int k = 0;
        for (int i = 0; i < n; ++i) k += danger(found[static_cast<std::size_t>(i)]) != 0 ? 1 : 0;
        if (k == 0 || n < 2) continue;
        for (int i = n - 1; i >= 1; --i)
            for (int j = i - 1; j >= 0; --j)
                links.CoreRelateUnits(found[static_cast<std::size_t>(i)], found[static_cast<std::size_t>(j)]);
    }
}

// Estimates how far related friends reduce the danger and loss of each endangered unit. Results
// are parked in UnitUrgency and UnitUrgencyBase, so every unit is judged by the original values
// whatever the order.
void UnitEvaluation::rescuePass() {
    std::array<std::uint8_t, UnitCount> friends{};
    for (int u = highest(); u >= 1; --u) {
        ev_.UnitRescue[u] = 0;
        ev_.UnitUrgency[u] = danger(u);
        ev_.UnitUrgencyBase[u] = ev_.UnitLoss[u];
        if (danger(u) == 0) continue;
        Running run{danger(u), ev_.UnitLoss[u]};
        const int n = related(u, friendMask(u), friends);
        for (int i = 0; i < n; ++i) {
            const int v = friends[static_cast<std::size_t>(i)];
            if (ev_.UnitLiberties[u] != 0)
                ev_.UnitRescue[u] = sat(ev_.UnitRescue[u] + std::min(ev_.UnitLiberties[v] / 2, 6));
            const int roomV = ev_.UnitRoom[v];
            const int lifeV = ev_.UnitLifeScore[v];
            // A friend with next to no room or life cannot help.
            if ((roomV == 0 && lifeV <= 1) || (roomV == 1 && lifeV == 0)) continue;
            // Asks what danger the two units would have together, with at most 8 of the friend's
            // room counted.
            const int e = std::min(roomV, 8) + ev_.UnitRoom[u];
            const int l = lifeV + ev_.UnitLifeScore[u];
            const DangerAndLoss d = l > 255 ? DangerAndLoss{} : CoreLifeToDanger(e, l, ev_.UnitStones[u]);
            int gain = 0;
            int saved = 0;
            if (d.danger == 0) {
                // Full rescue needs a friend that is itself out of danger and enough life in the
                // unit; otherwise the friend only contributes a share.
                if (ev_.UnitLifeScore[u] >= 18 && danger(v) == 0) {
                    run = {};
                    break;
                }
                gain = danger(u);
                saved = ev_.UnitLoss[u];
            } else {
                gain = danger(u) - d.danger;
                if (gain <= 0) continue;
                saved = std::max(ev_.UnitLoss[u] - d.loss, 0);
            }
            // Each friend takes off half its gain, measured from the original danger: 100 with
            // gains of 60 and 80 becomes 100 - 30 - 40 = 30.
            run.danger -= gain / 2;
            if (run.danger <= 0) {
                run = {};
                break;
            }
            // Takes off about five eighths of the saved loss; saved = 8 runs through 20 and 10 to
            // 5.
            run.loss = std::max(run.loss - ((((((saved * 5) >> 1) + 1) >> 1) + 1) >> 1), 0);
        }
        ev_.UnitUrgency[u] = sat(run.danger);
        ev_.UnitUrgencyBase[u] = sat(run.loss);
    }
}

// Moves the parked results into danger and loss, and clears UnitRace and UnitRescue for their next
// use.
void UnitEvaluation::applyPass() {
    for (int u = highest(); u >= 1; --u) {
        ev_.UnitRace[u] = 0;
        const int r = ev_.UnitRescue[u];
        ev_.UnitRescue[u] = 0;
        // Help from friends becomes extra liberties: 1 to 5 give 2, 6 also gives 2, and 10 gives
        // 6.
        if (r != 0) ev_.UnitLiberties[u] = static_cast<std::uint8_t>(ev_.UnitLiberties[u] + (r >= 6 ? r - 4 : 2));
        danger(u) = ev_.UnitUrgency[u];
        ev_.UnitLoss[u] = ev_.UnitUrgencyBase[u];
    }
}

// Compares the race of u against enemy v and returns -28 to 20, higher being better for u. Both
// must have liberties, since each count is used as a divisor; racePass ensures this.
int UnitEvaluation::raceVerdict(int u, int v) const {
    auto A = [&](int w) {
        const int d = pos_.GroupState[w] + 1;
        // Weight falling with life and growing with the square of danger: life 0 gives 32 at state
        // 255 but only 8 at state 127.
        return round256(round256((32 - ev_.UnitLifeScore[w]) * d) * d);
    };
    const int lu = ev_.UnitLiberties[u];
    const int lv = ev_.UnitLiberties[v];
    // The liberty ratio enters nearly squared. With weights of 32 and liberties 20 against 2, r1
    // is 6528 and r2 is 134; their difference has a high byte of 24, which yields the maximum of
    // 20.
    const long r1 = static_cast<long>((A(v) * lu + lv / 2) / lv) * lu + 128;
    if (r1 > 0xFFFF) return 20;
    const long r2 = static_cast<long>((A(u) * lv + lu / 2) / lu) * lv + 128;
    if (r2 > 0xFFFF) return -28;
    long t = static_cast<std::int16_t>(static_cast<std::uint16_t>(r1 - r2));
    if (t < 0 && -(t >> 8) >= 20) return -28;
    if (t >= 0 && (t >> 8) >= 10) return 20;
    const int room = ev_.UnitRoom[u];
    if (room > 3) {
        const int w = ev_.UnitWeakness[u];
        // Room above 3 improves the verdict in proportion to UnitWeakness; room 7 at weakness 255
        // adds 256, one step of the high byte.
        t += w == 255 ? (room - 3) * 256 / 4 : (w * (room - 3)) / 4;
        if ((t >> 8) >= 10) return 20;
    }
    t = t * 2 + 128;
    return static_cast<int>(std::clamp<long>(t >> 8, -28, 20));
}

// Stores the best verdict over the enemies that take part in the race. The value is signed but
// kept in an unsigned byte, so readers must cast it back.
void UnitEvaluation::racePass() {
    std::array<std::uint8_t, UnitCount> enemies{};
    for (int u = highest(); u >= 1; --u) {
        if (ev_.UnitLiberties[u] == 0 || danger(u) == 0 || danger(u) == KilledDanger) continue;
        // Remains -128 when no enemy qualifies, which still lets groupPass consider the unit.
        int verdict = -128;
        const int n = related(u, enemyMask(u), enemies);
        for (int i = 0; i < n; ++i) {
            const int v = enemies[static_cast<std::size_t>(i)];
            if (ev_.UnitLiberties[v] == 0 || danger(v) >= KilledDanger || lossFree(v)) continue;
            verdict = std::max(verdict, raceVerdict(u, v));
        }
        ev_.UnitRace[u] = static_cast<std::uint8_t>(static_cast<std::int8_t>(verdict));
    }
}

// Submits endangered units whose race verdict is 4 or less to the weak group judgment, with their
// surroundings collected in the shared work lists.
void UnitEvaluation::groupPass() {
    std::array<std::uint8_t, UnitCount> all{};
    UnitKilling killing(core_);
    for (int u = highest(); u >= 1; --u) {
        if (ev_.UnitLiberties[u] == 0 || danger(u) == 0 || static_cast<std::int8_t>(ev_.UnitRace[u]) > 4) continue;
        ev_.UnitWorkCount = 0;
        ev_.DeadCandidateCount = 0;
        bool losing = false;
        const int n = related(u, AllUnits, all);
        for (int i = 0; i < n; ++i) {
            const int v = all[static_cast<std::size_t>(i)];
            const bool enemy = ((u ^ v) & 1) != 0;
            if (enemy && ev_.UnitLiberties[v] != 0) {
                if (ev_.UnitWorkCount < WorkListSize)
                    ev_.UnitWorkList[static_cast<std::size_t>(ev_.UnitWorkCount++)] = static_cast<std::uint8_t>(v);
                // The judgment is made only if some listed enemy has something to lose.
                losing = losing || !lossFree(v);
            } else if (!enemy && ev_.UnitLiberties[v] == 0 && ev_.DeadCandidateCount < WorkListSize) {
                ev_.DeadCandidates[static_cast<std::size_t>(ev_.DeadCandidateCount++)] = static_cast<std::uint8_t>(v);
            }
        }
        if (losing) {
            // The unit itself goes into the slot after the enemies, without being included in
            // UnitWorkCount.
            ev_.UnitWorkList[static_cast<std::size_t>(ev_.UnitWorkCount)] = static_cast<std::uint8_t>(u);
            killing.CoreJudgeWeakGroup(u);
        }
    }
    ev_.UnitWorkCount = 0;
    ev_.DeadCandidateCount = 0;
}

void UnitEvaluation::creditPass() {
    // applyPass left UnitRescue at 0, so a deduction here comes from the group judgments made
    // since. The credit does not go below 0.
    for (int u = highest(); u >= 1; --u) credit(u) = sat(ev_.UnitLoss[u] - ev_.UnitRescue[u]);
}

// A candidate must be lost already, have less than 6 room in the low seven bits, and have no
// rescue.
bool UnitEvaluation::canBeKilled(int u) const {
    return used(u) && (ev_.UnitRoom[u] & 0x7F) < 6 && ev_.UnitRescue[u] == 0 && pos_.GroupState[u] >= LostDanger;
}

// Marks units whose related friends are all lost too and whose related enemies all have zero
// credit. The stones are dealt with later by killMarked.
void UnitEvaluation::firstKillPass() {
    std::array<std::uint8_t, UnitCount> all{};
    for (int u = highest(); u >= 1; --u) {
        if (!canBeKilled(u) || danger(u) == KilledDanger) continue;
        const int n = related(u, AllUnits, all);
        bool stopped = false;
        for (int i = 0; i < n && !stopped; ++i) {
            const int v = all[static_cast<std::size_t>(i)];
            stopped = ((u ^ v) & 1) == 0 ? danger(v) < LostDanger : credit(v) != 0;
        }
        if (stopped) continue;
        // Takes effect within the same loop: the credit becomes the unit's size, which blocks a
        // related enemy with a lower number from passing the test above.
        danger(u) = KilledDanger;
        ev_.UnitLoss[u] = ev_.UnitStones[u];
        credit(u) = ev_.UnitStones[u];
        ev_.UnitsKilled = sat(ev_.UnitsKilled + 1);
    }
}

// Handles lost units that still touch enemies with credit, provided those enemies are small and
// are themselves surrounded by lost units only.
void UnitEvaluation::secondKillPass() {
    std::array<std::uint8_t, UnitCount> all{};
    std::array<std::uint8_t, UnitCount> around{};
    UnitKilling killing(core_);
    for (int u = highest(); u >= 1; --u) {
        if (!canBeKilled(u)) continue;
        ev_.DeadCandidates[0] = static_cast<std::uint8_t>(u);
        ev_.DeadCandidateCount = 1;
        ev_.UnitWorkCount = 0;
        int sum = 0;
        bool stopped = false;
        const int n = related(u, AllUnits, all);
        for (int i = 0; i < n && !stopped; ++i) {
            const int v = all[static_cast<std::size_t>(i)];
            if (((u ^ v) & 1) == 0) {
                stopped = danger(v) < LostDanger;
                continue;
            }
            if (credit(v) == 0) continue;
            const int size = ev_.UnitStones[v];
            // Each such enemy may have size 10 at most, and together they must stay below the
            // unit. For size 20, enemies of 8 and 9 pass with 17, but another 3 reaches 20 and
            // stops it.
            if (size > 10 || sum + size >= ev_.UnitStones[u] || ev_.UnitWorkCount >= WorkListSize) {
                stopped = true;
                continue;
            }
            sum += size;
            ev_.UnitWorkList[static_cast<std::size_t>(ev_.UnitWorkCount++)] = static_cast<std::uint8_t>(v);
        }
        for (int i = ev_.UnitWorkCount - 1; i >= 0 && !stopped; --i) {
            const int w = ev_.UnitWorkList[static_cast<std::size_t>(i)];
            // Seen from the enemy w, these are the units on the side of u. One that is not lost,
            // or a combined room of 6 or more, rules the kill out.
            const int m = related(w, enemyMask(w), around);
            int room = 0;
            for (int j = 0; j < m && !stopped; ++j) {
                const int x = around[static_cast<std::size_t>(j)];
                if (danger(x) < LostDanger) {
                    stopped = true;
                } else {
                    room += ev_.UnitRoom[x] & 0x7F;
                    stopped = room >= 6;
                }
            }
        }
        if (!stopped) killing.CoreKillUnitGroup(u);
    }
    ev_.UnitWorkCount = 0;
    ev_.DeadCandidateCount = 0;
}

// Kills the marked units and then renews the influence, which still reflected the board before the
// kills. The loop ends early once UnitsKilled units are done.
void UnitEvaluation::killMarked() {
    ev_.PointState.fill(0);
    UnitKilling killing(core_);
    int done = 0;
    for (int u = highest(); u >= 1 && done < ev_.UnitsKilled; --u) {
        if (!used(u) || danger(u) != KilledDanger) continue;
        killing.CoreKillUnit(u);
        ++done;
    }
    InfluencePass pass(core_);
    pass.MarkEmptyPoints();
    pass.InfluencePassRestoring();
}

// Sums territory by sign, positive values for side 1 and negative ones for side 2, in sixths.
UnitEvaluation::Totals UnitEvaluation::ownershipTotals() const {
    Totals t;
    // Without branches: an off-board point adds 0 to both.
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        const int v = pos_.CoreBoard[p] == OffBoard ? 0 : pos_.TerritoryValue[p];
        t.own1 += std::max(v, 0);
        t.own2 += std::max(-v, 0);
    }
    std::array<int, 4> libs{};
    for (int s = RealStringLast; s >= 1; --s) {
        const std::uint8_t flags = pos_.header.ChainFlags[static_cast<std::size_t>(s)];
        if (pos_.header.ChainLibs[static_cast<std::size_t>(s)] != 1 || (flags & StatusKilled) ||
            flags == StatusSafeMark || (flags & 0xF0) == FlagsFree)
            continue;
        if (core_.CoreLibertyList(s, libs) < 1) continue;
        // Takes the value of the last liberty of such a string in atari back out of the total that
        // included it.
        const int v = pos_.TerritoryValue[libs[0]];
        (v > 0 ? t.own1 : t.own2) -= v > 0 ? v : -v;
    }
    return t;
}

// Adds 6 times each unit's credit to its side's loss tally and counts the units with a loss on
// each side.
void UnitEvaluation::tallies(Totals& totals) {
    int tally1 = static_cast<std::int16_t>(ev_.EvalTotal1);
    int tally2 = static_cast<std::int16_t>(ev_.EvalTotal2);
    for (int u = highest(); u >= 1; --u) {
        if (!used(u)) continue;
        const int c = credit(u);
        if (c == 0) continue;
        (u & 1 ? tally1 : tally2) += 6 * c;
        // A killed unit's area already counts for the other side, so the loss is taken out there.
        // An odd unit with credit 5 adds 30 to tally1 and removes 30 from own2, leaving
        // DisplayTotal2 unchanged.
        if (danger(u) == KilledDanger) (u & 1 ? totals.own2 : totals.own1) -= 6 * c;
    }
    int counts2 = 0;
    int counts1 = 0;
    for (int u = highest(); u >= 1; --u)
        if (used(u) && ev_.UnitLoss[u] != 0) ++(u & 1 ? counts1 : counts2);
    pos_.header.setLossUnitCounts(counts2, counts1);
    // Limits the tallies to 16 bits before they are stored in the header.
    pos_.header.setLossTally1(std::clamp(tally1, -32768, 32767));
    pos_.header.setLossTally2(std::clamp(tally2, -32768, 32767));
}

// Marks the empty points directly beside a lost but not killed unit for evaluation when a related
// enemy is lost as well, as the outcome between the two may still turn.
void UnitEvaluation::alertAroundLostUnits() {
    std::array<std::uint8_t, UnitCount> enemies{};
    for (int u = highest(); u >= 1; --u) {
        const int d = danger(u);
        if (!used(u) || d < LostDanger || d == KilledDanger) continue;
        const int n = related(u, enemyMask(u), enemies);
        const bool racing =
            std::any_of(enemies.begin(), enemies.begin() + n, [&](std::uint8_t v) { return danger(v) >= LostDanger; });
        if (!racing) continue;
        for (int p = FirstPoint; p <= LastPoint; ++p)
            if (pos_.CoreBoard[p] == 0 && (pos_.PointGroup[p - 1] == u || pos_.PointGroup[p + 1] == u ||
                                           pos_.PointGroup[p - GridWidth] == u || pos_.PointGroup[p + GridWidth] == u))
                pos_.PointMarks[p] |= MarkEvaluate;
    }
}

// Computes urgencies in two rounds: first from each unit's own danger and loss, then with a share
// from related units.
void UnitEvaluation::urgencies() {
    bool anyLoss = false;
    for (int u = highest(); u >= 1; --u) {
        const int l = ev_.UnitLoss[u];
        if (l == 0) {
            ev_.UnitUrgency[u] = 0;
            ev_.UnitUrgencyBase[u] = 0;
            continue;
        }
        anyLoss = true;
        // Less danger and more loss raise the value, up to 24. Danger 128 gives 54; a loss of 3
        // scales it to (162 + 4) / 9 = 18, with a base of 9.
        int a = 72 - round256(36 * danger(u));
        if (l + 6 <= 255) a = (a * l + (l + 6) / 2) / (l + 6);
        a = std::min(a, 24);
        ev_.UnitUrgency[u] = sat(a);
        ev_.UnitUrgencyBase[u] = sat(a / 2);
    }
    if (!anyLoss) return;
    // Entry 0 belongs to no unit and serves as a sign that some unit has a loss.
    ev_.UnitUrgency[0] = 1;
    std::array<std::uint8_t, UnitCount> all{};
    for (int u = highest(); u >= 1; --u) {
        if (!used(u)) {
            ev_.UnitUrgency[u] = 0;
            continue;
        }
        if (danger(u) == 0 || danger(u) == KilledDanger) {
            ev_.UnitUrgency[u] = 24;
            continue;
        }
        const int count = related(u, AllUnits, all);
        int n = 0;
        int b = 0;
        for (int i = 0; i < count; ++i) {
            // Reads the base table, which this loop leaves alone, so the result does not depend on
            // which units already have their final urgency.
            const int base = ev_.UnitUrgencyBase[all[static_cast<std::size_t>(i)]];
            if (base != 0) {
                ++n;
                b += base;
            }
        }
        const int m = (b + ev_.UnitUrgency[u]) / 2;
        // Urgency 24 with three related bases of 12 gives m = 30 and 30 * 7 / 5 = 42. The result
        // is capped at 119, and used units get at least 24.
        const int value = m * (n + 4) / 256 >= n + 2 ? 119 : std::min(m * (n + 4) / (n + 2), 119);
        ev_.UnitUrgency[u] = sat(std::max<int>(std::max<int>(ev_.UnitUrgency[u], value), 24));
    }
}

}  // namespace nuvrad
