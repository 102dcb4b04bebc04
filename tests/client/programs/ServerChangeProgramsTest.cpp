// Changing server between real programs that list three Go servers, all
// played by the one test peer, which serves the first two. After a login
// the server tells the user counts and the change button shows; a server
// that will not take the user refuses the key and the program stays where
// it is, another gives a key and the program logs in there with it. A
// program that logs in later sees the user there in the server list.

#include "ProgramsFixture.h"

#include "BodyReader.h"

namespace programs {
namespace server_change_programs_test {
namespace {

const QStringList kThreeServers = {QStringLiteral("--servers"), QStringLiteral("3")};
constexpr qint32 kSecond = 1002;
constexpr int kSecondRow = 1, kThirdRow = 2;
const QString kServerList = QStringLiteral("LstVw_SrvIf_All");

class ServerChangeProgramsTest : public ProgramsTest {
protected:
    static bool ok(const QJsonObject& answer) { return answer.value("ok").toBool(); }
    static bool changeButtonShown(Program& p) {
        return p.waitFor(
            {{"cmd", "widgets"}},
            [](const QJsonObject& w) {
                return w.value("controls").toObject().value("SBtn_Mn_ChgServer").toObject().value("visible").toBool();
            },
            kWaitMs);
    }
    static bool openServerList(Program& p) {
        return ok(p.call("click", {{"name", "SBtn_Mn_ChgServer"}})) && p.waitForModal("TDlgSrvLst");
    }
    // The login keys of user's logins so far, in order.
    QStringList loginKeys(const QString& user) const {
        QStringList keys;
        for (const TestPeer::Received& r : peer.received()) {
            if (r.port != PeerPort::Normal || r.op != 1) continue;
            const SerObjectPtr body = TKXGONETSERCodeUtils::decodeSEROBJ(r.body);
            BodyReader login(body.get());
            const QString id = login.string(0);
            const QString key = login.string(1);
            if (login.ok() && id == user) keys << key;
        }
        return keys;
    }
    int received(qint32 op) const { return int(peer.receivedOps(PeerPort::Normal).count(op)); }
    // A program of user with the three servers, logged in to the first as
    // its login frame's server list offers it; null when it did not reach the hall.
    Program* openOnFirstServer(const QString& user) {
        Program* p = started(user, kGo, kThreeServers);
        if (!p || !ok(p->call("login", {{"user", user}, {"game", kGo}}))) return nullptr;
        // The list shows once the program's resources are loaded.
        if (!p->waitFor({{"cmd", "activate"}, {"name", kServerList}, {"row", 0}}, ok, kWaitMs)) return nullptr;
        return p->reachHall() ? p : nullptr;
    }
};

TEST_F(ServerChangeProgramsTest, AKeyRefusedKeepsTheProgramAndAKeyGivenTakesItToTheOtherServer) {
    peer.relay()->servers().serve(kSecond);
    Program* cai = openOnFirstServer("u1003");
    ASSERT_TRUE(cai);
    ASSERT_TRUE(changeButtonShown(*cai)) << "no user counts came";

    // The third server refuses: the wait ends and the hall is as it was.
    ASSERT_TRUE(openServerList(*cai));
    ASSERT_TRUE(ok(cai->call("activate", {{"modal", true}, {"name", kServerList}, {"row", kThirdRow}})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received(25) == 1; }, kWaitMs));
    EXPECT_TRUE(cai->waitFor(
        {{"cmd", "hall"}},
        [](const QJsonObject& h) { return h.value("inHall").toBool() && h.value("unlocked").toBool(); }, kWaitMs));
    EXPECT_EQ(loginKeys("u1003"), QStringList{"u1003-key"});

    // The second gives a key: the program logs in again with it.
    ASSERT_TRUE(openServerList(*cai));
    ASSERT_TRUE(ok(cai->call("activate", {{"modal", true}, {"name", kServerList}, {"row", kSecondRow}})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return loginKeys("u1003").size() == 2; }, kWaitMs))
        << loginKeys("u1003").join(u' ').toStdString();
    EXPECT_EQ(loginKeys("u1003").last(), PeerServers::keyFor("u1003", kSecond));
    ASSERT_TRUE(cai->reachHall()) << cai->lastError().toStdString();
    // Both logins asked for the counts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received(70) == 2; }, kWaitMs));

    // A program on the first server sees him counted on the second.
    Program* ann = openOnFirstServer("demo");
    ASSERT_TRUE(ann);
    ASSERT_TRUE(changeButtonShown(*ann));
    ASSERT_TRUE(openServerList(*ann));
    const QJsonArray rows = ann->call("rows", {{"modal", true}, {"name", kServerList}}).value("rows").toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[kSecondRow].toArray().last().toString().startsWith(QStringLiteral("1/")))
        << compact(QJsonObject{{"rows", rows}}).toStdString();
    EXPECT_TRUE(rows[kThirdRow].toArray().last().toString().startsWith(QStringLiteral("0/")));
    ASSERT_TRUE(ok(ann->call("click", {{"modal", true}, {"name", "SBtn_Close"}})));
}

}  // namespace
}  // namespace server_change_programs_test
}  // namespace programs
