// The real main window (demo) plays a timed 9x9 Go game against a second,
// net-level client (u1002) through the test peer in relay mode: the
// application and its answer, the paired room, the conditions, the start,
// moves both ways, a pass, counting with a dead group marked by the other
// side, both confirmations and the agreed result, which ends in the game log.

#include "GoGameWindow.h"

#include "platform/LanguageTexts.h"
#include "tests/client/protocol/GoRelayClient.h"

#include <QLabel>
#include <QPushButton>

namespace main_window_go_relay_test {

namespace {

using gotest::RelayClient;

constexpr int kBlack = 1;
constexpr int kWhite = 2;

// The small hall in relay mode: each login is answered with its own id.
QString relayHallScript() {
    QString script = apptest::hallPeerScript();
    script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"), QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
    return QStringLiteral("relay\n") + script;
}

class MainWindowGoRelayTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override {
        startPeer(relayHallScript());
        ASSERT_TRUE(peer.isRelaying());
    }

    // The game operations the peer received, in order.
    QList<qint32> gameOps() const {
        QList<qint32> ops;
        for (const qint32 op : peer.receivedOps(PeerPort::Normal))
            if ((op >= 3 && op <= 6) || (op >= 601 && op <= 808)) ops << op;
        return ops;
    }

    RelayClient other{QStringLiteral("u1002")};
};

TEST_F(MainWindowGoRelayTest, TheWindowPlaysAgainstANetClientToTheAgreedCount) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    ASSERT_TRUE(other.logIn(peer.normalPort())) << other.frames.join('\n').toStdString();
    const platform::LanguageTexts& lang = form.langTexts();

    // demo applies, u1002 accepts; demo's window names a friendly game and
    // the peer pairs them in a room demo owns, where demo's window proposes a
    // timed 9x9 game in the conditions dialog.
    const TKXGOGameRuleInfo rule = rule9(10, 30, 3);
    apptest::ConditionsAnswer conditions(rule);
    form.dotrs_GMApply(QStringLiteral("u1002"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("4/0 ")); }, 5000));
    other.send(1, 4, net::SequenceBuilder().integer(0).string("demo"));
    const qint32 roomid = 100;
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.goGame().get_GamePlayRoom(roomid) != nullptr; }, 5000));
    ASSERT_TRUE(other.got(QStringLiteral("107/2 ")));
    EXPECT_EQ(peer.relayRoomMembers(roomid), (QStringList{"demo", "u1002"}));
    TFramePlayGoRoom* room = form.goGame().get_GamePlayRoom(roomid);
    const QString r = QString::number(roomid);

    ASSERT_TRUE(QTest::qWaitFor([&] { return conditions.answered; }, 5000));

    // The conditions reach u1002, who agrees; the window starts the game
    // on black.
    ASSERT_TRUE(other.callArrives("ShowGmReqDlg " + r + ' ' + gotest::ruleText(rule)))
        << other.target.calls.join('\n').toStdString();
    ASSERT_TRUE(other.play.sendProposalAnswer(roomid, true));
    ASSERT_TRUE(other.callArrives("GMBegin " + r + " demo 1")) << other.target.calls.join('\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->is_InGaming(); }, 5000));
    EXPECT_TRUE(logHas(*room, lang.text("MSG_GAMEPLAYOK")));
    EXPECT_EQ(room->Label_BlackTime->text(), QStringLiteral("00:10:00"));

    // Black builds a wall on the third line; white drops one stone inside
    // and then passes. Each move shows on the window's board.
    const QPoint blackMoves[] = {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}};
    const QPoint whiteMoves[] = {{0, 4}, {7, 7}, {6, 7}, {7, 6}};
    TKXGoBoard& board = room->Mng_GamePlay().Logic_Board();
    for (int i = 0; i < 5; ++i) {
        const QPoint b = blackMoves[i];
        room->Mng_GamePlay().on_BoardClick(b, Qt::LeftButton);
        ASSERT_TRUE(
            other.callArrives(QStringLiteral("PlayGoStone demo %1 %2 %3 1 600 3").arg(r).arg(b.x()).arg(b.y())));
        EXPECT_EQ(board.get_StoneColor(b.x(), b.y()), kBlack);
        if (i == 4) break;
        const QPoint w = whiteMoves[i];
        other.play.sendStone(roomid, kWhite, w.x(), w.y(), 600, 3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return board.get_StoneColor(w.x(), w.y()) == kWhite; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_GamePlay().Game_Turn; }, 5000));
    }
    EXPECT_EQ(board.play_history().stone_id.size(), 9);
    other.play.sendPass(roomid, 590, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(*room, lang.text("MSG_GOPASSONE")); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_GamePlay().Game_Turn; }, 5000));
    EXPECT_EQ(room->Label_WhiteTime->text(), QStringLiteral("00:09:50"));

    // The window asks to count, u1002 agrees and marks the inside stone dead.
    QTest::mouseClick(room->Btn_AppCalc, Qt::LeftButton);
    ASSERT_TRUE(other.callArrives("GMAPPCalcReq " + r));
    other.play.sendCountAnswer(roomid, true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return room->Mng_GamePlay().Now_Mod == TKXGoGamePlayManager::kModCounting; }, 5000));
    other.play.sendMarkDead(roomid, kWhite, 0, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.dead_clwhite() > 0; }, 5000));
    screenshot(form, "go_relay_counting.png");

    // Both confirm; the window, owning the room, sends the result and u1002
    // agrees to it.
    QTest::mouseClick(room->Btn_SureDead, Qt::LeftButton);
    ASSERT_TRUE(other.callArrives("GMCalOVERReq " + r));
    other.play.sendMarkOver(roomid);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !other.target.calls.filter("GMCalResultReq " + r + " demo ").isEmpty(); }, 5000))
        << other.target.calls.join('\n').toStdString();
    other.play.sendResultAgreed(roomid);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->is_InGaming(); }, 5000));
    EXPECT_TRUE(logHas(*room, lang.text("MSG_GAMEOVER")));
    EXPECT_TRUE(logHas(*room, lang.text("MSG_BLACKWIN") + QStringLiteral(" : ")));
    const QString sgf = QString::fromUtf8(testsupport::readFile(room->lastSavedRecord()));
    EXPECT_TRUE(sgf.contains(QStringLiteral("RE[BC+"))) << sgf.toStdString();

    // The peer saw the game's frames in the order they were played.
    const QList<qint32> expected{3,   4,   6,   601, 602, 605, 701, 701, 701, 701, 701, 701,
                                 701, 701, 701, 704, 801, 802, 803, 804, 804, 805, 806};
    EXPECT_EQ(gameOps(), expected);
}

}  // namespace

}  // namespace main_window_go_relay_test
