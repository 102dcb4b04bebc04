/*
 * Draws a Go board on four widgets stacked over an owner: stones, numbers and letters, small
 * marks, and a cursor layer that also takes the mouse. Three pictures build on one another:
 * img_bgbmp holds the bare board, img_boardbmp adds the shadows, and the picture of stones_ adds
 * the stones, so erasing means copying a rectangle back from the picture below. Changing the size,
 * margin or road runs set_LayerBounds, then the font sizes, then Draw_BakImage. That leaves an
 * empty board without marks, and the caller has to put the position back with draw_AllStones.
 */
#include "CKXGoShowLayerCtrl.h"

#include "CKXGoBoard.h"
#include "client/res/CKXGoResourceMIX.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QRadialGradient>

#include <algorithm>
#include <cstring>

// ---- the layers ----

class TKXGoBoardLayer final : public QWidget {
public:
    explicit TKXGoBoardLayer(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // No background is asked for, since the unpainted pixels of the mark layers have to let
        // the stones below show.
        setAttribute(Qt::WA_NoSystemBackground);
    }

    QImage& picture() { return picture_; }
    const QImage& picture() const { return picture_; }
    // Clears the picture even when the size stays the same, so the caller must repaint it
    // afterwards.
    void resizePicture(int side) {
        if (picture_.size() != QSize(side, side)) picture_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        picture_.fill(Qt::transparent);
    }

protected:
    // Copies just the damaged rectangles. The same rectangle serves as source and target, which
    // holds because set_LayerBounds gives the widget and its picture the same side.
    void paintEvent(QPaintEvent* event) override {
        if (picture_.isNull()) return;
        QPainter painter(this);
        for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), picture_, r);
    }

private:
    QImage picture_;
};

// The top layer. It keeps no picture: whatever it shows is painted anew by the paint callback at
// each paint event, and its mouse events go to the hooks, with positions in board pixels.
class TKXGoCursorLayer final : public QWidget {
public:
    explicit TKXGoCursorLayer(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_NoSystemBackground);
        // Without tracking, Qt sends move events only while a button is held, and a cursor
        // following the mouse needs them at other times too.
        setMouseTracking(true);
    }

    std::function<void(QPainter&)> paint;
    TKXGoLayerMouseHooks hooks;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!paint) return;
        QPainter painter(this);
        paint(painter);
    }
    void mousePressEvent(QMouseEvent* event) override { forward(hooks.onPress, *event); }
    void mouseMoveEvent(QMouseEvent* event) override { forward(hooks.onMove, *event); }
    void mouseReleaseEvent(QMouseEvent* event) override { forward(hooks.onRelease, *event); }
    void leaveEvent(QEvent*) override {
        if (hooks.onLeave) hooks.onLeave();
    }

private:
    // A hook may be unset, and calling an empty std::function throws. The event is not handed on
    // to QWidget, so it stays accepted and does not reach the owner unless the hook ignores it.
    static void forward(const std::function<void(QMouseEvent&)>& hook, QMouseEvent& event) {
        if (hook) hook(event);
    }
};

namespace {

constexpr int kShadowShrink = 6;
constexpr qreal kCursorOpacity = 0.65;
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

QColor withAlpha(const QColor& colour, int alpha) {
    QColor c = colour;
    c.setAlpha(alpha);
    return c;
}

QFont boardFont(const QString& family, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
    // QFont refuses a pixel size of zero or less, so the size is held at 1 or more.
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Width and height of a text laid out in a 300 x 300 box.
QSize measure(const QFont& font, const QString& text) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, 300, 300), Qt::AlignLeft | Qt::AlignTop, text).size();
}

// A stone drawn when the skin has no picture: round, shaded, with a soft edge.
QImage drawnStone(int side, bool black) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The radius drawn is r - 0.5, which leaves room for the outline inside the picture. For side
    // 30, r is 14.5 and the ellipse has radius 14; the one-pixel pen then reaches 14.5 of the 15
    // available.
    const qreal r = side / 2.0 - 0.5;
    QRadialGradient glow(side * 0.38, side * 0.34, r * 1.3);
    glow.setColorAt(0, black ? QColor(110, 110, 110) : QColor(255, 255, 255));
    glow.setColorAt(1, black ? QColor(10, 10, 10) : QColor(196, 196, 196));
    painter.setBrush(glow);
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
    painter.drawEllipse(QPointF(side / 2.0, side / 2.0), r - 0.5, r - 0.5);
    return image;
}

