#include "CKXICZKCntGmMng.h"

namespace ichess {

TKXICZKCntGmMng::TKXICZKCntGmMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services,
                                 TKXICQiPu::LevelTextFunction levelText, TKXICZKCntGmHost& host)
    : TKXCntGmBoardMng(TKXICQiPu(&services.lang, std::move(levelText)), parent, resmix, services),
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

// ---- who looks ----

void TKXICZKCntGmMng::game_setSelfActor(qint32 role) {
    UsTp_Self = role == kRoleFirst || role == kRoleSecond ? role : kRoleWatcher;
    self_color = UsTp_Self == kRoleFirst ? KXIC_COL_WHITE : UsTp_Self == kRoleSecond ? KXIC_COL_BLACK : -1;
}

// ---- the game ----

void TKXICZKCntGmMng::restart(const TKXIChsGameRuleInfo& rule) {
    GM_RuleInfo = rule;
    record_.initial_sgf();
    record_.set_QiPuRuleInfo(&GM_RuleInfo);
    live_.ini_StoneToBoard();
    restart_Browse();
    set_IsWhiteDown(UsTp_Self != kRoleSecond);
    ini_Board();
}

void TKXICZKCntGmMng::game_Start(const TKXIChsGameRuleInfo& rule, qint32 role) {
    game_setSelfActor(role);
    restart(rule);
    Game_Turn = UsTp_Self == kRoleFirst;
    Mng_Mode = kModPlay;
}

qint32 TKXICZKCntGmMng::ini_QPAllInfo(const TKXIChsGameRuleInfo& rule, qint32 role, bool isover,
                                      const QString& ovrst, const QList<KXIC_MOVPOS>& strec) {
    game_setSelfActor(isover ? kRoleWatcher : role);
    restart(rule);
    for (const KXIC_MOVPOS& move : strec) {
        if (playLive(move) < 0) break;
        record_.addLastStep(move);
    }
    if (isover) record_.game_result = ovrst;
    enter_Mode(isover);
    return get_NowStCount();
}

qint32 TKXICZKCntGmMng::playLive(const KXIC_MOVPOS& mv) {
    if (!isOnBoard(mv.src_pos) || !isOnBoard(mv.dst_pos)) return KXIC_MV_ILLEGAL;
    const qint32 mover = firstToMove() ? KXIC_COL_WHITE : KXIC_COL_BLACK;
    const KXIC_Stone piece = live_.stoneAt(mv.src_pos);
    if (piece.c_col != mover) return KXIC_MV_ILLEGAL;
    if (promotesOn(live_, mv) != isPromotionCode(mv.pwn_chg)) return KXIC_MV_ILLEGAL;
    KXIC_Stone dead;
    qint32 rst = live_.go_Stone(mv.src_pos, mv.dst_pos, dead);
    if (rst < 0) return KXIC_MV_ILLEGAL;
    if (rst == KXIC_MV_PROMOTE) {
        live_.do_PawnChange(mv.dst_pos, KXIC_Stone{promotionKindOf(mv.pwn_chg), mv.dst_pos, mover});
        rst = mv.pwn_chg;
    }
    if (rst == KXIC_MV_KINGTAKEN) return rst;
    const qint32 opponent = get_ICOtherCol(mover);
    if (!live_.is_BiHe(opponent)) return rst;
    return live_.is_WillLose(opponent) ? KXIC_MV_MATE : KXIC_MV_STALEMATE;
}

qint32 TKXICZKCntGmMng::game_GoStone(QPoint srcpt, QPoint dstpt, qint32 pwchg) {
    if (!browsing()) return KXIC_MV_ILLEGAL;
    // A player never takes his own side's move from the server.
    const qint32 toMove = firstToMove() ? KXIC_COL_WHITE : KXIC_COL_BLACK;
    if (UsTp_Self != kRoleWatcher && toMove == self_color) return KXIC_MV_ILLEGAL;
    KXIC_MOVPOS mv{srcpt, dstpt};
    mv.pwn_chg = pwchg;
    const qint32 shownBefore = visibleCount();
    const qint32 result = playLive(mv);
    if (result < 0) return KXIC_MV_ILLEGAL;
    record_.addLastStep(mv);
    drop_Selection(false);
    show_Received(shownBefore);
    return result;
}

void TKXICZKCntGmMng::game_Over() {
    over_Browse();
    game_setSelfActor(kRoleWatcher);
    drop_Selection(true);
}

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
    drop_Selection(true);
    do_selStone(screen.x(), screen.y());
}

void TKXICZKCntGmMng::do_MouseGoStone(const QPoint& dst) {
    KXIC_MOVPOS mv{sel_pos, dst};
    qint32 pwchg = -1;
    const qint32 rst = dotrs_GoStoneSelf(mv, pwchg);
    if (rst < 0) return;
    mv.pwn_chg = pwchg;
    if (playLive(mv) < 0) return;
    const TKXICHistory& history = board().playHistory();
    KXIC_MOVPOS entry = history.count() > 0 ? history.stone_movs.last() : mv;
    // The record knows 0 for a move without promotion, as every received move.
    entry.pwn_chg = isPromotionCode(pwchg) ? pwchg : 0;
    record_.addLastStep(entry);
    own_Moved();
    host_.dts_SndGoStone(mv.src_pos, mv.dst_pos, rst, pwchg);
}

// ---- browsing ----

bool TKXICZKCntGmMng::stepForward(bool paint) {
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
