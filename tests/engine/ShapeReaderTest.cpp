// The shape reader on hand-worked 9 x 9 positions: which shape lists a
// candidate reaches, the cross-cut and the self-atari rows with their
// verdicts in every orientation and for both colours, the bonus raise and
// the exchange's captured-stone balance.

#include "DiagramBoard.h"
#include "RandomPlay.h"

#include "engine/Core.h"
#include "engine/MoveTrial.h"
#include "engine/ShapeReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace shape_reader_test {

using namespace nuvrad;
using enginetest::DiagramBoard;

namespace {

// A diagram for the candidate's side X: P the candidate point; lower-case
// letters are stones whose chain a case names (x an own stone, o and c
// opponent stones) or empty points it names (e, a, b), each letter once.
struct Position {
    // The diagram is turned and its colours exchanged before the letters are looked up, so the
    // recorded marks are points of the turned board. The lower-case letters then become stones of
    // the colour their side has in this view: with swap set, x turns into O and both o and c turn
    // into X.
    Position(std::vector<std::string> rows, int symmetry, bool swap) {
        rows = enginetest::transformedRows(rows, symmetry, swap);
        const char own = swap ? 'O' : 'X';
        const char opp = swap ? 'X' : 'O';
        for (std::string& row : rows)
            for (char& c : row) {
                const bool empty = c == 'P' || c == 'e' || c == 'a' || c == 'b';
                if (empty || c == 'x' || c == 'o' || c == 'c') {
                    // The coordinates come from address differences inside the row and the vector
                    // of rows, plus one because the board counts from 1. A letter at rows[4][4] is
                    // stored as (5,5). A letter used twice would keep only its last place, which
                    // is why the diagrams name a point once.
                    marks[c] = {static_cast<int>(&c - row.data()) + 1, static_cast<int>(&row - rows.data()) + 1};
                    c = empty ? '.' : (c == 'x' ? own : opp);
                }
            }
        // The board is built after the letters have been replaced, so it receives nothing but X, O
        // and dots.
        board = std::make_unique<DiagramBoard>(rows);
        side = swap ? 1 : 2;  // X is black (core colour 2)
        Core& core = board->core();
        // Both colours must be set before the judgment runs, since it reads the position as it
        // stands. The judgment comes before the candidate is played, so the regions and statuses
        // it records are those of the position without the candidate; several tests below
        // overwrite these records to steer the reader.
        core.position().header.EngineColour = static_cast<std::uint8_t>(side);
        core.position().SideToMove = static_cast<std::uint8_t>(side);
        core.fullJudgment();
    }
    int at(char mark) const {
        // A letter that the diagram lacks makes map::at throw, so a mistyped mark stops the test
        // instead of quietly testing some other point.
        const auto [x, y] = marks.at(mark);
        return board->index(x, y);
    }
    std::map<char, std::pair<int, int>> marks;
    std::unique_ptr<DiagramBoard> board;
    int side = 2;
};

// The candidate played as the move evaluation plays it, ready for the reader.
struct Played {
    // The trial is built in the initialiser list, in the order the members are declared, so it
    // exists before CorePlayMove changes the board. Keep core declared ahead of trial and both
    // ahead of the body's work.
    Played(Core& c, int p, int colour) : core(c), trial(c, p, colour) {
        EvaluationWork& w = core.search().work;
        // A fresh work record matters to the cases that expect no verdict: they check that
        // decision is 0, and a value left from an earlier evaluation would spoil that.
        w = {};
        w.point = p;
        w.side = colour;
        // The undo log starts empty, so what it holds later belongs to this candidate and to what
        // the reader played after it. The test of the far-side exchanges searches the log on that
        // basis.
        core.search().undo.top = 0;
        core.search().SideToEvaluate = static_cast<std::uint8_t>(colour);
        // With colours 1 and 2, 3 minus the colour is the other side: 3 - 1 = 2 and 3 - 2 = 1. The
        // same expression names the opponent throughout the tests.
        core.search().ViewedColour = static_cast<std::uint8_t>(3 - colour);
        // Without this mark raiseBonus leaves the entry of the point alone, and the bonus checks
        // would all see zero. The bonus raise test clears it to show exactly that.
        core.position().PointMarks[p] |= MarkEvaluate;
        // Copied before the stone goes down, so the work record keeps the chain statuses the
        // judgment gave.
        w.statusBefore = core.position().header.ChainFlags;
        // The return value is the liberty count of the chain the candidate ends up in. The tests
        // use it as a precondition: one liberty leads to CoreShapesAfterSelfAtari, two or more to
        // CoreShapesAfterMove.
        liberties = core.CorePlayMove(p, colour);
        // A negative count in the trial is taken as no capture, so captured is never below zero.
        w.captured = std::max<int>(core.search().trial.captured, 0);
    }
    // The id is looked up on the board as it is now, after the move, so a stone that the candidate
    // joined gives the id of the joined chain. An empty point gives 0.
    int chain(int point) const { return core.position().CoreBoard[point]; }
    Core& core;
    MoveTrial trial;
    int liberties = 0;
};

constexpr int Symmetries = 8;

// Runs `check` on the candidate of the diagram played in each of the eight
// symmetries, for both colours.
template <typename Check>
void inEveryView(const std::vector<std::string>& rows, Check check) {
    // Eight symmetries times two colours make sixteen runs of the check. An ASSERT that fails
    // inside the check returns from the check alone, so the remaining views still run, and the
    // trace tells which one failed.
    for (int symmetry = 0; symmetry < Symmetries; ++symmetry) {
        for (bool swap : {false, true}) {
            SCOPED_TRACE(testing::Message() << "symmetry " << symmetry << " swapped " << swap);
            // The position is built anew for each view, because the checks change statuses, region
            // records and bonuses, and the reader itself may leave stones on the board.
            Position pos(rows, symmetry, swap);
            Core& core = pos.board->core();
            Played played(core, pos.at('P'), pos.side);
            check(pos, core, played);
        }
    }
}

// The diagram with one row replaced: a near miss of a shape.
std::vector<std::string> withRow(std::vector<std::string> rows, std::size_t y, const char* row) {
    // The rows arrive by value, so the caller's diagram is unchanged. The index counts from 0: 5
    // replaces the sixth row, which is y = 6 on the board.
    rows[y] = row;
    return rows;
}

// The own group X and the opponent's cutting pair (c) and outside pair (g),
// which the cases mark safe as the judgment would.
const std::vector<std::string> CrossCut{
    ".........", ".........", ".........", ".........", "...OP....", "XoOxcOX..", ".X.X.X...", "...X.....", ".........",
};

TEST(ShapeReaderTest, ACrossCutIsReadInEveryOrientationAndRaisesBothBonuses) {
    inEveryView(CrossCut, [](const Position& pos, Core& core, Played& played) {
        const int p = pos.at('P');
        // The count is taken after the candidate is played and before the reader runs, so the
        // later comparison sees just the pairs the reader adds.
        const int pairsBefore = core.choice().pairs.count;
        // The candidate has an opponent stone to its west and one below it, which leaves the
        // points above and to the east as its two liberties.
        ASSERT_EQ(played.liberties, 2);
        ChainTable& flags = core.position().header.ChainFlags;
        // The three chains are given their status by hand, so the shape is tested apart from what
        // the judgment makes of this small position. The next test changes the status of the
        // cutting pair alone and gets the opposite answer.
        for (char m : {'o', 'x', 'c'}) flags[played.chain(pos.at(m))] = StatusSettledSafe;
        ASSERT_TRUE(core.CoreShapesAfterMove(played.trial));
        EXPECT_EQ(core.search().work.decision, 1);
        EXPECT_GT(core.search().work.value, 0);
        // The entry is checked for both colours: the same point gains for the side that plays the
        // cross-cut and for the opponent, who would prevent it by playing there.
        for (int colour : {1, 2}) EXPECT_GE(core.search().values.bonus(colour, p), 10) << colour;
        // The block at the extension point is offered as an answer.
        EXPECT_GT(core.choice().pairs.count, pairsBefore);
    });
}

TEST(ShapeReaderTest, ACuttingGroupThatIsNotSafeIsMarkedLostAndTheShapeDoesNotFit) {
    Position pos(CrossCut, 0, false);
    Core& core = pos.board->core();
    Played played(core, pos.at('P'), pos.side);
    ChainTable& flags = core.position().header.ChainFlags;
    flags[played.chain(pos.at('o'))] = StatusSettledSafe;
    flags[played.chain(pos.at('x'))] = StatusSettledSafe;
    const int cutter = played.chain(pos.at('c'));
    // A status other than StatusSettledSafe is enough to turn the shape down. The reader also
    // writes to the chain while refusing: the flag reads StatusLost afterwards although no
    // decision is made, so a refusal does not mean that the statuses are untouched.
    flags[cutter] = 0x11;
    EXPECT_FALSE(core.CoreShapesAfterMove(played.trial));
    EXPECT_EQ(core.search().work.decision, 0);
    EXPECT_EQ(flags[cutter], StatusLost);
}

// A candidate that fills its own eye next to its string: the opponent's
// move at N is judged.
struct SelfAtariCase {
    const char* name;
    std::vector<std::string> rows;
    // Whether the row is expected to fit. It decides the return value, the decision and the bonus
    // together.
    bool fits;
};

// The three diagrams differ in one point, (5,3), just above the last liberty (5,4) of the
// candidate's chain. A stone of either colour there makes the row fit; an empty point does not.
const std::vector<SelfAtariCase> SelfAtariCases{
    {"own stone two above",
     {".........", ".........", "....X....", "...X.X...", "...OPO...", "...OXO...", "....O....", ".........",
      "........."},
     true},
    {"opponent stone two above",
     {".........", ".........", "....O....", "...X.X...", "...OPO...", "...OXO...", "....O....", ".........",
      "........."},
     true},
    {"nothing two above",
     {".........", ".........", ".........", "...X.X...", "...OPO...", "...OXO...", "....O....", ".........",
      "........."},
     false},
};

TEST(ShapeReaderTest, SelfAtariOpenRowsFitOnlyTheirDiagrams) {
    for (const SelfAtariCase& c : SelfAtariCases) {
        SCOPED_TRACE(c.name);
        inEveryView(c.rows, [&](const Position& pos, Core& core, Played& played) {
            const int p = pos.at('P');
            // A raise combines with the value already in the entry, so an exact expectation needs
            // it to start from 0. With 4 already there, for instance, a raise of 4 would give 6.
            core.search().values.bonus(pos.side, p) = 0;
            // The candidate joins the own stone below it, and opponent stones close the other
            // sides, so (5,4) is the one liberty left.
            ASSERT_EQ(played.liberties, 1);
            EXPECT_EQ(core.CoreShapesAfterSelfAtari(played.trial), c.fits);
            EXPECT_EQ(core.search().work.decision, c.fits ? 1 : 0);
            EXPECT_EQ(core.search().values.bonus(pos.side, p), c.fits ? 1 : 0);
            EXPECT_EQ(core.search().values.bonus(3 - pos.side, p), 0);
        });
    }
}

// A candidate that fills its own point, on the first line and in the open.
TEST(ShapeReaderTest, AFilledOwnPointIsWorthNothing) {
    // In the first diagram the edge closes the fourth side of P, in the second an own stone does.
    // In both, the candidate joins its neighbours and has liberties to spare, so it is the wasted
    // point that is tested and not a self-atari.
    const std::vector<std::vector<std::string>> diagrams{
        {".........", ".........", ".........", ".........", ".........", ".........", ".........", "....X....",
         "...XPX..."},
        {".........", ".........", ".........", "....X....", "...XPX...", "....X....", ".........", ".........",
         "........."},
    };
    for (const auto& rows : diagrams) {
        for (bool full : {true, false}) {
            SCOPED_TRACE(testing::Message() << rows[4] << " full " << full);
            inEveryView(rows, [&](const Position& pos, Core& core, Played& played) {
                // Map D at P seen from the candidate's side: 8 is a point that was fully own.
                const int p = pos.at('P');
                // The sign of the stored value follows the colour: negative for black (2),
                // positive for white (1). A fully own point is thus -8 for black and 8 for white.
                // With 6 the point was not fully own before the move, and the row must give no
                // verdict.
                const int own = full ? 8 : 6;
                core.position().snapshot.SavedAreaValue[p] = static_cast<std::int8_t>(pos.side == 2 ? -own : own);
                ASSERT_GE(played.liberties, 2);
                EXPECT_EQ(core.CoreShapesAfterMove(played.trial), full);
                EXPECT_EQ(core.search().work.decision, full ? 1 : 0);
                // The value is 0 in a cleared work record as well, so it is the decision of 1 that
                // tells a move judged worthless from a move not judged.
                if (full) {
                    EXPECT_EQ(core.search().work.value, 0);
                }
            });
        }
    }
}

// Shapes after a move, each with a near miss that gives no verdict.
struct AfterMoveCase {
    const char* name;
    std::vector<std::string> rows;
    // Index from 0 of the row that the near miss replaces; the other eight rows stay as they are.
    std::size_t missRow;
    const char* miss;
    // Run for the fitting diagram only. The near miss may lack a letter that the verdict looks up.
    std::function<void(const Position&, Core&, Played&)> verdict;
    // The decision expected when the row fits; the near miss must leave 0. The few rows that end
    // with 2 say so after their verdict.
    int decision = 1;
};

// The bonus the fitting row gives the candidate's side.
std::function<void(const Position&, Core&, Played&)> bonusOf(int v) {
    // The value is captured by copy because the returned function is called long after this one
    // has returned. The other makers below capture by copy for the same reason.
    return [v](const Position& pos, Core& core, Played&) {
        EXPECT_EQ(core.search().values.bonus(pos.side, pos.at('P')), v);
    };
}

// The bonus of the fitting row, the pairs it offers, and the two named
// points in one region after the judgment.
std::function<void(const Position&, Core&, Played&)> joined(int bonus, int pairs, char a, char b) {
    return [=](const Position& pos, Core& core, Played&) {
        EXPECT_EQ(core.search().values.bonus(pos.side, pos.at('P')), bonus);
        // This is the whole number of pairs, not a gain over an earlier count, so the diagram
        // itself must start without any.
        EXPECT_EQ(core.choice().pairs.count, pairs);
        const int region = core.CoreRegionAt(pos.at(a));
        // Region 0 means no region. Without this check two points that both lie outside every
        // region would compare equal and pass as joined.
        EXPECT_NE(region, 0);
        EXPECT_EQ(core.CoreRegionAt(pos.at(b)), region);
    };
}

// No bonus, and the stone on `a` in one region with the stone played on
// the empty point `b`.
std::function<void(const Position&, Core&, Played&)> joinedAfter(char a, char b) {
    return [=](const Position& pos, Core& core, Played&) {
        // The cases name an opponent stone as `a` and an empty point as `b`. The reader has to
        // leave a stone on `b` for the two to share a region, so the region check also shows that
        // the answer was played.
        EXPECT_EQ(core.search().values.bonus(pos.side, pos.at('P')), 0);
        const int region = core.CoreRegionAt(pos.at(a));
        EXPECT_NE(region, 0);
        EXPECT_EQ(core.CoreRegionAt(pos.at(b)), region);
    };
}

// A bonus of at least `least` and the pairs the row offers.
std::function<void(const Position&, Core&, Played&)> raisedWithPairs(int least, int pairs) {
    return [=](const Position& pos, Core& core, Played&) {
        // A lower bound for the bonus but an exact number of pairs: the bonus may grow without
        // breaking the case, while a pair lost or added breaks it.
        EXPECT_GE(core.search().values.bonus(pos.side, pos.at('P')), least);
        EXPECT_EQ(core.choice().pairs.count, pairs);
    };
}

// The bonus of the fitting row and the pairs it offers.
std::function<void(const Position&, Core&, Played&)> bonusAndPairs(int bonus, int pairs) {
    return [=](const Position& pos, Core& core, Played&) {
        EXPECT_EQ(core.search().values.bonus(pos.side, pos.at('P')), bonus);
        EXPECT_EQ(core.choice().pairs.count, pairs);
    };
}

// No bonus, and a value of at least v.
std::function<void(const Position&, Core&, Played&)> valueAtLeast(int v) {
    return [v](const Position& pos, Core& core, Played&) {
        EXPECT_EQ(core.search().values.bonus(pos.side, pos.at('P')), 0);
        EXPECT_GE(core.search().work.value, v);
    };
}

// The bonus of the fitting row and the stones its line of play left on the
// named points: own stones on `own`, opponent stones on `opp`.
std::function<void(const Position&, Core&, Played&)> playedOut(int bonus, std::string own, std::string opp) {
    return [=](const Position& pos, Core& core, Played&) {
        EXPECT_EQ(core.search().values.bonus(pos.side, pos.at('P')), bonus);
        // Empty points answer 0, which equals neither side, so a point the line of play never
        // reached fails the check. The test for 0 comes first because chain id 0 belongs to no
        // stone and has no colour to ask for.
        const auto colourAt = [&](char mark) {
            const int id = core.position().CoreBoard[pos.at(mark)];
            return id == 0 ? 0 : chainColour(id);
        };
        // The letters name points that are empty in the diagram, so a stone found there was put
        // down by the reader. In playedOut(0, "b", "ae"), b must hold an own stone and both a and
        // e opponent stones.
        for (const char m : own) EXPECT_EQ(colourAt(m), pos.side) << m;
        for (const char m : opp) EXPECT_EQ(colourAt(m), 3 - pos.side) << m;
    };
}

TEST(ShapeReaderTest, ShapesAfterAMoveFitTheirDiagramsOnly) {
    // An entry holds the fitting diagram, the row index and text of its near miss, and the
    // verdict. A near miss may take a stone away, as an empty row does, or add one: the hane under
    // the opponent's pair fails once an own stone stands at (8,9). When a diagram is changed,
    // check that the miss still differs from it in the one detail the row depends on.
    const std::vector<AfterMoveCase> cases{
        {"an own stone given up next to the corner",
         {".........", ".........", ".........", ".........", ".........", ".......X.", "......O..", "......OX.",
          ".......P."},
         5,
         ".........",
         [](const Position& pos, Core& core, Played& played) {
             // The candidate joins the own stone directly above it, so the status read at P is
             // that of the pair. The move fits and still ends with its own chain marked lost.
             EXPECT_EQ(core.position().header.ChainFlags[played.chain(pos.at('P'))], StatusLost);
         }},
        {"a second-line hane under the own stone above",
         {".........", ".........", ".........", ".........", ".........", ".........", "....XX...", "..O.P....",
          ".....O..."},
         7,
         "....P....",
         [](const Position& pos, Core& core, Played&) {
             // The near miss drops the opponent stone at (3,8), two points west of P, and with it
             // the whole bonus.
             EXPECT_EQ(core.search().values.bonus(pos.side, pos.at('P')), 10);
         }},
        {"the opponent's stones under the own stone below",
         {".........", ".........", ".........", "....P....", "...OX....", "...XO....", "...O.....", ".........",
          "........."},
         6,
         ".........",
         [](const Position&, Core& core, Played&) { EXPECT_GT(core.search().work.value, 0); }},
        {"a lone stone above an own stone two points below",
         {".........", ".........", "...O.....", ".........", "...P.....", ".........", "..OX.....", "..O......",
          "........."},
         7,
         ".........",
         [](const Position& pos, Core& core, Played&) {
             // Only the opponent stone at (3,8) is missing from the near miss; the pair of stones
             // around (4,7) stays, and that alone is not enough.
             EXPECT_EQ(core.search().values.bonus(pos.side, pos.at('P')), 5);
         }},
        {"a second-line hane under the opponent's stones above",
         {".........", ".........", ".........", ".........", ".........", ".........", "...XOO...", "....P....",
          "........."},
         8,
         ".......X.",
         bonusOf(4),
         2},
        {"the opponent's stone above sealed between own third-line stones",
         {".........", ".........", ".........", ".........", ".........", ".........", "..XXO..X.", "....P....",
          "........."},
         6,
         "..XXO....",
         bonusOf(8)},
        {"the opponent's stone above next to the side edge",
         {".........", ".........", ".........", ".........", "..O......", ".........", ".O.X.....", ".P.......",
          "........."},
         4,
         ".........",
         bonusOf(4)},
        {"the opponent's stone on the diagonal above, an own stone beyond",
         {".........", ".........", ".........", ".........", ".........", ".....O.X.", "...O..XX.", "....P....",
          "........."},
         5,
         ".......X.",
         bonusOf(3)},
        {"an opponent stone beside P with own stones beyond it",
         {".........", ".........", ".........", ".........", ".........", "....XX...", "...O..O..", "....POX..",
          "........."},
         7,
         "....PO...",
         bonusOf(8)},
        {"the push under the own stone on the diagonal",
         {".........", ".........", ".........", ".........", ".........", ".........", ".O.XO....", "...OP.O..",
          "........."},
         6,
         "...XO....",
         bonusOf(10)},
        {"an opponent stone beside P under the own stone, cut on the far side",
         {".........", ".........", ".........", ".........", ".........", ".....XO..", "...OXOX..", "....PO...",
          "........."},
         5,
         ".....X...",
         bonusOf(0),
         2},
        {"an opponent pair beside P under the own wall above it",
         {".........", ".........", ".........", ".........", ".....X...", ".....XOO.", "...OXOXXX", "....POO..",
          "........."},
         4,
         ".........",
         bonusOf(0)},
        {"the opponent above and beside P under an own stone on the diagonal",
         {".........", "...XO....", ".........", "...XO....", "...OP....", "....X....", ".........", ".........",
          "........."},
         1,
         ".........",
         bonusOf(0)},
        {"an opponent stone under the own stone below, an own stone two below on the second line",
         {".........", ".........", ".........", ".........", "....P....", "...OX....", "...XO.O..", ".........",
          "........."},
         6,
         "...XO....",
         bonusOf(0)},
        {"P between two opponent stones below the edge",
         {".........", ".........", "...OPOX..", "...XX....", ".........", ".........", ".........", ".........",
          "........."},
         3,
         "....X....",
         bonusOf(0)},
        {"P between two opponent stones below the edge, both hanes after the push above cut across",
         {".........", ".........", "...OPO...", "....X....", ".........", ".........", ".........", ".........",
          "........."},
         2,
         "...OPOX..",
         bonusAndPairs(0, 2)},
        {"an opponent stone below P and one on the diagonal above",
         {".........", ".........", ".........", "...O.....", "..O.P....", "....O....", ".........", ".........",
          "........."},
         4,
         "....P....",
         bonusOf(0),
         2},
        {"P between the opponent's stones above and below toward the side edge",
         {".........", ".........", ".........", "......O..", "......P..", ".....XOOO", "......XXX", ".........",
          "........."},
         3,
         ".........",
         [](const Position&, Core&, Played&) {}},
        {"an own stone hanging below the opponent's stone under P",
         {".........", ".........", ".........", ".........", "...O.....", "....P....", "...XO.X..", "...XO....",
          "........."},
         6,
         "...XO....",
         bonusOf(6)},
        // Turned, the stone in atari stands above P: the rows run a half turn on.
        {"the opponent's stone in atari below P, the own stones past it",
         {".........", ".........", ".........", "..O......", "..P......", "..OX.....", "..XO.....", ".........",
          "........."},
         6,
         "..X......",
         [](const Position&, Core& core, Played&) { EXPECT_GT(core.search().work.value, 0); }},
        {"a first-line candidate under own and opponent third-line stones a point apart",
         {".........", ".........", ".........", ".........", ".........", ".........", "...X.O...", ".........",
          "....P...."},
         6,
         "...X.X...",
         [](const Position&, Core& core, Played&) { EXPECT_GT(core.search().work.value, 0); }},
        {"a first-line candidate under the opponent's stone two above, an own stone beside it",
         {".........", ".........", ".........", ".........", ".........", ".........", "...XO....", "...ba....",
          "....Pe..."},
         6,
         "....O....",
         playedOut(0, "b", "ae")},
        // The own second-line run on W joined to the stone above P, the
        // opponent's wall around them: the judged value raised by 6. Near
        // misses: an opponent stone short of liberties next to the run, and
        // a run with seven liberties.
        {"a second-line point joining the own run on W to the stone above",
         {".........", ".........", ".........", ".........", "...XX....", "...OO....", "OOOOX....", "OXXXP....",
          "........."},
         5,
         "..XOOX...",
         valueAtLeast(6)},
        {"the same point with the run's liberties counted",
         {".........", ".........", ".........", ".........", ".........", "...OO....", "OOOOX....", "OXXXP....",
          "........."},
         6,
         "OO.OX....",
         valueAtLeast(6)},
        {"a lone candidate over the opponent's stone, an own stone far above",
         {"..X......", ".........", "..O......", ".........", "..P......", "..O......", ".........", ".O.......",
          "........."},
         0,
         ".........",
         bonusOf(6)},
        {"a first-line hane under the own stone on the diagonal, the own stone two above W2",
         {".........", ".........", ".........", ".........", ".........", ".........", "...x.....", "....X.O..",
          "..eOOP..."},
         7,
         "......O..",
         joined(10, 2, 'x', 'e')},
        {"the same hane with the opponent's stone one point past NE",
         {".........", ".........", ".........", ".........", ".........", ".........", "...x.....", "....X..O.",
          "..eOOP..."},
         7,
         ".......O.",
         joined(10, 2, 'x', 'e')},
        {"a first-line move past the opponent's pair, the own first-line stone beyond it",
         {".........", ".........", ".........", ".........", ".........", ".........", "....x....", "..OX.....",
          "..XOOP..."},
         7,
         "...X.....",
         joined(12, 2, 'x', 'P')},
        {"the same move with the own first-line pair beyond it in atari",
         {".........", ".........", ".........", ".........", ".........", ".........", "....x....", ".OOX.....",
          ".XXOOP..."},
         7,
         "..OX.....",
         joined(12, 2, 'x', 'P')},
        {"the same move past three opponent stones, the own stone beyond them in atari",
         {".........", ".........", ".........", ".........", ".........", ".........", "....x....", ".OXX.....",
          ".XOOOP..."},
         7,
         "..XX.....",
         joined(12, 2, 'x', 'P')},
        {"a second-line hane under the opponent's stone hemmed in above NW",
         {".........", ".........", ".........", ".........", "...O.....", "..XOX....", "...XO.O..", "....P....",
          "........."},
         6,
         "...XO....",
         bonusAndPairs(16, 1)},
        {"a second-line move under the own stones cut from the wall on W2",
         {".........", ".........", ".........", ".........", "...O.....", "..XOX....", "OOOX.....", "..X.P....",
          "........."},
         6,
         ".OOX.....",
         bonusAndPairs(16, 0)},
        {"a second-line move under the opponent's stone between own third-line stones, another above it",
         {".........", ".........", ".........", ".........", "....O....", ".........", "..X.O.X..", "....P....",
          "........."},
         4,
         ".........",
         bonusAndPairs(1, 0)},
        {"a second-line move cut from the unsettled own stone two points away",
         {".........", ".........", ".........", ".........", ".........", ".........", "..O.O....", ".OxOPX...",
          "........."},
         7,
         ".O.OPX...",
         [](const Position& pos, Core& core, Played& played) {
             // The own stone between the opponent's has one liberty left, the point below it, and
             // is given up while the candidate itself is judged. The near miss removes that stone.
             EXPECT_EQ(core.position().header.ChainFlags[played.chain(pos.at('x'))], StatusLost);
         }},
        {"the opponent above P, the own stones below cut off toward the side edge",
         {".........", "..O......", ".XP......", ".oXO.....", ".XO......", "..O......", ".........", ".........",
          "........."},
         5,
         ".........",
         [](const Position& pos, Core& core, Played& played) {
             EXPECT_EQ(core.search().values.bonus(pos.side, pos.at('P')), 12);
             // The opponent stone o is held by own stones on three sides and has its last liberty
             // toward the side edge. The row marks it lost in addition to raising the bonus.
             EXPECT_EQ(core.position().header.ChainFlags[played.chain(pos.at('o'))], StatusLost);
         }},
        {"the opponent above P and beside it toward the side edge, over the own stones below",
         {".........", ".........", ".........", ".........", "..O......", "OOP......", "OXX......", "X........",
          "........."},
         4,
         "..X......",
         bonusAndPairs(10, 1)},
        {"P between two opponent stones under the edge, the own wall below and beside W",
         {".XO...O..", ".XO....O.", ".X.OPOO..", "..XXX....", ".........", ".........", ".........", ".........",
          "........."},
         2,
         "...OPOO..",
         bonusAndPairs(6, 0)},
        {"P between two opponent stones, the western pair enclosed by own stones",
         {".........", ".........", ".........", "..X......", ".XOOPO...", ".OX.X....", ".........", ".........",
          "........."},
         2,
         "..O......",
         bonusAndPairs(10, 1)},
        {"the same shape, the own stone under the pair short of a second liberty",
         {".........", ".........", ".........", "..X......", ".XOOPO...", ".OX.X....", ".........", ".........",
          "........."},
         6,
         "..O......",
         bonusAndPairs(10, 1)},
        {"the same shape, the own stones below P short of a third liberty",
         {".........", ".........", ".........", "..X......", ".XOOPO...", ".OX.X....", "....O....", ".........",
          "........."},
         5,
         ".OX.XO...",
         bonusAndPairs(10, 1)},
        {"the same shape with the own stone under the western pair",
         {".........", ".........", ".........", "..X......", ".XOOPO...", ".OXXX....", ".........", ".........",
          "........."},
         3,
         ".X.......",
         bonusAndPairs(10, 1)},
        {"own stones past the opponent's stone below, its pair under them: the answer at the far point",
         {".........", ".........", ".........", "...P..b..", "...OXX...", "..eXOOa..", ".........", ".........",
          "........."},
         6,
         "...O.....",
         playedOut(10, "ab", "e")},
        {"the same with the opponent's stone beyond the own pair: the answer beside the pair",
         {".........", ".........", ".........", "...P.....", "...OXXbO.", "..eXOOa..", ".........", ".........",
          "........."},
         4,
         "...OXXbX.",
         playedOut(10, "ab", "e")},
        {"the same with no room for the answer at the far point: the own stones give way",
         {".........", ".........", ".........", "...P.....", "...OXXb..", "...XOOa..", "......O..", ".........",
          "........."},
         3,
         "...P...O.",
         playedOut(10, "b", "a")},
        {"the opponent's lone stone below P, an own stone two points west",
         {".........", ".........", ".........", ".........", ".........", "..X.Pe...", "....o....", ".........",
          "........."},
         5,
         "....P....",
         joinedAfter('o', 'e'),
         2},
        {"the opponent's lone stone below P, an own stone on the row below two points west",
         {".........", ".........", ".........", ".........", ".........", "....Pe...", "..X.o....", ".........",
          "........."},
         6,
         "....o....",
         joinedAfter('o', 'e'),
         2},
        {"own stones on SW and S2 around the opponent's stone below, its stones above NW and below the pair",
         {".........", "..O......", ".........", "...P.....", "..XO.....", "..OX.....", ".........", "..O......",
          "........."},
         7,
         ".........",
         bonusAndPairs(16, 0)},
        {"a shoulder hit over the opponent's stones below, an own stone four points east",
         {".........", ".........", ".........", ".........", ".........", "...P...X.", "..O..O...", ".........",
          "........."},
         5,
         "...P.....",
         raisedWithPairs(1, 2)},
        {"a shoulder hit over the opponent's stones below, an own stone three points east",
         {".........", ".........", ".........", ".........", ".........", "...P..X..", "..O..O...", ".........",
          "........."},
         5,
         "...P.....",
         raisedWithPairs(2, 3)},
        {"the candidate takes the stone between the own diagonal stones",
         {".........", ".........", ".........", ".........", ".........", "...OO....", "..OXXO.X.", "...XcXO..",
          "...eP...."},
         7,
         "...X.XO..",
         [](const Position& pos, Core& core, Played& played) {
             // The taken stone is gone; W counts in P's region.
             EXPECT_EQ(core.position().CoreBoard[pos.at('c')], 0);
             // The trial must still stand for the candidate's side once the reader has finished
             // with its own plays.
             EXPECT_EQ(played.trial.side(), pos.side);
             EXPECT_EQ(core.search().values.bonus(pos.side, pos.at('P')), 14);
             EXPECT_EQ(core.choice().pairs.count, 1);
             // Checked before the comparison below, since two points without a region would both
             // give 0 and look alike.
             EXPECT_NE(core.CoreRegionAt(pos.at('P')), 0);
             EXPECT_EQ(core.CoreRegionAt(pos.at('e')), core.CoreRegionAt(pos.at('P')));
         }},
    };
    // Each entry is run as drawn and as its near miss, in sixteen views each, which makes 32
    // positions per entry.
    for (const AfterMoveCase& c : cases) {
        for (bool fits : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << " fits " << fits);
            inEveryView(fits ? c.rows : withRow(c.rows, c.missRow, c.miss),
                        [&](const Position& pos, Core& core, Played& played) {
                            // The entry is cleared after the move and before the reader, because a
                            // raise depends on the value it finds. The verdicts can then name
                            // exact numbers.
                            core.search().values.bonus(pos.side, pos.at('P')) = 0;
                            const int pairsBefore = core.choice().pairs.count;
                            // A diagram that leaves the candidate with a single liberty belongs to
                            // the self-atari rows, so such a slip stops the check here before the
                            // reader is asked.
                            ASSERT_GE(played.liberties, 2);
                            EXPECT_EQ(core.CoreShapesAfterMove(played.trial), fits);
                            EXPECT_EQ(core.search().work.decision, fits ? c.decision : 0);
                            if (fits) {
                                // The verdict must not run for a near miss: the one without the
                                // own stone x, for instance, has no mark x, and looking it up
                                // would throw.
                                c.verdict(pos, core, played);
                            } else {
                                // A row that does not fit must leave no trace in what later code
                                // reads: no decision, no extra pair and no bonus.
                                EXPECT_EQ(core.choice().pairs.count, pairsBefore);
                                EXPECT_EQ(core.search().values.bonus(pos.side, pos.at('P')), 0);
                            }
                        });
        }
    }
}

