#pragma once

// The main window's kept dialogs: at most one dialog per dialog-type id. A
// kept dialog lives from its first request until the user closes it (the
// dialog then posts window message 2032 with its id to the main window) or
// the manager is emptied; reopening builds a new one.

#include "KeptDialogs.h"

#include <QtGlobal>

// Dialog-type ids of the kept dialogs.
enum KeptDlgTp : qint32 {
    DLGTP_ZKCntOpe = 10,
    DLGTP_ZKCntMng = 11,
    DLGTP_UserInfo = 31,
    DLGTP_UsSetting2 = 32,
    DLGTP_JUsGrpInfo = 40,
    DLGTP_GrpSet = 41,
    DLGTP_GrpMny = 42,
    DLGTP_GrpCnt = 43,
    DLGTP_CsmCrt_FQ = 60,
    DLGTP_CsmCrt_Pdb = 61,
    DLGTP_CsmCrt_Gdb = 62,
    DLGTP_CsmCrt_Gpg = 63,
    DLGTP_CsmCrt_Prt = 64,
    DLGTP_CsmCtIf_FQ = 65,
    DLGTP_CsmCtIf_Pdb = 66,
    DLGTP_CsmCtIf_Gdb = 67,
    DLGTP_CsmCtIf_Gpg = 68,
    DLGTP_CsmCtIf_Prt = 69,
    DLGTP_CsmCrt_Plg = 71,
    DLGTP_CsmCtIf_Plg = 72,
    DLGTP_ZKUserMail = 100,
    DLGTP_SrchUser = 101,
    DLGTP_UpdSvd = 103,
    DLGTP_RmBetIf = 110,
    DLGTP_Sts_ChgFace = 200,
    DLGTP_Sts_ChgNk = 201,
    DLGTP_Sts_SysRwdIf = 202,
};

// The creation and information dialogs of a kind of user-created contest
// (11 to 16); 0 for another kind.
qint32 get_CsmCntCrtDlgTp(qint32 cntype);
qint32 get_CsmCntIfDlgTp(qint32 cntype);

class TZKMDlgMnger {
public:
    TZKMDlgMnger() = default;
    TZKMDlgMnger(const TZKMDlgMnger&) = delete;
    TZKMDlgMnger& operator=(const TZKMDlgMnger&) = delete;

    // Registers dlg under dgtp: 1 when added, 0 when not. A dialog already
    // kept under dgtp is freed first when delest is true; when false it stays
    // and dlg is left with the caller. A null dlg is not registered.
    qint32 add_Dlg(qint32 dgtp, std::unique_ptr<QWidget>&& dlg, bool delest);
    // Removes the dialog of dgtp and frees it once control is back in the
    // event loop; nothing when there is none.
    void del_Dlg(qint32 dgtp);
    void del_AllDlg();
    QWidget* get_Dlg(qint32 dgtp) const { return Dlg_ListMap.get(dgtp); }
    template <typename T>
    T* get_DlgAs(qint32 dgtp) const {
        return qobject_cast<T*>(get_Dlg(dgtp));
    }
    qint32 get_DlgCount() const { return Dlg_ListMap.count(); }

    // Every visible kept dialog to stay-on-top or back to normal; the upload
    // dialog (103) is never put on top.
    void set_SmDlgsOnTop(bool isontop);
    // The hot key hides the shown dialogs and shows them again.
    void to_HideAllDlg();
    void to_ShowAllDlg();

private:
    KeptDialogs Dlg_ListMap;
    HotKeyHiding hotKeyHidden_;
};
