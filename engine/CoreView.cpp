// View and point primitives: the board turned by quarter turns and seen with
// the colours exchanged, the neighbourhood pattern of a point, and point and
// chain queries relative to a base point.

#include "Core.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace nuvrad {

namespace {

// Lets callers look at the board around a base point as if it had been turned by quarter turns and
// had its colours exchanged. A neighbour code is turned within its ring by a table and becomes a
// point through an offset; colours and values are converted according to ViewFlip. Patterns are
// unpacked from two-bit fields and turned in the same way, so field and code keep naming the same
// point. Trial moves and chain lists build on these lookups, and they share the view state, the
// board and the chain tables in pos_.
struct Ring {
    int start;
    int size;
};

constexpr Ring ringOf(int code) {
    constexpr std::array<Ring, 10> rings{
        {{0, 4}, {4, 4}, {8, 4}, {12, 8}, {20, 4}, {24, 8}, {32, 4}, {36, 4}, {40, 8}, {48, 8}}};
    for (const Ring& r : rings)
        if (code >= r.start && code < r.start + r.size) return r;
    // A code outside the rings falls back to the first one.
    return {0, 4};
}

// The entry `turns` quarter turns on from `code` within its ring.
constexpr int turned(int code, int turns) {
    const Ring r = ringOf(code);
    // A ring of eight has two entries for each quarter, so it moves two places a turn. Code 19
    // turned once gives 12 + (7 + 2) % 8 = 13.
    const int step = r.size == 4 ? turns : 2 * turns;
    return r.start + (code - r.start + step) % r.size;
}

// turned(code, turns) for every code of the neighbourhood and 0..3 turns.
constexpr std::array<std::array<std::uint8_t, NeighbourCount>, 4> makeTurnTable() {
    std::array<std::array<std::uint8_t, NeighbourCount>, 4> out{};
    for (int t = 0; t < 4; ++t)
        for (int c = 0; c < NeighbourCount; ++c)
            out[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(turned(c, t));
    return out;
}
constexpr auto TurnTable = makeTurnTable();

// This code names the base point itself. PointAt handles it before the range check of PointAtCode,
// which would turn it into 0.
constexpr int PointSelf = 255;

// The four two-bit fields of a pattern byte, lowest first.
constexpr std::array<std::array<std::uint8_t, 4>, 256> makePatternByteFields() {
    std::array<std::array<std::uint8_t, 4>, 256> out{};
    for (std::size_t b = 0; b < 256; ++b)
        for (std::size_t k = 0; k < 4; ++k) out[b][k] = static_cast<std::uint8_t>((b >> (2 * k)) & 3);
    // The byte 0x1B, binary 00 01 10 11, unpacks to the fields 3, 2, 1, 0.
    return out;
}
constexpr auto PatternByteFields = makePatternByteFields();
// LoadPattern writes four fields for each block byte, so the two sizes must agree or it would miss
// the end of the pattern.
static_assert(PatternFields == 4 * PatternBlockBytes);

}  // namespace

// Points outside the grid read as OffBoard, so callers can test a neighbour without checking its
// range first.
std::uint8_t Core::cellAt(int point) const { return isGridPoint(point) ? pos_.CoreBoard[point] : OffBoard; }

bool Core::LoadPattern(int point, Pattern& out) const {
    // On failure the output is left unwritten, so the result has to be checked before the pattern
    // is used.
    if (!isOnBoard(point)) return false;
    const auto base = static_cast<std::size_t>(patternBlockNumber(point) * PatternBlockBytes);
    for (std::size_t j = 0; j < PatternBlockBytes; ++j)
        std::copy_n(PatternByteFields[pos_.PatternBlocks[base + j]].begin(), 4, out.begin() + 4 * j);
    return true;
}

namespace {

// Moves the fields of the ring of `Word` bytes at `start` on by `places`:
// field c takes the one `places` after it, as turned(c, 1) names it.
template <typename Word>
void turnRing(Pattern& pattern, std::size_t start, int places) {
    Word x = 0;
    std::memcpy(&x, pattern.data() + start, sizeof x);
    // Rotating right by one byte turns the fields a, b, c, d into b, c, d, a when the first field
    // is in the lowest byte.
    x = std::rotr(x, 8 * places);
    std::memcpy(pattern.data() + start, &x, sizeof x);
}

// The pattern's rings: five of four fields and two of eight, which a quarter
// turn moves on by one field and by two.
constexpr bool ringAt(int start, int size) { return ringOf(start).start == start && ringOf(start).size == size; }
// A pattern covers the codes 0 to 35; the rings beyond them serve point lookups only. A change to
// the ring table that would not suit the word turns in RotatePattern stops the build here.
static_assert(ringAt(0, 4) && ringAt(4, 4) && ringAt(8, 4) && ringAt(12, 8) && ringAt(20, 4) && ringAt(24, 8) &&
              ringAt(32, 4) && 32 + 4 == PatternFields);

}  // namespace

void Core::RotatePattern(Pattern& pattern) {
    if constexpr (std::endian::native == std::endian::little) {
        // Each ring a word, its first field in the lowest byte.
        for (std::size_t start : {0, 4, 8, 20, 32}) turnRing<std::uint32_t>(pattern, start, 1);
        for (std::size_t start : {12, 24}) turnRing<std::uint64_t>(pattern, start, 2);
    } else {
        // The copy is needed because fields are read after others have been overwritten.
        const Pattern old = pattern;
        const auto& quarter = TurnTable[1];
        for (std::size_t c = 0; c < PatternFields; ++c) pattern[c] = old[quarter[c]];
    }
}

void Core::SwapPatternColours(Pattern& pattern) {
    // 1 and 2 trade places (x ^ 3), every other value stays; no branch per field.
    for (std::uint8_t& field : pattern) field = static_cast<std::uint8_t>(field ^ (((field == 1) | (field == 2)) * 3));
}

void Core::ToggleFlip(Pattern& pattern) {
    // The flag and the pattern change together; changing one alone would leave the pattern in the
    // colours of the other view. A second call undoes the first.
    pos_.ViewFlip ^= 1;
    SwapPatternColours(pattern);
}

void Core::SwapSides(Pattern& pattern) {
    // This goes one step further than ToggleFlip: the two side bytes change places along with the
    // colours.
    std::swap(pos_.SideBytes[0], pos_.SideBytes[1]);
    ToggleFlip(pattern);
}

int Core::PointAt(int base, int code) const { return code == PointSelf ? base : PointAtCode(base, code); }

int Core::PointAtCode(int base, int code) const {
    if (code < 0 || code >= NeighbourCount) return 0;
    // The view's rotation is undone by turning the remaining way round: rotation 1 needs 3 turns
    // and rotation 0 none. The second remainder brings negative values into 0 to 3 as well.
    const int turns = ((4 - pos_.ViewRotation) % 4 + 4) % 4;
    return base + NeighbourOffsets[TurnTable[static_cast<std::size_t>(turns)][static_cast<std::size_t>(code)]];
}

TrialResult Core::TryMove(int point, int colour) {
    // Occupied points and a banned ko are answered without a probe, so nothing has to be put back
    // for them.
    if (!isEmpty(point)) return {TrialOutcome::Refused, 0};
    PositionHeader& h = pos_.header;
    if (point == h.KoPoint && colour == h.KoColour) return {TrialOutcome::KoForbidden, 0};
    const KoFieldsGuard keepKo(h);
    const std::uint8_t lastChain = sw_.LastChainId;

    const PlacementResult r = probe(point, colour);
    TrialResult out;
    // A single stone that joins no friend, captures nothing and keeps one liberty is looked at
    // more closely. It counts as enclosed when every other neighbour of that liberty is off the
    // board or of its own colour; an empty or enemy neighbour rules this out.
    if (r.placed && lists_.friendCount == 0 && h.LastCaptureCount == 0 && r.liberties == 1) {
        int liberty = 0;
        for (int side : {-1, -GridWidth, 1, GridWidth}) {
            if (pos_.CoreBoard[point + side] == 0) {
                liberty = point + side;
                break;
            }
        }
        bool enclosed = liberty != 0;
        for (int side : {-1, -GridWidth, 1, GridWidth}) {
            const int m = liberty + side;
            if (!enclosed || m == point) continue;
            const std::uint8_t v = pos_.CoreBoard[m];
            if (v == 0 || (v != OffBoard && chainColour(v) != colour)) enclosed = false;
        }
        if (enclosed) out = {TrialOutcome::EnclosedSelfAtari, 1};
    }
    // Refused is the initial outcome and here means not yet decided. The order matters: an
    // enclosed self-atari is reported even if a ko arises, and suicide is tested before ko.
    if (out.outcome == TrialOutcome::Refused) {
        if (!r.placed || r.liberties == 0)
            out = {TrialOutcome::Suicide, 0};
        else if (h.KoPoint != 0)
            out = {TrialOutcome::MakesKo, 1};
        else
            out = {TrialOutcome::Legal, r.liberties};
    }
    // The trial must not show in the state that later code reads, so the last chain id is put
    // back.
    sw_.LastChainId = lastChain;
    return out;
}

TrialResult Core::TryMoveInView(int base, int code, int colour) {
    // The colour is given as seen in the view, so it is exchanged when the view is flipped.
    return TryMove(PointAt(base, code), pos_.ViewFlip ? 3 - colour : colour);
}

TrialResult Core::TryMoveForSide(int base, int code) {
    return TryMove(PointAt(base, code), (sw_.KeepChain & 1) ? 2 : 1);
}

TrialResult Core::TryMoveAfterBlock(int base, int moveCode, int blockCode, int colour) {
    const int absolute = pos_.ViewFlip ? 3 - colour : colour;
    const int block = PointAt(base, blockCode);
    if (!isEmpty(block) || (absolute != 1 && absolute != 2)) return {TrialOutcome::Refused, 0};
    // The blocking stone is written straight to the board as 124 or 125, without entries in the
    // chain tables, and must be removed again after the trial. It has the mover's own colour
    // number. If both codes name the same point, the trial is refused because the point is taken.
    pos_.CoreBoard[block] = static_cast<std::uint8_t>(123 + absolute);
    const TrialResult r = TryMove(PointAt(base, moveCode), absolute);
    pos_.CoreBoard[block] = 0;
    return r;
}

AdjacentCount Core::listAdjacent(int base, int code, int least, int most) {
    const int a = cellAt(PointAt(base, code));
    // With no chain to examine the result is empty, and AdjacentChains keeps its earlier contents.
    if (a == 0 || a >= 122) return {};
    const PositionHeader& h = pos_.header;
    constexpr int room = 46;
    std::array<std::uint8_t, room> open{};
    std::array<std::uint8_t, room> dead{};
    int openCount = 0;
    int deadCount = 0;
    auto listed = [&](std::uint8_t x) {
        for (int i = 0; i < openCount; ++i)
            if (open[static_cast<std::size_t>(i)] == x) return true;
        for (int i = 0; i < deadCount; ++i)
            if (dead[static_cast<std::size_t>(i)] == x) return true;
        return false;
    };
    // The scan runs from the last point down, so chains are listed by their highest touching
    // point. It stops when the 46 places are full.
    for (int q = LastPoint; q >= FirstPoint && openCount + deadCount < room; --q) {
        const std::uint8_t x = pos_.CoreBoard[q];
        if (x == 0 || x >= 0x80 || x == a) continue;
        if (h.ChainLibs[x] < least || h.ChainLibs[x] > most || (h.ChainFlags[x] & FlagSafe)) continue;
        // A chain may touch with only some of its stones, so each stone is tested until one
        // touches; after that the list check keeps out duplicates.
        if (!chainTouches(q, a) || listed(x)) continue;
        if (h.ChainFlags[x] & FlagDead)
            dead[static_cast<std::size_t>(deadCount++)] = x;
        else
            open[static_cast<std::size_t>(openCount++)] = x;
    }
    auto& out = pos_.AdjacentChains;
    out.fill(0);
    // Chains not flagged dead come first and the dead ones follow, so the second number returned
    // marks where the dead ones begin. The rest of the list is zero.
    std::copy_n(open.begin(), openCount, out.begin());
    std::copy_n(dead.begin(), deadCount, out.begin() + openCount);
    return {openCount + deadCount, openCount};
}

AdjacentCount Core::ListAdjacentChains(int base, int code, int most) { return listAdjacent(base, code, 1, most); }

AdjacentCount Core::ListChainsWithLiberties(int base, int code, int liberties) {
    return listAdjacent(base, code, liberties, liberties);
}

int Core::ChainStones(int base, int code) const {
    const std::uint8_t v = cellAt(PointAt(base, code));
    // Empty points and cells of 0x80 and above have no stone count here and give 0.
    return (v == 0 || v >= 0x80) ? 0 : pos_.header.ChainStones[v];
}

bool Core::ChainInAtari(int base, int code, int& liberties) const {
    const std::uint8_t v = cellAt(PointAt(base, code));
    liberties = v >= 0x80 ? 0 : pos_.header.ChainLibs[v];
    // Cells of 0x80 and above give 0 liberties and therefore true, so the result alone does not
    // prove that a chain is there.
    return liberties < 2;
}

ChainClass Core::ChainLibsAndClass(int base, int code, int& liberties) const {
    std::uint8_t v = cellAt(PointAt(base, code));
    if (v >= 0x80) v = 0;
    liberties = pos_.header.ChainLibs[v];
    const std::uint8_t flags = pos_.header.ChainFlags[v];
    // Dead is tested first, so a chain that carries both flags is reported as dead.
    if (flags & FlagDead) return ChainClass::Dead;
    return (flags & FlagSafe) ? ChainClass::Safe : ChainClass::Open;
}

namespace {

template <typename Map>
int readMap(const Map& map, int point) {
    return isGridPoint(point) ? map[point] : 0;
}

}  // namespace

int Core::AreaSign(int base, int code) const {
    const int v = readMap(pos_.AreaValue, PointAt(base, code));
    // The sign is in board colours and ignores ViewFlip, unlike ReadArea, which converts its value
    // to the view.
    return (v > 0) - (v < 0);
}

int Core::ReadArea(int base, int code) const { return viewValue(readMap(pos_.AreaValue, PointAt(base, code))); }

int Core::ReadJudgedArea(int base, int code) const {
    return viewValue(readMap(pos_.JudgedAreaValue, PointAt(base, code)));
}

int Core::ReadSavedArea(int base, int code) const {
    return viewValue(readMap(pos_.snapshot.SavedAreaValue, PointAt(base, code)));
}

int Core::ReadTerritory(int base, int code) const {
    return viewValue(readMap(pos_.TerritoryValue, PointAt(base, code)));
}

void Core::WriteTerritory(int base, int code, int value) {
    const int p = PointAt(base, code);
    // The value goes through the same conversion that ReadTerritory uses, so both sides work in
    // view terms. A point off the grid is ignored.
    if (isGridPoint(p)) pos_.TerritoryValue[p] = static_cast<std::int8_t>(viewValue(value));
}

int Core::WriteArea(int base, int code, int value) {
    const int p = PointAt(base, code);
    if (isGridPoint(p)) pos_.AreaValue[p] = static_cast<std::int8_t>(viewValue(value));
    // The point is returned even when it lies off the grid and nothing was written.
    return p;
}

int Core::LineAt(int base, int code) const {
    const int p = PointAt(base, code);
    // Off the grid the answer is OffBoard and not 0 as in the map readers, so it cannot be taken
    // for a low line.
    return isGridPoint(p) ? pos_.PointLine[p] : OffBoard;
}

int Core::GroupAt(int base, int code) const { return readMap(pos_.PointGroup, PointAt(base, code)); }

GroupFacts Core::GroupInfo(int base, int code) const {
    const int g = GroupAt(base, code);
    // The group number is checked against the table size before it is used as an index; a group
    // whose state is 0 counts as none.
    if (g == 0 || g >= GroupCount || pos_.GroupState[static_cast<std::size_t>(g)] == 0) return {};
    const auto at = static_cast<std::size_t>(g);
    return {true, pos_.GroupValueA[at], pos_.GroupValueB[at], pos_.GroupState[at] == GroupKilled};
}

ChainFacts Core::ChainColour(int base, int code) const {
    const std::uint8_t v = cellAt(PointAt(base, code));
    if (v == 0 || v >= 0x80) return {};
    const int colour = chainColour(v);
    // The colour is given as the view shows it; liberties and flags do not depend on the view.
    return {pos_.ViewFlip ? 3 - colour : colour, pos_.header.ChainLibs[v], pos_.header.ChainFlags[v]};
}

bool Core::LoadPatternInView(int base, int code, Pattern& out) const {
    if (!LoadPattern(PointAt(base, code), out)) return false;
    if (pos_.ViewFlip) SwapPatternColours(out);
    // The number of turns is computed as in PointAtCode, so field c of the result describes the
    // point that PointAt gives for code c. Changing one without the other would break that match.
    const int turns = ((4 - pos_.ViewRotation) % 4 + 4) % 4;
    for (int i = 0; i < turns; ++i) RotatePattern(out);
    return true;
}

}  // namespace nuvrad
