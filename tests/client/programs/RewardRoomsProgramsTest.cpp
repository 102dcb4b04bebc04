// Two real programs in the lottery room and in the random-reward room of
// the test peer: both see the same purchases and the server's draw, the
// holder of the winning kind is paid and sees it in his money box; a
// reward round opens after its countdown, each program gets the amount the
// server put in its box, and both see the winners and the boxes left.
// A bet item chosen in a slot of the lottery room goes with the purchase:
// the server takes it, and the slots are closed for the rest of the turn.
// The lottery room's chat line reaches the other program; a filtered word
// stays home with the civility tip; a name in the chat opens the user menu.

#include "ProgramsFixture.h"

#include "PeerEconomy.h"
#include "TestPeer.h"

#include <QDir>

namespace programs {
namespace {

constexpr qint32 kLottery = PeerRewardRooms::kLotteryRoom;
constexpr qint32 kReward = PeerRewardRooms::kRewardRoom;
constexpr qint64 kCopper = 100000;
// The reward room's waiting time (15 s) and a tick to spare.
constexpr qint64 kCountdownMs = 17000;

class RewardRoomsProgramsTest : public ProgramsTest {
protected:
    static QJsonObject in(qint32 room, const QString& cmd, QJsonObject args = {}) {
        args.insert("cmd", cmd);
        args.insert("room", room);
        return args;
    }

    static QJsonObject control(const QJsonObject& widgets, const QString& name) {
        return widgets.value("controls").toObject().value(name).toObject();
    }

    // Waits until the room's control shows text.
    static bool shows(Program& p, qint32 room, const QString& name, const QString& text, int ms = kWaitMs) {
        return p.waitFor(
            in(room, "widgets"),
            [&](const QJsonObject& w) { return control(w, name).value("text").toString() == text; }, ms);
    }

    static bool enabled(Program& p, qint32 room, const QString& name, bool on, int ms = kWaitMs) {
        return p.waitFor(
            in(room, "widgets"),
            [&](const QJsonObject& w) {
                const QJsonObject c = control(w, name);
                return !c.isEmpty() && c.value("enabled").toBool() == on;
            },
            ms);
    }

    static bool click(Program& p, qint32 room, const QString& name) {
        return p.waitFor(
            in(room, "click", {{"name", name}}), [](const QJsonObject& r) { return r.value("ok").toBool(); }, kWaitMs);
    }

    static bool enter(Program& p, qint32 room) {
        return p.call(QStringLiteral("enter"), {{"room", room}}).value("ok").toBool() &&
               p.waitFor(
                   in(room, "widgets"), [](const QJsonObject& w) { return w.value("ok").toBool(); }, kWaitMs);
    }

    static bool told(Program& p, const QString& text) {
        return p.waitFor(
            {{"cmd", "boxes"}},
            [&](const QJsonObject& b) {
                for (const QJsonValue& shown : b.value("shown").toArray())
                    if (shown.toString().contains(text)) return true;
                return false;
            },
            kWaitMs);
    }

    static QJsonArray winners(Program& p) {
        return p.call(in(kReward, "rows", {{"name", "ListView_RwdIf"}})).value("rows").toArray();
    }

    // Buys 100 stones of a kind.
    static bool buy(Program& p, int kind) {
        return click(p, kLottery, QStringLiteral("Img_Sel_%1").arg(kind)) && click(p, kLottery, "SBtn_ToBet_B") &&
               shows(p, kLottery, "Lbl_SfCount_Now", "100") && click(p, kLottery, "SBtn_Buy");
    }

