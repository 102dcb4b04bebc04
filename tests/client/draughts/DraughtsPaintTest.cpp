/*
 * Drives the draughts board painter on a shown panel and checks its sizes, its drawn pixels, the
 * steps of its move animation and the pens of its candidate paths. Most tests build a Painted
 * fixture, set up a position from a text, repaint the whole board, and then read either the
 * painter's geometry or a screenshot. Animation is advanced by calling the timer handler by hand,
 * while the fixture's manager counts the moves reported as drawn. Moves and paths are drawn on top
 * of a repainted board, so the repaint comes first.
 */
#include "DraughtsViewSupport.h"

#include "client/draughts/CKXPDPaintCtrl.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace draughts;
using namespace pdview;

namespace {

class CountingManager final : public TKXPDSMngInterface {
public:
    void isStMv_DrawOver() override { ++drawn; }
    int drawn = 0;
};

// The painter keeps plain pointers to the panel and the manager, so it is declared last: members
// are destroyed in reverse order and the painter goes first.
struct Painted {
    explicit Painted(QSize size, bool small = false, bool animate = true) : view(animate), panel(shownPanel(size)) {
        painter = std::make_unique<TKXPDPaintCtrl>(panel.get(), generatedMix(), view.paint, small);
        painter->set_Manager(&mng);
    }
    ViewServices view;
    std::unique_ptr<QWidget> panel;
    CountingManager mng;
    std::unique_ptr<TKXPDPaintCtrl> painter;
};

QRgb pixelAt(const QImage& image, QPoint p) { return image.pixel(p); }

// Thresholds instead of one exact colour, because smoothing and shading vary the ring's pixels
// with the board size.
bool isGold(QRgb c) { return qRed(c) > 170 && qGreen(c) > 120 && qBlue(c) < 90; }

// A capture path over the given landing squares.
TPDMvPsMk road(qint32 from, std::initializer_list<qint32> landings) {
    // At least one landing is required, since the destination is read with last(). The start
    // square is kept in srcpos and is not repeated in the list.
    TPDMvPsMk mv;
    mv.srcpos = pt(from);
    for (qint32 s : landings) mv.mvpslst.append(pt(s));
    mv.dstpos = mv.mvpslst.last();
    mv.srcst_tp = PD_KIND_MAN;
    return mv;
}

}  // namespace

TEST(DraughtsPaint, SizesFollowThePanel) {
    Painted p({500, 520});
    EXPECT_EQ(p.painter->margin(), 24);
    EXPECT_EQ(p.painter->unitSize(), 45);
    // Two margins and ten squares: 2 * 24 + 10 * 45 = 498. Centring in 500 x 520 leaves 1 pixel at
    // the left and 11 at the top.
    EXPECT_EQ(p.painter->boardSide(), 498);
    EXPECT_EQ(p.painter->pieceSize(), 37);
    EXPECT_EQ(p.painter->shadowSize(), 31);
    // Centred in the panel, every layer on the board picture's bounds.
    EXPECT_EQ(p.painter->boardLayer().geometry(), QRect(1, 11, 498, 498));
    EXPECT_EQ(p.painter->mouseLayer().geometry(), p.painter->boardLayer().geometry());

    Painted small({200, 200}, true);
    EXPECT_EQ(small.painter->margin(), 3);
    // Integer division: 188 / 10 gives squares of 18 pixels, hence pieces of 16.
    EXPECT_EQ(small.painter->unitSize(), (194 - 6) / 10);
    EXPECT_EQ(small.painter->pieceSize(), small.painter->unitSize() - 2);
}

