// Two real programs in one group through the test peer: a member donates to
// the fund from the fund dialog; the creator's open fund dialog shows the
// donation and the new total.

#include "ProgramsFixture.h"

#include "TestPeer.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace programs {
namespace {

constexpr int kGo = 0;
const QString kFundDialog = QStringLiteral("TDlgZKGrpMny");

class GroupFundProgramsTest : public ProgramsTest {
protected:
    static QJsonObject inDialog(const QString& cmd, QJsonObject args = {}) {
        args.insert("cmd", cmd);
        args.insert("window", kFundDialog);
        return args;
    }
    static bool control(Program& p, const QString& name, const std::function<bool(const QJsonObject&)>& done,
                        QJsonObject* last = nullptr) {
        return p.waitFor(inDialog("widgets"), [&](const QJsonObject& w) {
            return done(w.value("controls").toObject().value(name).toObject());
        }, kWaitMs, last);
    }
    static bool openFund(Program& p) {
        return p.waitFor({{"cmd", "groupState"}}, [](const QJsonObject& s) { return s.value("page").toBool(); }) &&
               p.call("group", {{"op", "menu"}, {"entry", "GpMenu_Mny"}}).value("ok").toBool() &&
               control(p, "SBtn_SdMnyToGrp", [](const QJsonObject& c) { return c.value("visible").toBool(); });
    }
};

TEST_F(GroupFundProgramsTest, AMemberDonatesAndTheCreatorSeesIt) {
    PeerGroups::Group& g = peer.relay()->groups().addGroup(500, QStringLiteral("星光棋社"), "u1002");
    g.members["demo"] = {QStringLiteral("demo"), 0, 4};
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->call("setCopper", {{"copper", "25000000"}}).value("ok").toBool());
    ASSERT_TRUE(openFund(*b));
    ASSERT_TRUE(openFund(*a));
    // The member sees no fund total and no received-money page; the creator does.
    EXPECT_TRUE(control(*a, "Panel_GrpMnyShow", [](const QJsonObject& c) { return !c.value("visible").toBool(); }));
    EXPECT_TRUE(control(*a, "SBtn_2", [](const QJsonObject& c) { return !c.value("visible").toBool(); }));
    EXPECT_TRUE(control(*a, "LbEdt_SelfNowOwn", [](const QJsonObject& c) { return c.value("text") == "25,000,000"; }));
    EXPECT_TRUE(control(*b, "LbEdt_GpNowOwn", [](const QJsonObject& c) { return c.value("text") == "0"; }));

    // 9,000,000 is below the smallest donation: nothing is sent.
    ASSERT_TRUE(a->call(inDialog("type", {{"name", "LbEdt_SdGpCount"}, {"text", "9000000"}})).value("ok").toBool());
    ASSERT_TRUE(a->call(inDialog("click", {{"name", "SBtn_SdMnyToGrp"}})).value("ok").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !a->boxes().filter(QStringLiteral("10,000,000")).isEmpty(); }, kWaitMs))
        << a->boxes().join('|').toStdString();

    // Typed with separators, 10,000,000 goes out and reaches both dialogs.
    ASSERT_TRUE(a->call(inDialog("type", {{"name", "LbEdt_SdGpCount"}, {"text", "10,000,000"}})).value("ok").toBool());
    ASSERT_TRUE(a->call(inDialog("type", {{"name", "LbEdt_SdGrpNote"}, {"text", QStringLiteral("加油<b>")}})).value("ok").toBool());
    ASSERT_TRUE(a->call(inDialog("click", {{"name", "SBtn_SdMnyToGrp"}})).value("ok").toBool());
    QJsonObject last;
    EXPECT_TRUE(control(*b, "LbEdt_GpNowOwn", [](const QJsonObject& c) { return c.value("text") == "10,000,000"; }, &last))
        << QJsonDocument(last).toJson().toStdString();
    EXPECT_TRUE(b->waitFor(inDialog("rows", {{"name", "LstVw_RcMnyHis"}}), [&](const QJsonObject& r) {
        last = r;
        const QJsonArray rows = r.value("rows").toArray();
        return rows.size() == 1 && rows[0].toArray()[0] == "Demo" && rows[0].toArray()[2] == "10,000,000" &&
               rows[0].toArray()[4] == QStringLiteral("加油<b>") && !rows[0].toArray()[3].toString().isEmpty();
    })) << QJsonDocument(last).toJson().toStdString();
    EXPECT_TRUE(control(*a, "Memo_SdMnyRcd", [](const QJsonObject& c) { return c.value("text").toString().contains("10,000,000"); }, &last))
        << QJsonDocument(last.value("controls").toObject().value("Memo_SdMnyRcd").toObject()).toJson().toStdString();
    EXPECT_TRUE(control(*a, "SBtn_SdMnyToGrp", [](const QJsonObject& c) { return c.value("enabled").toBool(); }));
    // One donation reached the server, without separators.
    const PeerGroups::Group* fund = peer.relay()->groups().group(500);
    EXPECT_EQ(fund->fund, "10000000");
    ASSERT_EQ(fund->gifts.size(), 1u);
    EXPECT_EQ(fund->gifts[0].amount, "10000000");
}

}  // namespace
}  // namespace programs
