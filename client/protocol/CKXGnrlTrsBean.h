#pragma once

// The general handler: sends the general messages on behalf of frames and
// dialogs, and passes received ones on to the hall, the room frames, the
// dialogs and the web panes. One instance, owned by the main window; it keeps
// nothing between calls.

#include "GnrlTargets.h"

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"
#include "client/net/TKXGONETUtils.h"

#include "client/model/GameTypes.h"

#include "platform/LanguageTexts.h"

#include <array>

class TKXGnrlTrsBean {
public:
    TKXGnrlTrsBean(TKXGONETTransActionRoot& root, NetSender& sender, TZKMFormTarget& form,
                   const TKXWebMsgBuilder& webmsgs, const platform::LanguageTexts& texts);
    TKXGnrlTrsBean(const TKXGnrlTrsBean&) = delete;
    TKXGnrlTrsBean& operator=(const TKXGnrlTrsBean&) = delete;

    // What the message classes reach through the handler.
    NetSender& sender() const { return sender_; }
    TZKMFormTarget& form() const { return form_; }

    // Login, registration and connection.
    // uslevels: one value per game type, in game order.
    void dSnd_Grl_SpUsRgsIf(qint32 idfrm, const QString& idoristr, const QString& usnick, qint32 ussex,
                            const QString& usfaceid, qint32 usarea,
                            const std::array<qint32, kChessTypeCount>& uslevels);
    void dSnd_Grl_SckUsDoRgs(const QString& usid, const QString& usnick, const QString& uwpsd);
    void dSnd_Grl_UsCmptId(const QString& cphdid);
    void dSnd_Grl_ScktNmPort();
    void dSnd_Grl_ScktNmPortOK();
    void dSnd_Grl_ScktExPortCnt(const QString& usid);
    void dRec_Grl_SckUsDoRgs(qint32 retcode);
    void dRec_Grl_UsCmptId(bool issysrec);

    // Game kinds, hall readiness and pairing, room rules.
    void dSnd_GmTpSel(qint32 gmtp, const QString& usid);
    void dSnd_GrlGm_RdyOrCnl(qint32 chstp, bool isdoready);
    void dSnd_GmRmRl_GmRdyCnl(qint32 rmid, bool isrdy);
    void dSnd_GmRmRl_GmTp(qint32 rmid, qint32 gmtp, const QString& chgid);
    void dSnd_GmRmRl_SHallPair(qint32 chstype);
    void dRec_GmRdy_UsCount(qint32 chstype, qint32 uscount);
    // uscounts: one value per game type, in game order.
    void dRec_GmRdy_UsCount(const std::array<qint32, kChessTypeCount>& uscounts);
    void dRec_NmGmRwdInfo(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct);
    void dRec_GmRmRl_RmOwnChg(qint32 rmid, const QString& usid);
    void dRec_GmRmRl_GmRdyCnl(qint32 rmid, const QString& usid, bool isrdy);
    void dRec_GmRmRl_GmRdyCnl_Err(qint32 rmid, qint32 errcode);
    void dRec_GmRmRl_GmUsPair(qint32 rmid, const QString& ownid, const QString& chgid, bool canctgm);
    void dRec_GmRmRl_UsRdyIf(qint32 rmid, const QStringList& usrdlst);
    void dRec_GmRmRl_SHallPair(qint32 rmid);

    // Hall lists and user information.
    void dRec_Grl_RoomList(TKXGoRoomListManager& listmng_room);
    void dRec_Grl_RoomCrtOrUpd(const TKXGoRoomInfo* newroom);
    void dRec_Grl_RoomDestroy(qint32 rmid);
    void dRec_Grl_UserList(qint32 ustype, TKXGoUserListManager& listmng_user);
    void dRec_Grl_UserLgInOrUpd(const TKXGoUserInfo* newuser);
    void dRec_Grl_UserLgOut(const QString& userid);
    void dRec_Grl_UserClrInfo(const TKXUsAllInfo& info, qint32 usopemark);

