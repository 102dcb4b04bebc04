// Text routines, point-list operations and the valued point list.

#include "engine/PointLists.h"

#include <gtest/gtest.h>

namespace point_lists_test {

using namespace nuvrad;

namespace {

CGroup listOf(std::initializer_list<XY> points, int colour = 0) {
    CGroup g;
    g.points = points;
    g.colour = colour;
    return g;
}

TEST(PointListsTest, TextRoutines) {
    EXPECT_EQ(IntToText(-5), "-5");
    // The width is a minimum: 7 is filled up with zeros, while 1234 keeps its four digits at width
    // 3.
    EXPECT_EQ(PaddedDecimal(7, 3), "007");
    EXPECT_EQ(PaddedDecimal(1234, 3), "1234");
    EXPECT_EQ(HexText(255, 4), "00FF");
    EXPECT_EQ(HexText(0xABC, 0), "ABC");
    std::string text = "  ab \t cd";
    // Taking a word also drops the blanks on both sides of it, so the rest starts directly at
    // "cd".
    EXPECT_EQ(TakeWord(text), "ab");
    EXPECT_EQ(text, "cd");
    EXPECT_EQ(TakeWord(text), "cd");
    EXPECT_EQ(text, "");
    EXPECT_EQ(TakeWord(text), "");
    std::string lines = "first\r\n\r\n  second\nthird";
    // The empty line and the indentation of the following line go together with the line taken.
    EXPECT_EQ(TakeLine(lines), "first");
    EXPECT_EQ(lines, "second\nthird");
    EXPECT_EQ(TakeLine(lines), "second");
    EXPECT_EQ(TakeLine(lines), "third");
    EXPECT_EQ(lines, "");
}

TEST(PointListsTest, FindCopyAndSetOperations) {
    const XY a = makeXY(1, 1), b = makeXY(2, 1), c = makeXY(5, 5);
    EXPECT_EQ(CGroup{}.Find(a), -1);
    CGroup twice = listOf({b, a, a});
    // With duplicates the first position counts: a stands at 1 and 2 in {b, a, a}.
    EXPECT_EQ(twice.Find(a), 1);
    CGroup copy = listOf({c}, 2);
    // An empty source still replaces everything: the old point c goes and the colour changes from
    // 2 to 1.
    copy.Copy(listOf({}, 1));
    EXPECT_TRUE(copy.points.empty());
    EXPECT_EQ(copy.colour, 1);

    // One occurrence is removed per call, so the second a stays; the result is the number removed.
    EXPECT_EQ(RemovePoint(twice, a), 1);
    EXPECT_EQ(twice.points, (std::vector<XY>{b, a}));
    EXPECT_EQ(RemovePoint(twice, c), 0);
    CGroup list = listOf({a, b, c});
    // The order of the reduced list survives, not that of the argument: {a, b, c} kept by {c, a}
    // gives {a, c}.
    KeepPointsOf(list, listOf({c, a}));
    EXPECT_EQ(list.points, (std::vector<XY>{a, c}));
    EXPECT_EQ(CommonCount(list, listOf({c, b})), 1);
    // Source and destination are the same list here. Two points are appended and the duplicates
    // stay, which gives four.
    EXPECT_EQ(AppendAll(list, list), 2);
    EXPECT_EQ(list.points.size(), 4u);
    // 100 is the answer when one side has no points to measure.
    EXPECT_EQ(NearestDistance(CGroup{}, a), 100);
    // Distances are squared: (4,3) to c = (5,5) is 1 + 4 = 5, to a = (1,1) it is 9 + 4 = 13, and
    // the smaller one counts.
    EXPECT_EQ(NearestDistance(listOf({a, c}), makeXY(4, 3)), 5);
    EXPECT_EQ(NearestDistanceToList(listOf({a}), CGroup{}), 100);
}

TEST(PointListsTest, NeighboursLibertiesAndConnectedParts) {
    BoardValueMap map(5);
    const XY s1 = makeXY(2, 2), s2 = makeXY(3, 2), other = makeXY(2, 3);
    map.set(s1, 1);
    map.set(s2, 1);
    map.set(other, 2);
    const CStrn string(map, s2);
    // The start was s2, yet s1 comes first: the stones are listed in board order, not in the order
    // of the search.
    EXPECT_EQ(string.points, (std::vector<XY>{s1, s2}));
    EXPECT_EQ(string.colour, 1);
    // Liberties are appended behind the stones, so this works on a copy and leaves the string
    // intact for the checks below. Two stones and five empty neighbours make 7.
    CGroup libs = string;
    AddLiberties(libs, map);
    // (1,2) (2,1) from the first stone, (3,1) (4,2) (3,3) from the second; (2,3) is a stone.
    EXPECT_EQ(libs.points.size(), 7u);
    EXPECT_EQ(libs.Find(other), -1);
    EXPECT_TRUE(TouchesPoint(string, other));
    // One touching point is enough: (5,5) is far away, but (4,2) is next to s2.
    EXPECT_TRUE(TouchesList(string, listOf({makeXY(5, 5), makeXY(4, 2)})));
    CGroup out;
    // Only s1 = (2,2) is beside (2,1); s2 = (3,2) is a diagonal neighbour and does not count.
    EXPECT_EQ(CollectNeighbours(string, makeXY(2, 1), out), 1);
    EXPECT_EQ(MarkPoints(string, map, 9), 2);
    EXPECT_EQ(map.at(s1), 9);

    CGroup scattered = listOf({makeXY(1, 1), makeXY(4, 4), makeXY(2, 1), makeXY(3, 1), makeXY(4, 5)}, 2);
    CGroup part;
    // The part grows from the first point of the list: (1,1) reaches (2,1), and that reaches
    // (3,1). These move to the new list with the colour, and the unconnected points remain in
    // their order.
    TakeConnected(part, scattered);
    EXPECT_EQ(part.points, (std::vector<XY>{makeXY(1, 1), makeXY(2, 1), makeXY(3, 1)}));
    EXPECT_EQ(part.colour, 2);
    EXPECT_EQ(scattered.points, (std::vector<XY>{makeXY(4, 4), makeXY(4, 5)}));
}

TEST(PointListsTest, AStringIsMarkedAndCollectedRowByRowAndTheMarksComeOff) {
    BoardValueMap map(5);
    const XY a = makeXY(2, 2), b = makeXY(3, 2), c = makeXY(3, 3), other = makeXY(2, 3);
    for (const XY p : {a, b, c}) map.set(p, 1);
    map.set(other, 2);
    // Marks are written into the map itself, so this snapshot shows whether collecting takes them
    // all off again.
    const std::vector<int> before = map.cells;

    EXPECT_EQ(MarkGroupAt(map, c), 3);
    EXPECT_EQ(map.markColour, 1);
    // A marked stone holds its colour plus 10, here 1 + 10, while the neighbour of the other
    // colour keeps its plain 2.
    EXPECT_EQ(map.at(a), 11);
    EXPECT_EQ(map.at(other), 2);
    // The list already holds b: it is counted and its mark comes off, but
    // it is not appended again.
    CGroup list = listOf({b});
    EXPECT_EQ(CollectMarkedStones(map, list), 3);
    EXPECT_EQ(list.points, (std::vector<XY>{b, a, c}));
    EXPECT_EQ(map.cells, before);

    // Starting on an empty point marks nothing and also resets markColour, which was 1 from the
    // string before.
    EXPECT_EQ(MarkGroupAt(map, makeXY(5, 5)), 0);
    EXPECT_EQ(map.markColour, 0);
    EXPECT_EQ(map.cells, before);

    // Rebuilding keeps the points already held.
    CStrn string(map, other);
    EXPECT_EQ(string.points, (std::vector<XY>{other}));
    EXPECT_EQ(string.colour, 2);
    // The colour follows the string rebuilt at a, although the list still holds the stone of
    // colour 2 at its front.
    string.Rebuild(map, a);
    EXPECT_EQ(string.points, (std::vector<XY>{other, a, b, c}));
    EXPECT_EQ(string.colour, 1);
    EXPECT_EQ(map.cells, before);
}

TEST(PointListsTest, ValuedPointsStayInDescendingOrderWithinTheirMaximum) {
    ValuedPointList list;
    // The arguments after the list are point, value and maximum length.
    InsertByValue(list, 1, 5, 3);
    InsertByValue(list, 2, 9, 3);
    InsertByValue(list, 3, 5, 3);  // behind the equal value
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].point, 2);
    EXPECT_EQ(list[1].point, 1);
    EXPECT_EQ(list[2].point, 3);
    InsertByValue(list, 4, 1, 3);  // smaller than the smallest of a full list
    EXPECT_EQ(list.size(), 3u);
    // The full list has the values 9, 5, 5. The 7 goes in second, and point 3, the later of the
    // two equal ones, drops off the end.
    InsertByValue(list, 5, 7, 3);  // pushes the last one out
    EXPECT_EQ(list[1].point, 5);
    EXPECT_EQ(list.back().point, 1);
    BoardValueMap map(9);
    // The third point, column 12, lies outside the 9 x 9 board. It still counts in the result of
    // 3.
    const ValuedPointList on{{makeXY(1, 1), 4}, {makeXY(9, 9), -2}, {makeXY(12, 1), 3}};
    EXPECT_EQ(AddValuesToMap(on, map), 3);
    EXPECT_EQ(map.at(makeXY(1, 1)), 4);
    EXPECT_EQ(map.at(makeXY(9, 9)), -2);
    SubtractValuesFromMap(on, map);
    EXPECT_EQ(map.at(makeXY(1, 1)), 0);
    EXPECT_EQ(CoreReturnOne(), 1);
}

}  // namespace

}  // namespace point_lists_test
