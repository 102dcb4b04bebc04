/*
 * Checks the user record, the many values derived from it, and the list that owns users. The
 * record tests set a few fields and read back levels, scores, colours, icons and rights, which
 * also depend on the current game, the logged-in user and the dictionaries held by
 * FakeModelServices. That object is created first and changed in mid-test to switch the game or
 * the own role. The list tests show that entries are copies, how ownership leaves the list, and
 * that updates to the logged-in user go to services.self.
 */
#include "FakeModelServices.h"
#include "client/model/TKXGoUserInfo.h"

#include <gtest/gtest.h>

namespace {

// The nickname is derived from the id, so a stored copy can be recognised later even after the
// original has been changed.
std::unique_ptr<TKXGoUserInfo> makeUser(const QString& id, qint32 act = 1) {
    auto user = std::make_unique<TKXGoUserInfo>();
    user->user_id = id;
    user->user_nickname = id + QStringLiteral("-nick");
    user->user_act = act;
    return user;
}

TEST(UserInfo, CreatedEmpty) {
    const TKXGoUserInfo user;
    EXPECT_TRUE(user.user_id.isEmpty());
    EXPECT_TRUE(user.usScore_IsIni);
    EXPECT_EQ(user.omny_dmd, 0);
    EXPECT_EQ(user.ustp_ptf, 0);
    EXPECT_FALSE(user.us_isScl_PHand);
}

TEST(UserInfo, CopiesLeavePasswordAndRaisedHand) {
    TKXGoUserInfo source;
    source.user_id = QStringLiteral("a.1");
    source.user_pwd = QStringLiteral("secret");
    source.us_isScl_PHand = true;
    // Far beyond 32 bits, so a narrower money field or an int on the way would break the equality
    // below.
    source.omny_gold = 9'000'000'000'000'000'000;
    source.us_wzq_level = 12;
    source.usScore_IsIni = false;

    // Password and raised hand stay behind when a user is copied. The update further down keeps
    // the target's own values for both, so refreshing a user from a received record cannot wipe
    // them.
    const TKXGoUserInfo copy(&source);
    EXPECT_EQ(copy.user_id, source.user_id);
    EXPECT_EQ(copy.omny_gold, source.omny_gold);
    EXPECT_EQ(copy.us_wzq_level, 12);
    EXPECT_FALSE(copy.usScore_IsIni);
    EXPECT_TRUE(copy.user_pwd.isEmpty());
    EXPECT_FALSE(copy.us_isScl_PHand);

    TKXGoUserInfo target;
    target.user_pwd = QStringLiteral("mine");
    target.us_isScl_PHand = true;
    target.update_User(&source);
    EXPECT_EQ(target.user_id, source.user_id);
    EXPECT_EQ(target.user_pwd, QStringLiteral("mine"));
    EXPECT_TRUE(target.us_isScl_PHand);
    target.update_User(nullptr);
    EXPECT_EQ(target.user_id, source.user_id);
}

TEST(UserInfo, PropertyUpdatesSetTheirFields) {
    FakeModelServices services;
    struct Case {
        qint32 key;
        const char* text;
        // Flags and 32-bit numbers both widen to qint64, which lets one table cover fields of
        // different types; a flag is then compared as 0 or 1.
        std::function<qint64(const TKXGoUserInfo&)> field;
        qint64 expected;
    };
    const std::vector<Case> cases{
        {1, "1", [](const TKXGoUserInfo& u) { return u.is_invated; }, 1},
        {2, "0", [](const TKXGoUserInfo& u) { return u.us_cchs_isinvated; }, 0},
        {3, "5", [](const TKXGoUserInfo& u) { return u.us_ichs_isinvated; }, 1},
        {4, "401", [](const TKXGoUserInfo& u) { return u.user_orgid; }, 401},
        {5, "7", [](const TKXGoUserInfo& u) { return u.user_wins; }, 7},
        {6, "8", [](const TKXGoUserInfo& u) { return u.user_fails; }, 8},
        {10, "3", [](const TKXGoUserInfo& u) { return u.us_ichs_fails; }, 3},
        {13, "-20", [](const TKXGoUserInfo& u) { return u.usScore_IC; }, -20},
        {14, "x12", [](const TKXGoUserInfo& u) { return u.user_level; }, 0},
        {17, "9", [](const TKXGoUserInfo& u) { return u.ustp_ptf; }, 9},
        {18, "3", [](const TKXGoUserInfo& u) { return u.user_act; }, 3},
        {20, "-1", [](const TKXGoUserInfo& u) { return u.us_pd_isinvated; }, 0},
        {21, "1", [](const TKXGoUserInfo& u) { return u.us_wzq_isinvated; }, 1},
        {25, "4", [](const TKXGoUserInfo& u) { return u.us_wzq_fails; }, 4},
        {26, "1500", [](const TKXGoUserInfo& u) { return u.usScore_PD; }, 1500},
        {29, "6", [](const TKXGoUserInfo& u) { return u.us_wzq_level; }, 6},
        {29, "99999999999", [](const TKXGoUserInfo& u) { return u.us_wzq_level; }, 0},
    };
    for (const Case& c : cases) {
        TKXGoUserInfo user;
        // Start values that differ from the expected 0. Without them the rows for "x12" and "-1"
        // would pass even if the property were ignored. The rows also show that a flag needs a
        // positive number, and that 99999999999, which does not fit 32 bits, is read as 0.
        user.user_level = 11;
        user.us_pd_isinvated = true;
        user.updIf_WithProp(c.key, QString::fromLatin1(c.text));
        EXPECT_EQ(c.field(user), c.expected) << "property " << c.key;
    }

    TKXGoUserInfo user;
    user.user_nickname = QStringLiteral("old");
    user.omny_copp = 5;
    user.ustp_grp = 4;
    // An empty text is a valid value for the nickname and clears it, rather than being skipped.
    user.updIf_WithProp(30, QString());
    EXPECT_TRUE(user.user_nickname.isEmpty());
    TKXGoUserPropUpd update(QStringLiteral("x"));
    // Keys 19 and 99 change nothing: omny_copp and ustp_grp keep the values set above. Key 30 in
    // the same update still applies, and its markup is stored as plain characters.
    update.set_prop(19, QStringLiteral("77"));
    update.set_prop(99, QStringLiteral("77"));
    update.set_prop(30, QStringLiteral("<b>new</b>"));
    user.updIf_WithProp(&update);
    user.updIf_WithProp(nullptr);
    EXPECT_EQ(user.user_nickname, QStringLiteral("<b>new</b>"));
    EXPECT_EQ(user.omny_copp, 5);
    EXPECT_EQ(user.ustp_grp, 4);
}

TEST(UserInfo, PerGameValues) {
    FakeModelServices services;
    TKXGoUserInfo user;
    user.user_level = 20;
    user.us_pd_level = 7;
    user.us_pd_wins = 3;
    user.us_pd_fails = 4;
    user.usScore_WZQ = 1234;
    // Selector 7 matches no separate game: the level falls back to the Go level 20, whereas the
    // score has no fallback and gives -1.
    EXPECT_EQ(user.get_UsLevel_WithCp(7), 20);
    EXPECT_EQ(user.get_UsLevel_WithCp(3), 7);
    EXPECT_EQ(user.get_UsScr_WithChsTp(4), 1234);
    EXPECT_EQ(user.get_UsScr_WithChsTp(7), -1);
    qint32 lev = 0, wins = 0, losses = 0;
    user.dget_UsLevWinLos_Itval(3, lev, wins, losses);
    EXPECT_EQ(std::tuple(lev, wins, losses), std::tuple(7, 3, 4));
    QString winText, lossText;
    user.dget_WinLossStr_InLstVw(3, winText, lossText);
    EXPECT_EQ(winText, QStringLiteral("3"));
    EXPECT_EQ(lossText, QStringLiteral("4"));
    // While this flag is false the score reads as -1, although usScore_WZQ still holds 1234.
    user.usScore_IsIni = false;
    EXPECT_EQ(user.get_UsScr_WithChsTp(4), -1);
}

TEST(UserInfo, LevelColourBands) {
    FakeModelServices services;
    // The values sit at band edges: 11 is the last black level and 12 the first green one, 25 and
    // 26 differ, and 28 starts the professional colour. Chess bands lie lower, with the last
    // change between 18 and 19.
    EXPECT_EQ(TKXGoUserInfo::getUserLevelColor(11), 0x000000);
    EXPECT_EQ(TKXGoUserInfo::getUserLevelColor(12), 0x006300);
    EXPECT_EQ(TKXGoUserInfo::getUserLevelColor(21), 0x0159A9);
    EXPECT_EQ(TKXGoUserInfo::getUserLevelColor(25), 0xFF0000);
    EXPECT_EQ(TKXGoUserInfo::getUserLevelColor(26), 0x0000FF);
    EXPECT_EQ(TKXGoUserInfo::getUserLevelColor(28), 0x800080);
    EXPECT_EQ(TKXGoUserInfo::getUserCChsLevelColor(18), 0x0000FF);
    EXPECT_EQ(TKXGoUserInfo::getUserCChsLevelColor(19), 0x800080);
    EXPECT_EQ(TKXGoUserInfo::getUserPDLevelColor(5), 0x006300);   // chess bands
    EXPECT_EQ(TKXGoUserInfo::getUserWZQLevelColor(5), 0x000000);  // Go bands
    // Level 13 is coloured by the chess bands for type 2, while the unknown type 9 falls back to
    // the Go bands.
    EXPECT_EQ(TKXGoUserInfo::getUsLevelColor_ByChess(13, 2), 0xFF0000);
    EXPECT_EQ(TKXGoUserInfo::getUsLevelColor_ByChess(13, 9), 0x006300);
}

TEST(UserInfo, LevelNamesAndScoreColoursGoThroughTheDictionaries) {
    FakeModelServices services;
    services.useNamedLevels();
    EXPECT_EQ(TKXGoUserInfo::getUserLevelString(23), QStringLiteral("go23"));
    EXPECT_EQ(TKXGoUserInfo::getUserCCHSLevelString(3), QStringLiteral("cc3"));
    // The reverse direction: a level name is turned back into its number. The colour lookup by
    // string relies on the same step, so "go26" is coloured as level 26 and an empty name ends in
    // black.
    EXPECT_EQ(TKXGoUserInfo::getUsPDLevIntVal(QStringLiteral("pd17")), 17);
    EXPECT_EQ(TKXGoUserInfo::getUsLevelShow_InLstVw(4, 4), QStringLiteral("wzq4"));
    EXPECT_EQ(TKXGoUserInfo::getUserLevelColorByString(QStringLiteral("go26")), 0x0000FF);
    EXPECT_EQ(TKXGoUserInfo::getUserIChsLevelColorByString(QString()), 0x000000);
    // A score of 17500 reaches level 18: dark green for Go, red for chess.
    EXPECT_EQ(TKXGoUserInfo::getUsScrLevelColor_GO(17500), 0x006300);
    EXPECT_EQ(TKXGoUserInfo::getUsScrLevelColor_ByChess(17500, 1), 0x0000FF);

    TKXGoUserInfo user;
    // A score of 2500 reaches level 3, in line with 17500 reaching 18. A professional is not
    // ranked by score, so the Go text comes from user_level 30 instead.
    user.usScore_CC = 2500;
    user.user_level = 30;  // professional in Go (from level 28)
    EXPECT_EQ(user.get_UsScrLevelShowStr(1), QStringLiteral("cc3"));
    EXPECT_EQ(user.get_UsScrShowStr_CC(), QStringLiteral("cc3"));
    EXPECT_EQ(user.get_UsScrShowStr_GO(), QStringLiteral("go30"));
    EXPECT_EQ(user.get_UsScrShowColor_GO(), 0x000080);
    EXPECT_EQ(user.get_UsScrShowColor_CC(), 0x000000);
    EXPECT_EQ(user.get_UsLevelStr_InLstVw(0), QStringLiteral("go30"));
    EXPECT_EQ(user.get_UsLevelColor_InLstVw(0), 0x800080);
}

TEST(UserInfo, TextsOfActivityStatusAndId) {
    FakeModelServices services;
    TKXGoUserInfo user;
    user.user_act = 5;
    EXPECT_EQ(user.get_UsShowString_Act(), QStringLiteral("[ROOM_GMREPY]"));
    user.user_act = 9;
    EXPECT_TRUE(user.get_UsShowString_Act().isEmpty());
    // The number in the key is not the status: status 3 reads the text ending in 5.
    EXPECT_EQ(TKXGoUserInfo::getUsStatus_ShowStr(3), QStringLiteral("[ZKCNT_VTBST_5]"));
    EXPECT_EQ(TKXGoUserInfo::getUsStatus_Color(8), 0xFF0000);
    EXPECT_EQ(TKXGoUserInfo::getUsStatus_Color(1), 0x20000000);
    EXPECT_TRUE(TKXGoUserInfo::getUsStatus_ShowStr(2).isEmpty());
    // Only the part after the last dot is cut, so "a.b.c" keeps its first dot, and an id without a
    // dot is returned whole.
    EXPECT_EQ(TKXGoUserInfo::get_UsRealIdShow(QStringLiteral("a.b.c")), QStringLiteral("a.b"));
    EXPECT_EQ(TKXGoUserInfo::get_UsRealIdShow(QStringLiteral("plain")), QStringLiteral("plain"));
}

TEST(UserInfo, ListIconFirstRuleWins) {
    FakeModelServices services;
    services.groupLogos.insert(450, 33);
    TKXGoUserInfo user;
    // Built up from the weakest rule to the strongest. The country icon gives way to the group
    // logo, that to the professional icon, and that to the platform role. Earlier settings stay in
    // place, so each new result proves precedence.
    user.user_countryid = 2;
    EXPECT_EQ(user.usicon_GetListVWIconIdx(), 2);
    user.ustp_grp = 5;
    user.user_orgid = 450;
    EXPECT_EQ(user.usicon_GetListVWIconIdx(), 33);
    // A group member whose group has no logo gets -1 and does not fall back to the country icon 2.
    user.user_orgid = 451;  // unknown group
    EXPECT_EQ(user.usicon_GetListVWIconIdx(), -1);
    user.user_level = 28;
    EXPECT_EQ(user.usicon_GetListVWIconIdx(), 21);
    // Level 28 is a Go level, so in another game the professional rule drops out and the logo-less
    // group decides again.
    services.game = 1;  // professional only in Go
    EXPECT_EQ(user.usicon_GetListVWIconIdx(), -1);
    user.ustp_ptf = 9;
    EXPECT_EQ(user.usicon_GetListVWIconIdx(), 16);
    user.ustp_ptf = 8;
    EXPECT_EQ(user.usicon_GetListVWIconIdx(), 5);
    EXPECT_EQ(TKXGoUserInfo::GetUserListVW_IconIdx(4, 450), 33);
    EXPECT_EQ(TKXGoUserInfo::GetUserListVW_IconIdx(4, -1), 4);
}

TEST(UserInfo, ScoreContestRegistrationNeedsTheLowestLevel) {
    FakeModelServices services;
    // The first line sets 5 as the lowest contest level for chess type 1, the second names it. The
    // refusal is built from both, so level 4 gives a note ending in "Five".
    const QStringList lines{QStringLiteral("cc_sctmin_1=5"), QStringLiteral("cc_lvnm_5=Five")};
    services.levels.ini_WithResDic(&lines);
    services.setText(QStringLiteral("ZKCNT_MSG_PSLSMIN_LV"), QStringLiteral("%1% needs %2%"));
    TKXGoUserInfo user;
    user.us_cchs_level = 4;
    QString note = QStringLiteral("untouched");
    EXPECT_FALSE(user.can_AppScrCnt(1, note));
    EXPECT_EQ(note, QStringLiteral("[CAP_CPCCHS] needs Five"));
    user.us_cchs_level = 5;
    // The note is written on refusal alone; on success the caller's text must stay as it was.
    note = QStringLiteral("untouched");
    EXPECT_TRUE(user.can_AppScrCnt(1, note));
    EXPECT_EQ(note, QStringLiteral("untouched"));
    EXPECT_FALSE(user.can_PsAppCrtSelfCnt());
}

TEST(UserInfo, UploadRights) {
    FakeModelServices services;
    TKXGoUserInfo user;
    EXPECT_FALSE(user.can_UpLoadVod());
    // A right earned in one game, here through the contest score, is enough for can_UpLoadVod.
    user.usScore_CC = 9000;  // contest level 10
    EXPECT_TRUE(user.can_UpLoad_CC());
    EXPECT_TRUE(user.can_UpLoadVod());
    // With this flag false the score no longer counts and the right is lost. Go level 23 then
    // grants it by level alone.
    user.usScore_IsIni = false;
    EXPECT_FALSE(user.can_UpLoad_CC());
    user.user_level = 23;
    EXPECT_TRUE(user.can_UpLoad_Go());
    EXPECT_EQ(user.get_CanUsUpLoadQyStr(), QStringLiteral("100"));
    user.us_ichs_level = 14;
    EXPECT_TRUE(user.can_UpLoad_IC());
    EXPECT_EQ(user.get_CanUsUpLoadQyStr(), QStringLiteral("100"));
    // Game 3 blocks uploading whatever the user's levels are. The game is set back to 0 before the
    // role is tested, so the last refusal is due to ustp_ptf 8.
    services.game = 3;
    EXPECT_FALSE(user.can_UpLoadVod());
    services.game = 0;
    user.ustp_ptf = 8;
    EXPECT_FALSE(user.can_UpLoadVod());
}

TEST(UserInfo, InvitationRights) {
    FakeModelServices services;
    const auto other = makeUser(QStringLiteral("other"), 3);
    // The two flags are opposed to show which one is asked: types 0 and 7 use is_invated, type 4
    // uses us_wzq_isinvated.
    other->is_invated = true;
    other->us_wzq_isinvated = false;
    EXPECT_FALSE(other->is_CanInvatedGm(0));  // playing
    other->user_act = 2;
    EXPECT_TRUE(other->is_CanInvatedGm(0));
    EXPECT_TRUE(other->is_CanInvatedGm(7));
    EXPECT_FALSE(other->is_CanInvatedGm(4));
    // From here on one obstacle at a time is set and then undone: the own role, the other's role,
    // and finally inviting oneself. Leaving one in place would make the next check pass for the
    // wrong reason.
    services.self.ustp_ptf = 9;
    EXPECT_FALSE(other->is_CanInvatedGm(0));
    services.self.ustp_ptf = 0;
    other->ustp_ptf = 8;
    EXPECT_FALSE(other->is_CanInvatedGm(0));
    other->ustp_ptf = 0;
    other->user_id = services.self.user_id;
    EXPECT_FALSE(other->is_CanInvatedGm(0));
}

TEST(UserInfo, Roles) {
    TKXGoUserInfo user;
    user.ustype_gpset_InGroup(true);
    EXPECT_TRUE(user.ustype_IsZKGroupAndNotMng());
    user.ustype_gpset_BranchMng(true);
    EXPECT_TRUE(user.ustype_IsZKGroupBrchMng());
    // Switching this role off must not throw the user out of the group; ustp_grp is 4 afterwards.
    user.ustype_gpset_DpMng(false);
    EXPECT_EQ(user.ustp_grp, 4);
    user.usgrp_SetSelf_IsCrt();
    EXPECT_TRUE(user.ustype_IsZKGroupCrt());
    EXPECT_TRUE(user.ustype_IsInZKGroup());
    // Leaving the group also ends the role set by usgrp_SetSelf_IsCrt.
    user.ustype_gpset_InGroup(false);
    EXPECT_FALSE(user.ustype_IsInZKGroup());
    user.ustp_ptf = 1;
    EXPECT_TRUE(user.ustype_IsCanSeVrRm());
    EXPECT_FALSE(user.ustype_CanMnyZKCntRm());
}

TEST(UserList, AddKeepsCopiesAndRefusesDuplicates) {
    FakeModelServices services;
    TKXGoUserListManager list;
    const auto user = makeUser(QStringLiteral("u1"));
    TKXGoUserInfo* stored = list.add_user(user.get());
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, user.get());
    // Changing the original after adding shows that the list holds a copy. The repeated add
    // returns null and does not overwrite the entry, so the old nickname is still found.
    user->user_nickname = QStringLiteral("changed");
    EXPECT_EQ(list.add_user(user.get()), nullptr);
    EXPECT_EQ(list.get_user(QStringLiteral("u1"))->user_nickname, QStringLiteral("u1-nick"));
    EXPECT_EQ(list.add_user(nullptr), nullptr);
    EXPECT_EQ(list.get_size(), 1);
    EXPECT_EQ(list.get_user(QStringLiteral("U1")), nullptr);  // ids compare exactly
}

