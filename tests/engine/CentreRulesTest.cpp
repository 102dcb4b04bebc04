// The centre rule set on the core directly, in one view with black as the
// own side: diagrams whose values follow from the rules by hand. Every
// string is judged safe and the maps and regions are cleared, so that only
// the shape rules speak; the room measures are checked on their own tables.

#include "engine/CandidateRules.h"
#include "engine/Core.h"
#include "engine/EvaluationTables.h"
#include "engine/NuvradEngine.h"

#include "RandomPlay.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace nuvrad;
using enginetest::xyOf;

namespace {

struct Row {
    const char* name;
    std::vector<std::string> rows;  // X own (black), O opponent; '*' the point
    int own;
    int opp;
};

std::ostream& operator<<(std::ostream& out, const Row& r) { return out << r.name; }

// A 9 x 9 position with every string safe and no judgment maps.
class Judged {
public:
    explicit Judged(const std::vector<std::string>& rows)
    {
        EXPECT_EQ(engine_->FirstInitial(), 1);
        EXPECT_EQ(engine_->NewEvent(9), 1);
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        for (const char stone : {'X', 'O'})
            for (int y = 1; y <= 9; ++y) {
                for (int x = 1; x <= 9; ++x) {
                    const char c = rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
                    if (c == '*')
                        marked_ = index(x, y);
                    if (c == stone) {
                        EXPECT_EQ(engine_->SetMove(xyOf(x, y), c == 'X' ? 1 : 2, &count, captured.data()), 1);
                    }
                }
            }
        core().fullJudgment();
        CorePosition& p = core().position();
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x) {
                const int q = index(x, y);
                p.AreaValue[q] = 0;
                p.JudgedAreaValue[q] = 0;
                p.PointGroup[q] = 0;
                if (p.CoreBoard[q] != 0)
                    p.header.ChainFlags[p.CoreBoard[q]] = StatusSafe;
            }
    }
    Core& core() { return const_cast<Core&>(engine_->think().core()); }
    int index(int x, int y) const { return engine_->think().PointToIndex(static_cast<XY>(xyOf(x, y))); }

    // The centre rule set's own and opponent values at the marked point.
    std::pair<int, int> centre()
    {
        core().position().ViewFlip = 1;
        CandidateRules rules(core());
        EXPECT_TRUE(rules.openUpright(marked_));
        core().position().SideBytes = {0, 0};
        const auto board = core().position().CoreBoard;
        rules.CoreEvalCentre();
        EXPECT_EQ(core().position().CoreBoard, board) << "temporary stones stay";
        EXPECT_EQ(rules.orientation, 0);
        return {rules.own(), rules.opp()};
    }

private:
    std::unique_ptr<NuvradEngine> engine_ = std::make_unique<NuvradEngine>();
    int marked_ = 0;
};

std::vector<std::string> around(std::initializer_list<const char*> middle)
{
    // Five rows around the centre point of a 9 x 9 board, padded.
    std::vector<std::string> rows{".........", "........."};
    for (const char* r : middle)
        rows.push_back(std::string("..") + r + "..");
    while (rows.size() < 9)
        rows.emplace_back(".........");
    return rows;
}

