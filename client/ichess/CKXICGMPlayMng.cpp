/*
 * Runs one board through a live game, the replay of its record and a study branching off that
 * replay, with Mng_Mode deciding which of many calls take effect. Replay walks the moves of
 * Manul_Chs with Index_QPStep, while Index_StdStep counts the study moves on top, so undoing those
 * brings back the replayed position. Squares are kept in model coordinates and flipped for drawing
 * when black is down. Local moves are reported to target_ once the board has accepted them.
 */
#include "CKXICGMPlayMng.h"

#include "client/res/CKXGoResourceMIX.h"

#include <QTimer>

#include <algorithm>

namespace ichess {

TKXICGMPlayMng::TKXICGMPlayMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services,
                               TKXICPlayMngTarget& target)
    : TKXICShowManagerInterface(parent, resmix, services), Manul_Chs(&services.lang), target_(target) {
    hook_BoardMouse([this](int x, int y) { ShowCtrl_MouseDown(x, y); },
                    [this](int x, int y) { ShowCtrl_MouseMove(x, y); },
                    [this](int x, int y) { ShowCtrl_BaseMouseMove(x, y); }, [] {});
}

// ---------------------------------------------------------------- game

void TKXICGMPlayMng::game_Start(qint32 col) {
    // Any colour other than black counts as white. White moves first, so the local turn starts
    // open only for white.
    const bool black = col == KXIC_COL_BLACK;
    self_color = black ? KXIC_COL_BLACK : KXIC_COL_WHITE;
    Game_Turn = !black;
    set_IsWhiteDown(!black);
    Mng_Mode = ICMNG_PLAY;
    ini_Board();
    Is_ChgDiscuss = false;
}

void TKXICGMPlayMng::ini_QPAllInfoByCtnGm(const TKXIChsGameRuleInfo* rule, const QString& gmdt, qint32 selfcol,
                                          const QList<KXIC_MOVPOS>& moves, const QString& rst, const QString& bklevel,
                                          const QString& bknick, const QString& wtlevel, const QString& wtnick,
                                          const QString& location) {
    // An even number of moves means white is to move: after 3 moves even is false, so a black
    // player gets the turn and a white one waits.
    const bool even = moves.size() % 2 == 0;
    if (selfcol == KXIC_COL_BLACK) {
        self_color = KXIC_COL_BLACK;
        set_IsWhiteDown(false);
        Game_Turn = !even;
    } else {
        self_color = KXIC_COL_WHITE;
        set_IsWhiteDown(true);
        Game_Turn = even;
    }
    ini_QPAllInfo(rule, gmdt, moves, rst, bklevel, bknick, wtlevel, wtnick, location);
    Mng_Mode = ICMNG_PLAY;
    Is_ChgDiscuss = false;
}

void TKXICGMPlayMng::ini_QPAllInfo(const TKXIChsGameRuleInfo* rule, const QString& gmdt,
                                   const QList<KXIC_MOVPOS>& moves, const QString& rst, const QString& bklevel,
                                   const QString& bknick, const QString& wtlevel, const QString& wtnick,
                                   const QString& location) {
    Manul_Chs.initial_sgf();
    // The record takes white before black, the reverse of this method's parameters; the names and
    // levels are all strings, so a swap would still compile.
    Manul_Chs.set_QiPuAttrInfo(rule, gmdt, location, wtnick, wtlevel, bknick, bklevel, rst, QString());
    Manul_Chs.game_name.clear();
    Manul_Chs.set_StepList(&moves);
    ini_Board();
    // Moves are played on the logical board first and painted once at the end. The base repaint is
    // named explicitly, which leaves out the mark drawing of the override.
    if (!moves.isEmpty()) {
        for (const KXIC_MOVPOS& mv : moves) go_LogicStone(mv);
        TKXICShowManagerInterface::to_ResizeBdSize();
    }
    Is_ChgDiscuss = false;
}

// Applies a move that was not made by clicking here. A promotion without a named piece returns
// KXIC_MV_ILLEGAL before the move is tried; otherwise the board's own result comes back, negative
// on refusal.
qint32 TKXICGMPlayMng::rec_GoStone(const QPoint& src, const QPoint& dst, qint32 pwchg) {
    KXIC_MOVPOS mv{src, dst};
    mv.pwn_chg = pwchg;
    // A pawn reaching the last rank must name the piece it becomes.
    if (isOnBoard(src) && isOnBoard(dst) && !promotionNamed(board(), mv)) return KXIC_MV_ILLEGAL;
    const qint32 rst = dotrs_GoStoneOther(mv, pwchg);
    drop_Selection(false);
    // A refused move leaves the turn where it was.
    if (rst >= 0) Game_Turn = true;
    return rst;
}

