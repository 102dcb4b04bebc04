/*
 * Checks the contest rule values from their built-in defaults through the two sources that
 * override them, a key=value list given at construction and an ini file read by load_Res. Texts
 * and other values derived from a rule must follow the overridden number. Further tests cover the
 * time choices offered for a game, and copies of the values, whose per-game names must stay tied
 * to their own arrays.
 */
#include "CKXZKContestDftRuleObj.h"

#include "QStringPrinter.h"
#include "TestSupport.h"
#include "platform/LanguageTexts.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// At namespace scope it outlives every rules object built on it, including those rulesFrom
// returns.
const platform::MapLanguageTexts kNoTexts;

TKXZKContestDftRuleObj rulesFrom(const char* list) { return TKXZKContestDftRuleObj(kNoTexts, QByteArray(list)); }

}  // namespace

// Passing nullopt means there is no list. The _str members hold the same amounts with thousands
// separators.
TEST(ContestDftRuleObj, DefaultsWithoutARuleList) {
    const TKXZKContestDftRuleObj rules(kNoTexts, std::nullopt);
    EXPECT_EQ(rules.SDBFCT_ILBC, 3);
    EXPECT_EQ(rules.SDBFUT_ILBC, 20);
    EXPECT_EQ(rules.pmt_nmsdht, 120000);
    EXPECT_EQ(rules.bet_btc_max, 1000000000);
    EXPECT_DOUBLE_EQ(rules.csmapp_fee, 0.2);
    EXPECT_TRUE(rules.gmrule_wzq_fbsts);
    EXPECT_EQ(rules.gctscr_range[5], 50000);
    EXPECT_EQ(rules.pmt_vtgpmnymin_str, "10,000,000");
    EXPECT_EQ(rules.mnyfe_copp_max_str, "1,000,000,000");
    EXPECT_EQ(rules.pmt_gpmail_csmfee_str, "1,000");
    EXPECT_EQ(rules.bet_btc_max_str, "1,000,000,000");
    EXPECT_EQ(rules.csmus_pdb_maxrnd, 6);
    EXPECT_EQ(rules.cntfee_psscr_wzq[13], 1500000);
    EXPECT_EQ(rules.cntfee_dbscr_ic[3], 100000);
    EXPECT_EQ(rules.cntfee_grpscr_pd[3], 20000000);
}

// Each line of the list tries one form of value. 5% becomes 0.05, while 1e-2, 1e9 and "ten" are
// refused and leave 0.1, 100000000 and 20. The key sdbfct_ilbc is found despite its lower case.
TEST(ContestDftRuleObj, WellFormedValuesOverrideAndMalformedOnesKeepTheDefault) {
    const auto rules = rulesFrom(
        "pmt_nmsdht=60000\npmt_boc_sstdy=yes\nmnyfe_ustogp=0.08\nmnyfe_gptous=5%\nmnyfe_ustous=1e-2\n"
        "bet_btc_max=9999999999\nbet_lot_max=1e9\nSDBFUT_ILBC=ten\nsdbfct_ilbc=4\npstmtscr_2_1=7500\n"
        "csmus_pdb_max=100\ncsmcrt_min=123456\ngmrule_wzq_fbsts=0\nsts_uplv_go=99999999999\n");
    EXPECT_EQ(rules.pmt_nmsdht, 60000);
    EXPECT_EQ(rules.pmt_nmrcht, 480000);
    EXPECT_FALSE(rules.pmt_boc_sstdy);
    EXPECT_DOUBLE_EQ(rules.mnyfe_ustogp, 0.08);
    EXPECT_DOUBLE_EQ(rules.mnyfe_gptous, 0.05);
    EXPECT_DOUBLE_EQ(rules.mnyfe_ustous, 0.1);
    // This value does not fit in 32 bits and must survive whole, whereas sts_uplv_go below refuses
    // 99999999999 and stays at 24.
    EXPECT_EQ(rules.bet_btc_max, 9999999999LL);
    EXPECT_EQ(rules.bet_btc_max_str, "9,999,999,999");
    EXPECT_EQ(rules.bet_lot_max, 100000000);
    EXPECT_EQ(rules.SDBFUT_ILBC, 20);
    EXPECT_EQ(rules.SDBFCT_ILBC, 4);
    // The two-part key addresses a flat array: 2_1 lands at index 3, after the three slots of the
    // first group.
    EXPECT_EQ(rules.pstmtscr_range[3], 7500);
    // Not in the list itself: it follows from csmus_pdb_max=100, and is 6 by default.
    EXPECT_EQ(rules.csmus_pdb_maxrnd, 7);
    EXPECT_EQ(rules.csmcrt_min_str, "123,456");
    EXPECT_FALSE(rules.gmrule_wzq_fbsts);
    EXPECT_EQ(rules.sts_uplv_go, 24);
    // For this flag "yes" does not switch it on, but 1 does.
    EXPECT_TRUE(rulesFrom("pmt_boc_sstdy=1\n").pmt_boc_sstdy);
}

