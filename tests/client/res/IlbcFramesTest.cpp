/*
 * Runs voice frames through the codec wrappers, both with the real library and with stub
 * functions. The fixture restores the library file, loads it and binds its functions into a codec
 * table, which the encode and decode helpers then use. A frame is 320 bytes of 16-bit sound and 38
 * bytes coded, and the tests check how partial frames, short datagrams and garbage are counted.
 * Decoder state carries over from frame to frame, so the order of decoding and the calls to
 * ilbc_ini matter.
 */
#include "cilbc.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using platform::codec::kCodedFrameBytes;
using platform::codec::kPcmFrameBytes;

// Two seconds of a voiced, speech-like signal: a gliding pitch with falling
// harmonics, in syllables of rising and falling loudness.
QByteArray speechLikePcm(int frames) {
    QByteArray pcm(qsizetype(frames) * kPcmFrameBytes, '\0');
    auto* samples = reinterpret_cast<std::int16_t*>(pcm.data());
    // The phase is summed step by step because the pitch changes; computing it from t times the
    // current pitch would distort the glide.
    double phase = 0;
    const int count = frames * platform::codec::kFrameSamples;
    for (int i = 0; i < count; ++i) {
        const double t = i / 8000.0;
        // The pitch swings between 100 and 180 Hz. The twelfth harmonic then reaches 2160 Hz at
        // most, well below the 4000 Hz limit of 8000 samples a second.
        const double pitch = 140 + 40 * std::sin(2 * std::numbers::pi * 1.5 * t);
        phase += 2 * std::numbers::pi * pitch / 8000.0;
        double v = 0;
        for (int h = 1; h <= 12; ++h) v += std::sin(h * phase) / h;
        const double syllable = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * 4 * t);
        // The harmonic sum stays below 1.86 and the syllable factor within 0 to 1, so the peak is
        // under 11200 and fits 16 bits.
        samples[i] = static_cast<std::int16_t>(6000 * syllable * v);
    }
    return pcm;
}

// Gives 1 for signals of the same shape whatever their loudness, and about 0 for unrelated ones. b
// must be at least as long as a, since a's length drives the loop. A silent input divides 0 by 0,
// and the resulting NaN fails a greater-than check.
double correlation(const QByteArray& a, const QByteArray& b) {
    const auto* x = reinterpret_cast<const std::int16_t*>(a.constData());
    const auto* y = reinterpret_cast<const std::int16_t*>(b.constData());
    double xy = 0, xx = 0, yy = 0;
    for (qsizetype i = 0; i < a.size() / 2; ++i) {
        xy += double(x[i]) * y[i];
        xx += double(x[i]) * x[i];
        yy += double(y[i]) * y[i];
    }
    return xy / std::sqrt(xx * yy);
}

// The codec library rebuilt the shipped way: "KXGOSR.dat" is "KXGONBM.dat"
// without its first 4 bytes.
class IlbcCodecLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        const QByteArray shipped =
            testsupport::readFile(QDir(QCoreApplication::applicationDirPath()).filePath("KXGONBM.dat"));
        ASSERT_GT(shipped.size(), 100);
        const QString path = dir.filePath("KXGOSR.dat");
        ASSERT_TRUE(testsupport::writeFile(path, shipped.mid(4)));
        library.setFileName(path);
        // The library stays mapped after unload(), so function pointers taken from it do not
        // dangle.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        ASSERT_TRUE(library.load()) << library.errorString().toStdString();
        codec.ilbc_ini = reinterpret_cast<platform::codec::TICDLLIni>(library.resolve(platform::codec::kInitSymbol));
        codec.ilbc_encoder =
            reinterpret_cast<platform::codec::TICDLLEncdr>(library.resolve(platform::codec::kEncoderSymbol));
        codec.ilbc_decoder =
            reinterpret_cast<platform::codec::TICDLLDecdr>(library.resolve(platform::codec::kDecoderSymbol));
        codec.ilbc_decCreate =
            reinterpret_cast<platform::codec::TICDLLDecCreate>(library.resolve(platform::codec::kDecoderCreateSymbol));
        codec.ilbc_decFree =
            reinterpret_cast<platform::codec::TICDLLDecFree>(library.resolve(platform::codec::kDecoderFreeSymbol));
        codec.ilbc_decode =
            reinterpret_cast<platform::codec::TICDLLDecode>(library.resolve(platform::codec::kDecodeSymbol));
        // resolve() returns null for a symbol it cannot find, so the pointers are checked before
        // the first call through them.
        ASSERT_TRUE(codec.ilbc_ini && codec.isBound());
        ASSERT_NE(codec.ilbc_ini(), 0);
    }
    void TearDown() override { library.unload(); }

    // Members are destroyed in reverse order, so the library object goes before the folder holding
    // its file.
    QTemporaryDir dir;
    QLibrary library;
    TKXIlbcCodec codec;
};

}  // namespace

