/*
 * Sends the client's general requests as numbered transactions and spreads received general
 * messages over the hall, the room frames, the dialogs and the group views. A sender flattens its
 * arguments into a string list in a fixed order and gives it to the transaction root through
 * sendTrs. A receiver asks the main form for its targets anew on each call, and a hall or room
 * that is not there is skipped. Where several panes take the same news, guarded mostly keeps one
 * pane's exception from reaching the next. GnrlMessage at the end does the packing for the message
 * classes, which send through the handler's NetSender.
 */
#include "CKXGnrlTrsBean.h"
#include "MessageParams.h"

#include "DiagramMessages.h"
#include "GameApplyMessages.h"
#include "HallListMessages.h"
#include "HallUserMessages.h"
#include "LoginMessages.h"
#include "ManagerMessages.h"
#include "QPListMessages.h"
#include "RoomRequestMessages.h"

#include "client/model/TKXOrvanSmcDgm.h"

namespace {

// Transaction ids of the handler's senders.
constexpr qint32 kTrsProfile = 101;
constexpr qint32 kTrsRegister = 102;
constexpr qint32 kTrsPortQuery = 130;
constexpr qint32 kTrsPortQueryOk = 131;
constexpr qint32 kTrsExtPortConnect = 132;
constexpr qint32 kTrsComputerId = 1030;
constexpr qint32 kTrsGameKind = 1008;
constexpr qint32 kTrsHallReady = 1020;
constexpr qint32 kTrsRoomReady = 121;
constexpr qint32 kTrsRoomGameKind = 122;
constexpr qint32 kTrsHallPair = 123;
constexpr qint32 kTrsMngTickOffPlatform = 2201;
constexpr qint32 kTrsMngForbidChat = 2202;
constexpr qint32 kTrsMngSysMsg = 2205;

// Ready state in the hall travels as an Integer.
constexpr const char* kHallReady = "1";
// Cancelling is the value 2, not 0 or an empty field. Readiness in a room goes through flag()
// instead, so the two ready messages do not share an encoding.
constexpr const char* kHallReadyCancel = "2";

// The hall's list number for logins and logouts alike. Both receivers must use the same one, or a
// user who left would stay in the list he was added to.
constexpr qint32 kOnlineUsers = 1;
// Any other destination is compared with the user's own group id.
constexpr qint32 kToHall = -1;
constexpr qint32 kDlgSrchUser = 101;
constexpr qint32 kOpeMarkShowPosition = 2;
// This value and the 4 below are also the two school room types in the Go handler's file; change
// them together.
constexpr qint32 kRoomTeacherSchool = 1;
constexpr qint32 kRoomSchoolLookOn = 4;
constexpr qint32 kBoxSeconds = 20;

// Runs one call into a frame, dialog or pane; whatever it throws stays there.
template <typename F>
void guarded(F&& call) {
    // Catches everything, not just std::exception, and reports nothing, so the caller cannot tell
    // whether the call ran to its end. Code that must run regardless belongs after guarded, not
    // inside the lambda.
    try {
        call();
    } catch (...) {}
}

// Takes out one occurrence at most: removing 5 from {5, 7, 5} finds index 0 and leaves {7, 5}. An
// absent value gives -1 and leaves the list as it was.
void removeFirst(QList<qint32>& list, qint32 value) {
    const qsizetype at = list.indexOf(value);
    if (at >= 0) list.removeAt(at);
}

}  // namespace

// All five arguments are kept as references, so they must outlive the handler.
TKXGnrlTrsBean::TKXGnrlTrsBean(TKXGONETTransActionRoot& root, NetSender& sender, TZKMFormTarget& form,
                               const TKXWebMsgBuilder& webmsgs, const platform::LanguageTexts& texts)
    : root_(root), sender_(sender), form_(form), webmsgs_(webmsgs), texts_(texts) {}