    static void shoot(Program& p, qint32 room, const char* name) {
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        EXPECT_TRUE(p.call(in(room, "grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + QLatin1String(name)}}))
                        .value("ok")
                        .toBool());
    }

    // p's hall room list shows room's row with its kind and note.
    static bool hallRowsShow(Program& p, qint32 room, const char* kind, const char* note) {
        const QString id = QString::number(room);
        QJsonArray cells;
        const bool seen = p.waitFor(
            {{"cmd", "hall"}, {"roomRows", QJsonArray{room}}},
            [&](const QJsonObject& h) {
                cells = h.value("roomRows").toObject().value(id).toArray();
                return cells.contains(QString::fromUtf8(kind)) && cells.contains(QString::fromUtf8(note));
            },
            kWaitMs);
        if (!seen) ADD_FAILURE() << "room " << room << " row: " << QJsonDocument(cells).toJson().toStdString();
        return seen;
    }

    PeerContestScheduler& scheduler() { return peer.relay()->contestScheduler(); }
    PeerRewardRooms& rooms() { return peer.relay()->rewardRooms(); }
};

TEST_F(RewardRoomsProgramsTest, BothSeeTheServersDrawAndTheWinnerIsPaid) {
    scheduler().setCopper("demo", kCopper);
    scheduler().setCopper("u1001", kCopper);
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    // The hall lists both rooms first, by their kind and turn.
    EXPECT_TRUE(hallRowsShow(*bob, kLottery, "彩票室", "第 1 期"));
    EXPECT_TRUE(hallRowsShow(*bob, kReward, "奖励室", "第 1 期"));
    ASSERT_TRUE(enter(*ann, kLottery));
    ASSERT_TRUE(enter(*bob, kLottery));

    // Ann buys Chinese chess stones, Bob Go stones; both rooms follow.
    ASSERT_TRUE(buy(*ann, 2));
    EXPECT_TRUE(shows(*ann, kLottery, "Lbl_SfBuy_1", "100"));
    ASSERT_TRUE(buy(*bob, 1));
    for (Program* p : {ann, bob}) {
        EXPECT_TRUE(shows(*p, kLottery, "LblBCount_1", "100"));
        EXPECT_TRUE(shows(*p, kLottery, "LblBCount_2", "100"));
        EXPECT_TRUE(shows(*p, kLottery, "LblBCtSt_2", "50%"));
    }
    // The kind is locked once stones are held.
    EXPECT_TRUE(enabled(*ann, kLottery, "Img_Sel_1", false));
    EXPECT_EQ(rooms().stonesOf("demo", 2), 100);
    EXPECT_EQ(scheduler().copperOf("demo"), kCopper - 100 * PeerRewardRooms::kStonePrice);

    // The server draws Chinese chess: Ann takes the whole pool of 20,000.
    const auto firstRowAt = [](Program& p) {
        return control(p.call(in(kLottery, "widgets")), "LblBCount_1").value("y").toInt(-1);
    };
    const int rowBefore = firstRowAt(*bob);
    rooms().drawLottery(2, 60);
    EXPECT_TRUE(told(*ann, QStringLiteral("您赢得 20,000 铜币")));
    for (Program* p : {ann, bob}) {
        EXPECT_TRUE(shows(*p, kLottery, "LblBCount_2", "0"));
        EXPECT_TRUE(shows(*p, kLottery, "Lbl_SfBuy_1", "0"));
        EXPECT_TRUE(p->waitFor(
            in(kLottery, "widgets"),
            [](const QJsonObject& w) { return control(w, "Img_Lst_St").value("visible").toBool(); }, kWaitMs));
        EXPECT_TRUE(enabled(*p, kLottery, "Img_Sel_1", true));
    }
    // The last draw's kind shows without moving the rows below it.
    EXPECT_EQ(firstRowAt(*bob), rowBefore);
    EXPECT_TRUE(hallRowsShow(*bob, kLottery, "彩票室", "第 2 期"));
    shoot(*ann, kLottery, "programsLotteryRoom_drawn.png");
    EXPECT_FALSE(bob->call(QStringLiteral("boxes"))
                     .value("shown")
                     .toVariant()
                     .toStringList()
                     .join('|')
                     .contains(QStringLiteral("您赢得")));
    const qint64 annCopper = kCopper - 10000 + 20000;
    EXPECT_EQ(scheduler().copperOf("demo"), annCopper);
    EXPECT_EQ(scheduler().copperOf("u1001"), kCopper - 10000);

    // Back in the hall, the money box shows the prize.
    ASSERT_TRUE(click(*ann, kLottery, "Btn_RExtRoom"));
    ASSERT_TRUE(ann->waitFor(
        {{"cmd", "click"}, {"name", "SBtn_SelfMny"}}, [](const QJsonObject& r) { return r.value("ok").toBool(); },
        kWaitMs));
    EXPECT_TRUE(ann->waitFor(
        {{"cmd", "widgets"}, {"window", "TDlgSelfMnyBox"}},
        [](const QJsonObject& w) {
            return control(w, "Lbl_SfOw_Copp").value("text").toString() == QStringLiteral("110,000");
        },
        kWaitMs));
}

// With less copper than the smallest step costs, the amount buttons are off
// and the room says why.
TEST_F(RewardRoomsProgramsTest, CopperShortOfTheSmallestStepIsTold) {
    scheduler().setCopper("demo", 9900);
    Program* ann = open("demo", kGo);
    ASSERT_TRUE(ann);
    ASSERT_TRUE(enter(*ann, kLottery));
    EXPECT_TRUE(enabled(*ann, kLottery, "SBtn_ToBet_B", false));
    EXPECT_TRUE(shows(*ann, kLottery, "Lbl_AmountNote", QStringLiteral("铜币不足，需要 10,000 铜币。")));
    shoot(*ann, kLottery, "programsLotteryRoom_noCopper.png");
}

TEST_F(RewardRoomsProgramsTest, EachProgramGetsTheRewardTheServerPutInItsBox) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(enter(*ann, kReward));
    ASSERT_TRUE(enter(*bob, kReward));
    EXPECT_TRUE(enabled(*ann, kReward, "SBtn_Open", false));

    rooms().openRewardRound({1200, 0});
    for (Program* p : {ann, bob}) {
        EXPECT_TRUE(shows(*p, kReward, "Lbl_RwdAllNt_Cap", QStringLiteral("本轮共 2 个宝箱")));
        // Opening waits for the countdown.
        EXPECT_TRUE(enabled(*p, kReward, "SBtn_Open", false));
        EXPECT_TRUE(p->advance(5000));
        EXPECT_TRUE(enabled(*p, kReward, "SBtn_Open", false));
    }
    shoot(*bob, kReward, "programsRewardRoom_countdown.png");
    const auto openAt = [](Program& p) {
        return control(p.call(in(kReward, "widgets")), "SBtn_Open").value("y").toInt(-1);
    };
    const int during = openAt(*bob);
    ASSERT_TRUE(advanceAll({ann, bob}, kCountdownMs - 5000));
    for (Program* p : {ann, bob}) EXPECT_TRUE(enabled(*p, kReward, "SBtn_Open", true));
    // The button stays where it was when the countdown goes.
    EXPECT_EQ(openAt(*bob), during);
    ASSERT_TRUE(click(*ann, kReward, "SBtn_Open"));
    EXPECT_TRUE(shows(*ann, kReward, "Lbl_RwdNote_1", QStringLiteral("获得 1,200 铜币")));
    EXPECT_TRUE(enabled(*ann, kReward, "SBtn_Open", false));
    ASSERT_TRUE(click(*bob, kReward, "SBtn_Open"));
    EXPECT_TRUE(shows(*bob, kReward, "Lbl_RwdNote_1", QStringLiteral("空宝箱，未得奖励")));
    const QString annNick = peer.relay()->nicknameOf("demo");
    const QString bobNick = peer.relay()->nicknameOf("u1001");
    for (Program* p : {ann, bob}) {
        EXPECT_TRUE(shows(*p, kReward, "Lbl_RwdRmdCt_Cap", QStringLiteral("剩余 0 个宝箱")));
        EXPECT_TRUE(enabled(*p, kReward, "SBtn_Open", false));
        const QJsonArray rows = winners(*p);
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].toArray()[1].toString(), annNick);
        EXPECT_EQ(rows[0].toArray()[2].toString(), QStringLiteral("1,200"));
        EXPECT_EQ(rows[1].toArray()[1].toString(), bobNick);
        EXPECT_EQ(rows[1].toArray()[2].toString(), QStringLiteral("0"));
    }
    shoot(*ann, kReward, "programsRewardRoom_opened.png");
    const qint64 start = PeerContestScheduler::kStartCopper;
    EXPECT_EQ(scheduler().copperOf("demo"), start - PeerRewardRooms::kBoxPrice + 1200);
    EXPECT_EQ(scheduler().copperOf("u1001"), start - PeerRewardRooms::kBoxPrice);
}

TEST_F(RewardRoomsProgramsTest, ABetItemChosenInASlotGoesWithThePurchase) {
    constexpr qint32 kWhistle = 1001;
    scheduler().setCopper("demo", kCopper);
    peer.relay()->economy().give("demo", kWhistle, 2);
    Program* ann = open("demo", kGo);
    ASSERT_TRUE(ann);
    ASSERT_TRUE(enter(*ann, kLottery));
    // The one item owned fills the first slot; nothing to page to.
    EXPECT_TRUE(enabled(*ann, kLottery, "Img_St1", true));
    EXPECT_TRUE(enabled(*ann, kLottery, "Img_St2", false));
    EXPECT_TRUE(enabled(*ann, kLottery, "SBtn_VTools_Next", false));
    EXPECT_TRUE(enabled(*ann, kLottery, "SBtn_Buy", false));

    // Choosing it ticks its box, shows it beside Buy and opens Buy.
    ASSERT_TRUE(click(*ann, kLottery, "Img_St1"));
    EXPECT_TRUE(ann->waitFor(
        in(kLottery, "widgets"),
        [](const QJsonObject& w) {
            return control(w, "ChkBx_St1").value("checked").toBool() &&
                   control(w, "Img_Self_Buy").value("visible").toBool() &&
                   control(w, "SBtn_Buy").value("enabled").toBool();
        },
        kWaitMs));
    shoot(*ann, kLottery, "programsLotteryItem.png");
    // A second click unchooses it again.
    ASSERT_TRUE(click(*ann, kLottery, "Img_St1"));
    EXPECT_TRUE(ann->waitFor(
        in(kLottery, "widgets"),
        [](const QJsonObject& w) {
            return !control(w, "ChkBx_St1").value("checked").toBool() &&
                   !control(w, "Img_Self_Buy").value("visible").toBool() &&
                   !control(w, "SBtn_Buy").value("enabled").toBool();
        },
        kWaitMs));

    ASSERT_TRUE(click(*ann, kLottery, "Img_St1"));
    ASSERT_TRUE(buy(*ann, 1));
    EXPECT_TRUE(shows(*ann, kLottery, "Lbl_SfBuy_1", "100"));
    EXPECT_TRUE(ann->waitFor(
        in(kLottery, "widgets"),
        [](const QJsonObject& w) {
            return control(w, "Lbl_StsUsed").value("text").toString().endsWith(QStringLiteral("『 铜哨 』"));
        },
        kWaitMs));
    // The server took one item for the turn; the slots stay closed until the next.
    EXPECT_EQ(rooms().itemOf("demo"), kWhistle);
    EXPECT_EQ(peer.relay()->economy().itemsOf("demo", kWhistle), 1);
    EXPECT_TRUE(enabled(*ann, kLottery, "Img_St1", false));
    EXPECT_TRUE(enabled(*ann, kLottery, "ChkBx_St1", false));

    // A new turn offers the item left.
    rooms().drawLottery(1, 60);
    EXPECT_TRUE(shows(*ann, kLottery, "Lbl_SfBuy_1", "0"));
    EXPECT_TRUE(enabled(*ann, kLottery, "Img_St1", true));
    shoot(*ann, kLottery, "programsLotteryNextTurn.png");
}

TEST_F(RewardRoomsProgramsTest, TheLotteryChatReachesTheOtherAndANameOpensTheUserMenu) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(enter(*ann, kLottery));
    ASSERT_TRUE(enter(*bob, kLottery));
    const auto chatShows = [](Program& p, const QString& text) {
        return p.waitFor(
            in(kLottery, "widgets"),
            [&](const QJsonObject& w) { return control(w, "Wbw_LkOnChat").value("text").toString().contains(text); },
            kWaitMs);
    };
    const auto say = [&](const QString& line) {
        return ann->call(in(kLottery, "type", {{"name", "Edit_Chat"}, {"text", line}})).value("ok").toBool() &&
               ann->call(in(kLottery, "enter-key", {{"name", "Edit_Chat"}})).value("ok").toBool();
    };
    // A filtered word is not sent: the tip shows in the own pane only.
    ASSERT_TRUE(say(QStringLiteral("要外挂吗")));
    EXPECT_TRUE(chatShows(*ann, QStringLiteral("请注意文明用语")));
    ASSERT_TRUE(say(QStringLiteral("大家好")));
    EXPECT_TRUE(chatShows(*bob, QStringLiteral("大家好")));
    EXPECT_TRUE(chatShows(*ann, QStringLiteral("大家好")));
    EXPECT_FALSE(control(bob->call(in(kLottery, "widgets")), "Wbw_LkOnChat")
                     .value("text")
                     .toString()
                     .contains(QStringLiteral("外挂")));
    EXPECT_TRUE(enabled(*ann, kLottery, "Btn_ChatImgs", true));
    EXPECT_TRUE(enabled(*ann, kLottery, "Btn_PreChatMsg", true));

