/*
 * Connects the login frame, the dialog managers and the general handler to TZKMForm through the
 * interfaces each of them expects. Calls run both ways: TZKMLoginFrame lets the window drive the
 * login frame, while the host classes let the frame and the dialogs ask the window. Replies for
 * the general handler enter at TZKMFormGnrlTarget, which passes many of them straight to the form
 * and owns the notice builder and the user-information target. The host and target classes that
 * keep the form hold it by reference, so it must outlive them.
 */
#pragma once

// The main window as the login frame, the dialog managers and the general
// handler see it. Each is a small object owned by the main window that
// forwards to it: the main window's own fields carry names these interfaces
// use for operations (frame_hall, Is_SelfShowWnd, ...), so it cannot derive
// from them directly.

#include "CZKMForm.h"
#include "client/dlgfrms/DialogAccess.h"

#include <QPointer>

#include "client/controls/CKXWebMsgUtil.h"
#include "client/hall/CDialogUserInfo.h"
#include "client/hall/CFrameLogin.h"
#include "client/hall/TFrameLoginHost.h"
#include "client/protocol/CKXGnrlTrsBean.h"
#include "client/protocol/GnrlTargets.h"

// The real login frame inside the main window's login panel.
class TZKMLoginFrame final : public TFrameLogin, public TKXLoginFrameSeam, public TFrameLoginTarget {
public:
    TZKMLoginFrame(TZKMForm& form, const TKXWordShield& wordShield, QWidget* host);

    // The frame is itself the widget, so the window can place it knowing nothing but the seam
    // interface.
    QWidget* widget() override { return this; }
    void setServerListVisible(bool visible) override;
    // The seam can only switch the choice on; the false case of do_SetEnbSvLst is not offered
    // through it.
    void enableServerChoice() override { do_SetEnbSvLst(true); }
    void loginReplyArrived(const QString& userId) override;
    void showProfilePage(int kind) override { doSet_IsLoginFc(kind, false); }
    // The base class name is required. Both the frame and the target interface use this method
    // name, and an unqualified call would find this override again and recurse without end.
    void do_NetRec_UsDoRgs(qint32 retcode) override { TFrameLogin::do_NetRec_UsDoRgs(retcode); }
};

// The login frame of the program: created in host once loader A has built
// the word filter; null when the start-up ended meanwhile.
TKXLoginFrameSeam* createLoginFrame(TZKMForm& form, QWidget* host);

class TZKMFormLoginHost final : public TFrameLoginHost {
public:
    // Keeps a reference and takes no ownership. The member cannot be rebound, so one host serves
    // one form for its whole life.
    explicit TZKMFormLoginHost(TZKMForm& form) : form_(form) {}

    void optLogin_Rdy(const QString& servid) override;
    void dts_DSnd_TrsSvKey(const QString& servid) override;
    void Show_KXFMsgDlg(const QString& showstr) override;
    // uslevels has exactly one entry per chess type; the array size is part of the signature, so a
    // change of kChessTypeCount reaches every implementation at compile time.
    void dSnd_Grl_SpUsRgsIf(const QString& idfrm, const QString& idoristr, const QString& usnick, qint32 ussex,
                            const QString& usfaceid, qint32 usarea,
                            const std::array<qint32, kChessTypeCount>& uslevels) override;
    QImage hallRoomIcon(int index) const override;
    QImage facePicture(const QString& faceid) const override;
    QString chooseFace() override;
    qint32 hallOnlineUserCount() const override;

private:
    TZKMForm& form_;
};

// The dialog managers' view of the window: they get its place, its state and its open dialogs here
// without depending on TZKMForm.
class TZKMFormDlgHost final : public DialogAccessHost {
public:
    explicit TZKMFormDlgHost(TZKMForm& form) : form_(form) {}