// The dSnd methods end here. The transaction is chosen by id and its fields are known by position
// alone, so a sender's parameter order is part of the message. Nothing is returned, so a caller
// does not learn whether anything was sent.
void TKXGnrlTrsBean::sendTrs(qint32 trsid, const QStringList& params) { root_.do_SendTrs(trsid, params); }

// The form also reports the tab index through its second argument; it is dropped here. Callers
// must expect null.
TKXGoFrameTarget* TKXGnrlTrsBean::roomFrame(qint32 rmid) const {
    int tbindex = -1;
    return form_.get_RoomFrame(rmid, tbindex);
}

// ---- Login, registration and connection ----

void TKXGnrlTrsBean::dSnd_Grl_SpUsRgsIf(qint32, const QString&, const QString& usnick, qint32 ussex,
                                        const QString& usfaceid, qint32 usarea,
                                        const std::array<qint32, kChessTypeCount>& uslevels) {
    // The first two arguments are not sent. Nickname, sex, face and area take indexes 0 to 3 and
    // the levels start at 4, so the flag lands at 4 + kChessTypeCount and moves when a game type
    // is added.
    QStringList params{usnick, num(ussex), usfaceid, num(usarea)};
    // The levels go in game order, the order of the game types.
    for (const qint32 level : uslevels) params.append(num(level));
    // The client flag is always true; this client sends no computer id.
    params << flag(true) << QString();
    sendTrs(kTrsProfile, params);
}

void TKXGnrlTrsBean::dSnd_Grl_SckUsDoRgs(const QString& usid, const QString& usnick, const QString& uwpsd) {
    sendTrs(kTrsRegister, {usid, usnick, uwpsd});
}

void TKXGnrlTrsBean::dSnd_Grl_UsCmptId(const QString& cphdid) { sendTrs(kTrsComputerId, {cphdid}); }

void TKXGnrlTrsBean::dSnd_Grl_ScktNmPort() { sendTrs(kTrsPortQuery, {}); }

void TKXGnrlTrsBean::dSnd_Grl_ScktNmPortOK() { sendTrs(kTrsPortQueryOk, {}); }

void TKXGnrlTrsBean::dSnd_Grl_ScktExPortCnt(const QString& usid) { sendTrs(kTrsExtPortConnect, {usid}); }

void TKXGnrlTrsBean::dRec_Grl_SckUsDoRgs(qint32 retcode) {
    if (auto* login = form_.frame_login()) login->do_NetRec_UsDoRgs(retcode);
}

void TKXGnrlTrsBean::dRec_Grl_UsCmptId(bool issysrec) { form_.set_IsBeRecHdId(issysrec); }

// ---- Game kinds, hall readiness and pairing, room rules ----

void TKXGnrlTrsBean::dSnd_GmTpSel(qint32 gmtp, const QString& usid) { sendTrs(kTrsGameKind, {num(gmtp), usid}); }

void TKXGnrlTrsBean::dSnd_GrlGm_RdyOrCnl(qint32 chstp, bool isdoready) {
    sendTrs(kTrsHallReady, {num(chstp), QString::fromLatin1(isdoready ? kHallReady : kHallReadyCancel)});
}

void TKXGnrlTrsBean::dSnd_GmRmRl_GmRdyCnl(qint32 rmid, bool isrdy) { sendTrs(kTrsRoomReady, {num(rmid), flag(isrdy)}); }

void TKXGnrlTrsBean::dSnd_GmRmRl_GmTp(qint32 rmid, qint32 gmtp, const QString& chgid) {
    sendTrs(kTrsRoomGameKind, {num(rmid), num(gmtp), chgid});
}

void TKXGnrlTrsBean::dSnd_GmRmRl_SHallPair(qint32 chstype) { sendTrs(kTrsHallPair, {num(chstype)}); }

void TKXGnrlTrsBean::dRec_GmRdy_UsCount(qint32 chstype, qint32 uscount) {
    if (auto* hall = form_.frame_hall()) guarded([&] { hall->usnote_UpdUsCt(chstype, uscount, true); });
}

