// Empty-point ratings of the influence pass: the radial scan, the corner
// rule on 19 lines, the openness test and the eye test.

#include "FrameCells.h"
#include "InfluencePass.h"
#include "KeptPoints.h"
#include "TrialShortcut.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace nuvrad {

namespace {

struct ShadowList {
    std::initializer_list<Cell> behind;
    std::array<int, 2> covered;  // codes 0..3 only: the two codes the stone covers
};

// The codes hidden behind a stone at each code (36 and above hide nothing).
const std::array<ShadowList, 36> Shadows{{
    {{W2, S1W2, N1W2, W3, S1W3, N1W3, S2W2, N2W2, W4, S1W4, N1W4, S2W3, N2W3}, {SW, NW}},
    {{N2, N2W1, N2E1, N3, N3W1, N3E1, N2W2, N2E2, N4, N4W1, N4E1, N3W2, N3E2}, {NW, NE}},
    {{E2, N1E2, S1E2, E3, N1E3, S1E3, N2E2, S2E2, E4, N1E4, S1E4, N2E3, S2E3}, {NE, SE}},
    {{S2, S2E1, S2W1, S3, S3E1, S3W1, S2E2, S2W2, S4, S4E1, S4W1, S3E2, S3W2}, {SE, SW}},
    {{W2, S2, S1W2, S2W1, W3, S3, S1W3, S3W1, S2W2, W4, S4, S1W4, N1W4, S4E1, S4W1, S2W3, S3W2}, {-1, -1}},
    {{W2, N2, N1W2, N2W1, W3, N3, N1W3, N3W1, N2W2, W4, N4, S1W4, N1W4, N4W1, N4E1, N2W3, N3W2}, {-1, -1}},
    {{N2, E2, N2E1, N1E2, N3, E3, N3E1, N1E3, N2E2, N4, E4, N4W1, N4E1, N1E4, S1E4, N3E2, N2E3}, {-1, -1}},
    {{E2, S2, S1E2, S2E1, E3, S3, S1E3, S3E1, S2E2, E4, S4, N1E4, S1E4, S4E1, S4W1, S2E3, S3E2}, {-1, -1}},
    {{W3, S1W3, N1W3, W4, S1W4, N1W4, S2W3, N2W3}, {-1, -1}},
    {{N3, N3W1, N3E1, N4, N4W1, N4E1, N3W2, N3E2}, {-1, -1}},
    {{E3, N1E3, S1E3, E4, N1E4, S1E4, N2E3, S2E3}, {-1, -1}},
    {{S3, S3E1, S3W1, S4, S4E1, S4W1, S3E2, S3W2}, {-1, -1}},
    {{W3, S1W3, S2W2, W4, S1W4, N1W4, S2W3, S3W2}, {-1, -1}},
    {{W3, N1W3, N2W2, W4, S1W4, N1W4, N2W3, N3W2}, {-1, -1}},
    {{N3, N3W1, N2W2, N4, N4W1, N4E1, N2W3, N3W2}, {-1, -1}},
    {{N3, N3E1, N2E2, N4, N4W1, N4E1, N3E2, N2E3}, {-1, -1}},
    {{E3, N1E3, N2E2, E4, N1E4, S1E4, N3E2, N2E3}, {-1, -1}},
    {{E3, S1E3, S2E2, E4, N1E4, S1E4, S2E3, S3E2}, {-1, -1}},
    {{S3, S3E1, S2E2, S4, S4E1, S4W1, S2E3, S3E2}, {-1, -1}},
    {{S3, S3W1, S2W2, S4, S4E1, S4W1, S2W3, S3W2}, {-1, -1}},
    {{W4, S1W4, N1W4}, {-1, -1}},
    {{N4, N4W1, N4E1}, {-1, -1}},
    {{E4, N1E4, S1E4}, {-1, -1}},
    {{S4, S4E1, S4W1}, {-1, -1}},
    {{W4, S1W4}, {-1, -1}},
    {{W4, N1W4}, {-1, -1}},
    {{N4, N4W1}, {-1, -1}},
    {{N4, N4E1}, {-1, -1}},
    {{E4, N1E4}, {-1, -1}},
    {{E4, S1E4}, {-1, -1}},
    {{S4, S4E1}, {-1, -1}},
    {{S4, S4W1}, {-1, -1}},
    {{S2W3, S3W2}, {-1, -1}},
    {{N2W3, N3W2}, {-1, -1}},
    {{N3E2, N2E3}, {-1, -1}},
    {{S2E3, S3E2}, {-1, -1}},
}};

// The scan's view of one stone: side (1 odd, -1 even) and whether it is dead.
struct ScanStone {
    int side = 0;       // +1 odd (positive influence), -1 even
    int v = 0;          // its influence
    bool dead = false;  // value 6 toward the other colour
};

// The scan's flags, a pair per side (odd, even): a stone next to the point
// that holds it (the other side's contest bit), a far stone that reaches it,
// a stone that counts at all.
constexpr int NearOdd = 0x01, NearEven = 0x02, FarOdd = 0x04, FarEven = 0x08, SeenOdd = 0x40, SeenEven = 0x80;
// The covering weights an adjacent stone of influence 0, or another living one, adds.
constexpr int CoverNeutral = 0x20, CoverLiving = 0x30;
// The cost a diagonal adds to an eye point's test: a whole point, a half and a quarter.
constexpr int CostWhole = 0x40, CostHalf = 0x20, CostQuarter = 0x10;

}  // namespace

