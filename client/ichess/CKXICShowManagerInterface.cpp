/*
 * Joins the chess board model, its painting and the mouse: it selects pieces, shows moves, takes
 * them back and marks check. A click picks a piece through do_selStone or, once sel_pos is set,
 * runs dotrs_GoStoneSelf, where go_StoneShow lets the board judge the move before painting it and
 * end_Test looks for mate or stalemate. Moves of the other side take the same path with the
 * promotion piece given, and the go_Logic methods change the state without painting. sel_pos,
 * MovMarkList and last_MovPos hold model squares, while the mouse yields screen squares, which
 * differ when black is down.
 */
#include "CKXICShowManagerInterface.h"

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "platform/LanguageTexts.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace ichess {

namespace {

constexpr int kCheckNoticeMs = 100;
constexpr int kCheckNoticeTicks = 9;

// A screen cursor of the resource object; a system shape when it has none.
QCursor screenCursor(const QImage& picture, Qt::CursorShape fallback) {
    if (picture.isNull()) return QCursor(fallback);
    return QCursor(QPixmap::fromImage(picture), picture.width() / 2, picture.height() / 2);
}
const QPoint kNone(-1, -1);

}  // namespace

// A code other than rook, knight or bishop gives a queen, so a promotion that arrives without a
// valid choice can still be carried out.
qint32 promotionKindOf(qint32 pwchg) {
    switch (pwchg) {
    case KXIC_PROMOTE_ROOK: return KXIC_ROOK;
    case KXIC_PROMOTE_KNIGHT: return KXIC_KNIGHT;
    case KXIC_PROMOTE_BISHOP: return KXIC_BISHOP;
    default: return KXIC_QUEEN;
    }
}

// Relies on the rook and knight codes lying between those of queen and bishop; a new code outside
// that range would be refused.
bool isPromotionCode(qint32 code) { return code >= KXIC_PROMOTE_QUEEN && code <= KXIC_PROMOTE_BISHOP; }

// Has to be asked before the move is made, while the pawn still stands on src_pos. Both end rows
// count without a look at the colour, since a pawn moves only forward and can reach just one of
// them.
bool promotesOn(const TKXICBoard& board, const KXIC_MOVPOS& move) {
    const qint32 lastRow = 7;
    return board.stoneAt(move.src_pos).c_type == KXIC_PAWN && (move.dst_pos.y() == 0 || move.dst_pos.y() == lastRow);
}

bool promotionNamed(const TKXICBoard& board, const KXIC_MOVPOS& move) {
    return !promotesOn(board, move) || isPromotionCode(move.pwn_chg);
}

qint32 promotionCodeOf(qint32 kind) {
    switch (kind) {
    case KXIC_QUEEN: return KXIC_PROMOTE_QUEEN;
    case KXIC_ROOK: return KXIC_PROMOTE_ROOK;
    case KXIC_KNIGHT: return KXIC_PROMOTE_KNIGHT;
    case KXIC_BISHOP: return KXIC_PROMOTE_BISHOP;
    default: return KXIC_PROMOTE_NONE;
    }
}

TKXICShowManagerInterface::TKXICShowManagerInterface(QWidget* parent, bool smallBoard, const TKXGoResourceMIX& resmix,
                                                     const TKXICBoardServices& services)
    : ctl_parent(parent),
      Resource_Mix(resmix),
      services_(services),
      paint_ctrl(std::make_unique<TKXICPaintCtrl>(parent, smallBoard, resmix, services)),
      the_board(std::make_unique<TKXICBoard>(&services.lang)),
      ctltm_gent(std::make_unique<QTimer>()) {
    ctltm_gent->setInterval(kCheckNoticeMs);
    QObject::connect(ctltm_gent.get(), &QTimer::timeout, [this] { ctltm_gentTimer(); });
}

TKXICShowManagerInterface::~TKXICShowManagerInterface() { ctltm_gent->stop(); }

