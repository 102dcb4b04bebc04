/*
 * Checks the records behind groups, contests and mails: the counts, honours, keys and display
 * texts worked out from their raw fields, and how stored entries are updated. The tests fill a
 * record by hand, pass it through a copy, an update or an add call, and read the derived values
 * from the result. Texts come from small maps of language keys, so the expected strings are fixed
 * within each test. The tests also pin down what unknown codes, null pointers and missing keys
 * lead to, which differs from method to method.
 */
#include "client/social/CKXUserGroup.h"
#include "client/social/CKXUserMail.h"
#include "client/model/TKXSysMailListMng.h"
#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace {

// Sets only the raw championship list, the id and the name. The counts and honours are left to the
// code under test.
KXUsGrp_GrpInfo groupWith(std::vector<KXUsGrp_ChmpObj> chmps, qint32 id = 12) {
    KXUsGrp_GrpInfo g;
    g.zkgrp_id = id;
    g.zkgrp_name = QStringLiteral("stones");
    g.zkgrp_chmplist = std::move(chmps);
    return g;
}

}  // namespace

TEST(GroupRecords, CopyDerivesChampionshipCountsAndHonours) {
    // Go: one level-2 score and one level-1 branch championship; the rest is
    // ignored (draughts, class 35 and 45).
    const KXUsGrp_GrpInfo source = groupWith({{0, 32, 1}, {0, 41, 1}, {3, 31, 5}, {1, 35, 2}, {2, 45, 2}, {2, 34, 2}});
    // An entry reads as game, class and count. The tens of the class choose between scr and ls and
    // its last digit the level: {0, 32, 1} becomes zkgrp_govct_scr_2 = 1 and {2, 34, 2} becomes
    // zkgrp_icvct_scr_4 = 2. Game 3 and a last digit of 5 have no counter.
    const KXUsGrp_GrpInfo copy(source);
    EXPECT_EQ(copy.zkgrp_govct_scr_2, 1);
    EXPECT_EQ(copy.zkgrp_govct_ls_1, 1);
    EXPECT_EQ(copy.zkgrp_icvct_scr_4, 2);
    EXPECT_EQ(copy.zkgrp_ccvct_scr_1, 0);
    EXPECT_EQ(copy.zkgrp_Honor_Ct_GO, QStringLiteral("30"));
    EXPECT_EQ(copy.zkgrp_Honor_Ct_CC, QStringLiteral("0"));
    EXPECT_EQ(copy.zkgrp_Honor_Ct_IC, QStringLiteral("60"));
    // The total adds up the three games: 30 + 0 + 60 = 90. The 60 comes from two championships of
    // class 34, so each of them is worth 30.
    EXPECT_EQ(copy.zkgrp_Honor_Ct, QStringLiteral("90"));
    EXPECT_EQ(copy.zkgrp_name, QStringLiteral("stones"));
}

TEST(GroupRecords, UpdateKeepsIdAndIsIdempotent) {
    KXUsGrp_GrpInfo target = groupWith({});
    const KXUsGrp_GrpInfo source = groupWith({{1, 44, 3}});
    target.update_GrpInfo(&source);
    // The second update must not add to the first: the count stays 3, not 6, and the honour stays
    // 240, which is 80 for each championship of class 44.
    target.update_GrpInfo(&source);
    EXPECT_EQ(target.zkgrp_ccvct_ls_4, 3);
    EXPECT_EQ(target.zkgrp_Honor_Ct_CC, QStringLiteral("240"));

    const KXUsGrp_GrpInfo other = groupWith({{0, 31, 9}}, 13);
    // The source has id 13 and the target 12, so its nine Go championships must not reach the
    // target. A null source is ignored in the same way.
    target.update_GrpInfo(&other);
    target.update_GrpInfo(nullptr);
    EXPECT_EQ(target.zkgrp_govct_scr_1, 0);
    EXPECT_EQ(target.zkgrp_id, 12);
}

TEST(GroupRecords, LogoIndex) {
    KXUsGrp_GrpInfo g;
    EXPECT_EQ(g.get_LogoImgIdx(10), -1);
    // With 10 as the argument, logo numbers 1 to 10 map to 399 plus the number, so 1 gives 400 and
    // 10 gives 409. The values 0 and 11 lie just outside and give -1.
    for (const auto& [logo, index] : {std::pair{0, -1}, {1, 400}, {10, 409}, {11, -1}}) {
        g.zkgrp_imgidx = logo;
        EXPECT_EQ(g.get_LogoImgIdx(10), index) << logo;
    }
}

