// The shared services of the candidate rule sets on the core directly:
// the byte hypotenuse, the local adjustment and the shape penalty,
// temporary stones, the point-shape classifier, the side-group classes,
// and the side probes, whose right-hand forms are the left-hand ones on the
// mirrored board.

#include "RandomPlay.h"

#include "engine/CandidateRules.h"
#include "engine/Core.h"
#include "engine/EvaluationTables.h"
#include "engine/NuvradEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace candidate_services_test {

using namespace nuvrad;
using enginetest::xyOf;

namespace {

TEST(CandidateServicesTest, HypotByteApproximatesTheLength) {
    struct Row {
        int a, b, h;
    };
    for (const Row r :
         {Row{1, 1, 1}, {2, 2, 3}, {3, 0, 3}, {4, 2, 4}, {3, 2, 4}, {4, 3, 5}, {0, 12, 12}, {100, 100, 141}})
        EXPECT_EQ(CandidateRules::CoreHypotByte(r.a, r.b), r.h) << r.a << ", " << r.b;
}

TEST(CandidateServicesTest, LocalAdjustmentAndPenaltyTables) {
    struct Row {
        int value, by, result;
    };
    // The local adjustment of an opponent value by the local maximum.
    for (const Row r :
         {Row{8, 3, 6}, {12, 3, 12}, {4, 3, 1}, {-4, 3, -5}, {-1, 2, -3}, {-1, 1, -1}, {0, 0, 0}, {6, 4, 2}})
        EXPECT_EQ(CandidateRules::localAdjustment(r.value, r.by), r.result) << r.value << " by " << r.by;
    // The penalty of a count of bad shapes.
    for (const Row r : {Row{-3, 4, -6}, {5, 7, 1}, {4, 0, 4}, {-1, 1, -1}, {0, 2, -2}, {-6, 1, -6}})
        EXPECT_EQ(CandidateRules::shapePenalty(r.value, r.by), r.result) << r.value << " count " << r.by;
}

// A 9 x 9 position from rows of X (black), O (white) and '.'.
class Position {
public:
    explicit Position(const std::vector<std::string>& rows, int symmetry = 0) {
        EXPECT_EQ(engine_->FirstInitial(), 1);
        size_ = static_cast<int>(rows.size());
        EXPECT_EQ(engine_->NewEvent(size_), 1);
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        for (const char stone : {'X', 'O'})
            for (int y = 1; y <= size_; ++y)
                for (int x = 1; x <= size_; ++x)
                    if (rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] == stone) {
                        const int mx = symmetry == 1 ? size_ + 1 - x : x;
                        EXPECT_EQ(engine_->SetMove(xyOf(mx, y), stone == 'X' ? 1 : 2, &count, captured.data()), 1);
                    }
        core().fullJudgment();
    }
    Core& core() { return const_cast<Core&>(engine_->think().core()); }
    int index(int x, int y) const { return engine_->think().PointToIndex(static_cast<XY>(xyOf(x, y))); }
    // The rule frame on (x, y), upright, with black as the own side.
    CandidateRules& frame(int x, int y) {
        core().position().ViewFlip = 1;
        rules_ = std::make_unique<CandidateRules>(core());
        EXPECT_TRUE(rules_->openUpright(index(x, y)));
        return *rules_;
    }
    // Sets the verdict of the string on (x, y): StatusSafe, StatusReadDead or 0 (unsettled).
    void setState(int x, int y, std::uint8_t flags) {
        CorePosition& p = core().position();
        p.header.ChainFlags[p.CoreBoard[index(x, y)]] = flags;
    }
    // The own and opponent values a rule of the frame on (x, y) leaves,
    // starting from zero.
    template <typename Rule>
    std::pair<int, int> values(int x, int y, Rule&& rule) {
        CandidateRules& r = frame(x, y);
        core().position().SideBytes = {0, 0};
        rule(r);
        return {r.own(), r.opp()};
    }

private:
    std::unique_ptr<NuvradEngine> engine_ = std::make_unique<NuvradEngine>();
    std::unique_ptr<CandidateRules> rules_;
    int size_ = 9;
};

