#pragma once

#include <QtGlobal>

// Message numbers of the Go school rooms on the wire, for the client and the
// test peer alike.
namespace schoolops {

// The room voice: encoded blocks, the reception channel, blocks relayed.
inline constexpr qint32 kOpVoice = 60;
inline constexpr qint32 kOpVoiceChannel = 61;
inline constexpr qint32 kOpVoiceReceived = 62;

// The microphone, free boards and hands.
inline constexpr qint32 kOpMicGive = 500;
inline constexpr qint32 kOpMicReturn = 501;
inline constexpr qint32 kOpMicNow = 502;
inline constexpr qint32 kOpFreeDgm = 503;
inline constexpr qint32 kOpFreeHnd = 505;
inline constexpr qint32 kOpRaiseHand = 507;
inline constexpr qint32 kOpTeacherAway = 509;
inline constexpr qint32 kOpLessonOver = 510;

// The room's creation and the teacher's board actions.
inline constexpr qint32 kOpCreate = 1001;
inline constexpr qint32 kOpStone = 1002;
inline constexpr qint32 kOpMark = 1003;
inline constexpr qint32 kOpClearMarks = 1004;
inline constexpr qint32 kOpBack = 1005;
inline constexpr qint32 kOpBack5 = 1006;
inline constexpr qint32 kOpToStart = 1007;
inline constexpr qint32 kOpNext = 1008;
inline constexpr qint32 kOpNext5 = 1009;
inline constexpr qint32 kOpJump = 1010;
inline constexpr qint32 kOpResize = 1011;
inline constexpr qint32 kOpLoadSgf = 1012;
inline constexpr qint32 kOpBeginStudy = 1013;
inline constexpr qint32 kOpEndStudy = 1014;
inline constexpr qint32 kOpClearSgf = 1015;
// What the server tells of its own: a user came, the room created, the
// board so far, the teacher's state.
inline constexpr qint32 kOpUserCame = 1016;
inline constexpr qint32 kOpCreated = 1024;
inline constexpr qint32 kOpSnapshot = 1025;
inline constexpr qint32 kOpTeacherState = 1026;

}  // namespace schoolops
