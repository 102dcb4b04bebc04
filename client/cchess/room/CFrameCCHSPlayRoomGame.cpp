// The life of a game in the Chinese chess play room: pairing, start, moves
// both ways, take-backs, draw offers, resignation, results, the record, and
// the watchers' and returning players' views of a running game.

#include "CFrameCCHSPlayRoom.h"

#include "client/cchess/CDlgCChsQPStudy.h"
#include "client/controls/CKXWebMsgUtil.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/net/CKXGONETTransActionRoot.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"
#include "client/model/GameTypes.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

using namespace cchess;

namespace {

// Transactions the room sends itself.
constexpr qint32 kTrsGoStone = 20020;
// The first field sent with a move is the room number, the second the mover's remaining time, then
// source x, y and target x, y.
constexpr qint32 kTrsRegApp = 20021;
constexpr qint32 kTrsRegRsp = 20022;
constexpr qint32 kTrsSurrender = 20023;
constexpr qint32 kTrsStdOffApp = 20024;
constexpr qint32 kTrsStdOffRsp = 20025;
constexpr qint32 kTrsTimeOver = 20026;
constexpr qint32 kTrsKillKing = 20027;
constexpr qint32 kTrsRuleLoss = 20030;

// Sides of the shared clocks.
constexpr int kSideRed = TKXTwoColourRoomFrame::kSideFirst;
constexpr int kSideBlack = TKXTwoColourRoomFrame::kSideSecond;
// Moves after which the rule prompt of the last move counts.
constexpr qsizetype kRulePromptMoves = 6;

// Game-over animations of the main window.
constexpr qint32 kFlashBlackWins = 1;
constexpr qint32 kFlashRedWins = 3;
constexpr qint32 kFlashBlackLoses = 4;
constexpr qint32 kFlashRedLoses = 6;
// The animation ids are all above zero, because do_RecGmOverRst shows an animation only for a
// positive id and -1 stands for none.
constexpr qint32 kFlashDraw = 7;

// The comparison is case-sensitive, so get_GmOverFlashId converts the code to upper case before
// asking.
bool isDrawResult(const QString& code) { return code == u"ST" || code == u"SJT" || code == u"SEQ"; }
// A code found neither here nor in isDrawResult counts as a loss for red in get_GmOverFlashId, so
// a further winning code for red has to be added to this list.
bool isRedWin(const QString& code) {
    return code == u"RL+" || code == u"RM+" || code == u"RT+" || code == u"RR+" || code == u"RJ+";
}

}  // namespace

// ---- helpers

void TFrameCCHSPlayRoom::sendTrs(qint32 trsid, const QStringList& fields) {
    services_.trsRoot().do_SendTrs(trsid, fields);
}

QString TFrameCCHSPlayRoom::sysNotice(const QString& text) const {
    return host().webMsgs().get_NmMngSysWebMsg(text, true);
}

bool TFrameCCHSPlayRoom::own_Turn() const { return mng_->Game_Turn; }

// A player's turn is known from the board manager: when black is the own colour and it is not the
// own turn, false == false gives true, so red moves. A watcher has no own turn and relies on
// Is_BlackTurn, which doother_GoStone and the entry methods keep up to date.
bool TFrameCCHSPlayRoom::red_ToMove() const {
    if (SFRM_TYPE == kRmTpPlay) return own_Turn() == mng_->self_IsRed();
    return !Is_BlackTurn;
}

// The board keeps its moves after the end, as the record is filled from them, so the count is
// forced to 0 once no game is running.
qint32 TFrameCCHSPlayRoom::get_GameStones() const {
    return Is_InGaming_ ? qint32(mng_->the_board().history().count()) : 0;
}

// Gives -1 to anyone who is not one of the two players. The test for an empty id keeps an unfilled
// black seat from matching, and a player not found on the black seat counts as red.
qint32 TFrameCCHSPlayRoom::is_SelfIsFirst() const {
    if (!is_SelfGmUser()) return -1;
    return !seatPlayer(kSideBlack).usid.isEmpty() && seatPlayer(kSideBlack).usid == selfId() ? KXCC_COL_BK
                                                                                             : KXCC_COL_RD;
}

// The manager's state and the clocks have to stop together; set_GmContinue is the counterpart.
void TFrameCCHSPlayRoom::set_GmPause() {
    mng_->set_GmPause();
    timers_->clock_Stop();
}

