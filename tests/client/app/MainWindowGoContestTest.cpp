// The real main window (demo) plays a Go contest game against a second,
// net-level client (u1002) through the test peer in relay mode: the room the
// contest opens, the guess of the first mover, the start, moves both ways,
// counting with a dead stone marked by the other side, both confirmations,
// black's result proposal and its acceptance, which the peer reports as the
// game's end; and a player who loses the connection during the game and
// comes back.

#include "GoGameWindow.h"

#include "client/app/CZKMFormGoContest.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/hall/CFrameHall.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/net/TKXGONETUtils.h"
#include "client/app/CZKMFormGoWatch.h"
#include "client/go/CDialogGameLookOn.h"
#include "client/go/CKXGoLookOnStudyMng.h"
#include "client/protocol/CKXGoTrsBean.h"
#include "client/room/TDlgCtGmFullScrInterface.h"
#include "client/protocol/ContestGameMessages.h"
#include "client/room/TDlgZKCntGuessFst.h"
#include "platform/LanguageTexts.h"
#include "tests/client/protocol/ContestFrames.h"
#include "tests/client/protocol/GoRelayClient.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace main_window_go_contest_test {

namespace {

using gotest::RelayClient;
using Mng = TKXGoZKCntGmMng;

constexpr qint32 kRoom = 700;
// A game of a personal score contest in Go.
const QString kGame = QStringLiteral("3~g~0~5~7~D~x~2~14");
constexpr int kWhite = 2;

// A waiting room of the hall, sent behind other frames: the window handles
// frames in order, so once the hall lists it, those before it are handled.
QByteArray hallRoomFrame(qint32 number) {
    net::SequenceBuilder room;
    room.integer(number).integer(3).integer(1).integer(0).string("u1").string("14").integer(0);
    room.string("").string("").integer(0).integer(1).string("").boolean(false).integer(0).string("");
    room.boolean(false).boolean(false).boolean(false).integer(0);
    return TKXGONETUtils::crt_Msg(2, 108, room.build());
}

// What the net-level client's contest messages bring, as lines.
class ContestCalls final : public TKXZKCtGmTarget {
public:
    explicit ContestCalls(const QString& self) : self_(self) {}
    QString selfUserId() const override { return self_; }
    void dRec_ZKGm_GmReady(qint32 r, qint32 c, bool) override { add("Ready", r, QString::number(c)); }
    void dRec_ZKGm_GmGusFst(qint32 r, bool) override { add("Guess", r, {}); }
    void dRec_ZKGm_GmStart(qint32 r, const QString&, const QString& first, bool, qint32, qint32, qint32,
                           qint32) override {
        add("Start", r, first);
    }
    void dRec_ZKGm_GmRmNotSt(const TKXZKCtGmRoomNotStarted& room) override { add("Room", room.roomid, room.gmid); }
    void dRec_UsRjtGm(qint32 r, const QString&) override { add("Refused", r, {}); }
    void dts_GoZKGm_CmStRm(const TKXZKCtGmGoRoomState& s) override { add("State", s.roomid, {}); }
    void dts_GoZKGm_RecGoStone(qint32 r, const QString& usid, qint32, qint32, qint32 c, qint32 x, qint32 y) override {
        add("Stone", r, QStringLiteral("%1 %2 %3 %4").arg(usid).arg(c).arg(x).arg(y));
    }
    void dts_GoZKGm_RecCalcReq(qint32 r, const QString& usid) override { add("CalcReq", r, usid); }
    void dts_GoZKGm_RecCalcRsp(qint32 r, const QString& usid, bool a) override {
        add("CalcRsp", r, usid + (a ? QStringLiteral(" 1") : QStringLiteral(" 0")));
    }
    void dts_GoZKGm_RecCalcDdStn(qint32 r, qint32 x, qint32 y) override {
        add("Dead", r, QStringLiteral("%1 %2").arg(x).arg(y));
    }
    void dts_GoZKGm_RecCalcDBAlive(qint32 r, qint32 x, qint32 y) override {
        add("Seki", r, QStringLiteral("%1 %2").arg(x).arg(y));
    }
    void dts_GoZKGm_RecCalOver(qint32 r, const QString& usid) override { add("CalOver", r, usid); }
    void dts_GoZKGm_RecResult(qint32 r, const QString& w, const QString& s) override { add("Result", r, w + ' ' + s); }
    void dts_GoZKGm_RecGmCtn(qint32 r) override { add("Continue", r, {}); }
    void dts_GoZKGm_RecGameOver(qint32 r, const QString& w, const QString& s) override { add("Over", r, w + ' ' + s); }
    void dts_GoZKGm_RecGmUsComBack(const TKXZKCtGmGoComeBack& b) override { add("Back", b.roomid, b.usid); }
    void dts_GoZKGm_RecStdOff(qint32 r, const QString& usid) override { add("StdOff", r, usid); }
    void dts_GoZKGm_RecRspStdOff(qint32 r, const QString& usid, bool) override { add("RspStdOff", r, usid); }

