/*
 * Paints a chess board panel from two images: img_bgbmp holds the bare board, and the board
 * layer's picture holds a copy with coordinates, marks, pieces and captured pieces on top, so a
 * spot is erased by copying it back from img_bgbmp. Sizing comes first, because the square side
 * ST_UnitSz drives the layer sizes, the scaled pieces and the later geometry. Callers pass model
 * squares for pieces and moves; these become screen squares through white_IsDown or the iswtdown
 * argument. A move is either drawn at once or slid across on its own layer by a timer, and
 * to_StopMoveStone then paints the final position from state saved when the slide began.
 */
#include "CKXICPaintCtrl.h"

#include "client/ichess/core/CKXICBoard.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace ichess {

namespace {

constexpr int kMarginSmall = 5;
// Has to stay wider than kDeadSide, because the captured pieces are stacked inside this margin.
constexpr int kMargin = 40;
constexpr int kRightFree = 20;
constexpr int kDeadSide = 28;
// Keeps the square side positive on a tiny panel, so the scaled pieces and layer pictures are not
// empty.
constexpr int kMinUnit = 4;
const QColor kFrameColour(176, 123, 26);
const QColor kBevelGrey(185, 185, 185);
const QColor kLightFallback(240, 217, 181);
const QColor kDarkFallback(181, 136, 99);

// Maps a piece to its slot in the 12-picture sets: six of the first colour, then six of the
// second. Colour 2 with type 3 gives (2 - 1) * 6 + 3 - 1 = 8. An empty square or an unknown value
// gives -1, which callers must test before indexing.
int pieceIndex(const KXIC_Stone& st) {
    if (st.c_type < KXIC_KING || st.c_type > KXIC_PAWN) return -1;
    if (st.c_col != KXIC_COL_WHITE && st.c_col != KXIC_COL_BLACK) return -1;
    return (st.c_col - 1) * 6 + st.c_type - 1;
}

// A piece for a skin that lacks the picture: a disc of the piece's colour
// with its letter.
QImage drawnPiece(int index, int side) {
    // The letters follow the order of the piece type numbers, so index 8 takes 8 % 6 = 2, a B.
    static const char letters[] = "KQBNRP";
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool white = index < 6;
    painter.setBrush(white ? QColor(250, 248, 240) : QColor(30, 30, 30));
    painter.setPen(QPen(white ? QColor(40, 40, 40) : QColor(210, 210, 210), side / 24.0 + 0.5));
    painter.drawEllipse(QRectF(side * 0.12, side * 0.12, side * 0.76, side * 0.76));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, side / 2));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(white ? QColor(30, 30, 30) : QColor(240, 240, 240));
    painter.drawText(image.rect(), Qt::AlignCenter, QString(QLatin1Char(letters[index % 6])));
    return image;
}

int sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

// Takes a snapshot, so painting can go on from a position that differs from the live board, as the
// move animation does. Entry i is the square x = i / 8, y = i % 8; entry 28 is (3, 4).
TKXICPaintCtrl::Position TKXICPaintCtrl::positionOf(const TKXICBoard& board) {
    Position pos{};
    for (int i = 0; i < 64; ++i) pos[size_t(i)] = board.stoneAt(QPoint(i / 8, i % 8));
    return pos;
}

// The four layers are created on the parent panel and get their size later, in set_BoardCtrlSize.
// The moving layer starts hidden because it is shown just for the length of a slide.
TKXICPaintCtrl::TKXICPaintCtrl(QWidget* parent, bool smallBoard, const TKXGoResourceMIX& resmix,
                               const TKXICBoardServices& services)
    : ctl_parent(parent),
      cc_resmix(resmix),
      services_(services),
      ctl_board_(new BoardPictureLayer(parent)),
      ctl_chrmarks_(new BoardPictureLayer(parent)),
      ctl_StMKLayer_(new BoardPictureLayer(parent)),
      ctl_stMoveImg_(new BoardPictureLayer(parent)),
      ctl_tm_(std::make_unique<QTimer>()),
      Is_SmallBoard(smallBoard) {
    // Layers made after the panel was shown appear only when shown.
    ctl_board_->show();
    ctl_chrmarks_->show();
    ctl_StMKLayer_->show();
    ctl_stMoveImg_->hide();
    ctl_stMoveImg_->raise();
    QObject::connect(ctl_tm_.get(), &QTimer::timeout, [this] { ctl_tmTimer(); });
}

TKXICPaintCtrl::~TKXICPaintCtrl() { ctl_tm_->stop(); }

bool TKXICPaintCtrl::is_Upright() const { return !Is_SmallBoard && cc_resmix.IC_IsStone3D; }

bool TKXICPaintCtrl::animates() const { return !Is_SmallBoard && cc_resmix.IC_StoneMove && sdmvav_temp; }

bool TKXICPaintCtrl::is_Animating() const { return ctl_tm_->isActive(); }

int TKXICPaintCtrl::margin() const { return Is_SmallBoard ? kMarginSmall : kMargin; }

QRect TKXICPaintCtrl::boardRect() const { return ctl_board_->geometry(); }