// Lets a piece be moved by two clicks or by dragging. The press is passed on as a click and
// selects; a release on another square is passed on as the second click, which makes the move.
// Pressing on e2 and releasing on e4 thus acts like two clicks.
void TKXICShowManagerInterface::hook_BoardMouse(std::function<void(int, int)> click, std::function<void(int, int)> move,
                                                std::function<void(int, int)> baseMove, std::function<void()> leave,
                                                ClickButtons buttons) {
    BoardLayerMouseHooks hooks;
    hooks.onPress = [this, click, buttons](QMouseEvent& e) {
        if (buttons == ClickButtons::Left && e.button() != Qt::LeftButton) return;
        const QPoint px = e.position().toPoint();
        press_sq = transClickPosToLogicPos(px.x(), px.y());
        click(px.x(), px.y());
    };
    hooks.onRelease = [this, click](QMouseEvent& e) {
        if (e.button() != Qt::LeftButton) return;
        const QPoint px = e.position().toPoint();
        const QPoint sq = transClickPosToLogicPos(px.x(), px.y());
        const QPoint pressed = press_sq;
        press_sq = kNone;
        // A release on the pressed square is a plain click, and the selection waits for the next
        // press. If the press itself finished a move, sel_pos is empty and the release does
        // nothing.
        if (!isOnBoard(sq) || !isOnBoard(pressed) || sq == pressed || !isOnBoard(sel_pos)) return;
        if (modelOf(pressed) != sel_pos) return;
        click(px.x(), px.y());
    };
    hooks.onMove = [move](QMouseEvent& e) { move(e.position().toPoint().x(), e.position().toPoint().y()); };
    hooks.onLeave = std::move(leave);
    paint_ctrl->ctl_StMKLayer().setMouseHooks(std::move(hooks));
    BoardLayerMouseHooks base;
    base.onMove = [baseMove](QMouseEvent& e) { baseMove(e.position().toPoint().x(), e.position().toPoint().y()); };
    paint_ctrl->ctl_board().setMouseHooks(std::move(base));
}

void TKXICShowManagerInterface::play_Wave(const QByteArray& wave) const {
    if (is_SoundAffect) services_.sound.play_Wave(wave);
}

// The check notice counts as blocked too: it keeps the king's square in MovMarkList, which a
// selection would need for its own marks.
bool TKXICShowManagerInterface::is_InputBlocked() const { return paint_ctrl->is_Animating() || ctltm_gent->isActive(); }

// ---------------------------------------------------------------- set-up

void TKXICShowManagerInterface::ini_Board() {
    the_board->ini_StoneToBoard();
    ini_StonesAndData();
}

// Resets the view state around the pieces already in the_board, so the board has to be filled
// first, as ini_Board and show_RecordStart do.
void TKXICShowManagerInterface::ini_StonesAndData() {
    sel_pos = kNone;
    last_MovPos = KXIC_MOVPOS{};
    mouse_X = mouse_Y = -1;
    deadlst_bk.clear();
    deadlst_wt.clear();
    paint_ctrl->to_StopMoveStone();
    ctltm_gent->stop();
    const QList<QPoint> old = MovMarkList;
    MovMarkList.clear();
    paint_ctrl->clrDraw_MoveMarks(old, *the_board, is_WhiteDown);
    paint_ctrl->set_IsDrawBoardCod(is_DrawBoardCod);
    paint_ctrl->ini_DrawBoard(is_WhiteDown);
    paint_ctrl->Draw_RepaintAll(the_board.get(), is_WhiteDown);
    if (is_DrawBoardCod) paint_ctrl->Draw_BoardCod();
    repaint_Mark();
}

void TKXICShowManagerInterface::to_ResizeBdSize() {
    paint_ctrl->set_IsDrawBoardCod(is_DrawBoardCod);
    paint_ctrl->ini_DrawBoard(is_WhiteDown);
    paint_ctrl->Draw_RepaintAll(the_board.get(), is_WhiteDown);
    if (is_DrawBoardCod) paint_ctrl->Draw_BoardCod();
    draw_DeadList();
    repaint_Mark();
}

// The value is stored and handed to paint_ctrl before onTurned runs, so the listener already finds
// the new direction.
void TKXICShowManagerInterface::set_IsWhiteDown(bool value) {
    is_WhiteDown = value;
    paint_ctrl->set_IsWhiteDown(value);
    if (onTurned) onTurned(value);
}

