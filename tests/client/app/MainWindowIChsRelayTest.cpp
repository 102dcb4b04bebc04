// The real main window (demo) plays international chess against a net-level
// client (u1002) through the test peer in relay mode: the application and
// its answer, the paired room on a tab of the window, the conditions dialog,
// the colours, a move each way, then the other side resigns and the room
// shows the result. A picture of the room is taken mid-game.

#include "GoGameWindow.h"

#include "client/app/CZKMFormIChsGame.h"
#include "client/hall/CDlgChsGmConsult.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "platform/LanguageTexts.h"
#include "tests/client/protocol/GoRelayClient.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace main_window_ichs_relay_test {

namespace {

using gotest::RelayClient;

constexpr qint32 kRoom = 100;

class MainWindowIChsRelayTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override {
        QString script = apptest::hallPeerScript();
        script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"),
                       QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
        startPeer(QStringLiteral("relay\n") + script);
        ASSERT_TRUE(peer.isRelaying());
    }

    // demo applies, u1002 accepts and agrees to ten minutes and five seconds
    // a move with demo on white; the game runs in room 100.
    TFrameICHSPlayRoom* startGame(TZKMForm& form) {
        form.resize(1100, 760);
        form.show();
        // u1002 first: the peer's own notices go to the last login, demo.
        if (!other.logIn(peer.normalPort()) || !loggedIn(form) || !form.ichsTrsBean()) return nullptr;
        form.ichsTrsBean()->dotrs_IChsGMApply(QStringLiteral("u1002"));
        if (!QTest::qWaitFor([&] { return other.got(QStringLiteral("30004/1 ")); }, 5000)) return nullptr;
        ichess::TKXIChsGameRuleInfo rule;
        rule.time_base = 600;
        rule.time_step = 5;
        rule.game_type = 2;
        rule.regt_count = 1;
        rule.stone_col = ichess::KXIC_COL_WHITE;
        bool agreed = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<TDlgICGmConsult*>(QApplication::activeModalWidget());
            if (!dlg) return;
            answer.stop();
            conditionsInsideMessage = form.connection().isHandlingMessage();
            conditionsNames = {dlg->Label_Req->text(), dlg->Label_Acp->text()};
            dlg->Rule_Info = rule;
            dlg->done(1);
            agreed = true;
        });
        answer.start(20);
        other.send(0, 30005, net::SequenceBuilder().integer(0).string("demo"));
        if (!QTest::qWaitFor([&] { return agreed && other.got(QStringLiteral("30052/0 ")); }, 8000)) return nullptr;
        TFrameICHSPlayRoom* room = form.ichsGame().get_IChsPlayRoom(kRoom);
        if (!room) return nullptr;
        other.send(1, 30053, net::SequenceBuilder().integer(0).integer(kRoom));
        return QTest::qWaitFor([&] { return room->Is_InGaming(); }, 5000) ? room : nullptr;
    }

    // A notice of the server to demo about room 100 (1200, 1204: u1002).
    void serverSends(qint32 type, qint32 op, net::SequenceBuilder& body) {
        peer.sendOnNormal(TKXGONETUtils::crt_Msg(type, op, body.build()));
    }

    RelayClient other{QStringLiteral("u1002")};
    bool conditionsInsideMessage = false;
    // The two players as the conditions dialog named them.
    QStringList conditionsNames;
};

