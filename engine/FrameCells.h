#pragma once

// Names of the neighbourhood codes: a cell is named by its offset from the
// point in hand (W, N1E2, S2W2). The numbers are the codes of the
// neighbourhood table, so a name indexes NeighbourOffsets and a loaded
// pattern alike.

#include "CoreGeometry.h"

#include <array>
#include <cstdint>

namespace nuvrad {

// The cells keep their rings, one per row.
// clang-format off
enum Cell : std::uint8_t {
    W, N, E, S,
    SW, NW, NE, SE,
    W2, N2, E2, S2,
    S1W2, N1W2, N2W1, N2E1, N1E2, S1E2, S2E1, S2W1,
    W3, N3, E3, S3,
    S1W3, N1W3, N3W1, N3E1, N1E3, S1E3, S3E1, S3W1,
    S2W2, N2W2, N2E2, S2E2,
    W4, N4, E4, S4,
    S1W4, N1W4, N4W1, N4E1, N1E4, S1E4, S4E1, S4W1,
    S2W3, N2W3, N3W2, N3E2, N2E3, S2E3, S3E2, S3W2,
};

// The cells of the west-east mirror image, by code.
inline constexpr std::array<Cell, NeighbourCount> MirroredCells{
    E, N, W, S,
    SE, NE, NW, SW,
    E2, N2, W2, S2,
    S1E2, N1E2, N2E1, N2W1, N1W2, S1W2, S2W1, S2E1,
    E3, N3, W3, S3,
    S1E3, N1E3, N3E1, N3W1, N1W3, S1W3, S3W1, S3E1,
    S2E2, N2E2, N2W2, S2W2,
    E4, N4, W4, S4,
    S1E4, N1E4, N4E1, N4W1, N1W4, S1W4, S4W1, S4E1,
    S2E3, N2E3, N3E2, N3W2, N2W3, S2W3, S3W2, S3E2,
};
static_assert(MirroredCells[NeighbourCount - 1] == S3E2);

// The cell a code names in the west-east mirror image.
constexpr Cell mirrored(Cell c) { return MirroredCells[c]; }
// clang-format on

// The cell of an offset (dx east, dy south) from the point in hand; a
// compile-time error for an offset beyond the neighbourhood.
consteval Cell cellOf(int dx, int dy) {
    for (int i = 0; i < NeighbourCount; ++i)
        if (NeighbourDeltas[static_cast<std::size_t>(i)].dx == dx &&
            NeighbourDeltas[static_cast<std::size_t>(i)].dy == dy)
            return static_cast<Cell>(i);
    throw "a cell beyond the neighbourhood";
}

}  // namespace nuvrad
