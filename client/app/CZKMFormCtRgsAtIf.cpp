// The main window's registration attached-information dialog.

#include "CZKMForm.h"
#include "client/usercontest/dialogs/CDlgCsmCtRgsAtcIf.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/contest/TZKCtRgsAtIfDic.h"

int TZKMForm::doShowDlg_CtRgsAtIf(qint32 chstp, QWidget* prtdlg) {
    // The dictionary has to exist first, because the dialog is built on a reference to it. Both
    // are then kept for later calls.
    if (!CTRGSIF_DIC) CTRGSIF_DIC = std::make_unique<TZKCtRgsAtIfDic>();
    if (!Dlg_CtRgsAtIf) Dlg_CtRgsAtIf = std::make_unique<TDlgCsmCtRgsAtcIf>(*ui_, *boxes_, *CTRGSIF_DIC);
    TDlgCsmCtRgsAtcIf& dlg = *Dlg_CtRgsAtIf;
    dlg.prnt_dlg = prtdlg;
    dlg.do_SetChsTp(chstp);
    // The parent leaves the screen before the modal dialog opens; prnt_dlg still points to it.
    if (prtdlg && prtdlg->isVisible()) prtdlg->hide();
    return dialogs().showModelDlg_InCenter(dlg, true);
}
