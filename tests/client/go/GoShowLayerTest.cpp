// The layered board painter: layout, the clean board, stones, numbers and marks.
#include "GoViewTestSupport.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace go_show_layer_test {

using namespace goview;

namespace {

using gocolour::Black;
using gocolour::White;

// The pixel where the lines of a point cross.
QPoint crossing(const TKXGoShowLayerCtrl& painter, int x, int y) {
    // The halves are whole numbers: in a cell 19 pixels wide the crossing lies 9 pixels from its
    // left edge. The result is relative to the board's pictures, not to the panel.
    const QRect cell = painter.cell_Rect(x, y);
    return {cell.left() + cell.width() / 2, cell.top() + cell.height() / 2};
}

// The expected layout for one panel size. The bounds are in panel coordinates and include the
// margin on both sides.
struct LayoutCase {
    QSize panel;
    int road;
    bool coordinates;
    int cell;
    QRect bounds;
};

}  // namespace

TEST(GoShowLayer, LaysTheBoardOutAsAWholeNumberOfCellsBesideTheRightReserve) {
    // First case: side = min(397, 380) = 380 and m = 6, so cell = 368 / 19 = 19 and W = 19 * 19 +
    // 12 = 373, which gives left = 8 / 2 = 4 and top = 27 / 2 = 13. With coordinates m is 24, so
    // cell = 332 / 19 = 17 and W = 323 + 48 = 371. In the last case the height is the limit: side
    // = 477.
    const LayoutCase cases[] = {
        // side = min(h - 3, w - 20); cell = (side - 2m) / road; left = (w + 1 - 20 - W) / 2; top = (h - W) / 2
        {{400, 400}, 19, false, 19, {4, 13, 373, 373}},  {{400, 400}, 19, true, 17, {5, 14, 371, 371}},
        {{520, 500}, 9, false, 53, {6, 5, 489, 489}},    {{300, 700}, 13, true, 17, {6, 215, 269, 269}},
        {{900, 480}, 19, false, 24, {206, 6, 468, 468}},
    };
    for (const LayoutCase& c : cases) {
        BoardView view(c.road, c.panel);
        TKXGoShowLayerCtrl& painter = view.manager->Ctrl_Show();
        // The call is a toggle. Each case has a fresh view that starts without coordinates, so one
        // call switches them on.
        if (c.coordinates) view.manager->draw_boardcod();
        EXPECT_EQ(painter.cell_Size(), c.cell) << c.panel.width() << "x" << c.panel.height() << " road " << c.road;
        EXPECT_EQ(painter.board_Bounds(), c.bounds) << c.panel.width() << "x" << c.panel.height();
        // The layers must cover the same rectangle, since one cell_Rect() serves for drawing on
        // each of them; a layer out of step would show its marks beside the stones.
        for (QWidget* layer : {&painter.ctl_marks(), &painter.ctl_rctmarks(), &painter.ctl_codlayer()})
            EXPECT_EQ(layer->geometry(), c.bounds);
        EXPECT_EQ(painter.stones_Picture().size(), c.bounds.size());
    }
}

TEST(GoShowLayer, CoordinateToggleTwiceRestoresTheMarginAndCell) {
    BoardView view(19);
    TKXGoShowLayerCtrl& painter = view.manager->Ctrl_Show();
    // Taken before the first toggle, because the wider margin for the coordinates shrinks the
    // cells.
    const int cell = painter.cell_Size();
    view.manager->draw_boardcod();
    EXPECT_TRUE(painter.is_drawcod());
    EXPECT_EQ(painter.board_presize(), 24);
    view.manager->draw_boardcod();
    EXPECT_EQ(painter.board_presize(), 6);
    EXPECT_EQ(painter.cell_Size(), cell);
}

TEST(GoShowLayer, SmallBoardHasAThinMarginAndNoShadows) {
    BoardView view(19, {300, 300});
    // A second painter on the same panel, made directly so that its last argument can ask for the
    // small layout.
    TKXGoShowLayerCtrl small(&view.panel, view.mix, 19, true);
    EXPECT_EQ(small.board_presize(), 3);
    // The cell is 294 / 19 = 15 and the board 285 + 6 = 291 pixels wide. The 20 pixels kept free
    // on the right of a normal board are not taken off here; with them the cell would be 14.
    EXPECT_EQ(small.board_Bounds().width(), 19 * ((300 - 6) / 19) + 6);
    const QImage before = small.stones_Picture().copy();
    small.Draw_ShaDow(5, 5);
    EXPECT_EQ(small.stones_Picture(), before) << "no shadow on a small board";
    small.todraw_boardcod();
    EXPECT_EQ(small.board_presize(), 6) << "the toggle sets 24 only from 6";
}

