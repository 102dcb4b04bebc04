/*
 * Keeps the full-screen windows in a KeptDialogs keyed by room number. KeptDialogs stores plain
 * QWidgets, so windows are cast to QWidget on the way in, and windowOf casts them back for lookups
 * and caption updates.
 */
#include "TKXGmFullScrDlgMng.h"

namespace {

TKXGmFullScrWnd* windowOf(QWidget* w) { return dynamic_cast<TKXGmFullScrWnd*>(w); }

}  // namespace

qint32 TKXGmFullScrDlgMng::add_Dlg(std::unique_ptr<TKXGmFullScrWnd>&& dlg) {
    if (!dlg) return -1;
    auto* widget = dynamic_cast<QWidget*>(dlg.get());
    const qint32 rmnum = dlg->get_RoomNum();
    if (!widget || Dlg_ListMap.contains(rmnum)) return -1;
    // Ownership moves only after both checks passed. The release is needed because the list takes
    // a pointer of another type, QWidget, to the same object.
    dlg.release();
    Dlg_ListMap.put(rmnum, std::unique_ptr<QWidget>(widget));
    return rmnum;
}

void TKXGmFullScrDlgMng::del_Dlg(qint32 rmnum) { Dlg_ListMap.release(rmnum); }

void TKXGmFullScrDlgMng::del_AllDlg() { Dlg_ListMap.releaseAll(); }

TKXGmFullScrWnd* TKXGmFullScrDlgMng::get_OneDlg(qint32 rmnum) const { return windowOf(Dlg_ListMap.get(rmnum)); }

TKXGmFullScrWnd* TKXGmFullScrDlgMng::get_OneDlg_WithGmID(const QString& gmid) const {
    for (const auto& [rmnum, widget] : Dlg_ListMap.entries()) {
        TKXGmFullScrWnd* w = windowOf(widget);
        if (w && w->get_RoomCtGmId() == gmid) return w;
    }
    return nullptr;
}

void TKXGmFullScrDlgMng::upd_AllDlgTitle(const QString& titstr) {
    for (const auto& [rmnum, widget] : Dlg_ListMap.entries()) {
        // The init-capture makes an ordinary variable of widget, as C++17 lambdas cannot capture a
        // structured binding.
        guardedDialogStep([&, widget = widget] {
            if (TKXGmFullScrWnd* w = windowOf(widget)) w->upd_AllDlgTitle(titstr);
        });
    }
}
