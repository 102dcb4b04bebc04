/*
 * Runs the play room's board as a small state machine: Mng_Mode decides which calls and clicks
 * have an effect. A click passes through click_Square to tryMove, which plays it on the board and
 * then tells the host, while received moves enter by rec_GoStone or dofp_recGoStone and are not
 * reported back. In review, Index_QPStep counts the record moves standing on the board; a study
 * variation adds Index_StdStep moves on top of them. Both counters must change together with the
 * board, because stepping back relies on them.
 */
#include "CKXCCGMPlayMng.h"

#include <QMouseEvent>

namespace cchess {

namespace {

constexpr int kFiveSteps = 5;

}  // namespace

TKXCCGMPlayMng::TKXCCGMPlayMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                               TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCGMPlayHost& host)
    : TKXCCShowManagerInterface(parent, resmix, texts, sound), host_(host), record_(texts, std::move(levelName)) {
    Mng_Mode = kModNone;
}

TKXCCGMPlayMng::~TKXCCGMPlayMng() = default;

// ---- a game ----

void TKXCCGMPlayMng::game_Start(qint32 stcol) {
    // Every value other than black counts as red. Red moves first, so the turn is the own one at
    // once for red only, and the own side is placed at the bottom.
    const bool black = stcol == KXCC_COL_BK;
    self_color = black ? KXCC_COL_BK : KXCC_COL_RD;
    Game_Turn = !black;
    set_IsRedDown(!black);
    Mng_Mode = kModPlay;
    Is_InDiscont = false;
    clear_AddMark();
    to_iniStones();
    Is_ChgDiscuss = false;
}

// Drops a half-made selection too, and repaints the marks so that its frame does not stay on the
// finished board.
void TKXCCGMPlayMng::game_Over() {
    Mng_Mode = kModOver;
    Is_InDiscont = false;
    Is_ChgDiscuss = false;
    sel_pos = QPoint(-1, -1);
    repaint_Mark();
}

// Remembers the mode in temp_mod, from which set_GmContinue restores it.
void TKXCCGMPlayMng::set_GmPause() {
    temp_mod = Mng_Mode;
    Mng_Mode = kModPause;
}

void TKXCCGMPlayMng::set_GmContinue() { Mng_Mode = temp_mod; }

// Plays the other side's move and hands the turn to the own side. The selection is dropped even
// when the move is refused.
qint32 TKXCCGMPlayMng::rec_GoStone(QPoint srcpt, QPoint dstpt) {
    const qint32 result = go_Stone(srcpt, dstpt);
    sel_pos = QPoint(-1, -1);
    // A refused move leaves the turn where it was.
    if (result != KXCC_MV_ILLEGAL) Game_Turn = true;
    repaint_Mark();
    return result;
}

bool TKXCCGMPlayMng::goBack_OneStep() { return goBack_OneStepBase(); }

// ---- loading a record ----

void TKXCCGMPlayMng::ini_QPAllInfo(const TKXCChsGameRuleInfo& rf, const QString& gmdt, const QString& gmlc,
                                   const QString& gmrdnk, const QString& gmrdlv, const QString& gmbknk,
                                   const QString& gmbklv, const QString& gmovrst, const QList<CXCCMovPs>& strec) {
    // The old record is cleared before the new attributes go in, and the moves are then replayed
    // from the opening position without drawing.
    record_.initial_sgf();
    record_.set_QiPuAttrInfo(&rf, gmdt, gmlc, gmrdnk, gmrdlv, gmbknk, gmbklv, gmovrst, QString());
    the_board().ini_StoneToBoard();
    ini_StonesAndData();
    // Moves the rules refuse end the record where they begin.
    QList<CXCCMovPs> played;
    for (const CXCCMovPs& move : strec) {
        if (go_LogicStone(move.src_pos, move.dst_pos) == KXCC_MV_ILLEGAL) break;
        played.append(CXCCMovPs(move.src_pos, move.dst_pos));
    }
    // Only the moves that were really played are stored, so recordMoves() matches the position on
    // the board. With a refused 31st move the record keeps 30.
    record_.set_StepList(played);
    if (!played.isEmpty()) to_ResizeBdSize();
    Is_ChgDiscuss = false;
}

