#pragma once

#include <QtGlobal>

// Message numbers of the gomoku play rooms on the wire, for the client and
// the test peer alike. A request about the game is told to the players as
// the number one higher.
namespace gomokuops {

// Game requests in the hall, their answers and the game type; the room made.
inline constexpr qint32 kOpApply = 50001;
inline constexpr qint32 kOpApplied = 50002;
inline constexpr qint32 kOpApplyAnswer = 50003;
inline constexpr qint32 kOpAnswered = 50004;
inline constexpr qint32 kOpGameType = 50005;
inline constexpr qint32 kOpPaired = 50006;

// The conditions and their answer, the first mover, the start.
inline constexpr qint32 kOpConsult = 50010;
inline constexpr qint32 kOpConsultAnswer = 50012;
inline constexpr qint32 kOpConsultAnswered = 50013;
inline constexpr qint32 kOpFirstUser = 50015;
inline constexpr qint32 kOpStart = 50016;

// A stone placed, a stone deleted, a step back, the colours swapped, a
// wrong forbidden-point claim.
inline constexpr qint32 kOpMove = 50020;
inline constexpr qint32 kOpDelete = 50022;
inline constexpr qint32 kOpBackOne = 50024;
inline constexpr qint32 kOpColours = 50026;
inline constexpr qint32 kOpWrongClaim = 50028;

// Take-backs and draw offers with their answers.
inline constexpr qint32 kOpTakeBack = 50030;
inline constexpr qint32 kOpTakeBackAnswer = 50032;
inline constexpr qint32 kOpDraw = 50034;
inline constexpr qint32 kOpDrawAnswer = 50036;

// The game's end: resignation, time, five, an overline, a forbidden point
// claimed, a draw by the rules; the result told.
inline constexpr qint32 kOpSurrender = 50040;
inline constexpr qint32 kOpTimeOver = 50041;
inline constexpr qint32 kOpFive = 50042;
inline constexpr qint32 kOpOverline = 50043;
inline constexpr qint32 kOpForbidden = 50044;
inline constexpr qint32 kOpRuleDraw = 50045;
inline constexpr qint32 kOpOver = 50046;

// A player's come-back after a lost connection: his own room, and the
// other's notice.
inline constexpr qint32 kOpOwnComeBack = 50060;
inline constexpr qint32 kOpComeBack = 50061;

// A user's own room created and entered.
inline constexpr qint32 kOpCreateRoom = 50100;
inline constexpr qint32 kOpRoomCreated = 50101;
inline constexpr qint32 kOpEntry = 50102;

}  // namespace gomokuops