    QStringList calls;

private:
    void add(const char* what, qint32 room, const QString& rest) {
        calls << QStringLiteral("%1 %2 %3").arg(QLatin1String(what)).arg(room).arg(rest).trimmed();
    }
    QString self_;
};

// The net-level client with the contest messages besides the Go play ones.
struct ContestClient {
    explicit ContestClient(const QString& id) : net(id), calls(id) {
        registerContestGameMessages(net.root, net, calls);
    }
    bool arrives(const QString& call) {
        return QTest::qWaitFor([&] { return calls.calls.contains(call); }, 5000);
    }
    TKXZKCtGmSender sender() { return TKXZKCtGmSender(net.root); }
    RelayClient net;
    ContestCalls calls;
};

// A full-screen contest window holding a contest room, with boxes of its own.
class FullScreenWindow final : public TDlgCtGmFullScrInterface {
public:
    FullScreenWindow(TZKMForm& form, TFmGOZKCntGmRm& hosted, const TKXZKGuessPictures& pictures, TKXQueryBoxes& boxes)
        : TDlgCtGmFullScrInterface(form.uiContext(), pictures, boxes, &form), room(&hosted) {
        set_RoomNum(hosted.get_RoomNum());
        auto* layout = new QVBoxLayout(Panel_SPF_ContBase);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addWidget(&hosted);
    }
    void upd_AllDlgTitle(const QString& titstr) override { setS_Title(titstr); }
    TKXGoFrameInterface* get_GmRmFrame() const override { return room; }

    TFmGOZKCntGmRm* room;
};

QString relayHallScript() {
    QString script = apptest::hallPeerScript();
    script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"), QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
    return QStringLiteral("relay\n") + script;
}

class MainWindowGoContestTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override {
        startPeer(relayHallScript());
        ASSERT_TRUE(peer.isRelaying());
    }

    // The contest operations the peer received, in order.
    QList<qint32> contestOps() const {
        QList<qint32> ops;
        for (const qint32 op : peer.receivedOps(PeerPort::Normal))
            if (op >= 5003 && op <= 5125) ops << op;
        return ops;
    }

    static bool memoHas(const TFmGOZKCntGmRm& room, const QString& text) {
        return !text.isEmpty() && room.memoLines().join('\n').contains(text);
    }

    // The scheduler's room of a game not started in room 700: user 1 (level
    // 10) and user 2 (level 9), the countdown, an added game, the users.
    static SerObjectPtr roomBody(const QString& user1, const QString& user2, qint32 countdown, bool added,
                                 const QStringList& users) {
        net::SequenceBuilder list;
        for (const QString& id : users) list.string(id);
        return net::SequenceBuilder()
            .integer(kRoom)
            .string("C1")
            .string(kGame)
            .string(user1)
            .string(user1)
            .integer(10)
            .integer(1500)
            .string(user2)
            .string(user2)
            .integer(9)
            .integer(1400)
            .integer(countdown)
            .boolean(added)
            .boolean(false)
            .sequence(list)
            .build();
    }

