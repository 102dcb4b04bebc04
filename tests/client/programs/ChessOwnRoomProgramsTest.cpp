// A user's own play room of Chinese chess and of chess, between real
// programs: the owner creates it from the hall's create-room dialog and
// waits in it; another user finds it in his hall and enters it; both get
// ready, the owner proposes the conditions, the other agrees, and both
// play. Users who come later find what the room holds: one who enters while
// the two agree on the conditions waits in the game's own play room with
// its owner; one who enters after the game sees it over, with its moves and
// result, and may get ready.

#include "GamesFixture.h"

#include <algorithm>

namespace programs {
namespace chess_own_room_programs_test {

struct OwnRoomGame {
    const char* name;
    int game;
    const char* dialog;    // the conditions dialog
    qint32 createOp;       // the wire operation of the creation request
    QJsonObject moves[2];  // a half-move of each side from the start
};

void PrintTo(const OwnRoomGame& g, std::ostream* os) { *os << g.name; }

const OwnRoomGame kOwnRoomGames[] = {
    {"cchess", kCChess, "TDlgCCGmConsult", 20200, {fromTo(7, 7, 4, 7), fromTo(7, 0, 6, 2)}},
    {"ichess", kChess, "TDlgICGmConsult", 30200, {fromTo(4, 6, 4, 4), fromTo(4, 1, 4, 3)}},
};

const QString kReady = QStringLiteral("SBtn_GmDRdy");
const QString kReadyCaption = QStringLiteral("准备");
constexpr int kWatching = 3;
constexpr int kWaitingMode = 0;

class ChessOwnRoomProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<OwnRoomGame> {
protected:
    static QJsonObject modal(const char* name) { return {{"modal", true}, {"name", name}}; }
    static bool ok(const QJsonObject& answer) { return answer.value("ok").toBool(); }

