#pragma once

// The timers of a play room without widgets: the game clocks ticking once a
// second (Timer_Cal), the in-game heart beat every 30 seconds
// (Timer_HeatBeat) and the five-minute wait for a disconnected opponent
// (Timer_DisCt). Timers come from a platform::Clock, so tests tick by hand.
//
// How a room uses it: the room implements TKXPlayRoomTimersHost (which clock
// runs, how a clock and the countdown are shown, the sounds, the own time
// over, the heart-beat and countdown-over messages) and owns one
// TKXPlayRoomTimers. At game start it calls start_Game(rule) and
// doGm_HeartBeat(true); after every move or pass reset_Periods() (or
// game_setTime() for a move the server reports); get_BsTimeAndSctCt() gives
// what the room sends with an own move or pass; clock_Stop()/clock_Start()
// around requests, counting and pauses; game_Over() at the end;
// dotm_disconnect() when the opponent drops, dotm_stopdisconnect() and
// set_ReturnTimes() when a player comes back. Seats, user lists and result
// texts stay with the room.
//
// The ticks keep the Parts' visible behaviour (one clock step per second)
// but take the time from the monotonic clock: when the event loop was busy
// (a modal box, a slow repaint) the missed seconds are stepped at the next
// tick, so the shown time does not fall behind the real one.

#include "TKXPlayClock.h"

#include <QColor>

#include <functional>
#include <memory>
#include <utility>

class TKXGoResourceMIX;
class QByteArray;

namespace platform {
class Clock;
class Timer;
}  // namespace platform

// The recorded voices of the clocks.
enum class TKXClockCue {
    None,
    GameBegin,      // WAVEHANDLE_GMBEGIN
    ByoYomiBegins,  // WAVEHANDLE_BGSCT
    TimeOver,       // WAVEHANDLE_CSPF
    Periods4,       // WAVEHANDLE_CT4 .. CT1: so many periods left
    Periods3,
    Periods2,
    Periods1,
    TenLeft,  // WAVEHANDLE_QZY
    S9,       // WAVEHANDLE_S9 .. S1
    S8,
    S7,
    S6,
    S5,
    S4,
    S3,
    S2,
    S1,
    Used5,  // WAVEHANDLE_S5M ..: so many seconds of the period used
    Used8,
    Used10,
    Used20,
    Used25,
    Used28,
    Used30,
    Used40,
    Used50,
    Used55,
    Used58,
};

// The second cue of a Go byo-yomi clock: period length P, seconds left Sec,
// periods left Ct.
TKXClockCue goSecondCue(qint32 P, qint32 Sec, qint32 Ct);
// The announcement of periods left after one ran out (4 .. 1); None otherwise.
TKXClockCue goPeriodsCue(qint32 Ct);
// The sound of a cue in the resource object; an empty wave for None.
const QByteArray& cueWave(const TKXGoResourceMIX& mix, TKXClockCue cue);
// The colour of a clock panel: red in byo-yomi, dark blue in base time,
// grey for the clock that does not run.
QColor clockPanelColour(bool running, bool byoYomi);

// The clock that runs now.
struct TKXRunningClock {
    int side = -1;           // -1: no clock runs, the clock timer stops
    bool withSound = false;  // its steps speak
    bool isOwn = false;      // the own user's clock on the own turn: running out ends the game

    // A play room: on the own turn the own clock runs and speaks, else the
    // opponent's runs silently; nothing while no game runs or for an own
    // side other than 0 or 1.
    static TKXRunningClock inPlayRoom(bool gameRunning, int ownSide, bool ownTurn);
    // A watching room: the clock of the side to move, speaking.
    static TKXRunningClock inWatchingRoom(bool gameRunning, int sideToMove);
};

class TKXPlayRoomTimersHost {
public:
    virtual ~TKXPlayRoomTimersHost() = default;
    virtual TKXRunningClock runningClock() const = 0;
    // A clock changed: show its labels (TKXPlayClock::clockText and
    // periodsText) and colour the panels.
    virtual void clockShown(int side) = 0;
    // Plays a cue when the room's sounds are on.
    virtual void playCue(TKXClockCue cue) = 0;
    // The setting that silences the second cues (INFO_CLOSESNDSD).
    virtual bool secondCuesSilenced() const = 0;
    // The own clock ran out on the own turn (the clock timer is stopped).
    virtual void ownTimeOver() = 0;
    // The own side for the heart beat: 0 or 1, -1 when the own user does not play.
    virtual int heartBeatSide() const = 0;
    virtual void sendHeartBeat(qint32 base, qint32 periods) = 0;
    // The countdown label: shown with the seconds left, or hidden (-1).
    virtual void countdownShown(qint32 secondsLeft) = 0;
    // The opponent did not come back in time (the label is hidden already).
    virtual void countdownOver() = 0;
};

// A room's game clock as a question on the opponent's request holds it.
class TKXGameClockSwitch {
public:
    virtual ~TKXGameClockSwitch() = default;
    virtual bool clock_Running() const = 0;
    virtual void clock_Stop() = 0;
    virtual void clock_Start() = 0;
};

