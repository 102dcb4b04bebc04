/*
 * Paints the board into three stacked images: wood, grid and pieces at the bottom, letters above
 * them, and move marks on top, where the mouse is received. Sizes start in set_BoardCtrlSize,
 * which derives the cell size from the parent and creates fresh images; Draw_BakImage must follow,
 * as it fills the empty-board picture and copies it to the bottom layer. That picture is kept so
 * that a removed piece can be erased by copying back its rectangle. Squares are screen squares
 * here; only the two repaint-all methods take a board and turn its squares themselves. Drawing
 * changes an image first and then schedules the matching layer area for repaint.
 */
#include "CKXCCPaintCtrl.h"

#include "client/cchess/core/CKXCCBoard.h"
#include "client/res/CKXGoResourceMIX.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace cchess {

// One picture layer of the board: shows its image and repaints only what
// was invalidated. The board and letter layers let the mouse through.
class TKXCCBoardLayer final : public QWidget {
public:
    // Mouse tracking delivers moves without a pressed button, which hovering needs. Without a
    // system background the layers below show through the transparent parts.
    TKXCCBoardLayer(QWidget* parent, bool takesMouse) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents, !takesMouse);
        setAttribute(Qt::WA_NoSystemBackground);
        setMouseTracking(takesMouse);
    }
    QImage picture;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (picture.isNull()) return;
        QPainter painter(this);
        // Copies only the invalidated rectangles, at the same place in picture and widget, so the
        // picture must have the size of the layer.
        for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), picture, r);
    }
};