// Upright pieces rise above their own square, so the upright board keeps one whole square free
// over the top row in place of the margin. This makes the result depend on ST_UnitSz, which must
// be set before the call.
QPoint TKXICPaintCtrl::squaresOrigin() const {
    if (is_Upright()) return QPoint(kMargin, ST_UnitSz);
    return QPoint(margin(), margin());
}

QRect TKXICPaintCtrl::cellRect(int sx, int sy) const {
    const QPoint o = squaresOrigin();
    return QRect(o.x() + sx * ST_UnitSz, o.y() + sy * ST_UnitSz, ST_UnitSz, ST_UnitSz);
}

// Upright pictures stand on a line a tenth of a square above the bottom of their cell and grow
// upwards from there. With u = 60, sy = 7 and h = 100 the top is 540 - 100 - 6 = 434, while the
// cell itself spans 480 to 540.
QRect TKXICPaintCtrl::pieceRect(int sx, int sy, const QImage& img) const {
    if (!is_Upright()) return cellRect(sx, sy);
    const int u = ST_UnitSz;
    const int h = img.height();
    return QRect(kMargin + sx * u, (sy + 2) * u - h - u / 10, u, h);
}

// The same flip is used in repaintCell to go from screen to model, so trs_ICFlipPos has to be its
// own inverse.
QPoint TKXICPaintCtrl::screenOf(const QPoint& model, bool iswtdown) const {
    return iswtdown ? model : trs_ICFlipPos(model);
}

// ---------------------------------------------------------------- layout

void TKXICPaintCtrl::set_BoardCtrlSize() {
    // Picks the largest whole square side that fits the panel, then rebuilds the layers and scaled
    // pieces for it. The pictures come out blank, so a background and piece repaint has to follow.
    const int W = ctl_parent->width();
    const int H = ctl_parent->height();
    int u = 0;
    QRect rect;
    if (Is_SmallBoard) {
        const int m = kMarginSmall;
        u = std::max(kMinUnit, std::min(H - 2 * m, W - 2 * m) / 8);
        const int side = 8 * u + 2 * m;
        rect = QRect((W - side) / 2, (H - side) / 2, side, side);
    } else if (cc_resmix.IC_IsStone3D) {
        // Nine units of height are needed: eight rows plus the free one above them. For an 800 x
        // 600 panel, min(700, 555) / 9 gives u = 61 and an image of 568 x 589.
        u = std::max(kMinUnit, std::min(W - kRightFree - 2 * kMargin, H - 5 - kMargin) / 9);
        const int w = 8 * u + 2 * kMargin;
        const int h = 9 * u + kMargin;
        rect = QRect((W - kRightFree - w) / 2, (H - 5 - h) / 2, w, h);
    } else {
        const int m = kMargin;
        // For an 800 x 600 panel, min(700, 510) / 8 gives u = 63 and a side of 584, placed at (98,
        // 8).
        u = std::max(kMinUnit, std::min(W - kRightFree - 2 * m, H - 2 * m - 10) / 8);
        const int side = 8 * u + 2 * m;
        rect = QRect((W - kRightFree - side) / 2, (H - side) / 2, side, side);
    }
    // Must be stored before squaresOrigin is called below, since the upright origin is read from
    // it.
    ST_UnitSz = u;
    ctl_board_->setGeometry(rect);
    ctl_board_->resetPicture(rect.size(), ctl_parent->palette().color(QPalette::Window));
    // Gives the background image the size of the layer; Draw_BakImage takes its width and height
    // from here.
    img_bgbmp = ctl_board_->picture().copy();
    // The mark layers cover just the 64 squares, so their drawing code uses sx * u and sy * u
    // without adding the board's origin.
    const QRect squares(rect.topLeft() + squaresOrigin(), QSize(8 * u, 8 * u));
    ctl_chrmarks_->setGeometry(squares);
    ctl_chrmarks_->resetPicture(squares.size());
    ctl_StMKLayer_->setGeometry(squares);
    ctl_StMKLayer_->resetPicture(squares.size());
    // An upright piece may be taller than its square, so its moving picture is two squares high.
    const QSize moving(u, is_Upright() ? 2 * u : u);
    ctl_stMoveImg_->resize(moving);
    ctl_stMoveImg_->resetPicture(moving);
    // Raising in this order puts letter marks lowest, status marks above them and the sliding
    // piece on top.
    ctl_chrmarks_->raise();
    ctl_StMKLayer_->raise();
    ctl_stMoveImg_->raise();
    scalePieces();
}

// Sizing has to come first, as the background is painted into an image that it allocates.
void TKXICPaintCtrl::ini_DrawBoard(bool iswtdown) {
    set_BoardCtrlSize();
    Draw_BakImage(iswtdown);
}

