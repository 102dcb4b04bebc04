/*
 * Keeps the time of both sides of a game, booking elapsed seconds only when something happens.
 * start and moved set the books and the moment the next side began to think; hold and stop settle
 * the running side, and left works out the current value without storing it.
 */
#include "PeerGameClock.h"

#include <algorithm>

namespace {

// s after seconds more of thinking.
PeerGameClock::Side spent(PeerGameClock::Side s, qint64 seconds, qint32 periodSeconds) {
    if (seconds <= 0) return s;
    if (s.base >= 0) {
        if (seconds <= s.base) return {qint32(s.base - seconds), s.periods};
        seconds -= qint64(s.base) + 1;
        s.base = -1;
    }
    const qint64 used = seconds / (qint64(std::max(periodSeconds, 0)) + 1);
    s.periods = qint32(std::max<qint64>(s.periods - used, 0));
    return s;
}

int sideIndex(int side) { return side == 1 ? 1 : 0; }

}  // namespace

void PeerGameClock::start(qint32 base, qint32 periods, qint32 periodSeconds, int toMove, qint64 now) {
    sides_[0] = sides_[1] = {std::max(base, -1), std::max(periods, 0)};
    periodSeconds_ = periodSeconds;
    toMove_ = sideIndex(toMove);
    held_ = false;
    since_ = now;
}

void PeerGameClock::settle(qint64 now) {
    if (toMove_ < 0 || held_) return;
    const qint64 whole = (now - since_) / 1000;
    sides_[toMove_] = spent(sides_[toMove_], whole, periodSeconds_);
    since_ += whole * 1000;
}

void PeerGameClock::moved(int side, qint32 base, qint32 periods, qint64 now) {
    if (toMove_ < 0) return;
    const int s = sideIndex(side);
    sides_[s] = {std::max(base, -1), std::max(periods, 0)};
    toMove_ = 1 - s;
    held_ = false;
    since_ = now;
}

void PeerGameClock::hold(qint64 now) {
    settle(now);
    held_ = true;
}

void PeerGameClock::release(qint64 now) {
    if (!held_) return;
    held_ = false;
    since_ = now;
}

void PeerGameClock::stop(qint64 now) {
    // Must come before toMove_ is cleared, because settle does nothing without a running side.
    settle(now);
    toMove_ = -1;
}

PeerGameClock::Side PeerGameClock::left(int side, qint64 now) const {
    const int s = sideIndex(side);
    if (s != toMove_ || held_) return sides_[s];
    return spent(sides_[s], (now - since_) / 1000, periodSeconds_);
}
