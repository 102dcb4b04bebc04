// The relay room as its operator uses it: the game information with its
// input checks, the start, moves with both clocks, passes and take-backs,
// the end with its checks, the commentator, the clocks running into
// byo-yomi, the clock dialog, leaving, and a restored room.

#include "client/room/CDlgEditGmTime.h"
#include "CFrameVitrualGMRoom.h"
#include "BocHostFakes.h"
#include "GoViewTestSupport.h"

#include "client/net/TKXGONETUtils.h"
#include "client/protocol/GoBroadcastMessages.h"
#include "tests/client/protocol/GoPlayFakes.h"

#include <QTest>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace relay_room_test {

using namespace goview;
using namespace bocroom;
using net::SequenceBuilder;

namespace {

// Works a relay room as an operator would and plays the server's side by hand. Clicks and menu
// calls make the room send frames, which a fake sender collects; the answers come in through the
// dts_NRv methods, and the accepted information and the end of the game take effect with the
// answer, not with the click. frame() and roomFrame() build the expected messages, so whole frames
// are compared byte for byte. Clocks move by do_ClockTick(), one second a call, so no test waits
// for real time. Since start() already sends requests, tests that compare frames afterwards clear
// the list first.
QByteArray frame(qint32 op, SequenceBuilder&& body) { return TKXGONETUtils::crt_Msg(0, op, body.build()); }
// The body is the bare room number, without a sequence around it; passing, taking back and
// deleting the room need no more.
QByteArray roomFrame(qint32 op, qint32 room) {
    return TKXGONETUtils::crt_Msg(0, op, std::make_unique<TKXGONETSERIntegerObject>(room));
}

class RelayRoomTest : public ::testing::Test {
protected:
    RelayRoomTest() {
        registerGoBroadcastMessages(root, handler);
        room.resize(1000, 700);
        room.set_RoomNum(301);
        room.ini_VRGmInfo(QStringLiteral("Cup final"));
        room.show();
        view.flush();
    }

    // Fills the game information and has it accepted.
    void describe() {
        room.Edit_BKName->setText(QStringLiteral("Ann"));
        room.Edit_BKLevel->setText(QStringLiteral("5d"));
        room.Edit_WTName->setText(QStringLiteral("Bo"));
        room.Edit_WTLevel->setText(QStringLiteral("6d"));
        // Minutes: 90 becomes 5400 seconds in the room. With the 30 and 2 below, each side gets
        // two periods of 30 seconds after it.
        room.Edit_LmtTime->setText(QStringLiteral("90"));
        room.Edit_LmtSec->setText(QStringLiteral("30"));
        room.Edit_SecCt->setText(QStringLiteral("2"));
        QTest::mouseClick(room.Btn_SureGmInfo, Qt::LeftButton);
        // The click has just sent the request; acceptance is the server's, so its yes is given
        // here. Without it Btn_GmStart stays disabled and start() would go nowhere.
        room.dts_NRvGmInfo(true);
    }
    void start() {
        describe();
        QTest::mouseClick(room.Btn_GmStart, Qt::LeftButton);
        room.dts_NRvGmStart(true);
    }
    // Goes to the board manager with board points, so the tests do not depend on pixels or the
    // board's size.
    void click(int x, int y) { room.VirGm_Mng().on_BoardClick({x, y}, Qt::LeftButton); }

    BoardView view{19};
    FrameHost frameHost;
    prototest::Sender sender;
    prototest::NullApply apply;
    prototest::Host errors;
    TKXGONETTransActionRoot root{errors};
    TKXGoTrsBean handler{root, sender, apply, frameHost.texts};
    BocHost bocHost{view, handler};
    TFrameVitrualGMRoom room{frameHost, bocHost};
};

}  // namespace

