// The Go handler's relay and broadcast rooms: senders, the rooms it opens
// and the receivers that pass the relayed game and the commentator's board
// on to them.

#include "CKXGoTrsBean.h"
#include "MessageParams.h"

#include "GnrlTargets.h"

#include "client/net/TKXGONETUtils.h"
#include "client/model/GameTypes.h"

namespace {

// frameAs compares these numbers with the frame's own get_RoomType(), so a changed value makes the
// lookups for that kind of room return null and its messages vanish without an error.
constexpr qint32 kRmBocCommentator = 5;
constexpr qint32 kRmBocLookOn = 6;
constexpr qint32 kRmRelay = 7;

// Transaction ids of the relay room.
constexpr qint32 kTrsRelayInfo = 2002;
// The numbers from here down go out as the first argument of sendTrs, so they belong to the
// agreement with the server and cannot be renumbered on the client alone.
constexpr qint32 kTrsRelayStart = 2003;
constexpr qint32 kTrsRelayMove = 2004;
constexpr qint32 kTrsRelayRegret = 2005;
constexpr qint32 kTrsRelayPass = 2006;
constexpr qint32 kTrsRelayMidInfo = 2007;
constexpr qint32 kTrsRelayOver = 2008;
constexpr qint32 kTrsRelaySave = 2009;
constexpr qint32 kTrsRelayKeepLeave = 2010;
constexpr qint32 kTrsRelayDeleteLeave = 2011;
constexpr qint32 kTrsRelayCommentator = 2012;
// Transaction ids of the broadcast rooms.
constexpr qint32 kTrsBocCreate = 2020;
constexpr qint32 kTrsBocMode = 2021;
constexpr qint32 kTrsBocStone = 2022;
constexpr qint32 kTrsBocMark = 2023;
constexpr qint32 kTrsBocClearMarks = 2024;
constexpr qint32 kTrsBocBackOne = 2025;
constexpr qint32 kTrsBocBackFive = 2026;
constexpr qint32 kTrsBocToStart = 2027;
constexpr qint32 kTrsBocNextOne = 2028;
constexpr qint32 kTrsBocNextFive = 2029;
constexpr qint32 kTrsBocToEnd = 2030;
constexpr qint32 kTrsBocJump = 2031;
constexpr qint32 kTrsBocDiagram = 2032;
constexpr qint32 kTrsBocPauseLeave = 2033;
constexpr qint32 kTrsBocEndLeave = 2034;
constexpr qint32 kTrsBocWatcherLeave = 2035;
constexpr qint32 kTrsBocTsWatcherLeave = 2036;

// Looks the frame up by number and lets it through only when the chess type, the room type and the
// cast all fit. Callers therefore need a single null test: if room 12 is open as type 7 and type 6
// is asked for, the answer is null.
template <typename Target>
Target* frameAs(TKXGoTrsHost* host, qint32 rmid, qint32 roomtype) {
    // The host stays null until setHost is called, and messages handled before that find no room.
    if (!host) return nullptr;
    TKXGoFrameTarget* frame = host->get_RoomFrame(rmid);
    // The room type has to be tested as well as the cast, because bocGameRoom asks for types 5 and
    // 6 through the same target class and the cast alone would not tell them apart.
    if (!frame || frame->get_ChessType() != kChessTypeGo || frame->get_RoomType() != roomtype) return nullptr;
    // Yields null when the frame has the right numbers but does not implement the wanted
    // interface.
    return dynamic_cast<Target*>(frame);
}

}  // namespace

// Asks for type 5 first and for type 6 only when that fails, so a receiver of the relayed game
// needs no knowledge of which side of the broadcast this client is on.
TKXGoBocGameTarget* TKXGoTrsBean::bocGameRoom(qint32 rmid) const {
    if (auto* room = frameAs<TKXGoBocGameTarget>(host_, rmid, kRmBocCommentator)) return room;
    return frameAs<TKXGoBocGameTarget>(host_, rmid, kRmBocLookOn);
}

// Accepts type 6 alone. With the commentator's room under the same number the result is null, so
// the board messages that come through here leave that room untouched.
TKXGoBocLookOnTarget* TKXGoTrsBean::bocLookOnRoom(qint32 rmid) const {
    return frameAs<TKXGoBocLookOnTarget>(host_, rmid, kRmBocLookOn);
}

