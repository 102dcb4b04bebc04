// The real main window (demo) comments a Go broadcast through the test peer
// in relay mode: a net-level operator relays the game, the commentator's
// room follows it on both boards, and what the commentator browses,
// studies and posts reaches two net-level watchers in order while the
// relayed game stays as the operator entered it. The commentator who
// pauses and comes back gets the game so far; hostile frames change
// nothing.

#include "GoGameWindow.h"

#include "client/controls/WebPane.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/go/broadcast/CFrameBocRoom.h"
#include "client/protocol/CKXGoTrsBean.h"
#include "client/protocol/GoBroadcastMessages.h"
#include "tests/client/protocol/GoBroadcastFakes.h"
#include "tests/client/protocol/GoBroadcastParty.h"
#include "tests/client/protocol/GoRelayClient.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace main_window_go_boc_room_test {

namespace {

using gotest::RelayClient;
using net::SequenceBuilder;

QString relayHallScript() {
    QString script = apptest::hallPeerScript();
    script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"), QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
    return QStringLiteral("relay\n") + script;
}

using boctest::Party;

QList<QPoint> pointsOf(const QList<TKXGoStone>& stones) {
    QList<QPoint> points;
    for (const TKXGoStone& s : stones) points << QPoint(s.pos_x, s.pos_y);
    return points;
}

class MainWindowGoBocRoomTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override {
        startPeer(relayHallScript());
        ASSERT_TRUE(peer.isRelaying());
        form = std::make_unique<TZKMForm>(env());
        form->resize(1180, 800);
        form->show();
        ASSERT_NE(loggedIn(*form), nullptr);
        for (Party* p : {&op, &w1, &w2})
            ASSERT_TRUE(p->client.logIn(peer.normalPort())) << p->client.frames.join('\n').toStdString();

        // The operator's relay room, described and started.
        op.handler.dts_GOAppCrtVRGmRm(QStringLiteral("cup"), false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !op.rooms.frames.empty(); }, 5000));
        relay = op.rooms.frames.back()->get_RoomNum();
        op.handler.dts_GOAppUPVRGmInfo(relay,
                                       {"Ann", "U1", "5d", "Bo", "U2", "6d", "Final", 3600, 60, 3, "6.5", "", {}});
        op.handler.dts_GOAppVRGmStart(relay);
        ASSERT_TRUE(op.logged(QStringLiteral("%1.NRvGmStart 1").arg(relay)));

        // The main window comments it; two watchers enter.
        form->goTrsBean()->dts_GoAppCrtVRBocRoom(relay, QStringLiteral("live"), false, QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return (room = bocRoom()) != nullptr && room->isVisible(); }, 5000));
        bc = room->get_RoomNum();
        for (Party* w : {&w1, &w2}) {
            w->client.send(0, 904, SequenceBuilder().integer(bc).string(""));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !w->rooms.frames.empty(); }, 5000));
        }
    }

    TFrameBocRoom* bocRoom() const { return form->findChild<TFrameBocRoom*>(); }

    // The operator relays a move; every party has it when this returns.
    void relayMove(qint32 colour, qint32 x, qint32 y) {
        op.handler.dts_GOAppVRGmGoSt(relay, colour, x, y, 3500, 3, 3500, 3);
        const QString call = QStringLiteral("%1.ntRc_GmGoSt %2 %3 %4 3500 3 3500 3").arg(bc).arg(x).arg(y).arg(colour);
        for (Party* w : {&w1, &w2}) ASSERT_TRUE(w->logged(call));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return room->Boc_SmallBdMng().Logic_Board().get_StoneColor(x, y) == colour; }, 5000));
    }
    // What the watchers were told since the opening and the relayed moves.
    QStringList boardSteps(const Party& w) const {
        QStringList steps;
        for (const QString& call : w.of(bc))
            if (!call.startsWith(QStringLiteral("ini_FstSetInfo")) && !call.startsWith(QStringLiteral("ntRc_Gm")))
                steps << call;
        return steps;
    }

    std::unique_ptr<TZKMForm> form;
    Party op{QStringLiteral("u1002")};
    Party w1{QStringLiteral("u1003")};
    Party w2{QStringLiteral("u1004")};
    qint32 relay = 0;
    qint32 bc = 0;
    TFrameBocRoom* room = nullptr;
};

