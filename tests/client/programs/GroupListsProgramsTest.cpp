// The group lists a real program gets at login from the test peer: the
// directory of all groups names the group and gives the logo of a user the
// hall lists in it, and the hall's whole online list, arriving after the own
// group, marks the listed members online on the group page.

#include "ProgramsFixture.h"

#include "PeerGroups.h"
#include "TestPeer.h"

namespace programs {
namespace group_lists_programs_test {

constexpr qint32 kGroup = 500;
const QString kGroupName = QStringLiteral("星光棋社");

class GroupListsProgramsTest : public ProgramsTest {
protected:
    PeerGroups& groups() { return peer.relay()->groups(); }
};

TEST_F(GroupListsProgramsTest, TheOnlineListAfterTheOwnGroupShowsTheListedMembersOnline) {
    // The server's lists carry the members' group; the own group comes first.
    peer.relay()->listGroups();
    groups().setOwnGroupFirst(true);
    PeerGroups::Group& g = groups().addGroup(kGroup, kGroupName, "demo");
    // u1002 is in the hall's online list, u1007 is not.
    g.members["u1002"] = {peer.relay()->nicknameOf("u1002"), 0, 4};
    g.members["u1007"] = {QStringLiteral("u1007"), 0, 4};
    Program* a = open("demo", kGo);
    ASSERT_TRUE(a);
    QJsonObject state;
    EXPECT_TRUE(a->waitFor(
        {{"cmd", "groupState"}},
        [](const QJsonObject& s) {
            return s.value("members").toObject().contains("u1007") &&
                   s.value("online").toArray().contains(QJsonValue("u1002"));
        },
        kWaitMs, &state))
        << compact(state).toStdString();
    EXPECT_FALSE(state.value("online").toArray().contains(QJsonValue("u1007"))) << compact(state).toStdString();
}

TEST_F(GroupListsProgramsTest, TheDirectoryNamesTheGroupAndGivesTheLogoOfAListedMember) {
    // The hall lists u1002 as a member of the group.
    peer.relay()->listGroups();
    constexpr qint32 kLogo = 3;
    PeerGroups::Group& g = groups().addGroup(kGroup, kGroupName, "u1001");
    g.logo = kLogo;
    g.members["u1002"] = {peer.relay()->nicknameOf("u1002"), 0, 4};

    // demo belongs to no group: the name and logo come from the directory alone.
    Program* a = open("demo", kGo);
    ASSERT_TRUE(a);
    // The list icons of group logos follow those of the countries, from 400 on.
    QJsonObject listed;
    EXPECT_TRUE(a->waitFor(
        {{"cmd", "listedUser"}, {"user", "u1002"}},
        [&](const QJsonObject& u) {
            return u.value("groupName").toString() == kGroupName && u.value("icon").toInt() == 399 + kLogo;
        },
        kWaitMs, &listed))
        << compact(listed).toStdString();
    EXPECT_EQ(listed.value("group").toInt(), kGroup);
}

}  // namespace group_lists_programs_test
}  // namespace programs