// Each suffix must change its own game and leave the neighbours at their defaults. The list also
// sets dft_tmall_wzq, which must have no effect.
TEST(ContestDftRuleObj, PerGameKeysReachTheirGame) {
    const auto rules = rulesFrom(
        "sts_uplv_cc=15\nsts_uplv_wzq=30\npsscr_min_pd=3100\npsscr_min_wzq=4600\ndft_tmstp_pd=7\n"
        "adgm_tmscount_cc=2\ndft_tmall_wzq=5\n");
    EXPECT_EQ(rules.sts_uplv_go, 24);
    EXPECT_EQ(rules.sts_uplv_cc, 15);
    EXPECT_EQ(rules.sts_uplv_ic, 14);
    EXPECT_EQ(rules.sts_uplv_wzq, 30);
    EXPECT_EQ(rules.psscr_min_go, 4500);
    EXPECT_EQ(rules.psscr_min_pd, 3100);
    EXPECT_EQ(rules.psscr_min_wzq, 4600);
    EXPECT_EQ(rules.dft_tmstp_pd, 7);
    EXPECT_EQ(rules.dft_tmstp_ic, 300);
    EXPECT_EQ(rules.adgm_tmscount_cc, 2);
    EXPECT_EQ(rules.adgm_tmscount_go, 1);
    // Gomoku has no clock among the rules.
    EXPECT_EQ(rules.dft_tm[kChessTypeGomoku].tmall, 0);
}

// Keys count from 1 and arrays from 0. psscrfee_go_1=30000 therefore reaches slot 0 of the go, cc
// and ic fees and of the double fees, unless a game has its own key. psscrfee_cc_2=1 changes only
// that one table, so cntfee_dbscr_cc[1] keeps 20000.
TEST(ContestDftRuleObj, GoFeesAreTheDefaultsOfTheOtherFees) {
    const auto rules = rulesFrom("psscrfee_go_1=30000\npsscrfee_cc_2=1\ngrpscrfee_go_4=7\npsscrfee_pd_1=5\n");
    EXPECT_EQ(rules.cntfee_psscr_go[0], 30000);
    EXPECT_EQ(rules.cntfee_psscr_cc[0], 30000);
    EXPECT_EQ(rules.cntfee_psscr_cc[1], 1);
    EXPECT_EQ(rules.cntfee_psscr_ic[0], 30000);
    EXPECT_EQ(rules.cntfee_dbscr_go[0], 30000);
    EXPECT_EQ(rules.cntfee_dbscr_cc[1], 20000);
    EXPECT_EQ(rules.cntfee_psscr_pd[0], 20000);  // the list has no draughts or gomoku keys
    EXPECT_EQ(rules.cntfee_psscr_wzq[0], 20000);
    EXPECT_EQ(rules.cntfee_grpscr_ic[3], 7);
    EXPECT_EQ(rules.cntfee_grpscr_wzq[3], 20000000);
}

// Unlike the list, the file does serve gomoku: slot 1 takes the go value 1, and slot 2 takes its
// own key's 2. A key counts only under its proper section, and the file is gone after loading.
TEST(ContestDftRuleObj, IniFileReadsBySectionAndIsDeleted) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cntrule.ini");
    ASSERT_TRUE(testsupport::writeFile(path,
                                       "[NMPMT]\npmt_lotct=9\n[BET]\npmt_lotprc=5\n[PSSCRFEE]\n"
                                       "psscrfee_go_2=1\npsscrfee_wzq_3=2\n"));
    TKXZKContestDftRuleObj rules(kNoTexts, std::nullopt);
    // Takes the folder and finds cntrule.ini in it by itself.
    rules.load_Res(dir.path());
    EXPECT_EQ(rules.pmt_lotct, 9);
    EXPECT_EQ(rules.pmt_lotprc, 100);  // in another section
    EXPECT_EQ(rules.cntfee_psscr_wzq[1], 1);
    EXPECT_EQ(rules.cntfee_psscr_wzq[2], 2);
    EXPECT_FALSE(QFile::exists(path));
}

