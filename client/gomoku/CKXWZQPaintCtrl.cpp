/*
 * Paints the board in stages: p_bmp_board is the bare board, img_stones adds the stones and
 * img_marks adds the marks, so erasing means copying a cell back from the stage before. Opening
 * hints live apart in img_note on their own layer, and p_ctl_codlayer lies on top. Sizing comes
 * first, as it blanks the pictures; then Draw_BakImage, then stones, then marks. Methods that
 * change img_marks also ask its layer to repaint, while the hover methods draw with the caller's
 * painter and leave the pictures untouched.
 */
#include "CKXWZQPaintCtrl.h"

#include "client/res/CKXGoResourceMIX.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

// The alpha values run from 0, invisible, to 255, opaque; the two opacities further down are
// fractions of 1.
constexpr int kFrameAlpha = 76;
constexpr int kLightAlpha = 56;
constexpr int kShadeAlpha = 86;
constexpr int kGridAlpha = 116;
constexpr int kNoteBlueAlpha = 168;
constexpr int kNoteEdgeAlpha = 198;
constexpr int kNoteFillAlpha = 228;
constexpr int kHoverAlpha = 216;
constexpr double kHoverStoneOpacity = 0.48;
constexpr double kDeleteOpacity = 0.92;
// The font searches count upwards from these pixel sizes, so no smaller font is chosen.
constexpr int kFontProbeStart = 4;
constexpr int kCoordFontStart = 5;
// A width in pixels that the coordinate text has to reach, not a font size.
constexpr int kCoordFontLimit = 16;
// Used where the board picture of the skin is missing.
const QColor kWoodColour(222, 178, 104);

QColor black(int alpha) { return QColor(0, 0, 0, alpha); }
QColor white(int alpha) { return QColor(255, 255, 255, alpha); }

QImage blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

QFont pixelFont(const QString& family, int pixelSize, bool bold = false) {
    QFont font(family);
    // Qt accepts only pixel sizes above zero.
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    return font;
}

// The text's size in a font of the given pixel size, rounded to whole pixels.
QSize textSize(const QString& family, int pixelSize, const QString& text, bool bold = false) {
    const QFontMetrics metrics(pixelFont(family, pixelSize, bold));
    return metrics.boundingRect(QRect(0, 0, 300, 300), Qt::AlignLeft | Qt::AlignTop, text).size();
}

// Both width and height must stay under the limit; reaching it already counts as too large.
bool fitsBelow(const QSize& size, int limit) { return size.width() < limit && size.height() < limit; }

void line(QPainter& painter, const QColor& colour, int x1, int y1, int x2, int y2) {
    painter.setPen(QPen(colour, 1));
    painter.drawLine(x1, y1, x2, y2);
}

// A stone drawn where the skin has no picture of it.
QImage drawnStone(int size, int colour) {
    QImage image = blank(QSize(size, size));
    // An image without pixels cannot be painted on.
    if (size <= 0) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The bright centre sits up and to the left of the middle, which makes the disc look round.
    QRadialGradient gradient(size * 0.35, size * 0.3, size * 0.7);
    if (colour == WZQ_BLACK) {
        gradient.setColorAt(0, QColor(110, 110, 110));
        gradient.setColorAt(1, QColor(10, 10, 10));
        painter.setPen(QPen(QColor(0, 0, 0), 1));
    } else {
        gradient.setColorAt(0, QColor(255, 255, 255));
        gradient.setColorAt(1, QColor(200, 200, 195));
        painter.setPen(QPen(QColor(120, 120, 120), 1));
    }
    painter.setBrush(gradient);
    // Inset by half a pixel so the one-pixel outline stays inside the image instead of being cut
    // at its edge.
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    return image;
}

}  // namespace

TKXWZQPaintCtrl::TKXWZQPaintCtrl(QWidget* owner, TKXGoResourceMIX& mix)
    : p_ctl_parent(owner),
      mix_(mix),
      p_ctl_stones(new BoardPictureLayer(owner)),
      p_ctl_marks(new BoardPictureLayer(owner)),
      p_ctl_ntrect(new BoardPictureLayer(owner)),
      p_ctl_codlayer(new BoardPictureLayer(owner)) {
    p_ctl_stones->setObjectName(QStringLiteral("p_ctl_stones"));
    p_ctl_marks->setObjectName(QStringLiteral("p_ctl_marks"));
    p_ctl_ntrect->setObjectName(QStringLiteral("p_ctl_ntrect"));
    p_ctl_codlayer->setObjectName(QStringLiteral("p_ctl_codlayer"));
    // The layers get the addresses of the image members. Later code assigns new images to these
    // members without calling setSource again, so the layers must keep showing the members
    // themselves.
    p_ctl_stones->setSource(&img_stones);
    p_ctl_marks->setSource(&img_marks);
    p_ctl_ntrect->setSource(&img_note);
    // The stones layer can stay hidden, because img_marks contains the board and the stones as
    // well.
    p_ctl_stones->hide();
    p_ctl_ntrect->hide();
    p_ctl_marks->show();
    p_ctl_codlayer->show();
    p_ctl_codlayer->raise();
}

