/*
 * Builds message bodies by hand and checks what the contest and props converters make of them.
 * Small helpers put together the item groups that several records share, and each test nests them
 * into a larger body, converts it and compares fields. The converters differ in how they treat bad
 * input, and the tests pin that down: games, counts and prices are read whole or give null,
 * contest records keep what was read up to the first bad item, and lists leave out elements that
 * are no record. Items are found by position, so the order of the builder calls is part of each
 * test.
 */
#include "ContestConverters.h"
#include "PropsConverters.h"
#include "TKXGONETUtils.h"

#include <gtest/gtest.h>

using net::SequenceBuilder;

namespace {

// The sixteen game items from the game's id to its result score.
SequenceBuilder& gameItems(SequenceBuilder& b, const QString& id) {
    // Seven items here, five in the next line and four in the last make the sixteen. The values
    // differ where fields could be mixed up, such as 101 and 102 or 1500 and 1400. The builder
    // passed in is extended and returned, so the items can also follow others.
    b.string(id).integer(7).string("u1").string("black").integer(1500).integer(101).integer(0);
    b.string("u2").string("white").integer(1400).integer(102).integer(450);
    return b.boolean(true).integer(5).integer(2).string("W+R");
}

SequenceBuilder shortGame(const QString& id) {
    SequenceBuilder b;
    // gameItems returns a reference to the local builder, so without the move the result would
    // have to be copied from it.
    return std::move(gameItems(b, id));
}

// Two leading items, the sixteen of the game and a closing note make 19. Passing 18 leaves the
// note out and gives a record that is one item short.
SequenceBuilder fullGame(const QString& first, int items = 19) {
    SequenceBuilder b;
    b.string(first).string("ct");
    gameItems(b, "g1");
    if (items > 18) b.string("note");
    return b;
}

SequenceBuilder strings(std::initializer_list<const char*> texts) {
    SequenceBuilder b;
    for (const char* text : texts) b.string(text);
    return b;
}

// Fourteen items: the game id, four for each side, and five for the state and result. The scores
// 10 and 20 differ, so a mix-up of the two sides shows.
SequenceBuilder knockoutRow(const QString& gmid) {
    SequenceBuilder b;
    b.string(gmid).string("a").string("na").integer(1).integer(10).string("b").string("nb").integer(2).integer(20);
    return std::move(b.boolean(true).integer(5).integer(1).string("2:0").string("other"));
}

// Nine plain items and then the list of rows. The string after the row is there on purpose, to
// check that an element that is no record does not spoil the list.
SequenceBuilder subContest(const QString& id, const QString& gmid) {
    SequenceBuilder b;
    b.string(id).boolean(true).string("all").integer(16).integer(3).integer(2).boolean(true).boolean(false).boolean(
        true);
    return std::move(b.sequence(SequenceBuilder().sequence(knockoutRow(gmid)).string("not a row")));
}

}  // namespace

TEST(ContestConverters, FullGameIgnoresItemZeroAndNeedsAllItems) {
    // The two converters get the same game with a different first item. All fields compared below
    // must agree, which shows that this item has no influence.
    const auto named = trs_SERToGameInfo(fullGame("anything").build().get());
    const auto empty = trs_SERToGameInfo2(fullGame("").build().get());
    ASSERT_TRUE(named);
    ASSERT_TRUE(empty);
    EXPECT_EQ(named->zkgm_cntseqid, QStringLiteral("ct"));
    EXPECT_EQ(named->zkgm_sctusgroup, 450);
    EXPECT_EQ(named->zkgm_winscore, QStringLiteral("W+R"));
    EXPECT_EQ(named->zkgm_vstbinfo, QStringLiteral("note"));
    EXPECT_EQ(named->zkgm_vstbinfo, empty->zkgm_vstbinfo);
    EXPECT_EQ(named->zkgm_fstusnick, empty->zkgm_fstusnick);

    // One item short, no body at all and two items of a wrong record all give null rather than a
    // game filled in part.
    EXPECT_FALSE(trs_SERToGameInfo(fullGame("x", 18).build().get()));
    EXPECT_FALSE(trs_SERToGameInfo(nullptr));
    EXPECT_FALSE(trs_SERToGameInfo(SequenceBuilder().string("x").integer(1).build().get()));

    std::vector<TKXZKGameInfo> games;
    // Of the three elements, one is complete, one lacks its note and one is a number. The two bad
    // ones are skipped and do not end the list.
    trs_SERToGameInfoList(
        SequenceBuilder().sequence(fullGame("a")).sequence(fullGame("b", 18)).integer(3).build().get(), games);
    EXPECT_EQ(games.size(), 1u);
}

