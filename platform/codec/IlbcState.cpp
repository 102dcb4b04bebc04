#include "IlbcState.h"

#include <algorithm>
#include <cmath>

namespace platform::codec::ilbc {

namespace {

constexpr int kLength = kStateShort;
constexpr float kLevelSpan = 4.5f;  // the largest sample maps to this level
constexpr float kMinPeak = 10.0f;

// A~(z)/A(z), A~ being A with its coefficients reversed: an all-pass filter.
// Runs over the samples and as many zeros after them, from rest; the tail is
// folded back onto the start (a circular filter over the block).
std::array<float, kLength> circularAllPass(const std::array<float, kLength>& in, const Lpc& a) {
    std::array<float, 2 * kLength> x{};
    std::copy(in.begin(), in.end(), x.begin());
    std::array<float, 2 * kLength> y{};
    for (int n = 0; n < 2 * kLength; ++n) {
        float v = 0;
        for (int k = 0; k <= kOrder; ++k)
            if (n - k >= 0) v += a[kOrder - k] * x[n - k];
        for (int k = 1; k <= kOrder; ++k)
            if (n - k >= 0) v -= a[k] * y[n - k];
        y[n] = v;
    }
    std::array<float, kLength> out{};
    for (int n = 0; n < kLength; ++n) out[n] = y[n] + y[n + kLength];
    return out;
}

template <std::size_t N>
int nearest(const std::array<float, N>& levels, float value) {
    int best = 0;
    for (int i = 1; i < int(N); ++i)
        if (std::fabs(value - levels[i]) < std::fabs(value - levels[best])) best = i;
    return best;
}

}  // namespace

StateCode encodeState(const float* residual, const Lpc& synthesis, const Lpc& weightA, const Lpc& weightB, int split) {
    std::array<float, kLength> block{};
    std::copy_n(residual, kLength, block.begin());
    std::array<float, kLength> spread = circularAllPass(block, synthesis);

    float peak = 0;
    for (const float v : spread) peak = std::max(peak, std::fabs(v));
    StateCode code;
    code.scaleIndex = nearest(kStateMaxLog, std::log10(std::max(peak, kMinPeak)));
    const float scale = kLevelSpan / std::pow(10.0f, kStateMaxLog[code.scaleIndex]);
    for (float& v : spread) v *= scale;

    // Sample by sample, the level nearest to the input less the weighted
    // error carried over: the noise is shaped by 1/A_w(z).
    std::array<float, kOrder> error{};  // the last weighted errors, latest first
    for (int n = 0; n < kLength; ++n) {
        const Lpc& w = n < split ? weightA : weightB;
        float carried = 0;
        for (int k = 1; k <= kOrder; ++k) carried += w[k] * error[k - 1];
        const int level = nearest(kStateLevels, spread[n] - carried);
        code.samples[n] = level;
        const float weightedError = spread[n] - kStateLevels[level] - carried;
        std::copy_backward(error.begin(), error.end() - 1, error.end());
        error[0] = weightedError;
    }
    return code;
}

void decodeState(const StateCode& code, const Lpc& synthesis, float* out) {
    const float amplitude = std::pow(10.0f, kStateMaxLog[code.scaleIndex]) / kLevelSpan;
    // The decoder filters the samples backwards in time, which undoes the
    // encoder's phase spreading.
    std::array<float, kLength> reversed{};
    for (int n = 0; n < kLength; ++n) reversed[n] = amplitude * kStateLevels[code.samples[kLength - 1 - n]];
    const std::array<float, kLength> filtered = circularAllPass(reversed, synthesis);
    for (int n = 0; n < kLength; ++n) out[n] = filtered[kLength - 1 - n];
}

}  // namespace platform::codec::ilbc