TEST(CandidateServicesTest, TemporaryStonesReadAsFixedStringsAndLeaveNoTrace) {
    Position pos({".........", ".........", ".........", "...O.....", "..OXO....", ".........", ".........",
                  ".........", "........."});
    Core& core = pos.core();
    CandidateRules& rules = pos.frame(5, 5);
    const auto board = core.position().CoreBoard;
    const auto patterns = core.position().PatternBlocks;
    const int p = pos.index(4, 6);  // one empty neighbour only
    {
        const CandidateRules::TempStone stone(rules, p, true, 3);
        int liberties = 0;
        EXPECT_EQ(core.ChainLibsAndClass(p, 255, liberties), ChainClass::Safe);
        EXPECT_EQ(liberties, 3);
        EXPECT_NE(core.position().PatternBlocks, patterns);
    }
    EXPECT_EQ(core.position().CoreBoard, board);
    EXPECT_EQ(core.position().PatternBlocks, patterns);
    {
        // Asked for six liberties, the stone has four; black is own here.
        const CandidateRules::TempStone stone(rules, p, true, 6);
        EXPECT_EQ(core.position().CoreBoard[p], loneStoneId(4, 2));
    }
    {
        // Nothing is placed on a stone, and nothing is taken away after.
        const CandidateRules::TempStone stone(rules, pos.index(4, 5), false, 2);
    }
    EXPECT_EQ(core.position().CoreBoard, board);
    EXPECT_EQ(core.position().PatternBlocks, patterns);
}

TEST(CandidateServicesTest, PointShapeClassOfWedges) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool belowDead;
        int expected;
    };
    const std::vector<Case> cases = {
        {"opponent left and right, own above and below",
         {".........", ".........", ".........", "....X....", "...O.O...", "....X....", ".........", ".........",
          "........."},
         false,
         14},
        {"own stone below in atari",
         {".........", ".........", ".........", ".........", "...O.O...", "...OXO...", "...XOX...", ".........",
          "........."},
         false,
         -4},
        {"own stone below dead",
         {".........", ".........", ".........", ".........", "...O.O...", "...OXO...", "...XOX...", "....O....",
          "........."},
         true,
         11},
    };
    for (const Case& c : cases) {
        Position pos(c.rows);
        Core& core = pos.core();
        CandidateRules& rules = pos.frame(5, 5);
        int liberties = 0;
        EXPECT_EQ(core.ChainLibsAndClass(pos.index(5, 6), 255, liberties) == ChainClass::Dead, c.belowDead) << c.name;
        const auto view = std::pair{core.position().ViewRotation, core.position().ViewFlip};
        EXPECT_EQ(rules.CorePointShapeClass(pos.index(5, 5)), c.expected) << c.name;
        EXPECT_EQ(std::pair(core.position().ViewRotation, core.position().ViewFlip), view) << c.name;
    }
}

TEST(CandidateServicesTest, AWedgeIsValuedFromTheWestSideFirst) {
    // The wedge (5,5) between white's stones with black's below: the west
    // diagonal (4,4) empty, the east one (6,4) empty, black's (5,3) two above.
    // The side estimate reads the west first and stops at the line value of
    // (5,3); in the mirror image the same reading meets the other side first.
    // The value is the one-handed reading's, not the larger of the two.
    const std::vector<std::string> rows{".........", ".........", "...XX....", "..O......", "...O.OX..",
                                        "....X....", ".....XX..", ".........", "........."};
    std::array<int, 2> values{};
    for (int symmetry : {0, 1}) {
        Position pos(rows, symmetry);
        CandidateRules& rules = pos.frame(5, 5);
        values[static_cast<std::size_t>(symmetry)] = rules.CorePointShapeClass(pos.index(5, 5));
    }
    EXPECT_EQ(values[0], 10);
    EXPECT_EQ(values[1], 11);
}