TEST(ContestConverters, ScoreContestGamesGetTheirRoundAndContest) {
    // A short game carries neither round nor contest id. The converter takes the round from the
    // list the game stands in, so games of the third list get 3, and the id from the first item of
    // the body. The empty second list must not shift the numbering.
    const auto data =
        trs_SERToCntDataPSScr(SequenceBuilder()
                                  .string("2~1~0~3")
                                  .integer(2)
                                  .sequence(SequenceBuilder().sequence(shortGame("a")))
                                  .sequence(SequenceBuilder())
                                  .sequence(SequenceBuilder().sequence(shortGame("c")).sequence(shortGame("d")))
                                  .build()
                                  .get());
    // This is the contest's own round, sent as the second item, and has nothing to do with the
    // rounds given to the games.
    EXPECT_EQ(data->cntinfo.zkcnt_CtRound, 2);
    ASSERT_EQ(data->gmlst_3.size(), 2u);
    for (const auto& game : data->gmlst_3) {
        EXPECT_EQ(game.zkgm_gmround, 3);
        EXPECT_EQ(game.zkgm_cntseqid, QStringLiteral("2~1~0~3"));
    }
    EXPECT_EQ(data->gmlst_1.at(0).zkgm_gmround, 1);
    EXPECT_EQ(data->gmlst_1.at(0).zkgm_rmid, 7);

    SequenceBuilder dbl;
    // Here the sixteen game items follow the contest id directly, without a sequence of their own,
    // and the game takes over that id.
    dbl.string("db1");
    gameItems(dbl, "g9");
    const auto single = trs_SERToCntDataDBScr(dbl.build().get());
    EXPECT_EQ(single->cntinfo.zkcnt_seqid, QStringLiteral("db1"));
    EXPECT_EQ(single->gminfo.zkgm_cntseqid, QStringLiteral("db1"));
    EXPECT_EQ(single->gminfo.zkgm_seqid, QStringLiteral("g9"));
    EXPECT_EQ(single->gminfo.zkgm_winner, 2);

    SequenceBuilder pairing;
    // One pairing: its id, the number, name, count and branch of each side, one more number and a
    // list of games. Only the second side has "b2", so the check below shows that the sides are
    // kept apart.
    pairing.string("p1").integer(400).string("g1").integer(1).string("b1").integer(401).string("g2").integer(2).string(
        "b2");
    pairing.integer(1).sequence(SequenceBuilder().sequence(shortGame("x")));
    const auto groups = trs_SERToCntDataGRPScr(SequenceBuilder()
                                                   .string("grp")
                                                   .integer(1)
                                                   .boolean(true)
                                                   .sequence(SequenceBuilder().sequence(pairing))
                                                   .integer(0)
                                                   .build()
                                                   .get());
    EXPECT_TRUE(groups->cntinfo.zkcnt_ctn_Isactive);
    ASSERT_EQ(groups->gmlst_1.size(), 1u);
    EXPECT_EQ(groups->gmlst_1[0].gpscrct_gpbchnm_2, QStringLiteral("b2"));
    EXPECT_EQ(groups->gmlst_1[0].gpscrct_cntlist.size(), 1u);
    // The body has the number 0 where the second list belongs. That reads as an empty list and
    // does not spoil the record.
    EXPECT_TRUE(groups->gmlst_2.empty());
}

