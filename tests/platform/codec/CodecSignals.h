#pragma once

// Test signals for the speech codec (8 kHz, 16-bit) and the measures of
// what comes back.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace codectest {

using Pcm = std::vector<std::int16_t>;

Pcm tone(double hz, int samples, double amplitude = 8000);
Pcm chirp(double fromHz, double toHz, int samples, double amplitude = 8000);
// Voiced syllables over three vowels with a gliding pitch, separated by
// unvoiced noise: a generated stand-in for speech.
Pcm speechLike(int samples);
// A sentence spoken by espeak-ng at 8 kHz; nothing when espeak-ng is missing.
std::optional<Pcm> spokenSentence();

// What the decoder does to a signal beside coding: its fixed output high-pass.
Pcm decoderOutputFilter(const Pcm& in);

// Mean SNR in dB over the 20-ms segments of `reference` that are not
// silent, each segment's figure held within [-10, 35] dB.
double segmentalSnr(const Pcm& reference, const Pcm& decoded);

}  // namespace codectest
