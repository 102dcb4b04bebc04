// Two real Go programs play through the test peer while a third watches and
// bets: the watcher's room shows the bet strip, the bet dialog composes and
// places the bet, the white player bets on himself, and the result settles
// both bets (the balances move in the watcher's program and at the peer); a
// game ended by an agreed draw is void and gives the stakes back. A bet
// item chosen in the dialog's slots goes with the stake, once per area.
// In Chinese chess, chess, draughts and gomoku rooms the dialog names each
// game's colours, the watcher's bet on the first mover's colour is a bet on
// that player, the details list each bettor under his side's colour, and
// the first mover's win pays it. The details page that the server's record
// opens in a third program lists each program's bet under its side.

#include "GamesFixture.h"
#include "WindowCalls.h"

#include "PeerEconomy.h"
#include "TestPeer.h"

namespace programs {
namespace {

const QString kBetDialog = QStringLiteral("TDlgRmBetIfAll");
const QString kMoneyBox = QStringLiteral("TDlgSelfMnyBox");

QJsonObject rule9() {
    return {{"base", 10}, {"sec", 30}, {"count", 3}, {"road", 9}, {"kind", 2}, {"takebacks", 2}, {"colour", 1}};
}

class BetProgramsTest : public GameProgramsTest {
protected:
    static QJsonObject control(const QJsonObject& widgets, const QString& name) {
        return widgets.value("controls").toObject().value(name).toObject();
    }

    // Waits until the bet dialog's control shows text.
    static bool dialogShows(Program& p, const QString& name, const QString& text) {
        return p.waitFor(
            in(kBetDialog, "widgets"),
            [&](const QJsonObject& w) {
                const QJsonObject c = control(w, name);
                return c.value("visible").toBool() && c.value("text").toString() == text;
            },
            kWaitMs);
    }

    static bool clickIn(Program& p, const QString& name) {
        return p.call(in(kBetDialog, "click", {{"name", name}})).value("ok").toBool();
    }

    // The room's bet strip takes bets; the bet button opens the dialog.
    static bool openBetDialog(Program& p, qint32 room) {
        const bool open = p.waitFor(
            {{"cmd", "widgets"}, {"room", room}},
            [](const QJsonObject& w) {
                const QJsonObject b = control(w, "SBtn_ToBet");
                return b.value("visible").toBool() && b.value("enabled").toBool();
            },
            kWaitMs);
        return open && p.click(room, "SBtn_ToBet") &&
               p.waitFor(
                   in(kBetDialog, "widgets"), [](const QJsonObject& w) { return w.value("ok").toBool(); }, kWaitMs);
    }

    static bool ownCopper(Program& p, qint64 copper) {
        return p.waitFor(
            {{"cmd", "userContests"}},
            [&](const QJsonObject& s) { return s.value("copper").toString() == QString::number(copper); }, kWaitMs);
    }

    bool peerCopper(const QString& user, qint64 copper) {
        return QTest::qWaitFor([&] { return peer.relay()->contestScheduler().copperOf(user) == copper; }, kWaitMs);
    }

    // demo (black) and u1002 (white) paired, u1003 watching; the watcher
    // has 50,000 copper and white 30,000.
    struct Table {
        Program* black = nullptr;
        Program* white = nullptr;
        Program* watcher = nullptr;
        qint32 room = 0;
    };
    Table seat() {
        peer.relay()->contestScheduler().setCopper("u1003", 50000);
        peer.relay()->contestScheduler().setCopper("u1002", 30000);
        Table t{open("demo", kGo), open("u1002", kGo), open("u1003", kGo)};
        if (!t.black || !t.white || !t.watcher) return {};
        t.room = pair(*t.black, *t.white, kGoConditions, rule9());
        if (t.room <= 0) return {};
        t.watcher->call("enter", {{"room", t.room}});
        if (!t.watcher->roomHas(t.room, [](const QJsonObject& r) { return r.value("type").toInt() == 3; })) return {};
        return t;
    }