TEST(GoShowLayer, StarPointsByBoardSize) {
    struct Case {
        int road;
        QPoint point;
        bool star;
    };
    // Points count from 0, so 3,3 is the fourth line from each edge. The 9-line board has its
    // stars on the third lines and none in the centre, and a 15-line board shows none at either
    // point tried.
    const Case cases[] = {{19, {3, 3}, true}, {19, {9, 9}, true},  {19, {15, 3}, true}, {19, {4, 4}, false},
                          {13, {6, 6}, true}, {13, {3, 9}, true},  {9, {2, 2}, true},   {9, {6, 2}, true},
                          {9, {4, 4}, false}, {15, {3, 3}, false}, {15, {7, 7}, false}};
    BoardView view(19);
    const TKXGoShowLayerCtrl& painter = view.manager->Ctrl_Show();
    for (const Case& c : cases) {
        // One view runs through all the sizes. The crossing has to be worked out after the reset,
        // as the cell size changes with the number of lines.
        view.manager->game_resetRoad(c.road);
        const QPoint p = crossing(painter, c.point.x(), c.point.y());
        // The star point's run two pixels left of the vertical line, one row above the horizontal one.
        const QRgb run = painter.clean_Picture().pixel(p.x() - 2, p.y() - 1);
        // The pixel read lies off both grid lines. On a line it would be dark with or without a
        // star, and the check would tell nothing.
        EXPECT_EQ(qGray(run) < 40, c.star) << c.road << " lines, point " << c.point.x() << "," << c.point.y();
    }
}

TEST(GoShowLayer, ASkinPictureUpTo400PixelsIsTiledAWiderOneStretched) {
    // The two widths lie on either side of the limit, so the same pixel has to change colour
    // between them.
    for (const int width : {400, 401}) {
        BoardView view(9, {620, 600});
        QImage picture(width, 400, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 40));
        // The left half stays red and the right half turns blue, so a pixel's colour tells which
        // part of the picture landed there.
        for (int y = 0; y < 400; ++y)
            for (int x = width / 2; x < width; ++x) picture.setPixel(x, y, qRgb(40, 40, 200));
        view.mix.img_showbg = picture;
        // The board keeps a finished clean picture, so a changed skin has to be handed over before
        // it can be seen.
        view.manager->reset_GoImg(view.mix);
        const TKXGoShowLayerCtrl& painter = view.manager->Ctrl_Show();
        // Column 405 must lie on the board and past the first tile. For this panel the board is 9
        // * 65 + 12 = 597 pixels wide.
        ASSERT_GT(painter.board_Width(), 420);
        // Between two lines, just right of x = 400 where a tiled picture starts again.
        const int x = 405;
        // Column 405 falls in cell (405 - 6) / 65 = 6, left of that cell's vertical line, and the
        // row two pixels below the cell's top misses the horizontal one. Tiled, the column shows
        // picture column 5, which is red; stretched from 401 to 597 pixels it shows about column
        // 272, which is blue.
        const QRect cell = painter.cell_Rect((x - painter.board_presize()) / painter.cell_Size(), 4);
        const QRgb pixel = painter.clean_Picture().pixel(x, cell.top() + 2);
        if (width == 400)
            EXPECT_GT(qRed(pixel), qBlue(pixel)) << "tiled: the picture's left half again";
        else
            EXPECT_GT(qBlue(pixel), qRed(pixel)) << "stretched: still the right half";
    }
}

