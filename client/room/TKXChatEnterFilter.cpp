/*
 * Calls the send callback on a key press of Return or keypad Enter and on a double click, and
 * consumes that event so the edit does not handle it; others go on.
 */
#include "TKXChatEnterFilter.h"

#include <QEvent>
#include <QKeyEvent>

TKXChatEnterFilter::TKXChatEnterFilter(QObject* parent, std::function<void()> send)
    : QObject(parent), send_(std::move(send)) {}

bool TKXChatEnterFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            send_();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        send_();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