TKXWZQPaintCtrl::~TKXWZQPaintCtrl() = default;

QWidget& TKXWZQPaintCtrl::ctl_stones() const { return *p_ctl_stones; }
QWidget& TKXWZQPaintCtrl::ctl_marks() const { return *p_ctl_marks; }
QWidget& TKXWZQPaintCtrl::ctl_ntrect() const { return *p_ctl_ntrect; }
BoardPictureLayer& TKXWZQPaintCtrl::ctl_codlayer() const { return *p_ctl_codlayer; }

// A small board takes the small margin, and leaving it brings back the plain one. Between normal
// boards the margin stays, so a margin widened for coordinates survives a new size.
void TKXWZQPaintCtrl::Set_GmRoadSize(int gmroad, bool issmallbd) {
    p_road = Get_ValidRoad(gmroad);
    p_Is_SmallBoard = issmallbd;
    if (issmallbd)
        p_BOARD_PRESIZE = kMarginSmall;
    else if (p_BOARD_PRESIZE == kMarginSmall)
        p_BOARD_PRESIZE = kMarginPlain;
    Set_BoardCtrlSize();
}

// Fits a square board into the parent and centres it. With a parent of 640 x 600, 15 lines and a
// margin of 20, a cell is (600 - 40) / 15 = 37, the side 37 * 15 + 40 = 595 and the top left
// corner (22, 2). The pictures come out blank, so the board has to be drawn again afterwards.
void TKXWZQPaintCtrl::Set_BoardCtrlSize() {
    const int m = std::min(p_ctl_parent->width(), p_ctl_parent->height());
    // At least 1, since Get_LogicDwPos divides by the cell size and a tiny window would otherwise
    // give zero or less.
    p_Stn_RegSize = std::max(1, (m - 2 * p_BOARD_PRESIZE) / p_road);
    // Two pixels less than the cell leaves a gap of one pixel around each stone.
    p_Stn_DwRegSize = std::max(1, p_Stn_RegSize - 2);
    const int side = p_Stn_RegSize * p_road + 2 * p_BOARD_PRESIZE;
    const QRect bounds((p_ctl_parent->width() - side) / 2, (p_ctl_parent->height() - side) / 2, side, side);
    for (QWidget* layer : {static_cast<QWidget*>(p_ctl_stones.get()), static_cast<QWidget*>(p_ctl_marks.get()),
                           static_cast<QWidget*>(p_ctl_ntrect.get()), static_cast<QWidget*>(p_ctl_codlayer.get())})
        layer->setGeometry(bounds);
    img_stones = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    img_stones.fill(Qt::white);
    img_marks = img_stones;
    img_note = blank(bounds.size());
    p_bmp_board = img_stones;
    // Fonts and stone pictures depend on the new cell size, so both follow it here.
    calibrate_Fonts();
    scale_Stones();
    // draw_Grid uses this value twice: above zero it switches the raised lines on, and it is also
    // their alpha.
    p_now_board3d = mix_.now_board3d_wzq;
}

QRect TKXWZQPaintCtrl::board_Bounds() const { return p_ctl_marks->geometry(); }

// Finds font sizes by trial. Each search goes on from the size before it, so the sizes never
// shrink from three digits to two to the last one. For a cell of 37 the limits are 34, 27 and 33
// pixels; a search stops at the first size that reaches its limit, or at the cell size.
void TKXWZQPaintCtrl::calibrate_Fonts() {
    const int cell = p_Stn_RegSize;
    int size = kFontProbeStart;
    while (fitsBelow(textSize(p_FONT_NAME_NUM, size, QStringLiteral("106")), cell - 3) && size < cell) ++size;
    p_df_numfontsize_three = size;
    while (fitsBelow(textSize(p_FONT_NAME_NUM, size, QStringLiteral("26")), cell * 3 / 4) && size < cell) ++size;
    p_df_numfontsize_two = size;
    p_df_numfontsize_one = size;
    while (fitsBelow(textSize(p_FONT_NAME_NUM, size, QStringLiteral("2")), cell * 9 / 10) && size < cell) ++size;
    p_df_addchrtfontsize = size;
}

