// Unit assessment: weak sides, liberties of units, room sharing and the
// conversion of room and life score into danger and loss.

#include "UnitAssessment.h"

#include "UnitAnalysis.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace nuvrad {

namespace {

// Rates every unit that has stones by the danger it is in and the loss that would follow.
// AssessUnits drives the pass: doubtful units get their eyes read, liberties are then summed per
// unit, and last the room is divided among a side's weak units before danger goes to GroupState
// and loss to UnitLoss. The steps talk through the shared tables of ev_ and pos_, so their order
// matters. The lowest bit of a unit number gives its side throughout, and a life score of 24 or
// more means no danger.
constexpr std::array<int, 7> DecayTable{169, 153, 139, 126, 114, 103, 93};
constexpr std::array<int, 21> BlendTable{10,  37,  71,  105, 135, 159, 178, 194, 206, 215, 223,
                                         229, 235, 239, 242, 245, 248, 250, 252, 253, 255};

// Danger is a fraction of 256, rounded to nearest; from 254 up the whole size counts as lost.
int lossEstimate(int size, int danger) { return danger >= 254 ? size : (size * danger + 128) >> 8; }

constexpr int triangle(int k) { return k > 0 ? k * (k + 1) / 2 : 0; }

std::uint8_t saturated(int x) { return static_cast<std::uint8_t>(std::clamp(x, 0, 255)); }

}  // namespace

// Three ranges of e shape the loss: below 6 it follows size and danger alone, from 27 it is the
// capped v / 8, and between them BlendTable mixes the two. For e 10, life 12, size 20: v is 126 *
// 12 >> 4 = 94, m is 11, the plain estimate 7, and with weight 135 the loss is 9.
DangerAndLoss CoreLifeToDanger(int e, int life, int size) {
    if (life >= 24 || e >= 32) return {};
    const int c = 24 - life;
    const int x = e > 5 ? e : e == 5 ? 4 : e >= 2 ? e - 2 : 0;
    // The table covers one halving in seven steps and the shift supplies the further halvings, so
    // the curve runs on smoothly past x = 6.
    const int v = (DecayTable[static_cast<std::size_t>(x % 7)] * c) >> (x / 7 + 3);
    const int d = e >= 19 ? ((32 - e) * c) >> 2 : (v >= 255 ? 254 : v);
    if (e < 6) return {d, lossEstimate(size, d)};
    const int m = std::min(v >> 3, size);
    if (e >= 27) return {d, m};
    // e is 6 to 26 here, which exactly spans the 21 entries; widening either bound needs a longer
    // table.
    const int w = BlendTable[static_cast<std::size_t>(e - 6)];
    return {d, (m * w + lossEstimate(size, d) * (256 - w) + 128) >> 8};
}

