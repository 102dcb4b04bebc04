// The online-time reward between programs: a program that has stayed
// logged in for a full period (61 minutes) reports it to the server, which
// pays the reward; the program shows it in the hall and its copper grows.
// The other program, whose time has not gone on, reports nothing.

#include "ProgramsFixture.h"
#include "WindowCalls.h"

#include "PeerContestScheduler.h"
#include "PeerEconomy.h"
#include "TestPeer.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"

namespace programs {
namespace online_reward_programs_test {
namespace {

constexpr qint64 kPeriodMs = 3660000;
constexpr qint64 kMinuteMs = 60000;
constexpr qint32 kOnlineTimeReport = 240;

class OnlineRewardProgramsTest : public ProgramsTest {
protected:
    // The online-time reports the server received, by their period counts.
    QList<qint32> reports() const {
        QList<qint32> counts;
        for (const auto& r : peer.received())
            if (r.op == kOnlineTimeReport && r.port == PeerPort::Normal && r.msgType == 0)
                if (const auto n = serInteger(TKXGONETSERCodeUtils::decodeSEROBJ(r.body).get())) counts << *n;
        return counts;
    }
    // Time goes on for a logged-in program a minute at a time, so that the
    // connection's heart beats are answered as they fall due.
    static bool stay(Program& p, qint64 ms) {
        for (qint64 done = 0; done < ms; done += kMinuteMs) {
            if (!p.advance(std::min(kMinuteMs, ms - done))) return false;
            QTest::qWait(2);
        }
        return true;
    }
    static QString copper(Program& p) { return p.call("contest").value("copper").toString(); }
};

TEST_F(OnlineRewardProgramsTest, AFullOnlinePeriodIsReportedRewardedAndShown) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    const qint64 start = peer.relay()->contestScheduler().copperOf("demo");

    // A full period of the one program: its report alone reaches the server.
    ASSERT_TRUE(stay(*ann, kPeriodMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports() == QList<qint32>{1}; }, kWaitMs)) << reports().size();
    const qint64 rewarded = start + PeerEconomy::kOnlineReward;
    EXPECT_TRUE(QTest::qWaitFor([&] { return copper(*ann) == QString::number(rewarded); }, kWaitMs))
        << copper(*ann).toStdString();
    EXPECT_TRUE(
        hallShows(*ann, QStringLiteral("您获得在线奖励 %1 铜币（在线 1 个时段）").arg(PeerEconomy::kOnlineReward)));

    // The next period counts on.
    ASSERT_TRUE(stay(*ann, kPeriodMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return reports() == QList<qint32>{1, 2}; }, kWaitMs)) << reports().size();
    EXPECT_TRUE(QTest::qWaitFor([&] { return copper(*ann) == QString::number(rewarded + PeerEconomy::kOnlineReward); },
                                kWaitMs));
}

}  // namespace
}  // namespace online_reward_programs_test
}  // namespace programs