    // The scheduler puts on the game of demo (user 1) and u1002 in room 700;
    // demo guesses to move first and the game starts with demo on black.
    TFmGOZKCntGmRm* startGame(TZKMForm& form, ContestClient& other) {
        int guesses = 0;
        form.goContest().runGuessDialog = [&](TDlgZKCntGuessFst& dialog) {
            ++guesses;
            dialog.show();
            screenshot(dialog, "go_contest_guess.png");
            return 0;
        };
        other.net.sendSingle(1, 5005, roomBody("demo", "u1002", 3, false, {"demo", "u1002"}));
        EXPECT_TRUE(other.arrives("Room 700 " + kGame));
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.goContest().get_GoZKCntGmRm(kRoom) != nullptr; }, 5000));
        TFmGOZKCntGmRm* room = form.goContest().get_GoZKCntGmRm(kRoom);
        if (!room) return nullptr;
        EXPECT_TRUE(other.arrives("Start 700 demo"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return room->Mng_CntGm().Now_Mod == Mng::kModPlaying; }, 5000));
        EXPECT_EQ(guesses, 1);
        EXPECT_EQ(room->status(), TFmGOZKCntGmRm::kUnderWay);
        EXPECT_EQ(room->is_SelfIsFirst(), 1);
        EXPECT_TRUE(room->user1IsFirst());
        return room;
    }

    // Both players logged in, the game started.
    TFmGOZKCntGmRm* openGame(TZKMForm& form) {
        form.resize(1100, 760);
        form.show();
        if (!loggedIn(form) || !other.net.logIn(peer.normalPort())) return nullptr;
        return startGame(form, other);
    }

    // demo plays b, u1002 answers with w; both boards take both stones.
    void exchange(TFmGOZKCntGmRm& room, ContestClient& other, QPoint b, QPoint w) {
        room.Mng_CntGm().on_BoardClick(b, Qt::LeftButton);
        ASSERT_TRUE(other.arrives(QStringLiteral("Stone 700 demo 1 %1 %2").arg(b.x()).arg(b.y())));
        other.sender().dts_GoZKGm_AppGoStone(kRoom, 590, 3, kWhite, w.x(), w.y());
        const TKXGoBoard& board = room.Mng_CntGm().Logic_Board();
        ASSERT_TRUE(QTest::qWaitFor([&] { return board.get_StoneColor(w.x(), w.y()) == kWhite; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return room.Mng_CntGm().Game_Turn; }, 5000));
    }

    ContestClient other{QStringLiteral("u1002")};
    // The full-screen window's own pictures and boxes.
    TKXZKGuessPictures fullPictures;
    apptest::RecordingQueryBoxes fullBoxes;
};