TEST(CandidateServicesTest, TheCrossRulesReadTheOpponentOnTheirOpponentDiagonal) {
    // The first-line point (5,9) under black's pair, both sides empty, own
    // stone on one upper diagonal and white's dead stone on the other: the
    // first cross rule gives both -6, with the diagonals either way round.
    for (const bool ownWest : {true, false}) {
        std::vector<std::string> rows(7, ".........");
        rows.push_back(ownWest ? "...XXO..." : "...OXX...");
        rows.push_back(".........");
        Position pos(rows);
        pos.setState(ownWest ? 6 : 4, 8, 0x1F);
        EXPECT_EQ(pos.values(5, 9, [](CandidateRules& r) { r.CoreEvalFirstLine(); }), (std::pair{-6, -6}))
            << (ownWest ? "own stone west" : "own stone east");
    }
}

TEST(CandidateServicesTest, TheHaneEstimateKeepsItsAdditionsAboveEight) {
    // The second-line point (5,8) with black above and below, white's hane
    // stone to the west and the east side empty. White's stone on (6,7)
    // would have one liberty: u1 = 6, + 2 (no own stone on (7,8)), + 1 (no
    // own stone above or beside the upper corner) = 9. White's trial on
    // (6,9), a white stone put on (6,8), joins white's (7,9) with two
    // liberties, and the stone below has three: u2 = 7. hi = 9: +9 to both
    // (capped at 8, hi 8 and lo 7 would give min(10, 8 + 3) = 10).
    Position pos({".........", ".........", ".........", ".........", ".........", ".....X...", "....X.X..",
                  "...O.....", "....X.O.."});
    EXPECT_EQ(pos.values(5, 8, [](CandidateRules& r) { r.CoreEvalSecondLine(); }), (std::pair{9, 9}));
}

TEST(CandidateServicesTest, SideGroupClasses) {
    // An empty cell reads as a safe group without liberties: class 4; a
    // safe group with room: class 0.
    Position empty({".........", ".........", ".........", ".........", ".........", ".........", ".........",
                    ".........", "........."});
    EXPECT_EQ(empty.frame(5, 5).CoreClassifyWestGroup(), 4);
    Position lone({".........", ".........", ".........", ".........", "...X.....", ".........", ".........",
                   ".........", "........."});
    EXPECT_EQ(lone.frame(5, 5).CoreClassifyWestGroup(), 0);
    EXPECT_EQ(lone.frame(3, 5).CoreClassifyEastGroup(), 0);
}

// A position whose strings are all safe but for the verdicts the case
// names, and the own and opponent values one rule leaves at P, black being
// the own side.
struct RuleCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::tuple<int, int, std::uint8_t>> states;
    int x, y;  // P
    std::pair<int, int> expected;
};

void checkRule(const std::vector<RuleCase>& cases, void (CandidateRules::*rule)()) {
    for (const RuleCase& c : cases) {
        Position pos(c.rows);
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x)
                if (!pos.core().isEmpty(pos.index(x, y))) pos.setState(x, y, StatusSafe);
        for (const auto& [x, y, flags] : c.states) pos.setState(x, y, flags);
        EXPECT_EQ(pos.values(c.x, c.y, [rule](CandidateRules& r) { (r.*rule)(); }), c.expected) << c.name;
    }
}

TEST(CandidateServicesTest, AtariPatternsJudgeTheEscapeOfTheStoneBelow) {
    const std::vector<RuleCase> cases = {
        // Both sides of the walled-in stone open: side estimates 3 and 3
        // give 3, and the bare square around P 2 more.
        {"bare square, open sides",
         {".........", ".........", ".........", ".........", "...OXO...", "....O....", ".........", ".........",
          "........."},
         {},
         5,
         4,
         {5, 5}},
        {"a further stone in the square: the escape alone",
         {".........", ".........", "...O.....", ".........", "...OXO...", "....O....", ".........", ".........",
          "........."},
         {},
         5,
         4,
         {3, 3}},
        // The right-hand wall in atari and unsettled: own +5, opponent +8,
        // though the left-hand wall is dead.
        {"a wall in atari",
         {".........", ".........", ".........", ".........", "...OXOX..", "....OX...", ".........", ".........",
          "........."},
         {{4, 5, StatusReadDead}, {6, 5, 0}},
         5,
         4,
         {7, 10}},
        // The stone below on the second line: no escape value, and with a
        // further stone in the square nothing at all.
        {"second line",
         {".........", ".........", ".........", ".........", ".........", "...O.....", ".........", "...OXO...",
          "....O...."},
         {},
         5,
         7,
         {0, 0}},
    };
    checkRule(cases, &CandidateRules::CoreAtariPatterns);
}

