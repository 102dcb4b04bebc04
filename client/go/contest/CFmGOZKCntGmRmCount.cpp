// The contest room's counting and result, clocks, disconnections and heart
// beat, and its tools.

#include "CFmGOZKCntGmRm.h"

#include "client/controls/WebPane.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/model/ModelValues.h"
#include "client/room/ResultMargin.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <cmath>

namespace {

using Mng = TKXGoZKCntGmMng;
// Side numbers for the clocks. They must match the black-first order of the label pairs in
// clockView().
constexpr int kSideBlack = 0;
constexpr int kSideWhite = 1;

}  // namespace

bool TFmGOZKCntGmRm::chineseApp() const { return texts_.isChineseApp(); }

// ---- counting

void TFmGOZKCntGmRm::Btn_AppCalcClick() {
    // Only a player in a running game can ask, and only from normal play, so a request cannot
    // start during a pause or a count.
    if (!is_SelfPlayGming() || mng_->Now_Mod != Mng::kModPlaying) return;
    // The own game pauses while the request is open. The answer ends the pause in
    // dts_RecRspCalc(), by starting the count or by set_GmContinue().
    set_GmPause();
    sender_.dts_GoZKGm_AppCalcReq(get_RoomNum());
}

void TFmGOZKCntGmRm::dts_RecReqCalc(const QString& usid) {
    if (Status_CntGm != kUnderWay) return;
    if (is_SelfGmUser()) {
        const bool agree = ask(text("MSG_GMAPPCALC"), text("MSG_GMAPPCALC"));
        // The own board enters counting before the agreement goes out; a refusal changes nothing
        // here.
        if (agree) gm_DoCalc();
        sender_.dts_GoZKGm_AppCalcRsp(get_RoomNum(), agree);
    } else if (self_ManagesContests()) {
        addGmInfo_ToMemo(QStringLiteral("【") + nickOf(usid) + QStringLiteral("】 ") + text("CAP_APPCALC"));
    }
}

void TFmGOZKCntGmRm::dts_RecRspCalc(const QString& usid, bool isagree) {
    if (Status_CntGm != kUnderWay) return;
    if (is_SelfGmUser()) {
        addGmInfo_ToMemo(text(isagree ? "MSG_GMAPPCALCOK" : "MSG_GMAPPCALCNO"));
        if (isagree)
            gm_DoCalc();
        else
            set_GmContinue();
    } else if (self_ManagesContests()) {
        // Managers follow the players into counting only once the answer is yes; a refusal is
        // merely logged. Other watchers get neither the line nor the count.
        addGmInfo_ToMemo(QStringLiteral("【") + nickOf(usid) + QStringLiteral("】 ") +
                         text(isagree ? "MSG_AGREECALC" : "MSG_REFUSECALCNO"));
        if (isagree) gm_DoCalc();
    }
}

void TFmGOZKCntGmRm::gm_DoCalc() {
    // Both confirmations belong to one counting round. Left over from an earlier round, they would
    // let dts_SndCalcResult() propose a result before this count was confirmed.
    CLOver_Self = CLOver_Other = false;
    timers_->clock_Stop();
    if (!self_ManagesContests()) show_Notice(text("MSG_APPLYCALC"));
    mng_->set_ModeSingleCalc();
    set_GmToolBtnEnb();
    add_CalcResultInfo();
}

void TFmGOZKCntGmRm::dts_markDead(qint32 x, qint32 y, bool fmnet) {
    if (!is_SelfGmUser() && !self_ManagesContests()) return;
    // A mark from the net is applied to the board here, and a negative return means no new count
    // is shown. With fmnet false the board is not touched, only the count is shown again.
    if (fmnet && mng_->game_markDead(x, y, true) < 0) return;
    add_CalcResultInfo();
}

void TFmGOZKCntGmRm::dts_markDBLive(qint32 x, qint32 y, bool fmnet) {
    if (!is_SelfGmUser() && !self_ManagesContests()) return;
    if (fmnet && mng_->game_markDBLive(x, y, true) < 0) return;
    add_CalcResultInfo();
}

void TFmGOZKCntGmRm::add_CalcResultInfo() {
    // The qualified call takes the base manager's own result, bypassing any override in the
    // contest manager.
    add_GameInfo(texts_.calcDetail(countBreakdownOf(mng_->Logic_Board()), mng_->TKXGoGamePlayManager::game_calcResult(),
                                   mng_->Game_Rule()));
}

