// The unit builder's scans: room and area around empty points (level 5 and
// above), liberty pairs and edges (below level 5).

#include "FrameCells.h"
#include "InfluencePass.h"
#include "UnitBuilder.h"

#include <algorithm>

namespace nuvrad {

namespace {

// The weight of each neighbourhood code in the room scan: codes 0-3, 4-7,
// 8-11, 12-19, 20-35 and 36 on weigh 6 down to 1.
constexpr std::array<std::uint8_t, NeighbourCount> ScanWeights = [] {
    constexpr std::array<int, 5> ends{4, 8, 12, 20, 36};
    std::array<std::uint8_t, NeighbourCount> w{};
    for (int code = 0; code < NeighbourCount; ++code) {
        int weight = 6;
        for (int end : ends) weight -= code >= end ? 1 : 0;
        w[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(weight);
    }
    return w;
}();
static_assert(ScanWeights[3] == 6 && ScanWeights[4] == 5 && ScanWeights[11] == 4 && ScanWeights[12] == 3 &&
              ScanWeights[35] == 2 && ScanWeights[36] == 1 && ScanWeights[55] == 1);

int scanWeight(int code) { return ScanWeights[static_cast<std::size_t>(code)]; }

// A record's terms by its weight (1 to 6): the pressure before the
// influence shift, the support factor, and the candidate value away from
// strong influence (off line 2, then on it).
constexpr std::array<int, 7> PressureByWeight{0, 1, 2, 3, 4, 5, 9};
constexpr std::array<int, 7> SupportByWeight{0, 0, 1, 2, 3, 1, 5};
constexpr std::array<std::array<int, 7>, 2> CandidateByWeight{{{0, 1, 2, 6, 8, 0, 0}, {0, 1, 2, 6, 8, 6, 0}}};

struct FarRule {
    Cell target;
    int weight;
    std::initializer_list<Cell> empty;
};

// Far stones of a diagonal stone D (by D: SW, NW, NE, SE), first match wins.
const std::array<std::array<FarRule, 4>, 4> FarRules{{
    {{{W2, 4, {NW, N1W2}}, {S2, 4, {SE, S2E1}}, {S1W2, 3, {NW, W2, N1W2}}, {S2W1, 3, {SE, S2, S2E1}}}},
    {{{W2, 4, {SW, S1W2, N1W2}}, {N2, 4, {NE, N2W1, N2E1}}, {N1W2, 3, {SW, W2, S1W2}}, {N2W1, 3, {NE, N2, N2E1}}}},
    {{{E2, 4, {SE, N1E2, S1E2}}, {N2, 4, {NW, N2W1, N2E1}}, {N1E2, 3, {SE, E2, S1E2}}, {N2E1, 3, {NW, N2, N2W1}}}},
    {{{E2, 4, {NE, N1E2, S1E2}}, {S2, 4, {SW, S2W1, S2E1}}, {S1E2, 3, {NE, E2, N1E2}}, {S2E1, 3, {SW, S2, S2W1}}}},
}};

// Reopening after a diagonal stone: two sides, each (two cells that must
// be empty, the reopened code, then the code reopened when that one is empty).
struct Reopen {
    Cell a, b, first, second;
};
const std::array<std::array<Reopen, 2>, 4> Reopens{{
    {{{W, NW, W2, S1W2}, {S, SE, S2, S2W1}}},
    {{{N, NE, N2, N2W1}, {W, SW, W2, N1W2}}},
    {{{E, SE, E2, N1E2}, {N, NW, N2, N2E1}}},
    {{{S, SW, S2, S2E1}, {E, NE, E2, S1E2}}},
}};

}  // namespace

void UnitBuilder::recordRoom(int q, int w, RoomScan& scan) {
    const int u = unitAt(q);
    const std::uint8_t at = scan.slot[static_cast<std::size_t>(u)];
    RoomEntry entry{static_cast<std::uint8_t>(u), 0, 0, 0};
    if (scan.sidesOnly) {
        if (at != NoSlot) return;
    } else {
        // A scan with entries is never strong: strong scans are area-only.
        const auto weight = static_cast<std::size_t>(w);
        const int vq = pos_.AreaValue[q];
        const int a = vq < 0 ? -vq : vq;
        const int L = ev_.UnitLifeScore[u];
        entry.pressure = PressureByWeight[weight] >> std::min(a, 15);
        const int m = SupportByWeight[weight];
        if (w == 6) {
            entry.support = -20;
        } else {
            // L and m are not negative: the shift is the division by 8.
            entry.support = L > 8 ? m : (L * m) >> 3;
            entry.candidate = CandidateByWeight[scan.lineTwo ? 1 : 0][weight];
            if (a >= 3 && pos_.header.ChainLibs[cell(q)] < 4) --entry.candidate;
        }
        if (at != NoSlot) {
            RoomEntry& e = scan.entries[at];
            e.pressure += entry.pressure;
            e.support += entry.support;
            if (scan.sides[static_cast<std::size_t>(u & 1)].highest < 5 && entry.candidate > e.candidate)
                e.candidate = entry.candidate;
            return;
        }
    }
    RoomSide& side = scan.sides[static_cast<std::size_t>(u & 1)];
    if (w > side.highest) {
        side.highest = w;
        side.units[0] = static_cast<std::uint8_t>(u);
        side.count = 1;
    } else if (w == side.highest && side.count < 7) {
        side.units[static_cast<std::size_t>(side.count++)] = static_cast<std::uint8_t>(u);
    }
    if (scan.count < NeighbourCount) {
        scan.slot[static_cast<std::size_t>(u)] = static_cast<std::uint8_t>(scan.count);
        scan.entries[static_cast<std::size_t>(scan.count++)] = entry;
    }
}

bool UnitBuilder::farStone(int p, int code, RoomScan& scan) {
    const int d = p + NeighbourOffsets[static_cast<std::size_t>(code)];
    const int colour = chainColour(cell(d));
    auto at = [&](Cell c) { return p + NeighbourOffsets[c]; };
    auto empty = [&](Cell c) { return cell(at(c)) == 0; };
    for (const FarRule& rule : FarRules[static_cast<std::size_t>(code - 4)]) {
        const int x = at(rule.target);
        if (!stone(x) || chainColour(cell(x)) == colour) continue;
        if (!std::all_of(rule.empty.begin(), rule.empty.end(), empty)) continue;
        const int u = unitAt(x);
        if (u == 0 || (u & 1) != (cell(x) & 1)) return false;
        recordRoom(x, rule.weight, scan);
        return true;
    }
    return true;
}

void UnitBuilder::reopenAfter(int p, int code, std::uint64_t& hidden) {
    auto empty = [&](Cell c) { return cell(p + NeighbourOffsets[c]) == 0; };
    auto reopen = [&](Cell c) { hidden &= ~(std::uint64_t{1} << c); };
    for (const Reopen& r : Reopens[static_cast<std::size_t>(code - 4)]) {
        if (!empty(r.a) || !empty(r.b)) continue;
        reopen(r.first);
        if (empty(r.first)) reopen(r.second);
    }
}

PointBits UnitBuilder::UnitStonesOfOwnColour() const {
    const PointBits stones = PointBits::stonesOf(pos_.CoreBoard);
    PointBits counted;
    stones.forEach([&](int q) {
        const int u = unitAt(q);
        if (u != 0 && (u & 1) == (cell(q) & 1)) counted.set(q);
    });
    return counted;
}

void UnitBuilder::ScanRoom(int p) { scanRoom(p, UnitStonesOfOwnColour(), core_.offBoardCodes(p)); }

void UnitBuilder::scanRoom(int p, const PointBits& counted, std::uint64_t offCodes) {
    const int vp = pos_.AreaValue[p];
    const int magnitude = std::min(vp < 0 ? -vp : vp, 6);
    const int lp = pos_.PointLine[p];
    // A point of a unit adds to no area, and it gives room only at line
    // class 2 or more and below an influence of 4 (at 4 or more no entry is
    // a candidate): for it such a scan would change nothing.
    if (unitAt(p) != 0 && (lp < 2 || magnitude >= 4)) return;
    RoomScan scan;
    scan.slot.fill(NoSlot);
    scan.strong = magnitude >= 4;
    scan.lineTwo = lp == 2;
    // Where no entry can give room, the point (of no unit) adds area only.
    scan.sidesOnly = lp < 2 || scan.strong;
    // The codes in the shadow of a stone met so far. Only on-board codes are
    // visited, so the shadow bits of codes off the board are never read.
    std::uint64_t hidden = 0;
    const bool plainCross =
        cell(p - 1) == 0 && cell(p + 1) == 0 && cell(p - GridWidth) == 0 && cell(p + GridWidth) == 0;
    // The on-board codes whose point holds a stone of a unit of its colour.
    const std::uint64_t met = counted.codesAround(p) & ~offCodes;
    // The codes that cast a shadow come first (all below 36); a far code
    // only records, so those the near codes leave unshadowed are taken after.
    constexpr std::uint64_t NearCodes = (std::uint64_t{1} << 36) - 1;
    for (std::uint64_t near = met & NearCodes; near != 0; near &= near - 1) {
        const int code = __builtin_ctzll(near);
        if ((hidden >> code) & 1) {
            hidden |= shadowBits(code);
            continue;
        }
        const int w = scanWeight(code);
        recordRoom(p + NeighbourOffsets[static_cast<std::size_t>(code)], w, scan);
        if (w == 5 && pos_.AreaValue[p + NeighbourOffsets[static_cast<std::size_t>(code)]] != 0) {
            if (plainCross && !farStone(p, code, scan)) continue;
            hidden |= shadowBits(code);
            reopenAfter(p, code, hidden);
        } else {
            hidden |= shadowBits(code);
        }
    }
    for (std::uint64_t far = met & ~NearCodes & ~hidden; far != 0; far &= far - 1) {
        const int code = __builtin_ctzll(far);
        recordRoom(p + NeighbourOffsets[static_cast<std::size_t>(code)], scanWeight(code), scan);
    }
    const int count = scan.count;
    const auto& entries = scan.entries;
    // Room for each unit met.
    constexpr std::array<int, 7> g{0, 2, 1, 1, 2, 2, 3};
    const int c = 2 * (4 + g[static_cast<std::size_t>(magnitude)] - lp);
    if (!scan.sidesOnly) {
        // Per side: the pressure and support of its entries, and whether an
        // entry's support is negative. With none negative no running sum
        // of supports falls below 0, so a unit's sums come from the totals.
        std::array<int, 2> pressure{};
        std::array<int, 2> support{};
        std::array<bool, 2> anyNegative{};
        for (int i = 0; i < count; ++i) {
            const RoomEntry& e = entries[static_cast<std::size_t>(i)];
            const auto side = static_cast<std::size_t>(e.unit & 1);
            pressure[side] += e.pressure;
            support[side] += e.support;
            anyNegative[side] = anyNegative[side] || e.support < 0;
        }
        for (int i = 0; i < count; ++i) {
            const RoomEntry& e = entries[static_cast<std::size_t>(i)];
            if (e.candidate == 0) continue;
            const auto side = static_cast<std::size_t>(e.unit & 1);
            const int other = pressure[1 - side];
            int same = support[side] - e.support;
            if (anyNegative[side]) {
                same = 0;
                bool negative = false;
                for (int j = 0; j < count; ++j) {
                    const RoomEntry& o = entries[static_cast<std::size_t>(j)];
                    if ((o.unit & 1) != (e.unit & 1) || j == i) continue;
                    same += o.support;
                    negative = negative || same < 0;
                }
                if (negative) continue;
            }
            const int h = (other + c - same) >> 1;
            const int v = e.candidate - h;
            if (v > 1) ev_.UnitRoom[e.unit] = static_cast<std::uint8_t>(std::min(ev_.UnitRoom[e.unit] + v / 2, 127));
        }
    }
    if (unitAt(p) != 0) return;
    const int o = pos_.TerritoryValue[p];
    for (int side = 1; side >= 0; --side) {
        const RoomSide& mine = scan.sides[static_cast<std::size_t>(side)];
        const RoomSide& theirs = scan.sides[static_cast<std::size_t>(1 - side)];
        if (mine.count == 0 || (lp >= 3 && mine.highest < 3 && theirs.highest < 5)) continue;
        const int x = std::max(side == 1 ? 6 + o : 6 - o, 0);
        const int n = mine.count;
        const int share = n >= 2 ? (x + n / 2) / n : x;
        for (int i = 0; i < n; ++i) addArea(mine.units[static_cast<std::size_t>(i)], share);
    }
}

void UnitBuilder::ScanLiberties(int p) {
    if (pos_.PointLine[p] <= 1) return;
    Pattern f{};
    if (!core_.LoadPattern(p, f)) return;
    auto blocks = [&](Cell c, int colour) { return f[c] == 3 || (f[c] != 0 && f[c] != colour); };
    int first = 0;
    int second = 0;
    bool blocked = false;
    if (f[W] != 0 && f[W] != 3 && f[W] == f[E] && f[N] == 0 && f[S] == 0) {
        first = p - 1;
        second = p + 1;
        const int c = f[W];
        blocked = (blocks(NW, c) || blocks(NE, c)) && (blocks(SW, c) || blocks(SE, c));
    } else if (f[N] != 0 && f[N] != 3 && f[N] == f[S] && f[W] == 0 && f[E] == 0) {
        first = p - GridWidth;
        second = p + GridWidth;
        const int c = f[N];
        blocked = (blocks(NW, c) || blocks(SW, c)) && (blocks(NE, c) || blocks(SE, c));
    } else {
        return;
    }
    const PositionHeader& h = pos_.header;
    if (h.ChainLibs[cell(first)] <= 2 || h.ChainLibs[cell(second)] <= 2 || blocked) return;
    const int a = unitAt(first);
    const int b = unitAt(second);
    if (a == 0 || b == 0 || a == b || !UnitLinks::sameSide(a, b)) return;
    links_.CoreMergeUnits(std::min(a, b), std::max(a, b));
    if (ev_.CandidateCount != 0) links_.FixCandidates(std::min(a, b), std::max(a, b));
}

void UnitBuilder::ScanEdges(int p) {
    if (stone(p)) return;
    struct SideFlags {
        bool adjacent = false, seen = false, zero = false, block = false, served = false;
    };
    std::array<SideFlags, 2> side{};
    const int own = unitAt(p);
    if (own != 0) side[static_cast<std::size_t>(own & 1)].block = true;
    int listed = 0;
    auto list = [&](int u) {
        auto end = ev_.UnitWorkList.begin() + listed;
        if (u != 0 && listed < WorkListSize && std::find(ev_.UnitWorkList.begin(), end, u) == end)
            ev_.UnitWorkList[static_cast<std::size_t>(listed++)] = static_cast<std::uint8_t>(u);
    };
    auto look = [&](int q, bool adjacent) {
        const int u = unitAt(q);
        list(u);
        if (!stone(q) || u == 0 || (cell(q) & 1) != (u & 1)) return;
        SideFlags& s = side[static_cast<std::size_t>(u & 1)];
        if (adjacent) s.adjacent = true;
        if (s.seen) {
            side[0].block = side[1].block = true;
            return;
        }
        s.seen = true;
        if (pos_.AreaValue[q] == 0) {
            if (s.zero)
                side[static_cast<std::size_t>(1 - (u & 1))].block = true;
            else
                s.zero = true;
        }
    };
    for (int d : {-1, -GridWidth, 1, GridWidth}) look(p + d, true);
    for (const auto& [h, v] :
         {std::pair{-1, GridWidth}, std::pair{-1, -GridWidth}, std::pair{1, -GridWidth}, std::pair{1, GridWidth}}) {
        if (cell(p + h) == 0 || cell(p + v) == 0) look(p + h + v, false);
    }
    const int lp = pos_.PointLine[p];
    for (int i = listed - 1; i >= 0; --i) {
        const int u = ev_.UnitWorkList[static_cast<std::size_t>(i)];
        if (ev_.UnitStones[u] == 0) continue;
        SideFlags& mine = side[static_cast<std::size_t>(u & 1)];
        const SideFlags& theirs = side[static_cast<std::size_t>(1 - (u & 1))];
        bool lineRule = false;
        if (!mine.block) {
            int room = -1;
            if (theirs.zero) {
                if (lp >= 3) room = 1;
            } else {
                lineRule = true;
                if (lp >= 4)
                    room = 3;
                else if (lp >= 2)
                    room = (mine.adjacent ? 2 : 3) - (lp == 2 ? 2 : 0);
            }
            if (room >= 0) {
                mine.served = true;
                ev_.UnitRoom[u] = static_cast<std::uint8_t>(std::min(ev_.UnitRoom[u] + room, 127));
            }
        }
        if (own == 0)
            ev_.UnitStones[u] = static_cast<std::uint8_t>(std::min(ev_.UnitStones[u] + (lineRule ? 2 : 1), 255));
    }
    if (side[0].served && side[1].served && ev_.NestedFlag == 0) pos_.PointMarks[p] |= MarkEvaluate;
}

}  // namespace nuvrad