// P between two opponent stones, the opponent's eastern pair too long in
// liberties to be cut across from NE: the probe plays the push above and
// the hane, finds no cross-cut, and leaves the candidate's position and
// the snapshot as it found them.
TEST(ShapeReaderTest, TheCutOnTheFarSidePlaysItsExchangesOnTheirPoints) {
    // The cut under the own stone above P, the opponent beside it: the
    // exchanges are the opponent's N2 and the own stone on (1,-3) (e), then
    // the opponent's W and the own E2; each leaves its stone in the undo log
    // of the trial.
    const std::vector<std::string> rows{".........", ".........", ".........", ".........", ".....e...",
                                        ".....XO..", "...OXOX..", "....PO...", "........."};
    inEveryView(rows, [&](const Position& pos, Core& core, Played& played) {
        // The log is worth reading only if the row fitted, so a refusal ends this view here.
        ASSERT_TRUE(core.CoreShapesAfterMove(played.trial));
        // The search goes through the log and not the board, because an entry remains as evidence
        // of the exchange itself. Entries from index top upward are not in use, so the loop stops
        // there. A match needs the point e and a former content of 0, which means a stone set on
        // an empty point.
        const UndoLog& undo = core.search().undo;
        bool placed = false;
        for (int i = 0; i < undo.top; ++i)
            placed = placed || (undo.entries[static_cast<std::size_t>(i)].point == pos.at('e') &&
                                undo.entries[static_cast<std::size_t>(i)].before == 0);
        EXPECT_TRUE(placed) << "the own exchange stone on (1,-3)";
    });
}

