// The record maker room in the real main window against the test peer: the
// tool menu's Go item opens it on its tab once, a record from the server
// record dialog reaches its board, and leaving closes the tab.

#include "client/app/CZKMForm.h"
#include "HallRunEnv.h"
#include "client/app/CZKMFormGoRecords.h"
#include "client/go/records/CDialogServSGF.h"
#include "client/go/records/CFrameSGFMaker.h"
#include "client/hall/CFrameHall.h"
#include "PeerRecords.h"
#include "TestPeer.h"
#include "TestSupport.h"

#include "ProgramFolder.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace main_window_go_record_maker_test {

namespace {

// The library is built on the peer, so peer has to stay declared before it. The form is a local of
// the test body and is therefore gone before the peer, clock and folder it runs on.
class MainWindowGoRecordMakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString error = apptest::startHallRun(folder, peer);
        // A fatal failure in SetUp() keeps the test body from running without a working peer.
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const QString moves = QStringLiteral(";B[dd];W[jj];B[dj];W[jd];B[gg];W[gc];B[cg]");
        for (int i = 0; i < 2; ++i) {
            PeerRecords::Game g;
            g.id = QStringLiteral("m%1").arg(i);
            g.date = QStringLiteral("2026-03-0%1 09:00").arg(i + 1);
            g.bkid = QStringLiteral("demo"), g.bknick = QStringLiteral("演示");
            g.wtid = QStringLiteral("u1002"), g.wtnick = QStringLiteral("对手");
            g.bklevel = 20, g.wtlevel = 20, g.type = 1, g.rule = 1, g.result = QStringLiteral("BM+");
            g.count = 6 + i;
            // Each move takes six characters, so left(6 * g.count) cuts between moves: m0 gets 36
            // characters and six moves, m1 all 42 and seven.
            g.sgf = QStringLiteral("(;GM[1]FF[4]SZ[13]PB[演示]PW[对手]") + moves.left(6 * g.count) + u')';
            library.games.push_back(g);
        }
    }

    TZKMFormEnv env() { return apptest::hallRunEnv(clock, plain, folder, boxes, peer); }

    bool loggedIn(TZKMForm& form) {
        form.do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
        const bool listed = QTest::qWaitFor(
            [&] { return form.hallFrame() && form.hallFrame()->get_UserInfo_InAll(QStringLiteral("u1002")); }, 20000);
        if (!listed) return false;
        // The clock is manual and moves only when told, so the kUdpPreConnectMs interval has to be
        // stepped over by hand once the user list has arrived. The enabled tabs and the closed
        // wait dialog then mark the login as finished.
        clock.advance(ServerConnection::kUdpPreConnectMs);
        return QTest::qWaitFor([&] { return form.PageControl_Main->isEnabled() && !form.isWaitDlgVisible(); }, 10000);
    }

    QTemporaryDir folder;
    TestPeer peer;
    PeerRecords library{peer};
    platform::ManualClock clock;
    apptest::NoEntryBoxes plain;
    apptest::RecordingQueryBoxes boxes;
};

TEST_F(MainWindowGoRecordMakerTest, TheToolMenuOpensTheRoomAndAServerRecordReachesItsBoard) {
    TZKMForm form(env());
    ASSERT_TRUE(loggedIn(form));
    const int tabs = form.PageControl_Main->count();
    QAction* item = form.findChild<QAction*>(QStringLiteral("Mnu_CRTQPJ_GO"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_EQ(form.PageControl_Main->count(), tabs + 1);
    EXPECT_EQ(form.get_NowPageRmNum(), TFrameSGFMaker::kRoomNumber);
    // Tabs count from 0, so the old count is the index of the one just added.
    EXPECT_EQ(form.PageControl_Main->tabText(tabs), QStringLiteral("棋谱制作"));
    // Going back to the first tab gives the second trigger something to prove: it must return to
    // the room without adding another tab.
    form.PageControl_Main->setCurrentIndex(0);
    item->trigger();
    EXPECT_EQ(form.PageControl_Main->count(), tabs + 1);
    EXPECT_EQ(form.get_NowPageRmNum(), TFrameSGFMaker::kRoomNumber);
    auto* room = form.PageControl_Main->currentWidget()->findChild<TFrameSGFMaker*>();
    ASSERT_NE(room, nullptr);

    room->Mnu_ServerSGFClick();
    TDialogServSGF& dlg = form.goRecords().servSgfDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.model(TDialogServSGF::kTabSelf).rowCount() == 2; }, 5000));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.roomId(), TFrameSGFMaker::kRoomNumber);
    // Row 1 is m1, the seven-move record; loading m0 by mistake would show up below as a
    // St_Index() of 6.
    dlg.LstVw_SelfSGF->setCurrentIndex(dlg.model(TDialogServSGF::kTabSelf).index(1, 1));
    dlg.LstVw_DblClick(TDialogServSGF::kTabSelf);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->board().Now_Mod == TKXGoSGFMakerRMMng::kModBrowsing; }, 5000));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(room->board().Go_Road(), 13);
    EXPECT_EQ(room->board().St_Index(), 7);
    // The record's last move, B[cg], is column c = 2 and row g = 6, both counted from 0.
    EXPECT_EQ(room->board().Logic_Board().get_StoneColor(2, 6), gocolour::Black);

    room->Btn_RExtRoom->click();
    // The tab may outlast the click, so its removal is awaited; room should not be used from here
    // on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PageControl_Main->count() == tabs; }, 5000));
}

}  // namespace

}  // namespace main_window_go_record_maker_test
