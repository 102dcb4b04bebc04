/*
 * Keeps three things in step for one gomoku room: the board model, the game record and the painted
 * board. A step through the record changes the model first, through the stepper, and then either
 * touches up one stone and its marks or has the whole board renewed. Mouse events of the top layer
 * arrive through hooks, resizes through an event filter on the owner widget. A new game needs its
 * road size set before ini_QPInfo, which copies that size into the record.
 */
#include "CKXWZQShowMngSFC.h"

#include "client/controls/BoardPictureLayer.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

TKXWZQShowMngSFC::TKXWZQShowMngSFC(TKXWZQBoardHost* pfm, QWidget* owner, TKXGoResourceMIX& mix,
                                   TKXWZQShowServices services, int goroad, bool smallboard)
    : p_pfm(pfm),
      owner_(owner),
      mix_(mix),
      services_(std::move(services)),
      ctrl_show_(std::make_unique<TKXWZQPaintCtrl>(owner, mix)) {
    // The body reads services_, since the parameter has been moved from by now.
    p_board.set_FbStsRule(services_.placeForbidden);
    ctrl_show_->set_MouseDtImg(services_.mouseDtImg);
    Set_GmRoadSize(goroad, smallboard);
    InitialMngCtrls();
    ctrl_show_->Draw_BakImage();
    // Installed last, because a resize of the owner runs Do_SetReSize, which needs the painter and
    // the sizes set above.
    owner_->installEventFilter(this);
}

TKXWZQShowMngSFC::~TKXWZQShowMngSFC() {
    if (owner_) owner_->removeEventFilter(this);
}

void TKXWZQShowMngSFC::InitialMngCtrls() {
    p_mouse_X = -1;
    p_mouse_Y = -1;
    p_Is_BlackTurn = true;
    p_mod = 0;
    p_dwmark_md = 0;
    // The lambdas call virtual methods on this, so a derived manager's overrides receive the
    // events.
    BoardLayerMouseHooks hooks;
    hooks.onPaint = [this](QPainter& painter) { paint_CodLayer(painter); };
    hooks.onPress = [this](QMouseEvent& e) {
        DoMouse_Down(e.button(), e.modifiers(), e.position().toPoint().x(), e.position().toPoint().y());
    };
    hooks.onMove = [this](QMouseEvent& e) {
        DoMouse_Move(e.modifiers(), e.position().toPoint().x(), e.position().toPoint().y());
    };
    hooks.onRelease = [this](QMouseEvent& e) {
        DoMouse_Up(e.button(), e.modifiers(), e.position().toPoint().x(), e.position().toPoint().y());
    };
    // The hover marker goes with the mouse when it leaves the board.
    hooks.onLeave = [this] { clear_Hover(); };
    ctrl_show_->ctl_codlayer().setMouseHooks(std::move(hooks));
}

bool TKXWZQShowMngSFC::eventFilter(QObject* watched, QEvent* event) {
    // The resize is only observed: the base filter returns false, so the owner still handles it.
    if (watched == owner_ && event->type() == QEvent::Resize) Do_SetReSize();
    return QObject::eventFilter(watched, event);
}

void TKXWZQShowMngSFC::Set_GmRoadSize(int gmroad, bool issmallbd) {
    // The validated size, not gmroad, goes to both board and painter, so the two cannot differ.
    p_road = Get_ValidRoad(gmroad);
    p_board.Ini_BdRoad(p_road);
    ctrl_show_->Set_GmRoadSize(p_road, issmallbd);
    p_Is_BlackTurn = true;
}

void TKXWZQShowMngSFC::ini_QPInfo() {
    p_qpobj.initial_sgf();
    // Only the position returns to 0; emptying the board is left to Set_GmRoadSize.
    stepper_.reset();
    qp_stidx_stdy = 0;
    p_qpobj.game_road = p_road;
}

void TKXWZQShowMngSFC::Do_TrsDwBdCod() {
    ctrl_show_->Trs_boardcod();
    Do_SetReSize();
}

void TKXWZQShowMngSFC::Do_SetReSize() {
    ctrl_show_->Set_BoardCtrlSize();
    ctrl_show_->Draw_BakImage();
}

