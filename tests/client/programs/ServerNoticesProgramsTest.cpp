// What the test peer's server decides on its own reaches a real program: a
// room fee it asks the user to confirm is paid to its owner, or refused when
// the server finds the money short; a system reward of a bet item shows its
// notice window.

#include "ProgramsFixture.h"

#include "PeerContestScheduler.h"
#include "PeerEconomy.h"

#include "client/net/TKXGONETUtils.h"
#include "client/net/EconomyOps.h"

namespace programs {
namespace server_notices_programs_test {

constexpr int kCancel = 2;
constexpr qint64 kStart = PeerContestScheduler::kStartCopper;

class ServerNoticesProgramsTest : public ProgramsTest {
protected:
    bool control(qint32 op, net::SequenceBuilder& body) {
        return peer.relayControl(TKXGONETUtils::crt_Msg(0, op, body.build()));
    }
    // The server asks user to confirm a room fee of amount copper, key key, paid to owner.
    bool askRoomFee(const QString& user, qint32 amount, const QString& key, const QString& owner) {
        net::SequenceBuilder body;
        body.string(user).integer(1).integer(0).integer(3).integer(amount).string(key).string(owner);
        return control(economyops::kOpAskFee, body);
    }
    static bool copperIs(Program& p, qint64 copper) {
        return p.waitFor(
            {{"cmd", "contest"}},
            [&](const QJsonObject& c) { return c.value("copper").toString() == QString::number(copper); }, kWaitMs);
    }
    static bool shows(Program& p, const QString& text) {
        return p.waitFor(
            {{"cmd", "boxes"}}, [&](const QJsonObject& b) { return b.value("shown").toArray().contains(text); },
            kWaitMs);
    }
};

TEST_F(ServerNoticesProgramsTest, ARoomFeeConfirmedIsPaidToItsOwnerAndAShortPurseAtTheServerIsRefused) {
    Program* a = open("demo", kGo);
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->call("setCopper", {{"copper", QString::number(kStart)}}).value("ok").toBool());
    // The question is answered yes.
    ASSERT_TRUE(askRoomFee("demo", 2000, QStringLiteral("k1"), QStringLiteral("u1002")));
    EXPECT_TRUE(shows(*a, QStringLiteral("进入此房间需要 2,000 铜币，确定支付吗？")))
        << a->boxes().join('|').toStdString();
    EXPECT_TRUE(copperIs(*a, kStart - 2000));
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("u1002"), kStart + 2000);

    // The server holds less than the program shows: the payment is refused
    // and the program suggests buying copper.
    peer.relay()->contestScheduler().setCopper("demo", 500);
    ASSERT_TRUE(a->call("answer", {{"text", QStringLiteral("现在购买吗")}, {"answer", kCancel}}).value("ok").toBool());
    ASSERT_TRUE(askRoomFee("demo", 1000, QStringLiteral("k2"), QStringLiteral("u1002")));
    EXPECT_TRUE(shows(*a, QStringLiteral("您的铜币不足，现在购买吗？"))) << a->boxes().join('|').toStdString();
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("demo"), 500);
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("u1002"), kStart + 2000);
}

TEST_F(ServerNoticesProgramsTest, ASystemRewardShowsItsNoticeWindow) {
    constexpr qint32 kWhistle = 1001;
    Program* a = open("demo", kGo);
    ASSERT_TRUE(a);
    net::SequenceBuilder body;
    body.string(QStringLiteral("demo")).integer(kWhistle).integer(2);
    ASSERT_TRUE(control(economyops::kOpGrantReward, body));
    EXPECT_TRUE(a->waitFor(
        {{"cmd", "windows"}},
        [](const QJsonObject& w) {
            for (const QJsonValue& v : w.value("windows").toArray())
                if (v.toObject().value("class").toString() == "TDlgSysRdRwdIf") return true;
            return false;
        },
        kWaitMs));
    EXPECT_EQ(peer.relay()->economy().itemsOf("demo", kWhistle), 2);
}

}  // namespace server_notices_programs_test
}  // namespace programs
