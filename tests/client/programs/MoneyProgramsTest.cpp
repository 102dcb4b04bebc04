// Two real programs give each other copper through the test peer: the
// transfer dialog of the hall's user menu and the own money box each send
// a gift, both programs learn the new balances from the server's answers,
// and a gift beyond half the balance is refused before anything is sent.

#include "ProgramsFixture.h"
#include "WindowCalls.h"

#include "TestPeer.h"

namespace programs {
namespace {

constexpr int kGo = 0;
const QString kBox = QStringLiteral("TDlgSelfMnyBox");
const QString kTransfer = QStringLiteral("TDlgSendVirMoney");

class MoneyProgramsTest : public ProgramsTest {
protected:
    // Waits until the control of the window shows text.
    static bool shows(Program& p, const QString& window, const QString& control, const QString& text) {
        return p.waitFor(in(window, "widgets"), [&](const QJsonObject& w) {
            const QJsonObject c = w.value("controls").toObject().value(control).toObject();
            return c.value("visible").toBool() && c.value("text").toString() == text;
        }, kWaitMs);
    }

    // Opens the own money box from the hall once the prices have come.
    static bool openBox(Program& p) {
        return p.waitFor({{"cmd", "click"}, {"name", "SBtn_SelfMny"}},
                         [](const QJsonObject& r) { return r.value("ok").toBool(); }, kWaitMs) &&
               p.waitFor(in(kBox, "widgets"), [](const QJsonObject& w) { return w.value("ok").toBool(); }, kWaitMs);
    }

    int sent(qint32 op) const {
        int n = 0;
        for (const auto& r : peer.received()) n += r.op == op ? 1 : 0;
        return n;
    }

    qint64 copperOf(const QString& user) { return peer.relay()->contestScheduler().copperOf(user); }
};

TEST_F(MoneyProgramsTest, CopperGivenInOneProgramReachesTheOther) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    const qint64 start = PeerContestScheduler::kStartCopper;
    ASSERT_TRUE(openBox(*ann));
    ASSERT_TRUE(openBox(*bob));
    EXPECT_TRUE(shows(*ann, kBox, "Lbl_SfOw_Copp", "10,000"));

    // From the user menu: the dialog groups the amount and sends it.
    ASSERT_TRUE(ann->call("userMenu", {{"user", "u1001"}, {"entry", "MenuUs_TrsMoney"}}).value("ok").toBool());
    ASSERT_TRUE(ann->waitFor(in(kTransfer, "widgets"), [](const QJsonObject& w) { return w.value("ok").toBool(); },
                             kWaitMs));
    EXPECT_TRUE(shows(*ann, kTransfer, "Shp_SelfOwner", "10,000"));
    ASSERT_TRUE(ann->call(in(kTransfer, "type", {{"name", "Edit_BtCnt"}, {"text", "1,000"}})).value("ok").toBool());
    ASSERT_TRUE(ann->call(in(kTransfer, "click", {{"name", "SBtn_OK"}})).value("ok").toBool());
    EXPECT_TRUE(told(*ann, QStringLiteral("赠送成功。")));
    EXPECT_TRUE(told(*bob, QStringLiteral("给您转来 铜币 1,000")));
    EXPECT_TRUE(shows(*ann, kBox, "Lbl_SfOw_Copp", "9,000"));
    EXPECT_TRUE(shows(*bob, kBox, "Lbl_SfOw_Copp", "11,000"));
    EXPECT_EQ(copperOf("demo"), start - 1000);
    EXPECT_EQ(copperOf("u1001"), start + 1000);

    // From the money box, by the receiver typed in: the answer is logged.
    ASSERT_TRUE(bob->call(in(kBox, "type", {{"name", "Edt_SdUsid"}, {"text", "demo"}})).value("ok").toBool());
    ASSERT_TRUE(bob->call(in(kBox, "type", {{"name", "Edt_SdCount"}, {"text", "5,000"}})).value("ok").toBool());
    ASSERT_TRUE(bob->call(in(kBox, "click", {{"name", "Btn_SdMny"}})).value("ok").toBool());
    EXPECT_TRUE(shows(*ann, kBox, "Lbl_SfOw_Copp", "14,000"));
    EXPECT_TRUE(shows(*bob, kBox, "Lbl_SfOw_Copp", "6,000"));
    EXPECT_TRUE(bob->waitFor(in(kBox, "widgets"), [](const QJsonObject& w) {
        return w.value("controls").toObject().value("REdt_SdMny").toObject().value("text").toString().contains(
            QStringLiteral("转出 铜币 5,000"));
    }, kWaitMs));
    EXPECT_EQ(sent(3004), 2);

    // More than half of 6,000 is refused at home.
    ASSERT_TRUE(bob->call(in(kBox, "click", {{"name", "Btn_SdMny"}})).value("ok").toBool());
    EXPECT_TRUE(told(*bob, QStringLiteral("不能超过您余额的一半")));
    EXPECT_EQ(sent(3004), 2);
    EXPECT_EQ(copperOf("u1001"), 6000);
}

}  // namespace
}  // namespace programs
