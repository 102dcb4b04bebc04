// Game information texts and values and the point geometry, as tables.

#include "engine/GameTexts.h"
#include "engine/ProfileSettings.h"

#include <gtest/gtest.h>

namespace game_texts_test {

using namespace nuvrad;

namespace {

// Checks the conversions between the text of a game record and the numbers held for it, together
// with the arithmetic on board points. Ranks and results go in through a parser and come back out
// through text functions, so one table row pins both ends. The tests on game information and
// player names are sequences instead: one GameInfo is carried from step to step, and a later
// expectation depends on the calls before it. Names also need a list object, which a small stub
// supplies.
TEST(GameTextsTest, RankTextsAndCodes) {
    struct Case {
        const char* text;
        int code;
        const char* shown;
        const char* shortText;
    };
    // Kyu n is held as 1 - n, dan n as n and professional n as 7 + n, so 30k is -29 and 3p is 10.
    // Unreadable text gives -30, and 31k lands on the same value. 10p still parses to 17 but has
    // no text, so the parser accepts more than the two text functions can show.
    const Case cases[] = {
        {"1k", 0, "1级", "1k"},           {"30k", -29, "30级", "30k"},      {"1d", 1, "初段", "1d"},
        {"7D", 7, "7段", "7d"},           {"1p", 8, "专业初段", "1p"},      {"3P", 10, "专业3段", "3p"},
        {"abc", -30, "<未知>", "<未知>"}, {"31k", -30, "<未知>", "<未知>"}, {"10p", 17, "<未知>", "<未知>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRankText(c.text), c.code);
        EXPECT_EQ(RankText(c.code), c.shown);
        EXPECT_EQ(RankShortText(c.code), c.shortText);
    }
}

TEST(GameTextsTest, ClockAndPointTexts) {
    EXPECT_EQ(ClockText(3725), "1:02:05");
    // Column letters skip I, so column 8 is H and column 9 is J; the row number is printed as it
    // stands.
    EXPECT_EQ(PointText(makeXY(9, 4)), "J4");
    EXPECT_EQ(PointText(makeXY(8, 10)), "H10");
    EXPECT_EQ(PointText(makeXY(1, 19)), "A19");
    EXPECT_EQ(PointText(0), "Pass");
}

TEST(GameTextsTest, HalfPointsMarginsAndResults) {
    // Points are held doubled so that a half stays a whole number: 6.5 becomes 13, and a bare
    // trailing dot adds nothing.
    EXPECT_EQ(ParseHalfPoints("6.5"), 13);
    EXPECT_EQ(ParseHalfPoints("6."), 12);
    EXPECT_EQ(ParseHalfPoints("7"), 14);
    EXPECT_EQ(ParseHalfPoints("R"), ResignMargin);
    EXPECT_EQ(ParseHalfPoints("t"), TimeMargin);
    EXPECT_EQ(ParseHalfPoints("99999999999999999999"), 2000000);  // held, never overflowing
    EXPECT_EQ(HalfPointsText(13), "6.5");
    EXPECT_EQ(HalfPointsText(0), "0.0");

    struct Margin {
        int v;
        int rule;
        const char* text;
    };
    // The value counts half points and the rule picks the unit. Rule 1 divides by four, as one 子
    // is worth two points: 5 gives 1 1/4. Rules 2 and 3 divide by two: -3 gives -1 1/2 and 7 gives
    // 3.5.
    const Margin margins[] = {
        {5, 1, "1又1/4子"}, {2, 1, "半子"}, {8, 1, "2子"},   {10, 1, "2子半"}, {-3, 2, "-1目半"},
        {0, 2, "<无>"},     {1, 2, "半目"}, {7, 3, "3.5点"}, {6, 3, "3点"},    {3, 1, "3/4子"},
    };
    for (const Margin& m : margins) EXPECT_EQ(MarginText(m.v, m.rule), m.text) << m.v << " rule " << m.rule;

    struct Result {
        const char* text;
        int winner;
        int margin;
        const char* sgf;
        const char* shown;
    };
    // 2.5 points are margin 5, shown in the unit of rule 1 because a fresh GameInfo is used. Text
    // without a known result leaves winner 0 and comes back unchanged from both text functions.
    const Result results[] = {
        {"W+R", 2, ResignMargin, "W+R", "白中盘胜"},
        {"b+2.5", 1, 5, "B+2.5", "黑胜1又1/4子"},
        {"0", 3, 0, "0", "和局"},
        {"Void", 0, 0, "Void", "Void"},
        {"W+T", 2, TimeMargin, "W+T", "白超时胜"},
    };
    for (const Result& r : results) {
        SCOPED_TRACE(r.text);
        GameInfo info;
        info.ParseResult(r.text);
        EXPECT_EQ(info.winner, r.winner);
        // Only a win has a margin to compare; the 0 in the other rows is a filler.
        if (r.winner == 1 || r.winner == 2) {
            EXPECT_EQ(info.margin, r.margin);
        }
        EXPECT_EQ(info.ResultSgfText(), r.sgf);
        EXPECT_EQ(info.ResultText(), r.shown);
    }
}

TEST(GameTextsTest, GameInformationValues) {
    GameInfo info;
    info.ParseDate("2008-05-31");
    EXPECT_EQ(info.year, 2008);
    EXPECT_EQ(info.month, 5);
    EXPECT_EQ(info.day, 31);
    EXPECT_EQ(info.DateText(), "2008年5月31日");
    // Month 13 rejects the whole date: the three numbers of the earlier date are cleared, yet the
    // text is kept for display.
    info.ParseDate("2008-13-01");
    EXPECT_EQ(info.year + info.month + info.day, 0);
    EXPECT_EQ(info.DateText(), "2008-13-01");

    info.ParseSize("1");
    EXPECT_EQ(info.size, 19);
    info.ParseSize("13");
    EXPECT_EQ(info.SizeText(), "13 X 13");
    info.ParseRule("japanese");
    EXPECT_EQ(info.rule, 2);
    info.ParseRule("AGA");
    EXPECT_EQ(info.RuleText(), "AGA");
    info.ParseHandicap("-1");
    EXPECT_EQ(info.HandicapText(), "-1");
    info.ParseHandicap("0");
    EXPECT_EQ(info.HandicapText(), "<无>");
    info.ParseTime("90");
    EXPECT_EQ(info.TimeText(), "每方90分钟");

    info.blackType = 1;
    info.blackName = "engine";
    info.whiteName = "me";
    EXPECT_EQ(info.ComputerColour(), 1);
    // A positive value is a win for black and a negative one for white, so -7 makes white the
    // winner.
    info.ResultFromValue(-7);
    EXPECT_EQ(info.winner, 2);
    EXPECT_EQ(info.ResultForHuman(), 7);  // the computer (black) lost
    // The swap moves the players but not the result. White still wins by 7, but white is now the
    // computer, so the human's view turns from 7 to -7.
    info.SwapPlayers();
    EXPECT_EQ(info.ComputerColour(), 2);
    EXPECT_EQ(info.ResultForHuman(), -7);
    info.BothHuman();
    EXPECT_EQ(info.ComputerColour(), 0);
    EXPECT_EQ(info.blackName, "人");
    EXPECT_EQ(info.ColourOfTypeTwo(), 0);
    info.whiteType = 2;
    EXPECT_EQ(info.ColourOfTypeTwo(), 2);
    // With both sides of type 2, black is the one reported.
    info.blackType = 2;
    EXPECT_EQ(info.ColourOfTypeTwo(), 1);
}

TEST(GameTextsTest, PointGeometry) {
    for (const XY p : {makeXY(0, 3), makeXY(3, 0), makeXY(-1, 3), makeXY(10, 3), makeXY(3, 10)})
        EXPECT_FALSE(IsOnBoard(p, 9)) << p;
    EXPECT_TRUE(IsOnBoard(makeXY(9, 9), 9));
    const XY c = makeXY(5, 5);
    // Seen from (5, 5), codes 0 to 3 are the straight directions west, north, east and south, with
    // y growing southwards. Codes 4 to 7 are the diagonals south-west, north-west, north-east and
    // south-east; (7, 8) shows that they need not be exact diagonals. A point compared with itself
    // gives 1.
    const int codes[] = {DirectionCode(c, makeXY(3, 5)), DirectionCode(c, makeXY(5, 2)), DirectionCode(c, makeXY(6, 5)),
                         DirectionCode(c, makeXY(5, 9)), DirectionCode(c, makeXY(4, 6)), DirectionCode(c, makeXY(4, 4)),
                         DirectionCode(c, makeXY(6, 4)), DirectionCode(c, makeXY(7, 8)), DirectionCode(c, c)};
    const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(codes[i], expected[i]) << i;
    EXPECT_EQ(PointDistance(makeXY(1, 1), makeXY(4, 3)), 8);
    // The offset holds absolute differences: 4 - 1 is 3, and 3 against 5 is 2.
    EXPECT_EQ(PointOffset(makeXY(4, 3), makeXY(1, 5)), makeXY(3, 2));
    EXPECT_EQ(EdgeOctant(makeXY(8, 3), 9), 4 | 1);
    EXPECT_EQ(EdgeOctant(makeXY(2, 7), 9), 2 | 1);
    EXPECT_EQ(StepTowards(makeXY(2, 7), makeXY(5, 7)), makeXY(3, 7));
    // The coordinates are exchanged to (5, 2) and then x is negated. The other order would give
    // (5, -2), so the order matters; the result is an offset, not a point on the board.
    EXPECT_EQ(SymmetryTransform(makeXY(2, 5), 1 | 4), makeXY(-5, 2));
    CGroup list;
    list.points = {makeXY(4, 5), makeXY(5, 6), makeXY(6, 6)};
    // Only points sharing a side count, so the diagonal (6, 6) is left out.
    EXPECT_EQ(NeighbourCount(c, list), 2);
    EXPECT_TRUE(IsNeighbour(c, makeXY(5, 4)));
    EXPECT_FALSE(IsNeighbour(c, makeXY(6, 6)));
}

// Returns the position itself as the rank, so a level code taken from the list can be told by its
// position.
struct Names : CComputerNames {
    int RankOfPosition(int position) const override { return position; }
};

TEST(GameTextsTest, ComputerPlayersAreNamedFromTheirLists) {
    Names names;
    // The two lists differ in every entry, so a name taken from the wrong one would show.
    names.first = {"c0", "c1", "c2", "c3"};
    names.second = {"d0", "d1", "d2", "d3"};
    GameInfo info;
    info.SetPlayerName(1, "computer:2", names);
    EXPECT_EQ(info.blackName, "c2");
    EXPECT_EQ(info.blackType, 1);
    EXPECT_EQ(info.DisplayName(1, names), "Computer:2");
    info.SetPlayerName(2, "Computer:9", names);  // beyond the list: the text itself
    EXPECT_EQ(info.whiteName, "Computer:9");
    EXPECT_EQ(info.whiteType, 0);
    EXPECT_EQ(info.ComputerPosition(names), 2);
    EXPECT_EQ(info.ComputerLevelCode(names), 2);
    info.ComputerAgainstChallenger(0, names);
    EXPECT_EQ(info.blackName, "c0");
    EXPECT_EQ(info.DisplayName(1, names), "c0");  // position 0 shows the stored name
    // Position 0 gives 9 here although the stub ranks it 0, so this code does not come from the
    // list.
    EXPECT_EQ(info.ComputerLevelCode(names), 9);
    EXPECT_EQ(info.whiteName, "挑战者");
    info.BothHuman();
    EXPECT_EQ(info.ComputerPosition(names), -1);
    EXPECT_EQ(info.ComputerLevelCode(names), 6);
}

TEST(GameTextsTest, DiagonalSidesAndEdgeSteps) {
    const XY c = makeXY(5, 5);
    // Both fields use the direction codes: (2, 6) is three columns west and one row south, hence
    // diagonal 4, and the longer part, west, gives side 0.
    EXPECT_EQ(DiagonalAndNearerSide(c, makeXY(2, 6)).diagonal, 4);
    EXPECT_EQ(DiagonalAndNearerSide(c, makeXY(2, 6)).side, 0);
    EXPECT_EQ(DiagonalAndNearerSide(c, makeXY(6, 1)).diagonal, 6);
    EXPECT_EQ(DiagonalAndNearerSide(c, makeXY(6, 1)).side, 1);
    EXPECT_EQ(DiagonalAndNearerSide(c, makeXY(5, 8)).diagonal, 4);  // the same column counts as west
    // (2, 7) on 9 lines: the west edge is nearer (2 against 3).
    const auto steps = EdgeSteps(makeXY(2, 7), 9);
    // The first pair of steps runs across the nearer edge, inwards and then outwards; the second
    // pair goes towards the other edge and then back from it.
    EXPECT_EQ(steps[0], makeXY(3, 7));
    EXPECT_EQ(steps[1], makeXY(1, 7));
    EXPECT_EQ(steps[2], makeXY(2, 8));
    EXPECT_EQ(steps[3], makeXY(2, 6));
}

}  // namespace

}  // namespace game_texts_test