void TFrameCCHSPlayRoom::set_GmContinue() {
    mng_->set_GmContinue();
    // Resuming after the game has ended must not set the clocks going again.
    if (Is_InGaming_) timers_->clock_Start();
}

// ---- waiting, pairing and consultation

void TFrameCCHSPlayRoom::set_ModeWait() {
    mng_->Mng_Mode = Mng::kModWait;
    set_RdyBtns(true, true, true);
    is_rm_gming = false;
}

void TFrameCCHSPlayRoom::set_RMType_GMPlay() {
    SFRM_TYPE = kRmTpPlay;
    set_ButtonOpe();
}

void TFrameCCHSPlayRoom::set_RMType_GMLkOn() {
    SFRM_TYPE = kRmTpPlayWatch;
    set_ButtonOpe();
}

void TFrameCCHSPlayRoom::add_Mainuser(const TKXGoUserInfo& owner, const TKXGoUserInfo& challenger) {
    set_UserRoom(&owner);
    set_UserChallenger(&challenger);
    // The own user is skipped here and only the others are added, with the flag telling whether
    // the added user is the owner.
    for (const TKXGoUserInfo* user : {&owner, &challenger})
        if (user->user_id != selfId()) add_user(user, user == &owner);
    show_PairedPlayers();
}

void TFrameCCHSPlayRoom::set_GmRule(const TKXCChsGameRuleInfo& rule) {
    // The rematch mark belongs to this room and not to the rule received, so it is saved and put
    // back around the copy. Without this a new rule could lose the mark that dRec_GmUsPair looks
    // at.
    const bool rematch = gmRule_.is_regm;
    gmRule_.set_Rule(&rule);
    gmRule_.is_regm = rematch;
    mng_->GM_RuleInfo.set_Rule(&rule);
}

void TFrameCCHSPlayRoom::set_GmConsultFalse(bool isself) {
    set_RMType_GMLkOn();
    set_UserChallenger(nullptr);
    set_RdyBtns(!is_SelfInGmRdy(), true, true);
    // The cancel notice is meant for the side that did not cancel itself.
    if (!isself) add_GameInfo(text("MSG_GAMEPLAYCANCEL"), false);
}

// Both players and watchers get here. Everyone ends a running review and sees the new pair, only
// the two paired users go into consultation, and only the owner goes on to open the dialog for the
// game rules.
void TFrameCCHSPlayRoom::dRec_GmUsPair(const QString& ownid, const QString& chgid, bool canctgm) {
    TKXPlayRoomFrame::dRec_GmUsPair(ownid, chgid, canctgm);
    // Read before the review is closed below, so that it describes the state the pairing found.
    // Whoever led gets the board back to the starting position with red at the bottom.
    const bool wasLeading = is_SelfRMOwner() || review().is_SelfChgDiscuss();
    review().set_CanDiscuss(false);
    if (Is_Discuss()) review().end_Review();
    if (wasLeading) {
        set_RMType_GMLkOn();
        mng_->set_IsRedDown(true);
        mng_->to_iniStones();
    }
    set_UserRoom(seatUser(ownid));
    set_UserChallenger(seatUser(chgid));
    show_PairedPlayers();
    doUs_LstVw_Update_DoRdy(ownid, false);
    doUs_LstVw_Update_DoRdy(chgid, false);
    if (selfId() != ownid && selfId() != chgid) return;
    set_RdyBtns(true, false);
    mng_->Mng_Mode = Mng::kModConsult;
    if (selfId() != ownid) return;
    TKXCChsTrsBean* handler = services_.cchsTrsBean();
    if (!handler) return;
    // The mark is set at the end of a game and removed again if the player declines or the next
    // game starts. While it stands, the last rule is proposed again and no game kind is asked for.
    if (gmRule_.is_regm) {
        TKXCChsGameRuleInfo rule;
        rule.set_Rule(&gmRule_);
        // A rated rule is proposed again as a friendly one when canctgm is false. Only the local
        // copy changes; gmRule_ keeps its kind.
        if (rule.game_type == kGameKindRated && !canctgm) rule.game_type = kGameKindFriendly;
        handler->dotrs_CChsFirstShowGmConsultDlg(get_RoomNum(), rule, chgid);
        return;
    }
    qint32 kind = 2;
    if (canctgm) {
        const TKXGoUserInfo* challenger = USER_CHALLENGER();
        if (!challenger) {
            set_RdyBtns(true, true, true);
            return;
        }
        // The scope covers the question about the game kind and ends with this block, before the
        // consultation dialog is requested. An answer of 0 leaves without opening that dialog.
        BusyScope busy(*this);
        kind = services_.choose_GameKind(challenger->user_nickname, challenger->usScore_CC);
        if (kind == 0) return;
    }
    handler->dotrs_CChsFirstShowGmConsultDlg(get_RoomNum(), kind, chgid);
}

