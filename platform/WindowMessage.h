#pragma once

#include <QObject>
#include <QtGlobal>

namespace platform {

// A window or object that takes numbered window messages (2024, 2025, ...).
// Receivers are QObjects that also implement this interface.
class WindowMessageReceiver {
public:
    virtual ~WindowMessageReceiver() = default;
    virtual void windowMessage(quint32 msg, qintptr wparam, qintptr lparam) = 0;
};

// Queues the message for target on target's thread (the user-interface thread
// for windows). Messages posted to one target are delivered in the order they
// were posted; a message for a target destroyed before delivery is dropped.
// Safe to call from any thread. Returns false when target is null or does not
// implement WindowMessageReceiver.
bool postMessage(QObject* target, quint32 msg, qintptr wparam = 0, qintptr lparam = 0);

// Delivers the message at once, on the caller's thread.
void sendMessage(WindowMessageReceiver& target, quint32 msg, qintptr wparam = 0, qintptr lparam = 0);

}  // namespace platform
