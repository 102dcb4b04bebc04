/*
 * Watches a view's scroll bar, keys and wheel, and reports the scroll position to a callback that
 * decides whether another page is needed.
 */
#include "TKXQPListPages.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScrollBar>

TKXQPListScrollWatch::TKXQPListScrollWatch(QAbstractItemView& view, std::function<void(qint32, qint32, qint32)> check)
    : QObject(&view), view_(view), check_(std::move(check)) {
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { checkNow(); });
    view.installEventFilter(this);
    // Wheel events arrive at the viewport and keys at the view. Both are watched because at the
    // end of the range they no longer change the scroll bar's value.
    view.viewport()->installEventFilter(this);
}

bool TKXQPListScrollWatch::eventFilter(QObject* watched, QEvent* event) {
    const bool down = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down;
    // The view handles the event first; the check follows it.
    if (down || event->type() == QEvent::Wheel)
        QMetaObject::invokeMethod(
            this, [this] { checkNow(); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void TKXQPListScrollWatch::checkNow() {
    const QScrollBar* bar = view_.verticalScrollBar();
    const qint32 rows = qMax(1, bar->pageStep());
    // With maximum 18 and 10 rows in view this passes 27, so wants_More holds at position 18 (28 >
    // 27) but not at 17.
    check_(bar->maximum() + rows - 1, bar->value(), rows);
}
