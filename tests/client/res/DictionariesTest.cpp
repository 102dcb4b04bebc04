/*
 * Feeds small hand-written key=value lists to the client's dictionary classes and checks the
 * values they keep. The tests stay in memory, building an object from bytes and reading its public
 * fields or calling its lookup. Much of the input is damaged on purpose, with absent keys, counts
 * that are not numbers or counts far too large, to pin down the fallback values callers get.
 */
#include "CKXLangUrlDic.h"
#include "CKXUsPsCmdNote.h"
#include "CKXWordShield.h"
#include "CKXZKUSRgsIf.h"

#include "QStringPrinter.h"
#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

TEST(LangUrlDic, DashesBecomeDotsAndWidthIsAWholeNumber) {
    const TKXLangUrlDic dic(QByteArray("NTURL_HOME=http://www-example-cn/a-b\nPGSZ_W_LGFMPG=480\n"));
    EXPECT_EQ(dic.NTURL_HOME, "http://www.example.cn/a.b");
    EXPECT_TRUE(dic.NTURL_LGFMPG.isEmpty());
    EXPECT_EQ(dic.lgsz_w, 480);
    // Text that is not a whole number gives 0 and not its leading digits, so "4-8" does not become
    // 4.
    for (const char* width : {"", "PGSZ_W_LGFMPG=wide\n", "PGSZ_W_LGFMPG=4-8\n"})
        EXPECT_EQ(TKXLangUrlDic(QByteArray(width)).lgsz_w, 0) << width;
}

TEST(ZKUSRgsIf, MissingListLeavesStartValuesAndEmptyLists) {
    TKXZKUSRgsIf rgs(std::nullopt);
    EXPECT_TRUE(rgs.lstss_area.isEmpty());
    EXPECT_TRUE(rgs.lstid_go.isEmpty());
    EXPECT_EQ(rgs.rs_faceid, "U10001");
    EXPECT_EQ(rgs.rs_area_id, 100);
    // Position 0 is already past the end of an empty list, so the level falls back to 1.
    rgs.set_arlvids(0, {0, 0, 0, 0, 0});
    EXPECT_EQ(rgs.rs_lv_go, 1);
}

TEST(ZKUSRgsIf, ReadsCountsWithDefaultsAndChoosesByPosition) {
    TKXZKUSRgsIf rgs(
        QByteArray("CT_AREA=3\nAREA_ST_1=北京\nAREA_ID_1=11\nAREA_ST_2=上海\nAREA_ST_3=广州\n"
                   "AREA_ID_3=33\nCT_LEV_GO=x\nLVGO_ID_2=25\nSX_M=7\nCT_LEV_CC=1\nLVCC_ID_1=9\n"
                   "CT_LVNT_GO=note\nCT_LEV_IC=-4\n"));
    EXPECT_EQ(rgs.lstss_area,
              (QStringList{QString::fromUtf8("北京"), QString::fromUtf8("上海"), QString::fromUtf8("广州")}));
    // AREA_ID_2 is absent from the list, so the second area keeps its slot with the default id 100
    // and the third stays in step with its name.
    EXPECT_EQ(rgs.lstid_area, (QList<qint32>{11, 100, 33}));
    EXPECT_EQ(rgs.lstid_go.size(), 20);  // a count that is not a number takes its default
    // Keys count from 1 and list positions from 0, so LVGO_ID_2 lands at index 1.
    EXPECT_EQ(rgs.lstid_go[1], 25);
    EXPECT_EQ(rgs.lstid_pd.size(), 12);
    EXPECT_TRUE(rgs.lstid_ic.isEmpty());
    EXPECT_EQ(rgs.rs_sx_m, 7);
    EXPECT_EQ(rgs.rs_sx_f, 0);
    EXPECT_EQ(rgs.lvntstr_go, "note");
    // The first argument picks the area and the braces hold one position per game. Area position 2
    // gives id 33, and position 1 in the go list gives 25.
    rgs.set_arlvids(2, {1, 0, -1, 12, 3});
    EXPECT_EQ(rgs.rs_area_id, 33);
    EXPECT_EQ(rgs.rs_lv_go, 25);
    EXPECT_EQ(rgs.rs_lv_cc, 9);
    EXPECT_EQ(rgs.rs_lv_ic, 1);
    EXPECT_EQ(rgs.rs_lv_pd, 1);  // position 12 is past the end
    EXPECT_EQ(rgs.rs_lv_wzq, 1);
}