namespace {

using RatingKey = std::array<std::uint8_t, Core::RatingMemo::KeyBytes>;
static_assert(Core::RatingMemo::KeyBytes == 9 * 9, "a key is nine rows of nine cells");


constexpr int absolute(int x) { return x < 0 ? -x : x; }

// The scan reads the stones at the neighbourhood codes only, the cells at
// most four lines off each way and five steps in all, and the liberties of
// the eight next to the point only: the half-width of the window's row dy
// lines off that it reads.
constexpr int halfWidth(int dy) { return std::min(4, 5 - absolute(dy)); }
constexpr bool readsLiberties(int dx, int dy) { return absolute(dx) <= 1 && absolute(dy) <= 1; }
static_assert([] {
    for (std::size_t code = 0; code < NeighbourDeltas.size(); ++code) {
        const Offset d = NeighbourDeltas[code];
        if (absolute(d.dy) > 4 || absolute(d.dx) > halfWidth(d.dy)) return false;
        if (code < 8 && !readsLiberties(d.dx, d.dy)) return false;
    }
    return true;
}());

// The cells whose keys the scan reads, and those whose liberties it reads, around a point.
constexpr PointFootprint ReadCells =
    PointFootprint::of([](int dx, int dy) { return absolute(dy) <= 4 && absolute(dx) <= halfWidth(dy); });
constexpr PointFootprint LibertyCells = PointFootprint::of(readsLiberties);

// The window's bits that the scan reads: per row, a word of its first eight
// cells and its last cell.
struct RowMask {
    std::uint64_t first = 0;
    std::uint8_t last = 0;
};
constexpr std::array<RowMask, 9> WindowMasks = [] {
    std::array<RowMask, 9> masks{};
    for (int row = 0; row < 9; ++row) {
        std::array<std::uint8_t, 9> cells{};
        for (int column = 0; column < 9; ++column) {
            const int dx = column - 4;
            const int dy = row - 4;
            const std::uint8_t read = readsLiberties(dx, dy) ? 0xFF : static_cast<std::uint8_t>(~KeyLiberties);
            cells[static_cast<std::size_t>(column)] = absolute(dx) <= halfWidth(dy) ? read : 0;
        }
        std::array<std::uint8_t, 8> first{};
        std::copy_n(cells.begin(), 8, first.begin());
        masks[static_cast<std::size_t>(row)] = {std::bit_cast<std::uint64_t>(first), cells[8]};
    }
    return masks;
}();

// A window's digest: the sum of its read keys without their liberties,
// each times the factor of its column and the factor of its row, all odd.
// It is linear in the keys, so it is the sum of its rows' digests times
// their row factors, and a changed cell moves the digest of each row
// holding it by the change times its column factor. Two windows whose read
// keys without liberties differ in one cell never share a digest.
constexpr std::array<std::uint64_t, 18> DigestFactors = [] {
    std::array<std::uint64_t, 18> factors{};
    std::uint64_t x = 0x2545F4914F6CDD1Dull;
    for (std::uint64_t& f : factors) {
        x += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        f = (z ^ (z >> 31)) | 1;
    }
    return factors;
}();
constexpr std::uint64_t columnFactor(int column) { return DigestFactors[static_cast<std::size_t>(column)]; }
constexpr std::uint64_t rowFactor(int row) { return DigestFactors[static_cast<std::size_t>(9 + row)]; }

std::uint64_t digestPart(std::uint8_t key) { return key & static_cast<std::uint8_t>(~KeyLiberties); }

// The digest of the row of keys of half-width `half` centred on `centre`.
std::uint64_t rowDigest(const std::uint8_t* centre, int half) {
    std::uint64_t h = 0;
    for (int dx = -half; dx <= half; ++dx) h += digestPart(centre[dx]) * columnFactor(dx + 4);
    return h;
}

using RowDigests = decltype(Core::RatingMemo::rowDigestsThen);

// The digest of the window centred on cell `at` from the kept row digests.
std::uint64_t windowDigest(const RowDigests& rows, std::size_t at) {
    std::uint64_t h = 0;
    for (int dy = -4; dy <= 4; ++dy)
        h += rows[static_cast<std::size_t>(halfWidth(dy) - 1)][at + static_cast<std::size_t>(dy * GridWidth)] *
             rowFactor(dy + 4);
    return h;
}

// The digest of the window of keys centred on `centre`, from the keys.
std::uint64_t windowDigest(const std::uint8_t* centre) {
    std::uint64_t h = 0;
    for (int dy = -4; dy <= 4; ++dy) h += rowDigest(centre + dy * GridWidth, halfWidth(dy)) * rowFactor(dy + 4);
    return h;
}

// Moves the kept row digests from the keys `then` to `keys` (both indexed
// with the margin), given the points where the two differ.
void updateRowDigests(Core::RatingMemo& memo, const std::uint8_t* then, const std::uint8_t* keys,
                      const PointBits& changed) {
    constexpr int Margin = Core::RatingMemo::KeyMargin;
    changed.forEach([&](int q) {
        const auto at = static_cast<std::size_t>(q + Margin);
        const std::uint64_t delta = digestPart(keys[at]) - digestPart(then[at]);
        if (delta == 0) return;
        // The rows holding q are those centred on q - half to q + half.
        for (int half = 1; half <= 4; ++half) {
            auto& rows = memo.rowDigestsThen[static_cast<std::size_t>(half - 1)];
            for (int dx = -half; dx <= half; ++dx)
                rows[at - static_cast<std::size_t>(dx)] += delta * columnFactor(dx + 4);
        }
    });
}

// The nine rows of a window and a stored key, each as a word of its first
// eight cells and its last cell.
std::uint64_t rowWord(const std::uint8_t* cells) {
    std::uint64_t word = 0;
    std::memcpy(&word, cells, 8);
    return word;
}

// Whether a stored key is the window of keys centred on `centre` in the bits the scan reads.
bool sameWindow(const RatingKey& key, const std::uint8_t* centre) {
    std::uint64_t diff = 0;
    for (int row = 0; row < 9; ++row) {
        const std::uint8_t* cells = centre + (row - 4) * GridWidth - 4;
        const std::uint8_t* stored = key.data() + row * 9;
        const RowMask& mask = WindowMasks[static_cast<std::size_t>(row)];
        diff |= (rowWord(stored) ^ (rowWord(cells) & mask.first)) |
                static_cast<std::uint64_t>(stored[8] ^ (cells[8] & mask.last));
    }
    return diff == 0;
}

// The neighbourhood codes of the window centred on `centre` whose keys are
// set: those that hold a stone, as every stone's key has KeyStone and no
// other cell has it.
std::uint64_t keyedCodes(const std::uint8_t* centre) {
    std::uint64_t codes = 0;
    for (std::size_t row = 0; row < 9; ++row) {
        const std::uint8_t* cells = centre + (static_cast<int>(row) - 4) * GridWidth - 4;
        // The multiply gathers the eight high bits into the top byte, the first cell lowest.
        const std::uint64_t high = rowWord(cells) & (PointBits::Ones * KeyStone);
        const auto m = static_cast<std::uint32_t>((high * 0x0002040810204081ull) >> 56) | ((cells[8] >> 7) << 8);
        codes |= pointbits::RowCodeTable.west[row][m & 0x1F] | pointbits::RowCodeTable.east[row][m >> 5];
    }
    return codes;
}

// The number of cells 0..PointBits::BytesRead-1 whose keys differ in `a` and `b`.
int differingCells(const std::uint8_t* a, const std::uint8_t* b) {
#ifdef __SSE2__
    // Per byte lane, the count of equal cells (at most 24); the sums of the lanes' bytes add them up.
    static_assert(PointBits::BytesRead % 64 == 0 && PointBits::BytesRead / 16 < 256);
    __m128i equal = _mm_setzero_si128();
    auto add = [&](int i) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        equal = _mm_sub_epi8(equal, _mm_cmpeq_epi8(x, y));
    };
    for (int i = 0; i < PointBits::BytesRead; i += 64) {
        add(i);
        add(i + 16);
        add(i + 32);
        add(i + 48);
    }
    const __m128i sums = _mm_sad_epu8(equal, _mm_setzero_si128());
    return PointBits::BytesRead - _mm_cvtsi128_si32(sums) - _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
#else
    int n = 0;
    for (int i = 0; i < PointBits::BytesRead; ++i) n += a[i] != b[i];
    return n;
#endif
}

