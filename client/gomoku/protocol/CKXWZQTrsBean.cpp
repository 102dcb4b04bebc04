/*
 * Translates between the gomoku rooms of the client and the numbered messages on the wire. Senders
 * pack their arguments into a parameter list and pass it to sendTrs under a fixed number.
 * Receivers find the room concerned through host_ and hand the data on; if there is no host or no
 * matching room, the message is dropped silently. Messages that open a room go through
 * openRoomTab, which gives a room back only when its tab is new, so an open room is not
 * initialised twice.
 */
#include "CKXWZQTrsBean.h"
#include "client/protocol/MessageParams.h"

#include "WZQMessages.h"
#include "client/model/GameTypes.h"

namespace {

constexpr qint32 kPlayRoomType = 2;
constexpr qint32 kWatchRoomType = 3;

// Accepts both room types, so messages looked up through this test reach watchers' rooms as well
// as players' rooms.
bool isPlayRoom(const TKXWZQRoomTarget& room) {
    const qint32 type = room.get_RoomType();
    return room.get_ChessType() == kChessTypeGomoku && (type == kPlayRoomType || type == kWatchRoomType);
}

}  // namespace

// ---- senders

void TKXWZQTrsBean::dSnd_NGm_ApplyGmRst(qint32 rst, const QString& usid) { sendTrs(50002, {num(rst), usid}); }

void TKXWZQTrsBean::dSnd_NGm_GmTypeRst(qint32 gmtype, const QString& usid) { sendTrs(50003, {num(gmtype), usid}); }

void TKXWZQTrsBean::dSnd_NGm_FstUser(qint32 rmid, const QString& fstusid) { sendTrs(50004, {num(rmid), fstusid}); }

// The parameters carry no names, only positions: room, user, the two time values, then column, row
// and colour. Changing the order here changes the message itself.
void TKXWZQTrsBean::dSnd_NGm_GmMvStn(qint32 rmid, const QString& usid, qint32 rmtm, qint32 sct,
                                     const TKXWZQNetStone& mvst) {
    sendTrs(50005, {num(rmid), usid, num(rmtm), num(sct), num(mvst.p_x), num(mvst.p_y), num(mvst.p_col)});
}

void TKXWZQTrsBean::dSnd_NGm_GmDelStn(qint32 rmid, const QString& usid, qint32 rmtm, qint32 sct, qint32 delidx) {
    sendTrs(50006, {num(rmid), usid, num(rmtm), num(sct), num(delidx)});
}

void TKXWZQTrsBean::dSnd_NGm_AsgBlackUser(qint32 rmid, const QString& usid, const QString& fstusid,
                                          const QString& sctusid) {
    sendTrs(50008, {num(rmid), usid, fstusid, sctusid});
}

// Adds the own user id, unlike the short room-only messages that follow.
void TKXWZQTrsBean::dSnd_NGm_AsgFbStsErr(qint32 rmid) { sendTrs(50009, {num(rmid), ownUserId()}); }
void TKXWZQTrsBean::dSnd_NGm_RBackApplay(qint32 rmid) { sendTrs(50010, {num(rmid)}); }
void TKXWZQTrsBean::dSnd_NGm_RBackRst(qint32 rmid, bool isagree) { sendTrs(50011, {num(rmid), flag(isagree)}); }
void TKXWZQTrsBean::dSnd_NGm_EquApplay(qint32 rmid) { sendTrs(50012, {num(rmid)}); }
void TKXWZQTrsBean::dSnd_NGm_EquRst(qint32 rmid, bool isagree) { sendTrs(50013, {num(rmid), flag(isagree)}); }
void TKXWZQTrsBean::dSnd_NGm_Surnd(qint32 rmid) { sendTrs(50014, {num(rmid)}); }
void TKXWZQTrsBean::dSnd_NGm_TmOVF(qint32 rmid) { sendTrs(50015, {num(rmid)}); }
void TKXWZQTrsBean::dSnd_NGm_SfWin(qint32 rmid) { sendTrs(50016, {num(rmid)}); }
void TKXWZQTrsBean::dSnd_NGm_RuleOVF(qint32 rmid) { sendTrs(50017, {num(rmid)}); }
void TKXWZQTrsBean::dSnd_NGm_RuleOVF_ChgUser(qint32 rmid) { sendTrs(50018, {num(rmid)}); }
void TKXWZQTrsBean::dSnd_NGm_SysRuEql(qint32 rmid) { sendTrs(50019, {num(rmid)}); }

// Fourteen values in a fixed order, with the room first. The take-back count, colour and board
// size are the fields TKXWZQGmRule also keeps; the others come straight from the negotiation
// object.
void TKXWZQTrsBean::dSnd_NGm_Consult(const TKXZKNGmConsule& c) {
    sendTrs(50030, {num(c.rmid), num(c.gmtype), num(c.reg_count), num(c.stone_col), num(c.chs_go_rutype),
                    num(c.chs_go_bdsize), num(c.chs_go_komi), num(c.chpst_count), flag(c.is_sysjudge),
                    flag(c.is_fullscreen), num(c.tm_all), num(c.tm_step), num(c.tm_sec), num(c.tm_sct)});
}

