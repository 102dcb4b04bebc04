// The gomoku board painter: layout, points and pixels, the empty board,
// stones, marks, the note area and the hover markers.
#include "WZQViewTestSupport.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace wzqview;

namespace {

// The cell is the whole part of the panel's shorter side less both margins, divided by 15; bounds
// is the square board centred in the panel. For 400x300 without coordinates: (300 - 12) / 15 gives
// 19, the side is 15 * 19 + 12 = 297, and left is (400 - 297) / 2 = 51.
struct LayoutCase {
    QSize panel;
    // Coordinates widen the margin from 6 to 24 pixels on each side, so the same panel gives (300
    // - 48) / 15 = 16 and a side of 288.
    bool coordinates;
    int cell;
    QRect bounds;
};

QImage twoColourPicture(int width) {
    // Top five rows red, bottom five green.
    QImage picture(width, 10, QImage::Format_ARGB32);
    picture.fill(QColor(200, 0, 0));
    for (int y = 5; y < 10; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(0, 200, 0));
    return picture;
}

}  // namespace

TEST(WZQPaintCtrl, LaysTheBoardOutAsWholeCellsCentredInTheParent) {
    const LayoutCase cases[] = {
        {{400, 300}, false, 19, {51, 1, 297, 297}},
        {{400, 300}, true, 16, {56, 6, 288, 288}},
        {{800, 800}, false, 52, {4, 4, 792, 792}},
    };
    for (const LayoutCase& c : cases) {
        BoardView view(QStringLiteral("u1"), c.panel);
        TKXWZQPaintCtrl& painter = view.manager->Ctrl_Show();
        // The call is a toggle and a new board starts without coordinates, so one call turns them
        // on.
        if (c.coordinates) painter.TrsDraw_boardcod();
        EXPECT_EQ(painter.cell_Size(), c.cell) << c.panel.width() << "x" << c.panel.height();
        EXPECT_EQ(painter.stone_Size(), c.cell - 2);
        // The layers lie over one another and must share one geometry, or stones, marks and the
        // note frame would not line up. The cast gives the list the single element type it needs.
        for (QWidget* layer : {&painter.ctl_stones(), &painter.ctl_marks(), &painter.ctl_ntrect(),
                               static_cast<QWidget*>(&painter.ctl_codlayer())})
            EXPECT_EQ(layer->geometry(), c.bounds);
        EXPECT_EQ(painter.marks_Picture().size(), c.bounds.size());
        EXPECT_EQ(painter.Is_Drawcod(), c.coordinates);
    }
}

TEST(WZQPaintCtrl, ConvertsPointsAndPixelsBothWays) {
    BoardView view;
    const TKXWZQPaintCtrl& painter = view.manager->Ctrl_Show();
    EXPECT_EQ(painter.Get_PhicsDwPos(0, 0), QPoint(6, 6));
    EXPECT_EQ(painter.Get_PhicsDwPos(14, 2), QPoint(6 + 14 * 19, 6 + 2 * 19));
    EXPECT_EQ(painter.Get_PhicsDwPos(15, 0), QPoint(-1, -1));
    EXPECT_EQ(painter.Get_PhicsDwPos(-1, -1), QPoint(-1, -1));
    EXPECT_EQ(painter.Get_LogicDwPos(5, 100), QPoint(-1, -1));        // the margin
    // The cells end at 6 + 15 * 19 = 291, so this is the first margin pixel.
    EXPECT_EQ(painter.Get_LogicDwPos(100, 297 - 6), QPoint(-1, -1));  // the bottom margin
    EXPECT_EQ(painter.Get_LogicDwPos(6, 6), QPoint(0, 0));
    // A pixel inside a cell maps to that cell's point: (142 - 6) / 19 is 7, and the remainder of 3
    // is dropped.
    EXPECT_EQ(painter.Get_LogicDwPos(6 + 19 * 7 + 3, 6 + 19 * 3), QPoint(7, 3));
    EXPECT_EQ(painter.Get_LogicDwPos(297 - 7, 297 - 7), QPoint(14, 14));  // last pixel inside
}

