#include "client/gomoku/core/CKXWZQBoard.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Lays a diagram on a fresh 15-line board without history: 'X' black,
// 'O' white, anything else empty. Row 0 is the first string.
TKXWZQBoard diagram(std::initializer_list<const char*> rows) {
    TKXWZQBoard board;
    board.Ini_BdRoad(15);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x]; ++x) {
            if (row[x] == 'X') board.Std_AddOneStn(x, y, WZQ_BLACK);
            if (row[x] == 'O') board.Std_AddOneStn(x, y, WZQ_WHITE);
        }
        ++y;
    }
    return board;
}

// Plays the standard opening: B1 centre, W2, B3, W4, then the offers.
struct Opening {
    TKXWZQBoard board;
    bool blackTurn = true;
    int play(int x, int y, int col) { return board.Gm_SetStone(x, y, col, blackTurn); }
};

TEST(WZQBoard, SizeRule) {
    for (auto [asked, got] : {std::pair{8, 15}, {26, 15}, {9, 9}, {25, 25}, {19, 19}}) {
        TKXWZQBoard board;
        board.Ini_BdRoad(asked);
        EXPECT_EQ(board.road(), got) << asked;
        EXPECT_NE(board.Get_StnInBd(got - 1, got - 1), nullptr);
        EXPECT_EQ(board.Get_StnInBd(got, 0), nullptr);
    }
}

TEST(WZQBoard, OpeningZones) {
    for (int size : {15, 19}) {
        Opening o;
        o.board.Ini_BdRoad(size);
        ASSERT_EQ(o.play(7, 7, WZQ_BLACK), WZQ_RS_PLACED);
        EXPECT_EQ(o.play(5, 7, WZQ_WHITE), WZQ_RS_OUT_OF_ZONE);
        EXPECT_EQ(o.board.moveCount(), 1) << "a refused stone changes nothing";
        ASSERT_EQ(o.play(8, 8, WZQ_WHITE), WZQ_RS_PLACED);
        EXPECT_EQ(o.play(10, 7, WZQ_BLACK), WZQ_RS_OUT_OF_ZONE);
        EXPECT_EQ(o.play(9, 9, WZQ_BLACK), WZQ_RS_PLACED);
        EXPECT_EQ(o.play(9, 9, WZQ_WHITE), WZQ_RS_REFUSED) << "occupied";
        EXPECT_EQ(o.play(0, 0, 3), WZQ_RS_REFUSED) << "no such colour";
        EXPECT_EQ(o.play(-1, 0, WZQ_WHITE), WZQ_RS_REFUSED);
    }
}

TEST(WZQBoard, OffersChoiceAndTurns) {
    Opening o;
    o.board.Ini_BdRoad(15);
    o.play(7, 7, WZQ_BLACK);
    EXPECT_FALSE(o.blackTurn);
    o.play(7, 8, WZQ_WHITE);
    EXPECT_TRUE(o.blackTurn);
    o.play(8, 6, WZQ_BLACK);
    o.play(2, 2, WZQ_WHITE);
    ASSERT_EQ(o.play(10, 10, WZQ_BLACK), WZQ_RS_PLACED);
    EXPECT_TRUE(o.blackTurn) << "black lays the second offer at once";
    ASSERT_EQ(o.play(3, 11, WZQ_BLACK), WZQ_RS_PLACED);
    EXPECT_FALSE(o.blackTurn);

    bool turn = true;
    EXPECT_EQ(o.board.Gm_PassOne(WZQ_WHITE, turn), WZQ_RS_REFUSED) << "no pass before the choice";
    EXPECT_EQ(o.play(0, 0, WZQ_WHITE), WZQ_RS_REFUSED) << "white must click an offer";
    ASSERT_EQ(o.play(10, 10, WZQ_WHITE), WZQ_RS_OFFER_REMOVED);
    EXPECT_FALSE(o.blackTurn);
    EXPECT_TRUE(o.board.is52Changed());
    ASSERT_EQ(o.board.moveCount(), 5);
    EXPECT_EQ(o.board.history().p_stn_id[4], TKXWZQStone(3, 11, WZQ_BLACK, 5)) << "the kept offer is move 5";
    EXPECT_EQ(o.board.Get_StnInBd(10, 10)->p_col, WZQ_EMPTY);

    EXPECT_EQ(o.board.Gm_PassOne(WZQ_WHITE, turn), WZQ_RS_PASS);
    EXPECT_TRUE(turn);
    EXPECT_EQ(o.board.Gm_PassOne(WZQ_BLACK, turn), WZQ_RS_SECOND_PASS);
    EXPECT_FALSE(turn);
    EXPECT_EQ(o.board.passCount(), 2);
}