    QRect mainWindowRect() const override;
    bool isMainWindowShown() const override;
    bool Is_SelfShowWnd() const override;
    void addHotKeyShowWindow(QWidget& dlg) override;
    void unfreezeDrawing() override;
    QList<QWidget*> singleDialogs() const override;
    // The one answer here that does not need the form, since the monitors belong to the system.
    QList<MonitorArea> monitors() const override { return systemMonitors(); }

private:
    TZKMForm& form_;
};

// What the window's notice builders read of it: texts, folder, faces, captions.
TKXWebMsgUtil::Context mainWebMsgContext(const TZKMForm& form);

// The HTML notices of the general receivers.
class TZKMFormWebMsgs final : public TKXWebMsgBuilder {
public:
    explicit TZKMFormWebMsgs(TZKMForm& form);

    QString get_CmInRmWebMsg(qint32 rmid, const QString& showmsg) const override;
    QString get_NmMngSysWebMsg(const QString& showmsg, bool trshtml) const override;
    QString get_NmGmRwdWebMsg(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct) const override;
    // Gives other code the same builder that the overrides belong to. The reference is valid as
    // long as this object lives.
    const TKXWebMsgUtil& util() const { return util_; }

private:
    TKXWebMsgUtil util_;
};

// The kept user-information dialog as the general handler fills it; without
// a dialog (no resources loaded) the reply is dropped.
class TZKMUserInfoTarget final : public TDialogUserInfoTarget {
public:
    // A reply can arrive after the dialog has gone, so an implementation has to test dialog before
    // using it.
    void set_UsAllInfo(const TKXUsAllInfo& info) override;
    void to_ShowUsPosDrt() override;
    bool isVisible() const override;
    // Does not own the dialog. QPointer turns null by itself when the widget is destroyed, so a
    // null test also catches a dialog deleted elsewhere; a raw pointer would dangle.
    QPointer<TDialogUserInfo> dialog;
};

// What the general handler reaches.
class TZKMFormGnrlTarget final : public TZKMFormTarget {
public:
    // webMsgs_ is built from the parameter and not from form_, so it does not depend on the order
    // of the members. userInfo_ starts with a null dialog.
    explicit TZKMFormGnrlTarget(TZKMForm& form) : form_(form), webMsgs_(form) {}

    const TZKMFormWebMsgs& webMsgs() const { return webMsgs_; }