    // Ann's name in Bob's pane: the user menu, whose information item asks the server.
    ASSERT_TRUE(
        bob->call(in(kLottery, "pageLink", {{"name", "Wbw_LkOnChat"}, {"function", "set_pm"}, {"argument", "demo"}}))
            .value("ok")
            .toBool());
    ASSERT_TRUE(bob->waitFor(
        in(kLottery, "action", {{"name", "MenuUs_Usinfo"}}),
        [](const QJsonObject& r) { return r.value("ok").toBool(); }, kWaitMs));
    EXPECT_TRUE(bob->waitFor(
        {{"cmd", "widgets"}, {"window", "TDialogUserInfo"}},
        [](const QJsonObject& w) {
            return control(w, "Edit_UsNick").value("text").toString() == QStringLiteral("Demo");
        },
        kWaitMs));
    shoot(*bob, kLottery, "programsLotteryChat.png");
}

// In a Chinese chess program the room's user menu applies for a Chinese chess
// game, to a user who takes Chinese chess games but no Go games: the other
// program's invitation names that game.
TEST_F(RewardRoomsProgramsTest, TheRoomUserMenuAppliesForTheProgramsOwnGame) {
    Program* ann = open("u1002", kCChess);
    Program* bob = open("u1001", kCChess);
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(enter(*ann, kLottery));
    ASSERT_TRUE(enter(*bob, kLottery));
    ASSERT_TRUE(ann->call(in(kLottery, "type", {{"name", "Edit_Chat"}, {"text", QStringLiteral("来一盘？")}}))
                    .value("ok")
                    .toBool());
    ASSERT_TRUE(ann->call(in(kLottery, "enter-key", {{"name", "Edit_Chat"}})).value("ok").toBool());
    ASSERT_TRUE(bob->waitFor(
        in(kLottery, "widgets"),
        [](const QJsonObject& w) {
            return control(w, "Wbw_LkOnChat").value("text").toString().contains(QStringLiteral("来一盘"));
        },
        kWaitMs));
    ASSERT_TRUE(
        bob->call(in(kLottery, "pageLink", {{"name", "Wbw_LkOnChat"}, {"function", "set_pm"}, {"argument", "u1002"}}))
            .value("ok")
            .toBool());
    ASSERT_TRUE(bob->waitFor(
        in(kLottery, "action", {{"name", "MenuUs_PlayApply"}}),
        [](const QJsonObject& r) { return r.value("ok").toBool(); }, kWaitMs));
    ASSERT_TRUE(ann->waitForModal("TDialogInvate"));
    EXPECT_EQ(ann->call("modal").value("modal").toObject().value("title").toString().toStdString(),
              "对局申请  --  象棋");
    // The application went out as the Chinese chess one, not the Go one.
    const QList<qint32> ops = peer.receivedOps(PeerPort::Normal);
    EXPECT_TRUE(ops.contains(20003)) << [&] {
        QStringList seen;
        for (qint32 op : ops) seen << QString::number(op);
        return seen.join(u',').toStdString();
    }();
    ASSERT_TRUE(ann->call("done", {{"result", 2}}).value("ok").toBool());
}

