/*
 * Turns timer ticks into whole elapsed seconds and steps the game clocks or the disconnection
 * countdown once for each. Every result goes out through the host: it names the running clock,
 * shows times, plays cues and hears when time is over. The cue functions at the top are pure
 * lookups from clock values to voices. The clock and countdown timers each keep a SecondCount that
 * is set anew whenever they start, so stopped time is never charged. Host calls made during a step
 * may stop the timer, which ends the catch-up loop.
 */
#include "TKXPlayRoomTimers.h"

#include "client/res/CKXGoResourceMIX.h"
#include "platform/Clock.h"

// ---- cues

TKXClockCue goPeriodsCue(qint32 Ct) {
    switch (Ct) {
    case 4: return TKXClockCue::Periods4;
    case 3: return TKXClockCue::Periods3;
    case 2: return TKXClockCue::Periods2;
    case 1: return TKXClockCue::Periods1;
    default: return TKXClockCue::None;
    }
}

// Sec counts down while the Used cues name seconds gone, so with P 30 and Sec 5 the cue is Used25.
// That holds while more than one period is left; in the last one the voice counts the remaining
// seconds instead.
TKXClockCue goSecondCue(qint32 P, qint32 Sec, qint32 Ct) {
    struct Cue {
        qint32 sec;
        TKXClockCue cue;
    };
    const auto pick = [Sec](std::initializer_list<Cue> table) {
        for (const Cue& c : table)
            if (c.sec == Sec) return c.cue;
        return TKXClockCue::None;
    };
    using C = TKXClockCue;
    if (Ct <= 1) {
        // These points lie above the final ten seconds, which the table below covers for every
        // period length: P 30 with Sec 20 gives Used10, with Sec 10 TenLeft.
        if (P == 30 && Sec == 20) return C::Used10;
        if (P == 60 && (Sec == 30 || Sec == 20)) return Sec == 30 ? C::Used30 : C::Used40;
        return pick({{10, C::TenLeft},
                     {9, C::S9},
                     {8, C::S8},
                     {7, C::S7},
                     {6, C::S6},
                     {5, C::S5},
                     {4, C::S4},
                     {3, C::S3},
                     {2, C::S2},
                     {1, C::S1}});
    }
    switch (P) {
    case 10: return pick({{5, C::Used5}, {2, C::Used8}});
    case 30: return pick({{20, C::Used10}, {10, C::Used20}, {5, C::Used25}, {2, C::Used28}});
    case 60: return pick({{30, C::Used30}, {20, C::Used40}, {10, C::Used50}, {5, C::Used55}, {2, C::Used58}});
    default: return C::None;
    }
}

// Returns a reference into mix, so the result must not outlive it; the empty wave is static for
// the same reason.
const QByteArray& cueWave(const TKXGoResourceMIX& mix, TKXClockCue cue) {
    static const QByteArray none;
    using C = TKXClockCue;
    switch (cue) {
    case C::None: return none;
    case C::GameBegin: return mix.WAVEHANDLE_GMBEGIN;
    case C::ByoYomiBegins: return mix.WAVEHANDLE_BGSCT;
    case C::TimeOver: return mix.WAVEHANDLE_CSPF;
    case C::Periods4: return mix.WAVEHANDLE_CT4;
    case C::Periods3: return mix.WAVEHANDLE_CT3;
    case C::Periods2: return mix.WAVEHANDLE_CT2;
    case C::Periods1: return mix.WAVEHANDLE_CT1;
    case C::TenLeft: return mix.WAVEHANDLE_QZY;
    case C::S9: return mix.WAVEHANDLE_S9;
    case C::S8: return mix.WAVEHANDLE_S8;
    case C::S7: return mix.WAVEHANDLE_S7;
    case C::S6: return mix.WAVEHANDLE_S6;
    case C::S5: return mix.WAVEHANDLE_S5;
    case C::S4: return mix.WAVEHANDLE_S4;
    case C::S3: return mix.WAVEHANDLE_S3;
    case C::S2: return mix.WAVEHANDLE_S2;
    case C::S1: return mix.WAVEHANDLE_S1;
    case C::Used5: return mix.WAVEHANDLE_S5M;
    case C::Used8: return mix.WAVEHANDLE_S8M;
    case C::Used10: return mix.WAVEHANDLE_S10M;
    case C::Used20: return mix.WAVEHANDLE_S20M;
    case C::Used25: return mix.WAVEHANDLE_S25M;
    case C::Used28: return mix.WAVEHANDLE_S28M;
    case C::Used30: return mix.WAVEHANDLE_S30M;
    case C::Used40: return mix.WAVEHANDLE_S40M;
    case C::Used50: return mix.WAVEHANDLE_S50M;
    case C::Used55: return mix.WAVEHANDLE_S55M;
    case C::Used58: return mix.WAVEHANDLE_S58M;
    }
    return none;
}

