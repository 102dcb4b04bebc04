// The board view manager base: pixels to points, playing stones with marks and
// sounds, the layer cache, handicap stones and the territory estimate.
#include "GoViewTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

namespace go_show_manager_test {

using namespace goview;

namespace {

using gocolour::Black;
using gocolour::Empty;
using gocolour::White;

// Rows are y from the top, columns x from the left: 'X' black, 'O' white.
void setUp(TKXGoShowManager& manager, const std::vector<const char*>& rows) {
    // Only 'X' and 'O' add a stone, so a dot or an empty string leaves that part of the board as
    // it was. Tests use this to add stones near the bottom in the middle of a game, giving "" for
    // the rows above. Stones go in through add_BoardStone(), without a move being played.
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; rows[size_t(y)][x] != '\0'; ++x) {
            const char c = rows[size_t(y)][x];
            if (c == 'X' || c == 'O') manager.add_BoardStone(x, y, c == 'X' ? Black : White);
        }
}

bool anyPixel(QRgb p) { return qAlpha(p) > 0; }

}  // namespace

// ---- pixels to points ----

TEST(GoShowManager, PixelsToPointsAtEverySizeAndZoom) {
    struct Zoom {
        QSize panel;
        bool coordinates;
    };
    // The largest panel comes with and without coordinates, so the mapping is checked for both
    // settings at one size as well as across sizes.
    const Zoom zooms[] = {{{240, 230}, false}, {{520, 500}, true}, {{1000, 760}, false}, {{1000, 760}, true}};
    BoardView view(19);
    // Taken once and used across every road change and resize below, so the manager has to keep
    // the same painter object throughout.
    const TKXGoShowLayerCtrl& painter = view.manager->Ctrl_Show();
    for (const int road : {9, 13, 19}) {
        view.manager->game_resetRoad(road);
        for (const Zoom& zoom : zooms) {
            view.panel.resize(zoom.panel);
            // draw_boardcod() takes no wanted state and works as a switch, so it is called only
            // when the current setting differs from the wanted one.
            if (painter.is_drawcod() != zoom.coordinates) view.manager->draw_boardcod();
            const int m = painter.board_presize();
            const int w = painter.board_Width();
            const int cell = painter.cell_Size();
            const QString where =
                QStringLiteral("%1 lines in %2x%3").arg(road).arg(zoom.panel.width()).arg(zoom.panel.height());
            // The grid has one cell per line, not one per gap: 19 lines take 19 cells plus a
            // margin on both sides. The loops below derive their bounds from this, so a mismatch
            // ends the test here.
            ASSERT_EQ(w, cell * road + 2 * m) << where.toStdString();
            // Every pixel inside the grid belongs to the point whose cell holds it.
            for (int y = m + 1; y < w - m; ++y)
                for (int x = m + 1; x < w - m; x += 3) {
                    // Every row but only every third column is tried, which still lands in each
                    // cell and keeps the loop short. Line m itself belongs to the margin; the
                    // grid's pixels run from m + 1 to w - m - 1.
                    const QPoint p = view.manager->get_MouseBoardPos(x, y);
                    ASSERT_TRUE(painter.cell_Rect(p.x(), p.y()).contains(x, y))
                        << where.toStdString() << " pixel " << x << "," << y;
                }
            // The margin pixels and everything outside give no point.
            for (const QPoint& px : {QPoint(m, m + 5), QPoint(m + 5, m), QPoint(w - m, m + 5), QPoint(m + 5, w - m),
                                     QPoint(-3, 40), QPoint(w + 10, w / 2)})
                EXPECT_EQ(view.manager->get_MouseBoardPos(px.x(), px.y()), QPoint(-1, -1)) << where.toStdString();
            // The outermost pixels of the grid must already give the corner points, so no strip
            // along the edge is lost.
            EXPECT_EQ(view.manager->get_MouseBoardPos(m + 1, m + 1), QPoint(0, 0));
            EXPECT_EQ(view.manager->get_MouseBoardPos(w - m - 1, w - m - 1), QPoint(road - 1, road - 1));
        }
    }
}