void TKXICShowManagerInterface::to_PaintBoardCod() {
    is_DrawBoardCod = !is_DrawBoardCod;
    paint_ctrl->set_IsDrawBoardCod(is_DrawBoardCod);
    if (is_DrawBoardCod) {
        paint_ctrl->set_IsWhiteDown(is_WhiteDown);
        paint_ctrl->Draw_BoardCod();
    } else {
        paint_ctrl->clnDraw_BoardCod();
        // Once the coordinates are erased, one captured list is drawn again: the white pieces when
        // white is down, else the black ones.
        draw_DeadListInCod();
    }
}

void TKXICShowManagerInterface::draw_DeadList() {
    if (is_DrawDeadStone) paint_ctrl->Draw_NMDeadInBoard(deadlst_bk, deadlst_wt, is_WhiteDown);
}

void TKXICShowManagerInterface::draw_DeadListInCod() {
    if (is_DrawDeadStone) paint_ctrl->Draw_NMDeadInBoard(is_WhiteDown ? deadlst_wt : deadlst_bk, is_WhiteDown);
}

void TKXICShowManagerInterface::set_StoneSoundAffect(bool value) {
    is_SoundAffect = value;
    paint_ctrl->set_StoneSoundAffect(value);
}

// ---------------------------------------------------------------- marks and pointer

void TKXICShowManagerInterface::repaint_Mark() {
    mouse_X = mouse_Y = -1;
    paint_ctrl->clrDraw_StsMarkLayer();
    if (isOnBoard(last_MovPos.src_pos) && isOnBoard(last_MovPos.dst_pos)) {
        const QPoint s = is_WhiteDown ? last_MovPos.src_pos : trs_ICFlipPos(last_MovPos.src_pos);
        const QPoint d = is_WhiteDown ? last_MovPos.dst_pos : trs_ICFlipPos(last_MovPos.dst_pos);
        paint_ctrl->Draw_MouseMark(s.x(), s.y(), TKXICPaintCtrl::kMarkLastSrc);
        paint_ctrl->Draw_MouseMark(d.x(), d.y(), TKXICPaintCtrl::kMarkLastDst);
    }
    if (!MovMarkList.isEmpty()) to_PaintMoveMark();
}

void TKXICShowManagerInterface::to_PaintMoveMark() {
    paint_ctrl->Draw_MoveMarks(MovMarkList, *the_board, is_WhiteDown);
}

void TKXICShowManagerInterface::to_clrMoveMark(bool repaint) {
    // The erasing call needs the squares, so it comes before the list is emptied. Without repaint
    // the marks are only forgotten here, and removing them from the screen is left to other
    // drawing.
    if (repaint) paint_ctrl->clrDraw_MoveMarks(MovMarkList, *the_board, is_WhiteDown);
    MovMarkList.clear();
}

void TKXICShowManagerInterface::to_Paint_MouseMove(int px, int py) {
    if (is_InputBlocked()) return;
    const QPoint sq = transClickPosToLogicPos(px, py);
    mouse_X = sq.x();
    mouse_Y = sq.y();
    // repaint_Mark sets both to -1; without these copies to_Paint_MouseBaseMove would take the new
    // pointer mark for already gone and leave it on the board.
    const int mx = mouse_X;
    const int my = mouse_Y;
    repaint_Mark();
    mouse_X = mx;
    mouse_Y = my;
    QWidget& layer = paint_ctrl->ctl_StMKLayer();
    if (isOnBoard(sq)) {
        paint_ctrl->Draw_MouseMark(sq.x(), sq.y(), TKXICPaintCtrl::kMarkPointer);
        layer.setCursor(screenCursor(Resource_Mix.CURSOR_BK, Qt::PointingHandCursor));
    } else {
        layer.setCursor(screenCursor(Resource_Mix.CURSOR_KX, Qt::ArrowCursor));
    }
}

void TKXICShowManagerInterface::to_Paint_MouseBaseMove(int, int) {
    // A negative mouse_X means the marks were already redrawn without the pointer, so further
    // moves over the base board repaint nothing.
    if (is_InputBlocked() || mouse_X < 0) return;
    repaint_Mark();
}

QPoint TKXICShowManagerInterface::transClickPosToLogicPos(int px, int py) const {
    const int u = paint_ctrl->ST_UnitSz;
    // Negative pixels need their own test because integer division rounds toward zero: with a unit
    // of 60, -5 would land in column 0. There is no upper test: 500 gives column 8, outside 0 to
    // 7, so the result still has to be checked with isOnBoard.
    if (px < 0 || py < 0 || u <= 0) return kNone;
    return QPoint(px / u, py / u);
}

