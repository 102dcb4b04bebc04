/*
 * Translates between the room's first and second player and the two sides of the shared play
 * clock, and turns the clock's numbers into label texts and cues. A time of -1 means used up; the
 * display methods raise it to 0.
 */
#include "WZQRoomClocks.h"

#include <algorithm>

void TKXWZQRoomClocks::ini_TmValByCst(const TKXZKNGmConsule& cst) {
    TKXPlayClockRule rule;
    rule.baseSeconds = cst.tm_all;
    rule.periodSeconds = cst.tm_sec;
    rule.periods = cst.tm_sct;
    rule.count = TKXPlayClockCount::Periods;
    clock_.start(rule);
}

TKXWZQClockTick TKXWZQRoomClocks::tick(bool isfst) {
    // Read before the step, so a clock already used up reports -1 and sounds no cue.
    const bool countsDown = remaining(isfst) >= 0;
    TKXWZQClockTick result;
    result.timeOver = clock_.step(side(isfst)).timeOver;
    if (countsDown) result.seconds = remaining(isfst);
    return result;
}

void TKXWZQRoomClocks::set_Remaining(bool isfst, qint32 rmtm, qint32 sct) {
    clock_.set_Time(side(isfst), rmtm, std::max(sct, 0));
}

qint32 TKXWZQRoomClocks::shownSeconds(bool isfst) const { return std::max(remaining(isfst), 0); }

QString TKXWZQRoomClocks::shownText(bool isfst) const {
    const qint32 s = shownSeconds(isfst);
    if (!inBaseTime(isfst)) return QString::number(s);
    const auto two = [](qint32 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    // In base time 125 seconds read 02:05 and 3725 read 1:02:05; in a period 125 stays 125.
    const QString minutes = two(s / 60 % 60) + u':' + two(s % 60);
    return s >= 3600 ? QString::number(s / 3600) + u':' + minutes : minutes;
}

QString TKXWZQRoomClocks::periodsText(bool isfst) const { return QString::number(std::max(periodsLeft(isfst), 0)); }

bool TKXWZQRoomClocks::countdownStyle(bool isfst) const { return remaining(isfst) <= kCountdownStyle; }

qint32 TKXWZQRoomClocks::cueSeconds(qint32 seconds) {
    if (seconds >= 1 && seconds <= 9) return seconds;
    return seconds == 10 || seconds == 20 || seconds == 30 || seconds == 40 ? seconds : 0;
}