TEST(GroupRecords, RegistrationCopyDerivesPoolLetterAndGame) {
    TKXZKCntGroupPtPInfo target;
    target.ctgrp_gpsetshow = QStringLiteral("C");
    target.ctgrp_uslst = {QStringLiteral("old")};
    TKXZKCntGroupPtPInfo source;
    // The contest id holds several parts joined by "~"; the second one, 1, is what ctgrp_cntchess
    // is expected to become.
    source.ctgrp_ctid_clrct = QStringLiteral("2~1~44~7");
    source.ctgrp_gpcntset = 0;
    target.update_CntUsInfo(&source);
    // A pool number of 0 has no letter, so the target keeps its "C", whereas the list of users is
    // replaced even by an empty one. Pool 2 further down gives "B".
    EXPECT_EQ(target.ctgrp_gpsetshow, QStringLiteral("C"));
    EXPECT_TRUE(target.ctgrp_uslst.isEmpty());
    EXPECT_EQ(target.ctgrp_cntchess, 1);
    source.ctgrp_gpcntset = 2;
    source.ctgrp_uslst = {QStringLiteral("u1")};
    const TKXZKCntGroupPtPInfo copy(source);
    EXPECT_EQ(copy.ctgrp_gpsetshow, QStringLiteral("B"));
    EXPECT_TRUE(copy.Is_UsInPtpList(QStringLiteral("u1")));
    // Ids are compared whole: "u" is only the beginning of "u1" and must not match.
    EXPECT_FALSE(copy.Is_UsInPtpList(QStringLiteral("u")));
}

TEST(GroupRecords, BranchRegistrations) {
    KXUsGrp_GUnit unit;
    EXPECT_FALSE(unit.Is_InZkGrpJS());
    TKXZKCntGroupPtPInfo reg;
    reg.ctgrp_ctid_clrct = QStringLiteral("c1");
    reg.ctgrp_uslst = {QStringLiteral("a"), QStringLiteral("b")};
    unit.Add_OneJsCntPtInfo(&reg);
    // A fresh confirmation of the same contest clears the submitted line-up.
    TKXZKCntGroupPtPInfo confirm;
    confirm.ctgrp_ctid_clrct = QStringLiteral("c1");
    confirm.ctgrp_cntstus = 0;
    unit.Add_OneJsCntPtInfo(&confirm);
    // Both registrations carry the contest id "c1", so the second one updates the stored entry and
    // the list does not grow.
    ASSERT_EQ(unit.get_AllPntJSCntLst().size(), 1u);
    EXPECT_TRUE(unit.get_JSCntPtpInfo(QStringLiteral("c1"))->ctgrp_uslst.isEmpty());
    const QStringList ids{QStringLiteral("x")};
    unit.upd_OneJsUsVtpInfo(QStringLiteral("c1"), &ids);
    // A line-up for an unknown contest is dropped and creates no entry, which is why the lookup of
    // "none" below returns null.
    unit.upd_OneJsUsVtpInfo(QStringLiteral("none"), &ids);
    EXPECT_EQ(unit.get_JSCntPtpInfo(QStringLiteral("c1"))->ctgrp_uslst, ids);
    EXPECT_EQ(unit.get_JSCntPtpInfo(QStringLiteral("none")), nullptr);

    // Approval sets the status to 0 and stores the line-up. Cancelling goes back to -1 and empties
    // the list as well, so no old line-up is left behind.
    unit.GrpScrCt_AppOk(&ids);
    EXPECT_EQ(unit.gunit_cnt_scr.ctgrp_cntstus, 0);
    EXPECT_EQ(unit.gunit_cnt_scr.ctgrp_uslst, ids);
    unit.GrpScrCt_Cancel();
    EXPECT_EQ(unit.gunit_cnt_scr.ctgrp_cntstus, -1);
    EXPECT_TRUE(unit.gunit_cnt_scr.ctgrp_uslst.isEmpty());
}

TEST(GroupRecords, MemberRolesAndImages) {
    KXUsGrp_GUser user;
    user.guser_type = 7;
    // Setting the role overwrites whatever was there, so taking it away again leads to a plain
    // member and not back to 7.
    user.usSet_BhMng(true);
    EXPECT_TRUE(user.usType_IsBhMng());
    user.usSet_BhMng(false);
    EXPECT_TRUE(user.usType_IsNmUser());
    struct Case {
        bool online;
        qint32 sex, role, image;
    };
    // The images follow 12 minus the role, plus 4 for a sex other than 0, plus 8 when offline.
    // Online role 6 with sex 1 gives 6 + 4 = 10; offline role 4 with sex 2 gives 8 + 4 + 8 = 20.
    // Roles 3 and 8 have no image.
    for (const Case& c : {Case{true, 0, 7, 5},
                          {true, 0, 4, 8},
                          {true, 1, 6, 10},
                          {false, 0, 5, 15},
                          {false, 2, 4, 20},
                          {true, 0, 3, -1},
                          {false, 0, 8, -1}}) {
        user.guser_iscnt = c.online;
        user.guser_sex = c.sex;
        user.guser_type = c.role;
        EXPECT_EQ(user.get_UsImgIdx(), c.image) << c.online << c.sex << c.role;
    }
    user.guser_type = 3;
    // An unknown role fails all four tests, so code must not conclude from "no manager" that the
    // user is a plain member.
    EXPECT_FALSE(user.usType_IsNmUser() || user.usType_IsBhMng() || user.usType_IsDpMng() || user.usType_IsCrt());
}