const TKXWZQStone* TKXWZQShowMngSFC::history_At(int index) const {
    const TKXWZQStoneList& moves = p_board.history().p_stn_id;
    // Null lets callers ask for a stone before the first one. A valid pointer reaches into the
    // board's own list, so use it before the history changes.
    if (index < 0 || index >= static_cast<int>(moves.size())) return nullptr;
    return &moves[static_cast<size_t>(index)];
}

// Together with mark_Plain this gives the mark modes their meaning: 0 marks the last stone only, 1
// numbers the last stone only, 2 keeps a number on the earlier stones too.
void TKXWZQShowMngSFC::mark_Last(const TKXWZQStone& stone) {
    if (p_dwmark_md == 0)
        ctrl_show_->Draw_StnMark(stone.p_x, stone.p_y, stone.p_col, false);
    else
        ctrl_show_->Draw_StnMark_Num(stone.p_x, stone.p_y, stone.p_col, stone.p_num, true);
}

void TKXWZQShowMngSFC::mark_Plain(const TKXWZQStone& stone) {
    if (p_dwmark_md == 2)
        ctrl_show_->Draw_StnMark_Num(stone.p_x, stone.p_y, stone.p_col, stone.p_num, false);
    else
        ctrl_show_->DwClr_StnMark(stone.p_x, stone.p_y);
}

void TKXWZQShowMngSFC::Do_DrawStMark() {
    const int n = p_board.moveCount();
    if (n == 0) return;
    // With a single move n - 2 is -1, history_At gives null and only the last stone is marked.
    if (const TKXWZQStone* before = history_At(n - 2)) mark_Plain(*before);
    mark_Last(*history_At(n - 1));
}

void TKXWZQShowMngSFC::play(const QByteArray& wave) {
    if (!wave.isEmpty()) services_.sound.play_Wave(wave);
}

void TKXWZQShowMngSFC::PlaySoundOfGo() { play(mix_.WAVEHANDLE_GO); }
void TKXWZQShowMngSFC::PlaySoundOfPass() { play(mix_.WAVEHANDLE_PASS); }

bool TKXWZQShowMngSFC::can_AsgBkFbSts(const TKXWZQBoard& board, int asgct) {
    // The limit itself still passes: with 3, a count of 3 is accepted and 4 is not.
    return board.Gm_CanJdgBkFbSts() && (kMaxFbStsClaims < 0 || asgct <= kMaxFbStsClaims);
}

bool TKXWZQShowMngSFC::is_Gm_BkFbSts() const {
    return p_mvnt_result == WZQ_RS_DOUBLE_THREE || p_mvnt_result == WZQ_RS_DOUBLE_FOUR;
}

bool TKXWZQShowMngSFC::is_Gm_PassOne() const {
    return p_mvnt_result == WZQ_RS_PASS || p_mvnt_result == WZQ_RS_SECOND_PASS;
}

bool TKXWZQShowMngSFC::Is_CanMsgRmAftGStn() const {
    switch (p_mvnt_result) {
    case WZQ_RS_REFUSED:
    case WZQ_RS_OUT_OF_ZONE:
    case WZQ_RS_EQUAL_OFFER: return false;
    // These stones lie on the board only when the rule places them; otherwise the move was refused
    // and there is nothing to report.
    case WZQ_RS_OVERLINE:
    case WZQ_RS_DOUBLE_THREE:
    case WZQ_RS_DOUBLE_FOUR: return services_.placeForbidden;
    default: return true;
    }
}

int TKXWZQShowMngSFC::go_OneStep_Logic(const TKXWZQStone* stnobj) {
    return stnobj ? go_OneStep_Logic(stnobj->p_x, stnobj->p_y, stnobj->p_col) : WZQ_RS_REFUSED;
}

