#pragma once

// Linear prediction for the iLBC encoder: analysis, line spectral
// frequencies and their quantisation, and the two filters every stage uses.

#include "IlbcTables.h"

#include <array>

namespace platform::codec::ilbc {

using Lpc = std::array<float, kOrder + 1>;      // A(z) = 1 + a1 z^-1 + ... + a10 z^-10
using Lsf = std::array<float, kOrder>;          // radians, rising
using FilterState = std::array<float, kOrder>;  // the last kOrder samples, oldest first

// A(z) of `count` windowed samples: autocorrelation with a 60-Hz lag window
// and a -40 dB noise floor, then Levinson-Durbin. Silence gives A(z) = 1.
Lpc analyse(const float* windowed, int count);

// a_k * chirp^k.
Lpc expandBandwidth(const Lpc& a, float chirp);

// The frequencies of A(z); `fallback` when they cannot be found.
Lsf lpcToLsf(const Lpc& a, const Lsf& fallback);
Lpc lsfToLpc(const Lsf& lsf);

// Keeps the frequencies apart and inside (0, pi) as the decoder does.
void stabiliseLsf(Lsf& lsf);
// oldWeight * older + (1 - oldWeight) * newer.
Lsf interpolateLsf(const Lsf& older, const Lsf& newer, float oldWeight);

// Nearest entries of the split codebook, and the frequencies they stand for.
std::array<int, kLsfSplits> quantiseLsf(const Lsf& lsf);
Lsf dequantiseLsf(const std::array<int, kLsfSplits>& index);

// y[n] = x[n] - sum a_k y[n-k], in place; `past` holds the previous outputs.
void allPole(const Lpc& a, float* x, int count, FilterState& past);
// y[n] = sum a_k x[n-k]; `past` holds the previous inputs.
void analysisFilter(const Lpc& a, const float* x, float* y, int count, FilterState& past);

}  // namespace platform::codec::ilbc