TEST_F(MainWindowGoContestTest, AContestGameFromTheGuessToTheReportedResult) {
    TZKMForm form(env());
    TFmGOZKCntGmRm* room = openGame(form);
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    EXPECT_TRUE(memoHas(*room, lang.text("GAME_READYGO")));
    EXPECT_EQ(room->SpTm_BK->text(), QStringLiteral("00:10:00"));
    EXPECT_TRUE(room->Pnl_Lft_BtmTlGm->isVisibleTo(room));
    EXPECT_FALSE(room->Pnl_Lft_BtmTlLkOn->isVisibleTo(room));

    exchange(*room, other, {2, 2}, {15, 15});
    exchange(*room, other, {2, 3}, {0, 3});
    EXPECT_EQ(room->Mng_CntGm().get_NowStCount(), 4);
    EXPECT_EQ(room->SpTm_WT->text(), QStringLiteral("00:09:50")) << "the mover's clock as the server reports it";

    // demo asks to count; u1002 agrees and marks a stone of his dead, which
    // on demo's board takes every white stone reached through empty points.
    QTest::mouseClick(room->Btn_AppCalc, Qt::LeftButton);
    ASSERT_TRUE(other.arrives("CalcReq 700 demo"));
    other.sender().dts_GoZKGm_AppCalcRsp(kRoom, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_CntGm().Now_Mod == Mng::kModCounting; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.shown.contains(lang.text("MSG_APPLYCALC")); }, 5000));
    other.sender().dts_GoZKGm_AppCalcDdStn(kRoom, kWhite, 0, 3);
    const TKXGoBoard& board = room->Mng_CntGm().Logic_Board();
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.dead_clwhite() == 2; }, 5000));
    EXPECT_TRUE(room->Btn_SureDead->isEnabled());
    screenshot(*room, "go_contest_room.png");

    // Both confirm; black's client (demo) proposes, u1002 accepts, and the
    // peer reports the end of the game.
    QTest::mouseClick(room->Btn_SureDead, Qt::LeftButton);
    ASSERT_TRUE(other.arrives("CalOver 700 demo"));
    other.sender().dts_GoZKGm_AppCalOver(kRoom);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !other.calls.calls.filter("Result 700 ").isEmpty(); }, 5000));
    const QStringList result = other.calls.calls.filter("Result 700 ").first().split(' ');
    ASSERT_EQ(result.size(), 4);
    EXPECT_EQ(result[2], QStringLiteral("demo")) << "white's stones are dead: black holds the board";
    other.sender().dts_GoZKGm_AppAgreeRst(kRoom, result[2], result[3]);
    ASSERT_TRUE(other.arrives("Over 700 demo " + result[3]));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->status() == TFmGOZKCntGmRm::kOver; }, 5000));
    EXPECT_TRUE(room->resultText().startsWith(lang.text("MSG_BLACKWIN"))) << room->resultText().toStdString();
    EXPECT_TRUE(memoHas(*room, room->resultText()));
    EXPECT_TRUE(room->Img_RstF_BK->isVisibleTo(room));
    EXPECT_FALSE(room->Img_RstF_WT->isVisibleTo(room));
    EXPECT_EQ(room->Mng_CntGm().Now_Mod, Mng::kModOver);
    EXPECT_TRUE(room->Btn_goStart->isEnabled()) << "the finished game is browsed";
    EXPECT_TRUE(room->get_FrameTitleInfo().endsWith(room->resultText()));
    // Browsed back to the first move, the study window opens there.
    room->Btn_goStart->click();
    room->Btn_goNext->click();
    ASSERT_EQ(room->Mng_CntGm().shown(), 1);
    room->Btn_RStudy->click();
    ASSERT_NE(form.goWatch().lookOnDialog(), nullptr);
    EXPECT_EQ(form.goWatch().lookOnDialog()->board().St_Index, 1);
    form.goWatch().lookOnDialog()->close();
    screenshot(form, "go_contest_over.png");

    const QList<qint32> expected{5005, 5003, 5101, 5101, 5101, 5101, 5103, 5105, 5107, 5111, 5111, 5113, 5115};
    EXPECT_EQ(contestOps(), expected);
}

