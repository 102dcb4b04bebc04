#include "TKXDlgListMng.h"

qint32 TKXDlgListMng::add_Dlg(std::unique_ptr<QWidget> dlg) {
    if (!dlg) return -1;
    const QMutexLocker lock(&Syn_Ope);
    const qint32 id = fm_id++;
    Dlg_ListMap.put(id, std::move(dlg));
    return id;
}

void TKXDlgListMng::del_Dlg(qint32 id) {
    const QMutexLocker lock(&Syn_Ope);
    // A close message that finds nothing (its dialog went with del_AllDlg)
    // leaves the numbering alone.
    if (Dlg_ListMap.release(id) && Dlg_ListMap.isEmpty()) fm_id = 0;
}

void TKXDlgListMng::del_AllDlg() {
    std::vector<std::unique_ptr<QWidget>> closing;
    {
        const QMutexLocker lock(&Syn_Ope);
        closing = Dlg_ListMap.takeAll();
        // fm_id keeps counting: a close message still on its way must not
        // drop a dialog opened after this under a reused id.
    }
    // Closing runs the dialogs' own handlers; no lock is held meanwhile.
    for (auto& dlg : closing) {
        guardedDialogStep([&] { dlg->close(); });
        const QMutexLocker lock(&Syn_Ope);
        Dlg_ListMap.releaseLater(std::move(dlg));
    }
}

QWidget* TKXDlgListMng::get_Dlg(qint32 id) const {
    const QMutexLocker lock(&Syn_Ope);
    return Dlg_ListMap.get(id);
}

qint32 TKXDlgListMng::get_DlgCount() const {
    const QMutexLocker lock(&Syn_Ope);
    return Dlg_ListMap.count();
}

QList<QPointer<QWidget>> TKXDlgListMng::snapshot() const {
    const QMutexLocker lock(&Syn_Ope);
    return Dlg_ListMap.dialogs();
}

void TKXDlgListMng::to_HideAllDlg() { hotKeyHidden_.hideShown(snapshot()); }

void TKXDlgListMng::to_ShowAllDlg() { hotKeyHidden_.showAgain(snapshot()); }
