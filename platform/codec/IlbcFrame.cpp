/*
 * Packs a frame's parameters into 38 bytes and reads them back. One walk over the fields,
 * forEachField, serves both directions, so writer and reader keep the same order; packFrame and
 * unpackFrame run it three times, once per protection class, and move just the bits of that class.
 * The bit tables decide the layout and must add up to 303 bits, which with the end bit fill the
 * 304 bits of the frame. Two indices are squeezed to seven bits before writing and restored after
 * reading.
 */
#include "IlbcFrame.h"

namespace platform::codec::ilbc {

namespace {

// Bits of a field in each of the three protection classes, most significant
// bits in the first class. The frame holds class 1 of every field in order,
// then class 2, then class 3, then one end bit that is 0.
using ClassBits = std::array<int, 3>;

constexpr std::array<ClassBits, kLsfSplits> kLsfBits{{{6, 0, 0}, {7, 0, 0}, {7, 0, 0}}};
constexpr ClassBits kStartBits{2, 0, 0};
constexpr ClassBits kStateFirstBits{1, 0, 0};
constexpr ClassBits kScaleBits{6, 0, 0};
constexpr ClassBits kStateBits{0, 1, 2};
constexpr std::array<ClassBits, kStages> kExtraIndexBits{{{6, 0, 1}, {0, 0, 7}, {0, 0, 7}}};
constexpr std::array<ClassBits, kStages> kExtraGainBits{{{2, 0, 3}, {1, 1, 2}, {0, 0, 3}}};
// The first block's stages 1 and 2 have 7 bits instead of 8, which is why packFrame remaps them
// through toSevenBit.
constexpr std::array<std::array<ClassBits, kStages>, kCodedSubBlocks> kIndexBits{
    {{{{7, 0, 1}, {0, 0, 7}, {0, 0, 7}}}, {{{0, 0, 8}, {0, 0, 8}, {0, 0, 8}}}}};
constexpr std::array<std::array<ClassBits, kStages>, kCodedSubBlocks> kGainBits{
    {{{{1, 2, 2}, {1, 1, 2}, {0, 0, 3}}}, {{{1, 1, 3}, {0, 2, 2}, {0, 0, 3}}}}};

constexpr int kExtraCodebookSize = 2 * (kExtraMemory - kExtraLength + 1);  // 126

// Codebook positions of the 7-bit field: the first 44 positions of the plain
// section, its 20 interpolated positions, the first 44 of the filtered
// section and its 20 interpolated positions.
constexpr int kSevenBitPlain = 44;
constexpr int kPlainSize = kMemory - kSubLength + 1;       // 108
constexpr int kSectionSize = kPlainSize + kSubLength / 2;  // 128

// Closes the two gaps between the allowed ranges: 0 to 43 stay, 108 to 171 become 44 to 107, and
// 236 to 255 become 108 to 127. The index must satisfy isSevenBitIndex; 50, for instance, would
// give -14.
int toSevenBit(int index) {
    if (index < kSevenBitPlain) return index;
    if (index < kSectionSize + kSevenBitPlain) return index - (kPlainSize - kSevenBitPlain);
    return index - kSectionSize;
}

int fromSevenBit(int value) {
    if (value < kSevenBitPlain) return value;
    // kPlainSize serves as the bound because 44 + 20 + 44 is also 108: value 107 becomes 171 and
    // 108 becomes 236.
    if (value < kPlainSize) return value + (kPlainSize - kSevenBitPlain);
    return value + kSectionSize;
}

// Calls visit(field, bits) for every field in frame order.
template <typename Params, typename Visit>
void forEachField(Params& p, Visit&& visit) {
    for (int s = 0; s < kLsfSplits; ++s) visit(p.lsf[s], kLsfBits[s]);
    visit(p.start, kStartBits);
    visit(p.stateFirst, kStateFirstBits);
    visit(p.scaleIndex, kScaleBits);
    for (auto& sample : p.state) visit(sample, kStateBits);
    for (int k = 0; k < kStages; ++k) visit(p.extraIndex[k], kExtraIndexBits[k]);
    for (int k = 0; k < kStages; ++k) visit(p.extraGain[k], kExtraGainBits[k]);
    for (int b = 0; b < kCodedSubBlocks; ++b)
        for (int k = 0; k < kStages; ++k) visit(p.index[b][k], kIndexBits[b][k]);
    for (int b = 0; b < kCodedSubBlocks; ++b)
        for (int k = 0; k < kStages; ++k) visit(p.gain[b][k], kGainBits[b][k]);
}

int totalBits(const ClassBits& bits) { return bits[0] + bits[1] + bits[2]; }

// Bits below the part of class c.
int lowerBits(const ClassBits& bits, int c) {
    // For bits {1, 1, 2} the shifts are 3, 2 and 0, so the value 13 (1101) goes out as 1, 1 and
    // 01.
    int below = 0;
    for (int i = c + 1; i < 3; ++i) below += bits[i];
    return below;
}

class BitWriter {
public:
    // put only sets bits, so the buffer has to start out zeroed.
    explicit BitWriter(std::array<std::uint8_t, kFrameBytes>& out) : out_(out) { out_.fill(0); }
    void put(unsigned value, int bits) {
        for (int b = bits - 1; b >= 0; --b, ++pos_)
            if ((value >> b) & 1u) out_[pos_ / 8] |= std::uint8_t(0x80u >> (pos_ % 8));
    }

private:
    std::array<std::uint8_t, kFrameBytes>& out_;
    int pos_ = 0;
};

class BitReader {
public:
    explicit BitReader(const std::uint8_t* in) : in_(in) {}
    unsigned get(int bits) {
        unsigned value = 0;
        for (int b = 0; b < bits; ++b, ++pos_) value = (value << 1) | ((in_[pos_ / 8] >> (7 - pos_ % 8)) & 1u);
        return value;
    }

private:
    const std::uint8_t* in_;
    int pos_ = 0;
};

}  // namespace

bool isSevenBitIndex(int index) {
    return (index >= 0 && index < kSevenBitPlain) || (index >= kPlainSize && index < kSectionSize + kSevenBitPlain) ||
           (index >= kSectionSize + kPlainSize && index < 2 * kSectionSize);
}

std::array<std::uint8_t, kFrameBytes> packFrame(const FrameParams& params) {
    FrameParams stored = params;
    for (int k = 1; k < kStages; ++k) stored.index[0][k] = toSevenBit(params.index[0][k]);
    std::array<std::uint8_t, kFrameBytes> out{};
    BitWriter writer(out);
    for (int c = 0; c < 3; ++c) {
        forEachField(stored, [&](const int& field, const ClassBits& bits) {
            if (bits[c] == 0) return;
            // The mask cuts a field to its width, so an out-of-range value cannot spill into its
            // neighbours, though it is stored truncated.
            const unsigned value = unsigned(field) & ((1u << totalBits(bits)) - 1u);
            writer.put((value >> lowerBits(bits, c)) & ((1u << bits[c]) - 1u), bits[c]);
        });
    }
    writer.put(0, 1);
    return out;
}

std::optional<FrameParams> unpackFrame(const std::uint8_t* bytes) {
    FrameParams params;
    // The parts are ORed in below and start defaults to 1, so the fields are cleared first.
    forEachField(params, [](int& field, const ClassBits&) { field = 0; });
    BitReader reader(bytes);
    for (int c = 0; c < 3; ++c) {
        forEachField(params, [&](int& field, const ClassBits& bits) {
            if (bits[c] == 0) return;
            field |= int(reader.get(bits[c]) << lowerBits(bits, c));
        });
    }
    if (reader.get(1) != 0) return std::nullopt;
    // Two bits hold 0 to 3, so this turns away 0; of the 7-bit extra indices below, 126 and 127
    // fail.
    if (params.start < 1 || params.start > kSubBlocks - 1) return std::nullopt;
    for (const int index : params.extraIndex)
        if (index >= kExtraCodebookSize) return std::nullopt;
    for (int k = 1; k < kStages; ++k) params.index[0][k] = fromSevenBit(params.index[0][k]);
    return params;
}

}  // namespace platform::codec::ilbc
