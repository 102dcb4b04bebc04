// The real main window watches a Chinese chess broadcast through the test
// peer in relay mode: a net-level operator relays the game and a net-level
// commentator browses, studies and comments. The watcher, entering late,
// gets the whole game and the commentator's position; relayed moves join
// the record, the commentator's board reaches the big board and never
// changes the relayed record; the watcher browses alone and comes back.
// The main window as the commentator: its steps reach a net-level watcher.

#include "GoGameWindow.h"
#include "RecordRoomSkins.h"

#include "client/app/CZKMFormBets.h"
#include "client/app/CZKMFormCChsGame.h"
#include "client/cchess/TKXCCVRGmBocLkOnMng.h"
#include "client/cchess/room/CFmCCVRBocLKOnRm.h"
#include "client/cchess/room/CFmCCVRBocRm.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/WebPane.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "tests/client/protocol/CChsBroadcastParty.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace main_window_cchs_boc_watch_test {

namespace {

using cchess::TKXCCVRGmBocLkOnMng;
using cchstest::CChsParty;
using net::SequenceBuilder;

qint32 recordLength(const TKXCCVRGmBocLkOnMng& board) { return qint32(board.record().stone_id.size()); }

class MainWindowCChsBocWatchTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override {
        startRelayPeer();
        ASSERT_TRUE(peer.isRelaying());
    }

    // The main window logged in with the rule parameter for the
    // commentator's board; the operator's relay with two moves and the
    // commentator's broadcast on it.
    void open(TZKMForm& form, bool commentatorBoard) {
        ASSERT_NO_FATAL_FAILURE(startRelay(form, commentatorBoard));
        cm.handler.dts_CCAppCrtVRBocRoom(relay, QStringLiteral("live"), false, QString());
        bc = cm.waitOpened("crt_CCBocRoomTab");
        ASSERT_NE(bc, 0);
        move(7, 7, 4, 7);  // red's cannon to the centre
        move(7, 0, 6, 2);  // black's horse
    }
    // The main window logged in; the operator's relay started.
    void startRelay(TZKMForm& form, bool commentatorBoard) {
        form.resize(1150, 780);
        form.show();
        ASSERT_NE(loggedIn(form), nullptr);
        ASSERT_TRUE(form.CNTRULE_DIC);
        form.CNTRULE_DIC->pmt_boc_sstdy = commentatorBoard;
        for (CChsParty* p : {&op, &cm}) ASSERT_TRUE(p->client.logIn(peer.normalPort()));
        op.handler.dts_CCAppCrtVRGmRm(QStringLiteral("决赛"), false);
        relay = op.waitOpened("crt_CCRelayRoomTab");
        ASSERT_NE(relay, 0);
        cchess::KXCC_GAMEINFO info;
        info.rd_name = QStringLiteral("王天一");
        info.rd_level = QStringLiteral("特大");
        info.bk_name = QStringLiteral("郑惟桐");
        info.bk_level = QStringLiteral("特大");
        info.gm_name = QStringLiteral("决赛");
        info.gm_lmttm = 3600;
        op.handler.dts_CCAppUPVRGmInfo(relay, info);
        op.handler.dts_CCAppVRGmStart(relay);
        ASSERT_TRUE(op.logged(QStringLiteral("room%1.dts_NRvGmStart 1").arg(relay)));
    }
    void move(qint32 sx, qint32 sy, qint32 dx, qint32 dy) {
        op.handler.dts_CCAppVRGmGoSt(relay, sx, sy, dx, dy, 3600, 3, 3600, 3);
        const QString seen = QStringLiteral("room%1.ntRc_GmGoSt %2 %3 %4 %5").arg(bc).arg(sx).arg(sy).arg(dx).arg(dy);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return std::any_of(cm.log.cbegin(), cm.log.cend(),
                                   [&](const QString& l) { return l.startsWith(seen); });
            },
            5000))
            << seen.toStdString();
    }
    void diagram(qint32 stidx, const QString& note) {
        TKXOrvanSmcDgm dgm;
        dgm.sdgm_stdidx = stidx;
        dgm.sdgm_usid = cm.client.id;
        dgm.sdgm_note = note;
        cm.handler.dts_CCAppBOCMngScmDgm(bc, &dgm);
    }
    TFmCCVRBocLKOnRm* enter(TZKMForm& form) {
        form.trsRoot().do_SendTrs(1410, {QString::number(bc), QString()});
        TFmCCVRBocLKOnRm* room = nullptr;
        return QTest::qWaitFor([&] { return (room = form.findChild<TFmCCVRBocLKOnRm*>()) != nullptr; }, 5000) ? room
                                                                                                              : nullptr;
    }
    static bool paneHas(const TFmCCVRBocLKOnRm& room, const QString& text) {
        return QTest::qWaitFor([&] { return room.WB_GMVaryMsg->toPlainText().contains(text); }, 5000);
    }

    CChsParty op{QStringLiteral("u1002")};
    CChsParty cm{QStringLiteral("u1003")};
    qint32 relay = 0;
    qint32 bc = 0;
};

