// The think path through its test entry (libNuvradThinkTest.so): positions
// are set up through the normal exports, then the entry asks for a move, a
// suggestion, a toggle or a replay: the opening library, the move choice,
// the command interpreters, the status toggle and the handicap set-up, and
// a few games against GNU Go.

#include "ThinkEntryLibrary.h"
#include "ThinkGames.h"

#include "engine/ThinkTables.h"

#include "GtpEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace think_path_test {

using enginetest::ThinkEntryLibrary;
using enginetest::xy;
namespace cell = nuvrad::thinkentry;

namespace {

class ThinkPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(lib.entryLoaded()) << lib.error();
        ASSERT_EQ(lib.FirstInitial(), 1);
        ASSERT_EQ(lib.SetClock(1, 0), 1);
    }

    std::int32_t play(int x, int y, int colour) { return lib.SetMove(xy(x, y), colour, &count, captured.data()); }

    // The engine's move for a colour; 0 for a pass, -1 when refused.
    std::int32_t think(int colour) {
        std::int32_t point = -1;
        if (lib.Think(colour, &point, &count, captured.data()) != 1) return -1;
        return point;
    }

    std::vector<std::int32_t> boardMap(int size) {
        std::vector<std::int32_t> map(static_cast<std::size_t>(size * size), -1);
        EXPECT_EQ(lib.BoardMap(map.data()), 1);
        return map;
    }

    std::vector<std::int32_t> territory(int size) {
        std::vector<std::int32_t> map(static_cast<std::size_t>(size * size), -1);
        EXPECT_EQ(lib.CalcTerritory(map.data()), 1);
        return map;
    }

    ThinkEntryLibrary lib;
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
};

// The first move: colour 2 of the core (the client's black) to move on an
// empty board gets one of five points near the upper-right corner, by
// tickets 1, 3, 2, 1, 1.
TEST_F(ThinkPathTest, FirstMoveOnAnEmptyBoardFollowsTheTickets) {
    struct Size {
        int size;
        int pull;
    };
    for (const Size s : {Size{19, 0}, Size{13, 3}, Size{9, 5}}) {
        const int margin = (19 - s.size) / 2;
        auto at = [&](int cx, int cy) {
            auto towards = [&](int v) { return v > 0 ? v - s.pull : v < 0 ? v + s.pull : 0; };
            return xy(10 + towards(cx) - margin, 10 + towards(cy) - margin);
        };
        const std::map<std::int32_t, int> expected{
            {at(7, -7), 1}, {at(7, -6), 3}, {at(6, -6), 2}, {at(6, -5), 1}, {at(7, -5), 1}};
        std::map<std::int32_t, int> seen;
        for (unsigned ticket = 0; ticket < 8; ++ticket) {
            ASSERT_EQ(lib.SetClock(1, ticket), 1);
            ASSERT_EQ(lib.NewEvent(s.size), 1);
            const std::int32_t move = think(1);
            ++seen[move];
            EXPECT_EQ(lib.CoreState(cell::MoveCount, 0), 1);
            EXPECT_EQ(lib.CoreState(cell::ChosenBy, 0), static_cast<std::int32_t>(nuvrad::ChoiceStep::Library));
        }
        EXPECT_EQ(seen, expected) << s.size << " lines";
    }
}

TEST_F(ThinkPathTest, ThePlayedFirstMoveIsOnBothBoards) {
    ASSERT_EQ(lib.NewEvent(19), 1);
    const std::int32_t move = think(1);
    ASSERT_GT(move, 0);
    EXPECT_EQ(lib.CanGo(move, 2), 0) << "the rules board holds the engine's stone";
    const std::vector<std::int32_t> map = boardMap(19);
    EXPECT_EQ(map[static_cast<std::size_t>(((move >> 8) - 1) * 19 + (move & 0xFF) - 1)], 1);
    std::array<std::int16_t, 361> restored{};
    EXPECT_EQ(lib.UnMove(&count, restored.data()), 1);
    const std::vector<std::int32_t> empty = boardMap(19);
    EXPECT_EQ(std::count(empty.begin(), empty.end(), 0), 361) << "the take-back reached the core";
}