// The ready countdown and the guess of the first mover bring the room's tab
// to the front and restore a minimised window; a game of gomoku, which has no
// contest room, opens nothing.
TEST_F(MainWindowGoContestTest, ReadyAndGuessBringTheRoomToTheFrontAndAGomokuGameOpensNothing) {
    TZKMForm form(env());
    TFmGOZKCntGmRm* room = openGame(form);
    ASSERT_NE(room, nullptr);
    int tab = -1;
    ASSERT_EQ(form.get_RoomFrame(kRoom, tab), room);
    for (const bool guess : {false, true}) {
        form.PageControl_Main->setCurrentIndex(0);
        form.showMinimized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMinimized(); }, 5000));
        if (guess) {
            form.goContest().runGuessDialog = [](TDlgZKCntGuessFst&) { return 0; };
            form.goContest().dRec_ZKGm_GmGusFst(kRoom, true);
        } else {
            form.goContest().dRec_ZKGm_GmReady(kRoom, 10, false);
        }
        EXPECT_EQ(form.PageControl_Main->currentIndex(), tab) << guess;
        EXPECT_FALSE(form.isMinimized()) << guess;
    }
    const int tabs = form.PageControl_Main->count();
    TKXZKCtGmRoomNotStarted gomoku;
    gomoku.roomid = kRoom + 1;
    gomoku.gmid = QStringLiteral("3~g~4~5~7~D~x~2~15");
    gomoku.players.usid1 = QStringLiteral("demo");
    gomoku.players.usid2 = QStringLiteral("u1002");
    form.goContest().dRec_ZKGm_GmRmNotSt(gomoku);
    EXPECT_EQ(form.PageControl_Main->count(), tabs);
    EXPECT_EQ(form.get_RoomFrame(kRoom + 1, tab), nullptr);
}

TEST_F(MainWindowGoContestTest, APlayerWhoLosesTheConnectionStopsTheGameUntilHeComesBack) {
    TZKMForm form(env());
    TFmGOZKCntGmRm* room = openGame(form);
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    exchange(*room, other, {3, 3}, {15, 15});
    ASSERT_TRUE(room->timers().clock_Running());

    other.net.socket.abort();
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->timers().countdown_Running(); }, 5000));
    EXPECT_TRUE(memoHas(*room, QStringLiteral("【 u1002 】") + lang.text("MSG_DISCONNECTSONE")));
    EXPECT_TRUE(room->SpTm_DisCnt->isVisibleTo(room));
    EXPECT_EQ(room->SpTm_DisCnt->text(), QStringLiteral("05 : 00"));
    EXPECT_FALSE(room->timers().clock_Running());
    EXPECT_FALSE(room->Btn_PassOne->isEnabled());
    EXPECT_TRUE(room->Mng_CntGm().IS_INDISCONT);
    room->Mng_CntGm().on_BoardClick({4, 4}, Qt::LeftButton);
    EXPECT_EQ(room->Mng_CntGm().Logic_Board().get_StoneColor(4, 4), gocolour::Empty)
        << "no move while a player is away";
    clock.advance(5000);
    room->timers().Timer_DisCtTimer();
    EXPECT_LT(room->timers().time_discont(), 300);
    EXPECT_NE(room->SpTm_DisCnt->text(), QStringLiteral("05 : 00")) << "the countdown runs";
    screenshot(*room, "go_contest_disconnected.png");

    // u1002 logs in again: both learn of his return with the clocks.
    ContestClient back(QStringLiteral("u1002"));
    ASSERT_TRUE(back.net.logIn(peer.normalPort()));
    ASSERT_TRUE(back.arrives("Back 700 u1002"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->timers().countdown_Running(); }, 5000));
    EXPECT_TRUE(memoHas(*room, QStringLiteral("【 u1002 】") + lang.text("MSG_DISCTCOMBACK")));
    EXPECT_FALSE(room->SpTm_DisCnt->isVisibleTo(room));
    EXPECT_FALSE(room->Mng_CntGm().IS_INDISCONT);
    EXPECT_TRUE(room->timers().clock_Running());
    EXPECT_TRUE(room->Btn_PassOne->isEnabled()) << "demo's turn again";
    room->Mng_CntGm().on_BoardClick({4, 4}, Qt::LeftButton);
    ASSERT_TRUE(back.arrives("Stone 700 demo 1 4 4"));
}