// ---------------------------------------------------------------- selection

void TKXICShowManagerInterface::PlaySoundOfSel() { play_Wave(Resource_Mix.WAVEHANDLE_IC_SEL); }

void TKXICShowManagerInterface::drop_Selection(bool repaint) {
    sel_pos = kNone;
    to_clrMoveMark(repaint);
}

// Takes a screen square and turns it into a model square. It does nothing while a piece is
// selected, and it returns 0 in each case, so success shows only in sel_pos.
int TKXICShowManagerInterface::do_selStone(int sx, int sy) {
    if (isOnBoard(sel_pos)) return 0;
    const QPoint sq = modelOf(QPoint(sx, sy));
    if (!isOnBoard(sq) || get_StoneCol(sq) < 0) return 0;
    paint_ctrl->to_StopMoveStone();
    sel_pos = sq;
    const auto targets = the_board->CanMove_Stone(sq);
    if (targets && !targets->isEmpty()) {
        PlaySoundOfSel();
        to_clrMoveMark(true);
        MovMarkList.append(sq);
        MovMarkList.append(*targets);
        to_PaintMoveMark();
    } else {
        // A piece without a target must not stay selected, or the next click would be taken for
        // its move.
        sel_pos = kNone;
    }
    return 0;
}

// ---------------------------------------------------------------- moves

void TKXICShowManagerInterface::add_Dead(const KXIC_Stone& dead, bool draw) {
    if (!is_ICStoneValid(dead)) return;
    // Sorted by the captured piece's own colour, in order of capture; taking a move back relies on
    // this and removes the last entry.
    QList<KXIC_Stone>& list = dead.c_col == KXIC_COL_WHITE ? deadlst_wt : deadlst_bk;
    list.append(dead);
    if (draw && is_DrawDeadStone) paint_ctrl->Draw_NMDeadInBoard(dead, int(list.size() - 1), is_WhiteDown);
}

// Only arms the timer; the first tick after the animation marks the king. MovMarkList has to be
// empty by then, or the tick leaves the king out and keeps the squares it finds.
void TKXICShowManagerInterface::start_CheckNotice(bool withSound) {
    show_gtct = 0;
    gent_ndsd = withSound;
    ctltm_gent->start();
}

