#pragma once

// The parameters of one iLBC frame (20-ms mode) and their 38-byte layout.

#include "IlbcTables.h"

#include <array>
#include <cstdint>
#include <optional>

namespace platform::codec::ilbc {

struct FrameParams {
    std::array<int, kLsfSplits> lsf{};      // split codebook entries
    int start = 1;                          // 1 ... 3: the state's sub-blocks are start-1 and start
    int stateFirst = 0;                     // 1: the 57 state samples open the two sub-blocks
    int scaleIndex = 0;                     // 6-bit log amplitude of the state
    std::array<int, kStateShort> state{};   // 3-bit state samples
    std::array<int, kStages> extraIndex{};  // the 23-sample block
    std::array<int, kStages> extraGain{};
    // The two 40-sample blocks in coding order (forward first, then backward).
    // Indices are codebook positions; the first block's stages 1 and 2 are
    // limited to the positions a 7-bit field can carry (see isSevenBitIndex).
    std::array<std::array<int, kStages>, kCodedSubBlocks> index{};
    std::array<std::array<int, kStages>, kCodedSubBlocks> gain{};
};

// Codebook positions of the first coded 40-sample block's later stages: the
// memory holds only the start state then, so the positions reaching into its
// empty part are left out of the 7-bit field.
bool isSevenBitIndex(int index);

// Writes the frame; every field must be in range (checked by the encoder).
std::array<std::uint8_t, kFrameBytes> packFrame(const FrameParams& params);

// Reads a frame; nothing when it is not a valid 20-ms frame (start block out
// of range, a codebook position past the codebook, the end bit set).
std::optional<FrameParams> unpackFrame(const std::uint8_t* bytes);

}  // namespace platform::codec::ilbc
