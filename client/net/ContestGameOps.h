#pragma once

#include <QtGlobal>

// Message numbers of the official contests' Go game rooms on the wire, for
// the client and the test peer alike. A player's request is passed on to the
// room as the number one higher (kOpStone, as kOpStoneShown).
namespace contestgameops {

// Both players ready, the guess of the first mover asked and made, the start.
inline constexpr qint32 kOpReady = 5001;
inline constexpr qint32 kOpGuessAsked = 5002;
inline constexpr qint32 kOpGuess = 5003;
inline constexpr qint32 kOpStart = 5004;
// A game put on in a room of its own, not yet started.
inline constexpr qint32 kOpRoomNotStarted = 5005;
// A double-score game accepted or refused, and the refusal told.
inline constexpr qint32 kOpAgree = 5006;
inline constexpr qint32 kOpRefused = 5007;
// A manager's judgement of a game.
inline constexpr qint32 kOpJudgement = 5010;

// The room's state, the moves, counting and the game's end.
inline constexpr qint32 kOpRoomState = 5100;
inline constexpr qint32 kOpStone = 5101;
inline constexpr qint32 kOpStoneShown = 5102;
inline constexpr qint32 kOpCount = 5103;
inline constexpr qint32 kOpCountAnswer = 5105;
inline constexpr qint32 kOpMarkDead = 5107;
inline constexpr qint32 kOpMarkSeki = 5109;
inline constexpr qint32 kOpMarkOver = 5111;
inline constexpr qint32 kOpResult = 5113;
inline constexpr qint32 kOpAgreeResult = 5115;
inline constexpr qint32 kOpContinue = 5116;
inline constexpr qint32 kOpSurrender = 5118;
inline constexpr qint32 kOpTimeOver = 5119;
inline constexpr qint32 kOpOver = 5121;
// A player's come-back after a lost connection.
inline constexpr qint32 kOpComeBack = 5122;
inline constexpr qint32 kOpDrawOffer = 5123;
inline constexpr qint32 kOpDrawAnswer = 5125;

}  // namespace contestgameops
