// Board representation: reset, edge masks, pattern blocks, snapshots,
// coordinates and the move record.

#include "Core.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace nuvrad {

namespace {

constexpr std::uint8_t CornerValue = 0x4A;

void setCornerValues(PointMap& values) {
    struct Span {
        int row;
        int firstColumn;
        int lastColumn;
    };
    static constexpr std::array<Span, 12> spans{{
        {3, 3, 5},
        {4, 3, 5},
        {5, 3, 4},  // upper left
        {3, 15, 17},
        {4, 15, 17},
        {5, 16, 17},  // upper right
        {16, 3, 5},
        {17, 3, 5},
        {15, 3, 4},  // lower left
        {16, 15, 17},
        {17, 15, 17},
        {15, 16, 17},
    }};
    for (const Span& s : spans)
        for (int x = s.firstColumn; x <= s.lastColumn; ++x) values[pointIndex(x, s.row)] = CornerValue;
}

}  // namespace

Core::Core() {
    // The load-time position is the empty 19 x 19 board, as on the rules board.
    resetPosition();
    resetThinkTables();
}

// The grid test comes first so that an out-of-range point is answered with false before it can
// index the board array.
bool Core::isOnBoard(int point) const { return isGridPoint(point) && pos_.CoreBoard[point] != OffBoard; }

bool Core::isEmpty(int point) const { return isGridPoint(point) && pos_.CoreBoard[point] == 0; }

void Core::buildEmptyBoard() {
    const int half = std::min<int>(pos_.header.HalfSize, 9);
    const int first = 10 - half;
    const int last = 10 + half;
    pos_.CoreBoard.fill(OffBoard);
    for (int y = first; y <= last; ++y)
        for (int x = first; x <= last; ++x) pos_.CoreBoard[pointIndex(x, y)] = 0;
}

// Fills six fixed one-stone records, two each for 2, 3 and 4 liberties, the counts a single stone
// has in a corner, on an edge and elsewhere.
void Core::writeLoneRecords() {
    static constexpr std::array<std::uint8_t, 6> libs{2, 2, 3, 3, 4, 4};
    static constexpr std::array<std::uint8_t, 6> flags{0x33, 0x33, 0xD3, 0xD3, 0xF1, 0xF1};
    for (int i = 0; i < 6; ++i) {
        pos_.header.ChainLibs[LoneIdFirst + i] = libs[i];
        pos_.header.ChainStones[LoneIdFirst + i] = 1;
        pos_.header.ChainFlags[LoneIdFirst + i] = flags[i];
    }
}

// RuleByte, HalfSize and Level are left alone, so a reset keeps the chosen settings. The lone
// records must be written after the fills, which would otherwise wipe them.
void Core::clearChainTables() {
    PositionHeader& h = pos_.header;
    h.HeaderWords.fill(0);
    h.KoPoint = 0;
    h.KoColour = 0;
    h.LastCaptureCount = 0;
    h.ChainLibs.fill(0);
    h.ChainStones.fill(0);
    h.ChainFlags.fill(FlagsFree);
    writeLoneRecords();
    h.ChainStones[0] = 1;
}

// Runs only for the full-size board, where it marks every on-board point, not just corners. The
// bit is OR-ed in, so PointMarks must already have been initialised.
void Core::setCornerMarks() {
    if (pos_.header.HalfSize != 9) return;
    for (int p = FirstPoint; p <= LastPoint; ++p)
        if (pos_.CoreBoard[p] != OffBoard) pos_.PointMarks[p] |= MarkLibraryArea;
}

