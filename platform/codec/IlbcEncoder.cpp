#include "IlbcEncoder.h"

#include "IlbcCodebook.h"
#include "IlbcFrame.h"
#include "IlbcState.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform::codec::ilbc {

namespace {

using Block = std::array<float, kFrameSamples>;

constexpr float kSynthesisChirp = 0.9025f;
constexpr float kWeightingChirp = 0.4222f;
constexpr int kWindowLength = kStateLength + kFrameSamples;  // 240
constexpr int kWindowRise = 220;
constexpr double kHighPassHz = 20.0;
constexpr double kSampleRate = 8000.0;

// Asymmetric analysis window: a slow rise over the past and the frame, a
// quick fall at the frame's end.
const std::array<float, kWindowLength>& analysisWindow() {
    static const std::array<float, kWindowLength> window = [] {
        std::array<float, kWindowLength> w{};
        constexpr double pi = std::numbers::pi;
        for (int n = 0; n < kWindowRise; ++n) {
            const double s = std::sin(pi * (n + 1) / (2.0 * kWindowRise + 1.0));
            w[n] = float(s * s);
        }
        for (int n = kWindowRise; n < kWindowLength; ++n)
            w[n] = float(std::cos(pi * (n - kWindowRise) / (2.0 * (kWindowLength - kWindowRise))));
        return w;
    }();
    return window;
}

// First-order high-pass y[n] = p (y[n-1] + x[n] - x[n-1]): removes the DC
// and hum below the voice with little phase shift inside it.
double highPassPole() { return 1.0 / (1.0 + 2.0 * std::numbers::pi * kHighPassHz / kSampleRate); }

float energy(const float* x, int n) {
    float sum = 0;
    for (int i = 0; i < n; ++i) sum += x[i] * x[i];
    return sum;
}

Block reversed(const Block& x) {
    Block out{};
    std::reverse_copy(x.begin(), x.end(), out.begin());
    return out;
}

// The two sub-blocks of the start state: the pair of most energy.
int chooseStart(const Block& residual) {
    int best = 1;
    float bestEnergy = -1;
    for (int start = 1; start < kSubBlocks; ++start) {
        const float e = energy(residual.data() + (start - 1) * kSubLength, kStateLength);
        if (e > bestEnergy) {
            bestEnergy = e;
            best = start;
        }
    }
    return best;
}

// Codes `length` samples of the residual from `knownEnd` on against a
// memory of the decoded samples in [knownBegin, knownEnd) (zeros before
// them), searching in the weighted domain. The decoder's excitation for the
// samples goes to `decoded`.
CodebookChoice codeAfter(const Block& residual, Block& decoded, int knownBegin, int knownEnd, int length,
                         int memoryLength, const Lpc& weighting, bool sevenBitLater, std::vector<float>& scratch) {
    std::vector<float> memory(std::size_t(memoryLength), 0.0f);
    const int known = std::min(knownEnd - knownBegin, memoryLength);
    std::copy_n(decoded.begin() + knownEnd - known, known, memory.end() - known);

    std::vector<float> weighted(memory);
    weighted.insert(weighted.end(), residual.begin() + knownEnd, residual.begin() + knownEnd + length);
    FilterState rest{};
    allPole(weighting, weighted.data(), int(weighted.size()), rest);

    const Codebook search(weighted.data(), memoryLength, length);
    const CodebookChoice choice = searchCodebook(search, weighted.data() + memoryLength, sevenBitLater, scratch);
    constructExcitation(Codebook(memory.data(), memoryLength, length), choice, decoded.data() + knownEnd);
    return choice;
}

}  // namespace

Encoder::Encoder() : lsfOld_(kLsfMean), lsfQuantisedOld_(kLsfMean) {}

void Encoder::highPass(const std::int16_t* pcm, float* out) {
    static const double pole = highPassPole();
    for (int n = 0; n < kFrameSamples; ++n) {
        const double x = pcm[n];
        highPassOut_ = pole * (highPassOut_ + x - highPassIn_);
        highPassIn_ = x;
        out[n] = float(highPassOut_);
    }
}

