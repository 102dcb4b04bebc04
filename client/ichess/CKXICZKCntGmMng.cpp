/*
 * Runs a contest game on two positions: the board shown, which can be browsed back, and live_,
 * which holds the game's real position. A received move is played on live_ first, then recorded
 * and handed to the shared base to show. A clicked move is played on the shown board first, then
 * on live_, then recorded and reported to the host. St_Index counts the moves shown, so a value
 * below the record's length means the player is looking at an earlier position.
 */
#include "CKXICZKCntGmMng.h"

namespace ichess {

TKXICZKCntGmMng::TKXICZKCntGmMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services,
                                 TKXICQiPu::LevelTextFunction levelText, TKXICZKCntGmHost& host)
    : TKXChsCntGmMng(TKXICQiPu(&services.lang, std::move(levelText)), parent, resmix, services),
      host_(host),
      live_(&services.lang) {
    hook_BoardMouse([this](int x, int y) { ShowCtrl_MouseDown(x, y); },
                    [this](int x, int y) {
                        if (accepts_Input()) to_Paint_MouseMove(x, y);
                    },
                    [this](int x, int y) {
                        if (accepts_Input()) to_Paint_MouseBaseMove(x, y);
                    },
                    [] {}, ClickButtons::Any);
}

// ---- the game's data ----

qint32 TKXICZKCntGmMng::colourOf(qint32 role) const {
    return role == kRoleFirst ? KXIC_COL_WHITE : role == kRoleSecond ? KXIC_COL_BLACK : -1;
}

void TKXICZKCntGmMng::resetLive() { live_.ini_StoneToBoard(); }

void TKXICZKCntGmMng::showStart(bool ownSideDown) {
    set_IsWhiteDown(ownSideDown);
    ini_Board();
}

// The record grows only after live_ has taken the move, so a refused move changes neither.
bool TKXICZKCntGmMng::keepLive(const KXIC_MOVPOS& move) {
    if (playLive(move) < 0) return false;
    record_.addLastStep(move);
    return true;
}

// ---- the game ----

qint32 TKXICZKCntGmMng::playLive(const KXIC_MOVPOS& mv) {
    // Both squares are tested before stoneAt reads them, because received coordinates come
    // straight from the server.
    if (!isOnBoard(mv.src_pos) || !isOnBoard(mv.dst_pos)) return KXIC_MV_ILLEGAL;
    const qint32 mover = colourToMove();
    const KXIC_Stone piece = live_.stoneAt(mv.src_pos);
    if (piece.c_col != mover) return KXIC_MV_ILLEGAL;
    // Both mismatches are refused: a pawn reaching the last rank with code 0, and an ordinary move
    // carrying code 10. The test stands before go_Stone because that call changes live_.
    if (promotesOn(live_, mv) != isPromotionCode(mv.pwn_chg)) return KXIC_MV_ILLEGAL;
    KXIC_Stone dead;
    qint32 rst = live_.go_Stone(mv.src_pos, mv.dst_pos, dead);
    if (rst < 0) return KXIC_MV_ILLEGAL;
    if (rst == KXIC_MV_PROMOTE) {
        live_.do_PawnChange(mv.dst_pos, KXIC_Stone{promotionKindOf(mv.pwn_chg), mv.dst_pos, mover});
        rst = mv.pwn_chg;
    }
    // A taken king is final, so the opponent is not tested for mate or stalemate.
    if (rst == KXIC_MV_KINGTAKEN) return rst;
    const qint32 opponent = get_ICOtherCol(mover);
    // Mate or stalemate replaces the earlier result: a promotion with code 10 that mates returns
    // KXIC_MV_MATE, and the code is then found only in mv.pwn_chg.
    if (!live_.is_BiHe(opponent)) return rst;
    return live_.is_WillLose(opponent) ? KXIC_MV_MATE : KXIC_MV_STALEMATE;
}

qint32 TKXICZKCntGmMng::game_GoStone(QPoint srcpt, QPoint dstpt, qint32 pwchg) {
    if (!mayReceive()) return KXIC_MV_ILLEGAL;
    KXIC_MOVPOS mv{srcpt, dstpt};
    mv.pwn_chg = pwchg;
    // Read before addLastStep, since show_Received needs the count from before this move.
    const qint32 shownBefore = visibleCount();
    const qint32 result = playLive(mv);
    if (result < 0) return KXIC_MV_ILLEGAL;
    record_.addLastStep(mv);
    drop_Selection(false);
    show_Received(shownBefore);
    return result;
}

// Hover marks and clicks share this test, so a watcher or a player out of turn gets neither.
bool TKXICZKCntGmMng::accepts_Input() const {
    return Mng_Mode == kModPlay && UsTp_Self != kRoleWatcher && Game_Turn && !Is_InDiscont;
}

void TKXICZKCntGmMng::ShowCtrl_MouseDown(int px, int py) {
    if (is_InputBlocked() || !accepts_Input()) return;
    const QPoint screen = transClickPosToLogicPos(px, py);
    if (!isOnBoard(screen)) return;
    if (St_Index < get_NowStCount()) {
        // A player browsing back comes to the game first.
        showUpTo(get_NowStCount());
        return;
    }
    // Colours and sel_pos are compared in model squares, while do_selStone takes the screen
    // square; mixing them picks the wrong square once the board is turned.
    const QPoint sq = modelOf(screen);
    const qint32 col = get_StoneCol(sq);
    if (!isOnBoard(sel_pos)) {
        if (col == self_color) do_selStone(screen.x(), screen.y());
        return;
    }
    if (sq == sel_pos) return;
    if (col != self_color) {
        do_MouseGoStone(sq);
        return;
    }
    // Another own piece takes over the selection instead of being tried as a target.
    drop_Selection(true);
    do_selStone(screen.x(), screen.y());
}

void TKXICZKCntGmMng::do_MouseGoStone(const QPoint& dst) {
    KXIC_MOVPOS mv{sel_pos, dst};
    qint32 pwchg = KXIC_PROMOTE_NONE_SENT;
    const qint32 rst = dotrs_GoStoneSelf(mv, pwchg);
    if (rst < 0) return;
    mv.pwn_chg = pwchg;
    if (playLive(mv) < 0) return;
    const TKXICHistory& history = board().playHistory();
    KXIC_MOVPOS entry = history.count() > 0 ? history.stone_movs.last() : mv;
    // The record knows 0 for a move without promotion, as every received move.
    entry.pwn_chg = isPromotionCode(pwchg) ? pwchg : KXIC_PROMOTE_NONE;
    // After a rook promotion both record and host get 11; after an ordinary move the record gets 0
    // and the host -1.
    record_.addLastStep(entry);
    own_Moved();
    host_.dts_SndGoStone(mv.src_pos, mv.dst_pos, rst, pwchg);
}

// ---- browsing ----

bool TKXICZKCntGmMng::stepForward(bool paint) {
    // St_Index is also the index of the next move: with 3 moves shown, at(3) is the fourth. It
    // advances only when the board takes the move.
    if (St_Index >= get_NowStCount()) return false;
    const KXIC_MOVPOS& move = record_.stone_id.at(St_Index);
    const qint32 result = paint ? dotrs_GoStoneOther(move, move.pwn_chg) : go_LogicStone(move);
    if (result < 0) return false;
    ++St_Index;
    return true;
}

void TKXICZKCntGmMng::to_TrsBoard() {
    set_IsWhiteDown(!is_WhiteDown);
    to_ResizeBdSize();
}

}  // namespace ichess
