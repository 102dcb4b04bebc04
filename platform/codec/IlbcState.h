#pragma once

// The start state of an iLBC frame: 57 residual samples coded sample by
// sample after an all-pass filter that spreads their phase.

#include "IlbcLpc.h"

#include <array>

namespace platform::codec::ilbc {

struct StateCode {
    int scaleIndex = 0;
    std::array<int, kStateShort> samples{};
};

// Codes the residual; `synthesis` is A(z) of the state's first sub-block.
// The noise is shaped with `weightA` for the first `split` samples and with
// `weightB` after them.
StateCode encodeState(const float* residual, const Lpc& synthesis, const Lpc& weightA, const Lpc& weightB, int split);

// The residual the decoder rebuilds from the code.
void decodeState(const StateCode& code, const Lpc& synthesis, float* out);

}  // namespace platform::codec::ilbc
