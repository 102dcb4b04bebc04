#include "UserRecordLists.h"

#include "client/dlgfrms/TZKMDlgMnger.h"

namespace userrecords {

void showUserInfoAgain(TZKMForm& form) {
    if (QWidget* info = form.dialogs().ZKMDlg_Mnger.get_Dlg(DLGTP_UserInfo)) info->show();
}

}  // namespace userrecords