// Copies the bits the scan reads of the window of keys centred on `centre` into a key.
void copyWindow(RatingKey& key, const std::uint8_t* centre) {
    for (int row = 0; row < 9; ++row) {
        const std::uint8_t* cells = centre + (row - 4) * GridWidth - 4;
        std::uint8_t* stored = key.data() + row * 9;
        const RowMask& mask = WindowMasks[static_cast<std::size_t>(row)];
        const std::uint64_t word = rowWord(cells) & mask.first;
        std::memcpy(stored, &word, 8);
        stored[8] = cells[8] & mask.last;
    }
}

// The shadow lists as byte masks: ReachShadow at each code hidden behind the stone.
const std::array<EdgeMask, 36> ShadowMasks = [] {
    std::array<EdgeMask, 36> masks{};
    for (std::size_t code = 0; code < Shadows.size(); ++code)
        for (Cell c : Shadows[code].behind) masks[code][c] = ReachShadow;
    return masks;
}();

}  // namespace

namespace {

// The shadow lists as code bits. They hold codes 8 and above only, so the
// adjacent and diagonal entries never take the shadow bit from them.
const std::array<std::uint64_t, 36> ShadowBits = [] {
    std::array<std::uint64_t, 36> bits{};
    for (std::size_t code = 0; code < Shadows.size(); ++code)
        for (Cell c : Shadows[code].behind) bits[code] |= std::uint64_t{1} << c;
    return bits;
}();

// Codes that go two or more steps away from each side (west, north, east, south).
constexpr std::array<std::uint64_t, 4> AwayBits = [] {
    std::array<std::uint64_t, 4> bits{};
    for (std::size_t side = 0; side < 4; ++side)
        for (std::size_t code = 0; code < static_cast<std::size_t>(NeighbourCount); ++code)
            if (-NeighbourDeltas[side].dx * NeighbourDeltas[code].dx -
                    NeighbourDeltas[side].dy * NeighbourDeltas[code].dy >=
                2)
                bits[side] |= std::uint64_t{1} << code;
    return bits;
}();

// The bits of the codes first..last-1.
constexpr std::uint64_t codeRange(int first, int last) {
    return ((std::uint64_t{1} << last) - 1) & ~((std::uint64_t{1} << first) - 1);
}

// The reach table of the radial scan: the adjacent and diagonal entries as
// bytes (they take the covering bits), the others as code bits for off the
// board, behind the edge line and shadowed.
struct ScanReach {
    std::uint64_t off = 0;
    std::uint64_t behindEdge = 0;
    std::uint64_t shadow = 0;
    std::array<std::uint8_t, 8> near{};

