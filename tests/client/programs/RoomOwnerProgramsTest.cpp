// A user's own Chinese chess room between real programs: a user who enters
// while a member is ready sees him ready at once, and when the owner leaves,
// the first of those left owns the room in every program that stays.

#include "GamesFixture.h"

namespace programs {
namespace room_owner_programs_test {

const QString kReady = QStringLiteral("SBtn_GmDRdy");

class RoomOwnerProgramsTest : public GameProgramsTest {
protected:
    // p's room holds ready exactly the users ready.
    static bool holdsReady(Program& p, qint32 room, const QStringList& ready) {
        const bool held = p.roomHas(room, [&](const QJsonObject& r) {
            return r.value("ready").toArray() == QJsonArray::fromStringList(ready);
        });
        if (!held) ADD_FAILURE() << p.user().toStdString() << ": " << compact(p.room(room)).toStdString();
        return held;
    }
    // p's room is owned by owner.
    static bool ownedBy(Program& p, qint32 room, const QString& owner) {
        const bool owned = p.roomHas(room, [&](const QJsonObject& r) { return r.value("owner").toString() == owner; });
        if (!owned) ADD_FAILURE() << p.user().toStdString() << ": " << compact(p.room(room)).toStdString();
        return owned;
    }
};

TEST_F(RoomOwnerProgramsTest, ANewcomerSeesWhoIsReadyAndTheNextMemberOwnsTheRoomWhenTheOwnerLeaves) {
    Program* owner = open("demo", kCChess);
    Program* guest = open("u1002", kCChess);
    Program* late = open("u1003", kCChess);
    ASSERT_TRUE(owner && guest && late);
    const QString description = QStringLiteral("等一位棋友");
    const qint32 room = createRoom(*owner, description);
    ASSERT_GT(room, 0);
    ASSERT_TRUE(enterFromHall(*guest, room, description));
    ASSERT_TRUE(ownedBy(*guest, room, owner->user()));

    // The guest gets ready; the owner does not.
    ASSERT_TRUE(guest->click(room, kReady));
    for (Program* p : {owner, guest}) ASSERT_TRUE(holdsReady(*p, room, {guest->user()}));

    // A newcomer learns it on entering.
    ASSERT_TRUE(enterFromHall(*late, room, description));
    EXPECT_TRUE(holdsReady(*late, room, {guest->user()}));

    // The owner leaves: the guest, first of those left, owns the room.
    ASSERT_TRUE(owner->click(room, "Btn_RExtRoom"));
    for (Program* p : {guest, late}) EXPECT_TRUE(ownedBy(*p, room, guest->user()));
    EXPECT_EQ(peer.relay()->members(room), (QStringList{guest->user(), late->user()}));
}

}  // namespace room_owner_programs_test
}  // namespace programs