void TKXICGMPlayMng::game_Over() {
    Mng_Mode = ICMNG_OVER;
    Is_InDiscont = false;
    Is_ChgDiscuss = false;
}

void TKXICGMPlayMng::set_GmPause() {
    // Pause and continue must alternate, because temp_mod holds just one mode to return to.
    temp_mod = Mng_Mode;
    Mng_Mode = ICMNG_PAUSE;
}

void TKXICGMPlayMng::to_TrsBoard() {
    set_IsWhiteDown(!is_WhiteDown);
    to_ResizeBdSize();
}

void TKXICGMPlayMng::to_ResizeBdSize() {
    TKXICShowManagerInterface::to_ResizeBdSize();
    if (Mng_Mode != ICMNG_REVSTUDY) return;
    for (const KXIC_MARK& mk : Add_Marks) {
        const QPoint s = is_WhiteDown ? mk.mk_pos : trs_ICFlipPos(mk.mk_pos);
        painter().Draw_ChrMark(s.x(), s.y(), mk.mk_val);
    }
}

// ---------------------------------------------------------------- review

void TKXICGMPlayMng::reset_ToRecordStart() {
    if (!Manul_Chs.add_stones.isEmpty())
        board().ini_BoardByAddStones(Manul_Chs.add_stones);
    else
        board().ini_StoneToBoard();
    ini_StonesAndData();
}

void TKXICGMPlayMng::fupan_Begin() {
    set_IsWhiteDown(true);
    Index_QPStep = 0;
    Mng_Mode = ICMNG_REVIEW;
    reset_ToRecordStart();
    doqp_goEnd();
}

// Plays the whole record, then undoes back to step: with 40 moves and step 12, 28 are taken back.
// The mode must be set first, because doqp_goJump refuses to work outside a review.
void TKXICGMPlayMng::fupan_Mid_Single(qint32 step) {
    set_IsWhiteDown(true);
    Index_QPStep = 0;
    Mng_Mode = ICMNG_REVIEW;
    reset_ToRecordStart();
    doqp_goEnd();
    doqp_goJump(step);
}

void TKXICGMPlayMng::fupan_Mid_Study(qint32 step, const QList<KXIC_MOVPOS>& stdmoves, const QList<KXIC_MARK>& marks) {
    fupan_Mid_Single(step);
    // The mode changes before moves and marks go in, since both receiving methods ignore them
    // outside a study.
    Mng_Mode = ICMNG_REVSTUDY;
    Index_StdStep = 0;
    for (const KXIC_MOVPOS& mv : stdmoves) dofp_recGoStone(mv.src_pos, mv.dst_pos, mv.pwn_chg);
    for (const KXIC_MARK& mk : marks) AddMark_ToBoard(mk.mk_pos.x(), mk.mk_pos.y(), mk.mk_val);
}

bool TKXICGMPlayMng::doqp_goNext() {
    const qint32 count = qint32(Manul_Chs.stone_id.size());
    if (Index_QPStep < 0 || Index_QPStep >= count) return false;
    const KXIC_MOVPOS& mv = Manul_Chs.stone_id[Index_QPStep];
    dotrs_GoStoneOther(mv, mv.pwn_chg);
    ++Index_QPStep;
    return true;
}

// Walks the logical board to step by playing or undoing moves, so at most one of the two loops
// runs, then repaints once. A failed undo ends the walk without lowering Index_QPStep for it.
void TKXICGMPlayMng::replay_To(qint32 step) {
    const qint32 count = qint32(Manul_Chs.stone_id.size());
    // With 12 moves, a request for 15 becomes 12 and one for -2 becomes 0, so callers can add or
    // subtract 5 without checking.
    step = std::clamp(step, 0, count);
    while (Index_QPStep < step) go_LogicStone(Manul_Chs.stone_id[Index_QPStep++]);
    while (Index_QPStep > step && go_LogicBackOneStep()) --Index_QPStep;
    to_ResizeBdSize();
}

bool TKXICGMPlayMng::doqp_goNext5() {
    if (Manul_Chs.stone_id.isEmpty() || Index_QPStep < 0) return false;
    replay_To(Index_QPStep + 5);
    return true;
}

