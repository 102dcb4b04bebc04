// The Chinese chess handler's relay and broadcast rooms: senders, the rooms
// it opens and the receivers that pass the relayed game and the
// commentator's board on to them.

#include "CKXCChsTrsBean.h"
#include "MessageParams.h"
#include "ChsBocRoomLookup.h"

#include "client/model/TKXOrvanSmcDgm.h"
#include "client/net/TKXGONETUtils.h"

using namespace cchess;

namespace {

// Transaction ids of the relay room.
constexpr qint32 kTrsRelayInfo = 20112;
constexpr qint32 kTrsRelayStart = 20113;
constexpr qint32 kTrsRelayMove = 20114;
constexpr qint32 kTrsRelayRegret = 20115;
// Ids are not contiguous: 20116 is skipped between the regret and mid info ids. Set a new id
// explicitly rather than by counting on from its neighbour.
constexpr qint32 kTrsRelayMidInfo = 20117;
constexpr qint32 kTrsRelayOver = 20118;
constexpr qint32 kTrsRelaySave = 20119;
constexpr qint32 kTrsRelayKeepLeave = 20120;
constexpr qint32 kTrsRelayDeleteLeave = 20121;
constexpr qint32 kTrsRelayCommentator = 20122;
// Transaction ids of the broadcast rooms.
constexpr qint32 kTrsBocCreate = 20130;
constexpr qint32 kTrsBocMode = 20131;
constexpr qint32 kTrsBocMove = 20132;
constexpr qint32 kTrsBocMark = 20133;
constexpr qint32 kTrsBocClearMarks = 20134;
constexpr qint32 kTrsBocBackOne = 20135;
constexpr qint32 kTrsBocBackFive = 20136;
constexpr qint32 kTrsBocToStart = 20137;
constexpr qint32 kTrsBocNextOne = 20138;
constexpr qint32 kTrsBocNextFive = 20139;
constexpr qint32 kTrsBocToEnd = 20140;
constexpr qint32 kTrsBocJump = 20141;
constexpr qint32 kTrsBocDiagram = 20142;
constexpr qint32 kTrsBocPauseLeave = 20143;
constexpr qint32 kTrsBocEndLeave = 20144;
constexpr qint32 kTrsBocWatcherLeave = 20145;
constexpr qint32 kTrsBocTsWatcherLeave = 20146;

// Shared lookup behind the typed room getters. Target and roomtype are independent arguments, so
// each caller must pair the frame type with the room type constant that belongs to it.
template <typename Target>
Target* frameAs(TKXCChsHost* host, qint32 rmid, qint32 roomtype) {
    // Without a host there are no tabs to search. Callers get the same null as for a room that
    // isn't open and need only one check.
    if (!host) return nullptr;
    return chsboc::findRoomOnTabs<Target>(host->get_RoomTabFrames(), rmid, kChessTypeCChess, roomtype);
}

}  // namespace

TFrameCCHSVRGMRmTarget* TKXCChsTrsBean::get_CCVRGmRoom(qint32 rmid) const {
    return frameAs<TFrameCCHSVRGMRmTarget>(host_, rmid, kRmTpRelay);
}

TFmCCVRBocRmTarget* TKXCChsTrsBean::get_CCVRBocRm(qint32 rmid) const {
    return frameAs<TFmCCVRBocRmTarget>(host_, rmid, kRmTpBocCommentator);
}

TFmCCVRBocLKOnRmTarget* TKXCChsTrsBean::get_CCVRBocLkOnRm(qint32 rmid) const {
    return frameAs<TFmCCVRBocLKOnRmTarget>(host_, rmid, kRmTpBocWatch);
}

// Finds the room that shows the relayed game, whichever side of the broadcast this client is on.
// The commentator's tab is tried first and the watcher's tab only if that gives null, so when both
// exist for one rmid only the commentator's is returned. The result is their common base type, and
// null when neither is open.
TKXCCBocGameTarget* TKXCChsTrsBean::bocGameRoom(qint32 rmid) const {
    if (TKXCCBocGameTarget* room = get_CCVRBocRm(rmid)) return room;
    return get_CCVRBocLkOnRm(rmid);
}

// ---- Relay room senders