    // The watcher bets 20,000 on black through the dialog.
    void watcherBetsOnBlack(const Table& t) {
        Program& w = *t.watcher;
        ASSERT_TRUE(openBetDialog(w, t.room));
        // The players with their levels in Go as the hall lists them.
        EXPECT_TRUE(w.waitFor(
            in(kBetDialog, "widgets"),
            [](const QJsonObject& d) {
                return control(d, "Lbl_Bet_UsFst").value("text").toString() == QStringLiteral("Demo(9级)") &&
                       control(d, "Lbl_Bet_UsSct").value("text").toString() == QStringLiteral("Ruoshui(4级)");
            },
            kWaitMs))
            << compact(w.call(in(kBetDialog, "widgets"))).toStdString();
        // A watcher chooses the side first.
        EXPECT_TRUE(dialogShows(w, "Lbl_BetSel_Nt", QStringLiteral("请选择押注：黑方胜 还是 白方胜？")));
        ASSERT_TRUE(clickIn(w, "SBtn_Bet_Fst"));
        EXPECT_TRUE(dialogShows(w, "Lbl_SfOwner", "50,000"));
        ASSERT_TRUE(dialogShows(w, "Lbl_SfBetCt", "0"));
        ASSERT_TRUE(clickIn(w, "SBtn_ToBet_W"));
        ASSERT_TRUE(dialogShows(w, "Lbl_SfBetCt", "10,000"));
        ASSERT_TRUE(clickIn(w, "SBtn_ToBet_W"));
        ASSERT_TRUE(dialogShows(w, "Lbl_SfBetCt", "20,000"));
        EXPECT_TRUE(dialogShows(w, "Lbl_SfOwner", "30,000"));
        w.call(in(kBetDialog, "grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsBetDialog.png")}}));
        ASSERT_TRUE(clickIn(w, "SBtn_ToBet"));
        EXPECT_TRUE(peerCopper("u1003", 30000));
        EXPECT_TRUE(ownCopper(w, 30000));
        EXPECT_TRUE(told(w, QStringLiteral("您已在 %1 号房间押注").arg(t.room)));
    }
};

