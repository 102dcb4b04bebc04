/*
 * Paints a draughts board on a stack of transparent widgets, with a mouse widget on top.
 * set_BoardCtrlSize works out the geometry, Draw_BoardImg builds the bare board in img_bgbmp, and
 * pieces are painted on a copy of it held by ctl_board, so a square is erased by copying it back
 * from img_bgbmp. Marks, selections and move roads lie on layers above and can be cleared without
 * touching the pieces. doStMv_At moves a piece by timer, and doStop_Move puts it down and reports
 * to ctl_prt_mnger.
 */
#include "CKXPDPaintCtrl.h"

#include "client/res/CKXGoResourceMIX.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QRadialGradient>

#include <algorithm>

namespace draughts {

namespace {

const QColor kFrameColour(214, 150, 36, 128);
const QColor kBevelGrey(185, 185, 185);
const QColor kGreen(0, 138, 69);
const QColor kRed(171, 39, 12);
const QColor kBlue(26, 69, 221);
const QColor kPurple(164, 57, 204);
constexpr qint32 kTileLimit = 401;
constexpr qint32 kShadowTopAlpha = 215;

// Drawn pictures for a resource set that lacks one.
QImage drawnSquare(bool light) {
    // The 64 pixel size is free to choose, because Draw_BoardImg scales the squares to the board's
    // unit.
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(light ? QColor(238, 220, 186) : QColor(150, 96, 52));
    return img;
}

QImage drawnBackground() {
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(120, 78, 40));
    return img;
}

QImage drawnPiece(qint32 kind, qint32 colour) {
    constexpr int side = 64;
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const bool white = colour == PD_COL_WHITE;
    QRadialGradient g(side * 0.38, side * 0.34, side * 0.6);
    g.setColorAt(0, white ? QColor(255, 255, 250) : QColor(110, 100, 95));
    g.setColorAt(1, white ? QColor(200, 195, 180) : QColor(20, 15, 12));
    p.setBrush(g);
    p.setPen(QPen(white ? QColor(120, 110, 90) : QColor(0, 0, 0), 2));
    p.drawEllipse(QRectF(2, 2, side - 4, side - 4));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(white ? QColor(170, 160, 140) : QColor(70, 60, 55), 2));
    p.drawEllipse(QRectF(side * 0.2, side * 0.2, side * 0.6, side * 0.6));
    // A king is the same disc with a gold ring of radius 64 / 4.5, about 14 pixels, added in the
    // middle.
    if (kind == PD_KIND_KING) {
        p.setPen(QPen(QColor(220, 170, 20), side / 12.0));
        p.drawEllipse(QPointF(side / 2.0, side / 2.0), side / 4.5, side / 4.5);
    }
    return img;
}

QImage drawnMark(int which) {
    constexpr int side = 64;
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The order must match the picture list in markPicture, and which must be 0 to 3.
    static const QColor colours[4] = {QColor(40, 120, 230), QColor(230, 50, 30), QColor(250, 210, 0),
                                      QColor(0, 170, 80)};
    p.setPen(QPen(colours[which], 4));
    p.drawRect(QRectF(3, 3, side - 6, side - 6));
    return img;
}

}  // namespace

// ---- layers and roads ----

TKXPDImageLayer::TKXPDImageLayer(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through the picture layers, so input is left to ctl_msdrt.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TKXPDImageLayer::resizePicture(QSize size) {
    // A new QImage has undefined pixels, and a kept one still holds the old drawing, so the fill
    // below is needed in both cases.
    if (picture_.size() != size) picture_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::transparent);
}

void TKXPDImageLayer::clear() {
    picture_.fill(Qt::transparent);
    update();
}

void TKXPDImageLayer::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    // Copies just the exposed rectangles, pixel for pixel. This works because set_BoardCtrlSize
    // gives the picture the same size as its widget.
    for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), picture_, r);
}

void TKXPDRdDwCtrl::Add_OneRdObj(TKXPDRdDwUnt rdobj) {
    // k is the number this road will have. Roads 1 and 2 get their own widths, later ones are 8
    // wide.
    const qsizetype k = Rod_Lst.size() + 1;
    if (k == 1) {
        rdobj.dwrd_pen_sz = 4;
        rdobj.dwrd_pen_col = kGreen;
    } else if (k == 2) {
        rdobj.dwrd_pen_sz = 6;
        rdobj.dwrd_pen_col = kRed;
    } else {
        rdobj.dwrd_pen_sz = 8;
        // The divisors are tried from 4 down, so road 3 is blue, 4 purple, 5 green, 6 blue, 10
        // red, and 12 purple although 3 divides it too.
        rdobj.dwrd_pen_col = k % 4 == 0 ? kPurple : k % 3 == 0 ? kBlue : k % 2 == 0 ? kRed : kGreen;
    }
    Rod_Lst.append(std::move(rdobj));
}

// ---- the painter ----

TKXPDPaintCtrl::TKXPDPaintCtrl(QWidget* owner, const TKXGoResourceMIX& mix, const TKXPDPaintSettings& settings,
                               bool smallbd)
    : ctl_parent(owner), mix_(mix), settings_(settings), Is_SmallBoard(smallbd) {
    ctl_board = new TKXPDImageLayer(owner);
    ctl_stMoveImg = new TKXPDImageLayer(owner);
    ctl_stmvlayer = new TKXPDImageLayer(owner);
    ctl_stlayer = new TKXPDImageLayer(owner);
    ctl_chmks = new TKXPDImageLayer(owner);
    ctl_bdcod = new TKXPDImageLayer(owner);
    ctl_msdrt = new QWidget(owner);
    ctl_msdrt->setAttribute(Qt::WA_NoSystemBackground);
    ctl_msdrt->setMouseTracking(true);
    ctl_msdrt->setObjectName(QStringLiteral("ctl_msdrt"));
    // The order of this list is the stacking order from bottom to top, since raise() puts each
    // widget above those before it.
    for (QWidget* w : std::initializer_list<QWidget*>{ctl_board, ctl_stMoveImg, ctl_stmvlayer, ctl_stlayer, ctl_chmks,
                                                      ctl_bdcod, ctl_msdrt}) {
        // Held as QPointer because the parent widget owns them too and may delete them first.
        owned_.emplace_back(w);
        w->raise();
    }
    ctl_stMoveImg->hide();
    ctl_tm.setSingleShot(false);
    QObject::connect(&ctl_tm, &QTimer::timeout, [this] { doTimer_Tick(); });
    // Must come after the layers exist, as it sizes, fills and shows them.
    ini_DrawBoard();
}

