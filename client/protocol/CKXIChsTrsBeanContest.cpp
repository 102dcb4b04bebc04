// The chess message handler's contest game room: its senders, and the
// receivers that open the room and pass the game's events on.

#include "CKXIChsTrsBean.h"
#include "MessageParams.h"

#include "client/net/TKXGONETUtils.h"

using namespace ichess;

namespace {

// Game status of a running contest game.
constexpr qint32 kCntGameRunning = 3;

}  // namespace

// The remaining time goes second, ahead of the squares, unlike the relay's move message, where the
// clocks come last.
void TKXIChsTrsBean::dts_ICZKCntGm_AppStepGo(qint32 roomid, qint32 lftime, qint32 srcx, qint32 srcy, qint32 dstx,
                                             qint32 dsty, qint32 pwchg) {
    sendTrs(30200, {num(roomid), num(lftime), num(srcx), num(srcy), num(dstx), num(dsty), num(pwchg)});
}

void TKXIChsTrsBean::dts_ICZKGm_AppRspStdOff(qint32 rmid, bool isagree) {
    sendTrs(30202, {num(rmid), TKXGONETUtils::crt_SERBooleanStrPmt(isagree)});
}

// Gives null both without an opener and when the opener has no such room. The receivers below drop
// their event in that case, and a room found here also proves that contestOpener_ is set.
TFmICZKCntGmRmTarget* TKXIChsTrsBean::get_ICZKCntGmRm(qint32 roomid) const {
    return contestOpener_ ? contestOpener_->get_ICZKCntGmRm(roomid) : nullptr;
}

void TKXIChsTrsBean::dts_GoZKGm_CmStRm(const TKXICCntGmRoomEntry& entry) {
    if (!contestOpener_) return;
    TFmICZKCntGmRmTarget* room = get_ICZKCntGmRm(entry.rmid);
    // An entry for a room already open does not open a second one: the room is filled again and
    // shown, and full screen is not reconsidered.
    if (!room) {
        const QString self = localUserId();
        // The empty test keeps a missing local id from matching an empty player id in the entry,
        // which would make a spectator count as a player.
        const bool player = !self.isEmpty() && (entry.us1id == self || entry.us2id == self);
        // The opener is asked about full screen only for a player in a running game; with gmstus 2
        // the answer is false without asking.
        const bool fullscreen = player && entry.gmstus == kCntGameRunning &&
                                contestOpener_->contestWantsFullScreen(entry.cntid, entry.gmid);
        room = contestOpener_->openContestRoom(entry.rmid, entry.gmid, fullscreen);
    }
    if (!room) return;
    // The room gets its game data before it is shown.
    room->dts_RecIniGmPlayRm(entry);
    contestOpener_->showContestRoom(*room);
}

void TKXIChsTrsBean::dts_ICZKCntGm_RecStepGo(qint32 roomid, const QString& usid, qint32 lefttime, const QPoint& srcpt,
                                             const QPoint& dstpt, qint32 pwchg) {
    // The order changes on the way: the remaining time arrives before the points but is handed on
    // last, after the promotion code.
    if (TFmICZKCntGmRmTarget* room = get_ICZKCntGmRm(roomid))
        room->dts_RecGoStone(usid, srcpt.x(), srcpt.y(), dstpt.x(), dstpt.y(), pwchg, lefttime);
}

void TKXIChsTrsBean::dts_ICZKGm_RecStdOff(qint32 rmid, const QString& usid) {
    if (TFmICZKCntGmRmTarget* room = get_ICZKCntGmRm(rmid)) room->dts_RecStdOff(usid);
}

void TKXIChsTrsBean::dts_ICZKGm_RecRspStdOff(qint32 rmid, const QString& usid, bool isagree) {
    if (TFmICZKCntGmRmTarget* room = get_ICZKCntGmRm(rmid)) room->dts_RecRspStdOff(usid, isagree);
}

void TKXIChsTrsBean::dts_ICZKGm_RecGameOver(qint32 rmid, qint32 winner, const QString& winscr) {
    if (TFmICZKCntGmRmTarget* room = get_ICZKCntGmRm(rmid)) room->dts_GameOver(winner, winscr);
}

void TKXIChsTrsBean::dts_ICZKGm_RecGmUsComBack(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet,
                                               qint32 us1lftm, qint32 us2lftm, qint32 us1dsct, qint32 us2dsct,
                                               qint32 actvus) {
    TFmICZKCntGmRmTarget* room = get_ICZKCntGmRm(rmid);
    if (!room) return;
    // Both players' connection states and clocks are handed over in one call before the room is
    // brought forward.
    room->dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);
    contestOpener_->showContestRoom(*room);
}
