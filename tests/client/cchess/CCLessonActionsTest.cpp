// The recorded actions of a Chinese chess lesson read from a lesson unit:
// each action reaches the pupil's board, and a malformed or hostile frame
// changes nothing while the lesson goes on.

#include "CCViewTestSupport.h"

#include "client/cchess/school/TKXCCLessonActions.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/go/records/TKXGoLessonPlayback.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace cclesson_actions_test {

using namespace cchess;

namespace {

using R = TKXGoRecdUtils;
using M = TKXCCSclLkOnMng;
using net::SequenceBuilder;

// Plays complete lessons into a real Chinese chess board and checks what they leave there. A test
// strings frames of tick, action code and body into one byte array; playLesson wraps it in a
// record, loads that into the playback and passes each message to DoAction_ByMsg. Target hands
// over the fixture's board and logs what would reach the pane, while the board's own messages go
// into a second list. A rejected frame must therefore leave no trace in the board or in either
// list.
constexpr qint32 kIni = 1000, kAddStone = 1003, kAddMark = 1004, kLoadQp = 1007, kPyStep = 1014, kSmcDgm = 1019;

class Target final : public TKXCCLessonTarget {
public:
    explicit Target(M& board) : board_(board) {}
    M& lessonBoard() override { return board_; }
    void show_QPInfo() override { log << QStringLiteral("info"); }
    void add_TextMsg(const QString& text) override { log << QStringLiteral("text ") + text; }
    void add_SmcDgm(const TKXOrvanSmcDgm& dgm) override { log << QStringLiteral("diagram ") + dgm.sdgm_id; }
    QStringList log;

private:
    M& board_;
};

QByteArray frame(qint32 tick, qint32 code, SequenceBuilder& body) {
    return TKXGONETUtils::crt_Msg(tick, code, body.build());
}
// Takes temporary builders. Inside, the named parameter is an lvalue, so the call goes to the
// overload above and not back to this one.
QByteArray frame(qint32 tick, qint32 code, SequenceBuilder&& body) { return frame(tick, code, body); }

SequenceBuilder move(qint32 sx, qint32 sy, qint32 dx, qint32 dy) {
    return std::move(SequenceBuilder().integer(sx).integer(sy).integer(dx).integer(dy));
}

// A new-board snapshot whose play moves are the given list.
SequenceBuilder snapshot(SequenceBuilder&& pieces, SequenceBuilder&& playMoves) {
    // Eight values in fixed order: mode, a text, a number, then five lists. The first list holds
    // the pieces and the third the play moves; the others stay empty.
    SequenceBuilder b;
    b.integer(M::MNGMODE_NBPLAY).string(QString()).integer(0).sequence(pieces).sequence(SequenceBuilder());
    b.sequence(playMoves).sequence(SequenceBuilder()).sequence(SequenceBuilder());
    return b;
}

class CCLessonActionsTest : public ::testing::Test {
protected:
    CCLessonActionsTest() {
        panel.resize(480, 520);
        panel.show();
        board = std::make_unique<M>(
            &panel, skin.mix, lang, sound, [](qint32) { return QString(); },
            [this](const QString& m) { messages << m; });
        target = std::make_unique<Target>(*board);
    }
    // Plays a unit of these frames to its end on the board.
    void playLesson(const QByteArray& frames) {
        TKXGoLessonPlayback playback;
        // A failed ASSERT leaves just this helper, so the caller's checks still run afterwards, on
        // a board that received nothing.
        ASSERT_TRUE(playback.load(R::crt_OrvanRecData(R::GameChineseChess, {}, frames, 10, 0), R::GameChineseChess));
        const auto apply = [this](const TKXGONETSERMessage& m) { DoAction_ByMsg(m, *target); };
        playback.restart(apply);
        // Jumps to 10, the length the record was made with, so that the frames after the start are
        // applied too; the last one has tick 11 in both tests.
        playback.jumpTo(10, apply);
    }
    qint32 kindAt(int x, int y) const { return board->the_board().stoneAt(QPoint(x, y)).c_type; }