// Makes the move in the_board, then shows it by the result: a slide for plain moves and captures,
// a direct redraw for a promotion, and for castling a king drawn at once with a sliding rook. A
// refused move drops the selection and gives -1.
qint32 TKXICShowManagerInterface::go_StoneShow(const KXIC_MOVPOS& mv) {
    const KXIC_Stone mover = the_board->stoneAt(mv.src_pos);
    // The colour comes from the piece read before go_Stone, while it still stood on src_pos; the
    // check notice uses it to find the other side's king.
    Gent_Col = mover.c_col;
    KXIC_Stone dead;
    const qint32 rst = the_board->go_Stone(mv.src_pos, mv.dst_pos, dead);
    if (rst < 0) {
        drop_Selection(true);
        return -1;
    }
    add_Dead(dead, true);
    last_MovPos = KXIC_MOVPOS{mv.src_pos, mv.dst_pos};
    if (ctltm_gent->isActive()) {
        ctltm_gent->stop();
        to_clrMoveMark(true);
    }
    const auto soundOf = [this](int kind) { return is_SoundAffect ? kind : TKXICPaintCtrl::kSoundNone; };
    if (rst == KXIC_MV_MOVE || rst == KXIC_MV_EAT || rst == KXIC_MV_CHECK || rst == KXIC_MV_KINGTAKEN) {
        const int kind = rst == KXIC_MV_MOVE    ? TKXICPaintCtrl::kSoundMove
                         : rst == KXIC_MV_CHECK ? TKXICPaintCtrl::kSoundCheck
                                                : TKXICPaintCtrl::kSoundEat;
        // The animation gets a copy of the marks, since the list is emptied before it starts.
        const QList<QPoint> marks = MovMarkList;
        MovMarkList.clear();
        paint_ctrl->Draw_StoneMove(mv, the_board->stoneAt(mv.dst_pos), dead, marks, is_WhiteDown, *the_board,
                                   soundOf(kind));
    }
    if (rst == KXIC_MV_PROMOTE) {
        paint_ctrl->clrDraw_Stone(mv.src_pos.x(), mv.src_pos.y(), is_WhiteDown, the_board.get());
        if (is_ICStoneValid(dead) && dead.c_pos != mv.dst_pos)
            paint_ctrl->clrDraw_Stone(dead.c_pos.x(), dead.c_pos.y(), is_WhiteDown, the_board.get());
        paint_ctrl->Draw_Stone(mv.dst_pos.x(), mv.dst_pos.y(), is_WhiteDown, the_board.get());
        drop_Selection(true);
        repaint_Mark();
        play_Wave(is_ICStoneValid(dead) ? Resource_Mix.WAVEHANDLE_IC_EAT : Resource_Mix.WAVEHANDLE_IC_GO);
        // Check is not tested on this path: the pawn still stands on the last row, and
        // put_PawnChange tests once the new piece is known.
        return rst;
    }
    if (rst == KXIC_MV_CASTLE) {
        const KXIC_MOVPOS king = the_board->castleKingMove();
        const KXIC_MOVPOS rook = the_board->castleRookMove();
        drop_Selection(true);
        paint_ctrl->clrDraw_Stone(king.src_pos.x(), king.src_pos.y(), is_WhiteDown, the_board.get());
        paint_ctrl->Draw_Stone(king.dst_pos.x(), king.dst_pos.y(), is_WhiteDown, the_board.get());
        paint_ctrl->Draw_StoneMove(rook, the_board->stoneAt(rook.dst_pos), KXIC_Stone{}, {}, is_WhiteDown, *the_board,
                                   soundOf(TKXICPaintCtrl::kSoundMove));
        if (the_board->is_WillLose(get_ICOtherCol(Gent_Col))) {
            // The check sound is left to the first timer tick after the animation, so that it
            // follows the rook's move.
            start_CheckNotice(true);
            return KXIC_MV_CHECK;
        }
    }
    sel_pos = kNone;
    MovMarkList.clear();
    if (rst == KXIC_MV_KINGTAKEN) return rst;
    // KXIC_MV_CHECK has had its sound with the animation. Other results, such as a capture that
    // also gives check, are tested on the board and play the check sound here.
    if (rst == KXIC_MV_CHECK) {
        start_CheckNotice(false);
    } else if (the_board->is_WillLose(get_ICOtherCol(Gent_Col))) {
        start_CheckNotice(false);
        play_Wave(Resource_Mix.WAVEHANDLE_IC_CHK);
    }
    return rst;
}

// Runs after the move is complete, promotion included. If is_BiHe holds for the opponent,
// is_WillLose decides: true gives mate, false stalemate. Otherwise the given result passes
// through.
qint32 TKXICShowManagerInterface::end_Test(qint32 mover, qint32 rst) {
    const qint32 opponent = get_ICOtherCol(mover);
    if (!the_board->is_BiHe(opponent)) return rst;
    if (the_board->is_WillLose(opponent)) {
        the_board->do_PgnLastMove_Rst(mover, false, false);
        return KXIC_MV_MATE;
    }
    the_board->do_PgnLastMove_Rst(mover, true, true);
    return KXIC_MV_STALEMATE;
}

// pwchg is written only for a promotion; otherwise the caller's starting value stays. The chosen
// piece has to be read from pwchg and not from the return value, because a promotion that mates
// returns KXIC_MV_MATE.
qint32 TKXICShowManagerInterface::dotrs_GoStoneSelf(const KXIC_MOVPOS& mv, qint32& pwchg) {
    if (get_StoneCol(mv.src_pos) < 0) return -1;
    const qint32 mover = get_StoneCol(mv.src_pos);
    qint32 rst = go_StoneShow(mv);
    if (rst < 0 || rst == KXIC_MV_KINGTAKEN) return rst;
    if (rst == KXIC_MV_PROMOTE) {
        KXIC_Stone chosen;
        do_PawnChangeSelf(mv.dst_pos.x(), mv.dst_pos.y(), chosen);
        pwchg = promotionCodeOf(chosen.c_type);
        rst = pwchg;
    }
    return end_Test(mover, rst);
}

