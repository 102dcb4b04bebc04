/*
 * Packs lesson recordings, unpacks them and converts older layouts, checking the exact bytes at
 * each stage. crt_OrvanRecData builds a compressed unit, inflated() opens it again, and the
 * readers then take the type, sound, time and action frames out of the plain bytes. The sound has
 * a variable length, so the position of whatever follows depends on the length stored in front of
 * it; damaged lengths are therefore tested against each reader. The conversion tests write real
 * files into a temporary directory and read them back through the same functions.
 */
#include "CKXGOSEROBJ.h"
#include "CKXGoRecdUtils.h"
#include "TKXGONETUtils.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

#include "GoTestPrinters.h"

#include <gtest/gtest.h>

namespace lesson_recording_test {

namespace {

using R = TKXGoRecdUtils;

QByteArray inflated(const QByteArray& unit) {
    QByteArray out;
    EXPECT_TRUE(R::crt_DeCompsMsgData2(unit, out));
    return out;
}

// The length counts the payload alone, not its own four bytes: frame("one") is 00 00 00 03
// followed by the three letters.
QByteArray frame(const QByteArray& payload) {
    QByteArray bytes(4, '\0');
    qToBigEndian<qint32>(static_cast<qint32>(payload.size()), bytes.data());
    return bytes + payload;
}

QByteArray compressFast(const QByteArray& data) {
    // compressBound gives the worst case. compress2 then lowers size to the bytes really written,
    // and out must be cut to that, because bytes left after the stream make crt_DeCompsMsgData2
    // refuse the data.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
              static_cast<uLong>(data.size()), 1);
    out.resize(static_cast<qsizetype>(size));
    return out;
}

TEST(LessonRecording, BuildsTheUnitLayout) {
    EXPECT_TRUE(R::crt_OrvanRecData(4, {}, {}, 0, 0).isEmpty());
    EXPECT_TRUE(R::crt_OrvanRecData(1, "ab", {}, 0, 3).isEmpty()) << "sound length beyond the sound";
    EXPECT_TRUE(R::crt_OrvanRecData(1, "ab", {}, 0, -1).isEmpty());

    const QByteArray frames = frame("first") + frame("") + frame("third");
    const QByteArray unit = inflated(R::crt_OrvanRecData(2, "abcdef", frames, 754, 3));
    // Type 2, sound length 3, the sound, the four marker bytes, then 754 as 00 00 02 F2. The
    // explicit 16 is needed because the text contains zero bytes, and "abc" stands in a literal of
    // its own because a, b and c would otherwise extend the hex escape before them.
    EXPECT_EQ(unit, QByteArray("\x02\x00\x00\x00\x03"
                               "abc"
                               "\x01\x33\x2D\x27"
                               "\x00\x00\x02\xF2",
                               16) +
                        frames);
    int sound = 0;
    EXPECT_EQ(R::checkDataType(unit, sound), 2);
    EXPECT_EQ(sound, R::SoundIlbcNew);
    EXPECT_EQ(R::get_RecTmVal(unit), 754);
    EXPECT_EQ(R::get_SoundData(unit, sound), "abc");
    EXPECT_EQ(R::get_MSGFrames(unit), (QList<QByteArray>{frame("first"), frame(""), frame("third")}));

    const QByteArray empty = inflated(R::crt_OrvanRecData(1, {}, {}, 9, 0));
    // With no sound and no frames the fixed parts remain: 1 type byte, 4 for the length, 4 for the
    // marker and 4 for the time. One byte fewer is refused below, and the caller's sound variable
    // keeps its value.
    EXPECT_EQ(empty.size(), 13);
    EXPECT_EQ(R::get_RecTmVal(empty), 9);
    EXPECT_TRUE(R::get_SoundData(empty, R::SoundIlbcNew).isEmpty());
    EXPECT_TRUE(R::get_MSGFrames(empty).isEmpty());

    int unchanged = 42;
    EXPECT_EQ(R::checkDataType(empty.left(12), unchanged), -1);
    EXPECT_EQ(unchanged, 42);
    QByteArray gsm = empty;
    // With a sound length of 0 the marker starts at offset 5, directly after the type and the
    // length.
    gsm.replace(5, 4, QByteArray("\x00\x04\xB5\x27", 4));
    EXPECT_EQ(R::checkDataType(gsm, unchanged), 1);
    EXPECT_EQ(unchanged, R::SoundGsm);
    gsm[0] = 7;
    EXPECT_EQ(R::checkDataType(gsm, unchanged), -1);

    EXPECT_EQ(R::fileFilter(R::GameChineseChess), "(*.cgd)|*.cgd");
    EXPECT_EQ(R::fileExtension(R::GameChess), "igd");
}

TEST(LessonRecording, LengthsFromTheFileAreCheckedAgainstTheData) {
    QByteArray unit = inflated(R::crt_OrvanRecData(1, "abcd", frame("one") + frame("two"), 5, 4));
    QByteArray huge = unit;
    // 7F FF FF FF is the largest signed 32-bit length, so adding the 13 fixed bytes to it in 32
    // bits would overflow. The value used for negative below reads as -16.
    huge.replace(1, 4, QByteArray("\x7F\xFF\xFF\xFF", 4));
    int sound = 0;
    EXPECT_EQ(R::checkDataType(huge, sound), -1);
    EXPECT_EQ(R::get_RecTmVal(huge), -1);
    EXPECT_TRUE(R::get_SoundData(huge, 3).isEmpty());
    EXPECT_TRUE(R::get_MSGFrames(huge).isEmpty());
    QByteArray negative = unit;
    negative.replace(1, 4, QByteArray("\xFF\xFF\xFF\xF0", 4));
    EXPECT_EQ(R::get_RecTmVal(negative), -1);
    EXPECT_TRUE(R::get_MSGFrames(negative).isEmpty());

    // A frame whose length runs past the end ends the list; those before it stay.
    QByteArray cut = unit.left(unit.size() - 1);
    EXPECT_EQ(R::get_MSGFrames(cut), QList<QByteArray>{frame("one")});
    QByteArray badFrame = unit;
    // Offset 24 is the length of the second frame: 13 fixed bytes, 4 of sound and the 7 bytes of
    // frame("one"). It becomes -1 here.
    badFrame.replace(13 + 4 + 7, 4, QByteArray("\xFF\xFF\xFF\xFF", 4));
    EXPECT_EQ(R::get_MSGFrames(badFrame), QList<QByteArray>{frame("one")});

    QByteArray decoded;
    // The kind passed in decides what happens, not the marker in the unit: this same iLBC unit
    // goes through the decoder here, is copied unchanged when called as GSM without a decoder, and
    // gives nothing for the unknown kind 9.
    R::set_SoundData2(unit, R::SoundIlbcNew, decoded, [](const QByteArray& frames) { return frames + "-pcm"; });
    EXPECT_EQ(decoded, "abcd-pcm");
    R::set_SoundData2(unit, R::SoundGsm, decoded, nullptr);
    EXPECT_EQ(decoded, "abcd");
    R::set_SoundData2(unit, 9, decoded, nullptr);
    EXPECT_TRUE(decoded.isEmpty());
}

TEST(LessonRecording, RefusesBrokenAndOversizedCompressedData) {
    const QByteArray good = R::crt_OrvanRecData(1, "abc", frame("x"), 1, 3);
    // The old content shows that a failed call empties the output instead of leaving earlier data
    // in it.
    QByteArray out = "stale";
    EXPECT_FALSE(R::crt_DeCompsMsgData2("not zlib at all", out));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_FALSE(R::crt_DeCompsMsgData2(good.left(good.size() - 3), out)) << "cut short";
    EXPECT_FALSE(R::crt_DeCompsMsgData2(good + "tail", out)) << "bytes after the stream";
    EXPECT_FALSE(R::crt_DeCompsMsgData2({}, out));
    EXPECT_TRUE(R::crt_DeCompsMsgData(QByteArray()).isEmpty());
    // The cap is inclusive: 200000 bytes pass a limit of 200000 and fail one of 199999.
    const QByteArray zeros = compressFast(QByteArray(200000, '\0'));
    EXPECT_FALSE(R::crt_DeCompsMsgData2(zeros, out, 199999)) << "inflating is capped";
    EXPECT_TRUE(R::crt_DeCompsMsgData2(zeros, out, 200000));
    EXPECT_TRUE(R::crt_DeCompsMsgData2(good, out));
}

TEST(LessonRecording, ActionFramesDecodeIntoMessages) {
    // A stone at (3, 15) for black at time mark 25: type 25, head [103], body [3, 15, 1].
    const QByteArray stone = TKXGONETUtils::crt_NormMsg(25, 103, QStringList{"3", "15", "1"}, QList<int>{2, 2, 2});
    ASSERT_FALSE(stone.isEmpty());
    // stone is appended without frame() because the message already carries its own length. The
    // middle frame is well-formed as a frame but not as a message.
    const QByteArray unit = inflated(R::crt_OrvanRecData(1, {}, stone + frame("not a message") + stone, 3, 0));
    const auto messages = R::get_MSGData(unit);
    ASSERT_EQ(messages.size(), 2u) << "frames that do not decode are dropped";
    EXPECT_EQ(messages[0]->get_Msg_Type(), 25);
    EXPECT_EQ(messages[0]->get_Head_Operation(), 103);
    EXPECT_TRUE(R::get_MSGData(unit.left(12)).empty());
}

TEST(LessonRecording, ConvertsOlderRecordingsAndSaysWhetherItWroteThem) {
    QTemporaryDir dir;
    const QString path = dir.filePath("new.cgd");
    // The converters ask a callback for the target path. An empty answer means the user cancelled:
    // the result is false and no file appears.
    const auto choose = [&] { return path; };
    const auto cancel = [] { return QString(); };

    // Older GSM layout: game type, L, sound, then the frames; no marker, no time.
    QByteArray old("\x02\x00\x00\x0C\xB2", 5);  // L = 3250 bytes: two seconds of GSM
    old += QByteArray(3250, 'g') + frame("move");
    EXPECT_FALSE(R::traOldToNew(R::crt_CompsMsgData(old), cancel));
    EXPECT_FALSE(QFileInfo::exists(path));
    // The header still promises 3250 sound bytes while 7 follow it, so the conversion fails
    // although a path could be chosen.
    EXPECT_FALSE(R::traOldToNew(R::crt_CompsMsgData(old.left(12)), choose));
    ASSERT_TRUE(R::traOldToNew(R::crt_CompsMsgData(old), choose));
    const QByteArray converted = inflated(testsupport::readFile(path));
    int sound = 0;
    EXPECT_EQ(R::checkDataType(converted, sound), 2);
    EXPECT_EQ(sound, R::SoundGsm);
    // The old layout stores no time, so it is worked out from the sound: 3250 bytes at 1625 bytes
    // per second give 2.
    EXPECT_EQ(R::get_RecTmVal(converted), 2);
    EXPECT_EQ(R::get_MSGFrames(converted), QList<QByteArray>{frame("move")});

    // A chess unit with PCM sound (the iLBC marker): the sound is encoded, the game type kept.
    QByteArray pcm("\x03\x00\x00\x02\xBC", 5);  // L = 700: two frames and a rest
    pcm += QByteArray(700, 'p') + QByteArray("\x01\x33\x03\xD0\x00\x00\x00\x07", 8) + frame("step");
    const auto encode = [](const QByteArray& samples, int frames) {
        // The encoder receives whole frames only. Of the 700 bytes it gets two frames, the rest is
        // dropped, and 2 times 38 bytes gives the 76 expected below.
        EXPECT_EQ(samples.size(), frames * R::PcmFrameBytes);
        return QByteArray(frames * 38, 'i');
    };
    const QString path2 = dir.filePath("new.igd");
    ASSERT_TRUE(R::traOldToNew2(R::crt_CompsMsgData(pcm), encode, [&] { return path2; }));
    const QByteArray encoded = inflated(testsupport::readFile(path2));
    EXPECT_EQ(R::checkDataType(encoded, sound), 3);
    EXPECT_EQ(sound, R::SoundIlbcNew);
    EXPECT_EQ(R::get_SoundData(encoded, sound), QByteArray(76, 'i'));
    // This layout has a time field of its own, so the 7 is carried over and not computed from the
    // sound.
    EXPECT_EQ(R::get_RecTmVal(encoded), 7);
    EXPECT_EQ(R::get_MSGFrames(encoded), QList<QByteArray>{frame("step")});
    EXPECT_FALSE(R::traOldToNew2(R::crt_CompsMsgData(pcm.left(12)), encode, choose));
    EXPECT_FALSE(R::traOldToNew2(R::crt_CompsMsgData(pcm), encode, cancel));
}

}  // namespace

}  // namespace lesson_recording_test
