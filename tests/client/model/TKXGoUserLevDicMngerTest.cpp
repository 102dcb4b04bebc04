/*
 * Parses "key=value" lines into one level dictionary per game and checks what the manager then
 * answers. Most tests go through filled(), which returns a ready manager by value, and then query
 * it by game type plus a level, a name or a score. The expected numbers show two layers: the
 * defaults that apply when a key is absent or unreadable, and the values that a line puts in their
 * place. Lookups outside the known range are expected to return a fallback, not to fail.
 */
#include "client/model/TKXGoUserLevDicMnger.h"

#include <gtest/gtest.h>

namespace {

// Returns by value, so the manager's lookup by game type has to stay valid when the object is
// copied or moved out of here.
TKXGoUserLevDicMnger filled(const QStringList& lines) {
    TKXGoUserLevDicMnger mng;
    mng.ini_WithResDic(&lines);
    return mng;
}

TEST(UserLevelDictionary, EmptyListGivesDefaults) {
    const TKXGoUserLevDicMnger mng = filled({});
    for (qint32 game = 0; game <= 4; ++game) {
        const TKXGoUserLevDicIf* dic = mng.get_UsLevDic_WithChess(game);
        ASSERT_NE(dic, nullptr);
        EXPECT_EQ(dic->chs_tp, game);
        EXPECT_EQ(dic->lev_ct_all, 36);
        EXPECT_EQ(dic->lev_ct_nm, 27);
        // Derived from the count above: 27 ordinary levels, so the first level after them is 28.
        EXPECT_EQ(dic->lev_min_pfs, 28);
        EXPECT_EQ(dic->lev_nms.size(), 36);
        EXPECT_TRUE(dic->get_UsLevNm(1).isEmpty());
        // Without any lines there are four score contest groups, each starting at level 1.
        EXPECT_EQ(dic->lev_scrct_min, QList<qint32>({1, 1, 1, 1}));
    }
}

// A null list differs from an empty one: nothing is set, so the count stays 0 and does not become
// 36. In a single dictionary even the game type stays unset. With a real list, type 9 is stored,
// but no keys belong to it, so "go_lv_ct=5" is not picked up.
TEST(UserLevelDictionary, NullListChangesNothing) {
    TKXGoUserLevDicMnger mng;
    mng.ini_WithResDic(nullptr);
    EXPECT_EQ(mng.dicobj_go.lev_ct_all, 0);
    TKXGoUserLevDicIf dic;
    dic.ini_levif(9, nullptr);
    EXPECT_EQ(dic.chs_tp, 0);
    const QStringList lines{QStringLiteral("go_lv_ct=5")};
    dic.ini_levif(9, &lines);
    EXPECT_EQ(dic.chs_tp, 9);
    EXPECT_EQ(dic.lev_ct_all, 0);
}

TEST(UserLevelDictionary, ReadsKeysOfEachGameCaseInsensitiveFirstWins) {
    const TKXGoUserLevDicMnger mng =
        filled({QStringLiteral("GO_LV_CT=3"), QStringLiteral("go_lv_ct=9"), QStringLiteral("go_lvnm_2=Two"),
                QStringLiteral("cc_lv_ct=abc"), QStringLiteral("wzq_lvnm_12=Twelve"), QStringLiteral("ic_lv_ct_scr=2"),
                QStringLiteral("ic_sctmin_2=7")});
    // "GO_LV_CT=3" and "go_lv_ct=9" are the same key once case is ignored, and the earlier line
    // decides.
    EXPECT_EQ(mng.dicobj_go.lev_ct_all, 3);
    EXPECT_EQ(mng.get_UsLevNm(0, 2), QStringLiteral("Two"));
    EXPECT_EQ(mng.dicobj_cc.lev_ct_all, 36);  // not a number: default
    EXPECT_EQ(mng.get_UsLevNm(4, 12), QStringLiteral("Twelve"));
    // ic_lv_ct_scr=2 gives the list two entries. Group 1 has no line and keeps the default 1,
    // group 2 takes 7.
    EXPECT_EQ(mng.dicobj_ic.lev_scrct_min, QList<qint32>({1, 7}));
}

TEST(UserLevelDictionary, ACopyKeepsItsOwnDictionaries) {
    TKXGoUserLevDicMnger original = filled({QStringLiteral("cc_lv_ct=5"), QStringLiteral("wzq_lvnm_1=One")});
    TKXGoUserLevDicMnger copy(original);
    TKXGoUserLevDicMnger assigned;
    assigned = original;
    // The original changes only after both copies exist, so any storage they still shared with it
    // would show up below.
    original.dicobj_cc.lev_ct_all = 9;
    original.dicobj_wzq.lev_nms.clear();
    for (const TKXGoUserLevDicMnger* m : {&copy, &assigned}) {
        EXPECT_EQ(m->dicobj_cc.lev_ct_all, 5);
        EXPECT_EQ(m->get_UsLevNm(4, 1), QStringLiteral("One"));
        // The lookup must lead to the copy's own member. A pointer taken over unchanged would
        // still lead into the original.
        EXPECT_EQ(&m->dicobj_wzq, m->get_UsLevDic_WithChess(4));
    }
}

// Counts come from the lines and decide how many entries are kept, so a huge one is limited and a
// negative one becomes 0. With no groups left, a range request answers -1 for both ends and the
// lowest contest level falls back to 1.
TEST(UserLevelDictionary, OutsideCountsAreCapped) {
    const TKXGoUserLevDicMnger mng = filled({QStringLiteral("go_lv_ct=2000000000"), QStringLiteral("go_lv_ct_scr=-5")});
    EXPECT_LE(mng.dicobj_go.lev_ct_all, 1000);
    EXPECT_EQ(mng.dicobj_go.lev_scrct_gpc, 0);
    qint32 minlv = 0, maxlv = 0;
    mng.doSet_ScrRange(0, 1, minlv, maxlv);
    EXPECT_EQ(minlv, -1);
    EXPECT_EQ(maxlv, -1);
    qint32 minlev = 0;
    mng.get_ScrCtMinLev(0, minlev);
    EXPECT_EQ(minlev, 1);
}

TEST(UserLevelDictionary, NamesByLevelAndLevelsByName) {
    // Levels 5 and 6 share a name, and the lower level is the one found by that name.
    const TKXGoUserLevDicMnger mng = filled({QStringLiteral("go_lvnm_5=Five"), QStringLiteral("go_lvnm_6=Five")});
    EXPECT_TRUE(mng.get_UsLevNm(0, 0).isEmpty());
    EXPECT_TRUE(mng.get_UsLevNm(0, 37).isEmpty());
    EXPECT_EQ(mng.get_UsLev_WithNm(0, QStringLiteral("Five")), 5);
    // An unknown name gives level 1, so callers can't tell it from a real match on level 1.
    EXPECT_EQ(mng.get_UsLev_WithNm(0, QStringLiteral("Nobody")), 1);
    // Asking for the dictionary itself gives null for an unknown game type, unlike the name lookup
    // that follows.
    EXPECT_EQ(mng.get_UsLevDic_WithChess(7), nullptr);
    EXPECT_EQ(mng.get_UsLevNm(7, 5), QStringLiteral("Five"));  // other game types use Go
}

TEST(UserLevelDictionary, ScoreReachesOrdinaryLevelsOnly) {
    // Five levels, of which the first three are ordinary. Levels 4 and 5 have a minimum of 0, so a
    // search that included them would let any score reach them.
    const TKXGoUserLevDicMnger mng =
        filled({QStringLiteral("go_lv_ct=5"), QStringLiteral("go_lv_ct_n=3"), QStringLiteral("go_lvcmin_1=500"),
                QStringLiteral("go_lvcmin_2=1000"), QStringLiteral("go_lvcmin_3=2000"), QStringLiteral("go_lvcmin_4=0"),
                QStringLiteral("go_lvcmin_5=0"), QStringLiteral("go_lvnm_1=One"), QStringLiteral("go_lvnm_2=Two")});
    // A score below the lowest minimum, 500, still gives level 1.
    EXPECT_EQ(mng.get_UsLev_WithScr(0, -50), 1);
    EXPECT_EQ(mng.get_UsLevNm_WithScr(0, 999), QStringLiteral("One"));
    EXPECT_EQ(mng.get_UsLev_WithScr(0, 1999), 2);
    EXPECT_EQ(mng.get_UsLevNm_WithScr(0, 1000), QStringLiteral("Two"));
    EXPECT_EQ(mng.get_UsLev_WithScr(0, 1000000000), 3);
    EXPECT_TRUE(mng.is_MaxNmLev(0, 3));
    EXPECT_FALSE(mng.is_MaxNmLev(0, 2));
    EXPECT_EQ(mng.dicobj_go.lev_min_pfs, 4);
}

TEST(UserLevelDictionary, ScoreContestFeesAndRanges) {
    const TKXGoUserLevDicMnger mng =
        filled({QStringLiteral("go_lv_ct=3"), QStringLiteral("go_psscfee_1=10"), QStringLiteral("go_psscfee_3=30"),
                QStringLiteral("go_lv_ct_scr=3"), QStringLiteral("go_sctmin_1=2"), QStringLiteral("go_sctmin_2=5"),
                QStringLiteral("go_sctmin_3=9"), QStringLiteral("go_lvnm_2=Two")});
    EXPECT_EQ(mng.get_ScrCt_Fee(0, 3), 30);
    // Levels outside 1 to 3 are charged the fee of level 1, here 10. A dictionary with no levels
    // charges 0.
    EXPECT_EQ(mng.get_ScrCt_Fee(0, 0), 10);
    EXPECT_EQ(mng.get_ScrCt_Fee(0, 4), 10);
    TKXGoUserLevDicIf empty;
    EXPECT_EQ(empty.get_ScrCt_Fee(1), 0);

    struct Case {
        qint32 group, minlv, maxlv;
    };
    // The minimums are 2, 5 and 9. Group 1 runs from 2 to 5 - 1 = 4 and group 2 from 5 to 8, while
    // the last group has no upper end, shown as -1. Group 4 is past the last and gets the same
    // range as group 3. Group 0 has no lower end and takes the first minimum, 2, as its upper end.
    for (const Case c : {Case{0, -1, 2}, Case{1, 2, 4}, Case{2, 5, 8}, Case{3, 9, -1}, Case{4, 9, -1}}) {
        qint32 minlv = 0, maxlv = 0;
        mng.doSet_ScrRange(0, c.group, minlv, maxlv);
        EXPECT_EQ(minlv, c.minlv) << c.group;
        EXPECT_EQ(maxlv, c.maxlv) << c.group;
    }
    qint32 minlev = 0;
    EXPECT_EQ(mng.get_ScrCtMinLev(0, minlev), QStringLiteral("Two"));
    EXPECT_EQ(minlev, 2);
}

}  // namespace
