#pragma once

// The boxes of the main window. Every box goes through here, so the number
// of boxes open is known. A box that must not be raised where it is asked
// for (a received message is being handled, or another box is open) is
// posted instead: it waits in line and is shown once no message is being
// handled and no box is open, one at a time. A posted box identical to one
// waiting or on screen is merged with it, and at most maxWaiting boxes wait.

#include "client/dlgfrms/TKXQueryBoxes.h"

#include <QObject>

#include <deque>
#include <functional>
#include <vector>

class WaitingBoxes final : public QObject, public TKXQueryBoxes {
public:
    static constexpr int maxWaiting = 8;
    using Answered = std::function<void(int answer)>;

    // busy: a received message is being handled.
    WaitingBoxes(TKXQueryBoxes& boxes, std::function<bool()> busy);

    // Shows the box now (nested in whatever runs) and counts it while open.
    int ask(const TKXQueryRequest& request) override;
    // Queues the box; answered, if set, gets its answer. False when it was
    // merged or dropped (answered is then never called).
    bool post(const TKXQueryRequest& request, Answered answered = {});
    // A box asked for now waits in line if it cannot be raised here.
    bool mustWait() const { return open() > 0 || busy_(); }
    // A received message was handled: the line moves once handling ends.
    void messageHandled();

    int open() const { return int(onScreen_.size()); }
    int waiting() const { return int(line_.size()); }

private:
    struct Waiting {
        TKXQueryRequest request;
        Answered answered;
    };
    void schedule();
    void showNext();

    TKXQueryBoxes& boxes_;
    std::function<bool()> busy_;
    std::deque<Waiting> line_;
    std::vector<TKXQueryRequest> onScreen_;  // the boxes open, innermost last
    bool scheduled_ = false;
};
