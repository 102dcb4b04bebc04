// The real main window watches a Go broadcast through the test peer in
// relay mode: a net-level operator relays the game and a net-level
// commentator browses, studies and posts diagrams. The watcher, entering
// late, gets the whole game; the relayed moves reach both boards in order;
// the commentator's board reaches the big board (when the rule parameter
// allows it) and never changes the relayed main line; hostile frames change
// nothing.

#include "GoGameWindow.h"

#include "client/controls/WebPane.h"
#include "client/go/broadcast/CFrameBocLkOnRoom.h"
#include "client/go/broadcast/CKXGoBocLkOnMng.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/go/broadcast/CKXGoBocSmallBdMng.h"
#include "client/net/TKXGONETUtils.h"
#include "client/protocol/GoBroadcastMessages.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "tests/client/protocol/GoBroadcastFakes.h"
#include "tests/client/protocol/GoBroadcastParty.h"
#include "tests/client/protocol/GoRelayClient.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace main_window_go_boc_watch_test {

namespace {

using gotest::RelayClient;
using net::SequenceBuilder;

using boctest::Party;

int stones(const TKXGoShowManager& board) { return int(board.Logic_Board().get_NowBoardStones().size()); }

class MainWindowGoBocWatchTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override {
        startRelayPeer();
        ASSERT_TRUE(peer.isRelaying());
    }

    // The main window logged in, with the rule parameter for the
    // commentator's board; the operator's relay with two moves and the
    // commentator's broadcast on it.
    void open(TZKMForm& form, bool commentatorBoard) {
        form.resize(1150, 780);
        form.show();
        ASSERT_NE(loggedIn(form), nullptr);
        ASSERT_TRUE(form.CNTRULE_DIC);
        form.CNTRULE_DIC->pmt_boc_sstdy = commentatorBoard;
        for (Party* p : {&op, &cm}) ASSERT_TRUE(p->client.logIn(peer.normalPort()));
        op.handler.dts_GOAppCrtVRGmRm(QStringLiteral("cup"), false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return op.lastRoom() != 0; }, 5000));
        relay = op.lastRoom();
        op.handler.dts_GOAppUPVRGmInfo(relay, {"Ann", "", "5d", "Bo", "", "6d", "Final", 3600, 60, 3, "6.5", "", {}});
        op.handler.dts_GOAppVRGmStart(relay);
        ASSERT_TRUE(op.logged(QStringLiteral("%1.NRvGmStart 1").arg(relay)));
        cm.handler.dts_GoAppCrtVRBocRoom(relay, QStringLiteral("live"), false, QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return cm.lastRoom() != 0; }, 5000));
        bc = cm.lastRoom();
        move(1, 3, 15);
        move(2, 15, 3);
    }
    void move(qint32 colour, qint32 x, qint32 y) {
        op.handler.dts_GOAppVRGmGoSt(relay, colour, x, y, 3600, 3, 3600, 3);
        const QString seen = QStringLiteral("%1.ntRc_GmGoSt %2 %3 %4").arg(bc).arg(x).arg(y).arg(colour);
        ASSERT_TRUE(cm.logged(seen + QStringLiteral(" 3600 3 3600 3")));
    }
    // The commentator's diagram for a move index (reaches everyone).
    void diagram(qint32 stidx, const QString& note) {
        TKXOrvanSmcDgm dgm;
        dgm.sdgm_stdidx = stidx;
        dgm.sdgm_usid = cm.client.id;
        dgm.sdgm_qpinfo = QStringLiteral("(;B[jj])");
        dgm.sdgm_note = note;
        cm.handler.dts_GOAppBOCMngScmDgm(bc, &dgm);
    }
    TFrameBocLkOnRoom* enter(TZKMForm& form) {
        form.trsRoot().do_SendTrs(1410, {QString::number(bc), QString()});
        TFrameBocLkOnRoom* room = nullptr;
        return QTest::qWaitFor([&] { return (room = form.findChild<TFrameBocLkOnRoom*>()) != nullptr; }, 5000)
                   ? room
                   : nullptr;
    }
    static bool paneHas(const TFrameBocLkOnRoom& room, const QString& text) {
        return QTest::qWaitFor([&] { return room.WB_GMVaryMsg->toPlainText().contains(text); }, 5000);
    }

    Party op{QStringLiteral("u1002")};
    Party cm{QStringLiteral("u1003")};
    qint32 relay = 0;
    qint32 bc = 0;
};

