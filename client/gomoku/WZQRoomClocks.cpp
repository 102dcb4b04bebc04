#include "WZQRoomClocks.h"

#include <algorithm>

namespace {

qint32 clamped(qint32 v, qint32 lo, qint32 hi) { return std::clamp(v, lo, hi); }

}  // namespace

void TKXWZQRoomClocks::ini_TmValByCst(const TKXZKNGmConsule& cst) {
    TKXZKNGmConsule checked(cst);
    checked.tm_all = clamped(cst.tm_all, 0, kMaxSeconds);
    checked.tm_step = 0;
    checked.tm_sec = clamped(cst.tm_sec, 0, kMaxSeconds);
    checked.tm_sct = clamped(cst.tm_sct, 0, kMaxPeriods);
    for (TKXOrvanGmTmMng& c : clocks_) c.ini_TmValByCst(&checked);
}

TKXWZQClockTick TKXWZQRoomClocks::tick(bool isfst) {
    TKXOrvanGmTmMng& c = at(isfst);
    TKXWZQClockTick result;
    if (c.tm_remall < 0) {
        if (c.tm_remscount <= 0) {
            result.timeOver = true;
            return result;
        }
        --c.tm_remscount;
        c.tm_remall = c.tm_scnd;
        return result;
    }
    --c.tm_remall;
    result.seconds = c.tm_remall;
    return result;
}

void TKXWZQRoomClocks::close_Move(bool isfst) {
    TKXOrvanGmTmMng& c = at(isfst);
    if (c.tm_remscount != c.tm_scount) c.tm_remall = c.tm_scnd;
}

void TKXWZQRoomClocks::set_Remaining(bool isfst, qint32 rmtm, qint32 sct) {
    TKXOrvanGmTmMng& c = at(isfst);
    c.tm_remall = clamped(rmtm, -1, kMaxSeconds);
    c.tm_remscount = clamped(sct, 0, kMaxPeriods);
}

qint32 TKXWZQRoomClocks::shownSeconds(bool isfst) const { return std::max(clock(isfst).tm_remall, 0); }

QString TKXWZQRoomClocks::shownText(bool isfst) const {
    const qint32 s = shownSeconds(isfst);
    if (clock(isfst).tm_remscount != clock(isfst).tm_scount) return QString::number(s);
    const auto two = [](qint32 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const QString minutes = two(s / 60 % 60) + u':' + two(s % 60);
    return s >= 3600 ? QString::number(s / 3600) + u':' + minutes : minutes;
}

QString TKXWZQRoomClocks::periodsText(bool isfst) const {
    return QString::number(std::max(clock(isfst).tm_remscount, 0));
}

bool TKXWZQRoomClocks::countdownStyle(bool isfst) const { return clock(isfst).tm_remall <= kCountdownStyle; }

qint32 TKXWZQRoomClocks::cueSeconds(qint32 seconds) {
    if (seconds >= 1 && seconds <= 9) return seconds;
    return seconds == 10 || seconds == 20 || seconds == 30 || seconds == 40 ? seconds : 0;
}
