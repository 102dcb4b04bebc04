/*
 * Checks the board painter and the manager that drives it, mostly by comparing layer pictures
 * before and after a step and by counting pixels of a known ink. Moves enter through the manager
 * in board squares; it updates the board, the picture, the marks and the sound together. Red's
 * home rank is 9, and with red at the bottom board squares equal screen squares, so tests may pass
 * them straight to the painter.
 */
#include "CCViewTestSupport.h"
#include "core/CChessTestSupport.h"

#include "client/cchess/CKXCCPaintCtrl.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace ckxccboard_view_test {

using namespace cchess;
using ccview::CCBoardView;

namespace {

QPoint pt(int x, int y) { return {x, y}; }

// The part of a layer picture inside a cell.
QImage cellOf(const QImage& picture, const QRect& cell) { return picture.copy(cell); }

}  // namespace

// ---- the painter ----

TEST(CKXCCPaintCtrlTest, LayoutFollowsTheParentAndTheCoordinateMargin) {
    struct Case {
        QSize panel;
        bool small;
        bool coords;
        int unit;
        QRect bounds;
    };
    // The picture is 9 by 10 cells plus a margin on each side. At 480 by 520 the cell is 44,
    // giving 9*44+16 = 412 by 10*44+16 = 456; with coordinates the margin grows to 20, the cell
    // drops to 42 and the size becomes 378+40 = 418 by 420+40 = 460.
    const Case cases[] = {
        {{480, 520}, false, false, 44, {24, 32, 412, 456}},
        {{480, 520}, false, true, 42, {21, 30, 418, 460}},
        {{200, 220}, true, false, 19, {12, 13, 175, 194}},
    };
    for (const Case& c : cases) {
        CCBoardView view(c.panel, c.small);
        TKXCCPaintCtrl& paint = view.manager->paint_ctrl();
        // Switched on after the layout exists, so the painter has to lay the board out again, not
        // just draw the coordinates.
        if (c.coords) view.manager->to_PaintBoardCod();
        EXPECT_EQ(paint.get_UnitSize(), c.unit) << c.panel.width();
        EXPECT_EQ(paint.board_Bounds(), c.bounds) << c.panel.width();
        EXPECT_EQ(paint.is_drawcod(), c.coords);
        EXPECT_EQ(paint.board_Picture().size(), c.bounds.size());
    }
}

TEST(CKXCCPaintCtrlTest, SmallBoardNeverShowsCoordinatesOrShadows) {
    CCBoardView view({200, 220}, true, 9);
    TKXCCPaintCtrl& paint = view.manager->paint_ctrl();
    paint.todraw_boardcod();
    EXPECT_FALSE(paint.is_drawcod());
    EXPECT_EQ(paint.get_BoardPreSize(), TKXCCPaintCtrl::kMarginSmall);
    EXPECT_FALSE(paint.can_ShaDow(4, 4));
}

TEST(CKXCCPaintCtrlTest, OffBoardSquaresAreIgnored) {
    CCBoardView view;
    TKXCCPaintCtrl& paint = view.manager->paint_ctrl();
    // QImage shares its data until one side is changed, so these copies keep the old pixels while
    // the painter goes on drawing.
    const QImage before = paint.board_Picture();
    const QImage marksBefore = paint.marks_Picture();
    // Files run 0 to 8 and ranks 0 to 9, so each call is one step past an edge.
    paint.Draw_Stone(9, 0, CXCCStone(KXCC_CHE, KXCC_COL_RD, 101));
    paint.Draw_Stone(0, -1, CXCCStone(KXCC_CHE, KXCC_COL_RD, 101));
    paint.Dw_ClnStone(0, 10);
    paint.Draw_Mark(-1, 3, true);
    paint.Draw_ChrMark(4, 10, QStringLiteral("A"));
    EXPECT_EQ(paint.board_Picture(), before);
    EXPECT_EQ(paint.marks_Picture(), marksBefore);
}