// u1002 offers a draw twice: demo is asked with Go's own caption, refuses
// the first (the game goes on) and accepts the second, which the server
// reports as a drawn game.
TEST_F(MainWindowGoContestTest, ADrawOfferIsRefusedThenAcceptedAndTheGameEndsDrawn) {
    TZKMForm form(env());
    TFmGOZKCntGmRm* room = openGame(form);
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    exchange(*room, other, {3, 3}, {15, 15});
    QList<TKXQueryRequest> asked;
    boxes.answerOf = [&](const TKXQueryRequest& request) {
        asked << request;
        return asked.size() == 1 ? 0 : 1;
    };

    other.sender().dts_GoZKGm_AppStdOff(kRoom);
    ASSERT_TRUE(other.arrives("RspStdOff 700 demo"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, lang.text("MSG_APPSTDOFF"));
    EXPECT_EQ(asked[0].text, lang.text("MSG_APPSTDOFF"));
    EXPECT_EQ(room->Mng_CntGm().Now_Mod, Mng::kModPlaying) << "a refusal leaves the game going";
    EXPECT_TRUE(room->timers().clock_Running());
    room->Mng_CntGm().on_BoardClick({4, 4}, Qt::LeftButton);
    ASSERT_TRUE(other.arrives("Stone 700 demo 1 4 4"));

    other.sender().dts_GoZKGm_AppStdOff(kRoom);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->status() == TFmGOZKCntGmRm::kOver; }, 5000));
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(room->resultText(), lang.text("MSG_GAMESTANDOFF"));
    EXPECT_TRUE(room->Img_RstF_EQ->isVisibleTo(room));
    EXPECT_TRUE(memoHas(*room, room->resultText()));
}

// The game starts before u1002 has come: he counts as away at once and the
// game waits; when he logs in, the server's come-back lets it go on.
// The game starts before u1009, whom the hall does not list, has come: he
// counts as away at once and the game waits; when he logs in, the server's
// come-back lets it go on.
TEST_F(MainWindowGoContestTest, APlayerMissingAtTheStartIsAwayUntilHeComes) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    form.goContest().runGuessDialog = [](TDlgZKCntGuessFst&) { return 0; };
    ASSERT_TRUE(peer.relayControl(TKXGONETUtils::crt_Msg(1, 5005, roomBody("demo", "u1009", 3, false, {"demo"}))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.goContest().get_GoZKCntGmRm(kRoom) != nullptr; }, 5000));
    TFmGOZKCntGmRm* room = form.goContest().get_GoZKCntGmRm(kRoom);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_CntGm().Now_Mod == Mng::kModPlaying; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->timers().countdown_Running(); }, 5000));
    EXPECT_TRUE(room->steps().is_Away(false));
    EXPECT_FALSE(room->steps().is_Away(true));
    EXPECT_TRUE(memoHas(*room, QStringLiteral("【 u1009 】") + lang.text("MSG_DISCONNECTSONE")));
    EXPECT_FALSE(room->timers().clock_Running());
    EXPECT_TRUE(room->Mng_CntGm().IS_INDISCONT);

    ContestClient late(QStringLiteral("u1009"));
    ASSERT_TRUE(late.net.logIn(peer.normalPort()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->timers().countdown_Running(); }, 5000));
    EXPECT_FALSE(room->steps().any_Away());
    EXPECT_TRUE(memoHas(*room, QStringLiteral("【 u1009 】") + lang.text("MSG_DISCTCOMBACK")));
    EXPECT_TRUE(room->timers().clock_Running());
    EXPECT_FALSE(room->Mng_CntGm().IS_INDISCONT);
}

TEST_F(MainWindowGoContestTest, ANoticeForTheRoomGoesToItsFullScreenWindow) {
    TZKMForm form(env());
    TFmGOZKCntGmRm* room = openGame(form);
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    exchange(*room, other, {3, 3}, {15, 15});

    // The room moves into a full-screen window; the game goes on there.
    auto window = std::make_unique<FullScreenWindow>(form, *room, fullPictures, fullBoxes);
    FullScreenWindow& full = *window;
    ASSERT_EQ(form.dialogs().CtGmDlg_List.add_Dlg(std::move(window)), kRoom);
    full.show();
    full.upd_AllDlgTitle(room->get_FrameTitleInfo());
    exchange(*room, other, {3, 4}, {15, 14});

    QTest::mouseClick(room->Btn_AppCalc, Qt::LeftButton);
    ASSERT_TRUE(other.arrives("CalcReq 700 demo"));
    other.sender().dts_GoZKGm_AppCalcRsp(kRoom, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_CntGm().Now_Mod == Mng::kModCounting; }, 5000));
    EXPECT_TRUE(fullBoxes.shown.contains(lang.text("MSG_APPLYCALC")));
    EXPECT_FALSE(boxes.shown.contains(lang.text("MSG_APPLYCALC")));
    screenshot(full, "go_contest_fullscreen.png");
}


