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

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace centre_rules_test {

using namespace nuvrad;
using enginetest::xyOf;

namespace {

// What a row runs: the whole centre rule set, one of the knight's-move cut
// entries on its own, the hane table upright or mirrored, the contact with
// an opponent stone on (-1,0), the further open corners of a bent pair, or
// the thin diagonal step.
enum class Entry {
    Centre,
    KnightLeft,
    KnightLeftSecond,
    KnightRight,
    KnightRightSecond,
    Hane,
    HaneMirrored,
    Contact,
    Hanging,
    ThinStep
};

struct Row {
    const char* name;
    // X own (black), O opponent, lower case an unsettled string; '*' the point.
    std::vector<std::string> rows;
    int own;
    int opp;
    Entry entry = Entry::Centre;
    // Points (x, y) put in one region; no point is in a region otherwise.
    std::vector<std::pair<int, int>> region = {};
    // Points (x, y) whose map A reads the value for the own side; 0 elsewhere.
    std::vector<std::array<int, 3>> area = {};
};

std::ostream& operator<<(std::ostream& out, const Row& r) { return out << r.name; }

// A 9 x 9 position with every string safe (unsettled when written in lower
// case) and no judgment maps.
class Judged {
public:
    explicit Judged(const std::vector<std::string>& rows) {
        EXPECT_EQ(engine_->FirstInitial(), 1);
        EXPECT_EQ(engine_->NewEvent(9), 1);
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        const auto cell = [&](int x, int y) {
            return rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
        };
        for (const char stone : {'X', 'O'})
            for (int y = 1; y <= 9; ++y) {
                for (int x = 1; x <= 9; ++x) {
                    const char c = cell(x, y);
                    if (c == '*') marked_ = index(x, y);
                    if (std::toupper(static_cast<unsigned char>(c)) == stone) {
                        EXPECT_EQ(engine_->SetMove(xyOf(x, y), stone == 'X' ? 1 : 2, &count, captured.data()), 1);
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
                if (p.CoreBoard[q] != 0) p.header.ChainFlags[p.CoreBoard[q]] = StatusSafe;
            }
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x)
                if (std::islower(static_cast<unsigned char>(cell(x, y))))
                    p.header.ChainFlags[p.CoreBoard[index(x, y)]] = 0;
    }
    Core& core() { return const_cast<Core&>(engine_->think().core()); }
    int index(int x, int y) const { return engine_->think().PointToIndex(static_cast<XY>(xyOf(x, y))); }

    // The own and opponent values the entry gives the marked point.
    std::pair<int, int> values(Entry entry) {
        core().position().ViewFlip = 1;
        CandidateRules rules(core());
        EXPECT_TRUE(rules.openUpright(marked_));
        core().position().SideBytes = {0, 0};
        const auto board = core().position().CoreBoard;
        switch (entry) {
        case Entry::Centre:
            rules.CoreEvalCentre();
            EXPECT_EQ(rules.orientation, 0);
            break;
        case Entry::KnightLeft: rules.knightCutLeft(); break;
        case Entry::KnightLeftSecond: rules.knightCutLeftSecond(); break;
        case Entry::KnightRight: rules.knightCutRight(); break;
        case Entry::KnightRightSecond: rules.knightCutRightSecond(); break;
        case Entry::Contact:
            rules.lS = rules.lib(S);
            rules.contactBranch();
            break;
        case Entry::Hanging: {
            const bool fitted = rules.hangingShapes();
            EXPECT_EQ(fitted, rules.own() != 0 || rules.opp() != 0);
            break;
        }
        case Entry::ThinStep: {
            const bool fitted = rules.thinStep();
            EXPECT_EQ(fitted, rules.own() != 0 || rules.opp() != 0);
            break;
        }
        case Entry::Hane:
        case Entry::HaneMirrored:
            rules.setMirror(entry == Entry::HaneMirrored);
            rules.lS = rules.lib(S);
            rules.lW = rules.lib(SW);
            const bool fitted = rules.haneShapes();
            EXPECT_EQ(fitted, rules.own() != 0 || rules.opp() != 0);
            break;
        }
        EXPECT_EQ(core().position().CoreBoard, board) << "temporary stones stay";
        return {rules.own(), rules.opp()};
    }

private:
    std::unique_ptr<NuvradEngine> engine_ = std::make_unique<NuvradEngine>();
    int marked_ = 0;
};

std::vector<std::string> around(std::initializer_list<const char*> middle) {
    // Five rows around the centre point of a 9 x 9 board, padded.
    std::vector<std::string> rows{".........", "........."};
    for (const char* r : middle) rows.push_back(std::string("..") + r + "..");
    while (rows.size() < 9) rows.emplace_back(".........");
    return rows;
}

std::vector<std::string> rowsFrom(int first, std::initializer_list<const char*> given) {
    // Whole rows of a 9 x 9 board from row `first` (1 the top) on, padded.
    std::vector<std::string> rows(static_cast<std::size_t>(first - 1), ".........");
    for (const char* r : given) rows.emplace_back(r);
    while (rows.size() < 9) rows.emplace_back(".........");
    return rows;
}

std::vector<std::string> wide(std::initializer_list<const char*> middle) {
    // Seven rows around the centre point of a 9 x 9 board, padded.
    std::vector<std::string> rows{"........."};
    for (const char* r : middle) rows.push_back(std::string(".") + r + ".");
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
    {"extension between opponent stones, one below beside", around({".....", ".....", "O.*.O", "O.X..", "....."}), -4,
     5},
    // Flank of an own diagonal stone with an opponent stone two points left.
    {"flank rule", around({".....", ".....", "O.*..", "OXX..", ".OO.."}), 1, 5},
    // Bent pair with the diagonal between the stones own.
    {"bent pair with a filled corner", around({".....", ".....", ".X*..", ".XX..", "....."}), -4, 0},
    // A loose shape reduces the opponent's value; the filled corner still counts.
    {"bent pair with a filled corner and a loose shape", around({".....", ".....", ".X*..", ".XX.O", "....."}), -4, -4},

    // Safe cutting stone: the left stone pinned against a far opponent stone.
    // The opponent's escape on (-2,0) gives -2, a blocked one -6; the
    // reflection in the diagonal through the cutting stone counts the same.
    {"safe cutter pinned, escape open",
     wide({".......", ".......", ".......", "..X*...", "O.OX...", ".......", "......."}), -2, -2},
    {"safe cutter pinned, escape blocked",
     wide({".......", ".......", ".X.....", "..X*...", "O.OX...", ".......", "......."}), -2, -6},
    {"safe cutter pinned, reflected",
     wide({".......", ".......", ".......", "..X*...", "..OX...", "....X..", "..O...."}), -2, -6},
    // The bent pair's left group on the upper edge with three liberties.
    {"safe cutter by the upper edge", rowsFrom(2, {"..OX.....", "..OX*....", "...OX...."}), 5, 8},
    // Cutting stones against the lower edge with an opponent stone three out.
    {"safe cutter by the lower edge", rowsFrom(6, {"...X*....", "..OOX..O."}), 12, 6},
    // A shared own stone beside the cutting stone: +2, then the cut
    // evaluation doubles the opponent's three liberties plus one.
    {"safe cutter with a shared stone", around({".....", ".....", ".X*..", "XOX..", ".O..."}), 8, 8},
    // Cut evaluation with an opponent stone on (0,-1): v = 8, doubled for a
    // safe cutting stone; halved instead for an unsettled one with two
    // liberties.
    {"cut under an opponent stone", around({".....", "..O..", ".X*..", ".OX..", "....."}), 16, 16},
    {"cut under an opponent stone, weak cutter", around({".....", "..O..", ".X*..", ".oX..", "....."}), 4, 4},
    // Hanging connection capped by opponent stones above and two below.
    {"hanging connection capped", around({".....", "..O..", ".X*..", "..X.X", "..O.."}), 0, 5},
    {"hanging connection capped, no cut", around({".....", "..O..", ".X*..", "X.X.X", ".XO.."}), 0, 0},
    // An open corner with the opponent's two-liberty stone beside P, opposite
    // the side stone: its group's value h (3: opponent stones on (-1,-2) and
    // (0,-2)) gives opponent +h, own +2h. The quarter turn with the side
    // stone below sees the capped shape: opponent +5.
    {"open corner beside a short opponent stone", around({".OOX.", ".....", "XO*XO", ".XX..", "....."}), 6, 8},
    {"open corner beside a short opponent stone, mirrored", around({".XOO.", ".....", "OX*OX", "..XX.", "....."}), 6,
     8},
    // A bamboo joint under a two-liberty group: the bamboo's amounts, then
    // only the approach shape is left to match.
    {"bamboo joint, then the approach",
     wide({".......", ".......", "...O...", "..X*.O.", "...XO..", ".OXXO..", "..OO..."}), 7, 9},
    // Cross-cut with an opponent stone on (1,-1) and the cutting stone in
    // atari; the own move on (-1,-1) would be a self-atari, so the side
    // probe leaves -1.
    {"cross-cut shoulder, cutting stone in atari", around({".O...", "O..O.", ".O*..", "..XOX", "...X."}), -1, -1},
    // Cross-cut by the right edge: an opponent stone waiting on the first
    // line takes 10 from the opponent's cut bonus.
    {"cross-cut with a net on the edge", rowsFrom(5, {"....O*...", ".....XO..", "....X....", ".........", "......O.."}),
     14, 4},
    // The cutting stone runs to the edge: caught when its escape on (2,3)
    // fails, otherwise the central rule's cut bonus.
    {"cross-cut ladder, caught", rowsFrom(5, {"....O*...", ".....XO..", ".....X...", "......O.O"}), 14, 0},
    {"cross-cut ladder, escaping", rowsFrom(5, {"....O*...", ".....XO..", ".....X...", "......O.."}), 14, 14},
    // Contacts with open sides: own stones on the second row below.
    {"contact wing", around({"...X.", ".....", ".O*..", "X.X.X", "....."}), 6, 6},
    {"contact spread", around({".....", ".....", ".O*..", "X.X.X", "....."}), 2, 5},
    // Contact on the third line with an opponent stone two right and an own
    // stone four right.
    {"contact push along the edge", rowsFrom(3, {"..O*.O.X.", "...X....."}), 14, 14},
    // Contact below an opponent stone with a two-liberty stone beside P.
    {"contact reach under a short stone", around({".....", "..OX.", "XO*..", ".XX..", "....."}), -1, -2},
    // Hane at the head of two opponent stones, and beside a two-liberty stone.
    {"hane at the head of two stones", around({".....", ".....", "..*..", "OOX..", "....."}), 6, 4},
    {"hane beside a short stone", around({".....", ".....", "..*..", ".OX..", ".X..."}), 4, 2},
    {"hane closing the way out", around({".....", ".....", "X.*..", ".OX..", "....."}), 4, 4},
    // Heavy shapes: the stone on (-1,1) shares its region with a stone beside it.
    {"cross-cut hemmed in one region",
     around({".....", ".....", ".O*..", ".OX..", "..O.."}),
     -4,
     -4,
     Entry::Centre,
     {{4, 6}, {4, 7}}},
    {"cross-cut hemmed, separate regions", around({".....", ".....", ".O*..", ".OX..", "..O.."}), 0, 0},
    {"contact hemmed in one region",
     around({".....", ".....", "XO*..", ".XX..", "....."}),
     -4,
     -4,
     Entry::Centre,
     {{4, 6}, {3, 6}}},
    // Squeeze by the right edge with an own stone barring the run.
    {"squeeze barred along the edge", rowsFrom(5, {"....O*O..", ".....X...", "......X.."}), 8, 8},
    // Lone extension between an own and an opponent diagonal stone.
    {"split from a short opponent stone", around({".X...", "XO.X.", "..*..", "..X..", "....."}), 4, 2},
    {"split linking a short own stone", around({"...O.", ".O.XO", "..*..", "..X..", "....."}), 3, 3},
    {"split with a stone two ahead", around({"..O..", ".O.X.", "..*..", "..X..", "....."}), 3, 4},
    {"split between opponent stones", around({".....", ".O.X.", "..*.O", "..X..", "....."}), 3, 3},
    {"split beside an opponent wall", around({".....", ".O.X.", "O.*..", "..X..", "....."}), 2, 2},
    // Lone extension beside one own diagonal stone.
    {"step against a stone two out", around({".....", "...X.", "..*.O", "..X..", "....."}), 2, 2},
    {"step joining weak groups", around({".....", "...x.", "..*..", "..x..", "....."}), 4, 2},
    {"step", around({".....", "...X.", "..*..", "..X..", "....."}), -1, 0},
    // Lone extension towards one opponent diagonal stone.
    {"approach to a short stone", around({".X...", "XO...", "..*..", "..X..", "....."}), 4, 2},
    {"approach to a touched stone", around({".X...", ".O...", "..*..", "..X..", "....."}), 0, 2},
    {"approach to a weak stone", around({".....", ".o...", "..*..", "..X..", "....."}), 2, 2},
    // Lone extension with all diagonals empty: the far rules' amounts, then
    // the room estimate of the side with more room (no room on either: -1).
    {"extension facing a stone", around({"..O..", ".....", "..*..", "..X..", "....."}), -2, 0},
    {"extension facing a weak stone", around({"..o..", ".....", "..*..", "..X..", "....."}), -2, 2},
    {"extension into a jump", around({"..X..", ".....", "..*..", "..X..", "....."}), -3, -1},
    {"extension between knight's-move stones", around({".....", "O...O", "..*..", "..X..", "....."}), -2, -1},
    // Own influence above 3 on (-1,-1) gives that side's estimate a room of
    // 4: +6 - 2; the other side still has none.
    {"extension into a jump, room on the left",
     around({"..X..", ".....", "..*..", "..X..", "....."}),
     -3,
     4,
     Entry::Centre,
     {},
     {{4, 4, 4}}},
    {"extension into a jump, room on the right",
     around({"..X..", ".....", "..*..", "..X..", "....."}),
     -3,
     4,
     Entry::Centre,
     {},
     {{6, 4, 4}}},
    {"extension facing a stone, room on the left",
     around({"..O..", ".....", "..*..", "..X..", "....."}),
     -2,
     5,
     Entry::Centre,
     {},
     {{4, 4, 4}}},
    // Far shapes on the third line, where nothing above is open: their
    // amounts, then the room estimate (no room on either side: -1).
    {"extension with opponent stones beside the stone below", rowsFrom(3, {"....*....", "..O.X.O.."}), 4, 3},
    {"extension between own stones two aside", rowsFrom(3, {"..X.*.X..", "....X...."}), -2, -1},
    {"extension with an opponent stone beside the stone below", rowsFrom(3, {"....*....", "..O.X...."}), 2, 1},
    {"extension with an opponent stone beside the stone below, mirrored", rowsFrom(3, {"....*....", "....X.O.."}), 2,
     1},
    // Three ahead on the fourth line: the stone there has no region, which
    // adds the base scale of 0 to the room.
    {"extension towards a stone three ahead",
     rowsFrom(1, {"....O....", ".........", ".........", "....*....", "....X...."}), -1, 0},
    {"extension over a stone pressed from below", rowsFrom(3, {"....*....", "....X....", "....O...."}), 2, 1},
    {"extension towards an own stone three ahead",
     rowsFrom(1, {"....X....", ".........", ".........", "....*....", "....X...."}), -2, -1},
    {"extension into opposing influence",
     rowsFrom(3, {"....*....", "....X...."}),
     2,
     0,
     Entry::Centre,
     {},
     {{5, 2, -4}, {5, 1, -3}}},
    {"extension into own influence",
     rowsFrom(3, {"....*....", "....X...."}),
     -2,
     -2,
     Entry::Centre,
     {},
     {{5, 2, 4}, {5, 1, 3}}},
    // Approaches to an opponent stone on (-1,-1) beyond the short and weak ones.
    {"approach towards a wall ahead", around({"..O..", ".O...", "..*..", "..X..", "....."}), -2, 1},
    {"approach closing the stone off", around({"...X.", ".O...", "..*..", "..X..", "....."}), 3, 2},
    {"approach beside an opponent wall", around({".....", ".O...", "O.*..", "..X..", "....."}), 2, 3},
    {"approach with the stone below pressed", around({".....", ".O...", "..*..", "..X.O", "....."}), 3, 3},

    // Opponent stones on three sides and an own move on P with one liberty:
    // only the own value falls.
    {"mouth without an own move", around({".....", "..O..", ".O*O.", ".OXO.", "....."}), -4, 0},
    // Wedge X.o / OPO / X.o with the left group on two liberties: +12 own,
    // +8 opponent, once; the skip-ahead passes the half turn.
    {"wedge against a two-liberty group", around({".....", ".X...", ".O*O.", ".X...", "....."}), 12, 8},
    // Hanging connection O.X / XPO / .X? with both the opponent stone on
    // (1,0) and the side group on two liberties: +4, +10 own, +10 opponent.
    {"hanging connection of two short groups", around({".....", ".O.X.", "OX*OX", "..X..", "....."}), 14, 14},
    // Squeeze by the right edge with the cells three and four out open: +12.
    {"squeeze with the edge open", rowsFrom(5, {"....O*O..", ".....X...", "......O.."}), 12, 12},
    // Double hane under P with the first line below: the opponent's move on
    // (0,2) gets out, so only the opponent value rises.
    {"double hane by the edge", rowsFrom(7, {"....*....", "...OXO...", "........."}), 0, 12},
    // Inside cut with an opponent stone on (1,-1): +6 own, +2 opponent.
    {"inside cut under an opponent stone", around({".....", "...O.", "..*..", ".OXX.", "....."}), 6, 2},
    // Knight's-move squeeze: the opponent's escapes on (1,1) and (-1,-1)
    // both work and the stone on (2,2) is safe: +8; the step beside the own
    // stone on (1,-1) with an opponent stone two out adds 2.
    {"knight's-move squeeze", around({"..OOX", "...XO", "..*.O", "..X..", "....O"}), 10, 10},
    {"knight's-move squeeze, no escape below", around({"..OOX", "...XO", "..*.O", "..X..", "...XX"}), -2, -2},
    // A knight's-move cut beside an extension counts with 4 more (3 + 4);
    // the approach to the opponent stone on (-1,-1) touched by an own stone
    // adds 2.
    {"extension beside a knight's-move cut", around({".XO..", ".O...", "..*..", "..X..", "....."}), 0, 9},
    // One opponent stone two points aside with another on the far side
    // below: own -4, the front count 6 and the room estimate (no room: -1).
    {"extension with an opponent stone aside", around({".....", ".....", "O.*..", "..X.O", "....."}), -4, 5},
    // Own stones two points ahead and two behind: the count stops.
    {"extension with an opponent stone aside, stones ahead and behind",
     around({"..X..", ".....", "O.*..", "..X.O", "..X.."}), -4, 0},
    // Two opponent knight's-move stones around an own diagonal stone, in one
    // region with the corner between them: -4 to both and nothing else.
    {"open point split in one region",
     around({".....", ".....", "..*..", "OX...", ".O..."}),
     -4,
     -4,
     Entry::Centre,
     {{3, 6}, {4, 7}, {3, 7}}},
    // Open points: a diagonal step opposite an opponent diagonal stone.
    {"diagonal step opposite a weak stone", around({".....", "...o.", "..*..", ".X...", "....."}), 2, 2},
    {"diagonal step opposite a short stone", around({"...X.", "...OX", "..*..", ".X...", "....."}), 2, 0},
    // An own diagonal stone opposite an opponent one on the third line,
    // nothing open above and no regions (room -1 on both sides): a stone of
    // the other side ahead gives the own base amount, 2 more for the edge on
    // (2,-2). Head on (3 + 2), the shares cancel; on the far side (2 + 2),
    // -1 to both; with no stone ahead, -2 to both.
    {"diagonal contact, opponent stone head on", rowsFrom(1, {"....O....", ".........", "....*....", "...X.O..."}), 0,
     0},
    {"diagonal contact, opponent stone ahead on the far side",
     rowsFrom(1, {".....O...", ".........", "....*....", "...X.O..."}), -1, -1},
    {"diagonal contact, nothing ahead", rowsFrom(1, {".........", ".........", "....*....", "...X.O..."}), -2, -2},
    // A diagonal step with an opponent stone beside one cutting point, on
    // either side of the diagonal; with both, the rule for both stands.
    {"diagonal step, opponent stone beside the left cut", around({".....", ".....", "O.*..", ".X...", "....."}), -1, 1,
     Entry::ThinStep},
    {"diagonal step, opponent stone beside the lower cut", around({".....", ".....", "..*..", ".X...", "..O.."}), -1, 1,
     Entry::ThinStep},
    {"diagonal step, opponent stones beside both cuts", around({".....", ".....", "O.*..", ".X...", "..O.."}), 0, 0,
     Entry::ThinStep},
    // Open points a knight's move from own stones below.
    {"knight's move over two own stones", around({".....", ".....", "..*..", ".....", ".X.X."}), -2, 0},
    {"knight's move under an opponent stone", around({"..O..", ".....", "..*..", ".....", ".X..."}), -1, 0},
    {"knight's move beside a short opponent stone",
     wide({".......", ".......", ".......", "...*...", ".......", "..X.OX.", "....X.."}), 3, 1},

    // Knight's-move cuts, left entry: the first rule, then the second.
    {"knight cut, link above", around({".XO..", ".O...", "..*..", "..X..", "....."}), 0, 3, Entry::KnightLeft},
    {"knight cut, link above with a second stone beside it", around({".XOO.", ".O...", "..*..", "..X..", "....."}), 0,
     6, Entry::KnightLeft},
    {"knight cut, linked stone with two liberties", around({".XOX.", ".O...", "..*..", "..X..", "....."}), 0, 0,
     Entry::KnightLeft},
    {"knight cut, own stone unsettled", around({".xO..", ".O...", "..*..", "..X..", "....."}), 0, 0, Entry::KnightLeft},
    {"knight cut, own stones on both sides of the link", around({".XO..", "XO...", "..*..", ".XX..", "....."}), 0, 0,
     Entry::KnightLeft},
    {"knight cut, own corner, opponent stone behind", around({"OXO..", ".O...", "..*..", ".XX..", "....."}), 0, 3,
     Entry::KnightLeft},
    {"knight cut, own corner, the opponent can take the point behind",
     wide({".......", "..XO...", "..O....", "...*...", "..XX...", ".......", "......."}), 0, 3, Entry::KnightLeft},
    {"knight cut, own corner, the point behind is a self-atari",
     wide({".......", "X.XO...", "..O....", "...*...", "..XX...", ".......", "......."}), 0, 0, Entry::KnightLeft},
    {"knight cut, link beside", around({".....", "XO...", "O.*..", "..X..", "....."}), 0, 3, Entry::KnightLeft},
    {"knight cut, link beside with a second stone below it", around({".....", "XO...", "O.*..", "O.X..", "....."}), 0,
     6, Entry::KnightLeft},
    {"knight cut, link beside, own stones above", around({".X...", "XO.X.", "O.*..", "..X..", "....."}), 0, 0,
     Entry::KnightLeft},
    {"knight cut, link beside, own stone right, opponent above", around({"..O..", "XO.X.", "O.*..", "..X..", "....."}),
     0, 3, Entry::KnightLeft},
    // The second entry runs the link-beside rule alone.
    {"knight cut second entry, link above", around({".XO..", ".O...", "..*..", "..X..", "....."}), 0, 0,
     Entry::KnightLeftSecond},
    {"knight cut second entry, link beside", around({".....", "XO...", "O.*..", "..X..", "....."}), 0, 3,
     Entry::KnightLeftSecond},
    // The hane table, the opponent stone on (-1,1): the first row that fits.
    {"hane table, head of two", around({".....", ".....", "..*..", "OOX..", "....."}), 6, 4, Entry::Hane},
    {"hane table, short opponent stone", around({".....", ".....", "..*..", ".OX..", ".X..."}), 4, 2, Entry::Hane},
    {"hane table, own stone crawling on the second line",
     rowsFrom(6, {".........", "....*....", "...OX....", "........."}), 6, 8, Entry::Hane},
    {"hane table, two-liberty own stone over an opponent stone", around({".....", ".....", "..*..", ".OX..", "..O.."}),
     8, 8, Entry::Hane},
    {"hane table, weak own stone", around({".....", ".....", "..*..", ".Ox..", "....."}), 5, 4, Entry::Hane},
    {"hane table, own stone pinched on its row", around({".....", ".....", "..*..", ".OX.O", "....."}), 6, 5,
     Entry::Hane},
    {"hane table, roomy opponent stone two right", around({".....", ".....", "..*.O", ".OX..", "....."}), 5, 6,
     Entry::Hane},
    {"hane table, short opponent stone two right",
     wide({".......", ".......", ".....X.", "...*.OX", "..OX...", ".......", "......."}), 6, 3, Entry::Hane},
    {"hane table, opponent stone below right", around({".....", ".....", "..*..", ".OX..", "...O."}), 4, 4,
     Entry::Hane},
    {"hane table, own stone behind an opponent pair", around({".....", ".....", "..*..", "XOX..", ".O..."}), 5, 3,
     Entry::Hane},
    {"hane table, no row fits", around({".....", ".....", "..*..", ".OX..", "....."}), 0, 0, Entry::Hane},
    // Mirrored, the same rows on the right.
    {"hane table mirrored, own stone pinched", around({".....", ".....", "..*..", "O.XO.", "....."}), 6, 5,
     Entry::HaneMirrored},
    {"hane table mirrored, opponent stone below left", around({".....", ".....", "..*..", "..XO.", ".O..."}), 4, 4,
     Entry::HaneMirrored},
    {"hane table mirrored, the left shape", around({".....", ".....", "..*..", ".OX.O", "....."}), 0, 0,
     Entry::HaneMirrored},

    // A plain contact that no open-side rule decides: the own stone's need
    // to stretch (1 with four liberties, 2 with three) counts in full for
    // the own value, the opponent's hane at its head for the opponent value,
    // each a quarter on the other side.
    {"contact combination, roomy stones", around({".....", ".....", ".O*..", "..X..", "....."}), 1, 1, Entry::Contact},
    {"contact combination, own stone on three liberties", around({".....", ".....", ".O*..", "..X..", "..O.."}), 2, 2,
     Entry::Contact},
    // An opponent stone two right backs the hane: +2 to its estimate.
    {"contact combination, hane backed from the right", around({".....", ".....", ".O*.O", "..X..", "....."}), 1, 3,
     Entry::Contact},
    // A weak stone beside P stands the contact badly: -1.
    {"contact combination, weak stone beside", around({".....", ".....", ".o*..", "..X..", "....."}), 1, 0,
     Entry::Contact},
    // The open side with an own stone on (1,-2) and a roomy stone below:
    // the combination in place of the open-side amounts.
    {"contact combination on the open side", around({"...X.", ".....", ".O*..", "..X..", "....."}), 1, 1,
     Entry::Contact},

    // Open corners of a bent pair with the side stone on the left.
    {"open corner under the cutting stones", around({".....", ".....", ".X*..", "O.X..", ".O..."}), -2, 0,
     Entry::Hanging},
    {"open corner against a shoulder stone", around({".....", "...O.", ".X*..", "..X..", "....."}), 2, 2,
     Entry::Hanging},
    {"open corner of two weak stones", around({".....", ".....", ".x*..", "..x..", "....."}), 3, 2, Entry::Hanging},
    {"open corner of two settled stones", around({".....", ".....", ".X*..", "..X..", "....."}), 0, 0, Entry::Hanging},

    // The right entries: the mirror images.
    {"knight cut right, link above", around({"..OX.", "...O.", "..*..", "..X..", "....."}), 0, 3, Entry::KnightRight},
    {"knight cut right, the left shape", around({".XO..", ".O...", "..*..", "..X..", "....."}), 0, 0,
     Entry::KnightRight},
    {"knight cut right second entry, link beside", around({".....", "...OX", "..*.O", "..X..", "....."}), 0, 3,
     Entry::KnightRightSecond},
};

class CentreRowsTest : public ::testing::TestWithParam<Row> {};

TEST_P(CentreRowsTest, GivesTheRulesAmounts) {
    Judged pos(GetParam().rows);
    for (const auto& [x, y] : GetParam().region) pos.core().position().PointGroup[pos.index(x, y)] = 1;
    // The map holds white's sign; the rules read it for black, the own side.
    for (const auto& [x, y, v] : GetParam().area)
        pos.core().position().AreaValue[pos.index(x, y)] = static_cast<std::int8_t>(-v);
    EXPECT_EQ(pos.values(GetParam().entry), (std::pair{GetParam().own, GetParam().opp}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, CentreRowsTest, ::testing::ValuesIn(Rows));

TEST(RegionMeasuresTest, ScaleOfAnExtent) {
    const std::pair<int, int> table[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {8, 3}, {9, 4}, {16, 4}, {17, 5}, {255, 5}};
    for (const auto& [extent, scale] : table) EXPECT_EQ(CandidateRules::CoreRegionScale(extent), scale) << extent;
}

TEST(RegionMeasuresTest, ScaledAwardOfSixBySixth) {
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

// A region of the given extent; extent -1 stands for no region.
GroupFacts regionOf(int extent) {
    GroupFacts r;
    r.found = extent >= 0;
    r.valueB = static_cast<std::uint8_t>(std::max(extent, 0));
    return r;
}

struct RoomRow {
    int roomBefore;
    int extent;
    int roomAfter;
};

TEST(RegionMeasuresTest, RegionAddRaisesTheRoomByHalfTheScaleLessOne) {
    Judged pos(around({".....", ".....", "..*..", ".....", "....."}));
    CandidateRules rules(pos.core());
    const RoomRow table[] = {
        {3, -1, 3},               // no region
        {-1, 1, -1},              // scale 1: nothing to add
        {3, 2, 3},                // scale 2 adds 1 div 2 = 0
        {2, 9, 3},                // scale 4 adds 1
        {0, 9, 1},                // no room yet: the half stands alone
        {-1, 9, 1},  {4, 17, 6},  // scale 5 adds 2
    };
    for (const RoomRow& t : table) {
        rules.room = t.roomBefore;
        rules.CoreRegionAdd(regionOf(t.extent));
        EXPECT_EQ(rules.room, t.roomAfter) << t.roomBefore << " " << t.extent;
    }
}

TEST(RegionMeasuresTest, RegionMaxKeepsTheLargerHalfScale) {
    Judged pos(around({".....", ".....", "..*..", ".....", "....."}));
    CandidateRules rules(pos.core());
    const RoomRow table[] = {
        {1, 17, 3},              // scale 5, halved upward
        {4, 17, 4}, {-1, 3, 2},  // scale 3
        {0, 1, 1},               // scale 1
        {2, -1, 2},              // no region: the room stays, the flag is set
    };
    for (const RoomRow& t : table) {
        rules.room = t.roomBefore;
        rules.roomFlags = 0;
        rules.CoreRegionMax(regionOf(t.extent));
        EXPECT_EQ(rules.room, t.roomAfter) << t.roomBefore << " " << t.extent;
        EXPECT_EQ(rules.roomFlags, t.extent < 0 ? 0x80 : 0) << t.roomBefore << " " << t.extent;
    }
}

TEST(RegionMeasuresTest, FinishingRuleByTheFlags) {
    Judged pos(around({".....", ".....", "..*..", ".....", "....."}));
    CandidateRules rules(pos.core());
    struct Finish {
        int room;
        std::uint8_t flags;
        int base;
        int after;
    };
    const Finish table[] = {
        {1, 0x80, 3, 4},                // a probed stone without a region: the base is added
        {1, 0x84, 3, 4}, {1, 3, 3, 3},  // an openness larger than the room replaces it
        {4, 3, 3, 4},    {1, 5, 3, 2},  // with strong influence the openness counts less 3
        {0, 4, 3, 1},    {2, 0, 3, 2},  // no flags: nothing
    };
    for (const Finish& t : table) {
        rules.room = t.room;
        rules.roomFlags = t.flags;
        rules.baseScale = t.base;
        rules.finishRoom();
        EXPECT_EQ(rules.room, t.after) << t.room << " " << int{t.flags};
    }
}

TEST(RegionMeasuresTest, OpennessOfAPoint) {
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

}  // namespace centre_rules_test
