#pragma once

// The opening library's tree of corner sequences in its stored format:
// lists of 7-byte entries, each list ended by a 0 byte; byte 0 the move as two 4-bit distances from the corner, byte 1 the signed
// value (positive colour 1, negative colour 2 in the tree's colours), byte 2
// the flags (bits 0-3 weight, 4 axis swap, 5 colour swap, 6/7 closed for
// colour 1/2), bytes 3-6 the offset of the entry's answer list (little
// endian). The root list is at offset 0.

#include <cstdint>
#include <vector>

namespace nuvrad {

inline constexpr int TreeEntryBytes = 7;
inline constexpr std::uint8_t TreeAxisSwap = 0x10;
inline constexpr std::uint8_t TreeColourSwap = 0x20;
inline constexpr std::uint8_t TreeClosed1 = 0x40;
inline constexpr std::uint8_t TreeClosed2 = 0x80;
inline constexpr int TreeWeightField = 0x0F;    // flags bits 0-3
inline constexpr int TreeTransformBits = 0xF0;  // flags bits 4-7, XORed into the transform below the entry
inline constexpr int TreeDistanceShift = 4;     // the move: the first distance in bits 4-7, the second in 0-3
inline constexpr int TreeDistanceField = 0x0F;

struct OpeningTree {
    std::vector<std::uint8_t> bytes;
    // Entries that end within topLevelEnd bytes are top-level entries (the
    // root list and the answer lists stored right behind it); within
    // sidePreferenceEnd a candidate gets its corner's side preference.
    int topLevelEnd = 0;
    int sidePreferenceEnd = 0;
    int lists = 0;
    int entries = 0;

    struct Entry {
        int offset = 0;
        int move = 0;
        int value = 0;
        int flags = 0;
        int child = 0;
    };
    bool endOfList(int offset) const {
        return offset < 0 || offset >= static_cast<int>(bytes.size()) || bytes[static_cast<std::size_t>(offset)] == 0;
    }
    Entry entryAt(int offset) const {
        const auto at = [&](int i) { return bytes[static_cast<std::size_t>(offset + i)]; };
        return {offset, at(0), static_cast<std::int8_t>(at(1)), at(2),
                at(3) | (at(4) << 8) | (at(5) << 16) | (at(6) << 24)};
    }
};

// The engine's tree, built once.
const OpeningTree& openingTree();

}  // namespace nuvrad
