/*
 * Checks the room record, from status texts, colours and icons to property updates, and the list
 * that owns such rooms. Most tests build a room with makeRoom(), change a few fields and read what
 * the room derives from them. A text that was not set in FakeModelServices comes back as its key
 * in square brackets, so expectations name the key chosen. The list tests then follow rooms
 * through adding, batch updates, removal and lookup by contest game.
 */
#include "FakeModelServices.h"
#include "client/model/TKXGoRoomInfo.h"

#include <gtest/gtest.h>

namespace {

// Sets raw fields only, so the derived room_status_showstr stays empty until something rebuilds
// it.
std::unique_ptr<TKXGoRoomInfo> makeRoom(qint32 number, qint32 kind, qint32 status = 0) {
    auto room = std::make_unique<TKXGoRoomInfo>();
    room->room_num = number;
    room->room_type = kind;
    room->room_status = status;
    return room;
}

TEST(RoomInfo, CreatedEmpty) {
    const TKXGoRoomInfo room;
    EXPECT_EQ(room.room_num, -1);
    EXPECT_EQ(room.room_type, -1);
    EXPECT_TRUE(room.room_status_showstr.isEmpty());
    EXPECT_EQ(room.rm_lmtgrp, 0);
}

TEST(RoomInfo, StatusTextColourAndIconsByKind) {
    FakeModelServices services;
    struct Case {
        qint32 kind, status;
        bool sound;
        qint32 bet;
        const char* text;
        qint32 color, statusIcon, roomIcon;
    };
    // The meaning of a status depends on the kind: status 3 is a game in play for kind 11 but a
    // finished broadcast text for kind 7. The two 1/1 rows differ just in sound, giving icon 6 or
    // 7, and an unlisted kind such as 40 falls back to the waiting text without icons.
    const Case cases[] = {
        {1, 2, true, 0, "[ROOM_CLSOVER]", 0x808080, -1, 1},     {1, 1, true, 0, "[ROOM_CLSPY]", 0xFF0000, 6, 1},
        {1, 1, false, 0, "[ROOM_CLSPY]", 0xFF0000, 7, 1},       {3, 6, false, 0, "[ROOM_GMREPY]", 0x20000000, -1, -1},
        {3, 2, false, 2, "[ROOM_GMREQ]", 0x008000, 3, -1},      {11, 3, false, 4, "[ROOM_GMPLAY]", 0x0000FF, 4, -1},
        {4, 9, false, 1, "[ROOM_GMWAIT]", 0x20000000, -1, -1},  {2, 2, false, 0, "[ROOM_BOCPY]", 0x0000FF, -1, 2},
        {7, 3, false, 0, "[ROOM_BOCOVER]", 0x808080, -1, 2},    {23, 1, false, 0, "[ROOM_BOCREADY]", 0xFF0000, -1, 25},
        {24, 1, false, 0, "[ROOM_BOCREADY]", 0xFF0000, -1, 24}, {9, 1, false, 0, "[ROOM_BOCPY]", 0x20000000, -1, -1},
        {21, 2, false, 0, "[ROOM_CLSOVER]", 0x808080, -1, -1},  {22, 1, false, 0, "[LTRD_NWPING]", 0x0000FF, -1, -1},
        {40, 3, false, 0, "[ROOM_GMWAIT]", 0x20000000, -1, -1},
    };
    for (const Case& c : cases) {
        auto source = makeRoom(1, c.kind, c.status);
        source->is_sound = c.sound;
        source->is_bet = c.bet;
        // The getters are read from a copy, so is_sound and is_bet must survive copying or the
        // status icons come out wrong.
        const TKXGoRoomInfo room(source.get());
        EXPECT_EQ(room.get_RMShowString_Status(), QString::fromUtf8(c.text)) << c.kind << "/" << c.status;
        EXPECT_EQ(room.get_RmShowColor_Status(), c.color) << c.kind << "/" << c.status;
        EXPECT_EQ(room.get_RmShowIcon_Status(), c.statusIcon) << c.kind << "/" << c.status;
        EXPECT_EQ(room.get_RmShowIcon(), c.roomIcon) << c.kind << "/" << c.status;
    }
}

TEST(RoomInfo, KindTextsAndIcons) {
    FakeModelServices services;
    // The static lookup has no text for kind 24, whereas the member method gives that kind one of
    // its own.
    EXPECT_TRUE(TKXGoRoomInfo::get_RMTypeShowString(24).isEmpty());
    EXPECT_EQ(makeRoom(1, 24)->get_RMShowString_Type(), QStringLiteral("[ROOM_NTBOC]"));
    EXPECT_EQ(TKXGoRoomInfo::get_RMTypeShowString(8), QStringLiteral("[ROOM_BCBOC]"));
    EXPECT_TRUE(TKXGoRoomInfo::get_RMTypeShowString(10).isEmpty());

    auto room = makeRoom(1, 2);
    // A lock, a group limit and is_csmmny are switched on one at a time; each alone replaces the
    // usual icon 2 of kind 2 with icon 0.
    room->is_lock = true;
    EXPECT_EQ(room->get_RmShowIcon(), 0);
    room->is_lock = false;
    room->rm_lmtgrp = 400;
    EXPECT_EQ(room->get_RmShowIcon(), 0);
    room->rm_lmtgrp = 0;
    room->is_csmmny = true;
    EXPECT_EQ(room->get_RmShowIcon(), 0);
    EXPECT_TRUE(room->isRoomType_NeedFd());
    EXPECT_FALSE(makeRoom(1, 3)->isRoomType_NeedFd());

    room->chess_type = 3;
    EXPECT_EQ(room->get_RmShowIcon_ChessType(), 29);
    // Kind 22 has an icon of its own that overrides the chess type, here 19 instead of 29.
    room->room_type = 22;
    EXPECT_EQ(room->get_RmShowIcon_ChessType(), 19);
    room->room_type = 3;
    room->chess_type = 8;
    EXPECT_EQ(room->get_RmShowIcon_ChessType(), -1);
}

TEST(RoomInfo, PlayerLevelTextsAndIcons) {
    FakeModelServices services;
    services.useNamedLevels();
    services.groupLogos.insert(420, 12);
    auto room = makeRoom(5, 3);
    room->rm_fuser_level = QStringLiteral("23");
    // A level that is not a number is shown unchanged, while "23" is looked up as a level name.
    room->rm_suser_level = QStringLiteral("Pro 9d");
    room->toSet_RoomUsLevShowStr();
    EXPECT_EQ(room->rm_fuser_levelshow, QStringLiteral("go23"));
    EXPECT_EQ(room->rm_suser_levelshow, QStringLiteral("Pro 9d"));
    room->chess_type = 1;
    // Property 22 stores the level and rebuilds the shown text at once, using the names of the
    // current chess type, hence "cc7" and not "go7".
    room->updIf_WithProp(22, QStringLiteral("7"));
    EXPECT_EQ(room->rm_fuser_levelshow, QStringLiteral("cc7"));

    // An id such as 150 serves as the icon index itself, while 420 goes through the group logos
    // and gives 12. A professional level comes first and hides the organisation. Ids with neither
    // meaning, such as 99 or the logo-less 421, give -1.
    room->rm_fuser_orgid = 150;
    EXPECT_EQ(room->get_UsLvOrgIcon(true), 150);
    room->rm_fuser_level = QStringLiteral("30");  // professional
    EXPECT_EQ(room->get_UsLvOrgIcon(true), 21);
    room->rm_suser_orgid = 420;
    EXPECT_EQ(room->get_UsLvOrgIcon(false), 12);
    EXPECT_EQ(TKXGoRoomInfo::get_UsOrgIcon(99), -1);
    EXPECT_EQ(TKXGoRoomInfo::get_UsOrgIcon(421), -1);
}

TEST(RoomInfo, CopyAndUpdateOnlyForTheSameRoom) {
    FakeModelServices services;
    auto source = makeRoom(8, 3, 3);
    source->room_zkcnt_gmid = QStringLiteral("g1");
    source->is_delpreang = true;
    // The stale text must not be copied: the new room derives its own from kind 3 and status 3.
    source->room_status_showstr = QStringLiteral("stale");
    const TKXGoRoomInfo copy(source.get());
    EXPECT_EQ(copy.room_num, 8);
    EXPECT_EQ(copy.room_zkcnt_gmid, QStringLiteral("g1"));
    EXPECT_TRUE(copy.is_delpreang);
    EXPECT_EQ(copy.room_status_showstr, QStringLiteral("[ROOM_GMPLAY]"));

    auto target = makeRoom(9, 1);
    // Room numbers differ here, 9 against 8, so the update has to leave the target alone. It takes
    // effect once the source is renumbered to 9.
    target->update_RoomInfo(source.get());
    EXPECT_EQ(target->room_type, 1);
    source->room_num = 9;
    target->update_RoomInfo(source.get());
    EXPECT_EQ(target->room_type, 3);
    EXPECT_EQ(target->room_status_showstr, QStringLiteral("[ROOM_GMPLAY]"));
}

TEST(RoomInfo, PropertyUpdates) {
    FakeModelServices services;
    auto room = makeRoom(1, 3, 1);
    room->updIf_WithProp(5, QStringLiteral("2"));
    EXPECT_EQ(room->room_type, 2);
    EXPECT_TRUE(room->room_status_showstr.isEmpty());  // kind alone does not rebuild the text
    room->updIf_WithProp(4, QStringLiteral("3"));
    EXPECT_EQ(room->room_status_showstr, QStringLiteral("[ROOM_BOCOVER]"));
    TKXGoRoomPropUpd update(1);
    update.set_prop(1, QStringLiteral("17"));
    update.set_prop(6, QStringLiteral("Title"));
    // Unreadable numbers become 0, and the unknown property 99 below is skipped without disturbing
    // the others.
    update.set_prop(7, QStringLiteral("abc"));
    update.set_prop(31, QStringLiteral("second"));
    update.set_prop(33, QStringLiteral("404"));
    update.set_prop(99, QStringLiteral("1"));
    room->updIf_WithProp(&update);
    EXPECT_EQ(room->room_users, 17);
    EXPECT_EQ(room->room_msg, QStringLiteral("Title"));
    EXPECT_EQ(room->is_bet, 0);
    EXPECT_EQ(room->rm_suser_nknm, QStringLiteral("second"));
    EXPECT_EQ(room->rm_suser_orgid, 404);
}

TEST(RoomList, AddGetDeleteAndUpdates) {
    FakeModelServices services;
    TKXGoRoomListManager list;
    auto room = makeRoom(3, 3);
    TKXGoRoomInfo* stored = list.add_room(room.get());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(list.add_room(room.get()), nullptr);
    EXPECT_EQ(list.add_room(nullptr), nullptr);
    EXPECT_EQ(list.get_room(3), stored);
    // The temporary room is destroyed at the end of this statement, so the list has to hold its
    // own copy for the updates below to reach room 4.
    list.add_room(makeRoom(4, 1).get());

    QList<TKXGoRoomPropUpd> updates{TKXGoRoomPropUpd(4), TKXGoRoomPropUpd(77), TKXGoRoomPropUpd(3)};
    updates[0].set_prop(1, QStringLiteral("5"));
    updates[1].set_prop(1, QStringLiteral("5"));
    updates[2].set_prop(4, QStringLiteral("2"));
    // Room 77 is not listed and is left out of the result. The other two come back in the order of
    // the updates, not of the rooms, and as pointers into the list.
    const QList<TKXGoRoomInfo*> changed = list.upd_RmProp(updates);
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[0]->room_users, 5);
    EXPECT_EQ(changed[1], stored);
    EXPECT_EQ(stored->room_status_showstr, QStringLiteral("[ROOM_GMREQ]"));
    EXPECT_TRUE(list.upd_RmProp({}).isEmpty());