// Five moves of an opening, then whether the second offer at (cx, cy) is
// refused as equivalent to the first.
int secondOffer(std::initializer_list<std::pair<int, int>> five, int cx, int cy) {
    Opening o;
    o.board.Ini_BdRoad(15);
    int col = WZQ_BLACK;
    int n = 0;
    for (auto [x, y] : five) {
        // Replay without zone checks: these openings are about symmetry.
        EXPECT_EQ(o.board.QP_SetStone(x, y, n == 4 ? WZQ_BLACK : col), WZQ_RS_PLACED);
        col = col == WZQ_BLACK ? WZQ_WHITE : WZQ_BLACK;
        ++n;
    }
    return o.play(cx, cy, WZQ_BLACK);
}

TEST(WZQBoard, EquivalentSecondOffer) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> moves;
        int cx, cy, expected;
    } cases[] = {
        // All four on the column x = 7: the mirror across that column relates F and C.
        {"column mirror", {{7, 7}, {7, 8}, {7, 5}, {7, 3}, {4, 6}}, 10, 6, WZQ_RS_EQUAL_OFFER},
        {"unrelated point", {{7, 7}, {7, 8}, {7, 5}, {7, 3}, {4, 6}}, 4, 2, WZQ_RS_PLACED},
        // W B . B W on row 7: the mirror across the column between the blacks is not recognised.
        {"W B . B W mirror", {{7, 7}, {6, 7}, {9, 7}, {10, 7}, {5, 4}}, 11, 4, WZQ_RS_PLACED},
        {"W B . B W row mirror", {{7, 7}, {6, 7}, {9, 7}, {10, 7}, {5, 4}}, 5, 10, WZQ_RS_EQUAL_OFFER},
        // The same mirror is recognised when the whites stand elsewhere.
        {"B . B whites around", {{7, 7}, {8, 6}, {9, 7}, {8, 8}, {5, 4}}, 11, 4, WZQ_RS_EQUAL_OFFER},
        // Whites one row below, each one point further out: half turn not recognised.
        {"parallel rows half turn", {{7, 7}, {6, 8}, {8, 7}, {9, 8}, {3, 3}}, 12, 11, WZQ_RS_PLACED},
        {"parallel rows mirror", {{7, 7}, {6, 8}, {8, 7}, {9, 8}, {3, 3}}, 12, 3, WZQ_RS_PLACED},
    };
    for (const Case& c : cases) EXPECT_EQ(secondOffer(c.moves, c.cx, c.cy), c.expected) << c.name;
}

