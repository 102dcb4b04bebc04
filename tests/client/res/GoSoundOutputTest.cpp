// Reading sound files before they reach the sound card.
#include "CKXGoSoundOutput.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace {

// RIFF stores its numbers low byte first, so the bytes are laid out explicitly and do not depend
// on the machine running the test.
QByteArray le32(quint32 v) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

QByteArray le16(quint16 v) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

// The length is passed apart from the body so that a test can declare a false one. No padding is
// added; a caller with an odd-sized body appends the byte itself.
QByteArray chunk(const char* id, const QByteArray& body, quint32 length) {
    return QByteArray(id, 4) + le32(length) + body;
}

// Builds the 16-byte format body. For 1 channel, 8000 Hz and 16 bits the block size is 1 * 16 / 8
// = 2 and the byte rate 16000.
QByteArray format(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    const quint16 align = quint16(channels * bits / 8);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

QByteArray wave(const QList<QByteArray>& chunks) {
    QByteArray body("WAVE");
    for (const QByteArray& c : chunks) body += c;
    // The RIFF size counts "WAVE" and the chunks, but not the 8 bytes of tag and size before them.
    return "RIFF" + le32(quint32(body.size())) + body;
}

}  // namespace

TEST(GoSoundOutput, ReadsPcmWavesAndRefusesWhatCannotBePlayed) {
    const QByteArray samples(400, '\x10');
    const QByteArray fmt16 = format(1, 1, 8000, 16);
    const auto good = parse_WaveFile(
        wave({chunk("fmt ", fmt16, 16), chunk("LIST", "abc", 3) + QByteArray(1, '\0'), chunk("data", samples, 400)}));
    ASSERT_TRUE(good.has_value()) << "an odd-sized chunk before the samples is padded";
    EXPECT_EQ(good->sampleRate, 8000);
    EXPECT_EQ(good->channels, 1);
    EXPECT_EQ(good->bitsPerSample, 16);
    EXPECT_EQ(good->samples, samples);

    // The declared length 0x7FFFFFF0 is just under the signed 32-bit limit, so adding it to the
    // chunk's offset in 32 bits would overflow and could pass a careless bounds check.
    const struct {
        const char* what;
        QByteArray bytes;
    } refused[] = {
        {"empty", QByteArray()},
        {"not RIFF", QByteArray("RIFX") + wave({}).mid(4)},
        {"samples before the format", wave({chunk("data", samples, 400), chunk("fmt ", fmt16, 16)})},
        {"data longer than the file", wave({chunk("fmt ", fmt16, 16), chunk("data", samples, 0x7FFFFFF0)})},
        {"a format chunk too short", wave({chunk("fmt ", fmt16.left(10), 10), chunk("data", samples, 400)})},
        {"compressed", wave({chunk("fmt ", format(49, 1, 8000, 0), 16), chunk("data", samples, 400)})},
        {"24-bit", wave({chunk("fmt ", format(1, 1, 8000, 24), 16), chunk("data", samples, 400)})},
        {"no channels", wave({chunk("fmt ", format(1, 0, 8000, 16), 16), chunk("data", samples, 400)})},
        {"no samples", wave({chunk("fmt ", fmt16, 16), chunk("data", QByteArray(), 0)})},
        {"no data chunk", wave({chunk("fmt ", fmt16, 16)})},
    };
    for (const auto& r : refused) EXPECT_FALSE(parse_WaveFile(r.bytes).has_value()) << r.what;
}