TKXPDPaintCtrl::~TKXPDPaintCtrl() {
    ctl_tm.stop();
    // A widget already deleted by its parent reads as null here, and deleting null does nothing.
    for (const QPointer<QWidget>& w : owned_) delete w.data();
}

// Ten squares plus the margin on both sides: a unit of 44 with a margin of 30 gives 500.
qint32 TKXPDPaintCtrl::boardSide() const { return 10 * ST_UnitSz + 2 * BOARD_PREOUTSIZE; }

// Callers keep using board cells whichever side is at the bottom; the turn happens here, and
// cellPixel passes through it.
QPoint TKXPDPaintCtrl::toView(const QPoint& boardCell) const {
    return F_Is_WTDown ? boardCell : get_FlipPdPt(boardCell.x(), boardCell.y());
}

QPoint TKXPDPaintCtrl::cellPixel(const QPoint& boardCell) const {
    const QPoint v = toView(boardCell);
    return {BOARD_PREOUTSIZE + v.x() * ST_UnitSz, BOARD_PREOUTSIZE + v.y() * ST_UnitSz};
}

void TKXPDPaintCtrl::setLayersVisible(bool visible) {
    // ctl_board is left out because ini_DrawBoard shows it itself, and ctl_stMoveImg because it is
    // visible just while a piece moves.
    for (QWidget* w : std::initializer_list<QWidget*>{ctl_stmvlayer, ctl_stlayer, ctl_chmks, ctl_bdcod, ctl_msdrt})
        w->setVisible(visible);
}

void TKXPDPaintCtrl::updateAll() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{ctl_board, ctl_stMoveImg, ctl_stmvlayer, ctl_stlayer, ctl_chmks, ctl_bdcod})
        w->update();
}

// Sizing must come before drawing, since set_BoardCtrlSize creates the images that Draw_BoardImg
// fills. The board ends up without pieces, so the position has to be painted again afterwards.
void TKXPDPaintCtrl::ini_DrawBoard() {
    setLayersVisible(false);
    set_BoardCtrlSize();
    Draw_BoardImg();
    setLayersVisible(true);
    ctl_board->show();
}

void TKXPDPaintCtrl::set_BoardCtrlSize() {
    const qint32 W = ctl_parent->width();
    const qint32 H = ctl_parent->height();
    BOARD_PREOUTSIZE = Is_SmallBoard ? kMarginSmall : kMarginNormal;
    const qint32 m = BOARD_PREOUTSIZE;
    // The unit is a whole number of pixels. A 500 by 506 parent with a margin of 30 gives (500 -
    // 60) / 10 = 44; a remainder is left as space around the board. The lower limit of 1 keeps the
    // images from being empty in a tiny parent.
    ST_UnitSz = std::max<qint32>(1, (std::min(H - 6, W) - 2 * m) / 10);
    const qint32 u = ST_UnitSz;
    PSTImg_Pitch = Is_SmallBoard ? 1 : 4;
    // The piece is inset by the pitch on both sides: on the normal board a unit of 44 leaves 36
    // for the piece and 30 for its shadow.
    PSTImg_UnitSz = std::max<qint32>(1, u - 2 * PSTImg_Pitch);
    PSTImg_ShdSz = PSTImg_UnitSz - 6;
    const qint32 S = boardSide();
    const QRect bounds((W - S) / 2, (H - S) / 2, S, S);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ctl_board, ctl_stmvlayer, ctl_stlayer, ctl_chmks, ctl_bdcod, ctl_msdrt})
        w->setGeometry(bounds);
    // The moving piece has a layer one square in size, which is moved about instead of being
    // redrawn.
    ctl_stMoveImg->setGeometry(bounds.left(), bounds.top(), u, u);
    for (TKXPDImageLayer* l : {ctl_board, ctl_stmvlayer, ctl_stlayer, ctl_chmks, ctl_bdcod}) l->resizePicture({S, S});
    ctl_stMoveImg->resizePicture({u, u});
    img_bgbmp = QImage(S, S, QImage::Format_ARGB32_Premultiplied);
    img_bgsel = QImage(u, u, QImage::Format_ARGB32_Premultiplied);
    img_bgdst = QImage(u, u, QImage::Format_ARGB32_Premultiplied);
    // The cached pieces have the old size; stonePicture scales them again at the next request.
    scaled_stones.clear();

    // Text positions.
    const qint32 d = u / 2;
    // Square n is stored at index n - 1, as Draw_BoardCod expects.
    dwcod_pts_all.clear();
    for (qint32 n = 1; n <= PD_SQUARE_COUNT; ++n) {
        const QPoint c = get_PdSpsPt(n);
        dwcod_pts_all.append({m + c.x() * u + 1, m + c.y() * u - 3});
    }
    dwcod_bd_top.clear();
    dwcod_bd_left.clear();
    dwcod_bd_bottom.clear();
    dwcod_bd_right.clear();
    // The labels stand beside the dark squares of each edge. Counting from 0, the top row and left
    // column have them at 1, 3, 5, 7, 9, hence 2 * i - 1; the bottom row and right column at 0, 2,
    // 4, 6, 8, hence 2 * i - 2.
    for (qint32 i = 1; i <= 5; ++i) {
        dwcod_bd_top.append({m + (2 * i - 1) * u + d - codstr_wid_mid, m - codstr_hgt - 6});
        dwcod_bd_left.append({m - codstr_wid - 6, m + (2 * i - 1) * u + d - codstr_hgt_mid});
        dwcod_bd_bottom.append({m + (2 * i - 2) * u + d - codstr_wid_mid, S - m + 6});
        dwcod_bd_right.append({S - m + 6, m + (2 * i - 2) * u + d - codstr_hgt_mid});
    }
}

