/*
 * Pins down what the free helper functions return for codes, balances, fees, room entry, captions
 * and score levels. They take no services argument, so a test that needs services first builds a
 * FakeModelServices on its stack and then changes its fields between calls; the functions pick up
 * the new values on the next call. Texts without an override come back as the key in brackets,
 * which lets an expected value such as [CAP_RED] prove which key was looked up. Output parameters
 * are checked too, including that they are emptied.
 */
#include "FakeModelServices.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TXZKQPListInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(LogicDef, CodeChecks) {
    EXPECT_TRUE(is_ValidChessType(4));
    EXPECT_FALSE(is_ValidChessType(5));
    EXPECT_FALSE(is_ValidChessType(-1));
    EXPECT_TRUE(is_ValidMnyKind(4));
    EXPECT_FALSE(is_ValidMnyKind(0));
    std::vector<std::unique_ptr<TXZKQPListInfo>> rows;
    rows.push_back(std::make_unique<TXZKQPListInfo>());
    clr_QPListInfoList(&rows);
    EXPECT_TRUE(rows.empty());
    // A null list is accepted as nothing to clear.
    clr_QPListInfoList(nullptr);
}

TEST(LogicDef, OwnMoneyComparesTheRightKind) {
    FakeModelServices services;
    services.self.omny_gold = 10;
    services.self.omny_silv = 100;
    services.self.omny_copp = 5;
    // Needs more than 32 bits: cut down to 32 bits this balance would read 2,112,827,392 and fail
    // against the price of 2,999,999,999,999 below.
    services.self.omny_dmd = 3'000'000'000'000LL;
    // Holding exactly the price is enough: 100 of 100 passes, 101 does not.
    EXPECT_TRUE(is_SelfMnyEnough(2, 100));
    EXPECT_FALSE(is_SelfMnyEnough(2, 101));
    EXPECT_TRUE(is_SelfMnyEnough(1, 10));
    EXPECT_FALSE(is_SelfMnyEnough(1, 11));
    EXPECT_TRUE(is_SelfMnyEnough(3, 5));
    // The amount 6 tells the balances apart: gold 10, silver 100 and the diamonds would all cover
    // it, so only copper 5 gives false.
    EXPECT_FALSE(is_SelfMnyEnough(7, 6));  // any other kind: copper
    // Diamonds are compared with the diamonds held, not with copper.
    EXPECT_TRUE(is_SelfMnyEnough(4, 2'999'999'999'999LL));
    services.self.omny_dmd = 0;
    services.self.omny_copp = 1000;
    EXPECT_FALSE(is_SelfMnyEnough(4, 1));
    // With nobody logged in selfUser() returns null, and the answer is false even for a price of
    // 0, which any balance here would cover.
    services.loggedIn = false;
    EXPECT_FALSE(is_SelfMnyEnough(3, 0));
}

TEST(LogicDef, RoomEntryCheck) {
    FakeModelServices services;
    services.self.user_orgid = 500;
    services.groupNames.insert(401, QStringLiteral("Tigers"));
    services.setText(QStringLiteral("MNY_NOTE5"), QStringLiteral("only %1%"));
    services.setText(QStringLiteral("MNY_NOTE6"), QStringLiteral("group %1%"));
    struct Case {
        bool lock, fee;
        qint32 group, expected;
    };
    // Own group 500 gets 0 although both flags are set. For other groups a lock gives 2 with a fee
    // and 3 without, while a fee alone gives 0. None of these results writes a note.
    for (const Case c :
         {Case{true, true, 10, 2}, Case{true, false, 10, 3}, Case{false, true, 10, 0}, Case{true, true, 500, 0},
          Case{true, true, 401, 2}, Case{true, false, 401, 3}, Case{false, true, 401, 0}}) {
        QString note;
        EXPECT_EQ(chk_CanInLmtGrpRm(c.lock, c.fee, c.group, note, false), c.expected) << c.lock << c.fee << c.group;
        EXPECT_TRUE(note.isEmpty());
    }
    QString note;
    // With neither flag set the result is 1 and the note is filled. The last argument picks the
    // text, MNY_NOTE5 for false and MNY_NOTE6 for true, and %1% becomes the group's name.
    EXPECT_EQ(chk_CanInLmtGrpRm(false, false, 401, note, false), 1);
    EXPECT_EQ(note, QStringLiteral("only Tigers"));
    EXPECT_EQ(chk_CanInLmtGrpRm(false, false, 401, note, true), 1);
    EXPECT_EQ(note, QStringLiteral("group Tigers"));
    // This value lets the user in with 0 where the same flags and group gave 2 in the table.
    services.self.ustp_ptf = 8;
    EXPECT_EQ(chk_CanInLmtGrpRm(true, true, 401, note, true), 0);
}