void TKXGnrlTrsBean::dRec_GmRdy_UsCount(const std::array<qint32, kChessTypeCount>& uscounts) {
    // The index is the game type: the value at 0 is reported for type 0, and so on. Each type is
    // guarded by itself in the other overload, so a failure on one does not hold back the rest.
    for (qint32 chstype = 0; chstype < kChessTypeCount; ++chstype)
        dRec_GmRdy_UsCount(chstype, uscounts[size_t(chstype)]);
}

void TKXGnrlTrsBean::dRec_NmGmRwdInfo(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct) {
    // The balance changes before the text and the room are looked at, so the reward counts even
    // when there is no message to show or the room is closed. A dmdct of 5 adds 5; 0 or -5 adds
    // nothing, though the message still gets the raw number.
    if (dmdct > 0) form_.USER_INFO().omny_dmd += qint64(dmdct);
    const QString html = webmsgs_.get_NmGmRwdWebMsg(rmid, gmrst, copct, dmdct);
    if (html.isEmpty()) return;
    if (auto* room = roomFrame(rmid)) guarded([&] { room->add_ChatMsg(html); });
}

// The room-rule receivers call the room unguarded: what it throws reaches the
// transaction root.
void TKXGnrlTrsBean::dRec_GmRmRl_RmOwnChg(qint32 rmid, const QString& usid) {
    if (auto* room = roomFrame(rmid)) room->doRec_UsOwnerId(usid);
}

void TKXGnrlTrsBean::dRec_GmRmRl_GmRdyCnl(qint32 rmid, const QString& usid, bool isrdy) {
    if (auto* room = roomFrame(rmid)) room->dRec_GmRdyCnl(usid, isrdy);
}

void TKXGnrlTrsBean::dRec_GmRmRl_GmRdyCnl_Err(qint32 rmid, qint32 errcode) {
    if (auto* room = roomFrame(rmid)) room->dRec_GmRdyCnl_Err(errcode);
}

void TKXGnrlTrsBean::dRec_GmRmRl_GmUsPair(qint32 rmid, const QString& ownid, const QString& chgid, bool canctgm) {
    if (auto* room = roomFrame(rmid)) room->dRec_GmUsPair(ownid, chgid, canctgm);
}

void TKXGnrlTrsBean::dRec_GmRmRl_UsRdyIf(qint32 rmid, const QStringList& usrdlst) {
    if (auto* room = roomFrame(rmid)) room->dRec_UsRdyIf(usrdlst);
}

void TKXGnrlTrsBean::dRec_GmRmRl_SHallPair(qint32 rmid) {
    // A negative number means the pairing produced no room, so the user gets a timed box and
    // nothing is entered. Zero and above go on as a room to enter.
    if (rmid < 0) {
        form_.Show_KXFMsgDlg(texts_.text(QStringLiteral("MSG_HAPAIR_NORM")), kBoxSeconds, true);
        return;
    }
    form_.dotrs_AppComInRoom(rmid);
}

// ---- Hall lists and user information ----

void TKXGnrlTrsBean::dRec_Grl_RoomList(TKXGoRoomListManager& listmng_room) {
    if (auto* hall = form_.frame_hall()) hall->roomAll_Add(listmng_room);
}

void TKXGnrlTrsBean::dRec_Grl_RoomCrtOrUpd(const TKXGoRoomInfo* newroom) {
    auto* hall = form_.frame_hall();
    // Both the hall and the room data may be null, and either one missing drops the update.
    if (hall && newroom) hall->roomAll_Add(*newroom, true);
}

void TKXGnrlTrsBean::dRec_Grl_RoomDestroy(qint32 rmid) {
    if (auto* hall = form_.frame_hall()) hall->roomAll_Delete(rmid);
    // Both lists are cleaned even when no hall frame exists, so they do not keep the number of a
    // destroyed room.
    removeFirst(form_.FbdRm_EnterList(), rmid);
    removeFirst(form_.FbdRm_ChatList(), rmid);
}

