#pragma once

// A set of grid indexes as bits, for work on many points at once.

#include "CoreGeometry.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace nuvrad {

class PointBits {
public:
    static constexpr int Words = (LastPoint + 1 + 63) / 64 + 1;  // room for a shift past the last point
    static constexpr int Size = Words * 64;

    void set(int p) {
        if (p >= 0 && p < Size) w_[static_cast<std::size_t>(p / 64)] |= std::uint64_t{1} << (p % 64);
    }
    bool test(int p) const {
        return p >= 0 && p < Size && ((w_[static_cast<std::size_t>(p / 64)] >> (p % 64)) & 1) != 0;
    }
    bool empty() const {
        std::uint64_t any = 0;
        for (std::uint64_t x : w_) any |= x;
        return any == 0;
    }
    void clear() { w_.fill(0); }
    PointBits& operator-=(const PointBits& o) {
        for (std::size_t i = 0; i < w_.size(); ++i) w_[i] &= ~o.w_[i];
        return *this;
    }
    PointBits& operator|=(const PointBits& o) {
        for (std::size_t i = 0; i < w_.size(); ++i) w_[i] |= o.w_[i];
        return *this;
    }
    // The nine indexes from `start` as bits 0..8 (0 for those out of range).
    std::uint32_t nine(int start) const {
        if (start <= -9 || start >= Size) return 0;
        if (start < 0) return (nine(0) << -start) & 0x1FF;
        const int i = start / 64;
        const int b = start % 64;
        std::uint64_t x = w_[static_cast<std::size_t>(i)] >> b;
        if (b > 64 - 9 && i + 1 < Words) x |= w_[static_cast<std::size_t>(i + 1)] << (64 - b);
        return static_cast<std::uint32_t>(x & 0x1FF);
    }
    // The words that hold the set's lowest and highest index (-1 when empty).
    int lowWord() const {
        for (int i = 0; i < Words; ++i)
            if (w_[static_cast<std::size_t>(i)] != 0) return i;
        return -1;
    }
    int highWord() const {
        for (int i = Words - 1; i >= 0; --i)
            if (w_[static_cast<std::size_t>(i)] != 0) return i;
        return -1;
    }
    // ORs in the indexes of `a AND b` moved by `by` (|by| below 128), those
    // that leave the range dropped; `low` and `high` bound the words of `a`.
    void orShifted(const PointBits& a, const PointBits& b, int by, int low, int high) {
        const int words = (by < 0 ? -by : by) / 64;
        const int bits = (by < 0 ? -by : by) % 64;
        auto source = [&](int i) {
            return (i < low || i > high) ? std::uint64_t{0}
                                         : a.w_[static_cast<std::size_t>(i)] & b.w_[static_cast<std::size_t>(i)];
        };
        const int first = std::max(0, by >= 0 ? low + words : low - words - 1);
        const int last = std::min(Words - 1, by >= 0 ? high + words + 1 : high - words);
        for (int i = first; i <= last; ++i) {
            std::uint64_t x = 0;
            if (by >= 0) {
                x = source(i - words) << bits;
                if (bits != 0) x |= source(i - words - 1) >> (64 - bits);
            } else {
                x = source(i + words) >> bits;
                if (bits != 0) x |= source(i + words + 1) << (64 - bits);
            }
            w_[static_cast<std::size_t>(i)] |= x;
        }
    }
    // Calls f(index) for each index in the set, in rising order.
    template <typename F>
    void forEach(F&& f) const {
        for (int i = 0; i < Words; ++i) {
            std::uint64_t x = w_[static_cast<std::size_t>(i)];
            while (x != 0) {
                f(i * 64 + __builtin_ctzll(x));
                x &= x - 1;
            }
        }
    }

private:
    std::array<std::uint64_t, Words> w_{};
};

}  // namespace nuvrad
