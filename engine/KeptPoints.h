#pragma once

// A set of grid points as bits that clears a whole shape around a point
// with a few word operations.

#include "CoreGeometry.h"
#include "PointBits.h"

#include <array>
#include <cstdint>

namespace nuvrad {

// A shape of cells within four lines of a point each way, as its bits
// from four lines and four cells before the point, for each bit offset of
// that start within a word.
class PointFootprint {
public:
    static constexpr int Reach = 4 * GridWidth + 4;  // the furthest index from the point
    static constexpr int Words = 4;                  // room for 2 * Reach + 1 bits at any offset

    // The shape of the cells (dx, dy), |dx| and |dy| at most 4, for which inShape(dx, dy) holds.
    template <typename InShape>
    static constexpr PointFootprint of(InShape inShape) {
        PointFootprint out;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                if (!inShape(dx, dy)) continue;
                const int bit = dy * GridWidth + dx + Reach;
                for (int shift = 0; shift < 64; ++shift)
                    out.masks_[static_cast<std::size_t>(shift)][static_cast<std::size_t>((bit + shift) / 64)] |=
                        std::uint64_t{1} << ((bit + shift) % 64);
            }
        return out;
    }
    const std::array<std::uint64_t, Words>& at(int shift) const { return masks_[static_cast<std::size_t>(shift)]; }

private:
    std::array<std::array<std::uint64_t, Words>, 64> masks_{};
};

class KeptPoints {
public:
    bool test(int p) const { return (words_[index(p) / 64] >> (index(p) % 64)) & 1; }
    void set(int p) { words_[index(p) / 64] |= std::uint64_t{1} << (index(p) % 64); }
    void clear() { words_.fill(0); }
    // The points of `points` in the set.
    PointBits among(const PointBits& points) const {
        static_assert(Before % 64 == 0 && Before / 64 + PointBits::Words <= static_cast<int>(sizeof(words_) / 8));
        PointBits out = points;
        for (std::size_t i = 0; i < out.words().size(); ++i) out.words()[i] &= words_[Before / 64 + i];
        return out;
    }
    // Clears the cells of the shape around grid point p.
    void clearAround(int p, const PointFootprint& shape) {
        const std::size_t start = index(p - PointFootprint::Reach);
        const std::array<std::uint64_t, PointFootprint::Words>& mask = shape.at(static_cast<int>(start % 64));
        for (std::size_t k = 0; k < mask.size(); ++k) words_[start / 64 + k] &= ~mask[k];
    }

private:
    // A word and more of room before index 0 and after the last grid point's shape.
    static constexpr int Before = 128;
    static std::size_t index(int p) { return static_cast<std::size_t>(p + Before); }
    std::array<std::uint64_t, (Before + LastPoint + PointFootprint::Reach) / 64 + PointFootprint::Words + 1> words_{};
};

}  // namespace nuvrad