TEST_F(IlbcCodecLibrary, SpeechSurvivesTheRoundTrip) {
    const QByteArray pcm = speechLikePcm(100);
    qint32 coded = 0;
    const QByteArray frames = enc_IlbcFrames(codec, pcm, 100, coded);
    EXPECT_EQ(frames.size(), 100 * kCodedFrameBytes);
    EXPECT_EQ(coded, 100 * kCodedFrameBytes);
    qint32 decodedBytes = 0;
    const QByteArray decoded = dec_IlbcFrames(codec, frames, decodedBytes);
    // This must stop the test on a mismatch, because correlation() reads as many samples from the
    // second array as the first one has.
    ASSERT_EQ(decoded.size(), pcm.size());
    EXPECT_EQ(decodedBytes, pcm.size());
    // The sound itself is measured by the codec's own tests; this is the whole library path.
    EXPECT_GT(correlation(pcm, decoded), 0.7);
}

TEST_F(IlbcCodecLibrary, OneCaptureBufferCodesTo760Bytes) {
    qint32 coded = 0;
    EXPECT_EQ(enc_IlbcFrames(codec, speechLikePcm(20), 20, coded).size(), 760);
    EXPECT_EQ(coded, 760);
    // A buffer shorter than n frames: only its whole frames are read.
    EXPECT_EQ(enc_IlbcFrames(codec, speechLikePcm(20).left(1000), 20, coded).size(), 3 * kCodedFrameBytes);
    EXPECT_TRUE(enc_IlbcFrames(codec, speechLikePcm(1), 0, coded).isEmpty());
    EXPECT_EQ(coded, 0);
}

TEST_F(IlbcCodecLibrary, DecodingIgnoresAShortRemainderAndSurvivesGarbage) {
    qint32 count = 0;
    // 100 bytes hold two whole frames and 24 spare bytes, so 2 * 320 = 640 bytes come out.
    EXPECT_EQ(dec_IlbcFrames(codec, QByteArray(100, '\x5A'), count).size(), 640);
    EXPECT_EQ(count, 640);
    EXPECT_TRUE(dec_IlbcFrames(codec, QByteArray(37, '\xD0'), count).isEmpty());
    EXPECT_EQ(count, 0);
}

TEST_F(IlbcCodecLibrary, VoiceDatagramsAreAtLeast100BytesAndTheirPartialLastFrameIsIgnored) {
    IlbcStreamDecoder stream(codec);
    struct Case {
        qsizetype size;
        qsizetype pcm;
    };
    // 76 bytes are two whole frames but still give nothing, being under the 100-byte minimum. 114
    // bytes are three frames, or 960 bytes of sound. One byte over the maximum refuses the whole
    // datagram instead of decoding the part that fits.
    for (const Case c : {Case{0, 0},
                         {76, 0},
                         {99, 0},
                         {100, 640},
                         {114, 960},
                         {760, 6400},
                         {761, 6400},
                         {kMaxVoiceDatagramBytes, kMaxVoiceDatagramBytes / kCodedFrameBytes * kPcmFrameBytes},
                         {kMaxVoiceDatagramBytes + 1, 0}}) {
        // Starting from -1 shows that the count is written even when the datagram is refused.
        qint32 count = -1;
        EXPECT_EQ(dec_IlbcDatagram(stream, QByteArray(c.size, '\0'), count).size(), c.pcm) << c.size;
        EXPECT_EQ(count, c.pcm) << c.size;
    }
}

