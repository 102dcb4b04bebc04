/*
 * Paints small sample boards into an image the caller supplies, with one entry function per kind
 * of game, working only from the pictures and numbers in a look struct. An entry function derives
 * a cell size from the image width, lays the background, then the lines or squares, then shadows
 * and pieces, so later layers cover earlier ones. The index functions turn list positions into the
 * shadow offsets and alphas those structs carry. Nothing is kept between calls. The image height
 * plays no part in the cell size, so the layouts expect a square image.
 */
#include "CDlgSettingPreview.h"

#include <QLinearGradient>
#include <QPainter>

namespace settingpreview {

namespace {

constexpr int kTileLimit = 400;   // wider board pictures are stretched
// A 280-pixel image gets cells of (280 - 6) / 8 = 34 pixels, and the first grid line runs through
// the middle of the first cell, at 3 + 17 = 20.
constexpr int kGridMargin = 3;    // Go and gomoku
constexpr int kChessMargin = 20;  // international chess and draughts

// Cell coordinates counted from 0 at the top-left, not pixels; the painters add margin and cell
// size.
struct Point {
    int col, row;
};

// The 15 stones of the Go and gomoku previews.
constexpr Point kWhiteStones[] = {{1, 1}, {1, 4}, {2, 2}, {2, 3}, {3, 2}, {3, 4}, {5, 3}, {5, 6}};
// Shares no cell with kWhiteStones; black is painted later and would cover a white stone on the
// same cell.
constexpr Point kBlackStones[] = {{1, 2}, {1, 3}, {1, 5}, {2, 4}, {2, 5}, {3, 3}, {4, 3}};

// The item number indexes the piece list of the look struct, so these tables depend on the order
// of pictures in that list.
struct Piece {
    int item;
    Point at;
};

constexpr Piece kChineseChessPieces[] = {{0, {4, 3}}, {8, {3, 3}},  {2, {2, 3}}, {10, {1, 3}},
                                         {4, {0, 1}}, {12, {1, 1}}, {6, {2, 1}}};
// International chess pieces in the order the 3-D set draws them (back row first).
constexpr Piece kChessPieces[] = {{9, {2, 1}}, {4, {1, 1}}, {11, {0, 1}}, {0, {4, 3}}, {7, {3, 3}}, {2, {2, 3}}};
constexpr Piece kDraughtsPieces[] = {{0, {3, 2}}, {1, {2, 3}}, {2, {1, 2}}, {3, {2, 1}}};
// The same squares as kDraughtsPieces, in another order; moving a piece means changing both
// tables.
constexpr Point kDraughtsShadows[] = {{2, 1}, {1, 2}, {3, 2}, {2, 3}};

// An index out of range and a null picture both give nullptr, so callers need one test. The result
// points into the caller's list and holds only while that list is unchanged.
const QImage* item(const QList<QImage>& list, int index) {
    return index >= 0 && index < list.size() && !list[index].isNull() ? &list[index] : nullptr;
}

void hLine(QPainter& p, const QColor& c, int x1, int x2, int y) {
    p.setPen(c);
    p.drawLine(x1, y, x2, y);
}

void vLine(QPainter& p, const QColor& c, int x, int y1, int y2) {
    p.setPen(c);
    p.drawLine(x, y1, x, y2);
}

// An ellipse filled from a translucent black (top-left) to opaque black.
void shadowEllipse(QPainter& p, const QRect& r, int startAlpha) {
    // The gradient runs in painter coordinates from corner to corner, so it has to be built anew
    // for each rectangle.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0, 0, 0, startAlpha));
    g.setColorAt(1, QColor(0, 0, 0, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
    // Without this reset, a later drawRect or drawEllipse with the same painter would be filled
    // with the gradient.
    p.setBrush(Qt::NoBrush);
}

// Frame, 8 x 8 grid (outer lines doubled outward) and engraving of Go and gomoku.
void paintGrid(QImage& img, int cell, int alpha3d) {
    QPainter p(&img);
    p.setPen(QColor(102, 102, 102));
    p.drawRect(0, 0, img.width() - 1, img.height() - 1);
    // Eight lines span seven cells: with a cell of 34 they run from 20 to 20 + 7 * 34 = 258.
    const int p0 = kGridMargin + cell / 2, pl = p0 + 7 * cell;
    for (int k = 0; k < 8; ++k) {
        hLine(p, Qt::black, p0, pl, p0 + k * cell);
        vLine(p, Qt::black, p0 + k * cell, p0, pl);
    }
    // The doubled outer lines lie one pixel outside the grid, at p0 - 1 and pl + 1, and reach that
    // far at both ends so the corners close.
    hLine(p, Qt::black, p0 - 1, pl + 1, p0 - 1);
    hLine(p, Qt::black, p0 - 1, pl + 1, pl + 1);
    vLine(p, Qt::black, p0 - 1, p0 - 1, pl + 1);
    vLine(p, Qt::black, pl + 1, p0 - 1, pl + 1);
    // drawEngraving opens its own painter on this image, and a QImage takes only one active
    // painter at a time.
    p.end();
    drawEngraving(img, alpha3d, p0, cell, 8);
}

void paintStones(QImage& img, const GridLook& look, int cell, bool shadows) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto at = [cell](Point pt) {
        return QRect(pt.col * cell + kGridMargin, pt.row * cell + kGridMargin, cell, cell);
    };
    if (shadows && look.shadow > 0) {
        const int d = cell - 6;
        const auto shadow = [&](Point pt) {
            shadowEllipse(p, QRect(at(pt).topLeft() + QPoint(look.shadow, look.shadow), QSize(d, d)),
                          shadowStartAlpha(look.shadow, 15));
        };
        // All shadows go down before the first stone, so no shadow falls across a neighbouring
        // stone.
        for (const Point pt : kWhiteStones) shadow(pt);
        for (const Point pt : kBlackStones) shadow(pt);
    }
    if (!look.white.isNull())
        for (const Point pt : kWhiteStones) p.drawImage(at(pt), look.white);
    if (!look.black.isNull())
        for (const Point pt : kBlackStones) p.drawImage(at(pt), look.black);
}

// The raised edge of the chess previews.
void paintBevel(QImage& img) {
    QPainter p(&img);
    const int w = img.width(), h = img.height();
    for (int k = 0; k <= 5; ++k) {
        // Six nested lines fade inwards in steps of 15: the light edge from alpha 120 to 45, the
        // dark one from 150 to 75.
        const QColor light(255, 255, 255, 120 - 15 * k), dark(0, 0, 0, 150 - 15 * k);
        hLine(p, light, 0, w - 1, k);
        vLine(p, light, k, 0, h - 1);
        hLine(p, dark, 0, w - 1, h - 1 - k);
        vLine(p, dark, w - 1 - k, 0, h - 1);
    }
    // Opaque grey replaces the outermost light lines, so this has to follow the loop.
    hLine(p, QColor(185, 185, 185), 0, w - 1, 0);
    vLine(p, QColor(185, 185, 185), 0, 0, h - 1);
}

// Background, squares, frame and bevel of international chess and draughts.
void paintSquares(QImage& img, const std::array<QImage, 3>& set, int cell) {
    drawBoardBackground(img, set[0], true);
    {
        // The inner scope destroys this painter before paintBevel starts another on the same
        // image.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) {
                // The top-left square takes set[1] and the colours alternate from there; i counts
                // columns and j rows.
                const QImage& sq = (i + j) % 2 == 0 ? set[1] : set[2];
                if (!sq.isNull()) p.drawImage(QRect(kChessMargin + i * cell, kChessMargin + j * cell, cell, cell), sq);
            }
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(176, 123, 26));
        for (int i = 1; i <= 3; ++i) {
            // drawRect's outline reaches one pixel beyond the given size. With cells of 48 the
            // squares cover 20 to 259, and i = 1 gives side 241, an outline from 19 to 260 that
            // just encloses them.
            const int side = 5 * cell + 2 * i - 1;
            p.drawRect(kChessMargin - i, kChessMargin - i, side, side);
        }
    }
    paintBevel(img);
}

QRect square(Point pt, int cell) {
    return QRect(kChessMargin + pt.col * cell, kChessMargin + pt.row * cell, cell, cell);
}

// A picture scaled to width w, standing on baseline y at x.
void drawStanding(QPainter& p, const QImage& pic, int x, int bottom, int w) {
    if (pic.isNull() || pic.width() <= 0) return;
    // Keeps the proportions: a 60 x 90 picture at width 48 becomes 72 high, so it may rise above
    // its own square.
    const int h = pic.height() * w / pic.width();
    p.drawImage(QRect(x, bottom - h, w, h), pic);
}

}  // namespace