TEST(WZQBoard, TakeBacks) {
    Opening o;
    o.board.Ini_BdRoad(15);
    for (auto [x, y, c] : {std::tuple{7, 7, 1}, {7, 8, 2}, {8, 6, 1}, {2, 2, 2}, {10, 10, 1}, {3, 11, 1}})
        ASSERT_GE(o.play(x, y, c), 0);
    TKXWZQStoneList points;
    EXPECT_EQ(o.board.Gm_CanRegt(), 1);
    EXPECT_EQ(o.board.Gm_RegtTwo(points), WZQ_RS_REFUSED) << "six moves";
    EXPECT_TRUE(points.empty());
    ASSERT_EQ(o.play(3, 11, WZQ_WHITE), WZQ_RS_OFFER_REMOVED);
    ASSERT_EQ(o.play(12, 12, WZQ_WHITE), WZQ_RS_PLACED);  // move 6
    ASSERT_EQ(o.play(12, 13, WZQ_BLACK), WZQ_RS_PLACED);  // move 7
    EXPECT_EQ(o.board.Gm_CanRegt(), 2);
    bool turn = false;
    ASSERT_EQ(o.board.Gm_DoRegret(points, turn), WZQ_RS_BACK_TWO);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(points[0].Is_EqualPos(TKXWZQStone(12, 13)));
    EXPECT_TRUE(points[1].Is_EqualPos(TKXWZQStone(12, 12)));
    EXPECT_EQ(o.board.Get_StnInBd(12, 13)->p_num, -1);
    EXPECT_EQ(o.board.moveCount(), 5);
    EXPECT_EQ(o.board.Gm_DoRegret(points, turn), WZQ_RS_REFUSED) << "five moves after the choice";

    TKXWZQStone removed;
    EXPECT_EQ(o.board.Demo_BackOne(removed, turn), WZQ_RS_BACK_ONE);
    EXPECT_FALSE(o.board.is52Changed()) << "only the demo take-back undoes the choice";
    EXPECT_TRUE(turn);
}

TEST(WZQBoard, ReplayAndStudy) {
    TKXWZQBoard board;
    board.Ini_BdRoad(15);
    EXPECT_EQ(board.QP_SetStone(20, 20, WZQ_BLACK), WZQ_RS_PLACED);
    EXPECT_TRUE(board.history().p_stn_id.back().Is_Pass());
    EXPECT_EQ(board.QP_SetStone(3, 3, WZQ_WHITE), WZQ_RS_PLACED);
    EXPECT_EQ(board.QP_SetStone(3, 3, WZQ_BLACK), WZQ_RS_REFUSED);
    EXPECT_EQ(board.QP_SetStone(4, 4, 0), WZQ_RS_REFUSED);

    bool turn = true;
    EXPECT_EQ(board.Std_SetStone(5, 5, WZQ_BLACK, turn), WZQ_RS_PLACED);
    EXPECT_FALSE(turn);
    EXPECT_EQ(board.Std_AddOneStn(6, 6, WZQ_WHITE)->p_col, WZQ_WHITE);
    EXPECT_EQ(board.Std_AddOneStn(6, 6, WZQ_WHITE)->p_col, WZQ_EMPTY) << "the same colour toggles off";
    EXPECT_TRUE(board.Std_StudyOver());
    EXPECT_EQ(board.moveCount(), 0);
    EXPECT_EQ(board.Get_StnInBd(3, 3)->p_col, WZQ_EMPTY);
    EXPECT_TRUE(board.Get_StnInBd_All().empty());
}

TEST(WZQAnalysis, FiveAndOverline) {
    // New stone at (5, 5): exactly five across, six down.
    // Six across is seen first; exactly five down still wins.
    auto board = diagram({"", "   X", "   X", "   X", "   X", "XXX XX"});
    EXPECT_EQ(board.Get_FiveState(3, 5, true, WZQ_BLACK), 1);
    auto six = diagram({"", "", "", "", "", "XXX XX"});
    EXPECT_EQ(six.Get_FiveState(3, 5, true, WZQ_BLACK), 2);
    auto whiteSix = diagram({"", "", "", "", "", "OOO OO"});
    EXPECT_EQ(whiteSix.Get_FiveState(3, 5, false, WZQ_WHITE), 1);
}

TEST(WZQAnalysis, ForbiddenPoints) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> rows;
        int x, y, expected;
    } cases[] = {
        {"B o B B B o B in one line", {"", "", "", "", "", " X X X X"}, 4, 5, WZQ_RS_DOUBLE_FOUR},
        {"one four alone", {"", "", "", "", "", "  XX X"}, 4, 5, 0},
        {"two broken fours", {"", "    X", "    X", "", "    X", "  XX X"}, 4, 5, WZQ_RS_DOUBLE_FOUR},
        {"open four and a three", {"", "", "", "     X", "     X", "  XXX"}, 5, 5, 0},
        {"double three", {"", "", "", "", "     X", "     X", "   XX", "", ""}, 5, 6, WZQ_RS_DOUBLE_THREE},
        {"three closed by white", {"", "", "", "", "     X", "     X", "  OXX", "", ""}, 5, 6, 0},
        {"three at the edge", {"", "", "", "", "X", "X", ".XX", "", ""}, 0, 6, 0},
    };
    for (Case& c : cases) {
        TKXWZQBoard board = diagram(c.rows);
        EXPECT_EQ(board.Get_BkFbState(c.x, c.y, WZQ_BLACK), c.expected) << c.name;
        EXPECT_EQ(board.Get_StnInBd(c.x, c.y)->p_col, WZQ_EMPTY) << c.name << ": the point is restored";
    }
}