// With Is_MouseCrt set, a pixel counts only if it lies in the middle half of the cell in both
// directions. For a cell 25 pixels wide q is 6, so offsets 6 to 18 hit the point while 5 and 19
// give (-1, -1).
TEST(GoShowManager, ClickInCentreTakesOnlyTheMiddleHalfOfACell) {
    BoardView view(19, {520, 500});
    const TKXGoShowLayerCtrl& painter = view.manager->Ctrl_Show();
    view.manager->Is_MouseCrt = true;
    const QRect cell = painter.cell_Rect(7, 11);
    const int q = cell.width() / 4;
    const struct {
        int offset;
        bool inside;
    } cases[] = {{q - 1, false}, {q, true}, {cell.width() / 2, true}, {3 * q, true}, {3 * q + 1, false}};
    // All pairs of the five offsets are tried, since one good direction must not make up for a bad
    // one: the middle in x with q - 1 in y is still a miss.
    for (const auto& cx : cases)
        for (const auto& cy : cases) {
            const QPoint expected = cx.inside && cy.inside ? QPoint(7, 11) : QPoint(-1, -1);
            EXPECT_EQ(view.manager->get_MouseBoardPos(cell.left() + cx.offset, cell.top() + cy.offset), expected)
                << "offsets " << cx.offset << "," << cy.offset << " with q " << q;
        }
}

// ---- playing stones ----

TEST(GoShowManager, CapturesPlayOneSoundChosenByTheCount) {
    BoardView view(9);
    TKXGoShowManager& manager = *view.manager;
    // Three different names let the recorded list show which wave was chosen. They are set after
    // the manager exists, so it has to look them up when a move is played.
    view.mix.WAVEHANDLE_GO = "go";
    view.mix.WAVEHANDLE_EATONE = "one";
    view.mix.WAVEHANDLE_EATMORE = "more";
    // Two positions in one. In the top left corner white's (1,0) and (0,1) share their last
    // liberty at (0,0). Lower down three white stones in row 6 are closed in by black from below
    // and the right, leaving the three points above them open.
    setUp(manager, {".OX......", "OX.......", "X........", ".........", ".........", ".........", "OOOX.....",
                    "XXX......", "........."});
    // game_StepOne() plays the colour it is given without asking whose turn it is, which is why
    // black can move several times in a row here.
    EXPECT_EQ(manager.game_StepOne(4, 4, Black), 1);
    EXPECT_EQ(manager.game_StepOne(0, 0, Black), 1) << "captures (1,0) and (0,1)";
    EXPECT_EQ(manager.game_StepOne(3, 5, White), 1);
    EXPECT_EQ(manager.game_StepOne(1, 8, Black), 1);
    EXPECT_EQ(manager.game_StepOne(0, 5, Black), 1);
    EXPECT_EQ(manager.game_StepOne(1, 5, Black), 1);
    EXPECT_EQ(manager.game_StepOne(2, 5, Black), 1) << "captures the three white stones of row 6";
    // One entry per move: a capture replaces the plain move sound instead of being added to it.
    // Two and three captured stones both give "more".
    EXPECT_EQ(view.sound.played, QList<QByteArray>({"go", "more", "go", "go", "go", "go", "more"}));

    // Adds a white stone at (7,8) between two black ones. After black plays (8,7) its last liberty
    // is (8,8), so the next move captures exactly one stone.
    setUp(manager, {"", "", "", "", "", "", "", ".......X.", "......XO."});
    view.sound.played.clear();
    EXPECT_EQ(manager.game_StepOne(8, 7, Black), 1);
    EXPECT_EQ(manager.game_StepOne(8, 8, Black), 1) << "captures the single white stone";
    EXPECT_EQ(view.sound.played, QList<QByteArray>({"go", "one"}));
    EXPECT_EQ(manager.Logic_Board().get_StoneColor(7, 8), Empty);
}

