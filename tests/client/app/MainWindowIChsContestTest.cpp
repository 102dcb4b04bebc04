// The real main window (demo) watching a chess contest game through the test
// peer: the entry opens the contest room on a tab; moves the server passes on
// are checked before they reach the board.

#include "DraughtsWindowTest.h"

#include "client/app/CZKMFormCChsContest.h"
#include "client/app/CZKMFormIChsContest.h"
#include "client/controls/WebPane.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/net/ContestGameOps.h"
#include "client/net/ManagerOps.h"
#include "client/net/TKXGONETUtils.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace main_window_ichs_contest_test {

namespace {

constexpr qint32 kRoom = 720;

class MainWindowIChsContestTest : public pdwindow::DraughtsWindowTest {};

// A move of the entry or the wire: from, to, promotion code.
net::SequenceBuilder moveOf(int sx, int sy, int dx, int dy, int pwchg = 0) {
    return std::move(net::SequenceBuilder().integer(sx).integer(sy).integer(dx).integer(dy).integer(pwchg));
}

// The entry of a running game demo watches: u1002 (user 1, white) against
// u1003, with its moves.
net::SequenceBuilder watchedEntry(qint32 roomid, net::SequenceBuilder& moves) {
    net::SequenceBuilder b;
    b.integer(roomid).string("c1").string("c1-7").string("u1002").string("U2").integer(5).integer(0);
    b.string("u1003").string("U3").integer(5).integer(0).boolean(true).boolean(false).boolean(false);
    b.integer(500).integer(480).integer(0).integer(0).integer(0).integer(0).integer(0);
    b.integer(3).integer(-1).string(QString()).boolean(false);
    b.integer(600).integer(5).integer(0).integer(0);
    b.sequence(moves);
    b.sequence(net::SequenceBuilder().string("u1002").string("u1003").string("demo"));
    return b;
}

// Moves from a move body, from, to, the promotion code, hostile or not: a
// move from someone who does not play, out of turn, of the other side's
// piece, against the rules, off the board, or with a promotion code that is
// no piece, missing where a pawn reaches the last rank or given where none
// does, changes nothing; the next proper move, a pawn becoming a queen, is
// taken with its clock, and the board shows the queen.
TEST_F(MainWindowIChsContestTest, HostileMovesAreRefusedAndTheNextProperPromotionIsTaken) {
    TZKMForm form(env());
    form.show();
    ASSERT_TRUE(loggedIn(form));
    // demo watches u1002 (user 1, white) against u1003; white's a-pawn stands
    // on a7 after eight half-moves: a4 b5 axb5 a6 bxa6 c6 a7 c5.
    const int played[][4] = {{0, 6, 0, 4}, {1, 1, 1, 3}, {0, 4, 1, 3}, {0, 1, 0, 2},
                             {1, 3, 0, 2}, {2, 1, 2, 2}, {0, 2, 0, 1}, {2, 2, 2, 3}};
    net::SequenceBuilder moves;
    for (const auto& m : played) {
        net::SequenceBuilder move = moveOf(m[0], m[1], m[2], m[3]);
        moves.sequence(move);
    }
    net::SequenceBuilder b = watchedEntry(kRoom, moves);
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, 32000, b.build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ichsContest().get_ICZKCntGmRm(kRoom) != nullptr; }, 5000));
    TFmICZKCntGmRm& room = *form.ichsContest().get_ICZKCntGmRm(kRoom);
    EXPECT_EQ(form.dialogs().get_GmFullScrDlg(kRoom), nullptr);
    EXPECT_EQ(room.get_ChessType(), 2);
    ASSERT_EQ(room.manager().get_NowStCount(), 8);
    EXPECT_EQ(room.status(), TKXContestGameFrame::kStatusPlaying);

    struct Move {
        const char* what;
        const char* mover;
        qint32 sx, sy, dx, dy, pwchg;
    } const hostile[] = {
        {"not a player", "u1009", 0, 1, 1, 0, 10},
        {"a watcher's own id", "demo", 0, 1, 1, 0, 10},
        {"out of turn", "u1003", 2, 3, 2, 4, 0},
        {"the other side's piece", "u1002", 2, 3, 2, 4, 0},
        {"against the rules", "u1002", 7, 6, 7, 2, 0},
        {"off the board", "u1002", 7, 6, 8, -1, 0},
        {"a code that is no piece", "u1002", 0, 1, 1, 0, 9},
        {"a promotion without its piece", "u1002", 0, 1, 1, 0, 0},
        {"a piece where nothing promotes", "u1002", 7, 6, 7, 5, 10},
    };
    const auto send = [&](const Move& m, qint32 left) {
        return peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, 32002,
                                                        net::SequenceBuilder()
                                                            .integer(kRoom)
                                                            .string(m.mover)
                                                            .integer(left)
                                                            .integer(m.sx)
                                                            .integer(m.sy)
                                                            .integer(m.dx)
                                                            .integer(m.dy)
                                                            .integer(m.pwchg)
                                                            .build()));
    };
    for (const Move& m : hostile) ASSERT_TRUE(send(m, 1)) << m.what;
    ASSERT_TRUE(send({"proper", "u1002", 0, 1, 1, 0, 10}, 470));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room.manager().get_NowStCount() >= 9; }, 5000));
    QTest::qWait(100);
    ASSERT_EQ(room.manager().get_NowStCount(), 9);
    const ichess::KXIC_MOVPOS& taken = room.manager().Manul_Chs().stone_id.at(8);
    EXPECT_EQ(taken.src_pos, QPoint(0, 1));
    EXPECT_EQ(taken.dst_pos, QPoint(1, 0));
    EXPECT_EQ(taken.pwn_chg, ichess::KXIC_PROMOTE_QUEEN);
    EXPECT_EQ(room.SpTm_Wt_AllTm->text(), QStringLiteral("00:07:50"));
    EXPECT_EQ(room.status(), TKXContestGameFrame::kStatusPlaying);

    // The end shows the delayed watcher the whole game: a white queen on b8.
    room.dts_GameOver(TKXContestGameFrame::kUser2, QStringLiteral("WL-"));
    EXPECT_EQ(room.status(), TKXContestGameFrame::kStatusOver);
    EXPECT_EQ(room.manager().St_Index, 9);
    const ichess::KXIC_Stone queen = room.manager().board().stoneAt(QPoint(1, 0));
    EXPECT_EQ(queen.c_type, ichess::KXIC_QUEEN);
    EXPECT_EQ(queen.c_col, ichess::KXIC_COL_WHITE);
    EXPECT_FALSE(room.resultText().isEmpty());
    EXPECT_TRUE(room.Img_RstF_Sct->isVisibleTo(&room));
    screenshot(room, "ichess_contest_watcher_over.png");
}

