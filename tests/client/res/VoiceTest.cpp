/*
 * Drives voice capture, playback, the playback queue and the mixer helpers through GoogleTest,
 * mostly against in-memory fakes that record what they are asked to do. The wave tests take a
 * reference to the fake before its unique_ptr moves into the object under test, so the fake may be
 * touched only while that object lives. Buffer sizes come from a rule object, built either from
 * defaults or from a text of overrides. Two tests use the machine's own capture device and mixer
 * instead, and must therefore pass with or without a sound card.
 */
#include "ACMWaveIn.h"
#include "ACMWaveOut.h"
#include "PcmQueue.h"
#include "CKXZKContestDftRuleObj.h"

#include "platform/LanguageTexts.h"
#include "platform/SoundMixer.h"

#include <QDir>

#include <gtest/gtest.h>

#if __has_include(<gsm.h>)
#include <gsm.h>
#else
#include <gsm/gsm.h>
#endif

namespace {

const platform::MapLanguageTexts kNoTexts;

// Keeps the callback it is given, so the test itself acts as the sound card and pushes bytes in by
// calling deliver.
struct FakeCapture final : TKXAudioCaptureDevice {
    bool start(qint32 bufferBytes, std::function<void(QByteArrayView)> onBytes) override {
        ++starts;
        lastBufferBytes = bufferBytes;
        deliver = std::move(onBytes);
        return opens;
    }
    void stop() override {
        ++stops;
        // After a stop the callback is empty; calling deliver then would throw
        // std::bad_function_call.
        deliver = nullptr;
    }
    bool opens = true;
    int starts = 0;
    int stops = 0;
    qint32 lastBufferBytes = 0;
    std::function<void(QByteArrayView)> deliver;
};

struct FakePlayback final : TKXAudioPlaybackDevice {
    bool open() override { return opens; }
    void write(const QByteArray& pcm) override { written.append(pcm); }
    void pause() override { ++pauses; }
    void resume() override { ++resumes; }
    void setVolume(quint32 word) override { volume = word; }
    void setPlaybackRate(quint32 r) override { rate = r; }
    void close() override { ++closes; }
    void setQueueLimit(qint64 bytes) override { limit = bytes; }
    bool opens = true;
    // Starts at -1 so that a limit of 0 passed by the code can be told from no call at all.
    qint64 limit = -1;
    QList<QByteArray> written;
    int pauses = 0, resumes = 0, closes = 0;
    quint32 volume = 0, rate = 0;
};

// Remembers only the last request; both openError and devices can be changed between calls to
// reach the failure paths.
struct FakeMixer final : TKXAudioMixer {
    qint32 deviceCount() const override { return devices; }
    qint32 open(qint32 id) override {
        openedId = id;
        return openError;
    }
    bool setLineVolume(quint8 k, quint32 v) override {
        kind = k;
        value = v;
        return true;
    }
    qint32 close() override { return 0; }
    qint32 devices = 2, openError = 0, openedId = -1;
    quint8 kind = 255;
    quint32 value = 0;
};

}  // namespace

TEST(ACMWaveIn, DeliversWholeBuffersOfTheRuleSize) {
    const TKXZKContestDftRuleObj rules(kNoTexts, std::nullopt);
    auto device = std::make_unique<FakeCapture>();
    FakeCapture& fake = *device;
    TACMWaveIn in(rules, std::move(device));
    QList<qint32> sizes;
    in.OnData = [&](const char*, qint32 size) { sizes.append(size); };
    in.OpenByFormat_Ilbc();
    ASSERT_FALSE(in.closed());
    EXPECT_EQ(in.bufferMode().bf_ct, 3);
    EXPECT_EQ(in.bufferMode().sizebuf, 6400);
    EXPECT_EQ(fake.lastBufferBytes, 3 * 6400);
    fake.deliver(QByteArray(5000, '\1'));
    EXPECT_TRUE(sizes.isEmpty());
    // 5000 + 9000 = 14000 bytes make two buffers of 6400 and leave 1200 waiting.
    fake.deliver(QByteArray(9000, '\1'));
    EXPECT_EQ(sizes, (QList<qint32>{6400, 6400}));
    // Opening again restarts with a fresh buffer.
    in.OpenByFormat_Ilbc();
    EXPECT_EQ(fake.starts, 2);
    // If the 1200 bytes left from the first run had survived the reopening, 1200 + 6399 would fill
    // a third buffer.
    fake.deliver(QByteArray(6399, '\1'));
    EXPECT_EQ(sizes.size(), 2);
    in.Close();
    in.Close();
    // Two starts are matched by two stops in all, even with Close called twice in a row.
    EXPECT_EQ(fake.stops, 2);
    EXPECT_TRUE(in.closed());
}