TEST(GroupRecords, ApplicationKey) {
    KXUsGrp_AppOrVteInfo app;
    app.zkapvt_gp_id = 12;
    app.zkapvt_user_id = QStringLiteral("u7");
    app.zkapvt_opetype = 1;
    EXPECT_EQ(app.get_InfoKey(), QStringLiteral("12-u7-1"));
    // An empty user id keeps its place in the key, which is why two dashes stand next to each
    // other in "12--2".
    app.zkapvt_user_id.clear();
    app.zkapvt_opetype = 2;
    EXPECT_EQ(app.get_InfoKey(), QStringLiteral("12--2"));
}

TEST(GroupRecords, AddingAStoredKeyUpdatesInPlace) {
    TKXBchUsGmInfo first, second;
    first.cntgm_id = second.cntgm_id = QStringLiteral("g1");
    first.gmwinner = 1;
    second.gmwinner = 2;
    second.gmscr = QStringLiteral("W+R");
    TKXBchCntGmInfo round;
    const std::vector<const TKXBchUsGmInfo*> games{&first, &second};
    // Both games have the id "g1", which is the key of usscr_map, so one entry remains and it
    // carries the values of the later game.
    round.addUsGmLst(&games);
    ASSERT_EQ(round.get_AllUsGmInfo().size(), 1u);
    EXPECT_EQ(round.usscr_map.at(QStringLiteral("g1")).gmscr, QStringLiteral("W+R"));
    // Null is not ignored here: it empties the map, whereas update_GrpInfo(nullptr) leaves its
    // target as it was.
    round.addUsGmLst(nullptr);
    EXPECT_TRUE(round.usscr_map.empty());

    TKXGrpCntHisInfo history;
    TKXBnchCntScrHisInfo branch;
    branch.branchId = 3;
    branch.JSCntCout_Win = 4;
    history.addOneBchCntHisInfo(&branch);
    branch.JSCntCout_Win = 5;
    // The branch id is the key, so the second call brings the stored count from 4 to 5 instead of
    // adding an entry.
    history.addOneBchCntHisInfo(&branch);
    ASSERT_EQ(history.get_AllBchCntHisInfo().size(), 1u);
    EXPECT_EQ(history.get_OneBchCntHisInfo(3)->JSCntCout_Win, 5);
    EXPECT_EQ(history.get_OneBchCntHisInfo(4), nullptr);
}

TEST(MailRecord, GroupSender) {
    TKXUsMailInfo mail;
    mail.mail_kind = 3;
    // The character 0x0001 separates the group's name from the sender's nick. set_GroupSdUser()
    // leaves only the nick in sdus_nk, and the group's name shows up again in get_MailSdUser().
    mail.sdus_nk = QStringLiteral("stones") + QChar(0x0001) + QStringLiteral("ann");
    mail.set_GroupSdUser();
    EXPECT_EQ(mail.sdus_nk, QStringLiteral("ann"));
    EXPECT_EQ(mail.get_MailSdUser(), QStringLiteral("ann < stones >"));
    // Without the separator the whole text is the nick. The group name from the previous call must
    // be gone, or the result would still end in "< stones >".
    mail.sdus_nk = QStringLiteral("plain");
    mail.set_GroupSdUser();
    EXPECT_EQ(mail.get_MailSdUser(), QStringLiteral("plain"));
    EXPECT_TRUE(mail.can_AutoShowDlg());
    mail.mail_kind = 2;
    EXPECT_FALSE(mail.can_AutoShowDlg());
}

namespace {

// Hands the list back unchanged, so that the expected mail texts depend on the language map alone.
class NoProps final : public TKXPropsTexts {
public:
    void parse_PropsCtListStr(const QString& propslist, QString& result) const override { result = propslist; }
};

}  // namespace