TEST(GoShowManager, ARefusedMoveDrawsAndSoundsNothing) {
    BoardView view(9);
    TKXGoShowManager& manager = *view.manager;
    setUp(manager, {".X", "X."});
    // The repaints caused by setting up the stones must be over before the recorder is installed,
    // or they would be counted against the refused moves.
    view.flush();
    // A deep copy, so that later drawing on the layer cannot change the picture it is compared
    // with.
    const QImage stones = manager.Ctrl_Show().stones_Picture().copy();
    const QImage marks = manager.Ctrl_Show().marks_Picture().copy();
    PaintRecorder recorder(manager.Ctrl_Show());
    // Both neighbours of (0,0) are black and nothing is captured there, so a white stone would
    // have no liberty.
    EXPECT_EQ(manager.game_StepOne(0, 0, White), -1) << "suicide";
    EXPECT_EQ(manager.game_StepOne(1, 0, White), -1) << "occupied";
    // Repaints are queued, so without this flush the recorder would stay empty even if a refused
    // move had asked for one.
    view.flush();
    EXPECT_TRUE(view.sound.played.isEmpty());
    EXPECT_EQ(manager.Ctrl_Show().stones_Picture(), stones);
    EXPECT_EQ(manager.Ctrl_Show().marks_Picture(), marks);
    EXPECT_TRUE(recorder.painted.isEmpty());
    manager.Is_SoundPlay = false;
    EXPECT_EQ(manager.game_StepOne(4, 4, Black), 1);
    EXPECT_TRUE(view.sound.played.isEmpty()) << "sound off";
}

TEST(GoShowManager, LastMoveMarksFollowTheMarkingMode) {
    BoardView view(13);
    TKXGoShowManager& manager = *view.manager;
    const TKXGoShowLayerCtrl& painter = manager.Ctrl_Show();
    // Counts matching pixels of the marks layer within one cell. The checks use loose lower limits
    // for ink that must be there and zero for ink that must be gone, so they don't depend on the
    // exact shape of a digit.
    const auto marks = [&painter](int x, int y, bool (*test)(QRgb)) {
        return countPixels(painter.marks_Picture(), painter.cell_Rect(x, y), test);
    };

    // 0: a triangle on the last move only.
    manager.game_StepOne(3, 3, Black);
    // The second move has to remove the triangle from the first stone as well as draw its own,
    // which is blue on a white stone.
    manager.game_StepOne(9, 9, White);
    EXPECT_EQ(marks(3, 3, &anyPixel), 0);
    EXPECT_GT(marks(9, 9, &isBlue), 10);

    // 1: numbers on every stone, the last one red; the previous one turns to the normal colour.
    manager.to_paintNum();
    // to_paintNum() steps through the modes 0, 1, 2 and back to 0. Switching also redraws the
    // stones already played, so move 1 gets its number now.
    EXPECT_EQ(manager.Mark_Last, 1);
    EXPECT_GT(marks(3, 3, &isLight), 5);
    EXPECT_GT(marks(9, 9, &isRed), 5);
    manager.game_StepOne(3, 9, Black);
    EXPECT_GT(marks(3, 9, &isRed), 5);
    EXPECT_EQ(marks(9, 9, &isRed), 0);
    EXPECT_GT(marks(9, 9, &isDark), 5) << "move 2 in black ink on the white stone";

    // A previous stone captured by the move loses its number.
    setUp(manager, {"", "", "", "", "", "", "", "", "", "", "", ".X", "X"});
    // White's stone at (1,12) has black above and to the left, so its last liberty is (2,12).
    // Black's reply there captures the stone that was the last move a moment ago, and its number
    // must go with it.
    manager.game_StepOne(1, 12, White);
    manager.game_StepOne(2, 12, Black);
    EXPECT_EQ(manager.Logic_Board().get_StoneColor(1, 12), Empty);
    EXPECT_EQ(marks(1, 12, &anyPixel), 0);
    EXPECT_GT(marks(2, 12, &isRed), 5);

    // 2: the last move's number in the normal colour; then back to the triangle.
    manager.to_paintNum();
    EXPECT_EQ(manager.Mark_Last, 2);
    // Mode 2 drops the numbers of the older stones, and the last number is no longer red.
    EXPECT_EQ(marks(3, 3, &anyPixel), 0);
    EXPECT_GT(marks(2, 12, &isLight), 5);
    manager.to_paintNum();
    EXPECT_EQ(manager.Mark_Last, 0);
    // The triangle's colour depends on the stone beneath it: red on black here, blue on white in
    // the first check.
    EXPECT_GT(marks(2, 12, &isRed), 10) << "the triangle on black";
}