    std::uint8_t entry(int code) const {
        if (code < 8) return near[static_cast<std::size_t>(code)];
        const std::uint64_t bit = std::uint64_t{1} << code;
        if (off & bit) return OffBoard;
        return static_cast<std::uint8_t>(((behindEdge & bit) ? ReachBehindEdge : 0) |
                                         ((shadow & bit) ? ReachShadow : 0));
    }
    void shadowBehind(int code) { shadow |= ShadowBits[static_cast<std::size_t>(code)]; }
    // The covering bits an adjacent stone at `code` adds to the two diagonals beside it.
    void coverAfter(int code, int mark) {
        for (int c : Shadows[static_cast<std::size_t>(code)].covered) {
            std::uint8_t& e = near[static_cast<std::size_t>(c)];
            if (e == OffBoard) continue;
            e = static_cast<std::uint8_t>((e | (mark & ReachCoverSides)) + (mark & ReachCoverWeight));
        }
    }
};

// The adjacent and diagonal entries before any stone, by the off-board bits of codes 0..7.
const std::array<std::array<std::uint8_t, 8>, 256> NearEntries = [] {
    std::array<std::array<std::uint8_t, 8>, 256> entries{};
    for (std::size_t off = 0; off < entries.size(); ++off)
        for (std::size_t code = 0; code < 8; ++code) entries[off][code] = ((off >> code) & 1) ? OffBoard : 0;
    return entries;
}();

}  // namespace

std::uint64_t shadowBits(int code) {
    return code >= 0 && code < static_cast<int>(ShadowBits.size()) ? ShadowBits[static_cast<std::size_t>(code)] : 0;
}

void shadowBehind(EdgeMask& reach, int code) {
    if (code < 0 || code >= static_cast<int>(ShadowMasks.size())) return;
    // Off-board codes (0xFF) keep their value under the OR.
    const EdgeMask& mask = ShadowMasks[static_cast<std::size_t>(code)];
    static_assert(sizeof(EdgeMask) % sizeof(std::uint64_t) == 0);
    constexpr std::size_t Words = sizeof(EdgeMask) / sizeof(std::uint64_t);
    std::array<std::uint64_t, Words> a;
    std::array<std::uint64_t, Words> b;
    std::memcpy(a.data(), reach.data(), sizeof(EdgeMask));
    std::memcpy(b.data(), mask.data(), sizeof(EdgeMask));
    for (std::size_t i = 0; i < Words; ++i) a[i] |= b[i];
    std::memcpy(reach.data(), a.data(), sizeof(EdgeMask));
}

void InfluencePass::ShadowBehind(int code) { shadowBehind(reach_, code); }

void InfluencePass::markStones(const PointBits& stones) {
    cellKeys_.fill(0);
    keysUsable_ = true;
    stones.forEach([&](int q) {
        // What the scan reads of the stone: its side, its value, its liberties (1, 2, 3 or more).
        const int parity = cell(q) & 1;
        const int v = (status(q) & StatusKilled) ? (parity ? -6 : 6) : inf(q);
        if (v < -8 || v > 7) keysUsable_ = false;
        const int libClass = libs(q) < 2 ? 0 : libs(q) == 2 ? 1 : 2;
        cellKeys_[static_cast<std::size_t>(q + KeyMargin)] = static_cast<std::uint8_t>(stoneKey(parity, libClass, v));
    });
    Core::RatingMemo& memo = core_.ratingMemo();
    const int first = core_.reachGeometry().first;
    if (memo.first != first) {
        memo.first = first;
        memo.points.assign(LastPoint + 1, {});
        for (Core::RatingMemo::KeptState& state : memo.states) state.usable = false;
    }
    static_assert(KeyMargin + PointBits::BytesRead <= static_cast<int>(sizeof(cellKeys_)));
    // Only stones have keys, and stones are on grid points.
    const std::uint8_t* last = memo.states[static_cast<std::size_t>(memo.current)].keys.data();
    const PointBits changed = PointBits::differing(cellKeys_.data() + KeyMargin, last + KeyMargin);
    updateRowDigests(memo, last, cellKeys_.data(), changed);
    marking_ = ++memo.marking;
    memo.current = keepUnchangedRatings(memo, changed);
    keptState_ = &memo.states[static_cast<std::size_t>(memo.current)];
}