// Everything other than black gets the white picture, so callers check the colour first.
const QImage& TKXWZQPaintCtrl::stone_Picture(int colour) const {
    return colour == WZQ_BLACK ? scaled_black : scaled_white;
}

// Scales once per sizing, so that painting a stone is a plain copy. Where the skin has no picture,
// a drawn stone of the same size takes its place.
void TKXWZQPaintCtrl::scale_Stones() {
    const int size = p_Stn_DwRegSize;
    const auto scaled = [size](const QImage& picture, int colour) {
        if (picture.isNull()) return drawnStone(size, colour);
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    scaled_black = scaled(mix_.get_BKStoneImg_WZQ(), WZQ_BLACK);
    scaled_white = scaled(mix_.get_WTStoneImg_WZQ(), WZQ_WHITE);
}

// The square around a crossing, not the crossing itself: with margin 20 and cell 37, point (3, 0)
// starts at (131, 20).
QRect TKXWZQPaintCtrl::cell_Rect(int x, int y) const {
    return QRect(p_BOARD_PRESIZE + x * p_Stn_RegSize, p_BOARD_PRESIZE + y * p_Stn_RegSize, p_Stn_RegSize,
                 p_Stn_RegSize);
}

// Shifted by one pixel to centre the stone, which is two pixels smaller than its cell.
QRect TKXWZQPaintCtrl::stone_Rect(int x, int y) const {
    const QRect cell = cell_Rect(x, y);
    return QRect(cell.left() + 1, cell.top() + 1, p_Stn_DwRegSize, p_Stn_DwRegSize);
}

// Gives the top left corner of the cell, or (-1, -1) for a point off the board.
QPoint TKXWZQPaintCtrl::Get_PhicsDwPos(int logicpx, int logicpy) const {
    if (!onBoard(logicpx, logicpy)) return {-1, -1};
    return cell_Rect(logicpx, logicpy).topLeft();
}

// The reverse of cell_Rect for a position on the layer. With margin 20 and cell 37, x = 130 gives
// 110 / 37 = 2 and x = 131 gives 3.
QPoint TKXWZQPaintCtrl::Get_LogicDwPos(int phspx, int phspy) const {
    const int width = img_marks.width();
    const int limit = width - p_BOARD_PRESIZE;
    // The margin is refused before dividing, because integer division rounds towards zero and
    // would turn a position just left of the grid into column 0.
    if (phspx < p_BOARD_PRESIZE || phspy < p_BOARD_PRESIZE || phspx >= limit || phspy >= limit) return {-1, -1};
    const auto clampPoint = [this](int v) { return std::clamp(v, 0, p_road - 1); };
    return {clampPoint((phspx - p_BOARD_PRESIZE) / p_Stn_RegSize),
            clampPoint((phspy - p_BOARD_PRESIZE) / p_Stn_RegSize)};
}

// ---- the empty board

void TKXWZQPaintCtrl::Draw_BakImage() {
    // Builds the empty board from back to front, then replaces all three pictures with it. Stones
    // and marks are gone afterwards and have to be drawn again.
    QImage board = blank(img_stones.size());
    {
        // The block ends the painter before the finished image is copied.
        QPainter painter(&board);
        draw_Background(painter);
        draw_Frames(painter);
        draw_Grid(painter);
        draw_StarPoints(painter);
        draw_Bevel(painter);
        if (Is_Drawcod()) Draw_boardcod(painter);
    }
    // The copies share their pixels until one of them is painted on, so the later stages do not
    // alter the bare board.
    p_bmp_board = board;
    img_stones = board;
    img_marks = board;
    p_ctl_stones->update();
    p_ctl_marks->update();
}

void TKXWZQPaintCtrl::draw_Background(QPainter& painter) const {
    const QImage picture = mix_.get_BoardImg_WZQ();
    const QRect all(QPoint(0, 0), img_stones.size());
    if (picture.isNull()) {
        painter.fillRect(all, kWoodColour);
        return;
    }
    // A wide picture is stretched over the whole board, a narrow one is a tile and is repeated
    // from the top left corner.
    if (picture.width() > kTileWidth) {
        painter.drawImage(all, picture);
        return;
    }
    // A picture that is not null is at least one pixel wide and high, so both loops advance.
    for (int y = 0; y < all.height(); y += picture.height())
        for (int x = 0; x < all.width(); x += picture.width()) painter.drawImage(x, y, picture);
}

void TKXWZQPaintCtrl::draw_Frames(QPainter& painter) const {
    if (p_Is_SmallBoard) return;
    // The first grid line, in the middle of the first cell; s is the distance to the last line.
    // With margin 20, cell 37 and 15 lines, a = 38 and s = 518.
    const int a = p_BOARD_PRESIZE + p_Stn_RegSize / 2;
    const int s = p_Stn_RegSize * (p_road - 1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(black(kFrameAlpha), 1));
    // Four nested rectangles, 10 to 7 pixels outside the grid, form a solid band.
    for (int d = 10; d >= 7; --d) painter.drawRect(a - d, a - d, s + 2 * d, s + 2 * d);
    // Outer frame: dark top and left, light bottom and right one pixel out.
    const int o1 = a - 10;
    // The extra pixel puts the light edge beside the outermost rectangle instead of on it.
    const int o2 = a + s + 10 + 1;
    line(painter, black(kFrameAlpha), o1, o1, o2, o1);
    line(painter, black(kFrameAlpha), o1, o1, o1, o2);
    line(painter, white(kLightAlpha), o1, o2, o2, o2);
    line(painter, white(kLightAlpha), o2, o1, o2, o2);
    // Inner frame at 6 and 7 pixels: light top and left, dark bottom and right.
    for (int d = 6; d <= 7; ++d) {
        const int i1 = a - d;
        const int i2 = a + s + d;
        line(painter, white(kLightAlpha), i1, i1, i2, i1);
        line(painter, white(kLightAlpha), i1, i1, i1, i2);
        line(painter, black(kShadeAlpha), i1, i2, i2, i2);
        line(painter, black(kShadeAlpha), i2, i1, i2, i2);
    }
}

void TKXWZQPaintCtrl::draw_Grid(QPainter& painter) const {
    const int a = p_BOARD_PRESIZE + p_Stn_RegSize / 2;
    const int s = p_Stn_RegSize * (p_road - 1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(black(kGridAlpha), 1));
    painter.drawRect(a, a, s, s);
    // A second rectangle one pixel outside the first makes the border line double.
    painter.drawRect(a - 1, a - 1, s + 2, s + 2);
    const bool raised = p_now_board3d > 0 && !p_Is_SmallBoard;
    // The first and last lines are skipped, as the rectangles above have drawn them.
    for (int i = 1; i <= p_road - 2; ++i) {
        const int c = a + i * p_Stn_RegSize;
        line(painter, black(kGridAlpha), a, c, a + s, c);
        line(painter, black(kGridAlpha), c, a, c, a + s);
        // A light line on one side and a dark one on the other make each grid line look like a
        // groove.
        if (raised) {
            line(painter, white(p_now_board3d), a, c + 1, a + s, c + 1);
            line(painter, black(p_now_board3d), a, c - 1, a + s, c - 1);
            line(painter, white(p_now_board3d), c + 1, a, c + 1, a + s);
            line(painter, black(p_now_board3d), c - 1, a, c - 1, a + s);
        }
    }
}

void TKXWZQPaintCtrl::draw_StarPoints(QPainter& painter) const {
    // The fixed points are symmetrical about 7, the middle of 15 lines, and would be off centre on
    // another size.
    if (p_road != WZQ_DEFAULT_ROAD) return;
    static constexpr QPoint kStars[] = {{3, 3}, {11, 3}, {7, 7}, {3, 11}, {11, 11}};
    for (const QPoint& star : kStars) {
        const QRect cell = cell_Rect(star.x(), star.y());
        const int cx = cell.left() + p_Stn_RegSize / 2;
        const int cy = cell.top() + p_Stn_RegSize / 2;
        // The crossing's own row too, or the lighter grid line would cut through the star.
        for (int dy : {-2, -1, 0, 1, 2}) {
            // Rows of 3, 5, 5, 5 and 3 pixels give a small rounded dot.
            const int half = (dy == -2 || dy == 2) ? 1 : 2;
            line(painter, black(255), cx - half, cy + dy, cx + half, cy + dy);
        }
    }
}

void TKXWZQPaintCtrl::draw_Bevel(QPainter& painter) const {
    if (p_Is_SmallBoard) return;
    const int w = img_stones.width() - 1;
    const int h = img_stones.height() - 1;
    // Four lines per side fade inwards: light alpha 120, 105, 90, 75 at the top and left, dark
    // 150, 135, 120, 105 at the bottom and right.
    for (int i = 0; i <= 3; ++i) {
        line(painter, white(120 - 15 * i), 0, i, w, i);
        line(painter, white(120 - 15 * i), i, 0, i, h);
        line(painter, black(150 - 15 * i), 0, h - i, w, h - i);
        line(painter, black(150 - 15 * i), w - i, 0, w - i, h);
    }
    // Opaque grey covers the outermost light line at the top and left, so these go on last.
    line(painter, QColor(185, 185, 185), 0, 0, w, 0);
    line(painter, QColor(185, 185, 185), 0, 0, 0, h);
}

void TKXWZQPaintCtrl::Draw_boardcod(QPainter& painter) const {
    const int limit = std::min(p_Stn_RegSize, kCoordFontLimit);
    // The letters' font grows until "A" fills the limit, the numbers' until "19" does.
    const auto fitted = [&](const QString& probe, int& width) {
        // The loop stops right after measuring a size that reaches the limit, so width belongs to
        // the returned font and can be used for centring.
        int size = kCoordFontStart;
        while ((width = textSize(p_FONT_NAME_NUM, size, probe, true).width()) < limit) ++size;
        return pixelFont(p_FONT_NAME_NUM, size, true);
    };
    int letterW = 0;
    int numberW = 0;
    const QFont letterFont = fitted(QStringLiteral("A"), letterW);
    const QFont numberFont = fitted(QStringLiteral("19"), numberW);
    const int width = img_stones.width();
    const auto write = [&](const QFont& font, int x, int y, const QString& text) {
        painter.setFont(font);
        painter.drawText(QRect(x, y, width, width), Qt::AlignLeft | Qt::AlignTop, text);
    };
    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Half the measured text is taken off the middle of the cell, which centres the text on its
    // grid line apart from a nudge of 2 pixels.
    const int letterO = p_Stn_RegSize / 2 + p_BOARD_PRESIZE - letterW / 2 + 2;
    const int numberO = p_Stn_RegSize / 2 + p_BOARD_PRESIZE - numberW / 2 + 2;
    for (int c = 0; c < p_road; ++c) {
        // Letters above and below the columns, numbers (the top row the largest) beside the rows.
        const QString letter(QChar(u'A' + c));
        write(letterFont, c * p_Stn_RegSize + letterO, 6, letter);
        write(letterFont, c * p_Stn_RegSize + letterO, width - 24, letter);
        // Rows are counted from the bottom: on 15 lines the top row is 15 and the last one 1.
        const int n = p_road - c;
        // Text is placed for the width of "19", so a single digit moves right by a quarter of it
        // to look centred.
        const int shift = n < 10 ? numberW / 4 : 0;
        write(numberFont, 8 + shift, c * p_Stn_RegSize + numberO, QString::number(n));
        write(numberFont, width - numberW - 8 + shift, c * p_Stn_RegSize + numberO, QString::number(n));
    }
}

// The margin decides the cell size, so the switch comes first, then sizing, then drawing. The
// result is an empty board; the caller lays the stones again.
void TKXWZQPaintCtrl::TrsDraw_boardcod() {
    Trs_boardcod();
    Set_BoardCtrlSize();
    Draw_BakImage();
}

// Changes only the margin. Cells and pictures keep their old measures until Set_BoardCtrlSize
// runs.
void TKXWZQPaintCtrl::Trs_boardcod() {
    p_BOARD_PRESIZE = Is_Drawcod() ? (p_Is_SmallBoard ? kMarginSmall : kMarginPlain) : kMarginCoords;
}

// Copying the stones picture removes all marks at once and keeps the stones.
void TKXWZQPaintCtrl::Ini_MarkLayer() {
    img_marks = img_stones;
    p_ctl_marks->update();
}

// Empties the hints but does not hide their layer, which DwClr_NoteRect does.
void TKXWZQPaintCtrl::Ini_RectLayer() {
    img_note.fill(Qt::transparent);
    p_ctl_ntrect->update();
}

// ---- stones and marks

void TKXWZQPaintCtrl::paint_Stone(QPainter& painter, int x, int y, int colour) const {
    painter.drawImage(stone_Rect(x, y).topLeft(), stone_Picture(colour));
}

// Source mode replaces the pixels instead of blending over them, so nothing of an old mark shines
// through. Repainting the layer is left to the caller, who usually draws a new mark first.
void TKXWZQPaintCtrl::restore_Marks(const QRect& rect) {
    QPainter painter(&img_marks);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(rect.topLeft(), img_stones, rect);
}

void TKXWZQPaintCtrl::update_Marks(const QRect& rect) const { p_ctl_marks->update(rect); }

// With nomk set only img_stones changes, and the stone does not appear in img_marks until that
// picture is next refreshed.
void TKXWZQPaintCtrl::Draw_Stone(int stnpx, int stnpy, int stncol, bool nomk) {
    if (!onBoard(stnpx, stnpy) || !Is_StoneCol(stncol)) return;
    const QRect cell = cell_Rect(stnpx, stnpy);
    {
        QPainter painter(&img_stones);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The bare cell goes down first, so a stone drawn twice does not blend its soft edge with
        // the old one. Stone edges need normal blending, hence the switch back to SourceOver.
        painter.drawImage(cell.topLeft(), p_bmp_board, cell);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paint_Stone(painter, stnpx, stnpy, stncol);
    }
    if (nomk) return;
    restore_Marks(cell);
    update_Marks(cell);
}

void TKXWZQPaintCtrl::Draw_Stone(const TKXWZQStoneList& stnlist) {
    {
        // Stones are added to what is already there, without clearing. Passes are skipped because
        // their position is not on the board.
        QPainter painter(&img_stones);
        for (const TKXWZQStone& stone : stnlist)
            if (onBoard(stone.p_x, stone.p_y) && Is_StoneCol(stone.p_col))
                paint_Stone(painter, stone.p_x, stone.p_y, stone.p_col);
    }
    Ini_MarkLayer();
}

void TKXWZQPaintCtrl::Draw_Stone(const TKXWZQStoneList& stnlist, int dwmark) {
    {
        QPainter painter(&img_stones);
        for (const TKXWZQStone& stone : stnlist)
            if (onBoard(stone.p_x, stone.p_y) && Is_StoneCol(stone.p_col))
                paint_Stone(painter, stone.p_x, stone.p_y, stone.p_col);
    }
    // Needed even though Draw_StnMark_All copies the stones too: that method returns early on an
    // empty list, and old marks would then stay.
    Ini_MarkLayer();
    Draw_StnMark_All(stnlist, dwmark);
}

// Works from the bottom up: the bare cell goes into img_stones, and from there into img_marks. The
// other order would copy the stone back into the marks picture.
void TKXWZQPaintCtrl::DwClr_Stone(int stnpx, int stnpy) {
    if (!onBoard(stnpx, stnpy)) return;
    const QRect cell = cell_Rect(stnpx, stnpy);
    {
        QPainter painter(&img_stones);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(cell.topLeft(), p_bmp_board, cell);
    }
    restore_Marks(cell);
    update_Marks(cell);
}

// A right-angled triangle with its corner at the stone's centre, pointing right and down; a stone
// of 35 pixels gives legs of 35 / 2 - 4 = 13. Red shows on black stones, blue on white ones.
void TKXWZQPaintCtrl::paint_Triangle(QPainter& painter, int x, int y, int colour) const {
    const QRect square = stone_Rect(x, y);
    const int cx = square.left() + p_Stn_DwRegSize / 2;
    const int cy = square.top() + p_Stn_DwRegSize / 2;
    const int leg = std::max(2, p_Stn_DwRegSize / 2 - 4);
    const QPoint corners[] = {{cx, cy}, {cx + leg, cy}, {cx, cy + leg}};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour == WZQ_BLACK ? QColor(255, 0, 0) : QColor(0, 0, 255));
    painter.drawPolygon(corners, 3);
}