// ---- the start

void TFrameCCHSPlayRoom::start_Clocks() { timers_->start_Game({gmRule_.time_base, 0, 0, gmRule_.time_step}); }

void TFrameCCHSPlayRoom::set_Clocks(qint32 rdlftm, qint32 bklftm) {
    // A remaining time of zero or less is passed on as -1, while for example 300 stays 300.
    // doself_GoStone adds no step time to a negative base.
    const auto running = [](qint32 v) { return v <= 0 ? -1 : v; };
    timers_->set_ReturnTimes({gmRule_.time_base, 0, 0, gmRule_.time_step}, running(rdlftm), 0, running(bklftm), 0);
}

// Both players run this when their game begins. The rule must already be in gmRule_, with
// stone_col holding the own colour, because the manager, the seats, the take-back count and the
// clocks are all set from it.
void TFrameCCHSPlayRoom::set_GmStart() {
    if (Is_Discuss()) review().end_Review();
    playHost().set_GmResting(false);
    mng_->Is_InDiscont = false;
    timers_->dotm_stopdisconnect();
    review().set_CanDiscuss(false);
    mng_->GM_RuleInfo.set_Rule(&gmRule_);
    show_GmInfoByRule(gmRule_);
    const qint32 colour = gmRule_.stone_col;
    add_GameInfo(colour == KXCC_COL_BK ? text("GAME_READYOTHERGO") : text("GAME_READYGO"), false);
    if ((colour == KXCC_COL_RD || colour == KXCC_COL_BK) && USER_ROOM() && USER_CHALLENGER()) {
        self_IsRed = is_SelfRMOwner() == (colour == KXCC_COL_RD);
        set_PlayersByColour(self_IsRed);
    }
    Is_InGaming_ = true;
    SFRM_TYPE = kRmTpPlay;
    playState().startGame(gmRule_.regt_count);
    mng_->game_Start(colour);
    // The rematch mark is used up once the game has begun; do_RecGmOverRst sets it again at the
    // end.
    gmRule_.is_regm = false;
    show_GmRstFlag(QString());
    start_Clocks();
    timers_->doGm_HeartBeat(true);
    set_ButtonOpe();
    Panel_LeftBotmBase->show();
    set_AllUsCnlRdy();
    is_rm_gming = true;
    Pnl_GmRdy->hide();
    doUs_LstVw_ReDrawAll();
    mng_->Manul_Chs().game_result.clear();
    gm_ovrst_.clear();
    // Together with the room number this identifies the game a study window belongs to. Raising it
    // keeps moves of the new game out of a window opened on an earlier one.
    ++Now_QPNumID_;
    playHost().update_FormCaption();
}

void TFrameCCHSPlayRoom::ini_RmInfo_BegLkOn(const QString& rdusid, const QString& bkusid,
                                            const TKXCChsGameRuleInfo& gmrule) {
    if (Is_Discuss()) review().end_Review();
    if (!USER_ROOM()) {
        exit_Room();
        return;
    }
    // The owner's seat must already be filled. The message names the players by colour, so the
    // rival is whichever id is not the owner's: with the owner on red it is bkusid.
    const bool ownerIsRed = USER_ROOM()->user_id == rdusid;
    const TKXGoUserInfo* rival = seatUser(ownerIsRed ? bkusid : rdusid);
    if (!rival) {
        exit_Room();
        return;
    }
    set_UserChallenger(rival);
    set_PlayersByColour(ownerIsRed);
    set_GmRule(gmrule);
    gmRule_.is_regm = false;
    show_GmInfoByRule(gmRule_);
    SFRM_TYPE = kRmTpPlayWatch;
    Is_InGaming_ = true;
    // The watched game starts from the initial position, where red moves first.
    Is_BlackTurn = false;
    mng_->Mng_Mode = Mng::kModWait;
    mng_->set_IsRedDown(true);
    mng_->to_iniStones();
    show_GmRstFlag(QString());
    start_Clocks();
    set_ButtonOpe();
    set_AllUsCnlRdy();
    is_rm_gming = true;
    Pnl_GmRdy->hide();
    doUs_LstVw_ReDrawAll();
    mng_->Manul_Chs().game_result.clear();
    gm_ovrst_.clear();
    ++Now_QPNumID_;
    playHost().update_FormCaption();
}