TEST_F(RelayRoomTest, GameInformationIsCheckedBeforeItIsSent) {
    EXPECT_EQ(room.Edit_BCUserID->text(), QStringLiteral("Oper"));
    EXPECT_FALSE(room.Btn_GmStart->isEnabled());
    // White's level is missing here too, yet the message is about the time, so the number check
    // comes first.
    room.Edit_LmtTime->setText(QStringLiteral("abc"));
    QTest::mouseClick(room.Btn_SureGmInfo, Qt::LeftButton);
    EXPECT_EQ(frameHost.shown.last(), QStringLiteral("MSG_INPUT_ERROR \" VRGM_LMTTIME \" "));
    room.Edit_LmtTime->setText(QStringLiteral("90"));
    room.Edit_BKName->setText(QStringLiteral("Ann"));
    room.Edit_BKLevel->setText(QStringLiteral("5d"));
    room.Edit_WTName->setText(QStringLiteral("Bo"));
    QTest::mouseClick(room.Btn_SureGmInfo, Qt::LeftButton);
    EXPECT_EQ(frameHost.shown.last(), QStringLiteral("ERR_VRGMUPINFO")) << "white's level is missing";
    EXPECT_TRUE(sender.frames.isEmpty());
    room.Edit_WTLevel->setText(QStringLiteral(" 6d "));
    room.Edit_BKYet->clear();
    QTest::mouseClick(room.Btn_SureGmInfo, Qt::LeftButton);
    ASSERT_EQ(sender.frames.size(), 1);
    // 5400 is the 90 minutes in seconds; 60 and 3 are byo-yomi values this test did not type.
    EXPECT_EQ(sender.frames.last(), frame(1102, std::move(SequenceBuilder()
                                                              .integer(301)
                                                              .string("Ann")
                                                              .string("U10001")
                                                              .string("5d")
                                                              .string("Bo")
                                                              .string("U10001")
                                                              .string("6d")
                                                              .string("Cup final")
                                                              .integer(5400)
                                                              .integer(60)
                                                              .integer(3)
                                                              .string("")
                                                              .string(""))));
    EXPECT_EQ(bocHost.waits, QStringList{"MSG_UPVRGMWTSRV"});
    // The rule time is taken over on sending, while acceptance waits for the answer, and a refusal
    // leaves the start button off.
    EXPECT_EQ(room.LmtTm_Rule, 5400);
    EXPECT_FALSE(room.Is_SDGMInfo()) << "only the answer accepts it";
    room.dts_NRvGmInfo(false);
    EXPECT_FALSE(room.Btn_GmStart->isEnabled());
    room.dts_NRvGmInfo(true);
    EXPECT_TRUE(room.Btn_GmStart->isEnabled());
    EXPECT_EQ(room.Btn_SureGmInfo->Caption(), QStringLiteral("VRGM_EDITGMINFO"));
    EXPECT_EQ(room.get_FrameTitleInfo(), QStringLiteral("ROOM_GOFMTVRGM    Cup final   Bo VS Ann"));
}