void TKXCCGMPlayMng::ini_QPAllInfoByCtnGm(const TKXCChsGameRuleInfo& rf, const QString& gmdt, const QString& gmlc,
                                          const QString& gmrdnk, const QString& gmrdlv, const QString& gmbknk,
                                          const QString& gmbklv, const QString& gmovrst, const QList<CXCCMovPs>& strec,
                                          qint32 sfcol) {
    const bool black = sfcol == KXCC_COL_BK;
    self_color = black ? KXCC_COL_BK : KXCC_COL_RD;
    set_IsRedDown(!black);
    Is_InDiscont = false;
    ini_QPAllInfo(rf, gmdt, gmlc, gmrdnk, gmrdlv, gmbknk, gmbklv, gmovrst, strec);
    // Red makes the odd-numbered moves, so after 7 moves black is to play: Game_Turn becomes true
    // for black and false for red.
    const bool oddMoves = recordMoves() % 2 == 1;
    Game_Turn = black ? oddMoves : !oddMoves;
    // Set after the loading, which leaves the mode alone.
    Mng_Mode = kModPlay;
    Is_ChgDiscuss = false;
}

// ---- review ----

void TKXCCGMPlayMng::fupan_Begin() { fupan_Mid_Single(recordMoves()); }

// Starts from the opening position with both counters at 0 and then jumps to stdx. The review mode
// must be set before the jump, since doqp_goJump refuses in any other mode.
void TKXCCGMPlayMng::fupan_Mid_Single(qint32 stdx) {
    set_IsRedDown(true);
    clear_AddMark();
    Index_QPStep = 0;
    Index_StdStep = 0;
    Mng_Mode = kModReview;
    the_board().ini_StoneToBoard();
    ini_StonesAndData();
    doqp_goJump(stdx);
}

// Rebuilds a variation in progress: first the record position, then the study moves, then the
// marks. The mode has to change before the moves, because dofp_recGoStone ignores them outside a
// study and does the counting of Index_StdStep.
void TKXCCGMPlayMng::fupan_Mid_Study(qint32 stdx, const QList<CXCCMovPs>& strec, const QList<KXCC_MARK>& mkrec) {
    fupan_Mid_Single(stdx);
    Mng_Mode = kModStudy;
    Index_StdStep = 0;
    for (const CXCCMovPs& move : strec) dofp_recGoStone(move.src_pos, move.dst_pos);
    for (const KXCC_MARK& mark : mkrec) AddMark_ToBoard(mark.mk_pos.x(), mark.mk_pos.y(), mark.mk_val);
}

bool TKXCCGMPlayMng::do_BeginStudy() {
    if (Mng_Mode != kModReview) return false;
    Mng_Mode = kModStudy;
    // Index_QPStep is left as it is; it is the position to which do_EndStudy returns.
    Index_StdStep = 0;
    return true;
}

// Takes back just the moves of the variation, without drawing, so the board ends at the record
// position where the study began. One redraw at the end shows it.
bool TKXCCGMPlayMng::do_EndStudy() {
    if (Mng_Mode != kModStudy) return false;
    clear_AddMark();
    while (Index_StdStep > 0 && go_LogicBackOneStep()) --Index_StdStep;
    Mng_Mode = kModReview;
    Index_StdStep = 0;
    to_ResizeBdSize();
    return true;
}

// The record move at Index_QPStep, drawn or not; false at the end.
bool TKXCCGMPlayMng::recordStepAt(bool draw) {
    if (Index_QPStep < 0 || Index_QPStep >= recordMoves()) return false;
    const CXCCMovPs& move = record_.stone_id.at(Index_QPStep);
    const qint32 result = draw ? go_Stone(move.src_pos, move.dst_pos) : go_LogicStone(move.src_pos, move.dst_pos);
    if (result == KXCC_MV_ILLEGAL) return false;
    // Advanced only after a move was played, so the index never runs ahead of the board.
    ++Index_QPStep;
    return true;
}