TEST(GoShowManager, OneMoveRepaintsOnlyTheCellsItTouches) {
    BoardView view(19, {640, 620});
    TKXGoShowManager& manager = *view.manager;
    const TKXGoShowLayerCtrl& painter = manager.Ctrl_Show();
    // The mode is set directly, so the board is repainted in full afterwards. The flush then
    // clears those repaints before the first recorder starts.
    manager.Mark_Last = 1;
    playSgf(manager, {"pd", "dp", "pq", "dd", "fq", "cn", "qj", "nc", "pf", "jp"});
    manager.to_Repaint();
    view.flush();

    // Builds the area a move may repaint. Cells are extended to the right and downwards only,
    // because that is where the shadow falls.
    const auto touched = [&painter](std::initializer_list<QPoint> points) {
        QRegion region;
        for (const QPoint& p : points) {
            const QRect cell = painter.cell_Rect(p.x(), p.y());
            // The stone reaches one pixel past its cell and its shadow a few more.
            region += cell.adjusted(0, 0, painter.shadow(), painter.shadow());
        }
        return region;
    };
    // The cases form one game and cannot be reordered: each previous point is the move before it,
    // starting with (9,15), which is "jp", the last move of the list above. The stone at (15,16)
    // in the third case is "pq".
    const struct {
        QPoint move;
        int colour;
        QPoint previous;
        std::initializer_list<QPoint> alsoAllowed;
    } cases[] = {
        {{10, 10}, Black, {9, 15}, {}},
        {{16, 3}, White, {10, 10}, {}},
        // Beside an older stone: the stone below-right is repainted over the new shadow.
        {{14, 15}, Black, {16, 3}, {{15, 16}}},
    };
    for (const auto& c : cases) {
        // A new recorder for each move starts with an empty region, so repaints of the earlier
        // case don't carry over.
        PaintRecorder recorder(painter);
        ASSERT_EQ(manager.game_StepOne(c.move.x(), c.move.y(), c.colour), 1);
        view.flush();
        QRegion allowed = touched({c.move, c.previous});
        for (const QPoint& p : c.alsoAllowed) allowed += touched({p});
        EXPECT_TRUE(recorder.painted.intersects(painter.cell_Rect(c.move.x(), c.move.y())));
        EXPECT_TRUE(recorder.painted.intersects(painter.cell_Rect(c.previous.x(), c.previous.y())))
            << "the previous number turns to the normal colour";
        // Subtracting the allowed region leaves exactly what was painted too much, so an empty
        // rest means that no other cell was touched.
        EXPECT_EQ(recorder.painted.subtracted(allowed), QRegion())
            << "move " << c.move.x() << "," << c.move.y() << " repainted " << recorder.painted.boundingRect().width()
            << "x" << recorder.painted.boundingRect().height();
    }
}

// ---- handicap ----

