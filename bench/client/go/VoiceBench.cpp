// The voice path of the school rooms: one second of speech-band audio (8 kHz
// mono, a mix of tones) encoded into the codec's 38-byte frames and decoded
// again, as the microphone holder's client and a listener do. Real time is
// one second per iteration; the path runs far below it.
#include "client/res/cilbc.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

extern "C" {
int ilbc_init();
int ilbc_encoder(const std::int16_t* pin, std::uint8_t* pout);
int ilbc_decoder(const std::uint8_t* pin, std::int16_t* pout);
}

namespace {

constexpr int kRate = 8000;

QByteArray speechBand(int samples) {
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / kRate;
        const double v = 3000 * std::sin(2 * std::numbers::pi * 220 * t) +
                         2000 * std::sin(2 * std::numbers::pi * 900 * t) +
                         1000 * std::sin(2 * std::numbers::pi * 2400 * t);
        const auto s = qint16(std::lround(v));
        pcm[2 * i] = char(s & 0xFF);
        pcm[2 * i + 1] = char((s >> 8) & 0xFF);
    }
    return pcm;
}

void BM_VoiceEncodeDecodeOneSecond(benchmark::State& state) {
    if (ilbc_init() == 0) {
        state.SkipWithError("the codec did not start");
        return;
    }
    const TKXIlbcCodec codec{&ilbc_init, &ilbc_encoder, &ilbc_decoder};
    const QByteArray pcm = speechBand(kRate);
    const qint32 frames = qint32(pcm.size() / platform::codec::kPcmFrameBytes);
    for (auto _ : state) {
        qint32 coded = 0, decoded = 0;
        const QByteArray bytes = enc_IlbcFrames(codec, pcm, frames, coded);
        const QByteArray out = dec_IlbcFrames(codec, bytes, decoded);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["audio_seconds_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VoiceEncodeDecodeOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