TEST_F(MainWindowGoBocWatchTest, TheWatcherFollowsTheRelayAndTheCommentatorsBoard) {
    TZKMForm form(env());
    ASSERT_NO_FATAL_FAILURE(open(form, true));
    // Before the watcher comes the commentator browses back to move 1 and
    // comments it.
    cm.handler.dts_GOAppBOCMngChgSts(bc, TKXGoBocLkOnMng::kModBrowse, 1);
    diagram(1, QStringLiteral("the first corner"));
    ASSERT_TRUE(cm.logged(QStringLiteral("%1.rec_ScmDgmByBoc 1 1 u1003 (;B[jj])  the first corner").arg(bc)));

    // Entering late: the whole game on the small board, the commentator's
    // position on the big one, the diagram of that move in the pane.
    TFrameBocLkOnRoom* room = enter(form);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(form.PageControl_Main->currentWidget(), room->parentWidget());
    EXPECT_EQ(room->Relat_RMId, relay);
    EXPECT_EQ(stones(room->Boc_SmallBdMng()), 2);
    TKXGoBocLkOnMng& big = room->Boc_BdMng();
    EXPECT_EQ(big.Now_Mod, TKXGoBocLkOnMng::kModBrowse);
    EXPECT_EQ(big.St_Index, 1);
    EXPECT_EQ(big.record_Length(), 2);
    EXPECT_TRUE(paneHas(*room, QStringLiteral("the first corner")));
    EXPECT_EQ(room->Usid_RmOwner, QStringLiteral("u1003"));
    EXPECT_TRUE(room->Label_BocMngUserInfo->text().contains(QStringLiteral("Beifeng")));
    EXPECT_TRUE(room->shownUserIds().contains(QStringLiteral("u1003")));
    EXPECT_TRUE(room->get_FrameTitleInfo().contains(QStringLiteral("Final")));
    // The jump box takes the program's small font, a pixel below the normal one.
    EXPECT_EQ(room->Edit_GoJump->font().pixelSize(), form.uiContext().fonts.SFT_NORM.font.pixelSize() - 1);

    // A relayed move: the small board follows, the browsing big board only
    // records it.
    move(1, 16, 16);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stones(room->Boc_SmallBdMng()) == 3; }, 5000));
    EXPECT_EQ(big.record_Length(), 3);
    EXPECT_EQ(big.St_Index, 1);

    // The commentator follows the game, then studies a variation.
    cm.handler.dts_GOAppBOCMngChgSts(bc, TKXGoBocLkOnMng::kModFollow, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return big.Now_Mod == TKXGoBocLkOnMng::kModFollow; }, 5000));
    EXPECT_EQ(stones(big), 3);
    EXPECT_EQ(room->Now_StIdx, 3);
    cm.handler.dts_GOAppBOCMngChgSts(bc, TKXGoBocLkOnMng::kModStudy, 3);
    cm.handler.dts_GOAppBOCMngGoStep(bc, 9, 9, 2);
    cm.handler.dts_GOAppBOCMngAddMark(bc, 10, 10, QStringLiteral("A"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return big.St_Marks().size() == 1; }, 5000));
    EXPECT_EQ(stones(big), 4);
    diagram(3, QStringLiteral("a quiet move"));
    EXPECT_TRUE(paneHas(*room, QStringLiteral("a quiet move")));

    // The relayed main line stays the operator's.
    move(2, 3, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stones(room->Boc_SmallBdMng()) == 4; }, 5000));
    EXPECT_EQ(big.record_Length(), 4);
    const TKXGoSGFInfo& line = std::as_const(big).SGF_Info();
    ASSERT_EQ(line.stone_id.size(), 4);
    EXPECT_EQ(line.stone_id.at(3).pos_x, 3);
    EXPECT_EQ(line.stone_id.at(2).pos_x, 16);

    // Own browsing and back to the commentator's board.
    room->Mnu_QPStudy->trigger();
    EXPECT_EQ(big.Now_Mod, TKXGoBocLkOnMng::kModOwn);
    EXPECT_TRUE(room->Btn_goNext->isEnabled());
    room->Btn_goNext->click();
    EXPECT_EQ(big.St_Index, 1);
    room->Mnu_SynVRGm->trigger();
    EXPECT_EQ(big.Now_Mod, TKXGoBocLkOnMng::kModStudy);
    EXPECT_FALSE(room->Btn_goNext->isEnabled());

    room->Mnu_ShowSmallBD->trigger();
    EXPECT_TRUE(room->Panel_BocBdBase->isVisible());
    screenshot(form, "go_boc_watch_room.png");

    // The commentator ends the broadcast; the watcher leaves.
    const int shown = stones(big);
    cm.handler.dts_GOAppBOCMngDelExtRm(relay, bc);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Usid_RmOwner.isEmpty(); }, 5000));
    EXPECT_EQ(room->Label_BocMngUserInfo->text(), form.langTexts().text(QStringLiteral("BOC_MODEOVER")));
    EXPECT_EQ(stones(big), shown) << "the big board keeps what it showed";
    // Leaving in full screen: the normal window comes back first.
    room->Btn_FullScreenP->click();
    ASSERT_TRUE(form.isFullScreenMode());
    room->Btn_RExtRoom->click();
    EXPECT_FALSE(form.isFullScreenMode());
    SequenceBuilder leave;
    leave.integer(relay).integer(bc);
    EXPECT_TRUE(sent(1160, leave));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.findChild<TFrameBocLkOnRoom*>() == nullptr; }, 5000));
}

