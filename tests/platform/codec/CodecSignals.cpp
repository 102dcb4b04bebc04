#include "CodecSignals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <unistd.h>

namespace codectest {

namespace {

constexpr double kRate = 8000.0;
constexpr double kPi = std::numbers::pi;
constexpr int kSegment = 160;
constexpr double kSilentRms = 100.0;

std::int16_t toSample(double v) { return std::int16_t(std::lround(std::clamp(v, -32768.0, 32767.0))); }

// Two-pole resonator at `hz` with bandwidth `bw`, unit gain at its peak.
class Resonator {
public:
    Resonator(double hz, double bw) {
        const double r = std::exp(-kPi * bw / kRate);
        a1_ = 2.0 * r * std::cos(2.0 * kPi * hz / kRate);
        a2_ = -r * r;
        gain_ = 1.0 - r;
    }
    double step(double x) {
        const double y = gain_ * x + a1_ * y1_ + a2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double a1_, a2_, gain_;
    double y1_ = 0, y2_ = 0;
};

// Deterministic white noise in [-1, 1].
class Noise {
public:
    double next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(state_ >> 11) / double(1ULL << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t state_ = 12345;
};

std::vector<char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The 16-bit mono samples of a WAVE file and its rate.
std::optional<std::pair<std::vector<double>, int>> readWave(const std::vector<char>& bytes) {
    int rate = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + pos + 4, 4);
        const std::string id(bytes.data() + pos, 4);
        if (id == "fmt " && pos + 16 <= bytes.size()) std::memcpy(&rate, bytes.data() + pos + 12, 4);
        if (id == "data") {
            const std::size_t count = std::min<std::size_t>(size, bytes.size() - pos - 8) / 2;
            std::vector<double> samples(count);
            for (std::size_t i = 0; i < count; ++i) {
                std::int16_t s = 0;
                std::memcpy(&s, bytes.data() + pos + 8 + 2 * i, 2);
                samples[i] = s;
            }
            if (rate <= 0) return std::nullopt;
            return std::make_pair(std::move(samples), rate);
        }
        pos += 8 + size + (size & 1u);
    }
    return std::nullopt;
}

// Windowed-sinc resampling to 8 kHz with a 3.6 kHz cut-off.
Pcm resampleTo8k(const std::vector<double>& in, int rate) {
    constexpr int kHalf = 48;
    const double ratio = double(rate) / kRate;
    const double cut = 3600.0 / rate;
    Pcm out(std::size_t(double(in.size()) / ratio));
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double x = double(n) * ratio;
        const long centre = long(x);
        double sum = 0;
        for (long k = centre - kHalf; k <= centre + kHalf; ++k) {
            if (k < 0 || k >= long(in.size())) continue;
            const double d = x - double(k);
            const double window = 0.5 + 0.5 * std::cos(kPi * d / (kHalf + 1));
            const double sinc = d == 0 ? 2.0 * cut : std::sin(2.0 * kPi * cut * d) / (kPi * d);
            sum += in[std::size_t(k)] * sinc * window;
        }
        out[n] = toSample(sum);
    }
    return out;
}

}  // namespace

Pcm tone(double hz, int samples, double amplitude) {
    Pcm out(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) out[i] = toSample(amplitude * std::sin(2.0 * kPi * hz * i / kRate));
    return out;
}

Pcm chirp(double fromHz, double toHz, int samples, double amplitude) {
    Pcm out(static_cast<std::size_t>(samples));
    double phase = 0;
    for (int i = 0; i < samples; ++i) {
        phase += 2.0 * kPi * (fromHz + (toHz - fromHz) * i / samples) / kRate;
        out[i] = toSample(amplitude * std::sin(phase));
    }
    return out;
}

