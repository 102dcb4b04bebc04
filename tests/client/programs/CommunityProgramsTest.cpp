// Two real programs of one group through the test peer: the creator's group
// mail from the settings dialog lands in the member's group box, and a lost
// answer gives the dialog back after its wait; the member's donations are
// paid from his copper at the server and shown in his fund dialog.

#include "ProgramsFixture.h"
#include "WindowCalls.h"

#include "PeerContestScheduler.h"
#include "PeerGroups.h"
#include "PeerMail.h"
#include "TestPeer.h"

namespace programs {
namespace {

const QString kFund = QStringLiteral("TDlgZKGrpMny");

class CommunityProgramsTest : public ProgramsTest {
protected:
    static bool control(Program& p, const QString& window, const QString& name,
                        const std::function<bool(const QJsonObject&)>& done, int timeoutMs = kWaitMs) {
        return p.waitFor(
            in(window, "widgets"),
            [&](const QJsonObject& w) { return done(w.value("controls").toObject().value(name).toObject()); },
            timeoutMs);
    }
    static bool openGroupDialog(Program& p, const char* entry, const QString& window, const QString& shown) {
        return p.waitFor({{"cmd", "groupState"}}, [](const QJsonObject& s) { return s.value("page").toBool(); }) &&
               p.call("group", {{"op", "menu"}, {"entry", entry}}).value("ok").toBool() &&
               control(p, window, shown, [](const QJsonObject& c) { return c.value("visible").toBool(); });
    }
    static bool sendGroupMail(Program& p, const QString& title) {
        return p.call(in(kGroupSettings, "click", {{"name", "SBtn_Lft_7"}})).value("ok").toBool() &&
               control(p, kGroupSettings, "SBtn_MsgGpSd",
                       [](const QJsonObject& c) { return c.value("visible").toBool(); }) &&
               p.call(in(kGroupSettings, "type", {{"name", "Edt_Sd_Title"}, {"text", title}})).value("ok").toBool() &&
               p.call(in(kGroupSettings, "type",
                         {{"name", "RhEdt_MsgGpSd"}, {"text", QStringLiteral("周六上午九点集合")}}))
                   .value("ok")
                   .toBool() &&
               p.call(in(kGroupSettings, "click", {{"name", "SBtn_MsgGpSd"}})).value("ok").toBool();
    }
};

TEST_F(CommunityProgramsTest, AGroupMailReachesTheMembersGroupBoxAndALostAnswerGivesTheDialogBack) {
    PeerGroups::Group& g = peer.relay()->groups().addGroup(500, QStringLiteral("星光棋社"), "demo");
    g.members["u1002"] = {peer.relay()->nicknameOf("u1002"), 0, 4};
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->waitFor({{"cmd", "groupState"}}, [](const QJsonObject& s) {
        return s.value("online").toArray().contains(QJsonValue("u1002"));
    }));
    ASSERT_TRUE(openGroupDialog(*a, "GpMenu_Set", kGroupSettings, "SBtn_Lft_7"));
    ASSERT_TRUE(sendGroupMail(*a, QStringLiteral("集训通知")));
    // The member's group box holds it, the inbox does not.
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.relay()->mail().box("u1002", 3).size() == 1; }, kWaitMs));
    EXPECT_TRUE(peer.relay()->mail().box("u1002", 1).empty());
    EXPECT_TRUE(
        control(*a, kGroupSettings, "SBtn_MsgGpSd", [](const QJsonObject& c) { return c.value("enabled").toBool(); }));
    EXPECT_TRUE(control(*a, kGroupSettings, "Pnl_WtInfoBase",
                        [](const QJsonObject& c) { return !c.value("visible").toBool(); }));

    // The next answer is lost: the dialog waits, then gives itself back.
    peer.relay()->mail().loseNextGroupMailAnswer();
    ASSERT_TRUE(sendGroupMail(*a, QStringLiteral("再次通知")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.relay()->mail().box("u1002", 3).size() == 2; }, kWaitMs));
    EXPECT_TRUE(control(
        *a, kGroupSettings, "Pnl_WtInfoBase", [](const QJsonObject& c) { return !c.value("visible").toBool(); },
        3 * kWaitMs));
    EXPECT_TRUE(control(
        *a, kGroupSettings, "SBtn_MsgGpSd", [](const QJsonObject& c) { return c.value("enabled").toBool(); },
        3 * kWaitMs));
}

// A member already online when the user logs in comes with the hall's whole
// list of users, not a log-in of his own: the group page shows him online.
TEST_F(CommunityProgramsTest, AMemberOnlineBeforeTheLoginShowsOnlineOnTheGroupPage) {
    PeerGroups::Group& g = peer.relay()->groups().addGroup(500, QStringLiteral("星光棋社"), "demo");
    g.members["u1002"] = {peer.relay()->nicknameOf("u1002"), 0, 4};
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(b);
    Program* a = open("demo", kGo);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->waitFor({{"cmd", "groupState"}}, [](const QJsonObject& s) {
        return s.value("online").toArray().contains(QJsonValue("u1002"));
    })) << compact(a->call("groupState")).toStdString();
}

TEST_F(CommunityProgramsTest, TwoDonationsArePaidFromTheGiversCopperAtTheServer) {
    PeerGroups::Group& g = peer.relay()->groups().addGroup(500, QStringLiteral("星光棋社"), "u1002");
    g.members["demo"] = {QStringLiteral("demo"), 0, 4};
    peer.relay()->contestScheduler().setCopper("demo", 25000000);
    Program* a = open("demo", kGo);
    ASSERT_TRUE(a);
    ASSERT_TRUE(openGroupDialog(*a, "GpMenu_Mny", kFund, "SBtn_SdMnyToGrp"));
    ASSERT_TRUE(
        control(*a, kFund, "LbEdt_SelfNowOwn", [](const QJsonObject& c) { return c.value("text") == "25,000,000"; }));
    for (const char* left : {"15,000,000", "5,000,000"}) {
        ASSERT_TRUE(
            control(*a, kFund, "SBtn_SdMnyToGrp", [](const QJsonObject& c) { return c.value("enabled").toBool(); }));
        ASSERT_TRUE(
            a->call(in(kFund, "type", {{"name", "LbEdt_SdGpCount"}, {"text", "10,000,000"}})).value("ok").toBool());
        ASSERT_TRUE(a->call(in(kFund, "click", {{"name", "SBtn_SdMnyToGrp"}})).value("ok").toBool());
        // The server's balances reach the dialog.
        EXPECT_TRUE(control(*a, kFund, "LbEdt_SelfNowOwn", [&](const QJsonObject& c) {
            return c.value("text") == left;
        })) << left;
    }
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("demo"), 5000000);
    EXPECT_EQ(peer.relay()->groups().group(500)->fund, "20000000");
}

}  // namespace
}  // namespace programs
