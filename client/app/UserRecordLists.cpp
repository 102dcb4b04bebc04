/*
 * Shows or hides the user information dialog as other windows close or open, doing nothing when
 * the dialog manager returns no such dialog.
 */
#include "UserRecordLists.h"

#include "client/dlgfrms/TZKMDlgMnger.h"

namespace userrecords {

void showUserInfoAgain(TZKMForm& form) {
    if (QWidget* info = form.dialogs().ZKMDlg_Mnger.get_Dlg(DLGTP_UserInfo)) info->show();
}

void hideForNextStudyWindow(TZKMForm& form, QWidget* userList) {
    if (userList) userList->hide();
    if (QWidget* info = form.dialogs().ZKMDlg_Mnger.get_Dlg(DLGTP_UserInfo); info && info->isVisible()) info->hide();
}

}  // namespace userrecords