TEST(ZKUSRgsIf, HugeCountsAreCapped) {
    const TKXZKUSRgsIf rgs(QByteArray("CT_AREA=2000000000\n"));
    EXPECT_EQ(rgs.lstid_area.size(), TKXZKUSRgsIf::kMaxListEntries);
}

TEST(WordShield, ReadsTheListAndMatchesCaselessIgnoringSeparators) {
    const TKXWordShield shield(QByteArray("WDSHDCOUNT=3\nWDSHD1=ABC\nWDSHD3=坏话\n"));
    // The missing WDSHD2 leaves an empty entry in its place. That entry must not match, or every
    // text would be a hit.
    ASSERT_EQ(shield.wdshd_list, (QStringList{"ABC", "", QString::fromUtf8("坏话")}));
    struct Case {
        const char* text;
        bool hit;
    };
    // Separators are dropped before matching, so "a-b.c" is read as "abc", while "abac" fails
    // because a real letter breaks the run.
    for (const Case& c : {Case{"a-b.c", true}, Case{"xx a b_c~*yy", true}, Case{"ab", false}, Case{"   ", false},
                          Case{"", false}, Case{"说坏 话了", true}, Case{"abd", false}, Case{"abac", false}})
        EXPECT_EQ(shield.Is_InWordShield(QString::fromUtf8(c.text)), c.hit) << c.text;
}

TEST(WordShield, OverlappingEntriesAreAllFound) {
    // Needs the fail links: "abcd" fails after "abc", and "bce" must still be found.
    const TKXWordShield shield(QStringList{"abcd", "bce", "e", "zz"});
    EXPECT_TRUE(shield.Is_InWordShield("xabce"));
    EXPECT_TRUE(shield.Is_InWordShield("aabcq e"));
    EXPECT_FALSE(shield.Is_InWordShield("abcz"));
    // Without the space and with case ignored, the two Z's become neighbours and match "zz"; the
    // single z in "abcz" does not.
    EXPECT_TRUE(shield.Is_InWordShield("ABCZ Z"));
    const TKXWordShield suffixes(QStringList{"xyzw", "yz"});
    // After "xyz" the search is still inside "xyzw", yet the shorter entry "yz" has just ended
    // there. It must be reported at that point, because the q that follows leaves both words.
    EXPECT_TRUE(suffixes.Is_InWordShield("xyzq"));
}

TEST(WordShield, NoCountOrBadCountMatchesNothing) {
    for (const char* list : {"", "WDSHDCOUNT=two\nWDSHD1=a\n"}) {
        // The braces matter: with round brackets this line would declare a function taking a
        // QByteArray named list.
        const TKXWordShield shield{QByteArray(list)};
        EXPECT_TRUE(shield.wdshd_list.isEmpty());
        EXPECT_FALSE(shield.Is_InWordShield("a"));
    }
}

TEST(UsPsCmdNote, FillsTheNameForKnownCodesOnly) {
    const platform::MapLanguageTexts lang{{"MSG_USPS_NOTSDMSG", "%1% 不接受消息 %1%"},
                                          {"MSG_USPS_NOTRCGMAPP", "%1% refuses"}};
    EXPECT_EQ(get_UsPsCmdNote(lang, "u7", "Ann", "ps_01"), QString::fromUtf8("Ann ( u7 ) 不接受消息 Ann ( u7 )"));
    EXPECT_EQ(get_UsPsCmdNote(lang, "u7", "Ann", "ps_04"), "Ann ( u7 ) refuses");
    // Codes are compared with their case, so "PS_01" is unknown and gives an empty note.
    EXPECT_TRUE(get_UsPsCmdNote(lang, "u7", "Ann", "PS_01").isEmpty());
    EXPECT_TRUE(get_UsPsCmdNote(lang, "u7", "Ann", "ps_05").isEmpty());
}