// Here the answer comes before the room number, the reverse of the other room messages around it.
void TKXWZQTrsBean::dSnd_NGm_ConsultRst(qint32 ctrst, qint32 rmid) { sendTrs(50031, {num(ctrst), num(rmid)}); }

// ---- finding and opening rooms

TKXWZQRoomTarget* TKXWZQTrsBean::get_WZQNmGmPlayRm(qint32 roomid) const {
    if (!host_) return nullptr;
    for (TKXWZQRoomTarget* room : host_->roomTabFrames())
        if (room && room->get_RoomNum() == roomid && isPlayRoom(*room)) return room;
    return nullptr;
}

// Only the play type counts, so a room that is merely being watched does not make this true.
bool TKXWZQTrsBean::is_HaveGmRoomPlaying() const {
    if (!host_) return false;
    for (TKXWZQRoomTarget* room : host_->roomTabFrames())
        if (room && room->get_ChessType() == kChessTypeGomoku && room->get_RoomType() == kPlayRoomType &&
            room->is_SelfPlayGming())
            return true;
    return false;
}

// A null result covers several cases: no host, a tab for the room that was already there and has
// been activated, or a refusal by the tab limit. In all of them the caller must stop. A non-null
// result means host_ is set, so callers use it without another test.
TKXWZQRoomTarget* TKXWZQTrsBean::openRoomTab(qint32 rmid, bool askTabLimit) {
    if (!host_ || host_->activate_RoomTab(rmid)) return nullptr;
    if (askTabLimit && !host_->can_OpenNewRoom()) return nullptr;
    return host_->add_WZQRoomTab(rmid);
}

// Uses host_ unchecked; callers come here only after testing it or after finding a room through
// it.
void TKXWZQTrsBean::clearHallReady() { host_->dts_NmGmRdyOrCnl(kChessTypeGomoku, false, true); }

void TKXWZQTrsBean::doTs_NGm_CrtNewRm(qint32 rmid, qint32 gmtype, const QString& rmownusid, const QString& rmchgusid) {
    TKXWZQRoomTarget* room = openRoomTab(rmid, false);
    if (!room) return;
    // The call names no tab and relies on the new one being the last in the row.
    host_->activate_LastTab();
    room->ini_RmInfo(rmid, gmtype, rmownusid, rmchgusid);
}

// ---- receivers

void TKXWZQTrsBean::dRec_NGm_ApplyGm(const QString& userid) {
    if (host_) host_->dRec_GameApply(kChessTypeGomoku, userid);
}

void TKXWZQTrsBean::dRec_NGm_ApplyGmRst(qint32 rst, const QString& usid, bool candblv) {
    if (host_) host_->dRec_GameApplyRst(kChessTypeGomoku, rst, usid, candblv);
}

// The hall's ready state is cleared even if no new tab was opened, for instance because the room
// was already there.
void TKXWZQTrsBean::dRec_NGm_GmTypeRst(qint32 rmid, qint32 gmtype, const QString& rmownusid, const QString& rmchgusid) {
    if (!host_) return;
    doTs_NGm_CrtNewRm(rmid, gmtype, rmownusid, rmchgusid);
    clearHallReady();
}

// Goes through get_RoomFrame and not the gomoku room search, so no check of game or room type is
// made here.
void TKXWZQTrsBean::dRec_NGm_Consult(const TKXZKNGmConsule& ngmcsobj) {
    if (TKXNGmConsultTarget* frame = host_ ? host_->get_RoomFrame(ngmcsobj.rmid) : nullptr)
        frame->dNtRec_NGm_Consult(ngmcsobj);
}

void TKXWZQTrsBean::dRec_NGm_ConsultRst(qint32 ctrst, qint32 rmid) {
    if (TKXNGmConsultTarget* frame = host_ ? host_->get_RoomFrame(rmid) : nullptr) frame->dNtRec_NGm_ConsultRst(ctrst);
}

void TKXWZQTrsBean::dRec_NGm_GmStart(qint32 rmid, const QString& fstusid, const QString& sctusid,
                                     const TKXZKNGmConsule& ngmcsobj) {
    TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(rmid);
    if (!room) return;
    room->doGm_Start(fstusid, sctusid, ngmcsobj);
    // Someone who only watches this game keeps his ready state in the hall, since he is neither of
    // the two players.
    if (isOwn(fstusid) || isOwn(sctusid)) clearHallReady();
}

void TKXWZQTrsBean::dRec_NGm_GmMvStn(qint32 rmid, const QString& usid, qint32 rmtm, qint32 sct,
                                     const TKXWZQNetStone& mvst) {
    if (TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(rmid)) room->doGm_GoStn_Other(usid, rmtm, sct, mvst);
}

// Shares its target name with the placing message; the last argument, an index instead of a stone,
// selects the overload that deletes.
void TKXWZQTrsBean::dRec_NGm_GmDelStn(qint32 rmid, const QString& usid, qint32 rmtm, qint32 sct, qint32 delidx) {
    if (TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(rmid)) room->doGm_GoStn_Other(usid, rmtm, sct, delidx);
}

