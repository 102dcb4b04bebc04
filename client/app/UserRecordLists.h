#pragma once

// What the games' user record lists share on the main window's side: a
// received page, and the user information dialog given back on closing.

#include "CZKMForm.h"

#include "client/dlgfrms/DialogAccess.h"
#include "platform/LanguageTexts.h"

namespace userrecords {

// A page of a user's records: none says so and leaves the list as it was;
// a hidden list starts anew and is shown centred, a shown one adds the page.
template <class Dialog, class Add>
void showPage(TZKMForm& form, Dialog& dlg, bool empty, Add add) {
    if (empty) {
        form.Show_KXFMsgDlg(form.langTexts().text(QStringLiteral("MSG_NOQPLISTINFO")));
        return;
    }
    const bool hidden = dlg.isHidden();
    if (hidden) dlg.clr_allList();
    add(dlg);
    if (hidden) form.dialogs().showDlg_InCenter(dlg);
}

// The list closed: the user information dialog it came from shows again.
void showUserInfoAgain(TZKMForm& form);

// A study window replaces another: the user record list (when there is one)
// and the user information dialog make room for it.
void hideForNextStudyWindow(TZKMForm& form, QWidget* userList);

}  // namespace userrecords