TEST(GoShowLayer, StonesAreRoundWithTheBoardShowingInTheCellCorners) {
    BoardView view(19);
    TKXGoShowLayerCtrl& painter = view.manager->Ctrl_Show();
    view.manager->add_BoardStone(4, 4, Black);
    view.manager->add_BoardStone(10, 4, White);
    const QImage& stones = painter.stones_Picture();
    const QImage& clean = painter.clean_Picture();
    // The stones' shading runs from a highlight to a dark (or grey) rim.
    const auto blackish = [](QRgb p) { return qAlpha(p) > 200 && qGray(p) < 100; };
    const auto whitish = [](QRgb p) { return qAlpha(p) > 200 && qGray(p) > 170; };
    // The pair type is spelled out with a function pointer because each lambda has a type of its
    // own; without captures both convert to it and fit in one list.
    for (const auto& [point, test] : {std::pair<QPoint, bool (*)(QRgb)>{QPoint(4, 4), blackish},
                                      std::pair<QPoint, bool (*)(QRgb)>{QPoint(10, 4), whitish}}) {
        const QRect cell = painter.cell_Rect(point.x(), point.y());
        const QPoint centre = crossing(painter, point.x(), point.y());
        EXPECT_TRUE(test(stones.pixel(centre))) << "the stone's middle";
        // This point and the next one lie 3 pixels off the grid lines. The middle alone would
        // prove little for black, where the crossing of two dark lines could pass as a stone.
        EXPECT_TRUE(test(stones.pixel(centre.x() + 3, cell.top() + 4))) << "near the top of the stone";
        EXPECT_TRUE(test(stones.pixel(cell.left() + 4, centre.y() + 3))) << "near its left side";
        // The top-left corner of the cell lies outside the round stone and its shadow.
        EXPECT_EQ(stones.pixel(cell.left() + 2, cell.top() + 2), clean.pixel(cell.left() + 2, cell.top() + 2));
    }
}

TEST(GoShowLayer, MoveNumbersAreReadableOnBothColoursAndTheLastIsRed) {
    BoardView view(19);
    TKXGoShowLayerCtrl& painter = view.manager->Ctrl_Show();
    view.manager->add_BoardStone(3, 3, Black);
    view.manager->add_BoardStone(5, 3, White);
    // The numbers go to the marks layer, so they need no stone beneath them: 45 and 0 are drawn on
    // empty points. The colour passed in picks the ink, and a false last argument gives the red of
    // the last move.
    painter.Draw_StoneNum(3, 3, Black, 7, true);
    painter.Draw_StoneNum(5, 3, White, 123, true);
    painter.Draw_StoneNum(7, 3, Black, 45, false);
    painter.Draw_StoneNum(9, 3, Black, 0, true);
    const QImage& marks = painter.marks_Picture();
    EXPECT_GT(countPixels(marks, painter.cell_Rect(3, 3), &isLight), 5) << "white ink on black";
    EXPECT_EQ(countPixels(marks, painter.cell_Rect(3, 3), &isDark), 0);
    EXPECT_GT(countPixels(marks, painter.cell_Rect(5, 3), &isDark), 5) << "black ink on white";
    EXPECT_GT(countPixels(marks, painter.cell_Rect(7, 3), &isRed), 5) << "red for the last move";
    EXPECT_EQ(countPixels(marks, painter.cell_Rect(9, 3), [](QRgb p) { return qAlpha(p) > 0; }), 0)
        << "no number for move 0";
    // The font shrinks at the third digit, not at the second, so 9 and 99 share a size while 100
    // gets a smaller one.
    EXPECT_LT(painter.num_FontSize(100), painter.num_FontSize(99));
    EXPECT_EQ(painter.num_FontSize(99), painter.num_FontSize(9));
    EXPECT_GE(painter.addchrt_FontSize(), painter.num_FontSize(9));
}

TEST(GoShowLayer, LastMoveTriangleIsRedOnBlackAndBlueOnWhite) {
    BoardView view(13);
    TKXGoShowLayerCtrl& painter = view.manager->Ctrl_Show();
    // No stones are placed; the colour argument alone decides between red and blue.
    painter.Draw_PloyMark(2, 2, Black);
    painter.Draw_PloyMark(6, 6, White);
    const QImage& marks = painter.marks_Picture();
    EXPECT_GT(countPixels(marks, painter.cell_Rect(2, 2), &isRed), 10);
    EXPECT_EQ(countPixels(marks, painter.cell_Rect(2, 2), &isBlue), 0);
    EXPECT_GT(countPixels(marks, painter.cell_Rect(6, 6), &isBlue), 10);
    // The triangle lies right of and below the crossing.
    const QPoint c = crossing(painter, 2, 2);
    EXPECT_TRUE(isRed(marks.pixel(c.x() + 2, c.y() + 2)));
    // Up and to the left of the crossing the layer stays fully transparent, so the stone below
    // shows through there.
    EXPECT_EQ(qAlpha(marks.pixel(c.x() - 2, c.y() - 2)), 0);
}