void TFrameCCHSPlayRoom::ini_RecordView(const TKXCChsGameRuleInfo& gmrule, const QList<CXCCMovPs>& strec,
                                        const QString& rdnick, const QString& bknick, qint32 rdlevel, qint32 bklevel,
                                        const QString& ovrst) {
    const QString now = TKXGoUtils::get_NowDatetimeString(playHost().clock());
    mng_->set_IsRedDown(true);
    mng_->ini_QPAllInfo(gmrule, now, text("APP_TITLE"), rdnick, QString::number(rdlevel), bknick,
                        QString::number(bklevel), ovrst, strec);
}

// Shows a watcher a game already under way. The seats are filled first, since their state decides
// the rest: with neither player present the room is left, with one missing the game is shown as
// interrupted.
void TFrameCCHSPlayRoom::ini_RmInfo_SAT(const TKXCChsGameRuleInfo& gmrule, const QList<CXCCMovPs>& strec,
                                        const QString& rmowner, const QString& rmrival, const QString& rdnick,
                                        const QString& bknick, qint32 rdlev, qint32 bklev, bool owisRed, qint32 owlftm,
                                        qint32 rvlftm) {
    set_GmRule(gmrule);
    set_GmUsRmShowInfo(rmowner, rmrival, rdnick, bknick, rdlev, bklev, owisRed);
    const bool ownerKnown = USER_ROOM() != nullptr;
    const bool rivalKnown = USER_CHALLENGER() != nullptr;
    if (!ownerKnown && !rivalKnown) {
        exit_Room();
        return;
    }
    show_GmInfoByRule(gmRule_);
    ini_RecordView(gmrule, strec, rdnick, bknick, rdlev, bklev, QString());
    SFRM_TYPE = kRmTpPlayWatch;
    Is_InGaming_ = true;
    // Red makes the odd moves, so an odd count means black is next: after 5 moves red has made 3
    // and black 2.
    Is_BlackTurn = mng_->Manul_Chs().stone_id.size() % 2 == 1;
    show_GmRstFlag(QString());
    // Times arrive by owner and rival but the clocks are kept by colour. With the owner on black,
    // red gets rvlftm and black gets owlftm.
    set_Clocks(owisRed ? owlftm : rvlftm, owisRed ? rvlftm : owlftm);
    set_ButtonOpe();
    is_rm_gming = true;
    Pnl_GmRdy->hide();
    doUs_LstVw_ReDrawAll();
    if (ownerKnown && rivalKnown) return;
    // An absent player is treated just like one who drops out during play, so the clocks set above
    // are stopped and the usual disconnect handling takes over.
    timers_->clock_Stop();
    dotrs_SOneDisConnect(ownerKnown ? rmrival : rmowner, QString());
}

// Shows a game that is already over: the record is loaded together with its result, and with
// Is_InGaming_ false later moves and results are ignored.
void TFrameCCHSPlayRoom::ini_RmInfo_OVR(const TKXCChsGameRuleInfo& gmrule, const QList<CXCCMovPs>& strec,
                                        const QString& rdnick, const QString& bknick, qint32 rdlevel, qint32 bklevel,
                                        const QString& ovrst, const QString& usownerid) {
    set_UserRoom(seatUser(usownerid));
    set_GmRule(gmrule);
    is_rm_gming = false;
    set_RdyBtns(true, true, true);
    ini_RecordView(gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst);
    ini_GmInfoShow(rdnick, bknick, ovrst, bklevel, rdlevel);
    SFRM_TYPE = kRmTpPlayWatch;
    Is_InGaming_ = false;
    timers_->clock_Stop();
    show_GmRstFlag(ovrst);
    set_ButtonOpe();
}

// ---- moves

void TFrameCCHSPlayRoom::goStoneBySelf(QPoint src, QPoint dst, qint32 rst) {
    if (TKXCChsTrsBean* handler = services_.cchsTrsBean())
        handler->dotrs_CChsGMGoStoneBySelf(get_RoomNum(), src, dst, rst);
}