bool TKXCCGMPlayMng::doqp_goNext() {
    if (Mng_Mode != kModReview || recordMoves() == 0) return false;
    return recordStepAt(true);
}

// Plays up to five moves undrawn and redraws once; from move 18 of 20 it plays two.
bool TKXCCGMPlayMng::doqp_goNext5() {
    if (Mng_Mode != kModReview || Index_QPStep < 0 || recordMoves() == 0) return false;
    for (int i = 0; i < kFiveSteps && recordStepAt(false); ++i) {}
    to_ResizeBdSize();
    return true;
}

bool TKXCCGMPlayMng::doqp_goEnd() {
    if (Mng_Mode != kModReview || Index_QPStep < 0 || Index_QPStep >= recordMoves()) return false;
    while (recordStepAt(false)) {}
    to_ResizeBdSize();
    return true;
}

// Walks forward or back from the current move, so a jump from 12 to 7 takes back five. A target
// beyond the record stops at its end, a negative one at 0.
bool TKXCCGMPlayMng::doqp_goJump(qint32 stdx) {
    if (Mng_Mode != kModReview || Index_QPStep < 0 || recordMoves() == 0) return false;
    if (stdx == Index_QPStep) return true;
    while (Index_QPStep < stdx && recordStepAt(false)) {}
    while (Index_QPStep > stdx && Index_QPStep > 0 && go_LogicBackOneStep()) --Index_QPStep;
    to_ResizeBdSize();
    return true;
}

// Picks the counter of the current mode: in a study it stops at 0, so stepping back cannot eat
// into the record moves below the variation.
bool TKXCCGMPlayMng::doqp_goPres() {
    qint32* index = Mng_Mode == kModReview ? &Index_QPStep : Mng_Mode == kModStudy ? &Index_StdStep : nullptr;
    if (!index || *index <= 0 || !goBack_OneStepBase()) return false;
    --*index;
    return true;
}

bool TKXCCGMPlayMng::doqp_goPres5() {
    qint32* index = Mng_Mode == kModReview ? &Index_QPStep : Mng_Mode == kModStudy ? &Index_StdStep : nullptr;
    if (!index || *index <= 0) return false;
    // The counter drops once for each move taken back, and the loop ends early at 0.
    for (int i = 0; i<kFiveSteps&& * index> 0 && go_LogicBackOneStep(); ++i) --*index;
    to_ResizeBdSize();
    return true;
}

bool TKXCCGMPlayMng::doqp_goStart() {
    if (Mng_Mode == kModReview) {
        if (Index_QPStep <= 0 || recordMoves() == 0) return false;
        // Review rebuilds the starting position instead of taking moves back; a record with set-up
        // pieces starts from those. In a study only the variation is undone.
        Index_QPStep = 0;
        if (!record_.add_stones.isEmpty())
            the_board().ini_BoardByAddStones(record_.add_stones);
        else
            the_board().ini_StoneToBoard();
        ini_StonesAndData();
        return true;
    }
    if (Mng_Mode != kModStudy || Index_StdStep <= 0) return false;
    while (Index_StdStep > 0 && go_LogicBackOneStep()) --Index_StdStep;
    to_ResizeBdSize();
    return true;
}

// Plays a received study move without calling the host, so it is not sent out again. A refused
// move is not counted.
void TKXCCGMPlayMng::dofp_recGoStone(QPoint srcpt, QPoint dstpt) {
    if (Mng_Mode != kModStudy) return;
    const qint32 result = go_Stone(srcpt, dstpt);
    sel_pos = QPoint(-1, -1);
    if (result != KXCC_MV_ILLEGAL) ++Index_StdStep;
}

// ---- letter marks ----

void TKXCCGMPlayMng::drawMark(const KXCC_MARK& mark) {
    // Marks are stored in model squares and converted at each drawing, so they follow a turned
    // board.
    const QPoint screen = modelToScreen(mark.mk_pos);
    paint_ctrl().Draw_ChrMark(screen.x(), screen.y(), mark.mk_val);
}