TEST(GoShowLayer, SquareRoundAndLetterMarksStayInTheirCellAndClear) {
    BoardView view(9);
    TKXGoShowLayerCtrl& painter = view.manager->Ctrl_Show();
    // Squares and round marks go to the rctmarks layer and letters to the marks layer, so each
    // kind has its own clearing call further down.
    painter.Draw_RectMark(1, 1, Black);
    painter.Draw_RectMark(2, 1, White);
    painter.Draw_RoundMark(3, 1);
    painter.Draw_AddChrt(4, 1, QLatin1Char('A'));
    const QImage& rct = painter.rctmarks_Picture();
    const QPoint c1 = crossing(painter, 1, 1);
    EXPECT_TRUE(isDark(rct.pixel(c1)));
    EXPECT_TRUE(isLight(rct.pixel(crossing(painter, 2, 1))));
    const QRgb round = rct.pixel(crossing(painter, 3, 1));
    EXPECT_TRUE(qRed(round) > 200 && qGreen(round) > 100 && qBlue(round) < 60) << "orange";
    EXPECT_GT(countPixels(painter.marks_Picture(), painter.cell_Rect(4, 1), &isRed), 5);
    // Nothing spills into the next cell.
    EXPECT_EQ(countPixels(rct, painter.cell_Rect(1, 2), [](QRgb p) { return qAlpha(p) > 0; }), 0);
    painter.Draw_ClearRectMark(1, 1);
    // The reference taken above still shows the painter's current picture, so the cleared square
    // can be read through it.
    EXPECT_EQ(qAlpha(rct.pixel(c1)), 0);
    painter.Draw_ClearMark(4, 1);
    EXPECT_EQ(countPixels(painter.marks_Picture(), painter.cell_Rect(4, 1), &isRed), 0);
}

TEST(GoShowLayer, RemovingAStoneRestoresTheCleanBoardUnderItAndItsShadow) {
    BoardView view(19);
    TKXGoShowLayerCtrl& painter = view.manager->Ctrl_Show();
    // A copy of the empty board, kept for comparing the whole picture later. Comparing just the
    // cell would miss traces of a shadow that reaches beyond it.
    const QImage clean = painter.stones_Picture().copy();
    view.manager->add_BoardStone(6, 6, Black);
    // Without this check the last comparison would also hold if no stone had been drawn at all.
    EXPECT_NE(painter.stones_Picture(), clean);
    // Taking the stone off the logic board and repairing the picture are two separate steps; the
    // stone is gone from the logic board before the repair.
    view.manager->Logic_Board().clear_Stone(6, 6);
    view.manager->draw_RemoveStone(6, 6);
    EXPECT_EQ(painter.stones_Picture(), clean);
}

TEST(GoShowLayer, MouseCursorStyles) {
    BoardView view(19);
    TKXGoShowLayerCtrl& painter = view.manager->Ctrl_Show();
    const QRect cell = painter.cell_Rect(5, 5);
    for (const int style : {1, 2, 3}) {
        painter.set_MouseCursorStyle(style);
        QImage canvas(painter.board_Width(), painter.board_Width(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, so it must be cleared before drawn pixels can be
        // counted by their alpha.
        canvas.fill(Qt::transparent);
        {
            // The inner block ends the painter before the canvas is read, so that drawing is
            // complete by then.
            QPainter p(&canvas);
            painter.Draw_MousePostion(p, 5, 5, true);
            // A position off the board must draw nothing. Anything it left behind would raise the
            // total above the count inside the cell.
            painter.Draw_MousePostion(p, -1, 3, true);
        }
        const QRgb centre = canvas.pixel(crossing(painter, 5, 5));
        const int drawn = countPixels(canvas, canvas.rect(), [](QRgb p) { return qAlpha(p) > 0; });
        // The area is one pixel larger on the right and at the bottom, so an outline that ends on
        // the cell's far edge still counts as inside.
        const int inCell = countPixels(canvas, cell.adjusted(0, 0, 1, 1), [](QRgb p) { return qAlpha(p) > 0; });
        if (style == 1) {
            EXPECT_EQ(drawn, 0);
        } else {
            EXPECT_EQ(drawn, inCell) << "style " << style << " stays in its cell";
            EXPECT_GT(qAlpha(centre), 100) << "style " << style;
            // The cursor has to be clearly visible but not opaque, so that the board stays visible
            // beneath it.
            EXPECT_LT(qAlpha(centre), 255) << "translucent";
        }
    }
}

}  // namespace go_show_layer_test