TEST(CKXCCPaintCtrlTest, ErasingRestoresTheEmptyBoardAndShadowsFollowTheSkin) {
    for (const int shadow : {0, 9}) {
        CCBoardView view({480, 520}, false, shadow);
        TKXCCPaintCtrl& paint = view.manager->paint_ctrl();
        // Widened to the lower right by the shadow plus two pixels, so that a shadow left behind
        // by the erasing would be noticed too.
        const QRect cell = paint.cell_Rect(4, 4).adjusted(0, 0, shadow + 2, shadow + 2);
        const QImage empty = cellOf(paint.board_Picture(), cell);
        paint.Draw_Stone(4, 4, CXCCStone(KXCC_MA, KXCC_COL_BK, 202));
        EXPECT_NE(cellOf(paint.board_Picture(), cell), empty);
        // The shadow shows beside the piece towards the lower right only
        // when the skin has shadows.
        const int in = paint.get_UnitSize() * 7 / 8;
        // With a cell of 44, in is 44*7/8 = 38, so this is a 2 by 2 patch near the lower right
        // corner of the cell, beyond the round piece but within reach of its shadow.
        const QRect outside(paint.cell_Rect(4, 4).topLeft() + QPoint(in, in), QSize(2, 2));
        EXPECT_EQ(cellOf(paint.board_Picture(), outside) == cellOf(paint.empty_Picture(), outside), shadow == 0);
        paint.Dw_ClnStone(4, 4);
        EXPECT_EQ(cellOf(paint.board_Picture(), cell), empty) << shadow;
    }
}

TEST(CKXCCPaintCtrlTest, MarkPenAndCornerStrokesGrowWithTheCell) {
    // Cells of 56 and 57 pixels: the strokes into the square come at 57.
    for (const int unit : {56, 57}) {
        QWidget panel;
        panel.resize(10 * unit + 16 + 20, 10 * unit + 16);
        ccview::SkinnedMix skin;
        TKXCCPaintCtrl paint(&panel, skin.mix);
        ASSERT_EQ(paint.get_UnitSize(), unit);
        paint.Draw_Mark(2, 2, true);
        const QRect cell = paint.cell_Rect(2, 2);
        // A point on the diagonal, well inside the corner brackets' arms.
        const QPoint diagonal = cell.topLeft() + QPoint(3 + 2 + 4, 3 + 2 + 4);
        const bool stroke = ccview::isBlue(paint.marks_Picture().pixel(diagonal));
        EXPECT_EQ(stroke, unit >= 57) << unit;
        EXPECT_GT(ccview::countPixels(paint.marks_Picture(), cell, ccview::isBlue), 4 * unit);
    }
}

TEST(CKXCCPaintCtrlTest, BoardsAtThreeSizesReadAsChineseChess) {
    struct Case {
        const char* name;
        QSize panel;
        bool small;
        bool coords;
        bool redDown;
    };
    const Case cases[] = {
        {"cchess_board_small", {220, 240}, true, false, true},
        {"cchess_board_medium", {480, 520}, false, false, true},
        {"cchess_board_large", {820, 880}, false, true, false},
    };
    for (const Case& c : cases) {
        CCBoardView view(c.panel, c.small);
        TKXCCShowManagerInterface& mng = *view.manager;
        mng.set_IsRedDown(c.redDown);
        mng.to_iniStones();
        if (c.coords) mng.to_PaintBoardCod();
        ASSERT_EQ(mng.go_Stone(pt(7, 7), pt(4, 7)), KXCC_MV_MOVE);  // cannon to the centre
        // Setting the field paints nothing by itself; repaint_Mark brings it into the marks layer.
        mng.sel_pos = pt(1, 0);                                     // black horse selected
        mng.repaint_Mark();
        // The painter takes screen squares. With red at the top (4, 4) turns into (8-4, 9-4) = (4,
        // 5).
        mng.paint_ctrl().Draw_ChrMark(mng.modelToScreen(pt(4, 4)).x(), mng.modelToScreen(pt(4, 4)).y(),
                                      QStringLiteral("A"));
        const QImage shot = view.screenshot(QString::fromLatin1(c.name));
        const QRect bounds = mng.paint_ctrl().board_Bounds();
        // cell_Rect counts from the board layer's corner and the screenshot from the panel's, so
        // the layer's position is added, (24, 32) for the medium board.
        const auto screenCell = [&](QPoint model) {
            const QPoint s = mng.modelToScreen(model);
            return mng.paint_ctrl().cell_Rect(s.x(), s.y()).translated(bounds.topLeft());
        };
        // The red chariot shows red ink; the moved cannon is on its new square.
        EXPECT_GT(ccview::countPixels(shot, screenCell(pt(0, 9)), ccview::isRedInk), 5) << c.name;
        EXPECT_GT(ccview::countPixels(shot, screenCell(pt(4, 7)), ccview::isRedInk), 5) << c.name;
        EXPECT_EQ(ccview::countPixels(shot, screenCell(pt(7, 7)), ccview::isRedInk), 0) << c.name;
        // Last-move marks in blue, the selection in dark red, the letter mark in blue.
        EXPECT_GT(ccview::countPixels(shot, screenCell(pt(7, 7)), ccview::isBlue), 8) << c.name;
        EXPECT_GT(ccview::countPixels(shot, screenCell(pt(1, 0)), ccview::isDarkRed), 8) << c.name;
        EXPECT_GT(ccview::countPixels(shot, screenCell(pt(4, 4)), ccview::isBlue), 4) << c.name;
    }
}

