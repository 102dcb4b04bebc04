// The lesson replay room: a recorded lesson's board actions in time, its
// voice through the audio layer, pause and replay, and seeking: the board
// after a jump is the board after playing to that moment.

#include "ControlsTestSupport.h"
#include "GoViewTestSupport.h"
#include "RecordsTestSupport.h"

#include "client/controls/CPlayProgress.h"
#include "client/controls/WebPane.h"
#include "client/go/CDialogOrbitJudgeShow.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/go/records/CFrameRecordLookOn.h"
#include "client/model/CKXGoUtils.h"
#include "client/res/ACMWaveOut.h"
#include "client/res/CKXZKContestDftRuleObj.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>

namespace go_lesson_replay_test {

using namespace goview;
using namespace recordstest;

namespace {

using R = TKXGoRecdUtils;
constexpr qint64 kFrame = 38;
constexpr qint32 kSeconds = 12;
constexpr qint64 kFrames = kSeconds * 50;  // 20-ms frames

// Speakers the test listens to; each player gets its own.
class Speaker final : public TKXAudioPlaybackDevice {
public:
    explicit Speaker(std::shared_ptr<QByteArray> sink) : sink_(std::move(sink)) {}
    bool open() override { return true; }
    void write(const QByteArray& pcm) override { *sink_ += pcm; }
    void pause() override {}
    void resume() override {}
    void setVolume(quint32) override {}
    void setPlaybackRate(quint32) override {}
    void close() override {}

private:
    std::shared_ptr<QByteArray> sink_;
};

// A stand-in codec: each 38-byte frame becomes 320 bytes of its first byte.
QByteArray decodeFrames(const QByteArray& frames) {
    QByteArray pcm;
    for (qsizetype i = 0; i + kFrame <= frames.size(); i += kFrame) pcm += QByteArray(320, frames[i]);
    return pcm;
}

class ReplayHost final : public FrameHostFake, public TKXGoLessonReplayHost {
public:
    explicit ReplayHost(const platform::LanguageTexts& lang)
        : FrameHostFake(lang), ctx_(controlstest::makeContext(lang)) {}

    const TKXUiContext& uiContext() const override { return ctx_; }
    void toShowStudyDlg_Go(const QString& sgf, qint32 rmid, bool cansdgm, qint32 jump) override {
        log << QStringLiteral("study %1 %2 %3 %4").arg(rmid).arg(cansdgm).arg(jump).arg(sgf.size());
    }
    void toShowStudyDlg_Go(const TKXOrvanSmcDgm& d, qint32 rmid, bool cansdgm) override {
        log << QStringLiteral("diagram %1 %2 %3").arg(rmid).arg(cansdgm).arg(d.sdgm_id);
    }
    void toggleFullScreen() override {}
    void refreshCaption() override {}
    void dotrs_AppComInRoom(qint32 rmid) override { log << QStringLiteral("enter %1").arg(rmid); }
    QString webFontFamily() const override { return {}; }
    // These tests load no lesson file of the own folder.
    QString programFolder() const override { return {}; }
    std::unique_ptr<TACMWaveOut> makeWaveOut() override {
        sinks.push_back(std::make_shared<QByteArray>());
        return std::make_unique<TACMWaveOut>(
            rules_, [] { return 80; }, std::make_unique<Speaker>(sinks.back()));
    }
    QByteArray decodeIlbc(const QByteArray& frames) override { return decodeFrames(frames); }
    QString get_ShowChatMsg(const QString& text) override {
        return QStringLiteral("<p>") + text + QStringLiteral("</p>");
    }
    void opendlg_VdList() override { log << "lesson list"; }
    void doSDlg_SdVolCtrl(QWidget*, TACMWaveOut*) override { log << "volume"; }