TEST(WZQPaintCtrl, TilesANarrowBoardPictureAndStretchesAWideOne) {
    // Pixel (4, 106) lies in the margin, clear of frames and grid: with a
    // 10-row picture it is row 6 (green) tiled, row 3.57 (red) stretched.
    for (const int width : {380, 381}) {
        BoardView view;
        // The swap has to come before Do_SetReSize, which builds the board picture again from the
        // skin.
        view.mix.img_wzq_borad = twoColourPicture(width);
        view.manager->Do_SetReSize();
        const QRgb pixel = view.manager->Ctrl_Show().board_Picture().pixel(4, 106);
        if (width == 380)
            EXPECT_GT(qGreen(pixel), qRed(pixel)) << "tiled";
        else
            EXPECT_GT(qRed(pixel), qGreen(pixel)) << "stretched";
    }
}

TEST(WZQPaintCtrl, DrawsStarPointsOnFifteenLineBoardsOnly) {
    struct StarCase {
        int road;
        QSize panel;
        int minDark;  // dark pixels on the row one above the crossing, within two pixels
        int maxDark;
    };
    // A star dot fills all five pixels of the row. Without one, just the vertical grid line
    // crosses there, which the limit of two dark pixels allows for.
    const StarCase cases[] = {{15, {400, 300}, 5, 5}, {19, {400, 300}, 0, 2}, {15, {800, 800}, 5, 5}};
    for (const StarCase& c : cases) {
        BoardView view(QStringLiteral("u1"), c.panel);
        view.manager->Set_GmRoadSize(c.road, false);
        view.manager->Do_SetReSize();
        const TKXWZQPaintCtrl& painter = view.manager->Ctrl_Show();
        const QRect cell = painter.cell_Rect(3, 3);
        const QPoint centre(cell.left() + painter.cell_Size() / 2, cell.top() + painter.cell_Size() / 2);
        // The row above the crossing is read because the horizontal grid line would darken the
        // crossing's own row with or without a star.
        const int dark = countPixels(painter.board_Picture(), QRect(centre.x() - 2, centre.y() - 1, 5, 1), isDark);
        EXPECT_GE(dark, c.minDark) << c.road << " lines, cell " << painter.cell_Size();
        EXPECT_LE(dark, c.maxDark) << c.road << " lines, cell " << painter.cell_Size();
    }
}

TEST(WZQPaintCtrl, CoordinatesWriteLettersAboveTheGridAndTheToggleRestoresTheMargin) {
    BoardView view;
    TKXWZQPaintCtrl& painter = view.manager->Ctrl_Show();
    // The letters go here once coordinates are on: 15 cells of 16 pixels from x = 24, in rows 6 to
    // 19 of the 24-pixel margin.
    const QRect topStrip(24, 6, 240, 14);
    // On the plain board this strip already holds grid lines, so the letters are judged by the
    // increase and not by an absolute count.
    const int before = countPixels(painter.board_Picture(), topStrip, isDark);
    painter.TrsDraw_boardcod();
    EXPECT_EQ(painter.board_Presize(), TKXWZQPaintCtrl::kMarginCoords);
    const int after = countPixels(painter.board_Picture(), topStrip, isDark);
    EXPECT_GT(after, before + 40);
    view.screenshot(QStringLiteral("wzq_board_coordinates"));
    painter.TrsDraw_boardcod();
    EXPECT_EQ(painter.board_Presize(), TKXWZQPaintCtrl::kMarginPlain);
    EXPECT_EQ(painter.cell_Size(), 19);
}