// ---- the board view manager ----

TEST(CKXCCShowManagerTest, PixelsBecomeSquaresInBothOrientations) {
    CCBoardView view({456, 420});
    TKXCCShowManagerInterface& mng = *view.manager;
    ASSERT_EQ(mng.paint_ctrl().get_UnitSize(), 40);
    const int p = mng.paint_ctrl().get_BoardPreSize();
    EXPECT_EQ(mng.transClickPosToLogicPos(p + 20, p + 20), pt(0, 0));
    // The cell's very first pixel column already counts as off the board, and so does a point past
    // the ninth file.
    EXPECT_EQ(mng.transClickPosToLogicPos(p, p + 20), pt(-1, -1));
    EXPECT_EQ(mng.transClickPosToLogicPos(p + 9 * 40 + 3, p + 20), pt(-1, -1));
    mng.set_IsRedDown(false);
    // Red at the top turns the board half round, so screen square (0, 0) is board square (8, 9).
    EXPECT_EQ(mng.screenToModel(mng.transClickPosToLogicPos(p + 20, p + 20)), pt(8, 9));

    // With the centre option only the middle half of a cell counts.
    view.skin.mix.is_mouseCrt = true;
    // In a cell of 40 pixels offsets 10 to 30 count, both ends included; 9 and 31 are just
    // outside.
    for (const int in : {5, 9, 31, 35}) EXPECT_EQ(mng.transClickPosToLogicPos(p + 40 + in, p + 20), pt(-1, -1)) << in;
    for (const int in : {10, 20, 30}) EXPECT_EQ(mng.transClickPosToLogicPos(p + 40 + in, p + 20), pt(1, 0)) << in;
}

TEST(CKXCCShowManagerTest, MovesPlayTheirSoundAndCapturesLoseTheirShadow) {
    struct Case {
        const char* fen;
        QPoint from, to;
        qint32 result;
        QByteArray sound;
    };
    // The chariot starts on file 4 each time. With the black king on file 3, taking the piece on
    // (4, 4) is a plain capture; with the king on file 4 the same capture opens the file to it,
    // and the check outranks the capture in both result and sound.
    const Case cases[] = {
        {"3k5/9/9/9/4p4/9/9/9/9/4RK3 w - - 0 1", pt(4, 9), pt(4, 5), KXCC_MV_MOVE, ccview::kSoundGo},
        {"3k5/9/9/9/4p4/9/9/9/9/4RK3 w - - 0 1", pt(4, 9), pt(4, 4), KXCC_MV_EAT, ccview::kSoundEat},
        {"4k4/9/9/9/4p4/9/9/9/9/4RK3 w - - 0 1", pt(4, 9), pt(4, 4), KXCC_MV_CHECK, ccview::kSoundChk},
    };
    for (const Case& c : cases) {
        CCBoardView view;
        TKXCCShowManagerInterface& mng = *view.manager;
        cchess::test::setFen(mng.the_board(), c.fen);
        // The position was set directly on the board, so the view has to be built from it before
        // the reference picture is taken.
        mng.ini_StonesAndData();
        const QImage before = mng.paint_ctrl().board_Picture();
        ASSERT_EQ(mng.go_Stone(c.from, c.to), c.result) << c.fen;
        EXPECT_EQ(view.sound.played, QList<QByteArray>{c.sound});
        EXPECT_EQ(mng.last_MovPos().src_pos, c.from);
        EXPECT_EQ(mng.last_MovPos().dst_pos, c.to);
        // The source square is empty board again.
        const QRect src = mng.paint_ctrl().cell_Rect(c.from.x(), c.from.y());
        EXPECT_EQ(cellOf(mng.paint_ctrl().board_Picture(), src), cellOf(mng.paint_ctrl().empty_Picture(), src));
        // Taking the move back restores the picture, captured piece included,
        // and leaves no last-move marks.
        ASSERT_TRUE(mng.goBack_OneStepBase());
        EXPECT_EQ(mng.paint_ctrl().board_Picture(), before) << c.fen;
        EXPECT_EQ(mng.last_MovPos().src_pos, pt(-1, -1));
        EXPECT_EQ(ccview::countPixels(mng.paint_ctrl().marks_Picture(), mng.paint_ctrl().marks_Picture().rect(),
                                      ccview::isBlue),
                  0);
        // The set position is where the history begins, so there is no second move to take back.
        EXPECT_FALSE(mng.goBack_OneStepBase());
    }
}

