#pragma once

// The iLBC speech encoder, 20-ms mode: 160 samples of 8 kHz speech into a
// 38-byte frame. It keeps its filter and prediction state from frame to
// frame: one encoder per stream.

#include "IlbcLpc.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform::codec::ilbc {

struct FrameParams;

class Encoder {
public:
    Encoder();

    // Encodes one frame; `pcm` holds kFrameSamples samples, `frame` receives kFrameBytes.
    void encode(const std::int16_t* pcm, std::uint8_t* frame);

private:
    struct SubBlockFilters {
        std::array<Lpc, kSubBlocks> synthesis{};  // quantised, as the decoder has them
        std::array<Lpc, kSubBlocks> weighting{};  // perceptual weighting of the search
    };

    void highPass(const std::int16_t* pcm, float* out);
    SubBlockFilters analyseFrame(const float* speech, FrameParams& params);

    double highPassIn_ = 0;  // high-pass filter: the last input and output
    double highPassOut_ = 0;
    // The speech before this frame that the analysis window still covers.
    std::array<float, kStateLength> history_{};
    Lsf lsfOld_{};           // unquantised frequencies of the previous frame
    Lsf lsfQuantisedOld_{};  // quantised ones
    FilterState residualPast_{};
    std::vector<float> scratch_;  // codebook search buffers
};

}  // namespace platform::codec::ilbc
