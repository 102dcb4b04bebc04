#pragma once

#include <QtGlobal>

// Message numbers of the hall and of entering and leaving rooms on the wire,
// for the client and the test peer alike.
namespace hallops {

// A refusal: a frame of this operation carries the code.
inline constexpr qint32 kOpError = -1;

inline constexpr qint32 kOpLogin = 1;
inline constexpr qint32 kOpServerKey = 25;
inline constexpr qint32 kOpServerKeyAnswer = 26;
inline constexpr qint32 kOpProfile = 51;
inline constexpr qint32 kOpServerUserCounts = 70;
inline constexpr qint32 kOpServerUserCountsAnswer = 71;
// The computer id sent after login, and a new user's registration.
inline constexpr qint32 kOpComputerId = 30;
inline constexpr qint32 kOpRegister = 301;

// Game requests in the hall, readiness and pairing.
inline constexpr qint32 kOpApply = 3;
inline constexpr qint32 kOpApplyAnswer = 4;
inline constexpr qint32 kOpGameKind = 6;
inline constexpr qint32 kOpHallReady = 20;
// The hall's counts of ready users: one game type, all of them.
inline constexpr qint32 kOpReadyCount = 21;
inline constexpr qint32 kOpReadyCounts = 22;
inline constexpr qint32 kOpRoomReady = 82;
inline constexpr qint32 kOpReadyNotice = 83;
inline constexpr qint32 kOpRoomPair = 85;
inline constexpr qint32 kOpRoomGameKind = 86;
inline constexpr qint32 kOpHallPair = 88;
inline constexpr qint32 kOpHallPaired = 89;

// The hall's lists.
inline constexpr qint32 kOpOnlineUsers = 101;
inline constexpr qint32 kOpFriends = 103;
inline constexpr qint32 kOpBlocked = 104;
inline constexpr qint32 kOpUserInOrChanged = 105;
inline constexpr qint32 kOpUserOut = 106;
inline constexpr qint32 kOpPairedRoom = 107;
inline constexpr qint32 kOpRoomChanged = 108;
inline constexpr qint32 kOpRoomClosed = 991;

// Users: commands, information, friends and blocked users; the answers are
// the numbers one higher.
inline constexpr qint32 kOpUserCommand = 110;
inline constexpr qint32 kOpUserCommandIn = 111;
// A user's items changed; where a user is; the own settings stored and asked.
inline constexpr qint32 kOpUserProps = 118;
inline constexpr qint32 kOpUserPosition = 122;
inline constexpr qint32 kOpStoreSettings = 201;
inline constexpr qint32 kOpOwnSettings = 202;
inline constexpr qint32 kOpUserInfo = 120;
inline constexpr qint32 kOpUserInfoAnswer = 121;
inline constexpr qint32 kOpAddFriend = 140;
inline constexpr qint32 kOpFriendAdded = 141;
inline constexpr qint32 kOpDelFriend = 142;
inline constexpr qint32 kOpFriendRemoved = 143;
inline constexpr qint32 kOpAddBlocked = 146;
inline constexpr qint32 kOpBlockedAdded = 147;
inline constexpr qint32 kOpDelBlocked = 148;
inline constexpr qint32 kOpBlockedRemoved = 149;

// Rooms: created, entered, left.
inline constexpr qint32 kOpCreateRoom = 903;
inline constexpr qint32 kOpEnterRoom = 904;
inline constexpr qint32 kOpRoomNotStarted = 906;
inline constexpr qint32 kOpUserEntered = 907;
inline constexpr qint32 kOpChallenger = 910;
inline constexpr qint32 kOpRoomCreated = 913;
inline constexpr qint32 kOpExitRoom = 990;
// A room's new owner when its owner left; the room's ready users, to a newcomer.
inline constexpr qint32 kOpRoomOwnerChanged = 81;
inline constexpr qint32 kOpRoomReadyUsers = 87;
// A normal game's reward to each player.
inline constexpr qint32 kOpGameReward = 40;
// A pairing found the other's room tabs full, or the own.
inline constexpr qint32 kOpOtherTabsFull = 10;
inline constexpr qint32 kOpOwnTabsFull = 11;

// A player's connection went away: the room is told, the player returns,
// the other claims the game.
inline constexpr qint32 kOpAwayNotice = 1200;
inline constexpr qint32 kOpAwayBackSelf = 1201;
inline constexpr qint32 kOpAwayBackOther = 1202;
inline constexpr qint32 kOpAwayClaim = 1203;
inline constexpr qint32 kOpAwayLost = 1204;
inline constexpr qint32 kOpAwayVoid = 1205;

}  // namespace hallops