TEST(MailRecord, StoreCopyOfAReceivedMail) {
    const platform::MapLanguageTexts lang{{"SMIL_CAP", "System"}, {"SMIL_CMD_0001", "Welcome"}};
    const NoProps props;
    const TKXSysMailTexts texts{lang, props};

    TKXUsMailInfo system;
    system.mail_id = QStringLiteral("m1");
    system.sdus_id = QStringLiteral("u0");
    system.mail_kind = 2;
    system.mail_title = QStringLiteral("%0001%");
    system.mail_cont = QStringLiteral("short");
    // Copying with the texts resolves a system mail: the sender's id and nick both become the
    // SMIL_CAP text, and the title "%0001%" is looked up as SMIL_CMD_0001. The raw title stays
    // available in mail_systitle.
    const TKXUsMailInfo copy(system, texts);
    EXPECT_EQ(copy.mail_id, QStringLiteral("m1"));
    EXPECT_EQ(copy.sdus_id, QStringLiteral("System"));
    EXPECT_EQ(copy.sdus_nk, QStringLiteral("System"));
    EXPECT_EQ(copy.mail_systitle, QStringLiteral("%0001%"));
    EXPECT_EQ(copy.mail_title, QStringLiteral("Welcome"));
    EXPECT_EQ(copy.mail_cont, QStringLiteral("short"));
    EXPECT_TRUE(copy.is_rccont);

    TKXUsMailInfo group;
    group.mail_kind = 3;
    group.mail_title = QStringLiteral("hi");
    group.sdus_nk = QStringLiteral("stones") + QChar(0x0001) + QStringLiteral("ann");
    const TKXUsMailInfo groupCopy(group, texts);
    EXPECT_EQ(groupCopy.mail_title, QStringLiteral("hi"));
    EXPECT_EQ(groupCopy.get_MailSdUser(), QStringLiteral("ann < stones >"));
    // This mail was given no content, and its copy is not marked as having received it, unlike the
    // system mail above.
    EXPECT_FALSE(groupCopy.is_rccont);
}

TEST(GroupRecords, StatusAndResultTexts) {
    const platform::MapLanguageTexts lang{{"ZKCNT_GRPST_NULL", "none"},  {"ZKCNT_GRPST_WAIT", "wait"},
                                          {"ZKCNT_GRPST_GMPLY", "play"}, {"ZKCNT_GRPST_JSPTP", "in"},
                                          {"USGP_LEVEL_5", "L5"},        {"ZKGM_WINNAME_CNT", "%1% wins"},
                                          {"VRGM_RESTSTDOFF", "draw"},   {"VRGM_RESTNOUSE", "void"}};
    KXUsGrp_GUnit unit;
    // Several codes share a text: -1 and 6 read as none, 4 and 7 as playing. Status 5 has no text
    // and gives an empty string.
    for (const auto& [status, text] :
         {std::pair{-1, "none"}, {6, "none"}, {0, "wait"}, {4, "play"}, {7, "play"}, {5, ""}}) {
        unit.gunit_cnt_scr.ctgrp_cntstus = status;
        EXPECT_EQ(unit.get_ScrCntStsShowStr(lang), QString::fromUtf8(text)) << status;
    }
    TKXZKCntGroupPtPInfo reg;
    reg.ctgrp_ctid_clrct = QStringLiteral("c1");
    unit.Add_OneJsCntPtInfo(&reg);
    EXPECT_EQ(unit.get_JSCntStsShowStr(lang, QStringLiteral("c1")), QStringLiteral("in"));
    // A contest without a registration has the text for none, but an empty contest id gives no
    // text at all.
    EXPECT_EQ(unit.get_JSCntStsShowStr(lang, QStringLiteral("c2")), QStringLiteral("none"));
    EXPECT_TRUE(unit.get_JSCntStsShowStr(lang, QString()).isEmpty());
    unit.gunit_level = 5;
    EXPECT_EQ(unit.get_BchLevelString(lang), QStringLiteral("L5"));
    EXPECT_TRUE(KXUsGrp_GUnit::get_ZKGPBchLevelString(lang, 6).isEmpty());

    TKXBchUsGmInfo game;
    game.bchus_nick = QStringLiteral("ann");
    game.chgus_nick = QStringLiteral("xen");
    // A round names the own branch or the opponent's group.
    TKXBchCntGmInfo round;
    round.bch_name = QStringLiteral("blue");
    // Winner 1 names the bchus side and 2 the chgus side; 3 and 4 are fixed texts without a name.
    // Other values, among them 0 and -1, give an empty string.
    for (const auto& [winner, text] :
         {std::pair{-1, ""}, {0, ""}, {1, "ann wins"}, {2, "xen wins"}, {3, "draw"}, {4, "void"}, {5, ""}}) {
        game.gmwinner = winner;
        EXPECT_EQ(game.get_RstString(lang), QString::fromUtf8(text)) << winner;
        round.gmwinner = winner;
        // A round uses the same wording as a game, so its expected text is made by swapping the
        // names: "ann wins" becomes "blue wins".
        const QString roundText = QString::fromUtf8(text).replace("ann", "blue").replace("xen", "moon");
        EXPECT_EQ(round.get_RstString(lang, QStringLiteral("moon")), roundText) << winner;
    }
}