// The mirror answer: an opponent who answers through the centre receives the
// prepared answers for MoveCount 2, 4, 6, 8 and 10, varied by the clock.
TEST_F(ThinkPathTest, MirrorPlayIsAnsweredWithThePreparedSequence) {
    struct Case {
        unsigned clock;
        std::array<std::int32_t, 5> answers;  // (x, y) = (column, row)
    };
    const std::array<Case, 3> cases{{
        {0, {xy(3, 3), xy(5, 4), xy(10, 4), xy(4, 10), xy(10, 10)}},
        {31, {xy(4, 3), xy(4, 6), xy(11, 4), xy(4, 11), xy(10, 10)}},
        {3, {xy(3, 4), xy(6, 4), xy(10, 4), xy(4, 10), xy(10, 10)}},
    }};
    for (const Case& c : cases) {
        ASSERT_EQ(lib.SetClock(1, c.clock), 1);
        ASSERT_EQ(lib.NewEvent(19), 1);
        std::int32_t move = think(1);
        ASSERT_GT(move, 0);
        for (int i = 0; i < 5; ++i) {
            const int x = move & 0xFF;
            const int y = move >> 8;
            ASSERT_EQ(play(20 - x, 20 - y, 2), 1);
            EXPECT_EQ(lib.CoreState(cell::Mirror, 0), 1);
            move = think(1);
            EXPECT_EQ(move, c.answers[static_cast<std::size_t>(i)]) << "clock " << c.clock << ", answer " << i;
            if (move != c.answers[static_cast<std::size_t>(i)]) break;
        }
    }
}

TEST_F(ThinkPathTest, AnOpponentWhoStopsMirroringEndsTheMirrorAnswers) {
    ASSERT_EQ(lib.NewEvent(19), 1);
    const std::int32_t move = think(1);
    ASSERT_GT(move, 0);
    ASSERT_EQ(play(4, 16, 2), 1);
    think(1);
    EXPECT_EQ(lib.CoreState(cell::Mirror, 0), 0);
}

// On 9 x 9 no corner follows the tree beyond the first move.
TEST_F(ThinkPathTest, NineLinesFollowTheLibraryOneMoveOnly) {
    ASSERT_EQ(lib.NewEvent(9), 1);
    ASSERT_EQ(play(5, 5, 1), 1);
    for (int m = 0; m < 12; ++m) {
        const int colour = m % 2 == 0 ? 2 : 1;
        const std::int32_t move = think(colour);
        ASSERT_GE(move, 0);
        for (int corner = 0; corner < 4; ++corner) {
            const std::int32_t cursor = lib.CoreState(cell::CornerCursor, corner);
            EXPECT_TRUE(cursor == 0 || cursor == -1) << "corner " << corner << " at " << cursor << ", move " << m;
        }
    }
    int left = 0;
    for (int corner = 0; corner < 4; ++corner) left += lib.CoreState(cell::CornerCursor, corner) == -1 ? 1 : 0;
    EXPECT_GE(left, 1) << "a corner move of the library makes its corner leave";
}

TEST_F(ThinkPathTest, NineteenLinesFollowACornerSequenceDeeper) {
    ASSERT_EQ(lib.NewEvent(19), 1);
    // Black's 4-4 in the upper left, white's knight's approach from below.
    ASSERT_EQ(play(4, 4, 1), 1);
    ASSERT_EQ(play(3, 6, 2), 1);
    EXPECT_GT(lib.CoreState(cell::CornerCursor, 0), 0) << "the upper-left corner follows the tree";
    std::array<std::int32_t, 32> moves{};
    const std::int32_t n = lib.LibraryMoves(1, moves.data(), 32);
    EXPECT_TRUE(std::find(moves.begin(), moves.begin() + n, xy(6, 3)) != moves.begin() + n)
        << "black's knight's answer is a library move";
}