// The server puts on an added game of u1002 (user 1) and demo: the countdown
// over the board shows plain seconds and holds the room; when the other
// entrant refuses the game, the countdown stops and the game never begins.
TEST_F(MainWindowGoContestTest, ARefusedAddedGameStopsTheCountdownOverTheBoard) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    ASSERT_TRUE(
        peer.relayControl(TKXGONETUtils::crt_Msg(1, 5005, roomBody("u1002", "demo", 30, true, {"u1002", "demo"}))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.goContest().get_GoZKCntGmRm(kRoom) != nullptr; }, 5000));
    TFmGOZKCntGmRm* room = form.goContest().get_GoZKCntGmRm(kRoom);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Pnl_GmReady->isVisibleTo(room); }, 5000));
    // The countdown (5001) follows the room in a pass of its own.
    constexpr qint32 kMark = 990001;
    ASSERT_TRUE(peer.sendOnNormal(hallRoomFrame(kMark)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.hallFrame()->get_RoomInfo_InAll(kMark) != nullptr; }, 5000));
    EXPECT_EQ(room->Lbl_RdyGm->text(), lang.text("ZKGM_GMADDPYVSRDY"));
    EXPECT_EQ(room->STmShow_GmReady->text(), QStringLiteral("30"));
    EXPECT_FALSE(room->Btn_RExtRoom->isEnabled()) << "a player may not leave his coming game";
    clock.advance(2000);
    EXPECT_EQ(room->STmShow_GmReady->text(), QStringLiteral("28"));
    screenshot(*room, "go_contest_ready.png");

    // The hall in sight and the window minimised: the refusal brings the room forward.
    int tab = -1;
    ASSERT_EQ(form.get_RoomFrame(kRoom, tab), room);
    form.PageControl_Main->setCurrentIndex(0);
    form.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMinimized(); }, 5000));
    ASSERT_TRUE(peer.sendOnNormal(
        TKXGONETUtils::crt_Msg(1, 5007, net::SequenceBuilder().integer(kRoom).string("C1").boolean(false).build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->Pnl_GmReady->isVisibleTo(room); }, 5000));
    EXPECT_EQ(form.PageControl_Main->currentIndex(), tab);
    EXPECT_FALSE(form.isMinimized());
    EXPECT_EQ(room->status(), TFmGOZKCntGmRm::kNotStarted);
    EXPECT_TRUE(room->Btn_RExtRoom->isEnabled());
    const qint32 left = room->countdown();
    clock.advance(40000);
    EXPECT_EQ(room->countdown(), left) << "the countdown stopped";
    EXPECT_EQ(room->STmShow_GmReady->text(), QStringLiteral("28"));
}

TEST_F(MainWindowGoContestTest, TheContestsAtLoginGiveTheGameItsBoardSize) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    // The contests at login hold C1, a contest played on 13 lines.
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(
        1, 3581,
        contestframes::loginState(net::SequenceBuilder().sequence(contestframes::userContest("C1", 13)),
                                  net::SequenceBuilder())
            .build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.goContest().contests().get_ContestInfo("C1") != nullptr; }, 5000));
    ASSERT_TRUE(other.net.logIn(peer.normalPort()));
    TFmGOZKCntGmRm* room = startGame(form, other);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->Mng_CntGm().Go_Road(), 13);
    EXPECT_EQ(room->GM_RuleInfo().game_road, 13);
    exchange(*room, other, {12, 12}, {0, 12});
    screenshot(*room, "go_contest_13.png");
}

