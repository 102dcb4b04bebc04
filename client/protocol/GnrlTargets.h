#pragma once

// What the general handler and the general message classes call: the main
// window, the hall frame, the login frame, room frames, kept dialogs, group
// views and the HTML notice builders. The real windows implement these; a
// target that does not exist is a null pointer and the call is skipped.

#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXUsAllInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class TKXOrvanSmcDgm;
class TKXQPListTarget;
class TXZKQPListInfo;

// The user's stored switches, one Boolean per byte.
struct USER_SETTING {
    // Bytes: 0-4 game invitations per game type; 5-7 room invitations for
    // Go, Chinese chess and international chess; 8, 9 always true; 10 the
    // new-mail notice; 11 bet messages; 12 group contests.
    std::array<bool, 13> bytes{};
    // The bytes that travel on the wire, in wire order.
    static constexpr std::array<int, 7> kWireBytes{0, 1, 2, 3, 4, 10, 12};

    // The seven parameter texts of the store-settings message.
    QStringList wireParams() const;
};

// One server's user count.
struct SrvLstUsCount {
    QString Server_ID;
    qint32 Server_NUsCount = 0;
};

// A room frame (the room-frame interface of every room) as the general
// handler uses it.
class TKXGoFrameTarget {
public:
    virtual ~TKXGoFrameTarget() = default;
    virtual qint32 get_RoomNum() const = 0;
    virtual qint32 get_RoomType() const = 0;
    virtual qint32 get_ChessType() const = 0;
    virtual void add_ChatMsg(const QString& html) = 0;
    virtual void update_user(const TKXGoUserInfo& user) = 0;
    virtual void doRec_UsOwnerId(const QString& usid) = 0;
    virtual void dRec_GmRdyCnl(const QString& usid, bool isrdy) = 0;
    virtual void dRec_GmRdyCnl_Err(qint32 errcode) = 0;
    virtual void dRec_GmUsPair(const QString& ownid, const QString& chgid, bool canctgm) = 0;
    virtual void dRec_UsRdyIf(const QStringList& usrdlst) = 0;

    // ---- user operations: a room owner's chat ban and kick of this user
    // Allows or forbids the room's chat input.
    virtual void set_CanChat(bool canchat) = 0;
    // Leaves the room; its tab closes.
    virtual void exit_Room() = 0;

    // ---- school rooms: the microphone holder, free diagrams, free
    // hand-raising, a hand raised or lowered, the teacher disconnected, the
    // lesson over. Other rooms leave them empty.
    virtual void dNet_SclRc_WhoMicPw(const QString& /*usid*/, qint32 /*opmark*/) {}
    virtual void dNet_SclRc_PmFtDgm(bool /*ispms*/) {}
    virtual void dNet_SclRc_PmFtHnd(bool /*ispms*/) {}
    virtual void dNet_SclRc_UsACHnd(const QString& /*usid*/, bool /*isahd*/) {}
    virtual void dNet_SclRc_OwDisnt(qint32 /*wtsnd*/) {}
    virtual void dNet_SclRc_OwDsOff() {}
};

