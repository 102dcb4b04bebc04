#pragma once

#include <QtGlobal>

// Message numbers of the stored game records' lists on the wire, for the
// client and the test peer alike; each answer is the request's number plus one.
namespace recordlistops {

// A user's records and one of them.
inline constexpr qint32 kOpUserList = 411;
inline constexpr qint32 kOpUserListAnswer = 412;
inline constexpr qint32 kOpUserRecord = 413;
inline constexpr qint32 kOpUserRecordAnswer = 414;
// A room's records and one of them.
inline constexpr qint32 kOpRoomList = 415;
inline constexpr qint32 kOpRoomListAnswer = 416;
inline constexpr qint32 kOpRoomRecord = 417;
inline constexpr qint32 kOpRoomRecordAnswer = 418;

// Go: a user's records and one of them, a school room's records and one of
// them (its answer names the room).
inline constexpr qint32 kOpGoUserList = 125;
inline constexpr qint32 kOpGoUserRecord = 128;
inline constexpr qint32 kOpGoRoomList = 130;
inline constexpr qint32 kOpGoRoomRecord = 1030;
inline constexpr qint32 kOpGoRoomRecordAnswer = 1031;
// Go units and lessons, each a list and an item.
inline constexpr qint32 kOpUnitList = 170;
inline constexpr qint32 kOpUnitRecord = 172;
inline constexpr qint32 kOpUnitRecordAnswer = 173;
inline constexpr qint32 kOpLessonList = 180;
inline constexpr qint32 kOpLessonRecord = 182;
inline constexpr qint32 kOpLessonRecordAnswer = 183;
// How many records each group owns.
inline constexpr qint32 kOpGroupCounts = 190;
inline constexpr qint32 kOpGroupCountsAnswer = 191;
// Relayed and broadcast games' records: the lists, a record for a room, for
// the record room and for the record-viewing room. Chinese chess and chess
// use the offsets of BroadcastOps.h.
inline constexpr qint32 kOpRelayList = 1400;
inline constexpr qint32 kOpBroadcastList = 1402;
inline constexpr qint32 kOpRelayRecord = 1404;
inline constexpr qint32 kOpViewRoomRecord = 1406;
inline constexpr qint32 kOpViewRelayRecord = 1408;
inline constexpr qint32 kOpViewBroadcastRecord = 1410;

}  // namespace recordlistops
