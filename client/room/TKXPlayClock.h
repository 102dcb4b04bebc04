#pragma once

// The two game clocks of a play room, without widgets or timers: a base time
// that runs down, then periods of fixed length counted as the rule's count
// says (Go's and the chess games' byo-yomi, or gomoku's periods), optionally
// an increment per own move. The room steps the clock of the side to move
// once a second and shows what step() reports; values reported by the
// server go through set_Time(), which clamps them to what a clock can hold.
// Side 0 is the first player (black in Go and gomoku), side 1 the second.

#include "client/model/GameTypes.h"

#include <QLatin1String>
#include <QString>

#include <array>
#include <utility>

// Limits of the values a clock takes from the rules or the wire.
namespace playclock {
inline constexpr qint32 kMaxSeconds = kMaxClockSeconds;
// What the hh:mm:ss label shows at most; a longer time shows as this.
inline constexpr qint32 kMaxShownSeconds = 99 * 3600 + 59 * 60 + 59;
inline constexpr qint32 kMaxPeriodSeconds = 3600;
inline constexpr qint32 kMaxPeriods = 99;
inline constexpr int kSides = 2;
// The side of a Go colour (1 black, 2 white); -1 for any other value.
inline constexpr int sideOfGoColour(qint32 colour) { return colour == 1 ? 0 : colour == 2 ? 1 : -1; }
// The chess play rooms' clock label: minutes and seconds of two digits each,
// the hours in front from an hour on, joined by separator; "00<sep>00" for
// no time left.
QString chessClockText(qint32 seconds, QLatin1String separator);
}  // namespace playclock

// How a clock counts once its base time is used up.
enum class TKXPlayClockCount {
    // Go and the chess games: each period begins full as the one before ends;
    // Sec counts it and Ct holds the periods left, the current one included.
    ByoYomi,
    // Gomoku: Base holds the seconds left of the current time (the base, then
    // each period); a used-up time shows 0 one second more (Base -1), then the
    // next period begins. Ct holds the periods left after the current one;
    // Sec is not used.
    Periods,
};

// The agreed times of a game.
struct TKXPlayClockRule {
    qint32 baseSeconds = 0;
    qint32 periodSeconds = 0;
    qint32 periods = 0;
    qint32 increment = 0;
    TKXPlayClockCount count = TKXPlayClockCount::ByoYomi;

    // The Go rule's times: base in minutes, period length in seconds, periods;
    // each clamped to the limits above.
    static TKXPlayClockRule fromGo(qint32 timeBaseMinutes, qint32 timeSec, qint32 timeCount);
};

// One side's clock. Base >= 0: base time left in seconds; -1: byo-yomi.
// Sec: seconds left of the current period; Ct: periods left, the current one
// included. All three are -1 before a game. (The Periods count reads them
// as TKXPlayClockCount says.)
struct TKXPlayClockSide {
    qint32 Base = -1;
    qint32 Sec = -1;
    qint32 Ct = -1;
    bool inByoYomi() const { return Base < 0; }
    // Base time and every period used up (a rule without periods is over
    // when its base time is).
    bool isOver() const { return Base < 0 && Ct < 1; }
    bool operator==(const TKXPlayClockSide&) const = default;
};

// What one step of a clock did.
struct TKXPlayClockStep {
    bool byoYomi = false;     // the step ran in byo-yomi
    bool periodUsed = false;  // a period ran out; Ct holds the periods left now
    bool timeOver = false;    // no time is left (also for a clock that was over already)
};

class TKXPlayClock {
public:
    // Both sides start with the rule's base time and a full first period.
    void start(const TKXPlayClockRule& rule);
    const TKXPlayClockRule& rule() const { return rule_; }

    // One second of a side's clock: the base time first (a base of B seconds
    // runs B + 1 steps), then the periods (one period lasts its length + 1
    // steps; + 2 in the Periods count). A clock that is over does not change
    // any more.
    TKXPlayClockStep step(int side);

    // A side's base time and periods as reported by the server; both sides'
    // current periods start again. Values outside what a clock holds are
    // clamped: base to -1 .. kMaxSeconds, periods to -1 .. kMaxPeriods.
    void set_Time(int side, qint32 base, qint32 periods);
    // Both sides at once (a return to a running game).
    void set_Times(qint32 firstBase, qint32 firstPeriods, qint32 secondBase, qint32 secondPeriods);
    // A move or pass was made: both sides' current periods are full again.
    void reset_Periods();
    // The Periods count's close of a move: a side in its periods (Ct differs
    // from the rule's periods) has its current period full again; the base
    // time is not refilled.
    void refill_Period(int side);
    // The seats changed: the clocks change with them.
    void swap_Sides() { std::swap(sides_[0], sides_[1]); }
    // The rule's increment added to a side's base time while it still runs.
    void add_Increment(int side);

    // A side's clock; a side outside 0..1 reads as the first.
    const TKXPlayClockSide& side(int side) const;

    // The clock label: hh:mm:ss in base time ("0" for a base of 0; at most
    // kMaxShownSeconds), the seconds of the period in byo-yomi ("0" once
    // every period is used), empty before a game.
    QString clockText(int side) const;
    // The periods label: the periods left, empty below 0.
    QString periodsText(int side) const;

private:
    TKXPlayClockSide& at(int side);
    TKXPlayClockStep step_Periods(TKXPlayClockSide& s);

    TKXPlayClockRule rule_;
    std::array<TKXPlayClockSide, playclock::kSides> sides_{};
};
