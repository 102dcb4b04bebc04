#pragma once

#include <QObject>

#include <functional>
#include <utility>

namespace draughts {

// Runs a function on the events of the objects it is installed on; the
// function's true stops an event. It lets a room watch its own panels
// without taking over the room frame's own event filter.
class TKXPDEventHook final : public QObject {
public:
    using Fn = std::function<bool(QObject* watched, QEvent* event)>;
    TKXPDEventHook(QObject* parent, Fn fn) : QObject(parent), fn_(std::move(fn)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return fn_(watched, event); }

private:
    Fn fn_;
};

}  // namespace draughts