TEST(ContestConverters, KnockoutDataMakesItselfTheParent) {
    const auto data = trs_SERToCntDataPSJS(
        SequenceBuilder()
            .string("root")
            .string("all")
            .string("stage")
            .boolean(false)
            .sequence(SequenceBuilder().sequence(subContest("s1", "g~1")).sequence(subContest("s2", "g~2")))
            .build()
            .get());
    EXPECT_EQ(data->cntinfo.zkcnt_stginfo, QStringLiteral("stage"));
    ASSERT_EQ(data->ctslist.size(), 2u);
    // The sub-contests do not send a parent; the converter enters the id of the enclosing contest.
    for (const auto& sub : data->ctslist) EXPECT_EQ(sub.zkcnt_prntseqid, QStringLiteral("root"));
    const TKXZKContestInfo& second = data->ctslist[1];
    EXPECT_EQ(second.zkcnt_usercount, 16);
    EXPECT_TRUE(second.zkcnt_game_Isactive);
    ASSERT_EQ(second.USVTInfo_LstMap.size(), 1u);  // the element that is no record is left out
    // Rows are looked up by their game id; 20 is the score of the second side.
    EXPECT_EQ(second.get_OneUsVtInfo("g~2")->usvt_usscr_2, 20);

    SequenceBuilder team;
    team.string("t1").boolean(true).string("").integer(4).integer(1).integer(1).boolean(true).boolean(true).boolean(
        true);
    team.sequence(SequenceBuilder().sequence(
        SequenceBuilder().integer(400).string("g").integer(9).string("b").integer(3).integer(1)));
    team.sequence(SequenceBuilder().sequence(SequenceBuilder().string("v1").integer(1).integer(400)));
    const auto grp = trs_SERToCntGrpJSInfo(team.build().get());
    ASSERT_EQ(grp->UntJsGrp_Lst.size(), 1u);
    EXPECT_EQ(grp->UntJsGrp_Lst[0].branch_name, QStringLiteral("b"));
    ASSERT_TRUE(grp->get_OneGRPVtInfo("v1"));
    EXPECT_EQ(grp->get_OneGRPVtInfo("v1")->gpvt_grpid_1, 400);

    SequenceBuilder standing;
    standing.string("root").string("s1").string("u").string("n");
    // Each number equals its position in the body, counted from 0, so a field read from the wrong
    // place shows by its value: 14 must come from item 14. Item 13 has to be a boolean.
    for (int i = 4; i <= 14; ++i) i == 13 ? standing.boolean(true) : standing.integer(i);
    const auto clr = trs_SERToCntUserJSClrPt(standing.sequence(knockoutRow("g~3")).build().get());
    EXPECT_EQ(clr->cuser_inlosstg, 14);
    EXPECT_EQ(clr->cuser_vtbinfo.usvt_gmid, QStringLiteral("g~3"));
    EXPECT_EQ(clr->cuser_vtbinfo.usvt_otherinfo, QStringLiteral("other"));
}

TEST(ContestConverters, ContestRecordIsFilledAsFarAsItReads) {
    SequenceBuilder b;
    // A complete record, to compare with the cut one below. The 64 sent for the maximum count must
    // win over the default of 5.
    b.string("2~11~0~1~owner").string("owner").string("cup").integer(11).integer(0).string("d").string("t").integer(8);
    b.integer(3).boolean(true).boolean(true).boolean(false).integer(64).integer(5).string("all").string("stg");
    b.boolean(true).integer(2).integer(1).boolean(true).boolean(true).boolean(false).integer(13);
    const auto contest = trs_SERToContestInfo(b.build().get());
    EXPECT_FALSE(contest->zkcnt_gocanjudge);
    EXPECT_EQ(contest->zkcnt_csm_maxct, 64);
    EXPECT_EQ(contest->zkcnt_go_road, 13);

    // The third item is a number where the name, a string, is expected. Reading stops there: the
    // id and the owner stay, and everything after them keeps its default.
    const auto cut = trs_SERToContestInfo(SequenceBuilder().string("x").string("o").integer(5).build().get());
    EXPECT_EQ(cut->zkcnt_csm_ownusnick, QStringLiteral("o"));
    EXPECT_TRUE(cut->zkcnt_name.isEmpty());
    EXPECT_EQ(cut->zkcnt_type, 0);
    EXPECT_EQ(cut->zkcnt_csm_maxct, 5);  // not sent: the rule list's default
    // A missing body gives an empty record and not null, unlike the game converter, so the result
    // can be used without a check.
    EXPECT_TRUE(trs_SERToContestInfo(nullptr)->zkcnt_seqid.isEmpty());
}

