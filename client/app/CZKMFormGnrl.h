#pragma once

// The general handler of the main window and the main window as its
// receivers reach it. Only the hall's receivers lead anywhere yet: every
// other target answers "not open" and every other notice is dropped, until
// the rooms, dialogs and group views they reach are wired in.

#include "client/controls/CKXWebMsgUtil.h"
#include "client/protocol/CKXGnrlTrsBean.h"

class TZKMForm;

class TZKMFormGnrl final : public TZKMFormTarget, public TKXWebMsgBuilder {
public:
    explicit TZKMFormGnrl(TZKMForm& form);
    TZKMFormGnrl(const TZKMFormGnrl&) = delete;
    TZKMFormGnrl& operator=(const TZKMFormGnrl&) = delete;

    TKXGnrlTrsBean& handler() { return handler_; }
    // Registers the general message classes into the main window's root.
    void registerMessages();

    // ---- TKXWebMsgBuilder
    QString get_CmInRmWebMsg(qint32 rmid, const QString& showmsg) const override;
    QString get_NmMngSysWebMsg(const QString& showmsg, bool trshtml) const override;
    QString get_NmGmRwdWebMsg(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct) const override;

    // ---- TZKMFormTarget
    TFrameHallTarget* frame_hall() override;
    TFrameLoginTarget* frame_login() override { return nullptr; }
    TKXGoFrameTarget* get_RoomFrame(qint32, int&) override { return nullptr; }
    TKXGoFrameTarget* get_NowOpenRoomFrame() override { return nullptr; }
    QList<TKXGoFrameTarget*> get_RoomTabFrames() override { return {}; }
    TFrameUsGrpTarget* get_MainGrpView() override { return nullptr; }
    QList<TFrameUsGrpTarget*> get_GrpViews() override { return {}; }
    TDialogUserInfoTarget& crtDlg_UserInfo() override { return noUserInfoDlg_; }
    TDlgZKUsGrpInfoTarget* getDlg_JUsGrpInfo() override { return nullptr; }
    void del_Dlg(qint32) override {}
    void setSDlg_ToFront(TDialogUserInfoTarget&) override {}
    void showDlg_InCenter(TDialogUserInfoTarget&) override {}
    TKXGoUserInfo& USER_INFO() override;
    QList<qint32>& FbdRm_EnterList() override { return fbdRm_EnterList_; }
    QList<qint32>& FbdRm_ChatList() override { return fbdRm_ChatList_; }
    void set_IsBeRecHdId(bool) override {}
    void Show_KXFMsgDlg(const QString& showstr, qint32 showtm, bool istoapp) override;
    void dts_Rec_SpUsRgsIf(qint32) override {}
    void dts_Rec_SpUsRgsIf_Err(qint32) override {}
    void doNt_Rec_SrvLstUsCt(const QList<SrvLstUsCount>&) override {}
    void dotrs_RecGMApply(const QString&) override {}
    void dotrs_RecGMResponse(qint32, const QString&, bool) override {}
    void dts_RecUsCNotRspGmAppByRmOvFw(const QString&) override {}
    void dts_RecRmOvFwByGmApp(const QString&, qint32) override {}
    void dotrs_AppComInRoom(qint32) override {}
    void dotrs_CrtGameRoom(qint32) override {}
    void dotrs_SetGmRmChallanger(qint32, qint32) override {}
    void dotrs_RspAddUserToSAct(qint32 usertype, const TKXGoUserInfo& usinfo) override;
    void dotrs_RspDelUserToSAct(qint32 usertype, const QString& usid) override;
    void dotrs_RspUserSetInfo(const USER_SETTING&) override {}
    void do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) override;
    void dotrs_UserRecSendShortMsg(const QString&, const QString&) override {}
    void dotrs_UserRecTickOffRm(qint32, bool) override {}
    void dotrs_UserRecForbidMsg(qint32, bool) override {}
    void dotrs_UserRecPermitMsg(qint32) override {}
    void dts_RecIsTickOffPtFm(qint32, bool) override {}
    void dts_RecIsFbtMsgAll(qint32, bool, bool) override {}
    void net_GMRMNtMngResult(qint32, qint32) override {}
    void dotrs_NtMngBeCalled(qint32, const QString&, qint32) override {}

private:
    // The user-information dialog comes with the dialog managers' wiring;
    // until then the reply is dropped here.
    class NoUserInfoDlg final : public TDialogUserInfoTarget {
    public:
        void set_UsAllInfo(const TKXUsAllInfo&) override {}
        void to_ShowUsPosDrt() override {}
        bool isVisible() const override { return false; }
    };

    TZKMForm& form_;
    TKXWebMsgUtil webmsgs_;
    TKXGnrlTrsBean handler_;
    NoUserInfoDlg noUserInfoDlg_;
    QList<qint32> fbdRm_EnterList_;
    QList<qint32> fbdRm_ChatList_;
    TKXGoUserInfo noUser_;
};
