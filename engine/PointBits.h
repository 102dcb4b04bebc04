#pragma once

// A set of grid indexes as bits, for work on many points at once.

#include "CoreGeometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace nuvrad {

namespace pointbits {

inline constexpr int Words = (LastPoint + 1 + 63) / 64 + 1;  // room for a shift past the last point

// The words of the set FirstPoint..LastPoint.
inline constexpr std::array<std::uint64_t, Words> GridWords = [] {
    std::array<std::uint64_t, Words> w{};
    for (int p = FirstPoint; p <= LastPoint; ++p) w[static_cast<std::size_t>(p / 64)] |= std::uint64_t{1} << (p % 64);
    return w;
}();

// The neighbourhood codes of a row (dy -4..4) by the points of its nine
// cells dx -4..4 in a set: the five western cells and the four eastern ones.
struct RowCodes {
    std::array<std::array<std::uint64_t, 32>, 9> west{};
    std::array<std::array<std::uint64_t, 16>, 9> east{};
};

inline constexpr RowCodes RowCodeTable = [] {
    RowCodes t{};
    for (std::size_t code = 0; code < static_cast<std::size_t>(NeighbourCount); ++code) {
        const auto row = static_cast<std::size_t>(NeighbourDeltas[code].dy + 4);
        const int column = NeighbourDeltas[code].dx + 4;
        const std::uint64_t bit = std::uint64_t{1} << code;
        if (column < 5) {
            for (std::size_t m = 0; m < 32; ++m)
                if ((m >> column) & 1) t.west[row][m] |= bit;
        } else {
            for (std::size_t m = 0; m < 16; ++m)
                if ((m >> (column - 5)) & 1) t.east[row][m] |= bit;
        }
    }
    return t;
}();

// 0xFF for each index 0..383 off the grid, 0 for the grid points.
inline constexpr std::array<std::uint8_t, 384> OffGridBytes = [] {
    std::array<std::uint8_t, 384> t{};
    for (std::size_t p = 0; p < t.size(); ++p)
        if (static_cast<int>(p) < FirstPoint || static_cast<int>(p) > LastPoint) t[p] = 0xFF;
    return t;
}();

// The eight bits of a byte as eight bytes: 0xFF for each bit that is set.
inline constexpr std::array<std::uint64_t, 256> ByteMasks = [] {
    std::array<std::uint64_t, 256> t{};
    for (std::size_t m = 0; m < 256; ++m)
        for (std::size_t b = 0; b < 8; ++b)
            if ((m >> b) & 1) t[m] |= std::uint64_t{0xFF} << (8 * b);
    return t;
}();

}  // namespace pointbits