TEST_F(MainWindowGoContestTest, TheRoomsOwnMenusAndItsDiagrams) {
    TZKMForm form(env());
    TFmGOZKCntGmRm* room = openGame(form);
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    const auto item = [&](const char* name) { return room->PopMenu_User->findChild<QAction*>(QLatin1String(name)); };
    const auto menuOn = [&](const char* usid) {
        room->WBsw_ChatInfo->callFunction(QStringLiteral("set_pm"), {QString::fromLatin1(usid)});
        room->PopMenu_User->hide();
    };

    // A manager (who plays here) may silence the players but not put them out.
    form.USER_INFO->ustp_ptf = 8;
    menuOn("u1002");
    EXPECT_TRUE(room->MenuUsMNG_FT->menuAction()->isVisible());
    EXPECT_TRUE(item("MenuUsMNG_FBTAllChat")->isEnabled());
    EXPECT_FALSE(item("MenuUsMNG_FBTRmEnter")->isEnabled());
    EXPECT_FALSE(item("MenuUsMNG_FBTPTCom")->isEnabled());
    EXPECT_FALSE(item("MenuUs_TickOff")->isVisible());
    menuOn("u1001");
    EXPECT_TRUE(item("MenuUsMNG_FBTRmEnter")->isEnabled());
    EXPECT_TRUE(item("MenuUsMNG_FBTPTCom")->isEnabled());
    // The own name offers only the user information.
    menuOn("demo");
    EXPECT_TRUE(item("MenuUs_Usinfo")->isVisible());
    EXPECT_FALSE(item("MenuUs_SdMsg")->isVisible());
    EXPECT_FALSE(room->MenuUsMNG_FT->menuAction()->isVisible());
    form.USER_INFO->ustp_ptf = 0;
    menuOn("u1001");
    EXPECT_TRUE(item("MenuUs_UsAddFd")->isVisible());
    EXPECT_TRUE(item("MenuUs_TrsMoney")->isVisible());
    EXPECT_FALSE(room->MenuUsMNG_FT->menuAction()->isVisible());

    // The judgement names the contest's sides.
    QAction* whiteWins = room->Menu_MngJdgGmRes->findChild<QAction*>(QStringLiteral("Menu_MngJdgFstLoss"));
    ASSERT_NE(whiteWins, nullptr);
    EXPECT_EQ(whiteWins->text(), lang.text("MENU_JDGWTWIN"));
    EXPECT_NE(room->Menu_MngJdgGmRes->findChild<QAction*>(QStringLiteral("Menu_MngJdgFstWin")), nullptr);

    // A diagram is announced in the watchers' pane at once and opens.
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_id = QStringLiteral("D9");
    dgm.sdgm_usid = QStringLiteral("u1002");
    dgm.sdgm_qpinfo = QStringLiteral("(;GM[1]FF[4]SZ[19];B[pd])");
    dgm.sdgm_note = QStringLiteral("a corner");
    ASSERT_NE(form.goTrsBean(), nullptr);
    form.goTrsBean()->dts_RecSmcDgm(kRoom, dgm);
    EXPECT_NE(room->shownDiagrams().get_SmcDgm(QStringLiteral("D9")), nullptr);
    EXPECT_TRUE(room->WBsw_ChatInfo->toPlainText().contains(QStringLiteral("a corner")));
    ASSERT_TRUE(room->WBsw_ChatInfo->callFunction(QStringLiteral("set_scdg"), {QStringLiteral("D9")}));
    ASSERT_NE(form.goWatch().lookOnDialog(), nullptr);
    EXPECT_TRUE(form.goWatch().lookOnDialog()->isVisible());
    form.goWatch().lookOnDialog()->close();
}

}  // namespace

}  // namespace main_window_go_contest_test