TEST_F(IlbcCodecLibrary, EachStreamKeepsItsOwnDecoderState) {
    ASSERT_TRUE(codec.hasStreamDecoders());
    qint32 count = 0;
    const QByteArray first = enc_IlbcFrames(codec, speechLikePcm(50), 50, count);
    // Taking the last 50 of 60 frames gives the second speaker a different stretch of the signal.
    const QByteArray second = enc_IlbcFrames(codec, speechLikePcm(60).right(50 * kPcmFrameBytes), 50, count);
    // Nothing has been decoded since SetUp called ilbc_ini, so this reference starts from a fresh
    // decoder, as the streams below do.
    const QByteArray alone = dec_IlbcFrames(codec, first, count);

    // Two speakers' frames arriving in turn, each stream with its decoder.
    IlbcStreamDecoder a(codec), b(codec);
    QByteArray interleaved;
    for (qsizetype f = 0; f < 50; ++f) {
        interleaved += dec_IlbcFrames(a, first.mid(f * kCodedFrameBytes, kCodedFrameBytes), count);
        // The output is dropped; the call is here only to show that it does not change what stream
        // a produces.
        dec_IlbcFrames(b, second.mid(f * kCodedFrameBytes, kCodedFrameBytes), count);
    }
    EXPECT_EQ(interleaved, alone);

    // Through one shared decoder the streams disturb each other.
    TKXIlbcCodec shared = codec;
    // Without the create function both streams fall back to the library's one decoder. Only the
    // copy is changed, so codec keeps its own pointers.
    shared.ilbc_decCreate = nullptr;
    // Resets the shared decoder, which still holds the state left by decoding the reference.
    // Otherwise the difference checked below could come from that and not from the mixing.
    ASSERT_NE(codec.ilbc_ini(), 0);
    IlbcStreamDecoder sharedA(shared), sharedB(shared);
    QByteArray mixed;
    for (qsizetype f = 0; f < 50; ++f) {
        mixed += dec_IlbcFrames(sharedA, first.mid(f * kCodedFrameBytes, kCodedFrameBytes), count);
        dec_IlbcFrames(sharedB, second.mid(f * kCodedFrameBytes, kCodedFrameBytes), count);
    }
    EXPECT_EQ(mixed.size(), alone.size());
    EXPECT_NE(mixed, alone);
}

TEST(IlbcFrames, ALibraryWithoutStreamDecodersServesEveryStreamWithItsOne) {
    // The counter is static because a lambda can become a plain function pointer only if it
    // captures nothing.
    static int calls = 0;
    TKXIlbcCodec old;
    old.ilbc_encoder = [](const std::int16_t*, std::uint8_t*) { return kCodedFrameBytes; };
    old.ilbc_decoder = [](const std::uint8_t* pin, std::int16_t* pout) {
        ++calls;
        pout[0] = pin[0];
        return platform::codec::kFrameSamples;
    };
    // Reset here so that the count also holds when the test is repeated in one process.
    calls = 0;
    IlbcStreamDecoder stream(old);
    qint32 count = 0;
    const QByteArray pcm = dec_IlbcFrames(stream, QByteArray(2 * kCodedFrameBytes, '\x07'), count);
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(pcm.size(), 2 * kPcmFrameBytes);
    EXPECT_EQ(pcm[0], '\x07');
}

TEST(IlbcFrames, AnUnboundCodecGivesNothing) {
    const TKXIlbcCodec unbound;
    // Starts at 1 so that the check for 0 proves the call wrote it.
    qint32 count = 1;
    EXPECT_TRUE(enc_IlbcFrames(unbound, QByteArray(640, '\0'), 2, count).isEmpty());
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(dec_IlbcFrames(unbound, QByteArray(76, '\0'), count).isEmpty());
}