TEST_F(RelayRoomTest, MovesPassesAndTakeBacksGoOutWithBothClocks) {
    start();
    EXPECT_EQ(room.GM_Mode(), TFrameVitrualGMRoom::kModePlaying);
    EXPECT_TRUE(room.timerRunning());
    EXPECT_FALSE(room.Btn_SureGmInfo->isEnabled());
    EXPECT_EQ(room.SShp_BKMTTime->text(), QStringLiteral("01:30:00"));
    sender.frames.clear();
    // Black is to move, so this second comes off black's clock and the 1106 frame reads 5399 for
    // black against 5400 for white, each with 2 periods.
    room.do_ClockTick();
    click(3, 15);
    click(3, 15);  // occupied: nothing
    room.do_ClockTick();
    QTest::mouseClick(room.Btn_PassOne, Qt::LeftButton);
    // Back goes the pass first, then the stone, one 1108 each; the third click finds no move and
    // sends nothing.
    QTest::mouseClick(room.Btn_Regret, Qt::LeftButton);
    QTest::mouseClick(room.Btn_Regret, Qt::LeftButton);
    QTest::mouseClick(room.Btn_Regret, Qt::LeftButton);  // nothing left to take back
    EXPECT_EQ(
        sender.frames,
        (QList<QByteArray>{frame(1106, std::move(SequenceBuilder()
                                                     .integer(301)
                                                     .sequence(SequenceBuilder().integer(1).integer(3).integer(15))
                                                     .sequence(SequenceBuilder().integer(5399).integer(2))
                                                     .sequence(SequenceBuilder().integer(5400).integer(2)))),
                           roomFrame(1107, 301), roomFrame(1108, 301), roomFrame(1108, 301)}));
    // Taking back moves does not give time back: white keeps 5399 although the board is empty
    // again.
    EXPECT_EQ(room.LmtTm_WT, 5399) << "white's clock ran while white was to move";
    EXPECT_TRUE(room.VirGm_Mng().is_BlackStTurn());

    // Mid-game comment, then the end with its checks.
    sender.frames.clear();
    QTest::mouseClick(room.Btn_UpGmInfo, Qt::LeftButton);
    EXPECT_EQ(frameHost.shown.last(), QStringLiteral("MSG_CANTUPVRGMINFOBYEMPTY"));
    // Lines of blanks only are no text.
    room.Memo_OtherInfo->setPlainText(QStringLiteral("  \n \t"));
    QTest::mouseClick(room.Btn_UpGmInfo, Qt::LeftButton);
    EXPECT_EQ(frameHost.shown.last(), QStringLiteral("MSG_CANTUPVRGMINFOBYEMPTY"));
    QTest::mouseClick(room.Btn_GmOver, Qt::LeftButton);
    EXPECT_EQ(frameHost.shown.last(), QStringLiteral("MSG_GMOVINFOEMPTY"));
    // The lines go out joined by CR LF.
    room.Memo_OtherInfo->setPlainText(QStringLiteral("a\nb"));
    QTest::mouseClick(room.Btn_UpGmInfo, Qt::LeftButton);
    ASSERT_EQ(sender.frames.size(), 1);
    EXPECT_TRUE(sender.frames.last().contains("a\r\nb"));
    sender.frames.clear();
    // One character over the limit of 100. The checks run in turn: empty text, length, then the
    // result, which is why exactly 100 characters get as far as the missing result.
    room.Memo_OtherInfo->setPlainText(QString(101, QLatin1Char('x')));
    QTest::mouseClick(room.Btn_GmOver, Qt::LeftButton);
    EXPECT_EQ(frameHost.shown.last(), QStringLiteral("MSG_GMOVINFOOVFSZ"));
    room.Memo_OtherInfo->setPlainText(QString(100, QLatin1Char('x')));
    QTest::mouseClick(room.Btn_GmOver, Qt::LeftButton);
    EXPECT_EQ(frameHost.shown.last(), QStringLiteral("VRGM_RESTCHEERR"));
    EXPECT_TRUE(sender.frames.isEmpty());
    room.ChxBox_GmResult->setChecked(true);
    room.CBox_GmResult->setCurrentIndex(1);
    QTest::mouseClick(room.Btn_GmOver, Qt::LeftButton);
    EXPECT_EQ(
        sender.frames,
        (QList<QByteArray>{frame(
            1110,
            std::move(SequenceBuilder().integer(301).string(QString(100, QLatin1Char('x'))).string("").integer(2)))}));
    EXPECT_EQ(room.GM_Mode(), TFrameVitrualGMRoom::kModePlaying);
    room.dts_NRvGmOver(true);
    EXPECT_EQ(room.GM_Mode(), TFrameVitrualGMRoom::kModeOver);
    EXPECT_FALSE(room.timerRunning());
    EXPECT_TRUE(room.Btn_UpQP->isEnabled());
    click(4, 4);
    EXPECT_EQ(sender.frames.size(), 1) << "no moves after the end";
    room.dts_NRvSvSaveQP(true);
    EXPECT_FALSE(room.Btn_UpQP->isEnabled());
    QTest::mouseClick(room.Btn_Study, Qt::LeftButton);
    ASSERT_FALSE(bocHost.log.isEmpty());
    // The study is given the record itself; PB is SGF's property for black's name, so "PB[Ann]"
    // shows that the game information went with it.
    EXPECT_TRUE(bocHost.log.last().startsWith("relay study 301 ")) << bocHost.log.last().toStdString();
    EXPECT_TRUE(bocHost.log.last().contains("PB[Ann]")) << bocHost.log.last().toStdString();
}

