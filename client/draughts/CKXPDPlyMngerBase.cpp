/*
 * Runs a game in progress on the board, for one of its two players or for a watcher. Own moves
 * come from the mouse handlers through playSelf, are made on the board, then copied into the
 * record and announced to the room. Moves of others arrive as text, are checked by replaying the
 * record on a scratch board, and are recorded before the visible board follows. Starting a game
 * resets the state, fills record and board, and only then assigns sides, because that last step
 * repaints.
 */
#include "CKXPDPlyMngerBase.h"

#include "client/draughts/core/TKXPdPdnParser.h"
#include "client/protocol/CKXPDRoomTargets.h"

namespace draughts {

namespace {

// A move of the game goes into the record as the board writes an own move:
// start, "-" or "x", end. The landing squares stay with it for replaying.
void toRecordedForm(TPDPdnDsc& dsc) { dsc.pdn_dsc_all = dsc.pdn_dsc_simp; }

}  // namespace

TKXPDPlyMngerBase::TKXPDPlyMngerBase(QWidget* owner, const TKXPDShowServices& services, const TKXPDPlayServices& play)
    : TKXPDSMngItfc(owner, services), play_(play) {}

// Any value but the two colours means watching. self_color is then -1, so comparisons with the
// side to move fail.
void TKXPDPlyMngerBase::game_setSelfActor(qint32 ussts) {
    UsTp_Self = ussts;
    if (ussts == PD_COL_WHITE || ussts == PD_COL_BLACK) {
        self_color = ussts;
        Mng_Mode = PD_MNG_GAME_SELF;
    } else {
        self_color = -1;
        Mng_Mode = PD_MNG_GAME_WATCH;
    }
}

// Game_Turn is cleared here because the watcher branch of takeSides leaves it alone. Without an
// isOnline callback both players count as connected.
void TKXPDPlyMngerBase::startCommon(const TKXPDGmRuleIf& ruleinfo, const QString& fstusid, const QString& sctusid) {
    stopAnimation();
    game_setRule(ruleinfo);
    set_Selected(nullptr);
    ini_RoadData();
    gm_pdn_rst = PD_RST_NONE;
    Gm_Stauts = PD_GMSTS_PLAYING;
    Game_Turn = false;
    Is_InDiscont = false;
    UsLkOn_Md = PD_LKON_LIVE;
    if (play_.isOnline) Is_InDiscont = !play_.isOnline(fstusid) || !play_.isOnline(sctusid);
}

void TKXPDPlyMngerBase::stopAnimation() { painter().doStop_Move(false); }

// firstTurn tells whether white is to move, and fstusid always gets white. An empty own id is
// never matched, so such a user watches even if a seat id is empty too.
void TKXPDPlyMngerBase::takeSides(const QString& fstusid, const QString& sctusid, bool firstTurn) {
    const QString& self = services().selfUserId;
    if (!self.isEmpty() && fstusid == self) {
        game_setSelfActor(PD_COL_WHITE);
        to_SetWhiteDown(true);
        Game_Turn = firstTurn;
    } else if (!self.isEmpty() && sctusid == self) {
        game_setSelfActor(PD_COL_BLACK);
        to_SetWhiteDown(false);
        Game_Turn = !firstTurn;
    } else {
        game_setSelfActor(-1);
        to_SetWhiteDown(true);
    }
    to_RePaintAll();
    if (Game_Turn) {
        doParse_NowBd();
        doDraw_NowBd();
    }
}

void TKXPDPlyMngerBase::game_Start(const TKXPDGmRuleIf& ruleinfo, const QString& fstusid, const QString& sctusid) {
    startCommon(ruleinfo, fstusid, sctusid);
    record().ini_alldata();
    board().ini_StoneToBoard();
    Is_GmFstTurn = true;
    qp_now_stidx = 0;
    takeSides(fstusid, sctusid, true);
}

// The turn comes from the parity of the move list: after 4 moves white is to move, after 3 black
// is, so a black player then gets Game_Turn.
void TKXPDPlyMngerBase::game_Start(const TKXPDGmRuleIf& ruleinfo, const QString& fstusid, const QString& sctusid,
                                   const QStringList& strec) {
    startCommon(ruleinfo, fstusid, sctusid);
    ini_RmQpInfo(strec);
    Is_GmFstTurn = strec.size() % 2 == 0;
    takeSides(fstusid, sctusid, Is_GmFstTurn);
}

void TKXPDPlyMngerBase::ini_RmQpInfo(const QStringList& strec) {
    record().ini_alldata();
    board().ini_StoneToBoard();
    record().set_StnList(strec);
    for (TPDPdnDsc& mv : record().stone_id) toRecordedForm(mv);
    qp_now_stidx = 0;
    goLogic_End();
}

void TKXPDPlyMngerBase::game_Pause() {
    if (UsTp_Self == PD_COL_WHITE || UsTp_Self == PD_COL_BLACK) Mng_Mode = PD_MNG_GAME_PAUSED;
}

void TKXPDPlyMngerBase::game_Continue() {
    if (UsTp_Self == PD_COL_WHITE || UsTp_Self == PD_COL_BLACK) Mng_Mode = PD_MNG_GAME_SELF;
}

// The index is moved to the end before game_setSelfActor(-1), which wipes the UsTp_Self value this
// test needs.
void TKXPDPlyMngerBase::game_Over() {
    if (UsTp_Self == PD_COL_WHITE || UsTp_Self == PD_COL_BLACK) qp_now_stidx = get_NowStCount();
    game_setSelfActor(-1);
    Game_Turn = false;
    Is_InDiscont = false;
    UsLkOn_Md = PD_LKON_BACK;
    Gm_Stauts = PD_GMSTS_OVER;
    painter().clrDraw_ImgLayer(painter().choiceLayer());
}

void TKXPDPlyMngerBase::playSelf(const TPDMvPsMk* path, const QPoint& dst) {
    if (path)
        doGoStep_Self(*path, dst);
    else
        doGoStep_Self(dst);
}

bool TKXPDPlyMngerBase::doGoStep_Self(const TPDMvPsMk& mvobj, const QPoint& dstpt) {
    TPDMvPsMk path = mvobj;
    if (go_OneStep(path, dstpt, true) <= 0) return false;
    return afterSelfMove();
}

bool TKXPDPlyMngerBase::doGoStep_Self(const QPoint& dstpt) {
    if (!selected()) return false;
    if (go_OneStep(selected()->st_pt, dstpt, true) <= 0) return false;
    return afterSelfMove();
}

// The move is read back from the board's history, so the record holds it as the board wrote it.
// Record and turn flags are updated before the room is told, so its handler finds them current.
bool TKXPDPlyMngerBase::afterSelfMove() {
    if (const std::optional<TPDPdnDsc> dsc = board().history().crt_LstMvQPPdnDsc()) record().stone_id.append(*dsc);
    Game_Turn = false;
    Is_GmFstTurn = !Is_GmFstTurn;
    if (TKXPDRoomFrameTarget* room = findRoom()) room->doGm_GoStn_Self();
    return true;
}

// Returns the colour to move after the recorded moves, or 0 if one of them, or dsc, cannot be
// played. The visible board is not touched, so it may be showing an earlier position. The mover is
// read before dsc is tried, since playing dsc would pass the turn.
qint32 TKXPDPlyMngerBase::recordMover(const TPDPdnDsc* dsc) const {
    TKXPDBoard check;
    check.ini_StoneToBoard(record().add_stones, record().isfst_wt);
    for (const TPDPdnDsc& mv : record().stone_id)
        if (check.doMvStn_Dt(&mv, false) <= 0) return 0;
    const qint32 mover = check.nowCol();
    if (dsc && check.doMvStn_Dt(dsc, false) <= 0) return 0;
    return mover;
}

// Derives the turn from the record. If the record cannot be replayed, both flags keep their
// values; a watcher never gets Game_Turn.
void TKXPDPlyMngerBase::sync_Turn() {
    const qint32 toMove = recordMover(nullptr);
    if (toMove == 0) return;
    Is_GmFstTurn = toMove == PD_COL_WHITE;
    Game_Turn = (Mng_Mode == PD_MNG_GAME_SELF || Mng_Mode == PD_MNG_GAME_PAUSED) && toMove == self_color;
}

// On refusal the result is false, outsimp is empty and the record is unchanged.
bool TKXPDPlyMngerBase::doGoStep_Other(const QString& pdnstr, QString* outsimp) {
    if (outsimp) outsimp->clear();
    std::optional<TPDPdnDsc> dsc = TKXPdPdnParser::doGet_PdnStUnit(pdnstr);
    // A move the rules refuse after the game so far is dropped like an unreadable one.
    const qint32 mover = dsc ? recordMover(&*dsc) : 0;
    if (mover == 0) return false;
    // On a player's board the other player moves only the other player's pieces.
    const bool playersBoard = Mng_Mode == PD_MNG_GAME_SELF || Mng_Mode == PD_MNG_GAME_PAUSED;
    if (playersBoard && mover == self_color) return false;
    toRecordedForm(*dsc);
    record().stone_id.append(*dsc);
    // A player's board (also while paused) always shows the whole game.
    if (playersBoard) {
        go_OneStep(*dsc, true);
        Game_Turn = true;
    } else if (UsLkOn_Md == PD_LKON_LIVE) {
        // A watcher looking at earlier moves keeps that position; the new move is only recorded.
        showLiveMove();
    }
    Is_GmFstTurn = mover != PD_COL_WHITE;
    if (outsimp) *outsimp = dsc->pdn_dsc_simp;
    return true;
}

bool TKXPDPlyMngerBase::doSBtn_GoBackOne() {
    if (Mng_Mode != PD_MNG_GAME_SELF || !goBack_OneStepBase()) return false;
    gm_pdn_rst = PD_RST_NONE;
    doParse_NowBd();
    doDraw_NowBd();
    return true;
}

// Asks the board whose turn it is, so after an own move, when the other side is to move, no
// choices are drawn.
void TKXPDPlyMngerBase::isStMv_DrawOver() {
    TKXPDSMngItfc::isStMv_DrawOver();
    if (Mng_Mode == PD_MNG_GAME_SELF && board().nowCol() == self_color) doDraw_NowBd();
}

void TKXPDPlyMngerBase::to_RePaintAll() {
    TKXPDSMngItfc::to_RePaintAll();
    if (Mng_Mode == PD_MNG_GAME_SELF && Game_Turn) doDraw_NowBd();
}

// The base handler sees each press, even when no move can be entered. The cell c is used only once
// canEnterAt has accepted the press.
void TKXPDPlyMngerBase::doMouse_Down(Qt::MouseButton button, qint32 x, qint32 y) {
    TKXPDSMngItfc::doMouse_Down(button, x, y);
    QPoint c;
    if (Mng_Mode == PD_MNG_NONE || !canEnterMove() || !canEnterAt(button, x, y, c)) return;
    doEnter_Move(c, [this](const TPDMvPsMk* path, const QPoint& dst) { playSelf(path, dst); });
}

void TKXPDPlyMngerBase::doSel_Stone(const QPoint& pt) {
    doSel_StoneAndPlay(pt, [this](const TPDMvPsMk* path, const QPoint& dst) { playSelf(path, dst); });
}

void TKXPDPlyMngerBase::doMouse_DblClick() {
    if (Mng_Mode != PD_MNG_GAME_SELF || !selected() || !Game_Turn || Is_InDiscont) return;
    doDblClick_Complete([this](const TPDMvPsMk* path, const QPoint& dst) { playSelf(path, dst); });
}

}  // namespace draughts
