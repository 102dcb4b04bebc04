// What reaches open rooms and study windows from the main window against
// the test peer: stone sounds by the setting and the tab shown, changed
// settings, the own stored switches the server sends, a chat ban in a room
// whose study window is open, and a Chinese chess diagram posted to the
// own group.

#include "client/app/CZKMForm.h"
#include "HallRunEnv.h"
#include "client/app/CZKMFormCChsGame.h"
#include "client/app/CZKMFormGroups.h"
#include "client/app/CZKMFormGoWatch.h"
#include "client/app/CZKMFormRewardRooms.h"
#include "client/cchess/CDlgCChsQPStudy.h"
#include "client/controls/WebPane.h"
#include "client/go/CDialogGameLookOn.h"
#include "client/go/CFramePlayGoRoom.h"
#include "client/hall/CFrameHall.h"
#include "client/ichess/CKXICQPStudyMng.h"
#include "client/ichess/room/CFMICQPPc.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/room/TKXMoneyRoomFrame.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/net/CKXGOSEROBJ.h"
#include "client/net/GoRoomOps.h"
#include "client/net/GroupOps.h"
#include "client/net/TKXGONETUtils.h"
#include "client/protocol/RewardRoomMessages.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/social/TKXUserGroup.h"
#include "TestPeer.h"
#include "TestSupport.h"

#include "ProgramFolder.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace main_window_settings_reach_test {

namespace {

// Logs a real main window in to a scripted test peer, changes one thing, and looks for the effect
// in frames that are already open or in what the peer has recorded. The fixture holds the folder,
// peer, clock and answer boxes, which env() hands to the window each test builds. A test calls
// loggedIn() first, then opens its rooms or study windows, and then acts through direct calls or
// messages pushed by the peer. Replies come in while the event loop runs, so the tests poll with a
// time limit before checking what a message changed.
class AnsweringBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest&) override { return 1; }
};

class MainWindowSettingsReachTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so the tests can rely on a
    // listening peer with its script loaded.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        apptest::linkProgramFiles(folder.path());
        ASSERT_TRUE(peer.listen());
        const QString rooms = QString::fromUtf8(
            testsupport::readFile(testsupport::sourceDir() + QStringLiteral("/tools/testpeer/rooms.peer")));
        QString error;
        // The newline between the two scripts keeps the last line of the hall script from running
        // into the first line of the rooms script.
        ASSERT_TRUE(peer.loadScript(apptest::hallPeerScript() + u'\n' + rooms, &error)) << error.toStdString();
    }

    TZKMFormEnv env() { return apptest::hallRunEnv(clock, plain, folder, boxes, peer); }

    // Works in two stages. The user list must hold u1002 before the clock is moved, and the window
    // counts as ready when its tabs are enabled and the wait dialog is gone. A timeout in either
    // stage gives false.
    bool loggedIn(TZKMForm& form) {
        form.do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
        const bool listed = QTest::qWaitFor(
            [&] { return form.hallFrame() && form.hallFrame()->get_UserInfo_InAll(QStringLiteral("u1002")); }, 20000);
        if (!listed) return false;
        // The clock is a manual one, so a wait measured on it ends when the test advances it,
        // however long the event loop runs.
        clock.advance(ServerConnection::kUdpPreConnectMs);
        return QTest::qWaitFor([&] { return form.PageControl_Main->isEnabled() && !form.isWaitDlgVisible(); }, 10000);
    }

    // The Go room 2 entered from the hall, shown.
    TFramePlayGoRoom* enterRoom(TZKMForm& form) {
        // The request goes through the peer, so the frame appears later. The result is null if no
        // frame comes within five seconds or if the frame is not a Go room.
        form.dotrs_AppComInRoom(kRoom);
        int tbindex = -1;
        if (!QTest::qWaitFor([&] { return form.get_RoomFrame(kRoom, tbindex) != nullptr; }, 5000)) return nullptr;
        return qobject_cast<TFramePlayGoRoom*>(form.get_RoomFrame(kRoom, tbindex));
    }

    // Counts from the start of the test, not from the previous call, so a test that expects
    // nothing new compares with the earlier total.
    int framesOf(qint32 op) const {
        int n = 0;
        for (const TestPeer::Received& r : peer.received())
            if (r.port == PeerPort::Normal && r.op == op) ++n;
        return n;
    }
    // Uses the same filter as framesOf() and keeps the order of arrival, so front() is the oldest
    // body. The list is empty if nothing matched.
    QList<QByteArray> bodiesOf(qint32 op) const {
        QList<QByteArray> bodies;
        for (const TestPeer::Received& r : peer.received())
            if (r.port == PeerPort::Normal && r.op == op) bodies << r.body;
        return bodies;
    }

    static void show(TZKMForm& form, int page) {
        // QTabWidget reports a change only when the index really changes. Going through tab 0
        // makes a page that is already shown count as newly shown; without it, a case that changes
        // the setting but keeps the page would leave the old sound state.
        form.PageControl_Main->setCurrentIndex(0);
        form.PageControl_Main->setCurrentIndex(page);
    }

    static constexpr qint32 kRoom = 2;
    QTemporaryDir folder;
    TestPeer peer;
    platform::ManualClock clock;
    AnsweringBoxes boxes;
    apptest::NoEntryBoxes plain;
};

}  // namespace