// Rebuilds the position for the current HalfSize. The board has to be built before the marks,
// pattern blocks and line table, because each of those loops picks its points by looking at
// CoreBoard.
void Core::resetPosition() {
    TimeBudget& t = control_.time;
    // The divisions drop remainders, so this is roughly two thirds of the total in steps of 16: a
    // total of 1000 goes to 125, then 41, then 656.
    t.TimeBudgetLeft = static_cast<std::uint16_t>(((t.TimeBudgetTotal / 8) / 3) * 16);
    t.TimeMovesLeft = 0xA0;
    t.TimeSlack = 0;
    t.TimeUsed = 0;
    t.TimeStarted = 0;
    t.TimePerMove = 0;
    pos_.AreaValue.fill(0);
    pos_.TerritoryValue.fill(0);

    pos_.MoveCount = 0;
    control_.HandicapStonesPending = 0;
    control_.SelfAtariCount = 0xFF;
    pos_.CapturedCount1 = 0;
    pos_.CapturedCount2 = 0;
    pos_.ScoreDifference = 0;

    clearChainTables();
    buildEmptyBoard();

    pos_.MoveColour = 2;
    pos_.SideToMove = 2;

    // The snapshot starts from the empty board, border included.
    pos_.snapshot.board = pos_.CoreBoard;

    pos_.PointMarks.fill(OffBoard);
    for (int p = FirstPoint; p <= LastPoint; ++p)
        if (pos_.CoreBoard[p] == 0) pos_.PointMarks[p] = 0;

    pos_.PatternBlocks.fill(0);
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        if (pos_.CoreBoard[p] != 0) continue;
        const EdgeMask mask = edgeMask(p);
        const int block = patternBlockNumber(p) * PatternBlockBytes;
        // Each neighbour takes a two-bit field, four to a byte, and the value 3 means off the
        // board. Field 6, for example, lands in byte 1 at shift 4, which sets 0x30.
        for (int j = 0; j < PatternFields; ++j)
            if (mask[j] == OffBoard) pos_.PatternBlocks[block + j / 4] |= static_cast<std::uint8_t>(3 << (2 * (j % 4)));
    }
    pos_.EmptyPatternBlocks = pos_.PatternBlocks;

    // Grid coordinates are shifted so that the board's own lines run from 1 to size. With HalfSize
    // 4 the margin is 5, so grid column 14 becomes 9 and its distance from the nearer side is 1.
    const int size = 2 * pos_.header.HalfSize + 1;
    const int margin = 9 - pos_.header.HalfSize;
    pos_.PointLine.fill(OffBoard);
    pos_.PointValue1.fill(0);
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        if (pos_.CoreBoard[p] != 0) continue;
        const int x = pointColumn(p) - margin;
        const int y = pointRow(p) - margin;
        const int mx = std::min(x, size + 1 - x);
        const int my = std::min(y, size + 1 - y);
        const int m = std::min(mx, my);
        // Classes are 0 for a corner, 1 and 2 for the outer two lines, 3 for lines three and four,
        // and 4 for the interior. Only classes 3 and 4 get a non-zero starting value.
        std::uint8_t line = 4;
        if (mx == 1 && my == 1)
            line = 0;
        else if (m == 1)
            line = 1;
        else if (m == 2)
            line = 2;
        else if (m <= 4)
            line = 3;
        pos_.PointLine[p] = line;
        pos_.PointValue1[p] = line == 3 ? 0x38 : line == 4 ? 0x2D : 0;
    }
    // Must follow the loop, since it overwrites values just assigned there, and precede the copy
    // so that both value maps start out equal.
    setCornerValues(pos_.PointValue1);
    pos_.PointValue2 = pos_.PointValue1;

    resetCorners();
    setCornerMarks();

    pos_.StoreFill = 2;
    pos_.BestMove = 0;
}

namespace {

// Per edge side and distance: the bits of the codes that lie off the board
// once the edge is that many steps away.
constexpr std::array<std::array<std::uint64_t, 4>, 4> EdgeBits = [] {
    std::array<std::array<std::uint64_t, 4>, 4> out{};
    for (std::size_t side = 0; side < 4; ++side)
        for (std::size_t d = 0; d < 4; ++d)
            for (std::size_t i = static_cast<std::size_t>(EdgeDistanceStart[d]); i < 24; ++i)
                out[side][d] |= std::uint64_t{1} << EdgeGroups[side][i];
    return out;
}();

}  // namespace