    // What the latest player was given.
    const QByteArray& played() const { return *sinks.back(); }
    std::vector<std::shared_ptr<QByteArray>> sinks;

private:
    TKXUiContext ctx_;
    TKXZKContestDftRuleValues rules_;
};

// The voice: frame i starts with the byte i.
QByteArray voice() {
    QByteArray v;
    for (qint64 i = 0; i < kFrames; ++i) v += QByteArray(kFrame, char(i & 0x7f));
    return v;
}

// A lesson of 12 seconds: a record loaded at 0.5 s, a move each second,
// steps back, a label, a text and a diagram, a jump, a study stone near the end.
QByteArray lesson(int gameType = R::GameGo, qint32 seconds = kSeconds) {
    QByteArray actions;
    actions += R::crtMsgBts_IniA(19, {}, {});
    actions += R::crtMsgBts_LoadSGF(5, sgfOf(30, QStringLiteral("李"), QStringLiteral("陈")));
    for (int t = 10; t <= 80; t += 10) {
        actions += R::crtMsgBts_GoNext(t);
        if (t == 20) actions += R::crtMsgBts_ShowTxt(25, QStringLiteral("看这一手"));
    }
    actions += R::crtMsgBts_GoNext5(85);
    actions += R::crtMsgBts_GoBack(90);
    actions += R::crtMsgBts_GoMark(95, 3, 3, QStringLiteral("A"));
    actions +=
        R::crtMsgBts_GO_SmcDgm(96, "dg1", "t1", sgfOf(4, "a", "b"), "", QStringLiteral("参考图"), "Teacher", "5D");
    actions += R::crtMsgBts_GoJump(98, 4);
    actions += R::crtMsgBts_GoBeginStudy(100);
    actions += R::crtMsgBts_GoStone(105, 10, 10, gocolour::Black);
    const QByteArray v = voice();
    return R::crt_OrvanRecData(gameType, v, actions, seconds, qint32(v.size()));
}

struct BoardState {
    QList<int> points;
    int index = 0;
    int mode = 0;
    int marks = 0;
    bool operator==(const BoardState&) const = default;
};

class GoLessonReplayTest : public ::testing::Test {
protected:
    GoLessonReplayTest() : view(19, {10, 10}, Engine::Influence) { loadLanguageList(view.lang); }
    std::unique_ptr<TFrameRecordLookOn> makeRoom() {
        auto room = std::make_unique<TFrameRecordLookOn>(host, host, view.mix,
                                                         TKXGoShowServices{view.lang, view.boxes, view.sound});
        room->resize(1000, 700);
        return room;
    }
    static BoardState state(TFrameRecordLookOn& r) {
        BoardState s;
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x) s.points << r.board().Logic_Board().get_StoneColor(x, y);
        s.index = r.board().St_Index();
        s.mode = r.board().Now_Mod;
        s.marks = int(r.board().St_Marks().size() + r.board().SgPlay_Marks().size());
        return s;
    }
    // The board of a fresh room that played to the tenths.
    BoardState playedState(qint32 tenths) {
        auto fresh = makeRoom();
        fresh->Load_RecData(lesson());
        fresh->Timer_Rec->stop();
        playTo(*fresh, tenths);
        return state(*fresh);
    }
    // Plays ticks until the clock shows tenths.
    static void playTo(TFrameRecordLookOn& r, qint32 tenths) {
        while (r.playback().tm_idx < tenths) r.Action_Play();
    }

