/*
 * Feeds hand-built item sequences to the trs_SERTo converters and checks the structs that come
 * back. Two failure policies are pinned down. Room and user records are read item by item, so a
 * short, null or ill-typed one still yields a struct, with the unread fields at their initial
 * values; property updates, list entries, consult and betting records give null when they cannot
 * be read. An item is tied to its field by position, so the builders at the top and the values
 * expected in the tests have to change together.
 */
#include "CKXGOTRANSOBJ.h"
#include "TKXGONETUtils.h"

#include <gtest/gtest.h>

#include <iterator>
#include <tuple>

using net::SequenceBuilder;

namespace {

// Gives the first items of a 19-item room record, so a cut can be placed after a chosen index:
// roomRecord(11) ends with the integer 4 at index 10. The kinds at each index follow the order in
// which the converter reads.
SequenceBuilder roomRecord(int items) {
    SequenceBuilder b;
    const auto add = [&](int i, auto&& f) {
        if (i < items) f();
    };
    add(0, [&] { b.integer(12); });
    add(1, [&] { b.integer(2); });
    add(2, [&] { b.integer(3); });
    add(3, [&] { b.integer(1); });
    add(4, [&] { b.string("black"); });
    add(5, [&] { b.string("5D"); });
    add(6, [&] { b.integer(7); });
    add(7, [&] { b.string("white"); });
    add(8, [&] { b.string("4D"); });
    add(9, [&] { b.integer(8); });
    add(10, [&] { b.integer(4); });
    add(11, [&] { b.string("welcome"); });
    add(12, [&] { b.boolean(true); });
    add(13, [&] { b.integer(2); });
    add(14, [&] { b.string("g9"); });
    add(15, [&] { b.boolean(true); });
    add(16, [&] { b.boolean(true); });
    add(17, [&] { b.boolean(true); });
    add(18, [&] { b.integer(5); });
    return b;
}

// Id and nickname are written even when items is below 2. From index 2 on, an integer item holds
// its own index, so a field filled from the wrong place shows which item it took: the score at
// index 32 must read 32.
SequenceBuilder userRecord(int items, const QString& id = "u1") {
    SequenceBuilder b;
    b.string(id).string("nick");
    for (int i = 2; i < items; ++i) {
        // Index 27 is the face text, and every fourth index from 5 to 21 is a game's invitation
        // flag.
        if (i == 27)
            b.string("face");
        else if (i == 5 || i == 9 || i == 13 || i == 17 || i == 21)
            b.boolean(true);
        else
            b.integer(i);
    }
    return b;
}

}  // namespace

TEST(ModelConverters, RoomRecordWholeAndCutAfterItemTen) {
    const auto whole = trs_SERToRoomInfo(roomRecord(19).build().get());
    EXPECT_EQ(whole->room_num, 12);
    EXPECT_EQ(whole->room_msg, QStringLiteral("welcome"));
    EXPECT_TRUE(whole->is_csmmny);
    EXPECT_EQ(whole->rm_lmtgrp, 5);

    // A default-built struct supplies the expected values for the fields behind the cut, so the
    // test holds whatever those defaults are.
    const TKXGoRoomInfo initial;
    const auto cut = trs_SERToRoomInfo(roomRecord(11).build().get());
    EXPECT_EQ(cut->room_num, 12);
    EXPECT_EQ(cut->rm_suser_orgid, 8);
    EXPECT_EQ(cut->room_status, 4);
    EXPECT_EQ(cut->room_msg, initial.room_msg);
    EXPECT_EQ(cut->is_lock, initial.is_lock);
    EXPECT_EQ(cut->rm_lmtgrp, initial.rm_lmtgrp);
    // A null record is treated like an empty one: the result is still a struct and can be
    // dereferenced.
    EXPECT_EQ(trs_SERToRoomInfo(nullptr)->room_num, initial.room_num);
}

