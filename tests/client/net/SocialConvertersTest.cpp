/*
 * The tests feed hand-built wire Sequences to the trs_SERTo converters and check the objects that
 * come back. Input is put together with SequenceBuilder, where the position of an item decides
 * which field it fills, so most builders use values that differ by position. Besides complete
 * records, the cases cover null input, items of the wrong kind, short records and repeated keys.
 * Converters differ in how they treat a broken record: a mail keeps what was read before the
 * break, while a branch comes back empty.
 */
#include "CKXGOTRANSOBJ.h"
#include "TKXGONETUtils.h"

#include <gtest/gtest.h>

using net::SequenceBuilder;

namespace {

// Hands back the builder instead of a built object, so a caller can append items of other kinds
// after the leading strings.
SequenceBuilder socialStrings(std::initializer_list<const char*> texts) {
    SequenceBuilder b;
    for (const char* t : texts) b.string(QString::fromUtf8(t));
    return b;
}

// Seven items: two strings, the integers 0, 1 and 2, the pool, and the Sequence of user ids. The
// pool is at index 5 and the users are at index 6.
SequenceBuilder registration(const char* contest, int pool, std::initializer_list<const char*> users) {
    SequenceBuilder b;
    b.string("root").string(contest).integer(0).integer(1).integer(2).integer(pool).sequence(socialStrings(users));
    return b;
}

// The integer at index i is i * 10, so an expected 70 names index 7 as its source. Integers stop
// at index 7 and index 8 is a Boolean: 9 items give two strings, six integers and false, 8 items
// leave out the Boolean, and 7 items end with 60.
SequenceBuilder memberRecord(int items) {
    SequenceBuilder b;
    b.string("u1").string("ann");
    for (int i = 2; i < std::min(items, 8); ++i) b.integer(i * 10);
    if (items > 8) b.boolean(false);
    return b;
}

}  // namespace

TEST(SocialConverters, MailRecordAndList) {
    // Seven strings fill indexes 0 to 6, and the appended items start at index 7. The kind 3
    // therefore comes from index 8 and the read flag from index 9.
    SequenceBuilder mail = socialStrings({"m1", "s1", "sam", "r1", "rae", "2024-01-02 10:00", "hello"});
    mail.integer(1).integer(3).boolean(true).boolean(false);
    const auto whole = trs_SERToUsMail(mail.build().get());
    EXPECT_EQ(whole->mail_id, QStringLiteral("m1"));
    EXPECT_EQ(whole->mail_title, QStringLiteral("hello"));
    EXPECT_EQ(whole->mail_kind, 3);
    EXPECT_TRUE(whole->is_readed);
    // A String where the box belongs stops the reading there.
    SequenceBuilder wrong = socialStrings({"m2", "s1", "sam", "r1", "rae", "t", "title", "1"});
    // The eighth item is the text "1". It is not turned into a number, so mail_drt stays 0, while
    // the title just before it is kept.
    const auto partial = trs_SERToUsMail(wrong.build().get());
    EXPECT_EQ(partial->mail_title, QStringLiteral("title"));
    EXPECT_EQ(partial->mail_drt, 0);
    // Null input still yields an object that can be dereferenced, with its fields at their
    // defaults.
    EXPECT_TRUE(trs_SERToUsMail(nullptr)->mail_id.isEmpty());

    // The temporary builder and the built object live until the end of this full statement, so the
    // raw pointer from get() stays valid during the conversion.
    const auto list = trs_SERToUsMailList(
        SequenceBuilder().sequence(socialStrings({"a"})).integer(5).sequence(socialStrings({"b", "s"})).build().get());
    ASSERT_EQ(list.size(), 3u);  // a non-Sequence element gives an empty mail
    EXPECT_EQ(list[0]->mail_id, QStringLiteral("a"));
    EXPECT_TRUE(list[1]->mail_id.isEmpty());
    EXPECT_EQ(list[2]->sdus_id, QStringLiteral("s"));
    EXPECT_TRUE(trs_SERToUsMailList(nullptr).empty());
}

