// Stone ratings of the influence pass: how far each stone's point leans to
// the colour that does not own it, and the finer rating of lone stones.

#include "FrameCells.h"
#include "InfluencePass.h"

#include <algorithm>
#include <utility>

namespace nuvrad {

namespace {

// The direction codes a lone stone's friends count by (0 for 0..11).
constexpr int supportWeight(int code) { return code < 12 ? 0 : code < 20 ? 1 : 2; }

// The lone-stone scan reads the codes below 32.
constexpr int ScanCodes = 32;

// By a point's column or row: the scan codes whose points stay on the grid.
constexpr std::array<std::uint32_t, 20> scanCodesOnGrid(bool columns) {
    std::array<std::uint32_t, 20> t{};
    for (int at = 1; at <= 19; ++at)
        for (int code = 0; code < ScanCodes; ++code) {
            const Offset d = NeighbourDeltas[static_cast<std::size_t>(code)];
            const int to = at + (columns ? d.dx : d.dy);
            if (to >= 1 && to <= 19) t[static_cast<std::size_t>(at)] |= std::uint32_t{1} << code;
        }
    return t;
}
constexpr std::array<std::uint32_t, 20> ScanColumns = scanCodesOnGrid(true);
constexpr std::array<std::uint32_t, 20> ScanRows = scanCodesOnGrid(false);

}  // namespace

void InfluencePass::RateStone(int p, int s) {
    state(p) = 0;
    const PositionHeader& h = pos_.header;
    const std::uint8_t f = h.ChainFlags[s];
    const int high = f >> 4;
    int d = 0;
    bool dead = false;
    if (f == StatusSafeMark) {
        d = 0;
    } else if (h.ChainLibs[s] == 1 && h.ChainStones[s] == 1) {
        if (f != FlagsRejudge) {
            for (int side : Sides) {
                if (cell(p + side) == 0) {
                    state(p + side) = StateUnrated;
                    break;
                }
            }
            if (f & StatusKilled) {
                dead = true;
            } else {
                d = (f == 0xE1 || high == 2) ? 3 : 5;
                state(p) = 3;
            }
        }
    } else if (f & StatusKilled) {
        dead = true;
    } else if (high >= 7) {
        if (h.ChainStones[s] == 1) d = rateHighestLone(p, s);
    } else if (high >= 4) {
        state(p) = 2;
        d = 3;
    } else {
        state(p) = 3;
        d = (h.ChainLibs[s] == 1 || h.ChainStones[s] == 1) ? 5 : 4;
    }
    if (dead) {
        d = 6;
        state(p) = StateDeadStone;
        (s & 1 ? ev_.EvalTotal1 : ev_.EvalTotal2) += 6;
    }
    if (s & 1) d = -d;
    const int before = inf(p);
    setInf(p, d);
    if (ev_.NestedFlag != 0) compareWithSaved(p, s, before != d);
}

void InfluencePass::compareWithSaved(int p, int s, bool influenceChanged) {
    // A nested evaluation re-rates around a
    // stone whose string changed since the last top-level evaluation.
    const PositionHeader& h = pos_.header;
    // A safe string's stone whose rating moved is re-rated around in any case.
    bool changed = influenceChanged && (h.ChainFlags[s] & StatusSafe);
    const std::uint8_t was = ev_.SavedBoard[p];
    if (!changed && was != 0 && was != OffBoard && was < 0x80) {
        const int libsNow = h.ChainLibs[s];
        const int libsThen = ev_.SavedLiberties[was];
        changed = libsNow != libsThen || (libsNow <= 2 && libsThen <= 2) ||
                  ((h.ChainFlags[s] ^ ev_.SavedStatus[was]) & (FlagSafe | FlagDead)) != 0;
    }
    if (changed) invalidate(p);
}

int InfluencePass::rateHighestLone(int p, int s) {
    state(p) = 1;
    int d = 2;
    const int l = line(p);
    if (l <= 2) {
        d = loneStoneScan(p, s, l <= 1 ? 5 : 3);
        state(p) = 0;
        if (l <= 1 && d == 0) return 0;
    }
    if (const int v = candidateInFrame(p, s); v != 0) {
        const int escape = escapeTest(p, s);
        const int support = escape == 2 ? -1 : diagonalSupport(p, s);
        if (support < 0) {
            state(p) = 0;
        } else {
            state(p) = 2;
            return std::max(d, v) - ((escape == 1 || support == 2) ? 2 : 0);
        }
    }
    // Grade 7 leaves bit 7 clear: such a stone keeps its d.
    return (l >= 3 && (pos_.header.ChainFlags[s] & StatusSafe)) ? 0 : d;
}

int InfluencePass::candidateInFrame(int p, int s) {
    if (line(p) <= 1) {
        for (int side : Sides)
            if (stone(p + side)) return 5;
        return 0;
    }
    if (!core_.isOnBoard(p)) return 0;
    pos_.ViewRotation = 4;
    // The frame is the point's pattern seen with the stone's colour as 2
    // (the colours swapped for an odd string): its fields are read from the
    // pattern bytes as they are, the swap made in the values compared with.
    pos_.ViewFlip = static_cast<std::uint8_t>(s & 1);
    const std::uint8_t* block =
        &pos_.PatternBlocks[static_cast<std::size_t>(patternBlockNumber(p) * PatternBlockBytes)];
    const int enemyField = (s & 1) ? 2 : 1;
    const int ownField = 3 - enemyField;
    // The four sides are the first four fields: with no enemy among them
    // the frame has nothing to read (x has a zero field where one is).
    const unsigned x = block[0] ^ (0x55u * static_cast<unsigned>(enemyField));
    if ((~(x | (x >> 1)) & 0x55u) == 0) return 0;
    // The frame reads only its first three rings, a byte of four fields
    // each: a quarter turn moves each ring on by one field.
    std::uint32_t fields = block[0] | (block[1] << 8) | (block[2] << 16);
    static_assert(SE < 8 && W2 < 12 && E2 < 12);
    auto at = [&](Cell c) { return static_cast<int>((fields >> (2 * c)) & 3); };
    auto enemy = [&](Cell c) { return at(c) == enemyField; };
    auto own = [&](Cell c) { return at(c) == ownField; };
    auto sound = [&](Cell c) {
        const int q = core_.PointAt(p, c);
        const std::uint8_t f = pos_.header.ChainFlags[stone(q) ? cell(q) : 0];
        return !(f & StatusReadDead) && (f & StatusSafe);
    };
    while (!enemy(S) && pos_.ViewRotation > 1) {
        fields = ((fields >> 2) & 0x3F3F3Fu) | ((fields << 6) & 0xC0C0C0u);
        --pos_.ViewRotation;
    }
    if (!sound(S)) return 0;
    if (enemy(N)) return sound(N) ? 5 : 0;
    if (enemy(W)) return !sound(W) ? 0 : (own(SW) && sound(SW)) ? 3 : 5;
    if (enemy(E)) return !sound(E) ? 0 : (own(SE) && sound(SE)) ? 3 : 5;
    const bool nw = enemy(NW) || enemy(NE);
    if (!enemy(SW) && !enemy(SE)) return nw ? 4 : 3;
    if (enemy(SW) && enemy(SE)) return 5;
    if (nw) return 5;
    const Cell far = enemy(SW) ? E2 : W2;
    if (at(far) == 3) return 4;
    return (enemy(far) && sound(far)) ? 5 : 4;
}

bool InfluencePass::countingStone(int q, int parity) const {
    return stone(q) && (cell(q) & 1) == parity && (status(q) & StatusSafe) && libs(q) > 1;
}

int InfluencePass::escapeTest(int p, int s) const {
    const int parity = s & 1;
    auto otherSafe = [&](int q) { return stone(q) && (cell(q) & 1) != parity && (status(q) & StatusSafe); };
    constexpr std::array<std::array<int, 3>, 4> directions{{
        {-1, GridWidth - 1, -GridWidth - 1},
        {-GridWidth, -GridWidth - 1, -GridWidth + 1},
        {1, -GridWidth + 1, GridWidth + 1},
        {GridWidth, GridWidth + 1, GridWidth - 1},
    }};
    int value = 0;
    for (const auto& [d, first, second] : directions) {
        if (cell(p + d) != 0 || !countingStone(p + 2 * d, parity)) continue;
        if (otherSafe(p + first)) continue;
        if (countingStone(p + second, parity)) return 2;
        if (otherSafe(p + second)) continue;
        if (countingStone(p + first, parity)) return 2;
        value = libs(p + 2 * d) >= 3 ? 2 : 1;
    }
    return pos_.header.ChainLibs[s] < 2 ? 0 : value;
}

int InfluencePass::diagonalSupport(int p, int s) const {
    const int parity = s & 1;
    // Diagonal, then the vertical and the horizontal neighbour toward it.
    constexpr std::array<std::array<int, 3>, 4> diagonals{{
        {GridWidth - 1, GridWidth, -1},
        {-GridWidth - 1, -GridWidth, -1},
        {-GridWidth + 1, -GridWidth, 1},
        {GridWidth + 1, GridWidth, 1},
    }};
    int lowest = 3;
    for (const auto& [diag, vertical, horizontal] : diagonals) {
        const int q = p + diag;
        if (!countingStone(q, parity)) continue;
        auto occupied = [&](int x) { return stone(x) && libs(x) != 1; };
        const int a = p + vertical;
        const int b = p + horizontal;
        if ((occupied(a) && (status(a) & StatusKilled)) || (occupied(b) && (status(b) & StatusKilled))) return -1;
        if (!occupied(a) && !occupied(b)) return -1;
        if (occupied(a) && occupied(b)) {
            lowest = std::min(lowest, 3);
            continue;
        }
        const int e = occupied(a) ? b : a;
        bool pressed = false;
        bool blocked = false;
        for (int side : Sides) {
            const int n = e + side;
            if (n == p || n == q) continue;
            if (stone(n) && (cell(n) & 1) != parity && libs(n) >= 3)
                pressed = true;
            else if (cell(n) == OffBoard || (stone(n) && (cell(n) & 1) == parity))
                blocked = true;
        }
        if (!pressed && blocked) return -1;
        lowest = 2;
    }
    return lowest;
}

int InfluencePass::loneStoneScan(int p, int s, int base) {
    if (pos_.header.ChainStones[s] > 1) return 0;
    const int parity = s & 1;
    const int l = line(p);
    int d = base;
    int weak = 0;
    // A friend at `code`: false when the scan gives 0.
    auto counts = [&](int code, int q) {
        int weight = supportWeight(code);
        const int fl = line(q);
        if (fl <= 1 && weight != 0 && libs(q) < 3) return true;
        if (l <= 1)
            weight = fl <= 2 ? 1 : weight + 2;
        else if (weight != 0 && ((l == 2 && fl == 3) || (l == 3 && fl == 2) || (l == 3 && fl == 3)))
            weight = 1;
        const int own = parity ? -inf(q) : inf(q);
        const std::uint8_t st = ev_.PointState[q];
        if ((st == 2 || st == 3) && own > weight)
            weight = own;
        else
            ++weak;
        if (weight == 0 || weak >= 2) return false;
        d = std::min(d, weight);
        return true;
    };
    // Codes off the grid or shadowed by a nearer stone are passed over; a
    // code on the grid but off a smaller board holds OffBoard, no stone.
    auto hidden =
        ~(ScanColumns[static_cast<std::size_t>(pointColumn(p))] & ScanRows[static_cast<std::size_t>(pointRow(p))]);
    // The codes in rising order, each with its offset known here.
    auto visit = [&]<int Code>() {
        if ((hidden >> Code) & 1) return true;
        const int q = p + NeighbourOffsets[static_cast<std::size_t>(Code)];
        if (!stone(q) || (status(q) & StatusKilled)) return true;
        if constexpr (Code < 20) hidden |= static_cast<std::uint32_t>(shadowBits(Code));
        if (Code < 4 || (cell(q) & 1) != parity) return true;
        return counts(Code, q);
    };
    const bool kept = [&]<std::size_t... Codes>(std::index_sequence<Codes...>) {
        return (visit.template operator()<static_cast<int>(Codes)>() && ...);
    }
    (std::make_index_sequence<ScanCodes>{});
    if (!kept) return 0;
    if (l == 2) d = firstLineShape(p, parity, d);
    return d;
}

// Our local rules for a lone stone on the second line, side by side along
// the edge: a friendly sound stone two points along with the points between
// open on both lines keeps the stone (0); an enemy stone beside it with room
// on the first line under it presses the stone (at most 2).
int InfluencePass::firstLineShape(int p, int parity, int d) const {
    int e = 0;
    for (int side : {-1, 1, GridWidth, -GridWidth}) {
        if (line(p + side) == 1) {
            e = side;
            break;
        }
    }
    if (e == 0) return d;
    const int along = (e == 1 || e == -1) ? GridWidth : 1;
    for (int t : {along, -along}) {
        const int beside = p + t;
        if (cell(beside) == 0 && cell(beside + e) == 0 && countingStone(p + 2 * t, parity)) return 0;
        if (stone(beside) && (cell(beside) & 1) != parity && (status(beside) & StatusSafe) && libs(beside) >= 3 &&
            cell(beside + e) == 0)
            d = std::min(d, 2);
    }
    return d;
}

void InfluencePass::RateLoneStone(int p) {
    const int s = cell(p);
    if (!stone(p)) return;
    int d = loneStoneScan(p, s, line(p) >= 3 ? 2 : line(p) == 2 ? 3 : 5);
    if (s & 1) d = -d;
    if (inf(p) == d) return;
    setInf(p, d);
    invalidate(p);
}

}  // namespace nuvrad