TEST_F(MainWindowCChsBocWatchTest, TheWatcherFollowsTheRelayAndTheCommentatorsBoard) {
    TZKMForm form(env());
    ASSERT_NO_FATAL_FAILURE(open(form, true));
    // Before the watcher comes the commentator browses back to move 1 and
    // comments it.
    cm.handler.dts_CCAppBOCMngChgSts(bc, TKXCCVRGmBocLkOnMng::kModBrowse, 1);
    diagram(1, QStringLiteral("炮二平五"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return cm.log.filter(QStringLiteral("room%1.rec_ScmDgmByBoc").arg(bc)).size() == 1; }, 5000));

    TFmCCVRBocLKOnRm* room = enter(form);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(form.PageControl_Main->currentWidget(), room->parentWidget());
    EXPECT_EQ(room->Relat_RMId, relay);
    TKXCCVRGmBocLkOnMng& big = room->Boc_BdMng();
    EXPECT_EQ(big.Mng_Mode, TKXCCVRGmBocLkOnMng::kModBrowse);
    EXPECT_EQ(big.get_IndexQPStep(), 1);
    EXPECT_EQ(recordLength(big), 2);
    EXPECT_TRUE(paneHas(*room, QStringLiteral("炮二平五")));
    EXPECT_EQ(room->Usid_RmOwner, cm.client.id);
    EXPECT_TRUE(room->shownUserIds().contains(cm.client.id));
    EXPECT_TRUE(room->get_FrameTitleInfo().contains(QStringLiteral("王天一")));
    // A user's diagram for the room reaches it through the handler's room lookup.
    TKXOrvanSmcDgm userDgm;
    userDgm.sdgm_id = QStringLiteral("d1");
    userDgm.sdgm_usid = cm.client.id;
    userDgm.sdgm_qpinfo = QStringLiteral("qp");
    userDgm.sdgm_note = QStringLiteral("看这步");
    form.cchsGame().cchsTrsBean()->dts_RecSmcDgm(bc, userDgm);
    EXPECT_NE(room->ScmDgm_User.get_SmcDgm(QStringLiteral("d1")), nullptr);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return room->WB_ChatInfo->toPlainText().contains(QStringLiteral("看这步")); }, 5000));

    // A relayed move joins the record; the browsing board stays.
    move(1, 9, 2, 7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recordLength(big) == 3; }, 5000));
    EXPECT_EQ(big.get_IndexQPStep(), 1);

    // The commentator follows the game, then studies a variation with a mark.
    cm.handler.dts_CCAppBOCMngChgSts(bc, TKXCCVRGmBocLkOnMng::kModFollow, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return big.Mng_Mode == TKXCCVRGmBocLkOnMng::kModFollow; }, 5000));
    EXPECT_EQ(big.get_IndexQPStep(), 3);
    EXPECT_EQ(room->Now_StIdx, 3);
    // A jump (never sent by a commentator's room) changes nothing; the
    // diagram behind it shows the jump was handled first.
    cm.client.send(0, 21147, SequenceBuilder().integer(bc).integer(1));
    diagram(3, QStringLiteral("跳转之后"));
    EXPECT_TRUE(paneHas(*room, QStringLiteral("跳转之后")));
    EXPECT_EQ(big.Mng_Mode, TKXCCVRGmBocLkOnMng::kModFollow);
    EXPECT_EQ(big.get_IndexQPStep(), 3);
    cm.handler.dts_CCAppBOCMngChgSts(bc, TKXCCVRGmBocLkOnMng::kModStudy, 3);
    cm.handler.dts_CCAppBOCMngGoStep(bc, 1, 0, 2, 2);
    cm.handler.dts_CCAppBOCMngAddMark(bc, 4, 4, QStringLiteral("A"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return big.get_Marks().size() == 1; }, 5000))
        << big.Mng_Mode << " " << big.get_StudyMoves().size() << " " << cm.log.join(QChar(10)).toStdString();
    EXPECT_EQ(big.get_StudyMoves().size(), 1);

    // The relayed record stays the operator's.
    move(1, 0, 2, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recordLength(big) == 4; }, 5000));
    EXPECT_EQ(big.record().stone_id.at(2).src_pos, QPoint(1, 9));
    // A take-back while the board does not follow the game: the commentary
    // pane tells that its diagrams may no longer fit.
    op.handler.dts_CCAppVRGmPst(relay);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recordLength(big) == 3; }, 5000));
    EXPECT_TRUE(paneHas(*room, QStringLiteral("变化图输入有误，请检查后重新发送。")));

    // Own browsing and back to the commentator's board.
    room->Mnu_QPStudy->trigger();
    EXPECT_EQ(big.Mng_Mode, TKXCCVRGmBocLkOnMng::kModOwn);
    ASSERT_TRUE(room->Btn_goNext->isEnabled());
    room->Btn_goNext->Click();
    EXPECT_EQ(big.get_IndexQPStep(), 1);
    room->Mnu_SynVRGm->trigger();
    EXPECT_EQ(big.Mng_Mode, TKXCCVRGmBocLkOnMng::kModStudy);
    EXPECT_FALSE(room->Btn_goNext->isEnabled());

    // The room's bet strip shows once the room takes bets, its bet button usable.
    const QWidget* strip = room->findChild<QWidget*>(QStringLiteral("Panel_Bet"));
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isVisible());
    TKXZKRmBetBsInfo bets;
    bets.rbtbs_rmid = bc;
    bets.rbtbs_arct = 1;
    bets.rbtbs_nowa = 1;
    bets.rbtbs_status = 2;
    form.bets().dRec_NwBet_BsIf(bets);
    EXPECT_TRUE(strip->isVisible());
    const auto* toBet = strip->findChild<TKXImgGdiBitBtn*>(QStringLiteral("SBtn_ToBet"));
    ASSERT_NE(toBet, nullptr);
    EXPECT_TRUE(toBet->isVisible() && toBet->S_Enabled());
    // The step buttons in the small A skin, the board's buttons too,
    // transparent while hot.
    expectStepAndBoardButtons(*room, form.uiContext(), *form.RES_MIX, false, boardedge::SmallLook::BorderWhenHot);
    screenshot(form, "cchess_boc_watch_room.png");
    // The step strip over background picture 8, the players over picture 7.
    expectBackPicture(
        room->Image_LBtmBk, *room->Panel_LBTlsBase, form.uiContext(), 8,
        {room->Btn_goStart, room->Btn_goPres5, room->Btn_goPres, room->Btn_goNext, room->Btn_goNext5, room->Btn_goEnd});
    room->PageControl1->setCurrentIndex(1);
    expectBackPicture(room->Image_CompUserBase, *room->Panel_GMInfoTop, form.uiContext(), 7);
    // Each nick stands with its side's face: black's with the black piece, red's with the red one.
    EXPECT_EQ(room->Label_BlackName->text(), QStringLiteral("郑惟桐"));
    EXPECT_EQ(room->Label_WhiteName->text(), QStringLiteral("王天一"));
    EXPECT_EQ(room->Image_FstFace->objectName(), QStringLiteral("Image_RDFace"));
    EXPECT_TRUE(samePicture(room->ImgStone_S->pixmap().toImage(), form.RES_MIX->StoneIconList_CC.at(1)));
    EXPECT_TRUE(samePicture(room->ImgStone_F->pixmap().toImage(), form.RES_MIX->StoneIconList_CC.at(0)));
    screenshot(form, "cchess_boc_watch_room_info.png");
    room->PageControl1->setCurrentIndex(0);

    // The commentator ends the broadcast; the watcher leaves.
    cm.handler.dts_CCAppBOCMngDelExtRm(relay, bc);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Usid_RmOwner.isEmpty(); }, 5000));
    EXPECT_EQ(room->Label_BocMngUserInfo->text(), form.langTexts().text(QStringLiteral("BOC_MODEOVER")));
    room->Btn_RExtRoom->click();
    SequenceBuilder leave;
    leave.integer(relay).integer(bc);
    EXPECT_TRUE(sent(21160, leave));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.findChild<TFmCCVRBocLKOnRm*>() == nullptr; }, 5000));
}