int goShadowOffset(int index) { return index <= 0 ? 0 : index + 6; }
int chineseChessShadowOffset(int index) { return index <= 0 ? 0 : index + 7; }
int board3dAlpha(int index) { return index <= 0 ? 0 : index * 15; }
int gridCellSize(int imageWidth) { return (imageWidth - 2 * kGridMargin) / 8; }
int chineseChessCellSize(int imageWidth) { return (imageWidth - 2 * 17) / 5; }
int chessCellSize(int imageWidth) { return (imageWidth - 2 * kChessMargin) / 5; }
// The double modulo keeps the result within 0 to 255 even for a negative sum: offset 7 with base
// 15 gives 97, while offset 18 gives -2 and wraps to 254.
int shadowStartAlpha(int offset, int base) { return ((9 * (base - offset) + 25) % 256 + 256) % 256; }

void drawBoardBackground(QImage& img, const QImage& board, bool antialias) {
    if (img.isNull() || board.isNull()) return;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, antialias);
    p.setRenderHint(QPainter::SmoothPixmapTransform, antialias);
    if (board.width() > kTileLimit) {
        p.drawImage(img.rect(), board);
        return;
    }
    // The null check above also guarantees a step of at least one pixel, without which these loops
    // would not end.
    for (int y = 0; y < img.height(); y += board.height())
        for (int x = 0; x < img.width(); x += board.width()) p.drawImage(x, y, board);
}