TEST_F(MainWindowGoBocRoomTest, TheCommentatorsStudyReachesTheWatchersAndTheRelayedGameStaysAsRelayed) {
    EXPECT_EQ(form->PageControl_Main->currentWidget(), room->parentWidget());
    EXPECT_EQ(room->Relat_RMId, relay);
    EXPECT_EQ(room->Label_BlackName->text(), QStringLiteral("Ann"));
    EXPECT_TRUE(room->Memo_GmInfo->toPlainText().contains(QStringLiteral("Final")));

    // The relayed moves reach both boards in order; the big board follows.
    const QList<TKXGoStone> game{{3, 15, 1}, {15, 3, 2}, {15, 15, 1}, {3, 3, 2}};
    for (const TKXGoStone& s : game) relayMove(s.st_color, s.pos_x, s.pos_y);
    TKXGoBocPSDMng& big = room->Boc_BdMng();
    EXPECT_EQ(big.Now_Mod, TKXGoBocPSDMng::kModFollow);
    EXPECT_EQ(big.St_Index, 4);
    EXPECT_EQ(big.Logic_Board().get_StoneColor(3, 3), 2);
    EXPECT_EQ(room->Now_StIdx, 4) << "the commentary page follows the game";
    EXPECT_TRUE(room->Btn_goPres->isEnabled());
    EXPECT_FALSE(room->Btn_Restore->isEnabled());

    // Back one, then a study with a stone and a letter, posted with a note.
    room->Btn_goPres->click();
    EXPECT_EQ(big.Now_Mod, TKXGoBocPSDMng::kModBrowse);
    EXPECT_EQ(room->Now_StIdx, 3);
    EXPECT_EQ(big.Logic_Board().get_StoneColor(3, 3), -1);
    room->Btn_Study->click();
    EXPECT_TRUE(room->Btn_UpChange->isEnabled());
    EXPECT_FALSE(room->Btn_goNext->isEnabled());
    big.on_BoardClick({9, 9}, Qt::LeftButton);
    room->ChkBox_Add->click();
    big.on_BoardClick({10, 10}, Qt::LeftButton);
    room->Memo_GmVaryText->setPlainText(QStringLiteral("白棋先手 a fine point"));
    room->Btn_UpChange->click();
    EXPECT_FALSE(room->Btn_UpChange->isEnabled()) << "until the diagram comes back";
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->ScmDgm_BOC().get_dgmlist(3) != nullptr; }, 5000));
    EXPECT_TRUE(room->Btn_UpChange->isEnabled());
    const TKXOrvanSmcDgm& posted = *room->ScmDgm_BOC().get_dgmlist(3)->front();
    EXPECT_EQ(posted.sdgm_usid, QStringLiteral("demo"));
    EXPECT_EQ(posted.sdgm_note, QStringLiteral("白棋先手 a fine point"));
    EXPECT_TRUE(posted.sdgm_qpinfo.contains(QStringLiteral(";W[jj]"))) << posted.sdgm_qpinfo.toStdString();
    EXPECT_TRUE(posted.sdgm_admkinfo.contains(QStringLiteral("kk:A"))) << posted.sdgm_admkinfo.toStdString();
    EXPECT_TRUE(room->WB_GMVaryMsg->toPlainText().contains(QStringLiteral("fine point")));

    // A relayed move during the study: the small board plays it, the big
    // board only records it, and the page stays.
    relayMove(1, 16, 16);
    EXPECT_EQ(big.record_Length(), 5);
    EXPECT_EQ(big.Logic_Board().get_StoneColor(16, 16), -1);
    EXPECT_EQ(big.Logic_Board().get_StoneColor(9, 9), 2);
    EXPECT_EQ(room->Now_StIdx, 3);
    gowindow::GoWindowTest::screenshot(*form, "go_boc_commentator_room.png");

    // Leaving the study goes back to browsing at move 3.
    room->Btn_Restore->click();
    EXPECT_EQ(big.Now_Mod, TKXGoBocPSDMng::kModBrowse);
    EXPECT_EQ(big.Logic_Board().get_StoneColor(9, 9), -1);
    const QString diagram = QStringList{"rec_ScmDgmByBoc 3", posted.sdgm_id,       "demo",
                                        posted.sdgm_qpinfo,  posted.sdgm_admkinfo, posted.sdgm_note}
                                .join(' ');
    const QStringList steps{"ChgMngMode 15 3", "Pres 3", "ChgMngMode 16 3", "GoStone 9 9 2",
                            "AddMark 10 10 A", diagram,  "ChgMngMode 15 3"};
    for (Party* w : {&w1, &w2}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return boardSteps(*w).size() == steps.size(); }, 5000));
        EXPECT_EQ(boardSteps(*w), steps) << w->client.id.toStdString();
    }

    // The relayed game is the operator's, move for move, on both boards.
    QList<TKXGoStone> relayed = game;
    relayed << TKXGoStone(16, 16, 1);
    EXPECT_EQ(pointsOf(std::as_const(big).SGF_Info().stone_id), pointsOf(relayed));
    const std::unique_ptr<TKXGoSGFInfo> small = room->Boc_SmallBdMng().get_NowStudyDlgSgfObj();
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(pointsOf(small->stone_id), pointsOf(relayed));

    // Hostile frames for the room change nothing: a point off the board, a
    // colour that is none, another room, a truncated opening.
    const auto hostile = [&](qint32 op, SequenceBuilder&& body) {
        form->opt_netcommand(TKXGONETSERMessage(TKXGONETUtils::crt_Msg(1, op, body.build())));
    };
    const auto clock = [] { return std::move(SequenceBuilder().integer(3500).integer(3)); };
    hostile(1124, std::move(SequenceBuilder()
                                .integer(bc)
                                .sequence(SequenceBuilder().integer(1).integer(19).integer(4))
                                .sequence(clock())
                                .sequence(clock())));
    hostile(1124, std::move(SequenceBuilder()
                                .integer(bc)
                                .sequence(SequenceBuilder().integer(3).integer(4).integer(4))
                                .sequence(clock())
                                .sequence(clock())));
    hostile(1124, std::move(SequenceBuilder()
                                .integer(bc + 50)
                                .sequence(SequenceBuilder().integer(1).integer(4).integer(4))
                                .sequence(clock())
                                .sequence(clock())));
    hostile(
        1150,
        std::move(SequenceBuilder().integer(bc).integer(-7).string("9").string("x").string("").string("").string("")));
    hostile(1121, std::move(SequenceBuilder().integer(relay).integer(bc + 60)));
    QTest::qWait(100);
    EXPECT_EQ(big.record_Length(), 5);
    EXPECT_EQ(room->Boc_SmallBdMng().Logic_Board().play_history().stone_id.size(), 5);
    EXPECT_EQ(room->ScmDgm_BOC().get_size(), 1);
    EXPECT_EQ(form->findChildren<TFrameBocRoom*>().size(), 1);
}