TEST(ShapeReaderTest, ACrossCutProbeThatDoesNotFitPutsThePositionBack) {
    // The eastern pair at (6,3) and (7,3) has five liberties: two above, two below and one at its
    // end.
    const std::vector<std::string> rows{".........", ".........", "...OPOO..", "....X....", ".........",
                                        ".........", ".........", ".........", "........."};
    inEveryView(rows, [&](const Position&, Core& core, Played& played) {
        // The copy is taken with the candidate already on the board. Putting the position back
        // therefore means the state right after the candidate, not the bare diagram.
        const auto before = std::make_unique<CorePosition>(core.position());
        ASSERT_GE(played.liberties, 2);
        EXPECT_FALSE(core.CoreShapesAfterMove(played.trial));
        const CorePosition& now = core.position();
        EXPECT_TRUE(now.CoreBoard == before->CoreBoard);
        EXPECT_EQ(now.header.ChainLibs, before->header.ChainLibs);
        // The snapshot is compared byte by byte over its full size, so any field the probe changes
        // and forgets to restore shows up, including fields this test does not name. Board and
        // liberty counts are compared separately above.
        EXPECT_EQ(std::memcmp(&now.snapshot, &before->snapshot, sizeof now.snapshot), 0);
        EXPECT_EQ(core.search().work.decision, 0);
    });
}