TEST(GoShowManager, HandicapStonesInPlacingOrder) {
    using P = QList<QPoint>;
    // The lists are compared in order, and a larger count does not always extend a smaller one: 5
    // ends with the centre, while 6 has the two side points instead. The corner points mirror each
    // other, as in 18 - 3 = 15, 12 - 3 = 9 and 8 - 2 = 6. Counts 1 and 10 and boards of 10 and 5
    // lines place nothing.
    const struct {
        int count;
        int road;
        P points;
    } cases[] = {
        {2, 19, P{{15, 3}, {3, 15}}},
        {3, 19, P{{15, 3}, {3, 15}, {3, 3}}},
        {4, 19, P{{15, 3}, {3, 15}, {3, 3}, {15, 15}}},
        {5, 19, P{{15, 3}, {3, 15}, {3, 3}, {15, 15}, {9, 9}}},
        {6, 19, P{{15, 3}, {3, 15}, {3, 3}, {15, 15}, {3, 9}, {15, 9}}},
        {7, 19, P{{15, 3}, {3, 15}, {3, 3}, {15, 15}, {3, 9}, {15, 9}, {9, 9}}},
        {8, 19, P{{15, 3}, {3, 15}, {3, 3}, {15, 15}, {3, 9}, {15, 9}, {9, 3}, {9, 15}}},
        {9, 19, P{{15, 3}, {3, 15}, {3, 3}, {15, 15}, {3, 9}, {15, 9}, {9, 3}, {9, 9}, {9, 15}}},
        {4, 13, P{{9, 3}, {3, 9}, {3, 3}, {9, 9}}},
        {5, 9, P{{6, 2}, {2, 6}, {2, 2}, {6, 6}, {4, 4}}},
        {1, 19, P{}},
        {10, 19, P{}},
        {4, 10, P{}},
        {4, 5, P{}},
    };
    BoardView view(19);
    for (const auto& c : cases) {
        view.manager->game_resetRoad(c.road);
        view.manager->game_setYieldStone(c.count);
        const TKXGOHistory& history = view.manager->Logic_Board().play_history();
        EXPECT_EQ(history.yield_stones, c.points) << c.count << " on " << c.road;
        // The loop below reads add_stones by the index of the expected points, so the sizes must
        // agree first.
        ASSERT_EQ(history.add_stones.size(), c.points.size());
        for (int k = 0; k < int(c.points.size()); ++k) {
            EXPECT_EQ(history.add_stones[k], TKXGoStone(c.points[k].x(), c.points[k].y(), Black));
            EXPECT_EQ(view.manager->Logic_Board().get_StoneColor(c.points[k].x(), c.points[k].y()), Black);
            const QRect cell = view.manager->Ctrl_Show().cell_Rect(c.points[k].x(), c.points[k].y());
            EXPECT_LT(qGray(view.manager->Ctrl_Show().stones_Picture().pixel(cell.center())), 100) << "drawn";
        }
        EXPECT_TRUE(history.stone_id.isEmpty()) << "handicap stones are no moves";
    }
}

// ---- territory estimate ----