// Falls back to drawnStone when the skin has no picture. A side of zero or less gives a null
// image, which paint_StoneImage skips.
QImage scaledStone(const QImage& skin, int side, bool black) {
    if (side <= 0) return {};
    if (skin.isNull()) return drawnStone(side, black);
    return skin.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Copies rect of src onto the same place of dst, replacing what was there.
void copyRect(const QImage& src, QImage& dst, const QRect& rect) {
    QPainter painter(&dst);
    // Source mode replaces the pixels, alpha included. The default mode would blend, and an old
    // shadow or stone would show through wherever src is translucent.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(rect.topLeft(), src, rect);
}

// Makes dst an equal copy of src, reusing dst's pixels when the sizes match.
void copyWhole(const QImage& src, QImage& dst) {
    // Size and format must both match before the raw copy, because together they fix the number of
    // bytes. Otherwise copy() gives dst pixels of its own, so later painting on dst does not have
    // to detach from src.
    if (dst.size() == src.size() && dst.format() == src.format() && &dst != &src)
        std::memcpy(dst.bits(), src.constBits(), size_t(src.sizeInBytes()));
    else
        dst = src.copy();
}

// The star points of a board size as line numbers; none for other sizes.
QList<QPoint> starPoints(int road) {
    QList<QPoint> points;
    QList<int> lines;
    if (road == 19)
        lines = {3, 9, 15};
    else if (road == 13)
        lines = {3, 6, 9};
    if (!lines.isEmpty()) {
        for (int x : lines)
            for (int y : lines) points.append({x, y});
    } else if (road == 9) {
        // Size 9 gets four points and no centre; 13 and 19 get the nine crossings of their three
        // lines. Lines count from 0, so 2 is the third line from the edge.
        points = {{2, 2}, {6, 2}, {2, 6}, {6, 6}};
    }
    return points;
}

}  // namespace

// ---- creation and layout ----

TKXGoShowLayerCtrl::TKXGoShowLayerCtrl(QWidget* owner, const TKXGoResourceMIX& resmix, int goroad, bool smallBoard)
    : ctl_parent(owner),
      BOARD_PRESIZE(smallBoard ? kMarginSmall : kMarginPlain),
      go_road_(goroad),
      Is_SmallBoard(smallBoard) {
    // The order matters: the skin comes first because ini_Layers scales the stones from it, and
    // the layers must exist before Draw_BakImage paints. Number fonts are not measured here;
    // ensure_FontSizes does that on first use.
    set_SkinImages(resmix);
    ini_Layers();
    Draw_BakImage();
}

TKXGoShowLayerCtrl::~TKXGoShowLayerCtrl() = default;

void TKXGoShowLayerCtrl::ini_Layers() {
    // Siblings created later lie on top, so this order is the stacking order: stones, numbers,
    // small marks, cursor.
    stones_ = new TKXGoBoardLayer(ctl_parent);
    marks_ = new TKXGoBoardLayer(ctl_parent);
    rctmarks_ = new TKXGoBoardLayer(ctl_parent);
    codlayer_ = new TKXGoCursorLayer(ctl_parent);
    for (QWidget* layer : std::initializer_list<QWidget*>{stones_, marks_, rctmarks_, codlayer_}) {
        owned_layers.push_back(std::make_unique<TKXGoOwnedChild>(layer));
        layer->show();
    }
    // Tells Qt that stones_ covers its whole area, so nothing beneath needs painting first. The
    // board picture has to fill the layer for this to hold.
    stones_->setAttribute(Qt::WA_OpaquePaintEvent);
    set_LayerBounds();
}

// Chooses the largest whole-pixel cell that fits, then shrinks the board to exactly that many
// cells plus both margins. With side 600, margin 20 and road 19, the cell is 560 / 19 = 29 and the
// board is 29 * 19 + 40 = 591 wide. cell_Size gets the same 29 back from that width. All pictures
// are left transparent, so Draw_BakImage must follow.
void TKXGoShowLayerCtrl::set_LayerBounds() {
    const int pw = ctl_parent ? ctl_parent->width() : 0;
    const int ph = ctl_parent ? ctl_parent->height() : 0;
    const int road = std::max(go_road_, 1);
    const int side = Is_SmallBoard ? std::min(pw, ph) : std::min(ph - kBottomReserve, pw - kRightReserve);
    const int cell = std::max(1, (side - 2 * BOARD_PRESIZE) / road);
    const int w = cell * road + 2 * BOARD_PRESIZE;
    const int left = Is_SmallBoard ? (pw - w) / 2 : (pw + 1 - kRightReserve - w) / 2;
    const int top = (ph - w) / 2;
    for (TKXGoBoardLayer* layer : {stones_, marks_, rctmarks_}) {
        layer->setGeometry(left, top, w, w);
        layer->resizePicture(w);
    }
    codlayer_->setGeometry(left, top, w, w);
    // The working pictures must match the layers in size and format, so that copyWhole can copy
    // their bytes and one set of coordinates serves them all.
    for (QImage* picture : {&img_bgbmp, &img_boardbmp, &img_show_redraw}) {
        if (picture->size() != QSize(w, w)) *picture = QImage(w, w, QImage::Format_ARGB32_Premultiplied);
        picture->fill(Qt::transparent);
    }
    scale_StoneImages();
}

// The bounds fix the cell size, which the font sizes are measured against, so set_LayerBounds goes
// first. Stones and marks are gone afterwards.
void TKXGoShowLayerCtrl::resize_board() {
    set_LayerBounds();
    set_StoneNumFontSize();
    Draw_BakImage();
}

void TKXGoShowLayerCtrl::game_resetRoad(int goroad) {
    go_road_ = goroad;
    resize_board();
}

// Swaps the skin without repainting. The new background appears at the next Draw_BakImage, the new
// stones when they are next drawn.
void TKXGoShowLayerCtrl::reset_GoImg(const TKXGoResourceMIX& mix) { set_SkinImages(mix); }