// The own stone beside P, the opponent's stone above: the descent is read
// only when the region of W that the judgment recorded before the move has
// a kind and a strength of 15 or more.
TEST(ShapeReaderTest, TheDescentBesideAnOwnStoneNeedsItsRecordedRegionStrong) {
    const std::vector<std::string> rows{".........", ".........", ".........", ".........", ".........",
                                        ".........", "..X.O....", "...xP....", "..X......"};
    struct Case {
        int kind;
        int strength;
        bool fits;
    };
    // The pairs sit on both sides of the limits: strength 15 is enough and 14 is not, and kind 0
    // fails however strong the region is. Kind 0xFF passes, so this row asks only that the kind is
    // not zero.
    for (const Case c : {Case{1, 15, true}, Case{0xFF, 40, true}, Case{1, 14, false}, Case{0, 40, false}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " strength " << c.strength);
        inEveryView(rows, [&](const Position& pos, Core& core, Played& played) {
            // A reference to the live record, not a copy, so the values written below are what the
            // reader finds.
            RegionSnapshot& saved = core.search().regions;
            const int r = saved.region[pos.at('x')];
            // Index 0 stands for no region. Writing there would change nothing about the stone and
            // the case would test the wrong thing.
            ASSERT_GT(r, 0);
            saved.kind[r] = static_cast<std::uint8_t>(c.kind);
            saved.strength[r] = static_cast<std::uint8_t>(c.strength);
            core.search().values.bonus(pos.side, pos.at('P')) = 0;
            EXPECT_EQ(core.CoreShapesAfterMove(played.trial), c.fits);
            EXPECT_EQ(core.search().values.bonus(pos.side, pos.at('P')), c.fits ? 10 : 0);
        });
    }
}