void TKXWZQPaintCtrl::Draw_StnMark(int stnpx, int stnpy, int stncol, bool isremk) {
    if (!onBoard(stnpx, stnpy) || !Is_StoneCol(stncol)) return;
    const QRect square = stone_Rect(stnpx, stnpy);
    // With isremk set the triangle is painted over whatever mark is there; otherwise the plain
    // stone is put back first.
    if (!isremk) restore_Marks(square);
    {
        QPainter painter(&img_marks);
        paint_Triangle(painter, stnpx, stnpy, stncol);
    }
    update_Marks(square);
}

// Centres the number in the cell, using the two-digit font for numbers of any length. The last
// move is red; otherwise the text contrasts with the stone.
void TKXWZQPaintCtrl::paint_Number(QPainter& painter, int x, int y, int colour, int number, bool islastmk) const {
    const QString text = QString::number(number);
    const QFont font = pixelFont(p_FONT_NAME_NUM, p_df_numfontsize_two);
    const QFontMetrics metrics(font);
    const QRect cell = cell_Rect(x, y);
    const int tw = metrics.horizontalAdvance(text);
    const int th = metrics.height();
    const int shift = (number >= 10 && number <= 99) ? 1 : 0;
    const QColor colourOfText = islastmk ? QColor(255, 0, 0) : (colour == WZQ_WHITE ? Qt::black : Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(colourOfText);
    painter.drawText(
        QRect(cell.left() + (cell.width() - tw) / 2 + shift, cell.top() + (cell.height() - th) / 2 + 1, tw + 2, th),
        Qt::AlignLeft | Qt::AlignTop, text);
}

// Numbers start at 1, so a stone without a positive number leaves the old mark as it is.
void TKXWZQPaintCtrl::Draw_StnMark_Num(int stnpx, int stnpy, int stncol, int stnnum, bool islastmk) {
    if (stnnum <= 0 || !Is_StoneCol(stncol) || !onBoard(stnpx, stnpy)) return;
    const QRect square = stone_Rect(stnpx, stnpy);
    restore_Marks(square);
    {
        QPainter painter(&img_marks);
        paint_Number(painter, stnpx, stnpy, stncol, stnnum, islastmk);
    }
    update_Marks(cell_Rect(stnpx, stnpy));
}

// Starts from a fresh copy of the stones, so old marks vanish. Mode 2 numbers all stones, mode 1
// only the last, and other modes put a triangle on the last. With three stones, mode 2 paints 1
// and 2 plain and 3 in red.
void TKXWZQPaintCtrl::Draw_StnMark_All(const TKXWZQStoneList& stnlist, int dwmark) {
    if (stnlist.empty()) return;
    img_marks = img_stones;
    {
        QPainter painter(&img_marks);
        if (dwmark == 2)
            for (size_t i = 0; i + 1 < stnlist.size(); ++i) {
                const TKXWZQStone& s = stnlist[i];
                if (onBoard(s.p_x, s.p_y) && Is_StoneCol(s.p_col) && s.p_num > 0)
                    paint_Number(painter, s.p_x, s.p_y, s.p_col, s.p_num, false);
            }
        const TKXWZQStone& last = stnlist.back();
        // When the last entry is a pass, there is no stone to mark and none is highlighted.
        if (onBoard(last.p_x, last.p_y) && Is_StoneCol(last.p_col)) {
            if (dwmark == 1 || dwmark == 2) {
                if (last.p_num > 0) paint_Number(painter, last.p_x, last.p_y, last.p_col, last.p_num, true);
            } else {
                paint_Triangle(painter, last.p_x, last.p_y, last.p_col);
            }
        }
    }
    p_ctl_marks->update();
}

void TKXWZQPaintCtrl::DwClr_StnMark(int stnpx, int stnpy) {
    if (!onBoard(stnpx, stnpy)) return;
    const QRect cell = cell_Rect(stnpx, stnpy);
    restore_Marks(cell);
    update_Marks(cell);
}

// Draws the hint area and, if a list is given, small squares in the stone's colour on the
// suggested points. The old hints are wiped first, so only one area shows at a time.
void TKXWZQPaintCtrl::Draw_NoteRect(const WZQRect& dwrect, const TKXWZQStoneList* stntlist, int stcol) {
    img_note.fill(Qt::transparent);
    const int h = p_Stn_RegSize / 2;
    const QPoint p1(p_BOARD_PRESIZE + dwrect.Left * p_Stn_RegSize, p_BOARD_PRESIZE + dwrect.Top * p_Stn_RegSize);
    const QPoint p2(p_BOARD_PRESIZE + dwrect.Right * p_Stn_RegSize, p_BOARD_PRESIZE + dwrect.Bottom * p_Stn_RegSize);
    {
        QPainter painter(&img_note);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 0, 255, kNoteBlueAlpha), 3));
        // The frame runs just inside the lines Left and Right: with margin 20, cell 37, Left 5 and
        // Right 9 those lines are at 223 and 371 and the frame goes from 228 to 365, around
        // columns 6 to 8.
        painter.drawRoundedRect(QRect(p1 + QPoint(h + 5, h + 5), p2 + QPoint(h - 6, h - 6)), 4, 4);
        if (stntlist) {
            const QColor fill = stcol == WZQ_BLACK ? black(kNoteFillAlpha) : white(kNoteFillAlpha);
            for (const TKXWZQStone& pt : *stntlist) {
                if (!onBoard(pt.p_x, pt.p_y)) continue;
                const QPoint c =
                    cell_Rect(pt.p_x, pt.p_y).topLeft() + QPoint(1 + p_Stn_DwRegSize / 2, 1 + p_Stn_DwRegSize / 2);
                painter.fillRect(QRect(c.x() - 4, c.y() - 4, 9, 9), QColor(128, 128, 128, kNoteEdgeAlpha));
                // Source mode lets the inner 7 x 7 square replace the grey instead of mixing with
                // it, which leaves a grey edge of one pixel.
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.fillRect(QRect(c.x() - 3, c.y() - 3, 7, 7), fill);
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            }
        }
    }
    p_ctl_ntrect->show();
    p_ctl_ntrect->update();
    // Keeps the layer that carries the cursor above the hints.
    p_ctl_codlayer->raise();
}