namespace {

constexpr int kPieceCount = 14;
// Textures narrower than this are tiled, wider ones stretched: 400 pixels tile, 401 stretch.
constexpr int kTileLimit = 401;
constexpr int kShadowShrink = 7;
const QColor kFrameColour(51, 51, 51);
const QColor kCodColour(87, 0, 0);
const QColor kLastMoveColour(0, 0, 255);
const QColor kSelectColour(86, 0, 0);
const QColor kWood(222, 178, 112);
const QString kNumerals = QStringLiteral("一二三四五六七八九");
// Piece characters by picture index: red general .. soldier, black the same.
const QString kPieceChars = QStringLiteral("帥仕相傌俥炮兵將士象馬車砲卒");

QPen pen(const QColor& colour, qreal width) {
    QPen p(colour, width);
    p.setCapStyle(Qt::FlatCap);
    return p;
}

// A round piece with its character, for skins without a picture of it.
QImage drawnPiece(int side, int index) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Too small for outline and character; the caller gets a transparent picture.
    if (side < 4) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Indices 0 to 6 are the red pieces and 7 to 13 the black ones, as in kPieceChars.
    const bool red = index < 7;
    const QColor ink = red ? QColor(196, 24, 24) : QColor(24, 24, 24);
    QRadialGradient body(side * 0.4, side * 0.35, side * 0.65);
    body.setColorAt(0, QColor(250, 232, 196));
    body.setColorAt(1, QColor(214, 170, 104));
    painter.setBrush(body);
    // Line widths grow with the piece but stay at least one pixel: a side of 56 gives an outline
    // of 2 and a character 30 pixels high.
    painter.setPen(QPen(QColor(120, 80, 30), std::max(1.0, side / 28.0)));
    painter.drawEllipse(QRectF(0.5, 0.5, side - 1.0, side - 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, std::max(1.0, side / 24.0)));
    const qreal inset = side * 0.12;
    painter.drawEllipse(QRectF(inset, inset, side - 2 * inset, side - 2 * inset));
    QFont font;
    font.setFamilies({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(std::max(1, int(side * 0.55)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, kPieceChars.mid(index, 1));
    return image;
}

// A soft shadow under a piece, darker towards the lower right.
void paintShadow(QPainter& painter, const QRect& r, int distance) {
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    // The start gets fainter as the shadow moves further out: distance 4 gives an alpha of 9 * 12
    // + 25 = 133, distance 8 gives 97.
    gradient.setColorAt(0, QColor(0, 0, 0, (9 * (16 - distance) + 25) % 256));
    gradient.setColorAt(1, QColor(0, 0, 0, 255));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(r);
}

QFont defaultCodFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

// ---- creation and layout ----

TKXCCPaintCtrl::TKXCCPaintCtrl(QWidget* parent, const TKXGoResourceMIX& resmix, bool smallBoard)
    : ctl_parent(parent),
      cc_resmix(resmix),
      board_preSize(smallBoard ? kMarginSmall : kMarginPlain),
      stone_pitch(smallBoard ? kPitchSmall : kPitchPlain),
      Is_SmallBoard(smallBoard),
      cod_big(defaultCodFont(14)),
      cod_xbig(defaultCodFont(18)) {
    // The order of creation and raising fixes the stacking: board, letters, marks. Only the
    // topmost layer takes the mouse.
    ctl_parent->setAttribute(Qt::WA_OpaquePaintEvent, false);
    layer_board = new TKXCCBoardLayer(ctl_parent, false);
    layer_chrmarks = new TKXCCBoardLayer(ctl_parent, false);
    layer_marks = new TKXCCBoardLayer(ctl_parent, true);
    // The bottom picture is filled with opaque wood before anything else is drawn, so Qt need not
    // paint what lies behind it.
    layer_board->setAttribute(Qt::WA_OpaquePaintEvent);
    for (TKXCCBoardLayer* layer : {layer_board.data(), layer_chrmarks.data(), layer_marks.data()}) {
        layer->raise();
        layer->show();
    }
    // The layers have no pictures until this call, and the empty board can be drawn only after it.
    set_BoardCtrlSize();
    Draw_BakImage();
}

TKXCCPaintCtrl::~TKXCCPaintCtrl() {
    // The layers are children of ctl_parent; if the parent went first, the guarded pointers are
    // null and deleting them does nothing.
    delete layer_marks.data();
    delete layer_chrmarks.data();
    delete layer_board.data();
}

// Fits 9 by 10 cells plus margins into the parent and centres them in the width that remains
// beside the right reserve. The shorter inner side is divided by 10 for both directions: 640 by
// 700 gives cells of 64 and a grid area of 576 by 640. The cell size never falls below 1.
void TKXCCPaintCtrl::set_BoardCtrlSize() {
    const int h = ctl_parent->height();
    const int w = ctl_parent->width() - (Is_SmallBoard ? 0 : kRightReserve);
    const int p = board_preSize;
    ST_UnitSz = std::max(1, std::min(h - 2 * p, w - 2 * p) / 10);
    const int width = 9 * ST_UnitSz + 2 * p;
    const int height = 10 * ST_UnitSz + 2 * p;
    const QRect bounds((w - width) / 2, (h - height) / 2, width, height);
    for (TKXCCBoardLayer* layer : {layer_board.data(), layer_chrmarks.data(), layer_marks.data()}) {
        layer->setGeometry(bounds);
        layer->picture = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        layer->picture.fill(Qt::transparent);
    }
    // Its content is undefined until Draw_BakImage fills it.
    img_bgbmp = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    // Zero matches no real piece size, so the next piece drawn rescales the pictures and thereby
    // picks up a changed skin.
    scaled_side = 0;
}

// Leaves an empty board without marks or letters; the caller has to draw the pieces and marks
// again.
void TKXCCPaintCtrl::to_ResizeBdSize() {
    set_BoardCtrlSize();
    Draw_BakImage();
}

void TKXCCPaintCtrl::todraw_boardcod() {
    if (Is_SmallBoard) return;
    // Switching the margin changes the room left for the cells, hence the full layout. Pieces and
    // marks have to be drawn again afterwards, as after a resize.
    board_preSize = board_preSize == kMarginPlain ? kMarginCoords : kMarginPlain;
    set_BoardCtrlSize();
    Draw_BakImage();
}

void TKXCCPaintCtrl::set_Visible(bool value) {
    for (TKXCCBoardLayer* layer : {layer_board.data(), layer_chrmarks.data(), layer_marks.data()})
        layer->setVisible(value);
}

// Only stores the fonts; they show from the next Draw_BakImage on.
void TKXCCPaintCtrl::set_CodFonts(const QFont& big, const QFont& xbig) {
    cod_big = big;
    cod_xbig = xbig;
}

// In coordinates of the parent, whereas cell_Rect is relative to the layer.
QRect TKXCCPaintCtrl::board_Bounds() const { return layer_board->geometry(); }

QRect TKXCCPaintCtrl::cell_Rect(int x, int y) const {
    return {board_preSize + x * ST_UnitSz, board_preSize + y * ST_UnitSz, ST_UnitSz, ST_UnitSz};
}

QWidget& TKXCCPaintCtrl::ctl_board() const { return *layer_board; }
QWidget& TKXCCPaintCtrl::ctl_chrmarks() const { return *layer_chrmarks; }
QWidget& TKXCCPaintCtrl::ctl_marks() const { return *layer_marks; }
const QImage& TKXCCPaintCtrl::board_Picture() const { return layer_board->picture; }
const QImage& TKXCCPaintCtrl::chrmarks_Picture() const { return layer_chrmarks->picture; }
const QImage& TKXCCPaintCtrl::marks_Picture() const { return layer_marks->picture; }

// The one place that decides on shadows: a small board or a negative setting yields 0, which the
// shadow methods treat as none.
int TKXCCPaintCtrl::shadowDistance() const { return Is_SmallBoard ? 0 : std::max(0, cc_resmix.CC_NowShaDow); }

QPointF TKXCCPaintCtrl::cross(int x, int y) const {
    const int half = ST_UnitSz / 2;
    // The half pixel puts a line of width 1 on whole pixels, so it stays crisp under antialiasing.
    return {board_preSize + half + x * ST_UnitSz + 0.5, board_preSize + half + y * ST_UnitSz + 0.5};
}

// ---- the empty board ----

void TKXCCPaintCtrl::Draw_BakImage() {
    // The opaque base colour covers the undefined pixels of the new image and remains visible when
    // there is no texture.
    img_bgbmp.fill(kWood);
    {
        QPainter painter(&img_bgbmp);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paint_Background(painter);
        painter.setPen(kFrameColour);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(0.5, 0.5, img_bgbmp.width() - 1.0, img_bgbmp.height() - 1.0));
        // The relief lines go under the grid, which is drawn over their middle afterwards.
        if (cc_resmix.CC_Board3D > 0) paint_Emboss(painter);
        paint_Grid(painter);
        paint_River(painter);
        if (is_drawcod()) draw_boardcod(painter);
    }
    // The layer gets a copy of its own, so pieces drawn on it leave the empty-board picture intact
    // for restore.
    layer_board->picture = img_bgbmp.copy();
    layer_board->update();
    // Marks and letters go too, since they belonged to the pieces just wiped.
    clrDraw_MarkLayer();
    clrDraw_ChrNumMarks();
}

void TKXCCPaintCtrl::paint_Background(QPainter& painter) const {
    const QImage texture = cc_resmix.img_bg.value(cc_resmix.CC_NowBdImgIdx);
    if (texture.isNull()) return;
    if (texture.width() < kTileLimit)
        painter.fillRect(img_bgbmp.rect(), QBrush(texture));
    else
        painter.drawImage(img_bgbmp.rect(), texture);
}

void TKXCCPaintCtrl::paint_Emboss(QPainter& painter) const {
    // The setting doubles as the opacity, limited to the range of a colour channel.
    const int a = std::clamp(cc_resmix.CC_Board3D, 0, 255);
    painter.setPen(pen(QColor(0, 0, 0, a), 1));
    // A dark grid one pixel up and left and a light one down and right make the lines look
    // engraved.
    paint_GridLines(painter, -1);
    painter.setPen(pen(QColor(255, 255, 255, a), 1));
    paint_GridLines(painter, 1);
}

void TKXCCPaintCtrl::paint_GridLines(QPainter& painter, int dx) const {
    const QPointF d(dx, dx);
    // The rectangle supplies the outer lines, so the two side files run through the river while
    // the inner files stop at rows 4 and 5.
    painter.drawRect(QRectF(cross(0, 0) + d, cross(8, 9) + d));
    for (int y = 1; y < KXCC_BOARD_H - 1; ++y) painter.drawLine(cross(0, y) + d, cross(8, y) + d);
    for (int x = 1; x < KXCC_BOARD_W - 1; ++x) {
        painter.drawLine(cross(x, 0) + d, cross(x, 4) + d);
        painter.drawLine(cross(x, 5) + d, cross(x, 9) + d);
    }
    // The diagonals of the two palaces, files 3 to 5 at either end.
    painter.drawLine(cross(3, 0) + d, cross(5, 2) + d);
    painter.drawLine(cross(5, 0) + d, cross(3, 2) + d);
    painter.drawLine(cross(3, 7) + d, cross(5, 9) + d);
    painter.drawLine(cross(5, 7) + d, cross(3, 9) + d);
}

void TKXCCPaintCtrl::paint_Grid(QPainter& painter) const {
    if (!Is_SmallBoard) paint_Frame(painter);
    painter.setPen(pen(QColor(0, 0, 0, 126), 1));
    paint_GridLines(painter, 0);
    paint_PositionMarks(painter);
    if (!Is_SmallBoard) paint_Bevel(painter);
}

// The frame lines around the grid of a normal board.
void TKXCCPaintCtrl::paint_Frame(QPainter& painter) const {
    const QRectF grid(cross(0, 0), cross(8, 9));
    painter.setPen(pen(QColor(0, 0, 0, 86), 1));
    // Five lines one pixel apart form a band from 7 to 11 pixels outside the grid.
    for (int d = 11; d >= 7; --d) painter.drawRect(grid.adjusted(-d, -d, d, d));
    const auto edge = [&](int d, const QColor& colour, bool topLeft) {
        const QRectF r = grid.adjusted(-d, -d, d, d);
        painter.setPen(pen(colour, 2));
        if (topLeft) {
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
        } else {
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        }
    };
    // Light and dark sides are swapped between the outer and the inner edge of the band, which
    // gives it depth.
    edge(11, QColor(0, 0, 0, 66), true);
    edge(13, QColor(255, 255, 255, 56), false);
    edge(6, QColor(255, 255, 255, 56), true);
    edge(8, QColor(0, 0, 0, 66), false);
}

// Corner ticks around the cannon and soldier points.
void TKXCCPaintCtrl::paint_PositionMarks(QPainter& painter) const {
    static const QPoint points[] = {{1, 2}, {7, 2}, {1, 7}, {7, 7}, {0, 3}, {2, 3}, {4, 3},
                                    {6, 3}, {8, 3}, {0, 6}, {2, 6}, {4, 6}, {6, 6}, {8, 6}};
    const qreal gap = 4;
    const qreal arm = ST_UnitSz / 6 + 1;
    painter.setPen(pen(QColor(0, 0, 0, 126), 2));
    for (const QPoint& pt : points) {
        const QPointF c = cross(pt.x(), pt.y());
        for (const int sx : {-1, 1}) {
            // Points on the side files get ticks only towards the inside, as the others would fall
            // off the grid.
            if ((pt.x() == 0 && sx < 0) || (pt.x() == KXCC_BOARD_W - 1 && sx > 0)) continue;
            for (const int sy : {-1, 1}) {
                const QPointF corner(c.x() + sx * gap, c.y() + sy * gap);
                painter.drawLine(corner, corner + QPointF(sx * arm, 0));
                painter.drawLine(corner, corner + QPointF(0, sy * arm));
            }
        }
    }
}

void TKXCCPaintCtrl::paint_Bevel(QPainter& painter) const {
    const qreal w = img_bgbmp.width();
    const qreal h = img_bgbmp.height();
    // Six lines per side fade inwards, light at the top and left from 120 to 45, dark at the
    // bottom and right from 150 to 75.
    for (int d = 0; d <= 5; ++d) {
        const qreal o = d + 0.5;
        painter.setPen(pen(QColor(255, 255, 255, 120 - 15 * d), 1));
        painter.drawLine(QPointF(0, o), QPointF(w, o));
        painter.drawLine(QPointF(o, 0), QPointF(o, h));
        painter.setPen(pen(QColor(0, 0, 0, 150 - 15 * d), 1));
        painter.drawLine(QPointF(0, h - o), QPointF(w, h - o));
        painter.drawLine(QPointF(w - o, 0), QPointF(w - o, h));
    }
    painter.setPen(pen(QColor(185, 185, 185), 1));
    painter.drawLine(QPointF(0, 0.5), QPointF(w, 0.5));
    painter.drawLine(QPointF(0.5, 0), QPointF(0.5, h));
}

void TKXCCPaintCtrl::paint_River(QPainter& painter) const {
    const int u = ST_UnitSz;
    const int p = board_preSize;
    const QImage& chuhe = cc_resmix.CC_ChuHe;
    const QImage& hanjie = cc_resmix.CC_HanJie;
    // The text height comes from the left picture, or half a cell without one, and leaves 8 pixels
    // of the cell free; it serves both words. Cells of 8 pixels or less get no text.
    const int c = std::min(u - 8, chuhe.isNull() ? u / 2 : chuhe.height());
    if (c <= 0) return;
    // Centres the words between rows 4 and 5. With a cell of 60 and a height of 30 the top is p +
    // 30 + 240 + 15 = p + 285, so the middle lies at p + 300, halfway between the rows at p + 270
    // and p + 330.
    const int top = p + u / 2 + 4 * u + (u - c) / 2;
    const QRect left(p + u, top, 3 * c, c);
    // Ends one cell before the right edge of the cell area, as the left word starts one cell after
    // the left edge.
    const QRect right(p + 8 * u - 3 * c, top, 3 * c, c);
    const auto draw = [&](const QImage& image, const QRect& r, const QString& text) {
        if (!image.isNull()) {
            painter.drawImage(r, image);
            return;
        }
        QFont font = defaultCodFont(std::max(1, c * 3 / 4));
        font.setFamilies({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
        painter.setFont(font);
        painter.setPen(QColor(90, 50, 20));
        painter.drawText(r, Qt::AlignCenter, text);
    };
    draw(chuhe, left, QStringLiteral("楚 河"));
    draw(hanjie, right, QStringLiteral("漢 界"));
}

void TKXCCPaintCtrl::draw_boardcod(QPainter& painter) const {
    QFont font = ST_UnitSz >= 60 ? cod_xbig : cod_big;
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kCodColour);
    const QFontMetrics metrics(font);
    // All labels are placed by the width of one numeral, so every file is aligned alike.
    const int w = metrics.horizontalAdvance(kNumerals.at(0));
    const int textHeight = metrics.height();
    const int bottom = img_bgbmp.height() - textHeight - 2;
    const int top = 5;
    for (int i = 0; i < KXCC_BOARD_W; ++i) {
        const int x = board_preSize + i * ST_UnitSz + (ST_UnitSz - w) / 2;
        // Red counts its files from its right in numerals, black in digits.
        const QString numeral = red_IsDown ? kNumerals.at(8 - i) : kNumerals.at(i);
        const QString digit = QString::number(red_IsDown ? i + 1 : 9 - i);
        const int numeralY = red_IsDown ? bottom : top;
        const int digitY = red_IsDown ? top : bottom;
        // Each label twice at the same place: the smoothed edges come out darker.
        for (int pass = 0; pass < 2; ++pass) {
            painter.drawText(QRect(x, numeralY, w * 2, textHeight), Qt::AlignLeft | Qt::AlignTop, numeral);
            painter.drawText(QRect(x + 2, digitY, w * 2, textHeight), Qt::AlignLeft | Qt::AlignTop, digit);
        }
    }
}

// ---- pieces and shadows ----

bool TKXCCPaintCtrl::can_ShaDow(int x, int y) const {
    return !Is_SmallBoard && shadowDistance() > 0 && is_OnBoard(x, y);
}

bool TKXCCPaintCtrl::can_ShaDow(int x, int y, const CXCCStone& piece) const {
    return can_ShaDow(x, y) && piece.hasPiece();
}

// Moved right and down by the shadow distance and smaller than the piece. With a cell of 60, a
// pitch of 2 and no extra the side is 60 - 4 - 7 = 49. Erasing passes an extra of 1 to take the
// smoothed rim as well.
QRect TKXCCPaintCtrl::shadow_Rect(int x, int y, int extra) const {
    const int s = shadowDistance();
    const int t = stone_pitch;
    const int side = ST_UnitSz + extra - 2 * t - kShadowShrink;
    return {board_preSize + x * ST_UnitSz + t + s, board_preSize + y * ST_UnitSz + t + s, side, side};
}

QRect TKXCCPaintCtrl::piece_Rect(int x, int y) const {
    const int t = stone_pitch;
    // One pixel larger than the picture, because pieces are drawn one pixel further right and down
    // than this corner.
    const int side = ST_UnitSz + 1 - 2 * t;
    return {board_preSize + x * ST_UnitSz + t, board_preSize + y * ST_UnitSz + t, side, side};
}

// Returns a pointer into the cache of scaled pictures, valid until the next rescaling; null for an
// empty square, an unknown kind or colour, or a cell too small for a piece.
const QImage* TKXCCPaintCtrl::pieceImage(const CXCCStone& piece) {
    if (piece.c_type < KXCC_JIANG || piece.c_type > KXCC_BING) return nullptr;
    if (piece.c_col != KXCC_COL_RD && piece.c_col != KXCC_COL_BK) return nullptr;
    // Red kinds 1 to 7 map to 0 to 6 and black ones to 7 to 13, the order of the skin's pictures
    // and of kPieceChars.
    const int index = piece.c_col == KXCC_COL_RD ? piece.c_type - 1 : piece.c_type + 6;
    const int side = ST_UnitSz - 2 * stone_pitch;
    if (side <= 0) return nullptr;
    // All fourteen pictures are scaled together when the size changes; a picture the skin lacks is
    // replaced by a drawn piece.
    if (scaled_side != side) {
        const QList<QImage> skin = cc_resmix.CC_StoneList.value(cc_resmix.CC_NowStImgIdx);
        for (int i = 0; i < kPieceCount; ++i) {
            const QImage picture = skin.value(i);
            scaled_pieces[size_t(i)] = picture.isNull()
                                           ? drawnPiece(side, i)
                                           : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                 .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        scaled_side = side;
    }
    return &scaled_pieces[size_t(index)];
}

void TKXCCPaintCtrl::Draw_Stone(int x, int y, const CXCCStone& piece) {
    if (!is_OnBoard(x, y)) return;
    QImage& picture = layer_board->picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const int s = shadowDistance();
    // The shadow must come first, as it shares the layer with the piece and would otherwise darken
    // it.
    if (can_ShaDow(x, y, piece)) {
        const QRect r = shadow_Rect(x, y, 0);
        paintShadow(painter, r, s);
        layer_board->update(r);
    }
    if (const QImage* image = pieceImage(piece)) {
        const QPoint at(board_preSize + x * ST_UnitSz + stone_pitch + 1,
                        board_preSize + y * ST_UnitSz + stone_pitch + 1);
        painter.drawImage(at, *image);
        layer_board->update(QRect(at, image->size()));
    }
}

// Copies a part of the empty board back over the layer. Clipping to the image covers shadows that
// reach past the edge.
void TKXCCPaintCtrl::restore(const QRect& rect) {
    const QRect r = rect.intersected(img_bgbmp.rect());
    if (r.isEmpty()) return;
    QPainter painter(&layer_board->picture);
    // Replaces the pixels instead of blending them, so nothing of the old piece remains.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(r.topLeft(), img_bgbmp, r);
    layer_board->update(r);
}

void TKXCCPaintCtrl::Dw_ClnStone(int x, int y) {
    if (!is_OnBoard(x, y)) return;
    // Erases the shadow area without asking whether a piece stood there, since the method is not
    // told.
    if (can_ShaDow(x, y)) restore(shadow_Rect(x, y, 1));
    restore(piece_Rect(x, y));
}

void TKXCCPaintCtrl::Dw_ClnShaDow(int x, int y) {
    if (can_ShaDow(x, y)) restore(shadow_Rect(x, y, 1));
}

// Call it before to_RepaintAllStone: both paint on the same layer, and later shadows would cover
// neighbouring pieces.
void TKXCCPaintCtrl::to_RepaintAllShaDow(const TKXCCBoard& board, bool redDown) {
    if (Is_SmallBoard || shadowDistance() <= 0) return;
    QPainter painter(&layer_board->picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const int s = shadowDistance();
    for (int x = 0; x < KXCC_BOARD_W; ++x) {
        for (int y = 0; y < KXCC_BOARD_H; ++y) {
            if (!board.stoneAt(QPoint(x, y)).hasPiece()) continue;
            // The board is stored with red at the bottom, so its squares are turned when black
            // sits there.
            const QPoint screen = redDown ? QPoint(x, y) : get_CCFlipPos(x, y);
            paintShadow(painter, shadow_Rect(screen.x(), screen.y(), 0), s);
        }
    }
    layer_board->update();
}

// Draws the pieces without their shadows and erases nothing first, so it expects a freshly emptied
// board.
void TKXCCPaintCtrl::to_RepaintAllStone(const TKXCCBoard& board, bool redDown) {
    QPainter painter(&layer_board->picture);
    for (int x = 0; x < KXCC_BOARD_W; ++x) {
        for (int y = 0; y < KXCC_BOARD_H; ++y) {
            const QImage* image = pieceImage(board.stoneAt(QPoint(x, y)));
            if (!image) continue;
            const QPoint screen = redDown ? QPoint(x, y) : get_CCFlipPos(x, y);
            painter.drawImage(QPoint(board_preSize + screen.x() * ST_UnitSz + stone_pitch + 1,
                                     board_preSize + screen.y() * ST_UnitSz + stone_pitch + 1),
                              *image);
        }
    }
    layer_board->update();
}

// ---- marks ----

void TKXCCPaintCtrl::Dw_ClnMark(int x, int y) {
    if (!is_OnBoard(x, y)) return;
    const int t = stone_pitch;
    // Starts at half the pitch and so reaches further out than the brackets, taking in their
    // smoothed edges.
    const QRect r(board_preSize + x * ST_UnitSz + t / 2, board_preSize + y * ST_UnitSz + t / 2, ST_UnitSz + 1 - t,
                  ST_UnitSz + 1 - t);
    QPainter painter(&layer_marks->picture);
    // Source mode is what makes the transparent fill erase; blended over the picture it would
    // change nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(r, Qt::transparent);
    layer_marks->update(r);
}

void TKXCCPaintCtrl::Draw_Mark(int x, int y, bool lastMove) {
    if (!is_OnBoard(x, y)) return;
    // Removes an earlier frame first, so a selection and a last-move mark do not mix on one
    // square.
    Dw_ClnMark(x, y);
    const int u = ST_UnitSz;
    const int t = stone_pitch;
    // Scales with the cell: 60 pixels give a pen of 4 and arms of 12, and from 57 on each corner
    // also gets a short diagonal.
    const int width = u <= 55 ? 3 : u <= 75 ? 4 : 5;
    const QRectF r(QPointF(board_preSize + x * u + t, board_preSize + y * u + t),
                   QPointF(board_preSize + (x + 1) * u - t, board_preSize + (y + 1) * u - t));
    const qreal arm = u / 5;
    QPainter painter(&layer_marks->picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen p(lastMove ? kLastMoveColour : kSelectColour, width);
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    painter.setPen(p);
    // Half the pen width inwards keeps the stroke inside the square left by the pitch.
    const qreal in = width / 2.0;
    const QRectF inner = r.adjusted(in, in, -in, -in);
    const QPointF corners[] = {inner.topLeft(), inner.topRight(), inner.bottomRight(), inner.bottomLeft()};
    const int sx[] = {1, -1, -1, 1};
    const int sy[] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        const QPointF c = corners[i];
        const QPointF bracket[] = {c + QPointF(sx[i] * arm, 0), c, c + QPointF(0, sy[i] * arm)};
        painter.drawPolyline(bracket, 3);
        if (u >= 57) painter.drawLine(c, c + QPointF(sx[i] * 6, sy[i] * 6));
    }
    // Widened by the pen so that caps and smoothed edges are repainted too.
    layer_marks->update(r.toAlignedRect().adjusted(-width, -width, width, width));
}

void TKXCCPaintCtrl::clrDraw_MarkLayer() {
    layer_marks->picture.fill(Qt::transparent);
    layer_marks->update();
}

void TKXCCPaintCtrl::Draw_ChrMark(int x, int y, const QString& text) {
    if (!is_OnBoard(x, y)) return;
    const int u = ST_UnitSz;
    const int t = stone_pitch;
    const int size = u <= 49 ? 20 : u <= 74 ? 28 : 32;
    const QRect area(QPoint(board_preSize + x * u + t + 3, board_preSize + y * u + t + 3),
                     QPoint(board_preSize + x * u + t + u - 6, board_preSize + y * u + t + u - 6));
    QPainter painter(&layer_chrmarks->picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Clears the square's text area before writing, so a second letter on a square replaces the
    // first in the picture.
    painter.fillRect(area, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // The text never gets taller than the area, which matters on small cells, and never falls to
    // 0, which Qt does not accept as a pixel size.
    font.setPixelSize(std::max(1, std::min(size, area.height())));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 255));
    painter.drawText(area, Qt::AlignCenter, text);
    layer_chrmarks->update(area);
}

void TKXCCPaintCtrl::clrDraw_ChrNumMarks() {
    layer_chrmarks->picture.fill(Qt::transparent);
    layer_chrmarks->update();
}

}  // namespace cchess