void TKXGnrlTrsBean::dRec_Grl_UserList(qint32 ustype, TKXGoUserListManager& listmng_user) {
    if (auto* hall = form_.frame_hall()) hall->user_Add(ustype, listmng_user);
}

void TKXGnrlTrsBean::dRec_Grl_UserLgInOrUpd(const TKXGoUserInfo* newuser) {
    // One update goes to the hall, the open room frames and the group views. Null entries in the
    // two lists are skipped, and each target is guarded separately so that a failing room does not
    // leave the others with old data.
    if (!newuser) return;
    if (auto* hall = form_.frame_hall()) guarded([&] { hall->user_Add(kOnlineUsers, *newuser, true); });
    for (auto* room : form_.get_RoomTabFrames()) {
        if (room) guarded([&] { room->update_user(*newuser); });
    }
    for (auto* view : form_.get_GrpViews()) {
        if (view) guarded([&] { view->sgrp_UsIfStsChg(*newuser); });
    }
}

void TKXGnrlTrsBean::dRec_Grl_UserLgOut(const QString& userid) {
    if (auto* hall = form_.frame_hall()) hall->user_Delete(kOnlineUsers, userid);
    // The room frames get no call for a logout; the hall and the group views do.
    for (auto* view : form_.get_GrpViews()) {
        if (view) guarded([&] { view->sgrp_GpUsOutLeave(userid); });
    }
}

void TKXGnrlTrsBean::dRec_Grl_UserClrInfo(const TKXUsAllInfo& info, qint32 usopemark) {
    // The answer ends the search, so its dialog goes and the hall's search button works again. The
    // data is set before the dialog is shown, so it never opens on the previous user. A dialog
    // already visible is just raised, not centred again.
    form_.del_Dlg(kDlgSrchUser);
    if (auto* hall = form_.frame_hall()) hall->doSetBtnEnb_SrchUser(true);
    TDialogUserInfoTarget& dlg = form_.crtDlg_UserInfo();
    dlg.set_UsAllInfo(info);
    if (dlg.isVisible())
        form_.setSDlg_ToFront(dlg);
    else
        form_.showDlg_InCenter(dlg);
    // Comes after the dialog has been shown or raised, and for mark 2 alone.
    if (usopemark == kOpeMarkShowPosition) dlg.to_ShowUsPosDrt();
    if (auto* grpdlg = form_.getDlg_JUsGrpInfo()) grpdlg->doSetBtnEnb_Srch(true);
}

// ---- Managers ----

void TKXGnrlTrsBean::dSnd_MngTickOffUsPtFm(const QString& usid, qint32 pttm, bool istick) {
    sendTrs(kTrsMngTickOffPlatform, {usid, num(pttm), flag(istick)});
}

// The fields are the same as in dSnd_MngTickOffUsPtFm, so only the id, 2202 against 2201, tells
// the two requests apart.
void TKXGnrlTrsBean::dSnd_MngFbtUsMsg(const QString& usid, qint32 pttm, bool isfbt) {
    sendTrs(kTrsMngForbidChat, {usid, num(pttm), flag(isfbt)});
}

void TKXGnrlTrsBean::dSnd_MngSysMsg(bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg) {
    sendTrs(kTrsMngSysMsg, {flag(isonlyhall), flag(isrmidcm), num(rmid), webmsg});
}

void TKXGnrlTrsBean::dRec_MngSysMsg(bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg) {
    if (webmsg.isEmpty()) return;
    // The form naming a room needs both the flag and a positive number; with the flag set and rmid
    // 0 the plain system text is used.
    const QString html =
        (isrmidcm && rmid > 0) ? webmsgs_.get_CmInRmWebMsg(rmid, webmsg) : webmsgs_.get_NmMngSysWebMsg(webmsg, false);
    // sendWebMsg already writes to the hall, so this branch must return or the hall would show the
    // notice twice.
    if (!isonlyhall) {
        doSendWebMsgToAllRm(html, true);
        return;
    }
    if (auto* hall = form_.frame_hall()) guarded([&] { hall->add_HallInfo(html, false); });
}