QColor clockPanelColour(bool running, bool byoYomi) {
    if (!running) return QColor(128, 128, 128);
    return byoYomi ? QColor(198, 0, 0) : QColor(7, 66, 124);
}

// With own side 1 and the opponent to move, the result is side 0, silent and not own, so its
// running out never ends the game from here.
TKXRunningClock TKXRunningClock::inPlayRoom(bool gameRunning, int ownSide, bool ownTurn) {
    if (!gameRunning || (ownSide != 0 && ownSide != 1)) return {};
    return ownTurn ? TKXRunningClock{ownSide, true, true} : TKXRunningClock{1 - ownSide, false, false};
}

TKXRunningClock TKXRunningClock::inWatchingRoom(bool gameRunning, int sideToMove) {
    if (!gameRunning || (sideToMove != 0 && sideToMove != 1)) return {};
    return {sideToMove, true, false};
}

// ---- timers

qint64 TKXPlayRoomTimers::SecondCount::due(qint64 nowMs) {
    // Rounded, so that a timer firing a little early still counts its second.
    const qint64 whole = (nowMs - startMs + kTickMs / 2) / kTickMs;
    // Rounding to the nearest second makes a tick at 999 ms count 1. If the next comes only at
    // 3400 ms, whole is 3 and the 2 missing steps are returned. An early extra tick gives 0, never
    // a negative number.
    const qint64 steps = whole > counted ? whole - counted : 0;
    counted += steps;
    return steps;
}

// The clock and host are held by reference and must outlive this object. An empty chooser falls
// back to Go's cues, so cues_ can be called without a check.
TKXPlayRoomTimers::TKXPlayRoomTimers(platform::Clock& clock, TKXPlayRoomTimersHost& host, CueChooser cues)
    : clock_(clock),
      host_(host),
      cues_(cues ? cues : &goSecondCue),
      timerCal_(clock.createTimer()),
      timerHeartBeat_(clock.createTimer()),
      timerDisCt_(clock.createTimer()) {
    timerCal_->setInterval(kTickMs);
    timerCal_->setCallback([this] { Timer_CalTimer(); });
    timerHeartBeat_->setInterval(kHeartBeatMs);
    timerHeartBeat_->setCallback([this] { Timer_HeatBeatTimer(); });
    timerDisCt_->setInterval(kTickMs);
    timerDisCt_->setCallback([this] { Timer_DisCtTimer(); });
}

// Defined here because the header only forward-declares platform::Timer, and unique_ptr needs the
// complete type to delete it.
TKXPlayRoomTimers::~TKXPlayRoomTimers() = default;

void TKXPlayRoomTimers::show_Both() {
    host_.clockShown(0);
    host_.clockShown(1);
}

void TKXPlayRoomTimers::start_Game(const TKXPlayClockRule& rule) {
    // clock_Start() does nothing on a running timer, so this stop is what makes the new game count
    // its seconds from now.
    clock_Stop();
    over_ = false;
    clocks_.start(rule);
    show_Both();
    clock_Start();
}

