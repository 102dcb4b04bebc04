// The lesson recording: a snapshot, timed actions and voice written as one
// lesson file and read back by the lesson-recording reader.
#include "CKXGoRecdUtils.h"
#include "CKXGoStudyRMLookOnMng.h"
#include "GoViewTestSupport.h"
#include "TKXGoLessonSnapshot.h"

#include "client/room/TKXSclLessonRecorder.h"

#include "client/net/BodyReader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace lesson_recorder_test {

using namespace goview;

namespace {

using R = TKXGoRecdUtils;

// Has the form the recorder needs to pack a lesson: sound, actions and seconds. The sound's size
// in bytes is worked out here, so the two cannot disagree.
QByteArray goLesson(const QByteArray& sound, const QByteArray& actions, qint32 seconds) {
    return R::crt_OrvanRecData(R::GameGo, sound, actions, seconds, qint32(sound.size()));
}

struct Recorded {
    QList<std::pair<qint32, qint32>> units;  // time mark, action code
    QByteArray sound;
    // Starts at -1, so a length that was not read differs from a lesson of 0 seconds.
    qint32 seconds = -1;
};

// Undoes the packing step by step. The checks are EXPECT and not ASSERT, because ASSERT cannot be
// used in a function that returns a value.
Recorded readBack(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray unit;
    EXPECT_TRUE(R::crt_DeCompsMsgData2(file.readAll(), unit));
    Recorded r;
    int sound = 0;
    // Returns the game and writes the sound type into its second argument. It has to run before
    // get_SoundData(), which takes that type.
    EXPECT_EQ(R::checkDataType(unit, sound), R::GameGo);
    EXPECT_EQ(sound, R::SoundIlbcNew);
    r.sound = R::get_SoundData(unit, sound);
    r.seconds = R::get_RecTmVal(unit);
    for (const auto& m : R::get_MSGData(unit)) r.units.append({m->get_Msg_Type(), m->get_Head_Operation()});
    return r;
}

TEST(LessonRecorder, ALessonIsWrittenAndReadBack) {
    BoardView view(19);
    view.manager.reset();
    TKXGoStudyRMLookOnMng board(&view.panel, view.mix, 19, TKXGoShowServices{view.lang, view.boxes, view.sound});
    board.add_Stone(3, 3, 1, true);
    board.add_Stone(15, 15, 2, true);
    board.add_CNMark(9, 9, u'A');

    TKXSclLessonRecorder rec(goLesson);
    // The snapshot becomes the first unit of the lesson, at time mark 0.
    rec.start(goLessonSnapshot(board, QString()));
    EXPECT_TRUE(rec.is_inrecing());
    const QByteArray block(760, '\x33');
    EXPECT_TRUE(rec.append_Voice(block));
    // The mark starts at 1, so 24 ticks bring it to 25, the mark of the stone that follows.
    for (int i = 0; i < 24; ++i) EXPECT_FALSE(rec.tick());
    rec.append_Action(R::crtMsgBts_GoStone(rec.tm_mark(), 4, 4, 1));
    rec.set_Pause(true);
    EXPECT_FALSE(rec.append_Voice(block)) << "no voice while paused";
    // A tick during the pause does not move the clock. The clearing recorded next gets mark 25 as
    // well, since actions are still taken while voice is not.
    EXPECT_FALSE(rec.tick());
    rec.append_Action(R::crtMsgBts_ClrMark(rec.tm_mark()));
    rec.set_Pause(false);
    EXPECT_TRUE(rec.append_Voice(block));
    rec.tick();
    rec.append_Action(R::crtMsgBts_ShowTxt(rec.tm_mark(), QStringLiteral("看这里")));

    const QTemporaryDir dir;
    const QString path = TKXSclLessonRecorder::lessonPath(dir.path(), QStringLiteral("第一课"), QStringLiteral("sgd"));
    EXPECT_EQ(path, dir.filePath(QStringLiteral("self/第一课.sgd")));
    // The test does not make the "self" folder, so it has to come into being through these calls.
    ASSERT_TRUE(TKXSclLessonRecorder::writeLesson(path, rec.finish()));
    EXPECT_FALSE(rec.is_inrecing());

    const Recorded r = readBack(path);
    EXPECT_EQ(r.units, (QList<std::pair<qint32, qint32>>{
                           {0, R::GoIniA}, {25, R::GoStone}, {25, R::GoClrMark}, {26, R::GoShowTxt}}));
    // Two of the three blocks are there; the one offered during the pause left no gap.
    EXPECT_EQ(r.sound, block + block);
    // The clock ended at 26 tenths, and the length is given in whole seconds.
    EXPECT_EQ(r.seconds, 2);
}

// The board's mode chooses the set-up message: IniB for a record, IniC for a study in a record,
// IniD for a study on the free board. The plain free board, IniA, is covered by the test above.
TEST(LessonRecorder, TheSnapshotFollowsTheBoardMode) {
    BoardView view(19);
    view.manager.reset();
    TKXGoStudyRMLookOnMng board(&view.panel, view.mix, 19, TKXGoShowServices{view.lang, view.boxes, view.sound});
    const QString handicap = QStringLiteral("(;GM[1]SZ[9]HA[2]AB[cc][gg];W[ee])");
    ASSERT_EQ(board.load_SGFString(handicap), 1);
    board.go_Start(false);
    // A record whose set-up is not shown yet starts at -1.
    const auto body = [](const QByteArray& frame) {
        const TKXGONETSERMessage m(frame);
        // Field 0 of the body is the record text and field 1 the position in it.
        BodyReader r(m);
        return std::make_pair(m.get_Head_Operation(), r.integer(1));
    };
    EXPECT_EQ(body(goLessonSnapshot(board, handicap)), std::make_pair(qint32(R::GoIniB), -1));
    board.go_Next(false);
    EXPECT_EQ(body(goLessonSnapshot(board, handicap)), std::make_pair(qint32(R::GoIniB), 0));
    board.set_ToStudyPlay(false);
    EXPECT_EQ(TKXGONETSERMessage(goLessonSnapshot(board, handicap)).get_Head_Operation(), R::GoIniC);
    // Ends the record and its study, so that the next study starts from a free board and gives
    // IniD instead of IniC.
    board.clear_RMBoard(false);
    board.add_Stone(3, 3, 1, true);
    board.set_ToStudyPlay(false);
    EXPECT_EQ(TKXGONETSERMessage(goLessonSnapshot(board, QString())).get_Head_Operation(), R::GoIniD);
}

TEST(LessonRecorder, NamesAreMadeSafeAndTheSoundBufferNeverOverflows) {
    const QTemporaryDir dir;
    const QString path =
        TKXSclLessonRecorder::lessonPath(dir.path(), QStringLiteral("../../etc/passwd"), QStringLiteral("sgd"));
    EXPECT_TRUE(path.startsWith(dir.filePath(QStringLiteral("self/"))));
    // With no separator left after the folder, the dots in the name cannot lead out of it.
    EXPECT_FALSE(path.mid(dir.filePath(QStringLiteral("self/")).size()).contains(u'/'));
    // A name of blanks gives an empty path, which callers have to treat as no name.
    EXPECT_TRUE(TKXSclLessonRecorder::lessonPath(dir.path(), QStringLiteral("  "), QStringLiteral("sgd")).isEmpty());
    EXPECT_FALSE(TKXSclLessonRecorder::writeLesson(dir.filePath(QStringLiteral("self/x.sgd")), {}));
}

// A name chosen to save a lesson as keeps or gets the lesson's extension.
TEST(LessonRecorder, ASavedAsNameGetsTheLessonExtension) {
    // The extension is compared without regard to case and the name is kept as typed. Any other
    // ending counts as part of the name, so l.sgd becomes l.sgd.cgd, and an empty name stays
    // empty.
    const struct {
        const char* chosen;
        const char* expected;
    } cases[] = {{"/a/第一课", "/a/第一课.cgd"}, {"/a/l.cgd", "/a/l.cgd"},     {"/a/l.CGD", "/a/l.CGD"},
                 {"/a/l.v2", "/a/l.v2.cgd"},     {"/a/l.sgd", "/a/l.sgd.cgd"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(TKXSclLessonRecorder::withExtension(QString::fromUtf8(c.chosen), QStringLiteral("cgd")),
                  QString::fromUtf8(c.expected))
            << c.chosen;

    TKXSclLessonRecorder rec(goLesson);
    rec.start({});
    const QByteArray big(TKXSclLessonRecorder::kSoundBufferBytes - 10, '\x01');
    EXPECT_TRUE(rec.append_Voice(big));
    // Ten bytes are free and the block has 38. It is refused whole, not cut to fit, so the size
    // stays as it was.
    EXPECT_FALSE(rec.append_Voice(QByteArray(38, '\x02')));
    EXPECT_EQ(rec.rec_nowbts_sz(), big.size());
    // Stops one tick short of the limit. With a limit of 10 the mark would go from 1 to 9 in eight
    // ticks, and the next tick, reaching 10, is the one that returns true.
    for (int i = 1; i < TKXSclLessonRecorder::kAutoStopTenths - 1; ++i) rec.tick();
    EXPECT_TRUE(rec.tick());
}

}  // namespace

}  // namespace lesson_recorder_test