void TKXGoShowLayerCtrl::set_SkinImages(const TKXGoResourceMIX& mix) {
    now_shadow = mix.now_shadow;
    now_board3d = mix.now_board3d;
    img_showbkstone = mix.get_BKStoneImg();
    img_showwtstone = mix.get_WTStoneImg();
    img_showbg = mix.get_BoardImg();
    // draw_Background checks this cached picture by width alone, so it must be dropped here or a
    // new skin on a board of unchanged size would keep the old background.
    stretched_bg = QImage();
    // During construction the layers do not exist yet and cell_Size would have no width to read;
    // set_LayerBounds scales the stones then.
    if (stones_) scale_StoneImages();
}

void TKXGoShowLayerCtrl::scale_StoneImages() {
    const int cell = cell_Size();
    scaled_bkstone = scaledStone(img_showbkstone, cell, true);
    scaled_wtstone = scaledStone(img_showwtstone, cell, false);
}

void TKXGoShowLayerCtrl::set_Visible(bool value) {
    for (QWidget* layer : std::initializer_list<QWidget*>{stones_, marks_, rctmarks_, codlayer_})
        layer->setVisible(value);
}

void TKXGoShowLayerCtrl::todraw_boardcod() {
    // The margin itself is the switch between a plain board and one with room for coordinates. It
    // takes cell space, so the whole layout is redone.
    BOARD_PRESIZE = BOARD_PRESIZE == kMarginPlain ? kMarginCoords : kMarginPlain;
    resize_board();
}

int TKXGoShowLayerCtrl::board_Width() const { return stones_->width(); }

QRect TKXGoShowLayerCtrl::board_Bounds() const { return stones_->geometry(); }

int TKXGoShowLayerCtrl::cell_Size() const {
    // Inverts the width computed in set_LayerBounds. Both lower limits of 1 guard against division
    // by zero and empty cells, for a road of 0 or a very small owner.
    return std::max(1, (board_Width() - 2 * BOARD_PRESIZE) / std::max(go_road_, 1));
}

QRect TKXGoShowLayerCtrl::cell_Rect(int x, int y) const {
    const int cell = cell_Size();
    return {BOARD_PRESIZE + x * cell, BOARD_PRESIZE + y * cell, cell, cell};
}

QWidget& TKXGoShowLayerCtrl::ctl_stones() const { return *stones_; }
QWidget& TKXGoShowLayerCtrl::ctl_marks() const { return *marks_; }
QWidget& TKXGoShowLayerCtrl::ctl_rctmarks() const { return *rctmarks_; }
QWidget& TKXGoShowLayerCtrl::ctl_codlayer() const { return *codlayer_; }
const QImage& TKXGoShowLayerCtrl::stones_Picture() const { return stones_->picture(); }
const QImage& TKXGoShowLayerCtrl::marks_Picture() const { return marks_->picture(); }
const QImage& TKXGoShowLayerCtrl::rctmarks_Picture() const { return rctmarks_->picture(); }

// ---- the clean board ----

void TKXGoShowLayerCtrl::Draw_BakImage() {
    {
        // The painter ends with this block, before clear_paintbox copies the picture it paints on.
        QPainter painter(&img_bgbmp);
        draw_Background(painter);
        draw_BoardGrid(painter);
        if (is_drawcod()) draw_Coordinates(painter);
    }
    clear_paintbox();
}

// Empties the board without redrawing the grid: shadows, stones and both mark layers go, while
// img_bgbmp stays as it is.
void TKXGoShowLayerCtrl::clear_paintbox() {
    copyWhole(img_bgbmp, img_boardbmp);
    copyWhole(img_bgbmp, stones_->picture());
    stones_->update();
    ini_MarkLayer();
    ini_MarkRecLayer();
}

