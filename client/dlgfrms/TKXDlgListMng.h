#pragma once

// The open received-short-message dialogs, any number at a time, each under
// a list id. A dialog that closes posts window message 2029 with its id to
// the main window, which drops it here. The list and the id counter are
// guarded by a lock of their own.

#include "KeptDialogs.h"

#include <QMutex>

class TKXDlgListMng {
public:
    TKXDlgListMng() = default;
    TKXDlgListMng(const TKXDlgListMng&) = delete;
    TKXDlgListMng& operator=(const TKXDlgListMng&) = delete;

    // Stores dlg and returns its list id; -1 (nothing stored) for no dialog.
    // Ids count up from 0 and start again at 0 once no dialog is open.
    qint32 add_Dlg(std::unique_ptr<QWidget> dlg);
    // Removes the dialog of id and frees it once control is back in the
    // event loop; nothing when there is none.
    void del_Dlg(qint32 id);
    // Closes and frees every dialog. The list is emptied first, so the close
    // messages the dialogs post find nothing left to drop.
    void del_AllDlg();
    QWidget* get_Dlg(qint32 id) const;
    qint32 get_DlgCount() const;

    void to_HideAllDlg();
    void to_ShowAllDlg();

private:
    QList<QPointer<QWidget>> snapshot() const;

    mutable QMutex Syn_Ope;
    qint32 fm_id = 0;
    KeptDialogs Dlg_ListMap;
    HotKeyHiding hotKeyHidden_;  // user-interface thread only
};
