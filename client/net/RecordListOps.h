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

}  // namespace recordlistops