void TFmGOZKCntGmRm::Btn_SureDeadClick() {
    if (mng_->Now_Mod != Mng::kModCounting) return;
    sender_.dts_GoZKGm_AppCalOver(get_RoomNum());
    CLOver_Self = true;
    addGmInfo_ToMemo(text("MSG_GMCALCOVER"));
    // Leaving kModCounting makes a second click do nothing, so the confirmation is sent once per
    // round.
    mng_->Now_Mod = Mng::kModCountConfirmed;
    set_GmToolBtnEnb();
    // Takes effect only if the opponent confirmed first; otherwise dts_RecCalcOver() makes the
    // same call when that confirmation arrives.
    dts_SndCalcResult();
}

void TFmGOZKCntGmRm::dts_RecCalcOver(const QString& usid) {
    if (Status_CntGm != kUnderWay) return;
    CLOver_Other = true;
    addGmInfo_ToMemo(nickOf(usid) + QStringLiteral("  ") + text("MSG_GMCALCOVER"));
    dts_SndCalcResult();
}

// Only black's client proposes the result, once both sides confirmed.
void TFmGOZKCntGmRm::dts_SndCalcResult() {
    if (!CLOver_Self || !CLOver_Other || mng_->UsTp_Self() != 1) return;
    const TKXGoCountProposal p = texts_.proposal(mng_->TKXGoGamePlayManager::game_calcResult(), mng_->Game_Rule(),
                                                 User1_IsFst ? players_.usnick1 : players_.usnick2,
                                                 User1_IsFst ? players_.usnick2 : players_.usnick1);
    // A margin of 0 is a draw and carries an empty winner id.
    const QString winner = p.margin == 0 ? QString() : p.blackWins ? gmusid_fst : gmusid_sct;
    const QString score = platform::model::shortestDecimal(p.margin);
    if (ask(text("GAME_RULECHN"), p.text)) {
        sender_.dts_GoZKGm_AppResult(get_RoomNum(), winner, score);
        return;
    }
    // Black declined the own proposal, so no result is sent; play resumes instead.
    sender_.dts_GoZKGm_AppGmCtn(get_RoomNum());
    gm_ContinuePlay();
}

void TFmGOZKCntGmRm::dts_RecCalcResult(const QString& winner, const QString& winscore) {
    if (!is_SelfGmUser() || Status_CntGm != kUnderWay) return;
    // A margin that cannot be read counts as 0 and so is put to the user as a draw, as is a winner
    // who is not one of the two players.
    const double v = readResultMargin(winscore).value_or(0);
    QString question;
    if (v == 0 || !is_Player(winner)) {
        question = text("MSG_GAMESTANDOFF") + QStringLiteral("  ") + text("MSG_ACQSURE");
    } else {
        // True when both comparisons agree. If user 2 won and user 1 is not first, false == false
        // gives true: user 2 holds black.
        const bool winnerIsBlack = (winner == players_.usid1) == User1_IsFst;
        question = texts_.agreementText(winnerIsBlack, nickOf(winner), winscore, true, QStringLiteral("  "));
    }
    if (ask(text("GAME_RULECHN"), question)) {
        // Winner and score go back exactly as received, not recalculated from the own board.
        sender_.dts_GoZKGm_AppAgreeRst(get_RoomNum(), winner, winscore);
        return;
    }
    sender_.dts_GoZKGm_AppGmCtn(get_RoomNum());
    gm_ContinuePlay();
}

void TFmGOZKCntGmRm::Btn_CancelDeadClick() {
    sender_.dts_GoZKGm_AppGmCtn(get_RoomNum());
    gm_ContinuePlay();
}

// The common way back to play after a cancelled count, a rejected result or a player's return.
// Counting is undone, a pause is lifted, and in other modes the board stays as it is, while
// confirmations, clock and buttons are still brought up to date.
void TFmGOZKCntGmRm::gm_ContinuePlay() {
    if (!is_SelfGmUser() && !self_ManagesContests()) return;
    if (Status_CntGm != kUnderWay) return;
    const int mode = mng_->Now_Mod;
    if (mode == Mng::kModCounting || mode == Mng::kModCountConfirmed)
        mng_->set_ModeSingleCalcCanCel();
    else if (mode == Mng::kModPaused)
        mng_->game_Continue();
    CLOver_Self = CLOver_Other = false;
    // A running countdown keeps the clock from being started here.
    if (!timers_->countdown_Running()) timers_->clock_Start();
    set_GmToolBtnEnb();
}

