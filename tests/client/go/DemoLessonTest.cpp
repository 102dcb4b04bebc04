// The demo world's lessons (tools/testpeer/demo/lesson-*.b64, each a lesson
// file in base64) are what the lesson writer makes of a short lecture, and
// the lesson reader reads them back: the game, the length, each action at
// its time. Go loads a stored demo game and steps through it; the two chess
// games play their opening on a new board with a line of text.
// MBNQ_WRITE_DEMO_LESSON=1 writes the files anew after a change of the
// lesson format.
#include "CKXGoRecdUtils.h"
#include "client/cchess/core/CKXCCLogicDef.h"
#include "client/ichess/core/CKXICLogicDef.h"
#include "client/model/LessonBoardState.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <utility>

namespace demo_lesson_test {
namespace {

using R = TKXGoRecdUtils;
using namespace cchess;
using namespace ichess;
using Action = std::pair<qint32, qint32>;  // time mark in tenths of a second, action code

// Frames the voice decoder takes as silence, 50 a second.
QByteArray silence(qint32 seconds) { return QByteArray(qsizetype(seconds) * 50 * 38, '\0'); }

struct Lesson {
    const char* file;
    int game;
    qint32 seconds;
    std::function<QByteArray()> actions;
    QList<Action> expected;
};

// Go: the board, the record, then a move every four seconds.
const QString kGoRecord = QStringLiteral(
    "(;GM[1]FF[4]SZ[19]PB[Demo]PW[Ruoshui]RE[B+R];B[pd];W[dp];B[pp];W[dd];B[fc];"
    "W[cf];B[jd];W[qn])");

QByteArray goActions() {
    QByteArray actions = R::crtMsgBts_IniA(19, {}, {});
    actions += R::crtMsgBts_LoadSGF(10, kGoRecord);
    for (qint32 move = 1; move <= 8; ++move) actions += R::crtMsgBts_GoNext(10 + move * 40);
    return actions;
}

// Chinese chess, red below: 炮二平五, 马8进7, 马二进三, 车9平8, 车一平二.
QByteArray cchessActions() {
    QByteArray actions = R::crtMB_CC_INI(lessonboard::kModeNBPlay, QString(), 0, QList<CXCCStone>(), QList<KXCC_MARK>(),
                                         QList<CXCCMovPs>(), QList<CXCCMovPs>(), QList<KXCC_MARK>());
    actions += R::crtMB_CC_PYSTEP(10, 7, 7, 4, 7);
    actions += R::crtMB_CC_SHOWTXT(20, QStringLiteral("中炮开局：炮二平五，直指中卒。"));
    actions += R::crtMB_CC_PYSTEP(50, 7, 0, 6, 2);
    actions += R::crtMB_CC_PYSTEP(90, 7, 9, 6, 7);
    actions += R::crtMB_CC_PYSTEP(130, 8, 0, 7, 0);
    actions += R::crtMB_CC_PYSTEP(170, 8, 9, 7, 9);
    return actions;
}

// International chess, white below: 1.e4 e5 2.Nf3 Nc6 3.Bc4.
QByteArray ichessActions() {
    QByteArray actions =
        R::crtMB_IC_INI(lessonboard::kModeNBPlay, QString(), 0, QList<KXIC_Stone>(), QList<KXIC_MARK>(),
                        QList<KXIC_MOVPOS>(), QList<KXIC_MOVPOS>(), QList<KXIC_MARK>());
    actions += R::crtMB_IC_PYSTEP(10, 4, 6, 4, 4, -1);
    actions += R::crtMB_IC_PYSTEP(40, 4, 1, 4, 3, -1);
    actions += R::crtMB_IC_PYSTEP(70, 6, 7, 5, 5, -1);
    actions += R::crtMB_IC_PYSTEP(100, 1, 0, 2, 2, -1);
    actions += R::crtMB_IC_PYSTEP(130, 5, 7, 2, 4, -1);
    actions += R::crtMB_IC_SHOWTXT(140, QStringLiteral("意大利开局：白象瞄准 f7 兵。"));
    return actions;
}

QList<Action> goExpected() {
    QList<Action> a{{0, 100}, {10, 113}};
    for (qint32 move = 1; move <= 8; ++move) a.append({10 + move * 40, 109});
    return a;
}

// The chess actions' codes: the game's base (Chinese chess 1000,
// international chess 2000) plus the action: 0 set-up, 14 move, 18 text.
const Lesson kLessons[] = {
    {"lesson-go.b64", R::GameGo, 40, goActions, goExpected()},
    {"lesson-cchess.b64",
     R::GameChineseChess,
     20,
     cchessActions,
     {{-1, 1000}, {10, 1014}, {20, 1018}, {50, 1014}, {90, 1014}, {130, 1014}, {170, 1014}}},
    {"lesson-ichess.b64",
     R::GameChess,
     16,
     ichessActions,
     {{-1, 2000}, {10, 2014}, {40, 2014}, {70, 2014}, {100, 2014}, {130, 2014}, {140, 2018}}},
};

TEST(DemoLesson, EachStoredLessonIsTheWritersAndReadsBackActionByAction) {
    for (const Lesson& lesson : kLessons) {
        SCOPED_TRACE(lesson.file);
        const QString path =
            testsupport::sourceDir() + QStringLiteral("/tools/testpeer/demo/") + QLatin1String(lesson.file);
        const QByteArray voice = silence(lesson.seconds);
        const QByteArray made =
            R::crt_OrvanRecData(lesson.game, voice, lesson.actions(), lesson.seconds, qint32(voice.size()));
        ASSERT_FALSE(made.isEmpty());
        if (qEnvironmentVariableIsSet("MBNQ_WRITE_DEMO_LESSON")) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(made.toBase64() + '\n');
        }
        const QByteArray stored = QByteArray::fromBase64(testsupport::readFile(path).trimmed());
        EXPECT_EQ(stored, made) << "run with MBNQ_WRITE_DEMO_LESSON=1 to write the demo lessons anew";

        QByteArray unit;
        ASSERT_TRUE(R::crt_DeCompsMsgData2(stored, unit));
        int sound = 0;
        EXPECT_EQ(R::checkDataType(unit, sound), lesson.game);
        EXPECT_EQ(R::get_RecTmVal(unit), lesson.seconds);
        QList<Action> read;
        for (const auto& m : R::get_MSGData(unit)) read.append({m->get_Msg_Type(), m->get_Head_Operation()});
        EXPECT_EQ(read, lesson.expected);
    }
}

}  // namespace
}  // namespace demo_lesson_test