void drawEngraving(QImage& img, int alpha, int p0, int cell, int lines) {
    if (alpha <= 0 || lines < 2 || img.isNull()) return;
    QPainter p(&img);
    // The cap matters from list index 18 on, where board3dAlpha returns 270, beyond what QColor
    // accepts.
    const QColor white(255, 255, 255, qMin(alpha, 255)), black(0, 0, 0, qMin(alpha, 255));
    const int pl = p0 + (lines - 1) * cell;
    hLine(p, white, p0, pl, p0 + 1);
    vLine(p, white, p0 + 1, p0, pl);
    // The first line is doubled outward at p0 - 1, so its dark edge sits one pixel further out
    // than the at - 1 used for the inner lines.
    hLine(p, black, p0, pl, p0 - 2);
    vLine(p, black, p0 - 2, p0, pl);
    for (int k = 1; k < lines - 1; ++k) {
        const int at = p0 + k * cell;
        hLine(p, white, p0, pl, at + 1);
        vLine(p, white, at + 1, p0, pl);
        hLine(p, black, p0, pl, at - 1);
        vLine(p, black, at - 1, p0, pl);
    }
}

void paintGo(QImage& img, const GridLook& look) {
    const int cell = gridCellSize(img.width());
    drawBoardBackground(img, look.board);
    paintGrid(img, cell, look.board3d);
    paintStones(img, look, cell, true);
}