// Stone sounds: every room (3), only the room shown (2), none (1), as the
// tabs change; the window's title names the room shown.
TEST_F(MainWindowSettingsReachTest, StoneSoundsFollowTheSettingAndTheTabShown) {
    // The window is local to the test body, so it is destroyed before the peer, clock and folder
    // that belong to the fixture.
    TZKMForm form(env());
    ASSERT_TRUE(loggedIn(form));
    form.dotrs_CrtQPPcRm_IC();
    int recordPage = -1;
    auto* record = qobject_cast<ichess::TFMICQPPc*>(form.get_RoomFrame(ichess::TFMICQPPc::kRoomNum, recordPage));
    ASSERT_NE(record, nullptr);
    TFramePlayGoRoom* room = enterRoom(form);
    ASSERT_NE(room, nullptr);
    int roomPage = -1;
    // enterRoom() drops the tab index it finds, so it is looked up again here for show().
    form.get_RoomFrame(kRoom, roomPage);
    EXPECT_TRUE(form.windowTitle().endsWith(room->get_FrameTitleInfo())) << form.windowTitle().toStdString();

    struct Case {
        qint32 setting;
        bool recordShown;
        bool sounds;
    };
    // The two cases with setting 2 differ just in the tab: the record room is silent behind the Go
    // room and sounds when shown. Setting 3 sounds on either tab, setting 1 is silent even when
    // shown, and 0 is silent too. Cases {2, true} and {1, true} follow each other on the same
    // page, which is where the detour in show() matters.
    for (const Case& c : {Case{3, false, true}, Case{2, false, false}, Case{2, true, true}, Case{1, true, false},
                          Case{3, true, true}, Case{0, false, false}}) {
        // The setting is written before the tab changes, because the change of tab is what makes
        // the window work out the sounds again.
        form.SETTING_DIC->INFO_STSDAFFECT = c.setting;
        show(form, c.recordShown ? recordPage : roomPage);
        EXPECT_EQ(record->manager().is_SoundAffect, c.sounds) << c.setting << " " << c.recordShown;
    }
    show(form, recordPage);
    EXPECT_TRUE(form.windowTitle().endsWith(record->get_FrameTitleInfo())) << form.windowTitle().toStdString();
}

// Changed settings reach the rooms already open: web fonts and stone sounds.
TEST_F(MainWindowSettingsReachTest, AppliedSettingsReachOpenRooms) {
    TZKMForm form(env());
    ASSERT_TRUE(loggedIn(form));
    form.dotrs_CrtQPPcRm_IC();
    int page = -1;
    auto* record = qobject_cast<ichess::TFMICQPPc*>(form.get_RoomFrame(ichess::TFMICQPPc::kRoomNum, page));
    ASSERT_NE(record, nullptr);
    TFramePlayGoRoom* room = enterRoom(form);
    ASSERT_NE(room, nullptr);
    // A lottery room: its chat pane follows the setting too.
    TKXGoRoomInfo listed;
    listed.room_num = 301;
    // The hall's list gets room 301 before the entry message for the same number is handled.
    form.hallFrame()->roomAll_Add(&listed, true);
    TKXLotteryRoomEntry lottery;
    lottery.rmid = 301;
    form.rewardRooms().dRec_CmInLotteryRm(lottery);
    auto* money = dynamic_cast<TKXMoneyRoomFrame*>(form.get_RoomFrame(301, page));
    ASSERT_NE(money, nullptr);
    const QString programFont = form.uiContext().fonts.SFT_NORM.font.family();
    // An empty family is what the panes report with the setting off, so an empty program font
    // would make the two states look alike.
    ASSERT_FALSE(programFont.isEmpty());

    form.SETTING_DIC->INFO_USER_IsWebFontEqPrgFont = true;
    // Settings 1 and 3 give the same result whichever tab is shown, so this test need not switch
    // tabs.
    form.SETTING_DIC->INFO_STSDAFFECT = 1;
    form.apply_SysSettings();
    EXPECT_EQ(room->WBsw_ChatInfo->bodyFontFamily(), programFont);
    EXPECT_EQ(money->Wbw_LkOnChat->bodyFontFamily(), programFont);
    EXPECT_FALSE(record->manager().is_SoundAffect);

    // The second pass turns both settings back, which shows that applying them also removes the
    // font and restores the sounds.
    form.SETTING_DIC->INFO_USER_IsWebFontEqPrgFont = false;
    form.SETTING_DIC->INFO_STSDAFFECT = 3;
    form.apply_SysSettings();
    EXPECT_TRUE(room->WBsw_ChatInfo->bodyFontFamily().isEmpty());
    EXPECT_TRUE(money->Wbw_LkOnChat->bodyFontFamily().isEmpty());
    EXPECT_TRUE(record->manager().is_SoundAffect);
}