    // p holds room as a waiting play room of the game with owner: watching,
    // nothing under way and its ready button free.
    static bool waitsIn(Program& p, qint32 room, const QString& owner) {
        const bool waiting = p.roomHas(room, [&](const QJsonObject& r) {
            return r.value("chess").toInt() == GetParam().game && r.value("type").toInt() == kWatching &&
                   r.value("mode").toInt() == kWaitingMode && r.value("owner").toString() == owner;
        });
        if (!waiting) ADD_FAILURE() << p.user().toStdString() << ": " << compact(p.room(room)).toStdString();
        return waiting && readyFree(p, room);
    }
    // p's ready button shows "准备" and can be pressed.
    static bool readyFree(Program& p, qint32 room) {
        const bool free = QTest::qWaitFor(
            [&] {
                const QJsonObject b = p.controls(room).value(kReady).toObject();
                return b.value("visible").toBool() && b.value("enabled").toBool() &&
                       b.value("text").toString() == kReadyCaption;
            },
            kWaitMs);
        if (!free)
            ADD_FAILURE() << p.user().toStdString() << ": "
                          << compact(p.controls(room).value(kReady).toObject()).toStdString();
        return free;
    }
    // Which of the result pictures show: the first player's, the second's, a draw's.
    static QString resultPictures(Program& p, qint32 room) {
        const QJsonObject c = p.controls(room);
        QString shown;
        for (const char* name : {"Img_RstF_WT", "Img_RstF_BK", "Img_RstF_EQ"})
            shown += c.value(QLatin1String(name)).toObject().value("visible").toBool() ? u'1' : u'0';
        return shown;
    }
    // owner's room, created and entered by guest from his hall; 0 when it failed.
    qint32 ownRoomWithGuest(Program& owner, Program& guest) {
        const QString description = QStringLiteral("来下一盘");
        const qint32 room = createRoom(owner, description);
        if (room <= 0 || !waitsIn(owner, room, owner.user())) return 0;
        if (!enterFromHall(guest, room, description) || !waitsIn(guest, room, owner.user())) return 0;
        return room;
    }
    // Both get ready; the owner's conditions dialog opens.
    static bool bothReady(qint32 room, Program& owner, Program& guest) {
        return owner.click(room, kReady) && guest.click(room, kReady) &&
               owner.waitForModal(QLatin1String(GetParam().dialog));
    }
    // The owner proposes his conditions, moving first; the guest agrees as they stand.
    static bool agree(qint32 room, Program& owner, Program& guest) {
        const QString dialog = QLatin1String(GetParam().dialog);
        return ok(owner.call("conditions", {{"rule", rule(600, 0)}})) && guest.waitForModal(dialog) &&
               ok(guest.call("agree")) && allPlaying(room, {&owner, &guest});
    }
};

TEST_P(ChessOwnRoomProgramsTest, TheOwnerWaitsAGuestEntersAndBothArePairedAndPlay) {
    const OwnRoomGame& g = GetParam();
    Program* owner = open("demo", g.game);
    Program* guest = open("u1002", g.game);
    ASSERT_TRUE(owner && guest);
    const qint32 room = ownRoomWithGuest(*owner, *guest);
    ASSERT_GT(room, 0);
    EXPECT_EQ(std::count_if(peer.received().begin(), peer.received().end(),
                            [&](const auto& r) { return r.op == g.createOp; }),
              1);
    EXPECT_EQ(peer.relay()->members(room), (QStringList{"demo", "u1002"}));

    ASSERT_TRUE(bothReady(room, *owner, *guest));
    ASSERT_TRUE(agree(room, *owner, *guest));
    const auto players = {owner, guest};
    ASSERT_TRUE(move(*owner, room, g.moves[0], players));
    ASSERT_TRUE(move(*guest, room, g.moves[1], players));
    EXPECT_EQ(owner->room(room).value("board"), guest->room(room).value("board"));
}

TEST_P(ChessOwnRoomProgramsTest, LateComersFindTheRoomWaitingOrItsGameOver) {
    const OwnRoomGame& g = GetParam();
    Program* owner = open("demo", g.game);
    Program* guest = open("u1002", g.game);
    Program* watcher = open("u1003", g.game);
    Program* late = open("u1001", g.game);
    ASSERT_TRUE(owner && guest && watcher && late);
    const qint32 room = ownRoomWithGuest(*owner, *guest);
    ASSERT_GT(room, 0);
    ASSERT_TRUE(bothReady(room, *owner, *guest));

    // While the owner's conditions dialog is open: the game's own play room, waiting, with its owner.
    watcher->call("enter", {{"room", room}});
    ASSERT_TRUE(waitsIn(*watcher, room, owner->user()));
    ASSERT_TRUE(agree(room, *owner, *guest));
    EXPECT_TRUE(watcher->modal().isEmpty()) << watcher->modal().toStdString();
    const auto all = {owner, guest, watcher};
    ASSERT_TRUE(move(*owner, room, g.moves[0], all));
    ASSERT_TRUE(move(*guest, room, g.moves[1], all));
    for (Program* p : {owner, guest}) p->call("answer", {{"text", kRematch}, {"answer", kRefused}});
    ASSERT_TRUE(guest->click(room, "Btn_ToLoss"));
    ASSERT_TRUE(allOver(room, all));

    // After the game: its end as the players see it (the final position, the
    // result's picture on the winner's side), and the ready button.
    const QJsonObject end = owner->room(room);
    ASSERT_FALSE(end.value("result").toString().isEmpty());
    late->call("enter", {{"room", room}});
    ASSERT_TRUE(late->roomHas(room,
                              [&](const QJsonObject& r) {
                                  return r.value("chess").toInt() == g.game && r.value("type").toInt() == kWatching &&
                                         !r.value("inGame").toBool() && r.value("owner").toString() == owner->user() &&
                                         r.value("board") == end.value("board") && r.value("moves").toInt() == 2;
                              }))
        << compact(late->room(room)).toStdString() << " against " << compact(end).toStdString();
    EXPECT_EQ(resultPictures(*late, room), resultPictures(*owner, room));
    EXPECT_EQ(resultPictures(*late, room).count(QLatin1Char('1')), 1);
    EXPECT_TRUE(readyFree(*late, room));
}

INSTANTIATE_TEST_SUITE_P(Games, ChessOwnRoomProgramsTest, ::testing::ValuesIn(kOwnRoomGames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace chess_own_room_programs_test
}  // namespace programs