    ccview::SkinnedMix skin;
    platform::MapLanguageTexts lang;
    ccview::RecordingSound sound;
    QWidget panel;
    QStringList messages;
    std::unique_ptr<M> board;
    // Declared after the board it refers to, so it is destroyed first.
    std::unique_ptr<Target> target;
};

TEST_F(CCLessonActionsTest, HostileFramesChangeNothingAndTheLessonGoesOn) {
    constexpr qint32 kHuge = std::numeric_limits<qint32>::max();
    // Each entry builds its frame for the tick it is given, so the order of the table sets the
    // order of play. The bad values include near misses: columns run from 0 to 8 and rows from 0
    // to 9, so (9, 10) lies one step outside both.
    const std::vector<std::pair<const char*, std::function<QByteArray(qint32)>>> hostile = {
        {"a move of three numbers",
         [](qint32 t) { return frame(t, kPyStep, SequenceBuilder().integer(7).integer(7).integer(4)); }},
        {"a move off the board", [](qint32 t) { return frame(t, kPyStep, move(9, 10, 4, 7)); }},
        {"a move of texts",
         [](qint32 t) { return frame(t, kPyStep, SequenceBuilder().string("7").string("7").string("4").string("7")); }},
        {"a piece on a huge square",
         [](qint32 t) {
             return frame(t, kAddStone, SequenceBuilder().integer(kHuge).integer(-1).integer(1).integer(5));
         }},
        {"a mark on a negative square",
         [](qint32 t) { return frame(t, kAddMark, SequenceBuilder().string("A").integer(-3).integer(2)); }},
        {"a record that is a number", [](qint32 t) { return frame(t, kLoadQp, SequenceBuilder().integer(5)); }},
        {"a snapshot with a piece off the board",
         [](qint32 t) {
             SequenceBuilder pieces;
             // The column 4 is valid and the row is not, so one bad number in a nested list must
             // be enough to refuse the whole snapshot.
             pieces.sequence(SequenceBuilder().integer(4).integer(kHuge).integer(1).integer(1));
             return frame(t, kIni, snapshot(std::move(pieces), SequenceBuilder()));
         }},
        {"a snapshot whose moves are a number",
         [](qint32 t) {
             // Stops after six values instead of eight, and the sixth, where the list of play
             // moves belongs, is the number 3.
             SequenceBuilder b;
             b.integer(M::MNGMODE_NBPLAY).string(QString()).integer(0).sequence(SequenceBuilder());
             b.sequence(SequenceBuilder()).integer(3);
             return frame(t, kIni, std::move(b));
         }},
        {"a diagram of three texts",
         [](qint32 t) { return frame(t, kSmcDgm, SequenceBuilder().string("d").string("u").string("q")); }},
        {"an unknown action", [](qint32 t) { return frame(t, 1099, move(7, 7, 4, 7)); }},
    };
    // The new board, then each hostile frame a tenth apart, then one sound move.
    QByteArray frames = frame(-1, kIni, snapshot(SequenceBuilder(), SequenceBuilder()));
    qint32 tick = 1;
    for (const auto& [name, make] : hostile) frames += make(tick++);
    // The ten hostile frames took ticks 1 to 10, so this move of the cannon plays at 11.
    frames += frame(tick, kPyStep, move(7, 7, 4, 7));
    playLesson(frames);

    EXPECT_EQ(board->Mng_Mode, M::MNGMODE_NBPLAY);
    // Exactly one move: the sound one was added and none of the malformed ones.
    EXPECT_EQ(board->Ply_AddMoves().size(), 1);
    // The cannon can only arrive from (7, 7) if the starting position survived, so this also shows
    // that neither broken snapshot cleared the board.
    EXPECT_EQ(kindAt(4, 7), KXCC_PAO);
    EXPECT_EQ(kindAt(7, 7), KXCC_NONE);
    EXPECT_TRUE(board->Add_Marks().isEmpty());
    EXPECT_TRUE(target->log.isEmpty()) << target->log.join(u'|').toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// Each sound action in a lesson reaches the board or the pane.
TEST_F(CCLessonActionsTest, SoundActionsReachTheBoardAndThePane) {
    // A record of two moves, cannon then horse. It serves twice, as the loaded game and as the
    // content of the diagram.
    TKXCCQiPu record(lang, [](qint32) { return QString(); });
    record.addLastStep(CXCCMovPs(QPoint(7, 7), QPoint(4, 7)));
    record.addLastStep(CXCCMovPs(QPoint(7, 0), QPoint(6, 2)));
    // The frames build on one another: an empty board is set up with both generals and a mark,
    // switched to play, then replaced by the record, which is run to its end before study begins.
    QByteArray frames = R::crtMB_CC_INI(M::MNGMODE_NONE, QString(), 0, QList<CXCCStone>(), QList<KXCC_MARK>(),
                                        QList<CXCCMovPs>(), QList<CXCCMovPs>(), QList<KXCC_MARK>());
    frames += R::crtMB_CC_SETMDCBD(1);
    frames += R::crtMB_CC_ADDSTONE(2, 4, 9, KXCC_COL_RD, KXCC_JIANG);
    frames += R::crtMB_CC_ADDSTONE(3, 4, 0, KXCC_COL_BK, KXCC_JIANG);
    frames += R::crtMB_CC_ADDMARK(4, 1, 1, QStringLiteral("A"));
    frames += R::crtMB_CC_SHOWTXT(5, QStringLiteral("摆好了"));
    frames += R::crtMB_CC_SETCBDPLAY(6);
    frames += R::crtMB_CC_LOADQP(7, record.get_SaveQiPuString());
    frames += R::crtMB_CC_GOEND(8, 0);
    frames += R::crtMB_CC_BGSTUDY(9);
    frames += R::crtMB_CC_PYSTEP(10, 7, 9, 6, 7);
    frames += R::crtMsgBts_CC_SmcDgm(11, "d1", "t1", record.get_SaveQiPuString(), "", QStringLiteral("看"), "T", "1");
    playLesson(frames);

    EXPECT_EQ(board->Mng_Mode, M::MNGMODE_QPSTUDY);
    // Both record moves are played, and the step made in study is kept apart in St_AddMoves, so
    // the index stays at 2.
    EXPECT_EQ(board->Index_QPStep, 2);
    EXPECT_EQ(board->St_AddMoves().size(), 1);
    EXPECT_EQ(kindAt(6, 7), KXCC_MA);
    // The log also fixes the order: the text, the game's information, then the diagram.
    EXPECT_EQ(target->log,
              (QStringList{QStringLiteral("text 摆好了"), QStringLiteral("info"), QStringLiteral("diagram d1")}));
}

}  // namespace

}  // namespace cclesson_actions_test