TEST(WZQPaintCtrl, StonesMarksAndNumbersAtThreeSizes) {
    struct SizeCase {
        const char* name;
        QSize panel;
        bool small;
    };
    const SizeCase sizes[] = {{"small", {170, 170}, true}, {"medium", {400, 300}, false}, {"large", {760, 760}, false}};
    for (const SizeCase& s : sizes) {
        BoardView view(QStringLiteral("u1"), s.panel);
        view.manager->Set_GmRoadSize(15, s.small);
        view.manager->Do_SetReSize();
        TKXWZQPaintCtrl& painter = view.manager->Ctrl_Show();
        // The white stone on (9, 9) comes last and so carries the last-move mark, which leaves (7,
        // 7) and (8, 8) plain for the colour samples.
        TKXWZQStoneList moves = {{7, 7, WZQ_BLACK, 1}, {8, 8, WZQ_WHITE, 2}, {6, 6, WZQ_BLACK, 3},
                                 {8, 6, WZQ_WHITE, 4}, {5, 5, WZQ_BLACK, 5}, {9, 9, WZQ_WHITE, 6}};
        painter.Draw_Stone(moves, 0);
        const QImage last = painter.visible_Picture();
        const QRect cell = painter.cell_Rect(7, 7);
        // Sampled a quarter of the way in at half height, which is on the stone but clear of its
        // centre, where marks and numbers go.
        EXPECT_TRUE(isDark(last.pixel(cell.left() + cell.width() / 4, cell.center().y()))) << s.name;
        const QRect white = painter.cell_Rect(8, 8);
        EXPECT_TRUE(isLight(last.pixel(white.left() + white.width() / 4, white.center().y()))) << s.name;
        // The last stone (white) carries the blue triangle; no red anywhere.
        EXPECT_GT(countPixels(last, painter.stone_Rect(9, 9), isBlue), 0) << s.name;
        EXPECT_EQ(countPixels(last, last.rect(), isRed), 0) << s.name;
        painter.Draw_StnMark_All(moves, 2);
        const QImage numbers = painter.visible_Picture();
        // The last number is red; a black stone's number is light.
        EXPECT_GT(countPixels(numbers, painter.cell_Rect(9, 9), isReddish), 0) << s.name;
        // The rectangle is pulled in by 2 pixels so that board pixels at the cell's edge are not
        // counted as part of the number.
        EXPECT_GT(countPixels(numbers, painter.cell_Rect(7, 7).adjusted(2, 2, -2, -2), isLight), 0) << s.name;
        painter.Draw_NtMark_Rnd(5, 5);
        view.screenshot(QStringLiteral("wzq_board_%1").arg(QLatin1String(s.name)));
        EXPECT_TRUE(isOrange(painter.visible_Picture().pixel(painter.cell_Rect(5, 5).center()))) << s.name;
    }
}

TEST(WZQPaintCtrl, ClearingAStoneRestoresTheBoardPictureUnderIt) {
    BoardView view;
    TKXWZQPaintCtrl& painter = view.manager->Ctrl_Show();
    const QRect cell = painter.cell_Rect(3, 4);
    // The reference is the board picture itself: the stone and mark pictures hold the board's
    // pixels too, so clearing must put these back and not leave a hole.
    const QImage clean = painter.board_Picture().copy(cell);
    painter.Draw_Stone(3, 4, WZQ_BLACK, false);
    painter.Draw_StnMark(3, 4, WZQ_BLACK, false);
    // Shows that something was drawn; otherwise the checks after the clear would pass with nothing
    // to undo.
    EXPECT_NE(painter.marks_Picture().copy(cell), clean);
    painter.DwClr_Stone(3, 4);
    EXPECT_EQ(painter.marks_Picture().copy(cell), clean);
    EXPECT_EQ(painter.stones_Picture().copy(cell), clean);
}