TEST(ContestConverters, UserCreatedContestWithItsTablesAndLists) {
    SequenceBuilder b;
    b.string("2~12~0~2~own").string("owner").integer(120).integer(0).string("cup").integer(16).integer(0).integer(1);
    b.integer(2).string("12").integer(3).integer(100).string("lots").string("1").boolean(true).integer(50);
    b.string("note").string("stg").string("").string("").boolean(false).integer(2).integer(0).boolean(true);
    // The 4 is the last plain item; the tables and lists follow from here on, each in a sequence
    // of its own.
    b.integer(1).integer(0).boolean(false).string("").integer(4);
    b.sequence(SequenceBuilder().integer(600).integer(30).integer(30).integer(3));
    // Two flags and then the reward rows, which become a map keyed by their first number. The row
    // with key 2 ends in 1, the value checked below.
    b.sequence(SequenceBuilder().boolean(false).boolean(true).sequence(
        SequenceBuilder()
            .sequence(SequenceBuilder().integer(1).integer(100).integer(0))
            .sequence(SequenceBuilder().integer(2).integer(50).integer(1))));
    b.sequence(strings({"red", "blue"}));
    b.sequence(SequenceBuilder().sequence(SequenceBuilder().integer(1).sequence(strings({"3", "9"}))));
    const auto investment = [](const char* id, int count) {
        SequenceBuilder b;
        b.string(id).string("n").integer(count).string("2");
        return b;
    };
    // Both entries have the id "i1". Their counts are added up, 10 + 5 = 15, and one entry is
    // left.
    b.sequence(SequenceBuilder().sequence(investment("i1", 10)).sequence(investment("i1", 5)));
    const auto entrant = [] {
        SequenceBuilder e;
        e.string("e1").string("nick").string("1");
        // As in the knockout test, the numbers equal their positions, so the status 13 comes from
        // item 13. Item 11 is the exception and is sent as 0.
        for (int i = 3; i <= 13; ++i) e.integer(i == 11 ? 0 : i);
        return e;
    };
    // The same entrant twice: the map is keyed by the id, so one remains.
    b.sequence(SequenceBuilder().sequence(entrant()).sequence(entrant()));
    SequenceBuilder row;
    // Has one more number after the game id than knockoutRow, fifteen items in all, so that helper
    // cannot be used here.
    row.string("g~1").integer(1).string("a").string("na").integer(1).integer(2).string("b").string("nb").integer(3);
    row.integer(4).boolean(true).integer(5).integer(1).string("1:0").string("");
    b.sequence(SequenceBuilder().sequence(row));
    // Two lists of strings inside one package; they come out joined in order as "a", "b", "c".
    b.sequence(SequenceBuilder().sequence(SequenceBuilder().sequence(strings({"a", "b"})).sequence(strings({"c"}))));

    const auto contest = trs_SERToCsmCntClrInfo(b.build().get());
    EXPECT_EQ(contest->zkcsmct_owusfund, 0);
    EXPECT_EQ(contest->zkcsmct_plgdwtns, 4);
    EXPECT_EQ(contest->zkcsmct_tmrule.tm_all, 600);
    EXPECT_EQ(contest->zkcsmct_tmrule.tm_scount, 3);
    // The reward table itself does not hold a 16. The value is the contest's own item, which the
    // converter passes on to the table.
    EXPECT_EQ(contest->zkcsmct_rwdmng.CsmCt_Type, 16);
    EXPECT_FALSE(contest->zkcsmct_rwdmng.Is_RwdToGrpAll);
    EXPECT_EQ(contest->zkcsmct_rwdmng.Rwd_ListMap.at(2).rwd_dmd, 1);
    EXPECT_EQ(contest->zkcsmct_gpnmlist, QStringList({"red", "blue"}));
    ASSERT_EQ(contest->zkcsmct_rrgslist.size(), 1u);
    EXPECT_EQ(contest->zkcsmct_rrgslist[0].csmctrgs_dsc, QStringList({"3", "9"}));
    ASSERT_TRUE(contest->get_OneIjtInfo("i1"));
    EXPECT_EQ(contest->get_OneIjtInfo("i1")->csmctjvt_count, 15);
    ASSERT_EQ(contest->zkcsmct_usermap.size(), 1u);
    EXPECT_EQ(contest->get_OneRgsUsInfo("e1")->csmctuser_pgnowst, 1);
    EXPECT_EQ(contest->get_OneRgsUsInfo("e1")->csmctuser_status, 13);
    ASSERT_EQ(contest->zkcsmct_hisvtlist.size(), 1u);
    EXPECT_EQ(contest->zkcsmct_hisvtlist[0].usvt_usgrpid_2, 4);
    ASSERT_EQ(contest->zkcsmct_usgmvtlist.size(), 1u);
    EXPECT_EQ(contest->zkcsmct_usgmvtlist[0].str_list, QStringList({"a", "b", "c"}));

    // The number 3 stands where the owner's name is expected, so reading stops after the id. The
    // type was not sent, and 11 is the default it keeps.
    const auto cut = trs_SERToCsmCntClrInfo(SequenceBuilder().string("id").integer(3).build().get());
    EXPECT_EQ(cut->zkcsmct_seqid, QStringLiteral("id"));
    EXPECT_TRUE(cut->zkcsmct_owusernick.isEmpty());
    EXPECT_EQ(cut->zkcsmct_cttype, 11);
}