void TKXCCGMPlayMng::AddMark_ToBoard(qint32 x, qint32 y) {
    const QPoint square(x, y);
    if (marks_.size() >= kMostMarks || !is_CCBoardPos(square)) return;
    // The letter follows from the number of marks: with two present the third gets 'A' + 2, which
    // is C. The limit of 26 ends the row at Z.
    const KXCC_MARK mark{square, QString(QChar(char16_t(u'A' + marks_.size())))};
    marks_.append(mark);
    drawMark(mark);
    host_.markBySelf(square, mark.mk_val);
}

// The variant for marks that come with their text; unlike the other one it does not notify the
// host.
void TKXCCGMPlayMng::AddMark_ToBoard(qint32 x, qint32 y, const QString& adchr) {
    const QPoint square(x, y);
    if (!is_CCBoardPos(square)) return;
    const KXCC_MARK mark{square, adchr};
    marks_.append(mark);
    drawMark(mark);
}

void TKXCCGMPlayMng::clear_AddMark() {
    marks_.clear();
    paint_ctrl().clrDraw_ChrNumMarks();
}

void TKXCCGMPlayMng::dofp_setAddCharMode(bool isadd) {
    add_mode = Mng_Mode == kModStudy && Is_ChgDiscuss && isadd ? kAddMark : kAddNone;
}

void TKXCCGMPlayMng::redrawMarks() {
    paint_ctrl().clrDraw_ChrNumMarks();
    for (const KXCC_MARK& mark : marks_) drawMark(mark);
}

// ---- view ----

void TKXCCGMPlayMng::to_ResizeBdSize() {
    // The base goes first, since laying the board out again wipes the letter layer.
    TKXCCShowManagerInterface::to_ResizeBdSize();
    if (Mng_Mode == kModStudy) redrawMarks();
}

void TKXCCGMPlayMng::to_TrsBoard() {
    set_IsRedDown(!get_IsRedDown());
    to_ResizeBdSize();
}

// ---- the mouse ----

void TKXCCGMPlayMng::tryMove(QPoint model) {
    // Copied before the move, so the host gets the source square whatever becomes of sel_pos.
    const QPoint from = sel_pos;
    const qint32 result = go_Stone(from, model);
    if (result == KXCC_MV_ILLEGAL) {
        sel_pos = QPoint(-1, -1);
        repaint_Mark();
        return;
    }
    Game_Turn = false;
    // A study move is reported and counted, and the letters go because they belonged to the
    // position before it. A game move goes to the host with its board result instead.
    if (Mng_Mode == kModStudy) {
        host_.studyMoveBySelf(from, model);
        ++Index_StdStep;
        clear_AddMark();
        return;
    }
    host_.goStoneBySelf(from, model, result);
}

// A study accepts clicks only while Is_ChgDiscuss is set, and letter mode takes precedence over
// moving. In a game the click needs the own turn and no interruption.
void TKXCCGMPlayMng::click_Square(QPoint model) {
    if (!is_CCBoardPos(model)) return;
    if (Mng_Mode == kModStudy) {
        if (!Is_ChgDiscuss) return;
        if (add_mode == kAddMark) {
            AddMark_ToBoard(model.x(), model.y());
            return;
        }
    } else if (Mng_Mode != kModPlay || !Game_Turn || Is_InDiscont) {
        return;
    }
    // In a game only the own pieces are picked; in a variation either side.
    if (pickOrTarget(model, Mng_Mode == kModPlay ? self_color : 0)) tryMove(model);
}

void TKXCCGMPlayMng::ShowCtrl_MNGMouseDown(QMouseEvent& event) {
    if (const auto model = clickedSquare(event)) click_Square(*model);
}

// Mirrors the conditions of click_Square, so hovering reacts only where a click would; keep the
// two in step.
bool TKXCCGMPlayMng::hoverActs() const {
    if (Mng_Mode == kModPlay) return Game_Turn && !Is_InDiscont;
    return Mng_Mode == kModStudy && Is_ChgDiscuss;
}

void TKXCCGMPlayMng::ShowCtrl_MNGMouseMove(QMouseEvent& event) {
    if (!hoverActs()) return;
    const QPoint pos = event.position().toPoint();
    to_Paint_MouseMove(pos.x(), pos.y());
}

}  // namespace cchess
