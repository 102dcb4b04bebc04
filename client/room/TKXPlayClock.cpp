/*
 * Counts down the two sides' clocks one second per step() and turns them into label texts. start()
 * must come first: it clamps the rule, keeps it and fills both sides, and later refills read the
 * period length from it. The rule's count decides how step() uses a side's fields, with Base
 * carrying the periods too in the Periods count. Server values and increments are clamped to the
 * same limits.
 */
#include "TKXPlayClock.h"

#include <algorithm>

namespace {

// Takes 64 bits so that a product or sum can be formed without overflow and cut down afterwards.
qint32 clampTo(qint64 value, qint32 low, qint32 high) { return qint32(std::clamp<qint64>(value, low, high)); }

// Two is the least width: 7 gives "07", 123 stays "123".
QString twoDigits(qint32 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

}  // namespace

// With ":" 3725 seconds give "01:02:05" and 125 give "02:05"; negative times count as 0.
QString playclock::chessClockText(qint32 seconds, QLatin1String separator) {
    const qint32 s = std::max(seconds, 0);
    const QString minutes = twoDigits(s / 60 % 60) + separator + twoDigits(s % 60);
    return s >= 3600 ? twoDigits(s / 3600) + separator + minutes : minutes;
}

TKXPlayClockRule TKXPlayClockRule::fromGo(qint32 timeBaseMinutes, qint32 timeSec, qint32 timeCount) {
    TKXPlayClockRule rule;
    // Multiplied in 64 bits, since a large minute value would overflow 32 before the clamp.
    // Increment and count keep their defaults.
    rule.baseSeconds = clampTo(qint64(timeBaseMinutes) * 60, 0, playclock::kMaxSeconds);
    rule.periodSeconds = clampTo(timeSec, 0, playclock::kMaxPeriodSeconds);
    rule.periods = clampTo(timeCount, 0, playclock::kMaxPeriods);
    return rule;
}

// Clamps again because a rule need not come from fromGo.
void TKXPlayClock::start(const TKXPlayClockRule& rule) {
    rule_.baseSeconds = clampTo(rule.baseSeconds, 0, playclock::kMaxSeconds);
    rule_.periodSeconds = clampTo(rule.periodSeconds, 0, playclock::kMaxPeriodSeconds);
    rule_.periods = clampTo(rule.periods, 0, playclock::kMaxPeriods);
    rule_.increment = clampTo(rule.increment, 0, playclock::kMaxPeriodSeconds);
    rule_.count = rule.count;
    for (TKXPlayClockSide& s : sides_) s = {rule_.baseSeconds, rule_.periodSeconds, rule_.periods};
}

// Every value but 1 selects the first side, even -1 from sideOfGoColour, so callers must sort out
// such values before changing a clock.
TKXPlayClockSide& TKXPlayClock::at(int side) { return sides_[side == 1 ? 1 : 0]; }

const TKXPlayClockSide& TKXPlayClock::side(int side) const { return sides_[side == 1 ? 1 : 0]; }

TKXPlayClockStep TKXPlayClock::step(int side) {
    TKXPlayClockSide& s = at(side);
    if (rule_.count == TKXPlayClockCount::Periods) return step_Periods(s);
    TKXPlayClockStep result;
    // A base of 2 goes 1, 0, -1 in three steps; the third still reports base time, and the periods
    // start with the next step.
    if (s.Base >= 0) {
        --s.Base;
        return result;
    }
    result.byoYomi = true;
    // Leaves the fields alone, so further steps report the same result.
    if (s.isOver()) {
        result.timeOver = true;
        return result;
    }
    // A period of 30 counts 29 down to 0 in 30 steps; the next one reaches -1 and uses the period
    // up.
    if (--s.Sec >= 0) return result;
    --s.Ct;
    result.periodUsed = true;
    // With 3 periods Ct falls to 2 and Sec is refilled; from 1 it falls to 0 and the time is over.
    if (s.Ct >= 1)
        s.Sec = rule_.periodSeconds;
    else
        result.timeOver = true;
    return result;
}

TKXPlayClockStep TKXPlayClock::step_Periods(TKXPlayClockSide& s) {
    TKXPlayClockStep result;
    // Ct equals the rule's periods only until the first period begins, which tells base time from
    // periods although both run in Base.
    result.byoYomi = s.Ct != rule_.periods;
    if (s.Base >= 0) {
        --s.Base;
        return result;
    }
    if (s.Ct <= 0) {
        result.timeOver = true;
        return result;
    }
    // Here periodUsed marks the start of a period: with 3 periods of 30 the first one sets Ct to 2
    // and Base to 30.
    --s.Ct;
    s.Base = rule_.periodSeconds;
    result.byoYomi = result.periodUsed = true;
    return result;
}

void TKXPlayClock::refill_Period(int side) {
    TKXPlayClockSide& s = at(side);
    if (s.Ct != rule_.periods) s.Base = rule_.periodSeconds;
}

void TKXPlayClock::set_Time(int side, qint32 base, qint32 periods) {
    reset_Periods();
    TKXPlayClockSide& s = at(side);
    // The lower limit is -1 and not 0, because -1 says that the base time is used up.
    s.Base = clampTo(base, -1, playclock::kMaxSeconds);
    s.Ct = clampTo(periods, -1, playclock::kMaxPeriods);
}

void TKXPlayClock::set_Times(qint32 firstBase, qint32 firstPeriods, qint32 secondBase, qint32 secondPeriods) {
    set_Time(0, firstBase, firstPeriods);
    set_Time(1, secondBase, secondPeriods);
}

// Refills Sec alone; in the Periods count the running time is in Base, which refill_Period
// handles.
void TKXPlayClock::reset_Periods() {
    for (TKXPlayClockSide& s : sides_) s.Sec = rule_.periodSeconds;
}

void TKXPlayClock::add_Increment(int side) {
    TKXPlayClockSide& s = at(side);
    // A base of 0 still counts as running, so an increment of 5 makes it 5; at -1 nothing is
    // added.
    if (s.Base >= 0) s.Base = clampTo(qint64(s.Base) + rule_.increment, 0, playclock::kMaxSeconds);
}

QString TKXPlayClock::clockText(int side) const {
    const TKXPlayClockSide& s = this->side(side);
    if (s.Base == 0) return QStringLiteral("0");
    if (s.Base > 0) {
        // The cap keeps the hours at two digits: the longest label is 99:59:59.
        const qint32 shown = std::min(s.Base, playclock::kMaxShownSeconds);
        return twoDigits(shown / 3600) + QLatin1Char(':') + twoDigits(shown / 60 % 60) + QLatin1Char(':') +
               twoDigits(shown % 60);
    }
    if (s.Sec >= 0) return QString::number(s.Sec);
    // Every period used: the clock stays at its last second.
    return s.Ct >= 0 ? QStringLiteral("0") : QString();
}

QString TKXPlayClock::periodsText(int side) const {
    const qint32 ct = this->side(side).Ct;
    // No periods left shows "0"; -1 shows nothing.
    return ct >= 0 ? QString::number(ct) : QString();
}
