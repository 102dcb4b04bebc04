// How much room a move gains: the scale of a region's extent, the openness
// of an empty point, the room accumulator's region rules, the area sweeps
// and the award scaled by the room found.

#include "CandidateRules.h"

#include <algorithm>

namespace nuvrad {

using namespace candidate;

namespace {

constexpr std::uint8_t NoRegionFlag = 0x80;
constexpr std::uint8_t StrongInfluenceFlag = 0x04;

// The cells an openness measure counts, relative to the measured point,
// for the up-and-right direction; the nearer ones first.
constexpr Cell NearCells[] = {N2W1, N2, N2E1, N1E2, E2};
constexpr Cell FarCells[] = {N3W1, N3, N3E1, N1E3, E3, N2E2};

int signedFlags(std::uint8_t f) { return static_cast<std::int8_t>(f); }

}  // namespace

// Maps an extent to 0..5: extents up to 2 stand for themselves and negatives give 0, 3 to 8 give
// 3, 9 to 16 give 4, and 17 upward gives 5.
int CandidateRules::CoreRegionScale(int extent) {
    if (extent <= 2) return std::max(extent, 0);
    return std::min(5, 3 + (extent - 1) / 8);
}

// Raises room to half the region's scale, rounded up, so an extent of 10 (scale 4) offers 2. A
// region not found leaves room alone and sets the top flag bit, which finishRoom sees as a
// negative value.
void CandidateRules::CoreRegionMax(const GroupFacts& region) {
    if (!region.found) {
        roomFlags |= NoRegionFlag;
        return;
    }
    room = std::max(room, (CoreRegionScale(region.valueB) + 1) / 2);
}

void CandidateRules::CoreRegionAdd(const GroupFacts& region) {
    if (!region.found) return;
    const int s = CoreRegionScale(region.valueB) - 1;
    if (s <= 0) return;
    // A room of 0 or -1 is replaced rather than added to, so the -1 penalty does not reduce the
    // gain.
    room = room > 0 ? room + s / 2 : s / 2;
}

int CandidateRules::CoreOpenness(Cell q) {
    const int l = line(q);
    if (l < 4 || l == OffBoard) return 0;
    CandidateRules at(core_);
    const ViewKeeper keep(core_.position());
    if (!at.openLike(*this, point(q))) return 0;
    for (const Cell c : {W, N, E, S, SW, NW, NE, SE})
        if (!at.is(c, Empty)) return 0;
    const Mirror mirrored(at, masks.mirrored);
    const auto blockers = [&](const auto& cells) {
        int n = 0;
        for (const Cell c : cells) n += at.is(c, masks.blocker) ? 1 : 0;
        return n;
    };
    // One near blocker caps the openness at 1 and two end it at 0, so the farther cells matter
    // only with none near: 3 when they are clear, 2 with one blocker, 1 with more.
    const int nearer = blockers(NearCells);
    if (nearer > 0) return nearer == 1 ? 1 : 0;
    const int farther = blockers(FarCells);
    return farther == 0 ? 3 : (farther == 1 ? 2 : 1);
}

// Adds the room found to both awards. Halving rounds up and changes the member itself: a room of 5
// halved twice goes to 3, then 2. Example: base 12 with room 1 gives (12 * 4 + 3) / 6 + 1 = 9,
// while room 3 gives 15.
void CandidateRules::scaledAward(int ownBase, int oppBase, int halvings) {
    if (room > 0) {
        for (int i = 0; i < halvings; ++i) room = (room + 1) / 2;
        room = std::min(room, 5);
    }
    const int r = room;
    if (r >= 3) {
        addOwn(ownBase + r);
        addOpp(oppBase + r);
        return;
    }
    // x (r + 3) / 6, a remainder of 3 or more rounding up; R = -1 gives 2/6.
    const auto scaled = [r](int x) { return (x * (r + 3) + 3) / 6 + std::max(r, 0); };
    addOwn(scaled(ownBase));
    addOpp(scaled(oppBase));
}

// Merges the flags of openness and probes into room. Read as signed, a set top bit makes them
// negative, so one missing region adds baseScale and outweighs the other flags. Otherwise the
// influence bit counts 1 on top of the openness: 4 | 2 = 6 becomes 3.
void CandidateRules::finishRoom() {
    const int f = signedFlags(roomFlags);
    if (f <= -2) {
        room += baseScale;
    } else if (f > 0) {
        const int v = f >= 4 ? f - 3 : f;
        room = std::max(room, v);
    }
}

void CandidateRules::areaProbe(Cell c, bool opponent, bool& neutral) {
    // Reported as true only for an empty cell with influence from -3 to 3, which tells the sweep
    // that the way outward is still open.
    neutral = false;
    const Want mine = opponent ? Opp : Own;
    const int strong = opponent ? -mapA(c) : mapA(c);
    if (is(c, mine)) {
        CoreRegionMax(regionInfo(c));
    } else if (is(c, Empty)) {
        if (strong >= 4)
            CoreRegionMax(regionInfo(c));
        else if (strong <= -4)
            roomFlags |= StrongInfluenceFlag;
        else
            neutral = true;
    }
}

void CandidateRules::ownAreaSweep() {
    bool first = false;
    areaProbe(NE, false, first);
    if (first) {
        bool up = false;
        bool side = false;
        bool ignored = false;
        areaProbe(N2E1, false, up);
        areaProbe(N1E2, false, side);
        if (up && side) areaProbe(N2E2, false, ignored);
        areaProbe(N2, false, ignored);
        areaProbe(E2, false, ignored);
        // Farther out only along the lines that stayed open.
        if (up) areaProbe(N3E1, false, ignored);
        if (side) areaProbe(N1E3, false, ignored);
    } else {
        bool ignored = false;
        areaProbe(N2W1, false, ignored);
        areaProbe(S1E2, false, ignored);
    }
    finishRoom();
}

void CandidateRules::oppAreaSweep() {
    bool ignored = false;
    for (const Cell c : {NW, N2E1, S1W2, N2W1, N1W2, N2W2, N2, W2, N3W1, N1W3}) areaProbe(c, true, ignored);
    finishRoom();
}

// Sets the starting room and flags for the sweep that follows. With baseScale 2 and openness 3,
// room becomes 5 and the flags 2. With no openness, room is 0, or -1 if baseScale is 0 too.
void CandidateRules::measureOpenness(Cell first, Cell second, Cell third) {
    int best = CoreOpenness(first);
    if (best != 3) {
        for (const Cell c : {second, third})
            if (is(c, Empty)) best = std::max(best, CoreOpenness(c));
    }
    roomFlags = static_cast<std::uint8_t>(best);
    if (roomFlags == 0) {
        room = baseScale != 0 ? 0 : -1;
    } else {
        room = baseScale + roomFlags;
        roomFlags = static_cast<std::uint8_t>((roomFlags + 1) / 2);
    }
}

// The order matters: baseScale and masks must be set before measureOpenness reads them, and
// measureOpenness overwrites roomFlags, so it has to run before the sweep collects its own flags.
int CandidateRules::measureRoom(Cell stone, bool opponent) {
    room = 0;
    roomFlags = 0;
    baseScale = scaleAt(stone);
    masks = {opponent ? Own : Opp, opponent};
    if (opponent) {
        measureOpenness(NW, N2W1, N2);
        oppAreaSweep();
    } else {
        measureOpenness(NE, N2E1, N2);
        ownAreaSweep();
    }
    return room;
}

}  // namespace nuvrad
