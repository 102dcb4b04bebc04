// Readiness and pairing in the hall between real programs: a user ready
// for Go is counted in every hall's ticker, also in the hall of a user who
// logs in later, and his cancel takes the count back. Asking the hall for a
// partner with nobody waiting says so; with a user waiting alone in a Go
// room, it takes the asking user into that room.

#include "ProgramsFixture.h"
#include "WindowCalls.h"

namespace programs {
namespace hall_ready_programs_test {
namespace {

// The hall's time a pressed ready or pairing button stays disabled.
constexpr qint64 kReadyPauseMs = 3000;
constexpr qint64 kPairPauseMs = 5000;

class HallReadyProgramsTest : public ProgramsTest {
protected:
    static bool ok(const QJsonObject& answer) { return answer.value("ok").toBool(); }
    // The ready count of Go that p's ticker shows.
    static QString readyForGo(Program& p) {
        return p.call("widgets")
            .value("controls")
            .toObject()
            .value("LblCut_Rdy_GO")
            .toObject()
            .value("text")
            .toString();
    }
    static bool showsReady(Program& p, const QString& count) {
        return QTest::qWaitFor([&] { return readyForGo(p) == count; }, kWaitMs);
    }
};

TEST_F(HallReadyProgramsTest, ReadyUsersAreCountedInEveryHallAndACancelTakesTheCountBack) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1002", kGo);
    ASSERT_TRUE(ann && bob);
    for (Program* p : {ann, bob}) ASSERT_EQ(readyForGo(*p), QStringLiteral("0"));

    ASSERT_TRUE(ok(ann->call("click", {{"name", "SBtn_GmRdy_All"}})));
    for (Program* p : {ann, bob})
        EXPECT_TRUE(showsReady(*p, "1")) << p->user().toStdString() << ": " << readyForGo(*p).toStdString();
    // A hall opened later learns the count at its login.
    Program* cai = open("u1003", kGo);
    ASSERT_TRUE(cai);
    EXPECT_TRUE(showsReady(*cai, "1")) << readyForGo(*cai).toStdString();

    ASSERT_TRUE(ann->advance(kReadyPauseMs));
    ASSERT_TRUE(ok(ann->call("click", {{"name", "SBtn_GmRdy_All"}})));
    for (Program* p : {ann, bob, cai}) EXPECT_TRUE(showsReady(*p, "0")) << p->user().toStdString();
}

TEST_F(HallReadyProgramsTest, PairingSaysWhenNobodyWaitsAndTakesTheUserIntoAWaitingRoom) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1002", kGo);
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(ok(ann->call("click", {{"name", "Btn_AutoReq"}})));
    EXPECT_TRUE(told(*ann, QStringLiteral("大厅里暂时没有合适的对手，请稍后再试。")))
        << compact(ann->call("boxes")).toStdString();
    EXPECT_TRUE(ann->call("hall").value("openRooms").toArray().isEmpty());

    // Bob opens a Go room and waits in it.
    ASSERT_TRUE(ok(bob->call("click", {{"name", "Btn_CreateRoom"}})));
    ASSERT_TRUE(bob->waitForModal("TDlgCrtNewRm"));
    ASSERT_TRUE(ok(bob->call("type", {{"modal", true}, {"name", "REdt_RmMsg_1"}, {"text", "来一局"}})));
    ASSERT_TRUE(ok(bob->call("click", {{"modal", true}, {"name", "Btn_Ok"}})));
    qint32 room = 0;
    ASSERT_TRUE(bob->waitFor(
        {{"cmd", "hall"}},
        [&](const QJsonObject& h) {
            const QJsonArray open = h.value("openRooms").toArray();
            room = open.isEmpty() ? 0 : open.last().toInt();
            return room > 0;
        },
        kWaitMs));
    ASSERT_TRUE(ann->waitFor(
        {{"cmd", "hall"}, {"rooms", QJsonArray{room}}},
        [&](const QJsonObject& h) { return h.value("rooms").toObject().value(QString::number(room)).isObject(); },
        kWaitMs));

    ASSERT_TRUE(ann->advance(kPairPauseMs));
    ASSERT_TRUE(ok(ann->call("click", {{"name", "Btn_AutoReq"}})));
    EXPECT_TRUE(ann->waitFor(
        {{"cmd", "hall"}}, [&](const QJsonObject& h) { return h.value("openRooms").toArray().contains(room); },
        kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.relayRoomMembers(room).contains("demo"); }, kWaitMs))
        << peer.relayRoomMembers(room).join(u' ').toStdString();
}

}  // namespace
}  // namespace hall_ready_programs_test
}  // namespace programs