TEST(SocialConverters, GroupRecordsOfBothLayouts) {
    // In this layout three integers stand between the 30 at index 5 and the date at index 9. They
    // are 1, 2 and 3, so the count of 3 can only come from the last of them.
    SequenceBuilder dir;
    dir.integer(12).string("stones").string("note").string("c1").string("carl");
    dir.integer(30).integer(1).integer(2).integer(3).string("2020-05-06").integer(4);
    const auto g = trs_SERToGrpInfo(dir.build().get());
    EXPECT_EQ(g->zkgrp_id, 12);
    EXPECT_EQ(g->zkgrp_icvtcount, 3);
    EXPECT_EQ(g->zkgrp_crtdate, QStringLiteral("2020-05-06"));
    EXPECT_EQ(g->zkgrp_imgidx, 4);

    // The Ex layout has no such integers: the date follows the 30 directly at index 6, then the
    // image index at 7 and the list at 8.
    SequenceBuilder ex;
    ex.integer(12).string("stones").string("note").string("c1").string("carl").integer(30).string("2020").integer(2);
    ex.sequence(SequenceBuilder()
                    .sequence(SequenceBuilder().integer(0).integer(32).integer(1))
                    .sequence(SequenceBuilder().integer(1).integer(41)));
    const auto e = trs_SERToGrpInfoEx(ex.build().get());
    ASSERT_EQ(e->zkgrp_chmplist.size(), 2u);  // a short element is kept, partly filled
    EXPECT_EQ(e->zkgrp_chmplist[1].cntlev, 41);
    EXPECT_EQ(e->zkgrp_chmplist[1].chmpcts, 0);
    EXPECT_EQ(KXUsGrp_GrpInfo(*e).zkgrp_Honor_Ct_GO, QStringLiteral("10"));

    // Index 8 holds the Integer 9 where the list belongs. The image index before it is still
    // taken, and the list stays empty.
    SequenceBuilder noList;
    noList.integer(7).string("x").string("n").string("c").string("cn").integer(1).string("d").integer(1).integer(9);
    const auto n = trs_SERToGrpInfoEx(noList.build().get());
    EXPECT_EQ(n->zkgrp_imgidx, 1);
    EXPECT_TRUE(n->zkgrp_chmplist.empty());
}

TEST(SocialConverters, BranchWithRegistrations) {
    // Index 5 holds one registration, which fills gunit_cnt_scr. Index 6 holds a Sequence of
    // registrations, which fills the map keyed by contest.
    SequenceBuilder branch;
    branch.integer(3).string("tigers").string("m1").integer(2).integer(1);
    branch.sequence(registration("2~0~31~1", 2, {"u1", "u2"}));
    branch.sequence(SequenceBuilder()
                        .sequence(registration("k1", 0, {"u3"}))
                        .sequence(registration("k1", 1, {"u4"}))
                        .sequence(registration("k2", 0, {})));
    const auto unit = trs_SERToGrpUnit(branch.build().get());
    EXPECT_EQ(unit->gunit_id, 3);
    EXPECT_EQ(unit->gunit_mngusid, QStringLiteral("m1"));
    EXPECT_EQ(unit->gunit_chstype, 1);
    EXPECT_EQ(unit->gunit_cnt_scr.ctgrp_uslst, QStringList({"u1", "u2"}));
    // The pool number 2 is shown as the letter B.
    EXPECT_EQ(unit->gunit_cnt_scr.ctgrp_gpsetshow, QStringLiteral("B"));
    EXPECT_EQ(unit->gunit_cnt_scr.ctgrp_cntstus, 0);
    ASSERT_EQ(unit->gunit_cnt_jsmap.size(), 2u);
    // Three registrations give two map entries because "k1" occurs twice. The later one wins, so
    // its user is u4 and not u3.
    EXPECT_EQ(unit->get_JSCntPtpInfo(QStringLiteral("k1"))->ctgrp_uslst, QStringList({"u4"}));

    // Six items, or a registration item of another kind: an empty branch.
    for (bool sixItems : {true, false}) {
        // The first variant ends after index 5; the second has an Integer at index 6 where the
        // Sequence of registrations belongs. In both, even the readable id 3 and name are dropped,
        // and the status is -1, unlike the 0 of a registration that was read.
        SequenceBuilder shortBranch;
        shortBranch.integer(3).string("tigers").string("m1").integer(2).integer(1).sequence(registration("c", 1, {}));
        if (!sixItems) shortBranch.integer(0);
        const auto empty = trs_SERToGrpUnit(shortBranch.build().get());
        EXPECT_EQ(empty->gunit_id, 0);
        EXPECT_TRUE(empty->gunit_name.isEmpty());
        EXPECT_EQ(empty->gunit_level, 0);
        EXPECT_EQ(empty->gunit_cnt_scr.ctgrp_cntstus, -1);
    }
}

TEST(SocialConverters, RegistrationMemberIdsStopAtANonString) {
    // The Integer between the two ids ends the list. It is not skipped, so u3 is lost although it
    // is a valid String.
    SequenceBuilder users = socialStrings({"u1"});
    users.integer(2).string("u3");
    const auto reg = trs_SERToCntGroupPtP(SequenceBuilder()
                                              .string("r")
                                              .string("c")
                                              .integer(0)
                                              .integer(0)
                                              .integer(0)
                                              .integer(1)
                                              .sequence(users)
                                              .build()
                                              .get());
    EXPECT_EQ(reg->ctgrp_uslst, QStringList({"u1"}));
    EXPECT_EQ(reg->ctgrp_gpcntset, 1);
}

