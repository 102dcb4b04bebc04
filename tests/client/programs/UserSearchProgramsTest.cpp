// A real program searching the hall for a user through the test peer: a
// nickname nobody has is answered with its result code, and the search can
// be used again.

#include "ProgramsFixture.h"

namespace programs {
namespace user_search_programs_test {
namespace {

using UserSearchProgramsTest = ProgramsTest;

TEST_F(UserSearchProgramsTest, AnUnknownNicknameSaysSoAndTheSearchWorksAgain) {
    Program* demo = open(QStringLiteral("demo"), kGo);
    ASSERT_TRUE(demo);
    const auto ok = [](const QJsonObject& r) { return r.value("ok").toBool(); };
    ASSERT_TRUE(ok(demo->call("type", {{"name", "Edt_SrchUser"}, {"text", QStringLiteral("无此人")}})));
    ASSERT_TRUE(ok(demo->call("click", {{"name", "SBtn_ToSrUser"}})));
    EXPECT_TRUE(demo->waitFor({{"cmd", "boxes"}}, [](const QJsonObject& b) {
        return b.value("shown").toArray().contains(QStringLiteral("该用户不存在或不在线。"));
    })) << demo->boxes().join(u'|').toStdString();
    EXPECT_TRUE(demo->waitFor({{"cmd", "widgets"}}, [](const QJsonObject& w) {
        return w.value("controls").toObject().value("SBtn_ToSrUser").toObject().value("enabled").toBool();
    }));
}

}  // namespace
}  // namespace user_search_programs_test
}  // namespace programs