void TKXWZQTrsBean::dRec_NGm_GmBackOne(qint32 rmid, const QString& usid, qint32 rmtm, qint32 sct) {
    if (TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(rmid)) room->dNt_Rec_GmBackOne(usid, rmtm, sct);
}

void TKXWZQTrsBean::dRec_NGm_AsgBlackUser(qint32 rmid, const QString& usid, const QString& fstusid,
                                          const QString& sctusid) {
    // The sender's own message is ignored here, as in the take-back messages and the draw request
    // below, so only other users' actions reach the room.
    if (isOwn(usid)) return;
    if (TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(rmid)) room->dNt_Rec_AsgBlackUser(usid, fstusid, sctusid);
}

void TKXWZQTrsBean::dRec_NGm_RBackApplay(qint32 rmid, const QString& appusid) {
    if (isOwn(appusid)) return;
    if (TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(rmid)) room->doGm_RegSt_RecAp(appusid);
}

void TKXWZQTrsBean::dRec_NGm_RBackRst(qint32 rmid, const QString& usid, bool isagree) {
    if (isOwn(usid)) return;
    if (TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(rmid)) room->doGm_RegSt_RecRst(usid, isagree);
}

void TKXWZQTrsBean::dRec_NGm_EquApplay(qint32 rmid, const QString& appusid) {
    if (isOwn(appusid)) return;
    if (TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(rmid)) room->doGm_GmToEq_RecAp(appusid);
}

// Unlike the take-back answer there is no test for the own user, so a draw answer of one's own is
// passed to the room too.
void TKXWZQTrsBean::dRec_NGm_EquRst(qint32 rmid, const QString& usid, bool isagree) {
    if (TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(rmid)) room->doGm_GmToEq_RecRst(usid, isagree);
}

void TKXWZQTrsBean::dRec_NGm_GmOver(qint32 rmid, const QString& requsid, const QString& ovrst) {
    if (TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(rmid)) room->doGm_Over(requsid, ovrst);
}

// Rebuilds the user's own game after a lost connection. If the tab is still open it is only
// brought forward, and the resume data is not applied.
void TKXWZQTrsBean::dRec_NGm_BkToGmSelf(const TKXWZQResumeInfo& resume) {
    TKXWZQRoomTarget* room = openRoomTab(resume.rmid, false);
    if (!room) return;
    room->ini_RmInfo_DsNtBack(resume);
    host_->activate_LastTab();
}

void TKXWZQTrsBean::dRec_NGm_BkToGmOther(qint32 rmid, const TKXWZQComeBackInfo& comeback) {
    if (TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(rmid)) room->dts_GmUsComBack(comeback);
}

// The one case in which the tab limit is asked. A refusal leaves no tab, and nothing further is
// done with the number.
void TKXWZQTrsBean::dRec_NGm_CrtNRm(qint32 rnum) {
    TKXWZQRoomTarget* room = openRoomTab(rnum, true);
    if (!room) return;
    // Later messages find their room by get_RoomNum, so the number has to be set before any of
    // them can be delivered.
    room->set_RoomNum(rnum);
    room->set_RdyBtns(true, true, true);
    host_->activate_LastTab();
}

// An entry never asks for the tab limit. The room is filled from the entry data before its tab is
// brought forward.
void TKXWZQTrsBean::dRec_NGm_CToRm(const TKXWZQRoomEntryInfo& entry) {
    TKXWZQRoomTarget* room = openRoomTab(entry.rmid, false);
    if (!room) return;
    room->ini_RmInfo_InGmOrNt(entry);
    host_->activate_LastTab();
}

void TKXWZQTrsBean::dRec_WZQGm_NDisConnect(qint32 rmid, const QString& usid, const QString& usnick) {
    if (TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(rmid)) room->dts_SOneDisConnect(usid, usnick);
}

// Negative room numbers are dropped before the search. The host builds the line to show from the
// user and the text; the overload below does the same from a message number.
void TKXWZQTrsBean::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg) {
    if (roomid < 0 || !host_) return;
    if (TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(roomid))
        room->add_ChatMsg(host_->get_ShowChatMsg_New(userid, msg, kChessTypeGomoku));
}

void TKXWZQTrsBean::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid) {
    if (roomid < 0 || !host_) return;
    if (TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(roomid))
        room->add_ChatMsg(host_->get_ShowChatMsg_New(userid, msgid, kChessTypeGomoku));
}

void TKXWZQTrsBean::dts_GMRMNtMngResult(qint32 rmid, qint32 resid) {
    TKXWZQRoomTarget* room = get_WZQNmGmPlayRm(rmid);
    if (!room) return;
    // Only 3 and 1 have codes of their own; every other value, not just 2, ends the game with the
    // last code.
    const QString code = resid == 3   ? QStringLiteral("SJT")
                         : resid == 1 ? QStringLiteral("WJ-")
                                      : QStringLiteral("WJ+");
    // No user asked for this ending, so the requesting user is passed as an empty string.
    room->doGm_Over(QString(), code);
}

void registerWZQHallMessages(TKXGONETTransActionRoot& root, TKXWZQTrsBean& handler) {
    registerWZQMessages(root, handler);
}