// The move is already on the board when this runs; here it is timed and reported. A move that ends
// the game is sent first and the ending after it, so the receiver gets them in that order.
void TFrameCCHSPlayRoom::doself_GoStone(QPoint srcpst, QPoint dstpst, qint32 rst) {
    if (rst == KXCC_MV_ILLEGAL || !is_InPlyGming()) return;
    const int own = mng_->self_IsRed() ? kSideRed : kSideBlack;
    qint32 left = timers_->clocks().side(own).Base;
    // The step time is added for each move made: 125 left with a step of 10 becomes 135. A
    // negative base is left as it is.
    if (left >= 0) left += gmRule_.time_step;
    timers_->game_setTime(own, left, 0);
    // Read back from the clock, so the time sent is the one this side now shows.
    left = timers_->clocks().side(own).Base;
    set_ButtonOpe();
    send(kTrsGoStone, {QString::number(get_RoomNum()), QString::number(left), QString::number(srcpst.x()),
                       QString::number(srcpst.y()), QString::number(dstpst.x()), QString::number(dstpst.y())});
    // These three results end the game at once. A draw by rule goes through the handler as a
    // request instead.
    if (rst == KXCC_MV_EATJIANG || rst == KXCC_MV_NOMOVE || rst == KXCC_MV_RULELOSE) {
        set_GmPause();
        sendRoom(rst == KXCC_MV_RULELOSE ? kTrsRuleLoss : kTrsKillKing);
    } else if (rst == KXCC_MV_RULEDRAW) {
        set_GmPause();
        if (TKXCChsTrsBean* handler = services_.cchsTrsBean()) handler->dotrs_CChsGm_AppRuleEqGm(get_RoomNum());
    }
    set_ButtonOpe();
}

void TFrameCCHSPlayRoom::doother_GoStone(const QString& usid, QPoint srcpt, QPoint dstpt, qint32 lefttime) {
    if (!Is_InGaming_) return;
    const qint32 colour = mng_->get_StoneCol(srcpt);
    if (colour != KXCC_COL_RD && colour != KXCC_COL_BK) return;
    // Only the player of the side to move moves.
    const bool redMoves = colour == KXCC_COL_RD;
    // The colour comes from the piece on the source square, so this one test rejects an empty
    // square, a piece of the side not to move, and a sender who does not sit on that side.
    if (redMoves != red_ToMove() || usid != seatPlayer(redMoves ? kSideRed : kSideBlack).usid) return;
    const bool playing = SFRM_TYPE == kRmTpPlay;
    // In the own game only the opponent's pieces are moved by messages, as own moves come through
    // doself_GoStone.
    if (playing && (mng_->Mng_Mode != Mng::kModPlay || colour == mng_->self_color)) return;
    const qint32 result = mng_->rec_GoStone(srcpt, dstpt);
    if (result == KXCC_MV_ILLEGAL) return;
    if (!playing) {
        // After a red move it is black's turn. It must not be set before the check above, which
        // reads it through red_ToMove, nor for a refused move.
        Is_BlackTurn = redMoves;
        if (TDlgCChsQPStudy* study = services_.studyWindowOf(get_RoomNum(), Now_QPNumID_))
            study->doRfsh_GoStep(srcpt, dstpt);
    }
    timers_->game_setTime(redMoves ? kSideRed : kSideBlack, lefttime < 0 ? -1 : lefttime, 0);
    if (!playing) return;
    set_ButtonOpe();
    // This relies on the numeric order of the move results: each one from KXCC_MV_EATJIANG upwards
    // pauses the game, so a new code must be placed with that in mind.
    if (result >= KXCC_MV_EATJIANG) set_GmPause();
    if (result == KXCC_MV_RULELOSE || result == KXCC_MV_RULEDRAW) return;
    const TKXCCHistory& history = mng_->the_board().history();
    if (history.count() >= kRulePromptMoves) toShow_GmRuleInfo(history.stone_movs.back().mv_rule_pmt);
}

// ---- take-backs

bool TFrameCCHSPlayRoom::board_TakeBack() {
    // Two half-moves go back at once, so the same side is to move afterwards: 7 moves become 5.
    // With fewer than two nothing changes and the caller gets false.
    if (mng_->the_board().history().count() < 2) return false;
    mng_->goBack_OneStep();
    mng_->goBack_OneStep();
    return true;
}

void TFrameCCHSPlayRoom::study_TakeBack() {
    // The study window follows the game through doRfsh_GoStep, so it has to be told of a take-back
    // too, or it would keep moves the board no longer has.
    if (TDlgCChsQPStudy* study = services_.studyWindowOf(get_RoomNum(), Now_QPNumID_)) study->doRfsh_RegRet();
}

void TFrameCCHSPlayRoom::game_Resume() {
    set_GmContinue();
    mng_->Mng_Mode = Mng::kModPlay;
}