TEST_F(BetProgramsTest, AWatchersBetIsSettledByTheResult) {
    const Table t = seat();
    ASSERT_TRUE(t.room > 0);
    watcherBetsOnBlack(t);

    // White may bet only on himself: the side is set without a choice.
    ASSERT_TRUE(openBetDialog(*t.white, t.room));
    EXPECT_TRUE(dialogShows(*t.white, "Lbl_SfOwner", "30,000"));
    // The server's record names the watcher's bet on black with his level in Go.
    EXPECT_TRUE(t.white->waitFor(
        in(kBetDialog, "rows", {{"name", "LstVw_Ctrl_Fst"}}),
        [](const QJsonObject& r) {
            return r.value("rows").toArray() == QJsonArray{QJsonArray{"", "Beifeng", QStringLiteral("11级"), "20,000",
                                                                      QStringLiteral("无"), QStringLiteral("一级")}};
        },
        kWaitMs))
        << compact(t.white->call(in(kBetDialog, "rows", {{"name", "LstVw_Ctrl_Fst"}}))).toStdString();
    EXPECT_FALSE(control(t.white->call(in(kBetDialog, "widgets")), "Lbl_BetSel_Nt").value("visible").toBool());
    ASSERT_TRUE(clickIn(*t.white, "SBtn_ToBet_W"));
    ASSERT_TRUE(dialogShows(*t.white, "Lbl_SfBetCt", "10,000"));
    ASSERT_TRUE(clickIn(*t.white, "SBtn_ToBet"));
    EXPECT_TRUE(peerCopper("u1002", 20000));

    // The strip of every program shows the shares: 2 to 1 for black.
    for (Program* p : {t.black, t.white, t.watcher})
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "widgets"}, {"room", t.room}},
            [](const QJsonObject& w) {
                return control(w, "Lbl_Rate_Fst").value("text").toString() == "1.5" &&
                       control(w, "Lbl_Rate_Sct").value("text").toString() == "3.0" &&
                       control(w, "Img_Fst").value("text").toString() == QStringLiteral("黑") &&
                       control(w, "Img_Sct").value("text").toString() == QStringLiteral("白");
            },
            kWaitMs))
            << p->user().toStdString();
    t.watcher->call("grab", {{"room", t.room}, {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsBetRoom.png")}});

    // Black, who has not bet, asks for the details: the server's record opens
    // the details page with each program's bettor in his side's list of the
    // first area, and black's own row empty.
    ASSERT_TRUE(t.black->click(t.room, "SBtn_BetInfo"));
    EXPECT_TRUE(t.black->waitFor(
        in(kBetDialog, "widgets"),
        [](const QJsonObject& d) {
            return control(d, "SBtn_BtIf_Area_1").value("visible").toBool() &&
                   !control(d, "SBtn_BtIf_Area_2").value("visible").toBool() &&
                   !control(d, "Lbl_Area_1").value("visible").toBool() &&
                   !control(d, "Lbl_Bet_Area").value("visible").toBool();
        },
        kWaitMs))
        << compact(t.black->call(in(kBetDialog, "widgets"))).toStdString();
    const auto listRows = [](Program& p, const char* list) {
        return p.call(in(kBetDialog, "rows", {{"name", list}})).value("rows").toArray();
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return listRows(*t.black, "LstVw_Ctrl_Fst") ==
                       QJsonArray{QJsonArray{"", "Beifeng", QStringLiteral("11级"), "20,000", QStringLiteral("无"),
                                             QStringLiteral("一级")}} &&
                   listRows(*t.black, "LstVw_Ctrl_Sct") ==
                       QJsonArray{QJsonArray{"", "Ruoshui", QStringLiteral("4级"), "10,000", QStringLiteral("无"),
                                             QStringLiteral("一级")}};
        },
        kWaitMs))
        << compact(QJsonObject{{"first", listRows(*t.black, "LstVw_Ctrl_Fst")},
                               {"second", listRows(*t.black, "LstVw_Ctrl_Sct")}})
               .toStdString();
    EXPECT_EQ(listRows(*t.black, "LstVw_Ctrl"),
              (QJsonArray{QJsonArray{"", "1", QStringLiteral("无"), "0", QStringLiteral("无")}}));
    const QJsonObject blackDetails = t.black->call(in(kBetDialog, "widgets"));
    EXPECT_EQ(control(blackDetails, "Lbl_BetCt_Cap").value("text").toString(), QStringLiteral("押注总额"));
    EXPECT_EQ(control(blackDetails, "Lbl_BtClr_Sct").value("text").toString(), QStringLiteral("【 白 】押注名单"));
    t.black->call(in(kBetDialog, "grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsBetDetails.png")}}));
    ASSERT_TRUE(clickIn(*t.black, "SBtn_ShowSct"));
    t.black->call(
        in(kBetDialog, "grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsBetDetailsWhite.png")}}));
    ASSERT_TRUE(clickIn(*t.black, "SBtn_Close"));

    // The details from the watcher's kept record, which both bets updated.
    ASSERT_TRUE(t.watcher->click(t.room, "SBtn_BetInfo"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return listRows(*t.watcher, "LstVw_Ctrl_Fst").size() == 1 &&
                   listRows(*t.watcher, "LstVw_Ctrl_Sct").size() == 1 &&
                   listRows(*t.watcher, "LstVw_Ctrl_Fst").at(0).toArray().at(3).toString() == "20,000" &&
                   listRows(*t.watcher, "LstVw_Ctrl_Sct").at(0).toArray().at(3).toString() == "10,000";
        },
        kWaitMs));
    ASSERT_TRUE(clickIn(*t.watcher, "SBtn_Top_3"));
    t.watcher->call(in(kBetDialog, "grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsBetPlayers.png")}}));
    ASSERT_TRUE(clickIn(*t.watcher, "SBtn_Close"));

    // White resigns: the watcher takes his stake and white's.
    ASSERT_TRUE(t.white->click(t.room, "Btn_ToLoss"));
    EXPECT_TRUE(peerCopper("u1003", 60000));
    EXPECT_TRUE(peerCopper("u1002", 20000));
    EXPECT_TRUE(told(*t.watcher, QStringLiteral("押注铜币 20,000，获得铜币 30,000，净赚 10,000")));
    EXPECT_TRUE(ownCopper(*t.watcher, 60000));
    EXPECT_TRUE(told(*t.white, QStringLiteral("押注未获胜")));
    // Betting is over: the strip takes no more bets.
    EXPECT_TRUE(t.watcher->waitFor(
        {{"cmd", "widgets"}, {"room", t.room}},
        [](const QJsonObject& w) {
            return control(w, "SBtn_ToBet").value("visible").toBool() &&
                   !control(w, "SBtn_ToBet").value("enabled").toBool();
        },
        kWaitMs));
}