// The hall frame.
class TFrameHallTarget {
public:
    virtual ~TFrameHallTarget() = default;
    // Room lists.
    virtual void roomAll_Add(TKXGoRoomListManager& listmng_room) = 0;
    virtual void roomAll_Add(const TKXGoRoomInfo& room, bool tosort) = 0;
    virtual void roomAll_Delete(qint32 rmid) = 0;
    // User lists of a kind (1 online, 2 blocked, 3 friends).
    virtual void user_Add(qint32 ustype, TKXGoUserListManager& listmng_user) = 0;
    virtual void user_Add(qint32 ustype, const TKXGoUserInfo& user, bool toct) = 0;
    virtual void user_Delete(qint32 ustype, const QString& usid) = 0;
    // The user-count notice strip.
    virtual void usnote_UpdUsCt(qint32 chstype, qint32 uscount, bool isrdy) = 0;
    // Appends an HTML fragment to the hall chat pane.
    virtual void add_HallInfo(const QString& html, bool isbr) = 0;
    // The user-search button.
    virtual void doSetBtnEnb_SrchUser(bool enabled) = 0;
    // A manager operation's result in the manager dialog.
    virtual void dShowMngDlg_Rst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick,
                                 qint32 optm) = 0;

    // ---- property updates of many users or rooms at once ----
    virtual void user_updprops(const QList<TKXGoUserPropUpd>& updates) = 0;
    virtual void roomall_updprops(const QList<TKXGoRoomPropUpd>& updates) = 0;

    // ---- board diagrams posted in the hall
    virtual bool user_IsInPS(const QString& usid) const = 0;
    virtual void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) = 0;
};

// The login frame while it exists.
class TFrameLoginTarget {
public:
    virtual ~TFrameLoginTarget() = default;
    // The result of a registration request.
    virtual void do_NetRec_UsDoRgs(qint32 retcode) = 0;
};

// The user-information dialog.
class TDialogUserInfoTarget {
public:
    virtual ~TDialogUserInfoTarget() = default;
    virtual void set_UsAllInfo(const TKXUsAllInfo& info) = 0;
    // Shows the user's position at once.
    virtual void to_ShowUsPosDrt() = 0;
    virtual bool isVisible() const = 0;
};

// The group-information dialog.
class TDlgZKUsGrpInfoTarget {
public:
    virtual ~TDlgZKUsGrpInfoTarget() = default;
    virtual void doSetBtnEnb_Srch(bool enabled) = 0;
};

// A group view of the main window.
class TFrameUsGrpTarget {
public:
    virtual ~TFrameUsGrpTarget() = default;
    virtual void add_WebShowMsg(const QString& html) = 0;
    virtual void sgrp_UsIfStsChg(const TKXGoUserInfo& user) = 0;
    // A user left the hall's list of online users.
    virtual void sgrp_GpUsOutLeave(const QString& /*usid*/) {}
};

// The HTML notices the general receivers show.
class TKXWebMsgBuilder {
public:
    virtual ~TKXWebMsgBuilder() = default;
    // A notice with a link that enters the room.
    virtual QString get_CmInRmWebMsg(qint32 rmid, const QString& showmsg) const = 0;
    virtual QString get_NmMngSysWebMsg(const QString& showmsg, bool trshtml) const = 0;
    virtual QString get_NmGmRwdWebMsg(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct) const = 0;
};

// The main window as the general handler and the general message classes
// reach it.
class TZKMFormTarget {
public:
    virtual ~TZKMFormTarget() = default;

    // Frames, rooms, dialogs and lists the receivers look up. Null when the
    // target is not there.
    virtual TFrameHallTarget* frame_hall() = 0;
    virtual TFrameLoginTarget* frame_login() = 0;
    // The frame of an open room and its tab index (unchanged for a room
    // shown outside the tabs).
    virtual TKXGoFrameTarget* get_RoomFrame(qint32 roomid, int& tbindex) = 0;
    virtual TKXGoFrameTarget* get_NowOpenRoomFrame() = 0;
    // The frames of all room tabs, in page order.
    virtual QList<TKXGoFrameTarget*> get_RoomTabFrames() = 0;
    virtual TFrameUsGrpTarget* get_MainGrpView() = 0;
    virtual QList<TFrameUsGrpTarget*> get_GrpViews() = 0;
    // The user-information dialog (kept dialog 31), created and registered
    // when there is none.
    virtual TDialogUserInfoTarget& crtDlg_UserInfo() = 0;
    // The group-information dialog (kept dialog 40) when it is open.
    virtual TDlgZKUsGrpInfoTarget* getDlg_JUsGrpInfo() = 0;
    // Closes and frees the kept dialog of a dialog-type id; nothing when none.
    virtual void del_Dlg(qint32 dgtp) = 0;
    virtual void setSDlg_ToFront(TDialogUserInfoTarget& dlg) = 0;
    virtual void showDlg_InCenter(TDialogUserInfoTarget& dlg) = 0;
    // The own user and the rooms the user may not enter or chat in.
    virtual TKXGoUserInfo& USER_INFO() = 0;
    virtual QList<qint32>& FbdRm_EnterList() = 0;
    virtual QList<qint32>& FbdRm_ChatList() = 0;
    virtual void set_IsBeRecHdId(bool isrec) = 0;
    // A message box that closes itself after showtm seconds.
    virtual void Show_KXFMsgDlg(const QString& showstr, qint32 showtm, bool istoapp) = 0;

