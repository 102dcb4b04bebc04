#pragma once

#include <QtGlobal>

// Message numbers of the Chinese chess play rooms on the wire, for the client
// and the test peer alike.
namespace cchessops {

// The game's numbers run from kOpBase to kOpBase + 9999; the other chess
// game's stand at the same distances from its own base.
inline constexpr qint32 kOpBase = 20000;

// Game requests in the hall and the pairing.
inline constexpr qint32 kOpApply = 20003;
inline constexpr qint32 kOpApplied = 20004;
inline constexpr qint32 kOpAnswer = 20005;
inline constexpr qint32 kOpAnswered = 20006;
inline constexpr qint32 kOpPairedRoom = 20007;
inline constexpr qint32 kOpGameKind = 20008;

// The conditions, their answers, the first mover.
inline constexpr qint32 kOpConditions = 20051;
inline constexpr qint32 kOpConditionsTold = 20052;
inline constexpr qint32 kOpConsultAnswer = 20053;
inline constexpr qint32 kOpConsultEdit = 20054;
inline constexpr qint32 kOpFirstMover = 20056;
inline constexpr qint32 kOpFirstMoverTold = 20057;
inline constexpr qint32 kOpWatchersStart = 20058;

// The moves, take-backs, resignation, draw offers and the game's end.
inline constexpr qint32 kOpMove = 20101;
inline constexpr qint32 kOpRegApp = 20102;
inline constexpr qint32 kOpRegAnswer = 20103;
inline constexpr qint32 kOpSurrender = 20106;
inline constexpr qint32 kOpDrawApp = 20108;
inline constexpr qint32 kOpDrawAnswer = 20109;
inline constexpr qint32 kOpTimeOver = 20112;
inline constexpr qint32 kOpKillKing = 20114;
inline constexpr qint32 kOpResult = 20116;
inline constexpr qint32 kOpRuleLoss = 20118;
inline constexpr qint32 kOpRuleDraw = 20130;
// What the watchers get of take-backs and draw offers.
inline constexpr qint32 kOpRegAppWatch = 20122;
inline constexpr qint32 kOpRegAnswerWatch = 20123;
inline constexpr qint32 kOpDrawAppWatch = 20128;
inline constexpr qint32 kOpDrawAnswerWatch = 20129;

// The after-game review: each step reaches the others as the number one
// higher.
inline constexpr qint32 kOpReviewStart = 20241;
inline constexpr qint32 kOpReviewBack = 20243;
inline constexpr qint32 kOpReviewBack5 = 20245;
inline constexpr qint32 kOpReviewToStart = 20247;
inline constexpr qint32 kOpReviewNext = 20249;
inline constexpr qint32 kOpReviewNext5 = 20251;
inline constexpr qint32 kOpReviewToEnd = 20253;
inline constexpr qint32 kOpReviewStudyBegin = 20255;
inline constexpr qint32 kOpReviewStudyEnd = 20257;
inline constexpr qint32 kOpReviewSelectChanger = 20259;
inline constexpr qint32 kOpReviewDropChanger = 20261;
inline constexpr qint32 kOpReviewMove = 20263;
inline constexpr qint32 kOpReviewMark = 20265;
inline constexpr qint32 kOpReviewClearMarks = 20267;
inline constexpr qint32 kOpReviewEnd = 20269;
inline constexpr qint32 reviewShown(qint32 op) { return op + 1; }

// The official contests' game rooms: the room's state, the moves, draw
// offers and answers (each reaching the other player as the number one
// higher), the game's end, a player's come-back.
inline constexpr qint32 kOpContestRoom = 22000;
inline constexpr qint32 kOpContestMove = 22001;
inline constexpr qint32 kOpContestDrawOffer = 22003;
inline constexpr qint32 kOpContestDrawAnswer = 22005;
inline constexpr qint32 kOpContestTimeOver = 22007;
inline constexpr qint32 kOpContestSurrender = 22008;
inline constexpr qint32 kOpContestRuleLoss = 22009;
inline constexpr qint32 kOpContestWin = 22010;
inline constexpr qint32 kOpContestOver = 22012;
inline constexpr qint32 kOpContestComeBack = 22013;
inline constexpr qint32 kOpContestRuleDraw = 22030;

// Stored records: a user's records and one of them, a school room's records
// and one of them, the units and the lessons (each a list and an item).
inline constexpr qint32 kOpUserRecordList = 20280;
inline constexpr qint32 kOpUserRecord = 20282;
inline constexpr qint32 kOpRoomRecordList = 20336;
inline constexpr qint32 kOpRoomRecord = 20338;
inline constexpr qint32 kOpUnitList = 20350;
inline constexpr qint32 kOpUnitRecord = 20352;
inline constexpr qint32 kOpLessonList = 20354;
inline constexpr qint32 kOpLessonRecord = 20356;
inline constexpr qint32 kOpLessonRecordAnswer = 20357;

// Rooms created: a play room, a school room (answered with the room and its
// voice), the rival chosen.
inline constexpr qint32 kOpCreateRoom = 20200;
inline constexpr qint32 kOpRoomCreated = 20201;
inline constexpr qint32 kOpCreateSchoolRoom = 20210;
inline constexpr qint32 kOpSchoolRoomCreated = 20211;
inline constexpr qint32 kOpChooseRival = 20212;
// A player back after a lost connection: his own game, the other's notice.
inline constexpr qint32 kOpBackSelf = 20215;
inline constexpr qint32 kOpBackOther = 20216;
// Another game: the owner's and the rival's answers and the owner's request,
// in a play room and in a contest room.
inline constexpr qint32 kOpReGameOwnerAnswer = 20221;
inline constexpr qint32 kOpReGameRivalAnswer = 20223;
inline constexpr qint32 kOpReGameAsk = 20225;
inline constexpr qint32 kOpContestReGameOwnerAnswer = 20231;
inline constexpr qint32 kOpContestReGameRivalAnswer = 20233;
inline constexpr qint32 kOpContestReGameAsk = 20235;

// The lesson board of a school room: the teacher's steps, each reaching the
// room as the number one higher; the state of the room for one who enters,
// and for the teacher back in it.
inline constexpr qint32 kOpBoardClear = 20300;
inline constexpr qint32 kOpBoardSetUp = 20302;
inline constexpr qint32 kOpBoardSetUpPiece = 20304;
inline constexpr qint32 kOpBoardMark = 20306;
inline constexpr qint32 kOpBoardSetUpPlay = 20308;
inline constexpr qint32 kOpBoardNewBoard = 20310;
inline constexpr qint32 kOpBoardLoad = 20312;
inline constexpr qint32 kOpBoardNext = 20314;
inline constexpr qint32 kOpBoardNext5 = 20316;
inline constexpr qint32 kOpBoardToEnd = 20318;
inline constexpr qint32 kOpBoardBack = 20320;
inline constexpr qint32 kOpBoardBack5 = 20322;
inline constexpr qint32 kOpBoardToStart = 20324;
inline constexpr qint32 kOpBoardMove = 20326;
inline constexpr qint32 kOpBoardClearMarks = 20328;
inline constexpr qint32 kOpBoardStudyBegin = 20330;
inline constexpr qint32 kOpBoardStudyEnd = 20332;
inline constexpr qint32 kOpBoardRoomState = 20334;
inline constexpr qint32 kOpBoardTeacherState = 20335;

// What one who enters a room is told: the game running, no game running,
// the game over, its review browsed or studied.
inline constexpr qint32 kOpRunningGame = 20202;
inline constexpr qint32 kOpRoomWaiting = 20203;
inline constexpr qint32 kOpGameOverEntry = 20204;
inline constexpr qint32 kOpReviewEntry = 20205;
inline constexpr qint32 kOpReviewStudyEntry = 20206;

}  // namespace cchessops