void TKXGoShowLayerCtrl::draw_Background(QPainter& painter) {
    const int w = img_bgbmp.width();
    if (img_showbg.isNull()) {
        painter.fillRect(0, 0, w, w, QColor(220, 179, 92));
        return;
    }
    // Pictures up to 400 pixels wide are tiled, wider ones stretched to the square. On a board 591
    // wide, a 400-pixel tile is drawn at 0 and 400, and the overhang is cut off.
    if (img_showbg.width() < 401) {
        const int pw = img_showbg.width();
        const int ph = std::max(1, img_showbg.height());
        for (int col = 0; col * pw < w; ++col)
            for (int row = 0; row * ph < w; ++row) painter.drawImage(col * pw, row * ph, img_showbg);
    } else {
        // Smooth scaling is slow, so the result is kept until the board width changes. The null
        // picture set by a skin change has width 0 and so forces a new scaling.
        if (stretched_bg.width() != w)
            stretched_bg = img_showbg.scaled(w, w, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(0, 0, stretched_bg);
    }
}

void TKXGoShowLayerCtrl::draw_BoardGrid(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw_GridLines(painter);
    draw_StarPoints(painter);
    if (!Is_SmallBoard) draw_OuterEdge(painter);
}

// a is the pixel of the first line and d the distance to the last one. With margin 20, cell 29 and
// road 19, a is 20 + 14 = 34 and d is 29 * 18 = 522, so the last line lies at 556.
void TKXGoShowLayerCtrl::draw_GridLines(QPainter& painter) const {
    const int road = go_road_;
    if (road <= 0) return;
    const int cell = cell_Size();
    const int a = BOARD_PRESIZE + cell / 2;
    const int d = cell * (road - 1);
    painter.setBrush(Qt::NoBrush);
    auto pen = [&painter](const QColor& colour, int alpha) { painter.setPen(QPen(withAlpha(colour, alpha), 1)); };

    if (!Is_SmallBoard) {
        // These lines are translucent, so where they overlap they add up: the top and left of the
        // outer frame are drawn twice and come out darker. With the white lines at the bottom and
        // right, the frame looks sunk; the inner edge is lit the other way round. The order of
        // drawing is therefore part of the look.
        pen(kBlack, 76);
        for (int e = 10; e >= 7; --e) painter.drawRect(a - e, a - e, d + 2 * e, d + 2 * e);
        painter.drawLine(a - 10, a - 10, a + d + 10, a - 10);
        painter.drawLine(a - 10, a - 10, a - 10, a + d + 10);
        pen(kWhite, 56);
        painter.drawLine(a - 10, a + d + 11, a + d + 10, a + d + 11);
        painter.drawLine(a + d + 11, a - 10, a + d + 11, a + d + 10);
        painter.drawLine(a - 6, a - 6, a + d + 7, a - 6);
        painter.drawLine(a - 6, a - 6, a - 6, a + d + 7);
        pen(kBlack, 86);
        painter.drawLine(a - 7, a + d + 7, a + d + 7, a + d + 7);
        painter.drawLine(a + d + 7, a - 7, a + d + 7, a + d + 7);
    }

    pen(kBlack, 116);
    painter.drawRect(a, a, d, d);
    painter.drawRect(a - 1, a - 1, d + 2, d + 2);
    // The first and last lines are already there as the rectangle, so only the inner ones are
    // drawn, 17 each way on a 19 board.
    for (int i = 1; i <= road - 2; ++i) {
        const int p = a + i * cell;
        painter.drawLine(a, p, a + d, p);
        painter.drawLine(p, a, p, a + d);
    }
    // now_board3d is used as an alpha value, and 0 turns the effect off. A light line below and
    // right of each inner line and a dark one above and left make it look engraved.
    if (now_board3d > 0 && !Is_SmallBoard) {
        for (int i = 1; i <= road - 2; ++i) {
            const int p = a + i * cell;
            pen(kWhite, now_board3d);
            painter.drawLine(a + 1, p + 1, a + d, p + 1);
            painter.drawLine(p + 1, a + 1, p + 1, a + d);
            pen(kBlack, now_board3d);
            painter.drawLine(a + 1, p - 1, a + d, p - 1);
            painter.drawLine(p - 1, a + 1, p - 1, a + d);
        }
    }
}

// A star point: four pixel runs around the crossing, whose own row keeps
// only the grid line.
void TKXGoShowLayerCtrl::draw_StarPoints(QPainter& painter) const {
    const int cell = cell_Size();
    painter.setPen(QPen(kBlack, 1));
    for (const QPoint& star : starPoints(go_road_)) {
        const int px = BOARD_PRESIZE + star.x() * cell + cell / 2;
        const int py = BOARD_PRESIZE + star.y() * cell + cell / 2;
        painter.drawLine(px - 2, py - 1, px + 2, py - 1);
        painter.drawLine(px - 2, py + 1, px + 2, py + 1);
        painter.drawLine(px - 1, py - 2, px + 1, py - 2);
        painter.drawLine(px - 1, py + 2, px + 1, py + 2);
    }
}

// Gives the board a raised rim four pixels wide, light at the top and left and dark at the bottom
// and right. It fades inwards: white goes 120, 105, 90, 75 and black 150, 135, 120, 105.
void TKXGoShowLayerCtrl::draw_OuterEdge(QPainter& painter) const {
    const int w = img_bgbmp.width();
    for (int f = 0; f <= 3; ++f) {
        painter.setPen(QPen(withAlpha(kWhite, 120 - 15 * f), 1));
        painter.drawLine(0, f, w - 1, f);
        painter.drawLine(f, 0, f, w - 1);
        painter.setPen(QPen(withAlpha(kBlack, 150 - 15 * f), 1));
        painter.drawLine(0, w - 1 - f, w - 1, w - 1 - f);
        painter.drawLine(w - 1 - f, 0, w - 1 - f, w - 1);
    }
    painter.setPen(QPen(QColor(185, 185, 185), 1));
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, w - 1);
}