std::optional<TKXICShowManagerInterface::SelfMove> TKXICShowManagerInterface::click_SelectOrMove(QPoint model) {
    if (!isOnBoard(sel_pos)) {
        // do_selStone expects a screen square and converts it back, so the model square is first
        // turned into one; modelOf serves both ways.
        const QPoint screen = modelOf(model);
        if (get_StoneCol(model) > 0) do_selStone(screen.x(), screen.y());
        return std::nullopt;
    }
    KXIC_MOVPOS move{sel_pos, model};
    qint32 pwchg = KXIC_PROMOTE_NONE_SENT;
    const qint32 result = dotrs_GoStoneSelf(move, pwchg);
    if (result < 0) {
        drop_Selection(true);
        return std::nullopt;
    }
    move.pwn_chg = pwchg >= KXIC_PROMOTE_QUEEN ? pwchg : KXIC_PROMOTE_NONE_SENT;
    move.is_kcmv = result == KXIC_MV_CASTLE;
    return SelfMove{move, result};
}

// The counterpart of dotrs_GoStoneSelf for a move whose promotion piece is given, so no question
// is asked. An unknown pwchg becomes a queen, and the code passed to end_Test is then the queen's
// as well.
qint32 TKXICShowManagerInterface::dotrs_GoStoneOther(const KXIC_MOVPOS& mv, qint32 pwchg) {
    if (get_StoneCol(mv.src_pos) < 0) return -1;
    const qint32 mover = get_StoneCol(mv.src_pos);
    qint32 rst = go_StoneShow(mv);
    if (rst < 0 || rst == KXIC_MV_KINGTAKEN) return rst;
    if (rst == KXIC_MV_PROMOTE) {
        do_PawnChangeOther(mv.dst_pos.x(), mv.dst_pos.y(), pwchg);
        rst = promotionCodeOf(promotionKindOf(pwchg));
    }
    return end_Test(mover, rst);
}

void TKXICShowManagerInterface::put_PawnChange(const QPoint& pos, qint32 kind) {
    const KXIC_Stone pawn = the_board->stoneAt(pos);
    const KXIC_Stone piece{kind, pos, pawn.c_col};
    if (!the_board->do_PawnChange(pos, piece)) return;
    paint_ctrl->Draw_Stone(pos.x(), pos.y(), is_WhiteDown, the_board.get());
    // The check test has to wait for the new piece: a queen may attack the king where the pawn did
    // not.
    const qint32 enemy = get_ICOtherCol(pawn.c_col);
    if (the_board->is_WillLose(enemy)) {
        the_board->do_PawnChange_Chk(KXIC_MV_CHECK);
        Gent_Col = pawn.c_col;
        start_CheckNotice(false);
        play_Wave(Resource_Mix.WAVEHANDLE_IC_CHK);
    }
}

void TKXICShowManagerInterface::do_PawnChangeSelf(int x, int y, KXIC_Stone& outst) {
    outst = KXIC_Stone{};
    const QPoint pos(x, y);
    const KXIC_Stone pawn = the_board->stoneAt(pos);
    if (!isOnBoard(pos) || pawn.c_type != KXIC_PAWN || (pawn.c_col != KXIC_COL_WHITE && pawn.c_col != KXIC_COL_BLACK))
        return;
    qint32 kind = services_.promotion.ask_PawnChange(ctl_parent, pawn.c_col);
    // An answer whose promotion code is 0 is replaced by a queen, so the move can be completed.
    if (promotionCodeOf(kind) == 0) kind = KXIC_QUEEN;
    put_PawnChange(pos, kind);
    outst = KXIC_Stone{kind, pos, pawn.c_col};
}

void TKXICShowManagerInterface::do_PawnChangeOther(int x, int y, qint32 pwchg) {
    const QPoint pos(x, y);
    const KXIC_Stone pawn = the_board->stoneAt(pos);
    if (!isOnBoard(pos) || pawn.c_type != KXIC_PAWN || (pawn.c_col != KXIC_COL_WHITE && pawn.c_col != KXIC_COL_BLACK))
        return;
    put_PawnChange(pos, promotionKindOf(pwchg));
}

void TKXICShowManagerInterface::do_LogicPawnChange(const QPoint& pos, qint32 pwchg) {
    const KXIC_Stone pawn = the_board->stoneAt(pos);
    if (!isOnBoard(pos) || pawn.c_type != KXIC_PAWN || (pawn.c_col != KXIC_COL_WHITE && pawn.c_col != KXIC_COL_BLACK))
        return;
    the_board->do_PawnChange(pos, KXIC_Stone{promotionKindOf(pwchg), pos, pawn.c_col});
}

