#pragma once

// The steps of a contest game room before and around its game, shared by the
// contest rooms of every game: the ready countdown the server starts, the
// guess of who moves first, and the record of which player is away and how
// often each one dropped. The room keeps its widgets and texts and answers
// through TKXContestRoomStepsHost; the countdown runs on a platform::Clock
// so tests tick it by hand.

#include <QString>

#include <memory>

namespace platform {
class Clock;
class Timer;
}  // namespace platform

class TKXContestRoomStepsHost {
public:
    virtual ~TKXContestRoomStepsHost() = default;
    // The own user is one of the game's two players.
    virtual bool is_SelfGmUser() const = 0;
    // The own game is under way: the room may not be left.
    virtual void hold_OwnGame() = 0;
    // A countdown for a player or for an added game began (isaddgm); a
    // player's hall learns that the user is in a game.
    virtual void ready_Begins(bool isaddgm) = 0;
    // The countdown panel: its caption (isaddgm: an added game) placed and
    // shown; the seconds left; hidden.
    virtual void show_ReadyPanel(bool isaddgm) = 0;
    virtual void show_ReadyCount(qint32 secondsLeft) = 0;
    virtual void hide_ReadyPanel() = 0;
    // The guess-first dialog: 0 the first choice, 1 the second.
    virtual qint32 ask_GuessFirst(bool isfst) = 0;
    virtual void send_GuessFirst(bool firstchoice, bool isfst) = 0;
};

class TKXContestRoomSteps final {
public:
    static constexpr int kTickMs = 1000;
    // A countdown from the server is kept within a day.
    static constexpr qint32 kMaxCountdown = 24 * 3600;

    TKXContestRoomSteps(platform::Clock& clock, TKXContestRoomStepsHost& host);
    ~TKXContestRoomSteps();
    TKXContestRoomSteps(const TKXContestRoomSteps&) = delete;
    TKXContestRoomSteps& operator=(const TKXContestRoomSteps&) = delete;

    // ---- the ready countdown
    // The server counts down to the game: players and, for an added game,
    // watchers see the panel; the own game is held.
    void dts_RecGmRdyDwCnt(qint32 dwct, bool isaddgm);
    void Timer_GmReadyTimer();
    // The countdown stops and its panel is hidden.
    void stop_Ready();
    qint32 countdown() const { return Int_GmDwCnt; }
    bool ready_Running() const;

    // ---- who moves first
    // The countdown ends; a player guesses and the guess is sent.
    void showDlg_GuessStone(bool isfst);

    // ---- players away (first: user 1 of the pairing)
    // One player dropped: marked away, the drop counted.
    void one_Disconnected(bool first);
    // The state the server reports (values below 0 count as 0).
    void set_Away(bool first, bool away, qint32 drops);
    // Nobody away, no drops.
    void clear_Away();
    bool is_Away(bool first) const { return first ? IsGmUsDsNet_Fst : IsGmUsDsNet_Sct; }
    bool any_Away() const { return IsGmUsDsNet_Fst || IsGmUsDsNet_Sct; }
    qint32 drops(bool first) const { return first ? GmUsDsNtCount_Fst : GmUsDsNtCount_Sct; }

private:
    TKXContestRoomStepsHost& host_;
    std::unique_ptr<platform::Timer> Timer_GmReady;
    qint32 Int_GmDwCnt = 0;
    bool IsGmUsDsNet_Fst = false;
    bool IsGmUsDsNet_Sct = false;
    qint32 GmUsDsNtCount_Fst = 0;
    qint32 GmUsDsNtCount_Sct = 0;
};
