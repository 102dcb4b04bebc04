#pragma once

// The full-screen contest game windows, one per room number.

#include "KeptDialogs.h"

#include "client/dlgfrms/TKXGmFullScrWnd.h"

class TKXGmFullScrDlgMng {
public:
    TKXGmFullScrDlgMng() = default;
    TKXGmFullScrDlgMng(const TKXGmFullScrDlgMng&) = delete;
    TKXGmFullScrDlgMng& operator=(const TKXGmFullScrDlgMng&) = delete;

    // Stores the window under its room number and returns that number; -1
    // for no window, a window that is not a QWidget, or a room already held
    // (dlg is then left with the caller).
    qint32 add_Dlg(std::unique_ptr<TKXGmFullScrWnd>&& dlg);
    // Removes the window of the room and frees it once control is back in
    // the event loop.
    void del_Dlg(qint32 rmnum);
    void del_AllDlg();

    qint32 get_DlgCount() const { return Dlg_ListMap.count(); }
    TKXGmFullScrWnd* get_OneDlg(qint32 rmnum) const;
    // The first window whose contest game id is gmid, or null.
    TKXGmFullScrWnd* get_OneDlg_WithGmID(const QString& gmid) const;
    // Passes the caption to every window.
    void upd_AllDlgTitle(const QString& titstr);

    // Full-screen windows keep their own state under these.
    void set_SmDlgsOnTop(bool) {}
    void to_HideAllDlg() {}
    void to_ShowAllDlg() {}

private:
    KeptDialogs Dlg_ListMap;
};