TEST(GoShowManager, EstimateCountsTerritoryDeadStonesAndPrisoners) {
    // Owner maps by hand: dead stones count for the area's owner twice, once as
    // their point and once as prisoners, and prisoners from play count once.
    TKXGoBoard board(9);
    QList<QPoint> result;
    // The white stone in the corner is left with one liberty at (1,0), which black takes. That
    // gives the one prisoner from play, while the stones put in with add_Stone() below stay on the
    // board.
    board.set_Stone(0, 1, Black, result);
    board.set_Stone(0, 0, White, result);
    board.set_Stone(1, 0, Black, result);  // captures the white stone at (0, 0)
    ASSERT_EQ(board.dead_white(), 1);
    board.add_Stone(4, 4, White);  // dead inside black's area
    board.add_Stone(7, 7, White);
    board.add_Stone(8, 7, Black);  // dead inside white's area
    QList<qint32> owners(81, 0);
    // The owner map runs column by column, so on 9 lines (4,4) is entry 40 and (8,8) entry 80. The
    // values are 1 for black, -1 for white and 0 for nobody.
    const auto at = [](int x, int y) { return x * 9 + y; };
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 9; ++y)
            owners[at(x, y)] = 1;  // columns 0-4: black's, 45 points with 2 black stones and 1 white
    for (int y = 5; y < 9; ++y)
        for (int x = 6; x < 9; ++x) owners[at(x, y)] = -1;  // 12 points of white's with one white and one black stone
    const TKXGoOrbitCounts counts = TKXGoShowManager::count_Orbit(board, owners);
    // Just the dead stone at (4,4): the prisoner captured earlier is not in this count, though it
    // does enter black's score.
    EXPECT_EQ(counts.dead_white, 1);
    EXPECT_EQ(counts.dead_black, 1);
    EXPECT_EQ(counts.live_black, 2);
    EXPECT_EQ(counts.live_white, 1);
    EXPECT_EQ(counts.score_black, (45 - 2) + 1 + 1) << "43 points but black's own stones, dead white, prisoner";
    EXPECT_EQ(counts.score_white, (12 - 1) + 1 + 0);
    // The list starts with the live stones of black and white, followed by the two scores and then
    // the dead stones.
    EXPECT_EQ(counts.toList(), QList<int>({2, 1, 45, 12, 1, 1}));

    // An empty board owned by black throughout scores all 81 points, with no stones to take off.
    TKXGoBoard empty(9);
    const TKXGoOrbitCounts none = TKXGoShowManager::count_Orbit(empty, QList<qint32>(81, 1));
    EXPECT_EQ(none.toList(), QList<int>({0, 0, 81, 0, 0, 0}));
}

TEST(GoShowManager, EstimateFromTheEngineIsDrawnAsSquares) {
    BoardView view(9, {520, 500}, Engine::Fake);
    TKXGoShowManager& manager = *view.manager;
    // The stand-in engine answers the stones as owners and the last point as white's.
    setUp(manager, {"X", "", "", "...O"});
    const auto counts = manager.orbit_calc();
    ASSERT_TRUE(counts.has_value());
    EXPECT_TRUE(manager.IsOrbit_Judge());
    // Black owns one point and has a stone on it, which leaves 0. White owns (3,3) and (8,8), and
    // taking off the stone at (3,3) leaves 1.
    EXPECT_EQ(*counts, QList<int>({1, 1, 0, 1, 0, 0}));
    EXPECT_EQ(manager.BK_Oribt()[0], 1);
    EXPECT_EQ(manager.BK_Oribt()[3 * 9 + 3], -1);
    EXPECT_EQ(manager.BK_Oribt()[80], -1);
    const TKXGoShowLayerCtrl& painter = manager.Ctrl_Show();
    const auto squares = [&painter](int x, int y) {
        return countPixels(painter.rctmarks_Picture(), painter.cell_Rect(x, y), &anyPixel);
    };
    EXPECT_GT(countPixels(painter.rctmarks_Picture(), painter.cell_Rect(8, 8), &isLight), 20)
        << "a white square on white's empty point";
    EXPECT_EQ(squares(0, 0), 0) << "no square on a live stone";
    EXPECT_EQ(squares(4, 4), 0) << "no square on nobody's point";
    EXPECT_TRUE(view.boxes.asked.isEmpty());

    // Cancelling must end the judging state and also wipe the whole layer of squares, not just the
    // cells checked above.
    manager.orbit_cancel();
    EXPECT_FALSE(manager.IsOrbit_Judge());
    EXPECT_EQ(countPixels(painter.rctmarks_Picture(), painter.rctmarks_Picture().rect(), &anyPixel), 0);
}