TEST_F(MainWindowCChsBocWatchTest, WithoutTheRuleTheBigBoardFollowsTheGameOnly) {
    TZKMForm form(env());
    ASSERT_NO_FATAL_FAILURE(open(form, false));
    cm.handler.dts_CCAppBOCMngChgSts(bc, TKXCCVRGmBocLkOnMng::kModBrowse, 1);
    TFmCCVRBocLKOnRm* room = enter(form);
    ASSERT_NE(room, nullptr);
    TKXCCVRGmBocLkOnMng& big = room->Boc_BdMng();
    EXPECT_EQ(big.Mng_Mode, TKXCCVRGmBocLkOnMng::kModFollow);
    EXPECT_EQ(big.get_IndexQPStep(), 2);
    cm.handler.dts_CCAppBOCMngChgSts(bc, TKXCCVRGmBocLkOnMng::kModStudy, 2);
    cm.handler.dts_CCAppBOCMngGoStep(bc, 1, 9, 2, 7);
    diagram(2, QStringLiteral("still shown"));
    EXPECT_TRUE(paneHas(*room, QStringLiteral("still shown")));
    EXPECT_EQ(big.Mng_Mode, TKXCCVRGmBocLkOnMng::kModFollow);
    EXPECT_TRUE(big.get_StudyMoves().isEmpty());
    move(1, 9, 2, 7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return big.get_IndexQPStep() == 3; }, 5000));
}