// The opponent's stone two above a first-line candidate, an own stone
// beside it: the push is read unless the judgment before the move gave
// that stone's region up.
TEST(ShapeReaderTest, ThePushUnderTheStoneTwoAboveNeedsItsRecordedRegionNotGivenUp) {
    const std::vector<std::string> rows{".........", ".........", ".........", ".........", ".........",
                                        ".........", "...Xo....", ".........", "....P...."};
    // Of these kinds 0xFF alone stops the push. 0xFE is its closest neighbour and 0 the far end,
    // and both let the row fit.
    for (const int kind : {0xFF, 0xFE, 0}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        inEveryView(rows, [&](const Position& pos, Core& core, Played& played) {
            RegionSnapshot& saved = core.search().regions;
            // The record has to be filled before its region numbers mean anything, so this is
            // checked ahead of the lookup.
            ASSERT_TRUE(saved.taken);
            const int r = saved.region[pos.at('o')];
            ASSERT_GT(r, 0);
            saved.kind[r] = static_cast<std::uint8_t>(kind);
            EXPECT_EQ(core.CoreShapesAfterMove(played.trial), kind != 0xFF);
            EXPECT_EQ(core.search().work.decision, kind != 0xFF ? 1 : 0);
        });
    }
}

// Values up to 0x20 pass unchanged; above that the excess is halved and rounded up. 0x30 gives
// 0x20 + 0x10 / 2 = 0x28, and 0x21 stays 0x21 because half of 1 rounds up to 1. The top value 255
// has an excess of 223, half of it is 112, and 32 + 112 = 144 = 0x90.
TEST(ShapeReaderTest, TheWorseOfTwoCutsKeepsHalfItsGainAboveTheTacticalMark) {
    struct Case {
        int t;
        int v;
    };
    for (const Case c :
         {Case{0x10, 0x10}, Case{0x20, 0x20}, Case{0x21, 0x21}, Case{0x30, 0x28}, Case{0x40, 0x30}, Case{255, 0x90}})
        EXPECT_EQ(halvedAboveTactical(c.t), c.v) << c.t;
}