void paintGridGame(QImage& img, const GridLook& look) {
    const int cell = gridCellSize(img.width());
    drawBoardBackground(img, look.board);
    paintGrid(img, cell, look.board3d);
    // With false, look.shadow is ignored, whatever the caller put there.
    paintStones(img, look, cell, false);
}

void paintChineseChess(QImage& img, const ChineseChessLook& look) {
    const int u = chineseChessCellSize(img.width());
    const int p0 = u / 2 + 17, pl = p0 + 4 * u;
    drawBoardBackground(img, look.board);
    {
        QPainter p(&img);
        p.setPen(QColor(51, 51, 51));
        // Four nested outlines make one thick frame. At 280 pixels u is 49, p0 is 41 and pl is
        // 237, so the frame covers 33 to 36 on the near sides and 242 to 245 on the far ones.
        for (int i = 0; i <= 3; ++i) p.drawRect(p0 - 8 + i, p0 - 8 + i, pl - p0 + 16 - 2 * i, pl - p0 + 16 - 2 * i);
        p.setPen(Qt::black);
        p.drawRect(p0 - 1, p0 - 1, pl - p0 + 2, pl - p0 + 2);
        for (int k = 0; k < 5; ++k) {
            hLine(p, Qt::black, p0, pl, p0 + k * u);
            vLine(p, Qt::black, p0 + k * u, p0, pl);
        }
    }
    drawEngraving(img, look.board3d, p0, u, 5);
    paintBevel(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int s = look.shadow;
    for (const Piece& pc : kChineseChessPieces) {
        const QImage* pic = item(look.pieces, pc.item);
        if (!pic) continue;
        // Each shadow is drawn just before its own piece, after the check for a missing picture,
        // so a skipped piece leaves no shadow behind.
        if (s > 0)
            shadowEllipse(p, QRect(pc.at.col * u + 20 + s, pc.at.row * u + 20 + s, u - 13, u - 13),
                          shadowStartAlpha(s, 16));
        p.drawImage(QRect(pc.at.col * u + 21, pc.at.row * u + 21, u - 6, u - 6), *pic);
    }
}

void paintChess(QImage& img, const ChessLook& look) {
    const int u = chessCellSize(img.width());
    paintSquares(img, look.board, u);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Piece& pc : kChessPieces) {
        const QImage* pic = item(look.pieces, pc.item);
        if (!pic) continue;
        if (!look.threeD) {
            p.drawImage(square(pc.at, u), *pic);
            continue;
        }
        const int x = kChessMargin + pc.at.col * u;
        // Pieces stand a tenth of a cell above the lower edge of their square: with u = 48, row 1
        // gives 20 + 96 - 4 = 112.
        const int bottom = kChessMargin + (pc.at.row + 1) * u - u / 10;
        // The shadow picture shares the piece's baseline and width and must come first to lie
        // beneath it; drawStanding skips it when null.
        drawStanding(p, look.shadow3d, x, bottom, u);
        drawStanding(p, *pic, x, bottom, u);
    }
}

void paintDraughts(QImage& img, const DraughtsLook& look) {
    const int u = chessCellSize(img.width());
    paintSquares(img, look.board, u);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // With u = 48 the inset is 4, leaving a 40-pixel piece; qMax keeps at least one pixel of
    // border in small images.
    const int inset = qMax(1, u / 10);
    if (look.shadowSize > 0) {
        // Limits the shift to a quarter of a cell, 12 pixels at u = 48, so a large size cannot
        // push the shadow far from its piece.
        const int s = qMin(look.shadowSize, u / 4);
        for (const Point pt : kDraughtsShadows) {
            const QRect r = square(pt, u).adjusted(inset, inset, -inset, -inset).translated(s, s);
            shadowEllipse(p, r, 90);
        }
    }
    for (const Piece& pc : kDraughtsPieces)
        if (const QImage* pic = item(look.pieces, pc.item))
            p.drawImage(square(pc.at, u).adjusted(inset, inset, -inset, -inset), *pic);
}

}  // namespace settingpreview