std::uint64_t Core::offBoardCodes(int point) const {
    return isGridPoint(point) ? reachGeometry().off[static_cast<std::size_t>(point)] : probeOffBoardCodes(point);
}

// Returns a cache keyed by the first on-board diagonal point: 1 for 19 x 19, 6 for 9 x 9. Stones
// do not affect the key, so the tables are rebuilt only when the board extent changes, and
// references to them then show the new contents.
const Core::ReachGeometry& Core::reachGeometry() const {
    // The board is a square centred on the grid, so its first diagonal
    // point names its extent.
    int first = 1;
    while (first <= 10 && pos_.CoreBoard[pointIndex(first, first)] == OffBoard) ++first;
    if (first == geometry_.first) return geometry_;
    geometry_.first = first;
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        const auto at = static_cast<std::size_t>(p);
        // Probes the board directly because offBoardCodes would return here, find the key already
        // updated and read an entry not yet filled.
        const std::uint64_t off = probeOffBoardCodes(p);
        geometry_.off[at] = off;
        geometry_.nearReach[at].clear();
        geometry_.farReach[at].clear();
        for (std::size_t code = 0; code < NeighbourOffsets.size(); ++code) {
            if ((off >> code) & 1) continue;
            PointBits& reach = code >= ReachGeometry::FarCodesFirst ? geometry_.farReach[at] : geometry_.nearReach[at];
            reach.set(p + NeighbourOffsets[code]);
        }
    }
    return geometry_;
}

// Tests one representative code per distance and stops at the first that is off the board. Sides 0
// and 1 form a pair, as do 2 and 3, and at most one side of each pair contributes bits. The point
// must lie far enough inside the array for every probed offset to be a valid index.
std::uint64_t Core::probeOffBoardCodes(int point) const {
    std::uint64_t bits = 0;
    auto markSide = [&](std::size_t side) {
        const auto& group = EdgeGroups[side];
        for (std::size_t d = 0; d < 4; ++d) {
            if (pos_.CoreBoard[point + NeighbourOffsets[group[static_cast<std::size_t>(EdgeDistanceStart[d])]]] ==
                OffBoard) {
                bits |= EdgeBits[side][d];
                return true;
            }
        }
        return false;
    };
    if (!markSide(0)) markSide(1);
    if (!markSide(2)) markSide(3);
    return bits;
}

namespace {

// Eight code bits as eight bytes, 0xFF for each bit set (lowest bit first in memory).
constexpr std::array<std::uint64_t, 256> ByteMasks = [] {
    std::array<std::uint64_t, 256> t{};
    for (std::size_t b = 0; b < t.size(); ++b)
        for (int k = 0; k < 8; ++k)
            if ((b >> k) & 1) t[b] |= std::uint64_t{0xFF} << (8 * k);
    return t;
}();

}  // namespace

// Expands the code bits into one byte per code. Bit 10, for example, is bit 2 of the second group
// of eight, so ByteMasks[4] puts 0xFF at mask[10]. The table relies on little-endian byte order;
// other machines take the plain loop.
EdgeMask Core::edgeMask(int point) const {
    EdgeMask mask{};
    const std::uint64_t bits = offBoardCodes(point);
    if constexpr (std::endian::native == std::endian::little) {
        static_assert(sizeof(EdgeMask) % 8 == 0);
        for (std::size_t i = 0; i < sizeof(EdgeMask) / 8; ++i) {
            const std::uint64_t bytes = ByteMasks[(bits >> (8 * i)) & 0xFF];
            std::memcpy(mask.data() + 8 * i, &bytes, 8);
        }
    } else {
        for (std::size_t code = 0; code < mask.size(); ++code)
            if ((bits >> code) & 1) mask[code] = 0xFF;
    }
    return mask;
}