// A move that is not in a corner's list changes that corner only.
TEST_F(ThinkPathTest, AnUnlistedCornerMoveTakesOnlyItsCornerOutOfTheLibrary) {
    ASSERT_EQ(lib.NewEvent(19), 1);
    ASSERT_EQ(play(2, 2, 1), 1);
    EXPECT_EQ(lib.CoreState(cell::CornerCursor, 0), -1);
    for (int corner = 1; corner < 4; ++corner) EXPECT_EQ(lib.CoreState(cell::CornerCursor, corner), 0) << corner;
    std::array<std::int32_t, 64> moves{};
    const std::int32_t n = lib.LibraryMoves(2, moves.data(), 64);
    EXPECT_EQ(n, 24) << "eight first moves in each of the other corners";
    for (int i = 0; i < n; ++i)
        EXPECT_FALSE((moves[static_cast<std::size_t>(i)] & 0xFF) <= 9 &&
                     (moves[static_cast<std::size_t>(i)] >> 8) <= 9);
}

// A position whose empty points are all neutral and every candidate a
// self-atari gives a pass; two engine passes set GameOver only after a
// pass of the opponent.
TEST_F(ThinkPathTest, EveryCandidateASelfAtariGivesAPass) {
    ASSERT_EQ(lib.NewEvent(9), 1);
    const std::vector<std::pair<int, int>> holes{{1, 1}, {2, 1}, {8, 1}, {9, 1}, {1, 9}, {2, 9},
                                                 {8, 9}, {9, 9}, {5, 5}, {5, 6}, {1, 5}, {1, 6}};
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            if (std::find(holes.begin(), holes.end(), std::pair{x, y}) == holes.end()) {
                ASSERT_EQ(play(x, y, 1), 1);
            }
        }
    }
    ASSERT_EQ(lib.FillValueMaps(0x20), 1);
    EXPECT_EQ(think(2), 0);
    EXPECT_EQ(lib.CoreState(cell::GameOver, 0), 0);
    EXPECT_EQ(lib.CoreState(cell::ChosenBy, 0), static_cast<std::int32_t>(nuvrad::ChoiceStep::None));
    ASSERT_EQ(lib.FillValueMaps(0x20), 1);
    EXPECT_EQ(think(2), 0);
    EXPECT_EQ(lib.CoreState(cell::GameOver, 0), 0) << "PassCountdown was 0";
    ASSERT_EQ(lib.SetMove(0, 1, &count, captured.data()), 1);
    ASSERT_EQ(lib.FillValueMaps(0x20), 1);
    EXPECT_EQ(think(2), 0);
    EXPECT_EQ(lib.CoreState(cell::GameOver, 0), 1) << "the opponent had passed";
}

// A stone in atari in the middle of the board is taken, as the candidate
// scan chooses it.
TEST_F(ThinkPathTest, TheScanTakesAStoneInAtari) {
    ASSERT_EQ(lib.NewEvent(9), 1);
    for (const auto& [x, y, colour] : {std::array{5, 5, 1}, std::array{4, 5, 2}, std::array{3, 3, 1},
                                       std::array{6, 5, 2}, std::array{7, 7, 1}, std::array{5, 6, 2}})
        ASSERT_EQ(play(x, y, colour), 1);
    EXPECT_EQ(think(2), xy(5, 4));
    EXPECT_EQ(lib.CoreState(cell::ChosenBy, 0), static_cast<std::int32_t>(nuvrad::ChoiceStep::Scan));
}

// Toggling a point three times restores it.
TEST_F(ThinkPathTest, TogglingAnEmptyPointThreeTimesRestoresIt) {
    ASSERT_EQ(lib.NewEvent(9), 1);
    ASSERT_EQ(play(3, 3, 1), 1);
    ASSERT_EQ(play(7, 7, 2), 1);
    const std::vector<std::int32_t> before = territory(9);
    const std::int32_t area1 = lib.CoreState(cell::AreaCount1, 0);
    const std::int32_t area2 = lib.CoreState(cell::AreaCount2, 0);
    const std::int32_t score = lib.CoreState(cell::ScoreDifference, 0);
    const std::int32_t p = xy(5, 5);
    ASSERT_EQ(before[4 * 9 + 4], 0) << "a neutral point";
    std::vector<std::int32_t> values(81);
    const std::array<std::int32_t, 3> owners{2, 1, 0};  // core colour 1 (white), then 2 (black), then none
    for (std::int32_t owner : owners) {
        ASSERT_EQ(lib.Toggle(p, values.data()), 1);
        EXPECT_EQ(values[4 * 9 + 4], owner);
    }
    EXPECT_EQ(values, before);
    EXPECT_EQ(lib.CoreState(cell::AreaCount1, 0), area1);
    EXPECT_EQ(lib.CoreState(cell::AreaCount2, 0), area2);
    EXPECT_EQ(lib.CoreState(cell::ScoreDifference, 0), score);
}