void TKXGoShowLayerCtrl::draw_Coordinates(QPainter& painter) const {
    const int cell = cell_Size();
    const int w = img_bgbmp.width();
    const int limit = std::min(16, cell);
    int size = 5;
    QFont font = boardFont(FONT_NAME_NUM, size, true);
    int tw = QFontMetrics(font).horizontalAdvance(QStringLiteral("A"));
    // Grows the font until "19" is as wide as the limit, 16 pixels or one cell if that is less.
    // The bound of 200 ends the loop should a font report no width.
    while (tw < limit && size < 200) {
        font.setPixelSize(++size);
        tw = QFontMetrics(font).horizontalAdvance(QStringLiteral("19"));
    }
    painter.setFont(font);
    painter.setPen(kBlack);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int base = BOARD_PRESIZE + cell / 2 - tw / 2 + 2;
    // The text rectangles below have no size and just give a corner, so clipping has to be off for
    // anything to appear.
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    for (int i = 0; i < go_road_; ++i) {
        // One offset serves both directions: as x for the letter of a column and as y for the
        // number of a row.
        const int pos = base + cell * i;
        const QString letter(QChar(65 + i));
        const QString number = QString::number(i + 1);
        painter.drawText(QRect(pos, 6, 0, 0), flags, letter);
        painter.drawText(QRect(pos, w - 24, 0, 0), flags, letter);
        // On the left, one-digit numbers move in by half the width of "19", about one digit, so
        // that the units line up.
        painter.drawText(QRect(i + 1 < 10 ? tw / 2 + 6 : 6, pos, 0, 0), flags, number);
        painter.drawText(QRect(w - BOARD_PRESIZE + 1, pos, 0, 0), flags, number);
    }
}

// ---- shadows and stones ----

QRect TKXGoShowLayerCtrl::shadow_Rect(int x, int y) const {
    const QRect cell = cell_Rect(x, y);
    const int s = now_shadow;
    // The ellipse's rectangle plus its right and bottom pixel.
    return {cell.left() + s, cell.top() + s, cell.width() - kShadowShrink + 1, cell.height() - kShadowShrink + 1};
}

void TKXGoShowLayerCtrl::paint_Shadow(QPainter& painter, int x, int y) const {
    paint_ShadowIn(painter, cell_Rect(x, y));
}

void TKXGoShowLayerCtrl::paint_ShadowIn(QPainter& painter, const QRect& cell) const {
    const int s = now_shadow;
    const QRectF ellipse(cell.left() + s, cell.top() + s, cell.width() - kShadowShrink, cell.height() - kShadowShrink);
    QLinearGradient gradient(ellipse.topLeft(), ellipse.bottomRight());
    gradient.setColorAt(0, kBlack);
    // The far end of the shadow gets lighter as it moves further out: now_shadow 3 gives alpha 12
    // * 9 + 5 = 113, and values from 1 to 15 run from 131 down to 5.
    gradient.setColorAt(1, withAlpha(kBlack, ((9 + 6 - s) * 9 + 5) % 256));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(ellipse);
}

// Adds the shadow to img_boardbmp and then copies that place to stones_, covering any stone there,
// so the stone must be drawn afterwards. The point should have no shadow yet, because a second one
// would blend over the first and darken it.
void TKXGoShowLayerCtrl::Draw_ShaDow(int x, int y) {
    if (Is_SmallBoard || now_shadow <= 0 || !is_OnBoard(x, y)) return;
    {
        QPainter painter(&img_boardbmp);
        paint_Shadow(painter, x, y);
    }
    copy_ToStones(img_boardbmp, shadow_Rect(x, y));
}

// Takes the shadow out of both img_boardbmp and stones_. The point is not checked here;
// Draw_ClearStone does that before calling.
void TKXGoShowLayerCtrl::clear_Shadow(int x, int y) {
    if (Is_SmallBoard || now_shadow <= 0) return;
    const QRect rect = shadow_Rect(x, y);
    copyRect(img_bgbmp, img_boardbmp, rect);
    copy_ToStones(img_boardbmp, rect);
}

const QImage& TKXGoShowLayerCtrl::shadow_Sprite() {
    const int cell = cell_Size();
    // The picture depends only on the cell size and now_shadow, so those two are its key and no
    // other code has to reset it after a resize or skin change.
    if (shadow_sprite.isNull() || sprite_cell != cell || sprite_shadow != now_shadow) {
        // The shadow's rectangle in its cell, with its right and bottom pixel.
        const int side = now_shadow + cell - kShadowShrink + 1;
        shadow_sprite = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        shadow_sprite.fill(Qt::transparent);
        QPainter painter(&shadow_sprite);
        paint_ShadowIn(painter, QRect(0, 0, cell, cell));
        sprite_cell = cell;
        sprite_shadow = now_shadow;
    }
    return shadow_sprite;
}

// Every shadow from one picture: a gradient filled per stone costs a
// board's worth of repaint time.
void TKXGoShowLayerCtrl::draw_AllShadows(const TKXGoBoard& board) {
    // Starting from the bare board drops the old shadows, and it happens before the early return
    // so that img_boardbmp is also right when no shadows are drawn.
    copyWhole(img_bgbmp, img_boardbmp);
    if (Is_SmallBoard || now_shadow <= 0) return;
    const QImage& sprite = shadow_Sprite();
    QPainter painter(&img_boardbmp);
    for (int x = 0; x < go_road_; ++x)
        for (int y = 0; y < go_road_; ++y) {
            const int colour = board.get_StoneColor(x, y);
            if (colour == gocolour::Black || colour == gocolour::White)
                painter.drawImage(cell_Rect(x, y).topLeft(), sprite);
        }
}