void TKXWZQShowMngSFC::DoMouse_Move(Qt::KeyboardModifiers, int, int) {}
void TKXWZQShowMngSFC::DoMouse_Down(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TKXWZQShowMngSFC::DoMouse_Up(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

void TKXWZQShowMngSFC::set_Hover(int x, int y) {
    // Mouse moves within the same point end here, which spares a repaint for each pixel.
    if (x == p_mouse_X && y == p_mouse_Y) return;
    p_mouse_X = x;
    p_mouse_Y = y;
    ctrl_show_->ctl_codlayer().update();
}

void TKXWZQShowMngSFC::paint_CodLayer(QPainter& painter) const {
    if (p_mod == 0) return;
    // With six moves laid and the fifth-stone choice still open, the marker shows a stone to
    // remove instead of one to place.
    if (p_board.moveCount() == 6 && p_mod == 1 && !p_board.is52Changed())
        ctrl_show_->Draw_MousePostion_Del(painter, p_mouse_X, p_mouse_Y);
    else
        ctrl_show_->Draw_MousePostion(painter, p_mouse_X, p_mouse_Y, p_Is_BlackTurn);
}

void TKXWZQShowMngSFC::Gm_DoGoFirst() {
    if (p_board.moveCount() != 0) return;
    const TKXWZQStone first = TKXWZQStone::crt_FirstStone();
    if (p_board.Gm_SetStone(first.p_x, first.p_y, first.p_col, p_Is_BlackTurn) != WZQ_RS_PLACED) return;
    // The record holds the centre stone too, so record positions are move numbers.
    p_qpobj.stone_id.push_back(p_board.history().p_stn_id.back());
    ctrl_show_->Draw_Stone(first.p_x, first.p_y, first.p_col, false);
    Do_DrawStMark();
    // Set directly, because clear_Hover would skip the repaint when the marker is already off.
    p_mouse_X = -1;
    p_mouse_Y = -1;
    ctrl_show_->ctl_codlayer().update();
}

void TKXWZQShowMngSFC::Do_TrsDwStnMkMode() {
    // Cycles 0, 1, 2 and back to 0.
    p_dwmark_md = p_dwmark_md >= 2 ? 0 : p_dwmark_md + 1;
    ctrl_show_->Draw_StnMark_All(p_board.history().p_stn_id, p_dwmark_md);
    Do_DrawSpOther();
}

bool TKXWZQShowMngSFC::goQP_Next() {
    const auto laid = stepper_.goQP_Next();
    if (!laid) return false;
    // A pass at (-1, -1) has nothing to draw but still counts as a step, so the answer stays true.
    if (Is_InBoard(p_road, laid->p_x, laid->p_y)) {
        ctrl_show_->Draw_Stone(laid->p_x, laid->p_y, laid->p_col, false);
        Do_DrawStMark();
    }
    return true;
}

bool TKXWZQShowMngSFC::goQP_Pres() {
    const auto removed = stepper_.goQP_Pres();
    if (!removed) return false;
    ctrl_show_->DwClr_Stone(removed->p_x, removed->p_y);
    const int n = p_board.moveCount();
    // False here means the board is now empty: the stone was taken off all the same.
    if (n == 0) return false;
    mark_Last(*history_At(n - 1));
    return true;
}

bool TKXWZQShowMngSFC::goQP_BackOne_Stdy() {
    TKXWZQStone removed;
    // Works on the board alone, so the stepper's position does not move, and hands over
    // p_Is_BlackTurn, which goQP_Pres leaves out.
    if (p_board.Do_BackOne(removed, p_Is_BlackTurn) == WZQ_RS_REFUSED) return false;
    ctrl_show_->DwClr_Stone(removed.p_x, removed.p_y);
    const int n = p_board.moveCount();
    if (n == 0) return false;
    mark_Last(*history_At(n - 1));
    return true;
}

bool TKXWZQShowMngSFC::goQP_Start() {
    if (!stepper_.goQP_Start()) return false;
    p_Is_BlackTurn = true;
    ctrl_show_->Draw_BakImage();
    return true;
}

bool TKXWZQShowMngSFC::goQP_End() {
    if (!stepper_.goLogic_End()) return false;
    Do_SetReSize();
    return true;
}

int TKXWZQShowMngSFC::goQP_Jump(int jmpto) {
    const int size = static_cast<int>(p_qpobj.stone_id.size());
    if (jmpto <= 0) return goQP_Start() ? 1 : 0;
    if (jmpto >= size) return goQP_End() ? 1 : 0;
    if (jmpto == stepper_.position()) return 0;
    // The stepper may stop early at a move the board refuses, so the 1 returned below says that
    // the view was renewed, not that jmpto was reached.
    stepper_.goQP_Jump(jmpto);
    Do_SetReSize();
    return 1;
}