Pcm speechLike(int samples) {
    struct Vowel {
        std::array<double, 3> formants;
    };
    constexpr std::array<Vowel, 3> kVowels{{{{730, 1090, 2440}}, {{270, 2290, 3010}}, {{300, 870, 2240}}}};
    constexpr int kSyllable = 2400;  // 300 ms: 240 voiced, 60 unvoiced
    constexpr int kVoiced = 1920;
    Pcm out(static_cast<std::size_t>(samples));
    Noise noise;
    double phase = 1.0;
    double previousNoise = 0;
    for (int start = 0, syllable = 0; start < samples; start += kSyllable, ++syllable) {
        const Vowel& vowel = kVowels[syllable % kVowels.size()];
        std::array<Resonator, 3> tract{Resonator(vowel.formants[0], 90), Resonator(vowel.formants[1], 110),
                                       Resonator(vowel.formants[2], 150)};
        Resonator glottis(0, 300);  // a soft low-pass pulse shape
        const double basePitch = 110.0 + 30.0 * (syllable % 4);
        for (int i = 0; i < kSyllable && start + i < samples; ++i) {
            double v = 0;
            if (i < kVoiced) {
                const double pitch = basePitch * (1.0 + 0.15 * std::sin(kPi * i / kVoiced));
                phase += pitch / kRate;
                const double pulse = phase >= 1.0 ? 1.0 : 0.0;
                if (phase >= 1.0) phase -= 1.0;
                double s = glottis.step(pulse * 60.0);
                for (Resonator& r : tract) s = r.step(s) * 8.0;
                const double envelope = std::sin(kPi * i / kVoiced);
                v = 2000.0 * envelope * s + 300.0 * envelope * noise.next();
            } else {
                const double n = noise.next();
                v = 1500.0 * std::sin(kPi * (i - kVoiced) / (kSyllable - kVoiced)) * (n - previousNoise);
                previousNoise = n;
            }
            out[std::size_t(start + i)] = toSample(v);
        }
    }
    return out;
}

std::optional<Pcm> spokenSentence() {
    if (std::system("command -v espeak-ng >/dev/null 2>&1") != 0) return std::nullopt;
    char path[] = "/tmp/codec-speechXXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return std::nullopt;
    close(fd);
    const std::string command = std::string("espeak-ng -w ") + path +
                                " 'The teacher opens the lesson. Black plays the corner, white answers on the side.'"
                                " >/dev/null 2>&1";
    const bool spoken = std::system(command.c_str()) == 0;
    const std::vector<char> bytes = readAll(path);
    std::remove(path);
    if (!spoken) return std::nullopt;
    const auto wave = readWave(bytes);
    if (!wave) return std::nullopt;
    return resampleTo8k(wave->first, wave->second);
}

Pcm decoderOutputFilter(const Pcm& in) {
    // The decoder's post-filter: a second-order high-pass near 60 Hz.
    constexpr std::array<double, 3> kZeros{0.93980581, -1.8795834, 0.93980581};
    constexpr std::array<double, 3> kPoles{1.0, -1.9330735, 0.93589199};
    Pcm out(in.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const double x = in[i];
        const double y = kZeros[0] * x + kZeros[1] * x1 + kZeros[2] * x2 - kPoles[1] * y1 - kPoles[2] * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        out[i] = toSample(y);
    }
    return out;
}

double segmentalSnr(const Pcm& reference, const Pcm& decoded) {
    double sum = 0;
    int segments = 0;
    for (std::size_t s = 0; s + kSegment <= std::min(reference.size(), decoded.size()); s += kSegment) {
        double signal = 0;
        double noise = 0;
        for (std::size_t i = s; i < s + kSegment; ++i) {
            const double r = reference[i];
            signal += r * r;
            noise += (r - decoded[i]) * (r - decoded[i]);
        }
        if (signal < kSegment * kSilentRms * kSilentRms) continue;
        sum += std::clamp(10.0 * std::log10(signal / std::max(noise, 1e-9)), -10.0, 35.0);
        ++segments;
    }
    return segments ? sum / segments : 0.0;
}

}  // namespace codectest