TEST(ACMWaveIn, ADeviceThatDoesNotOpenLeavesItClosed) {
    // Both overrides are out of range on purpose: 99999 must come back as at most 16, and 0 must
    // be raised to 1.
    const TKXZKContestDftRuleObj rules(kNoTexts, QByteArray("SDBFCT_ILBC=99999\nSDBFUT_ILBC=0\n"));
    auto device = std::make_unique<FakeCapture>();
    // Has to be set before the move, since device is null afterwards.
    device->opens = false;
    TACMWaveIn in(rules, std::move(device));
    in.OpenByFormat_Ilbc();
    EXPECT_TRUE(in.closed());
    // Buffer counts from the rule list are kept within bounds.
    EXPECT_EQ(in.bufferMode().bfunt_ct, 1);
    EXPECT_LE(in.bufferMode().bf_ct, 16);
    in.set_BfMkData(1);
    EXPECT_EQ(in.bufferMode().sizebuf, 1625);
}

TEST(ACMWaveIn, TheMachinesDefaultDeviceOpensEvenWithoutASoundCard) {
    const TKXZKContestDftRuleObj rules(kNoTexts, std::nullopt);
    TACMWaveIn in(rules);
    // Whether this opens depends on the machine, so nothing is checked until after Close.
    in.OpenByFormat_Ilbc();
    in.Close();
    EXPECT_TRUE(in.closed());
}

TEST(ACMWaveOut, PlaysCopiesAndControlsTheDevice) {
    const TKXZKContestDftRuleObj rules(kNoTexts, std::nullopt);
    auto device = std::make_unique<FakePlayback>();
    FakePlayback& fake = *device;
    TACMWaveOut out(
        rules, [] { return 50; }, std::move(device));
    out.PlayChangeSpeed(2);
    EXPECT_EQ(fake.rate, 0u);  // nothing plays yet
    out.PlayBack(QByteArray(10, '\0'));
    EXPECT_TRUE(fake.written.isEmpty());  // closed
    out.OpenByFormat_Ilbc();
    ASSERT_FALSE(out.closed);
    // 50 % of 65535 is 32767.5, rounded to 32768, and the same value fills the low and the high 16
    // bits of the word.
    EXPECT_EQ(fake.volume, 32768u | (32768u << 16));
    // Nothing was paused, so the device must not see a resume.
    out.PlayContinue();
    EXPECT_EQ(fake.resumes, 0);
    // Samples are 16 bits wide, so the odd last byte is cut and 640 bytes reach the device.
    out.PlayBack(QByteArray(641, '\2'));
    ASSERT_EQ(fake.written.size(), 1);
    EXPECT_EQ(fake.written[0].size(), 640);
    EXPECT_TRUE(out.inplying);
    out.PlayChangeSpeed(2);
    // The rate is 16.16 fixed point: speed 2 gives 2.0 (0x20000), while -2 divides and gives 0.5
    // (0x8000).
    EXPECT_EQ(fake.rate, 0x20000u);
    out.PlayChangeSpeed(-2);
    EXPECT_EQ(fake.rate, 0x8000u);
    out.PlayPause();
    EXPECT_TRUE(out.inpause);
    out.PlayContinue();
    EXPECT_FALSE(out.inpause);
    EXPECT_EQ(fake.resumes, 1);
    // 101 lies above the percent range and leaves the device at the 50 % word; 100 is the highest
    // value taken and fills both halves with 65535.
    out.set_NowWOutValue(101);
    EXPECT_EQ(fake.volume, 32768u | (32768u << 16));
    out.set_NowWOutValue(100);
    EXPECT_EQ(fake.volume, 0xFFFFFFFFu);
    out.Close();
    EXPECT_FALSE(out.inplying);
    EXPECT_EQ(fake.closes, 1);
}

TEST(ACMWaveOut, LiveVoiceBoundsTheDevicesQueueAndALessonDoesNot) {
    const TKXZKContestDftRuleObj rules(kNoTexts, std::nullopt);
    auto device = std::make_unique<FakePlayback>();
    FakePlayback& fake = *device;
    TACMWaveOut out(
        rules, [] { return 80; }, std::move(device));
    out.OpenByFormat_Ilbc();
    EXPECT_EQ(fake.limit, 0);  // a recorded lesson is queued whole
    out.set_QueueLimitMs(3000);
    // 3 seconds of 8000 samples at 2 bytes each make 48000 bytes. The limit reaches the device at
    // once, as it is already open.
    EXPECT_EQ(fake.limit, 48000);
    out.Close();
    // Wiping the recorded value proves that the next one comes from the second opening and not
    // from the earlier call.
    fake.limit = -1;
    out.OpenByFormat_Ilbc();  // every opening passes it on
    EXPECT_EQ(fake.limit, 48000);
}