class PointBits {
public:
    static constexpr int Words = pointbits::Words;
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
    // The words of the set: point p is bit p % 64 of word p / 64.
    const std::array<std::uint64_t, Words>& words() const { return w_; }
    std::array<std::uint64_t, Words>& words() { return w_; }
    PointBits& operator-=(const PointBits& o) {
        for (std::size_t i = 0; i < w_.size(); ++i) w_[i] &= ~o.w_[i];
        return *this;
    }
    PointBits& operator|=(const PointBits& o) {
        for (std::size_t i = 0; i < w_.size(); ++i) w_[i] |= o.w_[i];
        return *this;
    }
    PointBits& operator&=(const PointBits& o) {
        for (std::size_t i = 0; i < w_.size(); ++i) w_[i] &= o.w_[i];
        return *this;
    }
    int count() const {
        int n = 0;
        for (std::uint64_t x : w_) n += std::popcount(x);
        return n;
    }
    // The points FirstPoint..LastPoint whose byte in `cells` (a table indexed
    // like the board, holding at least 0..383) equals `value`.
    template <typename Table>
    static PointBits matching(const Table& cells, std::uint8_t value) {
        return compared<false>(bytesOf(cells), nullptr, value);
    }
    // The same for the byte's bits in `mask`.
    template <typename Table>
    static PointBits matchingBits(const Table& cells, std::uint8_t mask, std::uint8_t value) {
        return compared<true>(bytesOf(cells), nullptr, value, mask);
    }
    // The points FirstPoint..LastPoint whose byte in `cells`, read as a
    // signed one, is above `value`, or below it.
    template <typename Table>
    static PointBits above(const Table& cells, std::int8_t value) {
        if (value == std::numeric_limits<std::int8_t>::max()) return {};
        return within(cells, static_cast<std::int8_t>(value + 1), std::numeric_limits<std::int8_t>::max());
    }
    template <typename Table>
    static PointBits below(const Table& cells, std::int8_t value) {
        if (value == std::numeric_limits<std::int8_t>::min()) return {};
        return within(cells, std::numeric_limits<std::int8_t>::min(), static_cast<std::int8_t>(value - 1));
    }
    // The points FirstPoint..LastPoint whose byte in `cells`, read as a
    // signed one, lies in low..high.
    template <typename Table>
    static PointBits within(const Table& cells, std::int8_t low, std::int8_t high) {
        return inRange(bytesOf(cells), low, high);
    }
    // A range of signed bytes, for scans that build several sets at once.
    struct ByteRange {
        std::int8_t low;
        std::int8_t high;
    };
    // within(cells, r.low, r.high) for each of the ranges, from one scan of `cells`.
    template <ByteRange... Ranges, typename Table>
    static std::array<PointBits, sizeof...(Ranges)> withinEach(const Table& cells) {
        return rangesOf<false, Ranges...>(bytesOf(cells));
    }
    // The union of within(cells, r.low, r.high) over the ranges, from one scan.
    template <ByteRange... Ranges, typename Table>
    static PointBits withinAny(const Table& cells) {
        return rangesOf<true, Ranges...>(bytesOf(cells))[0];
    }
    // cells[p] = value, or cells[p] |= value, for each index p of the set.
    template <typename Table>
    void assignIn(Table& cells, std::uint8_t value) const {
        writeBytes(cells, value, false);
    }
    template <typename Table>
    void orIn(Table& cells, std::uint8_t value) const {
        writeBytes(cells, value, true);
    }
    // cells[p] = value at the points FirstPoint..LastPoint whose byte in
    // `keys` is not `key`: what assignIn of grid() minus matching(keys, key)
    // writes, in one pass over the bytes and with no set built.
    template <typename Table, typename Keys>
    static void assignUnless(Table& cells, const Keys& keys, std::uint8_t key, std::uint8_t value) {
        static_assert(Table::low <= 0 && Table::high >= BytesRead - 1 && sizeof(cells[0]) == 1);
        const std::uint8_t* k = bytesOf(keys);
        auto* bytes = reinterpret_cast<unsigned char*>(&cells[0]);
#ifdef __SSE2__
        const __m128i matched = _mm_set1_epi8(static_cast<char>(key));
        const __m128i fill = _mm_set1_epi8(static_cast<char>(value));
        for (int p = 0; p < BytesRead; p += 16) {
            // The bytes kept: those whose key matches and those off the grid.
            const __m128i kept =
                _mm_or_si128(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(k + p)), matched),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(pointbits::OffGridBytes.data() + p)));
            auto* at = reinterpret_cast<__m128i*>(bytes + p);
            _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(kept, _mm_loadu_si128(at)), _mm_andnot_si128(kept, fill)));
        }
#else
        for (int p = FirstPoint; p <= LastPoint; ++p)
            if (k[p] != key) bytes[p] = value;
