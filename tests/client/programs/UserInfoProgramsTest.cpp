// Another user's information between two real programs: the dialog shows his
// face, his group and when he last logged in, as the server keeps them.

#include "ProgramsFixture.h"
#include "WindowCalls.h"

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

TEST_F(UserInfoProgramsTest, TheDialogShowsTheUsersFaceGroupAndLastLogin) {
    peer.relay()->groups().addGroup(500, QStringLiteral("星光棋社"), "u1001");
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
    EXPECT_TRUE(ann->call(in(kInfo, "grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsUserInfo.png")}}))
                    .value("ok")
                    .toBool());
}

}  // namespace
}  // namespace user_info_programs_test
}  // namespace programs
