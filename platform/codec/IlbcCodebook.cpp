#include "IlbcCodebook.h"

#include "IlbcFrame.h"

#include <algorithm>
#include <cmath>

namespace platform::codec::ilbc {

namespace {

constexpr int kFirstPeriod = kSubLength / 2;  // repeated stretches start at a period of 20
constexpr int kCrossFade = 5;                 // samples blended where a period repeats
constexpr float kMinScale = 0.1f;
constexpr float kMaxFirstGain = 1.3f;
constexpr float kTinyEnergy = 1e-9f;

// The memory through the codebook filter, centred so it adds no delay.
std::vector<float> filteredMemory(const std::vector<float>& memory) {
    const int n = int(memory.size());
    std::vector<float> out(memory.size(), 0.0f);
    constexpr int kHalf = kCodebookFilterLength / 2;
    for (int s = 0; s < n; ++s) {
        float sum = 0;
        for (int i = 0; i < kCodebookFilterLength; ++i) {
            const int at = s + kHalf - i;
            if (at >= 0 && at < n) sum += kCodebookFilter[i] * memory[at];
        }
        out[s] = sum;
    }
    return out;
}

// The gain levels of a stage: 5, 4 and 3 bits, rising.
struct Levels {
    const float* values;
    int count;

    int nearest(float value) const {
        const float* it = std::lower_bound(values, values + count, value);
        if (it == values) return 0;
        if (it == values + count) return count - 1;
        const int above = int(it - values);
        return value - values[above - 1] <= values[above] - value ? above - 1 : above;
    }
};

Levels stageLevels(int stage) {
    switch (stage) {
    case 0: return {kGainStage0.data(), int(kGainStage0.size())};
    case 1: return {kGainStage1.data(), int(kGainStage1.size())};
    default: return {kGainStage2.data(), int(kGainStage2.size())};
    }
}

float dot(const float* a, const float* b, int n) {
    // Four partial sums keep several products in flight.
    float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += a[i] * b[i];
        s1 += a[i + 1] * b[i + 1];
        s2 += a[i + 2] * b[i + 2];
        s3 += a[i + 3] * b[i + 3];
    }
    for (; i < n; ++i) s0 += a[i] * b[i];
    return (s0 + s1) + (s2 + s3);
}

}  // namespace

Codebook::Codebook(const float* memory, int memoryLength, int length)
    : length_(length),
      plainCount_(memoryLength - length + 1),
      sectionSize_(plainCount_ + (length == kSubLength ? kSubLength / 2 : 0)),
      memory_(memory, memory + memoryLength),
      filtered_(filteredMemory(memory_)),
      repeated_(std::size_t(2 * (sectionSize_ - plainCount_) * length)) {
    makeRepeated(memory_.data(), repeated_.data());
    makeRepeated(filtered_.data(), repeated_.data() + (sectionSize_ - plainCount_) * length_);
}

void Codebook::makeRepeated(const float* memory, float* out) const {
    const int end = int(memory_.size());
    for (int i = plainCount_; i < sectionSize_; ++i, out += length_) {
        // The last `period` samples, then the period before them, blended
        // over the last samples of the first repetition.
        const int period = kFirstPeriod + (i - plainCount_);
        const float* last = memory + end - period;
        const float* before = memory + end - 2 * period;
        for (int j = 0; j < period - kCrossFade; ++j) out[j] = last[j];
        for (int j = period - kCrossFade, step = 0; j < period; ++j, ++step) {
            const float mix = 0.2f * float(step);
            out[j] = (1.0f - mix) * last[j] + mix * before[j];
        }
        for (int j = period; j < length_; ++j) out[j] = before[j];
    }
}

const float* Codebook::vector(int index) const {
    const bool filtered = index >= sectionSize_;
    const int i = filtered ? index - sectionSize_ : index;
    if (i < plainCount_) {
        const float* memory = filtered ? filtered_.data() : memory_.data();
        return memory + int(memory_.size()) - length_ - i;
    }
    const int repeatedPerSection = sectionSize_ - plainCount_;
    return repeated_.data() + ((filtered ? repeatedPerSection : 0) + i - plainCount_) * length_;
}

std::array<float, kStages> decodeGains(const StageIndices& gainIndex) {
    std::array<float, kStages> gains{};
    float scale = 1.0f;
    for (int stage = 0; stage < kStages; ++stage) {
        gains[stage] = scale * stageLevels(stage).values[gainIndex[stage]];
        scale = std::max(std::fabs(gains[stage]), kMinScale);
    }
    return gains;
}

CodebookChoice searchCodebook(const Codebook& weighted, float* target, bool sevenBitLater,
                              std::vector<float>& scratch) {
    const int size = weighted.size();
    const int length = weighted.length();
    scratch.resize(std::size_t(2 * size));
    float* energy = scratch.data();
    float* correlation = energy + size;
    double running = 0;
    for (int i = 0; i < size; ++i) {
        const float* v = weighted.vector(i);
        // The next older stretch of the same memory: slide the sum by one sample.
        if (i > 0 && v == weighted.vector(i - 1) - 1)
            running += double(v[0]) * v[0] - double(v[length]) * v[length];
        else
            running = dot(v, v, length);
        energy[i] = float(running);
    }

    CodebookChoice choice;
    float scale = 1.0f;
    for (int stage = 0; stage < kStages; ++stage) {
        const bool restricted = sevenBitLater && stage > 0;
        const Levels levels = stageLevels(stage);
        const int silentLevel = levels.nearest(0.0f);
        for (int i = 0; i < size; ++i) correlation[i] = dot(target, weighted.vector(i), length);
        int bestIndex = -1;
        int bestLevel = silentLevel;
        float bestImprovement = 0;
        for (int i = 0; i < size; ++i) {
            if (restricted && !isSevenBitIndex(i)) continue;
            int level = silentLevel;
            float improvement = 0;
            if (energy[i] > kTinyEnergy) {
                float ideal = correlation[i] / energy[i];
                if (stage == 0) ideal = std::clamp(ideal, 0.0f, kMaxFirstGain);
                level = levels.nearest(ideal / scale);
                const float gain = scale * levels.values[level];
                improvement = gain * (2.0f * correlation[i] - gain * energy[i]);
            }
            if (bestIndex < 0 || improvement > bestImprovement) {
                bestIndex = i;
                bestLevel = level;
                bestImprovement = improvement;
            }
        }
        const float gain = scale * levels.values[bestLevel];
        choice.index[stage] = bestIndex;
        choice.gain[stage] = bestLevel;
        const float* chosen = weighted.vector(bestIndex);
        for (int j = 0; j < length; ++j) target[j] -= gain * chosen[j];
        scale = std::max(std::fabs(gain), kMinScale);
    }
    return choice;
}

void constructExcitation(const Codebook& codebook, const CodebookChoice& choice, float* out) {
    const std::array<float, kStages> gains = decodeGains(choice.gain);
    std::fill_n(out, codebook.length(), 0.0f);
    for (int stage = 0; stage < kStages; ++stage) {
        const float* v = codebook.vector(choice.index[stage]);
        for (int j = 0; j < codebook.length(); ++j) out[j] += gains[stage] * v[j];
    }
}

}  // namespace platform::codec::ilbc