TEST(LogicDef, FeeNotes) {
    FakeModelServices services;
    services.rules.mnyfe_gold_min = 100;
    services.rules.mnyfe_gold_unt = 100;
    services.rules.mnyfe_gold_max = 1000;
    services.rules.mnyfe_gold_max_str = QStringLiteral("1,000");
    services.setText(QStringLiteral("MNY_NOTE2"), QStringLiteral("%1% from %2%"));
    services.setText(QStringLiteral("MNY_NOTE3"), QStringLiteral("%1% up to %2%"));
    // Starts non-empty so that a call which leaves the note alone would be noticed.
    QString note = QStringLiteral("old");
    // 150 is above the minimum of 100 but not a multiple of the unit, since 150 % 100 = 50, so it
    // is refused.
    EXPECT_EQ(get_MnyFeeNote(1, 150, note), 0);
    EXPECT_EQ(note, QStringLiteral("[MNY_GOLD] from 100"));
    // 1200 fits the unit but exceeds 1000. The note shows the maximum from its ready-made string,
    // not from the number. Exactly 1000 is still accepted below, with the note cleared.
    EXPECT_EQ(get_MnyFeeNote(1, 1200, note), 0);
    EXPECT_EQ(note, QStringLiteral("[MNY_GOLD] up to 1,000"));
    EXPECT_EQ(get_MnyFeeNote(1, 1000, note), 1);
    EXPECT_TRUE(note.isEmpty());
    EXPECT_EQ(get_MnyFeeNote(2, 1000, note), 0);
    EXPECT_TRUE(note.isEmpty());
    // No copper limits are set in this test, so the 100 comes from the defaults of
    // LogicRuleParameters.
    EXPECT_EQ(get_MnyFeeNote(3, 99, note), 0);
    EXPECT_EQ(note, QStringLiteral("[MNY_COPPER] from 100"));
    services.rules.mnyfe_copp_unt = 0;  // a broken rule list must not divide by zero
    EXPECT_EQ(get_MnyFeeNote(3, 150, note), 1);
}

TEST(LogicDef, Captions) {
    FakeModelServices services;
    // The same side has different names per chess type: side 1 is red for type 1, black for 4 and
    // white for 2. Side 3 gives the stand-off text even for type 9, and side 5 the none caption.
    EXPECT_EQ(get_SideColorCaption(1, 1), QStringLiteral("[CAP_RED]"));
    EXPECT_EQ(get_SideColorCaption(3, 2), QStringLiteral("[CAP_BLACK]"));
    EXPECT_EQ(get_SideColorCaption(4, 1), QStringLiteral("[CAP_BLACK]"));
    EXPECT_EQ(get_SideColorCaption(0, 2), QStringLiteral("[CAP_WHITE]"));
    EXPECT_EQ(get_SideColorCaption(2, 1), QStringLiteral("[CAP_WHITE]"));
    EXPECT_EQ(get_SideColorCaption(9, 3), QStringLiteral("[VRGM_RESTSTDOFF]"));
    EXPECT_EQ(get_SideColorCaption(0, 5), QStringLiteral("[CAP_MSIMGNONE]"));
    EXPECT_EQ(get_MnyKindCaption(4), QStringLiteral("[USIF_CLRIF_ZKPTCAP]"));
    EXPECT_TRUE(get_MnyKindCaption(5).isEmpty());
    EXPECT_EQ(get_ChessTypeCaption(3, true), QStringLiteral("[CAP_CPPD_AB]"));
    EXPECT_EQ(get_ChessTypeCaption(1, false), QStringLiteral("[CAP_CPCCHS]"));
    EXPECT_TRUE(get_ChessTypeCaption(5, false).isEmpty());
    EXPECT_EQ(get_ChessTypeIconIdx(4), 30);
    EXPECT_EQ(get_ChessTypeIconIdx(5), -1);
    EXPECT_EQ(get_ChessTypeLvImgIdx(2), 4);
    // Type 3 has a caption but no level image, so callers must expect -1 for a known type as well.
    EXPECT_EQ(get_ChessTypeLvImgIdx(3), -1);
    EXPECT_EQ(get_ChessTypeMenuIcon(3), 11);
    EXPECT_EQ(get_ChessTypeMenuIcon(-1), -1);

    services.setText(QStringLiteral("SMAIL_RWD_GOLD"), QStringLiteral("gold %1%"));
    services.setText(QStringLiteral("SMAIL_RWD_COP"), QStringLiteral("copper %1%"));
    EXPECT_EQ(get_RwdMnyText(1, QStringLiteral("1234567")), QStringLiteral("gold 『1,234,567』"));
    // Six digits check that a length divisible by three gets no leading comma.
    EXPECT_EQ(get_RwdMnyText(3, QStringLiteral("123456")), QStringLiteral("copper 『123,456』"));
    EXPECT_TRUE(get_RwdMnyText(2, QStringLiteral("5")).isEmpty());

    QString title;
    // Without a server name the title has no brackets at all, not an empty pair.
    get_AppTitleWithServer(title);
    EXPECT_EQ(title, QStringLiteral("[APP_TITLE]"));
    services.server = QStringLiteral("East");
    get_AppTitleWithServer(title);
    EXPECT_EQ(title, QStringLiteral("[APP_TITLE]【East】"));
    EXPECT_EQ(get_LotBuyLimit(), 1);
    EXPECT_EQ(get_RwdGetLimit(5000, 0, 0), 1);
}