TEST_F(MainWindowGoBocWatchTest, WithoutTheRuleTheBigBoardFollowsTheGameOnly) {
    TZKMForm form(env());
    ASSERT_NO_FATAL_FAILURE(open(form, false));
    cm.handler.dts_GOAppBOCMngChgSts(bc, TKXGoBocLkOnMng::kModStudy, 1);
    cm.handler.dts_GOAppBOCMngGoStep(bc, 9, 9, 2);
    TFrameBocLkOnRoom* room = enter(form);
    ASSERT_NE(room, nullptr);
    TKXGoBocLkOnMng& big = room->Boc_BdMng();
    EXPECT_EQ(big.Now_Mod, TKXGoBocLkOnMng::kModFollow);
    EXPECT_EQ(stones(big), 2);

    cm.handler.dts_GOAppBOCMngGoStep(bc, 10, 10, 1);
    cm.handler.dts_GOAppBOCMngBkOne(bc, 1);
    diagram(2, QStringLiteral("still shown"));
    EXPECT_TRUE(paneHas(*room, QStringLiteral("still shown")));
    EXPECT_EQ(stones(big), 2);
    EXPECT_EQ(big.St_Index, 2);
    move(1, 16, 16);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stones(big) == 3; }, 5000));
    EXPECT_EQ(room->Now_StIdx, 3);
}

TEST_F(MainWindowGoBocWatchTest, HostileFramesChangeNothing) {
    TZKMForm form(env());
    ASSERT_NO_FATAL_FAILURE(open(form, true));
    cm.handler.dts_GOAppBOCMngChgSts(bc, TKXGoBocLkOnMng::kModStudy, 2);
    TFrameBocLkOnRoom* room = enter(form);
    ASSERT_NE(room, nullptr);
    TKXGoBocLkOnMng& big = room->Boc_BdMng();
    ASSERT_EQ(big.Now_Mod, TKXGoBocLkOnMng::kModStudy);
    const auto receive = [&](qint32 op, SequenceBuilder&& body) {
        form.trsRoot().do_ReceiveTrs(TKXGONETSERMessage(TKXGONETUtils::crt_Msg(1, op, body.build())));
    };
    const auto point = [](qint32 a, qint32 b, qint32 c) {
        return std::move(SequenceBuilder().integer(a).integer(b).integer(c));
    };
    const auto clock = [] { return std::move(SequenceBuilder().integer(3600).integer(3)); };
    receive(1130, std::move(SequenceBuilder().integer(bc).sequence(point(1, 40, 40))));
    receive(1130, std::move(SequenceBuilder().integer(bc).sequence(point(7, 4, 4))));
    receive(1132, std::move(SequenceBuilder().integer(bc).sequence(
                      std::move(SequenceBuilder().string(QStringLiteral("A")).integer(19).integer(4)))));
    receive(1124,
            std::move(SequenceBuilder().integer(bc).sequence(point(1, -7, 30)).sequence(clock()).sequence(clock())));
    receive(
        1124,
        std::move(SequenceBuilder().integer(bc + 500).sequence(point(1, 5, 5)).sequence(clock()).sequence(clock())));
    receive(
        1150,
        std::move(
            SequenceBuilder().integer(bc).integer(-3).string("9").string("u1003").string("").string("").string("x")));
    QTest::qWait(50);
    EXPECT_EQ(stones(big), 2);
    EXPECT_TRUE(big.St_Marks().isEmpty());
    EXPECT_EQ(big.record_Length(), 2);
    EXPECT_EQ(stones(room->Boc_SmallBdMng()), 2);
    EXPECT_EQ(room->ScmDgm_BOC().get_size(), 0);

    // A long note arrives escaped and the room goes on.
    diagram(2, QStringLiteral("<b>") + QString(5000, u'x'));
    ASSERT_TRUE(paneHas(*room, QString(5000, u'x')));
    EXPECT_TRUE(room->WB_GMVaryMsg->toPlainText().contains(QStringLiteral("<b>x")));
    move(1, 16, 16);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stones(room->Boc_SmallBdMng()) == 3; }, 5000));
}

}  // namespace

}  // namespace main_window_go_boc_watch_test