#endif
    }
    // A table indexed like the board, holding at least 0..383, as bytes.
    template <typename Table>
    static const std::uint8_t* bytesOf(const Table& cells) {
        static_assert(Table::low <= 0 && Table::high >= BytesRead - 1 && sizeof(cells[0]) == 1);
        return reinterpret_cast<const std::uint8_t*>(&cells[0]);
    }
    // The points FirstPoint..LastPoint where a[p] and b[p] differ; both are
    // read at indexes 0..383.
    static PointBits differing(const std::uint8_t* a, const std::uint8_t* b) {
        PointBits out = compared<false>(a, b, 0);
        for (std::size_t i = 0; i < out.w_.size(); ++i) out.w_[i] ^= pointbits::GridWords[i];
        return out;
    }
    static constexpr int BytesRead = 384;
    // 0x80 in each byte of `x` that is zero, 0 in the others: no carry crosses a byte.
    static std::uint64_t zeroByteHighs(std::uint64_t x) {
        constexpr std::uint64_t low7 = Ones * 0x7F;
        return ~(((x & low7) + low7) | x | low7);
    }
    static constexpr std::uint64_t Ones = 0x0101010101010101ull;
    // The nine indexes from `start` as bits 0..8 (0 for those out of range).
    std::uint32_t nine(int start) const {
        if constexpr (std::endian::native == std::endian::little) {
            // The two bytes that hold the nine bits, read at once.
            if (start >= 0 && start + 16 <= Size) {
                std::uint16_t x = 0;
                std::memcpy(&x, reinterpret_cast<const unsigned char*>(w_.data()) + start / 8, sizeof x);
                return static_cast<std::uint32_t>(x >> (start % 8)) & 0x1FF;
            }
        }
        if (start <= -9 || start >= Size) return 0;
        if (start < 0) return (nine(0) << -start) & 0x1FF;
        const int i = start / 64;
        const int b = start % 64;
        std::uint64_t x = w_[static_cast<std::size_t>(i)] >> b;
        if (b > 64 - 9 && i + 1 < Words) x |= w_[static_cast<std::size_t>(i + 1)] << (64 - b);
        return static_cast<std::uint32_t>(x & 0x1FF);
    }
    // The neighbourhood codes (bit c for NeighbourOffsets[c]) of `point`
    // whose points are in the set.
    std::uint64_t codesAround(int point) const {
        std::uint64_t codes = 0;
        for (std::size_t row = 0; row < 9; ++row) {
            const std::uint32_t m = nine(point + (static_cast<int>(row) - 4) * GridWidth - 4);
            codes |= pointbits::RowCodeTable.west[row][m & 0x1F] | pointbits::RowCodeTable.east[row][m >> 5];
        }
        return codes;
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

    // Calls f(index) for each index in the set, in falling order.
    template <typename F>
    void forEachDown(F&& f) const {
        forEachDownWhile([&](int p) {
            f(p);
            return true;
        });
    }
    // The same while f(index) returns true; false when f stopped it.
    template <typename F>
    bool forEachDownWhile(F&& f) const {
        for (int i = Words - 1; i >= 0; --i) {
            std::uint64_t x = w_[static_cast<std::size_t>(i)];
            while (x != 0) {
                // 63 - clz as 63 ^ clz, which folds with the clz's own xor to one bit scan.
                const int top = 63 ^ __builtin_clzll(x);
                if (!f(i * 64 + top)) return false;
                x &= ~(std::uint64_t{1} << top);
            }
        }
        return true;
    }
    // The points FirstPoint..LastPoint next to a point of the set: left, up,
    // right or down.
    PointBits beside() const {
        PointBits out;
        for (std::size_t i = 0; i < w_.size(); ++i) {
            const Around a = around(i);
            out.w_[i] = (a.west | a.east | a.north | a.south) & pointbits::GridWords[i];
        }
        return out;
    }
    // The points FirstPoint..LastPoint with two or more of their four
    // neighbours in the set.
    PointBits besideTwice() const {
        PointBits out;
        for (std::size_t i = 0; i < w_.size(); ++i) {
            const Around a = around(i);
            out.w_[i] = ((a.west & a.east) | (a.north & a.south) | ((a.west | a.east) & (a.north | a.south))) &
                        pointbits::GridWords[i];
        }
        return out;
    }
    // The points FirstPoint..LastPoint whose neighbour at `step` (|step|
    // below 64) is in the set.
    PointBits stepped(int step) const {
        PointBits out;
        out.orShifted(*this, *this, -step, 0, Words - 1);
        for (std::size_t i = 0; i < w_.size(); ++i) out.w_[i] &= pointbits::GridWords[i];
        return out;
    }
    // FirstPoint..LastPoint.
    static PointBits grid() {
        PointBits g;
        g.w_ = pointbits::GridWords;
        return g;
    }
    // The grid points of a board that hold a stone, given its empty ones.
    template <typename Table>
    static PointBits stonesOf(const Table& board, const PointBits& empty) {
        PointBits out = grid();
        out -= empty;
        out -= matching(board, OffBoard);
        return out;
    }
    template <typename Table>
    static PointBits stonesOf(const Table& board) {
        return stonesOf(board, matching(board, 0));
    }

private:
    // Word i of the set as seen from each point's four neighbours: bit b of
    // `west` is set when point b - 1 of the whole set is, and so on.
    struct Around {
        std::uint64_t west;
        std::uint64_t east;
        std::uint64_t north;
        std::uint64_t south;
    };
    Around around(std::size_t i) const {
        static_assert(GridWidth < 64);
        const std::uint64_t below = i > 0 ? w_[i - 1] : 0;
        const std::uint64_t above = i + 1 < w_.size() ? w_[i + 1] : 0;
        const std::uint64_t x = w_[i];
        return {(x << 1) | (below >> 63), (x >> 1) | (above << 63), (x << GridWidth) | (below >> (64 - GridWidth)),
                (x >> GridWidth) | (above << (64 - GridWidth))};
    }

    // The bytes of the set's indexes written eight at a time through a
    // mask of the bits; the same bytes a write per index would change.
    template <typename Table>
    void writeBytes(Table& cells, std::uint8_t value, bool keep) const {
        static_assert(Table::low <= 0 && Table::high >= BytesRead - 1 && sizeof(cells[0]) == 1);
        constexpr int Bulk = BytesRead / 64;
        int from = 0;
#ifdef __SSE2__
        // Sixteen bytes at a time, for each sixteen bits of the set that hold one.
        auto* bytes = reinterpret_cast<unsigned char*>(&cells[0]);
        const __m128i fill = _mm_set1_epi8(static_cast<char>(value));
        for (std::size_t i = 0; i < static_cast<std::size_t>(Bulk); ++i) {
            const std::uint64_t word = w_[i];
            for (std::uint64_t x = word; x != 0;) {
                const int g = __builtin_ctzll(x) / 16;
                x &= ~(std::uint64_t{0xFFFF} << (16 * g));
                const auto bits = static_cast<std::size_t>((word >> (16 * g)) & 0xFFFF);
                const __m128i mask = _mm_set_epi64x(static_cast<long long>(pointbits::ByteMasks[bits >> 8]),
                                                    static_cast<long long>(pointbits::ByteMasks[bits & 0xFF]));
                auto* at = reinterpret_cast<__m128i*>(bytes + i * 64 + static_cast<std::size_t>(g) * 16);
                const __m128i old = _mm_loadu_si128(at);
                const __m128i put = _mm_and_si128(fill, mask);
                _mm_storeu_si128(at, keep ? _mm_or_si128(old, put) : _mm_or_si128(_mm_andnot_si128(mask, old), put));
            }
        }
        from = Bulk;
#else
        if constexpr (std::endian::native == std::endian::little) {
            auto* bytes = reinterpret_cast<unsigned char*>(&cells[0]);
            const std::uint64_t fill = Ones * value;
            for (std::size_t i = 0; i < static_cast<std::size_t>(Bulk); ++i) {
                for (std::uint64_t x = w_[i]; x != 0;) {
                    const int b = __builtin_ctzll(x) / 8;  // the lowest byte of bits that holds one
                    x &= ~(std::uint64_t{0xFF} << (8 * b));
                    const std::uint64_t mask = pointbits::ByteMasks[(w_[i] >> (8 * b)) & 0xFF];
                    unsigned char* at = bytes + i * 64 + static_cast<std::size_t>(b) * 8;
                    std::uint64_t old = 0;
                    std::memcpy(&old, at, sizeof old);
                    const std::uint64_t now = keep ? old | (fill & mask) : (old & ~mask) | (fill & mask);
                    std::memcpy(at, &now, sizeof now);
                }
            }
            from = Bulk;
        }
#endif
        for (int i = from; i < Words; ++i)
            for (std::uint64_t x = w_[static_cast<std::size_t>(i)]; x != 0; x &= x - 1) {
                auto& c = cells[i * 64 + __builtin_ctzll(x)];
                c = static_cast<std::uint8_t>(keep ? c | value : value);
            }
    }
    // The indexes FirstPoint..LastPoint where the signed a[p] lies in low..high.
    static PointBits inRange(const std::uint8_t* a, std::int8_t low, std::int8_t high) {
        // A bound at the end of the range rules no byte out: its compare is left out.
        if (high == std::numeric_limits<std::int8_t>::max()) return inRangeOf<true, false>(a, low, high);
        if (low == std::numeric_limits<std::int8_t>::min()) return inRangeOf<false, true>(a, low, high);
        return inRangeOf<true, true>(a, low, high);
    }
    // The same with the compares against `low` and `high` each on or off.
    template <bool Low, bool High>
    static PointBits inRangeOf(const std::uint8_t* a, std::int8_t low, std::int8_t high) {
        PointBits out;
#ifdef __SSE2__
        const __m128i lowest = _mm_set1_epi8(low);
        const __m128i highest = _mm_set1_epi8(high);
        auto outside = [&](int p) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + p));
            __m128i m = _mm_setzero_si128();
            if constexpr (Low) m = _mm_cmpgt_epi8(lowest, x);
            if constexpr (High) m = Low ? _mm_or_si128(m, _mm_cmpgt_epi8(x, highest)) : _mm_cmpgt_epi8(x, highest);
            return std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(m))};
        };
        for (int p = 0; p < BytesRead; p += 64)
            out.w_[static_cast<std::size_t>(p / 64)] =
                ~(outside(p) | (outside(p + 16) << 16) | (outside(p + 32) << 32) | (outside(p + 48) << 48));