int InfluencePass::keepUnchangedRatings(Core::RatingMemo& memo, const PointBits& changedSinceLast) const {
    using State = Core::RatingMemo::KeptState;
    constexpr int States = Core::RatingMemo::KeptStates;
    auto stateAt = [&](int i) -> State& { return memo.states[static_cast<std::size_t>(i)]; };
    const std::uint8_t* keys = cellKeys_.data() + KeyMargin;
    // The usable state whose keys differ from these at the fewest cells, the
    // last marking's first.
    int best = -1;
    int fewest = PointBits::BytesRead + 1;
    for (int k = 0; k < States && keysUsable_ && fewest > 0; ++k) {
        const int i = (memo.current + k) % States;
        if (!stateAt(i).usable) continue;
        const int n = differingCells(keys, stateAt(i).keys.data() + KeyMargin);
        if (n >= fewest) continue;
        best = i;
        fewest = n;
    }
    if (best >= 0) {
        stateAt(best).used = marking_;
        if (fewest == 0) return best;
    }
    // The least recently used state takes the new keys; the nearest one is kept as it is.
    int target = 0;
    for (int i = 1; i < States; ++i)
        if (stateAt(i).used < stateAt(target).used) target = i;
    State& state = stateAt(target);
    if (best < 0) {
        state.kept.clear();
    } else {
        const State& from = stateAt(best);
        const PointBits changed =
            best == memo.current ? changedSinceLast : PointBits::differing(keys, from.keys.data() + KeyMargin);
        if (target != best) {
            state.kept = from.kept;
            state.ratingThen = from.ratingThen;
        }
        // The points whose window reads a changed key: within one line of a
        // change, within the read cells of a change beyond the liberties.
        changed.forEach([&](int q) {
            const auto at = static_cast<std::size_t>(q + KeyMargin);
            const bool moved = (cellKeys_[at] ^ from.keys[at]) & ~KeyLiberties;
            state.kept.clearAround(q, moved ? ReadCells : LibertyCells);
        });
    }
    state.keys = cellKeys_;
    state.usable = keysUsable_;
    state.used = marking_;
    return target;
}

void InfluencePass::RateEmptyPoint(int p) {
    markStones(PointBits::stonesOf(pos_.CoreBoard));
    setInf(p, scanEmpty(p));
}