    // Login and profile.
    virtual void dts_Rec_SpUsRgsIf(qint32 itmk) = 0;
    virtual void dts_Rec_SpUsRgsIf_Err(qint32 errcode) = 0;
    virtual void doNt_Rec_SrvLstUsCt(const QList<SrvLstUsCount>& srviflst) = 0;

    // Game applications and rooms.
    virtual void dotrs_RecGMApply(const QString& userid) = 0;
    virtual void dotrs_RecGMResponse(qint32 resint, const QString& useid, bool candbscr) = 0;
    virtual void dts_RecUsCNotRspGmAppByRmOvFw(const QString& useid) = 0;
    virtual void dts_RecRmOvFwByGmApp(const QString& useid, qint32 chesstype) = 0;
    virtual void dotrs_AppComInRoom(qint32 rmid) = 0;
    virtual void dotrs_CrtGameRoom(qint32 roomid) = 0;
    // The server paired two users in a new Go room.
    virtual void dotrs_CrtGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                                   const QString& user_challenger) = 0;
    // The teacher's new school room.
    virtual void dotrs_CrtSchoolRoom(qint32 roomid, bool issound) = 0;
    // A user came into or left an open room.
    virtual void dotrs_UserEnterRoom(qint32 roomid, const QString& usid) = 0;
    virtual void dotrs_UserExitRoom(qint32 roomid, const QString& usid) = 0;
    virtual void dotrs_SetGmRmChallanger(qint32 roomid, qint32 isok) = 0;

    // Friends, blocked users and stored settings.
    virtual void dotrs_RspAddUserToSAct(qint32 usertype, const TKXGoUserInfo& usinfo) = 0;
    virtual void dotrs_RspDelUserToSAct(qint32 usertype, const QString& usid) = 0;
    virtual void dotrs_RspUserSetInfo(const USER_SETTING& ust_info) = 0;

    // User commands, short messages, room owners and managers.
    virtual void do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) = 0;
    virtual void dotrs_UserRecSendShortMsg(const QString& usid, const QString& shdmsg) = 0;
    virtual void dotrs_UserRecTickOffRm(qint32 rmid, bool isbyowner) = 0;
    virtual void dotrs_UserRecForbidMsg(qint32 rmid, bool isbyowner) = 0;
    virtual void dotrs_UserRecPermitMsg(qint32 rmid) = 0;
    virtual void dts_RecIsTickOffPtFm(qint32 pmttm, bool istick) = 0;
    virtual void dts_RecIsFbtMsgAll(qint32 pmttm, bool isfbt, bool ismngope) = 0;
    virtual void net_GMRMNtMngResult(qint32 rmid, qint32 resid) = 0;
    virtual void dotrs_NtMngBeCalled(qint32 rmid, const QString& usid, qint32 callrst) = 0;

    // A board diagram posted to the own group.
    virtual void sgrp_UsScmDgm(const TKXOrvanSmcDgm& /*dgminfo*/) {}

    // The draughts record dialogs and replay room; null when not there.
    virtual TKXQPListTarget* qpListTarget() { return nullptr; }
};