TEST_F(ThinkPathTest, TogglingAStoneKillsItsGroupAndAgainRevivesIt) {
    ASSERT_EQ(lib.NewEvent(9), 1);
    // A living white group on the right, a black wall on the left.
    for (int y = 1; y <= 9; ++y) {
        ASSERT_EQ(play(4, y, 1), 1);
        ASSERT_EQ(play(6, y, 2), 1);
    }
    const std::vector<std::int32_t> before = territory(9);
    ASSERT_EQ(before[4 * 9 + 5], 2) << "white's stone counts for white";
    std::vector<std::int32_t> values(81);
    ASSERT_EQ(lib.Toggle(xy(6, 5), values.data()), 1);
    EXPECT_EQ(values[4 * 9 + 5], 1) << "killed: the stone counts for black";
    ASSERT_EQ(lib.Toggle(xy(6, 5), values.data()), 1);
    EXPECT_EQ(values[4 * 9 + 5], 2) << "alive again";
}

// Replay by command.
TEST_F(ThinkPathTest, ReplayRebuildsTheRecordedPosition) {
    ASSERT_EQ(lib.NewEvent(9), 1);
    const std::array<std::pair<int, int>, 8> moves{{{3, 3}, {4, 3}, {3, 4}, {4, 4}, {5, 5}, {2, 3}, {3, 2}, {6, 6}}};
    for (std::size_t i = 0; i < moves.size(); ++i)
        ASSERT_EQ(play(moves[i].first, moves[i].second, i % 2 == 0 ? 1 : 2), 1);
    const std::vector<std::int32_t> played = boardMap(9);
    const std::int32_t length = lib.CoreState(cell::RecordLength, 0);

    EXPECT_EQ(lib.Replay('K'), 0);
    EXPECT_EQ(boardMap(9), played) << "'K' at position 0 changes nothing";
    EXPECT_EQ(lib.Replay(0), 0);
    const std::vector<std::int32_t> empty = boardMap(9);
    EXPECT_EQ(std::count(empty.begin(), empty.end(), 0), 81);
    EXPECT_EQ(lib.CoreState(cell::RecordLength, 0), length) << "the record is kept";
    // One word per call with any other letter, all of them with 'Q'.
    EXPECT_EQ(lib.Replay('N'), 0);
    EXPECT_EQ(lib.CoreState(cell::ReplayPosition, 0), 2);
    EXPECT_EQ(lib.Replay('Q'), 1);
    EXPECT_EQ(boardMap(9), played);
    EXPECT_EQ(lib.CoreState(cell::MoveCount, 0), 8);
    EXPECT_EQ(lib.Replay('E'), 0);
    EXPECT_EQ(boardMap(9), played);
    // 'K' takes back one move at the replay position.
    EXPECT_EQ(lib.Replay('K'), 0);
    EXPECT_EQ(lib.CoreState(cell::ReplayPosition, 0), length - 2);
    const std::vector<std::int32_t> shorter = boardMap(9);
    EXPECT_EQ(shorter[5 * 9 + 5], 0) << "the last move is gone";
    // 'A' cuts the record there.
    EXPECT_EQ(lib.Replay('A'), 0);
    EXPECT_EQ(lib.CoreState(cell::RecordLength, 0), length - 2);
}