TEST_F(MainWindowGoBocRoomTest, TheCommentatorWhoPausesGetsTheGameSoFarOnReturn) {
    relayMove(1, 3, 15);
    relayMove(2, 15, 3);
    room->Btn_Study->click();
    room->Memo_GmVaryText->setPlainText(QStringLiteral("开局"));
    room->Btn_UpChange->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->ScmDgm_BOC().get_size() == 1; }, 5000));

    // While the game goes on only pausing is offered; it tells the watchers.
    room->Btn_RExtRoomClick();
    EXPECT_TRUE(room->Mnu_ExtMtnRm->isEnabled());
    EXPECT_FALSE(room->Mnu_ExtDelRm->isEnabled());
    room->PMU_ExtRm->hide();
    room->Mnu_ExtMtnRm->trigger();
    for (Party* w : {&w1, &w2}) ASSERT_TRUE(w->logged(QStringLiteral("%1.Pause").arg(bc)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bocRoom() == nullptr; }, 5000));

    // The game goes on without the commentator, who then enters again.
    op.handler.dts_GOAppVRGmGoSt(relay, 1, 16, 16, 3400, 3, 3500, 3);
    ASSERT_TRUE(w1.logged(QStringLiteral("%1.ntRc_GmGoSt 16 16 1 3400 3 3500 3").arg(bc)));
    form->trsRoot().do_SendTrs(1410, {QString::number(bc), QString()});
    TFrameBocRoom* back = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (back = bocRoom()) != nullptr && back->isVisible(); }, 5000));
    for (Party* w : {&w1, &w2}) ASSERT_TRUE(w->logged(QStringLiteral("%1.CommentatorBack demo").arg(bc)));
    EXPECT_EQ(back->get_RoomNum(), bc);
    EXPECT_EQ(back->Relat_RMId, relay);
    EXPECT_EQ(back->gm_now_mode(), 2);
    const QList<QPoint> game{{3, 15}, {15, 3}, {16, 16}};
    EXPECT_EQ(pointsOf(std::as_const(back->Boc_BdMng()).SGF_Info().stone_id), game);
    EXPECT_EQ(back->Boc_BdMng().Now_Mod, TKXGoBocPSDMng::kModFollow);
    EXPECT_EQ(back->Boc_BdMng().Logic_Board().get_StoneColor(16, 16), 1);
    EXPECT_EQ(back->Boc_SmallBdMng().Logic_Board().get_StoneColor(16, 16), 1);
    ASSERT_NE(back->ScmDgm_BOC().get_dgmlist(2), nullptr);
    EXPECT_EQ(back->ScmDgm_BOC().get_dgmlist(2)->front()->sdgm_note, QStringLiteral("开局"));

    // Once the game is over only ending is offered, and it deletes the broadcast.
    op.handler.dts_GOAppVRGmOver(relay, QStringLiteral("B+R"), QStringLiteral("中盘"), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return back->gm_now_mode() == 3; }, 5000));
    EXPECT_TRUE(back->get_FrameTitleInfo().endsWith(QStringLiteral("B+R")));
    back->Btn_RExtRoomClick();
    EXPECT_FALSE(back->Mnu_ExtMtnRm->isEnabled());
    EXPECT_TRUE(back->Mnu_ExtDelRm->isEnabled());
    back->PMU_ExtRm->hide();
    back->Mnu_ExtDelRm->trigger();
    for (Party* w : {&w1, &w2}) ASSERT_TRUE(w->logged(QStringLiteral("%1.Over").arg(bc)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bocRoom() == nullptr; }, 5000));
}

}  // namespace

}  // namespace main_window_go_boc_room_test