// A player's chat line, a user's diagram and a player's lost connection
// reach the chess contest room: the line and the diagram's note in its chat
// pane, the lost player away with the clocks stopped.
TEST_F(MainWindowIChsContestTest, ChatDiagramsAndALostConnectionReachTheContestRoom) {
    TZKMForm form(env());
    form.show();
    ASSERT_TRUE(loggedIn(form));
    const qint32 roomid = kRoom + 12;
    // demo watches u1002 (user 1, white) against u1003 before any move.
    net::SequenceBuilder none;
    net::SequenceBuilder b = watchedEntry(roomid, none);
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, 32000, b.build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ichsContest().get_ICZKCntGmRm(roomid) != nullptr; }, 5000));
    TFmICZKCntGmRm& room = *form.ichsContest().get_ICZKCntGmRm(roomid);
    ASSERT_NE(form.ichsTrsBean(), nullptr);
    TKXIChsTrsBean& handler = *form.ichsTrsBean();

    // The contest's line comes first in the game log, the separator after it.
    const QStringList log = room.Memo_ResultInfo->lines();
    ASSERT_FALSE(room.gameInfo().isEmpty());
    const qsizetype at = log.indexOf(room.gameInfo());
    ASSERT_GE(at, 0) << log.join('\n').toStdString();
    EXPECT_FALSE(log.mid(0, at).contains(QStringLiteral("========="))) << log.join('\n').toStdString();
    ASSERT_LT(at + 1, log.size());
    EXPECT_EQ(log.at(at + 1), QStringLiteral("========="));
    // The contest room's lines carry no play room's "----------".
    EXPECT_FALSE(log.contains(QStringLiteral("----------"))) << log.join('\n').toStdString();

    handler.dotrs_ShowChatMsg(roomid, QStringLiteral("u1002"), QStringLiteral("good luck"));
    EXPECT_TRUE(room.WBsw_ChatInfo->toPlainText().contains(QStringLiteral("good luck")));
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_id = QStringLiteral("D7");
    dgm.sdgm_usid = QStringLiteral("u1002");
    dgm.sdgm_note = QStringLiteral("a sharp line");
    handler.dts_RecSmcDgm(roomid, dgm);
    EXPECT_TRUE(room.WBsw_ChatInfo->toPlainText().contains(QStringLiteral("a sharp line")));

    ASSERT_FALSE(room.steps().is_Away(false));
    // The lost player leaves the room's list only: the hall's lists keep him,
    // a blocked player stays blocked.
    TFrameHall* hall = form.hallFrame();
    ASSERT_NE(hall, nullptr);
    TKXGoUserInfo blocked;
    blocked.user_id = QStringLiteral("u1003");
    blocked.user_nickname = QStringLiteral("U3");
    hall->user_Add(2, &blocked, true);
    ASSERT_TRUE(hall->user_IsInPS(blocked.user_id));
    const bool listed = hall->get_UserInfo_InAll(blocked.user_id) != nullptr;
    handler.dotrs_IChsSNDisConnect(roomid, QStringLiteral("u1003"), QStringLiteral("U3"));
    EXPECT_TRUE(hall->user_IsInPS(blocked.user_id));
    EXPECT_EQ(hall->get_UserInfo_InAll(blocked.user_id) != nullptr, listed);
    EXPECT_TRUE(room.steps().is_Away(false));
    EXPECT_FALSE(room.timers().clock_Running());
    EXPECT_TRUE(room.SpTm_DisCnt->isVisibleTo(&room));
}