TKXGoRelayRoomTarget* TKXGoTrsBean::relayRoom(qint32 rmid) const {
    return frameAs<TKXGoRelayRoomTarget>(host_, rmid, kRmRelay);
}

// ---- Relay room senders

void TKXGoTrsBean::dts_GOAppUPVRGmInfo(qint32 rmid, const GoBocGameHeader& info) {
    // The list has 13 entries that carry no names, so their order is the format: room, black's
    // three fields, white's three, game name, three time values, bkyet, other info. The header's
    // gmrstinfo is not sent.
    sendTrs(kTrsRelayInfo,
            {num(rmid), info.bknick, info.bkfaceid, info.bklevel, info.wtnick, info.wtfaceid, info.wtlevel, info.gmname,
             num(info.gmlmtm), num(info.gmlmsec), num(info.gmsecct), info.bkyet, info.gmotherinfo});
}

void TKXGoTrsBean::dts_GOAppVRGmStart(qint32 rmid) { sendTrs(kTrsRelayStart, {num(rmid)}); }

void TKXGoTrsBean::dts_GOAppVRGmGoSt(qint32 rmid, qint32 stcol, qint32 px, qint32 py, qint32 bktm, qint32 bksct,
                                     qint32 wttm, qint32 wtsct) {
    // The colour travels before the point: room 7, stcol 1, px 3, py 15 starts the list as 7, 1,
    // 3, 15. Black's time and count follow, then white's.
    sendTrs(kTrsRelayMove, {num(rmid), num(stcol), num(px), num(py), num(bktm), num(bksct), num(wttm), num(wtsct)});
}

void TKXGoTrsBean::dts_GOAppVRGmRegOne(qint32 rmid) { sendTrs(kTrsRelayRegret, {num(rmid)}); }

void TKXGoTrsBean::dts_GOAppVRGmPst(qint32 rmid) { sendTrs(kTrsRelayPass, {num(rmid)}); }

void TKXGoTrsBean::dts_GOAppVRGmMidInfo(qint32 rmid, qint32 stidx, const QString& midinfo) {
    sendTrs(kTrsRelayMidInfo, {num(rmid), num(stidx), midinfo});
}

void TKXGoTrsBean::dts_GOAppVRGmOver(qint32 rmid, const QString& overinfo, const QString& otherinfo, qint32 rstmark) {
    // Both texts go between the room number and the result mark, so rstmark has to stay last.
    sendTrs(kTrsRelayOver, {num(rmid), overinfo, otherinfo, num(rstmark)});
}

void TKXGoTrsBean::dts_GOAppVRGmSvQP(qint32 rmid) { sendTrs(kTrsRelaySave, {num(rmid)}); }

void TKXGoTrsBean::dts_GOAppVRGmExtRmMtRm(qint32 rmid) { sendTrs(kTrsRelayKeepLeave, {num(rmid)}); }

void TKXGoTrsBean::dts_GOAppVRGmExtRmDelRm(qint32 rmid) { sendTrs(kTrsRelayDeleteLeave, {num(rmid)}); }

void TKXGoTrsBean::dts_GOAppVRGmAuzhBocUsid(qint32 rmid, const QString& usid) {
    sendTrs(kTrsRelayCommentator, {num(rmid), usid});
}

// ---- Relay room receivers

void TKXGoTrsBean::dts_GORspCrtVRGmRm(qint32 rmid, const QString& rmdsc, qint32 errcd) {
    // Without an opener neither the error nor the room can be shown, and the reply is dropped.
    if (!bocOpener_) return;
    // Any code other than 0 means that no room was made, so the error is shown and no tab is
    // opened.
    if (errcd != 0) {
        bocOpener_->show_ErrorResult(errcd);
        return;
    }
    TKXGoRelayRoomTarget* room = bocOpener_->crt_GoRelayRoomTab(rmid);
    if (!room) return;
    // The room gets its description before its tab is brought forward, so the user does not see it
    // unfilled.
    room->ini_VRGmInfo(rmdsc);
    // The opener and the host are set separately. With no host the room still opens, it is just
    // not brought to the front.
    if (host_) host_->show_LastRoomTab();
}

