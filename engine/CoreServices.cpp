// Position restore and chain-neighbour services shared by the reading and
// judging routines.

#include "Core.h"

#include <algorithm>
#include <bit>

namespace nuvrad {

namespace {

// Answers questions about chains for the reading and judging code: which neighbours are short of
// liberties, where a chain's liberties lie, and which point might save a stone. The rescue search
// builds on the other two lists: it first looks for a neighbour in atari to capture, then tries
// extending by a probe. Both escape searches depend on lists_, which probes refill, so results
// must be read or copied before the next probe. The remaining functions put back parts of the
// snapshot or combine two values.
constexpr int ListRoom = 46;

}  // namespace

void Core::CoreRestoreSnapshot() { restoreSnapshot(false); }

void Core::CoreRestoreSnapshotWithStatus() { restoreSnapshot(true); }

// Despite its name it works on chain verdicts: ids without stones become free, the others take the
// snapshot's flags under the same id.
void Core::CoreResetGroupStatus() {
    PositionHeader& h = pos_.header;
    for (int id = h.ChainStones[0]; id >= 1; --id)
        h.ChainFlags[id] = h.ChainStones[id] == 0 ? FlagsFree : pos_.snapshot.header.ChainFlags[id];
}

void Core::CoreRestoreTotals() { pos_.header.HeaderWords = pos_.snapshot.header.HeaderWords; }

bool Core::CoreListWeakNeighbours(int chain, int bound, WeakNeighbours& out) const {
    out = {};
    // Lone-stone ids are refused because one id may stand for several separate stones. The list is
    // already emptied, so a false result leaves no old entries.
    if (chain <= 0 || chain >= LoneIdFirst) return false;
    const PositionHeader& h = pos_.header;
    const auto& b = pos_.CoreBoard;
    const int other = 3 - chainColour(chain);

    auto indexOf = [&](int id) {
        for (int i = 0; i < out.count; ++i)
            if (out.ids[static_cast<std::size_t>(i)] == id) return i;
        return -1;
    };
    auto contact = [&](int id, bool direct) {
        if (h.ChainLibs[id] > bound) return;
        const int at = indexOf(id);
        if (at >= 0) {
            // For a chain in atari the contact count is the number of its stones touching the
            // given chain. Other chains keep the value set when they were first found: 0 if
            // touching, 1 if across an empty point.
            if (direct && h.ChainLibs[id] == 1) ++out.contacts[static_cast<std::size_t>(at)];
            return;
        }
        if (out.count >= ListRoom) return;
        if (h.ChainLibs[id] == 1) {
            // Atari chains stay at the front, in the order found.
            const int slot = out.atariCount++;
            // Shifts the later entries up to open a slot behind the last atari chain: A, x, y with
            // a new atari chain B becomes A, B, x, y.
            for (int i = out.count; i > slot; --i) {
                out.ids[static_cast<std::size_t>(i)] = out.ids[static_cast<std::size_t>(i - 1)];
                out.contacts[static_cast<std::size_t>(i)] = out.contacts[static_cast<std::size_t>(i - 1)];
            }
            out.ids[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(id);
            out.contacts[static_cast<std::size_t>(slot)] = direct ? 1 : 0;
        } else {
            out.ids[static_cast<std::size_t>(out.count)] = static_cast<std::uint8_t>(id);
            out.contacts[static_cast<std::size_t>(out.count)] = direct ? 0 : 1;
        }
        ++out.count;
    };
    auto isOther = [&](std::uint8_t v) { return v != 0 && v < 0x80 && chainColour(v) == other; };

    // Only the points beside the chain's stones touch it.
    PointBits::matching(b, static_cast<std::uint8_t>(chain)).beside().forEach([&](int q) {
        if (!chainTouches(q, chain)) return;
        const std::uint8_t v = b[q];
        if (v != 0) {
            if (v != chain && v < 0x80) contact(v, true);
            return;
        }
        // With a bound of 1 only touching chains count. Otherwise an empty point with the chain on
        // one side and an enemy straight opposite also makes a contact.
        if (bound == 1) return;
        for (const auto& [one, two] : {std::pair{q - 1, q + 1}, std::pair{q - GridWidth, q + GridWidth}}) {
            if (b[one] == chain && isOther(b[two]))
                contact(b[two], false);
            else if (b[two] == chain && isOther(b[one]))
                contact(b[one], false);
        }
    });
    if (out.atariCount > 1) {
        // Most contacts first; equal counts keep their order.
        for (int i = 1; i < out.atariCount; ++i) {
            for (int j = i;
                 j > 0 && out.contacts[static_cast<std::size_t>(j)] > out.contacts[static_cast<std::size_t>(j - 1)];
                 --j) {
                std::swap(out.ids[static_cast<std::size_t>(j)], out.ids[static_cast<std::size_t>(j - 1)]);
                std::swap(out.contacts[static_cast<std::size_t>(j)], out.contacts[static_cast<std::size_t>(j - 1)]);
            }
        }
    }
    // A zero id ends the list; ListRoom caps the count at 46, so this goes to index 46 at most.
    out.ids[static_cast<std::size_t>(out.count)] = 0;
    return true;
}

// Returns at most four, so a result of 4 means four or more liberties. Entries of out past the
// returned count are not written.
int Core::CoreLibertyList(int chain, std::array<int, 4>& out) const {
    if (chain <= 0 || chain >= 122) return 0;
    // The empty neighbours of the chain's stones as bits, then the first
    // four of them in point order.
    PointBits liberties = PointBits::matching(pos_.CoreBoard, static_cast<std::uint8_t>(chain)).beside();
    liberties &= PointBits::matching(pos_.CoreBoard, 0);
    int found = 0;
    liberties.forEach([&](int q) {
        if (found < 4) out[static_cast<std::size_t>(found++)] = q;
    });
    return found;
}

// With joined set, lists_ must still hold the trial placement at the point. Otherwise only the
// first empty neighbour is tried, and it must give more than 2 liberties.
int Core::CoreFindEscapePoint(int point, int colour, int joined) {
    if (joined != 0) return CoreFindRescueMove(point, colour);
    if (!isGridPoint(point)) return 0;
    int q = 0;
    for (int side : {-1, 1, GridWidth, -GridWidth}) {
        if (pos_.CoreBoard[point + side] == 0) {
            q = point + side;
            break;
        }
    }
    if (q == 0) return 0;
    const KoFieldsGuard keepKo(pos_.header);
    const PlacementResult own = probe(q, colour);
    if (!own.placed || own.liberties <= 2) return 0;
    const PlacementResult theirs = probe(q, 3 - colour);
    // lists_ here belongs to the opponent's probe just above. The flag is added when their stone
    // there would join no friend and have one liberty, so callers must separate it from the point.
    return (theirs.placed && lists_.friendCount == 0 && theirs.liberties == 1) ? (q | EscapeInAtari) : q;
}

int Core::CoreFindRescueMove(int point, int colour) {
    const PositionHeader& h = pos_.header;
    const KoFieldsGuard keepKo(pos_.header);
    const std::uint8_t keep = sw_.KeepChain;
    // Copied because the probes below overwrite lists_.
    const PlacementLists trial = lists_;

    std::array<int, 4> candidates{};
    int candidateCount = 0;
    if (trial.friendCount == 1) {
        candidates[0] = trial.friends[0].id;
        candidateCount = 1;
    } else {
        sw_.KeepChain = 0;
        for (int i = trial.friendCount - 1; i >= 0; --i) {
            const int id = trial.friends[static_cast<std::size_t>(i)].id;
            if (id >= 0x80 || h.ChainLibs[id] < 2) continue;
            candidates[static_cast<std::size_t>(candidateCount++)] = id;
        }
    }

    int answer = 0;
    for (int i = 0; i < candidateCount; ++i) {
        const int g = candidates[static_cast<std::size_t>(i)];
        WeakNeighbours weak;
        if (CoreListWeakNeighbours(g, 1, weak) && weak.atariCount > 0) {
            std::array<int, 4> libs{};
            // Captures the neighbour in atari at its single liberty; the sort puts the one with
            // most contacts first.
            answer = CoreLibertyList(weak.ids[0], libs) > 0 ? libs[0] : 0;
            break;
        }
        std::array<int, 4> libs{};
        if (g >= LoneIdFirst || h.ChainLibs[g] < 2 || CoreLibertyList(g, libs) < 2) break;
        // Picks the liberty other than the point: with liberties 50 and 71, point 71 gives 50, and
        // point 50 or an unrelated point gives 71.
        const int target = libs[1] == point ? libs[0] : libs[1];
        sw_.KeepChain = static_cast<std::uint8_t>(g);
        const PlacementResult r = probe(target, colour);
        if (r.placed && r.liberties > 2) {
            answer = target;
            break;
        }
        // Another candidate is tried only if this extension reached exactly 2 liberties; any other
        // failure ends the search.
        if (!r.placed || r.liberties < 2 || candidateCount == 1) break;
    }
    sw_.KeepChain = keep;
    return answer;
}

// Approximates 256 times the root of a*a + b*b, plus 128 for rounding. For 30 and 40 it gives
// 12905, which is 50 after a shift by 8. The sum must not be zero.
int Core::CoreHypot(int a, int b) {
    const int sum = a + b;
    const int diff = a > b ? a - b : b - a;
    const int q = 75 * diff / sum;
    const int r = 75 * diff % sum;
    return 181 * sum + q * diff + (r * diff) / sum + 128;
}

int Core::CoreCombineValues(int a, int b) {
    // Values of zero or less drop out, which also keeps the divisor in CoreHypot positive. The
    // combined result keeps only its low eight bits.
    if (b <= 0) return a;
    if (a <= 0) return b;
    return (CoreHypot(a, b) >> 8) & 0xFF;
}

}  // namespace nuvrad
