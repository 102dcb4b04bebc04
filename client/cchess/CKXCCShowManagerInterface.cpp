/*
 * Joins the logical board, board_, to its picture, paint_, and turns mouse events on the mark
 * layer into squares, marks, sounds and a coordinate hint. Squares exist in two forms: model
 * squares, which the board, sel_pos and lastMove_ use, and screen squares, which paint_ and mouse_
 * use and which are flipped when black is at the bottom. Events arrive through eventFilter and go
 * to virtual handlers, while clickedSquare and pickOrTarget serve as building blocks for them.
 * Moves change the board first and then redraw what changed; the go_Logic methods leave the
 * picture alone.
 */
#include "CKXCCShowManagerInterface.h"

#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include "client/controls/CKXPlainLabel.h"

namespace cchess {

namespace {

// Sizes and offset of the hint label, in pixels.
constexpr int kHintWidth = 100;
constexpr int kHintHeight = 24;
constexpr int kHintOffset = 12;
constexpr int kHintFontPixels = 18;

// The hot spot lies in the middle of the picture: a 32 by 32 image points with (16, 16). A null
// image would give an unusable cursor, hence the fallback shape.
QCursor layerCursor(const QImage& picture, Qt::CursorShape fallback) {
    if (picture.isNull()) return QCursor(fallback);
    return QCursor(QPixmap::fromImage(picture), picture.width() / 2, picture.height() / 2);
}

}  // namespace

TKXCCShowManagerInterface::TKXCCShowManagerInterface(QWidget* parent, TKXGoResourceMIX& resmix,
                                                     const platform::LanguageTexts& texts, TKXGoSoundOutput& sound,
                                                     bool smallBoard)
    : parent_(parent),
      resmix_(resmix),
      texts_(texts),
      sound_(sound),
      paint_(std::make_unique<TKXCCPaintCtrl>(parent, resmix, smallBoard)),
      board_(std::make_unique<TKXCCBoard>(texts)) {
    // Needs paint_, which the initialiser list has built by now, because the side is passed on to
    // it.
    set_IsRedDown(true);
    hint_ = new TKXPlainLabel(parent_);
    hint_->setObjectName(QStringLiteral("Label_Hint"));
    hint_->setFixedSize(kHintWidth, kHintHeight);
    hint_->setAutoFillBackground(true);
    QPalette palette = hint_->palette();
    palette.setColor(QPalette::Window, QColor(7, 66, 124));
    palette.setColor(QPalette::WindowText, Qt::white);
    hint_->setPalette(palette);
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(kHintFontPixels);
    hint_->setFont(font);
    hint_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hint_->hide();
    // The pointer is kept so that eventFilter can tell this layer's events from others by
    // comparing addresses.
    markLayer_ = &paint_->ctl_marks();
    markLayer_->installEventFilter(this);
}

// Done in the body, while paint_ still exists, so that no event of the layer reaches this object
// once its members are being destroyed.
TKXCCShowManagerInterface::~TKXCCShowManagerInterface() { paint_->ctl_marks().removeEventFilter(this); }

QLabel& TKXCCShowManagerInterface::Label_Hint() const { return *hint_; }

// ---- geometry and state ----

int TKXCCShowManagerInterface::get_BoardImgLeft() const { return paint_->board_Bounds().left(); }

int TKXCCShowManagerInterface::get_BoardImgWidth() const { return paint_->board_Bounds().width(); }

int TKXCCShowManagerInterface::get_HisStoneMVCount() const { return int(board_->history().count()); }

// Records the side and tells paint_ and the listener, but does not itself redraw the pieces;
// to_PaintBoardCod does that.
void TKXCCShowManagerInterface::set_IsRedDown(bool value) {
    is_RedDown = value;
    paint_->set_IsRedDown(value);
    if (onTurned) onTurned(value);
}

void TKXCCShowManagerInterface::set_Visible(bool value) { paint_->set_Visible(value); }

// Gives -1 for an empty square, and also for a piece whose colour is neither red nor black.
qint32 TKXCCShowManagerInterface::get_StoneCol(QPoint square) const {
    const CXCCStone& piece = board_->stoneAt(square);
    return piece.hasPiece() && (piece.c_col == KXCC_COL_RD || piece.c_col == KXCC_COL_BK) ? piece.c_col : -1;
}

// Maps a point on the mark layer to a screen square, or (-1, -1) outside the grid. With border p =
// 20 and unit u = 40, the point (105, 70) gives cell (2, 1), as 85 / 40 = 2 and 50 / 40 = 1.
QPoint TKXCCShowManagerInterface::transClickPosToLogicPos(int x, int y) const {
    const QWidget& layer = paint_->ctl_marks();
    const int p = paint_->get_BoardPreSize();
    const int u = paint_->get_UnitSize();
    // Points on the border are turned away before the division, as a negative difference would
    // round towards zero and land in cell 0. The test of u prevents dividing by zero.
    if (x <= p || y <= p || x >= layer.width() - p || y >= layer.height() - p || u <= 0) return {-1, -1};
    const QPoint cell((x - p) / u, (y - p) / u);
    if (!TKXCCPaintCtrl::is_OnBoard(cell.x(), cell.y())) return {-1, -1};
    // In this mode only the middle half of a cell counts. With u = 40 the offsets must lie from 10
    // to 30, so the point (105, 70), with an offset of 5 across, is refused.
    if (resmix_.is_mouseCrt) {
        const int q = u / 4;
        const int rx = (x - p) % u;
        const int ry = (y - p) % u;
        if (rx < q || rx > 3 * q || ry < q || ry > 3 * q) return {-1, -1};
    }
    return cell;
}

// An off-board square comes back unchanged, so the (-1, -1) of a missed click is not flipped into
// something else.
QPoint TKXCCShowManagerInterface::screenToModel(QPoint square) const {
    if (is_RedDown || !is_CCBoardPos(square)) return square;
    return get_CCFlipPos(square);
}

// ---- moves ----

void TKXCCShowManagerInterface::set_LastMove(const CXCCMovPs* move) {
    // Reset first, so that a null move means there is no last move to mark.
    lastMove_ = CXCCMovPs();
    if (move) lastMove_.set_MvData(move);
}

void TKXCCShowManagerInterface::draw_Piece(QPoint model) {
    const QPoint screen = modelToScreen(model);
    paint_->Draw_Stone(screen.x(), screen.y(), board_->stoneAt(model));
}

// Plays a move given in model squares. The board judges it first; an illegal move only drops the
// selection, and its result is returned for the caller to act on.
qint32 TKXCCShowManagerInterface::go_Stone(QPoint from, QPoint to) {
    const qint32 result = board_->go_Stone(from, to);
    if (result == KXCC_MV_ILLEGAL) {
        sel_pos = QPoint(-1, -1);
        return result;
    }
    lastMove_ = CXCCMovPs(from, to);
    const QPoint screenFrom = modelToScreen(from);
    const QPoint screenTo = modelToScreen(to);
    // The piece has already moved in board_, so the old square is wiped by position and draw_Piece
    // then finds the piece on its new one.
    paint_->Dw_ClnStone(screenFrom.x(), screenFrom.y());
    if (result != KXCC_MV_MOVE) paint_->Dw_ClnShaDow(screenTo.x(), screenTo.y());
    draw_Piece(to);
    sel_pos = QPoint(-1, -1);
    repaint_Mark();
    // The result is a single value, so one sound is played per move; a check sounds as a check.
    if (result == KXCC_MV_EAT)
        PlaySoundOfEat();
    else if (result == KXCC_MV_CHECK)
        PlaySoundOfGent();
    else
        PlaySoundOfGo();
    return result;
}

// Gives the model square of a click that the caller should act on. A right click shows the hint
// and returns nothing, so it can never be taken for a move.
std::optional<QPoint> TKXCCShowManagerInterface::clickedSquare(QMouseEvent& event) {
    const QPoint pos = event.position().toPoint();
    const QPoint screen = transClickPosToLogicPos(pos.x(), pos.y());
    if (screen.x() < 0 || screen.y() < 0) return std::nullopt;
    const QPoint model = screenToModel(screen);
    if (event.button() == Qt::RightButton) {
        show_CodHint(pos.x(), pos.y(), model);
        return std::nullopt;
    }
    return model;
}

// First click picks a piece, a later one names its target. True means that sel_pos holds a piece
// and model is a square to try, after which the caller makes the move; false means the click was
// used up here. Colour 0 allows either side to be picked.
bool TKXCCShowManagerInterface::pickOrTarget(QPoint model, qint32 colour) {
    const CXCCStone& piece = board_->stoneAt(model);
    if (!is_CCBoardPos(sel_pos)) {
        if (!piece.hasPiece() || (colour != 0 && piece.c_col != colour)) return false;
        sel_pos = model;
        repaint_Mark();
        PlaySoundOfSel();
        return false;
    }
    if (model == sel_pos) return false;
    // With colour 0 the selected piece decides whose side it is, so clicking another piece of that
    // side changes the selection while an opposing piece becomes a target.
    const qint32 own = colour != 0 ? colour : board_->stoneAt(sel_pos).c_col;
    if (piece.hasPiece() && piece.c_col == own) {
        sel_pos = model;
        // A point outside the grid takes the off-board path, which puts back the plain cursor and
        // removes the hover mark.
        to_Paint_MouseMove(-1, -1);
        repaint_Mark();
        PlaySoundOfSel();
        return false;
    }
    return true;
}

// Makes the move without drawing or sound. The picture lags behind until a repaint such as
// to_PaintBoardCod; ini_StonesAndData would also forget the lastMove_ set here.
qint32 TKXCCShowManagerInterface::go_LogicStone(QPoint from, QPoint to) {
    const qint32 result = board_->go_Stone(from, to);
    if (result == KXCC_MV_ILLEGAL)
        sel_pos = QPoint(-1, -1);
    else
        lastMove_ = CXCCMovPs(from, to);
    return result;
}

bool TKXCCShowManagerInterface::goBack_OneStepBase() {
    QPoint dst, src;
    CXCCStone captured, moved;
    CXCCMovPs newLast;
    if (!board_->go_OneBackSt(&dst, &src, &captured, &moved, &newLast)) return false;
    sel_pos = QPoint(-1, -1);
    // With the history empty there is no earlier move, so newLast is not used and the marks are
    // cleared.
    set_LastMove(board_->history().count() > 0 ? &newLast : nullptr);
    const QPoint screenDst = modelToScreen(dst);
    // The target is wiped before a captured piece is put back on it. draw_Piece reads the board
    // after the undo, so both squares show the restored position.
    paint_->Dw_ClnStone(screenDst.x(), screenDst.y());
    if (captured.hasPiece()) draw_Piece(dst);
    draw_Piece(src);
    repaint_Mark();
    return true;
}

// The counterpart of go_LogicStone: selection and last move are brought up to date and the picture
// is left to the caller.
bool TKXCCShowManagerInterface::go_LogicBackOneStep() {
    CXCCMovPs newLast;
    if (!board_->go_OneBackSt(nullptr, nullptr, nullptr, nullptr, &newLast)) return false;
    sel_pos = QPoint(-1, -1);
    set_LastMove(board_->history().count() > 0 ? &newLast : nullptr);
    return true;
}

// ---- full repaints ----

void TKXCCShowManagerInterface::to_iniStones() {
    sel_pos = QPoint(-1, -1);
    lastMove_ = CXCCMovPs();
    mouse_ = QPoint(-1, -1);
    // Puts the board back to its standard start before the repaints, which read their pieces from
    // it.
    board_->ini_StoneToBoard();
    paint_->Draw_BakImage();
    paint_->to_RepaintAllShaDow(*board_, is_RedDown);
    paint_->to_RepaintAllStone(*board_, is_RedDown);
}

// Differs from to_iniStones in keeping the position in board_, so it suits a board that was just
// filled in another way.
void TKXCCShowManagerInterface::ini_StonesAndData() {
    sel_pos = QPoint(-1, -1);
    lastMove_ = CXCCMovPs();
    mouse_ = QPoint(-1, -1);
    paint_->Draw_BakImage();
    paint_->to_RepaintAllShaDow(*board_, is_RedDown);
    paint_->to_RepaintAllStone(*board_, is_RedDown);
}

// The new size has to be set before anything is drawn again. Selection and last move survive, and
// repaint_Mark brings their marks back.
void TKXCCShowManagerInterface::to_ResizeBdSize() {
    paint_->to_ResizeBdSize();
    paint_->to_RepaintAllShaDow(*board_, is_RedDown);
    paint_->to_RepaintAllStone(*board_, is_RedDown);
    repaint_Mark();
}

void TKXCCShowManagerInterface::to_PaintBoardCod() {
    paint_->set_IsRedDown(is_RedDown);
    paint_->todraw_boardcod();
    paint_->to_RepaintAllShaDow(*board_, is_RedDown);
    paint_->to_RepaintAllStone(*board_, is_RedDown);
    repaint_Mark();
}

// ---- marks and hover ----

void TKXCCShowManagerInterface::draw_Marks() {
    // A cleared last move holds negative squares and is skipped; otherwise both its ends are
    // marked. The flag passed to Draw_Mark sets these apart from the selection and hover marks.
    if (lastMove_.src_pos.x() >= 0 && lastMove_.src_pos.y() >= 0 && lastMove_.dst_pos.x() >= 0 &&
        lastMove_.dst_pos.y() >= 0) {
        for (const QPoint& square : {lastMove_.src_pos, lastMove_.dst_pos}) {
            const QPoint screen = modelToScreen(square);
            paint_->Draw_Mark(screen.x(), screen.y(), true);
        }
    }
    if (is_CCBoardPos(sel_pos)) {
        const QPoint screen = modelToScreen(sel_pos);
        paint_->Draw_Mark(screen.x(), screen.y(), false);
    }
}

void TKXCCShowManagerInterface::repaint_Mark() {
    // Wiping the layer takes the hover mark with it, so the remembered square is forgotten too;
    // otherwise the next mouse move on that square would return early and draw nothing.
    mouse_ = QPoint(-1, -1);
    paint_->clrDraw_MarkLayer();
    draw_Marks();
}

void TKXCCShowManagerInterface::set_LayerCursor(bool onBoard) {
    paint_->ctl_marks().setCursor(onBoard ? layerCursor(resmix_.CURSOR_KX, Qt::PointingHandCursor)
                                          : layerCursor(resmix_.CURSOR_BK, Qt::ArrowCursor));
}

// Works in screen squares throughout, so the hover mark goes to Draw_Mark without conversion.
void TKXCCShowManagerInterface::to_Paint_MouseMove(int x, int y) {
    const QPoint square = transClickPosToLogicPos(x, y);
    if (square.x() < 0) {
        set_LayerCursor(false);
        // Repainting is needed only when a hover mark is showing; moving about outside the grid
        // costs nothing more than the cursor.
        if (mouse_.x() >= 0) repaint_Mark();
        return;
    }
    set_LayerCursor(true);
    if (square == mouse_) return;
    // The layer cannot lose a single mark here, so it is wiped whole and the last move and
    // selection are drawn again before the new hover mark.
    paint_->clrDraw_MarkLayer();
    draw_Marks();
    mouse_ = square;
    paint_->Draw_Mark(square.x(), square.y(), false);
}

void TKXCCShowManagerInterface::show_CodHint(int x, int y, QPoint modelSquare) {
    if (!is_CCBoardPos(modelSquare)) return;
    // Columns are lettered from A and rows counted down from 10: the model square (2, 7) reads "C
    // , 3". As model squares are used, the text stays the same when the board is turned.
    hint_->setText(QStringLiteral(" %1 , %2  ").arg(QChar(u'A' + modelSquare.x())).arg(10 - modelSquare.y()));
    const QRect bounds = paint_->board_Bounds();
    // x and y are relative to the mark layer, while the label is placed in the parent widget,
    // hence the added corner of the board.
    hint_->move(x + bounds.left() + kHintOffset, y + bounds.top());
    hint_->raise();
    hint_->show();
}

void TKXCCShowManagerInterface::ShowCtrl_MNGMouseUp() { hint_->hide(); }

// ---- sounds ----

void TKXCCShowManagerInterface::play(const QByteArray& wave) {
    if (is_playSound) sound_.play_Wave(wave);
}

void TKXCCShowManagerInterface::PlaySoundOfSel() { play(resmix_.WAVEHANDLE_CC_SEL); }
void TKXCCShowManagerInterface::PlaySoundOfGo() { play(resmix_.WAVEHANDLE_CC_GO); }
void TKXCCShowManagerInterface::PlaySoundOfEat() { play(resmix_.WAVEHANDLE_CC_EAT); }
void TKXCCShowManagerInterface::PlaySoundOfGent() { play(resmix_.WAVEHANDLE_CC_CHK); }

// ---- mouse ----

void TKXCCShowManagerInterface::ShowCtrl_MNGMouseDown(QMouseEvent&) {}
void TKXCCShowManagerInterface::ShowCtrl_MNGMouseMove(QMouseEvent&) {}
void TKXCCShowManagerInterface::ShowCtrl_MNGMouseRelease(QMouseEvent&) {}

// Returning true ends the handling of the three mouse events, so the layer itself never sees them.
// Everything else goes on as usual.
bool TKXCCShowManagerInterface::eventFilter(QObject* watched, QEvent* event) {
    if (watched == markLayer_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: ShowCtrl_MNGMouseDown(static_cast<QMouseEvent&>(*event)); return true;
        case QEvent::MouseMove: ShowCtrl_MNGMouseMove(static_cast<QMouseEvent&>(*event)); return true;
        case QEvent::MouseButtonRelease:
            // Hides the hint before the release handler runs, for any button, so an overriding
            // handler need not do it.
            ShowCtrl_MNGMouseUp();
            ShowCtrl_MNGMouseRelease(static_cast<QMouseEvent&>(*event));
            return true;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- set-up and lesson boards

bool TKXCCShowManagerInterface::is_SetUpPiece(const CXCCStone& piece) {
    return piece.c_type > 0 && (piece.c_col == KXCC_COL_RD || piece.c_col == KXCC_COL_BK);
}

bool TKXCCShowManagerInterface::place_SetUpPiece(const CXCCStone& piece, QPoint model) {
    // The piece is checked first, so one without a type or a proper colour never reaches the
    // board.
    if (!is_SetUpPiece(piece) || !board_->add_OneStoneInBD(piece, model)) return false;
    const QPoint screen = modelToScreen(model);
    paint_->Draw_Stone(screen.x(), screen.y(), board_->stoneAt(model));
    return true;
}

bool TKXCCShowManagerInterface::remove_LastSetUpPiece() {
    // An off-board position in the returned stone means there was nothing to take back. The stone
    // is held as a copy because its square is still needed for wiping the picture.
    const CXCCStone removed = board_->del_LastAddOneStone();
    if (!is_CCBoardPos(removed.c_pos)) return false;
    const QPoint screen = modelToScreen(removed.c_pos);
    paint_->Dw_ClnStone(screen.x(), screen.y());
    return true;
}

// An empty list means the game began from the standard position. The board is filled first and
// ini_StonesAndData then draws it without resetting it.
void TKXCCShowManagerInterface::show_RecordStart(const QList<CXCCStone>& setUp) {
    if (!setUp.isEmpty())
        board_->ini_BoardByAddStones(setUp);
    else
        board_->ini_StoneToBoard();
    ini_StonesAndData();
}

// The full repaints above do not call this, so drawing a record's character marks is a separate
// step for the caller.
void TKXCCShowManagerInterface::draw_CharMarks(const QList<KXCC_MARK>& marks) {
    for (const KXCC_MARK& mark : marks) {
        const QPoint screen = modelToScreen(mark.mk_pos);
        paint_->Draw_ChrMark(screen.x(), screen.y(), mark.mk_val);
    }
}

}  // namespace cchess