TEST(ContestConverters, StringPackagesSkipBadRowsAndStopAtBadValues) {
    // The number between the two rows is no row and is skipped; the row after it is still read.
    const auto package = trs_SERToDbListStrPkg(
        SequenceBuilder().sequence(strings({"a", "b"})).integer(1).sequence(strings({"c"})).build().get());
    EXPECT_EQ(package->str_list, QStringList({"a", "b", "c"}));
    // A wrong value inside a row is treated more strictly than a wrong row: the 2 ends the whole
    // reading, so neither the "b" behind it nor the next row is taken.
    const auto stopped = trs_SERToDbListStrPkg(SequenceBuilder()
                                                   .sequence(SequenceBuilder().string("a").integer(2).string("b"))
                                                   .sequence(strings({"c"}))
                                                   .build()
                                                   .get());
    EXPECT_EQ(stopped->str_list, QStringList({"a"}));
}

TEST(PropsConverters, CountsAndPricesAreWholeOrNull) {
    const auto count = trs_SERToPropsCtInfo(SequenceBuilder().integer(3).integer(9).build().get());
    ASSERT_TRUE(count);
    EXPECT_EQ(*count, TZKPropsCtInfo(3, 9));
    // The text "9" is not converted to a number; an item of the wrong type makes the whole count
    // null.
    EXPECT_FALSE(trs_SERToPropsCtInfo(SequenceBuilder().integer(3).string("9").build().get()));
    EXPECT_FALSE(trs_SERToPropsCtInfo(nullptr));

    SequenceBuilder counts;
    // The middle entry has one number where two are needed. It is left out, and the price is still
    // read with the two good ones.
    counts.sequence(SequenceBuilder().integer(1).integer(2))
        .sequence(SequenceBuilder().integer(1))
        .sequence(SequenceBuilder().integer(4).integer(5));
    SequenceBuilder price;
    // Four numbers and two lists. The first list is empty, which is allowed and differs from a
    // list that is not there.
    price.integer(7).integer(100).integer(10).integer(1000).sequence(SequenceBuilder()).sequence(counts);
    const auto read = trs_SERToPropsNetPtIf(price.build().get());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->prp_pct_copp, 1000);
    EXPECT_TRUE(read->prp_adlst_gd.isEmpty());
    EXPECT_EQ(read->prp_adlst_dmd, QList<TZKPropsCtInfo>({{1, 2}, {4, 5}}));
    // With the number 0 in place of the second list the whole price is null. The group contest
    // above is more lenient and takes the same 0 for an empty list.
    EXPECT_FALSE(trs_SERToPropsNetPtIf(SequenceBuilder()
                                           .integer(7)
                                           .integer(100)
                                           .integer(10)
                                           .integer(1000)
                                           .sequence(SequenceBuilder())
                                           .integer(0)
                                           .build()
                                           .get()));
}