void TKXCChsTrsBean::dts_CCAppUPVRGmInfo(qint32 rmid, const KXCC_GAMEINFO& info) {
    // The fields form a positional list, so their order is part of the message: room id, the three
    // rd_ fields, the three bk_ fields, then the game's own settings. A new or moved field shifts
    // all those behind it.
    send(kTrsRelayInfo, {num(rmid), info.rd_name, info.rd_faceid, info.rd_level, info.bk_name, info.bk_faceid,
                         info.bk_level, info.gm_name, num(info.gm_lmttm), num(info.gm_stplmtm), num(info.gm_lmtsec),
                         num(info.gm_lmtsecct), info.gm_otherinfo});
}

void TKXCChsTrsBean::dts_CCAppVRGmStart(qint32 rmid) { send(kTrsRelayStart, {num(rmid)}); }

void TKXCChsTrsBean::dts_CCAppVRGmGoSt(qint32 rmid, qint32 srx, qint32 sry, qint32 dsx, qint32 dsy, qint32 rdtm,
                                       qint32 rdsct, qint32 bktm, qint32 bksct) {
    // Nine values in fixed order: room, source point, target point, then the rd clock pair before
    // the bk pair. For room 7 and a move from (1,2) to (1,4) the list begins 7, 1, 2, 1, 4.
    send(kTrsRelayMove,
         {num(rmid), num(srx), num(sry), num(dsx), num(dsy), num(rdtm), num(rdsct), num(bktm), num(bksct)});
}

void TKXCChsTrsBean::dts_CCAppVRGmPst(qint32 rmid) { send(kTrsRelayRegret, {num(rmid)}); }

void TKXCChsTrsBean::dts_CCAppVRGmMidInfo(qint32 rmid, qint32 stidx, const QString& midinfo) {
    send(kTrsRelayMidInfo, {num(rmid), num(stidx), midinfo});
}

void TKXCChsTrsBean::dts_CCAppVRGmOver(qint32 rmid, const QString& overinfo, const QString& otherinfo, qint32 rstmark) {
    // The two texts come before rstmark, as in the parameter list. They are passed on unchanged,
    // even when empty.
    send(kTrsRelayOver, {num(rmid), overinfo, otherinfo, num(rstmark)});
}

void TKXCChsTrsBean::dts_CCAppVRGmSvQP(qint32 rmid) { send(kTrsRelaySave, {num(rmid)}); }

// Carries the same single room id as the save and delete requests. Only the transaction id, 20120
// here against 20119 and 20121, tells them apart.
void TKXCChsTrsBean::dts_CCAppVRGmExtRmMtRm(qint32 rmid) { send(kTrsRelayKeepLeave, {num(rmid)}); }

void TKXCChsTrsBean::dts_CCAppVRGmExtRmDelRm(qint32 rmid) { send(kTrsRelayDeleteLeave, {num(rmid)}); }

void TKXCChsTrsBean::dts_CCAppVRGmAuzhBocUsid(qint32 rmid, const QString& usid) {
    send(kTrsRelayCommentator, {num(rmid), usid});
}

// ---- Relay room receivers

void TKXCChsTrsBean::dts_CCRspCrtVRGmRm(qint32 rmid, const QString& rmdsc, qint32 errcd) {
    // The opener serves both outcomes: it shows the error and it creates the tab. Without one, the
    // reply is dropped, including a failure code.
    if (!bocOpener_) return;
    if (errcd != 0) {
        bocOpener_->show_ErrorResult(errcd);
        return;
    }
    // The tab exists only after a reply with errcd 0. It is filled from rmdsc before it is brought
    // forward, and a null from the opener ends the work with nothing activated.
    TFrameCCHSVRGMRmTarget* room = bocOpener_->crt_CCRelayRoomTab(rmid);
    if (!room) return;
    room->ini_VRGmInfo(rmdsc);
    if (host_) host_->activate_LastRoomTab();
}

void TKXCChsTrsBean::dts_CCRspVRGmCmAgn(qint32 rmid, const TKXCCRelayRestore& restored) {
    // Coming back to a relay room builds a new tab through the opener as creation does, but fills
    // it from the restored state instead of a description. A missing opener and a failed creation
    // both end at the null check below.
    TFrameCCHSVRGMRmTarget* room = bocOpener_ ? bocOpener_->crt_CCRelayRoomTab(rmid) : nullptr;
    if (!room) return;
    room->ini_VRGmInfo(restored);
    if (host_) host_->activate_LastRoomTab();
}

