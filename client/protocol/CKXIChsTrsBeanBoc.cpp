// The chess handler's relay and broadcast rooms: senders with the promotion
// code in every move, the rooms it opens and finds, and the receivers that
// pass the relayed game and the commentator's board on to them.

#include "CKXIChsTrsBean.h"
#include "MessageParams.h"
#include "ChsBocRoomLookup.h"

#include "client/model/TKXOrvanSmcDgm.h"
#include "client/net/TKXGONETUtils.h"

using namespace ichess;

namespace {

// A move as the handler passes it on; the code of a move without promotion is 0.
KXIC_MOVPOS moveOf(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg) {
    // The braces fill the two points and leave the promotion code to its own assignment. moveOf(4,
    // 6, 4, 4, 0) gives a move from (4, 6) to (4, 4) with pwn_chg 0.
    KXIC_MOVPOS move{QPoint(srcx, srcy), QPoint(dstx, dsty)};
    move.pwn_chg = pwchg;
    return move;
}

}  // namespace

// The target type and the room kind passed to the lookup belong together: this one pairs the relay
// target with kRoomRelay, and the two lookups below pair theirs with their own kinds. Changing one
// means changing the other.
TFrameICHSVRGMRmTarget* TKXIChsTrsBean::get_ICVRGmRoom(qint32 rmid) const {
    // Without an opener there are no tabs to search, so the caller gets null and has to test for
    // it.
    if (!bocOpener_) return nullptr;
    return chsboc::findRoomOnTabs<TFrameICHSVRGMRmTarget>(bocOpener_->get_BocRoomFrames(), rmid, kChessTypeIChess,
                                                          kRoomRelay);
}

TFmICVRBocRmTarget* TKXIChsTrsBean::get_ICVRBocRm(qint32 rmid) const {
    if (!bocOpener_) return nullptr;
    return chsboc::findRoomOnTabs<TFmICVRBocRmTarget>(bocOpener_->get_BocRoomFrames(), rmid, kChessTypeIChess,
                                                      kRoomBocCommentator);
}

TFmICVRBocLKOnRmTarget* TKXIChsTrsBean::get_ICVRBocLkOnRm(qint32 rmid) const {
    if (!bocOpener_) return nullptr;
    return chsboc::findRoomOnTabs<TFmICVRBocLKOnRmTarget>(bocOpener_->get_BocRoomFrames(), rmid, kChessTypeIChess,
                                                          kRoomBocWatch);
}

// Finds the room by id whether it is the commentator's or a watcher's. The commentator's room is
// tried first, so it wins if both are open under one id. The result is the shared base type, or
// null if neither is found.
TKXICBocGameTarget* TKXIChsTrsBean::bocGameRoom(qint32 rmid) const {
    if (TKXICBocGameTarget* room = get_ICVRBocRm(rmid)) return room;
    return get_ICVRBocLkOnRm(rmid);
}

// ---- Senders

void TKXIChsTrsBean::dts_ICAppUPVRGmInfo(qint32 rmid, const KXIC_GAMEINFO& info) {
    // The values travel as a list without names, so their position alone tells them apart. Numbers
    // go through num(), while names, faces and levels are passed on as they are.
    sendTrs(30112, {num(rmid), info.wt_name, info.wt_faceid, info.wt_level, info.bk_name, info.bk_faceid, info.bk_level,
                    info.gm_name, num(info.gm_lmttm), num(info.gm_stplmtm), num(info.gm_lmtsec), num(info.gm_lmtsecct),
                    info.gm_otherinfo});
}

void TKXIChsTrsBean::dts_ICAppVRGmGoSt(qint32 rmid, qint32 srx, qint32 sry, qint32 dsx, qint32 dsy, qint32 pwchg,
                                       qint32 wttm, qint32 wtsct, qint32 bktm, qint32 bksct) {
    // The promotion code stands between the target square and the clocks, and is sent even when it
    // is 0, so the clocks keep their places.
    sendTrs(30114, {num(rmid), num(srx), num(sry), num(dsx), num(dsy), num(pwchg), num(wttm), num(wtsct), num(bktm),
                    num(bksct)});
}

void TKXIChsTrsBean::dts_ICAppVRGmMidInfo(qint32 rmid, qint32 stidx, const QString& midinfo) {
    sendTrs(30117, {num(rmid), num(stidx), midinfo});
}

void TKXIChsTrsBean::dts_ICAppVRGmOver(qint32 rmid, const QString& overinfo, const QString& otherinfo, qint32 rstmark) {
    sendTrs(30118, {num(rmid), overinfo, otherinfo, num(rstmark)});
}

void TKXIChsTrsBean::dts_ICAppVRGmAuzhBocUsid(qint32 rmid, const QString& usid) { sendTrs(30122, {num(rmid), usid}); }

void TKXIChsTrsBean::dts_ICAppCrtVRBocRoom(qint32 rmid, const QString& rmdesc, bool islock, const QString& pwd) {
    // The password takes its place in the list even when islock is false, so the message has four
    // values either way.
    sendTrs(30130, {num(rmid), rmdesc, TKXGONETUtils::crt_SERBooleanStrPmt(islock), pwd});
}