TEST(PcmQueue, AFloodKeepsOnlyTheNewestBytesUpToTheLimit) {
    PcmQueue queue;
    // Reading from a QIODevice needs it open; append fills the queue without going through
    // write(), so ReadOnly is enough.
    queue.open(QIODevice::ReadOnly);
    queue.setLimit(48001);  // rounded down to whole samples
    for (int block = 0; block < 100; ++block) queue.append(QByteArray(6400, char(block)));
    EXPECT_EQ(queue.bytesAvailable(), 48000);
    const QByteArray waiting = queue.read(48000);
    EXPECT_EQ(waiting.front(), char(92));  // 7.5 blocks of the newest: from the middle of block 92
    EXPECT_EQ(waiting.back(), char(99));
    EXPECT_EQ(waiting.count(char(99)), 6400);

    PcmQueue unbounded;
    unbounded.open(QIODevice::ReadOnly);
    for (int block = 0; block < 100; ++block) unbounded.append(QByteArray(6400, '\1'));
    // With no limit set, all 100 * 6400 bytes stay queued.
    EXPECT_EQ(unbounded.bytesAvailable(), 640000);
}

TEST(ACMWaveOut, DecodesGsmBlocksAndDropsAShortRemainder) {
    // Two blocks of GSM 6.10 as wave files store it, from a tone.
    gsm encoder = gsm_create();
    // In this format two frames of 32.5 bytes share a 65-byte block. The encoder carries the odd
    // half byte from the first frame to the second, so frames must be encoded in order with the
    // same encoder.
    int wav49 = 1;
    gsm_option(encoder, GSM_OPT_WAV49, &wav49);
    QByteArray blocks(130, '\0');
    gsm_signal tone[160];
    for (int f = 0; f < 4; ++f) {
        // A square wave of +-8000 that flips every 20 samples, which is 200 Hz at 8000 samples a
        // second.
        for (int i = 0; i < 160; ++i) tone[i] = static_cast<gsm_signal>(8000 * ((i / 20) % 2 ? 1 : -1));
        // The first frame of a pair writes 32 bytes and the second 33, so the four frames start at
        // 0, 32, 65 and 97.
        gsm_encode(encoder, tone, reinterpret_cast<gsm_byte*>(blocks.data()) + f / 2 * 65 + (f % 2) * 32);
    }
    gsm_destroy(encoder);

    const TKXZKContestDftRuleObj rules(kNoTexts, std::nullopt);
    auto device = std::make_unique<FakePlayback>();
    FakePlayback& fake = *device;
    TACMWaveOut out(
        rules, [] { return 80; }, std::move(device));
    out.Open();
    // 1625 bytes are 25 whole blocks of 65.
    EXPECT_EQ(out.bufferMode().sizebuf, 1625);
    // The 40 extra bytes are less than a block, so only the 130 bytes before them are decoded,
    // each block into 320 samples of 2 bytes.
    out.PlayBack(blocks + QByteArray(40, '\0'));
    ASSERT_EQ(fake.written.size(), 1);
    ASSERT_EQ(fake.written[0].size(), 2 * 320 * 2);
    const auto* pcm = reinterpret_cast<const qint16*>(fake.written[0].constData());
    double energy = 0;
    // Leaves out the first frame of 160 samples and averages the other 480. The bound of 1e6 is
    // far below the tone's own 8000 * 8000 = 6.4e7, which leaves room for coding loss.
    for (int i = 160; i < 640; ++i) energy += double(pcm[i]) * pcm[i];
    EXPECT_GT(energy / 480, 1e6);  // the tone, not silence
    // One byte short of a block: nothing is decoded, and no empty write reaches the device.
    out.PlayBack(QByteArray(64, '\0'));
    EXPECT_EQ(fake.written.size(), 1);
}