TEST_F(RelayRoomTest, ClocksRunIntoByoYomiAndStopAtTheLastPeriod) {
    start();
    // Set by hand to skip 5400 ticks. At 0 the tick still shows 0 and leaves -1, the value that
    // stands for main time used up; the restored room below is given the same -1.
    room.LmtTm_BK = 0;
    room.do_ClockTick();
    EXPECT_EQ(room.SShp_BKMTTime->text(), QStringLiteral("0"));
    EXPECT_EQ(room.LmtTm_BK, -1);
    room.do_ClockTick();
    EXPECT_EQ(room.SShp_BKMTTime->text(), QStringLiteral("29"));
    // The clock shows 29, so these 30 ticks run through the rest of the period and end on a fresh
    // 30, with one of the two periods left.
    for (int i = 0; i < 30; ++i) room.do_ClockTick();
    EXPECT_EQ(room.SShp_BKSecCT->text(), QStringLiteral("1")) << "the first period was used up";
    EXPECT_EQ(room.SShp_BKMTTime->text(), QStringLiteral("30"));
    // From 30, one tick more than the period has seconds, which uses up the last one. After that
    // the clock stands still and the count stays at 0 instead of going below it.
    for (int i = 0; i < 31; ++i) room.do_ClockTick();
    EXPECT_EQ(room.SShp_BKSecCT->text(), QStringLiteral("0"));
    const QString stood = room.SShp_BKMTTime->text();
    for (int i = 0; i < 5; ++i) room.do_ClockTick();
    EXPECT_EQ(room.SShp_BKMTTime->text(), stood);
    EXPECT_EQ(room.LmtSct_BK, 0);
}

TEST_F(RelayRoomTest, ClockDialogChangesTheClocksOnlyWithValidValues) {
    start();
    room.Mnu_PauseTimeClick();
    EXPECT_FALSE(room.timerRunning());
    // The dialog is modal and holds up Mnu_EditTimeClick() until it closes, so the typing is
    // queued beforehand and runs in the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<TDlgEditGmTime*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->Edit_FSTTIME->setText(QStringLiteral("-1:00:00"));
        dlg->Btn_OK->click();  // refused: stays open
        dlg->Edit_FSTTIME->setText(QStringLiteral("00:10:00"));
        dlg->Edit_SCTSECCT->setText(QStringLiteral("5"));
        dlg->Btn_OK->click();
    });
    room.Mnu_EditTimeClick();
    EXPECT_EQ(bocHost.boxes.asked, QStringList{"ERR_TIMEVALERROR"}) << "the invalid time was told once";
    // The one set of values reaches both sides: 00:10:00 becomes 600 seconds for black, and white
    // has the 5 periods.
    EXPECT_EQ(room.LmtTm_BK, 600);
    EXPECT_EQ(room.LmtSct_WT, 5);
    EXPECT_EQ(room.SShp_BKMTTime->text(), QStringLiteral("00:10:00"));
    EXPECT_FALSE(room.timerRunning()) << "paused clocks stay paused";
    room.Mnu_AuToCntnClick();
    EXPECT_TRUE(room.timerRunning());
}