void TKXCChsTrsBean::dts_CCRspUPVRGmInfo(qint32 rmid, bool isok) {
    // Replies find their room by id when they arrive. If the tab has been closed meanwhile, the
    // reply is silently dropped. A false isok is still delivered, so the room itself must handle
    // refusal.
    if (auto* room = get_CCVRGmRoom(rmid)) room->dotrs_NRvGmInfo(isok);
}

void TKXCChsTrsBean::dts_CCRspVRGmStart(qint32 rmid, bool isok) {
    if (auto* room = get_CCVRGmRoom(rmid)) room->dts_NRvGmStart(isok);
}

void TKXCChsTrsBean::dts_CCRspVRGmOver(qint32 rmid, bool isok) {
    if (auto* room = get_CCVRGmRoom(rmid)) room->dts_NRvGmOver(isok);
}

void TKXCChsTrsBean::dts_CCRspVRGmSvQP(qint32 rmid, bool isok) {
    if (auto* room = get_CCVRGmRoom(rmid)) room->dts_NRvSvSaveQP(isok);
}

void TKXCChsTrsBean::dts_CCRspVRGmAuzhBocUsid(qint32 rmid, const QString& usid, qint32 retid) {
    // retid is handed over uninterpreted. Unlike the creation reply, nothing here tests it for an
    // error, so the room has to.
    if (auto* room = get_CCVRGmRoom(rmid)) room->dts_NRvAuthBocUser(usid, retid);
}

// ---- Broadcast senders

void TKXCChsTrsBean::dts_CCAppCrtVRBocRoom(qint32 rmid, const QString& rmdesc, bool islock, const QString& pwd) {
    // The lock flag has to become text to fit the parameter list. The password field is sent
    // whether or not islock is set, which keeps the message at four fields.
    send(kTrsBocCreate, {num(rmid), rmdesc, TKXGONETUtils::crt_SERBooleanStrPmt(islock), pwd});
}

void TKXCChsTrsBean::dts_CCAppBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx) {
    send(kTrsBocMode, {num(rmid), num(nowsts), num(stidx)});
}

void TKXCChsTrsBean::dts_CCAppBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    send(kTrsBocMove, {num(rmid), num(srcx), num(srcy), num(dstx), num(dsty)});
}

void TKXCChsTrsBean::dts_CCAppBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk) {
    // The mark goes ahead of the coordinates in the message, unlike in the parameter list. Mark A
    // at (3,4) in room 7 is sent as 7, A, 3, 4.
    send(kTrsBocMark, {num(rmid), admk, num(posx), num(posy)});
}

void TKXCChsTrsBean::dts_CCAppBOCMngClrMark(qint32 rmid) { send(kTrsBocClearMarks, {num(rmid)}); }

void TKXCChsTrsBean::dts_CCAppBOCMngBkOne(qint32 rmid, qint32 stidx) { send(kTrsBocBackOne, {num(rmid), num(stidx)}); }

void TKXCChsTrsBean::dts_CCAppBOCMngBk5(qint32 rmid, qint32 stidx) { send(kTrsBocBackFive, {num(rmid), num(stidx)}); }

// Going to the start sends no step index, while the other navigation requests, including the one
// for the end, send stidx after the room id.
void TKXCChsTrsBean::dts_CCAppBOCMngBkSt(qint32 rmid) { send(kTrsBocToStart, {num(rmid)}); }

void TKXCChsTrsBean::dts_CCAppBOCMngGNOne(qint32 rmid, qint32 stidx) { send(kTrsBocNextOne, {num(rmid), num(stidx)}); }

void TKXCChsTrsBean::dts_CCAppBOCMngGN5(qint32 rmid, qint32 stidx) { send(kTrsBocNextFive, {num(rmid), num(stidx)}); }

void TKXCChsTrsBean::dts_CCAppBOCMngGNLst(qint32 rmid, qint32 stidx) { send(kTrsBocToEnd, {num(rmid), num(stidx)}); }

void TKXCChsTrsBean::dts_CCAppBOCMngJump(qint32 rmid, qint32 stidx) { send(kTrsBocJump, {num(rmid), num(stidx)}); }

void TKXCChsTrsBean::dts_CCAppBOCMngScmDgm(qint32 rmid, const TKXOrvanSmcDgm* sminfo) {
    // With no diagram nothing is sent at all, not even an empty message. The pointer is only read
    // during the call and is not kept or freed here.
    if (!sminfo) return;
    send(kTrsBocDiagram, {num(rmid), num(sminfo->sdgm_stdidx), sminfo->sdgm_usid, sminfo->sdgm_qpinfo,
                          sminfo->sdgm_admkinfo, sminfo->sdgm_note});
}

