#pragma once

// The spoken second cue of a clock in its base time, for the rooms whose
// clocks count down a base with an increment: 1 .. 9 seconds left and the
// tens up to 40 each have a voice. Fits TKXPlayRoomTimers::setBaseTimeCues.

#include "TKXPlayRoomTimers.h"

TKXClockCue baseTimeSecondCue(qint32 periodSeconds, qint32 secondsLeft, qint32 periodsLeft);