TEST(LogicDef, ContestLevels) {
    FakeModelServices services;
    // A level spans 1000 points and the result stays within 1 to 14: 5500 gives 5500 / 1000 + 1 =
    // 6, -5 stays at 1, and 13000 and above at 14.
    for (const auto& [score, level] : {std::pair{-5, 1}, std::pair{999, 1}, std::pair{1000, 2}, std::pair{5500, 6},
                                       std::pair{12999, 13}, std::pair{13000, 14}, std::pair{2000000000, 14}})
        EXPECT_EQ(get_CntLevOfScore(score, 1), level) << score;
    EXPECT_EQ(get_CntLevelText(14, 0), QStringLiteral("[ZKCNT_PSLEV_14]"));
    EXPECT_TRUE(get_CntLevelText(15, 0).isEmpty());
    EXPECT_EQ(get_CntLevelTextOfScore(1500, 4), QStringLiteral("[ZKCNT_PSLEV_2]"));
    EXPECT_EQ(get_CntLevelOfText(0, QStringLiteral("[ZKCNT_PSLEV_7]")), 7);
    EXPECT_EQ(get_CntLevelOfText(0, QStringLiteral("nothing")), 0);
    services.setText(QStringLiteral("USGP_CNT_GPLVSCRRG_MIN"), QStringLiteral("below %1%"));
    services.setText(QStringLiteral("USGP_CNT_GPLVSCRRG_MAX"), QStringLiteral("from %1%"));
    const QStringList names = get_GoCntLevNameList();
    ASSERT_EQ(names.size(), 14);
    EXPECT_EQ(names[0], QStringLiteral("[ZKCNT_PSLEV_1] ( below 999 )"));
    EXPECT_EQ(names[2], QStringLiteral("[ZKCNT_PSLEV_3] ( 2000 ~ 2999 )"));
    EXPECT_EQ(names[13], QStringLiteral("[ZKCNT_PSLEV_14] ( from 13000 )"));
    // A level with an empty name yields no text rather than a bare range, and searching for an
    // empty text must return 0 instead of matching level 5.
    services.setText(QStringLiteral("ZKCNT_PSLEV_5"), QString());
    EXPECT_TRUE(get_CntLevelTextWithRange(5, 0).isEmpty());
    EXPECT_EQ(get_CntLevelOfText(0, QString()), 0);

    EXPECT_TRUE(get_ScrRangeText(5, 5).isEmpty());
    // A lower bound of -1 means open below, and an upper bound of 99999 means open above.
    EXPECT_EQ(get_ScrRangeText(-1, 2000), QStringLiteral("below 2000"));
    EXPECT_EQ(get_ScrRangeText(1000, 2000), QStringLiteral("1000 ~ 2000"));
    EXPECT_EQ(get_ScrRangeText(3000, 99999), QStringLiteral("from 3000"));
}

TEST(LogicDef, GroupAndUnitLevels) {
    FakeModelServices services;
    for (const auto& [score, band] : {std::pair{-100000, 1}, std::pair{2999, 1}, std::pair{3000, 2},
                                      std::pair{10999, 3}, std::pair{11000, 4}, std::pair{100000, 4}})
        EXPECT_EQ(get_GrpScrLevel(score), band) << score;
    EXPECT_EQ(get_GrpScrLevColor(2999), 0xC46200);
    EXPECT_EQ(get_GrpScrLevColor(11000), 0x044088);  // band 4 wins over band 3's wider bound
    EXPECT_EQ(get_GrpScrLevColor(5000), 0x008000);
    EXPECT_EQ(get_GrpScrLevColor(8000), 0x9F2F5F);
    EXPECT_EQ(get_CntUnitLevText(6), QStringLiteral("[ZKCNT_PSUNTLEV_1]"));
    EXPECT_EQ(get_CntUnitLevText(9), QStringLiteral("[ZKCNT_PSUNTLEV_2]"));
    // 12 is the last value of step 3, as 13 already belongs to step 4.
    EXPECT_EQ(get_CntUnitLevText(12), QStringLiteral("[ZKCNT_PSUNTLEV_3]"));
    EXPECT_EQ(get_CntUnitLevText(13), QStringLiteral("[ZKCNT_PSUNTLEV_4]"));
}

}  // namespace
