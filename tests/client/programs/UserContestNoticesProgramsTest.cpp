// Two real programs and the user-created contests of the test peer: a
// contest one user creates is announced in every program's contest pane;
// a user whose copper is short of the fee is offered money from the
// contest's dialog and may press register again.

#include "UserContestFixture.h"

#include "PeerUserContests.h"

#include <QJsonArray>

namespace programs {
namespace user_contest_notices_programs_test {

class UserContestNoticesProgramsTest : public UserContestFixture {
protected:
    static bool paneHolds(Program& p, const QString& text) {
        return p.waitFor(
            {{"cmd", "contest"}}, [&](const QJsonObject& c) { return c.value("pane").toString().contains(text); },
            kWaitMs);
    }
};

TEST_F(UserContestNoticesProgramsTest, ANewContestIsAnnouncedInEveryContestPane) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(ann->call("setCopper", {{"copper", "10000000"}}).value("ok").toBool());
    const QString name = QStringLiteral("初雪个人对抗赛");
    for (Program* p : {ann, bob})
        ASSERT_FALSE(p->call("contest").value("pane").toString().contains(name)) << p->user().toStdString();
    ASSERT_TRUE(
        ann->call("createUserContest", {{"kind", 12}, {"name", name}, {"sides", QJsonArray()}}).value("ok").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return userContests().findByName(name) != nullptr; }, kWaitMs))
        << compact(ann->call("boxes")).toStdString();
    for (Program* p : {ann, bob})
        EXPECT_TRUE(paneHolds(*p, name)) << p->user().toStdString() << ": "
                                         << p->call("contest").value("pane").toString().toStdString();
}

TEST_F(UserContestNoticesProgramsTest, AFeeAboveTheOwnCopperOffersMoneyAndKeepsRegisterUsable) {
    PeerUserContests::Contest dear;
    dear.id = QStringLiteral("21~csm~0~12~2026~1~N");
    dear.ownerId = "u1009";
    dear.owner = QStringLiteral("棋友庚");
    dear.name = QStringLiteral("周末积分赛");
    dear.kind = 12;
    dear.fee = 300;
    userContests().add(dear);
    Program* ann = open("demo", kGo);
    ASSERT_TRUE(ann);
    ASSERT_TRUE(ann->waitFor(
        {{"cmd", "userContests"}},
        [&](const QJsonObject& s) {
            for (const QJsonValue& row : s.value("rows").toArray())
                if (row.toArray().at(0).toString() == dear.id) return true;
            return false;
        },
        kWaitMs));
    ASSERT_TRUE(setCopper(*ann, 299));
    ASSERT_NO_FATAL_FAILURE(openDialog(*ann, dear.id, 12));
    // The offer is declined: no purchase page.
    ASSERT_TRUE(ann->call("answer", {{"text", QStringLiteral("建议购买游戏币")}, {"answer", 2}}).value("ok").toBool());
    const QJsonObject side{{"window", "TDlgCsmCtIFPsDbSetDt"}, {"name", "RBtn_Rgs_1"}};
    ASSERT_TRUE(ann->call("click", side).value("ok").toBool());
    // Answers of the dialog's opening may still carry the balance the user had at login: the
    // copper is set again once the dialog takes a registration.
    ASSERT_TRUE(ann->waitFor(
        {{"cmd", "widgets"}, {"window", "TDlgCsmCtIFPsDbSetDt"}},
        [](const QJsonObject& w) {
            return w.value("controls").toObject().value("SBtn_BsIf_Rgs").toObject().value("enabled").toBool();
        },
        kWaitMs));
    ASSERT_TRUE(setCopper(*ann, 299));
    const QJsonObject rgs{{"window", "TDlgCsmCtIFPsDbSetDt"}, {"name", "SBtn_BsIf_Rgs"}};
    ASSERT_TRUE(QTest::qWaitFor([&] { return ann->call("click", rgs).value("ok").toBool(); }, kWaitMs));
    const QString offer = QStringLiteral("您的游戏币不足300铜币，建议购买游戏币。");
    ASSERT_TRUE(ann->waitFor(
        {{"cmd", "boxes"}}, [&](const QJsonObject& b) { return b.value("shown").toArray().contains(offer); }, kWaitMs))
        << compact(ann->call("boxes")).toStdString();
    const QJsonObject boxes = ann->call("boxes");
    const int at = int(boxes.value("shown").toArray().toVariantList().indexOf(offer));
    EXPECT_TRUE(boxes.value("buttons").toArray().at(at).toString().startsWith(QStringLiteral("购买游戏币")))
        << compact(boxes).toStdString();
    const QJsonObject controls =
        ann->call("widgets", {{"window", "TDlgCsmCtIFPsDbSetDt"}}).value("controls").toObject();
    EXPECT_TRUE(controls.value("SBtn_BsIf_Rgs").toObject().value("enabled").toBool())
        << compact(controls).toStdString();
    EXPECT_EQ(sentCount(3816), 0);
}

}  // namespace user_contest_notices_programs_test
}  // namespace programs
