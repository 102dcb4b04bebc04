/*
 * Finds, places and raises the main window's dialogs, reading that window's frame, visibility and
 * monitors through host_. Placement follows one path: set_DlgInScreenCenter chooses the owner
 * frame, centreOver finds the monitor through workAreaAt, and centredOver computes the corner.
 * Lookups by contest kind first turn the kind into a dialog-type id, then ask ZKMDlg_Mnger.
 */
#include "DialogAccess.h"

#include "client/dlgfrms/CDialogFlashCtrl.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

void bringToFront(QWidget& dlg) {
    if (dlg.isMinimized()) dlg.showNormal();
    dlg.raise();
    dlg.activateWindow();
}

// Squared distance from p to the rectangle r (0 inside).
qint64 distanceSquared(const QRect& r, QPoint p) {
    // Only the overshoot past the nearer edge counts: with r spanning x 0 to 1919, a point at 1929
    // gives dx 10. The 64-bit type keeps the squares from overflowing an int.
    const qint64 dx = p.x() < r.left() ? r.left() - p.x() : (p.x() > r.right() ? p.x() - r.right() : 0);
    const qint64 dy = p.y() < r.top() ? r.top() - p.y() : (p.y() > r.bottom() ? p.y() - r.bottom() : 0);
    return dx * dx + dy * dy;
}

}  // namespace

QList<MonitorArea> systemMonitors() {
    QList<MonitorArea> list;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) list.append({primary->geometry(), primary->availableGeometry()});
    for (const QScreen* screen : QGuiApplication::screens()) {
        // screens() lists the primary too, so it is skipped here to avoid a second entry.
        if (screen != primary) list.append({screen->geometry(), screen->availableGeometry()});
    }
    return list;
}

QPoint centredOver(QSize size, const QRect& owner, const QRect& workArea) {
    // Works on one axis. An owner at 1500, 800 wide, with a window of 400 gives 1700; a work area
    // of 0 to 1920 pulls that back to 1520. The max must come last: a window of 2000 gets -80 from
    // the min and ends at 0.
    const auto place = [](int start, int extent, int outer, int outerExtent, int own) {
        int at = start + (extent - own) / 2;
        // a window larger than the work area starts at its edge
        at = std::min(at, outer + outerExtent - own);
        return std::max(at, outer);
    };
    return {place(owner.left(), owner.width(), workArea.left(), workArea.width(), size.width()),
            place(owner.top(), owner.height(), workArea.top(), workArea.height(), size.height())};
}

bool DialogAccess::windowMessage(quint32 msg, qintptr, qintptr lparam) {
    if (msg != WM_DROP_KEPTDLG && msg != WM_DROP_LISTDLG) return false;
    // an id outside the Integer range names no dialog
    if (lparam < std::numeric_limits<qint32>::min() || lparam > std::numeric_limits<qint32>::max()) return true;
    const auto id = qint32(lparam);
    if (msg == WM_DROP_KEPTDLG)
        ZKMDlg_Mnger.del_Dlg(id);
    else
        MsgDlg_List.del_Dlg(id);
    return true;
}

void DialogAccess::del_AllDlg() {
    ZKMDlg_Mnger.del_AllDlg();
    MsgDlg_List.del_AllDlg();
    CtGmDlg_List.del_AllDlg();
}

QWidget* DialogAccess::getDlg_CsmCntCrt(qint32 cntype) const {
    // Type id 0 means the kind has no dialog, so the manager is not asked.
    const qint32 dgtp = get_CsmCntCrtDlgTp(cntype);
    return dgtp ? ZKMDlg_Mnger.get_Dlg(dgtp) : nullptr;
}

QWidget* DialogAccess::getDlg_CsmCtIf_ByType(qint32 cnttp) const {
    const qint32 dgtp = get_CsmCntIfDlgTp(cnttp);
    return dgtp ? ZKMDlg_Mnger.get_Dlg(dgtp) : nullptr;
}

QWidget* DialogAccess::getCsmDlg_ClrIf(qint32 cnttype, bool tofront) {
    QWidget* dlg = getDlg_CsmCtIf_ByType(cnttype);
    if (dlg && tofront) setSDlg_ToFront(dlg);
    return dlg;
}

QWidget* DialogAccess::getCsmDlg_ClrIfVisible(qint32 cnttype, bool tofront) {
    QWidget* dlg = getDlg_CsmCtIf_ByType(cnttype);
    if (dlg && tofront && dlg->isVisible()) setSDlg_ToFront(dlg);
    return dlg;
}