void TFrameCCHSPlayRoom::Btn_RegretClick() { request_TakeBack(kTrsRegApp); }
void TFrameCCHSPlayRoom::do_RecRegApp() { answer_TakeBack(kTrsRegRsp); }
void TFrameCCHSPlayRoom::do_RecRegRsp(bool isagree) { take_TakeBackAnswer(isagree); }
// The overloads that take a user id serve watchers, who are only told about the request and its
// answer; those without one serve the two players.
void TFrameCCHSPlayRoom::do_RecRegApp(const QString& usid) { watch_Request(usid, "MSG_APPREGRET"); }
void TFrameCCHSPlayRoom::do_RecRegRsp(bool isagree, const QString& usid) { watch_TakeBackAnswer(isagree, usid); }

// ---- draw offers

void TFrameCCHSPlayRoom::Btn_StandOffClick() {
    // A draw can be offered only on the own turn and while the board is in play mode, not during a
    // pause.
    if (!is_InPlyGming() || mng_->Mng_Mode != Mng::kModPlay || !own_Turn()) return;
    offer_Draw(kTrsStdOffApp);
}

void TFrameCCHSPlayRoom::do_RecStdOffApp() { answer_DrawOffer(kTrsStdOffRsp); }
void TFrameCCHSPlayRoom::do_RecStdOffRsp(bool isagree) { take_DrawAnswer(isagree); }
void TFrameCCHSPlayRoom::do_RecStdOffApp(const QString& usid) { watch_Request(usid, "CAP_STANDOFF"); }

void TFrameCCHSPlayRoom::do_RecStdOffRsp(bool isagree, const QString& usid) {
    watch_Answer(usid, isagree ? "MSG_AGREESTDOFF" : "MSG_REFUSESTDOFF", !isagree);
}

// ---- resignation and time-out

void TFrameCCHSPlayRoom::Btn_ToLossClick() {
    if (!is_InPlyGming()) return;
    if (!confirm(text("MSG_ACQSURRD"), text("MSG_ACQSURRD"))) return;
    // The game may have ended while the question was open, so the state is checked again before
    // resigning.
    if (is_InPlyGming()) doself_Surrender();
}

void TFrameCCHSPlayRoom::doself_Surrender() {
    set_GmPause();
    sendRoom(kTrsSurrender);
    // Disabled right after sending, so the button cannot send a second resignation.
    Btn_ToLoss->setEnabled(false);
}

void TFrameCCHSPlayRoom::ownTimeOver() {
    if (!is_InPlyGming() || mng_->Mng_Mode != Mng::kModPlay) return;
    set_GmPause();
    sendRoom(kTrsTimeOver);
    playCue(TKXClockCue::TimeOver);
    set_ButtonOpe();
}

// ---- results

qint32 TFrameCCHSPlayRoom::get_GmOverFlashId(const QString& ovrst) const {
    const QString code = ovrst.toUpper();
    if (code == u"NOUSE") return -1;
    // Watchers get -1 here, which matches neither colour, so they see the winner's animation.
    const qint32 own = SFRM_TYPE == kRmTpPlayWatch ? -1 : gmRule_.stone_col;
    if (isDrawResult(code)) return kFlashDraw;
    // With RT+ a player on black gets kFlashBlackLoses, while red and the watchers get
    // kFlashRedWins.
    if (isRedWin(code)) return own == KXCC_COL_BK ? kFlashBlackLoses : kFlashRedWins;
    return own == KXCC_COL_RD ? kFlashRedLoses : kFlashBlackWins;
}

// Result codes are written from red's side: time run out for red gives RT-, for anyone else RT+.
QString TFrameCCHSPlayRoom::get_TmOverRst(const QString& usid) const {
    return usid == seatPlayer(kSideRed).usid ? QStringLiteral("RT-") : QStringLiteral("RT+");
}

void TFrameCCHSPlayRoom::fill_Record(TKXCCQiPu& record, const QString& ovrst) const {
    record.initial_sgf();
    record.set_QiPuAttrInfo(&gmRule_, TKXGoUtils::get_NowDatetimeString(playHost().clock()), text("APP_TITLE"),
                            seatPlayer(kSideRed).nick, QString::number(seatPlayer(kSideRed).level),
                            seatPlayer(kSideBlack).nick, QString::number(seatPlayer(kSideBlack).level), ovrst,
                            QString());
    const std::vector<CXCCMovPs>& moves = mng_->the_board().history().stone_movs;
    QList<CXCCMovPs> steps;
    steps.reserve(qsizetype(moves.size()));
    // Only source and target squares are copied; the rule prompt and rule result attached to a
    // move stay out of the record.
    for (const CXCCMovPs& move : moves) steps.append(CXCCMovPs(move.src_pos, move.dst_pos));
    record.set_StepList(steps);
}