void TKXPlayRoomTimers::set_ReturnTimes(const TKXPlayClockRule& rule, qint32 firstBase, qint32 firstPeriods,
                                        qint32 secondBase, qint32 secondPeriods) {
    clock_Stop();
    over_ = false;
    clocks_.start(rule);
    clocks_.set_Times(firstBase, firstPeriods, secondBase, secondPeriods);
    show_Both();
    clock_Start();
}

void TKXPlayRoomTimers::reset_Periods() {
    clock_Stop();
    clocks_.reset_Periods();
    show_Both();
    clock_Start();
}

void TKXPlayRoomTimers::game_setTime(int side, qint32 base, qint32 periods) {
    // A wrong side is refused before the stop, so a running clock goes on undisturbed.
    if (side != 0 && side != 1) return;
    clock_Stop();
    clocks_.set_Time(side, base, periods);
    show_Both();
    clock_Start();
}

std::pair<qint32, qint32> TKXPlayRoomTimers::get_BsTimeAndSctCt(int side) const {
    const TKXPlayClockSide& s = clocks_.side(side);
    return {s.Base, s.Ct};
}

void TKXPlayRoomTimers::clock_Start() {
    if (timerCal_->isActive()) return;
    // Elapsed time is measured from here, so a pause between stop and start costs neither player a
    // second.
    calCount_ = {clock_.elapsedMs(), 0};
    timerCal_->start();
}

void TKXPlayRoomTimers::clock_Stop() { timerCal_->stop(); }

bool TKXPlayRoomTimers::clock_Running() const { return timerCal_->isActive(); }

void TKXPlayRoomTimers::Timer_CalTimer() {
    // The timer is checked before each step because a step can stop it: if 3 seconds are due and
    // the second one ends the game, the third is dropped. The host is also asked again for the
    // running side each time.
    for (qint64 n = calCount_.due(clock_.elapsedMs()); n > 0 && timerCal_->isActive(); --n) {
        if (ownStep_) {
            ownStep_();
            continue;
        }
        const TKXRunningClock running = host_.runningClock();
        if (running.side != 0 && running.side != 1) {
            clock_Stop();
            return;
        }
        step_Clock(running);
    }
}

void TKXPlayRoomTimers::step_Clock(const TKXRunningClock& running) {
    const int side = running.side;
    const TKXPlayClockStep step = clocks_.step(side);
    if (!step.byoYomi) {
        host_.clockShown(side);
        if (baseCues_ && running.withSound && !host_.secondCuesSilenced()) {
            const TKXClockCue cue = baseCues_(0, clocks_.side(side).Base, 0);
            if (cue != TKXClockCue::None) host_.playCue(cue);
        }
        return;
    }
    // A reference, so clearing it below clears the member flag itself. A silent step leaves the
    // flag set, and the announcement waits for the first speaking step in byo-yomi.
    bool& due = !perSideCue_ ? IS_SDSCT : side == 0 ? IS_SDSCT_Fst : IS_SDSCT_Sct;
    if (running.withSound && due) {
        host_.playCue(TKXClockCue::ByoYomiBegins);
        due = false;
    }
    const TKXPlayClockSide& now = clocks_.side(side);
    if (step.periodUsed && running.withSound) {
        const TKXClockCue cue = goPeriodsCue(now.Ct);
        if (cue != TKXClockCue::None) host_.playCue(cue);
    }
    host_.clockShown(side);
    if (step.timeOver) {
        // Only the own clock reports the loss. The timer is stopped first, so the host finds it
        // stopped and no further due second is stepped.
        if (running.isOwn) {
            clock_Stop();
            host_.ownTimeOver();
        }
        return;
    }
    // When a period has just run out, the periods-left voice takes this step and no second cue is
    // played over it.
    if (!step.periodUsed && running.withSound) {
        const TKXClockCue cue = cues_(clocks_.rule().periodSeconds, now.Sec, now.Ct);
        if (cue != TKXClockCue::None && !silenced(cue)) host_.playCue(cue);
    }
}