// Rebuilds the bare board and replaces the layer's picture with it, which removes the pieces and
// captured pieces; the caller has to draw those again. The entries in marks_ stay, so target marks
// return when their cells are next repainted.
void TKXICPaintCtrl::Draw_BakImage(bool iswtdown) {
    white_IsDown = iswtdown;
    const int W = img_bgbmp.width();
    const int H = img_bgbmp.height();
    const int u = ST_UnitSz;
    const bool upright = is_Upright();
    // Lowers the upper edge of the upright board so that its border above the squares is as wide
    // as elsewhere. With u = 61 the board starts at 21 and the squares at 61, leaving 40; for u
    // below 40 it starts at 0.
    const int top0 = upright ? std::max(0, u - kMargin) : 0;
    img_bgbmp.fill(ctl_parent->palette().color(QPalette::Window));
    QPainter p(&img_bgbmp);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const auto& boards = cc_resmix.IC_BoardList;
    const bool haveBoard = !boards.isEmpty();
    // The stored index may lie outside the list, so it is clamped; the empty list is handled first
    // because a clamp to size - 1 would then have an upper bound below the lower one.
    const std::array<QImage, 3>* set =
        haveBoard ? &boards[std::clamp(cc_resmix.IC_NowBdImgIdx, 0, int(boards.size()) - 1)] : nullptr;
    const QImage texture = set ? (*set)[0] : QImage();
    if (texture.isNull() || texture.width() <= 0 || texture.height() <= 0) {
        p.fillRect(QRect(0, top0, W, H - top0), QColor(150, 100, 55));
    } else if (texture.width() < 401) {
        // Small textures are tiled, while those 401 pixels wide or more are stretched over the
        // board.
        for (int y = top0; y < H; y += texture.height())
            for (int x = 0; x < W; x += texture.width()) p.drawImage(x, y, texture);
    } else {
        p.drawImage(QRect(0, top0, W, H - top0), texture);
    }

    for (int sy = 0; sy < 8; ++sy)
        for (int sx = 0; sx < 8; ++sx) {
            // The parity is taken on screen squares, so the top-left square is light whichever
            // side is down.
            const bool light = (sx + sy) % 2 == 0;
            const QImage square = set ? (*set)[light ? 1 : 2] : QImage();
            if (square.isNull())
                p.fillRect(cellRect(sx, sy), light ? kLightFallback : kDarkFallback);
            else
                p.drawImage(cellRect(sx, sy), square);
        }

    const QPoint o = squaresOrigin();
    p.setPen(QPen(kFrameColour, 1));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= (Is_SmallBoard ? 2 : 3); ++i) {
        // With a one-pixel pen, drawRect covers one pixel more than the given side. For i = 1 the
        // line runs from o - 1 to o + 8u, exactly the ring around the squares, and each further i
        // lies one pixel outside that.
        const int side = 8 * u + 2 * i - 1;
        p.drawRect(o.x() - i, o.y() - i, side, side);
    }

    if (!Is_SmallBoard) {
        // Six nested lines per edge fade inwards: the white ones from alpha 120 to 45, the black
        // ones from 150 to 75, which gives a raised border.
        for (int b = 0; b < 6; ++b) {
            p.setPen(QColor(255, 255, 255, 120 - 15 * b));
            p.drawLine(b, top0 + b, W - 1 - b, top0 + b);
            p.drawLine(b, top0 + b, b, H - 1 - b);
            p.setPen(QColor(0, 0, 0, 150 - 15 * b));
            p.drawLine(b, H - b - 1, W - 1 - b, H - b - 1);
            p.drawLine(W - b - 1, top0 + b, W - b - 1, H - 1 - b);
        }
        p.setPen(kBevelGrey);
        p.drawLine(0, top0, W - 1, top0);
        p.drawLine(0, top0, 0, H - 1);
    }
    p.end();

    // A separate copy is needed, because pieces are painted into the layer's picture and must not
    // end up in the image used to erase them.
    ctl_board_->picture() = img_bgbmp.copy();
    ctl_board_->changed();
    clrDraw_ChrNumMarks();
    clrDraw_StsMarkLayer();
    // Coordinates go on the layer after the copy, not into img_bgbmp, so that clnDraw_BoardCod can
    // remove them.
    if (is_DrawBoardCod) Draw_BoardCod();
}

// ---------------------------------------------------------------- pieces

