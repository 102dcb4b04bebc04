// The board painter: layout of the three skins, pieces a player recognises,
// the slide of a move, marks, coordinates and captured pieces.

#include "IChessTestHelpers.h"
#include "IChessViewSupport.h"

#include "client/ichess/core/CKXICBoard.h"
#include "client/ichess/CKXICPaintCtrl.h"
#include "client/ichess/TKXICLessonBoardMng.h"

#include <QTest>

#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

namespace ichess_paint_test {

using namespace ichess;
using namespace ichess::view;
using ichess::test::sq;

namespace {

// The panel rectangle of a model square's cell.
QRect cellInPanel(const TKXICPaintCtrl& painter, const QPoint& model, bool wtdown = true) {
    // With white at the top, a model square is mirrored first, because the painter then shows it
    // on the opposite side of the board.
    const QPoint s = wtdown ? model : trs_ICFlipPos(model);
    const int u = painter.ST_UnitSz;
    // boardRect is in panel coordinates and squaresOrigin is relative to the board, so both
    // offsets are needed. With a unit of 50, column 4 of row 6 starts 200 pixels right of the
    // first square and 300 below it.
    return QRect(painter.boardRect().topLeft() + painter.squaresOrigin() + QPoint(s.x() * u, s.y() * u), QSize(u, u));
}

// The name becomes both the suffix of the test name and part of the screenshot file name, so each
// row needs its own, made of letters, digits or underscores.
struct PaintCase {
    const char* name;
    QSize panel;
    bool small;
    bool upright;
};

class PaintSizes : public ::testing::TestWithParam<PaintCase> {};

// Each size draws the start position; white pieces read light, black dark,
// and empty squares neither.
TEST_P(PaintSizes, StartPositionShowsRecognisablePieces) {
    const PaintCase& c = GetParam();
    ChessBoardEnv env(c.panel, c.upright);
    TKXICPaintCtrl painter(&env.panel, c.small, env.mix, env.services());
    TKXICBoard board;
    board.ini_StoneToBoard();
    env.show();
    painter.set_IsDrawBoardCod(!c.small);
    painter.ini_DrawBoard(true);
    painter.Draw_RepaintAll(&board, true);
    if (!c.small) painter.Draw_BoardCod();
    const QImage shot = env.screenshot(QStringLiteral("ichess_board_") + QLatin1String(c.name));

    // The pixel limits below are fractions of the cell area. At a unit of 10 the area is 100 and
    // area / 80 is just 1, too coarse to tell a piece from an empty square.
    ASSERT_GT(painter.ST_UnitSz, 10);
    const QRect king = cellInPanel(painter, sq("e1"));
    const QRect queen = cellInPanel(painter, sq("d8"));
    const QRect empty = cellInPanel(painter, sq("e4"));
    const int area = king.width() * king.height();
    // For a unit of 50 the area is 2500, so a piece needs more than 62 pixels of its colour, while
    // the empty square must stay under 31 dark ones. Texture and grid lines may thus add a few
    // dark pixels.
    EXPECT_GT(countPixels(shot, king, isNearlyWhite), area / 40) << "white king";
    EXPECT_GT(countPixels(shot, queen, isNearlyBlack), area / 40) << "black queen";
    EXPECT_LT(countPixels(shot, empty, isNearlyBlack), area / 80) << "empty square";
    // The board lies inside the panel.
    EXPECT_TRUE(env.panel.rect().contains(painter.boardRect()));
}

INSTANTIATE_TEST_SUITE_P(ThreeSizes, PaintSizes,
                         ::testing::Values(PaintCase{"small", {180, 180}, true, false},
                                           PaintCase{"medium", {520, 500}, false, false},
                                           PaintCase{"large", {900, 860}, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// u = min(W - 100, H - 90) div 8 in the flat skin: 50 here.
TEST(IChessPaint, FlatLayoutFollowsThePanel) {
    ChessBoardEnv env(QSize(500, 490));
    TKXICPaintCtrl painter(&env.panel, false, env.mix, env.services());
    painter.ini_DrawBoard(true);
    // Both limits meet here: 500 - 100 and 490 - 90 are each 400, and 400 / 8 is 50. Changing one
    // side of the panel alone would test only the smaller limit.
    EXPECT_EQ(painter.ST_UnitSz, 50);
    // The side of 480 is eight squares of 50 plus 40 on each edge. Twenty pixels of the width are
    // set aside before centring, so the board starts at x = 0 and y = 5.
    EXPECT_EQ(painter.boardRect(), QRect((500 - 20 - 480) / 2, (490 - 480) / 2, 480, 480));
    // The layer covers the squares only and leaves the 40-pixel edge free, hence the offset of 40
    // and the side of 400.
    EXPECT_EQ(painter.ctl_StMKLayer().geometry(),
              QRect(painter.boardRect().topLeft() + QPoint(40, 40), QSize(400, 400)));
}

// The step is the shift per timer tick, so step times ticks must give the whole distance between
// the two squares. The interval is that of a QTimer, in milliseconds.
struct SlideCase {
    const char* from;
    const char* to;
    int ticks;
    QPoint step;
    int interval;
};

class Slides : public ::testing::TestWithParam<SlideCase> {};

// In the table the longer axis advances 10 pixels a tick. From g1 to f3 is 50 pixels left and 100
// up, which makes 10 ticks of (-5, -10); a1 to a8 is 350 pixels and takes 35. Longer slides get
// shorter intervals, so the time does not grow in step with the distance.
TEST_P(Slides, MoveSlidesInTicksOfTheDistance) {
    const SlideCase& c = GetParam();
    ChessBoardEnv env(QSize(500, 490), false, true);
    TKXICPaintCtrl painter(&env.panel, false, env.mix, env.services());
    TKXICBoard board;
    // One position serves each row of the table: the a-file above the rook, b1 to d1 and the
    // knight's target f3 are all empty, so no slide captures anything.
    board.ini_BoardByAddStones(ichess::test::stonesFromPlacement(QStringLiteral("4k3/8/8/8/8/8/8/R3K1N1")));
    painter.ini_DrawBoard(true);
    KXIC_Stone dead;
    // The model moves first. Draw_StoneMove is then given the piece as it already stands on its
    // target square, together with the board after the move.
    ASSERT_GT(board.go_Stone(sq(c.from), sq(c.to), dead), 0);
    painter.Draw_StoneMove(KXIC_MOVPOS{sq(c.from), sq(c.to)}, board.stoneAt(sq(c.to)), dead, {}, true, board,
                           TKXICPaintCtrl::kSoundMove);
    ASSERT_TRUE(painter.is_Animating());
    EXPECT_EQ(painter.animationTicksLeft(), c.ticks);
    EXPECT_EQ(painter.animationStep(), c.step);
    EXPECT_EQ(painter.ctl_tm().interval(), c.interval);
    const QPoint start = painter.ctl_stMoveImg().pos();
    // The timer slot is called directly, with no event loop running in between, so no real timeout
    // can add a tick and the count stays exact.
    for (int i = 0; i < c.ticks; ++i) painter.ctl_tmTimer();
    EXPECT_EQ(painter.ctl_stMoveImg().pos(), start + c.step * c.ticks);
    EXPECT_TRUE(env.sound.played.isEmpty()) << "the sound waits for the end";
    // The last shift brings the picture to its target but does not end the slide. One more tick
    // does that, and only then is the sound played.
    painter.ctl_tmTimer();
    EXPECT_FALSE(painter.is_Animating());
    EXPECT_EQ(env.sound.played, QList<QByteArray>{"go"});
}

INSTANTIATE_TEST_SUITE_P(Table, Slides,
                         ::testing::Values(SlideCase{"g1", "f3", 10, {-5, -10}, 35},
                                           SlideCase{"a1", "a8", 35, {0, -10}, 16},
                                           SlideCase{"a1", "d1", 15, {10, 0}, 20}));

TEST(IChessPaint, SmallBoardNeverSlidesNorSounds) {
    // The flags after the size are the same as in the sliding test, so they are not what keeps
    // this board still and silent.
    ChessBoardEnv env(QSize(200, 200), false, true);
    TKXICPaintCtrl painter(&env.panel, true, env.mix, env.services());
    TKXICBoard board;
    board.ini_StoneToBoard();
    painter.ini_DrawBoard(true);
    KXIC_Stone dead;
    ASSERT_EQ(board.go_Stone(sq("e2"), sq("e4"), dead), KXIC_MV_MOVE);
    painter.Draw_StoneMove(KXIC_MOVPOS{sq("e2"), sq("e4")}, board.stoneAt(sq("e4")), dead, {}, true, board,
                           TKXICPaintCtrl::kSoundMove);
    EXPECT_FALSE(painter.is_Animating());
    EXPECT_TRUE(env.sound.played.isEmpty());
}

TEST(IChessPaint, LetterMarkFontGrowsWithTheSquare) {
    // The four values sit on both sides of the two steps: the font changes between 49 and 50 and
    // again between 74 and 75.
    EXPECT_EQ(TKXICPaintCtrl::chrMarkFontSize(49), 18);
    EXPECT_EQ(TKXICPaintCtrl::chrMarkFontSize(50), 28);
    EXPECT_EQ(TKXICPaintCtrl::chrMarkFontSize(74), 28);
    EXPECT_EQ(TKXICPaintCtrl::chrMarkFontSize(75), 32);
}

TEST(IChessPaint, CapturedPiecesGoToTheMarginOfTheirSide) {
    // Captured-piece cells are in board coordinates, not panel coordinates. The index counts from
    // 0, so the third white piece starts at 1 + 2 * 28 = 57. On the right, 480 - 29 = 451 leaves
    // the same one-pixel gap to the edge.
    ChessBoardEnv env(QSize(500, 490));
    TKXICPaintCtrl painter(&env.panel, false, env.mix, env.services());
    painter.ini_DrawBoard(true);
    // The third captured white piece with white at the bottom.
    EXPECT_EQ(painter.deadCellRect(KXIC_COL_WHITE, 2, true), QRect(1, 57, 28, 28));
    // Black pieces climb the right margin from the bottom.
    EXPECT_EQ(painter.deadCellRect(KXIC_COL_BLACK, 0, true), QRect(480 - 29, 480 - 29, 28, 28));
    // Turning the board swaps the margins: with black at the bottom the white pieces go to the
    // right.
    EXPECT_EQ(painter.deadCellRect(KXIC_COL_WHITE, 0, false).left(), 480 - 29);

    // The place follows from colour, index and orientation. The square (3, 7) stored in the stone
    // plays no part in it.
    painter.Draw_NMDeadInBoard(KXIC_Stone{KXIC_QUEEN, QPoint(3, 7), KXIC_COL_WHITE}, 2, true);
    const QImage pic = painter.ctl_board().picture();
    EXPECT_GT(countPixels(pic, QRect(1, 57, 28, 28), isNearlyWhite), 20);
    // Clearing must bring back the background pixel for pixel. The two pictures share coordinates,
    // so the same rectangle can be compared in both.
    painter.Draw_ClrNMDeadInBoard(KXIC_COL_WHITE, 2, true);
    EXPECT_EQ(painter.ctl_board().picture().copy(1, 57, 28, 28), painter.background().copy(1, 57, 28, 28));
}

TEST(IChessPaint, WideTextureIsStretchedNarrowOneTiled) {
    // The two widths are the last that is tiled and the first that is stretched.
    for (const int width : {400, 401}) {
        ChessBoardEnv env(QSize(500, 490));
        QImage texture(width, 100, QImage::Format_RGB32);
        texture.fill(Qt::blue);
        // The temporary painter ends with this statement, so the texture is finished before the
        // next line stores it.
        QPainter(&texture).fillRect(0, 0, width / 2, 100, Qt::red);
        env.mix.IC_BoardList[env.mix.IC_NowBdImgIdx][0] = texture;
        TKXICPaintCtrl painter(&env.panel, false, env.mix, env.services());
        painter.ini_DrawBoard(true);
        // On the 480-pixel board this is x = 468. Tiled, it falls on pixel 68 of the second
        // 400-pixel tile, in the red half. Stretched from 401 to 480, it maps to about texture
        // pixel 391, in the blue half.
        const QRgb right = painter.background().pixel(painter.background().width() - 12, 240);
        if (width == 401)
            EXPECT_GT(qBlue(right), 200) << "stretched: the right edge shows the texture's right half";
        else
            EXPECT_GT(qRed(right), 200) << "tiled: the second tile starts red";
    }
}

TEST(IChessPaint, TargetMarksComeAndGoWithoutLosingThePiece) {
    ChessBoardEnv env(QSize(500, 490));
    TKXICPaintCtrl painter(&env.panel, false, env.mix, env.services());
    TKXICBoard board;
    board.ini_StoneToBoard();
    painter.ini_DrawBoard(true);
    painter.Draw_RepaintAll(&board, true);
    // The picture read below starts at the board's own corner, so the panel offset has to come off
    // again.
    const QRect e2 = cellInPanel(painter, sq("e2")).translated(-painter.boardRect().topLeft());
    const QImage before = painter.ctl_board().picture().copy(e2);
    // The list mixes an occupied square, e2, with two empty ones, since a mark on a piece must be
    // removed without erasing the piece.
    painter.Draw_MoveMarks({sq("e2"), sq("e3"), sq("e4")}, board, true);
    EXPECT_NE(painter.ctl_board().picture().copy(e2), before);
    // The board is passed in so that the cell can be drawn again with its piece. The comparison is
    // exact, so even one leftover mark pixel fails.
    painter.clrDraw_MoveMarks({sq("e2"), sq("e3"), sq("e4")}, board, true);
    EXPECT_EQ(painter.ctl_board().picture().copy(e2), before);
}

// A whole game played by sliding moves draws the board a full repaint
// draws: the cells a move repaints leave no piece out (the shortest known
// stalemate, on upright pieces, whose pictures reach into the cell above).
TEST(IChessPaint, SlidMovesLeaveTheBoardAsAFullRepaintDrawsIt) {
    ChessBoardEnv env(QSize(620, 600), true, true);
    env.show();
    TKXICSclLkOnMng mng(&env.panel, env.mix, env.services());
    mng.set_NewBoardAll();
    mng.to_ResizeBdSize();
    // White and black alternate over 19 single moves. Six of them are queen captures, so cells
    // that lose a piece are repainted as well as cells that are merely left or entered.
    const char* moves[][2] = {{"e2", "e3"}, {"a7", "a5"}, {"d1", "h5"}, {"a8", "a6"}, {"h5", "a5"},
                              {"h7", "h5"}, {"h2", "h4"}, {"a6", "h6"}, {"a5", "c7"}, {"f7", "f6"},
                              {"c7", "d7"}, {"e8", "f7"}, {"d7", "b7"}, {"d8", "d3"}, {"b7", "b8"},
                              {"d3", "h7"}, {"b8", "c8"}, {"f7", "g6"}, {"c8", "e6"}};
    for (const auto& [from, to] : moves) {
        const QPoint a = sq(from), b = sq(to);
        ASSERT_TRUE(mng.NtRec_GOSTEP(a.x(), a.y(), b.x(), b.y(), 0)) << from << to;
        // The next move must wait until the slide is over and input is open again. qWaitFor keeps
        // the event loop running, without which the slide's timer could not fire.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !mng.is_InputBlocked(); }, 5000)) << from << to;
    }
    // No move touches the g7 pawn, yet it stands directly above g6, where the black king ends, so
    // the king's tall picture reaches into its cell.
    EXPECT_EQ(mng.board().stoneAt(sq("g7")).c_type, KXIC_PAWN);
    // The squares, without the captured pieces beside them.
    const TKXICPaintCtrl& painter = mng.painter();
    // This rectangle is used on the board's own picture, so boardRect's offset is left out.
    const QRect squares(painter.squaresOrigin(), QSize(8 * painter.ST_UnitSz, 8 * painter.ST_UnitSz));
    // The copy must be taken before the repaint below, which draws over the same picture.
    const QImage played = painter.ctl_board().picture().copy(squares);
    mng.painter().Draw_RepaintAll(&mng.board(), true);
    EXPECT_EQ(played, painter.ctl_board().picture().copy(squares));
}

}  // namespace

}  // namespace ichess_paint_test
