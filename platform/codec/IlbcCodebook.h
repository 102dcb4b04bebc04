#pragma once

// The adaptive codebook of iLBC: vectors cut from the excitation already
// coded (the memory), and the three-stage search with its gains.

#include "IlbcTables.h"

#include <array>
#include <vector>

namespace platform::codec::ilbc {

using StageIndices = std::array<int, kStages>;

// Every vector a block of `length` samples (40 or 23) can be coded with.
// Positions: the memory's last `length`-sample stretches, latest first; for
// 40-sample blocks then 20 stretches repeated with a period of 20 to 39
// samples; then the same again on the memory passed through the codebook
// filter.
class Codebook {
public:
    Codebook(const float* memory, int memoryLength, int length);

    int size() const { return 2 * sectionSize_; }
    int length() const { return length_; }
    // The `length` samples of vector `index`, 0 <= index < size().
    const float* vector(int index) const;

private:
    void makeRepeated(const float* memory, float* out) const;

    int length_;
    int plainCount_;  // stretches without repetition
    int sectionSize_;
    std::vector<float> memory_;
    std::vector<float> filtered_;
    std::vector<float> repeated_;  // the repeated stretches of both sections
};

// The gains the decoder reads from three gain indices.
std::array<float, kStages> decodeGains(const StageIndices& gainIndex);

struct CodebookChoice {
    StageIndices index{};
    StageIndices gain{};
};

// Three stages, each picking the vector and quantised gain that bring the
// weighted target nearest (the target is left as the final error). With
// `sevenBitLater`, stages 1 and 2 use only the positions of a 7-bit field.
// `scratch` is reused from search to search.
CodebookChoice searchCodebook(const Codebook& weighted, float* target, bool sevenBitLater, std::vector<float>& scratch);

// The coded excitation: the sum of the chosen vectors times their gains.
void constructExcitation(const Codebook& codebook, const CodebookChoice& choice, float* out);

}  // namespace platform::codec::ilbc