// Only hides the layer; img_note keeps its content, and visible_Picture leaves it out while
// hidden.
void TKXWZQPaintCtrl::DwClr_NoteRect() { p_ctl_ntrect->hide(); }

void TKXWZQPaintCtrl::Draw_NtMark_Rnd(int stnpx, int stnpy) {
    if (!onBoard(stnpx, stnpy)) return;
    const QRect square = stone_Rect(stnpx, stnpy);
    // The rim is half transparent, so drawing the mark again without this would make it denser
    // each time.
    restore_Marks(square);
    const QRect cell = cell_Rect(stnpx, stnpy);
    // A quarter of the cell is left free on each side: for 37 pixels q is 9 and the dot 19 wide.
    const int q = p_Stn_RegSize / 4;
    {
        QPainter painter(&img_marks);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(255, 128, 0));
        painter.setPen(QPen(white(128), 2));
        painter.drawEllipse(QRect(cell.left() + q, cell.top() + q, p_Stn_RegSize - 2 * q, p_Stn_RegSize - 2 * q));
    }
    update_Marks(cell);
}

// Setting 1 shows no hover, 3 a faint stone, and other values a small square in the stone's
// colour, 14 pixels wide for a stone of 35.
void TKXWZQPaintCtrl::Draw_MousePostion(QPainter& painter, int posx, int posy, bool isblack) const {
    if (p_mouse_dtimg == 1 || !onBoard(posx, posy)) return;
    const QRect square = stone_Rect(posx, posy);
    const int colour = isblack ? WZQ_BLACK : WZQ_WHITE;
    if (p_mouse_dtimg == 3) {
        painter.setOpacity(kHoverStoneOpacity);
        painter.drawImage(square.topLeft(), stone_Picture(colour));
        painter.setOpacity(1.0);
        return;
    }
    const int s = p_Stn_DwRegSize / 5 * 2;
    const QPoint c = square.center();
    painter.fillRect(QRect(c.x() - s / 2, c.y() - s / 2, s, s), isblack ? black(kHoverAlpha) : white(kHoverAlpha));
}