// A manager judges a game of either chess contest room from the room menu:
// each item sends the contest's judgement (room, 1 first mover wins, 2 loses,
// 3 a draw), never the play rooms' judgement.
TEST_F(MainWindowIChsContestTest, AManagersJudgementGoesToTheContest) {
    TZKMForm form(env());
    form.show();
    ASSERT_TRUE(loggedIn(form));
    form.USER_INFO->ustp_ptf = 8;
    struct Game {
        const char* name;
        qint32 room;
        qint32 entryOp;
        const char* firstWinsKey;
    } const games[] = {{"Chinese chess", kRoom + 10, 22000, "MENU_JDGRDWIN"},
                       {"chess", kRoom + 11, 32000, "MENU_JDGWTWIN"}};
    for (const Game& g : games) {
        // demo watches u1002 against u1003 before any move.
        net::SequenceBuilder none;
        net::SequenceBuilder b = watchedEntry(g.room, none);
        ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, g.entryOp, b.build()))) << g.name;
        TKXContestGameFrame* room = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                room = g.entryOp == 22000
                           ? static_cast<TKXContestGameFrame*>(form.cchsContest().get_CCZKCntGmRm(g.room))
                           : form.ichsContest().get_ICZKCntGmRm(g.room);
                return room != nullptr;
            },
            5000))
            << g.name;
        const struct {
            const char* item;
            qint32 jdg;
        } items[] = {{"Menu_MngJdgFstWin", 1}, {"Menu_MngJdgFstLoss", 2}, {"Menu_MngJdgHe", 3}};
        for (const auto& i : items) {
            QAction* item = room->Menu_MngJdgGmRes->findChild<QAction*>(QLatin1String(i.item));
            ASSERT_NE(item, nullptr) << g.name << " " << i.item;
            item->trigger();
            net::SequenceBuilder judged;
            judged.integer(g.room).integer(i.jdg);
            EXPECT_TRUE(sent(contestgameops::kOpJudgement, judged)) << g.name << " " << i.item;
        }
        EXPECT_EQ(room->Menu_MngJdgGmRes->findChild<QAction*>(QStringLiteral("Menu_MngJdgFstWin"))->text(),
                  form.langTexts().text(g.firstWinsKey))
            << g.name;
    }
    EXPECT_TRUE(bodiesOf(managerops::kOpMngJudge).isEmpty());
}

}  // namespace

}  // namespace main_window_ichs_contest_test
