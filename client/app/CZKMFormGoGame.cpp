// The Go game dispatch of the main window: start and cancel, moves and
// passes, requests, counting, disconnections and referee results.

#include "CZKMFormGoGame.h"

#include "CZKMForm.h"
#include "client/dlgfrms/KeptDialogs.h"
#include "TZKMFormHosts.h"

#include "client/go/CFramePlayGoRoom.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "platform/Clock.h"

#include <QDateTime>

namespace {

// Message numbers for do_SendTrs. The room number is the first text field in each; the second is
// black's user id for the start and the result number for the two judgements.
constexpr qint32 kTrsGameStart = 1007;
constexpr qint32 kTrsNtMngJudge = 2203;
constexpr qint32 kTrsContestJudge = 3700;

}  // namespace

// A message for a closed tab or for a room of another kind is dropped silently. The lambda holds
// room and step by reference, so the guard has to run it before onRoom returns.
template <class Step>
void TZKMFormGoGame::onRoom(qint32 roomid, Step step) const {
    if (TFramePlayGoRoom* room = get_GamePlayRoom(roomid)) guardedDialogStep([&] { step(*room); });
}

// qobject_cast gives null both when no room has the number and when the room found is of another
// class, so callers need one test for both.
TFramePlayGoRoom* TZKMFormGoGame::get_GamePlayRoom(qint32 roomid) const {
    return qobject_cast<TFramePlayGoRoom*>(form_.get_GamePlayRoom(roomid));
}

// Empty while USER_INFO is null; a message with a non-empty user id then counts as another user's
// in the move receivers.
QString TZKMFormGoGame::selfUserId() const { return form_.USER_INFO ? form_.USER_INFO->user_id : QString(); }

// ---- start and cancel

void TZKMFormGoGame::dotrs_ShowGmReqDlg(qint32 roomid, const TKXGOGameRuleInfo& ruleinfo) {
    form_.dotrs_ShowGmReqDlg(roomid, ruleinfo);
}

// The guard lets only the room's owner through, and only with a challenger present, so one side
// alone settles the colours and sends the start. The local game then begins at once, without
// waiting for an answer.
void TZKMFormGoGame::dotrs_GMStart(qint32 roomid) {
    TFramePlayGoRoom* room = get_GamePlayRoom(roomid);
    if (!room || !room->USER_ROOM() || !room->USER_CHALLENGER() || room->USER_ROOM()->user_id != selfUserId()) return;
    TKXGOGameRuleInfo rule = room->Mng_GamePlay().Game_Rule();
    // Colour 0 means undecided, and the parity of the clock's second settles it: at second 34
    // stone_col becomes 1 and the owner is black, at second 35 it becomes 2 and the challenger is.
    // rule is a copy, so set_Rule must put the choice back.
    if (rule.stone_col == 0) {
        rule.stone_col = form_.clock().now().time().second() % 2 == 0 ? 1 : 2;
        room->set_Rule(rule);
    }
    const QString black = rule.stone_col == 1 ? selfUserId() : room->USER_CHALLENGER()->user_id;
    form_.trsRoot().do_SendTrs(kTrsGameStart, {QString::number(roomid), black});
    dotrs_GMBegin(roomid, black, false);
}

// With isnet true the own colour is derived from black_userid; with false the room's rule already
// holds it from dotrs_GMStart. set_Rule comes before set_GameStart so that the game starts with
// that colour. Without both players nothing starts and the hall isn't told.
void TZKMFormGoGame::dotrs_GMBegin(qint32 roomid, const QString& black_userid, bool isnet) {
    TFramePlayGoRoom* room = get_GamePlayRoom(roomid);
    if (!room || !room->USER_ROOM() || !room->USER_CHALLENGER()) return;
    guardedDialogStep([&] {
        if (isnet) {
            TKXGOGameRuleInfo rule = room->Mng_GamePlay().Game_Rule();
            rule.stone_col = black_userid == selfUserId() ? 1 : 2;
            room->set_Rule(rule);
        }
        room->set_RMType_GMPlay();
        room->set_GameStart();
    });
    if (TFrameHall* hall = form_.hallFrame()) hall->dts_NmGmRdyOrCnl(kChessTypeGo, false, true);
}

