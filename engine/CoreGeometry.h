#pragma once

// Fixed geometry of the core board: a 20-wide grid sized for 19 x 19 with a
// border of off-board cells, the 56-entry neighbourhood table and the tables
// derived from it for the 2-bit pattern blocks.

#include <array>
#include <cstdint>

namespace nuvrad {

inline constexpr int GridWidth = 20;
inline constexpr int FirstPoint = 1;
inline constexpr int LastPoint = 379;
inline constexpr int BoardLow = -20;   // first border cell (the row above row 1)
inline constexpr int BoardHigh = 420;  // last border cell (two rows below row 19)
inline constexpr int PatternPoints = 361;
inline constexpr int PatternBlockBytes = 9;
inline constexpr int PatternFields = 36;
inline constexpr int NeighbourCount = 56;

inline constexpr std::uint8_t OffBoard = 0xFF;

struct Offset {
    int dx;
    int dy;
};

inline constexpr std::array<Offset, NeighbourCount> NeighbourDeltas{{
    {-1, 0}, {0, -1},  {1, 0},   {0, 1},                                     // 0..3
    {-1, 1}, {-1, -1}, {1, -1},  {1, 1},                                     // 4..7
    {-2, 0}, {0, -2},  {2, 0},   {0, 2},                                     // 8..11
    {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2},  // 12..19
    {-3, 0}, {0, -3},  {3, 0},   {0, 3},                                     // 20..23
    {-3, 1}, {-3, -1}, {-1, -3}, {1, -3}, {3, -1}, {3, 1}, {1, 3}, {-1, 3},  // 24..31
    {-2, 2}, {-2, -2}, {2, -2},  {2, 2},                                     // 32..35
    {-4, 0}, {0, -4},  {4, 0},   {0, 4},                                     // 36..39
    {-4, 1}, {-4, -1}, {-1, -4}, {1, -4}, {4, -1}, {4, 1}, {1, 4}, {-1, 4},  // 40..47
    {-3, 2}, {-3, -2}, {-2, -3}, {2, -3}, {3, -2}, {3, 2}, {2, 3}, {-2, 3},  // 48..55
}};

constexpr std::array<int, NeighbourCount> makeNeighbourOffsets() {
    std::array<int, NeighbourCount> out{};
    for (int i = 0; i < NeighbourCount; ++i) out[i] = NeighbourDeltas[i].dy * GridWidth + NeighbourDeltas[i].dx;
    return out;
}

// Index offsets on the 20-wide grid, by neighbourhood entry.
inline constexpr std::array<int, NeighbourCount> NeighbourOffsets = makeNeighbourOffsets();

// Leading entries of the neighbourhood used per level 0..9.
inline constexpr std::array<int, 10> RingCounts{0, 4, 8, 12, 20, 32, 40, 48, 56, 56};

// Per edge side (left, right, up, down): the 24 entries that go at least one
// step that way, 9 going exactly one step, then 7 going two, 5 three, 3 four.
inline constexpr std::array<std::array<std::uint8_t, 24>, 4> EdgeGroups{{
    {0, 4, 5, 14, 19, 26, 31, 42, 47, 8, 12, 13, 32, 33, 50, 55, 20, 24, 25, 48, 49, 36, 40, 41},
    {2, 6, 7, 15, 18, 27, 30, 43, 46, 10, 16, 17, 34, 35, 51, 54, 22, 28, 29, 52, 53, 38, 44, 45},
    {1, 5, 6, 13, 16, 25, 28, 41, 44, 9, 14, 15, 33, 34, 49, 52, 21, 26, 27, 50, 51, 37, 42, 43},
    {3, 4, 7, 12, 17, 24, 29, 40, 45, 11, 18, 19, 32, 35, 48, 53, 23, 30, 31, 54, 55, 39, 46, 47},
}};

// Entries of the neighbourhood that go 1, 2, 3, 4 steps one way start at these
// positions of an EdgeGroups list.
inline constexpr std::array<int, 4> EdgeDistanceStart{0, 9, 16, 21};

struct PatternField {
    int byteOffset;  // relative to the start of the base point's block
    int shift;       // bit shift of the field within that byte
};

constexpr std::array<PatternField, PatternFields> makePatternFieldTable() {
    std::array<PatternField, PatternFields> out{};
    for (int i = 0; i < PatternFields; ++i) {
        const Offset d = NeighbourDeltas[i];
        int j = 0;
        while (NeighbourDeltas[j].dx != -d.dx || NeighbourDeltas[j].dy != -d.dy) ++j;
        out[i] = {PatternBlockBytes * (d.dy * 19 + d.dx) + j / 4, 2 * (j % 4)};
    }
    return out;
}

// For entry i: where, in the block of the point at NeighbourOffsets[i], the
// field describing the base point lies.
inline constexpr std::array<PatternField, PatternFields> PatternFieldTable = makePatternFieldTable();

// Point index <-> column/row (1..19) and centred coordinates (-9..9).
constexpr int pointIndex(int x, int y) { return (y - 1) * GridWidth + x; }
constexpr int pointColumn(int p) { return (p - 1) % GridWidth + 1; }
constexpr int pointRow(int p) { return (p - 1) / GridWidth + 1; }
constexpr bool isGridPoint(int p) { return p >= FirstPoint && p <= LastPoint; }

// (dx, dy) after `turns` quarter turns (x, y) -> (-y, x); four turns are
// none, and so is a count below 1.
constexpr Offset turnedOffset(int dx, int dy, int turns) {
    if (turns <= 0) return {dx, dy};
    switch (turns & 3) {
    case 1: return {-dy, dx};
    case 2: return {-dx, -dy};
    case 3: return {dy, -dx};
    default: return {dx, dy};
    }
}

// The grid point (dx, dy) away from p, the offset first turned `turns`
// quarter turns (west to north, north to east); 0 beyond the 19 x 19 grid.
constexpr int turnedOffsetPoint(int p, int dx, int dy, int turns) {
    const Offset d = turnedOffset(dx, dy, turns);
    const int column = pointColumn(p) + d.dx;
    const int row = pointRow(p) + d.dy;
    if (column < 1 || column > 19 || row < 1 || row > 19) return 0;
    return pointIndex(column, row);
}

// Block number of a point's pattern block (19 per row, no border).
constexpr int patternBlockNumber(int p) { return (p - 1) - (p - 1) / GridWidth; }

// Chain-id colour rule: odd ids are colour 1, even ids colour 2.
constexpr int chainColour(int id) { return ((id & 1) + 1) ^ 3; }

}  // namespace nuvrad