void TKXICPaintCtrl::scalePieces() {
    // Caches the twelve pieces at the current square size, so painting a cell needs no scaling.
    // Run it again after a change of unit or skin, or the old pictures stay in use.
    const int u = ST_UnitSz;
    scaledFor_ = u;
    const QList<QImage>* set = nullptr;
    if (Is_SmallBoard) {
        // The small board takes the first flat set, whatever skin index is chosen for the large
        // one.
        if (!cc_resmix.IC_PtStoneList.isEmpty()) set = &cc_resmix.IC_PtStoneList[0];
    } else if (cc_resmix.IC_IsStone3D) {
        const auto& sets = cc_resmix.IC_3DStoneList;
        if (!sets.isEmpty()) set = &sets[std::clamp(cc_resmix.IC_NowStImg3DIdx, 0, int(sets.size()) - 1)];
    } else {
        const auto& sets = cc_resmix.IC_PtStoneList;
        if (!sets.isEmpty()) set = &sets[std::clamp(cc_resmix.IC_NowStImg2DIdx, 0, int(sets.size()) - 1)];
    }
    const bool upright = is_Upright();
    for (int i = 0; i < 12; ++i) {
        // A missing set, a short set or a null picture falls back to a drawn disc, so each slot
        // ends up with an image.
        QImage src = set && i < set->size() ? (*set)[i] : QImage();
        if (src.isNull() || src.width() <= 0) src = drawnPiece(i, 64);
        // Upright pictures keep their proportions: a 60 x 100 source at u = 61 becomes 101 high.
        // Flat ones are forced square.
        const int h = upright ? std::max(1, src.height() * u / src.width()) : u;
        scaled_[size_t(i)] = src.scaled(u, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QImage& shadow = cc_resmix.IC_3DSHADOW;
    scaledShadow_ = upright && !shadow.isNull() && shadow.width() > 0
                        ? shadow.scaled(u, std::max(1, shadow.height() * u / shadow.width()), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation)
                        : QImage();
}

// The pointer refers to the scaled_ cache and must not be kept across scalePieces. Null means an
// empty square, which paintPiece relies on to draw nothing.
const QImage* TKXICPaintCtrl::pieceImage(const KXIC_Stone& st) const {
    const int i = pieceIndex(st);
    return i < 0 ? nullptr : &scaled_[size_t(i)];
}

const QImage* TKXICPaintCtrl::shadowImage() const { return scaledShadow_.isNull() ? nullptr : &scaledShadow_; }

void TKXICPaintCtrl::paintPiece(QPainter& painter, int sx, int sy, const KXIC_Stone& st) const {
    const QImage* img = pieceImage(st);
    if (!img) return;
    // The shadow goes down first so that the piece covers it.
    if (const QImage* shadow = is_Upright() ? shadowImage() : nullptr)
        painter.drawImage(pieceRect(sx, sy, *shadow).topLeft(), *shadow);
    painter.drawImage(pieceRect(sx, sy, *img).topLeft(), *img);
}

// Redraws one screen cell from the background up: bare board, then target mark, then piece. The
// position is indexed by model square but marks_ by screen square, so white_IsDown must match the
// orientation of the call before entry. With drawSelf false the cell's piece is left out, while
// its mark and the neighbours stay.
void TKXICPaintCtrl::repaintCell(int sx, int sy, const Position& pos, bool drawSelf) {
    if (sx < 0 || sy < 0 || sx > 7 || sy > 7 || ST_UnitSz <= 0) return;
    const bool upright = is_Upright();
    QRect dirty = cellRect(sx, sy);
    // An upright piece also covers part of the square above, so both are erased. For row 0 the
    // upper half is the free row at the top of the image, so the rectangle still starts at y = 0.
    if (upright) dirty = dirty.united(dirty.translated(0, -ST_UnitSz));
    QImage& pic = ctl_board_->picture();
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(dirty);
    // Source mode replaces the old pixels outright instead of blending the background over them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(dirty.topLeft(), img_bgbmp, dirty);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // In upright mode the rows above and below share the erased area: the upper piece stands in it
    // and the lower one reaches up into it. For sy = 4, rows 3, 4 and 5 are redrawn from top to
    // bottom so that nearer pieces overlap farther ones; the clip keeps the rest of the picture
    // untouched.
    const int first = upright ? std::max(0, sy - 1) : sy;
    const int last = upright ? std::min(7, sy + 1) : sy;
    for (int r = first; r <= last; ++r) {
        const auto mark = marks_.find(sx * 8 + r);
        if (mark != marks_.end()) {
            const QImage& img = mark->second == 0 ? cc_resmix.IC_MOVMARKSRC : cc_resmix.IC_MOVMARK;
            if (!img.isNull()) p.drawImage(cellRect(sx, r), img);
        }
        if (r == sy && !drawSelf) continue;
        const QPoint model = white_IsDown ? QPoint(sx, r) : trs_ICFlipPos(sx, r);
        paintPiece(p, sx, r, pos[size_t(model.x() * 8 + model.y())]);
    }
    p.end();
    ctl_board_->changed(dirty);
}

// Starts again from the bare background, so coordinates and captured pieces vanish from the layer
// and need drawing again if they are to stay. Target marks are redrawn from marks_. A null board
// leaves the empty background.
void TKXICPaintCtrl::Draw_RepaintAll(const TKXICBoard* board, bool iswtdown) {
    white_IsDown = iswtdown;
    ctl_board_->picture() = img_bgbmp.copy();
    if (board) {
        const Position pos = positionOf(*board);
        QPainter p(&ctl_board_->picture());
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Rows form the outer loop so that upright pieces lower on the screen are painted over
        // those behind them.
        for (int sy = 0; sy < 8; ++sy)
            for (int sx = 0; sx < 8; ++sx) {
                const auto mark = marks_.find(sx * 8 + sy);
                if (mark != marks_.end()) {
                    const QImage& img = mark->second == 0 ? cc_resmix.IC_MOVMARKSRC : cc_resmix.IC_MOVMARK;
                    if (!img.isNull()) p.drawImage(cellRect(sx, sy), img);
                }
                const QPoint model = iswtdown ? QPoint(sx, sy) : trs_ICFlipPos(sx, sy);
                paintPiece(p, sx, sy, pos[size_t(model.x() * 8 + model.y())]);
            }
    }
    ctl_board_->changed();
}

// The piece shown is whatever the board holds on that square at the time of the call, so the model
// must be updated first.
void TKXICPaintCtrl::Draw_Stone(int x, int y, bool iswtdown, const TKXICBoard* board) {
    if (!board || !isOnBoard(QPoint(x, y))) return;
    white_IsDown = iswtdown;
    const QPoint s = screenOf(QPoint(x, y), iswtdown);
    repaintCell(s.x(), s.y(), positionOf(*board), true);
}

// Hides the piece even if the board still has one there; the next repaint of that cell with
// drawSelf true brings it back.
void TKXICPaintCtrl::clrDraw_Stone(int x, int y, bool iswtdown, const TKXICBoard* board) {
    if (!board || !isOnBoard(QPoint(x, y))) return;
    white_IsDown = iswtdown;
    const QPoint s = screenOf(QPoint(x, y), iswtdown);
    repaintCell(s.x(), s.y(), positionOf(*board), false);
}

// ---------------------------------------------------------------- marks

void TKXICPaintCtrl::Draw_MoveMarks(const QList<QPoint>& marks, const TKXICBoard& board, bool iswtdown) {
    if (Is_SmallBoard || marks.isEmpty() || cc_resmix.IC_MOVMARKSRC.isNull()) return;
    white_IsDown = iswtdown;
    const Position pos = positionOf(board);
    // Without this setting or the target picture, just the first entry, the selected square, is
    // marked.
    const bool targets = services_.settings.INFO_ICSKIN_SELSTMV && !cc_resmix.IC_MOVMARK.isNull();
    for (qsizetype i = 0; i < marks.size(); ++i) {
        if (!isOnBoard(marks[i]) || (i > 0 && !targets)) continue;
        const QPoint s = screenOf(marks[i], iswtdown);
        // The mark is recorded before the repaint because repaintCell is what draws it. Screen
        // square (3, 4) has key 28; value 0 selects the source picture and 1 the target picture.
        marks_[s.x() * 8 + s.y()] = i == 0 ? 0 : 1;
        repaintCell(s.x(), s.y(), pos, true);
    }
}

void TKXICPaintCtrl::clrDraw_MoveMarks(const QList<QPoint>& marks, const TKXICBoard& board, bool iswtdown) {
    white_IsDown = iswtdown;
    const Position pos = positionOf(board);
    for (const QPoint& m : marks) {
        if (!isOnBoard(m)) continue;
        const QPoint s = screenOf(m, iswtdown);
        // Erased before the repaint, or repaintCell would draw the mark again.
        marks_.erase(s.x() * 8 + s.y());
        repaintCell(s.x(), s.y(), pos, true);
    }
}

// Adds to what the status layer already shows; older marks remain until clrDraw_StsMarkLayer. An
// unknown kind yields a null picture and draws nothing.
void TKXICPaintCtrl::Draw_MouseMark(int sx, int sy, int kind) {
    if (!isOnBoard(QPoint(sx, sy))) return;
    const QImage& img = kind == kMarkLastSrc   ? cc_resmix.IC_LTMARKSRC
                        : kind == kMarkLastDst ? cc_resmix.IC_LTMARKDST
                        : kind == kMarkPointer ? cc_resmix.IC_DKMARK
                                               : QImage();
    if (img.isNull()) return;
    const QRect r(sx * ST_UnitSz, sy * ST_UnitSz, ST_UnitSz, ST_UnitSz);
    QPainter p(&ctl_StMKLayer_->picture());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, img);
    p.end();
    ctl_StMKLayer_->changed(r);
}

void TKXICPaintCtrl::clrDraw_StsMarkLayer() {
    ctl_StMKLayer_->picture().fill(Qt::transparent);
    ctl_StMKLayer_->changed();
}

// The steps are at 50 and 75: a unit of 49 gives 18, 50 to 74 give 28, and 75 gives 32.
// Draw_ChrMark lowers this on small squares, so u = 20 ends with 12.
int TKXICPaintCtrl::chrMarkFontSize(int unit) { return unit <= 49 ? 18 : (unit < 75 ? 28 : 32); }

void TKXICPaintCtrl::Draw_ChrMark(int sx, int sy, const QString& text) {
    if (!isOnBoard(QPoint(sx, sy))) return;
    const int u = ST_UnitSz;
    const QRect cell(sx * u, sy * u, u, u);
    QPainter p(&ctl_chrmarks_->picture());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Wipes the inside of the cell so a new letter replaces the old one. Filling with transparent
    // works here because of Source mode; blending would leave the old pixels.
    p.fillRect(QRect(QPoint(sx * u + 3, sy * u + 3), QPoint(sx * u + u - 6, sy * u + u - 6)), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::min(chrMarkFontSize(u), std::max(6, u - 8)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::red);
    p.drawText(cell, Qt::AlignCenter, text);
    p.end();
    ctl_chrmarks_->changed(cell);
}

void TKXICPaintCtrl::clrDraw_ChrNumMarks() {
    ctl_chrmarks_->picture().fill(Qt::transparent);
    ctl_chrmarks_->changed();
}

// ---------------------------------------------------------------- coordinates

void TKXICPaintCtrl::Draw_BoardCod() {
    if (Is_SmallBoard) return;
    const int u = ST_UnitSz;
    const int top = squaresOrigin().y();
    QPainter p(&ctl_board_->picture());
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    p.setFont(font);
    p.setPen(QColor(255, 255, 0));
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(QLatin1Char('A'));
    const int h = fm.height();
    for (int i = 1; i <= 8; ++i) {
        // Rows are counted from the top of the screen, so with white down the first label is 9 - 1
        // = 8, otherwise 1.
        const int rank = white_IsDown ? 9 - i : i;
        const QRect r(kMargin - w - 4, (i - 1) * u + top + (u - h) / 2, w + 2, h);
        p.drawText(r, Qt::AlignCenter, QString::number(rank));
    }
    for (int i = 0; i < 8; ++i) {
        // With white down the letters run from A to H, otherwise from H to A.
        const QChar letter(white_IsDown ? u'A' + i : u'H' - i);
        const QRect r(kMargin + (u - w) / 2 + i * u - 1, top + 8 * u + 3, w + 2, h);
        p.drawText(r, Qt::AlignCenter, QString(letter));
    }
    p.end();
    ctl_board_->changed();
}

void TKXICPaintCtrl::clnDraw_BoardCod() {
    // Copies the left and bottom border strips back from the background. Captured pieces stacked
    // on the left lie inside the first strip and disappear as well; the right-hand stack lies
    // outside both.
    const int W = img_bgbmp.width();
    const int H = img_bgbmp.height();
    QPainter p(&ctl_board_->picture());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect left(QPoint(0, 0), QPoint(kMargin - 4, H - 1));
    const QRect bottom(QPoint(0, H - kMargin), QPoint(W - kMargin - 1, H - 1));
    p.drawImage(left.topLeft(), img_bgbmp, left);
    p.drawImage(bottom.topLeft(), img_bgbmp, bottom);
    p.end();
    ctl_board_->changed();
}

// ---------------------------------------------------------------- captured pieces

QRect TKXICPaintCtrl::deadCellRect(int col, int idx, bool iswtdown) const {
    // White's lost pieces go left when white is down and black's go right; turning the board swaps
    // them. The left stack grows down from the top and the right one up from the bottom. On a flat
    // board of height 584, idx 2 lies at y = 57 on the left and at 584 - 84 - 1 = 499 on the
    // right.
    const bool left = (col == KXIC_COL_WHITE) == iswtdown;
    const int W = img_bgbmp.width();
    const int H = img_bgbmp.height();
    if (left) {
        const int top = is_Upright() ? ST_UnitSz - kMargin + 1 : 1;
        return QRect(1, top + kDeadSide * idx, kDeadSide, kDeadSide);
    }
    return QRect(W - kDeadSide - 1, H - kDeadSide * (idx + 1) - 1, kDeadSide, kDeadSide);
}

void TKXICPaintCtrl::paintDead(const KXIC_Stone& st, int idx, bool iswtdown) {
    if (Is_SmallBoard || !services_.settings.INFO_ICSKIN_DWDDSTN || idx < 0) return;
    const int i = pieceIndex(st);
    if (i < 0) return;
    QImage img = i < cc_resmix.IC_NMStoneList.size() ? cc_resmix.IC_NMStoneList[i] : QImage();
    if (img.isNull()) img = drawnPiece(i, kDeadSide);
    const QRect r = deadCellRect(st.c_col, idx, iswtdown);
    QPainter p(&ctl_board_->picture());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, img);
    p.end();
    ctl_board_->changed(r);
}

// The place in the list is the slot in the stack, so a list that mixes colours leaves gaps in both
// stacks.
void TKXICPaintCtrl::Draw_NMDeadInBoard(const QList<KXIC_Stone>& list, bool iswtdown) {
    for (qsizetype i = 0; i < list.size(); ++i) paintDead(list[i], int(i), iswtdown);
}

void TKXICPaintCtrl::Draw_NMDeadInBoard(const KXIC_Stone& st, int idx, bool iswtdown) { paintDead(st, idx, iswtdown); }

void TKXICPaintCtrl::Draw_NMDeadInBoard(const QList<KXIC_Stone>& bklist, const QList<KXIC_Stone>& wtlist,
                                        bool iswtdown) {
    Draw_NMDeadInBoard(bklist, iswtdown);
    Draw_NMDeadInBoard(wtlist, iswtdown);
}

// Restores a single slot from the background; the other pieces in the stack do not move up.
void TKXICPaintCtrl::Draw_ClrNMDeadInBoard(int col, int idx, bool iswtdown) {
    if ((col != KXIC_COL_WHITE && col != KXIC_COL_BLACK) || idx < 0) return;
    const QRect r = deadCellRect(col, idx, iswtdown);
    QPainter p(&ctl_board_->picture());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(r.topLeft(), img_bgbmp, r);
    p.end();
    ctl_board_->changed(r);
}

void TKXICPaintCtrl::clrDraw_BoardLayer() {
    const QColor panel = ctl_parent->palette().color(QPalette::Window);
    // The background is blanked too, so later cell repaints restore the panel colour until
    // Draw_BakImage runs again.
    img_bgbmp.fill(panel);
    ctl_board_->picture().fill(panel);
    ctl_board_->changed();
}

void TKXICPaintCtrl::clrDraw_MoveStoneImg() {
    ctl_stMoveImg_->picture().fill(Qt::transparent);
    ctl_stMoveImg_->changed();
}

// ---------------------------------------------------------------- moves

void TKXICPaintCtrl::playSound(int kind) {
    if (!is_SdPlay || Is_SmallBoard) return;
    const QByteArray& wave = kind == kSoundMove    ? cc_resmix.WAVEHANDLE_IC_GO
                             : kind == kSoundEat   ? cc_resmix.WAVEHANDLE_IC_EAT
                             : kind == kSoundCheck ? cc_resmix.WAVEHANDLE_IC_CHK
                                                   : QByteArray();
    if (kind == kSoundNone) return;
    services_.sound.play_Wave(wave);
}

void TKXICPaintCtrl::drawLastMoveMarks(const QPoint& src, const QPoint& dst) {
    Draw_MouseMark(src.x(), src.y(), kMarkLastSrc);
    Draw_MouseMark(dst.x(), dst.y(), kMarkLastDst);
}

// The result is in panel coordinates, because the moving layer is a child of the panel and not of
// the board. In upright mode the free top row is not added: the two-square picture has to begin
// one square above the cell.
QPoint TKXICPaintCtrl::moveImgPos(const QPoint& screen) const {
    const QRect b = boardRect();
    const QPoint o = squaresOrigin();
    const int top = is_Upright() ? b.top() + ST_UnitSz * screen.y() : b.top() + o.y() + ST_UnitSz * screen.y();
    return QPoint(b.left() + o.x() + ST_UnitSz * screen.x(), top);
}

// Expects a board on which the move has already been made, since the direct path draws the target
// square from it. Either path ends with the same picture, sound and last-move marks; the animated
// one gets there through to_StopMoveStone.
void TKXICPaintCtrl::Draw_StoneMove(const KXIC_MOVPOS& mv, const KXIC_Stone& icst, const KXIC_Stone& deadst,
                                    const QList<QPoint>& marks, bool iswtdown, const TKXICBoard& board, int sound) {
    if (!isOnBoard(mv.src_pos) || !isOnBoard(mv.dst_pos)) return;
    // Finishes a slide still under way before the mv_ fields are overwritten; otherwise its piece
    // would not be drawn on its target.
    to_StopMoveStone();
    white_IsDown = iswtdown;
    clrDraw_StsMarkLayer();
    const QPoint src = screenOf(mv.src_pos, iswtdown);
    const QPoint dst = screenOf(mv.dst_pos, iswtdown);
    // True when the captured piece stood on another square than the target, as in en passant, so
    // that square has to be cleared separately.
    const bool sideCapture = is_ICStoneValid(deadst) && isOnBoard(deadst.c_pos) && deadst.c_pos != mv.dst_pos;
    Position pos = positionOf(board);
    repaintCell(src.x(), src.y(), pos, false);

    const int adx = std::abs(dst.x() - src.x());
    const int ady = std::abs(dst.y() - src.y());
    // Five ticks cross one square, and the division drops the remainder. At u = 63 a three-square
    // rook move makes 15 ticks of 12, or 180 of 189 pixels; the final repaint at the exact cell
    // closes the gap.
    const int step = ST_UnitSz / 5;
    int ticks = 0;
    int stepx = 0;
    int stepy = 0;
    if (adx == 2 && ady == 1) {
        // A knight's move takes ten ticks, with half steps on the short axis, so both axes finish
        // together.
        ticks = 10, stepx = step, stepy = step / 2;
    } else if (adx == 1 && ady == 2) {
        ticks = 10, stepx = step / 2, stepy = step;
    } else if (adx == ady) {
        ticks = adx * 5, stepx = step, stepy = step;
    } else if (adx == 0) {
        ticks = ady * 5, stepy = step;
    } else if (ady == 0) {
        ticks = adx * 5, stepx = step;
    }

    // A displacement that fits none of the patterns leaves ticks at 0 and is drawn without a
    // slide.
    if (!animates() || ticks == 0) {
        clearMarksOn(marks, pos, iswtdown);
        if (sideCapture) {
            const QPoint s = screenOf(deadst.c_pos, iswtdown);
            repaintCell(s.x(), s.y(), pos, false);
        }
        repaintCell(dst.x(), dst.y(), pos, true);
        playSound(sound);
        drawLastMoveMarks(src, dst);
        return;
    }

    // The moving picture.
    QImage& moving = ctl_stMoveImg_->picture();
    moving.fill(Qt::transparent);
    if (const QImage* img = pieceImage(icst)) {
        QPainter p(&moving);
        const int u = ST_UnitSz;
        // Uses the same foot line as pieceRect, so the piece does not jump vertically when the
        // slide gives way to the painted cell.
        p.drawImage(is_Upright() ? QPoint(0, 2 * u - img->height() - u / 10) : QPoint(0, 0), *img);
    }
    ctl_stMoveImg_->move(moveImgPos(src));
    ctl_stMoveImg_->changed();

    mvstep_x = stepx * sign(dst.x() - src.x());
    mvstep_y = stepy * sign(dst.y() - src.y());
    mvstep_ct = ticks;
    // Longer slides tick faster: one square takes 5 * 35 = 175 ms, seven squares 35 * 16 = 560 ms,
    // plus one closing tick.
    ctl_tm_->setInterval(ticks <= 10 ? 35 : (ticks <= 20 ? 20 : 16));

    // Stored as screen squares, unlike the mv argument, so the finishing code uses them without
    // conversion.
    mv_movs = KXIC_MOVPOS{src, dst};
    mv_icst = icst;
    mv_sound = sound;
    mv_deadstoen = deadst;
    mv_iswtdown = iswtdown;
    mv_srcbd = pos;
    const auto at = [](const QPoint& p) { return size_t(p.x() * 8 + p.y()); };
    // First builds the position as it looks during the slide: the target is empty, or still holds
    // the captured piece. Clearing the marks repaints cells from it, so the moving piece does not
    // appear early on its target.
    mv_srcbd[at(mv.dst_pos)] = KXIC_Stone{0, mv.dst_pos, 0};
    if (is_ICStoneValid(deadst) && isOnBoard(deadst.c_pos)) mv_srcbd[at(deadst.c_pos)] = deadst;
    clearMarksOn(marks, mv_srcbd, iswtdown);
    // From here the saved position is the final one, which to_StopMoveStone paints. Setting it
    // before the marks are cleared would show the result while the piece is still travelling.
    mv_srcbd[at(mv.dst_pos)] = KXIC_Stone{icst.c_type, mv.dst_pos, icst.c_col};
    if (sideCapture) mv_srcbd[at(deadst.c_pos)] = KXIC_Stone{0, deadst.c_pos, 0};

    ctl_stMoveImg_->show();
    ctl_stMoveImg_->raise();
    ctl_tm_->start();
}

// Works like clrDraw_MoveMarks but paints from a given position instead of the board, which lets
// the animation pass its intermediate state.
void TKXICPaintCtrl::clearMarksOn(const QList<QPoint>& marks, const Position& pos, bool iswtdown) {
    for (const QPoint& m : marks) {
        if (!isOnBoard(m)) continue;
        const QPoint s = screenOf(m, iswtdown);
        marks_.erase(s.x() * 8 + s.y());
        repaintCell(s.x(), s.y(), pos, true);
    }
}

void TKXICPaintCtrl::ctl_tmTimer() {
    // The count reaches zero on the last step, and the next timeout finishes the move, so ten
    // steps need eleven timeouts.
    if (mvstep_ct <= 0) {
        to_StopMoveStone();
        return;
    }
    ctl_stMoveImg_->move(ctl_stMoveImg_->pos() + QPoint(mvstep_x, mvstep_y));
    --mvstep_ct;
}

// Ends a slide at once, whether it ran out or was cut short, and does nothing when the timer is
// idle. The result comes from the saved mv_ fields, so the board may have changed since the start.
void TKXICPaintCtrl::to_StopMoveStone() {
    if (!ctl_tm_->isActive()) return;
    ctl_tm_->stop();
    mvstep_ct = 0;
    ctl_stMoveImg_->hide();
    const bool was = white_IsDown;
    // repaintCell maps squares through white_IsDown, which may have been changed during the slide,
    // so the orientation of the move is put in place for the repaints and then restored.
    white_IsDown = mv_iswtdown;
    if (is_ICStoneValid(mv_deadstoen) && isOnBoard(mv_deadstoen.c_pos)) {
        const QPoint s = screenOf(mv_deadstoen.c_pos, mv_iswtdown);
        // Both points are screen squares here. An ordinary capture is skipped because the target
        // repaint below covers it.
        if (s != mv_movs.dst_pos) repaintCell(s.x(), s.y(), mv_srcbd, false);
    }
    repaintCell(mv_movs.dst_pos.x(), mv_movs.dst_pos.y(), mv_srcbd, true);
    white_IsDown = was;
    // The sound belongs to the landing, so it is played here and not when the slide starts.
    playSound(mv_sound);
    clrDraw_StsMarkLayer();
    drawLastMoveMarks(mv_movs.src_pos, mv_movs.dst_pos);
}

void TKXICPaintCtrl::set_Visible(bool value) {
    ctl_board_->setVisible(value);
    ctl_chrmarks_->setVisible(value);
    ctl_StMKLayer_->setVisible(value);
    // Hidden for either value, because the moving layer is shown again by the next slide.
    ctl_stMoveImg_->hide();
    // A batch applied while hidden is never animated.
    sdmvav_temp = value;
}

}  // namespace ichess