#else
        for (int p = 0; p < BytesRead; ++p) {
            const auto x = static_cast<std::int8_t>(a[p]);
            if (x >= low && x <= high) out.w_[static_cast<std::size_t>(p / 64)] |= std::uint64_t{1} << (p % 64);
        }
#endif
        for (std::size_t i = 0; i < out.w_.size(); ++i) out.w_[i] &= pointbits::GridWords[i];
        return out;
    }
    // The sets of the ranges (Union: their union as one set) from one pass
    // over a[0..383], each 16 bytes read once for all the ranges.
    template <bool Union, ByteRange... Ranges>
    static std::array<PointBits, Union ? 1 : sizeof...(Ranges)> rangesOf(const std::uint8_t* a) {
        static_assert(sizeof...(Ranges) > 0);
        constexpr std::size_t N = Union ? 1 : sizeof...(Ranges);
        std::array<PointBits, N> out;
#ifdef __SSE2__
        for (int p = 0; p < BytesRead; p += 64) {
            const auto i = static_cast<std::size_t>(p / 64);
            const __m128i x[4] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + p)),
                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + p + 16)),
                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + p + 32)),
                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + p + 48))};
            // Word i of the union of the ranges Rs.
            auto word = [&]<ByteRange... Rs>() {
                auto bits = [&](std::size_t c) {
                    __m128i m = _mm_setzero_si128();
                    ((m = _mm_or_si128(m, inRangeMask<Rs>(x[c]))), ...);
                    return std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(m))};
                };
                return (bits(0) | (bits(1) << 16) | (bits(2) << 32) | (bits(3) << 48)) & pointbits::GridWords[i];
            };
            if constexpr (Union) {
                out[0].w_[i] = word.template operator()<Ranges...>();
            } else {
                std::size_t k = 0;
                ((out[k++].w_[i] = word.template operator()<Ranges>()), ...);
            }
        }
