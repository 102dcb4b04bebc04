// The real main window (demo) plays gomoku against a net-level client
// (u1002) through the test peer in relay mode: the window's application,
// the paired room on a tab of the window, the conditions u1002 proposes and
// the window agrees to in its dialog, the opening with u1002 keeping white
// and removing an offered fifth stone, and black's five on the window.

#include "GoGameWindow.h"

#include "client/gomoku/app/CZKMFormWZQGame.h"
#include "client/gomoku/CFmWZQNmGmRm.h"
#include "client/gomoku/CDlgWZQGmConsult.h"
#include "client/gomoku/protocol/CKXWZQTrsBean.h"
#include "platform/LanguageTexts.h"
#include "tests/client/protocol/GoRelayClient.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <QTimer>

namespace main_window_wzq_relay_test {

namespace {

using gotest::RelayClient;

constexpr int kBlack = 1;
constexpr int kWhite = 2;
constexpr int kDialogAgreed = 1;
constexpr qint32 kRoom = 100;

QString relayHallScript() {
    QString script = apptest::hallPeerScript();
    script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"), QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
    return QStringLiteral("relay\n") + script;
}

// Agrees to the gomoku conditions dialog once it is shown modally.
class ConsultAnswer {
public:
    explicit ConsultAnswer(const ServerConnection& connection) {
        QObject::connect(&timer_, &QTimer::timeout, [this, &connection] {
            auto* dlg = qobject_cast<TDlgWZQGmConsult*>(QApplication::activeModalWidget());
            if (!dlg) return;
            timer_.stop();
            insideMessage = connection.isHandlingMessage();
            shownRule.set_Rule(&dlg->Rule_Info, false);
            dlg->done(kDialogAgreed);
            answered = true;
        });
        timer_.start(20);
    }
    bool answered = false;
    // Whether a received message's handler waited on the dialog.
    bool insideMessage = false;
    TKXWZQGmRule shownRule;

private:
    QTimer timer_;
};

class MainWindowWZQRelayTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override {
        startPeer(relayHallScript());
        ASSERT_TRUE(peer.isRelaying());
    }

    // The gomoku operations the peer received, in order.
    QList<qint32> gomokuOps() const {
        QList<qint32> ops;
        for (const qint32 op : peer.receivedOps(PeerPort::Normal))
            if (op >= 50000 && op < 50200) ops << op;
        return ops;
    }
    int framesGot(const QString& head) const {
        return static_cast<int>(std::count_if(other.frames.begin(), other.frames.end(),
                                              [&](const QString& f) { return f.startsWith(head); }));
    }
    // u1002's move, as its client sends it.
    void otherStone(qint32 room, int x, int y) {
        other.send(0, 50020,
                   net::SequenceBuilder().integer(room).string("u1002").integer(590).integer(3).sequence(
                       net::SequenceBuilder().integer(x).integer(y).integer(kWhite)));
    }
    static void click(TFmWZQNmGmRm& room, int x, int y) {
        TKXWZQPaintCtrl& show = room.playManager().Ctrl_Show();
        QTest::mouseClick(&show.ctl_codlayer(), Qt::LeftButton, {}, show.cell_Rect(x, y).center());
    }
    static bool stoneShows(TFmWZQNmGmRm& room, int x, int y, int colour) {
        return QTest::qWaitFor(
            [&] {
                const TKXWZQStone* s = room.playManager().board().Get_StnInBd(x, y);
                return s && s->p_col == colour;
            },
            5000);
    }

    // The window applies; u1002 accepts; the window names a friendly game and
    // the peer pairs them in a room u1002 owns, on a new tab of the window.
    TFmWZQNmGmRm* pairedRoom(TZKMForm& form) {
        TZKMFormWZQGame* gomoku = form.games().unit<TZKMFormWZQGame>(kChessTypeGomoku);
        if (!gomoku) return nullptr;
        gomoku->wzqTrsBean().dSnd_NGm_ApplyGm(QStringLiteral("u1002"));
        if (!QTest::qWaitFor([&] { return other.got(QStringLiteral("50002/1 ")); }, 5000)) return nullptr;
        other.send(0, 50003, net::SequenceBuilder().integer(0).string("demo"));
        TFmWZQNmGmRm* room = nullptr;
        const bool opened = QTest::qWaitFor(
            [&] {
                int tbindex = -1;
                room = qobject_cast<TFmWZQNmGmRm*>(form.get_RoomFrame(kRoom, tbindex));
                return room != nullptr;
            },
            5000);
        return opened ? room : nullptr;
    }