TEST(WZQAnalysis, LineShapes) {
    TKXWZQStone e1, e2;
    // X B B B o o with the new stone inside the three: closed behind, nothing.
    auto edge = diagram({"", "XXX"});
    EXPECT_EQ(edge.Get_LineShape_H(1, 1, WZQ_BLACK, WZQ_WHITE, e1, e2), WZQ_LS_NONE);
    // B B B o B with open ends: a four.
    auto broken = diagram({"", "  XXX X"});
    EXPECT_EQ(broken.Get_LineShape_H(3, 1, WZQ_BLACK, WZQ_WHITE, e1, e2), WZQ_LS_FOUR);
    // An open three reports both extension points.
    auto three = diagram({"", "   XXX"});
    EXPECT_EQ(three.Get_LineShape_H(4, 1, WZQ_BLACK, WZQ_WHITE, e1, e2), WZQ_LS_OPEN_THREE);
    EXPECT_TRUE(e1.Is_EqualPos(TKXWZQStone(2, 1)));
    EXPECT_TRUE(e2.Is_EqualPos(TKXWZQStone(6, 1)));
    // A split three reports its gap.
    auto split = diagram({"", "   XX X"});
    EXPECT_EQ(split.Get_LineShape_H(4, 1, WZQ_BLACK, WZQ_WHITE, e1, e2), WZQ_LS_SPLIT_THREE);
    EXPECT_TRUE(e1.Is_EqualPos(TKXWZQStone(5, 1)));
    EXPECT_TRUE(e2.Is_EqualPos(TKXWZQStone(-1, -1)));
}

TEST(WZQAnalysis, ThreeWithForbiddenExtensionsDoesNotCount) {
    // P = (7, 7): a horizontal three 6-8 and a vertical three 6-8.
    const std::initializer_list<const char*> threes = {"", "", "", "", "", "", "       X", "      X X", "       X"};
    EXPECT_EQ(diagram(threes).Get_BkFbState(7, 7, WZQ_BLACK), WZQ_RS_DOUBLE_THREE);
    // The same, with stones that make both extension points of the
    // horizontal three (5, 7) and (9, 7) double fours: that three no longer counts.
    auto board = diagram(
        {"", "", "", "", "     X", "     X", "     X X", "      X X", "       X X", "         X", "         X"});
    EXPECT_EQ(board.Get_BkFbState(5, 7, WZQ_BLACK), 0) << "alone, not yet a four";
    EXPECT_EQ(board.Get_BkFbState(7, 7, WZQ_BLACK), 0);
}

TEST(WZQAnalysis, ThreeStillCountsWhenOnlyOneSideWouldMakeSix) {
    // Horizontal three 6-8 through P = (7, 7); (5, 7) would make six down
    // column 5, but the forward side can still become an open four.
    auto board = diagram({"", "", "", "", "", "     X", "     X X", "      X X", "     X X", "     X", "     X"});
    EXPECT_EQ(board.Get_BkFbState(7, 7, WZQ_BLACK), WZQ_RS_DOUBLE_THREE);
}

