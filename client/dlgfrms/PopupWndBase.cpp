/*
 * Places a frameless popup near the cursor and runs it modally until it is closed. ShowModalAt
 * gathers the control's rectangle, the cursor and the screen's available area in global
 * coordinates, lets placement compute the geometry, then hands over to ShowModal. From there Esc
 * or a loss of activation ends the exec loop through close().
 */
#include "PopupWndBase.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <stdexcept>

TKPopupWndBase::TKPopupWndBase(QWidget* parent) : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint) {}

QRect TKPopupWndBase::placement(QPoint P, const QRect& ctrl, QSize cur, int defWidth, int defHeight,
                                const QRect& work) {
    int w = defWidth != 0 ? defWidth : qMax(ctrl.width(), 60);
    // Without a default height the popup takes a 16:10 shape: a width of 320 gives 320 * 10 / 16 =
    // 200.
    int h = defHeight != 0 ? defHeight : w * 10 / 16;
    w = qMin(w, work.width());
    h = qMin(h, work.height());
    // The popup's size before this opening decides the side.
    int left = (work.width() - P.x() < cur.width()) ? P.x() - cur.width() - 2 : P.x() + 2;
    int top = (work.height() - P.y() < cur.height()) ? P.y() - cur.height() - 2 : P.y() + 2;
    const int workBottom = work.y() + work.height(), workRight = work.x() + work.width();
    if (top + h > workBottom) {
        // No room below: the popup moves above the control, and if that passes the top of the work
        // area it sits flush with the bottom edge.
        top = ctrl.y() - h;
        if (top < work.y()) top = workBottom - h;
    }
    if (left < work.x()) left = work.x();
    if (left + w > workRight) left = workRight - w;
    return QRect(left, top, w, h);
}

int TKPopupWndBase::ShowModalAt(QWidget* wnd, int defWidth, int defHeight, bool KeepFocusWhenCanceled) {
    Q_UNUSED(KeepFocusWhenCanceled);
    if (!wnd) throw std::invalid_argument("invalid control");
    FWinCtrlAttached = wnd;
    const QRect ctrl(wnd->mapToGlobal(QPoint(0, 0)), wnd->size());
    const QScreen* screen = wnd->screen() ? wnd->screen() : QGuiApplication::primaryScreen();
    setGeometry(placement(QCursor::pos(), ctrl, size(), defWidth, defHeight, screen->availableGeometry()));
    return ShowModal();
}

int TKPopupWndBase::ShowModal() {
    setEnableAutoClose(true);
    setResult(0);
    const int r = exec();
    // A close without a result leaves 0, which callers receive as 2.
    return r == 0 ? 2 : r;
}

void TKPopupWndBase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TKPopupWndBase::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && FEnableAutoClose && isVisible()) close();
    QDialog::changeEvent(event);
}
