// A user's own gomoku room between real programs: the owner creates it
// from the hall's create-room dialog and waits in it with its ready button;
// another user finds it in his hall and enters it, seeing the owner in the
// first seat; both get ready, agree on the conditions and the game starts.

#include "GamesFixture.h"

#include <algorithm>

namespace programs {
namespace gomoku_own_room_programs_test {

constexpr qint32 kCreateOp = 50100;
const QString kReady = QStringLiteral("SBtn_GmDRdy");

class GomokuOwnRoomProgramsTest : public GameProgramsTest {
protected:
    // p's ready button is shown and can be pressed.
    static bool readyFree(Program& p, qint32 room) {
        const bool free = QTest::qWaitFor(
            [&] {
                const QJsonObject b = p.controls(room).value(kReady).toObject();
                return b.value("visible").toBool() && b.value("enabled").toBool();
            },
            kWaitMs);
        if (!free)
            ADD_FAILURE() << p.user().toStdString() << ": "
                          << compact(p.controls(room).value(kReady).toObject()).toStdString();
        return free;
    }
};

TEST_F(GomokuOwnRoomProgramsTest, TheOwnerWaitsAGuestEntersAndBothPlay) {
    Program* owner = open("demo", kGomoku);
    Program* guest = open("u1002", kGomoku);
    ASSERT_TRUE(owner && guest);
    const QString description = QStringLiteral("来下一盘五子棋");
    const qint32 room = createRoom(*owner, description);
    ASSERT_GT(room, 0);
    EXPECT_EQ(
        std::count_if(peer.received().begin(), peer.received().end(), [](const auto& r) { return r.op == kCreateOp; }),
        1);
    ASSERT_TRUE(owner->roomHas(room, [](const QJsonObject& r) {
        return r.contains("board") && !r.value("inGame").toBool();
    })) << compact(owner->room(room)).toStdString();
    ASSERT_TRUE(readyFree(*owner, room));

    // The guest's room is a gomoku room waiting for its first game, the owner seated first.
    ASSERT_TRUE(enterFromHall(*guest, room, description));
    ASSERT_TRUE(guest->roomHas(room, [&](const QJsonObject& r) {
        return r.value("first").toString() == owner->user() && !r.value("inGame").toBool();
    })) << compact(guest->room(room)).toStdString();
    ASSERT_TRUE(readyFree(*guest, room));
    EXPECT_EQ(peer.relay()->members(room), (QStringList{"demo", "u1002"}));

    // Both ready: one proposes, the other agrees, and both play with the first stone laid.
    ASSERT_TRUE(owner->click(room, kReady) && guest->click(room, kReady));
    Program* proposer = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (Program* p : {owner, guest})
                if (p->modal() == kGomokuConditions) proposer = p;
            return proposer != nullptr;
        },
        kWaitMs));
    Program* other = proposer == owner ? guest : owner;
    const QJsonObject rule{{"base", 600}, {"sec", 30}, {"count", 3}, {"takebacks", 0}, {"colour", 1}};
    ASSERT_TRUE(proposer->call("conditions", {{"rule", rule}}).value("ok").toBool());
    ASSERT_TRUE(other->waitForModal(kGomokuConditions));
    ASSERT_TRUE(other->call("agree").value("ok").toBool());
    ASSERT_TRUE(allPlaying(room, {owner, guest}));
    for (Program* p : {owner, guest})
        EXPECT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("moves").toInt() == 1; }))
            << p->user().toStdString();
    EXPECT_EQ(owner->room(room).value("board"), guest->room(room).value("board"));
}

}  // namespace gomoku_own_room_programs_test
}  // namespace programs
