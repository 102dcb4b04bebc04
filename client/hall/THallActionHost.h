#pragma once

#include <QString>
#include <QtGlobal>

class QDialog;
class TKXHallDlgHost;
class TKXQueryBoxes;

namespace platform {
class Clock;
}

// What the hall's buttons and menus reach of the main window and the message
// handlers: the senders, the room-tab limit, the dialog placement and the
// clock of the button timers. Senders that differ by game take the game type;
// the main window picks the handler of that game.
class THallActionHost {
public:
    virtual ~THallActionHost() = default;

    virtual platform::Clock& clock() = 0;
    // The hall dialogs' host and boxes.
    virtual TKXHallDlgHost& hallDlgHost() = 0;
    virtual TKXQueryBoxes& queryBoxes() = 0;

    // False (after its own message) when no further room tab may open.
    virtual bool can_OpenNewRoom() = 0;
    virtual int showModelDlg_InCenter(QDialog& dlg, bool tosetdgs) = 0;
    virtual void showDlg_InCenter(QDialog& dlg) = 0;
    // A message box that closes itself after showtm seconds.
    virtual void Show_KXFMsgDlg(const QString& showstr, qint32 showtm) = 0;
    // Appends a notice to the hall chat pane.
    virtual void add_HallInfo(const QString& html, bool isbr) = 0;
    // The hall notice of getting ready or leaving the ready state.
    virtual QString get_GmRdyOrCnlSysInfo(const QString& ctpstr, bool isrdy) const = 0;

    // ---- rooms ----
    // Virtual game room of a game type (room type 9).
    virtual void dts_AppCrtVRGmRm(qint32 chstp, const QString& rmmsg, bool isbcogs) = 0;
    // A commentator's broadcast room on the relay room rmid (Chinese chess and chess).
    virtual void dts_AppCrtVRBocRoom(qint32 chstp, qint32 rmid, const QString& rmmsg, bool islock,
                                     const QString& pwd) = 0;
    // Web broadcast room (room type 24).
    virtual void doSnd_CrtNetBocRm(qint32 chstp, const QString& url, const QString& rmmsg) = 0;
    // Game room (room type 3).
    virtual void dotrs_AppCrtGameRoom(qint32 chstp, const QString& rmmsg, bool islock, const QString& pwd) = 0;
    // Class room (room type 1).
    virtual void dotrs_AppCrtSCLRM(qint32 chstp, const QString& rmmsg, bool issound, qint32 mnyct, qint32 mnytp,
                                   qint32 grpid, const QString& pwd) = 0;

    // ---- pairing and ready state ----
    virtual void dSnd_GmRmRl_SHallPair(qint32 chstype) = 0;
    virtual void dSnd_GrlGm_RdyOrCnl(qint32 chstp, bool isdoready) = 0;

    // ---- users ----
    // A game application of a game type to a user.
    virtual void dotrs_GMApply(qint32 chstp, const QString& usid) = 0;
    virtual void dotrs_ReqUserInfo(const QString& usid, qint32 opemark, bool isusid) = 0;
    virtual void dotrs_ReqAddUserToSAct(qint32 usertype, const QString& usid) = 0;
    virtual void dotrs_ReqDelUserToSAct(qint32 usertype, const QString& usid) = 0;
    virtual void dotrs_ShowReqSdMsgDlg(const QString& usid) = 0;
    virtual void dts_AppSndVRMny(const QString& usid) = 0;
    virtual void dotrs_UserReqForbidMsgPtFormByMng(const QString& usid) = 0;
    virtual void dotrs_UserReqTickOffPtFormByMng(const QString& usid) = 0;
    virtual void toShow_SUserDlg() = 0;
    virtual void toShowDlg_SelfMny() = 0;

    // ---- score contest, user-created contests and the main window's tool buttons ----
    // Registers for or cancels the score contest of a game type (the contest
    // area's do_RgsOrCnlPsCnt_GO, _CC, _IC, _PD or _WZQ).
    virtual void do_RgsOrCnlPsCnt(qint32 chstp) = 0;
    // Registers for or cancels the double-score contest of Go, Chinese chess
    // or international chess (the area's do_RgsOrCnlDBScrCnt_GO, _CC, _IC).
    virtual void do_RgsOrCnlDBScrCnt(qint32 chstp) = 0;
    // Opens the creation dialog of a user-created contest kind (11 to 16).
    virtual void toShowDlg_CsmCntCrt(qint32 cntkind) = 0;
    // Opens the management dialog of the user's own contests.
    virtual void toShowDlg_CsmCntManage() = 0;
    // Enables or disables Btn_BaseTools_<number> of the main window's right
    // tool column (1 to 10).
    virtual void doSetBtnEnb_BaseTools(qint32 number, bool enabled) = 0;
};