void TKXWZQPaintCtrl::Draw_MousePostion_Del(QPainter& painter, int posx, int posy) const {
    if (p_mouse_dtimg == 1 || !onBoard(posx, posy)) return;
    // A fifth is cut from each side, so the picture covers the middle 21 pixels of a stone of 35.
    const int inset = p_Stn_DwRegSize / 5;
    const QRect target = stone_Rect(posx, posy).adjusted(inset, inset, -inset, -inset);
    const QImage picture = mix_.get_StnDel_WZQ();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(kDeleteOpacity);
    if (!picture.isNull()) {
        painter.drawImage(target, picture);
    } else {
        // A red cross where the skin has no picture of a removal.
        painter.setPen(QPen(QColor(220, 0, 0), std::max(2, p_Stn_DwRegSize / 8), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(target.topLeft(), target.bottomRight());
        painter.drawLine(target.topRight(), target.bottomLeft());
    }
    // The painter belongs to the caller, whose later drawing would otherwise stay slightly
    // transparent.
    painter.setOpacity(1.0);
}

// Joins marks and hints in a copy, leaving img_marks unchanged.
QImage TKXWZQPaintCtrl::visible_Picture() const {
    QImage picture = img_marks;
    // Asks whether the hints would show if the parent did, so the result is the same while the
    // window itself is hidden.
    if (p_ctl_ntrect->isVisibleTo(p_ctl_parent)) {
        QPainter painter(&picture);
        painter.drawImage(0, 0, img_note);
    }
    return picture;
}
