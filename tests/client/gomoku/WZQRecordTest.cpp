/*
 * Checks the game record, which turns result codes and time limits into display text and keeps the
 * list of moves, and the stepper that replays such a record on a board. Positions in the record
 * count from 1, so 0 can mean not found. The stepper works on the caller's board, so steps forward
 * and back show in moveCount, and a move the board refuses halts the replay.
 */
#include "client/gomoku/CKXWZQQIPU.h"
#include "client/gomoku/WZQRecordStepper.h"
#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(WZQRecord, ResultCodes) {
    const platform::MapLanguageTexts lang{{"MSG_BLACKWIN", "black wins"}, {"MSG_GMOVWTW_L", "white wins"}};
    struct Case {
        const char* code;
        int resultClass;
        QString text;
    } cases[] = {{"wl+", 2, "white wins"}, {"wm-", 1, "black wins"}, {"SJT", 3, ""},
                 {"REVOKE", 0, ""},        {"XYZ+", 0, "XYZ+"},      {"", 0, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(TKXWZQQIPU::get_GameOverItval(c.code), c.resultClass) << c.code;
        EXPECT_EQ(TKXWZQQIPU::get_GameOverString(lang, c.code), c.text) << c.code;
    }
    // With code 1 the flag picks the class, 1 for true and 2 for false; code 4 has no class and
    // gives 0.
    EXPECT_EQ(TKXWZQQIPU::get_GameOverItval(1, true), 1);
    EXPECT_EQ(TKXWZQQIPU::get_GameOverItval(1, false), 2);
    EXPECT_EQ(TKXWZQQIPU::get_GameOverItval(2, true), 2);
    EXPECT_EQ(TKXWZQQIPU::get_GameOverItval(3, false), 3);
    EXPECT_EQ(TKXWZQQIPU::get_GameOverItval(4, true), 0);
}

TEST(WZQRecord, TimeLimitText) {
    const platform::MapLanguageTexts lang{
        {"GAME_LMTMCAP", "%S1% min"}, {"GAME_LMTMCAPS", "%S1% s"}, {"APP_TITLE", "hall"}};
    TKXWZQQIPU record;
    // Below a minute the seconds text is used, otherwise whole minutes with the rest dropped: 90 /
    // 60 gives 1 min.
    for (auto [seconds, text] : {std::pair{59, "59 s"}, {600, "10 min"}, {90, "1 min"}}) {
        record.set_QPProp_WithGm(lang, "gomoku", "2026-12-13", "b", "1d", "w", "2d", seconds);
        EXPECT_EQ(record.game_timelimit, text);
    }
    EXPECT_EQ(record.game_location, "hall");
    EXPECT_EQ(record.game_white, "w");
}

TEST(WZQRecord, DeleteOneStoneTellsNotFoundApart) {
    TKXWZQQIPU record;
    EXPECT_EQ(record.del_OneStone(1, 1), 0) << "empty record";
    const TKXWZQStoneList moves{{7, 7, 1, 1}, {7, 8, 2, 2}, {8, 6, 1, 3}, {0, 0, 2, 4}, {10, 10, 1, 5}, {3, 11, 1, 6}};
    record.set_StnIdList(moves);
    record.set_StnIdList(moves);
    EXPECT_EQ(record.stone_id.size(), 12u) << "appended twice";
    // set_StnIdList appends, so the record has to be emptied before the six moves go in again.
    record.initial_sgf();
    record.set_StnIdList(moves);
    EXPECT_EQ(record.del_OneStone(5, 5), 0) << "no move there";
    EXPECT_EQ(record.stone_id.size(), 6u);
    // (10, 10) is the fifth move; once it is gone, (3, 11) slides from position 6 to 5.
    EXPECT_EQ(record.del_OneStone(10, 10), 5);
    EXPECT_EQ(record.del_OneStone(3, 11), 5) << "the second offer moved up";
    record.del_LastStn();
    EXPECT_EQ(record.stone_id.size(), 3u);
}

TEST(WZQRecordStepper, StopsAtRefusedMoveAndSteps) {
    TKXWZQBoard board;
    board.Ini_BdRoad(15);
    TKXWZQQIPU record;
    // The fourth move repeats an occupied point: the board refuses it.
    record.set_StnIdList({{7, 7, 1, 1}, {-1, -1, 2, 2}, {8, 8, 1, 3}, {7, 7, 2, 4}, {9, 9, 1, 5}});
    WZQRecordStepper stepper(board, record);
    ASSERT_TRUE(stepper.goQP_Next());
    const auto pass = stepper.goQP_Next();
    ASSERT_TRUE(pass);
    EXPECT_TRUE(pass->Is_Pass());
    ASSERT_TRUE(stepper.goQP_Next());
    EXPECT_FALSE(stepper.goQP_Next()) << "refused";
    EXPECT_EQ(stepper.position(), 3) << "the position stays at the refused move";
    // The pass counts as a move: two stones and one pass make 3.
    EXPECT_EQ(board.moveCount(), 3);

    // Going to the end succeeds although it cannot get past the refused move.
    EXPECT_TRUE(stepper.goLogic_End());
    EXPECT_EQ(stepper.position(), 3);
    EXPECT_EQ(stepper.goQP_Jump(1), 1);
    EXPECT_EQ(board.moveCount(), 1);
    EXPECT_EQ(stepper.goQP_Jump(1), -1) << "already there";
    const auto removed = stepper.goQP_Pres();
    ASSERT_TRUE(removed);
    EXPECT_TRUE(removed->Is_EqualPos(TKXWZQStone(7, 7)));
    EXPECT_EQ(stepper.position(), 0);
    EXPECT_FALSE(stepper.goQP_Pres());
    EXPECT_EQ(stepper.goQP_Jump(3), 3);
    EXPECT_TRUE(stepper.goQP_Start());
    EXPECT_EQ(board.moveCount(), 0);
    // A negative target is taken as the start and gives 0, not the -1 of a jump to the current
    // position.
    EXPECT_EQ(stepper.goQP_Jump(-4), 0);
}

}  // namespace
