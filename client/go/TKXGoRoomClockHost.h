#pragma once

// The clock-host steps the Go rooms with a timed game share: the clock
// labels and panel colours, the cues through the Go host's sound output,
// the heart beat for the own colour and the label of the wait for a
// disconnected player. The room tells its own colour and what shows its
// clocks.

#include "client/room/TKXPlayRoomTimers.h"

class QLabel;
class TKXGoFrameInterface;
class TKXGoPlayRoomHost;

// What shows a room's clocks; the arrays by side (0 black, 1 white).
struct TKXGoClockView {
    QLabel* clock[2] = {};
    QLabel* periods[2] = {};
    QLabel* countdown = nullptr;  // the wait for a disconnected player
    const TKXPlayClock* clocks = nullptr;
    bool soundOn = true;
    bool gameOver = false;  // neither clock shows as running
};

class TKXGoRoomClockHost : public TKXPlayRoomTimersHost {
public:
    // 1 the own user plays black, 2 white, -1 not a player.
    virtual qint32 is_SelfIsFirst() const = 0;

protected:
    TKXGoRoomClockHost(TKXGoPlayRoomHost& goHost, const TKXGoFrameInterface& room)
        : clockGoHost_(goHost), clockRoom_(room) {}

    virtual TKXGoClockView clockView() const = 0;

    void clockShown(int side) override;
    void playCue(TKXClockCue cue) override;
    bool secondCuesSilenced() const override;
    int heartBeatSide() const override;
    void sendHeartBeat(qint32 base, qint32 periods) override;
    void countdownShown(qint32 secondsLeft) override;

private:
    TKXGoPlayRoomHost& clockGoHost_;
    const TKXGoFrameInterface& clockRoom_;
};