bool TKXICGMPlayMng::doqp_goEnd() {
    const qint32 count = qint32(Manul_Chs.stone_id.size());
    // Standing at the end already gives false, unlike doqp_goNext5, which repaints and returns
    // true there.
    if (count == 0 || Index_QPStep < 0 || Index_QPStep >= count) return false;
    replay_To(count);
    return true;
}

bool TKXICGMPlayMng::doqp_goJump(qint32 step) {
    // Refused during a study: record moves played on top of study moves would part Index_QPStep
    // from the board.
    if (Mng_Mode != ICMNG_REVIEW || Manul_Chs.stone_id.isEmpty()) return false;
    replay_To(step);
    return true;
}

// Takes back study moves without reaching into the record, because Index_StdStep bounds the loop:
// with 3 study moves and a count of 5, it stops after 3. When painted is set, count is ignored and
// a single move goes back through goBack_OneStepBase.
bool TKXICGMPlayMng::back_Study(int count, bool painted) {
    if (Index_StdStep < 1 || get_HisStoneMVCount() == 0) return false;
    if (painted) {
        if (goBack_OneStepBase()) --Index_StdStep;
        return true;
    }
    for (int i = 0; i < count && Index_StdStep > 0 && go_LogicBackOneStep(); ++i) --Index_StdStep;
    to_ResizeBdSize();
    return true;
}

bool TKXICGMPlayMng::doqp_goPres() {
    if (Mng_Mode == ICMNG_REVSTUDY) return back_Study(1, true);
    if (Mng_Mode != ICMNG_REVIEW || Index_QPStep < 1 || Manul_Chs.stone_id.isEmpty()) return false;
    if (goBack_OneStepBase()) --Index_QPStep;
    return true;
}

bool TKXICGMPlayMng::doqp_goPres5() {
    if (Mng_Mode == ICMNG_REVSTUDY) return back_Study(5, false);
    if (Mng_Mode != ICMNG_REVIEW || Index_QPStep < 1 || Manul_Chs.stone_id.isEmpty()) return false;
    replay_To(Index_QPStep - 5);
    return true;
}

bool TKXICGMPlayMng::doqp_goStart() {
    // In a study the start is the position where the study began, not the start of the record.
    if (Mng_Mode == ICMNG_REVSTUDY) return back_Study(Index_StdStep, false);
    if (Mng_Mode != ICMNG_REVIEW || Index_QPStep < 1 || Manul_Chs.stone_id.isEmpty()) return false;
    Index_QPStep = 0;
    reset_ToRecordStart();
    return true;
}

bool TKXICGMPlayMng::do_BeginStudy() {
    if (Mng_Mode != ICMNG_REVIEW) return false;
    Mng_Mode = ICMNG_REVSTUDY;
    Index_StdStep = 0;
    return true;
}

bool TKXICGMPlayMng::do_EndStudy() {
    if (Mng_Mode != ICMNG_REVSTUDY) return false;
    // Must run while Index_StdStep still holds the number of moves to undo. The study left
    // Index_QPStep alone, so the review resumes at the same step.
    back_Study(Index_StdStep, false);
    Mng_Mode = ICMNG_REVIEW;
    Index_StdStep = 0;
    drop_Selection(true);
    clear_AddMark();
    return true;
}

void TKXICGMPlayMng::dofp_recGoStone(const QPoint& src, const QPoint& dst, qint32 pwchg) {
    if (Mng_Mode != ICMNG_REVSTUDY) return;
    KXIC_MOVPOS mv{src, dst};
    mv.pwn_chg = pwchg;
    if (isOnBoard(src) && isOnBoard(dst) && !promotionNamed(board(), mv)) return;
    const qint32 rst = dotrs_GoStoneOther(mv, pwchg);
    drop_Selection(false);
    // A refused move is not counted, or back_Study would later undo a record move in its place.
    if (rst >= 0) ++Index_StdStep;
}

void TKXICGMPlayMng::place_Mark(const QPoint& model, bool send) {
    if (Add_Marks.size() >= kMaxMarks || !isOnBoard(model)) return;
    // The letter follows from the number of marks present, received ones included: with two marks
    // the next is C, and the 26th is Z.
    const QString text(QChar(char16_t(u'A' + Add_Marks.size())));
    Add_Marks.append(KXIC_MARK{model, text});
    const QPoint s = is_WhiteDown ? model : trs_ICFlipPos(model);
    painter().Draw_ChrMark(s.x(), s.y(), text);
    if (send && Is_ChgDiscuss) target_.dts_IChsAppAddMark_FP(Room_ID, model, text);
}