// Both rooms list their users in two columns: the user's icon under no
// caption, 21 wide, and the nicks under the room's user count, as wide as
// the list less 54. The own user comes first; a user who leaves is taken out.
// The reward room's winners list keeps its three widths too.
TEST_F(RewardRoomsProgramsTest, TheRoomsListTheirUsersInTwoColumns) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    const QString annNick = peer.relay()->nicknameOf("demo");
    const QString bobNick = peer.relay()->nicknameOf("u1001");
    const auto users = [](Program& p, qint32 room) { return p.call(in(room, "rows", {{"name", "LstVw_UsList"}})); };
    const auto nicks = [](const QJsonObject& list) {
        QStringList shown;
        for (const QJsonValue& row : list.value("rows").toArray()) shown << row.toArray()[1].toString();
        return shown;
    };
    const auto listsNicks = [&](Program& p, qint32 room, const QStringList& expected) {
        const bool seen = p.waitFor(
            in(room, "rows", {{"name", "LstVw_UsList"}}),
            [&](const QJsonObject& list) { return nicks(list) == expected; }, kWaitMs);
        if (!seen) ADD_FAILURE() << nicks(users(p, room)).join(u',').toStdString();
        return seen;
    };
    for (const qint32 room : {kLottery, kReward}) {
        SCOPED_TRACE(room);
        ASSERT_TRUE(enter(*ann, room));
        ASSERT_TRUE(enter(*bob, room));
        EXPECT_TRUE(listsNicks(*ann, room, {annNick, bobNick}));
        EXPECT_TRUE(listsNicks(*bob, room, {bobNick, annNick}));
        const QJsonObject list = users(*ann, room);
        const QJsonArray columns = list.value("columns").toArray();
        ASSERT_GE(columns.size(), 2);
        EXPECT_EQ(columns[0].toObject().value("caption").toString(), QString());
        EXPECT_EQ(columns[0].toObject().value("width").toInt(), 21);
        EXPECT_EQ(columns[1].toObject().value("caption").toString(), QStringLiteral("房间用户(2)"));
        EXPECT_EQ(columns[1].toObject().value("width").toInt(), list.value("width").toInt() - 54);
        int shown = 0;
        for (const QJsonValue& c : columns) shown += c.toObject().value("hidden").toBool() ? 0 : 1;
        EXPECT_EQ(shown, 2);
        if (room == kReward) {
            // The winners list beside it: icon 21, nick 100, the amount in the list's width less 150.
            const QJsonObject winnersList = ann->call(in(kReward, "rows", {{"name", "ListView_RwdIf"}}));
            const QJsonArray w = winnersList.value("columns").toArray();
            ASSERT_EQ(w.size(), 3);
            EXPECT_EQ(w[0].toObject().value("width").toInt(), 21);
            EXPECT_EQ(w[1].toObject().value("caption").toString(), QStringLiteral("昵称"));
            EXPECT_EQ(w[1].toObject().value("width").toInt(), 100);
            EXPECT_EQ(w[2].toObject().value("caption").toString(), QStringLiteral("奖励"));
            EXPECT_EQ(w[2].toObject().value("width").toInt(), winnersList.value("width").toInt() - 150);
        }
        shoot(*ann, room, room == kLottery ? "programsLotteryRoom_users.png" : "programsRewardRoom_users.png");

        // Bob leaves: Ann's list and its count follow.
        ASSERT_TRUE(click(*bob, room, "Btn_RExtRoom"));
        EXPECT_TRUE(listsNicks(*ann, room, {annNick}));
        EXPECT_EQ(users(*ann, room).value("columns").toArray()[1].toObject().value("caption").toString(),
                  QStringLiteral("房间用户(1)"));
        ASSERT_TRUE(click(*ann, room, "Btn_RExtRoom"));
    }
}