TEST(UserList, DeleteAndClear) {
    FakeModelServices services;
    TKXGoUserListManager list;
    // The temporary users die within the loop statement, which works because the list copies them.
    for (const char* id : {"a", "b", "c"}) list.add_user(makeUser(QString::fromLatin1(id), 2).get());
    EXPECT_EQ(list.get_UserCt_InAct(2), 3);
    EXPECT_EQ(list.delete_user(QStringLiteral("a"), true), 1);
    EXPECT_EQ(list.delete_user(QStringLiteral("a"), true), 0);
    std::unique_ptr<TKXGoUserInfo> kept;
    // With false the user is handed over through kept instead of being destroyed, so it can be
    // read here and added again later.
    EXPECT_EQ(list.delete_user(QStringLiteral("b"), false, &kept), 1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->user_id, QStringLiteral("b"));
    EXPECT_EQ(list.get_userlist().size(), 1);
    const auto taken = list.clear_alluser();
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_TRUE(list.get_userlist().isEmpty());
    list.add_user(kept.get());
    list.delete_alluser();
    EXPECT_EQ(list.get_size(), 0);
}

TEST(UserList, PropertyUpdatesReachListedUsersAndTheLoggedInUser) {
    FakeModelServices services;
    services.self.user_level = 3;
    TKXGoUserListManager list;
    // Two records now describe the same user: services.self and the list's copy, both at level 3.
    list.add_user(&services.self);  // the hall lists the user too
    list.add_user(makeUser(QStringLiteral("u2")).get());

    QList<TKXGoUserPropUpd> updates;
    updates.append(TKXGoUserPropUpd(QStringLiteral("self")));
    updates.last().set_prop(14, QStringLiteral("9"));
    updates.append(TKXGoUserPropUpd(QStringLiteral("u2")));
    updates.last().set_prop(18, QStringLiteral("3"));
    updates.append(TKXGoUserPropUpd(QStringLiteral("missing")));
    updates.last().set_prop(18, QStringLiteral("3"));
    updates.append(TKXGoUserPropUpd(QStringLiteral("u2")));
    updates.last().set_prop(5, QStringLiteral("11"));

    // An update for the own id goes to services.self alone, so the listed copy keeps level 3 while
    // the own level becomes 9. The unknown id is skipped. The user u2 was updated twice and
    // appears twice, so the result can hold repeated pointers, in the order of the updates.
    const QList<TKXGoUserInfo*> changed = list.upd_UsProp(updates);
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(changed[0], &services.self);
    EXPECT_EQ(services.self.user_level, 9);
    EXPECT_EQ(list.get_user(QStringLiteral("self"))->user_level, 3);
    EXPECT_EQ(changed[1], list.get_user(QStringLiteral("u2")));
    EXPECT_EQ(changed[2], changed[1]);
    EXPECT_EQ(changed[1]->user_act, 3);
    EXPECT_EQ(changed[1]->user_wins, 11);
    EXPECT_TRUE(list.upd_UsProp({}).isEmpty());
}

}  // namespace
