#include "WindowMessage.h"

#include <QMetaObject>

namespace platform {

bool postMessage(QObject* target, quint32 msg, qintptr wparam, qintptr lparam) {
    auto* receiver = dynamic_cast<WindowMessageReceiver*>(target);
    if (!receiver) return false;
    // The functor runs in target's context: Qt drops it if target is gone.
    return QMetaObject::invokeMethod(
        target, [receiver, msg, wparam, lparam] { receiver->windowMessage(msg, wparam, lparam); },
        Qt::QueuedConnection);
}

void sendMessage(WindowMessageReceiver& target, quint32 msg, qintptr wparam, qintptr lparam) {
    target.windowMessage(msg, wparam, lparam);
}

}  // namespace platform