TEST(DraughtsPaint, BoardWithKingAtThreeSizes) {
    TKXPDBoard board;
    setUp(board, "W:W31,32,33,K7,40,45:B12,13,K38,19,20");
    for (const auto& [name, size] : {std::pair{"small", QSize(260, 260)}, std::pair{"medium", QSize(440, 460)},
                                     std::pair{"large", QSize(720, 740)}}) {
        Painted p(size, false, false);
        p.painter->set_DwBdCodMd(1);
        p.painter->to_RepaintAll(board);
        p.painter->Draw_LstMvPos(pt(2), pt(7));
        const QImage shot = screenshot(*p.panel, QStringLiteral("draughts_board_%1").arg(QLatin1String(name)));
        const QPoint origin = p.painter->boardLayer().geometry().topLeft();
        const qint32 u = p.painter->unitSize();
        // Maps a square to screenshot coordinates. cellPixel counts from the board layer's corner,
        // so the layer's place in the panel is added before half a square.
        const auto centre = [&](qint32 square) {
            return origin + p.painter->cellPixel(pt(square)) + QPoint(u / 2, u / 2);
        };
        // White men are light, black men dark, at the centre of their squares.
        EXPECT_GT(qGray(pixelAt(shot, centre(31))), 170) << name;
        EXPECT_LT(qGray(pixelAt(shot, centre(12))), 90) << name;
        // Kings carry a gold ring between centre and rim.
        int gold = 0;
        // Scans a horizontal strip through the middle two thirds of the king's square; one gold
        // pixel is enough, as the ring's exact radius changes with the size.
        for (qint32 d = -u / 3; d <= u / 3; ++d) gold += isGold(pixelAt(shot, centre(38) + QPoint(d, 0))) ? 1 : 0;
        EXPECT_GT(gold, 0) << name;
        // An empty dark square and a light square differ.
        const QPoint empty = centre(23);
        // Square 23 is the sixth column of its row, so one unit to the right is still on the board
        // and is a light square.
        const QPoint light = empty + QPoint(u, 0);
        EXPECT_NE(pixelAt(shot, empty), pixelAt(shot, light)) << name;
    }
}

TEST(DraughtsPaint, FlippedBoardShowsSquareOneAtTheBottomRight) {
    Painted p({500, 520});
    EXPECT_EQ(p.painter->cellPixel(pt(1)), QPoint(24 + 1 * 45, 24));
    p.painter->set_IsWTDown(false);
    // Turning the board mirrors both axes: column 1, row 0 becomes column 9 - 1 = 8, row 9 - 0 =
    // 9. Square 50 makes the opposite trip.
    EXPECT_EQ(p.painter->cellPixel(pt(1)), QPoint(24 + 8 * 45, 24 + 9 * 45));
    EXPECT_EQ(p.painter->cellPixel(pt(50)), QPoint(24 + 1 * 45, 24));
}

TEST(DraughtsPaint, AnimatedMovesStepAndFinish) {
    Painted p({500, 520});
    TKXPDBoard board;
    setUp(board, "W:W32:B1");
    p.painter->to_RepaintAll(board);
    TPDMvPsMk plain;
    plain.srcpos = pt(32);
    plain.dstpos = pt(28);
    p.painter->doStMv_At(plain, PD_KIND_MAN, PD_COL_WHITE);
    // Two steps, the last dropped: shown at the first, done on the first tick.
    EXPECT_TRUE(p.painter->isAnimating());
    EXPECT_EQ(p.painter->timerInterval(), 50);
    EXPECT_EQ(p.painter->animationSteps().size(), 1);
    // The mouse layer stays hidden while a piece is moving and returns with the finishing tick.
    EXPECT_FALSE(p.painter->mouseLayer().isVisible());
    p.painter->doTimer_Tick();
    EXPECT_FALSE(p.painter->isAnimating());
    EXPECT_TRUE(p.painter->mouseLayer().isVisible());
    EXPECT_EQ(p.mng.drawn, 1);

    // Three landings two squares apart: 12 steps at 20 ms.
    const TPDMvPsMk capture = road(46, {37, 28, 19});
    p.painter->doStMv_At(capture, PD_KIND_MAN, PD_COL_WHITE);
    EXPECT_EQ(p.painter->timerInterval(), 20);
    EXPECT_EQ(p.painter->animationSteps().size(), 11);
    // A new move completes the running one first.
    p.painter->doStMv_At(plain, PD_KIND_MAN, PD_COL_WHITE);
    EXPECT_EQ(p.mng.drawn, 2);
    // Passing false ends the running move without reporting it, so the count stays at 2.
    p.painter->doStop_Move(false);
    EXPECT_EQ(p.mng.drawn, 2);
}