TEST_F(MainWindowIChsRelayTest, TheWindowPlaysChessAgainstANetClientUntilItResigns) {
    TZKMForm form(env());
    // demo applies, u1002 accepts; the peer pairs them in a room demo owns,
    // demo fixes the conditions with white and u1002 agrees.
    TFrameICHSPlayRoom* room = startGame(form);
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(conditionsInsideMessage) << "the pairing's handler waited on the conditions dialog";
    const platform::LanguageTexts& lang = form.langTexts();
    EXPECT_EQ(form.PageControl_Main->currentWidget()->findChild<TFrameICHSPlayRoom*>(), room);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return other.hasFrame(30057, 0, net::SequenceBuilder().integer(kRoom).string("demo")); }, 5000));
    EXPECT_EQ(room->Mng_GamePlay().self_color, ichess::KXIC_COL_WHITE);
    EXPECT_TRUE(room->Memo_ResultInfo->toPlainText().contains(lang.text(QStringLiteral("GAME_READYGO"))));

    // demo plays e2-e4 on its board; u1002 answers e7-e5.
    ichess::TKXICGMPlayMng& board = room->Mng_GamePlay();
    const int u = board.painter().ST_UnitSz;
    const auto click = [&](int x, int y) {
        QTest::mouseClick(&board.painter().ctl_StMKLayer(), Qt::LeftButton, {}, QPoint(x * u + u / 2, y * u + u / 2));
    };
    click(4, 6);
    click(4, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("30101/0 ")); }, 5000));
    other.send(0, 30101,
               net::SequenceBuilder()
                   .integer(kRoom)
                   .string("u1002")
                   .integer(600)
                   .integer(4)
                   .integer(1)
                   .integer(4)
                   .integer(3)
                   .integer(-1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.get_HisStoneMVCount() == 2 && board.Game_Turn; }, 5000));
    EXPECT_TRUE(room->Btn_ToLoss->isEnabled());
    screenshot(form, "ichess_play_room.png");

    // u1002 resigns: white wins in the window.
    other.sendSingle(0, 30106, std::make_unique<TKXGONETSERIntegerObject>(kRoom));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->Is_InGaming(); }, 5000));
    EXPECT_EQ(room->gm_ovrst(), QStringLiteral("WL+"));
    EXPECT_TRUE(room->Img_RstF_WT->isVisibleTo(room));
    EXPECT_FALSE(room->lastSavedRecord().isEmpty());
}


// The conditions dialog names both players with their chess levels.
TEST_F(MainWindowIChsRelayTest, TheConditionsDialogNamesBothPlayersWithTheirLevels) {
    TZKMForm form(env());
    ASSERT_NE(startGame(form), nullptr) << other.frames.join('\n').toStdString();
    // "Demo ( 10级 )" for the own user, the same for u1002.
    ASSERT_EQ(conditionsNames.size(), 2);
    EXPECT_EQ(conditionsNames.filter(QStringLiteral("Demo ( ")).size(), 1) << conditionsNames.join('|').toStdString();
    EXPECT_EQ(conditionsNames.filter(QStringLiteral("Ruoshui ( ")).size(), 1)
        << conditionsNames.join('|').toStdString();
    for (const QString& name : conditionsNames) EXPECT_TRUE(name.endsWith(QStringLiteral(" )"))) << name.toStdString();
}

TEST_F(MainWindowIChsRelayTest, TheRoomMenuOpensUnderItsButton) {
    TZKMForm form(env());
    TFrameICHSPlayRoom* room = startGame(form);
    ASSERT_NE(room, nullptr);
    roomMenuOpensUnderItsButton(form, *room, "ichess_room_menu.png");
}

TEST_F(MainWindowIChsRelayTest, AnOpponentWhoLosesTheConnectionIsWaitedForAndLosesWhenHeStaysAway) {
    TZKMForm form(env());
    TFrameICHSPlayRoom* room = startGame(form);
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();

    serverSends(0, 1200, net::SequenceBuilder().integer(kRoom).string("u1002").string("Ruoshui"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->ShpLabel_DisCont->isVisibleTo(room); }, 5000));
    EXPECT_TRUE(room->timers().countdown_Running());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return boxes.shown.contains(QStringLiteral("Ruoshui ") + lang.text("MSG_DISCONNECTSONE")); }, 5000));

    serverSends(0, 1204, net::SequenceBuilder().integer(kRoom).string("u1002").string("Ruoshui"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->Is_InGaming(); }, 5000));
    EXPECT_EQ(room->gm_ovrst(), QStringLiteral("WT+")) << "black ran out of the wait: white wins";
    EXPECT_TRUE(room->Img_RstF_WT->isVisibleTo(room));
}

TEST_F(MainWindowIChsRelayTest, ARefereesJudgementEndsTheGame) {
    TZKMForm form(env());
    TFrameICHSPlayRoom* room = startGame(form);
    ASSERT_NE(room, nullptr);
    // 2: the first player (white) loses.
    serverSends(1, 2007, net::SequenceBuilder().integer(kRoom).integer(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->Is_InGaming(); }, 5000));
    EXPECT_EQ(room->gm_ovrst(), QStringLiteral("WJ-"));
}

}  // namespace

}  // namespace main_window_ichs_relay_test