    std::unique_ptr<TKXGoRoomInfo> kept;
    // With false the removed room is handed over through kept and is the very object that was
    // stored. The return value counts removed rooms, so a repeated delete gives 0.
    EXPECT_EQ(list.delete_room(3, false, &kept), 1);
    EXPECT_EQ(kept.get(), stored);
    EXPECT_EQ(list.delete_room(3, true), 0);
    EXPECT_EQ(list.get_size(), 1);
    EXPECT_EQ(list.clear_allroom().size(), 1u);
    EXPECT_TRUE(list.get_roomlist().isEmpty());
}

TEST(RoomList, RoomsByContestGame) {
    FakeModelServices services;
    TKXGoRoomListManager list;
    QHash<QString, int> games{{QStringLiteral("g1"), 0}, {QStringLiteral("g3"), 0}};
    // The 99 proves that the output list is emptied even when no room matches.
    QList<qint32> numbers{99};
    EXPECT_FALSE(list.get_RoomNumLst_ByGmid(&games, &numbers));
    EXPECT_TRUE(numbers.isEmpty());
    // The element type is named because it cannot be deduced from nullptr.
    EXPECT_FALSE(list.get_RoomNumLst_ByGmid<int>(nullptr, &numbers));

    for (int i = 1; i <= 3; ++i) {
        auto room = makeRoom(i, 11);
        room->room_zkcnt_gmid = QStringLiteral("g%1").arg(i);
        list.add_room(room.get());
    }
    EXPECT_TRUE(list.get_RoomNumLst_ByGmid(&games, &numbers));
    // Sorted first, so the test does not depend on the order in which the rooms are found.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, QList<qint32>({1, 3}));
    qint32 rmid = -5;
    EXPECT_TRUE(list.get_RoomNum_ByGmid(QStringLiteral("g2"), rmid));
    EXPECT_EQ(rmid, 2);
    // Reset to a marker value to show that a failed lookup leaves the output untouched.
    rmid = -5;
    EXPECT_FALSE(list.get_RoomNum_ByGmid(QStringLiteral("g9"), rmid));
    EXPECT_EQ(rmid, -5);
}

}  // namespace