#else
        for (int p = 0; p < BytesRead; ++p) {
            const auto x = static_cast<std::int8_t>(a[p]);
            const std::uint64_t bit = std::uint64_t{1} << (p % 64);
            std::size_t k = 0;
            ((out[Union ? 0 : k++].w_[static_cast<std::size_t>(p / 64)] |=
              (x >= Ranges.low && x <= Ranges.high) ? bit : 0),
             ...);
        }
        for (PointBits& set : out)
            for (std::size_t i = 0; i < set.w_.size(); ++i) set.w_[i] &= pointbits::GridWords[i];
#endif
        return out;
    }
#ifdef __SSE2__
    // 0xFF in the bytes of x in the range, 0 in the others; a bound at the
    // end of the signed range takes no compare.
    template <ByteRange R>
    static __m128i inRangeMask(__m128i x) {
        constexpr std::int8_t Min = std::numeric_limits<std::int8_t>::min();
        constexpr std::int8_t Max = std::numeric_limits<std::int8_t>::max();
        static_assert(R.low <= R.high);
        if constexpr (R.low == R.high) {
            return _mm_cmpeq_epi8(x, _mm_set1_epi8(R.low));
        } else if constexpr (R.low == Min && R.high == Max) {
            return _mm_cmpeq_epi8(x, x);
        } else if constexpr (R.high == Max) {
            return _mm_cmpgt_epi8(x, _mm_set1_epi8(static_cast<char>(R.low - 1)));
        } else if constexpr (R.low == Min) {
            return _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(R.high + 1)), x);
        } else {
            const __m128i outside =
                _mm_or_si128(_mm_cmpgt_epi8(_mm_set1_epi8(R.low), x), _mm_cmpgt_epi8(x, _mm_set1_epi8(R.high)));
            return _mm_andnot_si128(outside, _mm_cmpeq_epi8(x, x));
        }
    }