TEST_F(BetProgramsTest, AnAgreedDrawIsVoidAndGivesTheStakeBack) {
    const Table t = seat();
    ASSERT_TRUE(t.room > 0);
    watcherBetsOnBlack(t);

    // Black offers a draw and white agrees (boxes answer yes).
    ASSERT_TRUE(t.black->click(t.room, "Btn_StandOff"));
    EXPECT_TRUE(peerCopper("u1003", 50000));
    EXPECT_TRUE(told(*t.watcher, QStringLiteral("押注无效：押注铜币 20,000，已退还铜币 20,000")));
    EXPECT_TRUE(ownCopper(*t.watcher, 50000));
}

TEST_F(BetProgramsTest, ABetItemGoesWithTheStakeOncePerArea) {
    constexpr qint32 kWhistle = 1001;
    peer.relay()->economy().give("u1002", kWhistle, 2);
    const Table t = seat();
    ASSERT_TRUE(t.room > 0);
    Program& white = *t.white;
    ASSERT_TRUE(openBetDialog(white, t.room));
    EXPECT_TRUE(white.waitFor(
        in(kBetDialog, "widgets"),
        [](const QJsonObject& d) {
            return control(d, "Img_St1").value("enabled").toBool() && !control(d, "Img_St2").value("enabled").toBool();
        },
        kWaitMs));
    ASSERT_TRUE(clickIn(white, "Img_St1"));
    ASSERT_TRUE(clickIn(white, "SBtn_ToBet_W"));
    ASSERT_TRUE(dialogShows(white, "Lbl_SfBetCt", "10,000"));
    EXPECT_TRUE(white.waitFor(
        in(kBetDialog, "widgets"),
        [](const QJsonObject& d) {
            return control(d, "ChkBx_St1").value("checked").toBool() &&
                   control(d, "Img_Sts_Bk1").value("visible").toBool();
        },
        kWaitMs));
    white.call(in(kBetDialog, "grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsBetItem.png")}}));
    ASSERT_TRUE(clickIn(white, "SBtn_ToBet"));
    EXPECT_TRUE(peerCopper("u1002", 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.relay()->economy().itemsOf("u1002", kWhistle) == 1; }, kWaitMs));

    // The details name the item staked; the slots stay closed in this area.
    ASSERT_TRUE(white.click(t.room, "SBtn_BetInfo"));
    EXPECT_TRUE(white.waitFor(
        in(kBetDialog, "rows", {{"name", "LstVw_Ctrl"}}),
        [](const QJsonObject& r) {
            const QJsonArray rows = r.value("rows").toArray();
            return !rows.isEmpty() && rows.first().toArray().contains(QStringLiteral("铜哨"));
        },
        kWaitMs));
    // White's side's bettor list names the item and the bet level beside the amount.
    EXPECT_TRUE(white.waitFor(
        in(kBetDialog, "rows", {{"name", "LstVw_Ctrl_Sct"}}),
        [](const QJsonObject& r) {
            const QJsonArray rows = r.value("rows").toArray();
            return rows.size() == 1 && rows.first().toArray().size() == 6 &&
                   rows.first().toArray().at(3).toString() == "10,000" &&
                   rows.first().toArray().at(4).toString() == QStringLiteral("铜哨") &&
                   !rows.first().toArray().at(5).toString().isEmpty();
        },
        kWaitMs))
        << compact(white.call(in(kBetDialog, "rows", {{"name", "LstVw_Ctrl_Sct"}}))).toStdString();
    ASSERT_TRUE(clickIn(white, "SBtn_Top_1"));
    EXPECT_TRUE(white.waitFor(
        in(kBetDialog, "widgets"),
        [](const QJsonObject& d) {
            return !control(d, "Img_St1").value("enabled").toBool() &&
                   !control(d, "ChkBx_St1").value("enabled").toBool();
        },
        kWaitMs));
    ASSERT_TRUE(clickIn(white, "SBtn_Close"));

    // The program counts what the server counts: one whistle left on the
    // own items page of the money box.
    ASSERT_TRUE(white.waitFor(
        {{"cmd", "click"}, {"name", "SBtn_SelfMny"}, {"hidden", true}},
        [](const QJsonObject& r) { return r.value("ok").toBool(); }, kWaitMs));
    ASSERT_TRUE(white.waitFor(
        in(kMoneyBox, "click", {{"name", "SBtn_Lft_5"}}), [](const QJsonObject& r) { return r.value("ok").toBool(); },
        kWaitMs));
    EXPECT_TRUE(white.waitFor(
        in(kMoneyBox, "widgets"),
        [](const QJsonObject& w) {
            const QJsonObject count = control(w, "Lbl_SPc_SfOw1_1");
            return count.value("visible").toBool() && count.value("text").toString() == QStringLiteral("【 1 】");
        },
        kWaitMs))
        << compact(control(white.call(in(kMoneyBox, "widgets")), "Lbl_SPc_SfOw1_1")).toStdString();
}