TEST(CandidateServicesTest, FirstLineRulesForTheSideInView) {
    const std::vector<RuleCase> cases = {
        {"own stones on both sides in atari, own stone above",
         {"..OX.XO..", "...OXO...", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {},
         5,
         1,
         {12, 12}},
        // Matched as drawn, the rule stops before its mirror image.
        {"own stone on the third line between opponent stones",
         {".........", ".........", "...OXO...", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {},
         5,
         1,
         {-8, -10}},
        {"next to the corner, own edge stone in atari",
         {"..XO.....", "..O......", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {},
         2,
         1,
         {0, 6}},
        {"next to the corner, own edge stone in atari beside an unsettled one",
         {"..XOX....", "..O......", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {{4, 1, 0}},
         2,
         1,
         {0, 12}},
        {"next to the corner, own edge stone with two liberties",
         {"..X......", "..O......", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {},
         2,
         1,
         {0, 12}},
    };
    checkRule(cases, &CandidateRules::CoreEvalFirstLine);
}

TEST(CandidateServicesTest, SecondLineRulesForTheSideInView) {
    const std::vector<RuleCase> cases = {
        {"pinched under an own stone with room",
         {".........", "...O.O...", "....X....", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {},
         5,
         2,
         {4, 4}},
        {"the same with a dead side group: nothing",
         {".........", "...O.O...", "....X....", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {{4, 2, StatusReadDead}},
         5,
         2,
         {0, 0}},
        // Next to the corner both edges qualify, and the own eye counts twice.
        {"own eye next to the corner",
         {".X.......", "X.X......", ".X.......", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {},
         2,
         2,
         {-8, -8}},
    };
    checkRule(cases, &CandidateRules::CoreEvalSecondLine);
}

// The further shapes with an empty first-line point below P: P is (5,2),
// the edge row on top; each pair of cases shows a row that fits and the
// row or nothing that a near miss gives.
TEST(CandidateServicesTest, SecondLineShapesOverAnEmptyEdgePoint) {
    const std::vector<std::string> empty(6, ".........");
    const auto board = [&](std::vector<std::string> top) {
        top.insert(top.end(), empty.begin(), empty.begin() + static_cast<long>(9 - top.size()));
        return top;
    };
    const std::vector<RuleCase> cases = {
        // Own stones above and beside P, the opponent's stone on the other
        // side and an unsettled cutting stone on the own stone's diagonal.
        {"the cut between the own stones", board({".........", "...XPO...", "...OX...."}), {{4, 3, 0}}, 5, 2, {8, 6}},
        {"the cutting stone dead: no row",
         board({".........", "...XPO...", "...OX...."}),
         {{4, 3, StatusReadDead}},
         5,
         2,
         {0, 0}},
        // The opponent's stone beside P with two liberties under its
        // shoulder on the far side.
        {"the opponent's short side stone", board({"...X.....", "..XOP....", "....XO..."}), {}, 5, 2, {6, 4}},
        {"the side stone with three liberties", board({".........", "..XOP....", "....XO..."}), {}, 5, 2, {3, 3}},
        // No shoulder on the far side: the lower diagonals.
        {"the opponent's stone on the far lower diagonal",
         board({".....O...", "...OP....", "....X...."}),
         {},
         5,
         2,
         {3, 5}},
        {"the bare hane", board({".........", "...OP....", "....X...."}), {}, 5, 2, {3, 2}},
        // Own stones above and beside P, the other side empty.
        {"the cut threatened from above", board({".........", "...XP....", "....XO..."}), {}, 5, 2, {6, 5}},
        {"the hanging connection", board({".........", "...XP....", "....X...."}), {}, 5, 2, {2, 2}},
        // Only the own stone above P, opponent shoulders on both sides.
        {"shoulders over a short own stone", board({".........", "....P....", "...OXO..."}), {}, 5, 2, {8, 6}},
        {"shoulders over an own stone with room",
         board({".........", "....P....", "...OXO...", "....X...."}),
         {},
         5,
         2,
         {2, 3}},
        // Own stones on both sides, the point above empty.
        {"the joined sides under opponent shoulders", board({".........", "...XPX...", "...O.O..."}), {}, 5, 2, {5, 4}},
        {"the same with a short side stone", board({".........", "..OXPX...", "...O.O..."}), {}, 5, 2, {8, 8}},
        {"one opponent diagonal: no shape", board({".........", "...XPX...", "...O....."}), {}, 5, 2, {-4, -4}},
        // One own side stone, the point above empty: the upper diagonals.
        {"a shoulder and an own stone on the diagonals",
         board({".........", "...XP....", "...O.X..."}),
         {},
         5,
         2,
         {5, 3}},
        {"a shoulder alone", board({".........", "...XP....", "...O....."}), {}, 5, 2, {4, 3}},
        // Both shoulders (side class 4) and an opponent stone two beyond P.
        {"both shoulders and a stone beyond", board({".........", "...XP.O..", "...O.O..."}), {}, 5, 2, {2, 9}},
        // P's neighbours empty, stones on the diagonals only.
        {"own and opponent upper diagonals", board({".........", "....P....", "...X.O..."}), {}, 5, 2, {4, 5}},
        {"an opponent diagonal without an own one", board({".........", "....P....", "...O....."}), {}, 5, 2, {0, 0}},
        // The open point under an own fourth-line stone.
        {"an own stone two away on P's line",
         board({".........", "..X.P....", ".........", "....X...."}),
         {},
         5,
         2,
         {-2, 0}},
        {"the quiet point under the fourth-line stone",
         board({".........", "....P....", ".........", "....X...."}),
         {},
         5,
         2,
         {2, 2}},
        // The open point with (0,4) empty: stones farther out.
        {"the slide under an opponent fourth-line stone",
         board({".........", "....P....", ".........", "...O....."}),
         {},
         5,
         2,
         {0, 2}},
        {"an own second-line stone three away",
         board({".........", ".X..P....", ".........", "........."}),
         {},
         5,
         2,
         {0, 3}},
        {"an opponent stone on (0,4): nothing",
         board({".........", "....P....", ".........", "....O...."}),
         {},
         5,
         2,
         {0, 0}},
    };
    checkRule(cases, &CandidateRules::CoreEvalSecondLine);
}

TEST(CandidateServicesTest, KnightCutNeedsARoomyOpponentMoveAtThePoint) {
    const std::vector<RuleCase> cases = {
        {"left half: own stones below P and two points to its left",
         {".........", ".........", ".........", ".........", "..X......", "....X....", "...O.....", ".........",
          "........."},
         {},
         5,
         5,
         {5, 0}},
        {"the same half with the opponent's move at P left one liberty: nothing",
         {".........", ".........", "....X....", "...XOX...", "..X..X...", "....X....", "...O.....", ".........",
          "........."},
         {{5, 4, 0}},
         5,
         5,
         {0, 0}},
    };
    checkRule(cases, &CandidateRules::CoreKnightCutValue);
}

TEST(CandidateServicesTest, SideGroupClassesOfRacesAndApproaches) {
    // An unsettled group beside P in a race with an unsettled neighbour of
    // the same liberties: 5; with the neighbour dead: 2.
    Position race({".........", ".........", ".........", ".........", "..OX.....", ".........", ".........",
                   ".........", "........."});
    race.setState(4, 5, 0);
    race.setState(3, 5, 0);
    EXPECT_EQ(race.frame(5, 5).CoreClassifyWestGroup(), 5);
    race.setState(3, 5, StatusReadDead);
    EXPECT_EQ(race.frame(5, 5).CoreClassifyWestGroup(), 2);
    // A safe group of three liberties with an empty point beyond it: 4 when
    // the opponent can play there with room, 0 when it cannot.
    Position approach({".........", ".........", ".........", "...O.....", "...X.....", ".........", ".........",
                       ".........", "........."});
    approach.setState(4, 5, StatusSafe);
    EXPECT_EQ(approach.frame(5, 5).CoreClassifyWestGroup(), 4);
    Position closed({".........", ".........", ".........", "..XO.....", ".X.X.....", "..X......", ".........",
                     ".........", "........."});
    closed.setState(4, 5, StatusSafe);
    EXPECT_EQ(closed.frame(5, 5).CoreClassifyWestGroup(), 0);
}

TEST(CandidateServicesTest, SideProbesOfAnEmptyLowerDiagonal) {
    Position pos({".........", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........."});
    EXPECT_EQ(pos.frame(5, 5).CoreLowerLeftValue(), -2);
    EXPECT_EQ(pos.frame(5, 5).CoreLowerRightValue(), -2);
    EXPECT_EQ(pos.frame(5, 5).CoreBelowPairValue(), 0);
}

// The probes of one point in the upright frame: left-hand forms, or the
// right-hand forms when `right`; the own and opponent values they leave.
std::vector<int> probes(Position& pos, int x, int y, bool right) {
    std::vector<int> out;
    auto run = [&](auto&& probe) {
        CandidateRules& r = pos.frame(x, y);
        pos.core().position().SideBytes = {0, 0};
        r.lS = 3;
        r.lW = 2;
        r.lE = 2;
        r.lN = 3;
        out.push_back(probe(r));
        out.push_back(r.own());
        out.push_back(r.opp());
    };
    run([&](CandidateRules& r) { return right ? r.CoreLowerRightValue() : r.CoreLowerLeftValue(); });
    run([&](CandidateRules& r) { return right ? r.CoreBelowGroupValueLeft(1) : r.CoreBelowGroupValueRight(1); });
    run([&](CandidateRules& r) { return right ? r.CoreRightEscapeClass() : r.CoreLeftEscapeClass(); });
    run([&](CandidateRules& r) { return right ? r.CoreClassifyEastGroup() : r.CoreClassifyWestGroup(); });
    run([&](CandidateRules& r) {
        right ? r.CoreLowerRightOpponentShape() : r.CoreLowerLeftOpponentShape();
        return 0;
    });
    run([&](CandidateRules& r) {
        right ? r.CoreEastSideEstimate() : r.CoreWestSideEstimate();
        return right ? r.b : r.a;
    });
    run([&](CandidateRules& r) { return right ? r.CoreLowerEastEstimate() : r.CoreLowerWestEstimate(); });
    run([&](CandidateRules& r) {
        r.CoreKnightCutValue();
        return 0;
    });
    return out;
}

TEST(CandidateServicesTest, RightHandProbesAreTheLeftHandOnesMirrored) {
    // Random 9 x 9 positions; the mirrored board takes the first board's
    // chain verdicts so that both read the same judgment.
    for (unsigned seed = 1; seed <= 3; ++seed) {
        NuvradEngine engine;
        EXPECT_EQ(engine.FirstInitial(), 1);
        EXPECT_EQ(engine.NewEvent(9), 1);
        std::mt19937 rng(seed);
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        for (int i = 0; i < 30; ++i) {
            const std::int32_t p = enginetest::randomLegalPoint(engine, 9, 1 + i % 2, rng);
            if (p != 0) {
                EXPECT_EQ(engine.SetMove(p, 1 + i % 2, &count, captured.data()), 1);
            }
        }
        std::vector<std::string> rows(9, std::string(9, '.'));
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x) {
                const int colour = engine.board().cell(makeXY(x, y));
                rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] = ".XO"[colour];
            }
        Position plain(rows);
        Position mirrored(rows, 1);
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x) {
                const std::uint8_t a = plain.core().position().CoreBoard[plain.index(x, y)];
                const std::uint8_t b = mirrored.core().position().CoreBoard[mirrored.index(10 - x, y)];
                if (a != 0)
                    mirrored.core().position().header.ChainFlags[b] = plain.core().position().header.ChainFlags[a];
            }
        for (int y = 2; y <= 8; ++y)
            for (int x = 2; x <= 8; ++x)
                if (plain.core().isEmpty(plain.index(x, y))) {
                    EXPECT_EQ(probes(plain, x, y, false), probes(mirrored, 10 - x, y, true))
                        << "seed " << seed << " at " << x << "," << y;
                }
    }
}

}  // namespace

}  // namespace candidate_services_test