// The two command interpreters.
TEST_F(ThinkPathTest, CommandsPlayAndTakeBackInTheCore) {
    ASSERT_EQ(lib.NewEvent(9), 1);
    ASSERT_EQ(play(3, 3, 1), 1);
    EXPECT_EQ(lib.Command(1, 0, 0), 1) << "the side to move remembered";
    EXPECT_EQ(lib.Command(1, 0x0D, xy(7, 7)), 1);
    EXPECT_EQ(boardMap(9)[6 * 9 + 6], 2) << "white played in the core";
    EXPECT_EQ(lib.Command(1, 'U', 0), 1);
    EXPECT_EQ(boardMap(9)[6 * 9 + 6], 0);

    EXPECT_EQ(lib.Command(2, 0, 0), 1) << "snapshot";
    EXPECT_EQ(lib.Command(2, 0x0D, xy(5, 5)), 1);
    EXPECT_EQ(lib.Command(2, 0x0D, xy(5, 5)), 0) << "occupied";
    EXPECT_EQ(lib.Command(2, 0x0D, xy(6, 5)), 1);
    EXPECT_EQ(lib.Command(2, 'U', 0), 1);
    EXPECT_EQ(boardMap(9)[4 * 9 + 5], 0);
    EXPECT_EQ(lib.Command(2, 'R', 0), 1);
    const std::vector<std::int32_t> map = boardMap(9);
    EXPECT_EQ(map[4 * 9 + 4], 0) << "the snapshot's position";
    EXPECT_EQ(map[2 * 9 + 2], 1);
    EXPECT_EQ(lib.Command(2, 'U', 0), 0) << "nothing behind the remembered length";
}

// The handicap set-up of a new game.
TEST_F(ThinkPathTest, HandicapStonesStandOnTheHandicapPoints) {
    ASSERT_EQ(lib.SetSettings(0, 4, 7, 0), 1);
    ASSERT_EQ(lib.NewEvent(19), 1);
    std::vector<std::int32_t> map = boardMap(19);
    for (auto [x, y] : {std::pair{4, 16}, {16, 4}, {4, 4}, {16, 16}})
        EXPECT_EQ(map[static_cast<std::size_t>((y - 1) * 19 + x - 1)], 1) << x << "," << y;
    EXPECT_EQ(std::count(map.begin(), map.end(), 1), 4);
    EXPECT_EQ(lib.CoreState(cell::SideToMove, 0), 2) << "white to move";

    ASSERT_EQ(lib.SetSettings(0, 5, 7, 0), 1);
    ASSERT_EQ(lib.NewEvent(9), 1);
    map = boardMap(9);
    for (auto [x, y] : {std::pair{5, 5}, {3, 7}, {7, 3}, {3, 3}, {7, 7}})
        EXPECT_EQ(map[static_cast<std::size_t>((y - 1) * 9 + x - 1)], 1) << x << "," << y;
    EXPECT_EQ(std::count(map.begin(), map.end(), 1), 5);

    // Above nine, the stones past the ninth wait for the play bridge.
    ASSERT_EQ(lib.SetSettings(0, 11, 7, 0), 1);
    ASSERT_EQ(lib.NewEvent(19), 1);
    map = boardMap(19);
    EXPECT_EQ(std::count(map.begin(), map.end(), 1), 9);
    EXPECT_EQ(lib.CoreState(cell::HandicapPending, 0), 2);
    EXPECT_EQ(lib.CoreState(cell::SideToMove, 0), 1);
    // The play bridge places them as black's, whatever colour is passed.
    ASSERT_EQ(play(3, 10, 1), 1);
    EXPECT_EQ(lib.CoreState(cell::HandicapPending, 0), 1);
    ASSERT_EQ(play(17, 10, 1), 1);
    EXPECT_EQ(lib.CoreState(cell::HandicapPending, 0), 0);
    EXPECT_EQ(lib.CoreState(cell::SideToMove, 0), 2) << "white's turn after the last stone";
    map = boardMap(19);
    EXPECT_EQ(std::count(map.begin(), map.end(), 1), 11);

    // Free placement (rule 1): white passes after each of black's stones.
    ASSERT_EQ(lib.SetSettings(1, 3, 7, 0), 1);
    ASSERT_EQ(lib.NewEvent(19), 1);
    EXPECT_EQ(lib.CoreState(cell::PassCountdown, 0), 3);
    map = boardMap(19);
    EXPECT_EQ(std::count(map.begin(), map.end(), 0), 361);
    ASSERT_EQ(play(4, 4, 1), 1);
    EXPECT_EQ(lib.CoreState(cell::SideToMove, 0), 1) << "black again after white's automatic pass";
    ASSERT_EQ(lib.SetSettings(0, 0, 7, 0), 1);
}