// Plays a move in the state alone, with no drawing, sound or check notice, so a caller can run
// through many moves and repaint once, for instance with to_ResizeBdSize.
qint32 TKXICShowManagerInterface::go_LogicStone(const KXIC_MOVPOS& mv) {
    const qint32 mover = get_StoneCol(mv.src_pos);
    if (mover < 0) return -1;
    KXIC_Stone dead;
    qint32 rst = the_board->go_Stone(mv.src_pos, mv.dst_pos, dead);
    last_MovPos = KXIC_MOVPOS{mv.src_pos, mv.dst_pos};
    if (rst < 0) return rst;
    add_Dead(dead, false);
    if (rst == KXIC_MV_PROMOTE) {
        do_LogicPawnChange(mv.dst_pos, mv.pwn_chg);
        rst = promotionCodeOf(promotionKindOf(mv.pwn_chg));
    }
    if (rst == KXIC_MV_KINGTAKEN) return rst;
    return end_Test(mover, rst);
}

bool TKXICShowManagerInterface::go_LogicBackOneStep() {
    QPoint dst, src;
    KXIC_Stone dead, moved, rookTo, rookFrom;
    KXIC_MOVPOS last;
    if (!the_board->go_OneBackSt(dst, src, dead, moved, last, rookTo, rookFrom)) return false;
    sel_pos = kNone;
    MovMarkList.clear();
    last_MovPos = the_board->playHistory().count() > 0 ? KXIC_MOVPOS{last.src_pos, last.dst_pos} : KXIC_MOVPOS{};
    if (is_ICStoneValid(dead)) {
        QList<KXIC_Stone>& list = dead.c_col == KXIC_COL_WHITE ? deadlst_wt : deadlst_bk;
        if (!list.isEmpty()) list.removeLast();
    }
    return true;
}

bool TKXICShowManagerInterface::goBack_OneStepBase() {
    paint_ctrl->to_StopMoveStone();
    QPoint dst, src;
    KXIC_Stone dead, moved, rookTo, rookFrom;
    KXIC_MOVPOS last;
    if (!the_board->go_OneBackSt(dst, src, dead, moved, last, rookTo, rookFrom)) return false;
    const bool iswd = is_WhiteDown;
    // The board is already one move back, so each call draws what now stands on its square. The
    // captured piece's square gets its own call because after en passant it differs from dst.
    paint_ctrl->Draw_Stone(dst.x(), dst.y(), iswd, the_board.get());
    if (is_ICStoneValid(dead)) paint_ctrl->Draw_Stone(dead.c_pos.x(), dead.c_pos.y(), iswd, the_board.get());
    paint_ctrl->Draw_Stone(src.x(), src.y(), iswd, the_board.get());
    if (rookTo.c_type == KXIC_ROOK && rookFrom.c_type == KXIC_ROOK) {
        paint_ctrl->Draw_Stone(rookTo.c_pos.x(), rookTo.c_pos.y(), iswd, the_board.get());
        paint_ctrl->Draw_Stone(rookFrom.c_pos.x(), rookFrom.c_pos.y(), iswd, the_board.get());
    }
    ctltm_gent->stop();
    drop_Selection(true);
    last_MovPos = the_board->playHistory().count() > 0 ? KXIC_MOVPOS{last.src_pos, last.dst_pos} : KXIC_MOVPOS{};
    repaint_Mark();
    if (is_ICStoneValid(dead)) {
        QList<KXIC_Stone>& list = dead.c_col == KXIC_COL_WHITE ? deadlst_wt : deadlst_bk;
        if (!list.isEmpty()) {
            list.removeLast();
            // After removeLast the size is the place of the removed piece: with 3 captured, 2
            // remain and place 2 is cleared.
            if (is_DrawDeadStone) paint_ctrl->Draw_ClrNMDeadInBoard(dead.c_col, int(list.size()), is_WhiteDown);
        }
    }
    return true;
}

// ---------------------------------------------------------------- queries