const Row Rows[] = {
    // Three own neighbours, roomy groups, no tiger's mouth: the failure amount.
    {"three-sided failure", around({".....", ".....", ".X*X.", "..X..", "....."}), -4, -2},
    // The tiger's mouth above with safe opponent stones on both lower diagonals.
    {"three-sided tiger's mouth", around({"..O..", ".O.O.", ".X*X.", ".OXO.", "....."}), 2, 4},
    // Own stones on all four diagonals of a wedge: +14 once, not twice.
    {"wedge with four own diagonals", around({".....", ".X.X.", ".O*O.", ".X.X.", "....."}), 14, 14},
    // Short wedge groups, own stones on both lower diagonals.
    {"short wedge over two own diagonals", around({".....", ".....", "XO*OX", ".X.X.", "....."}), 8, 6},
    // Opponent stone above, nothing on the diagonals, (0,2) empty.
    {"facing stones", around({".....", "..O..", "..*..", "..X..", "....."}), -4, 0},
    {"facing stones, opponent two below", around({".....", "..O..", "..*..", "..X..", "..O.."}), 2, 0},
    // Pincer xOx / .P. / OXO with roomy opponent groups, then short ones.
    {"pincer", around({".....", "..O..", "..*..", ".OXO.", "....."}), 10, 10},
    {"pincer of two-liberty groups", around({".....", "..O..", "..*..", "XOXOX", "....."}), 10, 20},
    // One-sided ..O / ..P / OOX: +2 to both.
    {"one-sided hane", around({".....", "..O..", "..*..", "OOX..", "....."}), 2, 2},
    // Double hane under an open point.
    {"double hane", around({".....", ".....", "..*..", ".OXO.", "....."}), 12, 12},
    // Lone extension between opponent stones two points aside.
    {"extension between opponent stones", around({".....", ".....", "O.*.O", "..X..", "....."}), -4, 0},
    {"extension between opponent stones, one below beside", around({".....", ".....", "O.*.O", "O.X..", "....."}),
     -4, 5},
    // Flank of an own diagonal stone with an opponent stone two points left.
    {"flank rule", around({".....", ".....", "O.*..", "OXX..", ".OO.."}), 1, 5},
    // Bent pair with the diagonal between the stones own.
    {"bent pair with a filled corner", around({".....", ".....", ".X*..", ".XX..", "....."}), -4, 0},
};

class CentreRowsTest : public ::testing::TestWithParam<Row> {};

TEST_P(CentreRowsTest, GivesTheRulesAmounts)
{
    Judged pos(GetParam().rows);
    EXPECT_EQ(pos.centre(), (std::pair{GetParam().own, GetParam().opp}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, CentreRowsTest, ::testing::ValuesIn(Rows));

TEST(RegionMeasuresTest, ScaleOfAnExtent)
{
    const std::pair<int, int> table[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {8, 3}, {9, 4}, {16, 4}, {17, 5}, {255, 5}};
    for (const auto& [extent, scale] : table)
        EXPECT_EQ(CandidateRules::CoreRegionScale(extent), scale) << extent;
}

TEST(RegionMeasuresTest, ScaledAwardOfSixBySixth)
{
    Judged pos(around({".....", ".....", "..*..", ".....", "....."}));
    CandidateRules rules(pos.core());
    // The room after the halving, and what a base of 6 becomes.
    const std::pair<int, int> table[] = {{-1, 2}, {0, 3}, {1, 5}, {2, 7}, {3, 9}, {5, 11}};
    for (const auto& [r, award] : table) {
        pos.core().position().SideBytes = {0, 0};
        rules.room = r;
        rules.scaledAward(6, 6, 0);
        EXPECT_EQ(rules.own(), award) << r;
        EXPECT_EQ(rules.opp(), award) << r;
    }
    // A positive room is halved upward first.
    pos.core().position().SideBytes = {0, 0};
    rules.room = 9;
    rules.scaledAward(0, 6, 2);
    EXPECT_EQ(rules.room, 3);
    EXPECT_EQ(rules.opp(), 9);
}

TEST(RegionMeasuresTest, OpennessOfAPoint)
{
    // 19 x 19 is needed for points of line class 4 beside the centre;
    // on 9 x 9 every neighbour of the centre is on the fourth line.
    Judged pos(around({".....", ".....", "..*..", ".....", "....."}));
    CandidateRules rules(pos.core());
    pos.core().position().ViewFlip = 1;
    ASSERT_TRUE(rules.openUpright(pos.index(5, 5)));
    EXPECT_EQ(rules.CoreOpenness(N), 0);
    EXPECT_EQ(rules.CoreOpenness(NE), 0);
}

}  // namespace