QImage TKXPDPaintCtrl::boardPicture(int index) const {
    const qint32 set = mix_.PD_NowBDIdx;
    // Index 0 is the background, 1 the light square and 2 the dark one. A set number out of range
    // or a missing picture falls back to a drawn one.
    if (set >= 0 && set < mix_.IC_BoardList.size() && !mix_.IC_BoardList[set][size_t(index)].isNull())
        return mix_.IC_BoardList[set][size_t(index)];
    return index == 0 ? drawnBackground() : drawnSquare(index == 1);
}

QImage TKXPDPaintCtrl::markPicture(int which) const {
    // 0 marks where the last move began, 1 where it ended, 2 the selected piece and 3 a square it
    // can reach.
    const QImage* const pictures[4] = {&mix_.PD_LSTMV_SRC, &mix_.PD_LSTMV_DST, &mix_.PD_STN_SEL, &mix_.PD_STN_CMV};
    return pictures[which]->isNull() ? drawnMark(which) : *pictures[which];
}

QImage TKXPDPaintCtrl::stonePicture(qint32 kind, qint32 colour) const {
    // Anything but a man or king in white or black gives a null image, which callers use as the
    // sign that there is nothing to draw.
    if ((kind != PD_KIND_MAN && kind != PD_KIND_KING) || (colour != PD_COL_WHITE && colour != PD_COL_BLACK)) return {};
    // The order is white man 0, white king 1, black man 2, black king 3; the loop below fills the
    // cache in the same order.
    const int index = (colour == PD_COL_WHITE ? 0 : 2) + (kind == PD_KIND_KING ? 1 : 0);
    if (scaled_stones.isEmpty()) {
        const qint32 set = mix_.PD_NowStIdx;
        // A set with fewer than four pictures is ignored as a whole, while a single null picture
        // in a full set is replaced by a drawn piece.
        const bool haveSet = set >= 0 && set < mix_.PD_StnList.size() && mix_.PD_StnList[set].size() >= 4;
        for (int i = 0; i < 4; ++i) {
            QImage src = haveSet ? mix_.PD_StnList[set][i] : QImage();
            if (src.isNull())
                src = drawnPiece(i % 2 == 0 ? PD_KIND_MAN : PD_KIND_KING, i < 2 ? PD_COL_WHITE : PD_COL_BLACK);
            scaled_stones.append(
                src.scaled(PSTImg_UnitSz, PSTImg_UnitSz, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    return scaled_stones[index];
}

void TKXPDPaintCtrl::Draw_BoardImg() {
    const QColor panelColour = ctl_parent->palette().color(QPalette::Window);
    // The panel's colour shows wherever the board pictures are transparent.
    img_bgbmp.fill(panelColour);
    img_bgsel.fill(panelColour);
    img_bgdst.fill(panelColour);
    const qint32 S = boardSide();
    const qint32 m = BOARD_PREOUTSIZE;
    const qint32 u = ST_UnitSz;
    QPainter p(&img_bgbmp);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage bg = boardPicture(0);
    // A picture up to 400 pixels wide is repeated as a texture; a wider one is stretched over the
    // whole board.
    if (bg.width() < kTileLimit) {
        // The step is at least 1, so a picture without height or width cannot keep the loops from
        // ending.
        for (qint32 y = 0; y < S; y += std::max(1, bg.height()))
            for (qint32 x = 0; x < S; x += std::max(1, bg.width())) p.drawImage(x, y, bg);
    } else {
        p.drawImage(QRect(0, 0, S, S), bg);
    }
    const QImage light = boardPicture(1).scaled(u, u, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage dark = boardPicture(2).scaled(u, u, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Equal parity gives a light square: (0, 0) is light and (1, 0) dark. The edge labels in
    // set_BoardCtrlSize depend on this pattern.
    for (qint32 x = 0; x < PD_BOARD_SIZE; ++x)
        for (qint32 y = 0; y < PD_BOARD_SIZE; ++y) p.drawImage(m + x * u, m + y * u, (x % 2) == (y % 2) ? light : dark);
    p.setPen(QPen(kFrameColour, 1));
    p.setBrush(Qt::NoBrush);
    // drawRect covers one pixel more than the given width, so with i = 1 the line runs from m - 1
    // to m + 10 * u, exactly one pixel outside the squares on every side.
    for (qint32 i = 1; i <= 2; ++i) p.drawRect(m - i, m - i, 10 * u + 2 * i - 1, 10 * u + 2 * i - 1);
    if (!Is_SmallBoard) {
        // A raised edge three pixels deep, light at the top and left, dark at the bottom and
        // right, fading inwards with alpha 90, 75 and 60.
        for (qint32 c = 0; c <= 2; ++c) {
            const int alpha = 90 - 15 * c;
            p.setPen(QColor(255, 255, 255, alpha));
            p.drawLine(c, c, S - 1 - c, c);
            p.drawLine(c, c, c, S - 1 - c);
            p.setPen(QColor(0, 0, 0, alpha));
            p.drawLine(c, S - 1 - c, S - 1 - c, S - 1 - c);
            p.drawLine(S - 1 - c, c, S - 1 - c, S - 1 - c);
        }
        p.setPen(kBevelGrey);
        p.drawLine(0, 0, S - 1, 0);
        p.drawLine(0, 0, 0, S - 1);
    }
    // Painting has to be finished before Draw_BakImage copies this picture.
    p.end();
    // Both cell pictures include the dark square itself, because pieces stand on dark squares.
    // Drawn on an upper layer they cover the piece on ctl_board, which is why the selection code
    // paints the piece again.
    for (auto [target, mark] : {std::pair{&img_bgsel, 2}, std::pair{&img_bgdst, 3}}) {
        QPainter q(target);
        q.setRenderHint(QPainter::SmoothPixmapTransform);
        q.drawImage(0, 0, dark);
        q.drawImage(QRect(0, 0, u, u), markPicture(mark));
    }
    Draw_BakImage();
}

void TKXPDPaintCtrl::Draw_BakImage() {
    // A move in flight is dropped without putting its piece down or reporting it, as the whole
    // board is being replaced.
    doStop_Move(false);
    clrDraw_ImgLayer(*ctl_stmvlayer);
    clrDraw_ImgLayer(*ctl_stlayer);
    clrDraw_ImgLayer(*ctl_chmks);
    // The copy keeps img_bgbmp free of pieces, and clearCellOnBoard needs it that way.
    ctl_board->picture() = img_bgbmp.copy();
    ctl_board->update();
    Draw_BoardCod();
    const qint32 s = settings_.shadow;
    // A larger shadow value moves the shadow further out and makes its far end fainter. On the
    // normal board a value of 3 gives alpha 11 * 9 - 16 = 83 and an offset of 3 + 4 + 5 = 12.
    PSTImg_ShdAlpG = (9 + 5 - s) * 9 - 16;
    PSTImg_ShdMvz = s + PSTImg_Pitch + 5;
}

void TKXPDPaintCtrl::Draw_BoardCod() {
    clrDraw_ImgLayer(*ctl_bdcod);
    // Mode 0 shows no labels, mode 2 numbers the squares, and other values label the edges. The
    // small board uses square numbers in any mode but 0.
    if (F_DwBdCod_Mode == 0) return;
    QPainter p(&ctl_bdcod->picture());
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(settings_.codFont);
    p.setPen(QColor(255, 255, 0));  // the label colour 65535 (red 255, green 255)
    if (F_DwBdCod_Mode == 2 || Is_SmallBoard) {
        for (qint32 n = 1; n <= PD_SQUARE_COUNT; ++n) {
            // Square numbers sit at view cells: square n's place shows 51 - n when black is at the bottom.
            const QPoint& at = dwcod_pts_all[n - 1];
            const QString text = pdSquareText(F_Is_WTDown ? n : PD_SQUARE_COUNT + 1 - n);
            p.drawText(QRect(at.x(), at.y(), ST_UnitSz, ST_UnitSz), Qt::AlignLeft | Qt::AlignTop, text);
        }
    } else {
        const auto draw = [&](const QList<QPoint>& pts, const QStringList& labels, bool reversed) {
            for (qsizetype i = 0; i < pts.size() && i < labels.size(); ++i) {
                // With black at the bottom the edge labels turn as well: a label 46 becomes square
                // 51 - 46 = 5.
                const QString text = reversed ? pdSquareText(PD_SQUARE_COUNT + 1 - labels[i].toInt()) : labels[i];
                // Widening by 6 on the left and 12 in total leaves the text centred on the same
                // point but gives it room.
                p.drawText(QRect(pts[i].x() - 6, pts[i].y(), codstr_wid + 12, codstr_hgt + 4), Qt::AlignCenter, text);
            }
        };
        draw(dwcod_bd_top, PD_LABELS_TOP, !F_Is_WTDown);
        draw(dwcod_bd_left, PD_LABELS_LEFT, !F_Is_WTDown);
        draw(dwcod_bd_bottom, PD_LABELS_BOTTOM, !F_Is_WTDown);
        draw(dwcod_bd_right, PD_LABELS_RIGHT, !F_Is_WTDown);
    }
    p.end();
    ctl_bdcod->update();
}

void TKXPDPaintCtrl::paintShadow(QPainter& painter, const QPoint& px) const {
    if (settings_.shadow <= 0 || Is_SmallBoard || PSTImg_ShdSz <= 0) return;
    // The shadow ends at ST_UnitSz + shadow - 5 from the square's corner, so up to a value of 5 it
    // stays inside the square and goes away when the square is cleared.
    const QRectF r(px.x() + PSTImg_ShdMvz, px.y() + PSTImg_ShdMvz, PSTImg_ShdSz, PSTImg_ShdSz);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0, 0, 0, kShadowTopAlpha));
    // The clamp keeps the alpha valid for large settings: a shadow of 13 works out at 9 - 16 = -7,
    // which becomes 0.
    g.setColorAt(1, QColor(0, 0, 0, std::clamp(PSTImg_ShdAlpG, 0, 255)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(g);
    painter.drawEllipse(r);
}

void TKXPDPaintCtrl::paintStone(QPainter& painter, const QPoint& px, const QImage& img) const {
    if (img.isNull()) return;
    // Painted first so that the piece covers the near part of its shadow. px is the corner of the
    // square, not of the piece.
    paintShadow(painter, px);
    painter.drawImage(px.x() + PSTImg_Pitch, px.y() + PSTImg_Pitch, img);
}

void TKXPDPaintCtrl::to_RepaintAll(const TKXPDBoard& pdboard) {
    // This also clears the last-move marks and the selection, so a caller that wants them must
    // draw them again after the repaint.
    Draw_BakImage();
    QPainter p(&ctl_board->picture());
    p.setRenderHint(QPainter::Antialiasing);
    // Going by kind and colour fetches each piece picture once for the whole board; empty squares
    // match none of the four.
    for (const auto& [kind, colour] : {std::pair{PD_KIND_MAN, PD_COL_WHITE}, std::pair{PD_KIND_KING, PD_COL_WHITE},
                                       std::pair{PD_KIND_MAN, PD_COL_BLACK}, std::pair{PD_KIND_KING, PD_COL_BLACK}}) {
        const QImage img = stonePicture(kind, colour);
        for (qint32 x = 0; x < PD_BOARD_SIZE; ++x)
            for (qint32 y = 0; y < PD_BOARD_SIZE; ++y) {
                const TPDStone& s = pdboard.stoneAt(x, y);
                if (s.st_tp == kind && s.st_col == colour) paintStone(p, cellPixel({x, y}), img);
            }
    }
    p.end();
    ctl_board->update();
}

void TKXPDPaintCtrl::clearCellOnBoard(const QPoint& boardCell) {
    if (!is_PdPtValid(boardCell)) return;
    const QPoint px = cellPixel(boardCell);
    const QRect r(px, QSize(ST_UnitSz, ST_UnitSz));
    QPainter p(&ctl_board->picture());
    // Source mode replaces the old pixels instead of blending the background over them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(r.topLeft(), img_bgbmp, r);
    p.end();
    ctl_board->update(r);
}

void TKXPDPaintCtrl::drawStoneOnBoard(const QPoint& boardCell, const QImage& img) {
    if (!is_PdPtValid(boardCell) || img.isNull()) return;
    QPainter p(&ctl_board->picture());
    p.setRenderHint(QPainter::Antialiasing);
    paintStone(p, cellPixel(boardCell), img);
    p.end();
    ctl_board->update();
}

void TKXPDPaintCtrl::Draw_OneStone(const TPDStone& dststn, bool fsclrbd) {
    // With fsclrbd set, passing an empty stone simply erases the square.
    if (fsclrbd) clearCellOnBoard(dststn.st_pt);
    if (dststn.is_RealStone()) drawStoneOnBoard(dststn.st_pt, stonePicture(dststn.st_tp, dststn.st_col));
}

void TKXPDPaintCtrl::Draw_StoneList(const PdStoneList& stnlst) {
    for (const TPDStone& s : stnlst) {
        // Squares are not cleared first here, so the pieces are painted over whatever the board
        // shows.
        const QImage img = stonePicture(s.st_tp, s.st_col);
        if (!img.isNull()) drawStoneOnBoard(s.st_pt, img);
    }
}

void TKXPDPaintCtrl::ClrDw_OneStone(const QPoint& stpt) { clearCellOnBoard(stpt); }

void TKXPDPaintCtrl::ClrDw_OneStone(const QList<QPoint>& stptlst) {
    for (const QPoint& pt : stptlst) clearCellOnBoard(pt);
}

void TKXPDPaintCtrl::clrDraw_ImgLayer(TKXPDImageLayer& imgctrl) { imgctrl.clear(); }

void TKXPDPaintCtrl::Draw_LstMvPos(const QPoint& srcpt, const QPoint& dstpt) {
    // Clearing comes before the check, so invalid points can be used to remove the marks.
    clrDraw_ImgLayer(*ctl_stmvlayer);
    if (!is_PdPtValid(srcpt) || !is_PdPtValid(dstpt)) return;
    const QSize cell(ST_UnitSz, ST_UnitSz);
    QPainter p(&ctl_stmvlayer->picture());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPoint s = cellPixel(srcpt);
    const QPoint d = cellPixel(dstpt);
    // Takes the square as ctl_board shows it now, so the move has to be on the board before the
    // marks are drawn.
    p.drawImage(s, ctl_board->picture(), QRect(s, cell));
    if (srcpt == dstpt) p.drawImage(d, ctl_board->picture(), QRect(d, cell));
    p.drawImage(QRect(s, cell), markPicture(0));
    p.drawImage(QRect(d, cell), markPicture(1));
    p.end();
    ctl_stmvlayer->update();
}

void TKXPDPaintCtrl::highlightStone(QPainter& painter, const TPDStone& stn) const {
    if (!is_PdPtValid(stn.st_pt)) return;
    const QPoint px = cellPixel(stn.st_pt);
    // This hides the piece on ctl_board, so it is painted again on top of the selected square.
    painter.drawImage(px, img_bgsel);
    paintStone(painter, px, stonePicture(stn.st_tp, stn.st_col));
}

void TKXPDPaintCtrl::Draw_SelStnMvPos(const QList<const TPDStone*>& cmvstlst) {
    clrDraw_ImgLayer(*ctl_stlayer);
    QPainter p(&ctl_stlayer->picture());
    p.setRenderHint(QPainter::Antialiasing);
    for (const TPDStone* s : cmvstlst)
        if (s) highlightStone(p, *s);
    p.end();
    ctl_stlayer->update();
}

void TKXPDPaintCtrl::Draw_SelStnMvPos(const TPDStone& selstn, const QList<QPoint>& cmvlst) {
    clrDraw_ImgLayer(*ctl_stlayer);
    QPainter p(&ctl_stlayer->picture());
    p.setRenderHint(QPainter::Antialiasing);
    highlightStone(p, selstn);
    // The selected piece is drawn with its mark, and the squares it can reach get the target
    // picture.
    for (const QPoint& c : cmvlst)
        if (is_PdPtValid(c)) p.drawImage(cellPixel(c), img_bgdst);
    p.end();
    ctl_stlayer->update();
}

void TKXPDPaintCtrl::Draw_SelStnMvPos(const QImage& gpimg, const QPoint& dwpt, bool clrlayer) {
    // With clrlayer false the square is added to what is already selected. An invalid point with
    // clrlayer true only clears.
    if (clrlayer) clrDraw_ImgLayer(*ctl_stlayer);
    if (!is_PdPtValid(dwpt)) return;
    QPainter p(&ctl_stlayer->picture());
    p.setRenderHint(QPainter::Antialiasing);
    const QPoint px = cellPixel(dwpt);
    p.drawImage(px, img_bgsel);
    paintStone(p, px, gpimg);
    p.end();
    ctl_stlayer->update();
}

void TKXPDPaintCtrl::Draw_SelStnMvPos(const TPDStone& selstn, bool clrlayer) {
    Draw_SelStnMvPos(stonePicture(selstn.st_tp, selstn.st_col), selstn.st_pt, clrlayer);
}

bool TKXPDPaintCtrl::buildRoad(const TPDStone& selstn, const TPDMvPsMk& mvobj, TKXPDRdDwUnt& unit) const {
    const QImage img = stonePicture(selstn.st_tp, selstn.st_col);
    if (!is_PdPtValid(selstn.st_pt) || mvobj.mvpslst.isEmpty() || img.isNull()) return false;
    const qint32 u = ST_UnitSz;
    const QPoint start = cellPixel(selstn.st_pt);
    const QPoint first = cellPixel(mvobj.mvpslst.first());
    // The line starts at the corner of the piece's square that faces the first landing, so it does
    // not cross the piece. A landing to the right and above gives an offset of (u, 0), the top
    // right corner.
    QList<QPoint> pts{start + QPoint(first.x() > start.x() ? u : 0, first.y() > start.y() ? u : 0)};
    QPoint prev = PD_NO_POINT;
    for (const QPoint& land : mvobj.mvpslst) {
        // A landing repeated directly after itself would add a segment without length, which has
        // no direction for the arrow.
        if (!is_PdPtValid(land) || land == prev) continue;
        pts.append(cellPixel(land) + QPoint(u / 2, u / 2));
        prev = land;
    }
    // Just the starting corner is left, so there is no line to draw.
    if (pts.size() < 2) return false;
    unit.dwrd_img = img;
    unit.dwrd_srcpt = selstn.st_pt;
    unit.dwrd_rdpts = pts;
    const QPoint P = pts[pts.size() - 2];
    const QPoint Q = pts.last();
    // The last segment sets the arrow, with y growing downwards: 1 is up left, 2 down left, 3 down
    // right and 4 up right.
    unit.dwrd_arrow = Q.x() < P.x() ? (Q.y() >= P.y() ? 2 : 1) : (Q.y() >= P.y() ? 3 : 4);
    // Where kgmv_nm lists several final squares they are all marked; otherwise the last landing is
    // the end.
    const QList<QPoint> ends = mvobj.kgmv_nm.isEmpty() ? QList<QPoint>{mvobj.mvpslst.last()} : mvobj.kgmv_nm;
    for (const QPoint& e : ends) {
        if (!is_PdPtValid(e)) continue;
        unit.dwrd_dtlst.append(cellPixel(e));
        // A capture may end where it began. The piece is then kept for that end, so it can be
        // painted over the target picture. Other ends get a null image, which keeps the two lists
        // equally long.
        unit.dwrd_rdimgs.append(e == selstn.st_pt ? img : QImage());
    }
    return true;
}

void TKXPDPaintCtrl::markRoadEnds(QPainter& painter, const TKXPDRdDwUnt& unit) const {
    for (qsizetype i = 0; i < unit.dwrd_dtlst.size(); ++i) {
        painter.drawImage(unit.dwrd_dtlst[i], img_bgdst);
        if (i < unit.dwrd_rdimgs.size() && !unit.dwrd_rdimgs[i].isNull())
            paintStone(painter, unit.dwrd_dtlst[i], unit.dwrd_rdimgs[i]);
    }
}

void TKXPDPaintCtrl::drawRoadLine(QPainter& painter, const TKXPDRdDwUnt& unit) {
    painter.setPen(QPen(unit.dwrd_pen_col, unit.dwrd_pen_sz, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygon(unit.dwrd_rdpts));
}

void TKXPDPaintCtrl::drawArrow(QPainter& painter, const TKXPDRdDwUnt& unit) const {
    if (unit.dwrd_rdpts.isEmpty()) return;
    // The arrowhead is a right-angled triangle with its right angle at the tip, 4 pixels past the
    // end of the line in the direction of travel. Its legs are a third of a square, 14 pixels for
    // a unit of 44.
    const qint32 s = ST_UnitSz / 3;
    const qint32 x = unit.dwrd_rdpts.last().x();
    const qint32 y = unit.dwrd_rdpts.last().y();
    QPolygon tri;
    switch (unit.dwrd_arrow) {
    case 1: tri << QPoint(x - 4, y - 4) << QPoint(x - 4, y - 4 + s) << QPoint(x - 4 + s, y - 4); break;
    case 2: tri << QPoint(x - 4, y + 4) << QPoint(x - 4 + s, y + 4) << QPoint(x - 4, y + 4 - s); break;
    case 3: tri << QPoint(x + 4, y + 4) << QPoint(x + 4 - s, y + 4) << QPoint(x + 4, y + 4 - s); break;
    case 4: tri << QPoint(x + 4, y - 4) << QPoint(x + 4 - s, y - 4) << QPoint(x + 4, y - 4 + s); break;
    default: return;
    }
    painter.setPen(QPen(QColor(255, 255, 0), 1));
    painter.setBrush(unit.dwrd_pen_col);
    painter.drawPolygon(tri);
    painter.setBrush(Qt::NoBrush);
}

void TKXPDPaintCtrl::Draw_Road_MvPos() {
    const QList<TKXPDRdDwUnt>& units = ctl_rodmnger.roads();
    clrDraw_ImgLayer(*ctl_stlayer);
    if (units.isEmpty()) return;
    // The roads shown together belong to one piece, so its square is taken from the first road.
    const TKXPDRdDwUnt& first = units.first();
    QPainter p(&ctl_stlayer->picture());
    p.setRenderHint(QPainter::Antialiasing);
    const QPoint px = cellPixel(first.dwrd_srcpt);
    p.drawImage(px, img_bgsel);
    paintStone(p, px, first.dwrd_img);
    // The order matters: end squares first as they would cover the lines, then lines, then arrows
    // over every line. The lines run from last to first, so the thin first road stays visible on
    // top of the wider ones.
    for (const TKXPDRdDwUnt& unit : units) markRoadEnds(p, unit);
    for (qsizetype i = units.size() - 1; i >= 0; --i) drawRoadLine(p, units[i]);
    for (const TKXPDRdDwUnt& unit : units) drawArrow(p, unit);
    p.end();
    ctl_stlayer->update();
}

void TKXPDPaintCtrl::Draw_Road_MvPos(const TPDStone& selstn, const TPDMvPsMk& mvobj) {
    ctl_rodmnger.clr_AllRoad();
    TKXPDRdDwUnt unit;
    if (!buildRoad(selstn, mvobj, unit)) return;
    ctl_rodmnger.Add_OneRdObj(std::move(unit));
    Draw_Road_MvPos();
}

void TKXPDPaintCtrl::Draw_Road_MvPos(const TPDStone& selstn, const QList<const TPDMvPsMk*>& mvobjlst) {
    ctl_rodmnger.clr_AllRoad();
    for (const TPDMvPsMk* mv : mvobjlst) {
        TKXPDRdDwUnt unit;
        // Null moves and moves without a usable road are left out and take no road number, so
        // colours and widths follow the roads really drawn.
        if (mv && buildRoad(selstn, *mv, unit)) ctl_rodmnger.Add_OneRdObj(std::move(unit));
    }
    // Called even when no road was added, which clears the old roads from the layer.
    Draw_Road_MvPos();
}

// ---- moves ----

void TKXPDPaintCtrl::clrData_AtMv() {
    statmv_idx = 0;
    statmv_ptlst.clear();
    statmv_deatlst.clear();
    statmv_dstpt = PD_NO_POINT;
    statmv_srcimg = QImage();
    statmv_dstimg = QImage();
}

void TKXPDPaintCtrl::doStMv_At(const TPDMvPsMk& mvobj, qint32 scsttp, qint32 scstcol) {
    // Without animation the report to ctl_prt_mnger arrives before this method returns, so a
    // caller must have its own state ready first.
    if (Is_SmallBoard || !settings_.animate) {
        showAtOnce(mvobj, scsttp, scstcol);
        return;
    }
    // Puts down the piece of a move still running. It must come before clrData_AtMv, which wipes
    // the data that doStop_Move draws from.
    doStop_Move(true);
    clrData_AtMv();
    const QImage src = stonePicture(scsttp, scstcol);
    if (!is_PdPtValid(mvobj.dstpos) || src.isNull()) return;
    statmv_srcimg = src;
    // A promoted man travels as a man and turns into a king when it lands.
    statmv_dstimg = mvobj.is_pwg ? stonePicture(PD_KIND_KING, scstcol) : src;
    statmv_dstpt = mvobj.dstpos;
    statmv_deatlst = mvobj.eatpslst;

    QList<QPoint> waypoints = mvobj.mvpslst;
    // The chosen end may lie beyond the last landing. With kgmv_nm holding A, B, C and dstpos C,
    // the loop starts at index 1 and adds B, then C is added after it. Entries past the chosen one
    // are not visited.
    if (!waypoints.isEmpty() && waypoints.last() != mvobj.dstpos) {
        for (qsizetype i = 1; i < mvobj.kgmv_nm.size() && mvobj.kgmv_nm[i] != mvobj.dstpos; ++i)
            waypoints.append(mvobj.kgmv_nm[i]);
        waypoints.append(mvobj.dstpos);
    }
    if (waypoints.isEmpty()) waypoints.append(mvobj.dstpos);

    const qint32 u = ST_UnitSz;
    const qint32 b = u / 2;
    // Two steps must make exactly one square. For an odd unit of 45 they are 22 and 23, so the
    // piece does not drift on long moves.
    const qint32 a = b + u % 2;
    // ctl_stMoveImg lies in the owner, not in ctl_board, so its positions need the board's offset.
    const QPoint origin = ctl_board->geometry().topLeft();
    QPoint from = mvobj.srcpos;
    for (const QPoint& to : waypoints) {
        const QPoint vf = toView(from);
        const QPoint vt = toView(to);
        const qint32 k = std::abs(vt.x() - vf.x());
        // A leg with no change in x or y is not a diagonal and adds no points.
        if (vf.x() != vt.x() && vf.y() != vt.y() && is_PdPtValid(from)) {
            const qint32 sx = vt.x() > vf.x() ? 1 : -1;
            const qint32 sy = vt.y() > vf.y() ? 1 : -1;
            QPoint pos = cellPixel(from);
            // Two points per square crossed, each half a square apart, so a jump of two squares
            // gives four.
            for (qint32 j = 1; j <= 2 * k; ++j) {
                const qint32 step = j % 2 == 0 ? a : b;
                pos += QPoint(sx * step, sy * step);
                statmv_ptlst.append(origin + pos);
            }
        }
        from = to;
    }
    if (statmv_ptlst.isEmpty()) return;
    const qsizetype n = statmv_ptlst.size();
    // Longer paths tick faster to keep the total time down: one square has 2 points at 50 ms, two
    // squares 4 points at 40 ms, six squares 12 points at 20 ms.
    ctl_tm.setInterval(n > 10 ? 20 : n >= 7 ? 30 : n >= 3 ? 40 : 50);
    ctl_stMoveImg->clear();
    {
        QPainter p(&ctl_stMoveImg->picture());
        p.drawImage(PSTImg_Pitch, PSTImg_Pitch, statmv_srcimg);
    }
    // The landing point is dropped because doStop_Move draws the piece there on the board. Of four
    // points three stay: the first is shown at once, two ticks show the others and the third tick
    // ends the move.
    if (statmv_ptlst.size() > 1) statmv_ptlst.removeLast();
    // No mouse input reaches ctl_msdrt until doStop_Move shows it again.
    ctl_msdrt->hide();
    ctl_stlayer->hide();
    ctl_stmvlayer->hide();
    clrDraw_ImgLayer(*ctl_stlayer);
    statmv_idx = 0;
    ctl_stMoveImg->move(statmv_ptlst.first());
    // The moving picture now stands for the piece, so it must leave its square on the board.
    clearCellOnBoard(mvobj.srcpos);
    ctl_stMoveImg->show();
    // The moving piece goes above the board, then the other layers are raised again in their usual
    // order with ctl_msdrt on top.
    ctl_stMoveImg->raise();
    ctl_stmvlayer->raise();
    ctl_stlayer->raise();
    ctl_chmks->raise();
    ctl_bdcod->raise();
    ctl_msdrt->raise();
    ctl_tm.start();
}

void TKXPDPaintCtrl::doTimer_Tick() {
    ++statmv_idx;
    // Past the last point the move is finished, and doStop_Move stops the timer.
    if (statmv_idx >= statmv_ptlst.size()) {
        doStop_Move(true);
        return;
    }
    ctl_stMoveImg->move(statmv_ptlst[statmv_idx]);
}

void TKXPDPaintCtrl::doStop_Move(bool dwstn) {
    // A running timer is the sign that a move is in flight. Without one this method just restores
    // the layers, so calling it again neither draws nor reports twice.
    const bool wasRunning = ctl_tm.isActive();
    if (wasRunning) {
        ctl_tm.stop();
        if (dwstn) {
            ctl_stMoveImg->hide();
            // Captured pieces stay on the board while the piece travels and go together when it
            // lands.
            ClrDw_OneStone(statmv_deatlst);
            drawStoneOnBoard(statmv_dstpt, statmv_dstimg);
        }
    }
    ctl_stMoveImg->hide();
    ctl_msdrt->show();
    ctl_msdrt->setEnabled(true);
    ctl_stlayer->show();
    ctl_stmvlayer->show();
    // Comes last, when the board is complete and the layers are visible, so that the receiver
    // finds a finished state. A dropped move is not reported.
    if (wasRunning && dwstn && ctl_prt_mnger) ctl_prt_mnger->isStMv_DrawOver();
}

void TKXPDPaintCtrl::showAtOnce(const TPDMvPsMk& mvobj, qint32 scsttp, qint32 scstcol) {
    // With the timer stopped here, doStop_Move sees no move in flight and sends no report; the one
    // at the end of this method is the only one.
    ctl_tm.stop();
    ctl_stMoveImg->hide();
    clrDraw_ImgLayer(*ctl_stlayer);
    doStop_Move(true);
    clrData_AtMv();
    bool drawn = false;
    const QImage src = stonePicture(scsttp, scstcol);
    if (is_PdPtValid(mvobj.dstpos) && !src.isNull()) {
        const QImage land = mvobj.is_pwg ? stonePicture(PD_KIND_KING, scstcol) : src;
        // When a capture ends on its starting square the piece stays as drawn, and only the
        // captured pieces are removed.
        if (mvobj.srcpos != mvobj.dstpos) {
            clearCellOnBoard(mvobj.srcpos);
            clearCellOnBoard(mvobj.dstpos);
            drawStoneOnBoard(mvobj.dstpos, land);
        }
        ClrDw_OneStone(mvobj.eatpslst);
        drawn = true;
    }
    ctl_msdrt->show();
    ctl_stlayer->show();
    ctl_stmvlayer->show();
    // Nothing is reported when the target square or the piece is not valid.
    if (drawn && ctl_prt_mnger) ctl_prt_mnger->isStMv_DrawOver();
}

void TKXPDPaintCtrl::set_DwBdCodMd(qint32 value) {
    if (value == F_DwBdCod_Mode) return;
    F_DwBdCod_Mode = value;
    // The labels have their own layer, so a change of mode needs no repaint of board or pieces.
    Draw_BoardCod();
}

void TKXPDPaintCtrl::set_BoardSmall(bool value) {
    if (value == Is_SmallBoard) return;
    Is_SmallBoard = value;
    // Margin, pitch and piece size depend on this flag, so everything is built anew. The pieces
    // are gone afterwards and must be painted again.
    ini_DrawBoard();
}

void TKXPDPaintCtrl::PaintShadow_WImg(QPainter& g2, qint32 x, qint32 y, qint32 sunit, qint32 shdsz) {
    // Accepts shadow values 1 to 4 and draws nothing for others.
    if (shdsz <= 0 || shdsz > 4) return;
    // The same measures as on the normal board, for a square of any size in a painter of the
    // caller's: a unit of 44 and a shadow of 3 give an offset of 12 and a side of 30.
    const qint32 f = shdsz + 4 + 5;
    const qint32 side = sunit - 14;
    if (side <= 0) return;
    const QRectF r(x + f, y + f, side, side);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0, 0, 0, kShadowTopAlpha));
    g.setColorAt(1, QColor(0, 0, 0, std::clamp((9 + 5 - shdsz) * 9 - 16, 0, 255)));
    g2.setPen(Qt::NoPen);
    g2.setBrush(g);
    g2.drawEllipse(r);
}

void TKXPDPaintCtrl::PaintStone_WImg(QPainter& g2, qint32 x, qint32 y, qint32 sunit, const QImage& stimg) {
    // The piece is inset by 4 on each side, so a square of 8 pixels or less leaves no room for it.
    // The shadow is drawn separately and must come first.
    if (stimg.isNull() || sunit <= 8) return;
    g2.drawImage(QRect(x + 4, y + 4, sunit - 8, sunit - 8), stimg);
}

}  // namespace draughts