    TFrameHallTarget* frame_hall() override;
    TFrameLoginTarget* frame_login() override;
    // Has two results, the frame as return value and tbindex as a non-const reference, so the
    // caller must pass a variable of its own.
    TKXGoFrameTarget* get_RoomFrame(qint32 roomid, int& tbindex) override;
    TKXGoFrameTarget* get_NowOpenRoomFrame() override;
    // The list is the caller's own copy, but the pointers in it still refer to the frames
    // themselves.
    QList<TKXGoFrameTarget*> get_RoomTabFrames() override;
    TFrameUsGrpTarget* get_MainGrpView() override;
    QList<TFrameUsGrpTarget*> get_GrpViews() override;
    void sgrp_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) override;
    // Returns a reference, so the handler has no null to test; a missing dialog is dealt with
    // inside TZKMUserInfoTarget.
    TDialogUserInfoTarget& crtDlg_UserInfo() override;
    // The group dialog has no user-search button to enable again.
    TDlgZKUsGrpInfoTarget* getDlg_JUsGrpInfo() override { return nullptr; }
    void del_Dlg(qint32 dgtp) override;
    void setSDlg_ToFront(TDialogUserInfoTarget& dlg) override;
    void showDlg_InCenter(TDialogUserInfoTarget& dlg) override;
    // This and the two lists below are non-const references: what the handler changes through them
    // is changed in place, with no setter call to notice it.
    TKXGoUserInfo& USER_INFO() override;
    QList<qint32>& FbdRm_EnterList() override;
    QList<qint32>& FbdRm_ChatList() override;
    void set_IsBeRecHdId(bool isrec) override;
    void Show_KXFMsgDlg(const QString& showstr, qint32 showtm, bool istoapp) override;

    void dts_Rec_SpUsRgsIf(qint32 itmk) override;
    void dts_Rec_SpUsRgsIf_Err(qint32 errcode) override;
    void doNt_Rec_SrvLstUsCt(const QList<SrvLstUsCount>& srviflst) override;

    // The inline forwards from here on pass their arguments unchanged. The form's methods have the
    // same names, so the form_ prefix is what keeps them from calling themselves.
    void dotrs_RecGMApply(const QString& userid) override { form_.dotrs_RecGMApply(userid); }
    void dotrs_RecGMResponse(qint32 resint, const QString& useid, bool candbscr) override {
        form_.dotrs_RecGMResponse(resint, useid, candbscr);
    }
    // The form passes this and the next notice on to TKXGoGameRequests: this one becomes a line in
    // the hall information, the next a message box whose caption depends on chesstype.
    void dts_RecUsCNotRspGmAppByRmOvFw(const QString& useid) override { form_.dts_RecUsCNotRspGmAppByRmOvFw(useid); }
    void dts_RecRmOvFwByGmApp(const QString& useid, qint32 chesstype) override {
        form_.dts_RecRmOvFwByGmApp(useid, chesstype);
    }
    void dotrs_AppComInRoom(qint32 rmid) override { form_.dotrs_AppComInRoom(rmid); }
    void dotrs_CrtGameRoom(qint32 roomid) override { form_.dotrs_CrtGameRoom(roomid); }
    // Unlike the overload with just a room number, this one also names the kind of game and both
    // players.
    void dotrs_CrtGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                           const QString& user_challenger) override {
        form_.dotrs_CrtGameRoom(roomid, gametype, user_room, user_challenger);
    }
    void dotrs_CrtSchoolRoom(qint32 roomid, bool issound) override { form_.dotrs_CrtSchoolRoom(roomid, issound); }
    void dotrs_UserEnterRoom(qint32 roomid, const QString& usid) override { form_.dotrs_UserEnterRoom(roomid, usid); }
    void dotrs_UserExitRoom(qint32 roomid, const QString& usid) override { form_.dotrs_UserExitRoom(roomid, usid); }
    // Ends in TKXGoGameRequests, where an isok other than 3 has no effect.
    void dotrs_SetGmRmChallanger(qint32 roomid, qint32 isok) override { form_.dotrs_SetGmRmChallanger(roomid, isok); }

    void dotrs_RspAddUserToSAct(qint32 usertype, const TKXGoUserInfo& usinfo) override;
    void dotrs_RspDelUserToSAct(qint32 usertype, const QString& usid) override;
    void dotrs_RspUserSetInfo(const USER_SETTING& ust) override { form_.dotrs_RspUserSetInfo(ust); }

    void do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) override;
    void dotrs_UserRecSendShortMsg(const QString& usid, const QString& shdmsg) override;
    void dotrs_UserRecTickOffRm(qint32 rmid, bool isbyowner) override;
    void dotrs_UserRecForbidMsg(qint32 rmid, bool isbyowner) override;
    void dotrs_UserRecPermitMsg(qint32 rmid) override;
    void dts_RecIsTickOffPtFm(qint32 pmttm, bool istick) override;
    void dts_RecIsFbtMsgAll(qint32 pmttm, bool isfbt, bool ismngope) override;
    void net_GMRMNtMngResult(qint32 rmid, qint32 resid) override;
    void dotrs_NtMngBeCalled(qint32 rmid, const QString& usid, qint32 callrst) override;
    TKXQPListTarget* qpListTarget() override;

private:
    TZKMForm& form_;
    TZKMFormWebMsgs webMsgs_;
    // Held by value like webMsgs_, so it exists as long as this target does, whether or not a
    // dialog is open.
    TZKMUserInfoTarget userInfo_;
};