// The main window comments: a net-level watcher (the commentator party's
// client) follows its browsing, its study move and its posted diagram.
TEST_F(MainWindowCChsBocWatchTest, TheCommentatorsStepsReachAWatcher) {
    TZKMForm form(env());
    ASSERT_NO_FATAL_FAILURE(startRelay(form, true));
    form.cchsGame().cchsTrsBean()->dts_CCAppCrtVRBocRoom(relay, QStringLiteral("live"), false, QString());
    TFmCCVRBocRm* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (room = form.findChild<TFmCCVRBocRm*>()) != nullptr; }, 5000));
    EXPECT_EQ(form.PageControl_Main->currentWidget(), room->parentWidget());
    bc = room->get_RoomNum();
    EXPECT_EQ(room->Relat_RMId, relay);
    cm.client.send(0, 904, SequenceBuilder().integer(bc).string(""));
    ASSERT_EQ(cm.waitOpened("crt_CCBocLkOnRoomTab"), bc);
    move(7, 7, 4, 7);
    move(7, 0, 6, 2);
    cchess::TKXCCVRGmBocMng& big = room->Boc_BdMng();
    ASSERT_TRUE(QTest::qWaitFor([&] { return big.record().stone_id.size() == 2; }, 5000));
    EXPECT_EQ(big.Mng_Mode, cchess::TKXCCVRGmBocMng::kModFollow);

    const auto watcherSaw = [&](const QString& call) { return cm.logged(QStringLiteral("room%1.").arg(bc) + call); };
    // A double click steps back twice, one more click forward again.
    QTest::mouseClick(room->Btn_goPres, Qt::LeftButton);
    QTest::mouseDClick(room->Btn_goPres, Qt::LeftButton);
    QTest::mouseRelease(room->Btn_goPres, Qt::LeftButton);
    EXPECT_EQ(big.get_IndexQPStep(), 0);
    EXPECT_TRUE(watcherSaw(QStringLiteral("ntRc_BC_Pres 1")));
    EXPECT_TRUE(watcherSaw(QStringLiteral("ntRc_BC_Pres 0")));
    QTest::mouseClick(room->Btn_goNext, Qt::LeftButton);
    EXPECT_EQ(big.get_IndexQPStep(), 1);
    room->Btn_Study->click();
    EXPECT_EQ(big.Mng_Mode, cchess::TKXCCVRGmBocMng::kModStudy);
    EXPECT_TRUE(watcherSaw(QStringLiteral("ntRc_BC_ChgMngMode 16 1")));
    big.click_Square({1, 0});
    big.click_Square({2, 2});
    EXPECT_TRUE(watcherSaw(QStringLiteral("ntRc_BC_GoStone 1 0 2 2")));
    EXPECT_EQ(big.record().stone_id.size(), 2) << "a study move never joins the relayed record";
    // The note holds 300 characters and goes out with its lines joined by CR LF.
    room->Memo_GmVaryText->setPlainText(QString(310, u'变'));
    EXPECT_EQ(room->Memo_GmVaryText->toPlainText().size(), 300);
    room->Memo_GmVaryText->setPlainText(QStringLiteral("马二进三\n炮八平五"));
    room->Btn_UpChange->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !cm.log.filter(QStringLiteral("room%1.rec_ScmDgmByBoc").arg(bc)).isEmpty(); }, 5000));
    EXPECT_TRUE(cm.log.filter(QStringLiteral("room%1.rec_ScmDgmByBoc").arg(bc))
                    .first()
                    .endsWith(QStringLiteral(":马二进三\r\n炮八平五")))
        << cm.log.filter(QStringLiteral("rec_ScmDgmByBoc")).join(u'|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Btn_UpChange->isEnabled(); }, 5000));
    screenshot(form, "cchess_boc_commentator_room.png");
    // The tool strip over background picture 11.
    expectBackPicture(room->Image_MnTlsBk, *room->Panel_LBTlsBase, form.uiContext(), 11);
    // The navigation, the study and the note stand under the big board; the
    // board's tools button hides and shows them.
    QWidget& tools = *room->Panel_LeftBotmToolsBase;
    for (QWidget* w : std::initializer_list<QWidget*>{room->Btn_goPres, room->Btn_Study, room->Memo_GmVaryText})
        EXPECT_TRUE(tools.isAncestorOf(w)) << w->objectName().toStdString();
    EXPECT_GE(tools.mapTo(room, QPoint(0, 0)).y(),
              room->Panel_LeftBase->mapTo(room, QPoint(0, 0)).y() + room->Panel_LeftBase->height());
    EXPECT_EQ(room->Btn_ShowTools->parentWidget(), room->Panel_LeftBase);
    // The step buttons in the small A skin, the board's buttons too, their
    // border while hot over the skin's hot picture.
    expectStepAndBoardButtons(*room, form.uiContext(), *form.RES_MIX, false,
                              boardedge::SmallLook::BorderWhenHotOverSkin, room->Btn_ShowTools);
    expectToolsButtonFollows(*room->Btn_ShowTools, tools, form.uiContext());

    // Leaving during the game pauses the broadcast for the watcher.
    room->exit_Room();
    EXPECT_TRUE(watcherSaw(QStringLiteral("ntRc_BC_extRmBocPause")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.findChild<TFmCCVRBocRm*>() == nullptr; }, 5000));
}

}  // namespace

}  // namespace main_window_cchs_boc_watch_test