void DialogAccess::showDlg_InCenter(QWidget& dlg) {
    set_DlgInScreenCenter(dlg);
    dlg.show();
    bringToFront(dlg);
    // While the hot key hides the client, the dialog has already had its show event; it is hidden
    // again and left to the host's list.
    if (!host_.Is_SelfShowWnd()) {
        dlg.hide();
        host_.addHotKeyShowWindow(dlg);
    }
}

bool DialogAccess::showDlg_InRestore(QWidget* dlg) {
    if (!dlg) return false;
    // A visible dialog keeps its position; only a hidden one is centred anew. Minimised windows
    // count as visible, so they are restored here.
    if (dlg->isVisible())
        bringToFront(*dlg);
    else
        showDlg_InCenter(*dlg);
    return true;
}

void DialogAccess::setSDlg_ToFront(QWidget* dlg) {
    if (!dlg || !dlg->isVisible()) return;
    set_DlgInScreenCenter(*dlg);
    bringToFront(*dlg);
}

QRect DialogAccess::workAreaAt(QPoint p) const {
    const QList<MonitorArea> monitors = host_.monitors();
    if (monitors.isEmpty()) return {};
    const MonitorArea* nearest = &monitors.first();
    qint64 best = std::numeric_limits<qint64>::max();
    for (const MonitorArea& m : monitors) {
        const qint64 d = distanceSquared(m.bounds, p);
        // The strict comparison keeps the earlier monitor on a tie, which favours the primary when
        // it is listed first.
        if (d < best) {
            best = d;
            nearest = &m;
        }
    }
    return nearest->workArea;
}

void DialogAccess::set_DlgInScreenCenter(QWidget& dlg) {
    centreOver(dlg, host_.isMainWindowShown() ? host_.mainWindowRect() : QRect());
}

void DialogAccess::centreOver(QWidget& dlg, const QRect& owner) {
    if (owner.isValid()) {
        const QRect area = workAreaAt(owner.center());
        dlg.move(centredOver(dlg.size(), owner, area.isValid() ? area : owner));
        return;
    }
    // Without a valid owner, the point 2 pixels inside the main window's top-left corner selects
    // the monitor. If there are no monitors, the dialog stays where it is.
    const QRect area = workAreaAt(host_.mainWindowRect().topLeft() + QPoint(2, 2));
    if (area.isValid()) dlg.move(centredOver(dlg.size(), area, area));
}

void DialogAccess::set_DlgInSFmCenter(QWidget& dlg) {
    const QRect main = host_.mainWindowRect();
    const int dx = std::max(0, (main.width() - dlg.width()) / 2);
    const int dy = std::max(0, (main.height() - dlg.height()) / 2);
    dlg.move(main.left() + dx, main.top() + dy);
}

int DialogAccess::showModelDlg_InCenter(QDialog& dlg, bool tosetdgs) {
    set_DlgInScreenCenter(dlg);
    setStayOnTop(dlg, true);
    if (!host_.isMainWindowShown()) return dlg.exec();
    // The other dialogs must leave the top state before exec blocks, or they could cover the modal
    // one. With the main window hidden, tosetdgs has no effect.
    if (tosetdgs) set_SmDlgsOnTop(false);
    host_.unfreezeDrawing();
    const int result = dlg.exec();
    if (tosetdgs) {
        set_SmDlgsOnTop(true);
        host_.unfreezeDrawing();
    }
    return result;
}

void DialogAccess::set_SmDlgsOnTop(bool isontop) {
    CtGmDlg_List.set_SmDlgsOnTop(isontop);
    ZKMDlg_Mnger.set_SmDlgsOnTop(isontop);
    for (QWidget* dlg : host_.singleDialogs()) {
        guardedDialogStep([&] {
            if (dlg && dlg->isVisible()) setStayOnTop(*dlg, isontop);
        });
    }
}

void DialogAccess::showDlg_Flash(TDialogFlashCtrl* flash, bool overFlashOn, const QString& filename) {
    if (!flash || !overFlashOn) return;
    flash->to_Close();
    const QRect main = host_.mainWindowRect();
    // Aligns the right edges: a main window at 100, 1000 wide, puts a 300-wide animation at 800.
    flash->move(main.left() + main.width() - flash->width(), main.top() + (main.height() - flash->height()) / 2);
    flash->to_Show(filename);
}
