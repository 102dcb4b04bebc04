// One second of speech through the iLBC encoder and libavcodec's decoder,
// as the speaker's and a listener's clients do. The counter "x_real_time"
// is how many seconds of speech one core codes and decodes in a second.

#include "CodecSignals.h"
#include "IlbcDecoder.h"
#include "IlbcEncoder.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace platform::codec::ilbc;

constexpr int kOneSecond = 8000;

void BM_IlbcEncodeDecodeOneSecondOfSpeech(benchmark::State& state) {
    const codectest::Pcm speech = codectest::speechLike(kOneSecond);
    Encoder encoder;
    Decoder decoder;
    if (!decoder.ready()) {
        state.SkipWithError("libavcodec has no iLBC decoder");
        return;
    }
    std::array<std::uint8_t, kFrameBytes> frame{};
    std::array<std::int16_t, kFrameSamples> pcm{};
    for (auto _ : state) {
        for (int at = 0; at + kFrameSamples <= kOneSecond; at += kFrameSamples) {
            encoder.encode(speech.data() + at, frame.data());
            decoder.decode(frame.data(), pcm.data());
            benchmark::DoNotOptimize(pcm.data());
        }
    }
    state.counters["x_real_time"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IlbcEncodeDecodeOneSecondOfSpeech)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