TEST(CKXCCShowManagerTest, AnIllegalMoveOnlyClearsTheSelection) {
    CCBoardView view;
    TKXCCShowManagerInterface& mng = *view.manager;
    mng.to_iniStones();
    mng.sel_pos = pt(0, 9);
    const QImage before = mng.paint_ctrl().board_Picture();
    // A chariot cannot go diagonally from (0, 9) to (1, 8). The refusal leaves the board picture,
    // the sounds and the move history untouched, and drops the selection.
    EXPECT_EQ(mng.go_Stone(pt(0, 9), pt(1, 8)), KXCC_MV_ILLEGAL);
    EXPECT_EQ(mng.sel_pos, pt(-1, -1));
    EXPECT_EQ(mng.paint_ctrl().board_Picture(), before);
    EXPECT_TRUE(view.sound.played.isEmpty());
    EXPECT_EQ(mng.get_HisStoneMVCount(), 0);
}

TEST(CKXCCShowManagerTest, LogicMovesKeepTheLastMoveForOneRepaint) {
    CCBoardView view;
    TKXCCShowManagerInterface& mng = *view.manager;
    mng.to_iniStones();
    ASSERT_EQ(mng.go_LogicStone(pt(7, 7), pt(4, 7)), KXCC_MV_MOVE);
    ASSERT_EQ(mng.go_LogicStone(pt(7, 0), pt(6, 2)), KXCC_MV_MOVE);
    // Logic moves go through the rules and the history but play no sound.
    EXPECT_TRUE(view.sound.played.isEmpty());
    EXPECT_TRUE(mng.go_LogicBackOneStep());
    // Each step back makes the move before it the last one: first the cannon's, then none, shown
    // as (-1, -1).
    EXPECT_EQ(mng.last_MovPos().dst_pos, pt(4, 7));
    EXPECT_TRUE(mng.go_LogicBackOneStep());
    EXPECT_EQ(mng.last_MovPos().dst_pos, pt(-1, -1));
    EXPECT_FALSE(mng.go_LogicBackOneStep());
}

TEST(CKXCCShowManagerTest, HoverMarksOneSquareAndLeavingRestoresTheMarks) {
    CCBoardView view;
    TKXCCShowManagerInterface& mng = *view.manager;
    mng.to_iniStones();
    mng.go_Stone(pt(7, 7), pt(4, 7));
    const QImage withLastMove = mng.paint_ctrl().marks_Picture();
    const QPoint c = view.centre(pt(2, 2));
    mng.to_Paint_MouseMove(c.x(), c.y());
    EXPECT_EQ(mng.mouse_X(), 2);
    const QImage hovered = mng.paint_ctrl().marks_Picture();
    EXPECT_GT(ccview::countPixels(hovered, mng.paint_ctrl().cell_Rect(2, 2), ccview::isDarkRed), 8);
    // Three pixels right and two up stays in the same cell of 44, so the marks must not change.
    mng.to_Paint_MouseMove(c.x() + 3, c.y() - 2);
    EXPECT_EQ(mng.paint_ctrl().marks_Picture(), hovered);
    // (-1, -1) reports that the pointer left; the picture must equal the one with only the
    // last-move marks, which is why that was taken after the move.
    mng.to_Paint_MouseMove(-1, -1);
    EXPECT_EQ(mng.mouse_X(), -1);
    EXPECT_EQ(mng.paint_ctrl().marks_Picture(), withLastMove);
}

TEST(CKXCCShowManagerTest, CoordinateHintNamesFilesAndRanksFromRedsSide) {
    CCBoardView view;
    TKXCCShowManagerInterface& mng = *view.manager;
    mng.show_CodHint(10, 10, pt(0, 9));
    // The letter is A plus the file and the number is 10 minus the rank, so (0, 9) reads A, 1 and
    // (8, 0) reads I, 10.
    EXPECT_EQ(mng.Label_Hint().text(), QStringLiteral(" A , 1  "));
    EXPECT_TRUE(mng.Label_Hint().isVisible());
    mng.show_CodHint(10, 10, pt(8, 0));
    EXPECT_EQ(mng.Label_Hint().text(), QStringLiteral(" I , 10  "));
    // A release on the board hides it.
    QTest::mouseRelease(&mng.paint_ctrl().ctl_marks(), Qt::RightButton, {}, view.centre(pt(1, 1)));
    EXPECT_FALSE(mng.Label_Hint().isVisible());
}

TEST(CKXCCShowManagerTest, SoundsCanBeSwitchedOff) {
    CCBoardView view;
    TKXCCShowManagerInterface& mng = *view.manager;
    mng.to_iniStones();
    mng.set_IsPlaySound(false);
    mng.go_Stone(pt(7, 7), pt(4, 7));
    mng.PlaySoundOfSel();
    EXPECT_TRUE(view.sound.played.isEmpty());
}

}  // namespace ckxccboard_view_test
