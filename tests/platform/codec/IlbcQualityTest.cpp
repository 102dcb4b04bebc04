// Frames of our encoder through libavcodec's decoder: every frame decodes,
// and the sound comes back with the quality measured below.

#include "CodecSignals.h"
#include "IlbcDecoder.h"
#include "IlbcEncoder.h"
#include "IlbcFrame.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include <cstdlib>
#include <random>

namespace {

using namespace platform::codec::ilbc;
using codectest::Pcm;

std::vector<std::uint8_t> encodeAll(const Pcm& pcm) {
    Encoder encoder;
    std::vector<std::uint8_t> frames(pcm.size() / kFrameSamples * kFrameBytes);
    for (std::size_t f = 0; f < pcm.size() / kFrameSamples; ++f)
        encoder.encode(pcm.data() + f * kFrameSamples, frames.data() + f * kFrameBytes);
    return frames;
}

Pcm decodeAll(const std::vector<std::uint8_t>& frames) {
    Decoder decoder;
    EXPECT_TRUE(decoder.ready());
    Pcm out(frames.size() / kFrameBytes * kFrameSamples);
    for (std::size_t f = 0; f < frames.size() / kFrameBytes; ++f)
        EXPECT_TRUE(decoder.decode(frames.data() + f * kFrameBytes, out.data() + f * kFrameSamples)) << "frame " << f;
    return out;
}

// libavcodec's own verdict on every frame, with no check of ours between.
void expectLibavcodecDecodesEachFrame(const std::vector<std::uint8_t>& frames) {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_ILBC);
    ASSERT_NE(codec, nullptr);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->block_align = kFrameBytes;
    context->sample_rate = 8000;
    av_channel_layout_default(&context->ch_layout, 1);
    ASSERT_EQ(avcodec_open2(context, codec, nullptr), 0);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    for (std::size_t f = 0; f < frames.size() / kFrameBytes; ++f) {
        ASSERT_EQ(av_new_packet(packet, kFrameBytes), 0);
        std::copy_n(frames.data() + f * kFrameBytes, kFrameBytes, packet->data);
        EXPECT_EQ(avcodec_send_packet(context, packet), 0) << "frame " << f;
        av_packet_unref(packet);
        EXPECT_EQ(avcodec_receive_frame(context, frame), 0) << "frame " << f;
        EXPECT_EQ(frame->nb_samples, kFrameSamples) << "frame " << f;
        av_frame_unref(frame);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
}

// Measured with this encoder and Debian's libavcodec (5.1), then set a
// little below: segmental SNR of the decoded sound against the input passed
// through the decoder's own output high-pass (its phase is no coding noise).
struct QualityCase {
    const char* name;
    Pcm (*signal)();
    double floorDb;
};

const QualityCase kQualityCases[] = {
    {"tone 440 Hz", [] { return codectest::tone(440, 16000); }, 25.0},               // measured 27.4
    {"chirp 200-3400 Hz", [] { return codectest::chirp(200, 3400, 24000); }, 18.5},  // measured 20.6
    {"generated speech", [] { return codectest::speechLike(24000); }, 13.0},         // measured 15.0
};

}  // namespace

TEST(IlbcQuality, OurFramesDecodeFrameForFrameAndKeepTheSound) {
    for (const QualityCase& c : kQualityCases) {
        SCOPED_TRACE(c.name);
        const Pcm input = c.signal();
        const auto frames = encodeAll(input);
        expectLibavcodecDecodesEachFrame(frames);
        for (std::size_t f = 0; f < frames.size() / kFrameBytes; ++f)
            EXPECT_TRUE(unpackFrame(frames.data() + f * kFrameBytes).has_value()) << "frame " << f;
        const double snr = codectest::segmentalSnr(codectest::decoderOutputFilter(input), decodeAll(frames));
        std::printf("%s: segmental SNR %.2f dB\n", c.name, snr);
        EXPECT_GE(snr, c.floorDb);
    }
}

TEST(IlbcQuality, ASpokenSentenceKeepsItsQuality) {
    const auto spoken = codectest::spokenSentence();
    if (!spoken) GTEST_SKIP() << "espeak-ng is not installed";
    ASSERT_GT(spoken->size(), 8000u);
    const auto frames = encodeAll(*spoken);
    expectLibavcodecDecodesEachFrame(frames);
    const double snr = codectest::segmentalSnr(codectest::decoderOutputFilter(*spoken), decodeAll(frames));
    std::printf("espeak-ng sentence: segmental SNR %.2f dB\n", snr);
    EXPECT_GE(snr, 11.5);  // measured 13.4
}

TEST(IlbcQuality, SilenceStaysSilent) {
    const Pcm decoded = decodeAll(encodeAll(Pcm(8000, 0)));
    for (const std::int16_t s : decoded) ASSERT_LE(std::abs(s), 2);
}

TEST(IlbcQuality, TheFirstFrameOfAStreamIsNoLouderThanItsInput) {
    // A stream that begins in the middle of a word.
    const Pcm input = codectest::tone(440, 480);
    const Pcm decoded = decodeAll(encodeAll(input));
    for (const std::int16_t s : decoded) ASSERT_LE(std::abs(s), 12000);
}

TEST(IlbcQuality, HarshInputStillMakesValidFrames) {
    std::mt19937 random(11);
    Pcm noise(8000);
    for (auto& s : noise) s = std::int16_t(int(random() % 65536) - 32768);
    Pcm square(8000);
    for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 9) % 2 ? 32767 : -32768;
    Pcm clicks(8000, 0);
    for (std::size_t i = 0; i < clicks.size(); i += 397) clicks[i] = 32767;
    for (const Pcm* input : {&noise, &square, &clicks}) {
        const auto frames = encodeAll(*input);
        for (std::size_t f = 0; f < frames.size() / kFrameBytes; ++f)
            ASSERT_TRUE(unpackFrame(frames.data() + f * kFrameBytes).has_value()) << "frame " << f;
        decodeAll(frames);
    }
}

TEST(IlbcHostileFrames, RandomBytesNeverCrashAndRefusedFramesAreSilent) {
    Decoder decoder;
    ASSERT_TRUE(decoder.ready());
    std::mt19937 random(7);
    int refused = 0;
    for (int f = 0; f < 3000; ++f) {
        std::array<std::uint8_t, kFrameBytes> frame{};
        for (auto& b : frame) b = std::uint8_t(random());
        std::array<std::int16_t, kFrameSamples> pcm{};
        pcm.fill(1);
        const bool valid = unpackFrame(frame.data()).has_value();
        EXPECT_EQ(decoder.decode(frame.data(), pcm.data()), valid);
        if (!valid) {
            ++refused;
            for (const std::int16_t s : pcm) ASSERT_EQ(s, 0);
        }
    }
    // About half the random frames carry the end bit, a quarter no start block.
    EXPECT_GT(refused, 1500);
    EXPECT_LT(refused, 3000);
}