QString TFrameCCHSPlayRoom::get_LastGmQPInfo() const {
    TKXCCQiPu record(host().langTexts(), services_.levelName());
    // Uses the result kept by do_RecGmOverRst, which is cleared when the next game starts.
    fill_Record(record, gm_ovrst_);
    return record.get_SaveQiPuString();
}

void TFrameCCHSPlayRoom::do_RecGmOverRst(const QString&, const QString& ovrst) {
    if (!Is_InGaming_) return;
    // Cleared before anything else, so that a second result, for instance a time-out after a
    // resignation, finds no running game and is dropped.
    Is_InGaming_ = false;
    review().set_CanDiscuss(false);
    gm_ovrst_ = ovrst;
    const qint32 flash = get_GmOverFlashId(ovrst);
    const QString result = TKXCCQiPu::get_GameOverString(ovrst, host().langTexts());
    timers_->game_Over();
    ShpLabel_DisCont->hide();
    playState().clearRequest();
    mng_->game_Over();
    show_GmRstFlag(ovrst);
    QString notice = result;
    const TKXCCHistory& history = mng_->the_board().history();
    // From six moves on, a reason stored with the last move is added to the notice in brackets, as
    // in "result ( reason )".
    if (history.count() >= kRulePromptMoves && !history.stone_movs.back().mv_rule_rst.isEmpty())
        notice += QStringLiteral(" ( ") + history.stone_movs.back().mv_rule_rst + QStringLiteral(" )");
    add_ChatMsg(host().webMsgs().get_GmRstNtWebMsg(notice));
    add_GameInfo(notice, true);
    is_rm_gming = false;
    set_RdyBtns(true, true, true);
    if (flash > 0) playHost().showDlg_Flash(flash);
    set_ButtonOpe();
    fill_Record(mng_->Manul_Chs(), ovrst);
    // Only own games are written to disk. This has to come before the room type changes below,
    // since a player who is not the owner becomes a watcher there.
    if (SFRM_TYPE == kRmTpPlay) {
        keep_SavedRecord(mng_->Manul_Chs().saveToFile(services_.recordFolder(), services_.utcToday(), nullptr));
    }
    if (!is_SelfRMOwner() || !USER_ROOM()) set_RMType_GMLkOn();
    refresh_UsScmDgm();
    playHost().update_FormCaption();
    if (!is_SelfGmUser()) return;
    SBtn_GmDRdy->setEnabled(false);
    review().fp_RecCanDs();
    // Marked before the question is put; ask_Rematch takes the mark back if the answer is no.
    gmRule_.is_regm = true;
    ask_Rematch();
}

void TFrameCCHSPlayRoom::ask_Rematch() {
    const bool again = ask_Again();
    if (!again) gmRule_.is_regm = false;
}

// ---- lost connections and returns

void TFrameCCHSPlayRoom::dotrs_SOneDisConnect(const QString& usid, const QString& usnick) {
    const bool playing = SFRM_TYPE == kRmTpPlay;
    // Only a player's board is marked as interrupted, but the disconnect timer runs for watchers
    // as well.
    if (playing) mng_->Is_InDiscont = true;
    timers_->dotm_disconnect();
    del_user(usid);
    note_Connection(usnick, "MSG_DISCONNECTSONE", playing, true);
}

// Ends the game without a winner: the code NOUSE yields no animation.
void TFrameCCHSPlayRoom::dotm_gmfail() { do_RecGmOverRst(QString(), QStringLiteral("NOUSE")); }

void TFrameCCHSPlayRoom::dotm_gmtmoverflow(const QString& usid, const QString&) {
    const QString by = USER_ROOM() ? USER_ROOM()->user_id : USER_CHALLENGER() ? USER_CHALLENGER()->user_id : QString();
    do_RecGmOverRst(by, get_TmOverRst(usid));
}