void TKXGoTrsBean::dts_GORspVRGmCmAgn(qint32 rmid, const GoRelayRestore& restored) {
    // Takes the same route as a newly created room, but the GoRelayRestore overload of
    // ini_VRGmInfo fills it with the state to resume from.
    TKXGoRelayRoomTarget* room = bocOpener_ ? bocOpener_->crt_GoRelayRoomTab(rmid) : nullptr;
    if (!room) return;
    room->ini_VRGmInfo(restored);
    if (host_) host_->show_LastRoomTab();
}

void TKXGoTrsBean::dts_GORspUPVRGmInfo(qint32 rmid, bool isok) {
    // This reply and the four after it act only on a relay room that is still open; an answer that
    // arrives after the tab was closed is ignored.
    if (auto* room = relayRoom(rmid)) room->dts_NRvGmInfo(isok);
}

void TKXGoTrsBean::dts_GORspVRGmStart(qint32 rmid, bool isok) {
    if (auto* room = relayRoom(rmid)) room->dts_NRvGmStart(isok);
}

void TKXGoTrsBean::dts_GORspVRGmOver(qint32 rmid, bool isok) {
    if (auto* room = relayRoom(rmid)) room->dts_NRvGmOver(isok);
}

void TKXGoTrsBean::dts_GORspVRGmSvQP(qint32 rmid, bool isok) {
    if (auto* room = relayRoom(rmid)) room->dts_NRvSvSaveQP(isok);
}

void TKXGoTrsBean::dts_GORspVRGmAuzhBocUsid(qint32 rmid, const QString& usid, qint32 retid) {
    if (auto* room = relayRoom(rmid)) room->dts_NRvAuthBocUser(usid, retid);
}

// ---- Broadcast senders

void TKXGoTrsBean::dts_GoAppCrtVRBocRoom(qint32 rmid, const QString& rmdesc, bool islock, const QString& pwd) {
    // The lock flag is turned into the protocol's boolean text, and the password is passed along
    // even when islock is false.
    sendTrs(kTrsBocCreate, {num(rmid), rmdesc, TKXGONETUtils::crt_SERBooleanStrPmt(islock), pwd});
}

void TKXGoTrsBean::dts_GOAppBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx) {
    sendTrs(kTrsBocMode, {num(rmid), num(nowsts), num(stidx)});
}

void TKXGoTrsBean::dts_GOAppBOCMngGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) {
    // The order changes on the way out: the parameters end with the colour, the message has it
    // before the point. Room 8, point 3,4 and stcol 1 are sent as 8, 1, 3, 4.
    sendTrs(kTrsBocStone, {num(rmid), num(stcol), num(posx), num(posy)});
}

void TKXGoTrsBean::dts_GOAppBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk) {
    // The mark's text precedes the point here, just as the colour does for a stone.
    sendTrs(kTrsBocMark, {num(rmid), admk, num(posx), num(posy)});
}

void TKXGoTrsBean::dts_GOAppBOCMngClrMark(qint32 rmid) { sendTrs(kTrsBocClearMarks, {num(rmid)}); }

void TKXGoTrsBean::dts_GOAppBOCMngBkOne(qint32 rmid, qint32 stidx) { sendTrs(kTrsBocBackOne, {num(rmid), num(stidx)}); }

void TKXGoTrsBean::dts_GOAppBOCMngBk5(qint32 rmid, qint32 stidx) { sendTrs(kTrsBocBackFive, {num(rmid), num(stidx)}); }

// The one board movement that carries no step index, since the start is the same place whatever
// step is shown.
void TKXGoTrsBean::dts_GOAppBOCMngBkSt(qint32 rmid) { sendTrs(kTrsBocToStart, {num(rmid)}); }

void TKXGoTrsBean::dts_GOAppBOCMngGNOne(qint32 rmid, qint32 stidx) { sendTrs(kTrsBocNextOne, {num(rmid), num(stidx)}); }

void TKXGoTrsBean::dts_GOAppBOCMngGN5(qint32 rmid, qint32 stidx) { sendTrs(kTrsBocNextFive, {num(rmid), num(stidx)}); }

void TKXGoTrsBean::dts_GOAppBOCMngGNLst(qint32 rmid, qint32 stidx) { sendTrs(kTrsBocToEnd, {num(rmid), num(stidx)}); }

void TKXGoTrsBean::dts_GOAppBOCMngJump(qint32 rmid, qint32 stidx) { sendTrs(kTrsBocJump, {num(rmid), num(stidx)}); }