// Stores the colour in every pattern field tied to this point, skipping codes off the board so
// that their border value 3 survives. The colour must fit in two bits, or it would spill into the
// next field.
void Core::writePattern(int point, int colour) {
    assert(isGridPoint(point));
    const EdgeMask mask = edgeMask(point);
    const int base = patternBlockNumber(point) * PatternBlockBytes;
    for (int i = 0; i < PatternFields; ++i) {
        if (mask[i] != 0) continue;
        const int at = base + PatternFieldTable[i].byteOffset;
        assert(at >= 0 && at < static_cast<int>(pos_.PatternBlocks.size()));
        const int shift = PatternFieldTable[i].shift;
        std::uint8_t& byte = pos_.PatternBlocks[static_cast<std::size_t>(at)];
        // Clears the old two bits before setting the new ones, so colour 0 also works for removing
        // a stone. With byte 0xFF, shift 2 and colour 1 the result is 0xF7.
        byte = static_cast<std::uint8_t>((byte & ~(3 << shift)) | (colour << shift));
    }
}

// Saves the header, board, area, territory and pattern blocks only. Move counts, capture counts,
// side to move and point marks are outside the snapshot.
void Core::takeSnapshot() {
    PositionSnapshot& s = pos_.snapshot;
    s.header = pos_.header;
    s.board = pos_.CoreBoard;
    s.SavedAreaValue = pos_.AreaValue;
    s.territory = pos_.TerritoryValue;
    s.patterns = pos_.PatternBlocks;
}

// Copies the header field by field so that the current ChainFlags can survive when withFlags is
// false. A field added to PositionHeader needs its own line here to be restored.
void Core::restoreSnapshot(bool withFlags) {
    const PositionSnapshot& s = pos_.snapshot;
    PositionHeader& h = pos_.header;
    h.RuleByte = s.header.RuleByte;
    h.HalfSize = s.header.HalfSize;
    h.Level = s.header.Level;
    h.HeaderWords = s.header.HeaderWords;
    h.KoPoint = s.header.KoPoint;
    h.KoColour = s.header.KoColour;
    h.LastCaptureCount = s.header.LastCaptureCount;
    h.ChainLibs = s.header.ChainLibs;
    h.ChainStones = s.header.ChainStones;
    if (withFlags) h.ChainFlags = s.header.ChainFlags;
    pos_.CoreBoard = s.board;
    pos_.AreaValue = s.SavedAreaValue;
    pos_.TerritoryValue = s.territory;
    pos_.PatternBlocks = s.patterns;
}

// Converts a point to column and row offsets from the centre, each from -9 to 9 on the board.
// Point 10 gives column 0, row -9. Points off the grid give 0.
std::uint16_t Core::centredOf(int point) {
    if (!isGridPoint(point)) return 0;
    const int cx = (point - 1) % GridWidth - 9;
    const int cy = (point - 1) / GridWidth - 9;
    return centredWord(cx, cy);
}

// Inverse of centredOf, without a range check: column 0, row -9 gives 0 + 9 + 1 = 10.
int Core::indexOfCentred(std::uint16_t centred) {
    const int cx = centredColumn(centred);
    const int cy = centredRow(centred);
    return (cy + 9) * GridWidth + (cx + 9) + 1;
}

// MoveRecordLength counts bytes, two per word: at length 6 the word goes to index 3 and the length
// becomes 8. Once either limit is reached the word is dropped without any signal to the caller.
void Core::appendWord(std::uint16_t word) {
    const int words = pos_.MoveRecordLength / 2;
    if (pos_.MoveRecordLength >= MoveRecordLengthLimit || words >= MoveRecordCapacity) return;
    pos_.MoveRecord[static_cast<std::size_t>(words)] = word;
    pos_.MoveRecordLength = static_cast<std::uint16_t>(pos_.MoveRecordLength + 2);
}

void Core::appendMoveWord(int kind, int point) { appendWord(static_cast<std::uint16_t>(moveWord(kind, point))); }

}  // namespace nuvrad