void InfluencePass::rateEmpty(int p) {
    if (!keysUsable_) {
        setInf(p, scanEmpty(p));
        return;
    }
    // The rating depends on the read cells' stones and on the board's
    // extent only: the same stones there give the same rating.
    Core::RatingMemo& memo = core_.ratingMemo();
    // The kept state of this pass's marking, if no later marking replaced it.
    Core::RatingMemo::KeptState* const state = memo.marking == marking_ ? keptState_ : nullptr;
    if (state != nullptr && state->kept.test(p)) {
        setInf(p, state->ratingThen[static_cast<std::size_t>(p)]);
        return;
    }
    setInf(p, memoRating(p));
    if (state != nullptr) {
        state->ratingThen[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(inf(p));
        state->kept.set(p);
    }
}

void InfluencePass::rateEmptyPoints(const PointBits& points) {
    // A rating reads the stones and the board's extent only, never another
    // empty point's rating or any state: the points are rated in any order.
    PointBits rest = points;
    if (keysUsable_ && keptState_ != nullptr && core_.ratingMemo().marking == marking_) {
        const Core::RatingMemo::KeptState& state = *keptState_;
        const PointBits kept = state.kept.among(points);
        kept.forEach([&](int p) { setInf(p, state.ratingThen[static_cast<std::size_t>(p)]); });
        rest -= kept;
    }
    rest.forEachDown([&](int p) { rateEmpty(p); });
}

int InfluencePass::memoRating(int p) {
    Core::RatingMemo& memo = core_.ratingMemo();
    const std::uint8_t* centre = cellKeys_.data() + p + KeyMargin;
    // The kept row digests hold for the last marking's keys only.
    const std::uint64_t digest = memo.marking == marking_
                                     ? windowDigest(memo.rowDigestsThen, static_cast<std::size_t>(p + KeyMargin))
                                     : windowDigest(centre);
    Core::RatingMemo::Slots& slots = memo.points[static_cast<std::size_t>(p)];
    for (int i = 0; i < slots.used; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (slots.digests[at] == digest && sameWindow(slots.entries[at].key, centre)) {
            return slots.entries[at].rating;
        }
    }
    const int rating = scanEmpty(p);
    std::size_t at = slots.used;
    if (slots.used < Core::RatingMemo::Ways) {
        ++slots.used;
    } else {
        at = slots.next;
        slots.next = static_cast<std::uint8_t>((slots.next + 1) % Core::RatingMemo::Ways);
    }
    slots.digests[at] = digest;
    copyWindow(slots.entries[at].key, centre);
    slots.entries[at].rating = static_cast<std::int8_t>(rating);
    return rating;
}

int InfluencePass::scanEmpty(int p) {
    int c = 0;
    int k = 0;
    int f = 0;
    const int lp = line(p);
    ScanReach reach;
    reach.off = core_.offBoardCodes(p);
    reach.near = NearEntries[reach.off & 0xFF];
    if (lp == 1) {
        for (std::size_t side = 0; side < 4; ++side) {
            if (cell(p + Sides[side]) != OffBoard) continue;
            // Codes two to four steps away on the side opposite the edge.
            reach.behindEdge = AwayBits[side] & ~reach.off;
            break;
        }
    }
    // The codes on the board that hold a stone.
    const std::uint64_t stones = keyedCodes(cellKeys_.data() + p + KeyMargin) & ~reach.off;
    auto stoneAt = [&](int code) {
        const int q = p + NeighbourOffsets[static_cast<std::size_t>(code)];
        ScanStone out;
        out.side = (cell(q) & 1) ? 1 : -1;
        out.v = (status(q) & StatusKilled) ? -6 * out.side : inf(q);
        out.dead = out.v * out.side <= -6;
        return out;
    };
    // The flag of a side: `odd` for the odd side, `even` for the other.
    auto bit = [](int side, int odd, int even) { return side > 0 ? odd : even; };
    auto adjacentAdjust = [&](const ScanStone& st) {
        const int w = st.v * st.side;  // own-signed: negative leans away
        if (w == -5) {
            c -= 3 * st.side;
            f |= bit(st.side, SeenOdd, SeenEven);
        } else if (w == -4) {
            c -= 2 * st.side;
            f |= bit(st.side, SeenOdd | FarOdd, SeenEven | FarEven);
        } else if (w == -3) {
            c -= st.side;
            f |= bit(st.side, SeenOdd | NearOdd, SeenEven | NearEven);
        } else {
            f |= bit(st.side, SeenOdd | NearOdd, SeenEven | NearEven);
        }
    };

    // Adjacent codes.
    for (std::uint64_t b = stones & codeRange(0, 4); b != 0; b &= b - 1) {
        const int code = __builtin_ctzll(b);
        const ScanStone st = stoneAt(code);
        const int q = p + NeighbourOffsets[static_cast<std::size_t>(code)];
        if (st.dead) {
            c -= 5 * st.side;
        } else {
            c += 5 * st.side;
            adjacentAdjust(st);
        }
        if (!st.dead && st.v != 0 && libs(q) < 2) continue;
        reach.shadowBehind(code);
        int mark = 0;
        if (st.dead)
            mark = code;
        else if (st.v * st.side == -5)
            mark = 0;
        else if (st.v == 0)
            mark =
                line(q) == 2 ? bit(st.side, CoverNeutral | ReachCoverOdd, CoverNeutral | ReachCoverEven) : CoverNeutral;
        else
            mark = bit(st.side, CoverLiving | ReachCoverOdd, CoverLiving | ReachCoverEven);
        reach.coverAfter(code, mark);
    }
    // Diagonal codes.
    for (std::uint64_t b = stones & codeRange(4, 8); b != 0; b &= b - 1) {
        const int code = __builtin_ctzll(b);
        const ScanStone st = stoneAt(code);
        const std::uint8_t e = reach.entry(code);
        const int q = p + NeighbourOffsets[static_cast<std::size_t>(code)];
        if (st.dead) {
            if (e == 0) c -= 4 * st.side;
            continue;
        }
        if (e & ReachShadow) continue;
        if (e == 0) {
            c += 4 * st.side;
            adjacentAdjust(st);
        } else if (libs(q) >= 3) {
            if (e & ReachCoverHalf) {
                c += 2 * st.side;
                f |= st.v == 0 ? bit(st.side, SeenOdd | FarOdd, SeenEven | FarEven) : bit(st.side, SeenOdd, SeenEven);
            } else if (st.v == 0 && !(e & bit(st.side, ReachCoverEven, ReachCoverOdd))) {
                c += 2 * st.side;
                f |= bit(st.side, SeenOdd, SeenEven);
            }
        }
        if ((f & NearOdd) && (f & NearEven)) return 0;
        reach.shadowBehind(code);
    }
    // Two steps and knight cells.
    // The off-board codes two steps away, 8..11, counted through a table of the sixteen nibbles.
    constexpr std::array<int, 16> NibbleCounts{0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
    k = NibbleCounts[static_cast<std::size_t>((reach.off >> 8) & 0x0F)];
    for (std::uint64_t b = stones & codeRange(8, 20); b != 0; b &= b - 1) {
        const int code = __builtin_ctzll(b);
        const std::uint8_t e = reach.entry(code);
        const ScanStone st = stoneAt(code);
        const int q = p + NeighbourOffsets[static_cast<std::size_t>(code)];
        const int w = st.v * st.side;
        const int far = bit(st.side, FarOdd, FarEven);
        const int contest = bit(st.side, NearEven, NearOdd);
        if (lp >= 3 && line(q) <= 1) {
            if (st.v == 0 && e == 0) {
                c += 2 * st.side;
                f |= bit(st.side, SeenOdd, SeenEven);
                if (!(f & contest)) f |= far;
            }
        } else if (st.dead) {
            if (e == 0) {
                c -= 2 * st.side;
                continue;
            }
        } else if (e <= 0x20 && w >= -3) {
            c += st.side * (w > -3 ? 2 : 1);
            f |= bit(st.side, SeenOdd, SeenEven);
            if (st.v == 0 && e != ReachBehindEdge && !(f & contest)) f |= far;
        }
        reach.shadowBehind(code);
    }
    // Three steps, long knight cells and double diagonals, at half weight.
    for (std::uint64_t b = stones & codeRange(20, 36); b != 0; b &= b - 1) {
        const int code = __builtin_ctzll(b);
        const std::uint8_t e = reach.entry(code);
        const ScanStone st = stoneAt(code);
        const int q = p + NeighbourOffsets[static_cast<std::size_t>(code)];
        const int w = st.v * st.side;
        const int far = bit(st.side, FarOdd, FarEven);
        const int contest = bit(st.side, NearEven, NearOdd);
        if (k == 0 && line(q) <= 1) {
            if (st.v == 0 && e == 0) {
                c += st.side;
                f |= bit(st.side, SeenOdd, SeenEven);
                if (!(f & contest)) f |= far;
            }
        } else if (st.dead) {
            if (e == 0) {
                c -= st.side;
                continue;
            }
        } else if (e <= ReachBehindEdge && w >= -2) {
            c += st.side;
            f |= bit(st.side, SeenOdd, SeenEven);
            if (st.v == 0 && lp == 1 && e != ReachBehindEdge && !(f & contest)) f |= far;
        }
        reach.shadowBehind(code);
    }
    // Four steps.
    // Shadowed codes (entries above 4) count for nothing here.
    for (std::uint64_t b = stones & codeRange(36, NeighbourCount) & ~reach.shadow; b != 0; b &= b - 1) {
        const int code = __builtin_ctzll(b);
        const ScanStone st = stoneAt(code);
        const int q = p + NeighbourOffsets[static_cast<std::size_t>(code)];
        const int ours = bit(st.side, SeenOdd | FarOdd | NearOdd, SeenEven | FarEven | NearEven);
        const int theirs = bit(st.side, SeenEven | FarEven | NearEven, SeenOdd | FarOdd | NearOdd);
        if (!(f & ours) && (f & theirs)) continue;
        if (k == 0 && line(q) <= 1) {
            if (st.v == 0) {
                c += st.side;
                f |= bit(st.side, SeenOdd, SeenEven);
            }
        } else if (st.dead) {
            c -= st.side;
        } else if (st.v * st.side >= -1) {
            c += st.side;
            f |= bit(st.side, SeenOdd, SeenEven);
        }
    }
    return emptyResult(c, k, f, lp);
}

int InfluencePass::emptyResult(int c, int k, int f, int lp) {
    if (c > 0) {
        if (!(f & SeenEven)) c += k;
        if (c < 2 || (f & NearEven)) return 0;
        if (f & FarEven) return (c - 1) / 2 < 2 ? 0 : 2;
        if ((f & SeenEven) && !(f & NearOdd)) c = lp == 1 ? c - 1 : (c + 1) / 2;
        return c == 2 ? 2 : c < 2 ? 0 : 6;
    }
    if (c < 0) {
        if (!(f & SeenOdd)) c -= k;
        if (c > -2 || (f & NearOdd)) return 0;
        if (f & FarOdd) return (c >> 1) + 1 > -2 ? 0 : -2;
        if ((f & SeenOdd) && !(f & NearEven)) c = lp == 1 ? c + 1 : c >> 1;
        return c == -2 ? -2 : c > -2 ? 0 : -6;
    }
    return 0;
}

void InfluencePass::RateCorners() {
    // The 2-2 points of 19 lines, with the steps toward their corner.
    constexpr std::array<std::array<int, 3>, 4> corners{
        {{22, -1, -GridWidth}, {38, 1, -GridWidth}, {342, -1, GridWidth}, {358, 1, GridWidth}}};
    for (const auto& [p, dx, dy] : corners) {
        if (cell(p) != 0 || !negativeState(p) || inf(p) == 0) continue;
        const int v = inf(p);
        const int parity = v >= 0 ? 0 : 1;
        reach_ = core_.edgeMask(p);
        bool held = true;
        for (int code = 0; code < 20 && held; ++code) {
            if (reach_[static_cast<std::size_t>(code)] != 0) continue;
            const int q = p + NeighbourOffsets[static_cast<std::size_t>(code)];
            if (!stone(q)) continue;
            if ((cell(q) & 1) == parity)
                held = (status(q) & StatusKilled) != 0;
            else if (code < 8)
                ShadowBehind(code);
        }
        if (!held) continue;
        const int six = v > 0 ? 6 : -6;
        auto fill = [&](int q) {
            setInf(q, six);
            state(q) = StateRated;
        };
        fill(p);
        const int corner = p + dx + dy;
        for (int q : {corner - dx, corner - dy, corner})
            if (cell(q) == 0) fill(q);
        for (int side = 0; side < 2; ++side) {
            const int along = side == 0 ? -dx : -dy;   // away from the corner along this edge
            const int edgeStep = side == 0 ? dy : dx;  // toward the edge
            const int q = p + edgeStep + along;        // first line, one beyond the point next to the corner
            const int next = q + along;
            const int beside = p + along;
            auto leans = [&](int x) { return stone(x) || (cell(x) == 0 && inf(x) * (v > 0 ? 1 : -1) > 0); };
            if (cell(q) == 0 && inf(q) == (v > 0 ? 2 : -2) && leans(next) && leans(beside)) fill(q);
        }
    }
}

InfluencePass::Openness InfluencePass::IsOpenPoint(int p, int parity, int limit) const {
    Openness out;
    int first = 0;
    for (int side : Sides) {
        const int q = p + side;
        const bool counts = cell(q) == 0 || (stone(q) && (cell(q) & 1) == parity);
        if (!counts) continue;
        ++out.count;
        if (first == 0) {
            first = q;
            continue;
        }
        const int diff = q > first ? q - first : first - q;
        if (diff == GridWidth - 1 || diff == GridWidth + 1) {
            const int fourth = first + q - p;
            if (cell(fourth) == 0 || (stone(fourth) && (cell(fourth) & 1) == parity)) {
                ++out.count;
                out.open = true;
                return out;
            }
        }
    }
    out.open = out.count > limit;
    return out;
}

std::optional<int> InfluencePass::ReassessPoint(int p) {
    const int v = inf(p);
    const int s = v > 0 ? 1 : -1;
    const int parity = v > 0 ? 0 : 1;
    int m = line(p) >= 2 ? 4 : 2;
    const int t = reassessDiagonals(p, v, parity, m);
    if (m <= 0) return notAnEye(p, v);
    if (cell(p) == 0) {
        for (int side : Sides)
            if (cell(p + side) == 0 && inf(p + side) * s < 0) return notAnEye(p, v);
    }
    m -= t / CostWhole;
    if (m <= 0) return notAnEye(p, v);
    const int rest = t % CostWhole;
    if (m > 2) {
        m = 2;
    } else if (rest == CostQuarter) {
        ev_.EyeMarks[p] |= v < 0 ? EyeMarkQuarterMinus : EyeMarkQuarterPlus;
    } else if (rest > CostQuarter) {
        ev_.EyeMarks[p] |= v < 0 ? EyeMarkCostlyMinus : EyeMarkCostlyPlus;
    }
    m += 4;
    if (m == 6) {
        setInf(p, v < 0 ? std::max(v, -6) : std::min(v, 6));
        return std::nullopt;
    }
    for (int side : Sides)
        if (cell(p + side) == 0 && inf(p + side) * s <= 0) return notAnEye(p, v);
    ev_.EyeMarks[p] |= v < 0 ? EyeMarkFiveMinus : EyeMarkFivePlus;
    setInf(p, v < 0 ? std::max(v, -5) : std::min(v, 5));
    return std::nullopt;
}

int InfluencePass::reassessDiagonals(int p, int v, int parity, int& m) {
    const int s = v > 0 ? 1 : -1;
    int t = 0;
    // Diagonal with its horizontal and vertical step.
    static constexpr std::array<std::array<int, 2>, 4> diagonals{
        {{-1, GridWidth}, {-1, -GridWidth}, {1, -GridWidth}, {1, GridWidth}}};
    for (const auto& [h, vert] : diagonals) {
        const int q = p + h + vert;
        if (cell(q) == OffBoard || (cell(q) == 0 && line(q) == 0)) continue;
        if (q == ev_.SavedKoPoint) {
            t += CostHalf;
            continue;
        }
        if (stone(q)) {
            if ((cell(q) & 1) != parity || (status(q) & StatusKilled)) continue;
            const std::uint8_t f = status(q);
            if (f == StatusSafeMark || f >= FlagsFree) {
                m -= 2;
            } else if ((f >> 4) < 2) {
                m -= 1;
            } else {
                t += CostHalf;
                m -= 1;
            }
        } else {
            const int w = inf(q) * s;
            if (w > 3) continue;
            // What the diagonal costs when a move there is legal.
            int drop = 0;
            int rise = 0;
            if (w <= 0)
                drop = 1;
            else if (line(q) == 1)
                drop = edgeTest(q, parity);
            else if (w == 2)
                drop = 1;
            else if (w == 3)
                rise = CostQuarter;
            if (stone(p + h) && stone(p + vert)) {
                triedMove_ = true;
                // The point is empty and not the ko point here, so the try only
                // tells a suicide apart; where the diagonal costs nothing, or the
                // neighbours settle it, the probe is skipped for the switches it leaves.
                const int colour = parity ? 1 : 2;
                const bool unread = drop == 0 && rise == 0 && core_.switches().RecordCaptures == 0;
                if (unread || trialSurelyLegal(pos_, core_.switches(), q, colour)) {
                    core_.switches() = switchesAfterProbe(core_.switches());
                } else {
                    ++eyeTrials_;
                    const TrialResult r = core_.TryMove(q, colour);
                    if (r.outcome == TrialOutcome::Refused || r.outcome == TrialOutcome::KoForbidden) {
                        t += CostHalf;
                        continue;
                    }
                    if (!r.legal()) continue;
                }
            }
            m -= drop;
            t += rise;
        }
        if (m <= 0) return t;
    }
    return t;
}

// Our rule for an empty first-line diagonal: it costs one when a stone of
// the reassessed colour's opponent two steps along the edge from it has
// three or more liberties (it can push in), nothing otherwise.
int InfluencePass::edgeTest(int q, int parity) const {
    for (int side : Sides) {
        if (cell(q + side) == OffBoard || line(q + side) != 1) continue;
        const int far = q + 2 * side;
        if (stone(far) && (cell(far) & 1) == parity && libs(far) >= 3) return 1;
    }
    return 0;
}

int InfluencePass::notAnEye(int p, int v) {
    int d = v < 0 ? -1 : 1;
    const int parity = v > 0 ? 0 : 1;
    ev_.EyeMarks[p] = v < 0 ? EyeMarkNotMinus : EyeMarkNotPlus;
    if (cell(p) != 0) return d;
    const Openness o = IsOpenPoint(p, parity, 2);
    bool stoneNeighbour = false;
    for (int side : Sides) stoneNeighbour = stoneNeighbour || stone(p + side);
    if (o.open) return (line(p) >= 2 || !stoneNeighbour) ? 3 * d : d;
    if (o.count == 0) {
        if (p == ev_.SavedKoPoint) return d;
        std::array<std::uint8_t, 4> atari{};
        int n = 0;
        bool single = false;
        for (int side : Sides) {
            const int q = p + side;
            if (!stone(q) || libs(q) != 1 || std::find(atari.begin(), atari.begin() + n, cell(q)) != atari.begin() + n)
                continue;
            atari[static_cast<std::size_t>(n++)] = cell(q);
            single = stones(q) == 1;
        }
        if (n == 0) return d;
        if (n == 1) return single ? 2 * d : d;
        return 0;
    }
    if (o.count == 1) return d;
    if (line(p) >= 2) return 3 * d;
    if (line(p) == 0) return d;
    for (int side : Sides)
        if (line(p + side) == 2 && stone(p + side)) return d;
    return 3 * d;
}

}  // namespace nuvrad