void TKXGoTrsBean::dts_GOAppBOCMngScmDgm(qint32 rmid, const TKXOrvanSmcDgm* sminfo) {
    if (!sminfo) return;
    // Five diagram fields follow the room number, with the step index first and the note last.
    sendTrs(kTrsBocDiagram, {num(rmid), num(sminfo->sdgm_stdidx), sminfo->sdgm_usid, sminfo->sdgm_qpinfo,
                             sminfo->sdgm_admkinfo, sminfo->sdgm_note});
}

void TKXGoTrsBean::dts_GOAppBOCMngMtExtRm(qint32 vrrmid, qint32 rmid) {
    // Two room numbers are sent and both are plain integers, so swapping them would compile
    // without complaint: vrrmid comes first, rmid second.
    sendTrs(kTrsBocPauseLeave, {num(vrrmid), num(rmid)});
}

void TKXGoTrsBean::dts_GOAppBOCMngDelExtRm(qint32 vrrmid, qint32 rmid) {
    sendTrs(kTrsBocEndLeave, {num(vrrmid), num(rmid)});
}

void TKXGoTrsBean::dts_GOBocNmUserAppExtRm(qint32 vrrmid, qint32 rmid) {
    sendTrs(kTrsBocWatcherLeave, {num(vrrmid), num(rmid)});
}

void TKXGoTrsBean::dts_GOTsBocNmUserAppExtRm(qint32 bocrmid, qint32 rmid) {
    // Here the first number is the broadcast room's, where dts_GOBocNmUserAppExtRm puts vrrmid.
    sendTrs(kTrsBocTsWatcherLeave, {num(bocrmid), num(rmid)});
}

// ---- Broadcast receivers: the rooms the server opens

void TKXGoTrsBean::dts_GOCrtVRBocRoom(const GoBocOpening& opening) {
    TKXGoBocCommentatorTarget* room = bocOpener_ ? bocOpener_->crt_GoBocRoomTab(opening.rmid) : nullptr;
    if (!room) return;
    // The opening is const, so a copy is made to blank the result text. A newly created broadcast
    // thus starts without a result, whatever the message contained.
    GoBocOpening first = opening;
    first.header.gmrstinfo.clear();
    room->ini_FstSetInfo(first);
    if (host_) host_->show_LastRoomTab();
}

void TKXGoTrsBean::dts_GORspBocMngCnBoc(const GoBocOpening& opening) {
    TKXGoBocCommentatorTarget* room = bocOpener_ ? bocOpener_->crt_GoBocRoomTab(opening.rmid) : nullptr;
    if (!room) return;
    // A continued broadcast keeps the opening as it came, including gmrstinfo, which
    // dts_GOCrtVRBocRoom blanks.
    room->ini_FstSetInfo(opening);
    // The users are added after the first set-up. The other two openings hand uslist over only
    // inside the opening itself.
    room->add_userList(opening.uslist);
    if (host_) host_->show_LastRoomTab();
}

void TKXGoTrsBean::dts_GOCrtVRBocLkOnRoom(const GoBocOpening& opening) {
    TKXGoBocLookOnTarget* room = bocOpener_ ? bocOpener_->crt_GoBocLkOnRoomTab(opening.rmid) : nullptr;
    if (!room) return;
    // The watcher's room also gets the opening unchanged, so a result already in the header
    // reaches it.
    room->ini_FstSetInfo(opening);
    if (host_) host_->show_LastRoomTab();
}

// ---- Broadcast receivers: the relayed game

void TKXGoTrsBean::dts_GORspBOCGmInfoChange(qint32 rmid, const GoBocGameHeader& gminfo) {
    if (auto* room = bocGameRoom(rmid)) {
        // The result is blanked in a copy, so a change of the game's details cannot set a result;
        // that arrives through dts_GORspBocGmOver.
        GoBocGameHeader header = gminfo;
        header.gmrstinfo.clear();
        room->ntRc_GmInfoChg(header);
    }
}

void TKXGoTrsBean::dts_GORspBOCGmStart(qint32 rmid) {
    if (auto* room = bocGameRoom(rmid)) room->ntRc_GmStart();
}

void TKXGoTrsBean::dts_GORspBOCGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 bklftm, qint32 bksct,
                                      qint32 wtlftm, qint32 wtsct) {
    // The room takes the point first and the colour third, unlike the order used by the senders
    // above.
    if (auto* room = bocGameRoom(rmid)) room->ntRc_GmGoSt(posx, posy, stcol, bklftm, bksct, wtlftm, wtsct);
}