    BoardView view;
    ReplayHost host{view.lang};
};

TEST_F(GoLessonReplayTest, ActionsComeInTimeAndTheVoicePlays) {
    auto room = makeRoom();
    room->Load_RecData(lesson());
    ASSERT_TRUE(room->isPlaying());
    room->Timer_Rec->stop();
    EXPECT_EQ(host.played(), decodeFrames(voice()));
    EXPECT_EQ(room->Label_RecTm->text(), " / 00:00:12");

    playTo(*room, 4);
    EXPECT_TRUE(room->Label_BKNick->text().isEmpty());
    playTo(*room, 5);
    EXPECT_EQ(room->Label_BKNick->text(), QStringLiteral("李"));
    EXPECT_EQ(room->Label_GmCount->text(), "30");
    EXPECT_EQ(room->board().St_Index(), 0);
    playTo(*room, 24);
    EXPECT_FALSE(room->WBS_ShTxt->toPlainText().contains(QStringLiteral("看这一手")));
    playTo(*room, 25);
    EXPECT_TRUE(room->WBS_ShTxt->toPlainText().contains(QStringLiteral("看这一手")));
    playTo(*room, 29);
    EXPECT_EQ(room->board().St_Index(), 2);
    EXPECT_EQ(room->Label_NowTm->text(), "00:00:02");
    playTo(*room, 96);
    EXPECT_EQ(room->board().St_Index(), 12);  // eight single steps, five more, one back
    EXPECT_EQ(room->diagrams().get_size(), 1);
    EXPECT_EQ(room->PlayPgs_Ctrl->PosPlay(), 75);  // 9 of 12 seconds

    // The clock runs on after the last action and stops at the total time.
    room->Timer_Rec->start();
    playTo(*room, 119);
    EXPECT_TRUE(room->isPlaying());
    playTo(*room, 120);
    EXPECT_FALSE(room->isPlaying());
    EXPECT_EQ(room->board().Logic_Board().get_StoneColor(10, 10), gocolour::Black);
    EXPECT_EQ(room->board().St_Index(), 4);
}

// The estimate of the replayed board shows in its window at the room's
// edge; the button takes it off again, and so does closing the window.
TEST_F(GoLessonReplayTest, TheEstimateShowsInItsWindowAndGoesOffAgain) {
    auto room = makeRoom();
    room->show();
    room->Load_RecData(lesson());
    room->Timer_Rec->stop();
    playTo(*room, 96);
    TDialogOrbitJudgeShow* estimate = room->orbitDialog();
    ASSERT_NE(estimate, nullptr);
    QTest::mouseClick(room->Btn_ROrbit, Qt::LeftButton);
    EXPECT_TRUE(room->board().IsOrbit_Judge());
    EXPECT_TRUE(estimate->isVisible());
    EXPECT_EQ(estimate->pos(), room->mapToGlobal(QPoint(room->width() - TDialogOrbitJudgeShow::kClientW - 2,
                                                        (room->height() - TDialogOrbitJudgeShow::kClientH) / 2)));
    QTest::mouseClick(room->Btn_ROrbit, Qt::LeftButton);
    EXPECT_FALSE(room->board().IsOrbit_Judge());
    EXPECT_FALSE(estimate->isVisible());
    QTest::mouseClick(room->Btn_ROrbit, Qt::LeftButton);
    ASSERT_TRUE(estimate->isVisible());
    estimate->Btn_Close->click();
    EXPECT_FALSE(room->board().IsOrbit_Judge());
}

// Names and results of the record are shown as they are, never as rich text.
TEST_F(GoLessonReplayTest, RecordTextsShowAsPlainText) {
    QByteArray actions = R::crtMsgBts_IniA(19, {}, {});
    actions += R::crtMsgBts_LoadSGF(1, sgfOf(3, QStringLiteral("<b>Kim</b>"), QStringLiteral("A&amp;B")));
    const QByteArray v = voice();
    auto room = makeRoom();
    room->Load_RecData(R::crt_OrvanRecData(R::GameGo, v, actions, kSeconds, qint32(v.size())));
    room->Timer_Rec->stop();
    playTo(*room, 1);
    EXPECT_EQ(room->Label_BKNick->text(), QStringLiteral("<b>Kim</b>"));
    EXPECT_EQ(room->Label_WTNick->text(), QStringLiteral("A&amp;B"));
    for (QLabel* label :
         {room->Label_BKNick, room->Label_WTNick, room->Label_GmType, room->Label_GmCount, room->Label_GMResult})
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

TEST_F(GoLessonReplayTest, BoardAfterASeekIsTheBoardAfterPlayingThere) {
    auto played = makeRoom();
    auto sought = makeRoom();
    played->Load_RecData(lesson());
    sought->Load_RecData(lesson());
    played->Timer_Rec->stop();
    sought->Timer_Rec->stop();

    // Forwards, forwards again, backwards (from the opening snapshot), and
    // into the study near the end.
    for (const int percent : {25, 58, 17, 92}) {
        SCOPED_TRACE(percent);
        const qint32 second = sought->playback().targetSecond(percent);
        sought->Rec_DoJump(percent);
        const QByteArray voiceAfterJump = host.played();
        EXPECT_EQ(state(*sought), playedState(second * 10));
        EXPECT_EQ(sought->Label_NowTm->text(), TKXGoUtils::get_TimeStringShow(second));
        // The voice goes on from the granule at or after the same share of the sound.
        const qint64 offset = sought->playback().soundOffset(percent);
        EXPECT_EQ(offset % kFrame, 0);
        EXPECT_GE(offset, qint64(double(percent) / 100 * voice().size()));
        EXPECT_EQ(voiceAfterJump, decodeFrames(voice().mid(offset)));
        EXPECT_TRUE(sought->isPlaying());
        sought->Timer_Rec->stop();
    }
    // Playing on from a jump follows the recording as if it had played there.
    sought->Rec_DoJump(25);
    sought->Timer_Rec->stop();
    playTo(*sought, 97);
    playTo(*played, 97);
    EXPECT_EQ(state(*sought), state(*played));
    EXPECT_EQ(state(*sought).mode, state(*played).mode);
}

TEST_F(GoLessonReplayTest, PauseReplayAndTheEndsOfTheBar) {
    auto room = makeRoom();
    room->Load_RecData(lesson());
    room->Timer_Rec->stop();
    room->Timer_Rec->start();
    playTo(*room, 30);

    room->RecPlay_inChange();
    EXPECT_FALSE(room->isPlaying());
    EXPECT_TRUE(room->player()->inpause);
    EXPECT_EQ(room->SBtn_Pause->toolTip(), view.lang.text("CAP_PLAYRECCONTINUE"));
    room->RecPlay_inChange();
    EXPECT_TRUE(room->isPlaying());
    EXPECT_FALSE(room->player()->inpause);

    // 99 per cent or more: the board at the end, no voice, the clock stopped.
    room->PlayPgs_CtrlPlayPosChanged(99);
    EXPECT_FALSE(room->isPlaying());
    EXPECT_TRUE(host.played().isEmpty());
    EXPECT_EQ(room->playback().tm_idx, 120);
    EXPECT_EQ(state(*room), playedState(120));

    // Dragging shows the target time; releasing where it started resumes without a jump.
    room->PlayPgs_CtrlThumbDraged(50);
    EXPECT_TRUE(room->Lbl_ChgTm->isVisibleTo(room.get()));
    EXPECT_EQ(room->Lbl_ChgTm->text(), "00:00:06");
    room->PlayPgs_Ctrl->setPosPlay(50);
    room->PlayPgs_CtrlSMouseUp();
    EXPECT_TRUE(room->isPlaying());
    EXPECT_EQ(room->playback().tm_idx, 120);

    // 1 per cent or less replays from the start, voice included.
    const size_t players = host.sinks.size();
    room->PlayPgs_CtrlPlayPosChanged(1);
    EXPECT_GT(host.sinks.size(), players);
    EXPECT_EQ(host.played(), decodeFrames(voice()));
    EXPECT_EQ(room->playback().tm_idx, -1);
    EXPECT_EQ(state(*room), playedState(-1));
    EXPECT_TRUE(room->isPlaying());
}

// The bar's thumb dragged with the mouse: the target time while it moves,
// the jump when it is let go; let go where it started, the lesson plays on.
TEST_F(GoLessonReplayTest, DraggingTheBarsThumbShowsTheTargetAndJumpsThere) {
    auto room = makeRoom();
    room->show();
    room->Load_RecData(lesson());
    room->Timer_Rec->stop();
    // The room laid out as it shows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    TPlayProgress& bar = *room->PlayPgs_Ctrl;
    ASSERT_GT(bar.tickSize(), 0.0f);
    TLnMoveImage& thumb = *bar.thumb();
    const QPoint from = thumb.mapToGlobal(QPoint(2, 2));

    thumb.dragStart(from);
    thumb.dragMove(from + QPoint(int(50 * bar.tickSize()) + 1, 0));
    EXPECT_FALSE(room->isPlaying());
    const int target = bar.ThumbPos;
    EXPECT_NEAR(target, 50, 1);
    EXPECT_TRUE(room->Lbl_ChgTm->isVisibleTo(room.get()));
    const qint32 second = room->playback().targetSecond(target);
    EXPECT_EQ(room->Lbl_ChgTm->text(), TKXGoUtils::get_TimeStringShow(second));
    thumb.dragEnd();
    EXPECT_FALSE(room->Lbl_ChgTm->isVisibleTo(room.get()));
    EXPECT_EQ(room->Label_NowTm->text(), TKXGoUtils::get_TimeStringShow(second));
    EXPECT_EQ(state(*room), playedState(second * 10));
    EXPECT_TRUE(room->isPlaying());

    // A drag back to where it started changes nothing and plays on.
    room->Timer_Rec->stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const qint32 at = room->playback().tm_idx;
    const QPoint again = thumb.mapToGlobal(QPoint(2, 2));
    thumb.dragStart(again);
    thumb.dragMove(again + QPoint(20, 0));
    thumb.dragMove(again);
    thumb.dragEnd();
    EXPECT_FALSE(room->Lbl_ChgTm->isVisibleTo(room.get()));
    EXPECT_EQ(room->playback().tm_idx, at);
    EXPECT_TRUE(room->isPlaying());
}

TEST_F(GoLessonReplayTest, ALessonThatFailsItsChecksIsRefused) {
    auto room = makeRoom();
    // The last lasts longer than the clock of tenths of a second can count.
    const QByteArray cases[] = {QByteArray("not a lesson"), lesson(R::GameChineseChess), lesson().left(40),
                                lesson(R::GameGo, std::numeric_limits<qint32>::max() / 10 + 1)};
    for (const QByteArray& bytes : cases) {
        host.log.clear();
        room->Load_RecData(bytes);
        EXPECT_EQ(host.log, QStringList{"box " + view.lang.text("ERR_VDDATA")});
        EXPECT_FALSE(room->isPlaying());
        EXPECT_FALSE(room->PlayPgs_Ctrl->isEnabled());
    }
    // A lesson without actions.
    host.log.clear();
    room->Load_RecData(R::crt_OrvanRecData(R::GameGo, voice(), {}, kSeconds, qint32(voice().size())));
    EXPECT_EQ(host.log, QStringList{"box rec data error"});
    EXPECT_FALSE(room->isPlaying());
}

TEST_F(GoLessonReplayTest, PictureOfTheReplayRoom) {
    auto room = makeRoom();
    room->show();
    room->Load_RecData(lesson());
    room->Timer_Rec->stop();
    playTo(*room, 97);
    const QImage shot = controlstest::screenshot(*room, "go_records_lesson_replay");
    const QRect board = room->Panel_LeftBase->geometry();
    EXPECT_GT(countPixels(shot, board, isDark), 200);
    EXPECT_GT(countPixels(shot, board, isLight), 200);
    EXPECT_TRUE(room->WBS_ShTxt->toPlainText().contains(QStringLiteral("参考图")));
}

// A seek's second is rounded halves to even: in a lesson of ten seconds,
// 15 % is 1.5 s and 25 % 2.5 s, both second 2.
TEST(GoLessonPlayback, ASeeksSecondIsRoundedHalvesToEven) {
    TKXGoLessonPlayback playback;
    ASSERT_TRUE(playback.load(R::crt_OrvanRecData(R::GameGo, {}, R::crtMsgBts_IniA(19, {}, {}), 10, 0), R::GameGo));
    const std::pair<int, qint32> cases[] = {{5, 0}, {15, 2}, {25, 2}, {35, 4}, {40, 4}, {100, 10}};
    for (const auto& [percent, second] : cases) EXPECT_EQ(playback.targetSecond(percent), second) << percent;
}

}  // namespace

}  // namespace go_lesson_replay_test