// A server whose area maximum is below the program's own checks the first
// bet against it as every later one: nothing is paid.
TEST_F(BetProgramsTest, AFirstBetOverTheServersAreaMaximumIsRefused) {
    peer.relay()->roomBets().setAreaMax(15000);
    const Table t = seat();
    ASSERT_TRUE(t.room > 0);
    Program& white = *t.white;
    ASSERT_TRUE(openBetDialog(white, t.room));
    ASSERT_TRUE(clickIn(white, "SBtn_ToBet_W"));
    ASSERT_TRUE(clickIn(white, "SBtn_ToBet_W"));
    ASSERT_TRUE(dialogShows(white, "Lbl_SfBetCt", "20,000"));
    ASSERT_TRUE(clickIn(white, "SBtn_ToBet"));
    EXPECT_TRUE(told(white, QStringLiteral("每个押注区最多押注 3 次。"))) << white.boxes().join('|').toStdString();
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("u1002"), 30000);
}

// The item the program offered is gone at the server: the bet is refused
// as an operation that failed, not as betting closed, and nothing is paid.
TEST_F(BetProgramsTest, ABetWithAnItemTheUserNoLongerOwnsIsRefused) {
    constexpr qint32 kWhistle = 1001;
    peer.relay()->economy().give("u1002", kWhistle, 1);
    const Table t = seat();
    ASSERT_TRUE(t.room > 0);
    Program& white = *t.white;
    ASSERT_TRUE(openBetDialog(white, t.room));
    ASSERT_TRUE(white.waitFor(
        in(kBetDialog, "widgets"), [](const QJsonObject& d) { return control(d, "Img_St1").value("enabled").toBool(); },
        kWaitMs));
    peer.relay()->economy().give("u1002", kWhistle, 0);
    ASSERT_TRUE(clickIn(white, "Img_St1"));
    ASSERT_TRUE(clickIn(white, "SBtn_ToBet_W"));
    ASSERT_TRUE(dialogShows(white, "Lbl_SfBetCt", "10,000"));
    ASSERT_TRUE(clickIn(white, "SBtn_ToBet"));
    EXPECT_TRUE(told(white, QStringLiteral("操作失败 ！ 比赛不存在"))) << white.boxes().join('|').toStdString();
    EXPECT_FALSE(white.boxes().join('|').contains(QStringLiteral("本房间当前没有押注")));
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("u1002"), 30000);
}

// A game other than Go: its pairing and the colours of its first and
// second player as the bet dialog and the room's bet strip name them.
struct BetGame {
    const char* name;
    int game;
    const char* dialog;
    QJsonObject rule;
    const char* firstWin;
    const char* secondWin;
    const char* firstMark;
    const char* secondMark;
    // The game's names of the levels the peer lists: the watcher's 9, the players' 5.
    const char* watcherLevel;
    const char* playerLevel;
};