void TKXGoShowLayerCtrl::paint_StoneImage(QPainter& painter, int x, int y, int colour) const {
    const QImage* stone = colour == gocolour::Black   ? &scaled_bkstone
                          : colour == gocolour::White ? &scaled_wtstone
                                                      : nullptr;
    if (!stone || stone->isNull()) return;
    const QRect cell = cell_Rect(x, y);
    // A stone is as wide as a cell but sits one pixel right and down. Neighbours shift alike and
    // do not overlap; updates and erasing have to use the same shift.
    painter.drawImage(cell.left() + 1, cell.top() + 1, *stone);
}

void TKXGoShowLayerCtrl::Draw_Stone(int x, int y, int colour) {
    Draw_ShaDow(x, y);
    Paint_Stone(x, y, colour, false);
}

// Paints one stone over what stones_ shows. With isrepaint the cell is first taken from
// img_boardbmp, which holds the shadow but no stone. Colours other than black and white draw
// nothing.
void TKXGoShowLayerCtrl::Paint_Stone(int x, int y, int colour, bool isrepaint) {
    if (!is_OnBoard(x, y)) return;
    const QRect cell = cell_Rect(x, y);
    if (isrepaint) copy_ToStones(img_boardbmp, cell);
    {
        QPainter painter(&stones_->picture());
        paint_StoneImage(painter, x, y, colour);
    }
    stones_->update(cell.translated(1, 1));
}

// clear_Shadow restores only the shadow's rectangle. The second copy, shifted like the stone,
// removes the stone itself, and its number or letter goes too. Small marks on rctmarks_ stay.
void TKXGoShowLayerCtrl::Draw_ClearStone(int x, int y) {
    if (!is_OnBoard(x, y)) return;
    clear_Shadow(x, y);
    copy_ToStones(img_boardbmp, cell_Rect(x, y).translated(1, 1));
    Draw_ClearMark(x, y);
}

// Redraws the whole position. Stones are put together in img_show_redraw, so img_boardbmp keeps
// shadows without stones, as later single-stone erasing needs. The board must cover at least
// go_road_ lines each way.
void TKXGoShowLayerCtrl::draw_AllStones(const TKXGoBoard& board, int markLast) {
    draw_AllShadows(board);
    copyWhole(img_boardbmp, img_show_redraw);
    {
        QPainter painter(&img_show_redraw);
        for (int x = 0; x < go_road_; ++x)
            for (int y = 0; y < go_road_; ++y) paint_StoneImage(painter, x, y, board.get_StoneColor(x, y));
    }
    copyWhole(img_show_redraw, stones_->picture());
    stones_->update();
    draw_AllNums(board, markLast);
}

void TKXGoShowLayerCtrl::copy_ToStones(const QImage& src, const QRect& rect) {
    copyRect(src, stones_->picture(), rect);
    stones_->update(rect);
}

// ---- numbers and marks ----

void TKXGoShowLayerCtrl::draw_AllNums(const TKXGoBoard& board, int markLast) {
    ini_MarkLayer();
    ensure_FontSizes();
    const auto& moves = board.play_history().stone_id;
    if (markLast == 1) {
        // One painter for all: the layer is repainted whole already.
        QPainter painter(&marks_->picture());
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (int x = 0; x < go_road_; ++x)
            for (int y = 0; y < go_road_; ++y) {
                const int colour = board.get_StoneColor(x, y);
                if (colour == gocolour::Black || colour == gocolour::White)
                    paint_NumberWith(painter, x, y, colour, board.get_StoneNum(x, y), true);
            }
    }
    if (moves.isEmpty()) return;
    const TKXGoStone& last = moves.last();
    // A negative position marks no point on the board, so there is nothing to highlight.
    if (last.pos_x < 0 || last.pos_y < 0) return;
    const int n = int(moves.size());
    if (markLast == 1) {
        // Removes the number just painted in normal ink; its smoothed edges would otherwise show
        // around the red one. The shared painter has ended by now, as a picture can take only one
        // active painter at a time.
        Draw_ClearMark(last.pos_x, last.pos_y);
        paint_StoneNumber(last.pos_x, last.pos_y, last.st_color, n, false);
    } else if (markLast == 0) {
        paint_LastTriangle(last.pos_x, last.pos_y, last.st_color);
    } else {
        paint_StoneNumber(last.pos_x, last.pos_y, last.st_color, n, true);
    }
}

// Replaces whatever mark the point has; a number of 0 or less just erases it.
void TKXGoShowLayerCtrl::Draw_StoneNum(int x, int y, int colour, int number, bool isinvalidcolor) {
    Draw_ClearMark(x, y);
    ensure_FontSizes();
    if (number > 0) paint_StoneNumber(x, y, colour, number, isinvalidcolor);
}

void TKXGoShowLayerCtrl::Draw_PloyMark(int x, int y, int colour) {
    Draw_ClearMark(x, y);
    paint_LastTriangle(x, y, colour);
}

void TKXGoShowLayerCtrl::paint_StoneNumber(int x, int y, int colour, int number, bool isinvalidcolor) {
    if (number <= 0 || !is_OnBoard(x, y)) return;
    // isinvalidcolor false means red ink; true means black on a white stone and white on others.
    const QColor ink = !isinvalidcolor ? kRed : colour == gocolour::White ? kBlack : kWhite;
    paint_CentredText(QString::number(number), cell_Rect(x, y), num_FontSize(number), false, ink, number < 10 ? 1 : 0,
                      number < 100 ? 1 : 0);
}

