// The demo world's Go lesson (tools/testpeer/demo/lesson-go.b64, the lesson
// file in base64) is what the lesson writer makes of a short lecture over a
// stored demo game, and the lesson reader plays it: the board, the record,
// then a move every four seconds. MBNQ_WRITE_DEMO_LESSON=1 writes the file
// anew after a change of the lesson format.
#include "CKXGoRecdUtils.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

namespace demo_lesson_test {
namespace {

using R = TKXGoRecdUtils;

constexpr qint32 kSeconds = 40;
constexpr qint32 kMoves = 8;
// Tenths of a second between two moves of the lecture.
constexpr qint32 kMoveEvery = 40;
const QString kRecord = QStringLiteral(
    "(;GM[1]FF[4]SZ[19]PB[Demo]PW[Ruoshui]RE[B+R];B[pd];W[dp];B[pp];W[dd];B[fc];"
    "W[cf];B[jd];W[qn])");

QByteArray lecture() {
    QByteArray actions = R::crtMsgBts_IniA(19, {}, {});
    actions += R::crtMsgBts_LoadSGF(10, kRecord);
    for (qint32 move = 1; move <= kMoves; ++move) actions += R::crtMsgBts_GoNext(10 + move * kMoveEvery);
    // Frames the voice decoder takes as silence, 50 a second.
    const QByteArray voice(qsizetype(kSeconds) * 50 * 38, '\0');
    return R::crt_OrvanRecData(R::GameGo, voice, actions, kSeconds, qint32(voice.size()));
}

TEST(DemoLesson, TheStoredLessonIsTheWritersAndPlaysTheRecordMoveByMove) {
    const QString path = testsupport::sourceDir() + QStringLiteral("/tools/testpeer/demo/lesson-go.b64");
    const QByteArray made = lecture();
    ASSERT_FALSE(made.isEmpty());
    if (qEnvironmentVariableIsSet("MBNQ_WRITE_DEMO_LESSON")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(made.toBase64() + '\n');
    }
    const QByteArray stored = QByteArray::fromBase64(testsupport::readFile(path).trimmed());
    EXPECT_EQ(stored, made) << "run with MBNQ_WRITE_DEMO_LESSON=1 to write the demo lesson anew";

    QByteArray unit;
    ASSERT_TRUE(R::crt_DeCompsMsgData2(stored, unit));
    int sound = 0;
    EXPECT_EQ(R::checkDataType(unit, sound), R::GameGo);
    EXPECT_EQ(R::get_RecTmVal(unit), kSeconds);
    QList<std::pair<qint32, qint32>> read;  // time mark, action code
    for (const auto& m : R::get_MSGData(unit)) read.append({m->get_Msg_Type(), m->get_Head_Operation()});
    ASSERT_EQ(read.size(), 2 + kMoves);
    EXPECT_EQ(read[0], (std::pair<qint32, qint32>{0, 100}));
    EXPECT_EQ(read[1], (std::pair<qint32, qint32>{10, 113}));
    for (qint32 move = 1; move <= kMoves; ++move)
        EXPECT_EQ(read[move + 1], (std::pair<qint32, qint32>{10 + move * kMoveEvery, 109}));
}

}  // namespace
}  // namespace demo_lesson_test