TEST(SocialConverters, MemberRecord) {
    struct Case {
        int items;
        bool scoreIni, accepts;
        qint32 scoreIC;
    };
    // With 9 items the Boolean at index 8 switches accepts to false; with 8 it is missing and
    // accepts defaults to true. With 7 items index 7 is missing too, so the score stays 0 and
    // scoreIni is false.
    for (const Case& c : {Case{9, true, false, 70}, {8, true, true, 70}, {7, false, true, 0}}) {
        const auto user = trs_SERToGrpUser(memberRecord(c.items).build().get());
        EXPECT_EQ(user->guser_name, QStringLiteral("ann")) << c.items;
        EXPECT_EQ(user->guser_scoreIni, c.scoreIni) << c.items;
        EXPECT_EQ(user->guser_acgrpct, c.accepts) << c.items;
        EXPECT_EQ(user->guser_scoreIC, c.scoreIC) << c.items;
    }
    const auto user = trs_SERToGrpUser(memberRecord(9).build().get());
    EXPECT_EQ(user->guser_gunit, 20);
    EXPECT_EQ(user->guser_type, 30);
    EXPECT_EQ(user->guser_sex, 40);
}

TEST(SocialConverters, ApplicationAndDispatch) {
    const auto app = trs_SERToGrpAppOrVte(
        SequenceBuilder().integer(12).string("u7").string("una").string("let me in").string("2024").build().get());
    EXPECT_EQ(app->zkapvt_ope_desc, QStringLiteral("let me in"));
    EXPECT_EQ(app->zkapvt_opedate, QStringLiteral("2024"));

    // The note is the text at index 5, and the user ids are a nested Sequence at index 6.
    SequenceBuilder dsp;
    dsp.integer(3).string("1000").string("now").string("op").string("10").string("thanks").sequence(
        socialStrings({"a", "b"}));
    const auto d = trs_SERToGroupDspMny(dsp.build().get());
    EXPECT_EQ(d->dpmny_mytp, 3);
    EXPECT_EQ(d->dpmny_note, QStringLiteral("thanks"));
    EXPECT_EQ(d->dpmny_uslst, QStringList({"a", "b"}));
}

TEST(SocialConverters, StandingRoundsCarryTheStandingsBranch) {
    // Both games carry the id g1, which is the map key, but differ in their players. That makes it
    // visible which of the two ends up in the entry.
    SequenceBuilder games;
    games.sequence(socialStrings({"g1", "u1", "ann", "x1", "xen"}).integer(1).string("W+R"));
    games.sequence(socialStrings({"g1", "u2", "bob", "x2", "xia"}).integer(2).string("B+3"));
    SequenceBuilder round;
    round.integer(1).string("lions").integer(44).integer(2).sequence(games);
    SequenceBuilder standing;
    // The standing names branch 3, "tigers", while the round inside names "lions" and 44. The
    // round result must take its bch_id and bch_name from the standing, and its map key 1 from its
    // own first item.
    standing.string("c1").integer(3).string("tigers").integer(6).integer(2).sequence(SequenceBuilder().sequence(round));
    const auto s = trs_SERToGrpBchCntClr(standing.build().get());
    EXPECT_EQ(s->bch_score, 6);
    ASSERT_EQ(s->bchrdgm_map.size(), 1u);
    const TKXBchCntGmInfo& r = s->bchrdgm_map.at(1);
    EXPECT_EQ(r.bch_id, 3);
    EXPECT_EQ(r.bch_name, QStringLiteral("tigers"));
    EXPECT_EQ(r.chg_grpid, 44);
    ASSERT_EQ(r.usscr_map.size(), 1u);  // the second game of the same id updates the first
    EXPECT_EQ(r.usscr_map.at(QStringLiteral("g1")).bchus_nick, QStringLiteral("bob"));
}

TEST(SocialConverters, GroupContestHistory) {
    // From index 4 on each integer equals its own index, so the expected 17 is the last item of
    // the branch record.
    SequenceBuilder branch;
    branch.integer(5).string("tigers").string("m1").string("mia");
    for (int i = 4; i < 18; ++i) branch.integer(i);
    SequenceBuilder history;
    history.integer(12);
    for (int i = 1; i < 10; ++i) history.integer(i * 100);
    // The second branch has nothing but its id. It still gets a map entry under 6, with an empty
    // name, so one short record does not cost the others.
    history.sequence(SequenceBuilder().sequence(branch).sequence(SequenceBuilder().integer(6)));
    const auto h = trs_SERToGrpCntHis(history.build().get());
    EXPECT_EQ(h->ChmpCount_OthCnt_IC, 900);
    ASSERT_EQ(h->bchscrhis_map.size(), 2u);
    EXPECT_EQ(h->get_OneBchCntHisInfo(5)->OthCntCout_Stdoff, 17);
    EXPECT_EQ(h->get_OneBchCntHisInfo(5)->branchMngName, QStringLiteral("mia"));
    EXPECT_TRUE(h->get_OneBchCntHisInfo(6)->branchName.isEmpty());
    EXPECT_EQ(trs_SERToGrpCntHis(nullptr)->Group_ID, 0);
}
