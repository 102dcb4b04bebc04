#pragma once

// Tables of the iLBC bit stream (20-ms mode): what the decoder reads the
// frame's indices against, so the encoder must use the very same values.

#include <array>
#include <cstddef>

namespace platform::codec::ilbc {

constexpr int kOrder = 10;          // LPC order
constexpr int kFrameSamples = 160;  // one 20-ms frame
constexpr int kSubBlocks = 4;       // of 40 samples each
constexpr int kSubLength = 40;
constexpr int kStateShort = 57;                           // samples of the scalar-coded start state
constexpr int kStateLength = 80;                          // the two sub-blocks holding the start state
constexpr int kExtraLength = kStateLength - kStateShort;  // 23, coded by the codebook
constexpr int kCodedSubBlocks = kSubBlocks - 2;           // 40-sample blocks coded by the codebook
constexpr int kStages = 3;                                // codebook stages per block
constexpr int kMemory = 147;                              // codebook memory of a 40-sample block
constexpr int kExtraMemory = 85;                          // codebook memory of the 23-sample block
constexpr int kCodebookFilterLength = 8;
constexpr int kFrameBytes = 38;

// Split vector quantiser of the line spectral frequencies (radians).
constexpr int kLsfSplits = 3;
constexpr std::array<int, kLsfSplits> kLsfSplitDims{3, 3, 4};
constexpr std::array<int, kLsfSplits> kLsfSplitSizes{64, 128, 128};
// The codebook: the entries of split 0, then split 1, then split 2.
extern const float kLsfCodebook[64 * 3 + 128 * 3 + 128 * 4];
// Start values of the previous frame's quantised frequencies.
extern const std::array<float, kOrder> kLsfMean;
// Weight of the previous frame's frequencies in each sub-block.
constexpr std::array<float, kSubBlocks> kLsfOldWeight{0.75f, 0.5f, 0.25f, 0.0f};

// Start state: log10 of the largest amplitude (6 bits) and the samples (3 bits).
extern const std::array<float, 64> kStateMaxLog;
extern const std::array<float, 8> kStateLevels;

// Codebook gains: stage 0 absolute (5 bits), stages 1 and 2 relative to the
// previous stage's gain (4 and 3 bits).
extern const std::array<float, 32> kGainStage0;
extern const std::array<float, 16> kGainStage1;
extern const std::array<float, 8> kGainStage2;

// Filter that makes the second half of every adaptive codebook.
extern const std::array<float, kCodebookFilterLength> kCodebookFilter;

}  // namespace platform::codec::ilbc