// Received and replayed marks have no limit: only a click stops at "Z".
void TKXICGMPlayMng::AddMark_ToBoard(int x, int y, const QString& text) {
    const QPoint model(x, y);
    if (Mng_Mode != ICMNG_REVSTUDY || !isOnBoard(model)) return;
    Add_Marks.append(KXIC_MARK{model, text});
    const QPoint s = is_WhiteDown ? model : trs_ICFlipPos(model);
    painter().Draw_ChrMark(s.x(), s.y(), text);
}

void TKXICGMPlayMng::clear_AddMark() {
    Add_Marks.clear();
    painter().clrDraw_ChrNumMarks();
}

void TKXICGMPlayMng::dofp_setAddCharMode(bool on) {
    // Asking for marks outside a study, or without Is_ChgDiscuss, switches marking off instead of
    // keeping the former mode.
    add_mode = on && Mng_Mode == ICMNG_REVSTUDY && Is_ChgDiscuss ? ICADD_CHAR : ICADD_NONE;
}

// ---------------------------------------------------------------- mouse

bool TKXICGMPlayMng::accepts_Input() const {
    // A game needs the local turn and a clear Is_InDiscont. A study ignores Game_Turn, so one user
    // can enter several moves in a row.
    if (Mng_Mode == ICMNG_PLAY) return Game_Turn && !Is_InDiscont;
    if (Mng_Mode == ICMNG_REVSTUDY) return Is_ChgDiscuss;
    return false;
}

void TKXICGMPlayMng::ShowCtrl_MouseDown(int px, int py) {
    if (is_InputBlocked()) return;
    const QPoint screen = transClickPosToLogicPos(px, py);
    if (!isOnBoard(screen)) return;
    // Two coordinate systems are in use from here: do_selStone takes the screen square, while
    // sel_pos, marks and moves use the model square.
    const QPoint sq = modelOf(screen);
    if (!accepts_Input()) return;
    if (Mng_Mode == ICMNG_REVSTUDY && add_mode == ICADD_CHAR) {
        place_Mark(sq, true);
        return;
    }
    const qint32 col = get_StoneCol(sq);
    if (!isOnBoard(sel_pos)) {
        // In a game only the local colour can be picked up; in a study this check lets both
        // colours through.
        if (col < 0 || (Mng_Mode == ICMNG_PLAY && col != self_color)) return;
        do_selStone(screen.x(), screen.y());
        return;
    }
    if (sq == sel_pos) return;
    if (std::max(col, 0) != self_color) {
        do_MouseGoStone(sq);
        return;
    }
    drop_Selection(true);
    do_selStone(screen.x(), screen.y());
}

void TKXICGMPlayMng::do_MouseGoStone(const QPoint& dst) {
    KXIC_MOVPOS mv{sel_pos, dst};
    // Any value still below the queen's code after the move, this starting one included, is turned
    // into KXIC_PROMOTE_NONE before sending.
    qint32 pwchg = KXIC_PROMOTE_NONE_SENT;
    const qint32 rst = dotrs_GoStoneSelf(mv, pwchg);
    // A refused move ends here: nothing is sent, nothing is counted and the turn stays open.
    if (rst < 0) return;
    Game_Turn = false;
    if (Mng_Mode == ICMNG_REVSTUDY) {
        target_.dts_IChsAppMoveStone_FP(Room_ID, mv.src_pos, mv.dst_pos,
                                        pwchg >= KXIC_PROMOTE_QUEEN ? pwchg : KXIC_PROMOTE_NONE);
        ++Index_StdStep;
        clear_AddMark();
        return;
    }
    // The wire knows 0 for a move without promotion.
    const qint32 code = pwchg >= KXIC_PROMOTE_QUEEN ? pwchg : KXIC_PROMOTE_NONE;
    if (Mng_Mode == ICMNG_PLAY) target_.dotrs_IChsGMGoStoneBySelf(Room_ID, mv.src_pos, mv.dst_pos, code, rst);
}

void TKXICGMPlayMng::ShowCtrl_MouseMove(int px, int py) {
    if (accepts_Input()) to_Paint_MouseMove(px, py);
}

void TKXICGMPlayMng::ShowCtrl_BaseMouseMove(int px, int py) {
    if (accepts_Input()) to_Paint_MouseBaseMove(px, py);
}

}  // namespace ichess