TEST_F(ThinkPathTest, ASuggestionPlaysNothingAndIsTheMoveThinkPlays) {
    ASSERT_EQ(lib.NewEvent(9), 1);
    ASSERT_EQ(play(5, 5, 1), 1);
    ASSERT_EQ(play(3, 3, 2), 1);
    const std::vector<std::int32_t> before = boardMap(9);
    std::int32_t suggestion = -1;
    ASSERT_EQ(lib.Suggest(1, &suggestion), 1);
    EXPECT_EQ(boardMap(9), before);
    EXPECT_EQ(lib.CoreState(cell::MoveCount, 0), 2);
    EXPECT_EQ(think(1), suggestion);
}

TEST_F(ThinkPathTest, TheLevelStaysWhileNoTimeIsUsed) {
    ASSERT_EQ(lib.SetLevel(2), 1);
    ASSERT_EQ(lib.NewEvent(9), 1);
    for (int m = 0; m < 4; ++m) ASSERT_GE(think(m % 2 + 1), 0);
    EXPECT_EQ(lib.CoreState(cell::Level, 0), 3);
}

TEST_F(ThinkPathTest, AHigherLevelLooksAheadInTheLibrary) {
    ASSERT_EQ(lib.SetSettings(0, 0, 8, 0), 1);
    ASSERT_EQ(lib.NewEvent(13), 1);
    ASSERT_EQ(play(4, 4, 1), 1);
    const std::int32_t move = think(2);
    ASSERT_GT(move, 0);
    EXPECT_EQ(lib.CanGo(move, 1), 0);
}

std::unique_ptr<testsupport::GtpEngine> startGnuGo() {
    for (const char* program : {"gnugo", "/usr/games/gnugo"}) {
        auto engine = std::make_unique<testsupport::GtpEngine>(QString::fromLatin1(program),
                                                               QStringList{"--mode", "gtp", "--level", "0"});
        if (engine->isRunning()) return engine;
    }
    return nullptr;
}

// Games on 9 x 9 against GNU Go at level 0: every move of the engine is
// legal for GNU Go, the core and GNU Go hold the same stones after every
// move, and the game ends.
TEST_F(ThinkPathTest, GamesAgainstGnuGoAreLegalToTheEnd) {
    for (int game = 0; game < 4; ++game) {
        std::unique_ptr<testsupport::GtpEngine> gnugo = startGnuGo();
        if (!gnugo) GTEST_SKIP() << "gnugo is not installed (scripts/setup installs it)";
        ASSERT_EQ(lib.SetClock(1, static_cast<unsigned>(game)), 1);
        const enginetest::GtpCommand gtp = [&](const std::string& line) -> std::optional<std::string> {
            const std::optional<QString> answer = gnugo->command(QString::fromStdString(line));
            if (!answer) return std::nullopt;
            return answer->toStdString();
        };
        const int engineColour = game % 2 == 0 ? 1 : 2;
        const enginetest::ThinkGameResult r = enginetest::playThinkGame(lib, gtp, 9, engineColour, 250);
        EXPECT_EQ(r.failure, "") << "game " << game;
        EXPECT_EQ(r.illegal, 0) << "game " << game;
        EXPECT_EQ(r.boardMismatches, 0) << "game " << game;
        EXPECT_TRUE(r.finished) << "game " << game << " after " << r.moves << " moves";
        EXPECT_GT(r.engineMoves, 10);
    }
}

}  // namespace

}  // namespace think_path_test