TEST(DraughtsPaint, MovesOnSmallBoardsShowAtOnce) {
    Painted p({200, 200}, true);
    TKXPDBoard board;
    setUp(board, "W:W32:B1");
    p.painter->to_RepaintAll(board);
    TPDMvPsMk plain;
    plain.srcpos = pt(32);
    plain.dstpos = pt(28);
    // The fixture allows animation here; the small board alone makes the move finish within the
    // call, with the manager told once and no tick needed.
    p.painter->doStMv_At(plain, PD_KIND_MAN, PD_COL_WHITE);
    EXPECT_FALSE(p.painter->isAnimating());
    EXPECT_EQ(p.mng.drawn, 1);
}

TEST(DraughtsPaint, CandidatePathsGetTheirPens) {
    TKXPDRdDwCtrl roads;
    // Five paths for four colours: the fifth takes the first colour again, while the width grows
    // from 4 by 2 and stays at 8 from the third on.
    for (int i = 0; i < 5; ++i) roads.Add_OneRdObj({});
    QList<qint32> widths;
    QList<QColor> colours;
    for (const TKXPDRdDwUnt& u : roads.roads()) {
        widths.append(u.dwrd_pen_sz);
        colours.append(u.dwrd_pen_col);
    }
    EXPECT_EQ(widths, (QList<qint32>{4, 6, 8, 8, 8}));
    EXPECT_EQ(colours, (QList<QColor>{QColor(0, 138, 69), QColor(171, 39, 12), QColor(26, 69, 221),
                                      QColor(164, 57, 204), QColor(0, 138, 69)}));
}

TEST(DraughtsPaint, DrawnPathHasArrowTowardItsEnd) {
    Painted p({500, 520});
    TKXPDBoard board;
    setUp(board, "W:W46:B41,32,23");
    p.painter->to_RepaintAll(board);
    const TPDMvPsMk capture = road(46, {37, 28, 19});
    p.painter->Draw_Road_MvPos(board.stoneAt(pt(46)), capture);
    ASSERT_EQ(p.painter->roads().roads().size(), 1);
    const TKXPDRdDwUnt& unit = p.painter->roads().roads().first();
    EXPECT_EQ(unit.dwrd_arrow, 4);  // up and to the right
    // The start square and three landings give four points, but only the final square 19 is listed
    // in dwrd_dtlst.
    EXPECT_EQ(unit.dwrd_rdpts.size(), 4);
    EXPECT_EQ(unit.dwrd_dtlst, (QList<QPoint>{p.painter->cellPixel(pt(19))}));
    const QImage shot = screenshot(*p.panel, QStringLiteral("draughts_capture_path"));
    // The green line passes the middle of the second landing square.
    const QPoint mid = p.painter->boardLayer().geometry().topLeft() + p.painter->cellPixel(pt(28)) + QPoint(22, 22);
    const QRgb c = shot.pixel(mid);
    EXPECT_GT(qGreen(c), qRed(c) + 40);
}

TEST(DraughtsPaint, SettingsPreviewShadowLevels) {
    QImage img(60, 60, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter g(&img);
        TKXPDPaintCtrl::PaintShadow_WImg(g, 0, 0, 60, 5);
    }
    EXPECT_EQ(qAlpha(img.pixel(30, 30)), 0);
    {
        QPainter g(&img);
        TKXPDPaintCtrl::PaintShadow_WImg(g, 0, 0, 60, 2);
    }
    EXPECT_GT(qAlpha(img.pixel(30, 30)), 100);
}
