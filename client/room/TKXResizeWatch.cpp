#include "TKXResizeWatch.h"

#include <QEvent>
#include <QWidget>

TKXResizeWatch::TKXResizeWatch(QWidget* watched, std::function<void()> onResize)
    : QObject(watched), onResize_(std::move(onResize)) {
    watched->installEventFilter(this);
}

bool TKXResizeWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && onResize_) onResize_();
    return QObject::eventFilter(watched, event);
}
