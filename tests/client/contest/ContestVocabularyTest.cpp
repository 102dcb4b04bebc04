/*
 * Checks the free functions that turn numeric contest codes and tilde-separated ids into kinds,
 * levels, captions, colours and operation lists. They take their texts from a small fixed map that
 * lacks many keys on purpose of the cases, so the results for absent texts and out-of-range codes
 * are covered as well.
 */
#include "CKXZKContestOBJ.h"

#include <gtest/gtest.h>

namespace {

const platform::MapLanguageTexts& texts() {
    static const platform::MapLanguageTexts t{{"ZKCNT_PSUNTCAP", "Team"},       {"ZKCNT_PSUNTLEV_5", "L5"},
                                              {"ZKCSMCT_TP_PSPLG_N", "Ladder"}, {"ZKCNT_VTBOPE_1", "o1"},
                                              {"ZKCNT_VTBOPE_5", "o5"},         {"ZKCNT_VTBOPE_7", "o7"}};
    return t;
}

}  // namespace

TEST(ContestVocabulary, PrefixCodesGiveKinds) {
    // The values sit at the edges of the ranges: 1 and 14 give kind 3 while 0 and 15 give -1, and
    // 101 and 114 give kind 7 while 100 and 115 give -1.
    const std::pair<qint32, qint32> cases[] = {{1, 3},   {14, 3},   {0, -1},   {15, -1},  {20, -1},  {25, -1},
                                               {36, -1}, {45, -1},  {100, -1}, {115, -1}, {120, -1}, {101, 7},
                                               {114, 7}, {121, 16}, {35, 5},   {44, 6},   {51, 11}};
    for (const auto& [code, kind] : cases) EXPECT_EQ(get_CntTypeBySeqCode(code), kind) << code;
}

TEST(ContestVocabulary, TeamScoreLevelFiveHasOnlyACaption) {
    // Code 35 has no level text and only the default colour, yet its caption is complete, joined
    // from ZKCNT_PSUNTCAP and ZKCNT_PSUNTLEV_5.
    EXPECT_TRUE(get_CntLevelStrByCode(texts(), 35).isEmpty());
    EXPECT_EQ(get_CntLevelColorByCode(35), ZKCNT_COLOR_DEFAULT);
    EXPECT_EQ(get_CntCaptionByCode(texts(), 35), QStringLiteral("Team【L5】"));
    EXPECT_EQ(get_CntLevelColorByCode(112), 0x044088u);
    EXPECT_EQ(get_CntLevelColorByCode(22), 0x008000u);
    EXPECT_TRUE(get_CntCaptionByCode(texts(), 51).isEmpty());
}

TEST(ContestVocabulary, KindTextsFallBackToTheArgument) {
    EXPECT_EQ(get_CntTypeStrByType(texts(), "1"), QStringLiteral("1"));
    EXPECT_EQ(get_CntTypeStrByType(texts(), "abc"), QStringLiteral("abc"));
    EXPECT_EQ(get_CntTypeStrByType(texts(), "16"), QStringLiteral("Ladder"));
    EXPECT_EQ(get_CntTypeCapByType(texts(), "16"), QStringLiteral("Ladder"));
}

TEST(ContestVocabulary, GroupSetAndTableOfTeamGameIds) {
    // Filled beforehand to prove that both outputs are always written. Group 3 becomes the letter
    // C and table 7 stays a number.
    QString letter = "x";
    QString table = "y";
    get_GmSetTableByGmId("3~x~0~42~x~5~3~7", letter, table);
    EXPECT_EQ(letter, QStringLiteral("C"));
    EXPECT_EQ(table, QStringLiteral("7"));
    // One field too few, one too many, a wrong first field and a group that is no number: each
    // clears both outputs.
    for (const char* id : {"3~x~0~42~x~5~3", "3~x~0~42~x~5~3~7~9", "2~x~0~42~x~5~3~7", "3~x~0~42~x~5~c~7"}) {
        get_GmSetTableByGmId(id, letter, table);
        EXPECT_TRUE(letter.isEmpty() && table.isEmpty()) << id;
    }
    EXPECT_TRUE(get_CntSeqIdFields("2~x~0").isEmpty());
    // The id splits into five parts, two of them empty. Four fields come back, so empty parts are
    // not simply dropped.
    EXPECT_EQ(get_CntSeqIdFields("2~~0~23~").size(), 4);
}

TEST(ContestVocabulary, LevelsRoundsAndOperations) {
    EXPECT_TRUE(is_JSGrpCodeFitLevel(44, 5));
    EXPECT_FALSE(is_JSGrpCodeFitLevel(43, 4));
    EXPECT_TRUE(is_JSGrpCodeFitLevel(21, 3));
    EXPECT_EQ(get_JSGrpLevelByCode(43), 3);
    EXPECT_EQ(get_JSGrpLevelByCode(45), -1);
    EXPECT_EQ(get_UTSCRCodeByLevel(5), 35);
    EXPECT_EQ(get_UTSCRCodeByLevel(6), -1);
    // The count is the smallest k with 2^k at least n: 5 players need 3 rounds, since 4 is too few
    // and 8 is enough.
    const std::pair<qint32, qint32> rounds[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {8, 3}, {9, 4}};
    for (const auto& [n, count] : rounds) EXPECT_EQ(get_JSRoundCount(n), count) << n;
    // The old 9 is replaced. Code n takes its text from key n + 1, so code 5 asks for
    // ZKCNT_VTBOPE_6, which the map lacks, and keeps an empty place to stay in step with the
    // codes.
    QList<qint32> codes{9};
    EXPECT_EQ(get_USVtbOpeList(texts(), codes), QStringList({"o1", "o5", "", "o7"}));
    EXPECT_EQ(codes, QList<qint32>({0, 4, 5, 6}));
    EXPECT_EQ(get_GRPVtbOpeList(texts(), codes).size(), 7);
    EXPECT_TRUE(get_JSStageStr(texts(), 12).isEmpty());
    EXPECT_TRUE(get_CsmStdRstOpeStr(texts(), 0).isEmpty());
}