// Same placement as paint_StoneNumber, but with the caller's painter and remembered text sizes,
// for numbering a whole board. It does not schedule an update; draw_AllNums has already done so
// through ini_MarkLayer.
void TKXGoShowLayerCtrl::paint_NumberWith(QPainter& painter, int x, int y, int colour, int number,
                                          bool isinvalidcolor) {
    if (number <= 0 || !is_OnBoard(x, y)) return;
    const int pixelSize = num_FontSize(number);
    const QFont font = boardFont(FONT_NAME_NUM, pixelSize, false);
    const QString text = QString::number(number);
    // The font size fills the high 32 bits and the number the low 32, so entries stay valid after
    // a resize and the cache need not be emptied.
    const quint64 key = (quint64(quint32(pixelSize)) << 32) | quint32(number);
    auto size = number_sizes.constFind(key);
    if (size == number_sizes.constEnd()) size = number_sizes.insert(key, measure(font, text));
    const QRect cell = cell_Rect(x, y);
    const int dx = number < 10 ? 1 : 0;
    const int dy = number < 100 ? 1 : 0;
    const QRect box(cell.left() + (cell.width() - size->width()) / 2 + dx,
                    cell.top() + (cell.height() - size->height()) / 2 + dy, size->width(), size->height());
    if (painter.font() != font) painter.setFont(font);
    painter.setPen(!isinvalidcolor ? kRed : colour == gocolour::White ? kBlack : kWhite);
    painter.setClipRect(cell);
    painter.drawText(box, Qt::AlignCenter, text);
}

void TKXGoShowLayerCtrl::paint_CentredText(const QString& text, const QRect& cell, int pixelSize, bool bold,
                                           const QColor& colour, int dx, int dy) {
    const QFont font = boardFont(FONT_NAME_NUM, pixelSize, bold);
    const QSize size = measure(font, text);
    const QRect box(cell.left() + (cell.width() - size.width()) / 2 + dx,
                    cell.top() + (cell.height() - size.height()) / 2 + dy, size.width(), size.height());
    {
        QPainter painter(&marks_->picture());
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(colour);
        // Text wider than its cell is cut off here. Draw_ClearMark clears just one cell, so
        // spilled pixels would be left behind.
        painter.setClipRect(cell);
        painter.drawText(box, Qt::AlignCenter, text);
    }
    marks_->update(cell);
}

void TKXGoShowLayerCtrl::paint_LastTriangle(int x, int y, int colour) {
    if (!is_OnBoard(x, y)) return;
    const QRect cell = cell_Rect(x, y);
    const int cx = cell.left() + cell.width() / 2;
    const int cy = cell.top() + cell.height() / 2;
    // The right angle lies at the centre of the cell and both legs are four tenths of its width,
    // 11 pixels for a cell of 29.
    const int k = cell.width() * 4 / 10;
    {
        QPainter painter(&marks_->picture());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(colour == gocolour::White ? QColor(0, 0, 255) : kRed, 225));
        painter.setClipRect(cell);
        painter.drawPolygon(QPolygon({QPoint(cx, cy), QPoint(cx + k, cy), QPoint(cx, cy + k)}));
    }
    marks_->update(cell);
}

// A square in the middle third of the cell, with a grey outline that keeps it visible on a stone
// of its own colour. It shares rctmarks_ with Draw_RoundMark, and both clear the cell first, so
// the later mark replaces the earlier.
void TKXGoShowLayerCtrl::Draw_RectMark(int x, int y, int colour) {
    if (!is_OnBoard(x, y)) return;
    Draw_ClearRectMark(x, y);
    const QRect cell = cell_Rect(x, y);
    const int d = cell.width() / 3;
    {
        QPainter painter(&rctmarks_->picture());
        painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
        painter.setBrush(colour == gocolour::White ? kWhite : kBlack);
        painter.drawRect(cell.left() + d, cell.top() + d, d, d);
    }
    rctmarks_->update(cell);
}

void TKXGoShowLayerCtrl::Draw_RoundMark(int x, int y) {
    if (!is_OnBoard(x, y)) return;
    Draw_ClearRectMark(x, y);
    const QRect cell = cell_Rect(x, y);
    const QColor orange(0xFF, 0x80, 0x00);
    {
        QPainter painter(&rctmarks_->picture());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(orange);
        painter.setBrush(orange);
        painter.setClipRect(cell);
        const int diameter = cell.width() / 2;
        painter.drawEllipse(cell.left() + cell.width() / 4, cell.top() + cell.height() / 4, diameter, diameter);
    }
    rctmarks_->update(cell);
}

void TKXGoShowLayerCtrl::Draw_ClearRectMark(int x, int y) {
    if (is_OnBoard(x, y)) clear_LayerRect(*rctmarks_, cell_Rect(x, y));
}

void TKXGoShowLayerCtrl::Draw_ClearMark(int x, int y) {
    if (is_OnBoard(x, y)) clear_LayerRect(*marks_, cell_Rect(x, y));
}

void TKXGoShowLayerCtrl::clear_LayerRect(TKXGoBoardLayer& layer, const QRect& rect) {
    {
        QPainter painter(&layer.picture());
        // Blending a transparent colour would change nothing; Source mode writes it and so really
        // erases.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect, Qt::transparent);
    }
    layer.update(rect);
}