TEST(ModelConverters, UserRecordOf28ItemsKeepsTheScores) {
    const auto full = trs_SERToUserInfo(userRecord(33).build().get());
    EXPECT_EQ(full->user_level, 2);
    EXPECT_TRUE(full->us_wzq_isinvated);
    EXPECT_EQ(full->user_faceid, QStringLiteral("face"));
    EXPECT_EQ(full->usScore_WZQ, 32);
    // With 28 items the last index is 27, the face, so reading ends just before the scores at 28
    // to 32.
    const auto shorter = trs_SERToUserInfo(userRecord(28).build().get());
    EXPECT_EQ(shorter->user_faceid, QStringLiteral("face"));
    EXPECT_EQ(shorter->usScore_GO, TKXGoUserInfo().usScore_GO);
    // a String where an Integer belongs stops the reading there
    const auto wrong = trs_SERToUserInfo(SequenceBuilder().string("u2").string("n").string("3").build().get());
    // The nickname read before the mismatch is kept, and the text "3" is not converted into a
    // level.
    EXPECT_EQ(wrong->user_nickname, QStringLiteral("n"));
    EXPECT_EQ(wrong->user_level, TKXGoUserInfo().user_level);
}

TEST(ModelConverters, UserRecordGivesEachGameItsOwnValues) {
    // Items 2 .. 21: level, wins, losses and invitation of Go, Chinese chess,
    // international chess, draughts and gomoku; items 28 .. 32 their scores.
    const auto u = trs_SERToUserInfo(userRecord(33).build().get());
    // Each row pairs the item indices of one game with the named fields read from the struct. The
    // rows must stay in the order of the us_levels, us_wins, us_fails and us_scores arrays,
    // because the loop uses the row number as the array index.
    const struct {
        qint32 level, wins, fails, score, seenLevel, seenWins, seenFails, seenScore;
        bool seenInvited;
    } rows[] = {
        {2, 3, 4, 28, u->user_level, u->user_wins, u->user_fails, u->usScore_GO, u->is_invated},
        {6, 7, 8, 29, u->us_cchs_level, u->us_cchs_wins, u->us_cchs_fails, u->usScore_CC, u->us_cchs_isinvated},
        {10, 11, 12, 30, u->us_ichs_level, u->us_ichs_wins, u->us_ichs_fails, u->usScore_IC, u->us_ichs_isinvated},
        {14, 15, 16, 31, u->us_pd_level, u->us_pd_wins, u->us_pd_fails, u->usScore_PD, u->us_pd_isinvated},
        {18, 19, 20, 32, u->us_wzq_level, u->us_wzq_wins, u->us_wzq_fails, u->usScore_WZQ, u->us_wzq_isinvated},
    };
    for (size_t game = 0; game < std::size(rows); ++game) {
        const auto& r = rows[game];
        EXPECT_EQ(std::tuple(r.seenLevel, r.seenWins, r.seenFails, r.seenScore, r.seenInvited),
                  std::tuple(r.level, r.wins, r.fails, r.score, true))
            << "game " << game;
        // The same values are reachable by game index, so the arrays and the named fields have to
        // agree.
        EXPECT_EQ(std::tuple(u->us_levels[game], u->us_wins[game], u->us_fails[game], u->us_scores[game]),
                  std::tuple(r.level, r.wins, r.fails, r.score))
            << "game " << game;
    }
    EXPECT_EQ(u->user_act, 22);
    EXPECT_EQ(u->user_orgid, 26);
}

TEST(ModelConverters, PropertyUpdates) {
    const auto user = trs_SERToUserPropUpd(SequenceBuilder()
                                               .string("u1")
                                               .sequence(SequenceBuilder()
                                                             .sequence(SequenceBuilder().integer(3).string("x"))
                                                             .sequence(SequenceBuilder().integer(4).string("y")))
                                               .build()
                                               .get());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->usid, QStringLiteral("u1"));
    EXPECT_EQ(user->prop_map.value(4), QStringLiteral("y"));
    // The inner entry has a number but no value to go with it, and that one incomplete entry makes
    // the whole update null.
    const auto room = trs_SERToRoomPropUpd(
        SequenceBuilder().integer(9).sequence(SequenceBuilder().sequence(SequenceBuilder().integer(3))).build().get());
    EXPECT_FALSE(room);
    EXPECT_FALSE(trs_SERToRoomPropUpd(nullptr));
}