TEST_F(RelayRoomTest, CommentatorAndLeaving) {
    start();
    sender.frames.clear();
    room.Edit_BCUserID->setText(QStringLiteral(" cm "));
    QTest::mouseClick(room.Btn_AuZtn, Qt::LeftButton);
    // Off while the request is under way, so it cannot be sent twice; it is on again once the
    // commentator is accepted.
    EXPECT_FALSE(room.Btn_AuZtn->isEnabled());
    EXPECT_EQ(sender.frames, (QList<QByteArray>{frame(1117, std::move(SequenceBuilder().integer(301).string("cm")))}));
    // Code 4 is a refusal: the message is shown and the operator stays commentator. Code 0 below
    // is the acceptance.
    room.dts_NRvAuthBocUser(QStringLiteral("cm"), 4);
    EXPECT_EQ(frameHost.shown.last(), QStringLiteral("no cm"));
    EXPECT_EQ(room.AuthBoc_UserID(), QStringLiteral("Oper"));
    room.dts_NRvAuthBocUser(QStringLiteral("cm"), 0);
    EXPECT_EQ(room.AuthBoc_UserID(), QStringLiteral("cm"));
    EXPECT_TRUE(room.Btn_AuZtn->isEnabled());

    // Deleting a running room asks twice; a refusal keeps the room.
    sender.frames.clear();
    // The fake box answers 2 for no and 1 for yes. After a no the second question is not reached.
    bocHost.boxes.answer = 2;
    room.dts_NsdExtRmDelSVRM();
    EXPECT_EQ(bocHost.boxes.asked, QStringList{"MSG_GMNOTOVERSRUDELRM"});
    EXPECT_TRUE(sender.frames.isEmpty());
    bocHost.boxes.answer = 1;
    room.dts_NsdExtRmDelSVRM();
    EXPECT_EQ(bocHost.boxes.asked, (QStringList{"MSG_GMNOTOVERSRUDELRM", "MSG_GMNOTOVERSRUDELRM", "MSG_VRGM_NOTSVQP"}));
    EXPECT_EQ(sender.frames, QList<QByteArray>{roomFrame(1115, 301)});
    EXPECT_EQ(bocHost.log.last(), QStringLiteral("leave_FullScreen"));
}

TEST_F(RelayRoomTest, RestoredRoomsTakeTheServersState) {
    GoRelayRestore r;
    r.gmname = "Final";
    r.bkname = "Ann";
    r.bklevel = "5d";
    r.wtname = "Bo";
    r.wtlevel = "6d";
    r.lmtm = 5400;
    r.lmsec = 30;
    r.secct = 3;
    // Set up but not started: the information counts as accepted, so Btn_GmStart is on, yet the
    // move in strec is left out and the clocks stand.
    r.gmstmod = TFrameVitrualGMRoom::kModeSetUp;
    // Main time and periods left. -1 means black is already counting periods and so shows the 30
    // of lmsec, while white's 100 seconds read 00:01:40.
    r.bk = {-1, 2};
    r.wt = {100, 3};
    r.strec = {{1, 3, 15}};
    room.ini_VRGmInfo(r);
    EXPECT_TRUE(room.VirGm_Mng().Logic_Board().get_NowBoardStones().isEmpty()) << "state 1 replays nothing";
    EXPECT_FALSE(room.timerRunning());
    EXPECT_EQ(room.Edit_BCUserID->text(), QStringLiteral("Oper"));
    EXPECT_TRUE(room.Btn_GmStart->isEnabled());
    EXPECT_EQ(room.Edit_LmtTime->text(), QStringLiteral("90"));

    r.gmstmod = TFrameVitrualGMRoom::kModePlaying;
    r.aubocusid = "cm";
    r.strec = {{1, 3, 15}, {2, 15, 3}};
    room.ini_VRGmInfo(r);
    EXPECT_EQ(room.VirGm_Mng().Logic_Board().get_StoneColor(15, 3), 2);
    EXPECT_TRUE(room.VirGm_Mng().is_BlackStTurn());
    EXPECT_TRUE(room.timerRunning());
    EXPECT_EQ(room.Edit_BCUserID->text(), QStringLiteral("cm"));
    EXPECT_EQ(room.SShp_BKMTTime->text(), QStringLiteral("30")) << "black is in byo-yomi";
    EXPECT_EQ(room.SShp_WTMTTime->text(), QStringLiteral("00:01:40"));
    view.flush();
    const QImage shot = room.grab().toImage();
    // Saving the picture does not create folders, so the folder is made first.
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    shot.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/relay_room.png"));
    EXPECT_GT(shot.width(), 0);
}

}  // namespace relay_room_test