// Letters share marks_ with the stone numbers and the triangle, so adding one removes what the
// point showed there. Draw_AddNum works alike, without bold.
void TKXGoShowLayerCtrl::Draw_AddChrt(int x, int y, QChar ch) {
    if (!is_OnBoard(x, y)) return;
    Draw_ClearMark(x, y);
    ensure_FontSizes();
    paint_CentredText(QString(ch), cell_Rect(x, y), df_addchrtfontsize, true, addboardcht_color, 0, 1);
}

void TKXGoShowLayerCtrl::Draw_AddNum(int x, int y, int n) {
    if (!is_OnBoard(x, y)) return;
    Draw_ClearMark(x, y);
    ensure_FontSizes();
    paint_CentredText(QString::number(n), cell_Rect(x, y), df_addchrtfontsize, false, addboardcht_color, 0, 1);
}

void TKXGoShowLayerCtrl::ini_MarkLayer() {
    marks_->picture().fill(Qt::transparent);
    marks_->update();
}

void TKXGoShowLayerCtrl::ini_MarkRecLayer() {
    rctmarks_->picture().fill(Qt::transparent);
    rctmarks_->update();
}

// ---- fonts ----

void TKXGoShowLayerCtrl::ensure_FontSizes() {
    // FONTSIZE_DEFAULT in the three-digit size means that nothing has been measured yet.
    if (df_numfontsize_three == FONTSIZE_DEFAULT) set_StoneNumFontSize();
}

// Finds the sizes by growing one pixel at a time until the text reaches its limit. Each search
// goes on from the last result, so two-digit numbers are never smaller than three-digit ones. For
// a cell of 29 the limits are 26 for "106", 21 for "26" and 26 for added letters.
void TKXGoShowLayerCtrl::set_StoneNumFontSize() {
    const int cell = cell_Size();
    int size = 4;
    // size is captured by reference, so each call measures with the value the loop has just
    // reached.
    auto measured = [this, &size](const char* text) {
        return measure(boardFont(FONT_NAME_NUM, size, false), QLatin1String(text));
    };
    // Sizes are bounded so that a degenerate font metric cannot loop for ever.
    constexpr int kMaxSize = 400;
    for (QSize m = measured("106"); m.width() < cell - 3 && m.height() < cell - 3 && size < kMaxSize;
         m = measured("106"))
        ++size;
    df_numfontsize_three = size;
    for (QSize m = measured("26"); m.width() < cell * 3 / 4 && m.height() < cell * 3 / 4 && size < kMaxSize;
         m = measured("26"))
        ++size;
    df_numfontsize_two = size;
    df_numfontsize_one = size;
    for (QSize m = measured("26"); m.width() < cell * 9 / 10 && m.height() < cell * 9 / 10 && size < kMaxSize;
         m = measured("2"))
        ++size;
    df_addchrtfontsize = size;
}

int TKXGoShowLayerCtrl::num_FontSize(int number) const {
    return number >= 100 ? df_numfontsize_three : number >= 10 ? df_numfontsize_two : df_numfontsize_one;
}

// ---- the cursor layer ----

void TKXGoShowLayerCtrl::set_CursorPaint(std::function<void(QPainter&)> paint) { codlayer_->paint = std::move(paint); }

void TKXGoShowLayerCtrl::set_MouseHooks(TKXGoLayerMouseHooks hooks) { codlayer_->hooks = std::move(hooks); }

void TKXGoShowLayerCtrl::invalidate_Cursor(int x, int y) {
    // The stone that Draw_MousePostion draws is one pixel larger than the cell, so the bare cell
    // would leave its last row and column on screen. When the cursor moves, both the old and the
    // new point need this call.
    if (is_OnBoard(x, y)) codlayer_->update(cell_Rect(x, y).adjusted(0, 0, 2, 2));
}

// mouse_style 3 shows a translucent stone, 2 a small translucent square, and 1 or an unknown value
// nothing.
void TKXGoShowLayerCtrl::Draw_MousePostion(QPainter& painter, int x, int y, bool isBlack) const {
    if (x < 0 || y < 0 || !is_OnBoard(x, y) || mouse_style == 1) return;
    const QRect cell = cell_Rect(x, y);
    const int side = cell.width();
    if (mouse_style == 3) {
        const QImage& stone = isBlack ? scaled_bkstone : scaled_wtstone;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(std::clamp(kCursorOpacity, 0.0, 1.0));
        painter.drawImage(QRect(cell.left(), cell.top(), side + 1, side + 1), stone);
        // The painter belongs to the caller, so its opacity is put back before returning.
        painter.setOpacity(1.0);
    } else if (mouse_style == 2) {
        // The square is about two fifths of the cell, one pixel more when the side is not a
        // multiple of 5. Side 29 gives q = 11 at offset 9; side 30 gives 12 at offset 9.
        const int q = 2 * (side / 5) + (side % 5 != 0 ? 1 : 0);
        const int offset = (side - 2 * (side / 5)) / 2;
        painter.fillRect(cell.left() + offset, cell.top() + offset, q, q, withAlpha(isBlack ? kBlack : kWhite, 160));
    }
}