// Units come out by descending byte but ascending bit, so bits 1 and 3 of byte 2 give 17, then 19.
// Callers that stop early on a running total depend on this order. The mask repeats for each byte
// and so can select units by parity.
int CoreWalkRelatedUnits(const RelationMatrix& relations, int u, std::uint8_t mask,
                         std::array<std::uint8_t, UnitCount>& out) {
    int n = 0;
    for (int j = RelationMatrix::RowBytes - 1; j >= 0; --j) {
        // The byte's set bits, lowest first.
        for (unsigned bits = relations.rowByte(u, j) & mask; bits != 0; bits &= bits - 1)
            out[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(8 * j + std::countr_zero(bits));
    }
    return n;
}

UnitAssessment::UnitAssessment(Core& core) : core_(core), pos_(core.position()), ev_(core.evaluation()) {}

void UnitAssessment::AssessUnits() {
    const int top = std::min(highest(), UnitHighest);
    std::array<int, 2> weak{};
    for (int u = 1; u <= top; ++u)
        if (hasStones(u) && ev_.UnitRoom[u] > 6 && ev_.UnitLifeScore[u] < 16) ++weak[static_cast<std::size_t>(u & 1)];
    // Bit 1 stands for the odd side and bit 2 for the even side, each set when that side has at
    // least two roomy units with a low life score.
    weakSides_ = (weak[1] >= 2 ? 1 : 0) | (weak[0] >= 2 ? 2 : 0);
    readings_ = 0;
    for (int u = 1; u <= top; ++u) {
        if (!hasStones(u)) continue;
        // On entry a nonzero count means "do not read this unit". It is cleared here because
        // CountUnitLiberties adds onto whatever the field holds.
        if (ev_.UnitLiberties[u] != 0)
            ev_.UnitLiberties[u] = 0;
        else
            ReadUnitEyes(u);
    }
    CountUnitLiberties();
    if (readings_ != 0) CoreCaptureFollowUp();
    weakSides_ = 0;
    shareRoom();
}

void UnitAssessment::ReadUnitEyes(int u) {
    const int life = ev_.UnitLifeScore[u];
    const int room = ev_.UnitRoom[u];
    const bool sideWeak = weakSides_ & ((u & 1) ? 1 : 2);
    const int r = room - 7;
    // Outside the weak-side and small-room cases, the unit must lie inside an ellipse around room
    // 7 and life 0. With room 17, life 15 gives 100 + 900 and is read, while life 16 gives 1124
    // and is not.
    const bool read = life <= 16 && (sideWeak || room <= 7 || (r < 32 && r * r + 4 * life * life < 1089));
    if (!read) {
        ev_.UnitEyeEstimate[u] = 0;
        // An unread unit has its score raised by half, so 16 becomes 24 and passes as free of
        // danger later.
        ev_.UnitLifeScore[u] = saturated(life + life / 2);
        return;
    }
    UnitAnalysis analysis(core_);
    analysis.CoreUnitAnalysis(u, true);
    const AnalysisRecord& rec = ev_.Analysis;
    const int estimate = std::min(rec.penalty, 255);
    ev_.UnitEyeEstimate[u] = static_cast<std::uint8_t>(estimate);
    // Fetched again, since `life` was taken before the analysis ran.
    const int l = ev_.UnitLifeScore[u];
    if (l >= estimate + 24) return;
    // A provisional mark: shareRoom replaces it with the final danger.
    pos_.GroupState[u] = 1;
    ++readings_;
    if (l == 0 || room >= 6 || pos_.header.Level < 3 || l - estimate > 27) return;
    markVitalPoints(u, l + estimate, l - estimate);
}

// c is the life score plus the eye estimate and d the score minus it; d may be negative. In the
// mark byte, neighbouring bits form pairs that swap between odd and even units, as 0x34 and 0x38
// do.
void UnitAssessment::markVitalPoints(int u, int c, int d) {
    const AnalysisRecord& rec = ev_.Analysis;
    const bool odd = u & 1;
    bool strongBefore = false;
    for (int i = 0; i < rec.vitalCount; ++i) {
        const AnalysisRecord::Vital& e = rec.vitals[static_cast<std::size_t>(i)];
        const int p = e.point();
        if (e.flags() >= 0x20) {
            // Set even when the point turns out to be occupied, so later entries are still tested
            // for closeness.
            strongBefore = true;
            if (pos_.CoreBoard[p] != 0) continue;
            alert(p);
            const int v = e.value();
            if (v >= 6) {
                if (c >= 12 && d <= 24) vital(p) |= odd ? 0x34 : 0x38;
            } else {
                vital(p) |= odd ? 0x04 : 0x08;
                if (c >= 12 && d <= 27) vital(p) |= odd ? 0x80 : 0x40;
                if (d <= 24) vital(p) |= odd ? 0x40 : 0x80;
            }
            continue;
        }
        bool nearEarlier = false;
        // Once a strong entry has been seen, the test covers all earlier entries, weak ones
        // included; a repeat of the same point does not count as near.
        for (int j = 0; j < i && strongBefore; ++j) {
            const int q = rec.vitals[static_cast<std::size_t>(j)].point();
            const int dx = pointColumn(q) - pointColumn(p);
            const int dy = pointRow(q) - pointRow(p);
            nearEarlier = nearEarlier || (q != p && std::abs(dx) <= 1 && std::abs(dy) <= 1);
        }
        if (!nearEarlier) followUpMarks(p);
    }
    markEyeShapeVitals(u, c, d);
    if (d >= 0 && d <= 24 && c >= 12)
        for (int i = 0; i < rec.metCount; ++i) followUpMarks(rec.met[static_cast<std::size_t>(i)]);
}

// The eye-shape pass's vital points of u, from the last back: the first
// urgency level marks u's own bits, the second the other side's. The
// reader's result words are turned into marks by the analysis itself, and
// carry neither a unit nor a second level.
void UnitAssessment::markEyeShapeVitals(int u, int c, int d) {
    const bool odd = u & 1;
    // Read as a byte without sign, a negative difference is far.
    const bool near = d >= 0 && d <= 24;
    const bool within = d >= 0 && d <= 27;
    // The count is capped at the slots of the table, so a larger count cannot index past its end.
    for (int i = std::min(ev_.VitalPointCount, EvaluationTables::VitalPointSlots) - 1; i >= 0; --i) {
        const EvaluationTables::VitalPoint& e = ev_.VitalPoints[static_cast<std::size_t>(i)];
        const int p = e.point;
        if (e.group != u || !isGridPoint(p)) continue;
        const int a = urgencyFirst(e.urgency);
        const int b = urgencySecond(e.urgency);
        std::uint8_t bits = 0;
        if (a != 0 && near) {
            if (a <= 2 && c >= 12)
                bits |= a == 1 ? (odd ? 0x01 : 0x02) : (odd ? 0x10 : 0x20);
            else if (a >= 3 && c >= 9)
                bits |= odd ? 0x40 : 0x80;
        }
        // The second level uses the partner bits of the first. For an odd unit with levels 1 and
        // 3, c 15 and d 10, the result is 0x01 | 0x80 = 0x81; an even unit gets 0x42.
        if (b != 0 && c >= 12) {
            if (b <= 2 && near)
                bits |= b == 1 ? (odd ? 0x02 : 0x01) : (odd ? 0x20 : 0x10);
            else if (b >= 3 && within)
                bits |= odd ? 0x80 : 0x40;
        }
        if (bits == 0) continue;
        vital(p) |= bits;
        alert(p);
    }
}

void UnitAssessment::alert(int p) {
    // Nested evaluations leave the point marks alone, though the vital bits are still written.
    if (ev_.NestedFlag == 0) pos_.PointMarks[p] |= MarkEvaluate;
}

void UnitAssessment::followUpMarks(int p) {
    const int a = std::abs(static_cast<int>(pos_.AreaValue[p]));
    if (a < 3) return;
    auto stoneAt = [&](int q) { return pos_.CoreBoard[q] != 0 && pos_.CoreBoard[q] != OffBoard; };
    auto mark = [&](int q) {
        bool near = false;
        for (int o : {-1, -GridWidth - 1, -GridWidth, -GridWidth + 1, 1, GridWidth + 1, GridWidth, GridWidth - 1})
            near = near || stoneAt(q + o);
        if (!near) return;
        alert(q);
        // 0x55 and 0xAA split the byte into the two halves of the pairs, and a half that already
        // holds a bit is left as it is. A byte of 0x10 becomes 0x12.
        if (!(vital(q) & 0x55)) vital(q) |= 0x01;
        if (!(vital(q) & 0xAA)) vital(q) |= 0x02;
    };
    if (a == 3) {
        bool touches = false;
        for (int o : {-1, -GridWidth, 1, GridWidth}) touches = touches || stoneAt(p + o);
        if (!touches) return;
        for (int o : {-1, -GridWidth, 1, GridWidth})
            if (pos_.CoreBoard[p + o] == 0 && pos_.AreaValue[p + o] == 0) mark(p + o);
        return;
    }
    for (int o : {-1, -GridWidth - 1, -GridWidth, -GridWidth + 1, 1, GridWidth + 1, GridWidth, GridWidth - 1}) {
        const int q = p + o;
        if (isGridPoint(q) && pos_.CoreBoard[q] == 0 && std::abs(static_cast<int>(pos_.AreaValue[q])) < 4) mark(q);
    }
}

void UnitAssessment::CountUnitLiberties() {
    const PositionHeader& h = pos_.header;
    // A nested evaluation of the search records the unit of interest for the
    // strings of that unit's side (GroupUnitTable).
    std::array<std::uint8_t, ChainIdCount>& groupUnits = core_.search().GroupUnitTable;
    const bool nested = static_cast<std::int8_t>(ev_.NestedFlag) > 0;
    if (nested)
        std::fill(groupUnits.begin() + 1, groupUnits.begin() + 1 + std::min<int>(h.ChainStones[0], ChainIdCount - 1),
                  0);
    // Each string is counted once, for the unit of its highest-numbered point, whereas StringUnit
    // is rewritten at each stone and ends with the unit of the lowest.
    std::array<bool, ChainIdCount> met{};
    for (int p = LastPoint; p >= FirstPoint; --p) {
        const std::uint8_t s = pos_.CoreBoard[p];
        const int u = pos_.PointGroup[p];
        if (s == 0 || s == OffBoard || u == 0 || u >= UnitCount) continue;
        if (s < LoneIdFirst) ev_.StringUnit[s] = static_cast<std::uint8_t>(u);
        if (nested && u == ev_.UnitOfInterest && s < LoneIdFirst && ((s ^ u) & 1) == 0 && groupUnits[s] == 0)
            groupUnits[s] = static_cast<std::uint8_t>(u);
        if (met[s]) continue;
        met[s] = true;
        // 0xFF is a fixed value here: neither this scan nor the closing loop changes it.
        if (ev_.UnitLiberties[u] == 0xFF) continue;
        const int l = h.ChainLibs[s];
        if (((s ^ u) & 1) == 0) {
            const int rescue = ev_.UnitRescue[u];
            // Byte additions that wrap, as the counts were kept.
            ev_.UnitRescue[u] = static_cast<std::uint8_t>(std::max(rescue, l) +
                                                          (std::min(rescue, l) > 2 ? std::min(rescue, l) - 2 : 0));
            const int libs = ev_.UnitLiberties[u];
            ev_.UnitLiberties[u] =
                static_cast<std::uint8_t>(std::max(libs, l) + (std::min(libs, l) > 3 ? std::min(libs, l) - 3 : 0));
        } else {
            const int n = h.ChainStones[s];
            // A string of the other side inside the unit adds more the bigger and freer it is: 3
            // stones with 4 liberties give 3 + 6 + 0 = 9. A single stone with one liberty gives -1
            // and is ignored.
            const int added = 2 * n - 3 + triangle(l + n - 4) + triangle(n - 4);
            if (added > 0 && added < 128)
                ev_.UnitLiberties[u] = static_cast<std::uint8_t>(ev_.UnitLiberties[u] + added);
        }
    }
    for (int u = std::min(highest(), UnitHighest); u >= 1; --u) {
        if (!hasStones(u) || ev_.UnitLiberties[u] == 0xFF) continue;
        ev_.UnitLiberties[u] = saturated(ev_.UnitLiberties[u] + ev_.UnitRescue[u] + ev_.UnitRoom[u]);
        ev_.UnitRescue[u] = 0;
    }
}

void UnitAssessment::shareRoom() {
    const int top = std::min(highest(), UnitHighest);
    std::array<long, 2> sums{};
    std::array<int, 2> takers{};
    // 0xFF means "no share". The field first holds the weakness g, then the share made from it.
    for (int u = 1; u <= top; ++u) ev_.UnitWeakness[u] = 0xFF;
    std::array<std::uint8_t, UnitCount> related{};
    for (int u = top; u >= 1; --u) {
        const int room = ev_.UnitRoom[u];
        const int life = ev_.UnitLifeScore[u];
        if (!hasStones(u) || room <= 6 || life >= 24) continue;
        int g = 24 - life;
        int size = ev_.UnitStones[u];
        if (size < 20) {
            const int n = CoreWalkRelatedUnits(ev_.UnitRelations, u, enemyMask(u), related);
            for (int i = 0; i < n && size < 20; ++i) {
                const int v = related[static_cast<std::size_t>(i)];
                // A weak related enemy unit adds at most half its stones, reached at life 0.
                if (ev_.UnitLifeScore[v] < 24) size += ((24 - ev_.UnitLifeScore[v]) * ev_.UnitStones[v]) / 48;
            }
            if (size < 20) {
                if (size <= 10) continue;
                // Between 10 and 20 the weakness fades in: g 12 at size 15 becomes 6.
                g = (g * (size - 10) + 5) / 10;
            }
        }
        if (g == 0) continue;
        ev_.UnitWeakness[u] = saturated(g);
        sums[static_cast<std::size_t>(u & 1)] += static_cast<long>(room - 6) * g;
        ++takers[static_cast<std::size_t>(u & 1)];
    }
    for (int u = 1; u <= top; ++u) {
        std::uint8_t& share = ev_.UnitWeakness[u];
        if (share == 0xFF) continue;
        const auto side = static_cast<std::size_t>(u & 1);
        // A lone taker has no one to divide with and keeps its room.
        if (takers[side] == 1) {
            share = 0xFF;
            continue;
        }
        // This must finish before the next loop shrinks UnitRoom, or the weights would no longer
        // match their sum. Weights of 30 and 10 give shares of 192 and 64.
        const long weight = static_cast<long>(ev_.UnitRoom[u] - 6) * share * 65536 / sums[side];
        // A whole side's weight would read as "no share": the scale stops at 254.
        share = static_cast<std::uint8_t>(std::min<long>((weight + 128) / 256, 254));
    }
    for (int u = top; u >= 1; --u) {
        if (!hasStones(u)) {
            pos_.GroupState[u] = 0;
            ev_.UnitLoss[u] = 0;
            continue;
        }
        const int room = ev_.UnitRoom[u];
        const int share = ev_.UnitWeakness[u];
        if (room > 6 && share != 0xFF) {
            int a = 0;
            const int n = CoreWalkRelatedUnits(ev_.UnitRelations, u, friendMask(u), related);
            for (int i = 0; i < n && a != 0xFF; ++i) {
                const int life = ev_.UnitLifeScore[related[static_cast<std::size_t>(i)]];
                if (life == 0) continue;
                a += life < 24 ? (life * share + 24) / 48 : share / 2;
                // Reaching 0xFF ends the sum and leaves the room whole, as strong friends make up
                // for the division.
                if (a >= 256) a = 0xFF;
            }
            if (a != 0xFF) {
                const int e = room - 6;
                const int h = e / 2;
                // Half the room above 6 is kept and the rest scaled by a / 256; 0x680 restores the
                // 6 and adds a half for rounding. Room 20 with a 128 becomes 7 + 10 = 17, and with
                // a 0 it becomes 13.
                ev_.UnitRoom[u] = saturated(h + ((((e - h) * a + 0x680) & 0xFFFF) >> 8));
            }
        }
        const DangerAndLoss d = CoreLifeToDanger(ev_.UnitRoom[u], ev_.UnitLifeScore[u], ev_.UnitStones[u]);
        pos_.GroupState[u] = saturated(d.danger);
        ev_.UnitLoss[u] = saturated(d.loss);
    }
}

}  // namespace nuvrad
