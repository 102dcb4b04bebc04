// The opening library's corner state and how it follows played moves. The
// library's tree of corner sequences holds no entries yet, so a move in a
// corner's half of a 19 x 19 board takes that corner out of the library.

#include "Core.h"

namespace nuvrad {

namespace {

constexpr std::uint8_t MarkCorner = 0x40;
constexpr int MiddleLine = 10;

}  // namespace

void Core::resetCorners()
{
    pos_.corners.cursors.fill(0);
    pos_.corners.transforms.fill(0);
    pos_.corners.sideBytes.fill(0);
}

void Core::followMove(std::uint16_t centred)
{
    // On 13 x 13 and 9 x 9 an unlisted move leaves the cursors as they are.
    if (pos_.header.HalfSize != 9)
        return;
    const int cx = static_cast<std::int8_t>(centred & 0xFF);
    const int cy = static_cast<std::int8_t>(centred >> 8);
    for (int corner = 0; corner < 4; ++corner) {
        if (pos_.corners.cursors[corner] < 0)
            continue;
        const int sx = (corner == 1 || corner == 3) ? -cx : cx;
        const int sy = (corner == 2 || corner == 3) ? -cy : cy;
        if (sx > 1 || sy > 1)
            continue;
        // The move is not in the corner's (empty) answer list and no listed
        // move stays playable: the corner leaves the library.
        cornerLeaves(corner);
    }
}

void Core::cornerLeaves(int corner)
{
    pos_.corners.cursors[corner] = -1;
    const int firstX = (corner == 1 || corner == 3) ? 11 : 1;
    const int firstY = (corner == 2 || corner == 3) ? 11 : 1;
    for (int y = firstY; y < firstY + 9; ++y)
        for (int x = firstX; x < firstX + 9; ++x)
            pos_.PointMarks[pointIndex(x, y)] &= static_cast<std::uint8_t>(~MarkCorner);
    // The middle lines between two corners that have both left.
    auto lost = [&](int x, int y) { return !(pos_.PointMarks[pointIndex(x, y)] & MarkCorner); };
    for (int i = 1; i <= 19; ++i) {
        if (lost(MiddleLine - 1, i) && lost(MiddleLine + 1, i))
            pos_.PointMarks[pointIndex(MiddleLine, i)] &= static_cast<std::uint8_t>(~MarkCorner);
        if (lost(i, MiddleLine - 1) && lost(i, MiddleLine + 1))
            pos_.PointMarks[pointIndex(i, MiddleLine)] &= static_cast<std::uint8_t>(~MarkCorner);
    }
}

}  // namespace nuvrad