void TFrameCCHSPlayRoom::dotm_ReCCmBackToGmOther(const QString& usid, bool usisown, bool ownisred, qint32 rdlftm,
                                                 qint32 bklftm) {
    const TKXGoUserInfo* user = seatUser(usid);
    if (!user) return;
    // The returned user goes back to the seat they held, and both seats must then be filled or the
    // room is left.
    if (usisown)
        set_UserRoom(user);
    else
        set_UserChallenger(user);
    if (!USER_ROOM() || !USER_CHALLENGER()) {
        exit_Room();
        return;
    }
    // dotrs_SOneDisConnect removed this user from the list, so they are added again.
    add_user(user, usisown);
    set_PlayersByColour(ownisred);
    show_GmRstFlag(QString());
    const bool playing = SFRM_TYPE == kRmTpPlay;
    if (playing) {
        mng_->Is_InDiscont = false;
        timers_->doGm_HeartBeat(true);
        if (mng_->Mng_Mode == Mng::kModPause) set_GmContinue();
        mng_->Mng_Mode = Mng::kModPlay;
        set_ButtonOpe();
    }
    timers_->dotm_stopdisconnect();
    // The times in the message replace the local ones, which may have drifted apart during the
    // interruption.
    set_Clocks(rdlftm, bklftm);
    // Out of sight, the program comes to the front for the returned player.
    if (QWidget* top = window();
        top && (top->isMinimized() || QGuiApplication::applicationState() != Qt::ApplicationActive)) {
        if (top->isMinimized()) top->showNormal();
        top->raise();
        top->activateWindow();
    }
    note_Connection(user->user_nickname, "MSG_DISCTCOMBACK", playing, true);
    doUs_LstVw_ReDrawAll();
}

// Rebuilds the whole room for a player who comes back to their own game: seats, user list, rule,
// counters, board and clocks all come from the message. The seats come first, as colours and names
// are derived from them.
void TFrameCCHSPlayRoom::dotm_ReCCmBackToGmSelf(qint32 rdlftm, qint32 bklftm, const QString& ownerid,
                                                const QString& rivalid, bool ownisbk, qint32 regrmct, qint32 stfcut,
                                                const TKXCChsGameRuleInfo& gmrule, const QList<CXCCMovPs>& strec,
                                                const QStringList& uslist) {
    set_UserRoom(seatUser(ownerid));
    set_UserChallenger(seatUser(rivalid));
    if (!USER_ROOM() || !USER_CHALLENGER()) {
        exit_Room();
        return;
    }
    // Held as local values because add_userList can put other users on the seats, which are filled
    // again from these afterwards.
    const TKXGoUserInfo owner(USER_ROOM());
    const TKXGoUserInfo rival(USER_CHALLENGER());
    is_rm_gming = true;
    Pnl_GmRdy->hide();
    add_userList(uslist);
    // The list names its first user the owner; the message knows better.
    set_UserRoom(&owner);
    set_UserChallenger(&rival);
    for (const TKXGoUserInfo* user : {&owner, &rival})
        if (user->user_id != selfId()) add_user(user, user == &owner);
    set_GmRule(gmrule);
    const bool ownerIsRed = !ownisbk;
    // The own colour follows from two facts: an owner on black gives true == false, so black, and
    // a rival in that same game gives false == false, so red.
    self_IsRed = is_SelfRMOwner() == ownerIsRed;
    gmRule_.stone_col = self_IsRed ? KXCC_COL_RD : KXCC_COL_BK;
    mng_->GM_RuleInfo.set_Rule(&gmRule_);
    show_GmInfoByRule(gmRule_);
    set_PlayersByColour(ownerIsRed);
    // The take-backs still left are used here, not the full number from the rule, so returning
    // does not renew them; the draw offers are restored likewise.
    playState().startGame(regrmct);
    playState().setDrawOffers(stfcut);
    Is_InGaming_ = true;
    SFRM_TYPE = kRmTpPlay;
    // The board is replayed from the moves in the message, and the last argument tells the manager
    // which colour is the own one.
    mng_->ini_QPAllInfoByCtnGm(gmRule_, TKXGoUtils::get_NowDatetimeString(playHost().clock()), text("APP_TITLE"),
                               seatPlayer(kSideRed).nick, QString::number(seatPlayer(kSideRed).level),
                               seatPlayer(kSideBlack).nick, QString::number(seatPlayer(kSideBlack).level), QString(),
                               strec, gmRule_.stone_col);
    show_GmRstFlag(QString());
    set_Clocks(rdlftm, bklftm);
    timers_->doGm_HeartBeat(true);
    set_ButtonOpe();
    doUs_LstVw_ReDrawAll();
    Panel_LeftBotmBase->show();
}