void TKXIChsTrsBean::dts_ICAppBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx) {
    sendTrs(30131, {num(rmid), num(nowsts), num(stidx)});
}

void TKXIChsTrsBean::dts_ICAppBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                           qint32 pwchg) {
    sendTrs(30132, {num(rmid), num(srcx), num(srcy), num(dstx), num(dsty), num(pwchg)});
}

void TKXIChsTrsBean::dts_ICAppBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk) {
    // The mark goes ahead of its position here, although the parameters take the position first.
    sendTrs(30133, {num(rmid), admk, num(posx), num(posy)});
}

void TKXIChsTrsBean::dts_ICAppBOCMngScmDgm(qint32 rmid, const TKXOrvanSmcDgm* sminfo) {
    // Without a diagram there is nothing to read the fields from, so no message is sent.
    if (!sminfo) return;
    sendTrs(30142, {num(rmid), num(sminfo->sdgm_stdidx), sminfo->sdgm_usid, sminfo->sdgm_qpinfo, sminfo->sdgm_admkinfo,
                    sminfo->sdgm_note});
}

// ---- Receivers: the rooms opened

void TKXIChsTrsBean::dts_ICRspCrtVRGmRm(qint32 rmid, const QString& rmdsc, qint32 errcd) {
    if (!bocOpener_) return;
    // Any code other than 0 is a refusal: it is shown and no tab is created.
    if (errcd != 0) {
        bocOpener_->show_ErrorResult(errcd);
        return;
    }
    // The room is filled before its tab is brought forward. The activating call takes no room and
    // relies on the new tab being the last one, so it runs only if a tab was really created.
    if (TFrameICHSVRGMRmTarget* room = bocOpener_->crt_ICRelayRoomTab(rmid)) {
        room->ini_VRGmInfo(rmdsc);
        bocOpener_->activate_LastRoomTab();
    }
}

void TKXIChsTrsBean::dts_ICRspVRGmCmAgn(qint32 rmid, const TKXICRelayRestore& restored) {
    // A missing opener and a tab that could not be created both end up as null here, so one test
    // covers both.
    TFrameICHSVRGMRmTarget* room = bocOpener_ ? bocOpener_->crt_ICRelayRoomTab(rmid) : nullptr;
    if (!room) return;
    room->ini_VRGmInfo(restored);
    bocOpener_->activate_LastRoomTab();
}

// Shared first step of the three receivers below. It leaves activation to the caller, because one
// of them still has to add users in between; false tells the caller to stop.
bool TKXIChsTrsBean::openBocRoom(TKXICBocGameTarget* room, const TKXICBocOpening& opening) {
    if (!room) return false;
    room->ini_FstSetInfo(opening);
    return true;
}

void TKXIChsTrsBean::dts_ICCrtVRBocRoom(const TKXICBocOpening& opening) {
    // The order of the conditions matters: the opener is tested before it is used, and the tab is
    // activated only after the room has taken its opening data.
    if (bocOpener_ && openBocRoom(bocOpener_->crt_ICBocRoomTab(opening.rmid), opening))
        bocOpener_->activate_LastRoomTab();
}

void TKXIChsTrsBean::dts_ICRspBocMngCnBoc(const TKXICBocOpening& opening) {
    // The pointer keeps its full type because add_userList is called on it later, while
    // openBocRoom needs only the base type.
    TFmICVRBocRmTarget* room = bocOpener_ ? bocOpener_->crt_ICBocRoomTab(opening.rmid) : nullptr;
    // A null opener leaves room null, so this return also guards the use of bocOpener_ at the end.
    if (!openBocRoom(room, opening)) return;
    room->add_userList(opening.uslist);
    bocOpener_->activate_LastRoomTab();
}

void TKXIChsTrsBean::dts_ICCrtVRBocLkOnRoom(const TKXICBocOpening& opening) {
    if (bocOpener_ && openBocRoom(bocOpener_->crt_ICBocLkOnRoomTab(opening.rmid), opening))
        bocOpener_->activate_LastRoomTab();
}

// ---- Receivers: moves

void TKXIChsTrsBean::dts_ICRspBOCGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg,
                                        qint32 wtlftm, qint32 wtsct, qint32 bklftm, qint32 bksct) {
    // The handler named here belongs to the base type, so the same call fits the commentator's
    // room and a watcher's.
    toGame(rmid, &TKXICBocGameTarget::ntRc_GmGoSt, moveOf(srcx, srcy, dstx, dsty, pwchg), wtlftm, wtsct, bklftm, bksct);
}

void TKXIChsTrsBean::dts_ICRspBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                           qint32 pwchg) {
    // A move on the commentator's board is addressed to the watching room alone and carries no
    // clocks, unlike the relayed game's move above.
    toLkOn(rmid, &TFmICVRBocLKOnRmTarget::ntRc_BC_GoStone, moveOf(srcx, srcy, dstx, dsty, pwchg));
}

// The test has to come before at(0), which needs at least one character. Of a longer text only the
// first letter is used: "AB" marks A.
void TKXIChsTrsBean::dts_ICRspBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk) {
    // A mark is one letter: an empty text marks nothing.
    if (!admk.isEmpty()) toLkOn(rmid, &TFmICVRBocLKOnRmTarget::ntRc_BC_AddMark, posx, posy, admk.at(0));
}