Encoder::SubBlockFilters Encoder::analyseFrame(const float* speech, FrameParams& params) {
    const auto& window = analysisWindow();
    std::array<float, kWindowLength> windowed{};
    for (int n = 0; n < kStateLength; ++n) windowed[n] = history_[n] * window[n];
    for (int n = 0; n < kFrameSamples; ++n) windowed[kStateLength + n] = speech[n] * window[kStateLength + n];
    std::copy_n(speech + kFrameSamples - kStateLength, kStateLength, history_.begin());

    const Lsf lsf = lpcToLsf(expandBandwidth(analyse(windowed.data(), kWindowLength), kSynthesisChirp), lsfOld_);
    params.lsf = quantiseLsf(lsf);
    Lsf quantised = dequantiseLsf(params.lsf);
    stabiliseLsf(quantised);

    SubBlockFilters filters;
    for (int b = 0; b < kSubBlocks; ++b) {
        filters.synthesis[b] = lsfToLpc(interpolateLsf(lsfQuantisedOld_, quantised, kLsfOldWeight[b]));
        filters.weighting[b] =
            expandBandwidth(lsfToLpc(interpolateLsf(lsfOld_, lsf, kLsfOldWeight[b])), kWeightingChirp);
    }
    lsfOld_ = lsf;
    lsfQuantisedOld_ = quantised;
    return filters;
}

void Encoder::encode(const std::int16_t* pcm, std::uint8_t* frame) {
    Block speech{};
    highPass(pcm, speech.data());
    FrameParams params;
    const SubBlockFilters filters = analyseFrame(speech.data(), params);

    Block residual{};
    for (int b = 0; b < kSubBlocks; ++b)
        analysisFilter(filters.synthesis[b], speech.data() + b * kSubLength, residual.data() + b * kSubLength,
                       kSubLength, residualPast_);

    // The start state: 57 of the 80 samples of the loudest sub-block pair.
    params.start = chooseStart(residual);
    const int pairStart = (params.start - 1) * kSubLength;
    params.stateFirst = energy(residual.data() + pairStart, kStateShort) >
                        energy(residual.data() + pairStart + kExtraLength, kStateShort);
    const int statePos = pairStart + (params.stateFirst ? 0 : kExtraLength);
    const int split = params.stateFirst ? kSubLength : kStateShort - kSubLength;
    const StateCode state = encodeState(residual.data() + statePos, filters.synthesis[params.start - 1],
                                        filters.weighting[params.start - 1], filters.weighting[params.start], split);
    params.scaleIndex = state.scaleIndex;
    params.state = state.samples;
    Block decoded{};
    decodeState(state, filters.synthesis[params.start - 1], decoded.data() + statePos);

    // The rest of the pair: after the state, or before it (coded backwards in time).
    const Block residualBackwards = reversed(residual);
    CodebookChoice extra;
    if (params.stateFirst) {
        extra = codeAfter(residual, decoded, statePos, statePos + kStateShort, kExtraLength, kExtraMemory,
                          filters.weighting[params.start], false, scratch_);
    } else {
        Block backwards = reversed(decoded);
        const int end = kFrameSamples - statePos;
        extra = codeAfter(residualBackwards, backwards, end - kStateShort, end, kExtraLength, kExtraMemory,
                          filters.weighting[params.start - 1], false, scratch_);
        decoded = reversed(backwards);
    }
    params.extraIndex = extra.index;
    params.extraGain = extra.gain;

    // The sub-blocks after the pair, then those before it backwards in time.
    int coded = 0;
    const auto record = [&](const CodebookChoice& choice) {
        params.index[coded] = choice.index;
        params.gain[coded] = choice.gain;
        ++coded;
    };
    for (int pos = pairStart + kStateLength; pos < kFrameSamples; pos += kSubLength)
        record(codeAfter(residual, decoded, pairStart, pos, kSubLength, kMemory, filters.weighting[pos / kSubLength],
                         coded == 0, scratch_));
    Block backwards = reversed(decoded);
    for (int pos = kFrameSamples - pairStart; pos < kFrameSamples; pos += kSubLength)
        record(codeAfter(residualBackwards, backwards, 0, pos, kSubLength, kMemory,
                         filters.weighting[kSubBlocks - 1 - pos / kSubLength], coded == 0, scratch_));

    const auto bytes = packFrame(params);
    std::copy(bytes.begin(), bytes.end(), frame);
}

}  // namespace platform::codec::ilbc