// Seeded random middle-game positions: every verdict is the same under the
// eight symmetries of the board.
TEST(WZQAnalysis, VerdictsInvariantUnderSymmetries) {
    constexpr int n = 15;
    std::mt19937 rng(20261213);
    auto transform = [](int s, int x, int y) -> std::pair<int, int> {
        const int fx = (s & 1) ? n - 1 - x : x;
        const int fy = (s & 2) ? n - 1 - y : y;
        return (s & 4) ? std::pair{fy, fx} : std::pair{fx, fy};
    };
    for (int round = 0; round < 30; ++round) {
        std::vector<std::tuple<int, int, int>> stones;
        std::uniform_int_distribution<int> coord(2, n - 3), count(20, 60);
        const int total = count(rng);
        for (int i = 0; i < total; ++i) stones.emplace_back(coord(rng), coord(rng), i % 2 ? WZQ_WHITE : WZQ_BLACK);
        std::vector<TKXWZQBoard> boards(8);
        for (int s = 0; s < 8; ++s) {
            boards[static_cast<size_t>(s)].Ini_BdRoad(n);
            for (auto [x, y, c] : stones) {
                auto [tx, ty] = transform(s, x, y);
                auto& b = boards[static_cast<size_t>(s)];
                if (b.Get_StnInBd(tx, ty)->p_col == WZQ_EMPTY) b.Std_AddOneStn(tx, ty, c);
            }
        }
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const int forbidden = boards[0].Get_BkFbState(x, y, WZQ_BLACK);
                const int five = boards[0].Get_FiveState(x, y, true, WZQ_BLACK);
                for (int s = 1; s < 8; ++s) {
                    auto [tx, ty] = transform(s, x, y);
                    auto& b = boards[static_cast<size_t>(s)];
                    ASSERT_EQ(b.Get_BkFbState(tx, ty, WZQ_BLACK), forbidden) << round << " " << x << "," << y;
                    ASSERT_EQ(b.Get_FiveState(tx, ty, true, WZQ_BLACK), five);
                }
            }
    }
}

TEST(WZQBoard, NinthStoneIsFirstJudgedAndRuleSwitch) {
    for (bool placeForbidden : {true, false}) {
        Opening o;
        o.board.Ini_BdRoad(15);
        o.board.set_FbStsRule(placeForbidden);
        for (auto [x, y, c] : {std::tuple{7, 7, 1}, {6, 6, 2}, {9, 7, 1}, {0, 0, 2}, {8, 8, 1}, {14, 14, 1}})
            ASSERT_EQ(o.play(x, y, c), WZQ_RS_PLACED) << x << "," << y;
        ASSERT_EQ(o.play(14, 14, WZQ_WHITE), WZQ_RS_OFFER_REMOVED);
        ASSERT_EQ(o.play(0, 14, WZQ_WHITE), WZQ_RS_PLACED);  // move 6
        ASSERT_EQ(o.play(8, 9, WZQ_BLACK), WZQ_RS_PLACED);   // move 7
        EXPECT_FALSE(o.board.Gm_CanJdgBkFbSts());
        ASSERT_EQ(o.play(14, 0, WZQ_WHITE), WZQ_RS_PLACED);  // move 8
        EXPECT_TRUE(o.board.Gm_CanJdgBkFbSts());
        // Move 9 at (8, 7) makes the open threes 7-9 across and 7-9 down.
        EXPECT_EQ(o.play(8, 7, WZQ_BLACK), WZQ_RS_DOUBLE_THREE);
        EXPECT_EQ(o.board.Get_StnInBd(8, 7)->p_col, placeForbidden ? WZQ_BLACK : WZQ_EMPTY);
        EXPECT_EQ(o.board.moveCount(), placeForbidden ? 9 : 8);
    }
}

TEST(WZQBoard, ExactFiveWinsOverOverline) {
    Opening o;
    o.board.Ini_BdRoad(15);
    // Replay a game without rules, then judge a black stone that makes six
    // across and exactly five down through (3, 5).
    for (auto [x, y] : {std::pair{0, 5}, {1, 5}, {2, 5}, {4, 5}, {5, 5}, {3, 1}, {3, 2}, {3, 3}, {3, 4}})
        ASSERT_EQ(o.board.QP_SetStone(x, y, WZQ_BLACK), WZQ_RS_PLACED);
    EXPECT_EQ(o.play(3, 5, WZQ_BLACK), WZQ_RS_FIVE);
}

}  // namespace
