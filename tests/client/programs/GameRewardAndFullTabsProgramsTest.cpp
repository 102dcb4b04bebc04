// What the server tells the players of a normal Go game between real
// programs: the reward each gets when the game ends, shown in his room, and
// a pairing that cannot open its room because the applicant's room tabs are
// all in use, told to both sides.

#include "GamesFixture.h"
#include "WindowCalls.h"

namespace programs {
namespace game_reward_and_full_tabs_programs_test {

const QJsonObject kRule{{"base", 10}, {"sec", 30},      {"count", 3}, {"road", 9},
                        {"kind", 2},  {"takebacks", 0}, {"colour", 1}};

class GameRewardAndFullTabsProgramsTest : public GameProgramsTest {
protected:
    static QJsonObject modal(const char* name) { return {{"modal", true}, {"name", name}}; }
    static bool ok(const QJsonObject& answer) { return answer.value("ok").toBool(); }
    static int openRooms(Program& p) { return p.call("hall").value("openRooms").toArray().size(); }
    // owner creates a Go room of his own from the hall; true once its tab is open.
    static bool createOwnRoom(Program& owner) {
        const int before = openRooms(owner);
        QJsonObject text = modal("REdt_RmMsg_1");
        text.insert("text", QStringLiteral("来下一盘"));
        // Back to the hall page first.
        if (!ok(owner.call("choose", {{"name", "PageControl_Main"}, {"index", 0}})) ||
            !ok(owner.call("click", {{"name", "Btn_CreateRoom"}})) || !owner.waitForModal("TDlgCrtNewRm") ||
            !ok(owner.call("click", modal("RdBtn_RmGm"))) || !ok(owner.call("type", text)) ||
            !ok(owner.call("click", modal("Btn_Ok"))))
            return false;
        return owner.waitFor(
            {{"cmd", "hall"}},
            [&](const QJsonObject& h) { return h.value("openRooms").toArray().size() == before + 1; }, kWaitMs);
    }
};

TEST_F(GameRewardAndFullTabsProgramsTest, EachPlayerIsToldHisRewardInHisRoom) {
    peer.relay()->rewardGames(500, 3);
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    for (Program* p : {a, b}) p->call("answer", {{"text", "要与对方再下一局"}, {"answer", kRefused}});
    Program* black = nullptr;
    const qint32 room = pair(*a, *b, kGoConditions, kRule, &black);
    ASSERT_GT(room, 0);
    Program* white = black == a ? b : a;
    const qint64 diamonds = peer.relay()->economy().diamondsOf(black->user());
    ASSERT_TRUE(move(*black, room, at(2, 2), {a, b}));
    ASSERT_TRUE(white->click(room, "Btn_ToLoss"));

    const QString amounts = QStringLiteral("500 铜币 , 3 钻石");
    const auto told = [&](Program& p, const QString& text) {
        const bool shown = QTest::qWaitFor(
            [&] {
                const QString chat = p.text(room, "WBsw_ChatInfo");
                return chat.contains(text) && chat.contains(amounts);
            },
            kWaitMs);
        if (!shown) ADD_FAILURE() << p.user().toStdString() << ": " << p.text(room, "WBsw_ChatInfo").toStdString();
    };
    told(*black, QStringLiteral("恭喜获胜，获得奖励"));
    told(*white, QStringLiteral("本局结束，获得奖励"));
    EXPECT_EQ(peer.relay()->economy().diamondsOf(black->user()), diamonds + 3);
}

TEST_F(GameRewardAndFullTabsProgramsTest, APairingForAUserWithAllTabsInUseOpensNoRoomAndTellsBoth) {
    Program* applicant = open("demo", kGo);
    Program* asked = open("u1002", kGo);
    ASSERT_TRUE(applicant && asked);
    constexpr int kTabs = 5;
    for (int i = 0; i < kTabs; ++i) ASSERT_TRUE(createOwnRoom(*applicant)) << "room " << i + 1;

    ASSERT_TRUE(ok(applicant->call("apply", {{"user", asked->user()}})));
    ASSERT_TRUE(asked->waitForModal("TDialogInvate"));
    ASSERT_TRUE(ok(asked->call("click", modal("But_OK"))));

    // The applicant: a box naming the game and the partner; the other: a hall line naming the applicant.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return applicant->boxes().join('|').contains(QStringLiteral("您打开的房间已满，无法开始这盘对局。")); },
        kWaitMs))
        << applicant->boxes().join('|').toStdString();
    const QString box = applicant->boxes().filter(QStringLiteral("您打开的房间已满")).value(0);
    EXPECT_TRUE(box.startsWith(QStringLiteral("[ 围棋 ] : "))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("Ruoshui"))) << box.toStdString();
    EXPECT_TRUE(hallShows(*asked, QStringLiteral("Demo 打开的房间已满，无法接受您的对局申请。")));
    EXPECT_EQ(openRooms(*applicant), kTabs);
    EXPECT_EQ(openRooms(*asked), 0);
}

}  // namespace game_reward_and_full_tabs_programs_test
}  // namespace programs