    RelayClient other{QStringLiteral("u1002")};
};

TEST_F(MainWindowWZQRelayTest, TheWindowPlaysGomokuThroughTheOpeningToAFive) {
    TZKMForm form(env());
    form.resize(1200, 800);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    ASSERT_TRUE(other.logIn(peer.normalPort())) << other.frames.join('\n').toStdString();
    const platform::LanguageTexts& lang = form.langTexts();

    const qint32 roomid = kRoom;
    TFmWZQNmGmRm* room = pairedRoom(form);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(other.got(QStringLiteral("50006/1 ")));
    EXPECT_EQ(form.get_NowOpenRoomFrame(), room);
    EXPECT_EQ(form.PageControl_Main->tabText(form.PageControl_Main->currentIndex()),
              QStringLiteral("%1 号对局室").arg(roomid));

    // u1002 proposes 10 minutes, white for itself; the window's dialog shows
    // black for the window and the window agrees.
    ConsultAnswer consult(form.connection());
    other.send(0, 50010,
               net::SequenceBuilder()
                   .integer(roomid)
                   .integer(2)
                   .integer(2)
                   .integer(kWhite)
                   .integer(0)
                   .integer(15)
                   .integer(0)
                   .integer(0)
                   .boolean(false)
                   .boolean(false)
                   .integer(600)
                   .integer(0)
                   .integer(30)
                   .integer(3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return consult.answered; }, 5000));
    EXPECT_FALSE(consult.insideMessage) << "the conditions' handler waited on the dialog";
    EXPECT_EQ(consult.shownRule.stone_col, kBlack);
    EXPECT_EQ(consult.shownRule.tm_all, 600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("50013/1 ")); }, 5000));
    other.send(0, 50015, net::SequenceBuilder().integer(roomid).string("demo"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->is_SelfPlayGming(); }, 5000));
    EXPECT_EQ(room->firstUserId(), QStringLiteral("demo"));
    EXPECT_EQ(room->SpTm_BK_AllTm->text(), QStringLiteral("10:00"));
    EXPECT_TRUE(room->Btn_ToLoss->isEnabled());

    // The opening: the window lays black's three stones, u1002 keeps white,
    // plays the fourth, the window offers two fifth stones, u1002 removes one.
    click(*room, 8, 8);
    ASSERT_TRUE(stoneShows(*room, 8, 8, kWhite));
    click(*room, 6, 7);
    ASSERT_TRUE(stoneShows(*room, 6, 7, kBlack));
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesGot(QStringLiteral("50021/1 ")) == 2; }, 5000));
    other.send(0, 50026, net::SequenceBuilder().integer(roomid).string("u1002").string("demo").string("u1002"));
    otherStone(roomid, 8, 6);
    ASSERT_TRUE(stoneShows(*room, 8, 6, kWhite));
    click(*room, 5, 7);
    ASSERT_TRUE(stoneShows(*room, 5, 7, kBlack));
    click(*room, 2, 12);
    ASSERT_TRUE(stoneShows(*room, 2, 12, kBlack));
    screenshot(form, "wzq_window_opening.png");
    other.send(0, 50022, net::SequenceBuilder().integer(roomid).string("u1002").integer(590).integer(3).integer(6));
    ASSERT_TRUE(stoneShows(*room, 2, 12, WZQ_EMPTY));
    otherStone(roomid, 9, 9);
    ASSERT_TRUE(stoneShows(*room, 9, 9, kWhite));
    EXPECT_EQ(room->SpTm_Wt_AllTm->text(), QStringLiteral("09:50"));
    click(*room, 4, 7);
    ASSERT_TRUE(stoneShows(*room, 4, 7, kBlack));
    otherStone(roomid, 10, 10);
    ASSERT_TRUE(stoneShows(*room, 10, 10, kWhite));
    click(*room, 3, 7);

    // The five: the window reports it, the peer ends the game, black wins.
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->status() == TFmWZQNmGmRm::kOver; }, 5000));
    EXPECT_EQ(room->resultText(), lang.text(QStringLiteral("MSG_BLACKWIN")));
    EXPECT_FALSE(room->Img_RstF_BK->isHidden());
    EXPECT_TRUE(room->Memo_ResultInfo->toPlainText().contains(room->resultText()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("50046/1 ")); }, 5000));
    screenshot(form, "wzq_window_five.png");

    // The window's frames and u1002's, in the order of the game.
    const QList<qint32> expected{50001, 50003, 50005, 50010, 50012, 50015, 50020, 50020, 50026,
                                 50020, 50020, 50020, 50022, 50020, 50020, 50020, 50020, 50042};
    EXPECT_EQ(gomokuOps(), expected);
}

// The board's tool buttons show the skin's pictures the room's tips name.
TEST_F(MainWindowWZQRelayTest, TheBoardToolsShowThePicturesOfTheRoomsTips) {
    TZKMForm form(env());
    form.resize(1200, 800);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    ASSERT_TRUE(other.logIn(peer.normalPort())) << other.frames.join('\n').toStdString();
    TFmWZQNmGmRm* room = pairedRoom(form);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(showsTipPicture(form, room->Btn_FullScreenP, "bt_max.png"));
    EXPECT_TRUE(showsTipPicture(form, room->Btn_ShowCodP, "bt_cod.png"));
    toolsButtonFollowsItsPanel(form, room->Btn_ShowTools, *room->Pnl_Lft_BtmBase);
}

}  // namespace

}  // namespace main_window_wzq_relay_test