TEST(WZQPaintCtrl, NoteAreaFramesTheZoneAndMarksItsPoints) {
    BoardView view;
    TKXWZQPaintCtrl& painter = view.manager->Ctrl_Show();
    TKXWZQStoneList points;
    // The checks below rely on (6, 6) being among the points filled in here, and on (1, 1) lying
    // outside the zone.
    TKXWZQBoard::Gm_GetStPts2(points);
    painter.Draw_NoteRect(TKXWZQBoard::Gm_GetRect2(), &points, WZQ_WHITE);
    EXPECT_TRUE(painter.ctl_ntrect().isVisible());
    const QImage note = painter.note_Picture();
    // A candidate point is a white square; the frame is blue; far away nothing.
    EXPECT_TRUE(isLight(note.pixel(painter.cell_Rect(6, 6).center())));
    const int h = painter.cell_Size() / 2;
    // Half a cell leads to the line of column 7, and 5 more pixels down lead just below the
    // crossing of row 5. With cell 19, h is 9 and the pixel is (139 + 9, 101 + 14) = (148, 115).
    const QPoint frameTop = painter.cell_Rect(7, 5).topLeft() + QPoint(h, h + 5);
    EXPECT_GT(qAlpha(note.pixel(frameTop)), 100);
    EXPECT_GT(qBlue(note.pixel(frameTop)), 100);
    EXPECT_EQ(qAlpha(note.pixel(painter.cell_Rect(1, 1).center())), 0);
    painter.DwClr_NoteRect();
    EXPECT_FALSE(painter.ctl_ntrect().isVisible());
}

TEST(WZQPaintCtrl, HoverMarkersFollowTheSetting) {
    for (const int style : {1, 2, 3}) {
        BoardView view(QStringLiteral("u1"), {400, 300}, Skin::Generated, style);
        const TKXWZQPaintCtrl& painter = view.manager->Ctrl_Show();
        // A new QImage has undefined contents, so it is cleared first; the counts below need alpha
        // 0 wherever no marker was painted.
        QImage layer(painter.marks_Picture().size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            // The inner block destroys the painter, which ends painting on the layer before its
            // pixels are counted.
            QPainter p(&layer);
            painter.Draw_MousePostion(p, 4, 4, true);
            painter.Draw_MousePostion_Del(p, 10, 10);
            painter.Draw_MousePostion(p, 15, 3, true);  // off the board: nothing
        }
        const int stonePixels = countPixels(layer, painter.stone_Rect(4, 4), [](QRgb p) { return qAlpha(p) > 0; });
        const int delPixels = countPixels(layer, painter.stone_Rect(10, 10), [](QRgb p) { return qAlpha(p) > 0; });
        if (style == 1) {
            EXPECT_EQ(stonePixels, 0);
            EXPECT_EQ(delPixels, 0);
        } else {
            EXPECT_GT(delPixels, 0);
            // The translucent stone covers most of the square, the small square far less.
            const int area = painter.stone_Size() * painter.stone_Size();
            // With cell 19 the stone is 17 pixels wide and the area 289, so setting 3 must paint
            // more than 144 pixels and setting 2 fewer than 96.
            if (style == 3)
                EXPECT_GT(stonePixels, area / 2);
            else
                EXPECT_LT(stonePixels, area / 3);
        }
    }
}

TEST(WZQPaintCtrl, SkinWithoutPicturesStillShowsABoardAndStones) {
    BoardView view(QStringLiteral("u1"), {400, 300}, Skin::None);
    TKXWZQPaintCtrl& painter = view.manager->Ctrl_Show();
    painter.Draw_Stone(7, 7, WZQ_BLACK, false);
    painter.Draw_Stone(8, 7, WZQ_WHITE, false);
    const QImage shown = view.screenshot(QStringLiteral("wzq_board_drawn_skin"));
    const QImage picture = painter.visible_Picture();
    // Three pixels in from the cell's corner is clear of the grid lines, which cross at its
    // middle. A wood tone is recognised by red exceeding blue by more than 60.
    const QRgb wood = picture.pixel(painter.cell_Rect(2, 2).topLeft() + QPoint(3, 3));
    EXPECT_GT(qRed(wood), qBlue(wood) + 60);
    EXPECT_TRUE(isDark(picture.pixel(painter.cell_Rect(7, 7).center())));
    EXPECT_TRUE(isLight(picture.pixel(painter.cell_Rect(8, 7).center() + QPoint(2, 2))));
    EXPECT_FALSE(shown.isNull());
}