// The resting flag is cleared even when the room is gone. The heartbeat call needs no players, but
// set_GameCancel needs both, so a cancel after one has left stops at the heartbeat.
void TZKMFormGoGame::dotrs_GMPlayCancel(qint32 roomid) {
    form_.USIs_GmRsting = false;
    onRoom(roomid, [](TFramePlayGoRoom& room) {
        room.doGm_HeartBeat(false);
        if (room.USER_ROOM() && room.USER_CHALLENGER()) room.set_GameCancel();
    });
}

// ---- moves

void TZKMFormGoGame::dotrs_PlayGoStone(const QString& usid, qint32 roomid, qint32 posx, qint32 posy, qint32 stcol,
                                       qint32 bstime, qint32 secct) {
    const bool other = usid != selfUserId();
    onRoom(roomid, [&](TFramePlayGoRoom& room) {
        // The own stone is not placed from its message, which only sets the time; when both
        // players are other users, each stone is placed here.
        if (other) room.net_GoStone(posx, posy, stcol);
        room.game_setTime(stcol, bstime, secct);
    });
}

// The message carries no colour. Another user's pass is made first and the time set after it,
// through the overload without a colour.
void TZKMFormGoGame::dotrs_PlayPassOne(const QString& usid, qint32 roomid, qint32 bstime, qint32 secct) {
    const bool other = usid != selfUserId();
    onRoom(roomid, [&](TFramePlayGoRoom& room) {
        if (other) {
            room.game_to_GamePass(true);
            room.game_setTime(bstime, secct);
        } else {
            // Values other than 2 fall to 1, so an own_Colour of 0 sets the time of colour 1.
            const qint32 own = room.Mng_GamePlay().own_Colour() == 2 ? 2 : 1;
            room.game_setTime(own, bstime, secct);
        }
    });
}

// ---- requests and counting

void TZKMFormGoGame::dotrs_GMRegRequest(qint32 roomid) {
    onRoom(roomid, [](TFramePlayGoRoom& room) { room.game_ShowRegret(); });
}

// A refusal is handed on as well as an agreement, so the room learns of both outcomes.
void TZKMFormGoGame::dotrs_GMRegResponse(qint32 roomid, bool isagree) {
    onRoom(roomid, [&](TFramePlayGoRoom& room) { room.game_setRegret(isagree); });
}

void TZKMFormGoGame::dotrs_GMSurrend(qint32 roomid) {
    onRoom(roomid, [](TFramePlayGoRoom& room) { room.game_to_Surrender(true); });
}

void TZKMFormGoGame::dotrs_GMStdOffRequest(qint32 roomid) {
    onRoom(roomid, [](TFramePlayGoRoom& room) { room.game_ShowStandOff(); });
}

void TZKMFormGoGame::dotrs_GMStdOffResponse(qint32 roomid, bool isagree) {
    onRoom(roomid, [&](TFramePlayGoRoom& room) { room.game_setStandOff(isagree); });
}

void TZKMFormGoGame::dotrs_GMTimeFlow(qint32 roomid) {
    onRoom(roomid, [](TFramePlayGoRoom& room) { room.game_to_TimeFlow(true); });
}

void TZKMFormGoGame::dotrs_GMAPPCalcReq(qint32 rmid) {
    onRoom(rmid, [](TFramePlayGoRoom& room) { room.game_ShowReqCalc(); });
}

void TZKMFormGoGame::dotrs_GMAPPCalcRsp(qint32 roomid, bool isagree) {
    onRoom(roomid, [&](TFramePlayGoRoom& room) { room.game_setAppCalc(isagree); });
}

void TZKMFormGoGame::dotrs_GMContinue(qint32 roomid) {
    onRoom(roomid, [](TFramePlayGoRoom& room) { room.game_ShowCancelCalc(); });
}

void TZKMFormGoGame::dotrs_GMCalcDeadStone(qint32 roomid, qint32 posx, qint32 posy, qint32 stcol) {
    onRoom(roomid, [&](TFramePlayGoRoom& room) { room.net_StoneMarkDead(posx, posy, stcol); });
}