TEST(ModelConverters, WholeOrNothingRecords) {
    SequenceBuilder qp;
    // Eleven items, texts except for the integer at index 8; the text at index 10 is the last one
    // the record needs.
    for (int i = 0; i < 11; ++i) i == 8 ? qp.integer(1) : qp.string(QString::number(i));
    const auto entry = trs_SERToQPListInfo(qp.build().get());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->sqpaif_result, QStringLiteral("10"));
    EXPECT_FALSE(trs_SERToQPListInfo(SequenceBuilder().string("0").build().get()));

    SequenceBuilder consult;
    // Integers hold their index plus 100, so index 13 gives 113. The two flags differ, false at 8
    // and true at 9, so swapping them would fail the fullscreen check.
    for (int i = 0; i < 14; ++i) i == 8 || i == 9 ? consult.boolean(i == 9) : consult.integer(i + 100);
    const auto n = trs_SERToNGmConsule(consult.build().get());
    ASSERT_TRUE(n);
    EXPECT_EQ(n->tm_sct, 113);
    EXPECT_TRUE(n->is_fullscreen);
    EXPECT_FALSE(trs_SERToNGmConsule(SequenceBuilder().integer(1).build().get()));

    // An entry too short to convert is left out of the list instead of appearing as a null
    // element.
    const auto list = SequenceBuilder().sequence(SequenceBuilder().string("bad")).build();
    EXPECT_TRUE(trs_SERToQPListInfoList(list.get()).empty());
}

TEST(ModelConverters, RoomBets) {
    // Amounts travel as text because they can exceed 32 bits. The total adds the three of them,
    // and "lots" counts as zero: 5000000000 + 0 + 7 = 5000000007.
    const auto bets = trs_SERToRmBetBsInfo(SequenceBuilder()
                                               .integer(12)
                                               .integer(1)
                                               .integer(1)
                                               .integer(2)
                                               .string("5000000000")
                                               .string("lots")
                                               .string("7")
                                               .build()
                                               .get());
    ASSERT_TRUE(bets);
    EXPECT_EQ(bets->rbtbs_fstc, QStringLiteral("5000000000"));
    EXPECT_EQ(bets->rbtbs_allc, QStringLiteral("5000000007"));
    // The true sum, 18000000000000000001, does not fit a signed 64-bit integer, so the total stays
    // at the maximum, 9223372036854775807, rather than wrapping to a negative number.
    const auto huge = trs_SERToRmBetBsInfo(SequenceBuilder()
                                               .integer(1)
                                               .integer(1)
                                               .integer(1)
                                               .integer(2)
                                               .string("9000000000000000000")
                                               .string("9000000000000000000")
                                               .string("1")
                                               .build()
                                               .get());
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->rbtbs_allc, QStringLiteral("9223372036854775807"));

    // Builds one bettor record; the count is sent as text between integers, and the id is what
    // marks a duplicate.
    const auto bettor = [](const char* id, int count) {
        return SequenceBuilder()
            .string(id)
            .string("n")
            .integer(1)
            .string(QString::number(count))
            .integer(1)
            .integer(2)
            .integer(0)
            .build();
    };
    // The second "a" is dropped and the first kept, so the count is 10, not 20 or 30. In the
    // second list the bare integer is skipped and "b" still counts; an empty third list is
    // accepted.
    const auto area =
        trs_SERToRmBetAreaIf(SequenceBuilder()
                                 .integer(3)
                                 .sequence(SequenceBuilder().value(bettor("a", 10)).value(bettor("a", 20)))
                                 .sequence(SequenceBuilder().value(bettor("b", 5)).integer(1))
                                 .sequence(SequenceBuilder())
                                 .build()
                                 .get());
    ASSERT_TRUE(area);
    EXPECT_EQ(area->rbtar_fst.size(), 1u);
    EXPECT_EQ(area->get_AllCount_Fst(), 10);
    EXPECT_EQ(area->get_AllCount_Sct(), 5);
    // Without its three lists the area is null, unlike an area whose lists are present but empty.
    EXPECT_FALSE(trs_SERToRmBetAreaIf(SequenceBuilder().integer(3).build().get()));
}