// ---- clocks

TKXRunningClock TFmGOZKCntGmRm::runningClock() const {
    TKXRunningClock r;
    // Outside normal play, such as during a count or pause, the default value is returned with no
    // side filled in.
    if (Status_CntGm != kUnderWay || mng_->Now_Mod != Mng::kModPlaying) return r;
    if (RmTp_IsLkON && !mng_->can_ShowStone_ByLkOn()) return r;
    r.side = mng_->Is_BlackTurn ? kSideBlack : kSideWhite;
    r.withSound = true;
    const qint32 own = is_SelfIsFirst();
    // Own colour 2 with white to move gives true. A watcher has -1, which matches neither case.
    r.isOwn = (own == 1 && r.side == kSideBlack) || (own == 2 && r.side == kSideWhite);
    return r;
}

TKXGoClockView TFmGOZKCntGmRm::clockView() const {
    return {{SpTm_BK, SpTm_WT},    {Label_BlackSecCout, Label_WhiteSecCout}, SpTm_DisCnt, &timers_->clocks(), IS_SDPLAY,
            timers_->is_GameOver()};
}

// ---- disconnection

void TFmGOZKCntGmRm::resume_Game() {
    // Players also need their heart beat and board mode restored; watchers only need the clock,
    // and only if stones may be shown to them.
    if (is_SelfGmUser()) {
        timers_->clock_Start();
        timers_->doGm_HeartBeat(true);
        gm_ContinuePlay();
    } else if (mng_->can_ShowStone_ByLkOn()) {
        timers_->clock_Start();
    }
}

void TFmGOZKCntGmRm::dts_GmUsComBack(const TKXZKCtGmGoComeBack& back) {
    if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(back.usid)) add_user(user, false);
    if (!player_Back(back.usid, back.us1Disconnected, back.dscount1, back.us2Disconnected, back.dscount2)) return;
    const bool u1b = User1_IsFst;
    timers_->clock_Stop();
    // The message lists times by pairing, the clocks by colour. If user 1 is not first, black gets
    // bstime2 and periods2.
    timers_->game_setTime(kSideBlack, u1b ? back.bstime1 : back.bstime2, u1b ? back.periods1 : back.periods2);
    timers_->game_setTime(kSideWhite, u1b ? back.bstime2 : back.bstime1, u1b ? back.periods2 : back.periods1);
    timers_->clock_Stop();
    mng_->Is_BlackTurn = back.turn == 1;
    // Own turn means the side to move equals the own colour: for white with back.turn 1, true ==
    // false gives false. Watchers (-1) keep Game_Turn unchanged.
    if (mng_->UsTp_Self() != -1) mng_->Game_Turn = mng_->Is_BlackTurn == (mng_->UsTp_Self() == 1);
    gm_UserDisNet();
}

// ---- tools

void TFmGOZKCntGmRm::Btn_RStudyClick() {
    const std::optional<TKXGoSGFInfo> record = mng_->get_NowStdyManulChs();
    if (!record) return;
    goHost_.toShowStudyDlg_Go(record->create_SgfString(), get_RoomNum(), Now_QPNumID, is_CanDgmMsg, mng_->shown());
}

void TFmGOZKCntGmRm::Btn_ROrbitClick() {
    const int mode = mng_->Now_Mod;
    if (mode == Mng::kModCounting || mode == Mng::kModCountConfirmed) return;
    // The button toggles: a click while an estimate is shown removes it.
    if (mng_->IsOrbit_Judge()) {
        mng_->orbit_cancel();
        return;
    }
    const std::optional<QList<int>> counts = mng_->orbit_calc();
    // Entries 2 and 3 are read below, so a shorter list must stop here.
    if (!counts || counts->size() < 4) return;
    add_GameInfo(texts_.estimateLines(mng_->shown(), counts->at(2), counts->at(3)));
}

void TFmGOZKCntGmRm::rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) { rec_PostedDgm(dgminfo); }

void TFmGOZKCntGmRm::open_PostedDgm(const TKXOrvanSmcDgm& dgm) {
    goHost_.toShowStudyDlg_Dgm(dgm, get_RoomNum(), is_CanDgmMsg);
}