// P between two opponent stones with both sides free of own stones: the
// reading block cuts on both sides and answers with the halved worse cut.
TEST(ShapeReaderTest, AStringBetweenTwoOpponentStonesIsReadOnBothSides) {
    const std::vector<std::string> rows{".........", ".........", ".........", "....O....", "....P....",
                                        "....O....", ".........", ".........", "........."};
    inEveryView(rows, [&](const Position&, Core& core, Played& played) {
        // Both bits of 0xC0 are set in this start value, so the last check asks that the reading
        // leaves at least one of them set.
        core.search().work.found = 0xF1;
        ASSERT_EQ(played.liberties, 2);
        EXPECT_TRUE(core.CoreShapesAfterMove(played.trial));
        // This block answers with decision 2, where most shape rows answer with 1.
        EXPECT_EQ(core.search().work.decision, 2);
        // 0x90 is the largest result the halving gives, the one for 255 in the test above, so a
        // higher value would mean that the worse cut was not halved.
        EXPECT_LE(core.search().work.value, 0x90);
        EXPECT_NE(core.search().work.found & 0xC0, 0);
    });
}

// Own stones on SW and NW over the opponent's pair below, the own stones
// beyond it: the cut is read only when the region the judgment recorded
// for the own stones two below is dead or special.
TEST(ShapeReaderTest, TheCutUnderTheOwnPairNeedsItsRecordedRegionGivenUp) {
    const std::vector<std::string> rows{".........", ".........", ".....X...", "......P..", ".....XO..",
                                        "......OX.", ".....OXXO", ".........", "........."};
    // The two kinds lie on either side of the limit: 0xFD still counts as given up, 0xFC does not.
    for (const int kind : {0xFD, 0xFC}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        // The replaced row holds the same stones; it only writes one of them as x so that the test
        // can find its region. The position read is the one drawn above.
        inEveryView(withRow(rows, 5, "......Ox."), [&](const Position& pos, Core& core, Played& played) {
            RegionSnapshot& saved = core.search().regions;
            const int r = saved.region[pos.at('x')];
            ASSERT_GT(r, 0);
            saved.kind[r] = static_cast<std::uint8_t>(kind);
            core.search().values.bonus(pos.side, pos.at('P')) = 0;
            EXPECT_EQ(core.CoreShapesAfterMove(played.trial), kind >= 0xFD);
            EXPECT_EQ(core.search().values.bonus(pos.side, pos.at('P')), kind >= 0xFD ? 10 : 0);
        });
    }
}

