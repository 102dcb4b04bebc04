#pragma once

// The two players' clocks of a gomoku room without widgets or timers: the
// shared play clock in its Periods count (TKXPlayClockCount), each a base
// time, then periods of fixed length. The room ticks the clock of the side
// on turn once a second and shows what the tick reports; a move refills the
// mover's current period; the server's values overwrite the local count.

#include "client/model/TKXGOGameRuleInfo.h"
#include "client/room/TKXPlayClock.h"

#include <QString>

// What one tick of a clock did.
struct TKXWZQClockTick {
    bool timeOver = false;  // no time and no period left: the clock stopped
    qint32 seconds = -1;    // the new seconds left when a countdown cue may sound, else -1
};

class TKXWZQRoomClocks {
public:
    // Before the first game both clocks read as an agreement of no time.
    TKXWZQRoomClocks() { ini_TmValByCst({}); }

    // The largest values a clock takes from the rule or the wire.
    static constexpr qint32 kMaxSeconds = playclock::kMaxSeconds;
    static constexpr qint32 kMaxPeriods = playclock::kMaxPeriods;
    // The display switches to the large countdown style at this many seconds.
    static constexpr qint32 kCountdownStyle = 9;

    // Both clocks from the agreed conditions (values clamped to the limits).
    void ini_TmValByCst(const TKXZKNGmConsule& cst);
    // One second of the first (isfst) or second clock.
    TKXWZQClockTick tick(bool isfst);
    // The mover's clock after an own move or pass: a period in use starts again.
    void close_Move(bool isfst) { clock_.refill_Period(side(isfst)); }
    // Remaining seconds and periods as the server reports them (clamped).
    void set_Remaining(bool isfst, qint32 rmtm, qint32 sct);
    // The seats changed: the clocks change with them.
    void swap_Sides() { clock_.swap_Sides(); }

    // The agreed base time in seconds.
    qint32 baseSeconds() const { return clock_.rule().baseSeconds; }
    // The seconds left of the current time (-1 used up) and the periods left
    // after it: what the moves and the heart beat report.
    qint32 remaining(bool isfst) const { return clock_.side(side(isfst)).Base; }
    qint32 periodsLeft(bool isfst) const { return clock_.side(side(isfst)).Ct; }
    // The seconds shown (0 once the time is used up) and the periods label.
    qint32 shownSeconds(bool isfst) const;
    // The clock label: in base time the shown seconds as mm:ss (h:mm:ss from
    // an hour on), in a period its seconds.
    QString shownText(bool isfst) const;
    QString periodsText(bool isfst) const;
    // The clock is in the large countdown style.
    bool countdownStyle(bool isfst) const;
    // The cue a countdown of so many seconds left plays: 1 .. 9, 10, 20, 30, 40; else none (0).
    static qint32 cueSeconds(qint32 seconds);

private:
    static int side(bool isfst) { return isfst ? 0 : 1; }
    bool inBaseTime(bool isfst) const { return periodsLeft(isfst) == clock_.rule().periods; }

    TKXPlayClock clock_;
};
