// The main window's single dialogs as one list: the hot key hides and brings
// back these, and the stay-on-top switch around modal boxes reaches them.

#include "CZKMForm.h"
#include "CZKMFormBets.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormCChsLessons.h"
#include "CZKMFormCChsRecords.h"
#include "CZKMFormEconomy.h"
#include "CZKMFormGoRecords.h"
#include "CZKMFormGoUserRecords.h"
#include "CZKMFormGoWatch.h"
#include "CZKMFormIChsGame.h"
#include "CZKMFormIChsLessons.h"
#include "CZKMFormIChsRecords.h"
#include "CZKMFormPDRecords.h"
#include "TFmZKArea.h"
#include "TFmZKAreaCsm.h"

#include "client/cchess/CDlgCChsQPStudy.h"
#include "client/cchess/CDlgCChsSvQPList.h"
#include "client/cchess/CDlgCChsUsQPList.h"
#include "client/draughts/CDlgPDQPStudy.h"
#include "client/draughts/CDlgUsQPListPD.h"
#include "client/draughts/room/CDlgSvQPListPD.h"
#include "client/economy/dialogs/CDlgRmBetIfAll.h"
#include "client/economy/dialogs/CDlgSelfMnyBox.h"
#include "client/economy/dialogs/CDlgSendVirMoney.h"
#include "client/go/CDialogGameLookOn.h"
#include "client/go/records/CDialogServSGF.h"
#include "client/go/records/CDialogServSGFUN.h"
#include "client/go/records/CDialogServVied.h"
#include "client/go/records/CDialogUserSGF.h"
#include "client/ichess/CDlgIChsQPStudy.h"
#include "client/ichess/CDlgIChsSvQPList.h"
#include "client/ichess/CDlgIChsUsQPList.h"
#include "client/usercontest/dialogs/CDlgCsmCntManage.h"
#include "client/usercontest/dialogs/CDlgCsmCtRgsAtcIf.h"

// Collects the single dialogs that exist at the moment of the call by asking each feature host for
// the windows it holds. A host pointer may still be null, so each is tested before use and
// contributes nothing when absent. The returned list owns nothing: its raw pointers go stale once
// a host frees its dialogs, so build it afresh for each use instead of storing it.
QList<QWidget*> TZKMForm::get_SingleDlgs(bool withRgsAtIf) const {
    QList<QWidget*> list;
    // Drops null pointers, so callers can use every entry without a check of their own.
    const auto add = [&list](QWidget* dlg) {
        if (dlg) list.append(dlg);
    };
    TZKMFormCChsRecords* cchsRecords = cchsGame_ ? &cchsGame_->records() : nullptr;
    add(goRecords_ ? goRecords_->userRecords().keptList() : nullptr);
    add(cchsRecords ? cchsRecords->userList() : nullptr);
    add(ichsRecords_ ? ichsRecords_->userList() : nullptr);
    add(goRecords_ ? goRecords_->dlg_servsgf() : nullptr);
    add(cchsRecords ? cchsRecords->sclList() : nullptr);
    add(ichsRecords_ ? ichsRecords_->sclList() : nullptr);
    add(pdRecords_ ? pdRecords_->userList() : nullptr);
    add(pdRecords_ ? pdRecords_->serverList() : nullptr);
    add(economy_ ? economy_->getDlg_Sts_SelfBox() : nullptr);
    add(bets_ ? bets_->getDlg_RmBetIf() : nullptr);
    // Only this dialog depends on the caller's flag; the unique pointer held by the window keeps
    // ownership.
    if (withRgsAtIf) add(Dlg_CtRgsAtIf.get());
    add(goWatch_ ? goWatch_->lookOnDialog() : nullptr);
    add(cchsGame_ ? cchsGame_->studyWindow() : nullptr);
    add(ichsGame_ ? ichsGame_->openStudyWindow() : nullptr);
    add(pdRecords_ ? pdRecords_->user_pdqpdlg() : nullptr);
    add(goRecords_ ? goRecords_->dlg_vdlist() : nullptr);
    add(cchsGame_ ? cchsGame_->lessons().dlg_cc_vdlist() : nullptr);
    // The lessons object is itself optional here, so it needs a second null test after the one on
    // its host.
    TZKMFormIChsLessons* ichsLessons = ichsRecords_ ? ichsRecords_->keptLessons() : nullptr;
    add(ichsLessons ? ichsLessons->dlg_ic_vdlist() : nullptr);
    add(goRecords_ ? goRecords_->dlg_unlist() : nullptr);
    TFmZKAreaCsm* csm = zkArea_ ? zkArea_->keptCsmEvents() : nullptr;
    add(csm ? csm->mngDialog() : nullptr);
    add(economy_ ? economy_->sendMoneyDialog() : nullptr);
    // With only the economy host present, both its dialogs existing and the flag false, the result
    // has two entries: self box, then send-money dialog.
    return list;
}