TEST(ShapeReaderTest, TheBonusRaiseCombinesWithTheEntryAndNeedsTheFullEvaluationMark) {
    struct Case {
        int entry;
        int raise;
        int expected;
    };
    // The expected numbers agree with the root of the sum of squares, rounded: 4 and 4 give 5.66,
    // so 6; 10 and 4 give 10.77, so 11; 10 and 10 give 14.14, so 14. A negative entry counts as 0:
    // with -3 and 4 the result is 4, where squaring the -3 would give 5.
    const Case cases[] = {{0, 4, 4}, {-3, 4, 4}, {4, 4, 6}, {10, 4, 11}, {10, 10, 14}};
    Position pos(SelfAtariCases[0].rows, 0, false);
    Core& core = pos.board->core();
    const int p = pos.at('P');
    Played played(core, p, pos.side);
    ShapeReader reader(core, played.trial);
    for (const Case& c : cases) {
        for (int colour : {1, 2}) {
            // The entry is written before every raise, so the cases do not build on one another
            // although they share one position and one reader.
            core.search().values.bonus(colour, p) = static_cast<std::int8_t>(c.entry);
            reader.raiseBonus(colour, c.raise);
            EXPECT_EQ(core.search().values.bonus(colour, p), c.expected) << c.entry << " + " << c.raise;
        }
    }
    // With the mark gone the raise has no effect: 4 stays 4, where a marked point would go to 6.
    // The cast brings the complement, which is computed as int, back to the width of the mark.
    core.position().PointMarks[p] &= static_cast<std::uint8_t>(~MarkEvaluate);
    core.search().values.bonus(pos.side, p) = 4;
    reader.raiseBonus(pos.side, 4);
    EXPECT_EQ(core.search().values.bonus(pos.side, p), 4);
}

