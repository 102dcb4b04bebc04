// Friends and blocked users between real programs: the hall's user menu
// adds a user to the friends or the blocked users and, from that list's own
// page, takes him off again; the server answers each and the hall's list
// follows. A blocked user who applies for a game is answered without a
// dialog and told, with the refusing user's name, that he is not accepted.

#include "ProgramsFixture.h"
#include "WindowCalls.h"

namespace programs {
namespace user_links_programs_test {
namespace {

class UserLinksProgramsTest : public ProgramsTest {
protected:
    // The rows of one of the hall's user lists, as one text.
    static QString listed(Program& p, const char* list) {
        return compact(p.call("rows", {{"name", QLatin1String(list)}}));
    }
    // p's list shows the user of nickname nick, or no longer does.
    static bool lists(Program& p, const char* list, const QString& nick, bool shown) {
        return QTest::qWaitFor([&] { return listed(p, list).contains(nick) == shown; }, kWaitMs);
    }
    static bool ok(const QJsonObject& answer) { return answer.value("ok").toBool(); }
    // p's hall information lines come to show text.
};

TEST_F(UserLinksProgramsTest, AFriendOrABlockedUserIsAddedFromTheMenuAndRemovedFromHisPage) {
    struct Case {
        const char* entry;  // the user menu's entry
        const char* page;   // the button of the list's page
        const char* list;
    };
    const Case cases[] = {{"MenuUs_UsAddFd", "SBtn_HallUs_Fd", "ListView_Us_FdList"},
                          {"MenuUs_UsSetPris", "SBtn_HallUs_Ps", "ListView_Us_PsList"}};
    Program* ann = open("demo", kGo);
    ASSERT_TRUE(ann);
    const QString bob = QStringLiteral("Ruoshui");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_FALSE(listed(*ann, c.list).contains(bob));
        // From the page of all users the entry adds.
        ASSERT_TRUE(ok(ann->call("click", {{"name", "SBtn_HallUs_All"}})));
        ASSERT_TRUE(ok(ann->call("userMenu", {{"user", "u1002"}, {"entry", QLatin1String(c.entry)}})));
        EXPECT_TRUE(lists(*ann, c.list, bob, true)) << listed(*ann, c.list).toStdString();
        // On the list's own page the same entry removes.
        ASSERT_TRUE(ok(ann->call("click", {{"name", QLatin1String(c.page)}})));
        ASSERT_TRUE(
            ok(ann->call("userMenu", {{"user", "u1002"}, {"entry", QLatin1String(c.entry)}, {"inPage", true}})));
        EXPECT_TRUE(lists(*ann, c.list, bob, false)) << listed(*ann, c.list).toStdString();
    }
    // The friend the server listed at the login stays.
    EXPECT_TRUE(listed(*ann, "ListView_Us_FdList").contains(QStringLiteral("Beifeng")));
}

TEST_F(UserLinksProgramsTest, ABlockedApplicantIsToldByNameThatHeIsNotAccepted) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1002", kGo);
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(ok(ann->call("userMenu", {{"user", "u1002"}, {"entry", "MenuUs_UsSetPris"}})));
    ASSERT_TRUE(lists(*ann, "ListView_Us_PsList", QStringLiteral("Ruoshui"), true));

    ASSERT_TRUE(ok(bob->call("apply", {{"user", "demo"}})));
    EXPECT_TRUE(told(*bob, QStringLiteral("您已设置不接受 Demo ( demo ) 的对局邀请。")))
        << compact(bob->call("boxes")).toStdString();
    // The answer itself is "no answer", in the hall's information lines.
    EXPECT_TRUE(hallShows(*bob, QStringLiteral("Demo 未在规定时间内回应您的对局请求")));
    EXPECT_TRUE(ann->modal().isEmpty()) << "no invitation for a blocked user";
}

}  // namespace
}  // namespace user_links_programs_test
}  // namespace programs