#endif
    // The indexes FirstPoint..LastPoint where a[p] equals b[p] (b null:
    // `value`), in the bits of `mask`.
    // Masked false: the whole byte, `mask` unread.
    template <bool Masked>
    static PointBits compared(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t value,
                              std::uint8_t mask = 0xFF) {
        if constexpr (!Masked) mask = 0xFF;
        PointBits out;
#ifdef __SSE2__
        static_assert(BytesRead % 64 == 0 && BytesRead / 64 <= Words);
        const __m128i wanted = _mm_set1_epi8(static_cast<char>(value & mask));
        const __m128i bits = _mm_set1_epi8(static_cast<char>(mask));
        auto read = [&](const std::uint8_t* q, int p) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + p));
            if constexpr (Masked) return _mm_and_si128(x, bits);
            return x;
        };
        // The mask's sixteen bits come zero-extended.
        auto equal = [&](int p) {
            const __m128i y = b != nullptr ? read(b, p) : wanted;
            return std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(read(a, p), y)))};
        };
        // A word of 64 bytes at a time.
        for (int p = 0; p < BytesRead; p += 64)
            out.w_[static_cast<std::size_t>(p / 64)] =
                equal(p) | (equal(p + 16) << 16) | (equal(p + 32) << 32) | (equal(p + 48) << 48);
#else
        for (int p = 0; p < BytesRead; ++p)
            if ((a[p] & mask) == ((b != nullptr ? b[p] : value) & mask))
                out.w_[static_cast<std::size_t>(p / 64)] |= std::uint64_t{1} << (p % 64);
#endif
        for (std::size_t i = 0; i < out.w_.size(); ++i) out.w_[i] &= pointbits::GridWords[i];
        return out;
    }

    std::array<std::uint64_t, Words> w_{};
};

}  // namespace nuvrad