TEST(GoShowManager, AFailedEstimateShowsAMessageAndKeepsTheShownOne) {
    BoardView view(9, {520, 500}, Engine::Fake);
    TKXGoShowManager& manager = *view.manager;
    setUp(manager, {"X", "", "", "...O"});
    ASSERT_TRUE(manager.orbit_calc().has_value());
    const QList<int> shown = manager.BK_Oribt();
    const QImage squares = manager.Ctrl_Show().rctmarks_Picture().copy();

    // This folder does not exist, so the second estimate fails while the first one's map and
    // squares are still on show.
    view.mix.file_path = view.host.dir.filePath(QStringLiteral("nowhere"));
    EXPECT_FALSE(manager.orbit_calc().has_value());
    ASSERT_EQ(view.boxes.asked.size(), 1);
    EXPECT_EQ(view.boxes.asked[0].text, QStringLiteral("形势判断没有完成"));
    EXPECT_TRUE(view.boxes.asked[0].onlyQuit);
    EXPECT_TRUE(manager.IsOrbit_Judge());
    EXPECT_EQ(manager.BK_Oribt(), shown);
    EXPECT_EQ(manager.Ctrl_Show().rctmarks_Picture(), squares);

    // Without any estimate before, a failure leaves no map that could pass for a result.
    BoardView fresh(19);
    // This view has no engine library from the start, so nothing was shown before the failure.
    EXPECT_FALSE(fresh.manager->orbit_calc().has_value());
    EXPECT_EQ(fresh.boxes.asked.size(), 1);
    EXPECT_FALSE(fresh.manager->IsOrbit_Judge());
    EXPECT_TRUE(fresh.manager->BK_Oribt().isEmpty());
}

TEST(GoShowManager, ResizingTheParentLaysOutAndRepaintsTheStones) {
    BoardView view(19, {400, 400});
    TKXGoShowManager& manager = *view.manager;
    playSgf(manager, {"pd", "dp", "pq"});
    // Only the panel is resized and the manager is not told, so it has to notice the change
    // itself.
    view.panel.resize(700, 660);
    view.flush();
    const TKXGoShowLayerCtrl& painter = manager.Ctrl_Show();
    // The height of 660 is the shorter side and sets the size. The division drops the remainder:
    // 645 / 19 gives cells of 33 pixels.
    EXPECT_EQ(painter.cell_Size(), (657 - 12) / 19);
    const QRect cell = painter.cell_Rect(15, 3);
    EXPECT_LT(qGray(painter.stones_Picture().pixel(cell.center())), 100) << "the black stone at pd again";
    EXPECT_GT(countPixels(painter.marks_Picture(), painter.cell_Rect(15, 16), &isRed), 10) << "and the last move";
}

TEST(GoShowManager, TheCursorFollowsTheMouseInTheColourToMove) {
    BoardView view(9);
    TKXGoShowManager& manager = *view.manager;
    const TKXGoShowLayerCtrl& painter = manager.Ctrl_Show();
    QWidget& layer = painter.ctl_codlayer();
    const QPoint at = painter.cell_Rect(2, 6).center();
    // The event goes straight to the top layer in that layer's own coordinates, so the test
    // doesn't depend on where the real pointer is.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), layer.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&layer, &move);
    EXPECT_EQ(QPoint(manager.mouse_X(), manager.mouse_Y()), QPoint(2, 6));
    view.flush();
    QImage image = view.panel.grab().toImage();
    // The grabbed picture covers the whole panel, so the board's offset within it is added to the
    // layer position.
    const QPoint onPanel = painter.board_Bounds().topLeft() + at;
    EXPECT_LT(qGray(image.pixel(onPanel)), 120) << "a translucent black stone";
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&layer, &leave);
    // Leaving the layer gives (-1, -1), the same value that stands for no point in
    // get_MouseBoardPos().
    EXPECT_EQ(QPoint(manager.mouse_X(), manager.mouse_Y()), QPoint(-1, -1));
}

}  // namespace go_show_manager_test