// How the wait for a disconnected opponent counts its seconds.
enum class TKXCountdownStyle {
    ShowThenCount,   // shows the seconds, then counts; ends below 1 (the label hidden)
    CountAboveZero,  // counts, then shows while above 0; ends at 0 (the label hidden)
    CountToZero,     // counts, then shows while 0 or more; ends below 0, the label staying at 0
};

class TKXPlayRoomTimers final : public TKXGameClockSwitch {
public:
    static constexpr int kTickMs = 1000;
    static constexpr int kHeartBeatMs = 30000;
    static constexpr qint32 kDisconnectWait = 300;

    // chooses the second cue of a step; the default is Go's.
    using CueChooser = std::function<TKXClockCue(qint32 P, qint32 Sec, qint32 Ct)>;

    TKXPlayRoomTimers(platform::Clock& clock, TKXPlayRoomTimersHost& host, CueChooser cues = &goSecondCue);
    // Cues of the base time (games without byo-yomi): called with the
    // seconds left after each speaking step; none by default.
    void setBaseTimeCues(CueChooser cues) { baseCues_ = std::move(cues); }
    // A game that keeps its own clock values: every second due calls step in
    // place of stepping clocks() (which then stay unused); the step may stop
    // the clock.
    void setClockStep(std::function<void()> step) { ownStep_ = std::move(step); }
    ~TKXPlayRoomTimers();
    TKXPlayRoomTimers(const TKXPlayRoomTimers&) = delete;
    TKXPlayRoomTimers& operator=(const TKXPlayRoomTimers&) = delete;

    // ---- clocks
    const TKXPlayClock& clocks() const { return clocks_; }
    // A new game: both clocks from the rule, both shown, the clock timer on.
    void start_Game(const TKXPlayClockRule& rule);
    // The clocks of a running game entered or returned to (both shown, the
    // clock timer on).
    void set_ReturnTimes(const TKXPlayClockRule& rule, qint32 firstBase, qint32 firstPeriods, qint32 secondBase,
                         qint32 secondPeriods);
    // A move or pass: both periods full again, both shown, the timer restarted.
    void reset_Periods();
    // A move or pass the server reports: the side's base and periods, then as
    // reset_Periods.
    void game_setTime(int side, qint32 base, qint32 periods);
    // The own base time and periods sent with an own move (side 0 or 1).
    std::pair<qint32, qint32> get_BsTimeAndSctCt(int side) const;
    void clock_Start() override;
    void clock_Stop() override;
    bool clock_Running() const override;
    // Timer_CalTimer: the steps due since the last tick.
    void Timer_CalTimer();
    // The game ended: clock, heart beat and countdown stop, and both clocks
    // are shown again as clocks that do not run.
    void game_Over();
    // From game_Over() until the next game's clocks are set.
    bool is_GameOver() const { return over_; }

    // ---- heart beat
    void doGm_HeartBeat(bool on);
    bool heartBeat_Running() const;
    void Timer_HeatBeatTimer();
    bool is_HeatBeat = true;

    // ---- the wait for a disconnected opponent
    // Clock and heart beat stop, the countdown starts from 300 seconds.
    void dotm_disconnect();
    // The countdown stops and its label is hidden.
    void dotm_stopdisconnect();
    bool countdown_Running() const;
    void set_CountdownStyle(TKXCountdownStyle style) { countdownStyle_ = style; }
    qint32 time_discont() const { return time_discont_; }
    void Timer_DisCtTimer();

    // The byo-yomi announcement is still due: once per room, or once per
    // side (black or red first, then the other) when announced per side.
    bool IS_SDSCT = true;
    bool IS_SDSCT_Fst = true;
    bool IS_SDSCT_Sct = true;
    void set_ByoYomiCuePerSide(bool perSide) { perSideCue_ = perSide; }
    // The setting that silences second cues silences only the last ten
    // seconds' countdown (WAVEHANDLE_QZY, S9 .. S1), not the seconds used.
    void set_SilenceCountdownOnly() { countdownOnly_ = true; }

private:
    // Counts whole seconds of a running timer from the monotonic clock.
    struct SecondCount {
        qint64 startMs = 0;
        qint64 counted = 0;
        qint64 due(qint64 nowMs);
    };
    void step_Clock(const TKXRunningClock& running);
    void show_Both();
    void countdown_Step();

    platform::Clock& clock_;
    TKXPlayRoomTimersHost& host_;
    CueChooser cues_;
    CueChooser baseCues_;
    std::function<void()> ownStep_;
    TKXPlayClock clocks_;
    bool over_ = false;
    std::unique_ptr<platform::Timer> timerCal_;
    std::unique_ptr<platform::Timer> timerHeartBeat_;
    std::unique_ptr<platform::Timer> timerDisCt_;
    SecondCount calCount_;
    SecondCount disCount_;
    qint32 time_discont_ = kDisconnectWait;
    bool perSideCue_ = false;
    bool countdownOnly_ = false;
    TKXCountdownStyle countdownStyle_ = TKXCountdownStyle::ShowThenCount;
    // Whether the silencing setting keeps a cue quiet.
    bool silenced(TKXClockCue cue) const;
};