qint32 TKXICShowManagerInterface::get_StoneCol(const QPoint& pos) const {
    // -1 stands alike for a square off the board, an empty one or an unknown colour; the move
    // methods use it as their first test.
    if (!isOnBoard(pos)) return -1;
    const KXIC_Stone st = the_board->stoneAt(pos);
    return st.c_type > 0 && (st.c_col == KXIC_COL_WHITE || st.c_col == KXIC_COL_BLACK) ? st.c_col : -1;
}

int TKXICShowManagerInterface::get_BoardImgLeft() const { return paint_ctrl->boardRect().left(); }

int TKXICShowManagerInterface::get_BoardImgWidth() const { return paint_ctrl->boardRect().width(); }

qint32 TKXICShowManagerInterface::get_SysRuleJd_MngMk() const {
    // 2 means that one of four rules has been reached, 1 that only a warning for the fifty-move or
    // repetition rule is set, 0 neither.
    const qint32 mk = the_board->ruleMark();
    if (mk == KXIC_SRULE_FIFTY || mk == KXIC_SRULE_REPEAT || mk == KXIC_SRULE_TWOKNIGHTS || mk == KXIC_SRULE_MINORS)
        return 2;
    if (mk == KXIC_SRULE_FIFTY_WARN || mk == KXIC_SRULE_REPEAT_WARN) return 1;
    return 0;
}

// ---------------------------------------------------------------- check notice

void TKXICShowManagerInterface::ctltm_gentTimer() {
    // Ticks during an animation return before the count, so the notice gets its full time
    // afterwards.
    if (paint_ctrl->is_Animating()) return;
    // Once the king's square is in the list, later ticks find it filled and do not add it again.
    if (MovMarkList.isEmpty() && Gent_Col > 0) {
        const QPoint king = the_board->kingPos(get_ICOtherCol(Gent_Col));
        if (isOnBoard(king)) {
            MovMarkList.append(king);
            to_PaintMoveMark();
        }
    }
    if (gent_ndsd) {
        play_Wave(Resource_Mix.WAVEHANDLE_IC_CHK);
        gent_ndsd = false;
    }
    // Ticks 1 to 9 keep the mark and the tenth removes it, which is about one second at 100 ms.
    if (++show_gtct > kCheckNoticeTicks) {
        to_clrMoveMark(true);
        ctltm_gent->stop();
    }
}

// ---------------------------------------------------------------- set-up and marks

void TKXICShowManagerInterface::show_RecordStart(const QList<KXIC_Stone>& setUp) {
    if (setUp.isEmpty()) {
        the_board->ini_StoneToBoard();
    } else {
        the_board->ini_BoardByAddStones(setUp);
        // A set-up keeps the castling its kings and rooks on their home
        // squares allow (the position's FEN castling field).
        const QString castling = the_board->fenCastling();
        the_board->setFenState(castling.isEmpty() ? QStringLiteral("-") : castling, kNone);
    }
    ini_StonesAndData();
}

bool TKXICShowManagerInterface::place_SetUpPiece(const KXIC_Stone& piece, const QPoint& model, bool quiet) {
    if (!the_board->add_OneStoneInBD(piece, model)) {
        if (quiet) return false;
        TKXQueryRequest box;
        box.text = services_.lang.text(QStringLiteral("ERR_ICHSADSTPOS"));
        box.onlyQuit = true;
        services_.boxes.ask(box);
        return false;
    }
    paint_ctrl->Draw_Stone(model.x(), model.y(), is_WhiteDown, the_board.get());
    return true;
}

bool TKXICShowManagerInterface::remove_LastSetUpPiece() {
    const KXIC_Stone st = the_board->del_LastAddOneStone();
    if (!isOnBoard(st.c_pos)) return false;
    paint_ctrl->clrDraw_Stone(st.c_pos.x(), st.c_pos.y(), is_WhiteDown, the_board.get());
    return true;
}

void TKXICShowManagerInterface::draw_CharMarks(const QList<KXIC_MARK>& marks) {
    for (const KXIC_MARK& mk : marks) {
        if (!isOnBoard(mk.mk_pos)) continue;
        // The marks are stored in model squares, but Draw_ChrMark gets screen squares, as
        // Draw_MouseMark does.
        const QPoint s = modelOf(mk.mk_pos);
        paint_ctrl->Draw_ChrMark(s.x(), s.y(), mk.mk_val);
    }
}

}  // namespace ichess