void TKXCChsTrsBean::dts_CCAppBOCMngMtExtRm(qint32 vrrmid, qint32 rmid) {
    // Leaving takes two ids, vrrmid first and rmid second. Both are plain qint32, so the compiler
    // won't notice if a caller swaps them.
    send(kTrsBocPauseLeave, {num(vrrmid), num(rmid)});
}

void TKXCChsTrsBean::dts_CCAppBOCMngDelExtRm(qint32 vrrmid, qint32 rmid) {
    send(kTrsBocEndLeave, {num(vrrmid), num(rmid)});
}

void TKXCChsTrsBean::dts_CCBocNmUserAppExtRm(qint32 vrrmid, qint32 rmid) {
    send(kTrsBocWatcherLeave, {num(vrrmid), num(rmid)});
}

void TKXCChsTrsBean::dts_CCTsBocNmUserAppExtRm(qint32 bocrmid, qint32 rmid) {
    send(kTrsBocTsWatcherLeave, {num(bocrmid), num(rmid)});
}

// ---- Broadcast receivers: opening the rooms

bool TKXCChsTrsBean::iniBocRoom(TKXCCBocGameTarget* room, const TKXCCBocOpening& opening) {
    // Gives both kinds of broadcast room their first data through the common base. The false for a
    // null room lets callers skip activation when no tab was made.
    if (!room) return false;
    room->ini_FstSetInfo(opening);
    return true;
}

void TKXCChsTrsBean::dts_CCCrtVRBocRoom(const TKXCCBocOpening& opening) {
    // The order of the test matters: the opener is checked before it is used, then the tab is
    // created and filled inside the same condition. Activation is reached only if all of that
    // worked.
    if (!bocOpener_ || !iniBocRoom(bocOpener_->crt_CCBocRoomTab(opening.rmid), opening)) return;
    if (host_) host_->activate_LastRoomTab();
}

void TKXCChsTrsBean::dts_CCRspBocMngCnBoc(const TKXCCBocOpening& opening) {
    // The pointer is kept, unlike in the plain creation above, because the user list must be added
    // after the opening data has been set. iniBocRoom's result covers the null case for both
    // steps.
    TFmCCVRBocRmTarget* room = bocOpener_ ? bocOpener_->crt_CCBocRoomTab(opening.rmid) : nullptr;
    if (!iniBocRoom(room, opening)) return;
    room->add_userList(opening.uslist);
    if (host_) host_->activate_LastRoomTab();
}

void TKXCChsTrsBean::dts_CCCrtVRBocLkOnRoom(const TKXCCBocOpening& opening) {
    if (!bocOpener_ || !iniBocRoom(bocOpener_->crt_CCBocLkOnRoomTab(opening.rmid), opening)) return;
    if (host_) host_->activate_LastRoomTab();
}

// ---- Broadcast receivers: the relayed game

void TKXCChsTrsBean::dts_CCRspBOCGmInfoChange(qint32 rmid, const KXCC_GAMEINFO& gminfo) {
    // Events of the relayed game go through bocGameRoom, so commentator and watcher rooms are
    // served by the same code.
    if (auto* room = bocGameRoom(rmid)) room->ntRc_GmInfoChg(gminfo);
}

void TKXCChsTrsBean::dts_CCRspBOCGmStart(qint32 rmid) {
    if (auto* room = bocGameRoom(rmid)) room->ntRc_GmStart();
}

void TKXCChsTrsBean::dts_CCRspBOCGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 rdlftm,
                                        qint32 rdsct, qint32 bklftm, qint32 bksct) {
    if (auto* room = bocGameRoom(rmid)) room->ntRc_GmGoSt(srcx, srcy, dstx, dsty, rdlftm, rdsct, bklftm, bksct);
}

void TKXCChsTrsBean::dts_CCRspBOCRegtOne(qint32 rmid) {
    if (auto* room = bocGameRoom(rmid)) room->ntRc_GmRegretOne();
}

void TKXCChsTrsBean::dts_CCRspBocGmOver(qint32 rmid, const QString& gmrst, const QString& gmotherinfo) {
    if (auto* room = bocGameRoom(rmid)) room->ntRc_GmOver(gmrst, gmotherinfo);
}