void TKXGnrlTrsBean::dRec_MngOpeRst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick,
                                    qint32 optm) {
    if (auto* hall = form_.frame_hall()) hall->dShowMngDlg_Rst(rstmk, opemk, usid, usnick, optm);
}

// ---- Board diagrams ----

void TKXGnrlTrsBean::dRec_HGpSmcDgm(qint32 todest, const TKXOrvanSmcDgm& sminfo) {
    auto* hall = form_.frame_hall();
    // The hall is asked whether to drop this poster, and the test stands before both destinations.
    // Without a hall frame even a group's diagram is therefore dropped.
    if (!hall || hall->user_IsInPS(sminfo.sdgm_usid)) return;
    if (todest == kToHall) {
        guarded([&] { hall->rec_UsScmDgm(sminfo); });
        return;
    }
    // Other groups' diagrams are not ours.
    const TKXGoUserInfo& self = form_.USER_INFO();
    // With todest 12 the diagram passes only if the user is in a group and user_orgid is 12.
    if (self.ustype_IsInZKGroup() && todest == self.user_orgid) guarded([&] { form_.sgrp_UsScmDgm(sminfo); });
}

// ---- Notices to all panes ----

void TKXGnrlTrsBean::doSendWebMsgToAllRm(const QString& html, bool togrp) { sendWebMsg(html, togrp, false); }

void TKXGnrlTrsBean::doSendWebMsgToAllRm_ExScl(const QString& html, bool togrp) { sendWebMsg(html, togrp, true); }

void TKXGnrlTrsBean::sendWebMsg(const QString& html, bool togrp, bool exscl) {
    // The targets are guarded one by one; exscl affects the room alone, so the hall and the group
    // page still get the text.
    if (auto* hall = form_.frame_hall()) guarded([&] { hall->add_HallInfo(html, false); });
    if (auto* room = form_.get_NowOpenRoomFrame()) {
        guarded([&] {
            // Read inside the guard, so a failure here costs no more than the room's line. With
            // exscl set, types 1 and 4 are passed over.
            const qint32 type = room->get_RoomType();
            if (!exscl || (type != kRoomTeacherSchool && type != kRoomSchoolLookOn)) room->add_ChatMsg(html);
        });
    }
    if (!togrp) return;
    if (auto* view = form_.get_MainGrpView()) guarded([&] { view->add_WebShowMsg(html); });
}

// ---- Message classes ----

bool GnrlMessage::sendList(qint32 op, const QStringList& params, std::initializer_list<FieldKind> kinds,
                           qint32 msgType) const {
    QList<int> types;
    types.reserve(qsizetype(kinds.size()));
    // Kinds and parameters belong together by position, so two parameters need two kinds in the
    // same order. The counts are not compared here; both lists go on to do_SendMsg.
    for (const FieldKind k : kinds) types.append(static_cast<int>(k));
    return TKXGONETUtils::do_SendMsg(handler_.sender(), NetSocket::Normal, msgType, op, params, types);
}

bool GnrlMessage::sendSingle(qint32 op, const QStringList& params, FieldKind kind) const {
    // first() must not be called on an empty list. Parameters after the first are ignored.
    if (params.isEmpty()) return false;
    return TKXGONETUtils::do_SendMsg(handler_.sender(), NetSocket::Normal, 0, op, params.first(),
                                     static_cast<int>(kind));
}

// Classes based on GnrlMessage hold a reference to the handler, so it must outlive them.
void registerGnrlMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler) {
    registerLoginMessages(root, handler);
    registerGameApplyMessages(root, handler);
    registerHallUserMessages(root, handler);
    registerHallListMessages(root, handler);
    registerManagerMessages(root, handler);
    registerRoomRequestMessages(root, handler);
    registerDiagramMessages(root, handler);
    registerQPListMessages(root, handler);
}
