#pragma once

// The two clocks of a running game as the server keeps them: each side's
// time left at its last move, and since when the side to move has been
// thinking. A side whose base time is used up goes on in periods of fixed
// length (a base of B seconds lasts B + 1 seconds, a period of P seconds
// P + 1, as the clients count them). While a request waits for its answer
// no clock runs. Times are the relay's milliseconds.

#include <QtGlobal>

class PeerGameClock {
public:
    struct Side {
        qint32 base = 0;  // seconds; -1 once in periods
        qint32 periods = 0;
    };
    // Both sides full; toMove's clock runs from now.
    void start(qint32 base, qint32 periods, qint32 periodSeconds, int toMove, qint64 now);
    // side moved with this time left; the other side's clock runs from now.
    void moved(int side, qint32 base, qint32 periods, qint64 now);
    // A request waits (hold) or was answered (release).
    void hold(qint64 now);
    void release(qint64 now);
    // The game is over: no clock runs any more.
    void stop(qint64 now);
    // A side's time left now; side 0 for anything but 0 and 1.
    Side left(int side, qint64 now) const;
    // The side whose clock runs (0 or 1), -1 once the game is over.
    int toMove() const { return toMove_; }

private:
    // The running side's time up to now into its books.
    void settle(qint64 now);

    Side sides_[2];
    qint32 periodSeconds_ = 0;
    int toMove_ = -1;  // -1: the game is not running
    bool held_ = false;
    qint64 since_ = 0;
};