void PrintTo(const BetGame& g, std::ostream* os) { *os << g.name; }

class BetGamesProgramsTest : public BetProgramsTest, public ::testing::WithParamInterface<BetGame> {};

TEST_P(BetGamesProgramsTest, TheWatchersBetOnTheFirstMoversColourIsPaidByItsWin) {
    const BetGame& g = GetParam();
    peer.relay()->contestScheduler().setCopper("u1003", 50000);
    for (const char* player : {"demo", "u1002"}) {
        peer.relay()->contestScheduler().setCopper(player, 30000);
        peer.relay()->setGameLevel(player, g.game, 5);
    }
    peer.relay()->setGameLevel("u1003", g.game, 9);
    const QString watcherLevel = QString::fromUtf8(g.watcherLevel);
    const QString playerLevel = QString::fromUtf8(g.playerLevel);
    Program* watcher = open("u1003", g.game);
    ASSERT_TRUE(watcher);
    const Pairing paired = openPaired(g.game, QLatin1String(g.dialog), g.rule);
    ASSERT_GT(paired.room, 0);
    const qint32 room = paired.room;
    ASSERT_TRUE(enter(*watcher, room));

    // The dialog names the first mover first, in his colour.
    ASSERT_TRUE(openBetDialog(*watcher, room));
    const QString firstWin = QString::fromUtf8(g.firstWin);
    const QString secondWin = QString::fromUtf8(g.secondWin);
    const QString firstNick = peer.relay()->nicknameOf(paired.first->user());
    EXPECT_TRUE(watcher->waitFor(
        in(kBetDialog, "widgets"),
        [&](const QJsonObject& d) {
            return control(d, "Lbl_Bet_UsFst").value("text").toString() == firstNick + '(' + playerLevel + ')' &&
                   control(d, "SBtn_Bet_Fst").value("text").toString() == QStringLiteral("押 ") + firstWin &&
                   control(d, "SBtn_Bet_Sct").value("text").toString() == QStringLiteral("押 ") + secondWin;
        },
        kWaitMs))
        << compact(watcher->call(in(kBetDialog, "widgets"))).toStdString();
    EXPECT_TRUE(
        dialogShows(*watcher, "Lbl_BetSel_Nt", QStringLiteral("请选择押注：%1 还是 %2？").arg(firstWin, secondWin)));
    ASSERT_TRUE(clickIn(*watcher, "SBtn_Bet_Fst"));
    ASSERT_TRUE(clickIn(*watcher, "SBtn_ToBet_W"));
    ASSERT_TRUE(clickIn(*watcher, "SBtn_ToBet_W"));
    ASSERT_TRUE(dialogShows(*watcher, "Lbl_SfBetCt", "20,000"));
    watcher->call(in(kBetDialog, "grab",
                     {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsBet_%1.png").arg(QLatin1String(g.name))}}));
    ASSERT_TRUE(clickIn(*watcher, "SBtn_ToBet"));
    EXPECT_TRUE(peerCopper("u1003", 30000));

    // The second player stakes on himself: his side is set.
    Program& second = *paired.second;
    ASSERT_TRUE(openBetDialog(second, room));
    EXPECT_FALSE(control(second.call(in(kBetDialog, "widgets")), "Lbl_BetSel_Nt").value("visible").toBool());
    ASSERT_TRUE(clickIn(second, "SBtn_ToBet_W"));
    ASSERT_TRUE(dialogShows(second, "Lbl_SfBetCt", "10,000"));
    ASSERT_TRUE(clickIn(second, "SBtn_ToBet"));
    EXPECT_TRUE(peerCopper(second.user(), 20000));

    // The strip marks the sides in the game's colours, 2 to 1 for the first.
    EXPECT_TRUE(watcher->waitFor(
        {{"cmd", "widgets"}, {"room", room}},
        [&](const QJsonObject& w) {
            return control(w, "Lbl_Rate_Fst").value("text").toString() == "1.5" &&
                   control(w, "Img_Fst").value("text").toString() == QString::fromUtf8(g.firstMark) &&
                   control(w, "Img_Sct").value("text").toString() == QString::fromUtf8(g.secondMark);
        },
        kWaitMs));

    // The details name each bettor's side in the game's colours and his level in the game.
    ASSERT_TRUE(watcher->click(room, "SBtn_BetInfo"));
    const QString secondNick = peer.relay()->nicknameOf(second.user());
    const auto listRows = [&](const char* list) {
        return watcher->call(in(kBetDialog, "rows", {{"name", list}})).value("rows").toArray();
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QJsonArray first = listRows("LstVw_Ctrl_Fst");
            const QJsonArray second = listRows("LstVw_Ctrl_Sct");
            return first.size() == 1 && first.at(0).toArray().at(1).toString() == "Beifeng" &&
                   first.at(0).toArray().at(2).toString() == watcherLevel &&
                   first.at(0).toArray().at(3).toString() == "20,000" && second.size() == 1 &&
                   second.at(0).toArray().at(1).toString() == secondNick &&
                   second.at(0).toArray().at(2).toString() == playerLevel &&
                   second.at(0).toArray().at(3).toString() == "10,000";
        },
        kWaitMs))
        << compact(QJsonObject{{"first", listRows("LstVw_Ctrl_Fst")}, {"second", listRows("LstVw_Ctrl_Sct")}})
               .toStdString();
    const QJsonObject details = watcher->call(in(kBetDialog, "widgets"));
    EXPECT_EQ(control(details, "Lbl_BtClr_Fst").value("text").toString(),
              QStringLiteral("【 %1 】押注名单").arg(QString::fromUtf8(g.firstMark)));
    EXPECT_EQ(control(details, "Lbl_BtClr_Sct").value("text").toString(),
              QStringLiteral("【 %1 】押注名单").arg(QString::fromUtf8(g.secondMark)));
    watcher->call(
        in(kBetDialog, "grab",
           {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsBetDetails_%1.png").arg(QLatin1String(g.name))}}));
    // The players page names each player with his level.
    ASSERT_TRUE(clickIn(*watcher, "SBtn_Top_3"));
    EXPECT_TRUE(dialogShows(*watcher, "Lbl_UsIf_Nk_Fst", firstNick));
    EXPECT_TRUE(dialogShows(*watcher, "Lbl_UsIf_Lv_Fst", playerLevel));
    EXPECT_TRUE(dialogShows(*watcher, "Lbl_UsIf_SctScr_Nick", secondNick));
    watcher->call(
        in(kBetDialog, "grab",
           {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsBetPlayers_%1.png").arg(QLatin1String(g.name))}}));
    ASSERT_TRUE(clickIn(*watcher, "SBtn_Close"));

    // The second player resigns: the first mover's win pays the watcher.
    ASSERT_TRUE(second.click(room, "Btn_ToLoss"));
    EXPECT_TRUE(peerCopper("u1003", 60000));
    EXPECT_TRUE(told(*watcher, QStringLiteral("押注铜币 20,000，获得铜币 30,000，净赚 10,000")));
    EXPECT_TRUE(ownCopper(*watcher, 60000));
    EXPECT_TRUE(told(second, QStringLiteral("押注未获胜")));
    EXPECT_TRUE(peerCopper(second.user(), 20000));
}

INSTANTIATE_TEST_SUITE_P(
    Games, BetGamesProgramsTest,
    ::testing::Values(BetGame{"cchess",
                              1,
                              "TDlgCCGmConsult",
                              {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
                              "红方胜",
                              "黑方胜",
                              "红",
                              "黑",
                              "2级",
                              "6级"},
                      BetGame{"ichess",
                              2,
                              "TDlgICGmConsult",
                              {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
                              "白方胜",
                              "黑方胜",
                              "白",
                              "黑",
                              "2级",
                              "6级"},
                      BetGame{"draughts",
                              3,
                              "TDlgPDGmConsult",
                              {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}},
                              "白方胜",
                              "黑方胜",
                              "白",
                              "黑",
                              "2级",
                              "6级"},
                      BetGame{"gomoku",
                              4,
                              "TDlgWZQGmConsult",
                              {{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}},
                              "黑方胜",
                              "白方胜",
                              "黑",
                              "白",
                              "10级",
                              "14级"}),
    [](const ::testing::TestParamInfo<BetGame>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace programs