bool TKXPlayRoomTimers::silenced(TKXClockCue cue) const {
    if (!host_.secondCuesSilenced()) return false;
    if (!countdownOnly_) return true;
    // The range test relies on S9 to S1 being declared next to each other in TKXClockCue; TenLeft
    // is tested separately.
    return cue == TKXClockCue::TenLeft || (cue >= TKXClockCue::S9 && cue <= TKXClockCue::S1);
}

void TKXPlayRoomTimers::game_Over() {
    clock_Stop();
    doGm_HeartBeat(false);
    dotm_stopdisconnect();
    // Set before the clocks are shown, so a host asking is_GameOver() while drawing them already
    // gets true.
    over_ = true;
    show_Both();
}

// ---- heart beat

void TKXPlayRoomTimers::doGm_HeartBeat(bool on) {
    if (!on)
        timerHeartBeat_->stop();
    else if (!timerHeartBeat_->isActive())
        timerHeartBeat_->start();
}

bool TKXPlayRoomTimers::heartBeat_Running() const { return timerHeartBeat_->isActive(); }

void TKXPlayRoomTimers::Timer_HeatBeatTimer() {
    // Clearing is_HeatBeat mutes the messages while the timer keeps running, so setting it again
    // resumes them at the next tick.
    if (!is_HeatBeat) return;
    const int side = host_.heartBeatSide();
    if (side != 0 && side != 1) return;
    const TKXPlayClockSide& s = clocks_.side(side);
    host_.sendHeartBeat(s.Base, s.Ct);
}

// ---- disconnection countdown

void TKXPlayRoomTimers::dotm_disconnect() {
    clock_Stop();
    doGm_HeartBeat(false);
    time_discont_ = kDisconnectWait;
    host_.countdownShown(time_discont_);
    // Stopping first lets a second disconnection restart the wait at the full 300 seconds. The
    // game clock and heart beat stay off until the room starts them again.
    timerDisCt_->stop();
    disCount_ = {clock_.elapsedMs(), 0};
    timerDisCt_->start();
}

void TKXPlayRoomTimers::dotm_stopdisconnect() {
    // Read before the stop, so that game_Over(), which calls this every time, hides the label only
    // when a countdown was running.
    const bool wasRunning = timerDisCt_->isActive();
    timerDisCt_->stop();
    time_discont_ = kDisconnectWait;
    if (wasRunning) host_.countdownShown(-1);
}

bool TKXPlayRoomTimers::countdown_Running() const { return timerDisCt_->isActive(); }

void TKXPlayRoomTimers::Timer_DisCtTimer() {
    for (qint64 n = disCount_.due(clock_.elapsedMs()); n > 0 && timerDisCt_->isActive(); --n) countdown_Step();
}

// From 300, ShowThenCount shows 300 on the first step and 1 on the 300th, which also ends it.
// CountAboveZero shows 299 first and ends on the 300th step. CountToZero shows 0 on the 300th and
// ends one step later.
void TKXPlayRoomTimers::countdown_Step() {
    bool hide = true;
    switch (countdownStyle_) {
    case TKXCountdownStyle::ShowThenCount:
        host_.countdownShown(time_discont_);
        if (--time_discont_ >= 1) return;
        break;
    case TKXCountdownStyle::CountAboveZero:
        if (--time_discont_ > 0) {
            host_.countdownShown(time_discont_);
            return;
        }
        break;
    case TKXCountdownStyle::CountToZero:
        if (--time_discont_ >= 0) {
            host_.countdownShown(time_discont_);
            return;
        }
        hide = false;
        break;
    }
    // The timer is stopped before the host is told, so a late tick with more seconds due does not
    // report the end twice.
    timerDisCt_->stop();
    time_discont_ = kDisconnectWait;
    if (hide) host_.countdownShown(-1);
    host_.countdownOver();
}