void TKXGoTrsBean::dts_GORspBOCPassOne(qint32 rmid) {
    if (auto* room = bocGameRoom(rmid)) room->ntRc_GmPassOne();
}

void TKXGoTrsBean::dts_GORspBOCRegtOne(qint32 rmid) {
    if (auto* room = bocGameRoom(rmid)) room->ntRc_GmRegretOne();
}

void TKXGoTrsBean::dts_GORspBocGmOver(qint32 rmid, const QString& gmrst, const QString& gmotherinfo) {
    if (auto* room = bocGameRoom(rmid)) room->ntRc_GmOver(gmrst, gmotherinfo);
}

void TKXGoTrsBean::dts_GORspBOCMngScmDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo) {
    // Diagrams go through bocGameRoom, so the commentator's room receives them as well as a
    // watching room.
    if (auto* room = bocGameRoom(rmid)) room->rec_ScmDgmByBoc(sminfo);
}

// ---- Broadcast receivers: the commentator's board, for watchers

void TKXGoTrsBean::dts_GORspBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx) {
    if (auto* room = bocLookOnRoom(rmid)) room->ntRc_BC_ChgMngMode(nowsts, stidx);
}

void TKXGoTrsBean::dts_GORspBOCMngGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) {
    if (auto* room = bocLookOnRoom(rmid)) room->ntRc_BC_GoStone(posx, posy, stcol);
}

void TKXGoTrsBean::dts_GORspBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk) {
    // An empty text must be dropped first, because at(0) below requires at least one character.
    if (admk.isEmpty()) return;
    // Only the first character becomes the mark: a text of "12" places 1.
    if (auto* room = bocLookOnRoom(rmid)) room->ntRc_BC_AddMark(posx, posy, admk.at(0));
}

void TKXGoTrsBean::dts_GORspBOCMngClrMark(qint32 rmid) {
    if (auto* room = bocLookOnRoom(rmid)) room->ntRc_BC_ClrMark();
}

void TKXGoTrsBean::dts_GORspBOCMngBkOne(qint32 rmid, qint32 stidx) {
    if (auto* room = bocLookOnRoom(rmid)) room->ntRc_BC_Pres(stidx);
}

void TKXGoTrsBean::dts_GORspBOCMngBk5(qint32 rmid, qint32 stidx) {
    if (auto* room = bocLookOnRoom(rmid)) room->ntRc_BC_Pres5(stidx);
}

void TKXGoTrsBean::dts_GORspBOCMngBkSt(qint32 rmid) {
    if (auto* room = bocLookOnRoom(rmid)) room->ntRc_BC_Start();
}

void TKXGoTrsBean::dts_GORspBOCMngGNOne(qint32 rmid, qint32 stidx) {
    if (auto* room = bocLookOnRoom(rmid)) room->ntRc_BC_Next(stidx);
}

void TKXGoTrsBean::dts_GORspBOCMngGN5(qint32 rmid, qint32 stidx) {
    if (auto* room = bocLookOnRoom(rmid)) room->ntRc_BC_Next5(stidx);
}

void TKXGoTrsBean::dts_GORspBOCMngGNLst(qint32 rmid, qint32 stidx) {
    if (auto* room = bocLookOnRoom(rmid)) room->ntRc_BC_End(stidx);
}

void TKXGoTrsBean::dts_GORspBOCMngJump(qint32 rmid, qint32 stidx) {
    if (auto* room = bocLookOnRoom(rmid)) room->ntRc_BC_ToNum(stidx);
}

void TKXGoTrsBean::dts_GORspBOCMngMtExtRm(qint32 rmid) {
    // A pause and an end reach the room as two different calls, so the watching room can tell a
    // broadcast that may go on from one that is over.
    if (auto* room = bocLookOnRoom(rmid)) room->ntRc_BC_extRmBocPause();
}

void TKXGoTrsBean::dts_GORspBOCMngDelExtRm(qint32 rmid) {
    if (auto* room = bocLookOnRoom(rmid)) room->ntRc_BC_extRmBocOver();
}

void TKXGoTrsBean::dts_GORspBOCMngCnBocLkOn(qint32 rmid, const QString& usid) {
    if (auto* room = bocLookOnRoom(rmid)) room->ntRc_BC_UsCminCtnMng(usid);
}