TEST(Mixer, SetsTheLineOfTheDefaultCardsMixer) {
    FakeMixer mixer;
    EXPECT_EQ(set_MicVolumePercent(mixer, 90), 0);
    EXPECT_EQ(mixer.openedId, TKXAudioMixer::kDefaultDevice);
    EXPECT_EQ(mixer.kind, 1);
    // 90 % of 65535 is 58981.5, rounded up.
    EXPECT_EQ(mixer.value, 58982u);
    mixer.openError = 11;
    EXPECT_EQ(set_MixerVolume(mixer, 2, 5), 11);
    // openError is still 11 here, so the -1 shows that having no device takes precedence over the
    // error from opening.
    mixer.devices = 0;
    EXPECT_EQ(set_MixerVolume(mixer, 2, 5), -1);
}

// The machine's mixer counts the cards the system lists; without one the
// volume is "no mixer".
TEST(Mixer, TheMachinesMixerCountsItsSoundCards) {
    // The Dirs filter keeps out the plain file "cards", which the pattern also matches. A missing
    // directory gives an empty list.
    const QStringList cards =
        QDir(QStringLiteral("/proc/asound")).entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    const auto mixer = makeDefaultMixer();
    EXPECT_EQ(mixer->deviceCount(), cards.size());
    if (cards.isEmpty()) {
        EXPECT_EQ(set_MicVolumePercent(*mixer, 50), -1);
    }
    // A card that is not there does not open: an error, and no line to set.
    EXPECT_GT(mixer->open(99), 0);
    EXPECT_FALSE(mixer->setLineVolume(1, 5));
    EXPECT_EQ(mixer->close(), 0);
}

// The controls of a card's mixer, as the three usual kinds of card show them.
TEST(Mixer, ChoosesTheRecordingVolumeForTheMicrophone) {
    using platform::MixerElement;
    using platform::MixerLine;
    // The two flags after the name say whether the control has a playback and a recording volume.
    const auto play = [](const char* name) { return MixerElement{QLatin1String(name), true, false}; };
    const auto record = [](const char* name) { return MixerElement{QLatin1String(name), false, true}; };
    // "Mic" at index 3 only plays back, so the microphone line must pass over it and take
    // "Capture" at index 5.
    const std::vector<MixerElement> onboard{play("Master"),
                                            play("Headphone"),
                                            play("PCM"),
                                            play("Mic"),
                                            play("Mic Boost"),
                                            record("Capture"),
                                            {QStringLiteral("Auto-Mute Mode"), false, false}};
    const std::vector<MixerElement> usbMicrophone{play("Speaker"), record("Mic")};
    const std::vector<MixerElement> soundServer{play("Master"), record("Capture")};
    // A microphone name wins over an earlier recording control: index 1, not 0.
    const std::vector<MixerElement> lineIn{record("Line"), record("Internal Mic")};
    // "Digital" names no microphone, but as the only control that records it is still chosen.
    const std::vector<MixerElement> recordsOnce{play("Master"), record("Digital")};
    const std::vector<MixerElement> playsOnly{play("Master"), play("PCM")};
    struct Case {
        const char* name;
        const std::vector<MixerElement>& card;
        MixerLine line;
        // Index into card, or -1 when no control fits the line.
        int chosen;
    };
    const Case cases[] = {{"onboard", onboard, MixerLine::Microphone, 5},
                          {"onboard", onboard, MixerLine::Speakers, 0},
                          {"onboard", onboard, MixerLine::WaveOut, 2},
                          {"onboard", onboard, MixerLine::Synthesizer, -1},
                          {"usb", usbMicrophone, MixerLine::Microphone, 1},
                          {"usb", usbMicrophone, MixerLine::Speakers, -1},
                          {"server", soundServer, MixerLine::Microphone, 1},
                          {"line in", lineIn, MixerLine::Microphone, 1},
                          {"records once", recordsOnce, MixerLine::Microphone, 1},
                          {"plays only", playsOnly, MixerLine::Microphone, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(platform::chooseMixerElement(c.card, c.line), c.chosen) << c.name << " line " << int(c.line);
}

TEST(Mixer, ScalesTheVolumeOntoTheControlsRange) {
    EXPECT_EQ(platform::scaleMixerVolume(58982, 0, 63), 57);  // 90 %: 56.70 steps
    EXPECT_EQ(platform::scaleMixerVolume(65535, 0, 63), 63);
    // Zero maps to the low end of the range, which may be negative.
    EXPECT_EQ(platform::scaleMixerVolume(0, -30, 10), -30);
    EXPECT_EQ(platform::scaleMixerVolume(32768, 0, 100), 50);
    // A range of one value has no steps to scale over and yields that value.
    EXPECT_EQ(platform::scaleMixerVolume(65535, 0, 0), 0);
}