void TZKMFormGoGame::dotrs_GMCalcDBAlive(qint32 roomid, qint32 posx, qint32 posy, qint32 stcol) {
    onRoom(roomid, [&](TFramePlayGoRoom& room) { room.net_StoneMarkDBAlive(posx, posy, stcol); });
}

void TZKMFormGoGame::dotrs_GMCalOVERReq(qint32 rmid) {
    onRoom(rmid, [](TFramePlayGoRoom& room) { room.game_ShowCalcOver(); });
}

void TZKMFormGoGame::dotrs_GMCalResultReq(qint32 rmid, const QString& winner, const QString& score) {
    onRoom(rmid, [&](TFramePlayGoRoom& room) { room.game_ShowCalcResult(winner, score); });
}

void TZKMFormGoGame::dotrs_GMCalAgreeRst(qint32 rmid) {
    onRoom(rmid, [](TFramePlayGoRoom& room) { room.game_ShowAgreeCalc(); });
}

// A diagram posted in a room reaches the game of the room, unless its sender
// is blocked; gomoku rooms show no diagrams.
void TZKMFormGoGame::dts_RecSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo) {
    // Without a hall there is no block list to ask, and the diagram goes on to the game.
    if (const TFrameHall* hall = form_.hallFrame(); hall && hall->user_IsInPS(sminfo.sdgm_usid)) return;
    if (TZKMGame* game = form_.games().gameOfRoom(rmid)) guardedDialogStep([&] { game->showDiagram(rmid, sminfo); });
}

// ---- disconnections and referee results, by the room's game

void TZKMFormGoGame::dotrs_DisConnectSomeOne(qint32 rmid, const QString& usid, const QString& usnick) {
    // gameOfRoom picks the handler by room number, so rooms of other games are served too, which
    // onRoom would skip; a null handler drops the notice.
    if (TZKMGame* game = form_.games().gameOfRoom(rmid))
        guardedDialogStep([&] { game->userDisconnected(rmid, usid, usnick); });
}

void TZKMFormGoGame::dotrs_DisConnectUserGmLose(qint32 rmid, const QString& loseusid, const QString& loseusnick) {
    if (TZKMGame* game = form_.games().gameOfRoom(rmid))
        guardedDialogStep([&] { game->disconnectedUserLoses(rmid, loseusid, loseusnick); });
}

void TZKMFormGoGame::dotrs_GmFailByDisconnect(qint32 rmid) {
    if (TZKMGame* game = form_.games().gameOfRoom(rmid)) guardedDialogStep([&] { game->gameVoidByDisconnect(rmid); });
}

// Goes through onRoom, so it takes effect in Go play rooms alone.
void TZKMFormGoGame::dotrs_GMNotValid(qint32 rmid) {
    onRoom(rmid, [](TFramePlayGoRoom& room) { room.net_RecGmNotValid(); });
}

void TZKMFormGoGame::net_GMRMNtMngResult(qint32 rmid, qint32 resid) {
    if (TZKMGame* game = form_.games().gameOfRoom(rmid)) guardedDialogStep([&] { game->managerResult(rmid, resid); });
}

// ---- judgement senders

void TZKMFormGoGame::dotrs_NTMngJdgGMLoss(qint32 rmid, qint32 resid) {
    // USER_INFO is tested first because the permission test reads through it; if either fails,
    // nothing is sent.
    if (!form_.USER_INFO || !form_.USER_INFO->ustype_CanMnyZKCntRm()) return;
    form_.trsRoot().do_SendTrs(kTrsNtMngJudge, {QString::number(rmid), QString::number(resid)});
}

void TZKMFormGoGame::dts_ZKCTGM_JdgResult(qint32 rmid, qint32 jdrst) {
    form_.trsRoot().do_SendTrs(kTrsContestJudge, {QString::number(rmid), QString::number(jdrst)});
}

// ---- the general handler's referee results

void TZKMFormGnrlTarget::net_GMRMNtMngResult(qint32 rmid, qint32 resid) {
    // Handing the result to the Go game's receiver keeps a single dispatch by room for both entry
    // points.
    form_.goGame().net_GMRMNtMngResult(rmid, resid);
}