// The server's reply with the own stored switches (203) is stored.
TEST_F(MainWindowSettingsReachTest, TheOwnStoredSwitchesFromTheServerAreTaken) {
    TZKMForm form(env());
    ASSERT_TRUE(loggedIn(form));
    TKXGOSettingInfoDic& s = *form.SETTING_DIC;
    // The old values are kept so that the message can carry their opposites. Both switches must
    // then change, whatever the defaults are.
    const bool go = s.INFO_USER_IsGmInvate, cchess = s.INFO_USER_CCHSInvate;
    // Go, Chinese chess, chess, draughts, gomoku invitations, mail notice, group contests.
    net::SequenceBuilder body;
    body.boolean(!go).boolean(!cchess).boolean(true).boolean(false).boolean(true).boolean(true).boolean(false);
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, 203, body.build())));
    // Waits on the Go switch because it is certain to flip; a switch sent as a fixed true or false
    // may already have had that value.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.INFO_USER_IsGmInvate == !go; }, 5000));
    EXPECT_EQ(s.INFO_USER_CCHSInvate, !cchess);
    EXPECT_TRUE(s.INFO_USER_ICHSInvate);
    EXPECT_FALSE(s.INFO_USER_PDInvate);
    EXPECT_TRUE(s.INFO_USER_WZQInvate);
    EXPECT_TRUE(s.INFO_SYS_NMAILADLG);
    EXPECT_FALSE(s.INFO_USER_IsAcGrpCt);
    // The Go and Chinese chess switches are held in the user's own record as well, and both copies
    // must agree.
    EXPECT_EQ(form.USER_INFO->is_invated, !go);
    EXPECT_EQ(form.USER_INFO->us_cchs_isinvated, !cchess);
}

// A room owner's chat ban (164) takes the diagram button from the study
// window open on that room, and diagrams to that room are not sent; the
// permission (166) gives it back.
TEST_F(MainWindowSettingsReachTest, AChatBanReachesTheStudyWindowOfItsRoom) {
    TZKMForm form(env());
    ASSERT_TRUE(loggedIn(form));
    ASSERT_NE(enterRoom(form), nullptr);
    form.goWatch().toShowStudyDlg_Go(QStringLiteral("(;GM[1]SZ[19];B[pd];W[dp])"), kRoom, 0, true);
    TDialogGameLookOn* study = form.goWatch().lookOnDialog();
    ASSERT_NE(study, nullptr);
    ASSERT_TRUE(study->isVisible());
    // Checked before the ban, so that finding the button hidden later can be put down to the
    // message.
    ASSERT_FALSE(study->Btn_SdScmDgm->isHidden());
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_usid = QStringLiteral("demo");
    dgm.sdgm_qpinfo = QStringLiteral("(;SZ[19];B[pd])");
    form.goWatch().dts_SdSmcDgm(kRoom, dgm);
    // Sets the baseline: one room diagram gets through while chat is allowed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesOf(goroomops::kOpDiagram) == 1; }, 5000));

    // The body of both messages is a single integer, the room number.
    const auto roomMessage = [&](qint32 op) {
        return peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, op, std::make_unique<TKXGONETSERIntegerObject>(kRoom)));
    };
    ASSERT_TRUE(roomMessage(164));
    // A successful send says nothing about the window having handled the message, so the test
    // waits for the window's own record of the ban.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.is_InForbitChatRm(kRoom); }, 5000));
    EXPECT_TRUE(study->Btn_SdScmDgm->isHidden());
    form.goWatch().dts_SdSmcDgm(kRoom, dgm);
    // A hall diagram sent after it arrives first-in-first-out behind it.
    form.goWatch().dSnd_HGpSmcDgm(-1, dgm);
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesOf(groupops::kOpPostDiagram) == 1; }, 5000));
    // The group diagram was sent last. Once it has arrived, a room diagram sent before it would
    // have been counted too, so a total still at 1 proves that it was held back.
    EXPECT_EQ(framesOf(goroomops::kOpDiagram), 1);

    ASSERT_TRUE(roomMessage(166));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.is_InForbitChatRm(kRoom); }, 5000));
    EXPECT_FALSE(study->Btn_SdScmDgm->isHidden());
    study->close();
}

