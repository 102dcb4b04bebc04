#pragma once

#include <QtGlobal>

// Message numbers of the relay and broadcast rooms on the wire, for the
// client and the test peer alike. The Go numbers are given; Chinese chess and
// chess use the same numbers plus their offsets (cchess(), ichess()).
namespace broadcastops {

inline constexpr qint32 kCChessOffset = 20000;
inline constexpr qint32 kIChessOffset = 30000;
inline constexpr qint32 cchess(qint32 goOp) { return goOp + kCChessOffset; }
inline constexpr qint32 ichess(qint32 goOp) { return goOp + kIChessOffset; }

// Relay rooms: an operator relays a game played elsewhere. Each request is
// answered by the number one higher, unless named below.
inline constexpr qint32 kOpRelayCreate = 1100;
inline constexpr qint32 kOpRelayCreated = 1101;
inline constexpr qint32 kOpRelayInfo = 1102;
inline constexpr qint32 kOpRelayStart = 1104;
inline constexpr qint32 kOpRelayMove = 1106;
inline constexpr qint32 kOpRelayPass = 1107;
inline constexpr qint32 kOpRelayRegret = 1108;
inline constexpr qint32 kOpRelayMidInfo = 1109;
inline constexpr qint32 kOpRelayOver = 1110;
inline constexpr qint32 kOpRelaySave = 1112;
inline constexpr qint32 kOpRelayKeepLeave = 1114;
inline constexpr qint32 kOpRelayDeleteLeave = 1115;
// The operator back in a kept relay room.
inline constexpr qint32 kOpRelayComeAgain = 1116;
inline constexpr qint32 kOpRelayAuthorise = 1117;
inline constexpr qint32 kOpRelayAuthorised = 1118;
inline constexpr qint32 answerOf(qint32 op) { return op + 1; }

// Broadcast rooms: a commentator comments a relayed game for the watchers.
inline constexpr qint32 kOpBocCreate = 1120;
inline constexpr qint32 kOpBocCreated = 1121;
// The relayed game as the broadcast rooms follow it.
inline constexpr qint32 kOpBocGameInfo = 1122;
inline constexpr qint32 kOpBocGameStart = 1123;
inline constexpr qint32 kOpBocGameStone = 1124;
inline constexpr qint32 kOpBocGameRegret = 1125;
inline constexpr qint32 kOpBocGamePass = 1126;
inline constexpr qint32 kOpBocGameOver = 1152;
// The commentator's steps; the watchers get each as the number one higher.
inline constexpr qint32 kOpBocMode = 1127;
inline constexpr qint32 kOpBocStone = 1129;
inline constexpr qint32 kOpBocMark = 1131;
inline constexpr qint32 kOpBocClearMarks = 1133;
inline constexpr qint32 kOpBocBack = 1135;
inline constexpr qint32 kOpBocBack5 = 1137;
inline constexpr qint32 kOpBocToStart = 1139;
inline constexpr qint32 kOpBocNext = 1141;
inline constexpr qint32 kOpBocNext5 = 1143;
inline constexpr qint32 kOpBocToEnd = 1145;
inline constexpr qint32 kOpBocJump = 1147;
inline constexpr qint32 kOpBocDiagram = 1149;
inline constexpr qint32 kOpBocPause = 1153;
inline constexpr qint32 kOpBocEnd = 1155;
inline constexpr qint32 shown(qint32 op) { return op + 1; }
// The commentator back in his room, a watcher's room opened, the watchers
// told of the commentator's return, a watcher leaving.
inline constexpr qint32 kOpBocComeAgain = 1157;
inline constexpr qint32 kOpBocLookOnRoom = 1158;
inline constexpr qint32 kOpBocComeAgainLookOn = 1159;
inline constexpr qint32 kOpBocWatcherLeave = 1160;
inline constexpr qint32 kOpBocTsWatcherLeave = 1326;

// Web broadcast rooms: created and opened, deleted, their message edited; a
// manager revokes a broadcast room.
inline constexpr qint32 kOpWebCreate = 1180;
inline constexpr qint32 kOpWebOpened = 1181;
inline constexpr qint32 kOpWebDelete = 1183;
inline constexpr qint32 kOpWebEditMessage = 1184;
inline constexpr qint32 kOpMngRevokeRoom = 2010;

}  // namespace broadcastops