// The placeholders are written %1% with a closing percent sign. The model copy must carry both the
// overridden number and its formatted text.
TEST(ContestDftRuleObj, GroupMoneyNoteAndModelValues) {
    const platform::MapLanguageTexts lang{{"USGP_MNY_DPMYOTMSGOFMSG", "max %1% unit %2%/%3%"}};
    const TKXZKContestDftRuleObj rules(lang, QByteArray("mnyfe_gold_max=5000\n"));
    EXPECT_EQ(rules.get_GrpDspMnyToOthUs_ErrNote(), "max 100,000,000 unit 1,000,000/1,000,000");
    const auto model = rules.logicRuleParameters();
    EXPECT_EQ(model.mnyfe_gold_max, 5000);
    EXPECT_EQ(model.mnyfe_gold_max_str, "5,000");
    EXPECT_EQ(model.csmus_gdb_min, 5);
    EXPECT_EQ(rulesFrom("csmus_gdb_min=7\n").logicRuleParameters().csmus_gdb_min, 7);
}

// The unit follows the size of the time: 30 seconds stay in seconds, 60 show as 1分, and three
// hours show as 3时.
TEST(CsmCntDftTmSet, ChoiceTextsAndIndexes) {
    const platform::MapLanguageTexts lang{
        {"GAME_TMMINCAP", "%1%分"}, {"GAME_TMHORCAP", "%1%时"}, {"GAME_TMSNDCAP", "%1%秒"}, {"GAME_TMSCTCAP", "%1%次"}};
    const TKXZKCsmCntDftTmSet set(lang);
    EXPECT_EQ(set.csmtm_all_str[0], QString::fromUtf8("1分"));
    EXPECT_EQ(set.csmtm_all_str[11], QString::fromUtf8("3时"));
    EXPECT_EQ(set.csmtm_step_str[4], QString::fromUtf8("1分"));
    EXPECT_EQ(set.csmtm_step_str[3], QString::fromUtf8("30秒"));
    EXPECT_TRUE(set.csmtm_step_str[11].isEmpty());
    EXPECT_EQ(set.csmtm_sct_str[2], QString::fromUtf8("5次"));
    EXPECT_EQ(TKXZKCsmCntDftTmSet::get_StpAdSndSelIdx(7), 0);
    EXPECT_EQ(TKXZKCsmCntDftTmSet::get_StpAdSndSelIdx(45), 8);
    EXPECT_EQ(TKXZKCsmCntDftTmSet::get_TmAllSelIdx(900), 4);
    EXPECT_EQ(set.get_SndSelIdx(QString::fromUtf8("30秒")), 3);
    EXPECT_EQ(set.get_StpAdSndSelIdx(QString()), 0);  // the empty last slot is not a choice
    TKXZKCsmCntDftTmSet::Selection sel;
    // Fills in positions in the choice lists, not times, so the result is read back through
    // csmtm_all_str.
    TKXZKCsmCntDftTmSet::set_DftTmSel_GO(sel);
    EXPECT_EQ(set.csmtm_all_str[sel.all], QString::fromUtf8("15分"));
    EXPECT_EQ(sel.snd, 3);
    EXPECT_EQ(sel.sct, 1);
}

// sts_uplv_wzq and sts_uplv[kChessTypeGomoku] are two names for one value. If a copy's names still
// led to the original, writing 31 to the copy would turn the original's 30 into 31.
TEST(ContestDftRuleObj, ACopyOfTheValuesKeepsItsNamesOnItsOwnValues) {
    TKXZKContestDftRuleValues original;
    original.sts_uplv_wzq = 30;
    original.cntfee_psscr_pd[0] = 7;
    TKXZKContestDftRuleValues copy(original);
    copy.sts_uplv_wzq = 31;
    EXPECT_EQ(original.sts_uplv[kChessTypeGomoku], 30);
    EXPECT_EQ(copy.sts_uplv[kChessTypeGomoku], 31);
    EXPECT_EQ(copy.cntfee_psscr[kChessTypeDraughts][0], 7);
    // Assignment needs the same care as construction: 60 must land in the assigned object's own
    // array while the original keeps 900.
    TKXZKContestDftRuleValues assigned;
    assigned = original;
    assigned.dft_tmall_go = 60;
    EXPECT_EQ(assigned.sts_uplv_wzq, 30);
    EXPECT_EQ(assigned.dft_tm[kChessTypeGo].tmall, 60);
    EXPECT_EQ(original.dft_tm[kChessTypeGo].tmall, 900);
}
