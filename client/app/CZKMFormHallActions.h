/*
 * Declares the adapter through which hall code and game handlers drive the main window without
 * depending on TZKMForm itself. One object implements both the hall's action interface and the
 * target for game applications, so a request from either side ends at the same form. The class
 * keeps no window state of its own in its members: it holds a reference to the form, reaches the
 * hall frame through a private accessor and carries one helper for web messages.
 */
#pragma once

// The main window as the hall frame's buttons and menus reach it, and as the
// game handlers apply for games through it. Senders that differ by game go
// to the main window's listed game of the type they are given.

#include "client/controls/CKXWebMsgUtil.h"
#include "client/hall/THallActionHost.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/protocol/CKXGoTrsBean.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/protocol/CKXPDTrsBean.h"

class TFrameHall;
class TZKMForm;

// Both bases are public, so the one object can be passed wherever either interface is wanted, and
// a single add_HallInfo overrides the method in both.
class TZKMFormHallActions final : public THallActionHost, public TKXGameApplyTarget {
public:
    explicit TZKMFormHallActions(TZKMForm& form);
    // A copy would be a second host bound to the same form with a web message helper of its own,
    // so copying is ruled out.
    TZKMFormHallActions(const TZKMFormHallActions&) = delete;
    TZKMFormHallActions& operator=(const TZKMFormHallActions&) = delete;

    // ---- THallActionHost
    platform::Clock& clock() override;
    TKXHallDlgHost& hallDlgHost() override;
    TKXQueryBoxes& queryBoxes() override;
    bool can_OpenNewRoom() override;
    int showModelDlg_InCenter(QDialog& dlg, bool tosetdgs) override;
    void showDlg_InCenter(QDialog& dlg) override;
    // Overload with a display time, for THallActionHost. The one without it, further down, belongs
    // to TKXGameApplyTarget; the signatures differ, so each needs its own override.
    void Show_KXFMsgDlg(const QString& showstr, qint32 showtm) override;
    // Also TKXGameApplyTarget's.
    void add_HallInfo(const QString& html, bool isbr) override;
    QString get_GmRdyOrCnlSysInfo(const QString& ctpstr, bool isrdy) const override;
    void dts_AppCrtVRGmRm(qint32 chstp, const QString& rmmsg, bool isbcogs) override;
    void dts_AppCrtVRBocRoom(qint32 chstp, qint32 rmid, const QString& rmmsg, bool islock, const QString& pwd) override;
    void doSnd_CrtNetBocRm(qint32 chstp, const QString& url, const QString& rmmsg) override;
    void dotrs_AppCrtGameRoom(qint32 chstp, const QString& rmmsg, bool islock, const QString& pwd) override;
    void dotrs_AppCrtSCLRM(qint32 chstp, const QString& rmmsg, bool issound, qint32 mnyct, qint32 mnytp, qint32 grpid,
                           const QString& pwd) override;
    void dSnd_GmRmRl_SHallPair(qint32 chstype) override;
    void dSnd_GrlGm_RdyOrCnl(qint32 chstp, bool isdoready) override;
    void dotrs_GMApply(qint32 chstp, const QString& usid) override;
    void dotrs_ReqUserInfo(const QString& usid, qint32 opemark, bool isusid) override;
    void dotrs_ReqAddUserToSAct(qint32 usertype, const QString& usid) override;
    void dotrs_ReqDelUserToSAct(qint32 usertype, const QString& usid) override;
    void dotrs_ShowReqSdMsgDlg(const QString& usid) override;
    void dts_AppSndVRMny(const QString& usid) override;
    void dotrs_UserReqForbidMsgPtFormByMng(const QString& usid) override;
    void dotrs_UserReqTickOffPtFormByMng(const QString& usid) override;
    void toShow_SUserDlg() override;
    void toShowDlg_SelfMny() override;
    void do_RgsOrCnlPsCnt(qint32 chstp) override;
    void do_RgsOrCnlDBScrCnt(qint32 chstp) override;
    void toShowDlg_CsmCntCrt(qint32 cntkind) override;
    void toShowDlg_CsmCntManage() override;
    void doSetBtnEnb_BaseTools(qint32 number, bool enabled) override;

    // ---- TKXGameApplyTarget
    bool user_IsInPS(const QString& usid) const override;
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override;
    void do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) override;
    void Show_KXFMsgDlg(const QString& showstr) override;
    QString get_GMApplyWebStr(const TKXGoUserInfo& user) const override;

private:
    // Const, yet it hands out a mutable frame, so that const overrides such as user_IsInPS can use
    // it too.
    TFrameHall* frame() const;

    // Not owned: the form must outlive this object.
    TZKMForm& form_;
    // Held by value, which is why its full header is included above.
    TKXWebMsgUtil webMsgs_;
};
