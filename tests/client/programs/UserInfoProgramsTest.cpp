// Another user's information between two real programs: the dialog shows his
// face, his group, when he last logged in, his money and his rated games, as
// the server keeps them.

#include "ProgramsFixture.h"
#include "WindowCalls.h"

#include "PeerContestScheduler.h"
#include "PeerEconomy.h"
#include "PeerGroups.h"

#include <QDateTime>

namespace programs {
namespace user_info_programs_test {
namespace {

const QString kInfo = QStringLiteral("TDialogUserInfo");

class UserInfoProgramsTest : public ProgramsTest {
protected:
    static QJsonObject controlOf(Program& p, const char* name) {
        return p.call(in(kInfo, "widgets")).value("controls").toObject().value(QLatin1String(name)).toObject();
    }
};

TEST_F(UserInfoProgramsTest, TheDialogShowsTheUsersFaceGroupLastLoginMoneyAndGames) {
    peer.relay()->groups().addGroup(500, QStringLiteral("星光棋社"), "u1001");
    peer.relay()->contestScheduler().setCopper("u1001", 25000);
    peer.relay()->economy().setDiamonds("u1001", 1234);
    Program* ann = open("demo", kGo);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    Program* bob = open("u1001", kGo);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(ann->waitFor(
        {{"cmd", "hall"}, {"users", QJsonArray{"u1001"}}},
        [](const QJsonObject& h) { return h.value("users").toObject().value("u1001").toBool(); }, kWaitMs));

    ann->call("userMenu", {{"user", "u1001"}, {"entry", "MenuUs_Usinfo"}});
    ASSERT_TRUE(ann->waitFor(
        in(kInfo, "widgets"),
        [](const QJsonObject& w) {
            return w.value("controls").toObject().value("Edit_UsNick").toObject().value("text") ==
                   QStringLiteral("青山");
        },
        kWaitMs));
    // His face as the hall lists him (U10007).
    const QString face = ann->call("face", {{"id", "U10007"}}).value("picture").toString();
    ASSERT_FALSE(face.isEmpty());
    EXPECT_EQ(controlOf(*ann, "Image_UsFace").value("picture").toString(), face);
    // His group, by name.
    const QJsonObject group = controlOf(*ann, "Edit_GpName");
    EXPECT_TRUE(group.value("visible").toBool());
    EXPECT_EQ(group.value("text").toString(), QStringLiteral("星光棋社"));
    // The time of his login.
    const QString shown = controlOf(*ann, "Label_LstLoginDtTm").value("text").toString();
    const QDateTime login = QDateTime::fromString(shown, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    ASSERT_TRUE(login.isValid()) << shown.toStdString();
    EXPECT_TRUE(login >= before && login <= after) << shown.toStdString();
    // His copper and diamonds.
    EXPECT_EQ(controlOf(*ann, "Edit_VrMoney").value("text").toString(), QStringLiteral("25,000"));
    EXPECT_EQ(controlOf(*ann, "Edit_ZKPoints").value("text").toString(), QStringLiteral("1,234"));
    // His rated games as the hall lists them (230 won, 190 lost); no last
    // game known.
    const QJsonArray rated =
        ann->call(in(kInfo, "rows", {{"name", "LstVw_Scr_GO"}})).value("rows").toArray().at(0).toArray();
    QStringList counts;
    for (int column = 2; column < 6; ++column) counts << rated.at(column).toString();
    EXPECT_EQ(counts, (QStringList{"420", "230", "190", "0"}));
    EXPECT_EQ(controlOf(*ann, "Label_LastGmHead").value("text").toString(), QStringLiteral("最近 15 局"));
    EXPECT_TRUE(ann->call(in(kInfo, "grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsUserInfo.png")}}))
                    .value("ok")
                    .toBool());
}

}  // namespace
}  // namespace user_info_programs_test
}  // namespace programs