// The Chinese chess study window posts its diagram to the own group.
TEST_F(MainWindowSettingsReachTest, TheChineseChessStudyWindowPostsToTheOwnGroup) {
    TZKMForm form(env());
    ASSERT_TRUE(loggedIn(form));
    constexpr qint32 kGroup = 401;
    // The group is set before the study window posts, since this number is expected as the
    // destination.
    form.USER_INFO->user_orgid = kGroup;
    form.cchsGame().toShowStudyDlgText_CC(QString(), kRoom, 0, true);
    cchess::TDlgCChsQPStudy* study = form.cchsGame().studyWindow();
    ASSERT_NE(study, nullptr);
    study->toSndScmDgm_ToGroup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesOf(groupops::kOpPostDiagram) == 1; }, 5000));
    // The destination leads the frame's fields, then the poster.
    const SerObjectPtr body = TKXGONETSERCodeUtils::decodeSEROBJ(bodiesOf(groupops::kOpPostDiagram).front());
    const auto* fields = dynamic_cast<const TKXGONETSERSequenceObject*>(body.get());
    ASSERT_TRUE(fields && fields->count() >= 2);
    const auto* dest = dynamic_cast<const TKXGONETSERIntegerObject*>(fields->at(0));
    ASSERT_NE(dest, nullptr);
    EXPECT_EQ(dest->get_Value(), kGroup);
    study->close();
}

// Initial contest scores (3501) reach the record of a member of the own
// group, the own user's too; a user outside the group changes nothing.
TEST_F(MainWindowSettingsReachTest, InitialScoresReachTheOwnGroupsMemberRecords) {
    TZKMForm form(env());
    ASSERT_TRUE(loggedIn(form));
    ASSERT_NE(form.groups(), nullptr);
    TKXUserGroup& own = form.groups()->SelfGrp_Obj();
    KXUsGrp_GUnit unit;
    unit.gunit_id = 3;
    unit.gunit_name = QStringLiteral("围棋一队");
    // The vector gets its full size at once, because the addresses of its elements are handed to
    // the group below and growth would move them.
    std::vector<KXUsGrp_GUser> members(2);
    for (size_t i = 0; i < members.size(); ++i) {
        members[i].guser_id = i == 0 ? QStringLiteral("u1002") : QStringLiteral("demo");
        members[i].guser_gunit = 3;
        // Starts as false, so a true flag later shows that a score message reached this member.
        members[i].guser_scoreIni = false;
    }
    own.IniKXGroup(12, QStringLiteral("星光棋社"), 1, {&unit}, {&members[0], &members[1]});

    struct Case {
        const char* user;
        qint32 go, cchess, chess;
    };
    // The order matters: the outsider u1003 comes first and the own user last. The messages travel
    // over one connection, so when the record of demo is marked, the two before it have been
    // handled as well.
    for (const Case& c :
         {Case{"u1003", 1500, 1600, 1700}, Case{"u1002", 1810, 1420, 1330}, Case{"demo", 2010, 1900, 1200}}) {
        net::SequenceBuilder body;
        // The fields are the user id, then the Go, Chinese chess and chess scores. For u1002 that
        // is 1810, 1420 and 1330, checked below in the same order.
        body.string(c.user).integer(c.go).integer(c.cchess).integer(c.chess);
        ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, 3501, body.build())));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return own.getUserRcd(QStringLiteral("demo"))->guser_scoreIni; }, 5000));
    const KXUsGrp_GUser* member = own.getUserRcd(QStringLiteral("u1002"));
    ASSERT_NE(member, nullptr);
    EXPECT_TRUE(member->guser_scoreIni);
    EXPECT_EQ(member->guser_scoreGO, 1810);
    EXPECT_EQ(member->guser_scoreCC, 1420);
    EXPECT_EQ(member->guser_scoreIC, 1330);
    const KXUsGrp_GUser* self = own.getUserRcd(QStringLiteral("demo"));
    EXPECT_EQ(self->guser_scoreGO, 2010);
    // The own user's Go score must arrive in two places, the member record and the window's user
    // information.
    EXPECT_EQ(form.USER_INFO->usScore_GO, 2010);
    // The message for u1003 must not have added a record to the group.
    EXPECT_EQ(own.getUserRcd(QStringLiteral("u1003")), nullptr);
}

}  // namespace main_window_settings_reach_test
