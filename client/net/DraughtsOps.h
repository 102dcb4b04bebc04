#pragma once

#include <QtGlobal>

// Message numbers of the draughts play rooms on the wire, for the client and
// the test peer alike.
namespace draughtsops {

// Game requests in the hall, their answers and the game type; the room made.
inline constexpr qint32 kOpApply = 40001;
inline constexpr qint32 kOpApplied = 40002;
inline constexpr qint32 kOpApplyAnswer = 40003;
inline constexpr qint32 kOpAnswered = 40004;
inline constexpr qint32 kOpGameType = 40005;
inline constexpr qint32 kOpRoomMade = 40006;

// The conditions and their answer (each told to the other player as the
// number one higher), the first mover, the start.
inline constexpr qint32 kOpConsult = 40010;
inline constexpr qint32 kOpConsultAnswer = 40012;
inline constexpr qint32 kOpConsultAnswered = 40013;
inline constexpr qint32 kOpFirstUser = 40015;
inline constexpr qint32 kOpStarted = 40016;

// The moves, take-backs, draw offers and the game's end.
inline constexpr qint32 kOpMove = 40020;
inline constexpr qint32 kOpMoveShown = 40021;
inline constexpr qint32 kOpTakeBack = 40025;
inline constexpr qint32 kOpTakeBackAsked = 40026;
inline constexpr qint32 kOpTakeBackAnswer = 40027;
inline constexpr qint32 kOpTakeBackAnswered = 40028;
inline constexpr qint32 kOpDraw = 40030;
inline constexpr qint32 kOpDrawAsked = 40031;
inline constexpr qint32 kOpDrawAnswer = 40032;
inline constexpr qint32 kOpDrawAnswered = 40033;
inline constexpr qint32 kOpSurrender = 40040;
inline constexpr qint32 kOpTimeOut = 40041;
inline constexpr qint32 kOpOwnWin = 40042;
inline constexpr qint32 kOpOwnLoss = 40043;
inline constexpr qint32 kOpRuleDraw = 40044;
inline constexpr qint32 kOpGameOver = 40045;

// Another game: both players asked, one answers, a refusal told.
inline constexpr qint32 kOpRematchAsked = 40050;
inline constexpr qint32 kOpRematch = 40051;
inline constexpr qint32 kOpRematchAnswered = 40052;

// A player's come-back after a lost connection: his own room, and the
// other's notice.
inline constexpr qint32 kOpOwnComeBack = 40060;
inline constexpr qint32 kOpComeBack = 40061;

// A user's own room created and entered.
inline constexpr qint32 kOpCreateRoom = 40100;
inline constexpr qint32 kOpRoomCreated = 40101;
inline constexpr qint32 kOpEntry = 40102;

// The official contests' game rooms: the room's state, the moves and draw
// offers and answers (each reaching the other player as the number one
// higher), the game's end, a player's come-back.
inline constexpr qint32 kOpContestRoom = 42000;
inline constexpr qint32 kOpContestMove = 42001;
inline constexpr qint32 kOpContestDrawOffer = 42003;
inline constexpr qint32 kOpContestDrawAnswer = 42005;
inline constexpr qint32 kOpContestTimeOut = 42007;
inline constexpr qint32 kOpContestSurrender = 42008;
inline constexpr qint32 kOpContestOwnLoss = 42009;
inline constexpr qint32 kOpContestOwnWin = 42010;
inline constexpr qint32 kOpContestRuleDraw = 42011;
inline constexpr qint32 kOpContestOver = 42012;
inline constexpr qint32 kOpContestComeBack = 42013;

}  // namespace draughtsops