// The server ends the lottery: the purchase area closes in the room. Then
// it deletes the room: its member loses the tab, and the room goes from
// every hall, the other program's too.
TEST_F(RewardRoomsProgramsTest, AnEndedLotteryClosesItsPurchasesAndItsDeletedRoomGoesFromEveryHall) {
    scheduler().setCopper("demo", kCopper);
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(hallRowsShow(*bob, kLottery, "彩票室", "第 1 期"));
    ASSERT_TRUE(enter(*ann, kLottery));
    EXPECT_TRUE(enabled(*ann, kLottery, "SBtn_ToBet_B", true));
    rooms().drawLottery(0, -1);
    EXPECT_TRUE(enabled(*ann, kLottery, "SBtn_ToBet_B", false));
    EXPECT_TRUE(enabled(*ann, kLottery, "SBtn_Buy", false));

    const auto gone = [](Program& p, qint32 room) {
        return p.waitFor(
            {{"cmd", "hall"}, {"roomRows", QJsonArray{room}}},
            [&](const QJsonObject& h) {
                return h.value("roomRows").toObject().value(QString::number(room)).toArray().isEmpty() &&
                       !h.value("openRooms").toArray().contains(room);
            },
            kWaitMs);
    };
    rooms().closeLottery();
    for (Program* p : {ann, bob}) EXPECT_TRUE(gone(*p, kLottery)) << p->user().toStdString();
    EXPECT_FALSE(ann->call(in(kLottery, "widgets")).value("ok").toBool());
    // The reward room stays listed.
    EXPECT_TRUE(hallRowsShow(*bob, kReward, "奖励室", "第 1 期"));
}

// The server deletes the reward room: both programs in it lose the tab.
TEST_F(RewardRoomsProgramsTest, ADeletedRewardRoomClosesInBothPrograms) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(enter(*ann, kReward));
    ASSERT_TRUE(enter(*bob, kReward));
    rooms().closeRewardRoom();
    for (Program* p : {ann, bob}) {
        EXPECT_TRUE(p->waitFor(
            {{"cmd", "hall"}, {"roomRows", QJsonArray{kReward}}},
            [](const QJsonObject& h) {
                return !h.value("openRooms").toArray().contains(kReward) &&
                       h.value("roomRows").toObject().value(QString::number(kReward)).toArray().isEmpty();
            },
            kWaitMs))
            << p->user().toStdString();
    }
}

}  // namespace
}  // namespace programs