void TKXCChsTrsBean::dts_CCRspBOCMngScmDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo) {
    // A diagram also reaches the commentator's own room, whereas the board receivers further down
    // look up watcher rooms only.
    if (auto* room = bocGameRoom(rmid)) room->rec_ScmDgmByBoc(sminfo);
}

// ---- Broadcast receivers: the commentator's board, for the watchers

void TKXCChsTrsBean::dts_CCRspBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx) {
    // Board changes are looked up among watcher rooms only. If this client has just the
    // commentator's tab for rmid, the message has no effect there.
    if (auto* room = get_CCVRBocLkOnRm(rmid)) room->ntRc_BC_ChgMngMode(nowsts, stidx);
}

void TKXCChsTrsBean::dts_CCRspBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    // This is a move on the commentator's board, not in the relayed game, so it carries no clock
    // values and goes to a different room method than dts_CCRspBOCGoStep uses.
    if (auto* room = get_CCVRBocLkOnRm(rmid)) room->ntRc_BC_GoStone(srcx, srcy, dstx, dsty);
}

void TKXCChsTrsBean::dts_CCRspBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk) {
    // A mark is one letter: an empty text marks nothing.
    if (admk.isEmpty()) return;
    // at(0) needs at least one character, which the check above guarantees. Only the first is
    // used: a text of AB marks A.
    if (auto* room = get_CCVRBocLkOnRm(rmid)) room->ntRc_BC_AddMark(posx, posy, admk.at(0));
}

void TKXCChsTrsBean::dts_CCRspBOCMngClrMark(qint32 rmid) {
    if (auto* room = get_CCVRBocLkOnRm(rmid)) room->ntRc_BC_ClrMark();
}

void TKXCChsTrsBean::dts_CCRspBOCMngBkOne(qint32 rmid, qint32 stidx) {
    if (auto* room = get_CCVRBocLkOnRm(rmid)) room->ntRc_BC_Pres(stidx);
}

void TKXCChsTrsBean::dts_CCRspBOCMngBk5(qint32 rmid, qint32 stidx) {
    if (auto* room = get_CCVRBocLkOnRm(rmid)) room->ntRc_BC_Pres5(stidx);
}

void TKXCChsTrsBean::dts_CCRspBOCMngBkSt(qint32 rmid) {
    if (auto* room = get_CCVRBocLkOnRm(rmid)) room->ntRc_BC_Start();
}

void TKXCChsTrsBean::dts_CCRspBOCMngGNOne(qint32 rmid, qint32 stidx) {
    if (auto* room = get_CCVRBocLkOnRm(rmid)) room->ntRc_BC_Next(stidx);
}

void TKXCChsTrsBean::dts_CCRspBOCMngGN5(qint32 rmid, qint32 stidx) {
    if (auto* room = get_CCVRBocLkOnRm(rmid)) room->ntRc_BC_Next5(stidx);
}

void TKXCChsTrsBean::dts_CCRspBOCMngGNLst(qint32 rmid, qint32 stidx) {
    if (auto* room = get_CCVRBocLkOnRm(rmid)) room->ntRc_BC_End(stidx);
}

void TKXCChsTrsBean::dts_CCRspBOCMngJump(qint32 rmid, qint32 stidx) {
    if (auto* room = get_CCVRBocLkOnRm(rmid)) room->ntRc_BC_ToNum(stidx);
}

void TKXCChsTrsBean::dts_CCRspBOCMngMtExtRm(qint32 rmid) {
    // A commentator's pause and the end of the broadcast reach the watcher's room through separate
    // calls, so it can treat the two differently.
    if (auto* room = get_CCVRBocLkOnRm(rmid)) room->ntRc_BC_extRmBocPause();
}

void TKXCChsTrsBean::dts_CCRspBOCMngDelExtRm(qint32 rmid) {
    if (auto* room = get_CCVRBocLkOnRm(rmid)) room->ntRc_BC_extRmBocOver();
}

void TKXCChsTrsBean::dts_CCRspBOCMngCnBocLkOn(qint32 rmid, const QString& usid) {
    // Takes the user id along with the room id, since the room is told who is concerned and not
    // just that something happened.
    if (auto* room = get_CCVRBocLkOnRm(rmid)) room->ntRc_BC_UsCminCtnMng(usid);
}