    // Managers.
    void dSnd_MngTickOffUsPtFm(const QString& usid, qint32 pttm, bool istick);
    void dSnd_MngFbtUsMsg(const QString& usid, qint32 pttm, bool isfbt);
    void dSnd_MngSysMsg(bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg);
    void dRec_MngSysMsg(bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg);
    void dRec_MngOpeRst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm);

    // An HTML notice to the hall pane, the chat of the room now shown and,
    // with togrp, the group page; each target on its own.
    void doSendWebMsgToAllRm(const QString& html, bool togrp);
    // The same, skipping the room when it is a school room.
    void doSendWebMsgToAllRm_ExScl(const QString& html, bool togrp);

    // ---- Rooms the hall creates (RoomRequestMessages.cpp)
    // A web-broadcast room of a game type showing neturl.
    void doSnd_CrtNetBocRm(qint32 chstype, const QString& neturl, const QString& rmmsg);

    // ---- Games interrupted by a disconnection (DisconnectMessages.cpp)
    // Claims the time-out of the room's disconnected opponent.
    void dSnd_NGm_AppUsDisconTmFlow(qint32 roomid);

    // ---- School rooms (SchoolMessages.cpp)
    // The teacher gives the microphone, an attendee gives it back, the
    // teacher allows free diagrams or hand-raising, an attendee raises or
    // lowers the hand.
    void doSnd_Scl_SelMicUser(qint32 rmid, const QString& usid);
    void doSnd_Scl_UsrRtMic(qint32 rmid);
    void doSnd_Scl_OnOffDgm(qint32 rmid, bool isdon);
    void doSnd_Scl_OnOffHnd(qint32 rmid, bool isdon);
    void doSnd_Scl_UsDoHnd(qint32 rmid, bool isdon);
    // The server's notices, passed to the room's frame when it is open.
    void doRsp_Scl_NowMicUser(qint32 rmid, const QString& usid, qint32 opmark);
    void doRsp_Scl_OnOffDgm(qint32 rmid, bool isdon);
    void doRsp_Scl_OnOffHnd(qint32 rmid, bool isdon);
    void doRsp_Scl_UsDoHnd(qint32 rmid, const QString& usid, bool isdon);
    void doRsp_Scl_OwnDisNet(qint32 rmid, qint32 wtsnd);
    void doRsp_Scl_WorkOff(qint32 rmid);

    // ---- Board diagrams posted to the hall or a group (DiagramMessages.cpp)
    // Destination -1 goes to the hall unless the poster is blocked.
    void dRec_HGpSmcDgm(qint32 todest, const TKXOrvanSmcDgm& sminfo);

    // ---- Record lists of all game kinds; they serve draughts (QPListMessages.cpp)
    void dSnd_QPALL_UsQpList(const QString& usid, qint32 chstype, qint32 pgidx);
    void dSnd_QPALL_UsQpInfo(qint32 chstype, const QString& qpseqid);
    void dSnd_QPALL_RmQpList(qint32 chstype, qint32 schkey, const QString& schval, qint32 rmid, qint32 pgidx);
    void dSnd_QPALL_RmQpInfo(qint32 chstype, qint32 rmid, const QString& qpseqid);
    // Lists: null when none came. Other game types are dropped.
    void dRec_QPALL_UsQpList(const QString& usid, qint32 chstype, const QList<const TXZKQPListInfo*>* qplist);
    void dRec_QPALL_UsQpInfo(qint32 chstype, const QString& qpinfo);
    void dRec_QPALL_RmQpList(qint32 chstype, qint32 schkey, const QString& schval, qint32 rmid,
                             const QList<const TXZKQPListInfo*>* qplist);
    void dRec_QPALL_RmQpInfo(qint32 chstype, qint32 rmid, const QString& qpinfo);

private:
    void sendTrs(qint32 trsid, const QStringList& params);
    void sendWebMsg(const QString& html, bool togrp, bool exscl);
    TKXGoFrameTarget* roomFrame(qint32 rmid) const;

    TKXGONETTransActionRoot& root_;
    NetSender& sender_;
    TZKMFormTarget& form_;
    const TKXWebMsgBuilder& webmsgs_;
    const platform::LanguageTexts& texts_;
};

// Base of the general message classes: they reach the handler, the main
// window and the connection's sender through it.
class GnrlMessage : public TKXGONETTransActionBean {
public:
    explicit GnrlMessage(TKXGnrlTrsBean& handler) : handler_(handler) {}
    qint32 do_ReceiveTrs(const TKXGONETSERMessage&) override { return 0; }
    bool do_SendTrs(const QStringList&) override { return false; }

protected:
    TKXGnrlTrsBean& handler() const { return handler_; }
    TZKMFormTarget& form() const { return handler_.form(); }
    // List form: a Sequence body of the parameters by kind; nothing when the
    // counts differ.
    bool sendList(qint32 op, const QStringList& params, std::initializer_list<FieldKind> kinds,
                  qint32 msgType = 0) const;
    // Single-value form: parameter 0 as the whole body; nothing without one.
    bool sendSingle(qint32 op, const QStringList& params, FieldKind kind) const;

private:
    TKXGnrlTrsBean& handler_;
};

// Registers every general message class into the root.
void registerGnrlMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler);
