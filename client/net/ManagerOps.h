#pragma once

#include <QtGlobal>

// Message numbers of the room owners' and the managers' operations on the
// wire, for the client and the test peer alike.
namespace managerops {

// A room owner puts a user out of his room, forbids or permits his chat; the
// answers are the numbers one higher.
inline constexpr qint32 kOpOwnerKick = 161;
inline constexpr qint32 kOpOwnerForbid = 163;
inline constexpr qint32 kOpOwnerPermit = 165;

// A manager puts a user out of a room or off the platform, bans his chat or
// judges a game; the user learns it.
inline constexpr qint32 kOpMngKickRoom = 2000;
inline constexpr qint32 kOpMngKickPlatform = 2002;
inline constexpr qint32 kOpKickedOff = 2003;
inline constexpr qint32 kOpMngForbidChat = 2004;
inline constexpr qint32 kOpChatBanned = 2005;
inline constexpr qint32 kOpMngJudge = 2006;
inline constexpr qint32 kOpJudged = 2007;
// A user calls the managers.
inline constexpr qint32 kOpCallManager = 2008;
inline constexpr qint32 kOpManagerCalled = 2009;
// A manager's notice to everyone.
inline constexpr qint32 kOpMngSysMsg = 2011;
inline constexpr qint32 kOpSysMsg = 2012;
// Whether the user may chat again; a manager's operation's result.
inline constexpr qint32 kOpSelfCanChat = 2013;
inline constexpr qint32 kOpMngResult = 2014;

}  // namespace managerops