TEST(ShapeReaderTest, CaptureQuestionsOnGroupsWithManyLibertiesAnswerWithoutReading) {
    Position pos(CrossCut, 0, false);
    Core& core = pos.board->core();
    Played played(core, pos.at('P'), pos.side);
    ShapeReader reader(core, played.trial);
    const int own = played.chain(pos.at('x'));  // five liberties
    // Guards the premise of the questions below; should the diagram change and the chain fall to
    // three liberties or fewer, they would no longer test the quick answer.
    ASSERT_GT(core.position().header.ChainLibs[own], 3);
    int point = 0;
    // For a chain with this many liberties the answer is -1, not 0, and the point handed in keeps
    // its value, so callers must not use the point unless the result is 1.
    EXPECT_EQ(reader.canCapture(own, point), -1);
    EXPECT_EQ(point, 0);
    EXPECT_EQ(reader.canRescue(own), 1);
    // The cutting pair with two liberties is captured at a point next to it.
    const int cutter = played.chain(pos.at('c'));
    ASSERT_EQ(reader.canCapture(cutter, point), 1);
    // The two liberties of the cutting pair are (6,5) and (5,7), and either may be the capturing
    // move. Fixed coordinates work here because the diagram is used unturned.
    EXPECT_TRUE(point == pos.board->index(6, 5) || point == pos.board->index(5, 7)) << point;
    // The capturing point is empty again after the answer, so the stones tried while reading have
    // been taken back.
    EXPECT_EQ(core.position().CoreBoard[point], 0);
}

TEST(ShapeReaderTest, AnExchangeKeepsTheCapturedStoneBalance) {
    // X's candidate at P takes the opponent stone east of it.
    const std::vector<std::string> rows{
        ".........", ".........", ".........", ".....X...", "....POX..",
        ".....X...", ".........", ".........", ".........",
    };
    Position pos(rows, 0, false);
    Core& core = pos.board->core();
    Played played(core, pos.at('P'), pos.side);
    // The candidate at (5,5) fills the last liberty of the stone at (6,5). This count of 1 is what
    // the second exchange has to bring back.
    ASSERT_EQ(core.search().work.captured, 1);
    ShapeReader reader(core, played.trial);
    // No reply: the count stays as the opponent's move left it.
    reader.playExchange(pos.board->index(1, 9), 0);
    EXPECT_EQ(core.position().header.LastCaptureCount, 0);
    // The reply on the occupied candidate point: the candidate's own count.
    played.trial.replay();
    // The trial is replayed first so that this exchange starts from the candidate's position and
    // not from the end of the previous one. The reply names a point that already holds a stone,
    // and the count expected is then the candidate's 1 instead of the 0 left by the opponent's
    // move.
    reader.playExchange(pos.board->index(1, 8), pos.at('P'));
    EXPECT_EQ(core.position().header.LastCaptureCount, 1);
}

}  // namespace

}  // namespace shape_reader_test
